#pragma once

#include <QString>

#include <optional>

class StringGrid;

// The two texts of a grid column of switches.
inline const QString kCellOn = QStringLiteral("ON");
inline const QString kCellOff = QStringLiteral("OFF");

// The switch a cell of an on/off column sets, as Update reads it: "ON" and "OFF" are the column's
// two choices; an emptied cell keeps the stored switch and shows it again; any other text, a
// typed "on" included, is no choice of the column (none), which the screen refuses.
std::optional<bool> OnOffCellChoice(StringGrid* grid, int col, int row, bool stored);
