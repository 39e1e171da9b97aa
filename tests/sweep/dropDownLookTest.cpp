// Every grid cell that opens a drop-down, on every screen of every edition: a look is no choice,
// and a choice lands in the cell the drop-down stands over. On the edition's sample DB file, a
// seeded random image and a mixed one in turn, the screen is opened and refreshed and its
// untouched Update noted (its result and the bytes it leaves). The cells of each grid that open a
// drop-down are found by clicks (every row of a short grid, a few rows of each column of a long
// one); a few are drawn, and each drop-down is opened by a click and left without a choice in each
// way: Escape, a click on another cell, Tab, the wheel over the grid (where it must stand over its
// cell still), and once more after the wheel with Update pressed while it is open. The cell must
// show what it showed, and that Update must log what the untouched one logged and leave its bytes;
// when it does not, each look is tried alone on a window of its own followed by Update, so that
// the failure names the cell and the way. Then, on a fresh window, each drawn drop-down is opened
// again, the grid turned by the wheel and another item chosen: the cells that change must lie in
// the row of the cell the drop-down stands over.
//
// Environment: QVT_SWEEP_SEED (base seed), QVT_SWEEP_LOOK_ROUNDS (rounds per screen),
// QVT_SWEEP_LOOK_CELLS (drop-down cells drawn per grid and round), QVT_SWEEP_ROUND (that round
// only), QVT_SWEEP_SCREEN (that screen code only), QVT_SWEEP_LOOK_EVERY (every n-th screen only),
// QVT_SWEEP_VERBOSE (what each screen's rounds tried, and the sums). By default 3 rounds on every
// screen, one of each image, and 4 cells a grid.
#include "tests/sweep/sweepHarness.h"
#include "tests/sweep/userChanges.h"
#include "tests/sweep/writeSet.h"

#include "builds/screenList.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// The ways a user leaves a drop-down without choosing.
enum class Way { Escape, OtherCell, Tab, Wheel, Update };
constexpr Way kWays[] = {Way::Escape, Way::OtherCell, Way::Tab, Way::Wheel, Way::Update};

const char* wayName(Way way) {
    switch (way) {
    case Way::Escape:
        return "Escape";
    case Way::OtherCell:
        return "a click on another cell";
    case Way::Tab:
        return "Tab";
    case Way::Wheel:
        return "the wheel over the grid";
    case Way::Update:
        return "Update pressed while open";
    }
    return "";
}

// What the property tried, summed over screens and rounds.
struct LookTally {
    int grids = 0;   // grids with a drop-down, per round
    int columns = 0; // their columns where a cell opened one
    int cells = 0;   // drop-down cells drawn
    int ways = 0;    // ways of leaving tried
    int choices = 0; // choices made after a scroll
    int findings = 0;
};

// Adds a finding once: a look repeated on a cell meets the same again.
void addFinding(std::vector<std::string>& findings, const std::string& finding) {
    if (std::find(findings.begin(), findings.end(), finding) == findings.end())
        findings.push_back(finding);
}

std::string said(UpdateResult result) {
    return result == UpdateResult::Ok     ? "\"Update OK\""
           : result == UpdateResult::Fail ? "\"Update Fail\""
                                          : "no result";
}

LookTally& lookTotal() {
    static LookTally tally;
    return tally;
}

// The grids whose viewports hold a drop-down.
std::vector<StringGrid*> dropDownGrids(ProgrammingScreen* screen) {
    std::vector<StringGrid*> grids;
    for (ComboBox* combo : screen->findChildren<ComboBox*>())
        if (StringGrid* grid = cellDropDownGrid(combo);
            grid && usable(grid, screen) &&
            std::find(grids.begin(), grids.end(), grid) == grids.end())
            grids.push_back(grid);
    return grids;
}

// A point of the viewport away from the drop-down, where the wheel turns the grid.
QPoint awayFrom(const StringGrid* grid, const ComboBox* combo) {
    const QRect area = grid->viewport()->rect();
    const QRect over = combo->geometry().adjusted(-2, -2, 2, 2);
    for (const QPoint at : {area.bottomRight() - QPoint(3, 3), area.topLeft() + QPoint(3, 3),
                            area.bottomLeft() + QPoint(3, -3), area.topRight() - QPoint(3, -3)})
        if (!over.contains(at)) return at;
    return area.center();
}

// The wheel turned a notch over the grid, away from the drop-down: down, or up at the end.
void turnGrid(StringGrid* grid, const ComboBox* dropDown) {
    const QScrollBar* bar = grid->verticalScrollBar();
    turnWheel(grid->viewport(), awayFrom(grid, dropDown), bar->value() < bar->maximum() ? -1 : 1);
}

// The cell under the drop-down's top left corner, in view or not; (-1, -1) when none is.
QPoint cellUnder(const StringGrid* grid, const ComboBox* combo) {
    const QPoint at = grid->viewport()->mapFromGlobal(combo->mapToGlobal(QPoint(1, 0)));
    const int col = grid->columnAt(at.x());
    const int row = grid->rowAt(at.y());
    if (col < 0 || row < 0) return {-1, -1};
    return {col + grid->gridModel()->fixedCols(), row + grid->fixedRows()};
}

// The grid of a name on a screen; the grids carry no meta-object of their own.
StringGrid* gridNamed(const ProgrammingScreen* screen, const QString& name) {
    for (QTableView* view : screen->findChildren<QTableView*>(name))
        if (auto* grid = dynamic_cast<StringGrid*>(view)) return grid;
    return nullptr;
}

QStringList gridCells(const StringGrid* grid) {
    QStringList cells;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int col = 0; col < grid->colCount(); ++col)
            cells << grid->cell(col, row);
    return cells;
}

// The cells of each column that open a drop-down, found by clicks: every row of a grid of a dozen
// rows or fewer; the first row, one of the first dozen and one of any row of a longer one.
std::vector<QPoint> dropDownCells(StringGrid* grid, Rng& rng, int& columns) {
    std::vector<QPoint> cells;
    const int first = grid->fixedRows();
    const int rows = grid->rowCount() - first;
    std::vector<int> probed;
    if (rows <= 12)
        for (int row = first; row < first + rows; ++row)
            probed.push_back(row);
    else
        probed = {first, first + below(rng, 12), first + below(rng, rows)};
    for (int col = grid->fixedCols(); col < grid->colCount() && rows > 0; ++col) {
        if (grid->colWidth(col) == 0) continue;
        bool opens = false;
        for (const int row : probed) {
            if (std::find(cells.begin(), cells.end(), QPoint(col, row)) != cells.end()) continue;
            chooseCell(grid, col, row);
            if (grid->col() != col || grid->row() != row || !openDropDown(grid)) continue;
            cells.emplace_back(col, row);
            opens = true;
        }
        columns += opens;
    }
    return cells;
}

// One window of a round: the screen on the round's image, its untouched Update noted.
struct LookWindow {
    QPointer<ProgrammingScreen> screen;
    UpdateResult untouched = UpdateResult::None;
    Bytes untouchedBytes;
};

class DropDownLook : public ::testing::TestWithParam<EditPart> {
protected:
    void runScreen(TestShell& shell, const SweepCase& c, uint32_t base);
    void runRound(TestShell& shell, const SweepCase& c, int round, uint32_t base, LookTally& tally);

private:
    // The screen opened on the image, Refresh and, with untouched, its untouched Update; no
    // screen when it did not open or has no drop-down or no Update to press.
    LookWindow openWindow(TestShell& shell, const SweepCase& c, const Bytes& image,
                          bool untouched = true);
    UpdateResult update(TestShell& shell, ProgrammingScreen* screen);
    // Update after looks logs what the untouched one logged and writes no other byte: the
    // problems, or nothing.
    std::string updateAfterLooks(TestShell& shell, LookWindow& window);
    // The drop-down of the cell opened by a click and left without a choice; what went wrong
    // (the cell changed, the drop-down stood over another cell) is added to findings. False when
    // no drop-down opened.
    bool look(StringGrid* grid, QPoint cell, Way way, std::vector<std::string>& findings);

    RecordChoice m_record;
};

LookWindow DropDownLook::openWindow(TestShell& shell, const SweepCase& c, const Bytes& image,
                                    bool untouched) {
    LookWindow window;
    window.screen = openOn(shell, c, image, m_record);
    if (!window.screen) return window;
    if (dropDownGrids(window.screen).empty() || !window.screen->updateButton()->isEnabled() ||
        !window.screen->updateButton()->isVisible()) {
        closeScreen(window.screen);
        return window;
    }
    if (untouched) {
        window.untouched = update(shell, window.screen);
        window.untouchedBytes = imageBytes();
    }
    return window;
}

UpdateResult DropDownLook::update(TestShell& shell, ProgrammingScreen* screen) {
    // A log of thousands of refusals from round to round makes each Update slower.
    shell.main->InfoMemo->clearLines();
    screen->updateButton()->click();
    return updateResult(shell, 0);
}

std::string DropDownLook::updateAfterLooks(TestShell& shell, LookWindow& window) {
    if (!window.screen) return ": the screen closed";
    const UpdateResult result = update(shell, window.screen);
    std::string problems;
    if (!window.screen) return ": the screen closed";
    if (result != window.untouched)
        problems += ": Update logged " + said(result) + ", the untouched one " +
                    said(window.untouched) +
                    "; its refusals:" + listed(logLinesFrom(shell, 0, true));
    if (const std::string stored =
            strayBytes(window.untouchedBytes, imageBytes(), WriteSet(window.untouchedBytes.size()));
        !stored.empty())
        problems += ": Update wrote (section, record, offset: untouched -> now):" + stored;
    return problems;
}

bool DropDownLook::look(StringGrid* grid, QPoint cell, Way way,
                        std::vector<std::string>& findings) {
    const QPointer<StringGrid> alive = grid;
    const int col = cell.x();
    const int row = cell.y();
    chooseCell(grid, col, row);
    ComboBox* dropDown = alive ? openDropDown(grid) : nullptr;
    if (!dropDown) return false;
    const std::string where = cellName(grid, col, row).toStdString() + ", " + wayName(way);
    const QString shown = grid->cell(col, row);
    QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : dropDown;
    switch (way) {
    case Way::Escape:
        pressKeys(keys, QStringLiteral("[Escape]"));
        break;
    case Way::OtherCell: {
        const int other =
            col + 1 < grid->colCount() && grid->colWidth(col + 1) > 0 ? col + 1 : grid->fixedCols();
        selectCell(grid, other, other == col ? (row + 1) % grid->rowCount() : row);
        break;
    }
    case Way::Tab:
        pressKeys(keys, QStringLiteral("[Tab]"));
        break;
    case Way::Wheel: {
        turnGrid(grid, dropDown);
        // Open over a cell out of view, it would take keys meant for the grid, unseen.
        if (alive && dropDown->isVisible() &&
            !grid->viewport()->rect().intersects(dropDown->geometry()))
            addFinding(findings, where + ": the drop-down stays open out of view");
        else if (alive && dropDown->isVisible() && cellUnder(grid, dropDown) != cell) {
            const QPoint over = cellUnder(grid, dropDown);
            addFinding(findings, where + ": the drop-down stands over " +
                                     cellName(grid, over.x(), over.y()).toStdString());
        }
        break;
    }
    case Way::Update:
        break;
    }
    if (alive && grid->cell(col, row) != shown)
        addFinding(findings, where + ": the cell shows \"" +
                                 shortText(grid->cell(col, row)).toStdString() + "\", not the \"" +
                                 shortText(shown).toStdString() + "\" it showed");
    return true;
}

void DropDownLook::runRound(TestShell& shell, const SweepCase& c, int round, uint32_t base,
                            LookTally& tally) {
    const uint32_t seed = roundSeed(base, round, c);
    Rng rng(seed);
    RoundName name;
    const Bytes image = turnImage(c, round, seed, base, name);
    m_record = {1 + below(rng, std::min(NO_OF_STNS(), 12)), 1 + below(rng, 4), below(rng, 3)};
    const size_t firstBox = shell.dialogs.transcript().size();
    LookWindow window = openWindow(shell, c, image);
    if (!window.screen) return;
    std::vector<std::string> findings;

    // The drop-down cells, found by looks.
    struct Drawn {
        QPointer<StringGrid> grid;
        QString gridName;
        QPoint cell;
        std::string name;
    };
    std::vector<Drawn> drawn;
    const int perGrid = int(envNumber("QVT_SWEEP_LOOK_CELLS", 4));
    const Rng probing = rng;
    for (StringGrid* grid : dropDownGrids(window.screen)) {
        std::vector<QPoint> cells = dropDownCells(grid, rng, tally.columns);
        if (!window.screen) break;
        if (cells.empty()) continue;
        ++tally.grids;
        std::shuffle(cells.begin(), cells.end(), rng);
        cells.resize(std::min<size_t>(cells.size(), size_t(std::max(perGrid, 0))));
        for (const QPoint& cell : cells)
            drawn.push_back(
                {grid, grid->objectName(), cell, cellName(grid, cell.x(), cell.y()).toStdString()});
    }

    // Each cell left in every way, then an Update pressed while it stands open after a wheel
    // notch; an Update that writes is tried again on a window of its own after each way alone.
    bool looksWrote = false;
    for (const Drawn& d : drawn) {
        if (!window.screen || !d.grid) break;
        ++tally.cells;
        for (const Way way : kWays)
            if (window.screen && d.grid && way != Way::Update &&
                look(d.grid, d.cell, way, findings))
                ++tally.ways;
        if (!window.screen || !d.grid || !look(d.grid, d.cell, Way::Wheel, findings)) continue;
        ++tally.ways;
        if (const std::string problems = updateAfterLooks(shell, window); !problems.empty()) {
            looksWrote = true;
            break;
        }
    }
    closeScreen(window.screen);
    if (looksWrote) {
        // Which look wrote: the clicks that found the drop-downs, or a way on a drawn cell.
        std::vector<std::pair<std::string, std::function<void(ProgrammingScreen*)>>> tries;
        tries.emplace_back("the clicks that found the drop-downs", [&](ProgrammingScreen* screen) {
            int columns = 0;
            Rng again = probing;
            for (StringGrid* grid : dropDownGrids(screen))
                dropDownCells(grid, again, columns);
        });
        for (const Drawn& d : drawn)
            for (const Way way : kWays)
                tries.emplace_back(
                    d.name + ", " + wayName(way),
                    [&, grid = d.gridName, way, cell = d.cell](ProgrammingScreen* screen) {
                        if (StringGrid* g = gridNamed(screen, grid)) {
                            std::vector<std::string> ignored;
                            look(g, cell, way, ignored);
                        }
                    });
        for (const auto& [what, run] : tries) {
            LookWindow alone = openWindow(shell, c, image);
            if (!alone.screen) break;
            run(alone.screen);
            if (const std::string problems = updateAfterLooks(shell, alone); !problems.empty())
                findings.push_back(what + problems);
            closeScreen(alone.screen);
        }
        if (findings.empty())
            findings.push_back("the looks together made Update write, none alone does");
    }

    // A choice after a scroll lands in the row of the cell the drop-down stands over.
    window = openWindow(shell, c, image, false);
    for (const Drawn& d : drawn) {
        if (!window.screen) break;
        StringGrid* grid = gridNamed(window.screen, d.gridName);
        if (!grid) continue;
        chooseCell(grid, d.cell.x(), d.cell.y());
        ComboBox* dropDown = openDropDown(grid);
        if (!dropDown) continue;
        const std::vector<int> items = otherItems(dropDown, dropDown->text());
        if (items.empty()) continue;
        const QStringList before = gridCells(grid);
        turnGrid(grid, dropDown);
        if (!dropDown->isVisible()) continue; // closed by the scroll: nothing to choose
        const QPoint over = cellUnder(grid, dropDown);
        const int item = items[size_t(below(rng, int(items.size())))];
        ++tally.choices;
        chooseComboItem(dropDown, item);
        if (!window.screen) break;
        const QStringList after = gridCells(grid);
        QStringList elsewhere;
        for (qsizetype i = 0; i < after.size() && i < before.size(); ++i)
            if (after[i] != before[i] && int(i / grid->colCount()) != over.y())
                elsewhere << cellName(grid, int(i % grid->colCount()), int(i / grid->colCount())) +
                                 QStringLiteral(": \"") + shortText(before[i]) +
                                 QStringLiteral("\" -> \"") + shortText(after[i]) +
                                 QStringLiteral("\"");
        if (!elsewhere.isEmpty())
            findings.push_back(d.name + ", item \"" + dropDown->itemText(item).toStdString() +
                               "\" chosen after the wheel turned the grid: the drop-down stands "
                               "over " +
                               cellName(grid, over.x(), over.y()).toStdString() +
                               ", but other rows changed:" + listed(elsewhere));
    }
    closeScreen(window.screen);
    const std::string boxes = exceptionBoxes(shell, firstBox);
    if (!boxes.empty()) findings.push_back(boxes.substr(1));
    tally.findings += int(findings.size());
    if (!findings.empty())
        ADD_FAILURE() << describe(name) << listedFindings(findings)
                      << "\nrerun: " << rerunRound(c, base, round);
}

void DropDownLook::runScreen(TestShell& shell, const SweepCase& c, uint32_t base) {
    LookTally tally;
    for (const int round : roundsToRun(sweepRounds("QVT_SWEEP_LOOK_ROUNDS", 3)))
        runRound(shell, c, round, base, tally);
    LookTally& sum = lookTotal();
    sum.grids += tally.grids;
    sum.columns += tally.columns;
    sum.cells += tally.cells;
    sum.ways += tally.ways;
    sum.choices += tally.choices;
    sum.findings += tally.findings;
    if (std::getenv("QVT_SWEEP_VERBOSE") && tally.grids > 0)
        std::printf("%s screen %d: %d grids with drop-downs over the rounds, %d columns opening "
                    "one, %d cells drawn, %d ways of leaving, %d choices, %d findings\n",
                    editionName(c.edition), c.code, tally.grids, tally.columns, tally.cells,
                    tally.ways, tally.choices, tally.findings);
}

TEST_P(DropDownLook, ALookWritesNothingAndAChoiceLandsUnderTheDropDown) {
    runPart(
        GetParam(), "QVT_SWEEP_LOOK_EVERY",
        [this](TestShell& shell, const SweepCase& c, uint32_t base) { runScreen(shell, c, base); });
    if (std::getenv("QVT_SWEEP_VERBOSE")) {
        const LookTally& sum = lookTotal();
        std::printf("so far: %d grids, %d columns, %d cells, %d ways, %d choices, %d findings\n",
                    sum.grids, sum.columns, sum.cells, sum.ways, sum.choices, sum.findings);
    }
}

INSTANTIATE_TEST_SUITE_P(Sweep, DropDownLook, ::testing::ValuesIn(editParts()),
                         [](const ::testing::TestParamInfo<EditPart>& info) {
                             return editPartName(info.param);
                         });

} // namespace
