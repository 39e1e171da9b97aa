/*
 * Writes one on/off grid cell into a record through the given getter and setter.
 */
#include "shell/onOffCell.h"

#include "platform/stringGrid.h"

bool WriteOnOffCell(StringGrid* grid, int col, int row, int record, uint8_t (*get)(int),
                    void (*set)(int, uint8_t)) {
    const QString text = grid->cell(col, row);
    // An emptied cell is filled again from the stored value and counts as a success.
    if (text.isEmpty()) {
        grid->setCell(col, row, OnOffText(get(record) != 0));
        return true;
    }
    if (text != kCellOn && text != kCellOff) return false;
    set(record, text == kCellOn ? 1 : 0);
    return true;
}
