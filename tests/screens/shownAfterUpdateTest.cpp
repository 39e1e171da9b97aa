// After "Update OK" a window shows what a Refresh shows, also where a screen's own code shows a
// field or a grid's cell: a number typed with leading zeros shows as the number stored.
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "shell/desktops.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct ShownCase {
    const char* what;
    Edition edition;
    int code;         // the screen's code; 0: its form opened as a desktop opens it
    const char* form; // where code is 0
    std::function<void(ProgrammingScreen*)> show; // names the record; Refresh follows
    const char* control;
    int col; // a grid's cell, or -1: the control is an edit
    int row;
    const char* typed;
    const char* shown;
};

void typeKey(ProgrammingScreen* screen, const char* edit, const char* key) {
    typeInto(screen->component<Edit>(edit), key);
}

} // namespace

TEST(ShownAfterUpdate, ANumberTypedWithLeadingZerosShowsAsStored) {
    const ShownCase cases[] = {
        {"CO MSN Mapping's index cell", Edition::VOZU, 3147, nullptr,
         [](ProgrammingScreen* screen) {
             set_tbl_msn_number(7, std::string("\x34", 1));
             typeKey(screen, "Edit_CoNumber", "1");
         },
         "StringGrid1", 1, 0, "007", "7"},
        {"CAS NUM TBL index",
         Edition::VOZU,
         0,
         "F08_04",
         {},
         "Edit_CASTbl_Index",
         -1,
         -1,
         "00",
         "0"},
        {"VPN CO Group", Edition::VOZU, 0, "F08_04", {}, "Edit_VPNCO_Grp", -1, -1, "07", "7"},
        {"TEGX default gain",
         Edition::Office,
         901,
         nullptr,
         {},
         "Edit_Default_Gain",
         -1,
         -1,
         "05",
         "5"},
        {"TEGX GK time to live",
         Edition::Office,
         901,
         nullptr,
         {},
         "Edit_GK_TimeToLive",
         -1,
         -1,
         "050",
         "50"},
        {"Mobile Extension's CO group cell",
         Edition::VOZU,
         7236,
         nullptr,
         {},
         "StringGrid1",
         2,
         0,
         "01",
         "1"},
        {"the part-time bin's tax percentage",
         Edition::VOZU,
         12307,
         nullptr,
         {},
         "Edit_Bin",
         -1,
         -1,
         "050",
         "50"},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.what);
        sampleDbBytes(c.edition); // made before the shell: making it resets the session
        StationShell s(c.edition);
        loadFileImage(sampleDbBytes(c.edition));
        auto* screen = c.code ? s.openScreen<ProgrammingScreen>(c.code)
                              : dynamic_cast<ProgrammingScreen*>(
                                    OpenFormByName(*s.shell.main, c.form, 1, 1, 0, 0, true));
        ASSERT_NE(screen, nullptr);
        if (c.show) c.show(screen);
        clickOn(screen->refreshButton());
        ASSERT_TRUE(screen->updateButton()->isEnabled());
        if (c.col >= 0) {
            auto* grid = screen->component<StringGrid>(c.control);
            editCell(grid, c.col, c.row, c.typed);
            clickOn(screen->updateButton());
            EXPECT_EQ(grid->cell(c.col, c.row), c.shown);
        } else {
            auto* edit = screen->component<Edit>(c.control);
            typeInto(edit, c.typed);
            clickOn(screen->updateButton());
            EXPECT_EQ(edit->text(), c.shown);
        }
        EXPECT_TRUE(s.shell.logLines().last().endsWith(kUpdateOk))
            << s.shell.logLines().last().toStdString();
        screen->closeForm();
    }
}

// The refill after "Update OK" leaves the user on the cell they stood on: the next key types
// there, and the grid shows it where it showed it.
TEST(ShownAfterUpdate, TheGridKeepsTheCellTheUserStandsOn) {
    struct CellCase {
        Edition edition;
        int code;
        const char* grid;
        int col;
        int row;
    };
    const CellCase cases[] = {
        {Edition::Office, 212, "StringGrid", 2, 27},   // a row far below the first
        {Edition::Office, 604, "StringGrid1", 1, 13},  // a row Refresh moves to another
        {Edition::Office, 708, "StringGrid1", 3, 198}, // a column right of the first, far down
        {Edition::VOZU, 603, "StringGrid1", 4, 248},   // a column right of the first
        {Edition::VOZU, 7236, "StringGrid1", 7, 598},  // a drop-down's column, its list open
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.code));
        sampleDbBytes(c.edition);
        StationShell s(c.edition);
        loadFileImage(sampleDbBytes(c.edition));
        auto* screen = s.openScreen<ProgrammingScreen>(c.code);
        ASSERT_NE(screen, nullptr);
        clickOn(screen->refreshButton());
        auto* grid = screen->component<StringGrid>(c.grid);
        ASSERT_NE(grid, nullptr);
        selectCell(grid, c.col, c.row);
        const int scroll = grid->verticalScrollBar()->value();
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_TRUE(s.shell.logLines().last().endsWith(kUpdateOk))
            << s.shell.logLines().last().toStdString();
        EXPECT_EQ(imageBytes(), before);
        EXPECT_EQ(grid->col(), c.col);
        EXPECT_EQ(grid->row(), c.row);
        EXPECT_EQ(grid->verticalScrollBar()->value(), scroll);
        screen->closeForm();
    }
}

// Where the edition's layout has no gateway records, the MOH port boxes show nothing after
// "Update OK", as after Refresh, rather than the getters' default.
TEST(ShownAfterUpdate, AFieldTheEditionLacksShowsNothingAfterwards) {
    for (const Edition edition : {Edition::MUZO, Edition::Office, Edition::OKAZU}) {
        SCOPED_TRACE(int(edition));
        sampleDbBytes(edition);
        StationShell s(edition);
        loadFileImage(sampleDbBytes(edition));
        auto* screen = s.openScreen<ProgrammingScreen>(13383);
        ASSERT_NE(screen, nullptr);
        clickOn(screen->refreshButton());
        for (const char* name : {"CP_edt_IntMoh", "CP_edt_ExtMoh"}) {
            ASSERT_FALSE(screen->component<Edit>(name)->isEnabled()) << name;
            EXPECT_EQ(screen->component<Edit>(name)->text(), "") << name;
        }
        clickOn(screen->updateButton());
        EXPECT_TRUE(s.shell.logLines().last().endsWith(kUpdateOk));
        for (const char* name : {"CP_edt_IntMoh", "CP_edt_ExtMoh"})
            EXPECT_EQ(screen->component<Edit>(name)->text(), "") << name;
        screen->closeForm();
    }
}
