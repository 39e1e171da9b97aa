#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "tests/support/qtPrint.h"

#include <QPoint>
#include <QString>

// Acting on controls as a user would, through real mouse and key events (offscreen).

// A window to hold forms under test: an MDI area shown at a fixed size.
class TestDesktop {
public:
    TestDesktop();
    ~TestDesktop();
    MdiArea* area() const { return m_area; }

private:
    MdiArea* m_area;
};

// Gives the focus to a widget as the user's click would (the focus leaves the one before).
void focusOn(QWidget* widget);
// Replaces the text of an edit by typing.
void typeInto(QWidget* edit, const QString& text);
// Chooses an item of a combo box from its drop-down.
void chooseComboItem(ComboBox* combo, int index);
// Clicks a button or a check box.
void clickOn(QWidget* widget);
// Clicks a grid cell.
void selectCell(StringGrid* grid, int col, int row);
// Selects a grid cell and opens its editor by F2, the cell's text chosen; returns the editor.
QWidget* openCellEditor(StringGrid* grid, int col, int row);
// Selects a grid cell and types a new text into it, ending with Enter.
void editCell(StringGrid* grid, int col, int row, const QString& text);
// Turns the mouse wheel over a point of a widget by notches (positive: away from the user, as
// to scroll up).
void turnWheel(QWidget* widget, QPoint pos, int notches);
// Presses keys on a widget: characters as typed, and a name in brackets as the key it names,
// modifiers included ("12[Left]9[Backspace][Ctrl+Z]").
void pressKeys(QWidget* widget, const QString& keys);
// Drags the selected items of a list view onto a control at a point of its own; true when the
// target accepted and took the drop.
bool dragListViewItems(ListView* source, ControlBase* target, QPoint pos);
// Drags from any widget (not a list view) onto a control; true when accepted.
bool dragFromOther(QWidget* source, ControlBase* target, QPoint pos);
