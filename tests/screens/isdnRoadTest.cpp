// The road through the ISDN and SMS screens: a DB file loaded, three screens opened from the
// PGM-number box, a change on each, the file saved, the changes found in the saved bytes and
// shown again after a reload.
#include "builds/screenList.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "screens/co_isdn/U03_292.h"
#include "screens/co_isdn/U06_03.h"
#include "screens/co_isdn/U06_05.h"
#include "shell/mainForm.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Absolute offsets of the VOZU image.
constexpr size_t kIsdnMsnTbl = 0x7CB21;     // 15 bytes an entry
// Entry n of this table starts n * 9 bytes past this offset, so entry 3 starts 27 bytes in; the
// save check reads its first two bytes.
constexpr size_t kIsdnPrefixTbl = 0x302200; // 9 bytes an entry, 50 entries a table

// Typing a PGM number into the main form's box and pressing Return opens that number's screen in
// the client area, as a user would.
void enterIsdnPgm(const QString& number) {
    typeInto(mainForm->PGMNoEdit, number);
    QTest::keyClick(mainForm->PGMNoEdit, Qt::Key_Return);
}

// dynamic_cast gives null both when no form of that name is open and when the form is of another
// class, so each caller's ASSERT_NE stops before the pointer is used.
template <class T> T* isdnRoadForm(const char* name) {
    return dynamic_cast<T*>(mainForm->clientArea()->findForm(name));
}

} // namespace

TEST(IsdnScreens, ChangesReachTheSavedFileAndShowAfterAReload) {
    TestShell shell(Edition::VOZU);
    registerScreens();
    // The table offsets above are those of the VOZU image, so the shell and the loaded file must
    // be of that edition.
    ASSERT_TRUE(shell.main->LoadDbFile(shell.putFile("ROAD.USR", makeImage(Edition::VOZU))));

    enterIsdnPgm("202");
    auto* msn = isdnRoadForm<TF06_03>("F06_03");
    ASSERT_NE(msn, nullptr);
    editCell(msn->component<StringGrid>("StringGrid1"), 4, 2, "0201*");
    clickOn(msn->updateButton());

    enterIsdnPgm("205");
    auto* prefix = isdnRoadForm<TF06_05>("F06_05");
    ASSERT_NE(prefix, nullptr);
    auto* index = prefix->component<ComboBox>("ComboBox_Index");
    focusOn(index);
    QTest::keyClick(index, Qt::Key_Down); // table 1
    editCell(prefix->component<StringGrid>("StringGrid1"), 1, 3, "9P");
    clickOn(prefix->updateButton());

    enterIsdnPgm("292");
    auto* sms = isdnRoadForm<TF03_292>("F03_292");
    ASSERT_NE(sms, nullptr);
    auto* grid = sms->component<StringGrid>("StringGrid1");
    // Selecting column 2, row 6 first aims the ComboBox1 choice at that cell; after the reload row
    // 5 must still read OFF, so only the chosen cell changed.
    selectCell(grid, 2, 6);
    chooseComboItem(sms->component<ComboBox>("ComboBox1"), 1);
    clickOn(sms->updateButton());
    EXPECT_EQ(shell.logLines().last(), "[Message] SMS Attributes  (PGM292) Update OK");

    const QString saved = QString::fromStdString((shell.dir() / "SAVED.USR").string());
    // The save shows a message first and then asks for a file name, so the two answers are queued
    // in that order before SaveDbFile runs.
    shell.dialogs.expectMessage().expectSaveFile(saved);
    ASSERT_TRUE(shell.main->SaveDbFile());
    const Bytes file = readFile(shell.dir() / "SAVED.USR");
    EXPECT_EQ(Bytes(file.begin() + kIsdnMsnTbl + 2 * 15, file.begin() + kIsdnMsnTbl + 2 * 15 + 3),
              Bytes({0xA2, 0xA1, 0xB0}));
    EXPECT_EQ(
        Bytes(file.begin() + kIsdnPrefixTbl + 3 * 9, file.begin() + kIsdnPrefixTbl + 3 * 9 + 2),
        Bytes({0x9D, 0x00}));

    // Reloading the saved file replaces the image, so the screens opened next show what the file
    // holds, not what was typed.
    ASSERT_TRUE(shell.main->LoadDbFile(saved));
    enterIsdnPgm("292");
    sms = isdnRoadForm<TF03_292>("F03_292");
    ASSERT_NE(sms, nullptr);
    EXPECT_EQ(sms->component<StringGrid>("StringGrid1")->cell(2, 6), "ON");
    EXPECT_EQ(sms->component<StringGrid>("StringGrid1")->cell(2, 5), "OFF");
    enterIsdnPgm("202");
    msn = isdnRoadForm<TF06_03>("F06_03");
    EXPECT_EQ(msn->component<StringGrid>("StringGrid1")->cell(4, 2), "0201*");
    // Undoes registerScreens, so later tests start with no screen classes registered.
    clearScreenClasses();
}
