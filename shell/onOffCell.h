#pragma once

#include <QString>

#include <cstdint>

class StringGrid;

// The two texts of a grid column of switches.
inline const QString kCellOn = QStringLiteral("ON");
inline const QString kCellOff = QStringLiteral("OFF");

// The text a cell of such a column shows for a switch.
inline QString OnOffText(bool on) { return on ? kCellOn : kCellOff; }

// Writes the switch a cell of an on/off column sets into record, as Update reads it: "ON" and
// "OFF" are the column's two choices; an emptied cell keeps the stored switch and shows it again.
// Any other text, a typed "on" included, is no choice of the column: nothing is written and the
// result is false, for the screen to refuse.
bool WriteOnOffCell(StringGrid* grid, int col, int row, int record, uint8_t (*get)(int),
                    void (*set)(int, uint8_t));
