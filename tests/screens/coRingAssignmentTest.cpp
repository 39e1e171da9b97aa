// The CO Ring Assignment screen through its real form: the five mode columns read and written,
// the station lists with their marks, the refusals of each kind, Range Update and the editions'
// columns.
#include "screens/co_isdn/U03_03.h"

#include "builds/screenList.h"
#include "dbimage/dbFile.h"
#include "dbimage/netDssCode.h"
#include "dbimage/numbering.h"
#include "dbimage/numberingTables.h"
#include "dbimage/ringTables.h"
#include "dbimage/stationGroup.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "screens/co_isdn/U03_01.h"
#include "shell/mainForm.h"
#include "shell/screenOpening.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/numbering.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kCoRingPrefix = QStringLiteral("[Message] CO Ring Assignment  (PGM144) ");

QStringList coRingLogged(std::initializer_list<const char*> texts) {
    return messageLines(kCoRingPrefix, texts);
}

// Station group g answers to a pilot number, with a type.
void setRingPilot(int group, const char* number, uint8_t type) {
    set_real_log_num_code(numberingRange(kPilotRange).first + group - 1, numberCode(number));
    set_grp_hunt_type(group, type);
}

// The plan's entry 1 makes the numbers "31**" those of node 3, net numbers of this node's rings.
void planNode3Numbers() {
    applyDefaults(0);
    freePlanIndex();
    setPlanCode(1, "31**");
    set_net_num_pln_co_group_num(1, 3);
    ASSERT_TRUE(ReindexPlanEntry(1));
}

// A station table of a line with no member, then the given ports with their delays.
void setMembers(int line, int mode, const std::vector<std::pair<int, int>>& members) {
    const bool delays = mode == kDayMode || mode == kNightMode;
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        set_col_ring_cnt(line, mode, port, delays ? 15 : 255);
    for (const auto& [port, delay] : members)
        set_col_ring_cnt(line, mode, port, uint8_t(delay));
}

// The screen of an edition over the station fixture (port p numbered 100 + p).
struct RingShell {
    explicit RingShell(Edition edition = Edition::VOZU) : s(edition) {}

    // Opened as the menu tree opens it, then the line typed and shown.
    TF03_03* open(int line) {
        TF03_03* screen = s.openScreen<TF03_03>(303);
        if (!screen) return nullptr;
        typeInto(edit(screen, "Edit_CONumber"), QString::number(line));
        screen->ToolButton1Click();
        return screen;
    }
    static Edit* edit(TF03_03* screen, const char* name) { return screen->component<Edit>(name); }
    static CheckBox* box(TF03_03* screen, const char* name) {
        return screen->component<CheckBox>(name);
    }
    static ListBox* list(TF03_03* screen, const char* name) {
        return screen->component<ListBox>(name);
    }

    StationShell s;
};

// A right mouse press on a line of a station list, as the user's before a pop-up menu choice:
// it chooses that line.
void pressOn(ListBox* list, int row = 0) {
    const QPoint at =
        list->count() ? list->visualItemRect(list->QListWidget::item(row)).center() : QPoint(5, 5);
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, at);
}

void addStations(TF03_03* screen, const QString& start, const QString& end) {
    screen->component<Edit>("Edit_StnStart")->setText(start);
    screen->component<Edit>("Edit_StnEnd")->setText(end);
    screen->Button1Click();
}

} // namespace

TEST(CoRingAssignment, OpensUnrefreshedAndRefreshChecksTheLine) {
    RingShell r;
    auto* screen = r.s.openScreen<TF03_03>(303);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(RingShell::edit(screen, "Edit_CONumber")->text(), "1");
    EXPECT_EQ(RingShell::list(screen, "ListBox1")->itemCount(), 0);
    EXPECT_FALSE(screen->updateButton()->enabled());
    EXPECT_EQ(screen->width(), 600);

    struct Case {
        const char* number;
        const char* dialog;
    };
    for (const Case& c :
         {Case{"", "Input CO Number"}, Case{"0", "CO range error"}, Case{"-1", "CO range error"},
          Case{"401", "CO range error"}, Case{"4x", "CO range error"}}) {
        SCOPED_TRACE(c.number);
        r.s.shell.dialogs.expectMessage();
        typeInto(RingShell::edit(screen, "Edit_CONumber"), c.number);
        screen->ToolButton1Click();
        EXPECT_EQ(r.s.shell.dialogs.texts().last(), c.dialog);
    }
    EXPECT_FALSE(screen->updateButton()->enabled());

    // The last line is one; the up-down steps from it to line 1 and shows it.
    set_col_ring_table_type(1, kNightMode, kRingHuntGroup);
    typeInto(RingShell::edit(screen, "Edit_CONumber"), "400");
    QTest::keyClick(RingShell::edit(screen, "Edit_CONumber"), Qt::Key_Return);
    EXPECT_EQ(r.s.lastLog(1), QStringList{kCoRingPrefix + "Query OK"});
    EXPECT_TRUE(screen->updateButton()->enabled());
    screen->component<UpDown>("UpDown1")->step(UpDown::Up);
    EXPECT_EQ(RingShell::edit(screen, "Edit_CONumber")->text(), "1");
    EXPECT_TRUE(RingShell::box(screen, "CheckBox_Night_Hunt")->checked());
}

// Each kind ticks its box and fills its edit; a kind that is none ticks nothing. Update writes
// only what the user changed: the On-demand column ticked as a station table starts empty.
TEST(CoRingAssignment, ShowsEachKindAndWritesOnlyWhatChanged) {
    RingShell r;
    const int line = 7;
    setMembers(line, kDayMode, {{5, 3}, {7, 0}, {9, 10}});
    setRingPilot(2, "621", kGrpUcd);
    set_col_ring_hunt_grp_no(line, kNightMode, 2);
    set_col_ring_hebx_msg_no(line, kWeekendMode, 5);
    set_col_ring_hebx_drop(line, kWeekendMode, 1);
    set_col_ring_table_type(line, kLunchMode, kRingHuntGroup);
    set_col_ring_hunt_grp_no(line, kLunchMode, 0x0102); // no group: the low byte alone is one
    set_col_ring_table_type(line, kOnDemandMode, 255);
    TF03_03* screen = r.open(line);
    ASSERT_NE(screen, nullptr);

    EXPECT_EQ(RingShell::list(screen, "ListBox1")->items(),
              (QStringList{"105(3):[Q]", "107(0):[Q]"}));
    EXPECT_TRUE(RingShell::box(screen, "CheckBox_Day_Station")->checked());
    EXPECT_TRUE(RingShell::box(screen, "CheckBox_Night_Hunt")->checked());
    EXPECT_EQ(RingShell::edit(screen, "Edit3")->text(), "621");
    EXPECT_TRUE(RingShell::box(screen, "CheckBox_Weekend_Vocie")->checked());
    EXPECT_EQ(RingShell::edit(screen, "Edit7")->text(), "5");
    EXPECT_TRUE(RingShell::box(screen, "CheckBox3")->checked());
    EXPECT_TRUE(RingShell::box(screen, "CheckBox_Lunch_Hunt")->checked());
    EXPECT_EQ(RingShell::edit(screen, "Edit_Lunch_Grp")->text(), "");
    for (const char* name : {"CheckBox_Ondemand_Station", "CheckBox_Ondemand_Hunt",
                             "CheckBox_Ondemand_Vocie", "CheckBox_Ondemand_Net"})
        EXPECT_FALSE(RingShell::box(screen, name)->checked()) << name;

    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(r.s.lastLog(3), coRingLogged({"On-demand CO Ring Type select error", "Update Fail"}));
    expectOnlyChanges(before, [] {});

    // Lunch's empty group is refused; the other columns are as shown and write nothing new.
    clickOn(RingShell::box(screen, "CheckBox_Ondemand_Station"));
    clickOn(screen->updateButton());
    EXPECT_EQ(r.s.lastLog(3), coRingLogged({"Lunch Hunt Group error", "Update Fail"}));
    expectOnlyChanges(before, [&] { setMembers(line, kOnDemandMode, {}); });
}

// An erased line (every kind 255) shows its columns as a window opened fresh on it does, however
// the screen comes to it from a line it showed before: no kind ticked, edits and lists empty. An
// untouched Update then refuses and writes nothing; a kind the user ticks there is written.
TEST(CoRingAssignment, AnErasedLineShowsNothingOfTheLineBefore) {
    struct Way {
        const char* name;
        Edition edition;
        std::function<void(RingShell&, TF03_03*&)> moveToLine3;
    };
    const auto stepUp = [](RingShell&, TF03_03*& screen) {
        screen->component<UpDown>("UpDown1")->step(UpDown::Up);
    };
    const Way ways[] = {
        {"Enter in the CO number", Edition::VOZU,
         [](RingShell&, TF03_03*& screen) {
             Edit* number = RingShell::edit(screen, "Edit_CONumber");
             typeInto(number, "3");
             QTest::keyClick(number, Qt::Key_Return);
         }},
        {"the up-down", Edition::VOZU, stepUp},
        {"the up-down", Edition::MUZO, stepUp},
        {"the CO Line List", Edition::VOZU,
         [](RingShell& r, TF03_03*& screen) {
             auto* lines = r.s.openScreen<TF03_01>(301);
             clickRow(lines->component<ListView>("ListView"), 2);
             lines->component<MenuItem>("CORingAssignment1")->click();
             screen = dynamic_cast<TF03_03*>(r.s.shell.main->clientArea()->findForm("F03_03"));
         }},
    };
    const int modes[] = {kDayMode, kNightMode, kWeekendMode, kLunchMode, kOnDemandMode};
    for (const Way& way : ways) {
        SCOPED_TRACE(std::string(editionName(way.edition)) + ", " + way.name);
        RingShell r(way.edition);
        setMembers(2, kDayMode, {{5, 3}});
        setRingPilot(1, "620", kGrpUcd);
        set_col_ring_hunt_grp_no(2, kNightMode, 1);
        set_col_ring_hebx_msg_no(2, kWeekendMode, 5);
        set_col_ring_hebx_drop(2, kWeekendMode, 1);
        applyDefaults(0);
        freePlanIndex();
        setPlanCode(1, "31**");
        set_net_num_pln_co_group_num(1, 3);
        ASSERT_TRUE(ReindexPlanEntry(1));
        set_col_ring_table_type(2, kLunchMode, kRingNetNumber);
        set_col_ring_net_number(2, kLunchMode, NetDssCodeOfText("3105"));
        setMembers(2, kOnDemandMode, {{6, 0}});
        setMembers(3, kDayMode, {{5, 3}}); // entries that no kind makes members
        for (const int mode : modes)
            set_col_ring_table_type(3, mode, 255);
        TF03_03* screen = r.open(2);
        ASSERT_TRUE(RingShell::box(screen, "CheckBox3")->checked());
        way.moveToLine3(r, screen);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(RingShell::edit(screen, "Edit_CONumber")->text(), "3");
        QStringList shown;
        for (QWidget* control : screen->findChildren<QWidget*>()) {
            const auto* box = dynamic_cast<CheckBox*>(control);
            const auto* edit = dynamic_cast<Edit*>(control);
            const auto* list = dynamic_cast<ListBox*>(control);
            if ((box && box->checked()) || (list && list->itemCount()) ||
                (edit && !edit->text().isEmpty() && edit->objectName() != "Edit_CONumber"))
                shown << control->objectName();
        }
        EXPECT_EQ(shown, QStringList());

        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(r.s.lastLog(3), coRingLogged({"Day CO Ring Type select error", "Update Fail"}));
        expectOnlyChanges(before, [] {});
        for (const char* box :
             {"CheckBox_Day_Station", "CheckBox_Night_Station", "CheckBox_Weekend_Station",
              "CheckBox_Lunch_Station", "CheckBox_Ondemand_Station"})
            clickOn(RingShell::box(screen, box));
        clickOn(screen->updateButton());
        EXPECT_EQ(r.s.lastLog(1), coRingLogged({"Update OK"}));
        expectOnlyChanges(before, [&] {
            for (const int mode : modes)
                setMembers(3, mode, {});
        });
    }
}

TEST(CoRingAssignment, AddAndDeleteMarkTheStationLines) {
    RingShell r;
    setMembers(1, kDayMode, {{1, 2}});
    TF03_03* screen = r.open(1);
    ListBox* day = RingShell::list(screen, "ListBox1");
    pressOn(day);
    EXPECT_EQ(screen->component<Label>("Label_MODE")->caption(), "Day");
    chooseComboItem(screen->component<ComboBox>("ComboBox1"), 4);
    addStations(screen, "100", "103");
    EXPECT_EQ(day->items(), (QStringList{"101(2):[Q]", "100(4):[A]", "102(4):[A]", "103(4):[A]"}));

    // The start's width pads the numbers.
    screen->ToolButton1Click();
    addStations(screen, "0100", "0103");
    EXPECT_EQ(day->items(),
              (QStringList{"101(2):[Q]", "0100(4):[A]", "0102(4):[A]", "0103(4):[A]"}));

    // The bit tables hold no delay: another one adds nothing.
    ListBox* weekend = RingShell::list(screen, "ListBox3");
    pressOn(weekend);
    auto* delay = screen->component<ComboBox>("ComboBox1");
    EXPECT_EQ(screen->component<Label>("Label_MODE")->caption(), "Weekend");
    EXPECT_EQ(delay->text(), "0");
    EXPECT_FALSE(delay->isEnabled());
    const int weekendLines = weekend->itemCount();
    delay->setItemIndex(4);
    addStations(screen, "900", "900");
    EXPECT_EQ(weekend->itemCount(), weekendLines);
    delay->setItemIndex(0);
    addStations(screen, "900", "900");
    EXPECT_EQ(weekend->item(weekendLines), "900(0):[A]");

    // Delete: the Q line is marked D, the A line leaves the list.
    screen->ToolButton1Click();
    pressOn(day);
    chooseComboItem(delay, 4);
    addStations(screen, "100", "103");
    day->setSelected(0, true);
    day->setSelected(2, true);
    screen->component<MenuItem>("Delete1")->click();
    EXPECT_EQ(day->items(), (QStringList{"101(2):[D]", "100(4):[A]", "103(4):[A]"}));

    // No station is numbered 100: the list is refused whole, again on a second Update.
    const Bytes before = imageBytes();
    for (int i = 0; i < 2; ++i) {
        clickOn(screen->updateButton());
        EXPECT_EQ(r.s.lastLog(3), coRingLogged({"member range error", "Update Fail"}));
        expectOnlyChanges(before, [] {});
    }
    day->setSelected(0, false);
    day->setSelected(1, true);
    screen->component<MenuItem>("Delete1")->click();
    clickOn(screen->updateButton());
    EXPECT_EQ(r.s.lastLog(1), coRingLogged({"Update OK"}));
    expectOnlyChanges(before, [] {
        set_col_ring_cnt(1, kDayMode, 1, 15);
        set_col_ring_cnt(1, kDayMode, 3, 4);
    });
}

// A station range that is no four-digit number is refused, and the list takes nothing of it. The
// range boxes keep what the user typed through "Update OK"; Refresh empties them.
TEST(CoRingAssignment, AddRefusesARangeThatIsNoStationNumber) {
    RingShell r;
    TF03_03* screen = r.open(1);
    ListBox* night = RingShell::list(screen, "ListBox2");
    pressOn(night);
    const QStringList shown = night->items();
    const std::pair<const char*, const char*> ranges[] = {
        {"", "105"}, {"105", ""}, {"1o5", "106"}, {"-1", "105"}, {"105", "10000"}, {"+105", "106"}};
    for (const auto& [start, end] : ranges) {
        SCOPED_TRACE(std::string(start) + ".." + end);
        addStations(screen, start, end);
        EXPECT_EQ(r.s.lastLog(1), coRingLogged({"member range error"}));
        EXPECT_EQ(night->items(), shown);
    }
    addStations(screen, "9999", "9999");
    EXPECT_EQ(night->items().last(), "9999(0):[A]");
    night->deleteItem(night->itemCount() - 1);
    addStations(screen, "105", "105");
    clickOn(screen->component<Button>("CO_RangeBtn"));
    typeInto(RingShell::edit(screen, "Edit_Start"), "2");
    typeInto(RingShell::edit(screen, "Edit_End"), "3");
    clickOn(screen->updateButton());
    EXPECT_EQ(r.s.lastLog(1), coRingLogged({"Update OK"}));
    QStringList boxes;
    for (const char* name : {"Edit_StnStart", "Edit_StnEnd", "Edit_Start", "Edit_End"})
        boxes << RingShell::edit(screen, name)->text();
    EXPECT_EQ(boxes, (QStringList{"105", "105", "2", "3"}));
    screen->ToolButton1Click();
    for (const char* name : {"Edit_StnStart", "Edit_StnEnd", "Edit_Start", "Edit_End"})
        EXPECT_EQ(RingShell::edit(screen, name)->text(), "") << name;
}

// A member list is one field, checked whole before the table is touched: a line that names no
// station, or one line more than there are stations, leaves the kind, the hunt group word or
// message, the drop flag and every member entry as they were, and the good lines unwritten.
TEST(CoRingAssignment, AStationListIsRefusedWholeBeforeTheTableIsTouched) {
    struct Case {
        const char* name;
        std::function<void()> store;
        const char* box; // the Station box to tick; nullptr: ticked already
        const char* list;
        const char* start;
        const char* end;
        bool extra; // the station 999, which no port has, added too
    };
    const int line = 5;
    const Case cases[] = {
        {"Day voice message to stations",
         [] {
             set_col_ring_hebx_msg_no(line, kDayMode, 5);
             set_col_ring_hebx_drop(line, kDayMode, 1);
         },
         "CheckBox_Day_Station", "ListBox1", "105", "106", true},
        {"Weekend hunt group to stations",
         [] { set_col_ring_hunt_grp_no(line, kWeekendMode, 0x0305); }, "CheckBox_Weekend_Station",
         "ListBox3", "105", "106", true},
        {"Day stations with a member",
         [] {
             setMembers(line, kDayMode, {{1, 2}});
         },
         nullptr, "ListBox1", "105", "106", true},
        {"one line more than there are stations",
         [] { set_col_ring_hebx_msg_no(line, kNightMode, 7); }, "CheckBox_Night_Station",
         "ListBox2", "101", "701", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RingShell r;
        c.store();
        TF03_03* screen = r.open(line);
        ListBox* list = RingShell::list(screen, c.list);
        if (c.box) clickOn(RingShell::box(screen, c.box));
        pressOn(list);
        addStations(screen, c.start, c.end);
        if (c.extra) addStations(screen, "999", "999");
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(r.s.lastLog(3), coRingLogged({"member range error", "Update Fail"}));
        expectOnlyChanges(before, [] {});
        // Range Update checks each line's list the same way.
        clickOn(screen->component<Button>("CO_RangeBtn"));
        typeInto(RingShell::edit(screen, "Edit_Start"), QString::number(line));
        typeInto(RingShell::edit(screen, "Edit_End"), QString::number(line + 1));
        r.s.shell.dialogs.expectMessage();
        clickOn(screen->component<Button>("RangeUpdate"));
        EXPECT_EQ(r.s.lastLog(5),
                  coRingLogged({"member range error", "member range error", "Update Fail"}));
        expectOnlyChanges(before, [] {});
    }
}

// A line marked D leaves the member it showed, though another port carries its number.
TEST(CoRingAssignment, ADeletedLineLeavesTheMemberItShowed) {
    RingShell r;
    set_stn_logical_no(2, numberCode(numberOf(5)));
    setMembers(1, kDayMode, {{2, 3}, {6, 2}});
    TF03_03* screen = r.open(1);
    ListBox* day = RingShell::list(screen, "ListBox1");
    pressOn(day);
    day->setSelected(0, true);
    screen->component<MenuItem>("Delete1")->click();
    EXPECT_EQ(day->items(), (QStringList{"105(3):[D]", "106(2):[Q]"}));
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(r.s.lastLog(1), coRingLogged({"Update OK"}));
    expectOnlyChanges(before, [] { set_col_ring_cnt(1, kDayMode, 2, 15); });
    EXPECT_EQ(day->items(), QStringList{"106(2):[Q]"});
}

// The station lines Refresh listed keep the ports they showed, however another window renumbered
// the stations since: an untouched Update writes nothing, and a line marked D afterwards leaves
// the member it showed.
TEST(CoRingAssignment, ListedLinesKeepTheirPortsThroughARenumbering) {
    RingShell r;
    setMembers(1, kDayMode, {{5, 3}, {6, 2}});
    setMembers(1, kWeekendMode, {{5, 0}});
    TF03_03* screen = r.open(1);
    renumberStations({{5, "905"}, {7, numberOf(5)}, {6, "906"}, {8, numberOf(6)}});
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(r.s.lastLog(1), coRingLogged({"Update OK"}));
    expectOnlyChanges(before, [] {});
    clickOn(screen->refreshButton());
    renumberStations({{5, numberOf(5)}, {7, "907"}});
    ListBox* day = RingShell::list(screen, "ListBox1");
    EXPECT_EQ(day->items(), (QStringList{"905(3):[Q]", "906(2):[Q]"}));
    pressOn(day);
    day->setSelected(0, true);
    screen->component<MenuItem>("Delete1")->click();
    const Bytes renumbered = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(r.s.lastLog(1), coRingLogged({"Update OK"}));
    expectOnlyChanges(renumbered, [] { set_col_ring_cnt(1, kDayMode, 5, 15); });
}

// A hunt group or net number shown stays the one Refresh showed however another window gave its
// pilot or plan text to another since: an untouched Update writes nothing, and Range Update copies
// the group and number shown.
TEST(CoRingAssignment, AShownGroupOrNetNumberKeepsItsRecordThroughARenumbering) {
    RingShell r;
    planNode3Numbers();
    setRingPilot(1, "620", kGrpUcd);
    setRingPilot(2, "621", kGrpUcd);
    set_col_ring_hunt_grp_no(1, kDayMode, 1);
    const uint16_t net = NetDssCodeOfText("3105");
    set_col_ring_table_type(1, kOnDemandMode, kRingNetNumber);
    set_col_ring_net_number(1, kOnDemandMode, net);
    TF03_03* screen = r.open(1);
    EXPECT_EQ(RingShell::edit(screen, "Edit1")->text(), "620");
    EXPECT_EQ(RingShell::edit(screen, "Edit_Ondemand_Net")->text(), "3105");
    setRingPilot(1, "621", kGrpUcd);
    setRingPilot(2, "620", kGrpUcd);
    setPlanCode(1, "32**");
    ASSERT_TRUE(ReindexPlanEntry(1));
    setPlanCode(2, "31**");
    set_net_num_pln_co_group_num(2, 3);
    ASSERT_TRUE(ReindexPlanEntry(2));
    ASSERT_NE(NetDssCodeOfText("3105"), net);
    clickOn(screen->component<Button>("CO_RangeBtn"));
    typeInto(RingShell::edit(screen, "Edit_Start"), "2");
    typeInto(RingShell::edit(screen, "Edit_End"), "2");
    r.s.shell.dialogs.expectMessage();
    clickOn(screen->component<Button>("RangeUpdate"));
    EXPECT_EQ(get_col_ring_hunt_grp_no(2, kDayMode), 1);
    EXPECT_EQ(get_col_ring_net_number(2, kOnDemandMode), net);

    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(r.s.lastLog(1), coRingLogged({"Update OK"}));
    expectOnlyChanges(before, [] {});
    // Shown again, the group and number show their texts of now.
    EXPECT_EQ(RingShell::edit(screen, "Edit1")->text(), "621");
    EXPECT_EQ(RingShell::edit(screen, "Edit_Ondemand_Net")->text(), "3205");
}

// A column's kind box stepped past other kinds and back to the kind the line holds shows the
// line's group, message with its "Drop (#)", or net number again, as the line holds it then: an
// Update then writes nothing and is not refused.
TEST(CoRingAssignment, AKindSteppedPastAndBackKeepsTheLinesValue) {
    RingShell r;
    planNode3Numbers();
    setRingPilot(2, "620", kGrpUcd);
    set_col_ring_hunt_grp_no(1, kDayMode, 2);
    set_col_ring_hebx_msg_no(1, kNightMode, 5);
    set_col_ring_hebx_drop(1, kNightMode, 1);
    setMembers(1, kWeekendMode, {{3, 0}});
    set_col_ring_hebx_msg_no(1, kLunchMode, 7);
    set_col_ring_table_type(1, kOnDemandMode, kRingNetNumber);
    set_col_ring_net_number(1, kOnDemandMode, NetDssCodeOfText("3105"));
    TF03_03* screen = r.open(1);
    // Another window gives the night table another message meanwhile.
    set_col_ring_hebx_msg_no(1, kNightMode, 6);
    const struct {
        const char* past; // the box ticked on the way
        const char* back; // the line's own kind
        const char* edit;
        const char* shown;
    } steps[] = {
        {"CheckBox_Day_Vocie", "CheckBox_Day_Hunt", "Edit1", "620"},
        {"CheckBox_Night_Hunt", "CheckBox_Night_Vocie", "Edit6", "6"},
        {"CheckBox_Ondemand_Vocie", "CheckBox_Ondemand_Net", "Edit_Ondemand_Net", "3105"},
    };
    for (const auto& step : steps) {
        clickOn(RingShell::box(screen, step.past));
        EXPECT_EQ(RingShell::edit(screen, step.edit)->text(), "") << step.past;
        clickOn(RingShell::box(screen, step.back));
        EXPECT_EQ(RingShell::edit(screen, step.edit)->text(), step.shown) << step.back;
    }
    EXPECT_TRUE(RingShell::box(screen, "CheckBox2")->checked());
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(r.s.lastLog(1), coRingLogged({"Update OK"}));
    expectOnlyChanges(before, [] {});
}

// Only the controls of a column's ticked kind take input, and Add on a list without the station
// kind says so; a typed delay must be an item; after "Update OK" the lists show what the line
// stores.
TEST(CoRingAssignment, OnlyTheTickedKindTakesInput) {
    RingShell r;
    setRingPilot(2, "620", kGrpRing);
    set_col_ring_table_type(1, kNightMode, kRingHuntGroup);
    set_col_ring_hunt_grp_no(1, kNightMode, 2);
    setMembers(1, kDayMode, {{1, 2}, {2, 0}});
    TF03_03* screen = r.open(1);
    const auto enabled = [screen](std::initializer_list<const char*> names) {
        QStringList on;
        for (const char* name : names)
            if (screen->component<QWidget>(name)->isEnabled()) on << name;
        return on;
    };
    const auto night = {"ListBox2", "Edit3", "Edit6", "CheckBox2", "Edit_Night_Net"};
    EXPECT_EQ(enabled(night), QStringList{"Edit3"});
    clickOn(RingShell::box(screen, "CheckBox_Night_Vocie"));
    EXPECT_EQ(enabled(night), QStringList({"Edit6", "CheckBox2"}));
    clickOn(RingShell::box(screen, "CheckBox_Night_Vocie"));
    EXPECT_EQ(enabled(night), QStringList());
    clickOn(RingShell::box(screen, "CheckBox_Night_Hunt"));
    typeInto(RingShell::edit(screen, "Edit3"), "620");

    // Add on a list whose column has no station kind says why it adds nothing.
    ListBox* day = RingShell::list(screen, "ListBox1");
    clickOn(RingShell::box(screen, "CheckBox_Day_Station"));
    addStations(screen, "105", "105");
    EXPECT_EQ(r.s.lastLog(1), coRingLogged({"Day Station select error"}));
    EXPECT_EQ(day->items(), (QStringList{"101(2):[Q]", "102(0):[Q]"}));
    clickOn(RingShell::box(screen, "CheckBox_Day_Station"));
    pressOn(day);
    auto* delay = screen->component<ComboBox>("ComboBox1");
    typeInto(delay, "12");
    addStations(screen, "105", "105");
    EXPECT_EQ(r.s.lastLog(1), coRingLogged({"Delay Error"}));
    typeInto(delay, "3");
    addStations(screen, "105", "105");
    day->setSelected(0, true);
    screen->component<MenuItem>("Delete1")->click();
    EXPECT_EQ(day->items(), (QStringList{"101(2):[D]", "102(0):[Q]", "105(3):[A]"}));
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(r.s.lastLog(1), coRingLogged({"Update OK"}));
    expectOnlyChanges(before, [] {
        set_col_ring_cnt(1, kDayMode, 1, 15);
        set_col_ring_cnt(1, kDayMode, 5, 3);
    });
    EXPECT_EQ(day->items(), (QStringList{"102(0):[Q]", "105(3):[Q]"}));
    EXPECT_EQ(RingShell::edit(screen, "Edit3")->text(), "620");
}

// Each kind checks its edit; a refused value leaves the table as it was and fails the Update.
TEST(CoRingAssignment, HuntGroupAndVoiceMessageRefusals) {
    struct Case {
        const char* box;
        const char* edit;
        const char* text;
        const char* refusal; // empty: written
        std::function<void()> written;
    };
    const int line = 2;
    const Case cases[] = {
        {"CheckBox_Night_Hunt", "Edit3", "620", "",
         [] { set_col_ring_hunt_grp_no(line, kNightMode, 1); }},
        {"CheckBox_Night_Hunt", "Edit3", "621", "Night Hunt Group error", {}}, // a Pick-Up group
        {"CheckBox_Night_Hunt", "Edit3", "abc", "Night Hunt Group error", {}},
        {"CheckBox_Night_Hunt", "Edit3", "999", "Night Hunt Group error", {}},
        {"CheckBox_Night_Hunt", "Edit3", "62000", "Night Hunt Group error", {}},
        {"CheckBox_Ondemand_Hunt", "Edit5", "", "On-Demand Hunt Group error", {}},
        {"CheckBox_Weekend_Vocie", "Edit7", "70", "",
         [] {
             set_col_ring_table_type(line, kWeekendMode, kRingVoiceMessage);
             set_col_ring_hebx_msg_no(line, kWeekendMode, 70);
         }},
        {"CheckBox_Weekend_Vocie", "Edit7", "0", "Weekend Voice Message number range error", {}},
        {"CheckBox_Weekend_Vocie", "Edit7", "71", "Weekend Voice Message number range error", {}},
        {"CheckBox_Weekend_Vocie", "Edit7", "7x", "Weekend Voice Message number range error", {}},
        {"CheckBox_Lunch_Vocie", "Edit_Lunch_Msg", "", "Lunch Voice Message number error", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        RingShell r;
        setRingPilot(1, "620", kGrpUcd);
        setRingPilot(2, "621", kGrpPickup);
        TF03_03* screen = r.open(line);
        const Bytes before = imageBytes();
        clickOn(RingShell::box(screen, c.box));
        typeInto(RingShell::edit(screen, c.edit), c.text);
        clickOn(screen->updateButton());
        if (*c.refusal) {
            EXPECT_EQ(r.s.lastLog(3), coRingLogged({c.refusal, "Update Fail"}));
            expectOnlyChanges(before, [] {});
        } else {
            EXPECT_EQ(r.s.lastLog(1), QStringList{kCoRingPrefix + "Update OK"});
            expectOnlyChanges(before, c.written);
        }
    }
    // A stored Pick-Up group is refused though untouched.
    RingShell r;
    setRingPilot(2, "621", kGrpPickup);
    set_col_ring_table_type(line, kNightMode, kRingHuntGroup);
    set_col_ring_hunt_grp_no(line, kNightMode, 2);
    TF03_03* screen = r.open(line);
    EXPECT_EQ(RingShell::edit(screen, "Edit3")->text(), "621");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(r.s.lastLog(3), coRingLogged({"Night Hunt Group error", "Update Fail"}));
    expectOnlyChanges(before, [] {});
}

// Net numbers go through the networking plan: a number of another node that the plan defines is
// written; one that reaches a station here, or that the plan does not know, is refused.
TEST(CoRingAssignment, NetNumbersOfThePlan) {
    struct Case {
        const char* text;
        bool written;
    };
    const Case cases[] = {
        {"3105", true},
        {"1512", false},
        {"3300", false},
        {"", false},
        {"3105abc", false},
        {"31050", false},
        {"31050000000000000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RingShell r;
        applyDefaults(0);
        freePlanIndex();
        setPlanCode(0, "1#5**"); // numbers of this node: station 15xx here
        ASSERT_TRUE(ReindexPlanEntry(0));
        setPlanCode(1, "31**");
        set_net_num_pln_co_group_num(1, 3);
        ASSERT_TRUE(ReindexPlanEntry(1));
        ASSERT_NE(PortOfNetDssText("1512"), 0);
        TF03_03* screen = r.open(1);
        const Bytes before = imageBytes();
        clickOn(RingShell::box(screen, "CheckBox_Ondemand_Net"));
        typeInto(RingShell::edit(screen, "Edit_Ondemand_Net"), c.text);
        clickOn(screen->updateButton());
        if (!c.written) {
            EXPECT_EQ(r.s.lastLog(3), coRingLogged({"Ondemand Net number error", "Update Fail"}));
            expectOnlyChanges(before, [] {});
            continue;
        }
        expectOnlyChanges(before, [&] {
            set_col_ring_table_type(1, kOnDemandMode, kRingNetNumber);
            set_col_ring_net_number(1, kOnDemandMode, NetDssCodeOfText(c.text));
        });
        // Shown again as its dial text; untouched, it writes nothing.
        screen->ToolButton1Click();
        EXPECT_EQ(RingShell::edit(screen, "Edit_Ondemand_Net")->text(), c.text);
        const Bytes written = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(r.s.lastLog(1), coRingLogged({"Update OK"}));
        expectOnlyChanges(written, [] {});
        // A stored number that reaches a station here, or one whose index slot names no plan
        // entry (shown empty), is refused on every Update, untouched.
        write(netIdxNumberMap2, 0, 200, 154);
        const uint16_t noEntry = 50000 + 100 * 154 + 5;
        for (const uint16_t stored : {NetDssCodeOfText("1512"), noEntry}) {
            set_col_ring_net_number(1, kOnDemandMode, stored);
            screen->ToolButton1Click();
            EXPECT_EQ(RingShell::edit(screen, "Edit_Ondemand_Net")->text(),
                      stored == noEntry ? "" : "1512");
            const Bytes kept = imageBytes();
            clickOn(screen->updateButton());
            EXPECT_EQ(r.s.lastLog(3), coRingLogged({"Ondemand Net number error", "Update Fail"}));
            expectOnlyChanges(kept, [] {});
        }
    }
}

// A group or net number typed back after an Update is written: untouched means "shows what the
// line holds now".
TEST(CoRingAssignment, ANumberTypedBackIsWritten) {
    struct Case {
        const char* edit;
        std::function<void()> store;
        const char* typed;
        const char* back;
    };
    const int line = 3;
    const Case cases[] = {
        {"Edit3",
         [] {
             setRingPilot(1, "620", kGrpUcd);
             setRingPilot(2, "621", kGrpUcd);
             set_col_ring_hunt_grp_no(line, kNightMode, 1);
         },
         "621", "620"},
        {"Edit_Ondemand_Net",
         [] {
             applyDefaults(0);
             freePlanIndex();
             setPlanCode(1, "31**");
             set_net_num_pln_co_group_num(1, 3);
             ASSERT_TRUE(ReindexPlanEntry(1));
             set_col_ring_table_type(line, kOnDemandMode, kRingNetNumber);
             set_col_ring_net_number(line, kOnDemandMode, NetDssCodeOfText("3105"));
         },
         "3106", "3105"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        RingShell r;
        c.store();
        TF03_03* screen = r.open(line);
        Edit* edit = RingShell::edit(screen, c.edit);
        expectEditAndUndo(
            r.s, screen, [&] { typeInto(edit, c.typed); }, [&] { typeInto(edit, c.back); });
    }
}

// The kind is written before its value: a net number turned into a voice message keeps the
// message number that shares its bytes, and a table turned into a station table rings only the
// listed stations, not the bits of its old hunt group. The Weekend table and the Lunch table of
// the second record share their bytes differently, so each is turned both ways.
TEST(CoRingAssignment, AChangeOfKindWritesTheKindFirst) {
    struct Case {
        const char* name;
        int voiceMode;
        const char* voiceBox;
        const char* voiceEdit;
        int stationMode;
        const char* stationBox;
        const char* stationList;
    };
    const Case cases[] = {
        {"Weekend net to voice, Lunch hunt to stations", kWeekendMode, "CheckBox_Weekend_Vocie",
         "Edit7", kLunchMode, "CheckBox_Lunch_Station", "ListBox5"},
        {"Lunch net to voice, Weekend hunt to stations", kLunchMode, "CheckBox_Lunch_Vocie",
         "Edit_Lunch_Msg", kWeekendMode, "CheckBox_Weekend_Station", "ListBox3"},
    };
    const int line = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RingShell r;
        set_col_ring_table_type(line, c.voiceMode, kRingNetNumber);
        set_col_ring_net_number(line, c.voiceMode, 0x1234);
        set_col_ring_table_type(line, c.stationMode, kRingHuntGroup);
        set_col_ring_hunt_grp_no(line, c.stationMode, 0x0305); // the bits of some ports
        TF03_03* screen = r.open(line);
        const Bytes before = imageBytes();
        clickOn(RingShell::box(screen, c.voiceBox));
        typeInto(RingShell::edit(screen, c.voiceEdit), "12");
        clickOn(RingShell::box(screen, c.stationBox));
        pressOn(RingShell::list(screen, c.stationList));
        addStations(screen, "105", "106");
        clickOn(screen->updateButton());
        EXPECT_EQ(r.s.lastLog(1), QStringList{kCoRingPrefix + "Update OK"});
        expectOnlyChanges(before, [&] {
            set_col_ring_table_type(line, c.voiceMode, kRingVoiceMessage);
            set_col_ring_hebx_drop(line, c.voiceMode, 0);
            set_col_ring_hebx_msg_no(line, c.voiceMode, 12);
            setMembers(line, c.stationMode, {{5, 0}, {6, 0}});
        });
        EXPECT_EQ(get_col_ring_hebx_msg_no(line, c.voiceMode), 12);
        int members = 0;
        for (int port = 1; port <= NO_OF_STNS(); ++port)
            members += get_col_ring_cnt(line, c.stationMode, port) == 0;
        EXPECT_EQ(members, 2);
    }
}

TEST(CoRingAssignment, AListLongerThanTheStationsIsRefusedOnce) {
    RingShell r;
    TF03_03* screen = r.open(4); // the blank table rings every port
    ListBox* day = RingShell::list(screen, "ListBox1");
    ASSERT_EQ(day->itemCount(), NO_OF_STNS());
    pressOn(day);
    addStations(screen, "9999", "9999");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(r.s.lastLog(3), coRingLogged({"member range error", "Update Fail"}));
    expectOnlyChanges(before, [] {});
}

TEST(CoRingAssignment, UpdateRefusesALineOutOfRange) {
    for (const char* number : {"0", "401", "abc", ""}) {
        SCOPED_TRACE(number);
        RingShell r;
        TF03_03* screen = r.open(1);
        const Bytes before = imageBytes();
        typeInto(RingShell::edit(screen, "Edit_CONumber"), number);
        r.s.shell.dialogs.expectMessage();
        clickOn(screen->updateButton());
        EXPECT_EQ(r.s.shell.dialogs.texts().last(), *number ? "CO range error" : "Input CO Number");
        EXPECT_EQ(r.s.lastLog(1), QStringList{kCoRingPrefix + "Update Fail"});
        expectOnlyChanges(before, [] {});
    }
    // Update writes the line the edit names now, a station list changed there.
    RingShell r;
    setMembers(1, kDayMode, {{5, 3}});
    TF03_03* screen = r.open(1);
    typeInto(RingShell::edit(screen, "Edit_CONumber"), "9");
    pressOn(RingShell::list(screen, "ListBox1"));
    screen->component<MenuItem>("StationAssign1")->click();
    addStations(screen, "106", "106");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    expectOnlyChanges(before, [] {
        set_col_ring_cnt(9, kDayMode, 5, 3);
        set_col_ring_cnt(9, kDayMode, 6, 0);
    });
}

// Update onto another line, its number typed without Enter, copies the kinds the window shows,
// but a station list left as listed is the shown line's own: a line that becomes a station table
// starts without members, one that is a station table keeps its members.
TEST(CoRingAssignment, UpdateOntoATypedLineWritesNoUntouchedList) {
    RingShell r;
    for (const int mode : {kDayMode, kNightMode, kOnDemandMode, kWeekendMode, kLunchMode})
        for (int line = 1; line <= 3; ++line)
            setMembers(line, mode, {});
    setMembers(1, kDayMode, {{1, 5}, {2, 5}});
    setMembers(3, kDayMode, {{4, 5}});
    set_col_ring_table_type(2, kDayMode, kRingHuntGroup);
    const auto dayMembers = [](int line) {
        std::vector<int> members;
        for (int port = 1; port <= NO_OF_STNS(); ++port)
            if (get_col_ring_cnt(line, kDayMode, port) != 15) members.push_back(port);
        return members;
    };
    for (const int line : {2, 3}) {
        SCOPED_TRACE("onto line " + std::to_string(line));
        TF03_03* screen = r.open(1);
        ASSERT_EQ(RingShell::list(screen, "ListBox1")->items(),
                  QStringList({"101(5):[Q]", "102(5):[Q]"}));
        typeInto(RingShell::edit(screen, "Edit_CONumber"), QString::number(line));
        screen->updateButton()->click();
        EXPECT_EQ(r.s.lastLog(1), coRingLogged({"Update OK"}));
        EXPECT_EQ(get_col_ring_table_type(line, kDayMode), kRingStations);
        EXPECT_EQ(dayMembers(line), line == 3 ? std::vector<int>{4} : std::vector<int>{});
        EXPECT_EQ(dayMembers(1), std::vector<int>({1, 2}));
        screen->closeForm();
    }
}

TEST(CoRingAssignment, RangeUpdateChecksItsLinesThenWritesEach) {
    struct Case {
        Edition edition;
        const char* start;
        const char* end;
        const char* dialog;
    };
    const Case cases[] = {
        {Edition::VOZU, "", "3", "Input CO Number"},
        {Edition::VOZU, "a", "3", "Input CO Number range error "},
        {Edition::VOZU, "5", "3", "Input CO Number range error "},
        {Edition::VOZU, "0", "3", "Start CO Number error!!! "},
        {Edition::VOZU, "1", "401", "End CO Number error!!! "},
        {Edition::OKAZU, "0", "3", "Start CO Number error!!! "},
        {Edition::OKAZU, "3", "17", "End CO Number error!!! "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + c.start + ".." + c.end);
        RingShell r(c.edition);
        TF03_03* screen = r.open(1);
        const Bytes before = imageBytes();
        clickOn(screen->component<Button>("CO_RangeBtn"));
        typeInto(RingShell::edit(screen, "Edit_Start"), c.start);
        typeInto(RingShell::edit(screen, "Edit_End"), c.end);
        r.s.shell.dialogs.expectMessage();
        clickOn(screen->component<Button>("RangeUpdate"));
        EXPECT_EQ(r.s.shell.dialogs.texts().last(), c.dialog);
        expectOnlyChanges(before, [] {});
    }

    // Range Update works before any Refresh, where no column has a kind: every line refuses it.
    {
        RingShell r;
        auto* screen = r.s.openScreen<TF03_03>(303);
        clickOn(screen->component<Button>("CO_RangeBtn"));
        typeInto(RingShell::edit(screen, "Edit_Start"), "1");
        typeInto(RingShell::edit(screen, "Edit_End"), "3");
        const Bytes before = imageBytes();
        r.s.shell.dialogs.expectMessage();
        clickOn(screen->component<Button>("RangeUpdate"));
        EXPECT_EQ(r.s.shell.dialogs.texts().last(),
                  "You should wait unitil the 'update ok' message is displayed");
        EXPECT_EQ(r.s.lastLog(7),
                  coRingLogged({"Day CO Ring Type select error", "Day CO Ring Type select error",
                                "Day CO Ring Type select error", "Update Fail"}));
        expectOnlyChanges(before, [] {});
        clickOn(screen->component<Button>("RangeClose"));
        EXPECT_FALSE(screen->component<Panel>("RangePanel")->isVisible());
    }

    // The screen's content goes to every line of the range, also on an old-version file.
    RingShell r;
    dbSession().OldDbReadOnly = true;
    TF03_03* screen = r.open(1);
    EXPECT_FALSE(screen->updateButton()->enabled());
    clickOn(RingShell::box(screen, "CheckBox_Day_Vocie"));
    typeInto(RingShell::edit(screen, "Edit2"), "9");
    clickOn(RingShell::box(screen, "CheckBox1"));
    clickOn(screen->component<Button>("CO_RangeBtn"));
    typeInto(RingShell::edit(screen, "Edit_Start"), "2");
    typeInto(RingShell::edit(screen, "Edit_End"), "3");
    const Bytes before = imageBytes();
    r.s.shell.dialogs.expectMessage();
    clickOn(screen->component<Button>("RangeUpdate"));
    EXPECT_EQ(r.s.lastLog(1), QStringList{kCoRingPrefix + "Update OK"});
    expectOnlyChanges(before, [] {
        for (int line = 2; line <= 3; ++line) {
            set_col_ring_table_type(line, kDayMode, kRingVoiceMessage);
            set_col_ring_hebx_drop(line, kDayMode, 1);
            set_col_ring_hebx_msg_no(line, kDayMode, 9);
        }
    });
}

// The office edition's lunch table is not known: its column is disabled and never checked. The
// older KAZU form has no Lunch column, no net numbers and its own hunt rule.
TEST(CoRingAssignment, TheKazuEditionsColumns) {
    {
        RingShell r(Edition::Office);
        TF03_03* screen = r.open(2);
        EXPECT_FALSE(RingShell::list(screen, "ListBox5")->isEnabled());
        EXPECT_FALSE(RingShell::box(screen, "CheckBox_Lunch_Station")->checked());
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(r.s.lastLog(1), QStringList{kCoRingPrefix + "Update OK"});
        expectOnlyChanges(before, [] {});
    }
    // The older form takes a Pick-Up group; it checks a group before it writes the kind, and a
    // stored group out of range or without a pilot, which it cannot show, is refused untouched.
    struct Case {
        const char* name;
        std::function<void()> store;
        const char* text; // typed anew; nullptr: untouched
        const char* refusal;
        std::function<void()> written;
    };
    const auto storeGroup = [](uint16_t group) {
        return [group] { set_col_ring_hunt_grp_no(2, kWeekendMode, group); };
    };
    const auto storeMessage = [] { set_col_ring_hebx_msg_no(2, kWeekendMode, 9); };
    const Case cases[] = {
        {"a pilot", storeGroup(2), "620", "", [] { set_col_ring_hunt_grp_no(2, kWeekendMode, 1); }},
        {"the stored Pick-Up group", storeGroup(2), nullptr, "", [] {}},
        {"emptied", storeGroup(2), "", "Weekend Hunt Group Data error", [] {}},
        {"no group's pilot", storeGroup(2), "999", "Weekend Hunt Group Data error", [] {}},
        {"no pilot instead of a message", storeMessage, "999", "Weekend Hunt Group Data error",
         [] {}},
        {"a pilot instead of a message", storeMessage, "620", "",
         [] { set_col_ring_hunt_grp_no(2, kWeekendMode, 1); }},
        {"a stored group out of range", storeGroup(11), nullptr, "Weekend Hunt Group Data error",
         [] {}},
        {"a stored group without a pilot", storeGroup(3), nullptr, "Weekend Hunt Group Data error",
         [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RingShell r(Edition::OKAZU);
        setRingPilot(1, "620", kGrpUcd);
        setRingPilot(2, "621", kGrpPickup);
        set_grp_hunt_type(3, kGrpUcd);
        c.store();
        TF03_03* screen = r.open(2);
        EXPECT_EQ(screen->width(), 490);
        EXPECT_EQ(screen->component<ListBox>("ListBox5"), nullptr);
        EXPECT_EQ(screen->component<CheckBox>("CheckBox_Day_Net"), nullptr);
        if (c.text) {
            CheckBox* hunt = RingShell::box(screen, "CheckBox_Weekend_Hunt");
            if (!hunt->checked()) clickOn(hunt);
            typeInto(RingShell::edit(screen, "Edit4"), c.text);
        }
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        if (*c.refusal) {
            EXPECT_EQ(r.s.lastLog(3), coRingLogged({c.refusal, "Update Fail"}));
        } else {
            EXPECT_EQ(r.s.lastLog(1), coRingLogged({"Update OK"}));
        }
        expectOnlyChanges(before, c.written);
    }
}

// Refresh then Update writes back what it shows, in every edition: on the fixtures' images, and
// on a random image whose tables all have a kind.
TEST(CoRingAssignment, WritesBackWhatItShows) {
    expectRoundTripEverywhere({.code = 303, .pick = [](ProgrammingScreen& screen) {
                                   screen.component<Edit>("Edit_CONumber")->setText("3");
                               }});
    for (const Edition edition : {Edition::VOZU, Edition::MUZO, Edition::Office, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        loadFileImage(randomImage(edition, 7));
        const int modes[] = {kDayMode, kNightMode, kWeekendMode, kLunchMode, kOnDemandMode};
        for (int i = 0; i < 5; ++i) {
            set_col_ring_table_type(2, modes[i], uint8_t(i % 4));
            set_col_ring_table_type(3, modes[i], uint8_t((i + 1) % 4));
        }
        auto* screen = s.openScreen<TF03_03>(303);
        ASSERT_NE(screen, nullptr);
        for (const char* line : {"2", "3"}) {
            const Bytes before = imageBytes();
            screen->component<Edit>("Edit_CONumber")->setText(line);
            screen->ToolButton1Click();
            screen->UpdateBtnClick();
            expectOnlyChanges(before, [] {});
        }
    }
}

// From the menu tree to the saved file and back: a Day station taken out of line 2's table and a
// Night voice message, found at their places in the saved bytes and shown again after a reload.
TEST(CoRingAssignment, ChangesSurviveSaveAndReload) {
    TestShell shell(Edition::VOZU);
    registerScreens();
    Bytes image = makeImage(Edition::VOZU);
    for (int port = 1; port <= 10; ++port)
        putBe16(image, 0xB0 + size_t(port) * 148 + 41, numberCode(numberOf(port)));
    ASSERT_TRUE(shell.main->LoadDbFile(shell.putFile("RING.USR", image)));
    const auto open = [&] {
        OpenScreenByMenuCode(303);
        auto* screen = dynamic_cast<TF03_03*>(shell.main->clientArea()->findForm("F03_03"));
        typeInto(RingShell::edit(screen, "Edit_CONumber"), "2");
        QTest::keyClick(RingShell::edit(screen, "Edit_CONumber"), Qt::Key_Return);
        return screen;
    };
    TF03_03* screen = open();
    ListBox* day = RingShell::list(screen, "ListBox1");
    ASSERT_EQ(day->item(2), "103(0):[Q]");
    pressOn(day, 2);
    screen->component<MenuItem>("Delete1")->click();
    EXPECT_EQ(day->item(2), "103(0):[D]");
    clickOn(RingShell::box(screen, "CheckBox_Night_Vocie"));
    typeInto(RingShell::edit(screen, "Edit6"), "9");
    clickOn(screen->updateButton());
    EXPECT_EQ(shell.logLines().last(), kCoRingPrefix + "Update OK");

    const QString saved = QString::fromStdString((shell.dir() / "SAVED.USR").string());
    shell.dialogs.expectMessage().expectSaveFile(saved);
    ASSERT_TRUE(shell.main->SaveDbFile());
    const Bytes file = readFile(shell.dir() / "SAVED.USR");
    const size_t record = 0x160B0 + 903 * 2;
    EXPECT_EQ(file[record + 17], 0);    // Day: stations
    EXPECT_EQ(file[record + 19], 0x0F); // ports 2 and 3: port 3 rings no more
    EXPECT_EQ(file[record + 325], 2);   // Night: voice message
    EXPECT_EQ(getBe16(file, record + 631), 9);

    ASSERT_TRUE(shell.main->LoadDbFile(saved));
    screen = open();
    EXPECT_EQ(RingShell::list(screen, "ListBox1")->item(2), "104(0):[Q]");
    EXPECT_TRUE(RingShell::box(screen, "CheckBox_Night_Vocie")->checked());
    EXPECT_EQ(RingShell::edit(screen, "Edit6")->text(), "9");
    clearScreenClasses();
}

TEST(CoRingAssignment, RenderOffscreen) {
    RingShell r;
    setMembers(1, kDayMode, {{1, 0}, {2, 1}, {3, 2}});
    setMembers(1, kNightMode, {{1, 0}});
    setRingPilot(1, "620", kGrpUcd);
    set_col_ring_hunt_grp_no(1, kWeekendMode, 1);
    set_col_ring_hebx_msg_no(1, kLunchMode, 12);
    set_col_ring_hebx_drop(1, kLunchMode, 1);
    setMembers(1, kOnDemandMode, {{4, 0}});
    TF03_03* screen = r.open(1);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-co-ring-assignment.png"));
}
