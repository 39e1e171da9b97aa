// The CTI Station Attribute screen through its real form: modes and baud rates shown with their
// two bits swapped, Update onto every selected port, and the range panel of the right click.
#include "screens/config_station/U02_123.h"

#include "builds/screenList.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The arranged fields' raw values: 1 and 2 trade places on the screen.
void setCti(int port, uint8_t mode, uint8_t baud) {
    set_stn_cti_mode(port, mode);
    set_stn_cti_baud(port, baud);
}

struct CtiShell : StationShell {
    // Opens the screen as the menu tree does, which shows the image.
    TF02_123* open() {
        screen = openScreen<TF02_123>(2123);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    ListView* list() const { return screen->component<ListView>("ListView"); }
    ComboBox* mode() const { return screen->component<ComboBox>("Info2"); }
    ComboBox* baud() const { return screen->component<ComboBox>("Info3"); }
    Edit* start() const { return screen->component<Edit>("Edit_Start_STA"); }
    Edit* end() const { return screen->component<Edit>("Edit_End_STA"); }
    Panel* range() const { return screen->component<Panel>("Panel7"); }
    QStringList item(int i) const {
        return {list()->caption(i), list()->subItem(i, 0), list()->subItem(i, 1),
                list()->subItem(i, 2)};
    }
    std::vector<int> selectedPorts() const {
        std::vector<int> ports;
        for (int i = 0; i < list()->count(); ++i)
            if (list()->isSelected(i)) ports.push_back(i + 1);
        return ports;
    }
    QStringList lines(const QStringList& texts) const {
        QStringList out;
        for (const QString& text : texts)
            out << " "
                << "[Message] " + screen->caption() + " (PGM123) " + text;
        return out;
    }
    QStringList update() {
        shell.main->InfoMemo->clearLines();
        clickOn(screen->updateButton());
        return shell.logLines();
    }
    // Clicks a row with a button and the keys held.
    void clickRowWith(int row, Qt::MouseButton button, Qt::KeyboardModifiers keys = {}) {
        QAbstractItemView* view = list()->view();
        const QModelIndex index = view->model()->index(row, 0);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), button, keys, view->visualRect(index).center());
    }
    void shiftClickRow(int row) { clickRowWith(row, Qt::LeftButton, Qt::ShiftModifier); }

    TF02_123* screen = nullptr;
};

} // namespace

// A stored 1 shows the text of 2 and the other way round; a stored 3 shows nothing and chooses
// nothing when its item is chosen.
TEST(CtiStationAttribute, RefreshShowsModesAndBaudRatesWithTheirBitsSwapped) {
    CtiShell s;
    setCti(2, 1, 2);
    setCti(3, 2, 1);
    setCti(4, 3, 3);
    set_stn_logical_no(5, 0);
    s.open();
    EXPECT_EQ(s.list()->count(), NO_OF_STNS());
    const QStringList expected[] = {{"1", numberOf(1), "Inactive", "1200"},
                                    {"2", numberOf(2), "CTI NM-Mode", "2400"},
                                    {"3", numberOf(3), "CTI M-Mode", "4800"},
                                    {"4", numberOf(4), "", ""},
                                    {"5", "....", "Inactive", "1200"}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(s.item(i), expected[i]);
    EXPECT_EQ(s.mode()->items(), QStringList({"Inactive", "CTI M-Mode", "CTI NM-Mode"}));
    EXPECT_EQ(s.baud()->items(), QStringList({"1200", "2400", "4800"}));
    EXPECT_EQ(s.mode()->itemIndex(), -1);
    EXPECT_EQ(s.lastLog(1), s.lines({"Query OK"}).mid(1));

    clickRow(s.list(), 1);
    EXPECT_EQ(s.screen->component<Label>("Info1")->caption(), numberOf(2));
    EXPECT_EQ(s.mode()->text(), "CTI NM-Mode");
    EXPECT_EQ(s.baud()->text(), "2400");
    clickRow(s.list(), 3);
    EXPECT_EQ(s.mode()->itemIndex(), -1);
    EXPECT_EQ(s.baud()->itemIndex(), -1);
}

// The chosen mode and baud rate go onto every selected port, swapped back into the arranged
// bits; the list then shows the image again, the ports still selected and the panel showing them.
TEST(CtiStationAttribute, UpdateWritesTheChoiceOntoEverySelectedPort) {
    CtiShell s;
    setCti(2, 1, 2);
    setCti(3, 0, 0);
    s.open();
    const Bytes before = imageBytes();
    clickRow(s.list(), 1);
    s.shiftClickRow(2);
    chooseComboItem(s.mode(), 1); // "CTI M-Mode"
    chooseComboItem(s.baud(), 2); // "4800"
    EXPECT_EQ(s.update(), s.lines({"Update OK"}));
    expectOnlyChanges(before, [] {
        setCti(2, 2, 1);
        setCti(3, 2, 1);
    });
    EXPECT_EQ(s.item(1), QStringList({"2", numberOf(2), "CTI M-Mode", "4800"}));
    EXPECT_EQ(s.selectedPorts(), (std::vector<int>{2, 3}));
    EXPECT_EQ(s.mode()->text(), "CTI M-Mode");
    EXPECT_EQ(s.baud()->text(), "4800");
}

// A port chosen and let go again (a control-click on its row) leaves the panel showing no port,
// as after Refresh, and an Update then writes nothing and fails.
TEST(CtiStationAttribute, APortLetGoLeavesNothingToWrite) {
    CtiShell s;
    s.open();
    const Bytes before = imageBytes();
    clickRow(s.list(), 4);
    chooseComboItem(s.mode(), 1); // "CTI M-Mode"
    chooseComboItem(s.baud(), 2); // "4800"
    s.clickRowWith(4, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(s.selectedPorts().empty());
    EXPECT_EQ(s.screen->component<Label>("Info1")->caption(), "");
    EXPECT_EQ(s.mode()->itemIndex(), -1);
    EXPECT_EQ(s.baud()->itemIndex(), -1);
    EXPECT_FALSE(s.mode()->isEnabled());
    EXPECT_EQ(s.update(), s.lines({"Station error", "Update Fail"}));
    expectOnlyChanges(before, [] {});
}

// With no baud rate chosen each selected port logs its refusal and still takes the mode.
TEST(CtiStationAttribute, ANothingChosenFieldIsRefusedForEachPort) {
    CtiShell s;
    for (int port : {4, 5, 6})
        setCti(port, 0, 3);
    s.open();
    const Bytes before = imageBytes();
    clickRow(s.list(), 3);
    s.shiftClickRow(5);
    chooseComboItem(s.mode(), 2); // "CTI NM-Mode"
    EXPECT_EQ(s.baud()->itemIndex(), -1);
    EXPECT_EQ(s.update(), s.lines({"4Port STNCTI Baud Error", "5Port STNCTI Baud Error",
                                   "6Port STNCTI Baud Error", "Update Fail"}));
    EXPECT_EQ(s.item(3), QStringList({"4", numberOf(4), "CTI NM-Mode", ""}));
    expectOnlyChanges(before, [] {
        for (int port : {4, 5, 6})
            set_stn_cti_mode(port, 1);
    });
}

// Several selected ports show only the choice they share: an untouched Update keeps each port's
// own value, and a field left with nothing chosen refuses only a port whose value no text names.
TEST(CtiStationAttribute, SeveralPortsShowOnlyTheChoiceTheyShare) {
    CtiShell s;
    setCti(2, 2, 1); // "CTI M-Mode", "4800"
    setCti(3, 1, 1); // "CTI NM-Mode", "4800"
    setCti(4, 3, 1); // no mode text, "4800"
    s.open();
    const Bytes before = imageBytes();
    clickRow(s.list(), 1);
    s.shiftClickRow(2);
    EXPECT_EQ(s.mode()->itemIndex(), -1);
    EXPECT_EQ(s.baud()->text(), "4800");
    EXPECT_EQ(s.update(), s.lines({"Update OK"}));
    expectOnlyChanges(before, [] {});
    // The same where the range panel adds a port.
    clickRow(s.list(), 1);
    s.clickRowWith(1, Qt::RightButton);
    EXPECT_EQ(s.mode()->text(), "CTI M-Mode");
    typeInto(s.start(), numberOf(3));
    typeInto(s.end(), numberOf(3));
    clickOn(s.screen->component<Button>("CloseBtn"));
    EXPECT_EQ(s.mode()->itemIndex(), -1);
    EXPECT_EQ(s.update(), s.lines({"Update OK"}));
    expectOnlyChanges(before, [] {});

    clickRow(s.list(), 1);
    s.shiftClickRow(3);
    chooseComboItem(s.baud(), 0); // "1200"
    EXPECT_EQ(s.update(), s.lines({"4Port STNCTI Mode Error", "Update Fail"}));
    expectOnlyChanges(before, [] {
        for (int port : {2, 3, 4})
            set_stn_cti_baud(port, 0);
    });
}

// The mode and baud rate go onto the selected ports: with none selected they take no choice.
TEST(CtiStationAttribute, TheChoicesWaitForASelectedPort) {
    CtiShell s;
    s.open();
    EXPECT_FALSE(s.mode()->enabled());
    EXPECT_FALSE(s.baud()->enabled());
    clickRow(s.list(), 1);
    EXPECT_TRUE(s.mode()->enabled());
    EXPECT_TRUE(s.baud()->enabled());
    s.clickRowWith(1, Qt::LeftButton, Qt::ControlModifier); // deselected
    EXPECT_TRUE(s.selectedPorts().empty());
    EXPECT_FALSE(s.mode()->enabled());
    clickRow(s.list(), 2);
    chooseComboItem(s.mode(), 1);
    chooseComboItem(s.baud(), 1);
    s.update();
    // The list shows the image again, the port still selected.
    EXPECT_EQ(s.selectedPorts(), std::vector<int>{3});
    EXPECT_TRUE(s.mode()->enabled());
    EXPECT_EQ(s.mode()->text(), "CTI M-Mode");
}

// A right click opens the range panel with both edits emptied; "OK" adds the ports from the start
// number's to the end number's to the selection, or only hides the panel when an edit is empty.
TEST(CtiStationAttribute, TheRangePanelAddsStationsToTheSelection) {
    CtiShell s;
    s.open();
    EXPECT_FALSE(s.range()->isVisible());
    s.start()->setText("101");
    s.clickRowWith(0, Qt::RightButton); // chooses port 1 too
    EXPECT_TRUE(s.range()->isVisible());
    EXPECT_EQ(s.start()->text(), "");
    clickOn(s.screen->component<Button>("CloseBtn"));
    EXPECT_FALSE(s.range()->isVisible());

    // A number of no station: the box, nothing selected, the panel stays.
    s.clickRowWith(0, Qt::RightButton);
    typeInto(s.start(), "999");
    typeInto(s.end(), numberOf(3));
    s.shell.dialogs.expectMessage();
    clickOn(s.screen->component<Button>("CloseBtn"));
    EXPECT_EQ(s.shell.dialogs.texts(), QStringList{" Start Station Number Error"});
    EXPECT_EQ(s.selectedPorts(), std::vector<int>{1});
    EXPECT_TRUE(s.range()->isVisible());
    typeInto(s.start(), numberOf(3));
    typeInto(s.end(), "999");
    s.shell.dialogs.expectMessage();
    clickOn(s.screen->component<Button>("CloseBtn"));
    EXPECT_EQ(s.shell.dialogs.texts().last(), " End Station Number Error");
    EXPECT_EQ(s.selectedPorts(), std::vector<int>{1});

    typeInto(s.start(), numberOf(3));
    typeInto(s.end(), numberOf(5));
    clickOn(s.screen->component<Button>("CloseBtn"));
    EXPECT_EQ(s.selectedPorts(), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_FALSE(s.range()->isVisible());

    // "All STA" names the first and the last port.
    s.clickRowWith(0, Qt::RightButton);
    clickOn(s.screen->component<Button>("Button1"));
    EXPECT_EQ(s.start()->text(), numberOf(1));
    EXPECT_EQ(s.end()->text(), numberOf(NO_OF_STNS()));
    clickOn(s.screen->component<Button>("CloseBtn"));
    EXPECT_EQ(int(s.selectedPorts().size()), NO_OF_STNS());
}

// The first item chosen as the user would, and Update: its own mode and baud rate go back; a
// stored 3 chooses nothing and stays.
TEST(CtiStationAttribute, UpdateWritesBackWhatItShows) {
    expectRoundTripEverywhere({.code = 2123, .update = [](ProgrammingScreen& screen) {
                                   clickRow(screen.component<ListView>("ListView"), 0);
                                   screen.UpdateBtnClick();
                               }});
}

// A picture of the list with two ports chosen and the range panel open (docs/ keeps a copy).
TEST(CtiStationAttribute, RenderOffscreen) {
    CtiShell s;
    setCti(2, 1, 2);
    setCti(3, 2, 1);
    s.open();
    clickRow(s.list(), 1);
    s.shiftClickRow(2);
    s.clickRowWith(2, Qt::RightButton);
    EXPECT_TRUE(saveFormPicture(s.screen, QCoreApplication::applicationDirPath() +
                                              "/screen-cti-station-attribute.png"));
}
