// Every screen that shows one of many records (a station, a CO line, a table, an entry, a slot, a
// bin), moved from record A to record B as a user moves it, shows and writes what a window opened
// fresh on B shows and writes: every visible control shows the same, and an untouched Update logs
// the same result line and leaves the same image. A fresh window whose Refresh cannot show B keeps
// Update disabled: the walked one must then write nothing and not log "Update OK". Rounds take in
// turn the edition's sample DB file, a seeded random image and a mixed one (the sample with random
// records over every other record, see mixedImage); each round walks every way of moving the
// screen offers once, between two records drawn from the round's seed: every up-down that steps a
// number is walked by its arrows alone as well.
//
// Environment: QVT_SWEEP_SEED (base seed), QVT_SWEEP_WALK_ROUNDS (rounds per screen),
// QVT_SWEEP_WALK_EVERY (every n-th screen only), QVT_SWEEP_ROUND (that round only),
// QVT_SWEEP_SCREEN (that screen code only), QVT_SWEEP_VERBOSE (each walk). By default 3 rounds
// on every screen, one of each kind of image, times QVT_SWEEP_DEPTH.
#include "tests/sweep/sweepHarness.h"
#include "tests/sweep/userChanges.h"
#include "tests/sweep/writeSet.h"

#include "builds/screenList.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "shell/screenRegistry.h"
#include "shell/screenTable.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/userActions.h"

#include <QAbstractButton>
#include <QLayout>
#include <QTest>
#include <QToolButton>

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

// How a user moves a screen to another record.
enum class Move {
    RefreshButton, // the key typed (or its item chosen), then Refresh
    EnterKey,      // the key typed, then Enter in it
    Arrow,         // a click on an arrow of the up-down: the next or the previous record
    ArrowRefresh,  // the arrow, then Refresh
    ComboChoice,   // an item chosen in the combo box that picks the record
    ListRow,       // a click on a row of the list
    GridRow,       // a click on a row of the grid
    ListButton,    // a click on the button of a list ("SpeedButton1"...)
};

const char* moveName(Move move) {
    switch (move) {
    case Move::RefreshButton:
        return "key and Refresh";
    case Move::EnterKey:
        return "key and Enter";
    case Move::Arrow:
        return "up-down arrow";
    case Move::ArrowRefresh:
        return "up-down arrow and Refresh";
    case Move::ComboChoice:
        return "combo choice";
    case Move::ListRow:
        return "list row";
    case Move::GridRow:
        return "grid row";
    case Move::ListButton:
        return "list button";
    }
    return "";
}

// The records a control names: a station by its number, a CO line, an up-down's positions (also
// for the edit it steps), a combo box's items, a list's or a grid's rows, the list buttons.
enum class Records { Stations, CoLines, UpDown, Items, Rows, Buttons };

// One way of moving a screen between records, by the control the user acts on.
struct Walk {
    int code;
    Move move;
    const char* control;
    Records records;
    // A fresh window has its record named before its first Refresh, unless Refresh sets up what
    // the record is then chosen from (the rows of a list, a combo's items, the list buttons).
    bool chosenAfterRefresh = false;
};

// clang-format off
const Walk kWalks[] = {
    {201,   Move::ListRow,       "ListView",             Records::Rows,     true},
    {202,   Move::RefreshButton, "Edit_StationNumber",   Records::Stations},
    {202,   Move::EnterKey,      "Edit_StationNumber",   Records::Stations},
    {203,   Move::RefreshButton, "Edit_StationNumber",   Records::Stations},
    {203,   Move::EnterKey,      "Edit_StationNumber",   Records::Stations},
    {301,   Move::ListRow,       "ListView",             Records::Rows,     true},
    {302,   Move::RefreshButton, "Edit_CONumber",        Records::CoLines},
    {302,   Move::EnterKey,      "Edit_CONumber",        Records::CoLines},
    {302,   Move::Arrow,         "UpDown1",              Records::UpDown},
    {303,   Move::RefreshButton, "Edit_CONumber",        Records::CoLines},
    {303,   Move::EnterKey,      "Edit_CONumber",        Records::CoLines},
    {303,   Move::Arrow,         "UpDown1",              Records::UpDown},
    {415,   Move::ListRow,       "ListView_Linked_Pair", Records::Rows,     true},
    {501,   Move::ListRow,       "ListView2",            Records::Rows,     true},
    {605,   Move::ComboChoice,   "ComboBox_Index",       Records::Items},
    {702,   Move::GridRow,       "StringGrid1",          Records::Rows,     true},
    {705,   Move::ListButton,    "SpeedButton",          Records::Buttons,  true},
    {706,   Move::ListButton,    "SpeedButton",          Records::Buttons,  true},
    {709,   Move::RefreshButton, "Edit_RIndex",          Records::UpDown},
    {709,   Move::EnterKey,      "Edit_RIndex",          Records::UpDown},
    {709,   Move::Arrow,         "UpDown1",              Records::UpDown},
    {711,   Move::RefreshButton, "Edit_Index",           Records::UpDown},
    {711,   Move::EnterKey,      "Edit_Index",           Records::UpDown},
    {711,   Move::Arrow,         "UpDown1",              Records::UpDown},
    {712,   Move::GridRow,       "StringGrid1",          Records::Rows,     true},
    {713,   Move::ComboChoice,   "ComboBox_Grp",         Records::Items},
    {803,   Move::ListRow,       "ListView_CO_Line",     Records::Rows,     true},
    {805,   Move::Arrow,         "UpDown1",              Records::UpDown},
    {901,   Move::Arrow,         "UpDown1",              Records::UpDown},
    {901,   Move::ArrowRefresh,  "UpDown1",              Records::UpDown},
    {1201,  Move::ComboChoice,   "ComboBox_Payment_Idx", Records::Items},
    {1401,  Move::Arrow,         "UpDown1",              Records::UpDown},
    {1401,  Move::ArrowRefresh,  "UpDown1",              Records::UpDown},
    {1402,  Move::RefreshButton, "Edit_Index",           Records::UpDown},
    {1402,  Move::Arrow,         "UpDown1",              Records::UpDown},
    {2123,  Move::ListRow,       "ListView",             Records::Rows,     true},
    {2130,  Move::RefreshButton, "ComboBox_Cos_Level",   Records::Items},
    {2130,  Move::RefreshButton, "ComboBox_Cos_Type",    Records::Items},
    {3147,  Move::RefreshButton, "Edit_CoNumber",        Records::CoLines},
    {3292,  Move::GridRow,       "StringGrid1",          Records::Rows,     true},
    {4183,  Move::GridRow,       "StringGrid1",          Records::Rows,     true},
    {4187,  Move::ListRow,       "ListView_CO_Line",     Records::Rows,     true},
    {7237,  Move::GridRow,       "StringGrid1",          Records::Rows,     true},
    {12301, Move::ListRow,       "ListView",             Records::Rows,     true},
    {12307, Move::Arrow,         "UpDown1",              Records::UpDown},
    {13380, Move::ComboChoice,   "ComboBox1",            Records::Items,    true},
    {13383, Move::Arrow,         "UpDown1",              Records::UpDown},
    {13385, Move::ComboChoice,   "CP_cmb_Zone",          Records::Items},
    {13386, Move::Arrow,         "UpDown1",              Records::UpDown},
};
// clang-format on

// Screens with a control that looks like a record's key but that are not walked, with why.
const ListedControl kNotWalked[] = {
    {414, "UpDown1", "a stub screen: its Update does nothing and it shows no record"},
};

template <typename Control> Control* named(ProgrammingScreen& screen, const char* name) {
    return dynamic_cast<Control*>(screen.findChild<QWidget*>(QLatin1String(name)));
}

// The screen of a case opened as the menu tree opens it, but without the Refresh some screens run
// on opening, the default record named (nameRecord): what the walk and the fresh window start from.
ProgrammingScreen* openUnrefreshed(TestShell& shell, const SweepCase& c) {
    registerScreens();
    shell.main->InfoMemo->clearLines();
    if (const ScreenRow* row = screenRowOf(c.code); row && row->formName)
        if (ScreenClass* screen = screenClassOf(QString::fromLatin1(row->formName)))
            screen->refresh = nullptr;
    ProgrammingScreen* screen = openScreenByMenu(shell, c.code);
    if (screen) nameRecord(*screen);
    return screen;
}

// The first and last record a walk's control names now; nothing when it names none.
std::optional<std::pair<int, int>> recordRange(ProgrammingScreen& screen, const Walk& walk) {
    std::optional<std::pair<int, int>> range;
    switch (walk.records) {
    case Records::Stations:
        range = {1, NO_OF_STNS()};
        break;
    case Records::CoLines:
        range = {1, NO_OF_COLS()};
        break;
    case Records::UpDown:
        if (auto* upDown = named<UpDown>(screen, "UpDown1"))
            range = {upDown->minimum(), upDown->maximum()};
        break;
    case Records::Items:
        if (auto* combo = named<ComboBox>(screen, walk.control))
            range = {0, combo->itemCount() - 1};
        break;
    case Records::Rows:
        if (auto* list = named<ListView>(screen, walk.control))
            range = {0, list->count() - 1};
        else if (auto* grid = named<StringGrid>(screen, walk.control))
            range = {grid->fixedRows(), grid->rowCount() - 1};
        break;
    case Records::Buttons: {
        int buttons = 0;
        while (screen.findChild<QWidget*>(QString::fromLatin1(walk.control) +
                                          QString::number(buttons + 1)))
            ++buttons;
        range = {0, buttons - 1};
        break;
    }
    }
    if (range && range->second < range->first) range.reset();
    return range;
}

// The key a user types for a record; one past the last names none (for stations, a number no
// port has).
QString keyText(const Walk& walk, int record) {
    if (walk.records != Records::Stations) return QString::number(record);
    if (record <= NO_OF_STNS())
        return QString::fromStdString(number_code_to_text(get_stn_logical_no(record)));
    for (int number = 9999;; --number)
        if (!StationPortOf(QString::number(number))) return QString::number(number);
}

// Names the record before the first Refresh, as code does: no event fires.
void putKey(ProgrammingScreen& screen, const Walk& walk, int record) {
    QWidget* control = screen.findChild<QWidget*>(QLatin1String(walk.control));
    if (auto* upDown = dynamic_cast<UpDown*>(control))
        upDown->setPosition(record);
    else if (auto* combo = dynamic_cast<ComboBox*>(control))
        combo->setItemIndex(record);
    else if (auto* edit = dynamic_cast<Edit*>(control))
        edit->setText(keyText(walk, record));
}

void clickListRow(ListView* list, int row) {
    QAbstractItemView* view = list->view();
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    focusOn(view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// Chooses a record as a user does: the key typed or its item chosen (with Enter or Refresh where
// the walk says), the arrow clicked, the row or button clicked.
void choose(ProgrammingScreen& screen, const Walk& walk, int record, bool up) {
    // The event loop runs before a user's next action: the views lay out their rows.
    QCoreApplication::sendPostedEvents();
    QWidget* control = screen.findChild<QWidget*>(QLatin1String(walk.control));
    switch (walk.move) {
    case Move::RefreshButton:
    case Move::EnterKey:
        if (auto* combo = dynamic_cast<ComboBox*>(control))
            chooseComboItem(combo, record);
        else if (auto* edit = dynamic_cast<Edit*>(control))
            typeText(edit, keyText(walk, record));
        if (walk.move == Move::EnterKey) {
            focusOn(control);
            QTest::keyClick(control, Qt::Key_Return);
        } else {
            clickOn(screen.refreshButton());
        }
        break;
    case Move::Arrow:
    case Move::ArrowRefresh:
        if (auto* arrow = control->findChild<QToolButton*>(up ? QStringLiteral("up")
                                                              : QStringLiteral("down")))
            clickOn(arrow);
        if (walk.move == Move::ArrowRefresh) clickOn(screen.refreshButton());
        break;
    case Move::ComboChoice:
        chooseComboItem(dynamic_cast<ComboBox*>(control), record);
        break;
    case Move::ListRow:
        clickListRow(dynamic_cast<ListView*>(control), record);
        break;
    case Move::GridRow: {
        auto* grid = dynamic_cast<StringGrid*>(control);
        selectCell(grid, grid->fixedCols(), record);
        break;
    }
    case Move::ListButton:
        clickOn(screen.findChild<QWidget*>(QString::fromLatin1(walk.control) +
                                           QString::number(record + 1)));
        break;
    }
}

// What a screen on a record showed and what its untouched Update did.
struct Outcome {
    ShownControls shown;
    bool canUpdate = false;
    UpdateResult result = UpdateResult::None;
    Bytes image;
    std::string boxes;
};

// The drop-downs laid over the screen's grids' cells: no layout holds them, and where one stands,
// or whether it shows, is the cell's open editor, not the record.
QStringList gridDropDowns(ProgrammingScreen* screen) {
    QStringList dropDowns;
    for (const ComboBox* combo : screen->findChildren<ComboBox*>())
        if (cellDropDownGrid(combo)) dropDowns << combo->objectName();
    return dropDowns;
}

// What the shown controls hold beyond what they show, which the next Update or typing acts on:
// whether each control and button takes input, the item a combo box has chosen, the cells of a
// grid's hidden columns.
ShownControls heldState(ProgrammingScreen* screen) {
    ShownControls held;
    std::map<QString, int> seen;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(screen) || w->objectName().isEmpty() ||
            dynamic_cast<UpDown*>(w->parentWidget()))
            continue;
        QString name = w->objectName();
        if (const int n = seen[name]++; n > 0) name += QStringLiteral("#") + QString::number(n);
        const bool control = dynamic_cast<QAbstractButton*>(w) || dynamic_cast<QLineEdit*>(w) ||
                             dynamic_cast<QComboBox*>(w) || dynamic_cast<StringGrid*>(w) ||
                             dynamic_cast<ListView*>(w) || dynamic_cast<ListBox*>(w) ||
                             dynamic_cast<SpinEdit*>(w);
        // Update's state is judged by what an untouched Update does.
        if (control && w != screen->updateButton())
            held.emplace_back(name + QStringLiteral(" enabled"),
                              w->isEnabled() ? QStringLiteral("yes") : QStringLiteral("no"));
        if (auto* combo = dynamic_cast<ComboBox*>(w))
            held.emplace_back(name + QStringLiteral(" item"), QString::number(combo->itemIndex()));
        if (auto* grid = dynamic_cast<StringGrid*>(w))
            for (int col = 0; col < grid->colCount(); ++col)
                if (grid->colWidth(col) == 0)
                    for (int row = 0; row < grid->rowCount(); ++row)
                        held.emplace_back(cellName(grid, col, row) + QStringLiteral(" hidden"),
                                          grid->cell(col, row));
    }
    return held;
}

Outcome updateUntouched(TestShell& shell, QPointer<ProgrammingScreen>& screen, size_t firstBox) {
    Outcome outcome;
    // What the screen shows and holds but its grids' drop-downs.
    outcome.shown = shownControls(screen);
    const ShownControls held = heldState(screen);
    outcome.shown.insert(outcome.shown.end(), held.begin(), held.end());
    const QStringList dropDowns = gridDropDowns(screen);
    std::erase_if(outcome.shown, [&](const auto& entry) {
        return dropDowns.contains(entry.first.section(QLatin1Char(' '), 0, 0));
    });
    outcome.canUpdate = screen->updateButton()->isEnabled() && screen->updateButton()->isVisible();
    const int line = int(shell.logLines().size());
    if (outcome.canUpdate) screen->updateButton()->click();
    outcome.result = updateResult(shell, line);
    outcome.image = imageBytes();
    outcome.boxes = exceptionBoxes(shell, firstBox);
    closeScreen(screen);
    return outcome;
}

const char* resultName(UpdateResult result) {
    return result == UpdateResult::Ok     ? "\"Update OK\""
           : result == UpdateResult::Fail ? "\"Update Fail\""
                                          : "no result line";
}

// Walks one way of a screen in one round: opened on A, moved to B; then a fresh window on B.
void walkOnce(TestShell& shell, const SweepCase& c, const Walk& walk, const RoundName& name,
              const Bytes& image, Rng& rng) {
    // The walk: the record named and shown, then the move.
    loadFileImage(image);
    QPointer<ProgrammingScreen> screen = openUnrefreshed(shell, c);
    if (!screen) {
        ADD_FAILURE() << describe(name) << ": the screen did not open";
        return;
    }
    if (!screen->findChild<QWidget*>(QLatin1String(walk.control)) &&
        walk.records != Records::Buttons) {
        ADD_FAILURE() << describe(name) << ": the walk's control " << walk.control
                      << " is not on the screen";
        closeScreen(screen);
        return;
    }
    size_t firstBox = shell.dialogs.transcript().size();
    if (walk.chosenAfterRefresh) screen->RefreshBtnClick();
    const std::optional<std::pair<int, int>> range = recordRange(*screen, walk);
    if (!range || range->first == range->second) {
        closeScreen(screen);
        return;
    }
    const auto [first, last] = *range;
    // Half the walks start among the first records, where the sample keeps its configured ones.
    const auto drawRecord = [&, first = first, last = last] {
        return first + below(rng, below(rng, 2) ? std::min(8, last - first + 1) : last - first + 1);
    };
    int a = drawRecord();
    const bool up = below(rng, 2) == 0;
    if (walk.chosenAfterRefresh) {
        choose(*screen, walk, a, up);
    } else {
        // A walk starts from a record the screen shows, where a few draws find one: Refresh
        // enables Update only then, and leaves it so for the move.
        for (int draws = 1;; ++draws) {
            putKey(*screen, walk, a);
            screen->RefreshBtnClick();
            if (screen->updateButton()->isEnabled() || draws == 4) break;
            a = drawRecord();
        }
    }
    const bool arrow = walk.move == Move::Arrow || walk.move == Move::ArrowRefresh;
    int b = first + below(rng, last - first);
    if (b >= a) ++b;
    // A typed key may name no record: the screen cannot show it.
    const bool typed = walk.move == Move::RefreshButton || walk.move == Move::EnterKey;
    const auto* keyEdit =
        dynamic_cast<Edit*>(screen->findChild<QWidget*>(QLatin1String(walk.control)));
    if (typed && keyEdit && below(rng, 4) == 0 &&
        (keyEdit->maxLength() == 0 || keyText(walk, last + 1).size() <= keyEdit->maxLength()))
        b = last + 1;
    choose(*screen, walk, b, up);
    if (!screen) {
        ADD_FAILURE() << describe(name) << ": the screen closed on the walk";
        return;
    }
    if (arrow) b = named<UpDown>(*screen, walk.control)->position();
    const Outcome walked = updateUntouched(shell, screen, firstBox);

    // A window opened fresh on B.
    loadFileImage(image);
    screen = openUnrefreshed(shell, c);
    firstBox = shell.dialogs.transcript().size();
    if (walk.chosenAfterRefresh) {
        screen->RefreshBtnClick();
        choose(*screen, walk, b, up);
    } else {
        putKey(*screen, walk, b);
        screen->RefreshBtnClick();
    }
    const Outcome fresh = updateUntouched(shell, screen, firstBox);

    std::string problems = walked.boxes + fresh.boxes;
    if (const QStringList differing = changedEntries(fresh.shown, walked.shown);
        !differing.isEmpty())
        problems += "\nthe walked window shows other than a fresh one (" +
                    std::to_string(differing.size()) +
                    " entries, the first ones: fresh -> walked):" +
                    shownDifferences(fresh.shown, walked.shown, differing.mid(0, 4));
    if (fresh.canUpdate && walked.result != fresh.result)
        problems += std::string("\nthe untouched Update logged ") + resultName(walked.result) +
                    ", a fresh window's " + resultName(fresh.result);
    if (!fresh.canUpdate && walked.result == UpdateResult::Ok)
        problems += "\nthe untouched Update logged \"Update OK\" where a fresh window cannot show "
                    "the record and keeps Update disabled";
    if (const std::string changed = strayBytes(fresh.image, walked.image, WriteSet(image.size()));
        !changed.empty())
        problems += "\nthe untouched Update left other bytes than a fresh window's (section, "
                    "record, offset: fresh -> walked):" +
                    changed;
    const std::string walkText = std::string(moveName(walk.move)) + " on " + walk.control +
                                 " from " + std::to_string(a) + " to " +
                                 (b > last ? "a key that names none" : std::to_string(b));
    if (!problems.empty()) {
        const std::string test = std::string("Sweep/RecordWalk.") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ADD_FAILURE() << describe(name) << ", " << walkText << problems << "\nrerun: "
                      << rerunCommand("QVT_SWEEP_SEED=" + std::to_string(name.base) +
                                          " QVT_SWEEP_SCREEN=" + std::to_string(c.code) +
                                          " QVT_SWEEP_ROUND=" + std::to_string(name.round),
                                      test);
    } else if (std::getenv("QVT_SWEEP_VERBOSE")) {
        std::printf("%s, %s: %s\n", describe(name).c_str(), walkText.c_str(),
                    resultName(walked.result));
    }
}

// A screen the table does not walk must have no control that names a record.
void expectNoRecordKey(TestShell& shell, const SweepCase& c) {
    QPointer<ProgrammingScreen> screen = openUnrefreshed(shell, c);
    if (!screen) return;
    const std::set<QString> notWalked = listedControls(kNotWalked, c.code);
    std::vector<const char*> keys = recordControlNames();
    keys.insert(keys.end(), {"UpDown1", "CP_edt_Index"});
    for (const char* key : keys)
        if (screen->findChild<QWidget*>(QLatin1String(key)) &&
            !notWalked.contains(QLatin1String(key)))
            ADD_FAILURE() << editionName(c.edition) << " screen " << c.code << " has " << key
                          << ", which names a record, but the walk table has no walk of it";
    closeScreen(screen);
}

// Every up-down that steps a number the screen shows (one with an edit beside it) is walked by
// its arrows alone: a step reaches a record and shows it, whether or not Refresh follows.
void expectStepsWalked(TestShell& shell, const SweepCase& c) {
    QPointer<ProgrammingScreen> screen = openUnrefreshed(shell, c);
    if (!screen) return;
    const std::set<QString> notWalked = listedControls(kNotWalked, c.code);
    // The controls carry no meta-object of their own: an up-down is found by its C++ type.
    for (const QWidget* w : screen->findChildren<QWidget*>()) {
        const auto* upDown = dynamic_cast<const UpDown*>(w);
        if (!upDown) continue;
        const QString name = upDown->objectName();
        const bool walked = std::any_of(std::begin(kWalks), std::end(kWalks), [&](const Walk& w) {
            return w.code == c.code && w.move == Move::Arrow && name == QLatin1String(w.control);
        });
        if (upDown->associate() && !walked && !notWalked.contains(name))
            ADD_FAILURE() << editionName(c.edition) << " screen " << c.code << " steps a number by "
                          << name.toStdString()
                          << ", but the walk table has no walk of its arrows alone";
    }
    closeScreen(screen);
}

void walkScreen(TestShell& shell, const SweepCase& c, uint32_t base) {
    std::vector<const Walk*> walks;
    for (const Walk& walk : kWalks)
        if (walk.code == c.code) walks.push_back(&walk);
    if (walks.empty()) return expectNoRecordKey(shell, c);
    expectStepsWalked(shell, c);
    for (const int round : roundsToRun(sweepRounds("QVT_SWEEP_WALK_ROUNDS", 3))) {
        const uint32_t seed = roundSeed(base, round, c);
        Rng rng(seed);
        RoundName name{c, round, false, seed, base};
        const Bytes image = turnImage(c, round, seed, base, name);
        for (const Walk* walk : walks)
            walkOnce(shell, c, *walk, name, image, rng);
    }
}

class RecordWalk : public ::testing::TestWithParam<EditPart> {};

TEST_P(RecordWalk, MovedToARecordShowsAndWritesWhatAFreshWindowDoes) {
    runPart(GetParam(), "QVT_SWEEP_WALK_EVERY", walkScreen);
}

INSTANTIATE_TEST_SUITE_P(Sweep, RecordWalk, ::testing::ValuesIn(editParts()),
                         [](const ::testing::TestParamInfo<EditPart>& info) {
                             return editPartName(info.param);
                         });

} // namespace
