// Every screen of every edition, edited and put back as a user would: Refresh; one to three
// controls changed to other valid values (another item of the same list, the toggled box, a text
// the same grid column shows in another row or on another image, another record's text); Update
// must log "Update OK" and the screen show the changes; the controls put back to what they
// showed; Update must log "Update OK"; a Refresh must show what was on screen. A field written
// because it was changed may be written with what its getter repairs, so the same changes run a
// second time, and then the image must be byte for byte what the first time left. Rounds
// alternate between the edition's sample DB file and seeded random images; a choice the screen
// refuses, or one that changes more than itself, is not this test's: the round picks others.
//
// Environment: QVT_SWEEP_SEED (base seed), QVT_SWEEP_UNDO_ROUNDS (rounds per screen),
// QVT_SWEEP_ROUND (that round only), QVT_SWEEP_SCREEN (that screen code only),
// QVT_SWEEP_UNDO_EVERY (every n-th screen only), QVT_SWEEP_VERBOSE (what each screen's rounds did,
// the rounds skipped and why). By default 2 rounds on every screen, the sample and a random
// image, times QVT_SWEEP_DEPTH.
#include "tests/sweep/sweepHarness.h"
#include "tests/sweep/userChanges.h"
#include "tests/sweep/writeSet.h"

#include "builds/screenList.h"
#include "dbimage/boardTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The kind of board a name names: station boards, CO-line boards, or any other.
int boardKind(const QString& name) {
    const SlotBoardId id = SlotBoardIdOfBoardType(BoardTypeOfName(name.toStdString()));
    return id >= 1 && id <= 63 ? 1 : id >= 64 && id <= 127 ? 2 : 0;
}

// A board of another kind chosen for a slot on the Configuration screen's slot page (a station
// board for a CO board, or the other way round): the slot moves between the order lists Refresh
// builds, and the two lists close the gap or the tie it makes there. Slots whose board list does
// not offer the board they hold, or no board of another kind, are passed over.
std::optional<Change> boardOfAnotherKind(ProgrammingScreen* screen, Rng& rng,
                                         const std::set<QString>& excluded) {
    auto* grid = screen->findChild<StringGrid*>(QStringLiteral("StringGrid_Slot"));
    if (!grid || !usable(grid, screen)) return std::nullopt;
    constexpr int boardCol = 1, portCol = 2;
    std::vector<int> rows;
    for (int row = grid->fixedRows(); row < grid->rowCount(); ++row)
        if (boardKind(grid->cell(boardCol, row)) != 0) rows.push_back(row);
    std::shuffle(rows.begin(), rows.end(), rng);
    for (const int row : rows) {
        const QString where = cellName(grid, boardCol, row);
        if (excluded.count(where)) continue;
        chooseCell(grid, boardCol, row);
        ComboBox* dropDown = openDropDown(grid);
        const QString shown = grid->cell(boardCol, row);
        if (!dropDown || ComboIndexOfText(dropDown, shown) < 0) continue;
        std::vector<int> items;
        for (int i = 0; i < dropDown->itemCount(); ++i) {
            const int kind = boardKind(dropDown->itemText(i));
            if (kind != 0 && kind != boardKind(shown)) items.push_back(i);
        }
        if (items.empty()) continue;
        const int item = items[size_t(below(rng, int(items.size())))];
        Change change;
        change.where = where;
        change.mayChange = {cellName(grid, portCol, row)}; // the board's port count
        change.oldText = shown;
        change.newText = dropDown->itemText(item);
        change.prepare = [grid, row] { chooseCell(grid, boardCol, row); };
        change.apply = [grid, item] {
            if (ComboBox* open = openDropDown(grid)) chooseComboItem(open, item);
        };
        change.undo = [grid, shown] {
            if (ComboBox* open = openDropDown(grid)) chooseText(open, shown);
        };
        change.shown = [grid, row] { return grid->cell(boardCol, row); };
        return change;
    }
    return std::nullopt;
}

// Changes a screen's rounds make besides those drawn at random.
struct AddedChange {
    int code;
    std::optional<Change> (*make)(ProgrammingScreen*, Rng&, const std::set<QString>& excluded);
};
const AddedChange kAddedChanges[] = {{1102, boardOfAnotherKind}};

// What one screen's rounds did, for QVT_SWEEP_VERBOSE.
struct Tally {
    int tested = 0;
    std::map<std::string, int> skipped; // by reason
    int refusedAttempts = 0;
    int otherAttempts = 0;
};

// How a cycle of changes ended.
enum class Cycle { Done, NotTaken, Refused };

class EditAndUndo : public ::testing::TestWithParam<EditPart> {
protected:
    void runScreen(TestShell& shell, const SweepCase& c, uint32_t base);
    // One round: a few attempts, each on the image loaded afresh, until one tests the property.
    void runRound(TestShell& shell, const SweepCase& c, int round, uint32_t base,
                  const TextPool& pool, Tally& tally);
    // The changes made, Update, put back, Update, Refresh. A first cycle may find that a change
    // does not take or is refused (with refusedBack, also when put back); a second one (the same
    // changes again) must not. With expected, the image must be that afterwards. Problems are
    // added to problems.
    Cycle cycle(TestShell& shell, QPointer<ProgrammingScreen>& screen, const SweepCase& c,
                std::vector<Change>& changes, bool first, bool refusedBack, const Bytes* expected,
                std::string& problems, std::string& why);
};

Cycle EditAndUndo::cycle(TestShell& shell, QPointer<ProgrammingScreen>& screen, const SweepCase& c,
                         std::vector<Change>& changes, bool first, bool refusedBack,
                         const Bytes* expected, std::string& problems, std::string& why) {
    const bool logsResult = declarationOf(c.code)->logsResult;
    auto update = [&] {
        const int line = int(shell.logLines().size());
        screen->updateButton()->click();
        return updateResult(shell, line);
    };
    auto fail = [&](const std::string& what) {
        problems += "\n" + what;
        return Cycle::Done;
    };

    QStringList touched;
    std::optional<ShownControls> before;
    for (Change& change : changes) {
        if (!before) {
            if (change.prepare) change.prepare();
            before = shownControls(screen);
        }
        if (!runStep(screen, change, change.apply,
                     change.toggle && first ? std::nullopt : std::optional(change.newText), touched,
                     why))
            return first ? Cycle::NotTaken : fail("the change took no more: " + why);
    }
    const UpdateResult result = update();
    if (result == UpdateResult::Fail)
        return first ? Cycle::Refused
                     : fail("the first Update refused what it took before; the log:" +
                            listed(logLinesFrom(shell, 0, false)));
    if (result == UpdateResult::None && logsResult)
        fail("the first Update logged no \"Update OK\" or \"Update Fail\"");
    // After "Update OK" the screen shows what the user chose; a screen that shows its rows
    // afresh shows them once the user chooses the first row again.
    if (screen) chooseRows(*screen);
    for (const Change& change : changes)
        if (screen && change.shown() != change.newText)
            fail("after \"Update OK\" " + change.where.toStdString() + " shows \"" +
                 shortText(change.shown()).toStdString() + "\", not the \"" +
                 shortText(change.newText).toStdString() + "\" chosen");
    if (!problems.empty() || !screen) return Cycle::Done;

    for (auto it = changes.rbegin(); it != changes.rend(); ++it)
        if (!runStep(screen, *it, it->undo, it->oldText, touched, why))
            return fail("putting back did not take: " + why);
    if (const std::string differences = shownDifferences(*before, shownControls(screen), touched);
        !differences.empty())
        return fail("putting back did not show again what the screen showed:" + differences);
    const UpdateResult second = update();
    // A random image may show a stored value the screen refuses when it is written back.
    if (second == UpdateResult::Fail && first && refusedBack) return Cycle::Refused;
    if (second != UpdateResult::Ok && (second != UpdateResult::None || logsResult))
        fail("the second Update did not log \"Update OK\"; the log:" +
             listed(logLinesFrom(shell, 0, false)));
    if (expected)
        if (const std::string changed =
                strayBytes(*expected, imageBytes(), WriteSet(expected->size()));
            !changed.empty())
            fail("the image is not what the first cycle left (section, record, offset: old -> "
                 "new):" +
                 changed);
    if (!screen) return fail("the screen closed");
    chooseRows(*screen);
    const ShownControls onScreen = shownControls(screen);
    screen->RefreshBtnClick();
    chooseRows(*screen);
    if (const std::string differences = shownDifferences(onScreen, shownControls(screen));
        !differences.empty())
        fail("Refresh shows other values than the screen showed:" + differences);
    return Cycle::Done;
}

void EditAndUndo::runRound(TestShell& shell, const SweepCase& c, int round, uint32_t base,
                           const TextPool& pool, Tally& tally) {
    const uint32_t seed = roundSeed(base, round, c);
    Rng rng(seed);
    const bool sample = round % 2 == 0;
    const RoundName name{c, round, sample, seed, base};
    const Bytes image = sample ? sampleDbBytes(c.edition) : sweepImage(c.edition, seed);
    // The sample's first dozen stations are its keysets, single-line phones and console.
    const int stations = sample ? std::min(NO_OF_STNS(), 12) : NO_OF_STNS();
    const RecordChoice record{1 + below(rng, stations), 1 + below(rng, 4), below(rng, 3)};
    const bool verbose = std::getenv("QVT_SWEEP_VERBOSE") != nullptr;
    std::set<QString> excluded = actionControls(c.code);
    const std::set<QString> emptyKeeps = emptyKeepingGrids(c.code);
    auto skip = [&](const std::string& why) { ++tally.skipped[why]; };

    for (int attempt = 0; attempt < 4; ++attempt) {
        QPointer<ProgrammingScreen> screen = openOn(shell, c, image, record);
        if (!screen) {
            ADD_FAILURE() << describe(name) << ": the screen did not open";
            return;
        }
        const size_t firstBox = shell.dialogs.transcript().size();
        if (!screen->updateButton()->isEnabled() || !screen->updateButton()->isVisible()) {
            closeScreen(screen);
            return skip("Update not enabled");
        }
        const Bytes before = imageBytes();
        // A random image may hold what the screen refuses or repairs untouched: not this test's.
        if (!sample) {
            const int line = int(shell.logLines().size());
            screen->updateButton()->click();
            const UpdateResult untouched = updateResult(shell, line);
            if ((untouched != UpdateResult::Ok && declarationOf(c.code)->logsResult) ||
                imageBytes() != before) {
                closeScreen(screen);
                return skip("the untouched Update fails or writes on the random image");
            }
        }
        std::vector<Change> changes =
            makeChanges(screen, rng, pool, excluded, emptyKeeps, 1 + below(rng, 3));
        for (const AddedChange& added : kAddedChanges)
            if (added.code == c.code)
                if (std::optional<Change> change = added.make(screen, rng, excluded);
                    change &&
                    std::none_of(changes.begin(), changes.end(),
                                 [&](const Change& other) { return other.where == change->where; }))
                    changes.push_back(std::move(*change));
        if (changes.empty()) {
            closeScreen(screen);
            return skip("no control to change");
        }

        // A field written because it was changed is written with what its getter repairs (a
        // stored value the screen shows as another): the first cycle may leave such bytes
        // changed, the second must leave the image exactly as the first left it.
        std::string problems;
        std::string why;
        const Cycle first = cycle(shell, screen, c, changes, true, !sample, nullptr, problems, why);
        std::string repaired;
        if (first == Cycle::Done && problems.empty() && screen) {
            const Bytes normalised = imageBytes();
            repaired = strayBytes(before, normalised, WriteSet(before.size()));
            cycle(shell, screen, c, changes, false, false, &normalised, problems, why);
        }
        std::string input;
        for (const Change& change : changes)
            input += "\n  " + change.where.toStdString() + ": \"" +
                     shortText(change.oldText).toStdString() + "\" -> \"" +
                     shortText(change.newText).toStdString() + "\"";
        const std::string boxes = exceptionBoxes(shell, firstBox);
        if (first != Cycle::Done && boxes.empty()) {
            // A choice the screen refuses, or one that changes more than itself, is not this
            // test's: pick others.
            if (first == Cycle::Refused) {
                ++tally.refusedAttempts;
                why = "refused";
            } else {
                ++tally.otherAttempts;
            }
            bool named = false;
            for (const FieldRefusal& refusal :
                 screen ? screen->refusals() : std::vector<FieldRefusal>{})
                for (const Change& change : changes)
                    if (change.where == refusal.control ||
                        change.where.startsWith(refusal.control + QLatin1Char('['))) {
                        excluded.insert(change.where);
                        named = true;
                    }
            if (!named)
                for (const Change& change : changes)
                    excluded.insert(change.where);
            if (verbose)
                std::printf("%s: attempt %d skipped (%s), changed:%s\n", describe(name).c_str(),
                            attempt, why.c_str(), input.c_str());
            closeScreen(screen);
            continue;
        }
        problems += boxes;
        if (!problems.empty()) {
            const std::string test =
                std::string("Sweep/EditAndUndo.") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
            ADD_FAILURE() << describe(name) << problems << "\nchanged:" << input << "\nrerun: "
                          << rerunCommand("QVT_SWEEP_SEED=" + std::to_string(base) +
                                              " QVT_SWEEP_SCREEN=" + std::to_string(c.code) +
                                              " QVT_SWEEP_ROUND=" + std::to_string(round),
                                          test);
        } else if (verbose) {
            std::printf("%s: attempt %d passed, changed:%s\n", describe(name).c_str(), attempt,
                        input.c_str());
            if (!repaired.empty())
                std::printf("  the first cycle wrote repaired values:%s\n", repaired.c_str());
        }
        ++tally.tested;
        closeScreen(screen);
        return;
    }
    skip("every attempt refused or did not take");
}

void EditAndUndo::runScreen(TestShell& shell, const SweepCase& c, uint32_t base) {
    const TextPool pool = harvestTexts(shell, c, base);
    Tally tally;
    for (const int round : roundsToRun(sweepRounds("QVT_SWEEP_UNDO_ROUNDS", 2)))
        runRound(shell, c, round, base, pool, tally);
    if (std::getenv("QVT_SWEEP_VERBOSE"))
        std::printf("%s screen %d: %d rounds tested%s; %d attempts refused, %d did not take\n",
                    editionName(c.edition), c.code, tally.tested,
                    skippedRounds(tally.skipped).c_str(), tally.refusedAttempts,
                    tally.otherAttempts);
}

TEST_P(EditAndUndo, ValuesPutBackLeaveTheImageAsItWas) {
    runPart(
        GetParam(), "QVT_SWEEP_UNDO_EVERY",
        [this](TestShell& shell, const SweepCase& c, uint32_t base) { runScreen(shell, c, base); });
}

INSTANTIATE_TEST_SUITE_P(Sweep, EditAndUndo, ::testing::ValuesIn(editParts()),
                         [](const ::testing::TestParamInfo<EditPart>& info) {
                             return editPartName(info.param);
                         });

} // namespace
