/*
 * Shows the 50 COLP numbers in a two-column grid, one row per entry from entry 0, and writes
 * edited ones back. fillNumbers fills the value column and is used both by ReadDbImage and by
 * keepUntouched in the constructor. WriteDbImage goes through the entries in order: it checks each
 * cell's length and dial characters, leaves untouched cells as stored, and encodes the rest into
 * the table.
 */
#include "screens/co_isdn/U06_02.h"

#include "dbimage/buildProfile.h"
#include "dbimage/systemTables.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "shell/dialDigits.h"
#include "shell/gridHeadings.h"

#include <string>

namespace {

// Column 0 is the fixed index column set up by setFixed(1, 0); only column 1 holds editable
// numbers.
enum ColpColumn { ColpIndexCol, ColpValueCol };

constexpr int kColpEntries = 50;
constexpr DialDigitField kColpNumber{5, 10};

// The older KAZU edition logs a too-long entry and goes on with the next rows.
const PerEdition<bool> kStopsAtTooLong{{true, true, true, true, false}};

// Fills only the value column; ReadDbImage writes the index column itself.
void fillNumbers(StringGrid* grid) {
    for (int entry = 0; entry < kColpEntries; ++entry)
        grid->setCell(ColpValueCol, entry, DialDigitsText(get_tbl_colp_number(entry), kColpNumber));
}

} // namespace

TF06_02::TF06_02()
    : ProgrammingScreen({.formName = QStringLiteral("F06_02"),
                         .caption = QStringLiteral("COLP Tables"),
                         .pgmText = QStringLiteral("(PGM201)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(234, 374),
                         .refreshName = QStringLiteral("ToolButton1"),
                         .updateName = QStringLiteral("UpdateBtn"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    updateButton()->setCaption(QStringLiteral("Update"));
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("COLP Tables (PGM201)"));
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 2, kColpEntries);
    m_grid->setFixed(1, 0);
    m_grid->setColWidth(ColpIndexCol, 35);
    m_grid->setColWidth(ColpValueCol, 160);
    m_grid->setEditing(true);
    addColumnHeadings(this, body(), m_grid,
                      {{"Panel2", "Index"}, {"Panel3", "Value", " MAX 10 Digits Include * and #"}});
    body()->addWidget(m_grid, 1);
    keepUntouched(m_grid, fillNumbers);
}

bool TF06_02::ReadDbImage() {
    // Resets the grid to 50 rows so that rows 0 to 49 each show their entry number as the index.
    m_grid->setRowCount(kColpEntries);
    for (int entry = 0; entry < kColpEntries; ++entry)
        m_grid->setCell(ColpIndexCol, entry, QString::number(entry));
    fillNumbers(m_grid);
    return true;
}

bool TF06_02::WriteDbImage() {
    for (int entry = 0; entry < kColpEntries; ++entry) {
        const QString text = m_grid->cell(ColpValueCol, entry);
        // The refused text stays in its cell: emptied, the next Update would clear the entry.
        if (text.size() > kColpNumber.digits) {
            refuseCell(m_grid, ColpValueCol, entry, QStringLiteral("Digit range error"));
            // On editions where this is true, Update returns false at the first too-long entry and
            // later rows stay unwritten; otherwise the loop goes on.
            if (!kStopsAtTooLong()) continue;
            return false;
        }
        const std::string digits = text.toStdString();
        // Unlike a too-long entry, a bad character never stops Update: the entry is skipped and
        // the next one is checked.
        if (!IsDialBuffer(digits.data(), int(digits.size()))) {
            refuseCell(m_grid, ColpValueCol, entry, QStringLiteral("Digit error"));
            continue;
        }
        // An untouched entry keeps its bytes, the ones after its end mark included, but one shown
        // blank over them is refused; a cell the user emptied clears them.
        if (untouched(m_grid, ColpValueCol, entry)) {
            if (ShownBlankOverDigits(text, get_tbl_colp_number(entry)))
                refuseCell(m_grid, ColpValueCol, entry, QStringLiteral("Digit error"));
            continue;
        }
        set_tbl_colp_number(entry, DialDigitsBytes(text, kColpNumber));
    }
    // Returns true even when cells were refused, since each refusal has already been reported
    // through refuseCell.
    return true;
}
