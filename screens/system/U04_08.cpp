#include "screens/system/U04_08.h"

#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

constexpr uint16_t kUnassigned = 0xFFFF;

// The sources' lists per edition, the item index being the stored code.
const QStringList kSltItems{"SLT MOH1", "SLT MOH2", "SLT MOH3", "SLT MOH4", "SLT MOH5"};
const QStringList kHotelBgm =
    QStringList{"NO BGM",      "INT MUSIC",  "EXT MUSIC 1", "EXT MUSIC 2",
                "EXT MUSIC 3", "DAWX BGM 1", "DAWX BGM 2",  "DAWX BGM 3"} +
    kSltItems;
const QStringList kHotelMoh =
    QStringList{"NOT_ASG",     "INT MUSIC",  "EXT MUSIC 1", "EXT MUSIC 2",
                "EXT MUSIC 3", "DAWX MOH 1", "DAWX MOH 2",  "DAWX MOH 3"} +
    kSltItems + QStringList{"HOLD TONE"};
const QStringList kKazuBgm =
    QStringList{"No BGM", "Internal Music", "External Music", "DAWX Music"} + kSltItems;
const QStringList kKazuMoh = QStringList{"None", "Internal Music", "External Music", "DAWX Music"} +
                             kSltItems + QStringList{"HOLD Tone"};

// The hotel list, less the third DAWX source in MUZO; the KAZU editions' own list.
QStringList editionItems(const QStringList& hotel, const char* notInMuzo, const QStringList& kazu) {
    switch (activeEdition()) {
    case Edition::MUZO: {
        QStringList items = hotel;
        items.removeAll(QString::fromLatin1(notInMuzo));
        return items;
    }
    case Edition::Office:
    case Edition::OKAZU:
        return kazu;
    default:
        return hotel;
    }
}

template <auto Get, auto Set>
constexpr FieldBinding source(const char* control, const char* error) {
    return bindField<Get, Set>(control, 0, 255, error);
}

// In the order Update writes them. A BGM and a tone source must be chosen; an MOH or ICM box
// list with nothing chosen stays as it is. The tone sources are kept with their bits reversed.
// clang-format off
const FieldBinding kMusicAssignmentFields[] = {
    source<get_sys_bgm_type, set_sys_bgm_type>("ComboBox_BGM_Type", "BGM Type Error").required(),
    source<get_sys_moh_channel, set_sys_moh_channel>("ComboBox_MOH_Type", ""),
    source<get_sys_icmbox_music_channel, set_sys_icmbox_music_channel>("ComboBox_ICM_Box_Music", ""),
    source<get_sys_dial_tone_source, set_sys_dial_tone_source>("ComboBox_DialTone", "Dial Tone Source Error").reversed(4).required(),
    source<get_sys_icm_rbt_source, set_sys_icm_rbt_source>("ComboBox_ICMRBT", "ICM Ring Back Tone Source Error").reversed(4).required(),
    source<get_sys_co_rbt_source, set_sys_co_rbt_source>("ComboBox_CORBT", "CO Ring Back Tone Source Error").reversed(4).required(),
};
// clang-format on

const char* const kListCaptions[] = {"BGM Type",
                                     "MOH Type",
                                     "ICM Box Music Channel",
                                     "Dial Tone Source",
                                     "ICM Ring Back Tone Source",
                                     "CO Ring Back Tone Source"};
constexpr int kToneLists = 3;

// A station number as the edit shows it: empty for no station.
QString sourceText(uint16_t port) {
    const uint16_t number = get_stn_logical_no(port);
    return number == 0 || number == kUnassigned ? QString() : NumberCellText(number);
}

bool isSingleLine(int port) {
    return deviceClassOf(get_stn_type(port)) == deviceClassOf(kStnTypeSlt);
}

} // namespace

TF04_08::TF04_08()
    : ProgrammingScreen({.formName = QStringLiteral("F04_08"),
                         .caption = QStringLiteral("Music Assignment"),
                         .pgmText = QStringLiteral("(PGM171)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(432, 399)}) {
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("Music Assignment (PGM171)"));
    for (int i = 0; i < int(std::size(kMusicAssignmentFields)); ++i) {
        auto* combo = new ComboBox(nullptr, QString::fromLatin1(kMusicAssignmentFields[i].control),
                                   ComboBox::DropDownList);
        combo->setFixedWidth(150);
        // The tone sources' items are fixed; the music lists are the edition's.
        if (i >= int(std::size(kMusicAssignmentFields)) - kToneLists)
            combo->setItems(QStringList{"None"} + kSltItems);
        addFieldRow(body(), QStringLiteral("Panel_List%1").arg(i + 1),
                    QString::fromLatin1(kListCaptions[i]), {combo});
    }
    addTitlePanel(body(), QStringLiteral("Panel_Slt"), QStringLiteral("Assign SLT MOH 1 - 5"));
    for (int i = 0; i < kSltSources; ++i) {
        m_sltEdits[size_t(i)] = new Edit(nullptr, QStringLiteral("Edit_SLTMOH_STA%1").arg(i + 1));
        m_sltEdits[size_t(i)]->setFixedWidth(90);
        addFieldRow(body(), QStringLiteral("Panel_Slt%1").arg(i + 1),
                    QStringLiteral("SLT MOH %1 STA Number").arg(i + 1), {m_sltEdits[size_t(i)]});
        keepUntouched(m_sltEdits[size_t(i)], [i] { return sourceText(get_sys_slt_moh_port(i)); });
    }
    body()->addStretch(1);
    setBindings(kMusicAssignmentFields);
}

void TF04_08::fillFixed() {
    const QStringList moh = editionItems(kHotelMoh, "DAWX MOH 3", kKazuMoh);
    component<ComboBox>(QStringLiteral("ComboBox_BGM_Type"))
        ->setItems(editionItems(kHotelBgm, "DAWX BGM 3", kKazuBgm));
    component<ComboBox>(QStringLiteral("ComboBox_MOH_Type"))->setItems(moh);
    // The ICM box takes every MOH source but the hold tone.
    component<ComboBox>(QStringLiteral("ComboBox_ICM_Box_Music"))
        ->setItems(moh.mid(0, moh.size() - 1));
}

bool TF04_08::ReadDbImage() {
    refreshFields();
    for (int i = 0; i < kSltSources; ++i) {
        const uint16_t port = get_sys_slt_moh_port(i);
        m_shown[size_t(i)] = {sourceText(port), port};
        m_sltEdits[size_t(i)]->setText(m_shown[size_t(i)].text);
    }
    return true;
}

bool TF04_08::WriteDbImage() {
    writeFields();
    for (int i = 0; i < kSltSources; ++i)
        for (int j = i + 1; j < kSltSources; ++j) {
            const QString text = m_sltEdits[size_t(i)]->text();
            if (!text.isEmpty() && text == m_sltEdits[size_t(j)]->text()) {
                refuse(m_sltEdits[size_t(j)], QStringLiteral("Same SLT Number Assign Error"));
                return false;
            }
        }
    for (int i = 0; i < kSltSources; ++i)
        writeSltSource(i);
    return true;
}

// An empty edit unassigns the source; a number of a single-line station assigns it. Any other
// number is refused and the source stays as it was.
bool TF04_08::writeSltSource(int source) {
    Edit* edit = m_sltEdits[size_t(source)];
    const QString text = edit->text();
    // An untouched source keeps its port, though a higher port may carry the same number or
    // another window has renumbered its station since Refresh showed it; a shown station that is
    // no single-line one is refused as a typed one is, and so is a port the edit shows blank (one
    // without a number, or no station at all): only no source shows so.
    const uint16_t stored = get_sys_slt_moh_port(source);
    if (untouched(edit, text) ||
        (!edit->userEdited() && m_shown[size_t(source)].stillShown(text, stored))) {
        const bool unassigned = stored == kUnassigned || stored == 0;
        if (text.isEmpty() ? unassigned : !IsStationPort(stored) || isSingleLine(stored))
            return true;
        refuse(edit, QStringLiteral("MOH via SLT Assign Error"));
        return false;
    }
    if (text.isEmpty()) {
        set_sys_slt_moh_port(source, kUnassigned);
        return true;
    }
    const int port = StationPortOf(text);
    if (!port || !isSingleLine(port)) {
        refuse(edit, QStringLiteral("MOH via SLT Assign Error"));
        return false;
    }
    set_sys_slt_moh_port(source, uint16_t(port));
    return true;
}
