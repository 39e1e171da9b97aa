// The Toll Exception Table screen through its real form: eight lists chosen with grouped speed
// buttons, patterns stored in the pause form with "D" as any digit, the first text that cannot be
// stored ending the Update, and a pattern another entry holds reported without ending it.
#include "screens/groups_routing/U07_05.h"
#include "screens/groups_routing/U07_06.h"
#include "screens/groups_routing/U07_07.h"

#include "dbimage/dbFile.h"
#include "dbimage/extensionTables.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>

namespace {

const QString kTollExceptionPrefix = QStringLiteral("[Message] Toll Exception Table  (PGM224) ");

std::string tollBytes(std::initializer_list<uint8_t> list) {
    return std::string(list.begin(), list.end());
}

TF07_05* showList(StationShell& s, int list) {
    auto* screen = s.openScreen<TF07_05>(705);
    clickOn(screen->component<SpeedButton>(QStringLiteral("SpeedButton%1").arg(list + 1)));
    return screen;
}

} // namespace

// Nothing shows until a button is pressed; each button shows its list, 30 or 50 rows, and keeps
// only its own button down.
TEST(TollExceptionTable, ButtonsShowTheirLists) {
    StationShell s;
    auto* screen = s.openScreen<TF07_05>(705);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->refreshButton()->isVisible());
    EXPECT_FALSE(screen->updateButton()->enabled());
    EXPECT_EQ(gridOf(screen)->rowCount(), 0);
    for (int k = 1; k <= 8; ++k)
        EXPECT_FALSE(
            screen->component<SpeedButton>(QStringLiteral("SpeedButton%1").arg(k))->down());

    set_tbl_toll_deny(1, 29, tollBytes({0x12, 0xE4}));
    set_tbl_ext_toll_allow(1, 49, tollBytes({0xBC, 0xA0}));
    struct Case {
        int list;
        int rows;
        int row;
        const char* text;
    } const cases[] = {{3, 30, 29, "12D4"}, {6, 50, 49, "*#0"}, {0, 30, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        auto* button =
            screen->component<SpeedButton>(QStringLiteral("SpeedButton%1").arg(c.list + 1));
        clickOn(button);
        EXPECT_TRUE(button->down());
        EXPECT_FALSE(screen->component<SpeedButton>("SpeedButton2")->down() && c.list != 1);
        EXPECT_EQ(gridOf(screen)->rowCount(), c.rows);
        EXPECT_EQ(gridOf(screen)->cell(0, c.rows - 1), QString::number(c.rows));
        EXPECT_EQ(gridOf(screen)->cell(1, c.row), c.text);
        EXPECT_EQ(s.lastLog(1), QStringList{kTollExceptionPrefix + "Query OK"});
        EXPECT_TRUE(screen->updateButton()->enabled());
    }
}

// Each list writes to its own class and kind; "D" (any case) is stored as 0xE, "E" ends a
// pattern, an emptied row clears its entry, and an untouched list changes nothing. After Update
// the cells show the patterns as stored.
TEST(TollExceptionTable, UpdateWritesTheListShown) {
    struct Case {
        int list;
        void (*expected)();
    } const cases[] = {
        {0,
         [] {
             set_tbl_toll_allow(0, 0, tollBytes({0x12, 0xE4}));
             set_tbl_toll_allow(0, 1, tollBytes({0x12, 0x30}));
             set_tbl_toll_allow(0, 2, {});
         }},
        {3,
         [] {
             set_tbl_toll_deny(1, 0, tollBytes({0x12, 0xE4}));
             set_tbl_toll_deny(1, 1, tollBytes({0x12, 0x30}));
             set_tbl_toll_deny(1, 2, {});
         }},
        {4,
         [] {
             set_tbl_ext_toll_allow(0, 0, tollBytes({0x12, 0xE4}));
             set_tbl_ext_toll_allow(0, 1, tollBytes({0x12, 0x30}));
             set_tbl_ext_toll_allow(0, 2, {});
         }},
        {7,
         [] {
             set_tbl_ext_toll_deny(1, 0, tollBytes({0x12, 0xE4}));
             set_tbl_ext_toll_deny(1, 1, tollBytes({0x12, 0x30}));
             set_tbl_ext_toll_deny(1, 2, {});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        StationShell s;
        // Row 3 of every list holds "9".
        set_tbl_toll_allow(0, 2, tollBytes({0x90}));
        set_tbl_toll_deny(1, 2, tollBytes({0x90}));
        set_tbl_ext_toll_allow(0, 2, tollBytes({0x90}));
        set_tbl_ext_toll_deny(1, 2, tollBytes({0x90}));
        TF07_05* screen = showList(s, c.list);
        StringGrid* grid = gridOf(screen);
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kTollExceptionPrefix + "Update OK"});
        expectOnlyChanges(before, [] {});

        editCell(grid, 1, 0, "12d4");
        editCell(grid, 1, 1, "123E45");
        editCell(grid, 1, 2, "");
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kTollExceptionPrefix + "Update OK"});
        expectOnlyChanges(before, c.expected);
        for (const bool refreshed : {false, true}) {
            if (refreshed)
                clickOn(screen->component<SpeedButton>(
                    QStringLiteral("SpeedButton%1").arg(c.list + 1)));
            EXPECT_EQ(grid->cell(1, 0), "12D4");
            EXPECT_EQ(grid->cell(1, 1), "123");
        }
    }
}

// The first text that cannot be stored ends the Update: rows before it are written, rows after it
// are not; it stays in its cell, to be refused again. A pattern another entry holds is reported,
// keeps its entry, and the rows after it are still written.
TEST(TollExceptionTable, RefusedTexts) {
    struct Case {
        Edition edition;
        const char* text;
        const char* error;
    } const cases[] = {
        {Edition::VOZU, "123456789012345", "Max digit length error"},
        {Edition::VOZU, "12P", "Digit error"},
        {Edition::Office, "F", "Digit error"},
        {Edition::OKAZU, "123456789012345", "Max digit length error"},
        {Edition::OKAZU, "1x", "Digit error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + c.text);
        StationShell s(c.edition);
        TF07_05* screen = showList(s, 2);
        StringGrid* grid = gridOf(screen);
        const Bytes before = imageBytes();
        editCell(grid, 1, 0, "11");
        editCell(grid, 1, 4, c.text);
        editCell(grid, 1, 5, "55");
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(3), QStringList({kTollExceptionPrefix + c.error, " ",
                                             kTollExceptionPrefix + "Update Fail"}));
        EXPECT_EQ(grid->cell(1, 4), QString(c.text));
        expectOnlyChanges(before, [] { set_tbl_toll_allow(1, 0, tollBytes({0x11})); });
    }
}

TEST(TollExceptionTable, RepeatedPatternIsReportedAndTheRestWritten) {
    StationShell s;
    set_tbl_toll_allow(0, 1, tollBytes({0x12, 0x30}));
    set_tbl_toll_allow(0, 4, tollBytes({0x77}));
    set_tbl_toll_deny(0, 0, tollBytes({0x12, 0x30})); // another list may hold it
    TF07_05* screen = showList(s, 0);
    StringGrid* grid = gridOf(screen);
    const Bytes before = imageBytes();
    editCell(grid, 1, 4, "123");
    editCell(grid, 1, 6, "88");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3), QStringList({kTollExceptionPrefix + "Duplication error", " ",
                                         kTollExceptionPrefix + "Update Fail"}));
    expectOnlyChanges(before, [] { set_tbl_toll_allow(0, 6, tollBytes({0x88})); });
    // Moving a pattern to another row works once its old row is cleared first.
    editCell(grid, 1, 1, "");
    editCell(grid, 1, 4, "123");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kTollExceptionPrefix + "Update OK"});
    EXPECT_EQ(get_tbl_toll_allow(0, 4).substr(0, 2), tollBytes({0x12, 0x30}));
}

// An entry left as shown is checked all the same: one that repeats an earlier entry's pattern, and
// one that shows nothing over bytes after a zero digit, are refused until the user empties or
// replaces them; typing in the blank one's cell and emptying it clears it. So on each screen of
// patterns.
TEST(TollExceptionTable, EntriesLeftAsShownAreCheckedAndEmptiedOnesCleared) {
    struct Case {
        int code;
        const char* prefix;
        void (*store)(int, const std::string&); // entry i of the list shown
        std::string (*get)(int);
    };
    const Case cases[] = {
        {705, "Toll Exception Table  (PGM224) ",
         [](int i, const std::string& v) { write(tblTollAllow, 0, v, i); },
         [](int i) { return get_tbl_toll_allow(0, i); }},
        {706, "Canned Toll Table  (PGM225) ",
         [](int i, const std::string& v) { write(tblCannedAllow, 0, v, i); }, get_tbl_canned_allow},
        {707, "Emergency Code Table  (PGM226) ",
         [](int i, const std::string& v) { write(tblEmergencyCode, 0, v, i); },
         get_tbl_emergency_code},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        StationShell s;
        const QString prefix = "[Message] " + QString::fromLatin1(c.prefix);
        // Past the setters, as a file may hold them.
        c.store(1, tollBytes({0x12, 0x30}));
        c.store(4, tollBytes({0x12, 0x30}));
        c.store(6, tollBytes({0x05, 0x67, 0x80}));
        ProgrammingScreen* screen = s.openScreen<ProgrammingScreen>(c.code);
        if (c.code != 707) clickOn(screen->component<SpeedButton>(QStringLiteral("SpeedButton1")));
        StringGrid* grid = gridOf(screen);
        EXPECT_EQ(grid->cell(1, 4), "123");
        EXPECT_EQ(grid->cell(1, 6), "");
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(5), QStringList({prefix + "Duplication error", " ",
                                             prefix + "Digit error", " ", prefix + "Update Fail"}));
        expectOnlyChanges(before, [] {});
        editCell(grid, 1, 4, "");
        // Typed in and emptied: the cell showed nothing already.
        pressKeys(openCellEditor(grid, 1, 6), QStringLiteral("1[Backspace][Return]"));
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{prefix + "Update OK"});
        expectOnlyChanges(before, [&c] {
            c.store(4, std::string(7, '\0'));
            c.store(6, std::string(7, '\0'));
        });
    }
}

TEST(TollExceptionTable, RoundTripKeepsEveryByte) {
    for (const int list : {0, 3, 4, 7})
        expectRoundTripEverywhere({.code = 705, .pick = [list](ProgrammingScreen& screen) {
                                       static_cast<TF07_05&>(screen).LoadTollExceptionList(list);
                                   }});
}

// A picture for a person to look at (docs/ keeps a copy).
TEST(TollExceptionTable, RenderOffscreen) {
    StationShell s;
    set_tbl_toll_allow(0, 0, tollBytes({0x12, 0xE4}));
    set_tbl_toll_allow(0, 1, tollBytes({0xAA, 0x1E, 0xEE}));
    set_tbl_toll_allow(0, 2, tollBytes({0x9B, 0xC0}));
    TF07_05* screen = showList(s, 0);
    selectCell(gridOf(screen), 1, 3);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-toll-exception-table.png"));
}
