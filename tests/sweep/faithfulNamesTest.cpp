// Every screen of every edition: what a control shows names the stored value exactly. On a record
// A, after an untouched Update, one to three controls or cells that show a value (a text, an
// item, a tick) are given another one as a user gives it (another item, the toggled box, a text
// another record or image shows there) and updated, so that the field holds the value of another
// record B; then each is given back, typed or chosen, what it showed on A, and updated. That must
// store the bytes A held for the field: every element (see WriteSet) the giving back wrote must be
// as the untouched Update left it, but the padding after the end of a text or digit string and
// the name index, which is sorted again; and giving back must write where the other value was
// written. Where the untouched Update refused the field, giving it back must be refused too; a
// text given back that the control does not take whole, or that is refused where the untouched
// Update passed it, is a finding. Changes made together that fail are made again one by one, and
// each one that fails alone is reported. A value the screen refuses when first given, or a change
// that alters other controls, is not this test's: the round picks others.
// Rounds take in turn the edition's sample DB file, a seeded random image, the sample with some of
// the screen's own bytes random, and the sample with some of the screen's values nudged one step
// past what they hold (a word's high byte, a bit, a digit string's end); and the images of
// kPinnedImages, which hold values the random ones rarely reach. Findings listed in
// expectedFindings.cpp are passed over; at the default settings an entry that no finding
// meets fails the screen, so that a stale entry is seen.
//
// Environment: QVT_SWEEP_SEED (base seed), QVT_SWEEP_NAMES_ROUNDS (rounds per screen),
// QVT_SWEEP_NAMES_EVERY (every n-th screen only), QVT_SWEEP_ROUND (that round only),
// QVT_SWEEP_SCREEN (that screen code only), QVT_SWEEP_VERBOSE (what each round did, the rounds
// skipped and the expected findings met). By default 4 rounds on every screen, one of each image,
// and the pinned ones.
#include "tests/sweep/expectedFindings.h"
#include "tests/sweep/sweepHarness.h"
#include "tests/sweep/userChanges.h"
#include "tests/sweep/writeSet.h"

#include "builds/screenList.h"
#include "dbimage/destinationType.h"
#include "dbimage/extensionTables.h"
#include "dbimage/stationGroup.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/shell/shellFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The fields the last Update refused, with their errors.
std::map<QString, QString> refusedFields(const ProgrammingScreen* screen) {
    std::map<QString, QString> fields;
    if (screen)
        for (const FieldRefusal& refusal : screen->refusals())
            fields.emplace(fieldName(refusal), refusal.error);
    return fields;
}

// Whether a refusal names the field a change made: its control, or its grid cell. A refusal
// naming a grid alone names every cell of it.
bool namesChange(const std::map<QString, QString>& refused, const Change& change) {
    return refused.count(change.where) ||
           refused.count(change.where.section(QLatin1Char('['), 0, 0));
}

// The error of the refusal that names a change's field.
std::string errorOf(const std::map<QString, QString>& refused, const Change& change) {
    auto at = refused.find(change.where);
    if (at == refused.end()) at = refused.find(change.where.section(QLatin1Char('['), 0, 0));
    return at == refused.end() ? std::string() : at->second.toStdString();
}

// The loaded sample DB file with some of the bytes the screen writes random: each byte its
// Update may change is drawn anew with a chance of one in eight, so that the screen's fields hold
// values its controls may not name, beside records and numbers as the sample has them.
Bytes sampleWithRandomFields(const SweepCase& c, uint32_t seed) {
    loadFileImage(sampleDbBytes(c.edition));
    Bytes image = imageBytes();
    WriteSet writes(image.size());
    if (const ScreenWrites* declared = declarationOf(c.code)) declared->declare(writes);
    Rng rng(seed ^ 0xA5A5u);
    for (size_t at = 0; at < image.size(); ++at)
        if (writes.allowedBits(at) && below(rng, 8) == 0) image[at] = uint8_t(rng());
    return image;
}

// The image the untouched Update left with what giving back wrote to the fields it wrote: every
// byte of an element (see WriteSet) of which the Update giving the texts back changed a byte, as
// that Update left it. Bytes the other values changed elsewhere (the access map of a group the
// other value named) are theirs, not the names'. Left as the untouched Update left them too:
// the bytes after the end of a text or digit string, which a text given back writes as zeros,
// and the name index, which is sorted again from the names.
Bytes namedBytes(const Bytes& kept, const Bytes& away, const Bytes& after, const WriteSet& writes) {
    auto elementOf = [&](size_t at) {
        const std::optional<WriteSet::Element> element = writes.elementAt(at);
        return element ? element->start : at;
    };
    std::set<size_t> written;
    for (size_t at = 0; at < after.size(); ++at)
        if (after[at] != away[at]) written.insert(elementOf(at));
    Bytes named = kept;
    for (size_t at = 0; at < after.size(); ++at) {
        if (after[at] == kept[at] || !written.count(elementOf(at))) continue;
        if (const std::optional<ImagePlace> place = placeOf(at);
            place && place->section == Sec::NameIndex)
            continue;
        named[at] = after[at];
        const std::optional<WriteSet::Element> element = writes.elementAt(at);
        if (!element || !element->run) continue;
        const size_t end = valueEnd(kept, element->start, element->length);
        for (size_t nibble = 0; nibble < 2; ++nibble) {
            const uint8_t mask = nibble == 0 ? 0xF0 : 0x0F;
            if ((at - element->start) * 2 + nibble > end && (after[at] & mask) == 0)
                named[at] = uint8_t((named[at] & ~mask) | (kept[at] & mask));
        }
    }
    return named;
}

// The loaded sample DB file with some of the values the screen writes nudged just past what
// their fields hold there: of each element (see WriteSet) the screen's Update may change, one in
// six changes, a word by a byte added to, a byte by a bit flipped, a text or digit string by its
// end (its first zero code) made a digit, so that a number, a code or a string reaches one step
// past what a getter may show.
Bytes sampleNudged(const SweepCase& c, uint32_t seed) {
    loadFileImage(sampleDbBytes(c.edition));
    Bytes image = imageBytes();
    WriteSet writes(image.size());
    if (const ScreenWrites* declared = declarationOf(c.code)) declared->declare(writes);
    Rng rng(seed ^ 0x5A5Au);
    for (size_t at = 0; at < image.size(); ++at) {
        const std::optional<WriteSet::Element> element = writes.elementAt(at);
        if (!element || element->start != at || below(rng, 6) != 0) continue;
        if (element->run) {
            const size_t end = valueEnd(image, at, element->length);
            if (end >= element->length * 2) continue;
            const auto digit = uint8_t(1 + below(rng, 9));
            image[at + end / 2] |= end % 2 == 0 ? uint8_t(digit << 4) : digit;
        } else if (element->length == 2) {
            // Most words are stored high byte first, a few the other way: either may be high.
            image[at + size_t(below(rng, 2))] += uint8_t(1 + below(rng, 3));
        } else {
            image[at + size_t(below(rng, int(element->length)))] ^= uint8_t(1u << below(rng, 8));
        }
    }
    return image;
}

// Images of values the random ones rarely reach, each the loaded sample DB file with a change:
// a screen's run adds a round for each of its own, numbered from kFirstPinnedRound, on every
// edition the screen is in.
// The round gives the edit that shows the value another text, then what it showed.
struct PinnedImage {
    int code;
    const char* what;
    void (*place)(); // on the loaded sample
    const char* control;
    QString (*other)();                           // the other text a user types there
    void (*choose)(ProgrammingScreen*) = nullptr; // what shows the edit first: a cell chosen
};

void chooseFirstRangeCell(ProgrammingScreen* screen) {
    if (auto* grid = screen->findChild<StringGrid*>(QStringLiteral("StringGrid1")))
        chooseCell(grid, 1, grid->fixedRows());
}

const PinnedImage kPinnedImages[] = {
    {709,
     "table 1's first destination a hunt group stored as the word 257, whose low byte names "
     "group 1",
     [] {
         set_tbl_ccr_dest_type(1, 1, kDestHuntGroup);
         set_tbl_ccr_dest_value(1, 1, 0x0101);
     },
     "Edit_1", [] { return NumberCellText(GetGroupPilotNumber(2)); }},
    {603, "the first entry's CO line range 5 to 1000",
     [] {
         set_tbl_msn_co_range_start(0, 5);
         set_tbl_msn_co_range_end(0, 1000);
     },
     "MaskEdit1", [] { return QStringLiteral("005-006"); }, chooseFirstRangeCell},
};

// A text typed into an edit of the window and then what it showed typed back, the edit shown
// first by choose where given; nothing where the window has no such edit that takes input and
// shows a value.
std::optional<Change> typedChange(const ScreenHolder& holder, const char* name, const QString& text,
                                  void (*choose)(ProgrammingScreen*)) {
    if (choose) choose(holder->screen);
    auto* edit = holder->screen->findChild<Edit*>(QLatin1String(name));
    if (!edit || !usable(edit, holder->screen) || edit->text().isEmpty()) return std::nullopt;
    Change change;
    if (choose) {
        change.prepare = [holder, choose] {
            if (holder->screen) choose(holder->screen);
        };
        // An edit laid over a cell writes into the cell it covers.
        for (const auto& [entry, shownText] : shownControls(holder->screen))
            change.mayChange << entry;
    }
    change.where = edit->objectName();
    change.oldText = edit->text();
    change.newText = text;
    const ControlRef ref(holder, edit);
    const QString shown = change.oldText;
    change.apply = onControl<Edit>(ref, [text](Edit* e) { typeText(e, keysOf(e, text)); });
    change.undo = onControl<Edit>(ref, [shown](Edit* e) { typeText(e, keysOf(e, shown)); });
    change.shown = shownBy<Edit>(ref, [](const Edit* e) { return e->text(); });
    return change;
}
constexpr int kFirstPinnedRound = 2000;

// The image of a pinned round: the screen's n-th, n from kFirstPinnedRound; nullptr past its last.
const PinnedImage* pinnedImage(const SweepCase& c, int round) {
    int n = round - kFirstPinnedRound;
    for (const PinnedImage& pinned : kPinnedImages)
        if (pinned.code == c.code && n-- == 0) return &pinned;
    return nullptr;
}

// What one screen's rounds did, for QVT_SWEEP_VERBOSE.
struct NamesTally {
    int tested = 0;
    int fields = 0;
    int expected = 0;
    std::map<std::string, int> skipped; // by reason
};

// A field that failed: what was found, and the bytes.
struct Finding {
    QString field;
    std::string what;
};

class FaithfulNames : public ::testing::TestWithParam<EditPart> {
protected:
    void runScreen(TestShell& shell, const SweepCase& c, uint32_t base);
    void runRound(TestShell& shell, const SweepCase& c, int round, uint32_t base,
                  const TextPool& pool, NamesTally& tally);
};

// How giving a value away and back ended.
enum class GiveBack { Tested, NotTaken, Refused };

struct Trial {
    GiveBack outcome = GiveBack::NotTaken;
    std::vector<Finding> findings;
    bool bytesDiffer = false; // the image after giving back is not what the untouched Update left
    std::string why;          // why a change was not taken or refused
    QStringList notTaken;     // the changes to leave alone in the next attempts
};

// Draws the changes of an attempt on the window, after its untouched Update; whether that Update
// passed (else one change is drawn).
using ChangeDrawer = std::function<std::vector<Change>(bool untouchedOk)>;

// Opens the screen on the loaded image and record, runs the untouched Update, gives the changes
// (those draw draws, where given) their other values, Update, gives them back what they showed,
// Update, and judges each field.
Trial giveAwayAndBack(TestShell& shell, const SweepCase& c, const Bytes& image,
                      const RecordChoice& record, const ScreenHolder& holder,
                      std::vector<Change>& changes, const ChangeDrawer& draw) {
    Trial trial;
    const bool logsResult = declarationOf(c.code)->logsResult;
    installImage(image);
    QPointer<ProgrammingScreen> screen = openOnLoaded(shell, c, record);
    holder->screen = screen;
    auto update = [&] {
        const int line = int(shell.logLines().size());
        screen->updateButton()->click();
        return screen ? updateResult(shell, line) : UpdateResult::None;
    };
    auto closed = [&] {
        trial.outcome = GiveBack::Tested;
        trial.findings.push_back({QString(), "the screen closed"});
        return trial;
    };
    if (!screen) return closed();
    if (!screen->updateButton()->isEnabled() || !screen->updateButton()->isVisible()) {
        trial.why = "Update not enabled";
        closeScreen(screen);
        return trial;
    }
    const UpdateResult untouched = update();
    if (!screen) return closed();
    const Bytes kept = imageBytes();
    const std::map<QString, QString> refusedUntouched = refusedFields(screen);
    const std::vector<FieldRefusal>& refusals = screen->refusals();
    if (std::any_of(refusals.begin(), refusals.end(),
                    [](const FieldRefusal& r) { return r.record; })) {
        trial.why = "the record the window shows is refused";
        closeScreen(screen);
        return trial;
    }
    const bool untouchedOk =
        untouched == UpdateResult::Ok || (untouched == UpdateResult::None && !logsResult);
    // Whether the untouched Update checked every field: it refused none, or it goes on after a
    // refusal.
    const bool checkedAll = untouchedOk || screen->design().style == WorkerStyle::GoOnAfterRefusal;
    chooseRows(*screen);

    if (draw) {
        changes = draw(untouchedOk);
        if (changes.empty()) {
            trial.why = "no control shows a value to change";
            closeScreen(screen);
            return trial;
        }
    }

    // Another value for each.
    QStringList touched;
    for (Change& change : changes)
        if (!runStep(screen, change, change.apply,
                     change.toggle && draw ? std::nullopt : std::optional(change.newText), touched,
                     trial.why)) {
            trial.notTaken << change.where;
            closeScreen(screen);
            return trial;
        }
    const UpdateResult away = update();
    if (!screen) return closed();
    const Bytes afterAway = imageBytes();
    const std::map<QString, QString> refusedAway = refusedFields(screen);
    for (const Change& change : changes)
        if (namesChange(refusedAway, change)) trial.notTaken << change.where;
    if (!trial.notTaken.isEmpty() || afterAway == kept ||
        (away != UpdateResult::Ok && untouchedOk && (away != UpdateResult::None || logsResult))) {
        trial.outcome = GiveBack::Refused;
        trial.why = afterAway == kept ? "the other values wrote nothing" : "refused";
        if (trial.notTaken.isEmpty())
            for (const Change& change : changes)
                trial.notTaken << change.where;
        closeScreen(screen);
        return trial;
    }
    chooseRows(*screen);

    // What each showed, given back.
    std::vector<std::optional<QString>> gaveBack(changes.size());
    for (size_t i = changes.size(); i-- > 0;) {
        Change& change = changes[i];
        if (change.prepare) change.prepare();
        change.undo();
        if (!screen) return closed();
        if (const QString shown = change.shown(); shown != change.oldText) gaveBack[i] = shown;
    }
    const int backLine = int(shell.logLines().size());
    const UpdateResult back = update();
    if (!screen) return closed();
    const Bytes after = imageBytes();
    const std::map<QString, QString> refusedBack = refusedFields(screen);
    const std::string log = listed(logLinesFrom(shell, backLine, false));
    trial.outcome = GiveBack::Tested;
    WriteSet writes(kept.size());
    declarationOf(c.code)->declare(writes);
    const Bytes named = namedBytes(kept, afterAway, after, writes);
    trial.bytesDiffer = named != kept;
    // Giving back that writes nothing leaves the fields with the other values.
    const bool wroteNothing = after == afterAway;
    const bool backOk = back == UpdateResult::Ok || (back == UpdateResult::None && !logsResult);
    const bool backJudged = backOk || screen->design().style == WorkerStyle::GoOnAfterRefusal;
    for (size_t i = 0; i < changes.size(); ++i) {
        const Change& change = changes[i];
        const bool wasRefused = namesChange(refusedUntouched, change);
        const std::string shown = "\"" + shortText(change.oldText).toStdString() + "\"";
        if (gaveBack[i]) {
            if (!wasRefused && checkedAll)
                trial.findings.push_back(
                    {change.where, "shows " + shown + ", and the untouched Update passes it, but " +
                                       "given back it shows \"" +
                                       shortText(*gaveBack[i]).toStdString() + "\""});
            continue;
        }
        if (namesChange(refusedBack, change)) {
            if (!wasRefused && checkedAll) {
                trial.findings.push_back(
                    {change.where, "shows " + shown +
                                       ", which the untouched Update passes, but given back it "
                                       "is refused (\"" +
                                       errorOf(refusedBack, change) + "\")"});
            }
            continue;
        }
        if (!backJudged) continue;
        if (wasRefused && !trial.bytesDiffer)
            trial.findings.push_back(
                {change.where, "shows " + shown + ", which the untouched Update refuses (\"" +
                                   errorOf(refusedUntouched, change) +
                                   "\"), but given back it is stored with the same bytes"});
    }
    if (wroteNothing && changes.size() == 1 && !namesChange(refusedBack, changes.front()) &&
        !gaveBack.front() && backOk)
        trial.findings.push_back(
            {changes.front().where,
             "shows \"" + shortText(changes.front().oldText).toStdString() + "\", given \"" +
                 shortText(changes.front().newText).toStdString() +
                 "\" and then its text back, the Update writes nothing: the field keeps the other "
                 "value (section, record, offset: untouched -> given back):" +
                 strayBytes(kept, after, WriteSet(kept.size())) + "\nthe log:" + log});
    // A refused Update may hold back a field whose partners it refused.
    trial.bytesDiffer = trial.bytesDiffer || (wroteNothing && backOk);
    if (trial.bytesDiffer && !wroteNothing && changes.size() == 1 &&
        !namesChange(refusedBack, changes.front()) && !gaveBack.front() && backJudged)
        trial.findings.push_back(
            {changes.front().where,
             "shows \"" + shortText(changes.front().oldText).toStdString() + "\", given \"" +
                 shortText(changes.front().newText).toStdString() + "\" and then its text back, " +
                 (back == UpdateResult::Ok ? "\"Update OK\"" : "the Update") +
                 " leaves other bytes than the untouched Update (section, record, offset: "
                 "untouched -> given back):" +
                 strayBytes(kept, named, WriteSet(kept.size())) + "\nthe log:" + log});
    closeScreen(screen);
    return trial;
}

void FaithfulNames::runRound(TestShell& shell, const SweepCase& c, int round, uint32_t base,
                             const TextPool& pool, NamesTally& tally) {
    const uint32_t seed = roundSeed(base, round, c);
    Rng rng(seed);
    // The sample DB file, a random image, the sample with some of the screen's bytes random and
    // with some of its values nudged, each as the loader leaves it.
    const int source = round % 4;
    const char* const kinds[] = {nullptr, nullptr,
                                 "sample DB file, some of the screen's bytes random",
                                 "sample DB file, some of the screen's values nudged"};
    const PinnedImage* pinned = round >= kFirstPinnedRound ? pinnedImage(c, round) : nullptr;
    const RoundName name{c,    round, source == 0 && !pinned,
                         seed, base,  pinned ? pinned->what : kinds[source]};
    Bytes image;
    if (pinned) {
        loadFileImage(sampleDbBytes(c.edition));
        pinned->place();
        image = imageBytes();
    } else if (source < 2) {
        loadFileImage(source == 0 ? sampleDbBytes(c.edition) : sweepImage(c.edition, seed));
        image = imageBytes();
    } else {
        image = source == 2 ? sampleWithRandomFields(c, seed) : sampleNudged(c, seed);
    }
    // The sample's first dozen stations are its keysets, single-line phones and console.
    const int stations = source != 1 ? std::min(NO_OF_STNS(), 12) : NO_OF_STNS();
    const RecordChoice record{1 + below(rng, stations), 1 + below(rng, 4), below(rng, 3)};
    const bool verbose = std::getenv("QVT_SWEEP_VERBOSE") != nullptr;
    std::set<QString> excluded = actionControls(c.code);
    const std::set<QString> emptyKeeps = emptyKeepingGrids(c.code);
    const std::string rerun = rerunRound(c, base, round);
    const ScreenHolder holder = holdScreen(nullptr);

    for (int attempt = 0; attempt < 4; ++attempt) {
        const size_t firstBox = shell.dialogs.transcript().size();
        std::vector<Change> changes;
        // A pinned image's field, or one to three of those that show a value.
        const ChangeDrawer draw = [&](bool untouchedOk) {
            // A blank, or a masked edit's literals alone ("-"), names no value.
            const auto namesNothing = [](const Change& change) {
                return !change.toggle &&
                       QString(change.oldText).remove(QLatin1Char('-')).trimmed().isEmpty();
            };
            if (pinned) {
                std::vector<Change> given;
                if (std::optional<Change> change =
                        typedChange(holder, pinned->control, pinned->other(), pinned->choose);
                    change && !namesNothing(*change))
                    given.push_back(std::move(*change));
                return given;
            }
            std::vector<Change> drawn = makeChanges(holder, rng, pool, excluded, emptyKeeps,
                                                    untouchedOk ? 1 + below(rng, 3) : 1);
            std::erase_if(drawn, namesNothing);
            return drawn;
        };
        Trial trial = giveAwayAndBack(shell, c, image, record, holder, changes, draw);
        if (trial.outcome != GiveBack::Tested && trial.findings.empty() &&
            trial.notTaken.isEmpty()) {
            ++tally.skipped[trial.why];
            if (verbose)
                std::printf("%s: skipped (%s)\n", describe(name).c_str(), trial.why.c_str());
            return;
        }
        if (trial.outcome != GiveBack::Tested) {
            for (const QString& where : trial.notTaken)
                excluded.insert(where);
            if (verbose)
                std::printf("%s: attempt %d not taken (%s)\n", describe(name).c_str(), attempt,
                            trial.why.c_str());
            if (trial.findings.empty()) continue;
        }
        // Changes made together whose image differs are made again one by one: each that leaves
        // other bytes alone is a finding.
        if (trial.outcome == GiveBack::Tested && trial.bytesDiffer && changes.size() > 1) {
            for (Change& change : changes) {
                std::vector<Change> alone{change};
                const Trial single =
                    giveAwayAndBack(shell, c, image, record, holder, alone, nullptr);
                for (const Finding& finding : single.findings)
                    if (std::none_of(trial.findings.begin(), trial.findings.end(),
                                     [&](const Finding& f) { return f.field == finding.field; }))
                        trial.findings.push_back(finding);
            }
        }
        std::string changed;
        for (const Change& change : changes)
            changed += "\n  " + change.where.toStdString() + ": \"" +
                       shortText(change.oldText).toStdString() + "\" -> \"" +
                       shortText(change.newText).toStdString() + "\" -> \"" +
                       shortText(change.oldText).toStdString() + "\"";
        std::string problems = exceptionBoxes(shell, firstBox);
        for (const Finding& finding : trial.findings) {
            if (const ExpectedFinding* expected =
                    expectedFinding(Property::FaithfulNames, c.code, finding.field)) {
                ++tally.expected;
                if (verbose)
                    std::printf("%s: expected finding on %s (%s): %s\n", describe(name).c_str(),
                                finding.field.toStdString().c_str(), expected->reason,
                                finding.what.c_str());
                continue;
            }
            problems +=
                "\n" +
                (finding.field.isEmpty() ? std::string() : finding.field.toStdString() + " ") +
                finding.what;
        }
        if (!problems.empty())
            ADD_FAILURE() << describe(name) << ", record (port " << record.port << ", CO line "
                          << record.coLine << ", item " << record.item << ")" << problems
                          << "\nvalues given and given back:" << changed << "\nrerun: " << rerun;
        else if (verbose)
            std::printf("%s: passed, values given and given back:%s\n", describe(name).c_str(),
                        changed.c_str());
        ++tally.tested;
        tally.fields += int(changes.size());
        return;
    }
    ++tally.skipped["every attempt refused or did not take"];
}

void FaithfulNames::runScreen(TestShell& shell, const SweepCase& c, uint32_t base) {
    const TextPool pool = harvestTexts(shell, c, base);
    NamesTally tally;
    std::vector<int> rounds = roundsToRun(int(envNumber("QVT_SWEEP_NAMES_ROUNDS", 4)));
    if (!std::getenv("QVT_SWEEP_ROUND") || !*std::getenv("QVT_SWEEP_ROUND"))
        for (int round = kFirstPinnedRound; pinnedImage(c, round); ++round)
            rounds.push_back(round);
    for (const int round : rounds)
        runRound(shell, c, round, base, pool, tally);
    reportStaleEntries(Property::FaithfulNames, c.code,
                       {"QVT_SWEEP_NAMES_ROUNDS", "QVT_SWEEP_NAMES_EVERY"});
    if (std::getenv("QVT_SWEEP_VERBOSE"))
        std::printf("%s screen %d: %d rounds tested, %d fields given back, %d expected "
                    "findings%s\n",
                    editionName(c.edition), c.code, tally.tested, tally.fields, tally.expected,
                    skippedRounds(tally.skipped).c_str());
}

TEST_P(FaithfulNames, ShownTextsStoreTheBytesTheyWereShownFor) {
    runPart(
        GetParam(), "QVT_SWEEP_NAMES_EVERY",
        [this](TestShell& shell, const SweepCase& c, uint32_t base) { runScreen(shell, c, base); });
}

INSTANTIATE_TEST_SUITE_P(Sweep, FaithfulNames, ::testing::ValuesIn(editParts()),
                         [](const ::testing::TestParamInfo<EditPart>& info) {
                             return editPartName(info.param);
                         });

} // namespace
