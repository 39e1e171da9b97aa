// The SMS Attributes screen through its real form: the lines' flags as ON/OFF cells, the station
// list of the line shown, stations dropped from a list view, "Station Update" and Update.
#include "screens/co_isdn/U03_292.h"

#include "dbimage/coLineRecord.h"
#include "dbimage/dbFile.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "shell/screenOpening.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kSmsAttributesPrefix = QStringLiteral("[Message] SMS Attributes  (PGM292) ");

ListView* smsListOf(TF03_292* screen) { return screen->component<ListView>("ListView"); }

QStringList smsCaptions(const ListView* list) {
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->caption(i);
    return all;
}

// A list view of its own holding numbers, all selected, to drag from.
std::unique_ptr<ListView> sourceList(const QStringList& numbers) {
    auto list = std::make_unique<ListView>(nullptr, QStringLiteral("ListView1"));
    list->addColumn(QStringLiteral("Number"), 80);
    list->setMultiSelect(true);
    for (const QString& number : numbers)
        list->setSelected(list->addItem(number), true);
    return list;
}

bool dropOntoSmsList(TF03_292* screen, const QStringList& numbers) {
    const auto source = sourceList(numbers);
    ListView* list = smsListOf(screen);
    return dragListViewItems(source.get(), list, list->rect().center());
}

// The ports whose bits are set in a line's SMS stations.
std::vector<int> smsPorts(int line) {
    std::vector<int> ports;
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        if (is_col2_sms_dest(line, port)) ports.push_back(port);
    return ports;
}

// Opens the screen as the menu tree does, on a file of a version that has it.
TF03_292* openSmsAttributes(StationShell& s) {
    dbSession().DbVersion = 38;
    return s.openScreen<TF03_292>(3292);
}

} // namespace

// Ports without a number are left out, a number two ports carry is listed once.
TEST(SmsAttributes, RefreshShowsTheFlagsAndTheFirstLinesStations) {
    StationShell s;
    set_col_sms_outgoing(1, 1);
    set_col_non_cid_sms(2, 1);
    for (const int port : {5, 3, 7, 9})
        set_col2_sms_dest(1, port, 1);
    set_stn_logical_no(7, 0);
    set_stn_logical_no(9, numberCode(numberOf(3)));
    auto* screen = openSmsAttributes(s);
    ASSERT_NE(screen, nullptr);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->rowCount(), NO_OF_COLS());
    EXPECT_EQ(grid->cell(0, 399), "400");
    EXPECT_EQ(QStringList({grid->cell(1, 0), grid->cell(2, 0), grid->cell(1, 1), grid->cell(2, 1)}),
              QStringList({"ON", "OFF", "OFF", "ON"}));
    EXPECT_EQ(smsCaptions(smsListOf(screen)), QStringList({numberOf(3), numberOf(5)}));
    EXPECT_EQ(screen->component<Label>("Label_zone")->caption(), "1");
    EXPECT_EQ(s.lastLog(1), QStringList{kSmsAttributesPrefix + "Query OK"});
}

// Each number is listed once and "...." not at all; "Delete" removes the selected lines;
// "Station List" opens the Station ID screen.
TEST(SmsAttributes, TheListTakesDroppedNumbers) {
    StationShell s;
    auto* screen = openSmsAttributes(s);
    EXPECT_TRUE(dropOntoSmsList(screen, {numberOf(4), "....", numberOf(6)}));
    EXPECT_TRUE(dropOntoSmsList(screen, {numberOf(6), numberOf(4), numberOf(8)}));
    ListView* list = smsListOf(screen);
    EXPECT_EQ(smsCaptions(list), QStringList({numberOf(4), numberOf(6), numberOf(8)}));
    list->setSelected(0, true);
    list->setSelected(2, true);
    screen->component<MenuItem>("Delete1")->click();
    EXPECT_EQ(smsCaptions(list), QStringList{numberOf(6)});

    clickOn(screen->component<Button>("Button2"));
    EXPECT_TRUE(IsChildOpen(QStringLiteral("F02_01")));
}

// "Station Update" writes the list as the shown line's stations at once, also on an old-version
// file, where Update stays disabled; a list holding a number that names no station is refused
// and nothing of it written.
TEST(SmsAttributes, StationUpdateWritesTheListAtOnce) {
    StationShell s;
    dbSession().OldDbReadOnly = true;
    set_stn_logical_no(8, numberCode("1234"));
    set_col2_sms_dest(3, 2, 1);
    set_col2_sms_dest(4, 2, 1);
    auto* screen = openSmsAttributes(s);
    EXPECT_FALSE(screen->updateButton()->enabled());
    selectCell(gridOf(screen), 1, 2);
    EXPECT_EQ(smsCaptions(smsListOf(screen)), QStringList{numberOf(2)});
    dropOntoSmsList(screen, {numberOf(9), "12345", "104a"});
    clickOn(screen->component<Button>("StationUpdate1"));
    EXPECT_EQ(s.lastLog(3), QStringList({kSmsAttributesPrefix + "12345 station error", " ",
                                         kSmsAttributesPrefix + "104a station error"}));
    EXPECT_EQ(smsPorts(3), std::vector<int>{2});
    ListView* list = smsListOf(screen);
    list->setSelected(2, true);
    list->setSelected(3, true);
    screen->Delete1Click();
    clickOn(screen->component<Button>("StationUpdate1"));
    EXPECT_EQ(smsPorts(3), std::vector<int>({2, 9}));
    EXPECT_EQ(smsPorts(4), std::vector<int>{2});

    smsListOf(screen)->clear();
    clickOn(screen->component<Button>("StationUpdate1"));
    EXPECT_TRUE(smsPorts(3).empty());
}

// "ON" and "OFF" set a flag, another typed text is refused, an emptied cell keeps the flag and
// shows it again; the list is written to the line last shown, and only when it changed.
TEST(SmsAttributes, UpdateWritesTheFlagsAndAChangedList) {
    StationShell s;
    set_col_sms_outgoing(2, 1);
    set_col_sms_outgoing(3, 1);
    set_col2_sms_dest(1, 5, 1);
    set_col2_sms_dest(2, 5, 1);
    auto* screen = openSmsAttributes(s);
    StringGrid* grid = gridOf(screen);
    Bytes before = imageBytes();
    selectCell(grid, 1, 3);
    auto* flag = screen->component<ComboBox>("ComboBox1");
    ASSERT_TRUE(flag->isVisible());
    chooseComboItem(flag, 1);
    selectCell(grid, 1, 1);
    typeInto(flag, "on");
    EXPECT_EQ(grid->cell(1, 1), "on");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3), QStringList({kSmsAttributesPrefix + "CO 2 :SMS Outgoing CO Error", " ",
                                         kSmsAttributesPrefix + "Update Fail"}));
    expectOnlyChanges(before, [] { set_col_sms_outgoing(4, 1); });

    selectCell(grid, 2, 1);
    selectCell(grid, 1, 1);
    typeInto(flag, "OFF");
    selectCell(grid, 1, 2);
    typeInto(flag, "");
    selectCell(grid, 2, 2);
    EXPECT_EQ(grid->cell(1, 2), "");
    before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kSmsAttributesPrefix + "Update OK"});
    expectOnlyChanges(before, [] { set_col_sms_outgoing(2, 0); });
    EXPECT_EQ(grid->cell(1, 2), "ON");

    // The list of line 2, shown by the click, changed.
    selectCell(grid, 2, 1);
    dropOntoSmsList(screen, {numberOf(6)});
    before = imageBytes();
    clickOn(screen->updateButton());
    expectOnlyChanges(before, [] { set_col2_sms_dest(2, 6, 1); });
}

// A station dropped back after an Update is written: the list is compared with the stations the
// image holds now.
TEST(SmsAttributes, AStationDroppedBackIsWritten) {
    StationShell s;
    set_col2_sms_dest(1, 5, 1);
    set_col2_sms_dest(1, 6, 1);
    auto* screen = openSmsAttributes(s);
    expectEditAndUndo(
        s, screen, [&] { deleteListLine(screen, smsListOf(screen), 1); },
        [&] { dropOntoSmsList(screen, {numberOf(6)}); });
}

// A listed number another port shares keeps the station's port it shows.
TEST(SmsAttributes, ASharedNumberKeepsTheStationsPort) {
    StationShell s;
    set_stn_logical_no(2, numberCode(numberOf(5)));
    set_col2_sms_dest(1, 2, 1);
    set_col2_sms_dest(1, 6, 1);
    auto* screen = openSmsAttributes(s);
    EXPECT_EQ(smsCaptions(smsListOf(screen)), QStringList({numberOf(5), numberOf(6)}));
    deleteListLine(screen, smsListOf(screen), 1);
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kSmsAttributesPrefix + "Update OK"});
    expectOnlyChanges(before, [] { set_col2_sms_dest(1, 6, 0); });
}

// The listed stations keep the ports Refresh showed, however another window renumbered the
// stations since: an untouched Update writes nothing, and one more station dropped is added to
// them, a station without a number keeping its bit only while the list is left alone.
TEST(SmsAttributes, ListedStationsKeepTheirPortsThroughARenumbering) {
    StationShell s;
    set_col2_sms_dest(1, 5, 1);
    set_col2_sms_dest(1, 6, 1);
    set_col2_sms_dest(1, 9, 1);
    set_stn_logical_no(9, 0);
    auto* screen = openSmsAttributes(s);
    renumberStations({{5, "905"}, {7, numberOf(5)}});
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kSmsAttributesPrefix + "Update OK"});
    expectOnlyChanges(before, [] {});
    dropOntoSmsList(screen, {numberOf(8)});
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kSmsAttributesPrefix + "Update OK"});
    expectOnlyChanges(before, [] {
        set_col2_sms_dest(1, 8, 1);
        set_col2_sms_dest(1, 9, 0);
    });
}

// A cell emptied by typing, or not yet filled by a Refresh, still opens the drop-down, on OFF.
TEST(SmsAttributes, AnEmptyFlagCellOpensTheDropDownOnOff) {
    StationShell s;
    auto* screen = openSmsAttributes(s);
    StringGrid* grid = gridOf(screen);
    auto* flag = screen->component<ComboBox>("ComboBox1");
    selectCell(grid, 2, 4);
    typeInto(flag, "");
    selectCell(grid, 1, 4);
    EXPECT_EQ(grid->cell(2, 4), "");
    selectCell(grid, 2, 4);
    ASSERT_TRUE(flag->isVisible());
    EXPECT_EQ(flag->text(), "OFF");
}

// An Update by its key leaves the focus in the drop-down: a cell emptied there keeps its flag and
// shows it, also once the user leaves the cell.
TEST(SmsAttributes, AnEmptiedCellShowsItsKeptFlagAfterAnUpdateByKey) {
    StationShell s;
    set_col_sms_outgoing(2, 1);
    auto* screen = openSmsAttributes(s);
    StringGrid* grid = gridOf(screen);
    selectCell(grid, 1, 1);
    typeInto(screen->component<ComboBox>("ComboBox1"), "");
    const Bytes before = imageBytes();
    screen->updateButton()->click();
    EXPECT_EQ(s.lastLog(1), QStringList{kSmsAttributesPrefix + "Update OK"});
    expectOnlyChanges(before, [] {});
    focusOn(smsListOf(screen));
    EXPECT_EQ(grid->cell(1, 1), "ON");
}

// A window the desktop reopens has shown no line: "Station Update" writes nothing.
TEST(SmsAttributes, StationUpdateWithNoLineShownWritesNothing) {
    StationShell s;
    set_col2_sms_dest(1, 5, 1);
    auto* screen = dynamic_cast<TF03_292*>(OpenScreenDirect(QStringLiteral("F03_292")));
    ASSERT_NE(screen, nullptr);
    const Bytes before = imageBytes();
    clickOn(screen->component<Button>("StationUpdate1"));
    expectOnlyChanges(before, [] {});
}

TEST(SmsAttributes, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 3292}); }

// A picture for a person to look at (docs/ keeps a copy).
TEST(SmsAttributes, RenderOffscreen) {
    StationShell s;
    for (const int line : {1, 2, 5})
        set_col_sms_outgoing(line, 1);
    set_col_non_cid_sms(2, 1);
    for (const int port : {1, 2, 10})
        set_col2_sms_dest(1, port, 1);
    auto* screen = openSmsAttributes(s);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-sms-attributes.png"));
}
