// The Authorization Code Table screen through its real form: the store the 5-digit flag selects,
// station-bound codes showing their station's COS, the KAZU editions' own COS of the further
// codes, and every refused field reported while the others are written.
#include "screens/groups_routing/U07_08.h"

#include "dbimage/buildProfile.h"
#include "dbimage/extensionTables.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

const QString kAuthCodePrefix = QStringLiteral("[Message] Authorization Code Table  (PGM227) ");

std::string authCodeBytes(std::initializer_list<uint8_t> list) {
    return std::string(list.begin(), list.end());
}

// The refusals of the last Update, in order, with its result line.
QStringList updateLines(StationShell& s) {
    QStringList lines = s.shell.logFrom("Authorization Code Table  (PGM227) ");
    lines.removeAll(" ");
    for (QString& line : lines)
        line.remove(kAuthCodePrefix);
    return lines;
}

TF07_08* openCodes(StationShell& s, bool fiveDigits) {
    set_sys_5dgt_auth_code_usage(fiveDigits ? 1 : 0);
    return s.openScreen<TF07_08>(708);
}

} // namespace

// The flag lays out the grid; codes up to the station count show their station's COS and only
// their code can be chosen, the further codes of a KAZU edition every column.
TEST(AuthorizationCodeTable, LayoutFollowsTheFlagAndTheEdition) {
    struct Case {
        Edition edition;
        bool fiveDigits;
        int rows;
        int cols;
        int width;
    } const cases[] = {
        {Edition::VOZU, false, 600, 4, 399},   {Edition::VOZU, true, 600, 2, 300},
        {Edition::RIZO, false, 300, 4, 399},   {Edition::MUZO, true, 128, 2, 300},
        {Edition::Office, false, 200, 4, 399}, {Edition::OKAZU, false, 200, 4, 399},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + (c.fiveDigits ? " 5" : " 3-11"));
        StationShell s(c.edition);
        set_stn_day_cos(3, 7);
        set_stn_night_cos(3, 0);
        TF07_08* screen = openCodes(s, c.fiveDigits);
        ASSERT_NE(screen, nullptr);
        StringGrid* grid = gridOf(screen);
        EXPECT_EQ(grid->rowCount(), c.rows);
        EXPECT_EQ(grid->colCount(), c.cols);
        EXPECT_EQ(screen->width(), c.width);
        EXPECT_EQ(screen->component<Label>("Label1")->caption(),
                  c.fiveDigits ? "   (5 Digits)" : "( 3 -11 Digits )");
        EXPECT_EQ(grid->cell(0, c.rows - 1), QString::number(c.rows));
        EXPECT_EQ(grid->cell(2, 2), c.cols == 4 ? "7" : "");
        EXPECT_EQ(grid->cell(3, 2), c.cols == 4 ? "1" : "");
        EXPECT_EQ(s.lastLog(1), QStringList{kAuthCodePrefix + "Query OK"});
        selectCell(grid, 1, 2);
        selectCell(grid, c.cols - 1, 2);
        EXPECT_EQ(grid->col(), 1);
        if (c.rows > NO_OF_STNS() && c.cols == 4) {
            selectCell(grid, 3, 28);
            EXPECT_EQ(grid->col(), 3);
        }
        // An empty index column, as before a first Refresh, allows the code only.
        selectCell(grid, 1, 2);
        grid->setCell(0, 5, "");
        selectCell(grid, c.cols - 1, 5);
        EXPECT_EQ(grid->col(), 1);
    }
}

// 5-digit codes: 4 or 6 characters refused, "*" and "#" taken, a code another entry still holds
// reported (the store refuses it) while the rows after it are written; the COS are never asked.
TEST(AuthorizationCodeTable, FiveDigitCodes) {
    for (const Edition edition : {Edition::VOZU, Edition::Office}) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        set_sys_5dgt_auth_code_usage(1);
        set_tbl_author_code(7, authCodeBytes({0x55, 0x55, 0x50}));
        set_tbl_author_code(40, authCodeBytes({0x44, 0x44, 0x40}));
        TF07_08* screen = openCodes(s, true);
        StringGrid* grid = gridOf(screen);
        EXPECT_EQ(grid->cell(1, 6), "55555");
        const Bytes before = imageBytes();
        editCell(grid, 1, 0, "55555"); // moved up from row 7 before row 7 changes
        editCell(grid, 1, 1, "1234");
        editCell(grid, 1, 2, "123456");
        editCell(grid, 1, 3, "12*#5");
        editCell(grid, 1, 4, "12a45");
        editCell(grid, 1, 6, "66666");
        editCell(grid, 1, 39, "");
        clickOn(screen->updateButton());
        EXPECT_EQ(updateLines(s), QStringList({"Query OK", "Duplication error", "Digit range error",
                                               "Digit range error", "Digit error", "Update Fail"}));
        expectOnlyChanges(before, [] {
            set_tbl_author_code(4, authCodeBytes({0x12, 0xBC, 0x50}));
            set_tbl_author_code(7, authCodeBytes({0x66, 0x66, 0x60}));
            set_tbl_author_code(40, authCodeBytes({0, 0, 0}));
        });
    }
}

// Codes of 3 to 11 digits; a repeat of an earlier row writes nothing of its row (nor in the older
// KAZU edition) and stays in its cell; the same code may stand in another entry of the store.
TEST(AuthorizationCodeTable, CodesOfThreeToElevenDigits) {
    for (const Edition edition : {Edition::VOZU, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        set_tbl_author_code(1, authCodeBytes({0x12, 0x3A}));
        TF07_08* screen = openCodes(s, false);
        StringGrid* grid = gridOf(screen);
        EXPECT_EQ(grid->cell(1, 0), "1230");
        const Bytes before = imageBytes();
        editCell(grid, 1, 1, "12");
        editCell(grid, 1, 2, "123");
        editCell(grid, 1, 3, "1*3");
        editCell(grid, 1, 4, "123456789012");
        editCell(grid, 1, 5, "12345678901");
        editCell(grid, 1, 6, "1230");
        clickOn(screen->updateButton());
        EXPECT_EQ(updateLines(s),
                  QStringList({"Query OK", "Digit range error", "Digit error", "Digit range error",
                               "Duplication error", "Update Fail"}));
        EXPECT_EQ(grid->cell(1, 6), "1230");
        EXPECT_EQ(grid->cell(1, 0), "1230");
        expectOnlyChanges(before, [] {
            set_tbl_author_code(3, authCodeBytes({0x12, 0x30, 0, 0, 0, 0}));
            set_tbl_author_code(6, authCodeBytes({0x12, 0x34, 0x56, 0x78, 0x9A, 0x10}));
        });
    }
}

// A code typed that a later row holds is refused as a repeat and stays in its cell, so the next
// Update refuses it again; the later row, left as stored, is not refused.
TEST(AuthorizationCodeTable, ACodeALaterRowHoldsIsRefusedAndKept) {
    for (const bool fiveDigits : {false, true}) {
        SCOPED_TRACE(fiveDigits);
        StationShell s;
        set_sys_5dgt_auth_code_usage(fiveDigits ? 1 : 0);
        set_tbl_author_code(6, fiveDigits ? authCodeBytes({0x12, 0x34, 0x50})
                                          : authCodeBytes({0x12, 0x34, 0x50, 0, 0, 0}));
        TF07_08* screen = openCodes(s, fiveDigits);
        StringGrid* grid = gridOf(screen);
        const Bytes before = imageBytes();
        editCell(grid, 1, 1, "12345");
        for (int round = 0; round < 2; ++round) {
            clickOn(screen->updateButton());
            EXPECT_EQ(s.lastLog(3), QStringList({kAuthCodePrefix + "Duplication error", " ",
                                                 kAuthCodePrefix + "Update Fail"}));
            EXPECT_EQ(grid->cell(1, 1), "12345");
        }
        expectOnlyChanges(before, [] {});
    }
}

// A stored code longer than its store takes shows whole and is refused untouched, until the user
// empties or replaces it.
TEST(AuthorizationCodeTable, ACodeLongerThanItsStoreTakesIsShownWholeAndRefused) {
    for (const bool fiveDigits : {false, true}) {
        SCOPED_TRACE(fiveDigits);
        StationShell s;
        set_sys_5dgt_auth_code_usage(fiveDigits ? 1 : 0);
        const std::string full = fiveDigits ? std::string(3, '\x11') : std::string(6, '\x11');
        set_tbl_author_code(3, full);
        TF07_08* screen = openCodes(s, fiveDigits);
        StringGrid* grid = gridOf(screen);
        EXPECT_EQ(grid->cell(1, 2), QString(int(full.size()) * 2, QLatin1Char('1')));
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(3), QStringList({kAuthCodePrefix + "Digit range error", " ",
                                             kAuthCodePrefix + "Update Fail"}));
        expectOnlyChanges(before, [] {});
        editCell(grid, 1, 2, "");
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kAuthCodePrefix + "Update OK"});
        expectOnlyChanges(before,
                          [&full] { set_tbl_author_code(3, std::string(full.size(), '\0')); });
    }
}

// The own COS of the KAZU editions' further codes: 0 stored and shown as 0, empty and
// out-of-range texts refused, the code of the row still written.
TEST(AuthorizationCodeTable, OwnCosOfTheFurtherCodes) {
    struct Case {
        Edition edition;
        const char* day;
        const char* error; // empty: stored
        int stored;
    } const cases[] = {
        {Edition::Office, "", "Day COS Data error", 0},
        {Edition::Office, "12", "Day COS range error", 0},
        {Edition::Office, "x", "Day COS Data error", 0},
        {Edition::Office, "0", "", 0},
        {Edition::Office, "11", "", 11},
        {Edition::OKAZU, "9", "", 9},
        {Edition::OKAZU, "10", "Day COS range error", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + c.day);
        StationShell s(c.edition);
        set_tbl_ext_author_day_cos(1, 5);
        set_tbl_ext_author_nite_cos(1, 4);
        TF07_08* screen = openCodes(s, false);
        StringGrid* grid = gridOf(screen);
        EXPECT_EQ(grid->cell(2, 28), "5");
        const Bytes before = imageBytes();
        editCell(grid, 1, 28, "999");
        editCell(grid, 2, 28, c.day);
        clickOn(screen->updateButton());
        const QStringList result =
            *c.error ? QStringList{c.error, "Update Fail"} : QStringList{"Update OK"};
        EXPECT_EQ(updateLines(s), QStringList{"Query OK"} + result);
        const bool stored = !*c.error;
        const int cos = c.stored;
        expectOnlyChanges(before, [stored, cos] {
            set_tbl_author_code(29, authCodeBytes({0x99, 0x90, 0, 0, 0, 0}));
            if (stored) set_tbl_ext_author_day_cos(1, uint8_t(cos));
        });
        if (stored) {
            EXPECT_EQ(grid->cell(2, 28), QString::number(cos));
            clickOn(screen->refreshButton());
            EXPECT_EQ(grid->cell(2, 28), QString::number(cos));
        }
    }
}

// A further code's own COS shows as stored, never as the getter's 1: a blank file's 0 is kept by
// an untouched Update (no byte of its codes written), a class beyond the edition's last is
// refused on every Update until a class is typed over it.
TEST(AuthorizationCodeTable, StoredOwnCosShowsAsStored) {
    struct Case {
        Edition edition;
        uint8_t day;
        const char* error; // none: the untouched Update keeps every byte
    } const cases[] = {
        {Edition::Office, 0, nullptr},
        {Edition::Office, 11, nullptr},
        {Edition::Office, 12, "Day COS range error"},
        {Edition::Office, 255, "Day COS range error"},
        {Edition::OKAZU, 0, nullptr},
        {Edition::OKAZU, 10, "Day COS range error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + std::to_string(c.day));
        StationShell s(c.edition);
        set_tbl_ext_author_day_cos(2, c.day);
        TF07_08* screen = openCodes(s, false);
        StringGrid* grid = gridOf(screen);
        EXPECT_EQ(grid->cell(2, 29), QString::number(c.day));
        EXPECT_EQ(grid->cell(3, 29), "0");
        const Bytes before = imageBytes();
        for (int round = 0; round < 2; ++round) {
            clickOn(screen->updateButton());
            EXPECT_EQ(s.lastLog(c.error ? 3 : 1),
                      c.error ? QStringList({kAuthCodePrefix + c.error, " ",
                                             kAuthCodePrefix + "Update Fail"})
                              : QStringList{kAuthCodePrefix + "Update OK"});
            EXPECT_EQ(grid->cell(2, 29), QString::number(c.day));
            expectOnlyChanges(before, [] {});
        }
        editCell(grid, 2, 29, "3");
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kAuthCodePrefix + "Update OK"});
        expectOnlyChanges(before, [] { set_tbl_ext_author_day_cos(2, 3); });
    }
}

// A station's code shows its station's COS, which this screen does not write: a double-click
// opens no editor on those cells (the further codes' own COS take one). They are shown, not
// checked: a text that reaches them anyway, or a COS another window changed after the Refresh,
// never refuses the Update, which writes the typed code and shows the station's COS as stored now.
TEST(AuthorizationCodeTable, StationCosCellsShowTheStationsCos) {
    for (const Edition edition : {Edition::Office, Edition::VOZU}) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        set_stn_day_cos(3, 7);
        set_stn_night_cos(3, 6);
        TF07_08* screen = openCodes(s, false);
        StringGrid* grid = gridOf(screen);
        focusOn(grid);
        doubleClickCell(grid, 2, 2);
        EXPECT_EQ(QApplication::focusWidget(), grid);
        EXPECT_EQ(grid->col(), 1);
        if (activeProfile().noOfAuthCodes > NO_OF_STNS()) {
            doubleClickCell(grid, 2, 28);
            EXPECT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        grid->setCell(3, 2, "4");
        set_stn_day_cos(1, 9); // another window, after the Refresh
        editCell(grid, 1, 3, "4444");
        const Bytes before = imageBytes();
        for (int update = 0; update < 2; ++update) {
            EXPECT_EQ(updateMessages(s, screen), QStringList{kAuthCodePrefix + "Update OK"});
            expectOnlyChanges(before, [] {
                set_tbl_author_code(4, authCodeBytes({0x44, 0x44, 0, 0, 0, 0}));
            });
            EXPECT_EQ(grid->cell(2, 0), "9");
            EXPECT_EQ(grid->cell(3, 2), "6");
        }
    }
}

// A stored code whose first digit is a zero nibble shows blank over the digits after it: it
// names no code and is refused on every Update until the user empties it, which clears it.
TEST(AuthorizationCodeTable, ABlankCodeOverStoredDigitsIsRefusedUntilEmptied) {
    for (const bool fiveDigits : {false, true}) {
        SCOPED_TRACE(fiveDigits);
        StationShell s;
        set_sys_5dgt_auth_code_usage(fiveDigits ? 1 : 0);
        const std::string code = fiveDigits ? authCodeBytes({0x01, 0x23, 0x45})
                                            : authCodeBytes({0x01, 0x23, 0x45, 0, 0, 0});
        set_tbl_author_code(2, code);
        TF07_08* screen = openCodes(s, fiveDigits);
        StringGrid* grid = gridOf(screen);
        EXPECT_EQ(grid->cell(1, 1), "");
        const Bytes before = imageBytes();
        for (int update = 0; update < 2; ++update)
            EXPECT_EQ(updateMessages(s, screen), QStringList({kAuthCodePrefix + "Digit error",
                                                              kAuthCodePrefix + "Update Fail"}));
        expectOnlyChanges(before, [] {});
        editCell(grid, 1, 1, "");
        EXPECT_EQ(updateMessages(s, screen), QStringList{kAuthCodePrefix + "Update OK"});
        expectOnlyChanges(before, [&code] {
            set_tbl_author_code(2, std::string(code.size(), '\0'));
        });
    }
}

// Both stores: the flag is set on the loaded image before the screen opens.
TEST(AuthorizationCodeTable, RoundTripKeepsEveryByte) {
    for (const uint8_t flag : {0, 1}) {
        SCOPED_TRACE(flag ? "5-digit codes" : "3 to 11 digits");
        expectRoundTripEverywhere({.code = 708, .script = [flag](ScriptedDialogs&) {
                                       set_sys_5dgt_auth_code_usage(flag);
                                   }});
    }
}

// A picture for a person to look at (docs/ keeps a copy).
TEST(AuthorizationCodeTable, RenderOffscreen) {
    StationShell s(Edition::Office);
    set_tbl_author_code(1, authCodeBytes({0x12, 0x3A}));
    set_tbl_author_code(2, authCodeBytes({0x55, 0x51, 0x23}));
    set_tbl_author_code(29, authCodeBytes({0x98, 0x76, 0x54, 0x32, 0x10}));
    set_tbl_ext_author_day_cos(1, 3);
    set_tbl_ext_author_nite_cos(1, 8);
    for (int port = 1; port <= 3; ++port)
        set_stn_day_cos(port, uint8_t(port + 1));
    TF07_08* screen = openCodes(s, false);
    selectCell(gridOf(screen), 1, 1);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-authorization-code-table.png"));
}
