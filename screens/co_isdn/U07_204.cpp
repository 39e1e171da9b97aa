/*
 * Shows the 16 local codes of the image in a two-column grid and writes them back. The constructor
 * builds the grid and hands fillCodes to keepUntouched. FormCreate numbers the bins, and
 * ReadDbImage fills the code column through fillCodes. WriteDbImage tests each row on its own: a
 * refused row is reported and skipped, an untouched row keeps its stored bytes, and every other
 * row is written.
 */
#include "screens/co_isdn/U07_204.h"

#include "dbimage/extensionTables.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "shell/dialDigits.h"
#include "shell/gridHeadings.h"

#include <string>

namespace {

// Grid columns: 0 shows the bin number and 1 holds the code.
enum LocalCodeColumn { LocalBinCol, LocalCodeCol };

constexpr int kBins = 16;
// Three bytes hold six digits; a code takes five.
constexpr DialDigitField kLocalCode{3, 5};

// Row r shows the code of bin r + 1, converted from its stored bytes by the kLocalCode layout.
void fillCodes(StringGrid* grid) {
    for (int row = 0; row < kBins; ++row)
        grid->setCell(LocalCodeCol, row, DialDigitsText(get_tbl_local_code(row), kLocalCode));
}

} // namespace

TF07_204::TF07_204()
    : ProgrammingScreen({.formName = QStringLiteral("F07_204"),
                         .caption = QStringLiteral("Local Code Table"),
                         .pgmText = QStringLiteral("(PGM204)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(273, 427),
                         .helpButton = true,
                         .helpHidden = true,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .updateName = QStringLiteral("UpdateBtn"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("Local Code Table (PGM204)"));
    // One fixed column for the bin numbers and no fixed heading row; the headings are panels laid
    // above the grid by addColumnHeadings.
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 2, kBins);
    m_grid->setFixed(1, 0);
    m_grid->setColWidth(LocalBinCol, 34);
    m_grid->setColWidth(LocalCodeCol, 210);
    m_grid->setEditing(true);
    addColumnHeadings(this, body(), m_grid,
                      {{"Panel2", "No"}, {"Panel3", "Value", "Value ( MAX 5 Digits, '* ', '#' )"}});
    body()->addWidget(m_grid, 1);
    onCreate([this] { FormCreate(); });
    keepUntouched(m_grid, fillCodes);
}

void TF07_204::FormCreate() {
    // Rows are 0-based and bins 1-based, so row 0 is bin 1.
    for (int row = 0; row < kBins; ++row)
        m_grid->setCell(LocalBinCol, row, QString::number(row + 1));
}

bool TF07_204::ReadDbImage() {
    fillCodes(m_grid);
    return true;
}

bool TF07_204::WriteDbImage() {
    for (int row = 0; row < kBins; ++row) {
        const QString text = m_grid->cell(LocalCodeCol, row);
        const std::string digits = text.toStdString();
        // Refused before any other test: a code of six characters such as "123456", or any text
        // IsDialBuffer rejects.
        if (text.size() > kLocalCode.digits || !IsDialBuffer(digits.data(), int(digits.size()))) {
            refuseCell(m_grid, LocalCodeCol, row,
                       QStringLiteral("BIN%1- Local Code error").arg(row + 1));
            continue;
        }
        // An untouched code keeps its bytes, the ones after its end mark included, but one shown
        // blank over them is refused; a cell the user emptied clears them.
        if (untouched(m_grid, LocalCodeCol, row)) {
            if (ShownBlankOverDigits(text, get_tbl_local_code(row)))
                refuseCell(m_grid, LocalCodeCol, row,
                           QStringLiteral("BIN%1- Local Code error").arg(row + 1));
            continue;
        }
        // Reached only by a cell that passed the test and that the user changed.
        set_tbl_local_code(row, DialDigitsBytes(text, kLocalCode));
    }
    return true;
}
