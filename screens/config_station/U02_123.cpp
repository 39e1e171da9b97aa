#include "screens/config_station/U02_123.h"

#include "dbimage/buildProfile.h"
#include "dbimage/byteOrder.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/views.h"
#include "shell/messageLog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <utility>

namespace {

// By the value shown: the stored 2-bit field with its two bits swapped.
constexpr const char* kCtiModes[] = {"Inactive", "CTI M-Mode", "CTI NM-Mode"};
constexpr const char* kBauds[] = {"1200", "2400", "4800"};

constexpr int kNumberSub = 0;
constexpr int kModeSub = 1;
constexpr int kBaudSub = 2;

// The 2-bit field's value either way between the arranged byte and the screen.
uint8_t swapped(int value) { return ReverseFieldBits(uint8_t(value), 6); }

// A stored 3 has no text.
template <size_t N> QString ctiTextOf(const char* const (&texts)[N], int shown) {
    return shown < int(N) ? QString::fromLatin1(texts[shown]) : QString();
}

} // namespace

TF02_123::TF02_123()
    : ProgrammingScreen({.formName = QStringLiteral("F02_123"),
                         .caption = QStringLiteral("CTI Station Attribute"),
                         .pgmText = QStringLiteral("(PGM123)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(313, 505),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    add<Panel>(body(), QStringLiteral("Panel1"), QStringLiteral("CTI Station Attribute (PGM123)"))
        ->setTag(HighlightTag);
    m_list = add<ListView>(body(), QStringLiteral("ListView"), ListView::Report);
    // Each heading whole, every column in view.
    m_list->addColumn(QStringLiteral("Port"), 34);
    m_list->addColumn(QStringLiteral("Num."), 44);
    m_list->addColumn(QStringLiteral("CTI STA Mode"), 90);
    m_list->addColumn(QStringLiteral("CTI STA Baud Rate"), 115);
    m_list->setMultiSelect(true);
    body()->setStretchFactor(m_list, 1);

    // The range panel, shown by a right click on the list.
    m_range = add<Panel>(body(), QStringLiteral("Panel7"));
    auto* rangeRows = new QVBoxLayout(m_range);
    rangeRows->setContentsMargins(2, 2, 2, 2);
    rangeRows->setSpacing(2);
    auto* selection =
        add<Panel>(rangeRows, QStringLiteral("Panel8"), QStringLiteral("STA Selection"));
    selection->setAlignment(Qt::AlignLeft);
    auto* range = new QHBoxLayout;
    rangeRows->addLayout(range);
    range->addWidget(add<Label>(nullptr, QStringLiteral("Label4"), QStringLiteral("STA Num :")));
    m_start = add<Edit>(nullptr, QStringLiteral("Edit_Start_STA"));
    m_end = add<Edit>(nullptr, QStringLiteral("Edit_End_STA"));
    for (Edit* edit : {m_start, m_end}) {
        edit->setFixedWidth(50);
        range->addWidget(edit);
    }
    auto* all = add<Button>(nullptr, QStringLiteral("Button1"), QStringLiteral("All STA"));
    auto* ok = add<Button>(nullptr, QStringLiteral("CloseBtn"), QStringLiteral("OK"));
    range->addWidget(all);
    range->addWidget(ok);
    m_range->setVisible(false);
    all->onClick([this] { Button1Click(); });
    ok->onClick([this] { CloseBtnClick(); });

    add<Panel>(body(), QStringLiteral("Panel3"), QStringLiteral(" Station Information"))
        ->setAlignment(Qt::AlignLeft);
    auto* panel = add<Panel>(body(), QStringLiteral("Panel2"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 4, 4, 4);
    const char* const labels[] = {"Station Number", "CTI Mode", "CTI Baud Rate"};
    for (int row = 0; row < 3; ++row)
        grid->addWidget(add<Label>(nullptr, QStringLiteral("Label%1").arg(row + 1), labels[row]),
                        row, 0);
    grid->setColumnStretch(1, 1);
    m_number = add<Label>(nullptr, QStringLiteral("Info1"));
    m_mode = add<ComboBox>(nullptr, QStringLiteral("Info2"), ComboBox::DropDownList);
    m_baud = add<ComboBox>(nullptr, QStringLiteral("Info3"), ComboBox::DropDownList);
    grid->addWidget(m_number, 0, 1);
    grid->addWidget(m_mode, 1, 1);
    grid->addWidget(m_baud, 2, 1);

    m_list->onSelectionChange([this] {
        ListViewSelectItem();
        showChoices();
    });
    m_list->onMouseDown(
        [this](Qt::MouseButton button, QPoint pos) { ListViewMouseDown(button, pos); });
}

void TF02_123::fillFixed() {
    m_mode->setItems(ItemTexts(kCtiModes));
    m_baud->setItems(ItemTexts(kBauds));
    m_mode->setItemIndex(-1);
    m_baud->setItemIndex(-1);
    showChoices();
}

// The mode and the baud rate are chosen for the selected ports: with none selected they store
// nothing and take no choice.
void TF02_123::showChoices() {
    const bool selected = m_list->selected() >= 0;
    m_mode->setEnabled(selected);
    m_baud->setEnabled(selected);
}

bool TF02_123::ReadDbImage() {
    m_list->clear();
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        m_list->addItem(QString::number(port),
                        {QString::fromStdString(number_code_to_text(get_stn_logical_no(port))),
                         ctiTextOf(kCtiModes, swapped(get_stn_cti_mode(port))),
                         ctiTextOf(kBauds, swapped(get_stn_cti_baud(port)))});
    m_number->setCaption(QString());
    m_mode->setItemIndex(-1);
    m_baud->setItemIndex(-1);
    showChoices();
    return true;
}

// Shows the first selected port's number, and the mode and baud rate the selected ports share:
// where they differ a choice shows nothing, for Update writes what it shows onto every one of
// them. With none selected the panel shows no port, as after Refresh, and takes no input.
void TF02_123::ListViewSelectItem() {
    const int index = m_list->selected();
    if (index < 0) {
        m_number->setCaption(QString());
        m_mode->setItemIndex(-1);
        m_baud->setItemIndex(-1);
        return;
    }
    m_number->setCaption(m_list->subItem(index, kNumberSub));
    for (const auto& [combo, sub] : {std::pair{m_mode, kModeSub}, std::pair{m_baud, kBaudSub}}) {
        const QString shared = m_list->subItem(index, sub);
        bool same = true;
        for (int i = index + 1; i < m_list->count() && same; ++i)
            same = !m_list->isSelected(i) || m_list->subItem(i, sub) == shared;
        combo->setItemIndex(same ? ComboIndexOfText(combo, shared) : -1);
    }
}

void TF02_123::ListViewMouseDown(Qt::MouseButton button, QPoint) {
    m_start->setText(QString());
    m_end->setText(QString());
    if (button == Qt::RightButton) m_range->setVisible(true);
}

void TF02_123::Button1Click() {
    if (m_list->count() == 0) return;
    m_start->setText(m_list->subItem(0, kNumberSub));
    const QString last = m_list->subItem(m_list->count() - 1, kNumberSub);
    m_end->setText(last.startsWith(QLatin1Char('.')) ? QString() : last);
}

// Adds the ports from the start number's to the end number's to the selection.
void TF02_123::CloseBtnClick() {
    if (m_start->text().isEmpty() || m_end->text().isEmpty()) {
        m_range->setVisible(false);
        return;
    }
    const int first = StationPortOf(m_start->text());
    if (!first) {
        dialogs().messageBox(QStringLiteral(" Start Station Number Error"));
        return;
    }
    const int last = StationPortOf(m_end->text());
    if (!last) {
        dialogs().messageBox(QStringLiteral(" End Station Number Error"));
        return;
    }
    for (int port = first; port <= last; ++port)
        m_list->setSelected(port - 1, true);
    ListViewSelectItem();
    showChoices();
    m_list->setFocus();
    m_range->setVisible(false);
}

// Every selected port takes the chosen mode and baud rate. A field with nothing chosen keeps each
// port's stored value, but one no text names (a stored 3) is refused for that port; the other
// field is still written. The list shows the result. With no port selected nothing is written,
// and Update fails.
bool TF02_123::WriteDbImage() {
    if (m_list->selected() < 0) {
        refuseRecord(m_list, QStringLiteral("Station error"));
        return false;
    }
    for (int i = 0; i < m_list->count(); ++i) {
        if (!m_list->isSelected(i)) continue;
        const int port = m_list->caption(i).toInt();
        const QString prefix = QString::number(port) + QStringLiteral("Port STN");
        if (m_mode->itemIndex() >= 0)
            set_stn_cti_mode(port, swapped(m_mode->itemIndex()));
        else if (ctiTextOf(kCtiModes, swapped(get_stn_cti_mode(port))).isEmpty())
            refuse(m_mode, prefix + QStringLiteral("CTI Mode Error"));
        if (m_baud->itemIndex() >= 0)
            set_stn_cti_baud(port, swapped(m_baud->itemIndex()));
        else if (ctiTextOf(kBauds, swapped(get_stn_cti_baud(port))).isEmpty())
            refuse(m_baud, prefix + QStringLiteral("CTI Baud Error"));
        m_list->setSubItem(i, kModeSub, ctiTextOf(kCtiModes, swapped(get_stn_cti_mode(port))));
        m_list->setSubItem(i, kBaudSub, ctiTextOf(kBauds, swapped(get_stn_cti_baud(port))));
    }
    return true;
}

// After "Update OK" the panel shows the ports the list keeps selected as they are stored.
void TF02_123::showSelection() {
    ListViewSelectItem();
    showChoices();
}
