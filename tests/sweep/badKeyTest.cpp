// Every screen whose record is named by a key the user types or chooses (a station or CO line
// number, a table index, a group, a zone, a COS type and level, a TEGX board's slot) acts on
// nothing once a Refresh of a key that names no record has run. Each round puts the screen on a
// record A (key and Refresh), then sets the key to a text that names none ("1q", one before the
// first record, one past the last, empty; a list that takes no typing to nothing chosen, and a
// slot box its up-down steps to a slot without the TEGX board, refreshed by the button) and
// refreshes it by Enter in the key (where Enter runs Refresh) or by the Refresh button. That
// Refresh must not log "Query OK" and must leave Update disabled. Then every enabled button,
// up-down arrow and pop-up entry of the window is pressed in turn: on the window as it stands,
// and after the key of another record B typed (or its item chosen) without Enter. No byte of the
// image may change and no exception box may show. A press that shows a record (an up-down arrow
// that steps the key runs Refresh) ends that window: the next press starts on a window set up
// afresh. Rounds take in turn the edition's sample DB file, a seeded random image and a mixed one
// (see mixedImage); each round tries every bad key, refreshed by Enter or by the button in turn
// from round to round.
//
// Environment: QVT_SWEEP_SEED (base seed), QVT_SWEEP_BADKEY_ROUNDS (rounds per screen, 3 by
// default), QVT_SWEEP_BADKEY_EVERY (every n-th screen only), QVT_SWEEP_ROUND (that round only),
// QVT_SWEEP_SCREEN (that screen code only), QVT_SWEEP_VERBOSE (each screen's actions).
#include "tests/sweep/presses.h"
#include "tests/sweep/sweepHarness.h"
#include "tests/sweep/userChanges.h"
#include "tests/sweep/writeSet.h"

#include "builds/screenList.h"
#include "dbimage/boardTables.h"
#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "shell/screenRegistry.h"
#include "shell/screenTable.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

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

// What a key names: a station by its number, a CO line, a position of the up-down beside it, an
// item of its list, a slot holding the TEGX board (a read-only box its up-down steps; the KAZU
// switches' box names their one slot whatever it shows).
enum class KeyNames { Stations, CoLines, UpDownPositions, Items, TegxSlots };

bool kazuEdition() {
    return activeEdition() == Edition::Office || activeEdition() == Edition::OKAZU;
}

struct KeyedScreen {
    int code;
    const char* key;
    KeyNames names;
};

// clang-format off
const KeyedScreen kKeyedScreens[] = {
    {202,   "Edit_StationNumber",   KeyNames::Stations},
    {203,   "Edit_StationNumber",   KeyNames::Stations},
    {302,   "Edit_CONumber",        KeyNames::CoLines},
    {303,   "Edit_CONumber",        KeyNames::CoLines},
    {605,   "ComboBox_Index",       KeyNames::Items},
    {901,   "Edit_Board_Index",     KeyNames::TegxSlots},
    {709,   "Edit_RIndex",          KeyNames::UpDownPositions},
    {711,   "Edit_Index",           KeyNames::UpDownPositions},
    {713,   "ComboBox_Grp",         KeyNames::Items},
    {1401,  "Edit_Board_Index",     KeyNames::TegxSlots},
    {2130,  "ComboBox_Cos_Level",   KeyNames::Items},
    {2130,  "ComboBox_Cos_Type",    KeyNames::Items},
    {3147,  "Edit_CoNumber",        KeyNames::CoLines},
    {13385, "CP_cmb_Zone",          KeyNames::Items},
};
// clang-format on

// Controls named like a record's key that name none a Refresh shows, with why.
const ListedControl kNoKeys[] = {
    {2125, "Edit_StationNumber",
     "Copy DSS Button has no Refresh: its Update copies the buttons of the station its edit names"},
    {7237, "Edit_Index", "the CLI entry's table index: a field of the entry, not its key"},
    {1201, "ComboBox_Payment_Idx",
     "the bin whose name Hotel Attributes shows: the window's record is the system's, which every "
     "Refresh shows; with no bin chosen the name box takes no input"},
    {1402, "Edit_Index",
     "a read-only bin number its up-down steps: no key is typed there (the record walk steps it)"},
    {12307, "Edit_Board_Index",
     "a read-only part-time fee bin its up-down steps: every bin is a record (the record walk "
     "steps it)"},
};

// The names of the controls that may be a record's key.
const std::vector<QString>& keyLikeNames() {
    static const std::vector<QString> names = [] {
        std::vector<QString> all;
        for (const char* name : recordControlNames())
            all.push_back(QString::fromLatin1(name));
        for (const KeyedScreen& k : kKeyedScreens)
            if (std::find(all.begin(), all.end(), QLatin1String(k.key)) == all.end())
                all.push_back(QString::fromLatin1(k.key));
        return all;
    }();
    return names;
}

QWidget* keyOf(ProgrammingScreen& screen, const KeyedScreen& k) {
    return screen.findChild<QWidget*>(QLatin1String(k.key));
}

// The records the key names now: ports with a number of their own, lines, positions, items.
std::vector<int> namedRecords(ProgrammingScreen& screen, const KeyedScreen& k) {
    std::vector<int> records;
    const auto span = [&](int first, int last) {
        for (int r = first; r <= last; ++r)
            records.push_back(r);
    };
    switch (k.names) {
    case KeyNames::Stations:
        for (int port = 1; port <= NO_OF_STNS(); ++port)
            if (StationPortOf(
                    QString::fromStdString(number_code_to_text(get_stn_logical_no(port)))) == port)
                records.push_back(port);
        break;
    case KeyNames::CoLines:
        span(1, NO_OF_COLS());
        break;
    case KeyNames::UpDownPositions:
        if (auto* upDown = dynamic_cast<UpDown*>(screen.findChild<QWidget*>("UpDown1")))
            span(upDown->minimum(), upDown->maximum());
        break;
    case KeyNames::Items:
        if (auto* combo = dynamic_cast<ComboBox*>(keyOf(screen, k)))
            span(0, combo->itemCount() - 1);
        break;
    case KeyNames::TegxSlots:
        for (int slot = 1; slot <= NO_OF_SLOTS(); ++slot)
            if (kazuEdition() || get_tbl_slot_board_id(slot) == kTegxBoardId)
                records.push_back(slot);
        break;
    }
    return records;
}

// The key's text for a record.
QString keyTextOf(ProgrammingScreen& screen, const KeyedScreen& k, int record) {
    switch (k.names) {
    case KeyNames::Stations:
        return QString::fromStdString(number_code_to_text(get_stn_logical_no(record)));
    case KeyNames::CoLines:
    case KeyNames::UpDownPositions:
    case KeyNames::TegxSlots:
        return QString::number(record);
    case KeyNames::Items:
        if (auto* combo = dynamic_cast<ComboBox*>(keyOf(screen, k))) return combo->items()[record];
        break;
    }
    return {};
}

// Names a record before a Refresh, as code does: no event fires.
void putRecordKey(ProgrammingScreen& screen, const KeyedScreen& k, int record) {
    QWidget* key = keyOf(screen, k);
    if (auto* combo = dynamic_cast<ComboBox*>(key))
        combo->setItemIndex(record);
    else if (auto* edit = dynamic_cast<Edit*>(key))
        edit->setText(keyTextOf(screen, k, record));
}

struct NoRecordKey {
    QString text;
    std::string label;
    bool nothingChosen = false; // a list that takes no typing: its item set to none
    bool stepped = false;       // a box only its up-down sets: put in as a step leaves it
};

// The texts that name no record: "1q", one before the first and one past the last record (where
// the records are numbers), empty; for a list that takes no typing, nothing chosen.
std::vector<NoRecordKey> badKeysOf(ProgrammingScreen& screen, const KeyedScreen& k) {
    auto* combo = dynamic_cast<ComboBox*>(keyOf(screen, k));
    if (combo && !combo->isEditable()) return {{QString(), "nothing chosen", true}};
    if (k.names == KeyNames::TegxSlots) {
        const std::vector<int> tegx = namedRecords(screen, k);
        for (int slot = 1; slot <= NO_OF_SLOTS(); ++slot)
            if (std::find(tegx.begin(), tegx.end(), slot) == tegx.end())
                return {{QString::number(slot),
                         "slot " + std::to_string(slot) + " without the TEGX board", false, true}};
        return {};
    }
    std::vector<int> numbers;
    if (k.names == KeyNames::Items) {
        for (const QString& item : combo->items())
            if (const std::optional<int> n = DecimalValue(item)) numbers.push_back(*n);
    } else {
        for (const int record : namedRecords(screen, k))
            if (const std::optional<int> n = DecimalValue(keyTextOf(screen, k, record)))
                numbers.push_back(*n);
    }
    std::vector<NoRecordKey> keys = {{QStringLiteral("1q"), "not a number"}};
    if (!numbers.empty()) {
        const auto [low, high] = std::minmax_element(numbers.begin(), numbers.end());
        const std::set<int> named(numbers.begin(), numbers.end());
        if (!named.contains(*low - 1))
            keys.push_back({QString::number(*low - 1), "one before the first"});
        if (!named.contains(*high + 1))
            keys.push_back({QString::number(*high + 1), "one past the last"});
    }
    keys.push_back({QString(), "empty"});
    for (NoRecordKey& key : keys)
        if (!key.nothingChosen && !key.text.isEmpty())
            key.label = "\"" + key.text.toStdString() + "\" (" + key.label + ")";
    return keys;
}

// The line edit a user types the key into; nullptr for a list that takes no typing.
QLineEdit* typedKey(QWidget* key) {
    if (auto* combo = dynamic_cast<ComboBox*>(key)) return combo->lineEdit();
    return dynamic_cast<QLineEdit*>(key);
}

// The screen opened as the menu tree opens it, without the Refresh some screens run on opening,
// its other record controls named as nameRecord names them.
ProgrammingScreen* openKeyed(TestShell& shell, const SweepCase& c) {
    registerScreens();
    shell.main->InfoMemo->clearLines();
    if (const ScreenRow* row = screenRowOf(c.code); row && row->formName)
        if (ScreenClass* screen = screenClassOf(QString::fromLatin1(row->formName)))
            screen->refresh = nullptr;
    ProgrammingScreen* screen = openScreenByMenu(shell, c.code);
    if (screen) nameRecord(*screen);
    return screen;
}

// How the bad key is refreshed.
enum class KeyRefresh { Enter, Button };

// One try: the screen on record A, the bad key put in and refreshed, B's key typed or not.
struct BadKeyTry {
    const NoRecordKey* key;
    KeyRefresh refresh;
    bool otherKey; // B's key typed (or its item chosen) without Enter
    int a;
    int b;

    std::string text() const {
        return std::string("key ") + key->label + " after record " + std::to_string(a) +
               (refresh == KeyRefresh::Enter ? ", Enter" : ", Refresh") +
               (otherKey ? ", then record " + std::to_string(b) + "'s key without Enter" : "");
    }
};

// What setting up a try came to.
enum class SetUp {
    Ready,     // the window acts on the bad key's Refresh, as the try asks
    NotTaken,  // the key does not take the text typed, or Enter runs no Refresh there
    Refreshed, // choosing B's item ran a Refresh: no key typed without Enter
    NotShownA, // record A could not be shown
};

// The window of a try, up to the press; the findings of the bad key's Refresh where asked.
SetUp setUpTry(TestShell& shell, QPointer<ProgrammingScreen>& screen, const SweepCase& c,
               const KeyedScreen& k, const BadKeyTry& t, std::vector<std::string>* findings) {
    screen = openKeyed(shell, c);
    if (!screen) return SetUp::NotShownA;
    putRecordKey(*screen, k, t.a);
    screen->RefreshBtnClick();
    if (!screen->updateButton()->isEnabled()) return SetUp::NotShownA;
    QCoreApplication::sendPostedEvents();
    QWidget* key = keyOf(*screen, k);
    // What the bad key's Refresh logs: a key that runs Refresh as it changes refreshes it with its
    // last keystroke.
    int line = int(shell.logLines().size());
    size_t box = shell.dialogs.transcript().size();
    if (t.key->nothingChosen) {
        dynamic_cast<ComboBox*>(key)->setItemIndex(-1);
    } else if (t.key->stepped) {
        dynamic_cast<Edit*>(key)->setText(t.key->text);
    } else {
        QLineEdit* typed = typedKey(key);
        if (typed->isReadOnly()) return SetUp::NotTaken;
        const QString& text = t.key->text;
        if (text.isEmpty()) {
            typeText(typed, text);
        } else {
            typeText(typed, text.chopped(1));
            line = int(shell.logLines().size());
            box = shell.dialogs.transcript().size();
            typed->insert(text.right(1));
        }
        if (!screen) return SetUp::NotShownA;
        if (typed->text() != text) return SetUp::NotTaken;
    }
    if (t.refresh == KeyRefresh::Enter) {
        focusOn(key);
        QTest::keyClick(typedKey(key) ? static_cast<QWidget*>(typedKey(key)) : key, Qt::Key_Return);
        if (!screen) return SetUp::NotTaken;
        // Enter that logs nothing and shows nothing ran no Refresh: the key only holds the text.
        if (int(shell.logLines().size()) == line && shell.dialogs.transcript().size() == box)
            return SetUp::NotTaken;
    } else {
        clickOn(screen->refreshButton());
    }
    if (findings) {
        if (logLinesFrom(shell, line, false).filter(kQueryOk).size() > 0)
            findings->push_back(t.text() + ": the Refresh logged \"Query OK\"");
        if (screen && screen->updateButton()->isEnabled())
            findings->push_back(t.text() + ": Update is enabled after the Refresh");
    }
    if (!screen) return SetUp::NotShownA;
    if (t.otherKey) {
        // A step of the up-down runs Refresh: no other slot stands in the box without one.
        if (t.key->stepped) return SetUp::Refreshed;
        const int before = int(shell.logLines().size());
        if (auto* combo = dynamic_cast<ComboBox*>(key); combo && !combo->isEditable())
            chooseComboItem(combo, t.b);
        else
            typeText(typedKey(key), keyTextOf(*screen, k, t.b));
        QCoreApplication::sendPostedEvents();
        if (!screen || logLinesFrom(shell, before, false).filter(kQueryOk).size() > 0)
            return SetUp::Refreshed;
    }
    return SetUp::Ready;
}

struct BadKeyTally {
    int actions = 0;
    std::vector<std::string> findings;
    std::map<std::string, int> skipped;
};

// Every press on windows set up for the try; a window that a press writes through, shows a record
// on or closes is set up afresh for the next press.
void pressAll(TestShell& shell, const SweepCase& c, const KeyedScreen& k, const BadKeyTry& t,
              const Bytes& image, BadKeyTally& tally) {
    loadFileImage(image);
    const Bytes loaded = imageBytes();
    QPointer<ProgrammingScreen> screen;
    std::vector<std::string> refreshFindings;
    // The bad key's Refresh is judged once, on the try without B's key.
    const SetUp first = setUpTry(shell, screen, c, k, t, t.otherKey ? nullptr : &refreshFindings);
    tally.findings.insert(tally.findings.end(), refreshFindings.begin(), refreshFindings.end());
    if (first != SetUp::Ready) {
        closeScreen(screen);
        const char* why = first == SetUp::NotTaken    ? "the key takes no such text by that way"
                          : first == SetUp::Refreshed ? "choosing another item runs Refresh"
                                                      : "record A not shown";
        ++tally.skipped[why];
        return;
    }
    std::set<QString> exempt;
    const std::vector<Press> presses = pressesOf(screen, exempt);
    bool ready = true; // the window stands as the try left it
    for (size_t i = 0; i < presses.size(); ++i) {
        if (!ready && setUpTry(shell, screen, c, k, t, nullptr) != SetUp::Ready) break;
        ready = true;
        const size_t box = shell.dialogs.transcript().size();
        const bool wasHeld = !screen->updateButton()->isEnabled();
        pressOnce(screen, presses[i]);
        QCoreApplication::sendPostedEvents();
        ++tally.actions;
        const Bytes after = imageBytes();
        std::string problems = exceptionBoxes(shell, box);
        if (const std::string changed = strayBytes(loaded, after, WriteSet(after.size()));
            !changed.empty())
            problems += "\nbytes changed (section, record, offset: old -> new):" + changed;
        if (!problems.empty())
            tally.findings.push_back("press " + presses[i].label + ", " + t.text() + problems);
        // The next press needs a window as the try left it.
        if (!problems.empty() || !screen || (wasHeld && screen->updateButton()->isEnabled())) {
            closeScreen(screen);
            if (after != loaded) loadFileImage(image);
            ready = false;
        }
    }
    closeScreen(screen);
}

void badKeyScreen(TestShell& shell, const SweepCase& c, uint32_t base) {
    std::vector<const KeyedScreen*> keys;
    for (const KeyedScreen& k : kKeyedScreens)
        if (k.code == c.code) keys.push_back(&k);
    if (keys.empty()) {
        // A screen without a listed key must have no control that looks like one.
        QPointer<ProgrammingScreen> screen = openKeyed(shell, c);
        if (!screen) return;
        const std::set<QString> noKeys = listedControls(kNoKeys, c.code);
        for (const QString& name : keyLikeNames()) {
            auto* control = screen->findChild<QWidget*>(name);
            if ((dynamic_cast<Edit*>(control) || dynamic_cast<ComboBox*>(control)) &&
                !noKeys.contains(name))
                ADD_FAILURE() << editionName(c.edition) << " screen " << c.code << " has "
                              << name.toStdString()
                              << ", which may name a record, but the bad key table lists it not";
        }
        closeScreen(screen);
        return;
    }
    const int rounds = int(envNumber("QVT_SWEEP_BADKEY_ROUNDS", 3));
    for (const int round : roundsToRun(rounds)) {
        const uint32_t seed = roundSeed(base, round, c);
        Rng rng(seed);
        RoundName name{c, round, false, seed, base};
        const Bytes image = turnImage(c, round, seed, base, name);
        BadKeyTally tally;
        for (const KeyedScreen* k : keys) {
            loadFileImage(image);
            QPointer<ProgrammingScreen> screen = openKeyed(shell, c);
            if (!screen) {
                ADD_FAILURE() << describe(name) << ": the screen did not open";
                return;
            }
            const std::vector<NoRecordKey> badKeys = badKeysOf(*screen, *k);
            std::vector<int> records = namedRecords(*screen, *k);
            closeScreen(screen);
            // A slot box is stepped, never typed: one slot to show serves it.
            if (records.size() < (k->names == KeyNames::TegxSlots ? 1u : 2u)) continue;
            // Half the rounds start among the first records, where the sample keeps its
            // configured ones.
            const auto draw = [&] {
                const int n = int(records.size());
                return records[size_t(below(rng, below(rng, 2) ? std::min(8, n) : n))];
            };
            for (size_t i = 0; i < badKeys.size(); ++i) {
                const int a = draw();
                int b = draw();
                while (b == a && records.size() > 1)
                    b = records[size_t(below(rng, int(records.size())))];
                // A list that takes no typing and a stepped box run no Refresh on Enter: the button
                // refreshes them.
                const KeyRefresh refresh =
                    !badKeys[i].nothingChosen && !badKeys[i].stepped && (i + size_t(round)) % 2 == 0
                        ? KeyRefresh::Enter
                        : KeyRefresh::Button;
                for (const bool otherKey : {false, true})
                    pressAll(shell, c, *k, {&badKeys[i], refresh, otherKey, a, b}, image, tally);
            }
        }
        if (!tally.findings.empty()) {
            const std::string test =
                std::string("Sweep/BadKey.") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
            ADD_FAILURE() << describe(name) << ", a key that names no record, " << tally.actions
                          << " actions, " << tally.findings.size()
                          << " findings:" << listedFindings(tally.findings) << "\nrerun: "
                          << rerunCommand("QVT_SWEEP_SEED=" + std::to_string(base) +
                                              " QVT_SWEEP_SCREEN=" + std::to_string(c.code) +
                                              " QVT_SWEEP_ROUND=" + std::to_string(round),
                                          test);
        }
        if (std::getenv("QVT_SWEEP_VERBOSE"))
            std::printf("%s: %d actions, %zu findings%s\n", describe(name).c_str(), tally.actions,
                        tally.findings.size(), skippedRounds(tally.skipped).c_str());
    }
}

class BadKey : public ::testing::TestWithParam<EditPart> {};

TEST_P(BadKey, AKeyThatNamesNoRecordLeavesNothingToActOn) {
    runPart(GetParam(), "QVT_SWEEP_BADKEY_EVERY", badKeyScreen);
}

INSTANTIATE_TEST_SUITE_P(Sweep, BadKey, ::testing::ValuesIn(editParts()),
                         [](const ::testing::TestParamInfo<EditPart>& info) {
                             return editPartName(info.param);
                         });

} // namespace
