#include "tests/sweep/putBack.h"

#include "tests/sweep/writeSet.h"

#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/userActions.h"

#include <QAbstractButton>
#include <QTest>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace {

// How many times the arrow key is pressed each way, and which key goes first: down where the
// list has items below the one shown, else up.
struct ArrowSteps {
    int count = 0;
    Qt::Key first = Qt::Key_Down;
    Qt::Key back = Qt::Key_Up;
};

ArrowSteps arrowSteps(const ComboBox* combo, Rng& rng) {
    const int at = combo->itemIndex();
    const int below = combo->itemCount() - 1 - at;
    const int most = 1 + ::below(rng, 3);
    if (at < 0 || combo->itemCount() < 2) return {};
    if (below > 0) return {std::min(most, below), Qt::Key_Down, Qt::Key_Up};
    return {std::min(most, at), Qt::Key_Up, Qt::Key_Down};
}

// The lists a user may step with the arrow keys: shown, enabled, holding an item, not a grid's
// drop-down nor one that names the record, nor one whose choice is an action.
std::vector<ComboBox*> steppableLists(ProgrammingScreen* screen,
                                      const std::set<QString>& excluded) {
    std::vector<ComboBox*> lists;
    for (ComboBox* combo : screen->findChildren<ComboBox*>())
        if (usable(combo, screen) && !isDropDown(combo) && !isRecordControl(combo) &&
            !excluded.count(combo->objectName()) && combo->itemIndex() >= 0 &&
            combo->itemCount() > 1)
            lists.push_back(combo);
    return lists;
}

} // namespace

PutBack changeAndPutBack(TestShell& shell, QPointer<ProgrammingScreen>& screen, const SweepCase& c,
                         Rng& rng, const TextPool& pool, UpdateResult untouched,
                         const Bytes& untouchedBytes, const QStringList& untouchedLog) {
    PutBack outcome;
    if (!screen) return outcome;
    const size_t firstBox = shell.dialogs.transcript().size();
    // What the window shows, and the cell each grid has chosen: choosing another one shows
    // another record on some screens, and the user chooses it again.
    std::vector<std::tuple<QPointer<StringGrid>, int, int>> chosenCells;
    for (StringGrid* grid : screen->findChildren<StringGrid*>())
        if (usable(grid, screen) && grid->col() >= 0 && grid->row() >= 0)
            chosenCells.emplace_back(grid, grid->col(), grid->row());
    // Chosen by a click, a cell shows what a click shows beside it (its record, its group).
    for (const auto& [grid, col, row] : chosenCells)
        if (grid && screen) chooseCell(grid, col, row);
    if (!screen) return outcome;
    const ShownControls before = shownControls(screen);
    std::set<QString> excluded = actionControls(c.code);
    std::vector<Change> changes =
        makeChanges(screen, rng, pool, excluded, emptyKeepingGrids(c.code), 1 + below(rng, 3));
    // A text typed into a field that showed nothing and emptied again clears what it holds.
    std::erase_if(changes, [](const Change& change) { return change.oldText.isEmpty(); });
    std::vector<ComboBox*> lists = steppableLists(screen, excluded);
    std::shuffle(lists.begin(), lists.end(), rng);
    if (lists.size() > 2) lists.resize(2);
    if (changes.empty() && lists.empty()) {
        closeScreen(screen);
        return outcome;
    }

    std::string& made = outcome.made;
    for (Change& change : changes) {
        if (change.prepare) change.prepare();
        if (change.apply) change.apply();
        if (!screen) break;
        made += "\n  " + change.where.toStdString() + ": \"" +
                shortText(change.oldText).toStdString() + "\" -> \"" +
                shortText(change.shown()).toStdString() + "\"";
    }
    for (auto it = changes.rbegin(); it != changes.rend() && screen; ++it) {
        if (it->prepare) it->prepare();
        if (it->undo) it->undo();
        // A value the control does not take back as it showed it is not this check's.
        if (screen && it->shown() != it->oldText) {
            closeScreen(screen);
            return outcome;
        }
    }
    for (ComboBox* combo : lists) {
        if (!screen) break;
        const ArrowSteps steps = arrowSteps(combo, rng);
        const QString shown = combo->text();
        focusOn(combo);
        for (int i = 0; i < steps.count && screen; ++i)
            QTest::keyClick(combo, steps.first);
        const QString past = screen ? combo->text() : QString();
        for (int i = 0; i < steps.count && screen; ++i)
            QTest::keyClick(combo, steps.back);
        if (screen && combo->text() != shown) {
            closeScreen(screen);
            return outcome;
        }
        made += "\n  " + combo->objectName().toStdString() + ": stepped " +
                std::to_string(steps.count) + (steps.first == Qt::Key_Down ? " down" : " up") +
                " to \"" + shortText(past).toStdString() + "\" and back";
    }
    outcome.tried = true;
    if (!screen) {
        outcome.problems = "\nthe screen closed while values were put back";
        return outcome;
    }

    for (const auto& [grid, col, row] : chosenCells)
        if (grid && screen) chooseCell(grid, col, row);
    if (!screen) {
        outcome.tried = false;
        return outcome;
    }
    // A box ticked unticks the others of its kind: a user puts it back by ticking the one it
    // took the tick from.
    for (const QString& entry : changedEntries(before, shownControls(screen)))
        for (QAbstractButton* box : screen->findChildren<QAbstractButton*>(entry))
            if (box->isCheckable() && usable(box, screen)) clickOn(box);
    // Entries both readings show: a cell's editor shows while its cell is chosen.
    const ShownControls after = shownControls(screen);
    QStringList bothShow;
    for (const QString& entry : changedEntries(before, after))
        if (std::any_of(before.begin(), before.end(), [&](auto& e) { return e.first == entry; }) &&
            std::any_of(after.begin(), after.end(), [&](auto& e) { return e.first == entry; }))
            bothShow << entry;
    std::string& problems = outcome.problems;
    if (const std::string differences =
            bothShow.isEmpty() ? std::string() : shownDifferences(before, after, bothShow);
        !differences.empty())
        problems += "\nput back, the screen does not show again what it showed:" + differences;
    const int line = int(shell.logLines().size());
    screen->updateButton()->click();
    const UpdateResult result = updateResult(shell, line);
    if (result != untouched) {
        auto said = [](UpdateResult r) {
            return r == UpdateResult::Ok     ? std::string("\"Update OK\"")
                   : r == UpdateResult::Fail ? std::string("\"Update Fail\"")
                                             : std::string("no result");
        };
        problems += "\nUpdate logged " + said(result) + ", the untouched one " + said(untouched) +
                    "; the log:" + listed(logLinesFrom(shell, 0, false)) +
                    "\nthe untouched Update's log:" + listed(untouchedLog);
    }
    if (const std::string stored =
            strayBytes(untouchedBytes, imageBytes(), WriteSet(untouchedBytes.size()));
        !stored.empty())
        problems += "\nUpdate wrote other bytes than the untouched one (section, record, "
                    "offset: untouched -> put back):" +
                    stored;
    problems += exceptionBoxes(shell, firstBox);
    closeScreen(screen);
    return outcome;
}
