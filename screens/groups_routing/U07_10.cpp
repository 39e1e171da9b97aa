#include "screens/groups_routing/U07_10.h"

#include "dbimage/buildProfile.h"
#include "dbimage/extensionTables.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemTables.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/gridHeadings.h"
#include "shell/onOffCell.h"
#include "shell/repeatedRows.h"

#include <optional>
#include <vector>

namespace {

enum ExecSecColumn { PairIndexCol, ExecCol, SecCol, CoCallCol, DndCol, GradeCol };

constexpr int kWidth = 586;

QString execSecStationText(uint16_t port) { return NumberCellText(get_stn_logical_no(port)); }

} // namespace

TF07_10::TF07_10()
    : ProgrammingScreen({.formName = QStringLiteral("F07_10"),
                         .caption = QStringLiteral("Executive / Secretary Table"),
                         .pgmText = QStringLiteral("(PGM229)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(),
                         .refreshName = QStringLiteral("ToolButton1"),
                         .updateName = QStringLiteral("ToolButton4"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("Executive / Secretary Table (PGM229)"));
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 6, 0);
    m_grid->setFixed(1, 0);
    // Every column in view, each heading whole: the headings over them do not scroll.
    const int widths[] = {34, 80, 80, 94, 130, 112};
    for (int col = PairIndexCol; col <= GradeCol; ++col)
        m_grid->setColWidth(col, widths[col]);
    m_grid->setEditing(true);
    addColumnHeadings(this, body(), m_grid,
                      {{"Panel2", "Idx"},
                       {"Panel3", "Executive"},
                       {"Panel4", "Secretary"},
                       {"Panel5", "CO Call To Sec"},
                       {"Panel6", "Call Exec If Sec DND"},
                       {"Panel7", "Exec Grade(1-12)"}});
    body()->addWidget(m_grid, 1);
    auto* combo = add<ComboBox>(nullptr, QStringLiteral("ComboBox1"), ComboBox::DropDownList);
    combo->setItems({kCellOff, kCellOn});
    m_switches = std::make_unique<GridDropDown>(m_grid, combo, GridDropDown::CurrentCell);
    m_grid->onSelectCell(
        [this](int col, int row, bool& canSelect) { StringGrid1SelectCell(col, row, canSelect); });
    keepUntouched(m_grid, [](StringGrid* grid) { fillCells(grid); });
}

TF07_10::~TF07_10() = default;

void TF07_10::fillFixed() { setBounds(left(), top(), kWidth, height()); }

void TF07_10::StringGrid1SelectCell(int col, int row, bool&) {
    m_switches->hide();
    if (col == CoCallCol || col == DndCol)
        m_switches->open(col, row);
    else
        m_grid->setEditing(true);
}

bool TF07_10::ReadDbImage() {
    m_grid->setRowCount(activeProfile().noOfExecSecPairs);
    fillCells(m_grid);
    return true;
}

// A grade outside 1..12 (0 in an unused pair) is shown as stored.
void TF07_10::fillCells(StringGrid* grid) {
    for (int i = 0; i < activeProfile().noOfExecSecPairs && i < grid->rowCount(); ++i) {
        grid->setCell(PairIndexCol, i, QString::number(i + 1));
        grid->setCell(ExecCol, i, execSecStationText(get_tbl_exec_sec_exec(i)));
        grid->setCell(SecCol, i, execSecStationText(get_tbl_exec_sec_sec(i)));
        grid->setCell(CoCallCol, i, OnOffText(get_tbl_exec_co_call_to_sec(i) != 0));
        grid->setCell(DndCol, i, OnOffText(get_tbl_exec_call_exec_if_sec_dnd(i) != 0));
        grid->setCell(GradeCol, i, QString::number(get_tbl_exec_grade(i)));
    }
}

// Each row's pair, then its switches and grade. A pair left as shown is not written, and is
// checked as a typed one is once every row is written: a loop the Update itself breaks in a later
// row then no longer stands.
bool TF07_10::WriteDbImage() {
    const std::vector<bool> repeats = repeatedPairs();
    std::vector<int> keptPairs;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        if (pairUntouched(row))
            keptPairs.push_back(row);
        else
            writePair(row, repeats[size_t(row)]);
        // The switches are written whatever happened to the pair: "ON" or "OFF"; an emptied
        // cell keeps its switch, another text is refused.
        writeSwitch(row, CoCallCol, get_tbl_exec_co_call_to_sec, set_tbl_exec_co_call_to_sec,
                    "CO Call To Sec Error");
        writeSwitch(row, DndCol, get_tbl_exec_call_exec_if_sec_dnd,
                    set_tbl_exec_call_exec_if_sec_dnd, "Call Exec If Sec DND Error");
        writeGrade(row);
    }
    for (int row : keptPairs)
        checkStoredPair(row, repeats[size_t(row)]);
    return true;
}

// Both numbers show what is stored: the pair stays as stored, though its numbers may name no
// station or another port of the same number.
bool TF07_10::pairUntouched(int row) const {
    return cellShowsStored(ExecCol, row) && cellShowsStored(SecCol, row);
}

// A station cell shows the stored port while the user has not typed in it since Refresh filled
// it, though another window may have renumbered the station since; or while it shows the number
// the image gives that port now.
bool TF07_10::cellShowsStored(int col, int row) const {
    return !m_grid->typedIn(col, row) || untouched(m_grid, col, row);
}

void TF07_10::writeSwitch(int row, int col, uint8_t (*get)(int), void (*set)(int, uint8_t),
                          const char* error) {
    if (!WriteOnOffCell(m_grid, col, row, row, get, set))
        refuseCell(m_grid, col, row, QString::fromLatin1(error));
}

// The port a station cell names: the stored one while the cell shows it, though another port may
// carry its number; else the port its number names strictly (0 for none).
uint16_t TF07_10::cellPort(int col, int row, uint16_t stored) const {
    if (IsStationPort(stored) && cellShowsStored(col, row)) return stored;
    return uint16_t(StationPortOf(m_grid->cell(col, row)));
}

// The rows whose pair another row holds as well, a pair left as stored counting with its stored
// ports.
std::vector<bool> TF07_10::repeatedPairs() const {
    std::vector<ListedKey> pairs;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const bool kept = pairUntouched(row);
        const uint16_t exec =
            kept ? get_tbl_exec_sec_exec(row) : cellPort(ExecCol, row, get_tbl_exec_sec_exec(row));
        const uint16_t sec =
            kept ? get_tbl_exec_sec_sec(row) : cellPort(SecCol, row, get_tbl_exec_sec_sec(row));
        pairs.push_back(
            {exec && sec ? QStringLiteral("%1-%2").arg(exec).arg(sec) : QString(), kept});
    }
    return RepeatedRows(pairs);
}

// A pair left as shown is checked as a typed one is: a port beyond the stations, which shows as no
// number, an executive without a secretary, a repeat, a pair of one station or one that closes a
// loop is refused from its own cell until the user replaces or empties it.
void TF07_10::checkStoredPair(int row, bool repeated) {
    const uint16_t exec = get_tbl_exec_sec_exec(row);
    const uint16_t sec = get_tbl_exec_sec_sec(row);
    bool outOfRange = false;
    if (exec > NO_OF_STNS()) {
        refuseCell(m_grid, ExecCol, row, QStringLiteral("Executive station range error"));
        outOfRange = true;
    }
    if (sec > NO_OF_STNS()) {
        refuseCell(m_grid, SecCol, row, QStringLiteral("Secretary station range error"));
        outOfRange = true;
    }
    if (outOfRange || (!exec && !sec)) return;
    if (!sec)
        refuseCell(m_grid, SecCol, row, QStringLiteral("Secretary station range error"));
    else if (repeated)
        refuseCell(m_grid, SecCol, row, QStringLiteral("Duplication error"));
    else if (!exec || exec == sec || !CheckExecSecLoop(sec, exec))
        refuseCell(m_grid, SecCol, row, QStringLiteral("Station Number error"));
}

// An executive number no station has leaves the pair as it is stored. A refused pair keeps what
// the user typed, so that the next Update refuses it again.
void TF07_10::writePair(int row, bool repeated) {
    const QString execText = m_grid->cell(ExecCol, row);
    const QString secText = m_grid->cell(SecCol, row);
    uint16_t exec = 0;
    if (!execText.isEmpty()) {
        exec = cellPort(ExecCol, row, get_tbl_exec_sec_exec(row));
        if (!exec) {
            refuseCell(m_grid, ExecCol, row, QStringLiteral("Executive station range error"));
            return;
        }
    }
    if (secText.isEmpty()) {
        // Both empty clear the pair; an executive without a secretary is refused.
        if (exec) {
            refuseCell(m_grid, SecCol, row, QStringLiteral("Secretary station range error"));
            return;
        }
        set_tbl_exec_sec_exec(row, 0);
        set_tbl_exec_sec_sec(row, 0);
        return;
    }
    const uint16_t sec = cellPort(SecCol, row, get_tbl_exec_sec_sec(row));
    if (!sec) {
        refuseCell(m_grid, SecCol, row, QStringLiteral("Secretary station range error"));
        return;
    }
    if (repeated) {
        refuseCell(m_grid, SecCol, row, QStringLiteral("Duplication error"));
        return;
    }
    // The stored pairs, those written so far and this row's old one, must not already lead
    // from the secretary to the executive.
    if (!exec || exec == sec || !CheckExecSecLoop(sec, exec)) {
        refuseCell(m_grid, SecCol, row, QStringLiteral("Station Number error"));
        return;
    }
    set_tbl_exec_sec_exec(row, exec);
    set_tbl_exec_sec_sec(row, sec);
}

// A grade out of 1..12 is refused, also one stored so and shown untouched, but for a pair in no
// use (no executive, no secretary), whose grade means nothing: the 0 of a fresh table stays.
void TF07_10::writeGrade(int row) {
    const bool untouchedGrade = untouched(m_grid, GradeCol, row);
    if (untouchedGrade && get_tbl_exec_sec_exec(row) == 0 && get_tbl_exec_sec_sec(row) == 0) return;
    const std::optional<int> grade = DecimalValue(m_grid->cell(GradeCol, row));
    if (!grade || *grade < 1 || *grade > 12) {
        refuseCell(m_grid, GradeCol, row, QStringLiteral("Exec Grade error"));
        return;
    }
    if (!untouchedGrade) set_tbl_exec_grade(row, uint8_t(*grade));
}
