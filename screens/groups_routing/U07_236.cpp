#include "screens/groups_routing/U07_236.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/extensionTables.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/dialDigits.h"
#include "shell/gridHeadings.h"
#include "shell/onOffCell.h"

#include <QVBoxLayout>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace {

enum MobileColumn {
    IdxCol,
    EnableCol,
    CoGrpCol,
    MobileNumberCol,
    MobileCliCol,
    CallCol,
    NoticeCol,
    UsageCol
};

constexpr uint16_t kNoGroup = 0xFFFF;

// The CO group numbers a mobile extension may go out on.
const PerEdition<int> kMobileCoGroups{{72, 72, 24, 8, 8}};

// The older KAZU edition shows the first five columns only.
bool olderMobileForm() { return activeEdition() == Edition::OKAZU; }
int columnCount() { return olderMobileForm() ? MobileCliCol + 1 : UsageCol + 1; }

bool isSwitchColumn(int col) {
    return col == EnableCol ||
           (!olderMobileForm() && (col == CallCol || col == NoticeCol || col == UsageCol));
}

struct DigitsColumn {
    int bytes;
    int digits;
    const char* error;
};
const DigitsColumn kNumber{12, 24, "Tel Number Error"};
const DigitsColumn kCli{8, 16, "CLI Error"};

QString mobileDigitsText(const std::string& bytes, int digits) {
    return QString::fromStdString(digit_string_to_text(digitBytes(bytes), digits));
}

// An on/off column of the mobile grid: the refusal of a text that is no choice, and its field.
struct MobileSwitch {
    int col;
    const char* error;
    uint8_t (*get)(int port);
    void (*set)(int port, uint8_t on);
};

// The on/off columns: Enable, then the three the older KAZU form lacks.
const MobileSwitch kSwitches[] = {
    {EnableCol, "Enable Error", get_tbl_mobile_enable, set_tbl_mobile_enable},
    {CallCol, "Mobile Hunt Call Error", get_tbl_mobile_voice_msg_wait,
     set_tbl_mobile_voice_msg_wait},
    {NoticeCol, "Voice Msg wait Notice to Mobile Error", get_tbl_mobile_notice,
     set_tbl_mobile_notice},
    {UsageCol, "Usage Error", get_pstn_mobile_hunt,
     [](int port, uint8_t on) { set_pstn_mobile_hunt(port, on); }},
};

} // namespace

TF07_236::TF07_236()
    : ProgrammingScreen({.formName = QStringLiteral("F07_236"),
                         .caption = olderMobileForm() ? QStringLiteral("F07_236")
                                                      : QStringLiteral("Mobile Extension"),
                         .pgmText = QStringLiteral("(PGM236)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(olderMobileForm() ? 497 : 720, 445),
                         .buttonHints = true}) {
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("Mobile Extension(PGM 236)"));
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), columnCount(), NO_OF_STNS());
    m_grid->setFixed(1, 0);
    const int widths[] = {34, 50, 70, 166, 124, 70, 110, 50};
    for (int col = IdxCol; col < columnCount(); ++col)
        m_grid->setColWidth(col, widths[col]);
    m_grid->setDefaultRowHeight(18);
    m_grid->setEditing(true);
    m_grid->setTabKeyNavigation(true);
    if (olderMobileForm())
        addColumnHeadings(this, body(), m_grid,
                          {{"Panel2", "Idx"},
                           {"Panel3", "Enable"},
                           {"Panel4", "CO Grp No"},
                           {"Panel5", "Number (Max 24)"},
                           {"Panel6", "CLI (Max 16)"}});
    else
        addColumnHeadings(this, body(), m_grid,
                          {{"Panel2", "Idx"},
                           {"Panel3", "Enable"},
                           {"Panel4", "CO Grp No"},
                           {"Panel5", "Number (Max 24)"},
                           {"Panel6", "CLI (Max 16)"},
                           {"Panel7", "Mobile Hunt\nCall"},
                           {"Panel8", "Voice Msg wait\nNotice to Mobile"},
                           {"Panel9", "Usage"}});
    body()->addWidget(m_grid, 1);

    auto* combo = add<ComboBox>(nullptr, QStringLiteral("ComboBox1"), ComboBox::DropDownList);
    combo->setItems({kCellOff, kCellOn});
    m_switch = std::make_unique<GridDropDown>(m_grid, combo, GridDropDown::AnyRememberedCell);
    m_grid->onSelectCell(
        [this](int col, int row, bool& canSelect) { StringGrid1SelectCell(col, row, canSelect); });
    keepUntouched(m_grid, [](StringGrid* grid) { fillCells(grid); });
}

TF07_236::~TF07_236() = default;

// The switch opens over an on/off cell, 3 pixels below its top, on "ON" when the cell says so
// and on "OFF" for anything else.
void TF07_236::StringGrid1SelectCell(int col, int row, bool&) {
    m_switch->hide();
    if (!isSwitchColumn(col)) return;
    m_switch->open(col, row);
    component<ComboBox>(QStringLiteral("ComboBox1"))
        ->setItemIndex(m_grid->cell(col, row) == kCellOn ? 1 : 0);
}

bool TF07_236::ReadDbImage() {
    m_grid->setRowCount(NO_OF_STNS());
    fillCells(m_grid);
    m_grid->setCol(CoGrpCol);
    return true;
}

void TF07_236::fillCells(StringGrid* grid) {
    for (int port = 1; port <= NO_OF_STNS() && port <= grid->rowCount(); ++port) {
        const int row = port - 1;
        grid->setCell(IdxCol, row, QString::number(port));
        grid->setCell(EnableCol, row, OnOffText(get_tbl_mobile_enable(port) != 0));
        const uint16_t group = get_tbl_mobile_co_grp(port);
        grid->setCell(CoGrpCol, row,
                      group == kNoGroup ? QString()
                                        : QString::number(int(group) - (NO_OF_COLS() + 1)));
        grid->setCell(MobileNumberCol, row,
                      mobileDigitsText(get_tbl_mobile_telno(port), kNumber.digits));
        grid->setCell(MobileCliCol, row, mobileDigitsText(get_tbl_mobile_cli(port), kCli.digits));
        if (olderMobileForm()) continue;
        grid->setCell(CallCol, row, OnOffText(get_tbl_mobile_voice_msg_wait(port) != 0));
        grid->setCell(NoticeCol, row, OnOffText(get_tbl_mobile_notice(port) != 0));
        grid->setCell(UsageCol, row, OnOffText(get_pstn_mobile_hunt(port) != 0));
    }
}

// An empty cell is no group; a group number out of the edition's range, or no number, is
// refused and the stored group kept.
void TF07_236::writeCoGroup(int port) {
    const QString text = m_grid->cell(CoGrpCol, port - 1);
    if (text.isEmpty()) {
        set_tbl_mobile_co_grp(port, kNoGroup);
        return;
    }
    const std::optional<int> group = DecimalValue(text);
    if (!group || *group < 1 || *group > kMobileCoGroups()) {
        refuseCell(m_grid, CoGrpCol, port - 1, QStringLiteral("Co Group Range Error"));
        return;
    }
    set_tbl_mobile_co_grp(port, uint16_t(NO_OF_COLS() + 1 + *group));
}

// A number or CLI is written unless its cell shows what is stored, so an untouched one keeps its
// bytes, though it is checked all the same (one shown blank over stored digits is refused): an
// emptied cell clears it; digits, '*' and '#' up to the column's length are stored.
void TF07_236::writeDigits(int port, int col) {
    const int row = port - 1;
    const DigitsColumn& column = col == MobileNumberCol ? kNumber : kCli;
    const QString text = m_grid->cell(col, row);
    if (!text.isEmpty() && (text.size() > column.digits || !IsDialText(text.toStdString()))) {
        refuseCell(m_grid, col, row, QString::fromLatin1(column.error));
        return;
    }
    if (untouched(m_grid, col, row)) {
        const std::string stored =
            col == MobileNumberCol ? get_tbl_mobile_telno(port) : get_tbl_mobile_cli(port);
        if (ShownBlankOverDigits(text, stored))
            refuseCell(m_grid, col, row, QString::fromLatin1(column.error));
        return;
    }
    std::string bytes(size_t(column.bytes), '\0');
    text_to_digit_string(text.toStdString(),
                         {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()}, column.digits);
    if (col == MobileNumberCol)
        set_tbl_mobile_telno(port, bytes);
    else
        set_tbl_mobile_cli(port, bytes);
}

bool TF07_236::WriteDbImage() {
    for (int port = 1; port <= NO_OF_STNS() && port <= m_grid->rowCount(); ++port) {
        const int row = port - 1;
        m_grid->setCell(IdxCol, row, QString::number(port));
        // "ON" and "OFF" set a switch, an emptied cell keeps it and shows it again, another text
        // is refused with the column's caption.
        const auto writeSwitch = [this, port, row](const MobileSwitch& column) {
            if (!WriteOnOffCell(m_grid, column.col, row, port, column.get, column.set))
                refuseCell(m_grid, column.col, row, QString::fromLatin1(column.error));
        };
        writeSwitch(kSwitches[0]);
        writeCoGroup(port);
        writeDigits(port, MobileNumberCol);
        writeDigits(port, MobileCliCol);
        if (olderMobileForm()) continue;
        for (const MobileSwitch& column : std::span(kSwitches).subspan(1))
            writeSwitch(column);
    }
    return true;
}
