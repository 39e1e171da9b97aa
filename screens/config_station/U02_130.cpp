/*
 * Lists the stations whose day or night class of service equals a chosen level. The user picks a
 * type and a level in two drop-downs that work before Refresh. keyedBy makes the frame require
 * both, and ReadDbImage then fills the list with each distinct station number at that level.
 * fillFixed builds the level choices from the file version and edition and clears both choices and
 * the list.
 */
#include "screens/config_station/U02_130.h"

#include "dbimage/buildProfile.h"
#include "dbimage/dbFile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "shell/imageLists.h"
#include "shell/messageLog.h"

#include <QHBoxLayout>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Files of this version and later know the levels 10 and 11; the older KAZU edition never does.
constexpr int kElevenLevelsVersion = 37;
// Index into ImageList5 of the icon each listed station shows.
constexpr int kStationImage = 1;

} // namespace

TF02_130::TF02_130()
    : ProgrammingScreen({.formName = QStringLiteral("F02_130"),
                         .caption = QStringLiteral("Display station with COS"),
                         .pgmText = QStringLiteral("(PGM130)"),
                         .fixedSize = QSize(535, 362),
                         .ignoresOldDb = true,
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    add<Panel>(body(), QStringLiteral("Panel1"),
               QStringLiteral("Display station with COS (PGM130)"))
        ->setTag(HighlightTag);
    auto* choice = add<Panel>(body(), QStringLiteral("Panel2"));
    auto* row = new QHBoxLayout(choice);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(new Label(choice, QStringLiteral("Label1"), QStringLiteral("COS Type")));
    m_type = new ComboBox(choice, QStringLiteral("ComboBox_Cos_Type"), ComboBox::DropDownList);
    m_type->setItems({QStringLiteral("Day"), QStringLiteral("Night")});
    row->addWidget(m_type);
    row->addSpacing(16);
    row->addWidget(new Label(choice, QStringLiteral("Label2"), QStringLiteral("Level")));
    m_level = new ComboBox(choice, QStringLiteral("ComboBox_Cos_Level"), ComboBox::DropDownList);
    row->addWidget(m_level);
    for (ComboBox* combo : {m_type, m_level})
        combo->setFixedWidth(140);
    // The key is the level's only when a type is chosen as well, so a missing type or level gives
    // no key and the frame shows the message box.
    keyedBy([this] { return itemKey(m_type) ? itemKey(m_level) : std::nullopt; },
            KeyReport::inBox(QStringLiteral("You should select the COS Type and Level.")));
    worksBeforeRefresh(m_type);
    worksBeforeRefresh(m_level);
    row->addStretch(1);

    auto* group =
        add<GroupBox>(body(), QStringLiteral("GroupBox1"), QStringLiteral("Station List"));
    auto* inGroup = new QVBoxLayout(group);
    m_list = new ListView(group, QStringLiteral("ListView1"), ListView::List);
    m_list->setImages(&ImageList5());
    inGroup->addWidget(m_list);
    body()->setStretchFactor(group, 1);

    // Update only reads like the rest of the screen: it writes and logs nothing.
    updateButton()->onClick([this] { UpdateButtonClick(); });
}

void TF02_130::fillFixed() {
    m_list->clear();
    QStringList levels;
    // For example, a version 37 file of any edition but OKAZU offers levels 1 to 11, and a version
    // 36 file offers 1 to 9.
    const bool eleven =
        dbSession().DbVersion >= kElevenLevelsVersion && activeEdition() != Edition::OKAZU;
    for (int level = 1; level <= (eleven ? 11 : 9); ++level)
        levels << QString::number(level);
    m_level->setItems(levels);
    // Neither choice is preset, so the screen opens with nothing chosen and reads nothing until
    // both are picked.
    m_level->setItemIndex(-1);
    m_type->setItemIndex(-1);
}

bool TF02_130::ReadDbImage() {
    // The frame reports a type or level not chosen.
    if (m_type->itemIndex() < 0 || m_level->itemIndex() < 0) return false;
    m_list->clear();
    // Item index 0 shows "1", so the index plus one is the stored level.
    const int level = m_level->itemIndex() + 1;
    // Item 0 is "Day" and item 1 is "Night".
    const bool day = m_type->itemIndex() == 0;
    // In port order, each number once; a port without a number is left out.
    QSet<QString> listed;
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        const int cos = day ? get_stn_day_cos(port) : get_stn_night_cos(port);
        const uint16_t code = get_stn_logical_no(port);
        if (cos != level || code == 0) continue;
        const QString number = QString::fromStdString(number_code_to_text(code));
        // Ports that share a number show it once, at the first such port.
        if (listed.contains(number)) continue;
        listed.insert(number);
        m_list->addItem(number, {}, kStationImage);
    }
    return true;
}
