/*
 * Edits the 100 bar items in a three-column grid: a fixed index, the item's name and the tax bin
 * (0 to 4) that applies to it. Tax cells are chosen from a drop-down list laid over the grid, and
 * StringGrid1SelectCell opens that list on a tax cell and hides it on any other column.
 * ReadDbImage and the keepUntouched callback fill the name and tax columns through fillCells.
 * WriteDbImage checks and stores each row's name and tax bin on their own, logging refused cells
 * and still writing the rest.
 */
#include "screens/net_gain_hotel_ip/U12_306.h"

#include "dbimage/hotelData.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/gridHeadings.h"
#include "shell/nameText.h"

#include <QVBoxLayout>

#include <optional>
#include <string>

namespace {

enum BarColumn { ItemCol, BarNameCol, TaxCol };

constexpr int kBarItems = 100;
constexpr int kBarNameLength = 12;
// Bounds both the items of the drop-down list and the tax values WriteDbImage accepts, so the list
// can only offer bins that pass the check.
constexpr int kBarTaxBins = 5;

QString itemName(int item) { return StoredText(get_hotel_bar_terminal(item)); }

} // namespace

TF12_306::TF12_306()
    : ProgrammingScreen({.formName = QStringLiteral("F12_306"),
                         .caption = QStringLiteral("Bar Product Names"),
                         .pgmText = QStringLiteral("(PGM306)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(259, 600),
                         .ignoresOldDb = true}) {
    addTitlePanel(body(), QStringLiteral("Panel3"), QStringLiteral("Bar Product Names (PGM306)"));
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 3, kBarItems);
    m_grid->setFixed(1, 0);
    const int widths[] = {34, 92, 96};
    for (int col = ItemCol; col <= TaxCol; ++col)
        m_grid->setColWidth(col, widths[col]);
    m_grid->setDefaultRowHeight(18);
    m_grid->setEditing(true);
    addColumnHeadings(this, body(), m_grid,
                      {{"Panel7", "Index"},
                       {"Panel4", "Name of Bar Item\n( Max 12 char )", "Max 12 char"},
                       {"Panel1", "Bin NO of Tax\n( Range: 0-4 )"}});
    body()->addWidget(m_grid, 1);

    // The items are "0" to "4" in order, so an item's index equals the bin number it names.
    m_taxList = add<ComboBox>(nullptr, QStringLiteral("ComboBox_BinNoTax"), ComboBox::DropDownList);
    for (int bin = 0; bin < kBarTaxBins; ++bin)
        m_taxList->addItem(QString::number(bin));
    m_taxes = std::make_unique<GridDropDown>(m_grid, m_taxList, GridDropDown::RememberedCell);
    m_grid->onSelectCell(
        [this](int col, int row, bool& canSelect) { StringGrid1SelectCell(col, row, canSelect); });
    keepUntouched(m_grid, [this](StringGrid* grid) { fillCells(grid); });
}

// Defined here, where GridDropDown is a complete type, because a unique_ptr can only destroy a
// type that is complete where its destructor runs.
TF12_306::~TF12_306() = default;

void TF12_306::fillFixed() {
    for (int item = 0; item < kBarItems; ++item)
        m_grid->setCell(ItemCol, item, QString::number(item));
}

// A name is edited in its cell; a tax bin that is not empty through the list, which chooses the
// bin the cell's number names ("03" too).
void TF12_306::StringGrid1SelectCell(int col, int row, bool&) {
    // Leaving the tax column hides the list, so it never stays over a name cell.
    if (col != TaxCol) {
        m_taxes->hide();
        return;
    }
    m_taxes->open(col, row);
    const std::optional<int> bin = DecimalValue(m_grid->cell(col, row));
    // "03" parses as 3 and selects item 3; "7" or text that is not a number gives -1, so the list
    // shows no choice.
    m_taxList->setItemIndex(bin && *bin < kBarTaxBins ? *bin : -1);
}

bool TF12_306::ReadDbImage() {
    fillCells(m_grid);
    return true;
}

void TF12_306::fillCells(StringGrid* grid) const {
    for (int item = 0; item < kBarItems; ++item) {
        grid->setCell(BarNameCol, item, itemName(item));
        grid->setCell(TaxCol, item, QString::number(get_hotel_bar_tax_idx(item)));
    }
}

// Row by row; a refused cell is logged and the rest still written.
bool TF12_306::WriteDbImage() {
    for (int item = 0; item < kBarItems; ++item) {
        const QString bin = QStringLiteral("Bin %1 : ").arg(item);
        // An untouched name keeps its stored bytes; a stored name longer than the field takes
        // is refused all the same.
        const TakenName name =
            NameOfText(m_grid->cell(BarNameCol, item), untouched(m_grid, BarNameCol, item),
                       m_grid->typedIn(BarNameCol, item));
        // Unlike the tax check below, a refused name still lets the row go on, so its tax bin can
        // be stored.
        if (name.refused || !IsImageText(name.name, kBarNameLength)) {
            refuseCell(m_grid, BarNameCol, item, bin + QStringLiteral("Name of Bar Item Error"), {},
                       false);
        } else if (!name.asStored) {
            std::string bytes = name.name.toStdString();
            // Zero bytes pad the name to the 21 bytes passed to the setter.
            bytes.resize(21, '\0');
            set_hotel_bar_terminal(item, bytes);
        }
        const std::optional<int> tax = DecimalValue(m_grid->cell(TaxCol, item));
        // "3" stores bin 3; "5" is refused because only bins 0 to 4 exist, and the stored bin is
        // kept.
        if (tax && *tax < kBarTaxBins)
            set_hotel_bar_tax_idx(item, uint8_t(*tax));
        else
            refuseCell(m_grid, TaxCol, item, bin + QStringLiteral("Bin no. of Tax Error"), {},
                       false);
    }
    // Refusals go through refuseCell, so the result stays true even when cells were refused.
    return true;
}
