// The road through the linked pair, password, modem, contact, LCD, PLA and pulse dial screens: a
// DB file loaded, each screen opened from the menu tree, a change on each, the file saved and
// reloaded, and every change found again.
#include "builds/screenList.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "screens/system/U04_06.h"
#include "screens/system/U04_07.h"
#include "screens/system/U04_10.h"
#include "screens/system/U04_12.h"
#include "screens/system/U04_15.h"
#include "screens/system/U04_162.h"
#include "screens/system/U04_170.h"
#include "shell/mainForm.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

namespace {

// Opens the screen whose menu-tree code is given and looks up its form by name. A missing form or
// one of another class gives null. The EXPECT only records the failure, so each caller stops
// itself with ASSERT_NE.
template <class T> T* openFromTreeAs(int code, const char* form) {
    openFromTree(code);
    auto* screen = dynamic_cast<T*>(mainForm->clientArea()->findForm(form));
    EXPECT_NE(screen, nullptr) << form;
    return screen;
}

} // namespace

TEST(SystemSettingScreens, ChangesFromTheTreeSurviveSaveAndReload) {
    TestShell shell(Edition::VOZU);
    registerScreens();
    // The VOZU system record; the PLA priorities at byte 271.
    Bytes image = makeImage(Edition::VOZU);
    // The four PLA priorities are seeded as 1, 2, 3, 4. The checks at the end expect the first and
    // fourth to have traded values after item 3 is chosen for the first.
    for (size_t i = 0; i < 4; ++i)
        image[kVozuSystemRecord + 271 + i] = uint8_t(i + 1);
    ASSERT_TRUE(shell.main->LoadDbFile(shell.putFile("ROAD.USR", image)));
    // Two numbered stations to link.
    set_stn_logical_no(3, numberCode("103"));
    set_stn_logical_no(5, numberCode("105"));

    auto* pairs = openFromTreeAs<TF04_15>(415, "F04_15");
    ASSERT_NE(pairs, nullptr);
    // Row 2 is the third row. The final checks expect port 3 to hold the link, as master, with
    // port 5 pointing back at port 3.
    clickRow(pairs->component<ListView>("ListView_Linked_Pair"), 2);
    typeInto(pairs->component<Edit>("Edit_Slave"), "105");
    clickOn(pairs->component<SpeedButton>("SpeedButtonAdd"));
    clickOn(pairs->updateButton());

    auto* password = openFromTreeAs<TF04_162>(4162, "F04_162");
    ASSERT_NE(password, nullptr);
    typeInto(password->component<Edit>("Edit_Adm_Passwd"), "1*3#");
    clickOn(password->updateButton());

    auto* modem = openFromTreeAs<TF04_170>(4170, "F04_170");
    ASSERT_NE(modem, nullptr);
    clickOn(modem->component<RadioButton>("Radio_Co"));
    typeInto(modem->component<Edit>("Edit_Modem_Co"), "12");
    clickOn(modem->updateButton());

    auto* contacts = openFromTreeAs<TF04_06>(406, "F04_06");
    ASSERT_NE(contacts, nullptr);
    // With cell (1, 2) selected, item 2 of the list is expected to become the external control
    // attribute of contact 1.
    selectCell(contacts->component<StringGrid>("StringGrid1"), 1, 2);
    chooseComboItem(contacts->component<ComboBox>("ComboBox5"), 2);
    clickOn(contacts->updateButton());

    auto* lcd = openFromTreeAs<TF04_07>(407, "F04_07");
    ASSERT_NE(lcd, nullptr);
    chooseComboItem(lcd->component<ComboBox>("ComboBox_Language_Mode"), 5);
    clickOn(lcd->updateButton());

    auto* pla = openFromTreeAs<TF04_10>(410, "F04_10");
    ASSERT_NE(pla, nullptr);
    chooseComboItem(pla->component<ComboBox>("ComboBox_Priority1"), 3);
    clickOn(pla->updateButton());

    auto* pulse = openFromTreeAs<TF04_12>(412, "F04_12");
    ASSERT_NE(pulse, nullptr);
    chooseComboItem(pulse->component<ComboBox>("ComboBox_PulseDial_Ratio"), 2);
    clickOn(pulse->updateButton());

    const QString saved = QString::fromStdString((shell.dir() / "SAVED.USR").string());
    // Save first shows a message and then asks for a file name, so both answers are queued in that
    // order before SaveDbFile.
    shell.dialogs.expectMessage().expectSaveFile(saved);
    ASSERT_TRUE(shell.main->SaveDbFile());
    // The getters below read the image loaded back from the saved file, so a change counts only if
    // it reached the file's bytes.
    ASSERT_TRUE(shell.main->LoadDbFile(saved));
    EXPECT_EQ(get_stn_linked_stn_no(3), 5);
    EXPECT_EQ(get_stn_linked_master(3), 1);
    EXPECT_EQ(get_stn_linked_stn_no(5), 3);
    EXPECT_EQ(get_sys_admin_password(), "1*3#");
    EXPECT_EQ(get_sys_modem(), 0x8000 + 12);
    EXPECT_EQ(get_sys_ext_ctrl_attribute(1), 2);
    EXPECT_EQ(get_sys_lcd_language(), 5);
    EXPECT_EQ(get_sys_pla_priority(0), 4);
    EXPECT_EQ(get_sys_pla_priority(3), 1);
    EXPECT_EQ(get_sys_pulse_dial_ratio(), 2);

    // Reopened, the pair shows in the list.
    pairs = openFromTreeAs<TF04_15>(415, "F04_15");
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ(pairs->component<ListView>("ListView_Linked_Pair")->subItem(2, 1), "105");
    clearScreenClasses();
}
