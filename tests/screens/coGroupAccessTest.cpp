// CO Group Access through its real form: the cells shown per edition, the toggle that needs a
// selection, Check over a range of ports, and what Update writes into the access maps.
#include "screens/config_station/U02_05.h"

#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

int groupId(int group) { return NO_OF_COLS() + 1 + group; }

// The grid of tab k (from 1), its page brought to the front as the user would.
StringGrid* tabGrid(TF02_05* screen, int k) {
    PageControl* pages = screen->grids().pages();
    pages->setActivePage(pages->page(k - 1));
    return screen->grids().grid(k - 1);
}

// The range tool of tab k: "From", "To", then Check or Uncheck.
void checkRange(TF02_05* screen, int k, const QString& from, const QString& to, bool check) {
    typeInto(screen->component<Edit>(QStringLiteral("f%1").arg(k)), from);
    typeInto(screen->component<Edit>(QStringLiteral("t%1").arg(k)), to);
    clickOn(screen->component<Button>(QStringLiteral("%1chk%2").arg(check ? "" : "un").arg(k)));
}

} // namespace

// A double-click toggles the current cell once per selection: not without one, not twice.
TEST(CoGroupAccess, ADoubleClickTogglesTheSelectedCellOnce) {
    StationShell s;
    set_stn_co_grp_access_map(4, groupId(5), 1);
    auto* screen = s.openScreen<TF02_05>(205);
    ASSERT_NE(screen, nullptr);
    StringGrid* grid = tabGrid(screen, 1);
    EXPECT_EQ(grid->cell(5, 4), " V");
    const Bytes before = imageBytes();

    doubleClickCell(grid, 1, 1); // the current cell, never selected
    EXPECT_EQ(grid->cell(1, 1), " ");
    doubleClickCell(grid, 5, 4);
    EXPECT_EQ(grid->cell(5, 4), " ");
    doubleClickCell(grid, 5, 4);
    EXPECT_EQ(grid->cell(5, 4), " ");
    EXPECT_EQ(screen->component<Edit>("g1")->text(), "5");

    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{"[Message] CO Group Access  (PGM117) Update OK"});
    expectOnlyChanges(before, [] { set_stn_co_grp_access_map(4, groupId(5), 0); });
}

// Check goes by port order and marks each port's own row; the row of an unnumbered port shows no
// station and takes no mark.
TEST(CoGroupAccess, CheckMarksAGroupOverARangeOfPorts) {
    StationShell s;
    set_stn_logical_no(3, 0);
    set_stn_logical_no(15, 0);
    auto* screen = s.openScreen<TF02_05>(205);
    StringGrid* grid = tabGrid(screen, 2);
    EXPECT_EQ(grid->cell(4, 0), "12");
    selectCell(grid, 4, 30);
    EXPECT_EQ(screen->component<Edit>("g2")->text(), "12");
    const Bytes before = imageBytes();
    checkRange(screen, 2, "110", "120", true);
    for (int row : {10, 14, 16, 20})
        EXPECT_EQ(grid->cell(4, row), " V") << row;
    for (int row : {3, 9, 15, 21, 30})
        EXPECT_EQ(grid->cell(4, row), " ") << row;

    clickOn(screen->updateButton());
    expectOnlyChanges(before, [] {
        for (int port = 10; port <= 20; ++port)
            if (port != 15) set_stn_co_grp_access_map(port, groupId(12), 1);
    });
}

// Without a group, with a station no port has, or with the ends the wrong way round, the range
// tools mark nothing.
TEST(CoGroupAccess, CheckWithoutAGroupOrAStationMarksNothing) {
    struct Case {
        bool chooseGroup;
        const char* from;
        const char* to;
        bool check;
    } const cases[] = {
        {false, "110", "120", true}, {true, "999", "120", true},   {true, "110", "", true},
        {true, "120", "110", true},  {false, "110", "120", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + ".." + c.to);
        StationShell s;
        for (int port = 1; port <= NO_OF_STNS(); ++port)
            set_stn_co_grp_access_map(port, groupId(3), 1);
        auto* screen = s.openScreen<TF02_05>(205);
        StringGrid* grid = tabGrid(screen, 1);
        if (c.chooseGroup) selectCell(grid, c.check ? 4 : 3, 2);
        const Bytes before = imageBytes();
        checkRange(screen, 1, c.from, c.to, c.check);
        clickOn(screen->updateButton());
        expectOnlyChanges(before, [] {});
    }
}

// Two ports with one number: each row is written into its own port. The row of a port without a
// number shows no station: a double-click there marks nothing.
TEST(CoGroupAccess, EachRowIsWrittenIntoItsOwnPort) {
    StationShell s;
    set_stn_logical_no(9, numberCode(numberOf(7)));
    set_stn_logical_no(11, 0);
    auto* screen = s.openScreen<TF02_05>(205);
    StringGrid* grid = tabGrid(screen, 1);
    const Bytes before = imageBytes();
    doubleClickCell(grid, 1, 7);
    doubleClickCell(grid, 2, 9);
    doubleClickCell(grid, 3, 11);
    EXPECT_EQ(grid->cell(3, 11), " ");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{"[Message] CO Group Access  (PGM117) Update OK"});
    expectOnlyChanges(before, [] {
        set_stn_co_grp_access_map(7, groupId(1), 1);
        set_stn_co_grp_access_map(9, groupId(2), 1);
    });
}

// Each edition's groups, rows and tabs; the last group's cell writes the last group's id.
TEST(CoGroupAccess, EachEditionShowsItsGroups) {
    struct Case {
        Edition edition;
        int tabs;
        int rows;
        int lastId;
    } const cases[] = {
        {Edition::VOZU, 9, 601, 473}, {Edition::RIZO, 9, 301, 273}, {Edition::MUZO, 3, 129, 65},
        {Edition::Office, 1, 29, 25}, {Edition::OKAZU, 1, 29, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        set_stn_co_grp_access_map(2, c.lastId, 1);
        auto* screen = s.openScreen<TF02_05>(205);
        PageControl* pages = screen->grids().pages();
        ASSERT_EQ(pages->pageCount(), 9);
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(pages->page(k)->tabVisible(), k < c.tabs) << k;
        StringGrid* grid = tabGrid(screen, c.tabs);
        EXPECT_EQ(grid->rowCount(), c.rows);
        EXPECT_EQ(grid->cell(8, 0), QString::number(c.tabs * 8));
        EXPECT_EQ(grid->cell(8, 2), " V");
        const Bytes before = imageBytes();
        doubleClickCell(grid, 8, 2);
        clickOn(screen->updateButton());
        expectOnlyChanges(before, [&] { set_stn_co_grp_access_map(2, c.lastId, 0); });
    }
}

TEST(CoGroupAccess, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 205}); }

// A picture for a person to look at (docs/ keeps a copy).
TEST(CoGroupAccess, RenderOffscreen) {
    StationShell s;
    for (int port = 1; port <= 12; ++port)
        for (int group = 1; group <= 8; ++group)
            set_stn_co_grp_access_map(port, groupId(group), (port + group) % 3 != 0);
    auto* screen = s.openScreen<TF02_05>(205);
    selectCell(tabGrid(screen, 1), 3, 2);
    typeInto(screen->component<Edit>("f1"), "101");
    typeInto(screen->component<Edit>("t1"), "112");
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-co-group-access.png"));
}
