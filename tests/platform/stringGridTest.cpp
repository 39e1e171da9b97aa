#include "platform/stringGrid.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <tuple>

namespace {

// A grid of boards with an in-grid drop-down, as the configuration screens have it.
class BoardScreen : public Form {
public:
    BoardScreen() : Form(QStringLiteral("F01_102")) {
        auto* column = new QVBoxLayout(this);
        grid = add<StringGrid>(column, QStringLiteral("StringGrid_Slot"), 3, 11);
        combo = add<ComboBox>(nullptr, QStringLiteral("ComboBox_Slot_Type"));
        combo->setItems({"KOLX8", "PANX8", "GOTX", "EMPTY"});
        grid->setColWidth(0, 40);
        grid->setColWidth(1, 90);
        grid->setDefaultRowHeight(18);
        for (int row = 1; row < 11; ++row)
            grid->setCell(0, row, QString::number(row));
        grid->setCell(1, 2, QStringLiteral("PANX8"));
        grid->setCell(1, 3, QStringLiteral("TEGX"));
        setBounds(0, 0, 360, 360);
    }
    StringGrid* grid;
    ComboBox* combo;
};

TEST(StringGrid, CellsRowsAndGeometryIncludeTheFixedRowAndColumn) {
    TestDesktop desktop;
    auto* form = createForm<BoardScreen>(desktop.area());
    StringGrid* grid = form->grid;
    grid->setCell(0, 0, QStringLiteral("Slot No"));
    grid->setCell(1, 0, QStringLiteral("Board Type"));
    EXPECT_EQ(grid->cell(0, 0), "Slot No");
    EXPECT_EQ(grid->cell(1, 0), "Board Type");
    EXPECT_EQ(grid->cell(9, 99), ""); // outside the grid: empty, nothing stored
    grid->setCell(9, 99, QStringLiteral("x"));

    grid->setRowCount(601);
    grid->setCell(2, 600, QStringLiteral("last"));
    EXPECT_EQ(grid->rowCount(), 601);
    EXPECT_EQ(grid->cell(1, 2), "PANX8"); // growing keeps the cells
    grid->setRowCount(3);
    grid->setRowCount(601);
    EXPECT_EQ(grid->cell(2, 600), ""); // rows cut away are gone

    // A cell's rectangle and the cell under a point agree, fixed cells included.
    for (QPoint cell : {QPoint(1, 2), QPoint(2, 5), QPoint(0, 4), QPoint(1, 0), QPoint(0, 0)}) {
        SCOPED_TRACE(cell.x() * 100 + cell.y());
        const QRect rect = grid->cellRect(cell.x(), cell.y());
        ASSERT_FALSE(rect.isEmpty());
        EXPECT_EQ(grid->mouseToCell(rect.center()), cell);
    }
    EXPECT_EQ(grid->cellRect(1, 2).width(), 90);
    EXPECT_EQ(grid->cellRect(1, 2).height(), 18);
    EXPECT_TRUE(grid->cellRect(1, 590).isEmpty()); // scrolled out of view
    EXPECT_EQ(grid->mouseToCell({-5, 3}), QPoint(-1, -1));
}

// Header texts set cell by cell reach the views once the event loop runs: one change per
// header, spanning every section changed, and a section cut away before then is left out. The
// headers keep the sizes the grid fixes.
TEST(StringGrid, HeaderChangesReachTheViewsTogether) {
    TestDesktop desktop;
    auto* form = createForm<BoardScreen>(desktop.area());
    StringGrid* grid = form->grid;
    grid->setRowCount(601);
    QCoreApplication::processEvents();
    QSignalSpy spy(grid->model(), &QAbstractItemModel::headerDataChanged);
    for (int row = 1; row <= 600; ++row)
        grid->setCell(0, row, QString::number(100 + row));
    grid->setCell(2, 0, QStringLiteral("Name"));
    grid->setCell(1, 0, QStringLiteral("Type"));
    grid->setRowCount(501);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(grid->model()->headerData(4, Qt::Vertical).toString(), "105"); // read at once
    QCoreApplication::processEvents();
    ASSERT_EQ(spy.count(), 2);
    const auto change = [&](int i) {
        return std::tuple(spy[i][0].value<Qt::Orientation>(), spy[i][1].toInt(), spy[i][2].toInt());
    };
    EXPECT_EQ(change(0), std::tuple(Qt::Horizontal, 0, 1));
    EXPECT_EQ(change(1), std::tuple(Qt::Vertical, 0, 499));
    EXPECT_EQ(grid->verticalHeader()->sizeHint().width(), 41);
    EXPECT_EQ(grid->horizontalHeader()->sizeHint().height(), 19);
}

// A fitted column takes its widest text, fixed cells included, with the cell's margins; a column
// of short texts keeps the least width asked for.
TEST(StringGrid, FittedColumnsShowTheirWidestTextWhole) {
    TestDesktop desktop;
    auto* form = createForm<BoardScreen>(desktop.area());
    StringGrid* grid = form->grid;
    grid->setCell(2, 0, QStringLiteral("NOVX_LCO"));
    grid->setCell(2, 4, QStringLiteral("7"));
    grid->fitColWidth(2, 10);
    EXPECT_EQ(grid->colWidth(2), grid->fontMetrics().horizontalAdvance("NOVX_LCO") + 4);
    grid->fitColWidth(0, 40);
    EXPECT_EQ(grid->colWidth(0), 40);
}

// As the grid's layout changes, the current cell starts again at the first cell not fixed.
TEST(StringGrid, FixingColumnsAndRowsMovesToTheFirstFreeCell) {
    TestDesktop desktop;
    auto* form = createForm<BoardScreen>(desktop.area());
    StringGrid* grid = form->grid;
    for (const QPoint fixed : {QPoint(1, 0), QPoint(0, 1), QPoint(0, 0), QPoint(1, 1)}) {
        SCOPED_TRACE(fixed.x() * 10 + fixed.y());
        grid->setCurrentCell(2, 5);
        grid->setFixed(fixed.x(), fixed.y());
        EXPECT_EQ(QPoint(grid->col(), grid->row()), fixed);
    }
}

// Where a drop-down lies, in the grid's coordinates.
QPoint dropDownAt(const ComboBox* combo, const StringGrid* grid) {
    return grid->mapFromGlobal(combo->mapToGlobal(QPoint(0, 0)));
}

// Each variant opens over its cell, on its item, and writes the user's choice there; leaving it
// writes nothing, also where it opened with no item chosen over a text that is none.
TEST(StringGrid, ADropDownWritesOnlyWhatTheUserChooses) {
    struct Case {
        GridDropDown::Variant variant;
        int openedIndex;  // the item chosen when it opens over "PANX8"
        int dy;           // below the cell's top
        QString overTegx; // what the editable drop-down shows over "TEGX", which is no item
    } cases[] = {
        {GridDropDown::RememberedCell, 1, 3, ""},    {GridDropDown::CurrentCell, 1, 0, ""},
        {GridDropDown::UnchosenCell, -1, 3, ""},     {GridDropDown::OverCell, 1, 0, "TEGX"},
        {GridDropDown::AnyRememberedCell, 1, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.variant));
        TestDesktop desktop;
        auto* form = createForm<BoardScreen>(desktop.area());
        StringGrid* grid = form->grid;
        GridDropDown dropDown(grid, form->combo, c.variant);
        QStringList written;
        dropDown.onWritten([&](int col, int row, const QString& text) {
            written << QStringLiteral("%1,%2=%3").arg(col).arg(row).arg(text);
        });
        grid->onSelectCell([&](int col, int row, bool&) {
            if (col == 1) dropDown.open(col, row);
        });

        selectCell(grid, 1, 2);
        ASSERT_TRUE(dropDown.isOpen());
        EXPECT_EQ(form->combo->parentWidget(), grid->viewport());
        EXPECT_EQ(form->combo->itemIndex(), c.openedIndex);
        const QRect cell = grid->cellRect(1, 2);
        EXPECT_EQ(dropDownAt(form->combo, grid), cell.topLeft() + QPoint(0, c.dy));
        EXPECT_EQ(form->combo->width(), cell.width());

        chooseComboItem(form->combo, 2);
        EXPECT_EQ(grid->cell(1, 2), "GOTX");
        focusOn(grid); // leaving the drop-down
        EXPECT_FALSE(dropDown.isOpen());
        EXPECT_EQ(grid->cell(1, 2), "GOTX");
        EXPECT_EQ(written, QStringList{"1,2=GOTX"});

        // Opened over a text that is no item, and left: a look writes nothing.
        selectCell(grid, 1, 3);
        ASSERT_TRUE(dropDown.isOpen());
        EXPECT_EQ(form->combo->text(), c.overTegx);
        focusOn(grid);
        EXPECT_EQ(grid->cell(1, 3), "TEGX");
        EXPECT_EQ(written.size(), 1);
        if (c.variant == GridDropDown::UnchosenCell) {
            // A typed text that is no item stays in the cell, the list open over it.
            EXPECT_TRUE(dropDown.isOpen());
            typeInto(form->combo, QStringLiteral("zz"));
            focusOn(grid);
            EXPECT_EQ(grid->cell(1, 3), "zz");
            EXPECT_TRUE(dropDown.isOpen());
        } else {
            EXPECT_FALSE(dropDown.isOpen());
        }

        // The remembering drop-down opens only on a cell that holds a text.
        selectCell(grid, 1, 5);
        EXPECT_EQ(dropDown.isOpen(), c.variant != GridDropDown::RememberedCell);
    }
}

// However the user leaves a drop-down without choosing, its cell keeps its text and nothing is
// written: the list opened over a text that is no item shows none, and one the form sets to
// another item than the cell's shows that item.
TEST(StringGrid, ADropDownLeftWithoutAChoiceWritesNothing) {
    enum class Way { Escape, OtherCell, Tab, TabToNextCell, FocusElsewhere, Wheel };
    const struct {
        Way way;
        const char* name;
        bool staysOpen;
        QPoint cellAfter; // the current cell afterwards
    } ways[] = {
        {Way::Escape, "Escape", false, {1, 3}},
        {Way::OtherCell, "a click on another cell", false, {2, 3}},
        {Way::Tab, "Tab", false, {1, 3}},
        {Way::TabToNextCell, "Tab where it moves between cells", false, {2, 3}},
        {Way::FocusElsewhere, "the focus taken elsewhere", false, {1, 3}},
        {Way::Wheel, "the wheel over the grid, its cell out of view", false, {1, 3}},
    };
    for (const auto& way : ways)
        for (const int shownItem : {-1, 0}) {
            SCOPED_TRACE(std::string(way.name) + (shownItem < 0 ? ", no item" : ", an item"));
            TestDesktop desktop;
            auto* form = createForm<BoardScreen>(desktop.area());
            form->setBounds(0, 0, 360, 140);
            auto* other = new Edit(form, QStringLiteral("Edit_Other"));
            other->show();
            StringGrid* grid = form->grid;
            grid->setTabKeyNavigation(way.way == Way::TabToNextCell);
            GridDropDown dropDown(grid, form->combo, GridDropDown::AnyRememberedCell);
            int writes = 0;
            dropDown.onWritten([&](int, int, const QString&) { ++writes; });
            grid->onSelectCell([&](int col, int row, bool&) {
                dropDown.hide();
                if (col != 1) return;
                dropDown.open(col, row);
                if (shownItem >= 0) form->combo->setItemIndex(shownItem);
            });
            selectCell(grid, 1, 3);
            ASSERT_TRUE(dropDown.isOpen());
            switch (way.way) {
            case Way::Escape:
                pressKeys(form->combo, "[Escape]");
                break;
            case Way::OtherCell:
                selectCell(grid, 2, 3);
                break;
            case Way::Tab:
            case Way::TabToNextCell:
                pressKeys(form->combo, "[Tab]");
                break;
            case Way::FocusElsewhere:
                focusOn(other);
                break;
            case Way::Wheel:
                turnWheel(grid->viewport(), grid->viewport()->rect().bottomRight() - QPoint(5, 5),
                          -1);
                ASSERT_GT(grid->verticalScrollBar()->value(), 0);
                ASSERT_TRUE(grid->cellRect(1, 3).isEmpty());
                break;
            }
            EXPECT_EQ(dropDown.isOpen(), way.staysOpen);
            EXPECT_EQ(grid->cell(1, 3), "TEGX");
            EXPECT_EQ(writes, 0);
            EXPECT_EQ(QPoint(grid->col(), grid->row()), way.cellAfter);
            if (!way.staysOpen && way.way != Way::OtherCell && way.way != Way::FocusElsewhere) {
                EXPECT_EQ(QApplication::focusWidget(), grid);
            }
            // The grid takes no typing: a click on the cell left current opens its list again,
            // showing what the cell shows, and a click on another cell does not.
            selectCell(grid, grid->col(), grid->row());
            EXPECT_EQ(dropDown.isOpen(), QPoint(grid->col(), grid->row()) == QPoint(1, 3));
            EXPECT_EQ(grid->cell(1, 3), "TEGX");
            EXPECT_EQ(writes, 0);
        }
}

// Delete or Backspace in a list that empties by erasing empties its cell as the user's, as they
// empty a cell in its editor; another list leaves them alone.
TEST(StringGrid, ErasingInADropDownListEmptiesItsCellWhereItTakesErasing) {
    for (const bool erases : {true, false})
        for (const char* key : {"[Delete]", "[Backspace]"}) {
            SCOPED_TRACE(std::string(key) + (erases ? " erasing" : ""));
            TestDesktop desktop;
            auto* form = createForm<BoardScreen>(desktop.area());
            StringGrid* grid = form->grid;
            auto* list =
                new ComboBox(form, QStringLiteral("ComboBox_List"), ComboBox::DropDownList);
            list->setItems({"KOLX8", "PANX8"});
            GridDropDown dropDown(grid, list, GridDropDown::RememberedCell);
            if (erases) dropDown.emptiesByErasing();
            QStringList written;
            dropDown.onWritten([&](int col, int row, const QString& text) {
                written << QStringLiteral("%1,%2=%3").arg(col).arg(row).arg(text);
            });
            grid->onSelectCell([&](int col, int row, bool&) { dropDown.open(col, row); });
            selectCell(grid, 1, 2);
            ASSERT_TRUE(dropDown.isOpen());
            pressKeys(list, QString::fromLatin1(key));
            EXPECT_EQ(grid->cell(1, 2), erases ? "" : "PANX8");
            EXPECT_EQ(grid->typedIn(1, 2), erases);
            EXPECT_EQ(written, erases ? QStringList{"1,2="} : QStringList{});
            EXPECT_TRUE(dropDown.isOpen());
        }
}

// Over a narrow column the list's items are wider than the drop-down: a click on the part shown
// still chooses the item.
TEST(StringGrid, ANarrowDropDownTakesTheItemClicked) {
    TestDesktop desktop;
    auto* form = createForm<BoardScreen>(desktop.area());
    StringGrid* grid = form->grid;
    grid->setColWidth(1, 63);
    auto* flag = new ComboBox(form, QStringLiteral("ComboBox_Flag"), ComboBox::DropDownList);
    flag->setItems({"ON", "OFF"});
    grid->setCell(1, 2, QStringLiteral("ON"));
    GridDropDown dropDown(grid, flag, GridDropDown::AnyRememberedCell);
    grid->onSelectCell([&](int col, int row, bool&) {
        if (col == 1) dropDown.open(col, row);
    });
    selectCell(grid, 1, 2);
    for (const int item : {1, 0}) {
        chooseComboItem(flag, item);
        EXPECT_EQ(grid->cell(1, 2), item ? "OFF" : "ON");
        EXPECT_TRUE(dropDown.isOpen());
    }
}

// The drop-down stands over its cell wherever the grid scrolls, by a move of the current cell,
// the wheel, the scroll bar or code, and closes without writing once its cell is out of view;
// what the user then chooses lands in that cell alone.
TEST(StringGrid, ADropDownMovesWithItsCell) {
    TestDesktop desktop;
    auto* form = createForm<BoardScreen>(desktop.area());
    form->setBounds(0, 0, 360, 110);
    StringGrid* grid = form->grid;
    GridDropDown dropDown(grid, form->combo, GridDropDown::AnyRememberedCell);
    grid->onSelectCell([&](int col, int row, bool&) { dropDown.open(col, row); });
    selectCell(grid, 1, 1);
    bool scrolled = false;
    for (int row = 2; row < grid->rowCount(); ++row) {
        SCOPED_TRACE(row);
        QTest::keyClick(grid, Qt::Key_Down);
        ASSERT_EQ(grid->row(), row);
        const QRect cell = grid->cellRect(1, row);
        ASSERT_FALSE(cell.isEmpty());
        EXPECT_EQ(dropDownAt(form->combo, grid), cell.topLeft() + QPoint(0, 3));
        scrolled = scrolled || grid->verticalScrollBar()->value() > 0;
    }
    EXPECT_TRUE(scrolled);

    QScrollBar* bar = grid->verticalScrollBar();
    const auto cellTop = [&](int row) {
        const QModelIndex index = grid->gridModel()->index(row - 1, 0);
        return grid->visualRect(index).topLeft() + grid->viewport()->pos();
    };
    const QPoint far = grid->viewport()->rect().bottomRight() - QPoint(5, 5);
    const std::function<void()> scrolls[] = {
        [&] { turnWheel(grid->viewport(), far, 1); },
        [&] { bar->triggerAction(QAbstractSlider::SliderPageStepSub); },
        [&] { grid->scrollToCell(1, 1); },
        [&] { bar->setValue(bar->maximum()); },
    };
    const auto openOn = [&](int row) {
        grid->scrollToCell(1, row);
        selectCell(grid, 2, row);
        selectCell(grid, 1, row);
    };
    int moved = 0;
    int closed = 0;
    for (int row : {4, 6}) {
        for (size_t k = 0; k < std::size(scrolls); ++k) {
            SCOPED_TRACE(row * 10 + int(k));
            openOn(row);
            ASSERT_TRUE(dropDown.isOpen());
            const int before = bar->value();
            scrolls[k]();
            EXPECT_NE(bar->value(), before);
            if (grid->cellRect(1, row).isEmpty()) {
                ++closed;
                EXPECT_FALSE(dropDown.isOpen());
                EXPECT_EQ(QApplication::focusWidget(), grid);
            } else {
                ++moved;
                EXPECT_TRUE(dropDown.isOpen());
                EXPECT_EQ(dropDownAt(form->combo, grid), cellTop(row) + QPoint(0, 3));
            }
        }
        openOn(row);
        const int before = bar->value();
        bar->setValue(before - 1);
        ASSERT_NE(bar->value(), before);
        ASSERT_FALSE(grid->cellRect(1, row).isEmpty());
        ASSERT_TRUE(dropDown.isOpen());
        // The item stepped to by the keys lands in the cell the drop-down opened on.
        const QStringList column = [&] {
            QStringList cells;
            for (int r = 0; r < grid->rowCount(); ++r)
                cells << grid->cell(1, r);
            return cells;
        }();
        pressKeys(form->combo, "[Down]");
        QStringList expected = column;
        expected[row] = form->combo->text();
        QStringList now;
        for (int r = 0; r < grid->rowCount(); ++r)
            now << grid->cell(1, r);
        EXPECT_EQ(now, expected);
        EXPECT_NE(form->combo->text(), column[row]);
    }
    EXPECT_GT(moved, 0);
    EXPECT_GT(closed, 0);
}

// Stepping a kind drop-down with the keys past kinds that take no value and back keeps the row's
// value; leaving it on such a kind empties it.
TEST(StringGrid, AKindDropDownSteppedWithTheKeysKeepsTheRowsValue) {
    TestDesktop desktop;
    auto* form = createForm<BoardScreen>(desktop.area());
    StringGrid* grid = form->grid;
    form->combo->setItems({"CO Line", "CO Group", "Empty", "Loop", "Station"});
    grid->setCell(1, 4, QStringLiteral("CO Line"));
    grid->setCell(2, 4, QStringLiteral("5"));
    GridDropDown dropDown(grid, form->combo, GridDropDown::CurrentCell);
    dropDown.keepsValueIn(2, [](const QString& kind) { return kind != "Empty" && kind != "Loop"; });
    grid->onSelectCell([&](int col, int row, bool&) {
        if (col == 1)
            dropDown.open(col, row);
        else
            dropDown.hide();
    });
    selectCell(grid, 1, 4);
    ASSERT_TRUE(dropDown.isOpen());
    pressKeys(form->combo, "[Down][Down][Down]");
    EXPECT_EQ(grid->cell(1, 4), "Loop");
    EXPECT_EQ(grid->cell(2, 4), "");
    pressKeys(form->combo, "[Up][Up][Up]");
    EXPECT_EQ(grid->cell(1, 4), "CO Line");
    EXPECT_EQ(grid->cell(2, 4), "5");
    pressKeys(form->combo, "[Down][Down]");
    focusOn(grid);
    EXPECT_EQ(grid->cell(1, 4), "Empty");
    EXPECT_EQ(grid->cell(2, 4), "");
}

// Tab and Shift+Tab, in the grid or in a cell's editor, step over the cells SelectCell refuses,
// round from the last cell to the first.
TEST(StringGrid, TabGoesToTheNextCellThatTakesTheMove) {
    TestDesktop desktop;
    auto* form = createForm<BoardScreen>(desktop.area());
    StringGrid* grid = form->grid;
    grid->setFixed(0, 1);
    grid->setRowCount(4);
    grid->setEditing(true);
    grid->setTabKeyNavigation(true);
    grid->onSelectCell([](int col, int, bool& canSelect) { canSelect = col == 1; });
    selectCell(grid, 1, 1);
    const auto at = [grid] { return QPoint(grid->col(), grid->row()); };
    pressKeys(grid, "[Tab]");
    EXPECT_EQ(at(), QPoint(1, 2));
    pressKeys(grid, "[Shift+Tab]");
    EXPECT_EQ(at(), QPoint(1, 1));
    pressKeys(grid, "[Shift+Tab]");
    EXPECT_EQ(at(), QPoint(1, 3));
    pressKeys(grid, "[Tab]");
    EXPECT_EQ(at(), QPoint(1, 1));
    QWidget* editor = openCellEditor(grid, 1, 1);
    ASSERT_TRUE(editor);
    pressKeys(editor, "[Tab]");
    EXPECT_EQ(at(), QPoint(1, 2));
}

TEST(StringGrid, DrawCellColoursCells) {
    TestDesktop desktop;
    auto* form = createForm<BoardScreen>(desktop.area());
    StringGrid* grid = form->grid;
    const QColor portBlue = colorFromWin(15725781);
    EXPECT_EQ(portBlue, QColor(0xD5, 0xF4, 0xEF));
    grid->onDrawCell([&](int col, int row, CellStyle& style) {
        if (col == 2)
            style.background = grid->cell(1, row) == "GOTX" ? QColor(Qt::white) : portBlue;
    });
    grid->setCell(1, 4, QStringLiteral("GOTX"));
    const QImage picture = grid->grab().toImage();
    auto colourAt = [&](int col, int row) {
        return picture.pixelColor(grid->cellRect(col, row).center() + QPoint(20, 0));
    };
    EXPECT_EQ(colourAt(2, 4), QColor(Qt::white));
    EXPECT_EQ(colourAt(2, 5), portBlue);
}

// A second fixed column shows its cells in the fixed colour and never takes the current cell or
// an edit, by click, double-click or key.
TEST(StringGrid, ColumnsAfterTheFirstFixedOneStayFixed) {
    TestDesktop desktop;
    auto* form = createForm<BoardScreen>(desktop.area());
    StringGrid* grid = form->grid;
    grid->setColCount(4);
    grid->setColWidth(2, 60);
    grid->setColWidth(3, 60);
    grid->setFixed(2, 1);
    EXPECT_EQ(grid->fixedCols(), 2);
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(2, 1));
    grid->setCell(1, 1, QStringLiteral("PANX8"));
    EXPECT_EQ(grid->cell(1, 1), "PANX8");
    int selects = 0;
    grid->onSelectCell([&](int, int, bool&) { ++selects; });
    grid->setEditing(true);

    selectCell(grid, 1, 3);
    grid->setCurrentCell(1, 4);
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(2, 1));
    EXPECT_EQ(selects, 0);
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(grid->col(), 2);
    // A double-click on a fixed cell opens no editor.
    const QPoint at = grid->visualRect(grid->gridModel()->index(1, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(QApplication::focusWidget(), grid);

    editCell(grid, 3, 2, QStringLiteral("8"));
    EXPECT_EQ(grid->cell(3, 2), "8");
    EXPECT_EQ(selects, 1);

    const QImage picture = grid->grab().toImage();
    const auto colourAt = [&](int col, int row) {
        return picture.pixelColor(grid->cellRect(col, row).center() + QPoint(20, 0));
    };
    EXPECT_EQ(colourAt(1, 3), grid->palette().color(QPalette::Button));
    EXPECT_EQ(colourAt(2, 3), grid->palette().color(QPalette::Base));
}

// Typing in the middle of a cell keeps the caret where the user put it, and undo reaches back
// over the keys typed, the selection they replaced included: each key writes the cell without
// reloading its open editor.
TEST(StringGrid, TheCellEditorKeepsTheCaretAndUndoWhileTyping) {
    TestDesktop desktop;
    auto* form = createForm<BoardScreen>(desktop.area());
    StringGrid* grid = form->grid;
    grid->setEditing(true);
    QString edited;
    grid->onSetEditText([&](int, int, const QString& text) { edited = text; });
    const struct {
        const char* keys;
        const char* text;
    } cases[] = {
        {"12345[Left][Left][Left]9[Left][Backspace]", "19345"},
        {"12345[Left][Left][Backspace][Backspace]", "145"},
        {"12345[Home][Delete]0", "02345"},
        {"12345[Left][Left]9[Ctrl+Z]", "12345"},
        {"12345[Shift+Left][Shift+Left]9[Ctrl+Z]8", "1238"}, // undo chooses "45" again
    };
    int row = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        auto* editor = qobject_cast<QLineEdit*>(openCellEditor(grid, 2, row));
        ASSERT_NE(editor, nullptr);
        pressKeys(editor, QString::fromLatin1(c.keys));
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(editor->text(), text);
        EXPECT_EQ(edited, text);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(grid->cell(2, row), text);
        ++row;
    }
}

// What code writes into the cell being edited shows in its editor and stays there: an edit-text
// handler that cuts the text, and a write from outside the edit, as a Refresh makes.
TEST(StringGrid, CodeWritingTheEditedCellShowsInItsEditor) {
    TestDesktop desktop;
    auto* form = createForm<BoardScreen>(desktop.area());
    StringGrid* grid = form->grid;
    grid->setEditing(true);
    grid->onSetEditText([&](int col, int row, const QString& text) {
        if (text.size() > 3) grid->setCell(col, row, text.left(3));
    });
    auto* editor = qobject_cast<QLineEdit*>(openCellEditor(grid, 2, 4));
    ASSERT_NE(editor, nullptr);
    pressKeys(editor, QStringLiteral("1234"));
    EXPECT_EQ(editor->text(), "123");
    EXPECT_EQ(grid->cell(2, 4), "123");

    grid->setCell(2, 4, QStringLiteral("77"));
    EXPECT_EQ(editor->text(), "77");
    pressKeys(editor, QStringLiteral("8[Return]"));
    EXPECT_EQ(grid->cell(2, 4), "778");
}

} // namespace
