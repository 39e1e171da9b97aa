#pragma once

#include "platform/control.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <set>
#include <utility>
#include <vector>

class ComboBox;
class GridDelegate;
class GridDropDown;
class QKeyEvent;

// The cells of a string grid, fixed row and column included. Qt sees the fixed row and column
// as the view's headers and the other cells as the model's items.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(QObject* parent);

    int gridRows() const { return int(m_cells.size()); }
    int gridCols() const { return m_cols; }
    int fixedRows() const { return m_fixedRows; }
    // The fixed column Qt shows as the vertical header (0 or 1).
    int fixedCols() const { return m_fixedCols; }
    // Fixed columns after it: model columns shown as cells, never edited.
    int lockedCols() const { return m_lockedCols; }
    void resize(int cols, int rows);
    void setFixed(int fixedCols, int fixedRows);
    bool editable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }

    // Cells outside the grid read empty and take nothing.
    const QString& cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<std::vector<QString>> m_cells; // [row][col]
    int m_cols = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    int m_lockedCols = 0;
    bool m_editable = false;
};

// How a cell is painted; the draw handler may change the colours.
struct CellStyle {
    QColor background;
    QColor text;
    bool current = false;
    bool fixed = false;
    // The text starts at the cell's middle, one pixel below its top, instead of its left.
    bool textFromMiddle = false;
};

// The string grid: a Qt table view over a GridModel, never a widget per cell. Columns and rows
// are numbered as the forms number them, the fixed row and columns included: 0 or 1 fixed row,
// and any number of fixed columns, the first of which Qt shows as its header; the others are
// painted in the fixed colour.
// Its events:
//  - SelectCell fires only when the current cell is to change (by the user or by code) and may
//    refuse the move; fixed cells never become current; only the current cell is edited, so a
//    cell whose move was refused takes no typing;
//  - SetEditText fires only for the user's typing in a cell, with the text as it now stands;
//    each key writes the cell without reloading its editor, which keeps the caret, the selection
//    and undo; a different text written into the cell by code shows in the editor at once;
//  - DrawCell lets the form colour a cell;
//  - Click fires after the user (or code) moves to a cell.
// Hidden (zero-width) columns keep their cells.
class StringGrid : public Control<QTableView> {
public:
    StringGrid(QWidget* parent, const QString& name, int cols = 5, int rows = 5);
    using QTableView::edit;

    int rowCount() const { return m_model->gridRows(); }
    void setRowCount(int rows);
    int colCount() const { return m_model->gridCols(); }
    void setColCount(int cols);
    int fixedRows() const { return m_model->fixedRows(); }
    int fixedCols() const { return m_model->fixedCols() + m_model->lockedCols(); }
    // Makes the first columns and the first 0 or 1 rows fixed; the current cell becomes the first
    // cell that is not fixed.
    void setFixed(int fixedCols, int fixedRows);

    const QString& cell(int col, int row) const { return m_model->cell(col, row); }
    // A cell code writes is no longer one the user typed in.
    void setCell(int col, int row, const QString& text) {
        if (!m_typedCells.empty()) m_typedCells.erase({col, row});
        m_model->setCell(col, row, text);
    }
    // The user has typed in the cell since code last wrote it: changed its text by keys, even
    // back to the text it showed, or pressed Backspace or Delete in it (a blank cell erased).
    bool typedIn(int col, int row) const { return m_typedCells.contains({col, row}); }

    int col() const { return m_col; }
    int row() const { return m_row; }
    void setCol(int col) { setCurrentCell(col, m_row); }
    void setRow(int row) { setCurrentCell(m_col, row); }
    // Moves the current cell as the user would: SelectCell may refuse it.
    void setCurrentCell(int col, int row);
    // Puts the current cell back where it stood before code refilled the grid: no event fires,
    // and a cell the grid no longer has, or a fixed one, leaves it where it is.
    void putBackCurrentCell(int col, int row);

    int colWidth(int col) const;
    void setColWidth(int col, int width);
    // Widens a column to at least minWidth and to its widest text with the cell's margins, so no
    // text of it is clipped.
    void fitColWidth(int col, int minWidth);
    int defaultRowHeight() const { return m_rowHeight; }
    void setDefaultRowHeight(int height);

    // In-place editing of the cells on or off.
    bool editing() const { return m_model->editable(); }
    void setEditing(bool editing);
    // Which cells take typing while editing is on: a cell that stores nothing in the state the
    // grid shows opens no editor, also when it is the current cell. Every cell by default.
    void setTakesTyping(std::function<bool(int col, int row)> takesTyping) {
        m_takesTyping = std::move(takesTyping);
    }
    // The current cell marks its whole row.
    void setRowSelect(bool rowSelect);

    // Lays a widget of the form over a cell that is not fixed, as the cell's editor: it moves
    // with the cell and the grid takes it over (a later setFixed deletes it). The cell keeps its
    // text.
    void setCellWidget(int col, int row, QWidget* widget);

    // Closes the drop-downs open over its cells, writing nothing; a focus one held goes to the
    // grid.
    void closeDropDowns();

    // Scrolls the grid as little as it takes to show the cell whole.
    void scrollToCell(int col, int row);
    // A cell's rectangle in the grid's own coordinates; empty when the cell is not in view.
    QRect cellRect(int col, int row) const;
    // The cell under a point of the grid; (-1, -1) when none.
    QPoint mouseToCell(const QPoint& pos) const;

    void onSelectCell(std::function<void(int col, int row, bool& canSelect)> handler) {
        m_onSelectCell.set(std::move(handler));
    }
    void onSetEditText(std::function<void(int col, int row, const QString& text)> handler) {
        m_onSetEditText.set(std::move(handler));
    }
    void onDrawCell(std::function<void(int col, int row, CellStyle& style)> handler) {
        m_onDrawCell.set(std::move(handler));
    }
    void onClick(std::function<void()> handler) { m_onClick.set(std::move(handler)); }

    GridModel* gridModel() const { return m_model; }

protected:
    QWidget* eventArea() override { return viewport(); }
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // Tab and Shift+Tab, in the grid or in a cell's editor, go to the next cell that takes the
    // move.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    friend class GridSelection;
    friend class GridDelegate;
    friend class GridDropDown;
    bool acceptMove(const QModelIndex& index);
    void userEdited(int col, int row, const QString& text);
    CellStyle styleOf(int col, int row);
    void applyGeometry();
    void syncCurrent();
    void tabToCell(bool forward);
    QModelIndex indexOf(int col, int row) const;
    // The drop-down whose list is the widget; nullptr for none.
    GridDropDown* dropDownOf(const QWidget* widget) const;
    // Makes the drop-down's list the editor of its cell, or no editor.
    void openDropDown(GridDropDown* dropDown);
    void reopenDropDown();
    void closeDropDown(GridDropDown* dropDown);

    GridModel* m_model;
    GridDelegate* m_delegate;
    std::vector<int> m_colWidths;
    int m_rowHeight = 24;
    int m_col = 0;
    int m_row = 0;
    bool m_rowSelect = false;
    bool m_syncing = false;
    std::function<bool(int, int)> m_takesTyping;
    std::set<std::pair<int, int>> m_typedCells;
    std::vector<GridDropDown*> m_dropDowns;
    // The drop-down whose list is becoming its cell's editor.
    GridDropDown* m_openingDropDown = nullptr;
    Event<int, int, bool&> m_onSelectCell;
    Event<int, int, const QString&> m_onSetEditText;
    Event<int, int, CellStyle&> m_onDrawCell;
    Event<> m_onClick;
};

// A drop-down list that edits one grid cell while the cell is chosen, in the ways the forms use
// it. The form's SelectCell handler calls open() or hide(). It is the cell's editor: it lies in
// the grid's viewport over its cell and moves with it as the grid scrolls, and it closes when the
// current cell moves elsewhere. It writes into its cell only what the user chooses (an item by
// mouse, keys or wheel, the same item chosen again, the text typed into an editable one); leaving
// it (Escape, Tab, a click elsewhere, the focus taken away) writes nothing. Escape and Tab give
// the focus back to the grid, Tab then moving on to the next cell where the grid moves by Tab.
class GridDropDown {
public:
    enum Variant {
        // Opens only on a cell that is not empty, 3 pixels below the cell's top, on the item equal
        // to the cell's text; leaving it closes it.
        RememberedCell,
        // Opens at the cell's corner on the item equal to the cell's text (none when no item is);
        // leaving it closes it.
        CurrentCell,
        // Opens 3 pixels below the cell's top with no item chosen; leaving it closes it once an
        // item is chosen, else leaves it open over the cell, which keeps a typed text for the form
        // to take or refuse.
        UnchosenCell,
        // Opens on any cell, at the cell's top, on the item equal to the cell's text (an editable
        // drop-down shows the cell's text when no item is); leaving it closes it and leaves the
        // focus where the user took it.
        OverCell,
        // As RememberedCell, but opens on an empty cell too.
        AnyRememberedCell,
    };
    GridDropDown(StringGrid* grid, ComboBox* combo, Variant variant);
    ~GridDropDown();
    GridDropDown(const GridDropDown&) = delete;
    GridDropDown& operator=(const GridDropDown&) = delete;

    void open(int col, int row);
    // Closes it without writing; a focus it held goes to the grid.
    void hide();
    bool isOpen() const;
    // Runs after the drop-down wrote a text into a cell.
    void onWritten(std::function<void(int col, int row, const QString& text)> handler) {
        m_onWritten.set(std::move(handler));
    }
    // A drop-down of kinds whose row holds the kind's value in valueCol: a kind that takes no
    // value shows none there, and one that takes a value shows the value the row held when the
    // drop-down opened, so stepping through the kinds loses nothing.
    void keepsValueIn(int valueCol, std::function<bool(const QString& kind)> takesValue) {
        m_valueCol = valueCol;
        m_takesValue = std::move(takesValue);
    }
    // Delete or Backspace in the list empties its cell, as they empty a cell in its editor.
    void emptiesByErasing() { m_erases = true; }

private:
    friend class DropDownKeys;
    friend class GridDelegate;
    friend class StringGrid;
    // Where the list lies over its cell's rectangle in the viewport.
    QRect placeOver(const QRect& cell) const;
    void write();
    void exit();
    // A key in the open drop-down; true when it took it.
    bool key(QKeyEvent* event);

    QPointer<StringGrid> m_grid;
    QPointer<ComboBox> m_combo;
    Variant m_variant;
    int m_col = -1;
    int m_row = -1;
    bool m_closing = false;
    bool m_leftOnCell = false; // closed over its cell, to open again by a click on it
    bool m_erases = false;
    int m_valueCol = -1;
    std::function<bool(const QString&)> m_takesValue;
    QString m_keptValue;
    Event<int, int, const QString&> m_onWritten;
    QPointer<QObject> m_keys;
};
