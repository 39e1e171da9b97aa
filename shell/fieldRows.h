#pragma once

class Panel;
class QGridLayout;

// Makes a field's row (a panel with its caption at the left and its controls at the right) two
// lines high: the caption on the first line, the controls under it. For a caption too long to
// share its line with the controls.
void putCaptionAbove(Panel* row);

// Makes each column of a grid of field rows at least as wide as its rows of one line and one
// column need for their captions beside their controls.
void keepCaptionsClear(QGridLayout* grid);
