// The texts of grid cells: numbers as a cell shows them, and the frame telling the cells, rows and
// texts a user left untouched: those that show what the stored values show when Update runs.
#include "dbimage/digitCodec.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/qtPrint.h"
#include "tests/support/userActions.h"

#include <QPoint>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A record of the example's own: three rows of two values and a name.
struct Stored {
    QString cells[4][3]; // [row][column 1 or 2]
    QString name;
};
Stored g_stored;

// A grid of the record with a hidden mark column, and the name. Update writes every cell and the
// name that is not untouched into the record, and notes what it found changed.
class TF99_04 : public ProgrammingScreen {
public:
    TF99_04()
        : ProgrammingScreen({.formName = QStringLiteral("F99_04"),
                             .caption = QStringLiteral("Grid Sample"),
                             .pgmText = QStringLiteral("(PGM997)"),
                             .style = WorkerStyle::GoOnAfterRefusal,
                             .fixedSize = {}}) {
        grid = add<StringGrid>(body(), "StringGrid1", 4, 4);
        grid->setFixed(1, 1);
        grid->setColWidth(3, 0);
        grid->setEditing(true);
        name = add<Edit>(body(), "Edit_Name");
        keepUntouched(grid, fill);
        keepUntouched(name, [] { return g_stored.name; });
    }

    StringGrid* grid;
    Edit* name;
    std::vector<QPoint> changedCells;
    std::vector<int> changedRows;
    bool nameChanged = false;

protected:
    void fillFixed() override {
        for (int row = 1; row < 4; ++row)
            grid->setCell(0, row, QString::number(row));
    }
    bool ReadDbImage() override {
        fill(grid);
        name->setText(g_stored.name);
        return true;
    }
    bool WriteDbImage() override {
        changedCells.clear();
        changedRows.clear();
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int col = 0; col < grid->colCount(); ++col)
                if (!untouched(grid, col, row)) changedCells.push_back({col, row});
            if (!rowUntouched(grid, row)) changedRows.push_back(row);
        }
        for (const QPoint& cell : changedCells)
            if ((cell.x() == 1 || cell.x() == 2) && cell.y() < 4)
                g_stored.cells[cell.y()][cell.x()] = grid->cell(cell.x(), cell.y());
        nameChanged = !untouched(name, name->text());
        if (nameChanged) g_stored.name = name->text();
        return true;
    }

private:
    static void fill(StringGrid* into) {
        for (int row = 1; row < 4; ++row)
            for (int col = 1; col <= 2; ++col)
                into->setCell(col, row, g_stored.cells[row][col]);
    }
};

struct UntouchedCase {
    UntouchedCase() : shell(Edition::VOZU) {
        installBlankImage();
        g_stored = {};
        g_stored.cells[1][1] = "1004";
        g_stored.cells[2][2] = "7";
        g_stored.name = "LOBBY";
        screen = createForm<TF99_04>(shell.main->clientArea());
        screen->RefreshBtnClick();
    }
    ~UntouchedCase() { g_stored = {}; }

    TestShell shell;
    QPointer<TF99_04> screen;
};

using Cells = std::vector<QPoint>;
using Rows = std::vector<int>;

} // namespace

TEST(UntouchedCells, AreThoseThatShowWhatIsStoredWhenUpdateRuns) {
    UntouchedCase c;
    TF99_04& s = *c.screen;
    s.UpdateBtnClick();
    EXPECT_EQ(s.changedCells, Cells());

    editCell(s.grid, 1, 1, "1005");
    s.grid->setCell(3, 2, "dropped"); // a hidden mark counts for its row
    s.UpdateBtnClick();
    EXPECT_EQ(s.changedCells, Cells({{1, 1}, {3, 2}}));
    EXPECT_EQ(s.changedRows, Rows({1, 2}));
    EXPECT_EQ(g_stored.cells[1][1], "1005");

    // What was written shows what is stored now; typed back as Refresh showed it, it is a change.
    s.UpdateBtnClick();
    EXPECT_EQ(s.changedCells, Cells({{3, 2}}));
    editCell(s.grid, 1, 1, "1004");
    s.UpdateBtnClick();
    EXPECT_EQ(s.changedCells, Cells({{1, 1}, {3, 2}}));
    EXPECT_EQ(g_stored.cells[1][1], "1004");

    // A value stored since by others no longer shows: the screen writes what it shows.
    g_stored.cells[3][2] = "9";
    s.UpdateBtnClick();
    EXPECT_EQ(s.changedCells, Cells({{3, 2}, {2, 3}}));
    EXPECT_EQ(g_stored.cells[3][2], "");

    // Rows the grid gains hold no stored values: they are untouched while empty.
    s.grid->setRowCount(6);
    s.grid->setCell(1, 5, "3");
    s.UpdateBtnClick();
    EXPECT_EQ(s.changedRows, Rows({2, 5}));
}

TEST(UntouchedCells, ABlankCellTheUserErasesIsEmptied) {
    // Delete or Backspace in a cell that shows nothing (as for a value it cannot show) is how the
    // user empties it, as in an edit; the same key where it erases nothing of a text changes
    // nothing.
    const struct {
        Qt::Key key;
        Qt::Key caret; // where the key erases nothing
    } cases[] = {{Qt::Key_Delete, Qt::Key_End}, {Qt::Key_Backspace, Qt::Key_Home}};
    for (const auto& k : cases) {
        SCOPED_TRACE(int(k.key));
        UntouchedCase c;
        TF99_04& s = *c.screen;
        for (const QPoint cell : {QPoint(2, 1), QPoint(2, 2)}) { // blank, "7"
            QWidget* editor = openCellEditor(s.grid, cell.x(), cell.y());
            QTest::keyClick(editor, k.caret);
            QTest::keyClick(editor, k.key);
            QTest::keyClick(editor, Qt::Key_Return);
        }
        s.UpdateBtnClick();
        EXPECT_EQ(s.changedCells, Cells({{2, 1}}));
        EXPECT_EQ(s.grid->cell(2, 2), "7");
    }
}

TEST(UntouchedTexts, AreThoseThatShowWhatIsStoredWhenUpdateRuns) {
    UntouchedCase c;
    TF99_04& s = *c.screen;
    s.UpdateBtnClick();
    EXPECT_FALSE(s.nameChanged);
    s.name->setText("DESK");
    s.UpdateBtnClick();
    EXPECT_TRUE(s.nameChanged);
    EXPECT_EQ(g_stored.name, "DESK");
    s.UpdateBtnClick();
    EXPECT_FALSE(s.nameChanged);
    s.name->setText("LOBBY");
    s.UpdateBtnClick();
    EXPECT_TRUE(s.nameChanged);
    EXPECT_EQ(g_stored.name, "LOBBY");
}

TEST(GridCells, ANumberShowsItsDigitsAndTheEmptyNumberNothing) {
    EXPECT_EQ(NumberCellText(text_to_number_code("1004")), "1004");
    EXPECT_EQ(NumberCellText(text_to_number_code("*5")), "*5");
    EXPECT_EQ(NumberCellText(0), "");
}
