// The Mobile Extension screen through its real form: one row per port, CO groups and numbers
// per edition, the in-cell "ON"/"OFF" switches; every port written on Update.
#include "screens/groups_routing/U07_236.h"

#include "dbimage/buildProfile.h"
#include "dbimage/dbFile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/extensionTables.h"
#include "dbimage/protStationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>

namespace {

const QString kMobileExtensionPrefix = QStringLiteral("[Message] Mobile Extension  (PGM236) ");

std::string mobileDigits(const char* text, int bytes) {
    std::string packed(size_t(bytes), '\0');
    text_to_digit_string(text, {reinterpret_cast<uint8_t*>(packed.data()), packed.size()},
                         2 * bytes);
    return packed;
}

void storeNoGroups() {
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        set_tbl_mobile_co_grp(port, 0xFFFF);
}

TF07_236* openMobile(StationShell& s) {
    dbSession().DbVersion = 35;
    return s.openScreen<TF07_236>(7236);
}

} // namespace

TEST(MobileExtension, ShowsEveryPort) {
    StationShell s;
    storeNoGroups();
    set_tbl_mobile_enable(3, 1);
    set_tbl_mobile_co_grp(3, 401 + 12);
    set_tbl_mobile_telno(3, mobileDigits("0101234*#", 12));
    set_tbl_mobile_cli(3, mobileDigits("5551", 8));
    set_tbl_mobile_notice(3, 1);
    set_pstn_mobile_hunt(3, 1);
    auto* screen = openMobile(s);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(QSize(screen->width(), screen->height()), QSize(720, 445));
    auto* grid = screen->component<StringGrid>("StringGrid1");
    EXPECT_EQ(grid->rowCount(), 600);
    QStringList row;
    for (int col = 0; col < 8; ++col)
        row << grid->cell(col, 2);
    EXPECT_EQ(row, QStringList({"3", "ON", "12", "0101234*#", "5551", "OFF", "ON", "ON"}));
    EXPECT_EQ(grid->cell(2, 0), "");
    EXPECT_EQ(grid->col(), 2);
}

// CO groups of the edition's range and dial numbers up to their lengths are stored; others are
// refused and the stored value kept; the other ports' rows are written as they stand.
TEST(MobileExtension, UpdateWritesEveryAcceptedCell) {
    struct Case {
        Edition edition;
        int groups;     // CO group numbers 1..groups
        size_t table;   // Mobile_tbl's entry of port 0
        size_t entry;   // bytes per port
        size_t coGroup; // Co_grp within an entry
    };
    for (const Case& c :
         {Case{Edition::VOZU, 72, 0x2DF0B0, 25, 1}, Case{Edition::MUZO, 24, 0x9F414, 26, 2},
          Case{Edition::Office, 8, 0x6BF9A, 26, 2}}) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        storeNoGroups();
        set_tbl_mobile_co_grp(1, uint16_t(NO_OF_COLS() + 2));
        set_tbl_mobile_co_grp(3, uint16_t(NO_OF_COLS() + 2));
        set_tbl_mobile_telno(5, mobileDigits("123", 12));
        auto* screen = openMobile(s);
        auto* grid = screen->component<StringGrid>("StringGrid1");
        editCell(grid, 2, 0, "0");
        editCell(grid, 2, 1, QString::number(c.groups + 1));
        editCell(grid, 2, 2, "");
        editCell(grid, 2, 3, QString::number(c.groups));
        editCell(grid, 3, 4, "1234567890123456789012345");
        editCell(grid, 3, 5, "12a");
        editCell(grid, 3, 6, "123456789012345678901234");
        editCell(grid, 4, 7, "12345678901234567");
        editCell(grid, 4, 8, "*#0");
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen),
                  QStringList({kMobileExtensionPrefix + "Co Group Range Error",
                               kMobileExtensionPrefix + "Co Group Range Error",
                               kMobileExtensionPrefix + "Tel Number Error",
                               kMobileExtensionPrefix + "Tel Number Error",
                               kMobileExtensionPrefix + "CLI Error",
                               kMobileExtensionPrefix + "Update Fail"}));
        expectOnlyChanges(before, [&c] {
            set_tbl_mobile_co_grp(3, 0xFFFF);
            set_tbl_mobile_co_grp(4, uint16_t(NO_OF_COLS() + 1 + c.groups));
            set_tbl_mobile_telno(7, mobileDigits("123456789012345678901234", 12));
            set_tbl_mobile_cli(9, mobileDigits("*#0", 8));
        });
        // Port 4's CO group word at its place in the file's layout.
        EXPECT_EQ(getBe16(imageBytes(), c.table + 4 * c.entry + c.coGroup),
                  NO_OF_COLS() + 1 + c.groups);
    }
}

// The switch opens over an on/off cell 3 pixels below its top on "ON" or "OFF"; any text but
// "ON" is off.
TEST(MobileExtension, SwitchesAreOnOrOff) {
    StationShell s;
    storeNoGroups();
    for (int port : {2, 3, 4})
        set_tbl_mobile_enable(port, 1);
    set_tbl_mobile_voice_msg_wait(4, 1);
    auto* screen = openMobile(s);
    auto* grid = screen->component<StringGrid>("StringGrid1");
    auto* combo = screen->component<ComboBox>("ComboBox1");
    selectCell(grid, 1, 0);
    ASSERT_TRUE(combo->isVisible());
    EXPECT_EQ(grid->mapFromGlobal(combo->mapToGlobal(QPoint(0, 0))).y(),
              grid->cellRect(1, 0).y() + 3);
    EXPECT_EQ(combo->text(), "OFF");
    chooseComboItem(combo, 1);
    EXPECT_EQ(grid->cell(1, 0), "ON");
    grid->setCell(1, 1, "x");  // no choice: refused
    grid->setCell(1, 2, "on"); // likewise
    grid->setCell(1, 3, "");   // emptied: the switch stays and shows again
    selectCell(grid, 5, 3);
    EXPECT_EQ(combo->text(), "ON");
    chooseComboItem(combo, 0);
    selectCell(grid, 7, 5);
    chooseComboItem(combo, 1);
    selectCell(grid, 2, 5);
    EXPECT_FALSE(combo->isVisible());
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(5), QStringList({kMobileExtensionPrefix + "Enable Error", " ",
                                         kMobileExtensionPrefix + "Enable Error", " ",
                                         kMobileExtensionPrefix + "Update Fail"}));
    expectOnlyChanges(before, [] {
        set_tbl_mobile_enable(1, 1);
        set_tbl_mobile_voice_msg_wait(4, 0);
        set_pstn_mobile_hunt(6, 1);
    });
    EXPECT_EQ(grid->cell(1, 3), "ON");
}

// The switch edits the cell it opened on and moves with it: opened on port 5's Enable cell, then
// the wheel turned a notch over the grid, it stands over port 5's cell, not port 8's, and the "ON"
// chosen goes to port 5 alone. Opened on port 1's, the notch takes port 1 out of view and closes
// it: the Down key then moves the grid's current cell, and writes no unseen "ON" into port 1.
// Tab and Shift+Tab move between the cells, from the switch too, which they leave without writing.
TEST(MobileExtension, TheSwitchStaysOverItsCellAsTheGridScrolls) {
    StationShell s;
    storeNoGroups();
    auto* screen = openMobile(s);
    auto* grid = screen->component<StringGrid>("StringGrid1");
    auto* combo = screen->component<ComboBox>("ComboBox1");
    const QPoint corner = grid->viewport()->rect().bottomRight() - QPoint(5, 5);
    selectCell(grid, 1, 4);
    ASSERT_TRUE(combo->isVisible());
    turnWheel(grid->viewport(), corner, -1);
    ASSERT_FALSE(grid->cellRect(1, 4).isEmpty()) << "port 5 is out of view";
    ASSERT_TRUE(combo->isVisible());
    const QPoint at = grid->viewport()->mapFromGlobal(combo->mapToGlobal(QPoint(1, 0)));
    EXPECT_EQ(QPoint(grid->columnAt(at.x()) + 1, grid->rowAt(at.y())), QPoint(1, 4));
    chooseComboItem(combo, 1);
    EXPECT_EQ(grid->cell(1, 4), "ON");
    EXPECT_EQ(grid->cell(1, 7), "OFF");

    grid->scrollToCell(1, 0);
    selectCell(grid, 1, 0);
    ASSERT_TRUE(combo->isVisible());
    turnWheel(grid->viewport(), corner, -1);
    ASSERT_TRUE(grid->cellRect(1, 0).isEmpty()) << "port 1 is still in view";
    EXPECT_FALSE(combo->isVisible());
    pressKeys(QApplication::focusWidget(), "[Down]");
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(1, 1));
    EXPECT_EQ(grid->cell(1, 0), "OFF");

    grid->scrollToCell(1, 0);
    selectCell(grid, 2, 1);
    selectCell(grid, 1, 1);
    ASSERT_TRUE(combo->isVisible());
    pressKeys(QApplication::focusWidget(), "[Tab]");
    EXPECT_FALSE(combo->isVisible());
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(2, 1));
    pressKeys(grid, "[Tab]");
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(3, 1));
    pressKeys(grid, "[Shift+Tab][Shift+Tab]");
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(1, 1));
    EXPECT_TRUE(combo->isVisible());
    pressKeys(QApplication::focusWidget(), "[Shift+Tab]");
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(7, 0));
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kMobileExtensionPrefix + "Update OK"});
    expectOnlyChanges(before, [] { set_tbl_mobile_enable(5, 1); });
}

// The older KAZU edition's form has the first five columns only.
TEST(MobileExtension, OlderKazuFormHasFiveColumns) {
    StationShell s(Edition::OKAZU);
    storeNoGroups();
    auto* screen = openMobile(s);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->width(), 497);
    auto* grid = screen->component<StringGrid>("StringGrid1");
    EXPECT_EQ(grid->colCount(), 5);
    EXPECT_EQ(grid->rowCount(), 28);
    editCell(grid, 2, 0, "8");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    expectOnlyChanges(before, [] { set_tbl_mobile_co_grp(1, 16 + 1 + 8); });
}

// A number changed, written, then typed back is written again: untouched means "shows what is
// stored now". A refused number is refused on every Update; an Update with nothing edited writes
// nothing.
TEST(MobileExtension, NumbersTypedBackAfterAnUpdateAreWritten) {
    struct Case {
        int col;
        const char* other;
        const char* error; // empty: written
    } const cases[] = {{3, "555", ""}, {4, "777", ""}, {3, "12a", "Tel Number Error"}, {4, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " " + c.other);
        StationShell s;
        storeNoGroups();
        set_tbl_mobile_telno(5, mobileDigits("123", 12));
        set_tbl_mobile_cli(5, mobileDigits("456", 8));
        auto* screen = openMobile(s);
        auto* grid = screen->component<StringGrid>("StringGrid1");
        const QString stored = grid->cell(c.col, 4);
        expectEditAndUndo(s, screen,
                          {.prefix = kMobileExtensionPrefix,
                           .error = c.error,
                           .edit = [&] { editCell(grid, c.col, 4, c.other); },
                           .putBack = [&] { editCell(grid, c.col, 4, stored); }});
    }
}

// Numbers keep their bytes while their cells are untouched; every other field is rewritten as
// stored.
TEST(MobileExtension, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 7236}); }

// A picture for a person to look at (docs/ keeps a copy).
TEST(MobileExtension, RenderOffscreen) {
    StationShell s;
    storeNoGroups();
    for (int port = 1; port <= 6; ++port) {
        set_tbl_mobile_enable(port, port % 2);
        set_tbl_mobile_co_grp(port, uint16_t(401 + port));
        set_tbl_mobile_telno(port, mobileDigits(("0107777000" + std::to_string(port)).c_str(), 12));
        set_tbl_mobile_notice(port, port == 3);
    }
    auto* screen = openMobile(s);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-mobile-extension.png"));
}
