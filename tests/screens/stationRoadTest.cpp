// The main road through the two station screens: a DB file loaded, the station list opened from
// the PGM-number box, a console attached, one station's attributes changed and copied, the file
// saved, and the change found in the saved bytes.
#include "builds/screenList.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "screens/config_station/U02_01.h"
#include "screens/config_station/U02_02.h"
#include "shell/mainForm.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Absolute offsets of the VOZU image: the station and protected station records of a port.
size_t stationRecord(int port) { return 0xB0 + size_t(port) * 148; }
size_t protStationRecord(int port) { return 0x830B0 + size_t(port) * 618; }

void enterStationPgm(const QString& number) {
    typeInto(mainForm->PGMNoEdit, number);
    QTest::keyClick(mainForm->PGMNoEdit, Qt::Key_Return);
}

template <class T> T* openStationForm(const char* name) {
    return dynamic_cast<T*>(mainForm->clientArea()->findForm(name));
}

} // namespace

TEST(StationScreens, ChangesOnBothScreensReachTheSavedFile) {
    TestShell shell(Edition::VOZU);
    registerScreens();
    Bytes image = makeImage(Edition::VOZU);
    for (int port = 1; port <= 10; ++port)
        putBe16(image, stationRecord(port) + 41, numberCode(numberOf(port)));
    ASSERT_TRUE(shell.main->LoadDbFile(shell.putFile("ROAD.USR", image)));
    programStations({5});

    // The search page finds the attribute screen, which opens empty.
    shell.main->PageControl1->setActivePage(shell.main->PageControl1->page(1));
    QApplication::processEvents();
    typeInto(shell.main->Edit1, "Station Attr");
    const int hit =
        int(shell.main->ListBox1->items().indexOf("Station Attributes (PGM111/112/113/114)"));
    ASSERT_GE(hit, 0);
    shell.main->ListBox1->setItemIndex(hit);
    focusOn(shell.main->ListBox1);
    QTest::keyClick(shell.main->ListBox1, Qt::Key_Return);
    auto* attributes = openStationForm<TF02_02>("F02_02");
    ASSERT_NE(attributes, nullptr);
    EXPECT_FALSE(attributes->updateButton()->enabled());

    // PGM110: port 3 becomes the first console of keyset 101.
    enterStationPgm("110");
    auto* stations = openStationForm<TF02_01>("F02_01");
    ASSERT_NE(stations, nullptr);
    auto* list = stations->component<ListView>("ListView");
    clickRow(list, 2);
    typeInto(stations->component<ComboBox>("Info2"), "DSSDLS1");
    typeInto(stations->component<Edit>("Info3"), "101");
    clickOn(stations->updateButton());
    EXPECT_EQ(list->subItem(2, 0), "DSSDLS1");

    // Its popup shows station 105's attributes; DND is ticked and written.
    clickRow(list, 4);
    stations->component<MenuItem>("StationAttribute1")->click();
    EXPECT_EQ(attributes->component<Edit>("Edit_StationNumber")->text(), "105");
    clickOn(attributes->component<CheckBox>("DndBit"));
    clickOn(attributes->updateButton());
    EXPECT_EQ(shell.logLines().last(),
              "[Message] Station Attributes  (PGM111/112/113/114) Update OK");

    const QString saved = QString::fromStdString((shell.dir() / "SAVED.USR").string());
    shell.dialogs.expectMessage().expectSaveFile(saved);
    ASSERT_TRUE(shell.main->SaveDbFile());
    const Bytes file = readFile(shell.dir() / "SAVED.USR");
    EXPECT_EQ(file[stationRecord(3) + 22], 16);               // type DSSDLS1
    EXPECT_EQ(getBe16(file, stationRecord(3) + 23), 1);       // its keyset
    EXPECT_EQ(getBe16(file, stationRecord(1) + 25), 3);       // the keyset's first console
    EXPECT_EQ(getBe16(file, protStationRecord(3) + 232), 16); // button 1: station key
    EXPECT_EQ(getBe16(file, protStationRecord(3) + 234), 1);  // of port 1
    EXPECT_EQ(file[stationRecord(5) + 2], 0x48); // DND beside the Speaker ring, bit-reversed

    // Reloaded, the attribute screen shows the change.
    ASSERT_TRUE(shell.main->LoadDbFile(saved));
    enterStationPgm("111");
    attributes = openStationForm<TF02_02>("F02_02");
    ASSERT_NE(attributes, nullptr);
    typeInto(attributes->component<Edit>("Edit_StationNumber"), "105");
    QTest::keyClick(attributes->component<Edit>("Edit_StationNumber"), Qt::Key_Return);
    EXPECT_TRUE(attributes->component<CheckBox>("DndBit")->checked());
    clearScreenClasses();
}

// Pictures of both screens for a person to look at (docs/ keeps copies).
TEST(StationScreens, RenderOffscreen) {
    StationShell s;
    set_stn_type(3, 16);
    set_stn_asc_dev(3, 1);
    set_stn_type(4, 64);
    TF02_01* list = s.openStationId();
    ASSERT_NE(list, nullptr);
    clickRow(list->component<ListView>("ListView"), 2);
    EXPECT_TRUE(
        saveFormPicture(list, QCoreApplication::applicationDirPath() + "/screen-station-id.png"));
    list->StationAttribute1Click();
    auto* attributes = dynamic_cast<TF02_02*>(s.shell.main->clientArea()->findForm("F02_02"));
    ASSERT_NE(attributes, nullptr);
    attributes->AddTargetStation("104");
    attributes->AddTargetStation("105");
    EXPECT_TRUE(saveFormPicture(attributes, QCoreApplication::applicationDirPath() +
                                                "/screen-station-attribute.png"));
}
