// Every screen of every edition acts on the records it showed, whatever another window changed
// since. A screen is refreshed on a record and updated untouched (twice where the first Update
// refuses a stored value); then, in their own windows, the Numbering Plan renumbers a station
// (one the screen shows, most often; the station of the row changed below) to a number no
// station has and, half the time, another station to the number the first one had (else the
// old number names none), and Configuration gives a
// slot another board (a TEGX slot's board removed, most often); then Update on the first screen:
//  - with nothing touched, it leaves the image as a window of the screen opened afresh on the same
//    record after those two windows' Updates leaves it with an untouched Update: no byte changes
//    but the screen's own repairs;
//  - in every other pair of rounds a control or cell of the screen is changed first, as the
//    edit-and-undo property changes one, most often after an item chosen in a list that shows none
//    (the slot whose channels a screen shows): the Update must leave the image as such a
//    window leaves it with the same changes (the row Refresh filled from a port is written to
//    that port), or, where that window cannot make them (their record is gone), untouched; an
//    Update that refuses and writes nothing passes too.
// Rounds take in turn the edition's sample DB file and a mixed one (the sample with random records
// over every other record but its station numbers, and a TEGX board in slot 5 that serves the
// remote gateways). Findings listed in expectedFindings.cpp are passed over; at the default
// settings an entry that no finding meets fails the screen, so that a stale entry is seen.
//
// Environment: QVT_SWEEP_SEED (base seed), QVT_SWEEP_OTHER_ROUNDS (rounds per screen),
// QVT_SWEEP_OTHER_EVERY (every n-th screen only), QVT_SWEEP_ROUND (that round only),
// QVT_SWEEP_SCREEN (that screen code only), QVT_SWEEP_VERBOSE (what each round did). By default
// 2 rounds on every screen, a sample and a mixed image, times QVT_SWEEP_DEPTH.
#include "tests/sweep/expectedFindings.h"
#include "tests/sweep/sweepHarness.h"
#include "tests/sweep/userChanges.h"
#include "tests/sweep/writeSet.h"

#include "builds/screenList.h"
#include "dbimage/boardTables.h"
#include "dbimage/ipPhone.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "shell/screenFrame.h"
#include "shell/screenRegistry.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/userActions.h"

#include <QRegularExpression>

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

constexpr int kNumberingPlan = 102;
constexpr int kConfiguration = 1102;

UpdateResult pressUpdate(TestShell& shell, ProgrammingScreen* screen) {
    const int line = int(shell.logLines().size());
    screen->updateButton()->click();
    return updateResult(shell, line);
}

// Opens another screen beside the one under test, as the menu tree opens it.
QPointer<ProgrammingScreen> openBeside(TestShell& shell, int code) {
    registerScreens();
    return openScreenByMenu(shell, code);
}

// The mixed image (see mixedImage) with the sample's station numbers, so that the Numbering Plan
// takes a new one, and its TEGX board in slot 5 first in the TEGX order, with channels, so that
// the screens of the TEGX boards list it. Loads images: call it with the edition's shell up.
Bytes mixedWithPlan(Edition edition, uint32_t seed) {
    loadFileImage(sampleDbBytes(edition));
    std::vector<uint16_t> numbers(size_t(NO_OF_STNS()) + 1);
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        numbers[size_t(port)] = get_stn_logical_no(port);
    return changedFile(mixedImage(edition, seed), [&numbers] {
        for (int port = 1; port <= NO_OF_STNS(); ++port) {
            set_stn_logical_no(port, numbers[size_t(port)]);
            set_stn_cli_outgoing_stn_no(port, numbers[size_t(port)]);
        }
        set_iph_slot(1, 5);
        set_iph_novx_channel_per_slot(5, 4);
    });
}

// A station number a user types: the port's number as cells show it.
QString stationText(int port) { return NumberCellText(get_stn_logical_no(port)); }

// Numbers a renumbered station may take: the number with another first digit or a digit more.
QStringList freshNumbers(const QString& number) {
    QStringList numbers;
    for (const QChar first : QStringLiteral("2345678"))
        if (first != number[0]) numbers << QString(first) + number.mid(1);
    numbers << number + QLatin1Char('7') << QStringLiteral("9") + number;
    return numbers;
}

// Types a new station number for a port into the Numbering Plan and presses its Update; true
// when the port then has it.
bool typeNewNumber(TestShell& shell, ProgrammingScreen* plan, int port, const QString& number) {
    auto* grid = plan->findChild<StringGrid*>(QStringLiteral("Grid1"));
    if (!grid || port >= grid->rowCount()) return false;
    chooseCell(grid, 2, port);
    if (grid->col() != 2 || grid->row() != port) return false;
    typeIntoCell(grid, number);
    pressUpdate(shell, plan);
    return stationText(port) == number;
}

// In the Numbering Plan's window, the station of port first given a number no station has, then
// the station of port second given the number first had. What was done, or why not.
std::string renumber(TestShell& shell, int first, int second) {
    QPointer<ProgrammingScreen> plan = openBeside(shell, kNumberingPlan);
    if (!plan) return "the Numbering Plan did not open";
    const QString old = stationText(first);
    const QString other = stationText(second);
    std::string what;
    if (!DecimalValue(old)) {
        what = "port " + std::to_string(first) + " has no decimal number to renumber";
    } else {
        QString fresh;
        for (const QString& number : freshNumbers(old))
            if (StationPortOf(number) == 0 && typeNewNumber(shell, plan, first, number)) {
                fresh = number;
                break;
            }
        if (fresh.isEmpty()) {
            what = "the plan took no new number for station " + old.toStdString();
        } else {
            what = "station " + old.toStdString() + " (port " + std::to_string(first) +
                   ") renumbered " + fresh.toStdString();
            if (second != first && typeNewNumber(shell, plan, second, old))
                what += ", station " + other.toStdString() + " (port " + std::to_string(second) +
                        ") renumbered " + old.toStdString();
        }
    }
    if (plan) plan->closeForm();
    return what;
}

// In Configuration's window, a slot given another board: a TEGX slot's board most often removed,
// else a slot with a board given "EMPTY" or another board of its list. What was done, or why not.
std::string changeBoard(TestShell& shell, Rng& rng) {
    QPointer<ProgrammingScreen> config = openBeside(shell, kConfiguration);
    if (!config) return "Configuration did not open";
    auto* grid = config->findChild<StringGrid*>(QStringLiteral("StringGrid_Slot"));
    constexpr int boardCol = 1;
    std::vector<int> tegx;
    std::vector<int> boards;
    for (int row = grid ? grid->fixedRows() : 0; grid && row < grid->rowCount(); ++row) {
        const QString board = grid->cell(boardCol, row);
        if (board.isEmpty() || board == QLatin1String("EMPTY")) continue;
        boards.push_back(row);
        if (get_tbl_slot_board_id(row) == kTegxBoardId) tegx.push_back(row);
    }
    std::string what = "no slot holds a board";
    if (!boards.empty()) {
        const bool removeTegx = !tegx.empty() && below(rng, 4) != 0;
        const int slot = removeTegx ? tegx[size_t(below(rng, int(tegx.size())))]
                                    : boards[size_t(below(rng, int(boards.size())))];
        const QString was = grid->cell(boardCol, slot);
        chooseCell(grid, boardCol, slot);
        if (ComboBox* list = openDropDown(grid); list && grid->row() == slot) {
            std::vector<int> items = otherItems(list, was);
            const int empty = ComboIndexOfText(list, QStringLiteral("EMPTY"));
            const int item = removeTegx || below(rng, 2) || items.empty()
                                 ? empty
                                 : items[size_t(below(rng, int(items.size())))];
            if (item >= 0) {
                chooseComboItem(list, item);
                pressUpdate(shell, config);
                what = "slot " + std::to_string(slot) + "'s board " + was.toStdString() +
                       " changed to " + (config ? grid->cell(boardCol, slot).toStdString() : "?");
            }
        }
    }
    if (config) config->closeForm();
    return what;
}

// The ports the station numbers a screen shows name: in its edits and lists, and in every cell of
// its grids, the hidden columns too.
std::vector<int> stationsShown(ProgrammingScreen* screen) {
    QStringList texts;
    for (const auto& [name, text] : shownControls(screen))
        texts << text.split(QLatin1Char('|'));
    for (const StringGrid* grid : screen->findChildren<StringGrid*>())
        for (int row = grid->fixedRows(); row < grid->rowCount(); ++row)
            for (int col = 0; col < grid->colCount(); ++col)
                texts << grid->cell(col, row);
    std::vector<int> ports;
    for (const QString& text : texts)
        if (const int port = StationPortOf(text.trimmed()); port > 0) ports.push_back(port);
    std::sort(ports.begin(), ports.end());
    ports.erase(std::unique(ports.begin(), ports.end()), ports.end());
    return ports;
}

// The station to renumber: that of the row a change was made in, where its first cell names one;
// else, most often, one the screen shows; else the record's station.
int stationToRenumber(ProgrammingScreen* screen, const std::vector<Change>& changes, int recordPort,
                      Rng& rng) {
    static const QRegularExpression cell(QStringLiteral("^(.*)\\[(\\d+),(\\d+)\\]$"));
    for (const Change& change : changes)
        if (const QRegularExpressionMatch match = cell.match(change.where); match.hasMatch())
            if (const auto* grid = screen->findChild<StringGrid*>(match.captured(1)))
                if (const int port =
                        StationPortOf(grid->cell(0, match.captured(3).toInt()).trimmed()))
                    return port;
    const std::vector<int> shown = stationsShown(screen);
    if (!shown.empty() && below(rng, 4) != 0) return shown[size_t(below(rng, int(shown.size())))];
    return recordPort;
}

// An item chosen in a list that shows none, where the screen has one (the slot whose channels the
// screen shows): what a user picks before changing what it shows.
std::optional<Change> itemChosen(const ScreenHolder& holder, Rng& rng) {
    std::vector<ComboBox*> lists;
    for (ComboBox* combo : holder->screen->findChildren<ComboBox*>())
        if (usable(combo, holder->screen) && !isDropDown(combo) && combo->itemIndex() < 0 &&
            combo->text().isEmpty() && combo->itemCount() > 0)
            lists.push_back(combo);
    if (lists.empty()) return std::nullopt;
    ComboBox* combo = lists[size_t(below(rng, int(lists.size())))];
    const int item = below(rng, combo->itemCount());
    Change change;
    change.where = combo->objectName();
    change.newText = combo->itemText(item);
    // Choosing it shows what the item names.
    for (const auto& [entry, text] : shownControls(holder->screen))
        change.mayChange << entry;
    const ControlRef ref(holder, combo);
    const QString text = change.newText;
    change.apply = onControl<ComboBox>(ref, [text](ComboBox* c) {
        if (const int at = ComboIndexOfText(c, text); at >= 0) chooseComboItem(c, at);
    });
    change.shown = shownBy<ComboBox>(ref, [](const ComboBox* c) { return c->text(); });
    return change;
}

// Another port with a number.
int anotherStation(int port, Rng& rng) {
    for (int tries = 0; tries < 50; ++tries) {
        const int other = 1 + below(rng, std::min(NO_OF_STNS(), below(rng, 2) ? 12 : NO_OF_STNS()));
        if (other != port && !stationText(other).isEmpty()) return other;
    }
    return port;
}

// What one screen's rounds did, for QVT_SWEEP_VERBOSE.
struct OtherTally {
    int untouched = 0;
    int touched = 0;
    int expected = 0;
    std::map<std::string, int> skipped;
};

class AnotherWindow : public ::testing::TestWithParam<EditPart> {
protected:
    void runScreen(TestShell& shell, const SweepCase& c, uint32_t base);
    void runRound(TestShell& shell, const SweepCase& c, int round, uint32_t base,
                  const TextPool& pool, OtherTally& tally);
};

// The screen opened on the loaded image and the record, updated untouched (twice where the first
// Update is refused); nullptr when it did not open or its Update is not enabled.
ProgrammingScreen* openUpdated(TestShell& shell, const SweepCase& c, const RecordChoice& record,
                               std::string& why) {
    QPointer<ProgrammingScreen> screen = openOnLoaded(shell, c, record);
    if (!screen) {
        why = "the screen did not open";
        return nullptr;
    }
    if (!screen->updateButton()->isEnabled() || !screen->updateButton()->isVisible()) {
        why = "Update not enabled";
        closeScreen(screen);
        return nullptr;
    }
    if (pressUpdate(shell, screen) == UpdateResult::Fail && screen) pressUpdate(shell, screen);
    if (screen) chooseRows(*screen);
    return screen;
}

void AnotherWindow::runRound(TestShell& shell, const SweepCase& c, int round, uint32_t base,
                             const TextPool& pool, OtherTally& tally) {
    const uint32_t seed = roundSeed(base, round, c);
    Rng rng(seed);
    const bool mixed = round % 2 == 1;
    const bool touch = round / 2 % 2 == 1;
    const RoundName name{c, round, !mixed, seed, base, mixed ? "mixed image" : nullptr};
    const Bytes image = mixed ? mixedWithPlan(c.edition, seed) : sampleDbBytes(c.edition);
    const RecordChoice record{1 + below(rng, std::min(NO_OF_STNS(), 12)), 1 + below(rng, 4),
                              below(rng, 3)};
    const bool verbose = std::getenv("QVT_SWEEP_VERBOSE") != nullptr;
    auto skip = [&](const std::string& why) {
        ++tally.skipped[why];
        if (verbose) std::printf("%s: skipped (%s)\n", describe(name).c_str(), why.c_str());
    };
    const std::string rerun = rerunRound(c, base, round);
    const size_t firstBox = shell.dialogs.transcript().size();
    std::string why;

    loadFileImage(image);
    QPointer<ProgrammingScreen> screen = openUpdated(shell, c, record, why);
    if (!screen) return skip(why);
    const ScreenHolder holder = holdScreen(screen);
    // A touched round's changes, made before the other windows work: an item chosen in a list
    // that shows none and a change, or one of them.
    std::vector<Change> changes;
    // A step that failed may still have changed the window: the fresh window could not repeat
    // it, so such a round is not judged.
    bool stepFailed = false;
    if (touch) {
        if (below(rng, 3) != 0)
            if (std::optional<Change> chosen = itemChosen(holder, rng)) {
                QStringList touched;
                if (runStep(screen, *chosen, chosen->apply, chosen->newText, touched, why))
                    changes.push_back(std::move(*chosen));
                else
                    stepFailed = true;
            }
        std::vector<Change> drawn =
            makeChanges(holder, rng, pool, actionControls(c.code), emptyKeepingGrids(c.code), 1);
        QStringList touched;
        if (!drawn.empty()) {
            if (runStep(screen, drawn.front(), drawn.front().apply,
                        drawn.front().toggle ? std::nullopt : std::optional(drawn.front().newText),
                        touched, why))
                changes.push_back(std::move(drawn.front()));
            else
                stepFailed = true;
        }
        if (changes.empty() || stepFailed) {
            closeScreen(screen);
            return skip(stepFailed ? "a change the fresh window cannot repeat"
                                   : "no control to change");
        }
    }
    // The other windows, each but the screen's own.
    std::string done;
    if (c.code != kNumberingPlan) {
        const int first = stationToRenumber(screen, changes, record.port, rng);
        // Half the time the old number then names another station, else none.
        done += "\n  Numbering Plan: " +
                renumber(shell, first, below(rng, 2) ? anotherStation(first, rng) : first);
    }
    if (c.code != kConfiguration) done += "\n  Configuration: " + changeBoard(shell, rng);
    const Bytes others = imageBytes();
    if (!screen) {
        ADD_FAILURE() << describe(name) << ": the screen closed while other windows worked:" << done
                      << "\nrerun: " << rerun;
        return;
    }
    const int updateLine = int(shell.logLines().size());
    const UpdateResult result = pressUpdate(shell, screen);
    const Bytes after = imageBytes();
    const std::string log = listed(logLinesFrom(shell, updateLine, false));
    closeScreen(screen);

    // What a window opened afresh now writes: untouched, then with the same changes where it can
    // make them (its record may be gone).
    installImage(others);
    std::string fresh = "a window opened afresh after them";
    QPointer<ProgrammingScreen> again = openUpdated(shell, c, record, why);
    holder->screen = again;
    bool made = again != nullptr;
    const Bytes untouchedAgain = imageBytes();
    for (Change& change : changes) {
        QStringList touched;
        if (made && !runStep(again, change, change.apply, change.newText, touched, why)) {
            made = false;
            fresh += " cannot make the changes (" + why + ")";
        }
    }
    if (made && !changes.empty()) {
        pressUpdate(shell, again);
        fresh += " makes the changes";
    }
    const Bytes expected = imageBytes();
    closeScreen(again);

    std::string problems = exceptionBoxes(shell, firstBox);
    // A refusal that writes nothing is an answer too: the user refreshes and sees the change.
    const bool refusedClean =
        result == UpdateResult::Fail && (after == others || after == untouchedAgain);
    if (const std::string stray = strayBytes(expected, after, WriteSet(after.size()));
        !stray.empty() && !refusedClean) {
        const QString field = changes.empty() ? QStringLiteral("*") : changes.back().where;
        if (const ExpectedFinding* listed =
                expectedFinding(Property::AnotherWindow, c.code, field)) {
            ++tally.expected;
            if (verbose)
                std::printf("%s: expected finding (%s)\n", describe(name).c_str(), listed->reason);
        } else {
            problems +=
                "\nUpdate " +
                std::string(changes.empty() ? "with nothing touched" : "after the changes") +
                " left other bytes than " + fresh + " leaves" +
                " (section, record, offset: expected -> written):" + stray;
        }
    }
    std::string changed;
    for (const Change& change : changes)
        changed += "\nchanged first: " + change.where.toStdString() + ": \"" +
                   shortText(change.oldText).toStdString() + "\" -> \"" +
                   shortText(change.newText).toStdString() + "\"";
    if (!problems.empty())
        ADD_FAILURE() << describe(name) << changed << "\nother windows:" << done << problems
                      << "\nthe screen's Update logged:" << log << "\nrerun: " << rerun;
    else if (verbose)
        std::printf("%s: passed%s\nother windows:%s\n", describe(name).c_str(), changed.c_str(),
                    done.c_str());
    ++(changes.empty() ? tally.untouched : tally.touched);
}

void AnotherWindow::runScreen(TestShell& shell, const SweepCase& c, uint32_t base) {
    const TextPool pool = harvestTexts(shell, c, base);
    OtherTally tally;
    for (const int round : roundsToRun(sweepRounds("QVT_SWEEP_OTHER_ROUNDS", 2)))
        runRound(shell, c, round, base, pool, tally);
    reportStaleEntries(Property::AnotherWindow, c.code,
                       {"QVT_SWEEP_OTHER_ROUNDS", "QVT_SWEEP_OTHER_EVERY"});
    if (std::getenv("QVT_SWEEP_VERBOSE"))
        std::printf("%s screen %d: %d untouched and %d touched rounds, %d expected findings%s\n",
                    editionName(c.edition), c.code, tally.untouched, tally.touched, tally.expected,
                    skippedRounds(tally.skipped).c_str());
}

TEST_P(AnotherWindow, UpdateActsOnTheRecordsRefreshShowed) {
    runPart(
        GetParam(), "QVT_SWEEP_OTHER_EVERY",
        [this](TestShell& shell, const SweepCase& c, uint32_t base) { runScreen(shell, c, base); });
}

INSTANTIATE_TEST_SUITE_P(Sweep, AnotherWindow, ::testing::ValuesIn(editParts()),
                         [](const ::testing::TestParamInfo<EditPart>& info) {
                             return editPartName(info.param);
                         });

} // namespace
