// The main road through the two system screens: a DB file loaded, the attributes opened from the
// menu tree and the timers from the PGM-number box, a change on each, the file saved, the changes
// found in the saved bytes and shown again after a reload.
#include "builds/screenList.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "screens/system/U04_01.h"
#include "screens/system/U04_16.h"
#include "shell/mainForm.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The VOZU system record.

void enterSystemPgm(const QString& number) {
    typeInto(mainForm->PGMNoEdit, number);
    QTest::keyClick(mainForm->PGMNoEdit, Qt::Key_Return);
}

template <class T> T* openSystemForm(const char* name) {
    return dynamic_cast<T*>(mainForm->clientArea()->findForm(name));
}

void showPage(TF04_01* screen, int index) {
    auto* pages = screen->component<PageControl>("PageControl1");
    pages->setActivePage(pages->page(index));
}

} // namespace

TEST(SystemScreens, ChangesOnBothScreensReachTheSavedFile) {
    TestShell shell(Edition::VOZU);
    registerScreens();
    // Timers a blank record would show as 0 and Update refuse get values they accept.
    Bytes image = makeImage(Edition::VOZU);
    putBe16(image, kVozuSystemRecord + 305, 5);  // ACNR pause
    putBe16(image, kVozuSystemRecord + 311, 20); // automatic CO release
    image[kVozuSystemRecord + 326] = 10;         // DAWX user record
    image[kVozuSystemRecord + 328] = 5;          // door open
    putBe16(image, kVozuSystemRecord + 345, 20); // station auto release
    image[kVozuSystemRecord + 417] = 1;          // DID inter digit
    ASSERT_TRUE(shell.main->LoadDbFile(shell.putFile("ROAD.USR", image)));

    openFromTree(401);
    auto* attributes = openSystemForm<TF04_01>("F04_01");
    ASSERT_NE(attributes, nullptr);
    EXPECT_EQ(shell.logLines().last(), "[Message] System Attribute  (PGM160/161/163) Query OK");
    showPage(attributes, 1);
    clickOn(attributes->component<CheckBox>("CheckBox_UK_Billing"));
    typeInto(attributes->component<Edit>("Edit_ACD_PrintTimer"), "45");
    clickOn(attributes->updateButton());
    EXPECT_EQ(shell.logLines().last(), "[Message] System Attribute  (PGM160/161/163) Update OK");

    enterSystemPgm("181");
    auto* timers = openSystemForm<TF04_16>("F04_16");
    ASSERT_NE(timers, nullptr);
    auto* grid = timers->component<StringGrid>("StringGrid_Timer");
    editCell(grid, 3, 1, "45");
    editCell(grid, 3, 2, "600");
    clickOn(timers->updateButton());
    EXPECT_EQ(shell.logLines().last(), "[Message] System Timers  (PGM180-182) Update OK");

    const QString saved = QString::fromStdString((shell.dir() / "SAVED.USR").string());
    shell.dialogs.expectMessage().expectSaveFile(saved);
    ASSERT_TRUE(shell.main->SaveDbFile());
    const Bytes file = readFile(shell.dir() / "SAVED.USR");
    EXPECT_EQ(file[kVozuSystemRecord + 5], 0x08); // UK billing, bit-reversed in the file
    EXPECT_EQ(file[kVozuSystemRecord + 16], 45);  // ACD print timer
    EXPECT_EQ(file[kVozuSystemRecord + 289], 45); // attendant recall timer
    EXPECT_EQ(getBe16(file, kVozuSystemRecord + 290), 600);

    // Reloaded, each screen shows its change.
    ASSERT_TRUE(shell.main->LoadDbFile(saved));
    enterSystemPgm("160");
    attributes = openSystemForm<TF04_01>("F04_01");
    ASSERT_NE(attributes, nullptr);
    EXPECT_TRUE(attributes->component<CheckBox>("CheckBox_UK_Billing")->checked());
    EXPECT_EQ(attributes->component<Edit>("Edit_ACD_PrintTimer")->text(), "45");
    openFromTree(416);
    timers = openSystemForm<TF04_16>("F04_16");
    ASSERT_NE(timers, nullptr);
    grid = timers->component<StringGrid>("StringGrid_Timer");
    EXPECT_EQ(grid->cell(3, 1), "45");
    EXPECT_EQ(grid->cell(3, 2), "600");
    clearScreenClasses();
}
