// The Station Attribute screen through its real form: every control read from and written back
// to its field in each edition, the special fields, the port-block rule and Update All onto
// station numbers dragged from the Station ID list.
#include "screens/config_station/U02_02.h"

#include "dbimage/dbFile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/field.h"
#include "dbimage/inRoom.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/views.h"
#include "screens/config_station/U02_01.h"
#include "shell/mainForm.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

const QString kStationAttributePrefix =
    QStringLiteral("[Message] Station Attributes  (PGM111/112/113/114) ");

// Opens the screen and shows a station as the user does: its number and Enter.
TF02_02* showStation(StationShell& s, const QString& number) {
    TF02_02* screen = s.openStationAttribute();
    auto* edit = screen->component<Edit>("Edit_StationNumber");
    typeInto(edit, number);
    QTest::keyClick(edit, Qt::Key_Return);
    return screen;
}

// A control of the screen, with the page that holds it brought to the front as the user would.
template <class T> T* stationControl(TF02_02* screen, const char* name) {
    T* found = screen->component<T>(name);
    EXPECT_NE(found, nullptr) << name;
    auto* pages = screen->component<PageControl>("PageControl1");
    for (QWidget* w = found; w; w = w->parentWidget())
        if (auto* page = dynamic_cast<TabSheet*>(w)) pages->setActivePage(page);
    return found;
}

bool ticked(TF02_02* screen, const char* name) {
    return stationControl<CheckBox>(screen, name)->checked();
}

std::string cliDigits(std::initializer_list<uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

TEST(StationAttribute, RefreshShowsTheStationsFields) {
    StationShell s;
    set_stn_headset_ring_mode(4, 1); // the switch's 2, "Headset", with its bits swapped
    set_stn_offnet_fwd(4, 1);
    set_stn_dnd(4, 1);
    set_stn_ring_type(4, 3);
    set_stn_icm_grp_no(4, 3);
    set_stn_cpn_type(4, 2);
    set_stn_barge_in_mode(4, 2);
    set_stn_sip_uid_tbl(4, 17);
    set_stn_call_cut_off_timer(4, 30);
    set_stn_cli_outgoing_stn_no(4, 0x12BC);
    set_stn_expand_stn_cli(4, cliDigits({0x55, 0x51, 0x23, 0x40}));
    set_stn_long_cli(4, cliDigits({0xA1, 0x23, 0xBC}), 2);
    set_stn_station_port_block(4, 1);
    set_stn_alarm_rau1(4, 1);
    write(stnCcBlocking, 4, 1);
    TF02_02* screen = showStation(s, "104");

    EXPECT_EQ(stationControl<ComboBox>(screen, "HeadsetRingMode")->text(), "Headset");
    EXPECT_FALSE(ticked(screen, "OffnetFwdBit"));
    EXPECT_TRUE(ticked(screen, "DndBit"));
    EXPECT_FALSE(ticked(screen, "FwdBit"));
    EXPECT_EQ(stationControl<ComboBox>(screen, "DifferentialRing")->itemIndex(), 3);
    EXPECT_EQ(stationControl<ComboBox>(screen, "IcmTenancyGrp")->text(), "3");
    EXPECT_EQ(stationControl<ComboBox>(screen, "IcmTenancyGrp")->items().size(), 15);
    EXPECT_EQ(stationControl<ComboBox>(screen, "IsdnCpnType")->text(), "2");
    EXPECT_EQ(stationControl<ComboBox>(screen, "ComboBox_BargeIn_Mode")->text(), "2 (Speech)");
    EXPECT_EQ(stationControl<Edit>(screen, "Edit_SIP_UidTbl")->text(), "17");
    EXPECT_EQ(stationControl<Edit>(screen, "Edit_CallCutOff_Timer")->text(), "30");
    EXPECT_EQ(stationControl<Edit>(screen, "IsdnCliOutgoingStnNo")->text(), "12*#");
    EXPECT_EQ(stationControl<Edit>(screen, "ExpandStnCli")->text(), "5551234");
    EXPECT_EQ(stationControl<Edit>(screen, "Edit_LongCLI1")->text(), "");
    EXPECT_EQ(stationControl<Edit>(screen, "Edit_LongCLI2")->text(), "0123*#");
    EXPECT_TRUE(ticked(screen, "CheckBox_StationPort_Block"));
    EXPECT_TRUE(ticked(screen, "AlarmRau1Bit"));
    EXPECT_TRUE(ticked(screen, "CP_chb_CCBlocking"));
    EXPECT_EQ(s.lastLog(1), QStringList{kStationAttributePrefix + "Query OK"});
    EXPECT_TRUE(screen->updateButton()->enabled());

    // Another station: empty fields show empty.
    typeInto(stationControl<Edit>(screen, "Edit_StationNumber"), "105");
    screen->RefreshBtnClick();
    EXPECT_EQ(stationControl<ComboBox>(screen, "HeadsetRingMode")->itemIndex(), -1);
    EXPECT_EQ(stationControl<ComboBox>(screen, "IcmTenancyGrp")->text(), "");
    EXPECT_TRUE(ticked(screen, "OffnetFwdBit"));
    EXPECT_EQ(stationControl<Edit>(screen, "IsdnCliOutgoingStnNo")->text(), "");
}

TEST(StationAttribute, RefreshNeedsANumberThatNamesAStation) {
    StationShell s;
    set_stn_dnd(4, 1);
    TF02_02* screen = s.openStationAttribute();
    EXPECT_FALSE(screen->updateButton()->enabled());
    s.shell.dialogs.expectMessage();
    screen->RefreshBtnClick();
    EXPECT_EQ(s.shell.dialogs.texts(), QStringList{"Input Current Station Number"});

    // A number that names no station shows none: the controls show what the window opened with.
    for (const char* number : {"999", "1a", "...."}) {
        typeInto(stationControl<Edit>(screen, "Edit_StationNumber"), "104");
        screen->RefreshBtnClick();
        EXPECT_TRUE(ticked(screen, "DndBit"));
        typeInto(stationControl<Edit>(screen, "Edit_StationNumber"), number);
        screen->RefreshBtnClick();
        EXPECT_EQ(s.lastLog(1), QStringList{kStationAttributePrefix + "Station error"});
        EXPECT_FALSE(ticked(screen, "DndBit"));
        EXPECT_EQ(stationControl<ComboBox>(screen, "LineLength")->itemIndex(), -1);
    }
}

// Update writes every control to the station the edit names when it is pressed, which need not
// be the one shown.
TEST(StationAttribute, UpdateWritesTheControlsToTheNamedStation) {
    StationShell s;
    set_sys_icm_tenancy_acce_grp(3, 0x0100);
    TF02_02* screen = showStation(s, "104");
    const Bytes before = imageBytes();
    clickOn(stationControl<CheckBox>(screen, "DndBit"));
    clickOn(stationControl<CheckBox>(screen, "OffnetFwdBit"));
    clickOn(stationControl<CheckBox>(screen, "MsnWaitBit"));
    chooseComboItem(stationControl<ComboBox>(screen, "HeadsetRingMode"), 0);
    chooseComboItem(stationControl<ComboBox>(screen, "LineLength"), 2);
    chooseComboItem(stationControl<ComboBox>(screen, "ComboBox_BargeIn_Mode"), 1);
    chooseComboItem(stationControl<ComboBox>(screen, "IcmTenancyGrp"), 2);
    chooseComboItem(stationControl<ComboBox>(screen, "IsdnCpnType"), 1);
    typeInto(stationControl<Edit>(screen, "Edit_SIP_UidTbl"), "96");
    typeInto(stationControl<Edit>(screen, "IsdnCliOutgoingStnNo"), "12*#");
    typeInto(stationControl<Edit>(screen, "ExpandStnCli"), "5551234");
    typeInto(stationControl<Edit>(screen, "Edit_LongCLI2"), "0123*#");
    typeInto(stationControl<Edit>(screen, "Edit_StationNumber"), "105");
    clickOn(screen->updateButton());

    EXPECT_EQ(s.lastLog(2), QStringList({" ", kStationAttributePrefix + "Update OK"}));
    expectOnlyChanges(before, [] {
        set_stn_dnd(5, 1);
        set_stn_offnet_fwd(5, 1);
        set_stn_msn_wait(5, 1);
        set_stn_headset_ring_mode(5, 2); // "Speaker", the switch's 1
        set_stn_line_length_of_stn(5, 2);
        set_stn_barge_in_mode(5, 1);
        set_stn_icm_grp_no(5, 3);
        set_sys_icm_tenancy_acce_grp(3, 0x0105);
        set_stn_cpn_type(5, 1);
        set_stn_sip_uid_tbl(5, 96);
        set_stn_cli_outgoing_stn_no(5, 0x12BC);
        set_stn_expand_stn_cli(5, cliDigits({0x55, 0x51, 0x23, 0x40}));
        set_stn_long_cli(5, cliDigits({0xA1, 0x23, 0xBC}), 2);
    });
}

// A refused value keeps what is stored; the fields after it are still written, and the Update
// fails.
TEST(StationAttribute, RefusedFieldsKeepTheirValuesAndTheOthersAreWritten) {
    StationShell s;
    set_stn_sip_uid_tbl(4, 17);
    set_stn_call_cut_off_timer(4, 30);
    set_stn_barge_in_mode(4, 2);
    set_stn_cli_outgoing_stn_no(4, 0x12);
    set_stn_long_cli(4, cliDigits({0x12}), 1);
    TF02_02* screen = showStation(s, "104");
    const Bytes before = imageBytes();
    clickOn(stationControl<CheckBox>(screen, "DndBit"));
    typeInto(stationControl<Edit>(screen, "Edit_SIP_UidTbl"), "97");
    clickOn(stationControl<CheckBox>(screen, "AdminPgmBit"));
    typeInto(stationControl<Edit>(screen, "Edit_CallCutOff_Timer"), "1a");
    stationControl<ComboBox>(screen, "ComboBox_BargeIn_Mode")->setItemIndex(-1);
    typeInto(stationControl<Edit>(screen, "IsdnCliOutgoingStnNo"), "12a");
    typeInto(stationControl<Edit>(screen, "ExpandStnCli"), "5D");
    typeInto(stationControl<Edit>(screen, "Edit_LongCLI1"), "12 3");
    clickOn(stationControl<CheckBox>(screen, "MsnWaitBit"));
    clickOn(screen->updateButton());

    QStringList expected;
    for (const char* error :
         {"SIP U-ID TBL range error", "Call Cut Off Timer range error", "Barge In Mode range error",
          "ISND CLI Station error", "Long Station CLI error", "Long CLI1 error", "Update Fail"})
        expected << " " << kStationAttributePrefix + error;
    EXPECT_EQ(s.shell.logFrom("Station Attributes  (PGM111/112/113/114) SIP"), expected.mid(1));
    EXPECT_EQ(s.shell.logColour(s.shell.logLines().size() - 1), kRed);
    expectOnlyChanges(before, [] {
        set_stn_dnd(4, 1);
        set_stn_admin_pgm(4, 1);
        set_stn_msn_wait(4, 1);
    });
}

// A stored value longer than its edit's limit shows whole and is refused, not cut to fit.
TEST(StationAttribute, AStoredValueBeyondTheEditsLimitShowsWholeAndIsRefused) {
    StationShell s;
    set_stn_call_cut_off_timer(4, 150);
    set_stn_sip_uid_tbl(4, 200);
    TF02_02* screen = showStation(s, "104");
    EXPECT_EQ(stationControl<Edit>(screen, "Edit_CallCutOff_Timer")->text(), "150");
    EXPECT_EQ(stationControl<Edit>(screen, "Edit_SIP_UidTbl")->text(), "200");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.shell.logFrom("Station Attributes  (PGM111/112/113/114) SIP"),
              QStringList({kStationAttributePrefix + "SIP U-ID TBL range error", " ",
                           kStationAttributePrefix + "Call Cut Off Timer range error", " ",
                           kStationAttributePrefix + "Update Fail"}));
    expectOnlyChanges(before, [] {});
}

// A list showing nothing over a stored value none of its items names is refused on every Update,
// until an item is chosen, which is then written.
TEST(StationAttribute, AListValueNoItemNamesIsRefusedUntilAnItemIsChosen) {
    struct Case {
        const char* control;
        std::function<void()> store;
        const char* error;
        std::function<void()> chosen; // item 0
    };
    const Case cases[] = {
        {"HeadsetRingMode", [] { set_stn_headset_ring_mode(4, 0); }, "Speaker Ring Error",
         [] { set_stn_headset_ring_mode(4, 2); }},
        {"IcmTenancyGrp", [] { set_stn_icm_grp_no(4, 0); }, "ICM Group range error",
         [] { set_stn_icm_grp_no(4, 1); }},
        {"IcmTenancyGrp", [] { set_stn_icm_grp_no(4, 16); }, "ICM Group range error",
         [] { set_stn_icm_grp_no(4, 1); }},
        // Bytes the switch reads as a default are not shown, nor written, as that default.
        {"DifferentialRing", [] { set_stn_ring_type(4, 5); }, "Ring Type Error",
         [] { set_stn_ring_type(4, 0); }},
        {"LineLength", [] { set_stn_line_length_of_stn(4, 3); }, "Line Length Error",
         [] { set_stn_line_length_of_stn(4, 0); }},
        {"SoftMsgScrollSpd", [] { set_stn_soft_msg_scroll_spd(4, 8); }, "MSG SCRL SPD Error",
         [] { set_stn_soft_msg_scroll_spd(4, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        StationShell s;
        programStations({4});
        c.store();
        TF02_02* screen = showStation(s, "104");
        auto* combo = stationControl<ComboBox>(screen, c.control);
        EXPECT_EQ(combo->itemIndex(), -1);
        const Bytes before = imageBytes();
        for (int update = 0; update < 2; ++update) {
            s.shell.main->InfoMemo->clearLines();
            clickOn(screen->updateButton());
            EXPECT_EQ(s.shell.logLines(), QStringList({" ", kStationAttributePrefix + c.error, " ",
                                                       kStationAttributePrefix + "Update Fail"}));
        }
        expectOnlyChanges(before, [] {});
        chooseComboItem(combo, 0);
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kStationAttributePrefix + "Update OK"});
        expectOnlyChanges(before, c.chosen);
    }
}

// Stored digits a user could not type (D, E, F) show as stored and are refused on every Update,
// left as shown or not.
TEST(StationAttribute, StoredDigitsOutOfTheDialSetAreRefusedOnEveryUpdate) {
    StationShell s;
    set_stn_cli_outgoing_stn_no(4, 0x1D2);
    std::string digits(6, '\0');
    text_to_digit_string("12E", {reinterpret_cast<uint8_t*>(digits.data()), digits.size()}, 12);
    set_stn_expand_stn_cli(4, digits);
    TF02_02* screen = showStation(s, "104");
    EXPECT_EQ(stationControl<Edit>(screen, "IsdnCliOutgoingStnNo")->text(), "1D2");
    EXPECT_EQ(stationControl<Edit>(screen, "ExpandStnCli")->text(), "12E");
    const Bytes before = imageBytes();
    for (int update = 0; update < 2; ++update) {
        clickOn(screen->updateButton());
        EXPECT_EQ(s.shell.logFrom("Station Attributes  (PGM111/112/113/114) ISND"),
                  QStringList({kStationAttributePrefix + "ISND CLI Station error", " ",
                               kStationAttributePrefix + "Long Station CLI error", " ",
                               kStationAttributePrefix + "Update Fail"}));
        s.shell.main->InfoMemo->clearLines();
    }
    expectOnlyChanges(before, [] {});
}

// Update All copies what a Refresh showed: before one, and for an old file, it is disabled.
TEST(StationAttribute, UpdateAllIsEnabledOnlyWithUpdate) {
    for (bool old : {false, true}) {
        SCOPED_TRACE(old);
        StationShell s;
        dbSession().OldDbReadOnly = old;
        s.openStationAttribute();
        TF02_02* screen = s.openStationAttribute();
        auto* updateAll = stationControl<ToolButton>(screen, "UpdateAllBtn");
        EXPECT_FALSE(updateAll->enabled());
        screen->AddTargetStation("105");
        const Bytes before = imageBytes();
        clickOn(updateAll);
        expectOnlyChanges(before, [] {});
        showStation(s, "104");
        EXPECT_EQ(updateAll->enabled(), !old);
    }
}

// Refresh and Update of an unchanged station write back exactly what is stored, in every
// edition; each edition shows its own panels.
TEST(StationAttribute, EveryEditionWritesBackWhatItShows) {
    struct Case {
        Edition edition;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
        const char* sipRange;
    };
    const Case cases[] = {
        {Edition::VOZU,
         {"Panel_AlarmRau1Bit", "Panel_AlarmRau2Bit", "Panel_DawxSlot", "Panel_ComboBox_FlashDrop"},
         {"Panel_KEZU_Alarm_Attribute", "Panel_SltFlashDropBit", "Panel_CP_chb_CCBlocking"},
         "0-96"},
        {Edition::MUZO,
         {"Panel_KEZU_Alarm_Attribute", "Panel_AlarmOblxBi", "Panel_Edit_Cas_Gain"},
         {"Panel_AlarmRau1Bit", "Panel_AlarmRau2Bit"},
         "0-64"},
        {Edition::Office,
         {"Panel_KEZU_Alarm_Attribute", "Panel_MsnWaitBit"},
         {"Panel_AlarmOblxBi", "Panel_DawxSlot", "Panel_Edit_Cas_Gain", "Panel_Edit_Fsk_Gain"},
         "0-32"},
        {Edition::OKAZU,
         {"Panel_SltFlashDropBit", "Panel_KEZU_Alarm_Attribute"},
         {"Panel_ComboBox_FlashDrop", "Panel_CheckBox_StationPort_Block",
          "Panel_Edit_CallCutOff_Timer", "Panel_ComboBox_BargeIn_Mode"},
         "0 - 32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        // Random flags and a value in range in every byte field.
        std::mt19937 random(7);
        uint8_t* flags = fieldBytes(Sec::Station, 0, 4, 13);
        ASSERT_NE(flags, nullptr);
        for (int i = 0; i < 13; ++i)
            flags[i] = uint8_t(random());
        set_stn_ring_type(4, 3);
        set_stn_line_length_of_stn(4, 2);
        set_stn_dawx_slot(4, 1);
        set_stn_soft_msg_scroll_spd(4, 5);
        set_stn_slt_flash_drop_mode(4, activeEdition() == Edition::OKAZU ? 1 : 3);
        set_stn_cpn_type(4, 2);
        set_stn_isdn_sub_addressing(4, 2);
        set_stn_call_cut_off_timer(4, 45);
        set_stn_barge_in_mode(4, 1);
        set_stn_cas_gain(4, 20);
        set_stn_fsk_gain(4, 7);
        set_stn_sip_uid_tbl(4, 32);
        set_stn_icm_grp_no(4, 2);
        set_sys_icm_tenancy_acce_grp(2, 0x0003);
        set_stn_cli_outgoing_stn_no(4, 0x123);
        set_stn_cli_type(4, 1);
        set_stn_expand_stn_cli(4, cliDigits({0x55, 0x51, 0x23, 0x40}));
        set_stn_long_cli(4, cliDigits({0xA1, 0x23, 0xBC, 0xA5, 0x55, 0x55, 0x55, 0x55}), 1);
        set_kestrel_stn_mute_ring_svc(4, 1);
        const Bytes before = imageBytes();

        TF02_02* screen = showStation(s, "104");
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kStationAttributePrefix + "Update OK"});
        expectOnlyChanges(before, [] {});

        for (const char* panel : c.shown)
            EXPECT_TRUE(stationControl<Panel>(screen, panel)->visible()) << panel;
        for (const char* panel : c.hidden)
            EXPECT_FALSE(stationControl<Panel>(screen, panel)->visible()) << panel;
        EXPECT_EQ(stationControl<Label>(screen, "Range_Edit_SIP_UidTbl")->caption(), c.sipRange);
        if (c.edition != Edition::VOZU) {
            // The KEVX alarm takes the RAU 1 bit; RAU 2 is not written.
            EXPECT_EQ(ticked(screen, "AlarmKevxBit"), get_stn_alarm_rau1(4) == 1);
            EXPECT_FALSE(stationControl<CheckBox>(screen, "AlarmRau2Bit")->enabled());
        }
    }
}

TEST(StationAttribute, PortBlockIsRefusedForAttendantsAndPairSlaves) {
    struct Case {
        const char* name;
        Edition edition;
        std::function<void()> setUp;
        bool refused;
    };
    const auto pairWith6 = [](bool master) {
        set_stn_linked_stn_no(4, 6);
        set_stn_linked_stn_no(6, 4);
        set_stn_linked_master(master ? 4 : 6, 1);
    };
    const Case cases[] = {
        {"plain station", Edition::VOZU, [] {}, false},
        // The attendant setter takes its word in the image's byte order.
        {"main attendant", Edition::VOZU, [] { set_sys_main_atd_sta_no(2, 0x0400); }, true},
        {"tenancy attendant 15", Edition::VOZU, [] { set_sys_icm_tenancy_grp_atd(15, 4); }, true},
        {"tenancy attendant 5", Edition::MUZO, [] { set_sys_icm_tenancy_grp_atd(5, 4); }, true},
        {"slave of a pair", Edition::VOZU, [&] { pairWith6(false); }, true},
        {"master of a pair", Edition::VOZU, [&] { pairWith6(true); }, false},
        {"partner is an attendant", Edition::VOZU,
         [&] {
             pairWith6(true);
             set_sys_main_atd_sta_no(0, 0x0600);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationShell s(c.edition);
        programStations({4});
        c.setUp();
        set_stn_station_port_block(4, 1);
        TF02_02* screen = showStation(s, "104");
        auto* box = stationControl<CheckBox>(screen, "CheckBox_StationPort_Block");
        const auto update = [&] {
            s.shell.main->InfoMemo->clearLines();
            clickOn(screen->updateButton());
            EXPECT_EQ(
                s.shell.logLines().contains(kStationAttributePrefix + "Station Port Block error"),
                c.refused && box->checked());
            EXPECT_EQ(s.lastLog(1).first(),
                      kStationAttributePrefix +
                          (c.refused && box->checked() ? "Update Fail" : "Update OK"));
        };
        const Bytes before = imageBytes();
        // A stored block such a station cannot take is refused though the box shows it, and
        // stays; unticking the box clears it.
        update();
        expectOnlyChanges(before, [] {});
        clickOn(box);
        update();
        expectOnlyChanges(before, [] { set_stn_station_port_block(4, 0); });
        // Ticked again, it is refused there, and the flag stays cleared.
        clickOn(box);
        update();
        expectOnlyChanges(before, [&] {
            if (c.refused) set_stn_station_port_block(4, 0);
        });
    }
}

TEST(StationAttribute, UpdateAllCopiesTheControlsToDroppedStations) {
    StationShell s;
    programStations({4, 5, 6});
    set_stn_logical_no(7, 0);
    TF02_01* list = s.openStationId();
    TF02_02* screen = showStation(s, "104");
    auto* targets = stationControl<ListView>(screen, "ListView1");

    s.shell.dialogs.expectMessage();
    screen->UpdateAllBtnClick();
    EXPECT_EQ(s.shell.dialogs.texts(),
              QStringList{"Drag and drop the Station Number from Station ID (PGM110) Window"});

    // Rows of ports 5 to 7 (7 has no number), then 6 again.
    auto* rows = list->component<ListView>("ListView");
    for (int port : {5, 6, 7})
        rows->setSelected(port - 1, true);
    EXPECT_TRUE(dragListViewItems(rows, targets, targets->rect().center()));
    rows->setSelected(4, false);
    EXPECT_TRUE(dragListViewItems(rows, targets, targets->rect().center()));
    EXPECT_FALSE(dragFromOther(stationControl<Edit>(screen, "Edit_SIP_UidTbl"), targets,
                               targets->rect().center()));
    screen->AddTargetStation("999");
    ASSERT_EQ(targets->count(), 3);
    EXPECT_EQ(targets->caption(0), "105");
    EXPECT_EQ(targets->caption(1), "106");
    EXPECT_EQ(targets->imageIndex(0), 19);

    const Bytes before = imageBytes();
    clickOn(stationControl<CheckBox>(screen, "DndBit"));
    chooseComboItem(stationControl<ComboBox>(screen, "WarmLineBit"), 1);
    s.shell.main->InfoMemo->clearLines();
    clickOn(stationControl<ToolButton>(screen, "UpdateAllBtn"));
    EXPECT_EQ(s.shell.logLines(), QStringList({" ", "[Message] Station 105 : Update Ok", " ",
                                               "[Message] Station 106 : Update Ok", " ",
                                               kStationAttributePrefix + "Station error",
                                               "[Message] 999 : Update Error"}));
    EXPECT_EQ(s.shell.logColour(6), kRed);
    expectOnlyChanges(before, [] {
        for (int port : {5, 6}) {
            set_stn_dnd(port, 1);
            set_stn_warm_line(port, 1);
        }
    });

    clickOn(stationControl<ToolButton>(screen, "ToolButton1"));
    EXPECT_EQ(targets->count(), 0);
}

// The target list takes drops and Clear empties it when no station is shown (a number that
// names none refreshed), while Update and Update All stay held.
TEST(StationAttribute, TheTargetListWorksWithNoStationShown) {
    StationShell s;
    TF02_01* list = s.openStationId();
    TF02_02* screen = showStation(s, "1q");
    EXPECT_EQ(s.lastLog(1), QStringList{kStationAttributePrefix + "Station error"});
    auto* targets = stationControl<ListView>(screen, "ListView1");
    auto* rows = list->component<ListView>("ListView");
    rows->setSelected(4, true);
    EXPECT_TRUE(dragListViewItems(rows, targets, targets->rect().center()));
    EXPECT_EQ(targets->count(), 1);
    EXPECT_FALSE(screen->updateButton()->isEnabled());
    EXPECT_FALSE(stationControl<ToolButton>(screen, "UpdateAllBtn")->isEnabled());
    clickOn(stationControl<ToolButton>(screen, "ToolButton1"));
    EXPECT_EQ(targets->count(), 0);
}

// The office form hides the CIDSLT gains but still writes them: a value in range goes to every
// station Update All writes; one out of range, which no one can clear there, is neither refused
// nor written, and no station takes another's.
TEST(StationAttribute, HiddenGainsOutOfRangeStayOnEveryStation) {
    for (const uint8_t shown : {uint8_t(30), uint8_t(9)}) {
        SCOPED_TRACE(int(shown));
        StationShell s(Edition::Office);
        programStations({4, 5, 6});
        set_stn_cas_gain(4, shown);
        set_stn_fsk_gain(4, shown);
        for (int port : {5, 6}) {
            set_stn_cas_gain(port, uint8_t(port));
            set_stn_fsk_gain(port, uint8_t(port));
        }
        TF02_02* screen = showStation(s, "104");
        screen->AddTargetStation("105");
        screen->AddTargetStation("106");
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kStationAttributePrefix + "Update OK"});
        s.shell.main->InfoMemo->clearLines();
        clickOn(stationControl<ToolButton>(screen, "UpdateAllBtn"));
        EXPECT_EQ(s.shell.logLines(), QStringList({" ", "[Message] Station 105 : Update Ok", " ",
                                                   "[Message] Station 106 : Update Ok"}));
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kStationAttributePrefix + "Update OK"});
        expectOnlyChanges(before, [shown] {
            if (shown > 20) return;
            for (int port : {5, 6}) {
                set_stn_cas_gain(port, shown);
                set_stn_fsk_gain(port, shown);
            }
        });
    }
}

// Update All writes what the screen shows: a list that shows nothing for the shown station's
// value, and an emptied number, leave each target's own value, never the one of the target
// before it; the controls still show the shown station.
TEST(StationAttribute, UpdateAllLeavesEachTargetsValueWhereAControlKeepsIt) {
    StationShell s;
    programStations({4, 5, 6});
    set_stn_cpn_type(4, 3); // no item shows it
    for (int port : {5, 6}) {
        set_stn_cpn_type(port, uint8_t(port - 4));
        set_stn_sip_uid_tbl(port, uint8_t(port * 10));
    }
    TF02_02* screen = showStation(s, "104");
    for (const char* number : {"105", "106"})
        screen->AddTargetStation(number);
    auto* cpnType = stationControl<ComboBox>(screen, "IsdnCpnType");
    auto* sipUid = stationControl<Edit>(screen, "Edit_SIP_UidTbl");
    typeInto(sipUid, "");
    const Bytes before = imageBytes();
    s.shell.main->InfoMemo->clearLines();
    clickOn(stationControl<ToolButton>(screen, "UpdateAllBtn"));
    EXPECT_EQ(s.shell.logLines(), QStringList({" ", "[Message] Station 105 : Update Ok", " ",
                                               "[Message] Station 106 : Update Ok"}));
    expectOnlyChanges(before, [] {});
    EXPECT_EQ(cpnType->itemIndex(), -1);
    EXPECT_EQ(sipUid->text(), "");

    // Update keeps them for the station it writes and shows its values again; the CPN type no
    // item shows is refused there until one is chosen.
    s.shell.main->InfoMemo->clearLines();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.shell.logLines(), QStringList({" ", kStationAttributePrefix + "CPN Type Error", " ",
                                               kStationAttributePrefix + "Update Fail"}));
    expectOnlyChanges(before, [] {});
    EXPECT_EQ(sipUid->text(), "0");
}

// Update to a station typed without Refresh copies the controls; a list with nothing chosen keeps
// that station's value and shows it, as the bound lists do.
TEST(StationAttribute, ListsLeftUnchosenShowTheStationWrittenTo) {
    StationShell s;
    programStations({4, 5});
    set_stn_headset_ring_mode(4, 0); // no item shows either
    set_stn_icm_grp_no(4, 0);
    set_stn_headset_ring_mode(5, 1); // "Headset", the switch's 2
    set_stn_icm_grp_no(5, 3);
    TF02_02* screen = showStation(s, "104");
    auto* ring = stationControl<ComboBox>(screen, "HeadsetRingMode");
    auto* group = stationControl<ComboBox>(screen, "IcmTenancyGrp");
    ASSERT_EQ(ring->itemIndex(), -1);
    ASSERT_EQ(group->itemIndex(), -1);
    typeInto(stationControl<Edit>(screen, "Edit_StationNumber"), "105");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kStationAttributePrefix + "Update OK"});
    EXPECT_EQ(get_stn_headset_ring_mode(5), 1);
    EXPECT_EQ(get_stn_icm_grp_no(5), 3);
    EXPECT_EQ(ring->itemIndex(), 1);
    EXPECT_EQ(group->itemIndex(), 2);
}

TEST(StationScreens, OldFilesOnlyShowTheStations) {
    StationShell s;
    dbSession().OldDbReadOnly = true;
    TF02_01* list = s.openStationId();
    EXPECT_EQ(list->component<ListView>("ListView")->caption(0), "101");
    EXPECT_FALSE(list->updateButton()->enabled());
    TF02_02* screen = showStation(s, "101");
    EXPECT_EQ(s.lastLog(1), QStringList{kStationAttributePrefix + "Query OK"});
    EXPECT_FALSE(screen->updateButton()->enabled());
}
