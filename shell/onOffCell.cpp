#include "shell/onOffCell.h"

#include "platform/stringGrid.h"

std::optional<bool> OnOffCellChoice(StringGrid* grid, int col, int row, bool stored) {
    const QString text = grid->cell(col, row);
    if (text.isEmpty()) {
        grid->setCell(col, row, stored ? kCellOn : kCellOff);
        return stored;
    }
    if (text == kCellOn) return true;
    if (text == kCellOff) return false;
    return std::nullopt;
}
