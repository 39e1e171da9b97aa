// Every screen of every edition: a value changed and put back before Update is no change. On the
// edition's sample DB file, a seeded random image and a mixed one in turn, the window's untouched
// Update is noted (its result and the bytes it leaves); then, on the image loaded afresh and the
// same record shown, one to three controls are given other values (another item of the same
// list, the toggled box, another text) and a few lists are stepped with the arrow keys past the
// items below or above theirs, and everything is put back as it showed before Update. The screen
// must show again what it showed, and Update must log what the untouched one logged and leave the
// same bytes: a kind stepped past kinds without a value and back keeps the value beside it, and a
// row the user left as it was is neither refused nor written anew.
//
// Environment: QVT_SWEEP_SEED (base seed), QVT_SWEEP_STEP_ROUNDS (rounds per screen),
// QVT_SWEEP_ROUND (that round only), QVT_SWEEP_SCREEN (that screen code only),
// QVT_SWEEP_STEP_EVERY (every n-th screen only), QVT_SWEEP_VERBOSE (what each round did). By
// default 3 rounds on every screen, one of each image.
#include "tests/sweep/expectedFindings.h"
#include "tests/sweep/sweepHarness.h"
#include "tests/sweep/userChanges.h"
#include "tests/sweep/writeSet.h"

#include "builds/screenList.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/userActions.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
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

class StepBack : public ::testing::TestWithParam<EditPart> {
protected:
    void runScreen(TestShell& shell, const SweepCase& c, uint32_t base);
    void runRound(TestShell& shell, const SweepCase& c, int round, uint32_t base,
                  const TextPool& pool);
};

void StepBack::runRound(TestShell& shell, const SweepCase& c, int round, uint32_t base,
                        const TextPool& pool) {
    const uint32_t seed = roundSeed(base, round, c);
    Rng rng(seed);
    RoundName name{c, round, round % 3 == 0, seed, base};
    const Bytes image = turnImage(c, round, seed, base, name);
    const RecordChoice record{1 + below(rng, std::min(NO_OF_STNS(), 12)), 1 + below(rng, 4),
                              below(rng, 3)};
    const bool verbose = std::getenv("QVT_SWEEP_VERBOSE") != nullptr;
    auto update = [&](ProgrammingScreen* screen) {
        const int line = int(shell.logLines().size());
        screen->updateButton()->click();
        return updateResult(shell, line);
    };

    // The untouched Update.
    QPointer<ProgrammingScreen> screen = openOn(shell, c, image, record);
    if (!screen) {
        ADD_FAILURE() << describe(name) << ": the screen did not open";
        return;
    }
    if (!screen->updateButton()->isEnabled() || !screen->updateButton()->isVisible()) {
        closeScreen(screen);
        return;
    }
    const UpdateResult untouched = update(screen);
    const Bytes untouchedBytes = imageBytes();
    const QStringList untouchedLog = logLinesFrom(shell, 0, false);
    closeScreen(screen);

    // The same window on the image afresh, changed and put back.
    screen = openOn(shell, c, image, record);
    if (!screen) return;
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
    if (!screen) return;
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
        return;
    }

    std::string made;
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
        // A value the control does not take back as it showed it is not this test's.
        if (screen && it->shown() != it->oldText) {
            closeScreen(screen);
            return;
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
            return;
        }
        made += "\n  " + combo->objectName().toStdString() + ": stepped " +
                std::to_string(steps.count) + (steps.first == Qt::Key_Down ? " down" : " up") +
                " to \"" + shortText(past).toStdString() + "\" and back";
    }
    if (!screen) {
        ADD_FAILURE() << describe(name) << ": the screen closed while values were put back";
        return;
    }

    for (const auto& [grid, col, row] : chosenCells)
        if (grid && screen) chooseCell(grid, col, row);
    if (!screen) return;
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
    std::string problems;
    if (const std::string differences =
            bothShow.isEmpty() ? std::string() : shownDifferences(before, after, bothShow);
        !differences.empty())
        problems += "\nput back, the screen does not show again what it showed:" + differences;
    const UpdateResult result = update(screen);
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
    if (!problems.empty())
        ADD_FAILURE() << describe(name) << problems << "\nchanged and put back:" << made
                      << "\nrerun: " << rerunRound(c, base, round);
    else if (verbose)
        std::printf("%s: passed, changed and put back:%s\n", describe(name).c_str(), made.c_str());
}

void StepBack::runScreen(TestShell& shell, const SweepCase& c, uint32_t base) {
    const TextPool pool = harvestTexts(shell, c, base);
    for (const int round : roundsToRun(int(envNumber("QVT_SWEEP_STEP_ROUNDS", 3))))
        runRound(shell, c, round, base, pool);
}

TEST_P(StepBack, ValuesPutBackBeforeUpdateAreNoChange) {
    runPart(
        GetParam(), envNumber("QVT_SWEEP_STEP_EVERY", 1),
        [this](TestShell& shell, const SweepCase& c, uint32_t base) { runScreen(shell, c, base); });
}

INSTANTIATE_TEST_SUITE_P(Sweep, StepBack, ::testing::ValuesIn(editParts()),
                         [](const ::testing::TestParamInfo<EditPart>& info) {
                             return editPartName(info.param);
                         });

} // namespace
