// Every screen that writes into a record named by a key the user types (a station or CO line
// number, a group's pilot, a table index) copies only what it showed. On the edition's sample DB
// file, a seeded random image and a mixed one in turn: a window shows record A (its key typed and
// Refresh, or its row chosen), B's key is typed without Enter and Update pressed with nothing
// touched; every other round a type or kind is first chosen anew in a box of the window without a
// Refresh (a group's type, in half of those rounds, that B holds). Then:
//  - no byte changes outside the fields the screen writes (tests/sweep/writes/), nor, on the
//    screens whose records are records of the image, outside record B;
//  - a window opened afresh on B shows what A's window showed when Update was pressed, but the
//    lists of members (an untouched list writes nothing, onto either record): B shows no list of
//    A's it did not show before (B's own members may show where they did not, a kind copied);
//    after "Update Fail" each of B's other entries shows A's value or what B showed before;
//  - a window opened afresh on A shows what it showed before.
// Failures name the screen, edition, image, A and B, and the command that runs the round again.
//
// Environment: QVT_SWEEP_SEED (base seed), QVT_SWEEP_COPY_ROUNDS (rounds per screen),
// QVT_SWEEP_ROUND (that round only), QVT_SWEEP_SCREEN (that screen code only), QVT_SWEEP_VERBOSE
// (what each round did). By default 24 rounds on every such screen, the images in turn, A's
// window untouched in three rounds of six and a kind chosen anew in the others; 200 rounds make
// a deeper run by hand.
#include "tests/sweep/sweepHarness.h"
#include "tests/sweep/userChanges.h"
#include "tests/sweep/writeSet.h"

#include "builds/screenList.h"
#include "dbimage/digitCodec.h"
#include "dbimage/numbering.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "shell/screenRegistry.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/userActions.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// What names a record of a screen.
enum class Keys {
    Pilot,   // a station group by its pilot number, shown by its row of the group list
    Station, // a station by its number
    CoLine,  // a CO line by its number
    Index,   // a table entry by its index
};

struct KeyedScreen {
    int code;
    const char* key; // the edit, or the editable combo box, the user types the key into
    Keys keys;
    int firstIndex = 0; // the indexes a user may type (Keys::Index)
    int lastIndex = 0;
    // The sections of records like B (groups, stations, CO lines, entries): a byte the copy
    // changes in one of them lies in record B. Bytes elsewhere (a table holding every record's
    // entry, a mark of the system's) are judged by the fields the screen writes and by A.
    std::vector<Sec> recordSections = {};
    // Controls that list the records, no field of one.
    std::vector<const char*> recordLists = {};
};

const KeyedScreen kKeyedScreens[] = {
    {.code = 501,
     .key = "Edit_GrpNumber",
     .keys = Keys::Pilot,
     .recordSections = {Sec::StnGroup},
     .recordLists = {"ListView2"}},
    {.code = 202,
     .key = "Edit_StationNumber",
     .keys = Keys::Station,
     .recordSections = {Sec::Station, Sec::ProtStation, Sec::ProtStation2}},
    {.code = 203,
     .key = "Edit_StationNumber",
     .keys = Keys::Station,
     .recordSections = {Sec::ProtStation}},
    {.code = 302,
     .key = "Edit_CONumber",
     .keys = Keys::CoLine,
     .recordSections = {Sec::CoLine, Sec::CoLine2, Sec::NetCoFeat}},
    {.code = 303,
     .key = "Edit_CONumber",
     .keys = Keys::CoLine,
     .recordSections = {Sec::CoLine, Sec::CoLine2}},
    {.code = 3147, .key = "Edit_CoNumber", .keys = Keys::CoLine, .recordSections = {Sec::CoLine}},
    {.code = 709, .key = "Edit_RIndex", .keys = Keys::Index, .firstIndex = 1, .lastIndex = 99},
    {.code = 711,
     .key = "Edit_Index",
     .keys = Keys::Index,
     .firstIndex = 0,
     .lastIndex = 999,
     .recordSections = {Sec::DidConv, Sec::RerouteDid}},
};

const KeyedScreen* keyedScreen(int code) {
    for (const KeyedScreen& s : kKeyedScreens)
        if (s.code == code) return &s;
    return nullptr;
}

// A record and the key that names it.
struct Named {
    int record = 0;
    QString key;
};

QString keyText(const KeyedScreen& s, int record) {
    switch (s.keys) {
    case Keys::Pilot:
        return QString::fromStdString(number_code_to_text(GetGroupPilotNumberRaw(record)));
    case Keys::Station:
        return NumberCellText(get_stn_logical_no(record));
    case Keys::CoLine:
    case Keys::Index:
        return QString::number(record);
    }
    return {};
}

// The records of the image a typed key names as themselves (a number two records share names
// the first), in order.
std::vector<Named> namedRecords(const KeyedScreen& s) {
    std::vector<Named> named;
    const auto add = [&](int record) {
        const QString key = keyText(s, record);
        if (!key.isEmpty()) named.push_back({record, key});
    };
    switch (s.keys) {
    case Keys::Pilot:
        for (int g = 1; g <= NO_OF_STN_GRP(); ++g) {
            int group = -1;
            const QString key = keyText(s, g);
            if (!key.startsWith(u'.') && key.size() <= 4 &&
                FindGroupByPilot(GetGroupPilotNumberRaw(g), &group) && group == g)
                add(g);
        }
        break;
    case Keys::Station:
        for (int port = 1; port <= NO_OF_STNS(); ++port)
            if (StationPortOf(keyText(s, port)) == port) add(port);
        break;
    case Keys::CoLine:
        for (int line = 1; line <= NO_OF_COLS(); ++line)
            add(line);
        break;
    case Keys::Index:
        for (int index = s.firstIndex; index <= s.lastIndex; ++index)
            add(index);
        break;
    }
    return named;
}

QLineEdit* keyEdit(ProgrammingScreen* screen, const KeyedScreen& s) {
    QWidget* key = screen->findChild<QWidget*>(QString::fromLatin1(s.key));
    if (auto* edit = dynamic_cast<QLineEdit*>(key)) return edit;
    if (auto* combo = dynamic_cast<ComboBox*>(key)) return combo->lineEdit();
    return nullptr;
}

// The window of the screen showing a record: its row of the group list chosen, or its key typed
// and Refresh pressed; nullptr when the window shows none or cannot write it.
ProgrammingScreen* openShowing(TestShell& shell, const SweepCase& c, const KeyedScreen& s,
                               const Named& record) {
    registerScreens();
    shell.main->InfoMemo->clearLines();
    QPointer<ProgrammingScreen> screen = openScreenByMenu(shell, c.code);
    if (!screen) return nullptr;
    if (s.keys == Keys::Pilot) {
        auto* list = screen->findChild<ListView*>(QStringLiteral("ListView2"));
        for (int row = 0; list && row < list->count(); ++row)
            if (list->caption(row) == record.key) {
                QAbstractItemView* view = list->view();
                const QModelIndex index = view->model()->index(row, 0);
                view->scrollTo(index);
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                  view->visualRect(index).center());
                break;
            }
    } else if (QLineEdit* key = keyEdit(screen, s)) {
        typeText(key, record.key);
        screen->RefreshBtnClick();
    }
    if (!screen || !screen->updateButton()->isEnabled() || !screen->updateButton()->isVisible() ||
        !screen->refusals().empty()) {
        closeScreen(screen);
        return nullptr;
    }
    if (s.keys == Keys::Pilot &&
        screen->findChild<QLineEdit*>(QString::fromLatin1(s.key))->text() != record.key) {
        closeScreen(screen);
        return nullptr;
    }
    return screen;
}

// What a window shows, but its key and the lists of records.
ShownControls fieldsShown(const ProgrammingScreen* screen, const KeyedScreen& s) {
    ShownControls shown;
    for (auto& [entry, text] : shownControls(screen)) {
        const QString control = entry.section(u'[', 0, 0).section(u'#', 0, 0);
        bool left = control == QLatin1String(s.key);
        for (const char* list : s.recordLists)
            left = left || control == QLatin1String(list);
        if (!left) shown.emplace_back(entry, text);
    }
    return shown;
}

// The entries of the lists of members (list views and list boxes): "ListView1[2]" and the like.
bool isListEntry(const ProgrammingScreen* screen, const QString& entry) {
    const QString control = entry.section(u'[', 0, 0).section(u'#', 0, 0);
    const QWidget* list = screen->findChild<QWidget*>(control);
    return entry.contains(u'[') &&
           (dynamic_cast<const ListView*>(list) || dynamic_cast<const ListBox*>(list));
}

// A box the user chooses a type or kind in: shown, taking input, an item chosen and others to
// choose, no grid's drop-down and no key; the group type box first where the window has one.
ComboBox* kindBox(ProgrammingScreen* screen, const KeyedScreen& s, Rng& rng) {
    std::vector<ComboBox*> boxes;
    for (ComboBox* combo : screen->findChildren<ComboBox*>()) {
        if (!usable(combo, screen) || isDropDown(combo) ||
            combo->objectName() == QLatin1String(s.key) || combo->itemCount() < 2)
            continue;
        if (combo->objectName() == QLatin1String("ComboBox_GrpType") && below(rng, 2)) return combo;
        boxes.push_back(combo);
    }
    return boxes.empty() ? nullptr : boxes[size_t(below(rng, int(boxes.size())))];
}

// Up to ten bytes changed in a record other than B of the screen's record sections.
std::string outsideRecord(const Bytes& before, const Bytes& after, const KeyedScreen& s,
                          int record) {
    std::string found;
    int count = 0;
    for (size_t i = 0; i < before.size() && count < 10; ++i) {
        if (before[i] == after[i]) continue;
        const std::optional<ImagePlace> place = placeOf(i);
        if (!place || place->record == record ||
            std::find(s.recordSections.begin(), s.recordSections.end(), place->section) ==
                s.recordSections.end())
            continue;
        ++count;
        char line[160];
        std::snprintf(line, sizeof line, "\n  %s record %d +%d: %02X -> %02X",
                      sectionName(place->section), place->record, int(place->offset), before[i],
                      after[i]);
        found += line;
    }
    return found;
}

std::string compared(const ShownControls& expected, const ShownControls& shown,
                     const QStringList& entries) {
    return shownDifferences(expected, shown, entries);
}

class TypedKeyCopy : public ::testing::TestWithParam<Edition> {
protected:
    void runRound(TestShell& shell, const SweepCase& c, const KeyedScreen& s, int round,
                  uint32_t base);
};

void TypedKeyCopy::runRound(TestShell& shell, const SweepCase& c, const KeyedScreen& s, int round,
                            uint32_t base) {
    const uint32_t seed = roundSeed(base, round, c);
    Rng rng(seed);
    RoundName name{c, round, round % 3 == 0, seed, base};
    Bytes image = turnImage(c, round, seed, base, name);
    const bool kindChosen = round / 3 % 2 == 1;
    const bool verbose = std::getenv("QVT_SWEEP_VERBOSE") != nullptr;
    loadFileImage(image);
    const std::vector<Named> named = namedRecords(s);
    if (named.size() < 2) return;
    // Most often records of a screen's first rows, where the samples hold what they define.
    const auto draw = [&] {
        const int n = int(named.size());
        return named[size_t(below(rng, below(rng, 2) ? std::min(n, 6) : n))];
    };
    // A group of a type that has a tab most often: an N/A group shows nothing to copy.
    Named a = draw();
    if (s.keys == Keys::Pilot) {
        std::vector<Named> typed;
        for (const Named& n : named)
            if (const int type = get_grp_hunt_type(n.record); type >= 1 && type <= 7)
                typed.push_back(n);
        if (!typed.empty() && below(rng, 4) != 0) a = typed[size_t(below(rng, int(typed.size())))];
    }
    Named b = draw();
    for (int tries = 0; tries < 8 && b.record == a.record; ++tries)
        b = draw();
    if (b.record == a.record) return;
    // A group of A's type most often, which takes the copy; a group of another type refuses it.
    // Where a type is chosen anew in the box, B holds that type in half the rounds: the window
    // must then refuse the copy for the type its tab was not filled for, not for B's type.
    int chosenType = -1;
    if (s.keys == Keys::Pilot && kindChosen && below(rng, 2)) {
        const int types = activeEdition() == Edition::OKAZU ? 7 : 8;
        const int typeOfA = get_grp_hunt_type(a.record);
        chosenType = below(rng, types - 1);
        if (chosenType >= typeOfA) ++chosenType;
        image = changedFile(image, [&] { set_grp_hunt_type(b.record, uint8_t(chosenType)); });
    } else if (s.keys == Keys::Pilot && below(rng, 4) != 0) {
        const int type = get_grp_hunt_type(a.record);
        image = changedFile(image, [&] { set_grp_hunt_type(b.record, uint8_t(type)); });
    }
    const std::string which = ", A " + std::to_string(a.record) + " (" + a.key.toStdString() +
                              "), B " + std::to_string(b.record) + " (" + b.key.toStdString() +
                              ")" + (kindChosen ? ", a kind chosen first" : "");
    const std::string rerun = rerunRound(c, base, round);
    const size_t firstBox = shell.dialogs.transcript().size();

    // What B and A show before the copy.
    loadFileImage(image);
    QPointer<ProgrammingScreen> screen = openShowing(shell, c, s, b);
    if (!screen) return;
    const ShownControls bBefore = fieldsShown(screen, s);
    closeScreen(screen);
    screen = openShowing(shell, c, s, a);
    if (!screen) return;
    const ShownControls aBefore = fieldsShown(screen, s);

    std::string made;
    if (kindChosen) {
        ComboBox* box = chosenType >= 0
                            ? screen->findChild<ComboBox*>(QStringLiteral("ComboBox_GrpType"))
                            : kindBox(screen, s, rng);
        if (!box) {
            closeScreen(screen);
            return;
        }
        std::vector<int> items = otherItems(box, box->text());
        if (chosenType >= 0) {
            if (std::find(items.begin(), items.end(), chosenType) == items.end()) {
                closeScreen(screen);
                return;
            }
            items = {chosenType};
        }
        if (items.empty()) {
            closeScreen(screen);
            return;
        }
        const int item = items[size_t(below(rng, int(items.size())))];
        made = ", " + box->objectName().toStdString() + " \"" + box->text().toStdString() +
               "\" -> \"" + box->itemText(item).toStdString() + "\"";
        chooseComboItem(box, item);
        if (!screen) return;
    }
    const ShownControls aShown = fieldsShown(screen, s);
    QLineEdit* key = keyEdit(screen, s);
    if (!key) {
        closeScreen(screen);
        return;
    }
    typeText(key, b.key);
    const Bytes before = imageBytes();
    const int line = int(shell.logLines().size());
    screen->updateButton()->click();
    const UpdateResult result = updateResult(shell, line);
    const std::string log = listed(logLinesFrom(shell, line, false));
    const Bytes after = imageBytes();
    closeScreen(screen);

    std::string problems = exceptionBoxes(shell, firstBox);
    if (const ScreenWrites* writes = declarationOf(c.code)) {
        WriteSet set(after.size());
        writes->declare(set);
        if (const std::string stray = strayBytes(before, after, set); !stray.empty())
            problems += "\nbytes outside the screen's fields changed:" + stray;
    }
    if (!s.recordSections.empty())
        if (const std::string stray = outsideRecord(before, after, s, b.record); !stray.empty())
            problems += "\nbytes of another record than B changed:" + stray;

    // B shows what A's window showed, but its own lists of members; refused, an entry may show
    // what B showed before.
    screen = openShowing(shell, c, s, b);
    if (screen) {
        const ShownControls bAfter = fieldsShown(screen, s);
        const std::map<QString, QString> was(bBefore.begin(), bBefore.end());
        const std::map<QString, QString> now(bAfter.begin(), bAfter.end());
        QStringList wrong;
        QStringList keptLists;
        for (const QString& entry : changedEntries(aShown, bAfter)) {
            if (isListEntry(screen, entry)) continue;
            // An entry a window shows on B neither before nor after is unchanged too.
            const auto value = [&entry](const std::map<QString, QString>& shown) {
                const auto at = shown.find(entry);
                return at == shown.end() ? std::optional<QString>() : at->second;
            };
            const bool unchanged = value(now) == value(was);
            if (result == UpdateResult::Fail && unchanged) continue;
            wrong << entry;
        }
        // A list of A's that B shows now, and did not before, was copied. (B's own members may
        // show where they did not, once a kind is copied.)
        QStringList copiedLists;
        for (const QString& entry : changedEntries(bBefore, bAfter))
            if (isListEntry(screen, entry) && !copiedLists.contains(entry.section(u'[', 0, 0)))
                copiedLists << entry.section(u'[', 0, 0);
        for (const QString& list : copiedLists) {
            const auto entriesOf = [&list](const ShownControls& shown) {
                QStringList entries;
                for (const auto& [entry, text] : shown)
                    if (entry.section(u'[', 0, 0) == list) entries << text;
                return entries;
            };
            const QStringList ofA = entriesOf(aShown);
            const QStringList now = entriesOf(bAfter);
            if (ofA.isEmpty() || now.mid(0, ofA.size()) != ofA) continue;
            for (const QString& entry : changedEntries(bBefore, bAfter))
                if (entry.section(u'[', 0, 0) == list) keptLists << entry;
        }
        if (!wrong.isEmpty())
            problems += "\na window on B then shows other than A's window showed (A's -> B's):" +
                        compared(aShown, bAfter, wrong);
        if (!keptLists.isEmpty())
            problems += "\nA's untouched list of members was copied onto B (before -> after):" +
                        compared(bBefore, bAfter, keptLists);
        closeScreen(screen);
    } else if (result == UpdateResult::Ok) {
        problems += "\na window on B shows no record after \"Update OK\"";
    }
    // A shows what it showed before.
    screen = openShowing(shell, c, s, a);
    if (screen) {
        if (const std::string changed = shownDifferences(aBefore, fieldsShown(screen, s));
            !changed.empty())
            problems += "\na window on A then shows other than before:" + changed;
        closeScreen(screen);
    }
    if (!problems.empty())
        ADD_FAILURE() << describe(name) << which << made << problems
                      << "\nthe copy's Update logged:" << log << "\nrerun: " << rerun;
    else if (verbose)
        std::printf("%s%s%s: %s\n", describe(name).c_str(), which.c_str(), made.c_str(),
                    result == UpdateResult::Ok     ? "copied"
                    : result == UpdateResult::Fail ? "refused"
                                                   : "no result");
}

TEST_P(TypedKeyCopy, UpdateIntoATypedKeyCopiesWhatTheWindowShowed) {
    const Edition edition = GetParam();
    const uint32_t base = envNumber("QVT_SWEEP_SEED", 1);
    const int only = int(envNumber("QVT_SWEEP_SCREEN", 0));
    const int rounds = sweepRounds("QVT_SWEEP_COPY_ROUNDS", 24);
    keepImagesInHeap();
    sampleDbBytes(edition); // made before the shell: making it resets the session
    TestShell shell(edition);
    answerYes(shell.dialogs);
    for (const SweepCase& c : sweepCases(edition)) {
        const KeyedScreen* s = keyedScreen(c.code);
        if (!s || (only && c.code != only)) continue;
        for (const int round : roundsToRun(rounds))
            runRound(shell, c, *s, round, base);
    }
}

INSTANTIATE_TEST_SUITE_P(Sweep, TypedKeyCopy, ::testing::ValuesIn(sweepEditions()),
                         [](const ::testing::TestParamInfo<Edition>& info) {
                             return std::string(editionName(info.param));
                         });

} // namespace
