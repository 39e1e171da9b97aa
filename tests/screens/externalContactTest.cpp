// The External Control Contact screen: the type drop-down over the grid, the LBC station looked
// up strictly, rows that name no type refused until one is chosen, and the office edition's
// shorter grid.
#include "screens/system/U04_06.h"

#include "dbimage/dbImage.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "shell/mainForm.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <map>

namespace {

const QString kExternalContactPrefix =
    QStringLiteral("[Message] External Control Contact  (PGM168) ");
// The VOZU system record keeps contact i's type at byte 17 + 3i and its station word after it.
constexpr size_t contactTypeAt(int contact) { return kVozuSystemRecord + 17 + 3 * size_t(contact); }
constexpr size_t contactStationAt(int contact) { return contactTypeAt(contact) + 1; }

enum ContactColumn { ContactTypeCol = 1, ContactValueCol = 2 };

// Contact 1 (row 1) LBC on port 5, contact 2 Door Open with a left-over station 3, contact 3 a
// type no name stands for, the rest "Not Use".
void storeContacts() {
    set_sys_ext_ctrl_attribute(0, 1);
    set_sys_ext_ctrl_asc_stn(0, 5);
    set_sys_ext_ctrl_attribute(1, 2);
    set_sys_ext_ctrl_asc_stn(1, 3);
    imageByte(contactTypeAt(2)) = 9;
}

QStringList contactMessages(const StationShell& s) {
    QStringList lines = s.shell.logLines();
    lines.removeAll(" ");
    return lines;
}

ComboBox* typeList(TF04_06* screen) { return screen->component<ComboBox>("ComboBox5"); }

} // namespace

TEST(ExternalContact, RefreshShowsTypesAndStations) {
    StationShell s;
    storeContacts();
    auto* screen = s.openScreen<TF04_06>(406);
    ASSERT_NE(screen, nullptr);
    auto* grid = screen->component<StringGrid>("StringGrid1");
    EXPECT_EQ(grid->rowCount(), 8);
    EXPECT_EQ(grid->cell(0, 0), "Contact Num");
    EXPECT_EQ(grid->cell(0, 7), "7");
    EXPECT_EQ(grid->height(), 157);
    const QStringList types{"LBC", "Door Open", "", "Not Use"};
    const QStringList values{"105", "103", "", ""};
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(grid->cell(ContactTypeCol, row), types[row - 1]) << row;
        EXPECT_EQ(grid->cell(ContactValueCol, row), values[row - 1]) << row;
    }
    EXPECT_EQ(typeList(screen)->itemCount(), 6);
}

// An untouched Update keeps the LBC contact and refuses the type no name stands for, which it
// keeps; a contact of another type loses its station.
TEST(ExternalContact, AnUntouchedUpdateClearsOnlyTheStationsOfOtherTypes) {
    StationShell s;
    storeContacts();
    auto* screen = s.openScreen<TF04_06>(406);
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3), messageLines(kExternalContactPrefix, {"Contact Error", "Update Fail"}));
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{{contactStationAt(1) + 1, 0}}));
}

// A stored type the grid shows blank is refused by every Update until a type is chosen for it:
// "Not Use" clears it, another type stores that one.
TEST(ExternalContact, ATypeNoNameStandsForIsRefusedUntilOneIsChosen) {
    struct Case {
        int item;
        std::map<size_t, uint8_t> written;
    };
    const Case cases[] = {
        {0, {{contactTypeAt(2), 0}, {contactStationAt(2) + 1, 0}}},
        {2, {{contactTypeAt(2), 2}, {contactStationAt(2) + 1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        StationShell s;
        storeContacts();
        set_sys_ext_ctrl_asc_stn(1, 0);
        set_sys_ext_ctrl_asc_stn(2, 4);
        auto* screen = s.openScreen<TF04_06>(406);
        auto* grid = screen->component<StringGrid>("StringGrid1");
        const Bytes before = imageBytes();
        for (int update = 0; update < 2; ++update) {
            clickOn(screen->updateButton());
            EXPECT_EQ(s.lastLog(1), QStringList{kExternalContactPrefix + "Update Fail"});
        }
        EXPECT_TRUE(changedBytes(before).empty());
        selectCell(grid, ContactTypeCol, 3);
        chooseComboItem(typeList(screen), c.item);
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kExternalContactPrefix + "Update OK"});
        EXPECT_EQ(changedBytes(before), c.written);
    }
}

// The drop-down changes a type; a type cell other than "LBC" empties the row's number when chosen,
// and Update shows the number a row of another type no longer keeps as gone.
TEST(ExternalContact, TheDropDownChangesTheType) {
    StationShell s;
    storeContacts();
    imageByte(contactTypeAt(2)) = 0;
    auto* screen = s.openScreen<TF04_06>(406);
    auto* grid = screen->component<StringGrid>("StringGrid1");
    // LBC to Door Open: the number stays in view until Update, which does not write it.
    selectCell(grid, ContactTypeCol, 1);
    ASSERT_TRUE(typeList(screen)->isVisible());
    chooseComboItem(typeList(screen), 2);
    EXPECT_EQ(grid->cell(ContactTypeCol, 1), "Door Open");
    EXPECT_EQ(grid->cell(ContactValueCol, 1), "105");
    // Door Open to LBC on contact 2: its old number goes, a typed one is looked up.
    selectCell(grid, ContactTypeCol, 2);
    EXPECT_EQ(grid->cell(ContactValueCol, 2), "");
    chooseComboItem(typeList(screen), 1);
    editCell(grid, ContactValueCol, 2, "103");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kExternalContactPrefix + "Update OK"});
    EXPECT_EQ(changedBytes(before),
              (std::map<size_t, uint8_t>{
                  {contactTypeAt(0), 2}, {contactStationAt(0) + 1, 0}, {contactTypeAt(1), 1}}));
    // What shows is what is stored: the Door Open contact keeps no station.
    EXPECT_EQ(grid->cell(ContactValueCol, 1), "");
    EXPECT_EQ(grid->cell(ContactValueCol, 2), "103");
}

// Contact 1's LBC number: another station is written; the stored one, or any number no station
// has, writes nothing, and a refused one fails the Update.
TEST(ExternalContact, AnLbcNumberIsLookedUpStrictly) {
    struct Case {
        const char* typed;
        std::map<size_t, uint8_t> written;
        bool refused;
    };
    const Case cases[] = {
        {"107", {{contactStationAt(0) + 1, 7}}, false},
        {"105", {}, false},
        {"999", {}, true},
        {"", {}, true},
        {"1*", {}, true},
        {"10345", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        StationShell s;
        storeContacts();
        set_sys_ext_ctrl_asc_stn(1, 0);
        imageByte(contactTypeAt(2)) = 0;
        auto* screen = s.openScreen<TF04_06>(406);
        auto* grid = screen->component<StringGrid>("StringGrid1");
        grid->setCell(ContactValueCol, 1, c.typed);
        const Bytes before = imageBytes();
        s.shell.main->InfoMemo->clearLines();
        clickOn(screen->updateButton());
        EXPECT_EQ(changedBytes(before), c.written);
        EXPECT_EQ(contactMessages(s),
                  c.refused ? QStringList({kExternalContactPrefix + "LBC Number Error",
                                           kExternalContactPrefix + "Update Fail"})
                            : QStringList{kExternalContactPrefix + "Update OK"});
    }
}

// An untouched LBC row keeps the station Refresh filled it with, though another window has since
// given it another number and its old number to another station; a station without a number,
// shown by its code, is refused until replaced.
TEST(ExternalContact, AnUntouchedLbcRowKeepsTheStationRefreshShowed) {
    StationShell s;
    storeContacts();
    imageByte(contactTypeAt(2)) = 0;
    set_sys_ext_ctrl_asc_stn(1, 0);
    auto* screen = s.openScreen<TF04_06>(406);
    set_stn_logical_no(5, 0x150);
    set_stn_logical_no(9, 0x105);
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kExternalContactPrefix + "Update OK"});
    EXPECT_TRUE(changedBytes(before).empty());

    set_stn_logical_no(5, 0xFFFF);
    clickOn(screen->refreshButton());
    EXPECT_EQ(screen->component<StringGrid>("StringGrid1")->cell(ContactValueCol, 1), "FFFF");
    const Bytes unnumbered = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3),
              messageLines(kExternalContactPrefix, {"LBC Number Error", "Update Fail"}));
    EXPECT_TRUE(changedBytes(unnumbered).empty());
}

// A type with the number cell only editable in an LBC row.
TEST(ExternalContact, OnlyAnLbcRowTakesANumber) {
    StationShell s;
    storeContacts();
    auto* screen = s.openScreen<TF04_06>(406);
    auto* grid = screen->component<StringGrid>("StringGrid1");
    selectCell(grid, ContactValueCol, 1);
    EXPECT_TRUE(grid->editing());
    selectCell(grid, ContactValueCol, 2);
    EXPECT_FALSE(grid->editing());
}

// The office edition has two contacts and four type names, the fourth a single external page.
TEST(ExternalContact, TheOfficeGridHasThreeRows) {
    StationShell s(Edition::Office);
    set_sys_ext_ctrl_attribute(1, 3);
    set_sys_ext_ctrl_attribute(0, 4);
    auto* screen = s.openScreen<TF04_06>(406);
    ASSERT_NE(screen, nullptr);
    auto* grid = screen->component<StringGrid>("StringGrid1");
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->height(), 19 * 3 + 5);
    EXPECT_EQ(typeList(screen)->items(),
              QStringList({"Not Use", "LBC", "Door Open", "External Page"}));
    EXPECT_EQ(grid->cell(ContactTypeCol, 1), "");
    EXPECT_EQ(grid->cell(ContactTypeCol, 2), "External Page");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3), messageLines(kExternalContactPrefix, {"Contact Error", "Update Fail"}));
    EXPECT_TRUE(changedBytes(before).empty());
}

TEST(ExternalContact, WritesBackWhatItShows) {
    expectRoundTripEverywhere({.code = 406, .repairs = [] {
                                   // A contact of a listed type but LBC has no station.
                                   const int types = activeEdition() == Edition::Office ||
                                                             activeEdition() == Edition::OKAZU
                                                         ? 4
                                                         : 6;
                                   for (int i = 0; i < activeProfile().noOfSysExtCtrl; ++i) {
                                       const int type = get_sys_ext_ctrl_attribute(i);
                                       if (type < types && type != 1)
                                           set_sys_ext_ctrl_asc_stn(i, 0);
                                   }
                               }});
}

TEST(ExternalContact, RenderOffscreen) {
    StationShell s;
    storeContacts();
    set_sys_ext_ctrl_attribute(3, 3);
    auto* screen = s.openScreen<TF04_06>(406);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-external-contact.png"));
}
