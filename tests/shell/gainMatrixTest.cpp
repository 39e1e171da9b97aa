// The gain matrix on an example screen over two local arrays: what each cell shows and writes,
// the cells that are never chosen and how they are painted, and the frame's Refresh line for a
// screen whose Refresh names other PGM numbers than its Update.
#include "shell/gainMatrix.h"

#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QPointer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <array>

namespace {

std::array<uint8_t, 6> g_first;
std::array<uint8_t, 6> g_second;

uint8_t get_first(int i) { return g_first[size_t(i)]; }
bool set_first(int i, uint8_t v) {
    g_first[size_t(i)] = v;
    return true;
}
uint8_t get_second(int i) { return g_second[size_t(i)]; }
bool set_second(int i, uint8_t v) {
    g_second[size_t(i)] = v;
    return true;
}

constexpr int N = GainMatrix::kNoGain;
constexpr int R = GainMatrix::kReserved;
constexpr int B = GainMatrix::kBlank;

// Row "ONE" shows elements 0, 2, 3, 4 and has no gain under "C"; row "TWO" is addressed by
// position past a "/" cell, a reserved cell that keeps element 1's place and a blank one.
class TF99_10 : public GainMatrixScreen {
public:
    explicit TF99_10(bool reservedMarks)
        : GainMatrixScreen({.formName = QStringLiteral("F99_10"),
                            .caption = QStringLiteral("Sample Gain"),
                            .pgmText = QStringLiteral("(PGM990/992)"),
                            .queryPgmText = QStringLiteral("(PGM99X)"),
                            .style = WorkerStyle::GoOnAfterRefusal,
                            .fixedSize = QSize(400, 200)},
                           QStringLiteral("Sample Gain (PGM990/992)")) {
        makeMatrix({.corner = QStringLiteral("From"),
                    .columns = {"A", "B", "C", "D", "E"},
                    .separator = QStringLiteral(" <- "),
                    .editOnFirstSelection = true,
                    .reservedMarks = reservedMarks},
                   {{"ONE", get_first, set_first, {0, 2, N, 3, 4}},
                    {"TWO", get_second, set_second, {N, 0, R, 2, B}}},
                   40, 40);
    }
};

struct GainCase {
    explicit GainCase(bool reservedMarks = false) {
        installBlankImage();
        g_first = {10, 11, 12, 13, 14, 15};
        g_second = {20, 21, 22, 23, 24, 25};
        screen = createForm<TF99_10>(shell.main->clientArea(), reservedMarks);
        grid = screen->matrix().grid();
        screen->RefreshBtnClick();
    }
    QStringList lastLog(int n) const { return shell.logLines().mid(shell.logLines().size() - n); }

    TestShell shell;
    QPointer<TF99_10> screen;
    StringGrid* grid = nullptr;
};

QStringList rowTexts(const StringGrid* grid, int row) {
    QStringList texts;
    for (int col = 0; col < grid->colCount(); ++col)
        texts << grid->cell(col, row);
    return texts;
}

} // namespace

TEST(GainMatrix, ShowsLabelsElementsAndMarks) {
    GainCase f;
    EXPECT_EQ(rowTexts(f.grid, 0), QStringList({"From", "A", "B", "C", "D", "E"}));
    EXPECT_EQ(rowTexts(f.grid, 1), QStringList({"ONE", "10", "12", "/", "13", "14"}));
    EXPECT_EQ(rowTexts(f.grid, 2), QStringList({"TWO", "/", "20", "-", "22", ""}));
    EXPECT_EQ(f.grid->defaultRowHeight(), 18);
    EXPECT_EQ(f.lastLog(1), QStringList({"[Message] Sample Gain (PGM99X) Query OK"}));

    // An untouched Update writes every element back and refuses nothing.
    f.screen->UpdateBtnClick();
    EXPECT_EQ(f.lastLog(1), QStringList({"[Message] Sample Gain (PGM990/992) Update OK"}));
    EXPECT_EQ(g_first, (std::array<uint8_t, 6>{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(g_second, (std::array<uint8_t, 6>{20, 21, 22, 23, 24, 25}));
}

// Each cell writes the element it showed, whatever the cells before it hold; a refused cell
// leaves its element and names its row and column, and the cells after it are still written. A
// cleared cell keeps its element and shows it again, refused when that is out of range.
TEST(GainMatrix, EachCellWritesItsOwnElement) {
    GainCase f;
    f.grid->setCell(1, 1, "");    // cleared: element 0 kept
    f.grid->setCell(2, 1, "063"); // element 2
    f.grid->setCell(4, 1, "-5");
    f.grid->setCell(5, 1, "0");
    f.grid->setCell(2, 2, " 7");
    f.grid->setCell(4, 2, "64");
    f.grid->setCell(3, 2, "9"); // a reserved cell is never written
    f.grid->setCell(5, 2, "8"); // nor a blank one
    f.screen->UpdateBtnClick();
    EXPECT_EQ(g_first, (std::array<uint8_t, 6>{10, 11, 63, 13, 0, 15}));
    EXPECT_EQ(g_second, (std::array<uint8_t, 6>{20, 21, 22, 23, 24, 25}));
    QStringList expected;
    for (const char* text : {"ONE <- D Error", "TWO <- B Error", "TWO <- D Error", "Update Fail"})
        expected << " " << QStringLiteral("[Message] Sample Gain (PGM990/992) ") + text;
    EXPECT_EQ(f.lastLog(8), expected);
    EXPECT_EQ(rowTexts(f.grid, 1), QStringList({"ONE", "10", "063", "/", "-5", "0"}));

    // Letters and numbers too long for the field are refused alike.
    for (const char* text : {"1a", "12345678901", "99999999999999999999999"}) {
        SCOPED_TRACE(text);
        f.grid->setCell(1, 1, text);
        f.screen->UpdateBtnClick();
        EXPECT_EQ(f.screen->refusals().front().error, "ONE <- A Error");
        EXPECT_EQ(g_first[0], 10);
    }

    // A cleared cell whose element is out of range shows it again and is refused with it.
    g_first[0] = 70;
    f.screen->RefreshBtnClick();
    f.grid->setCell(1, 1, "");
    f.screen->UpdateBtnClick();
    EXPECT_EQ(f.lastLog(3),
              QStringList({QStringLiteral("[Message] Sample Gain (PGM990/992) ONE <- A Error"), " ",
                           QStringLiteral("[Message] Sample Gain (PGM990/992) Update Fail")}));
    EXPECT_EQ(f.grid->cell(1, 1), "70");
    EXPECT_EQ(g_first[0], 70);
}

// "/" cells (and "-" cells where the screen says so) are never chosen and are painted grey with
// the mark from the cell's middle; a blank cell, which shows no element, is never chosen either;
// the first cell chosen makes the grid editable.
TEST(GainMatrix, MarkCellsAreNeverChosen) {
    for (const bool reservedMarks : {false, true}) {
        SCOPED_TRACE(reservedMarks);
        GainCase f(reservedMarks);
        EXPECT_FALSE(f.grid->editing());
        selectCell(f.grid, 3, 1);
        EXPECT_EQ(QPoint(f.grid->col(), f.grid->row()), QPoint(1, 1));
        EXPECT_FALSE(f.grid->editing());
        selectCell(f.grid, 3, 2);
        EXPECT_EQ(f.grid->col() == 3, !reservedMarks);
        selectCell(f.grid, 5, 2);
        EXPECT_NE(QPoint(f.grid->col(), f.grid->row()), QPoint(5, 2));
        editCell(f.grid, 2, 1, "33");
        EXPECT_TRUE(f.grid->editing());
        EXPECT_EQ(f.grid->cell(2, 1), "33");
        EXPECT_EQ(f.screen->matrix().isMarkCell(3, 2), reservedMarks);
    }
}

TEST(GainMatrix, MarkCellsAreGreyWithTheMarkFromTheMiddle) {
    GainCase f;
    f.grid->setColWidth(3, 40);
    const QImage picture = f.grid->grab().toImage();
    const QRect cell = f.grid->cellRect(3, 1);
    const int middle = (cell.left() + cell.right()) / 2;
    int darkLeft = 0;
    int darkRight = 0;
    for (int y = cell.top(); y < cell.bottom(); ++y)
        for (int x = cell.left() + 1; x < cell.right(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            if (colour.lightness() < 64) ++(x < middle ? darkLeft : darkRight);
        }
    EXPECT_EQ(picture.pixelColor(cell.left() + 4, cell.center().y()), QColor(Qt::gray));
    EXPECT_EQ(darkLeft, 0);
    EXPECT_GT(darkRight, 0);
    // A value cell keeps the grid's own colours.
    EXPECT_NE(picture.pixelColor(f.grid->cellRect(2, 1).left() + 4, cell.center().y()),
              QColor(Qt::gray));
}
