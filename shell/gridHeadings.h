#pragma once

#include <initializer_list>

class Form;
class QBoxLayout;
class QHBoxLayout;
class StringGrid;

// One heading panel over a grid column: its component name, its caption ("\n" between two
// lines) and its hint.
struct ColumnHeading {
    const char* name;
    const char* caption;
    const char* hint = "";
};

// The row of heading panels that stands over a grid in place of a fixed row: one panel per
// column, left to right as the grid is drawn, each as wide as the column under it; the panel on
// the side the grid grows to (the last, or the first of a grid drawn right to left) takes what
// is left. A caption too wide for its column is drawn smaller; two-line captions make the row
// twice as high. Added to layout; returns the row.
QHBoxLayout* addColumnHeadings(Form* form, QBoxLayout* layout, const StringGrid* grid,
                               std::initializer_list<ColumnHeading> headings);

// Draws the headings of a grid's fixed row a little smaller where one is wider than its column,
// down to three quarters of the program's font, so that each shows whole. Run it after the
// headings and the column widths are set.
void fitHeadingRow(StringGrid* grid);
