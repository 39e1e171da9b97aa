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

#include <optional>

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

bool TF07_10::WriteDbImage() {
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        // A pair whose two numbers show what is stored stays as stored: its numbers may name no
        // station or another port of the same number.
        if (!untouched(m_grid, ExecCol, row) || !untouched(m_grid, SecCol, row))
            writePair(row);
        else
            checkStoredPair(row);
        // The switches are written whatever happened to the pair: "ON" or "OFF"; an emptied
        // cell keeps its switch, another text is refused.
        writeSwitch(row, CoCallCol, get_tbl_exec_co_call_to_sec, set_tbl_exec_co_call_to_sec,
                    "CO Call To Sec Error");
        writeSwitch(row, DndCol, get_tbl_exec_call_exec_if_sec_dnd,
                    set_tbl_exec_call_exec_if_sec_dnd, "Call Exec If Sec DND Error");
        writeGrade(row);
    }
    return true;
}

void TF07_10::writeSwitch(int row, int col, uint8_t (*get)(int), void (*set)(int, uint8_t),
                          const char* error) {
    if (!WriteOnOffCell(m_grid, col, row, row, get, set))
        refuseCell(m_grid, col, row, QString::fromLatin1(error));
}

// The port a station cell names: the stored one while the cell shows it, though another port may
// carry its number; else the port its number names strictly (0 for none).
uint16_t TF07_10::cellPort(int col, int row, uint16_t stored) const {
    if (IsStationPort(stored) && untouched(m_grid, col, row)) return stored;
    return uint16_t(StationPortOf(m_grid->cell(col, row)));
}

// A pair left as shown is checked all the same: a port beyond the stations, which shows as no
// number, is refused from its own cell until the user replaces or empties it.
void TF07_10::checkStoredPair(int row) {
    if (get_tbl_exec_sec_exec(row) > NO_OF_STNS())
        refuseCell(m_grid, ExecCol, row, QStringLiteral("Executive station range error"));
    if (get_tbl_exec_sec_sec(row) > NO_OF_STNS())
        refuseCell(m_grid, SecCol, row, QStringLiteral("Secretary station range error"));
}

// An executive number no station has leaves the pair as it is stored.
void TF07_10::writePair(int row) {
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
    for (int earlier = 0; earlier < row; ++earlier) {
        if (m_grid->cell(ExecCol, earlier) == execText &&
            m_grid->cell(SecCol, earlier) == secText) {
            refuseCell(m_grid, SecCol, row, QStringLiteral("Duplication error"));
            m_grid->setCell(ExecCol, row, QString());
            m_grid->setCell(SecCol, row, QString());
            return;
        }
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
