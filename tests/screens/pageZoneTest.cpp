// Internal Page Zone and Conference Page Zone through their real forms: each edition's zones,
// their headings and the zone numbers they store, a cell toggled once per selection, and Check.
#include "screens/config_station/U02_06.h"
#include "screens/config_station/U02_07.h"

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

// The grid of tab k (from 1), its page brought to the front when the screen has pages.
StringGrid* zoneGrid(MembershipScreen* screen, int k) {
    if (PageControl* pages = screen->grids().pages()) pages->setActivePage(pages->page(k - 1));
    return screen->grids().grid(k - 1);
}

} // namespace

// A zone chosen by a click on its column is checked over ports 3..5 and stored as its zone
// number; the last internal zone and the first conference page of VOZU and MUZO.
TEST(PageZone, CheckStoresTheZoneOfTheClickedColumn) {
    struct Case {
        Edition edition;
        int code;
        int tab;
        int col;
        const char* heading;
        const char* shownZone; // what the zone edit shows after the click
        int zone;              // the zone number stored
        int tabs;              // tabs shown
    } const cases[] = {
        {Edition::VOZU, 206, 6, 5, "Z-30", "30", 29, 6},
        {Edition::MUZO, 206, 2, 5, "Z-10", "10", 9, 2},
        {Edition::VOZU, 207, 1, 1, "Z31", "31", 30, 1},
        {Edition::MUZO, 207, 1, 1, "Z11", "11", 10, 1},
        {Edition::Office, 207, 1, 5, "Z10", "10", 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + c.heading);
        StationShell s(c.edition);
        set_stn_page_zone_access(4, c.zone, 1);
        auto* screen = s.openScreen<MembershipScreen>(c.code);
        ASSERT_NE(screen, nullptr);
        if (PageControl* pages = screen->grids().pages()) {
            for (int k = 0; k < pages->pageCount(); ++k)
                EXPECT_EQ(pages->page(k)->tabVisible(), k < c.tabs) << k;
        }
        StringGrid* grid = zoneGrid(screen, c.tab);
        EXPECT_EQ(grid->rowCount(), NO_OF_STNS() + 1);
        EXPECT_EQ(grid->cell(c.col, 0), c.heading);
        EXPECT_EQ(grid->cell(c.col, 4), " V");
        EXPECT_EQ(grid->cell(c.col, 3), " ");
        selectCell(grid, c.col, 9);
        const QString k = QString::number(c.tab);
        EXPECT_EQ(screen->component<Edit>("g" + k)->text(), c.shownZone);
        typeInto(screen->component<Edit>("f" + k), numberOf(3));
        typeInto(screen->component<Edit>("t" + k), numberOf(5));
        const Bytes before = imageBytes();
        clickOn(screen->component<Button>("chk" + k));
        clickOn(screen->updateButton());
        expectOnlyChanges(before, [&] {
            set_stn_page_zone_access(3, c.zone, 1);
            set_stn_page_zone_access(5, c.zone, 1);
        });
    }
}

// A second double-click on the same cell does nothing until another cell has been selected.
TEST(PageZone, ACellTogglesOncePerSelection) {
    StationShell s;
    auto* screen = s.openScreen<TF02_07>(207);
    StringGrid* grid = zoneGrid(screen, 1);
    const Bytes before = imageBytes();
    doubleClickCell(grid, 2, 3);
    doubleClickCell(grid, 2, 3);
    EXPECT_EQ(grid->cell(2, 3), " V");
    selectCell(grid, 3, 3);
    doubleClickCell(grid, 2, 3);
    doubleClickCell(grid, 4, 6);
    EXPECT_EQ(grid->cell(2, 3), " ");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{"[Message] Conference Page Zone  (PGM119) Update OK"});
    expectOnlyChanges(before, [] { set_stn_page_zone_access(6, 33, 1); });
}

TEST(PageZone, RoundTripKeepsEveryByte) {
    expectRoundTripEverywhere({.code = 206});
    expectRoundTripEverywhere({.code = 207});
}

// A picture for a person to look at (docs/ keeps a copy).
TEST(PageZone, RenderOffscreen) {
    StationShell s;
    for (int port = 1; port <= 12; ++port)
        for (int zone = 0; zone < 5; ++zone)
            set_stn_page_zone_access(port, zone, (port * 3 + zone) % 4 == 0);
    auto* screen = s.openScreen<TF02_06>(206);
    selectCell(zoneGrid(screen, 1), 2, 3);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-internal-page-zone.png"));
}
