// The System Attribute screen through its real form: the record shown and written back, the
// reversed DISA count, the refused numbers, the nation and edition rules, the call-log number
// that is never written, and the hidden flag every Update clears.
#include "screens/system/U04_01.h"

#include "dbimage/dbImage.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "shell/mainForm.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

const QString kSystemAttributePrefix =
    QStringLiteral("[Message] System Attribute  (PGM160/161/163) ");

// The VOZU system record and the protected system byte whose bit 7 the network time setter
// raises.
constexpr size_t kTimeFlag = 0xF00C2;

TF04_01* openAttributes(StationShell& s) { return s.openScreen<TF04_01>(401); }

// A control of the screen, with the page that holds it brought to the front as the user would.
template <class T> T* systemControl(TF04_01* screen, const char* name) {
    T* found = screen->component<T>(name);
    EXPECT_NE(found, nullptr) << name;
    auto* pages = screen->component<PageControl>("PageControl1");
    for (QWidget* w = found; w; w = w->parentWidget())
        if (auto* page = dynamic_cast<TabSheet*>(w)) pages->setActivePage(page);
    return found;
}

// A panel hidden by the screen (its page may be out of view).
bool panelShown(TF04_01* screen, const char* name) {
    return !systemControl<Panel>(screen, name)->isHidden();
}

QStringList systemAttributeMessages(const StationShell& s) {
    QStringList lines = s.shell.logLines();
    lines.removeAll(" ");
    return lines;
}

} // namespace

// Refresh shows the record; an untouched Update rewrites it as it was, the hidden CO-CO Xfer flag
// too, but for the protected flag the network time setting raises.
TEST(SystemAttribute, RefreshShowsTheRecordAndAnUntouchedUpdateKeepsIt) {
    StationShell s;
    imageByte(kVozuSystemRecord + 0) = 0xAC; // CO-CO day COS 0101 and the DISA count 3 kept as 1100
    imageByte(kVozuSystemRecord + 1) =
        0x90; // attendant queuing ring-back tone, CO line choice "LAST"
    imageByte(kVozuSystemRecord + 2) = 0x18;   // multi-line conference, network time
    imageByte(kVozuSystemRecord + 3) = 0x28;   // alarm enabled, alarm mode "Alarm"
    imageByte(kVozuSystemRecord + 4) = 0x02;   // transfer tone "MOH"
    imageByte(kVozuSystemRecord + 5) = 0x60;   // print LCR digits, CO-CO Xfer CPT detect
    imageByte(kVozuSystemRecord + 10) = 20;    // call log list number
    imageByte(kVozuSystemRecord + 11) = 0x81;  // 5 digit auth codes and a bit no screen shows
    imageByte(kVozuSystemRecord + 16) = 30;    // ACD print timer
    imageByte(kVozuSystemRecord + 283) = 0x40; // incoming toll check
    imageByte(kVozuSystemRecord + 418) = 12;   // DAWX prompt gain
    imageByte(kVozuSystemRecord + 429) = 0x01; // SIP pound usage
    imageByte(kVozuSystemRecord + 447) = 0x12; // UC timer extend code "12"
    TF04_01* screen = openAttributes(s);
    ASSERT_NE(screen, nullptr);

    EXPECT_EQ(s.lastLog(1), QStringList{kSystemAttributePrefix + "Query OK"});
    EXPECT_TRUE(screen->updateButton()->enabled());
    const std::map<const char*, QString> lists{
        {"ComboBox_AttdQueuingRBT", "Ring-Back Tone"},
        {"ComboBox_CampOnMOH", "MOH"},
        {"ComboBox_CoLineChoice", "LAST"},
        {"ComboBox_DISA_Retry", "3"},
        {"ComboBox_Alarm_Mode", "Alarm"},
        {"ComboBox_Transfer_Tone", "MOH"},
        {"ComboBox_Lco_Sicofi", "Long"},
    };
    for (const auto& [name, text] : lists)
        EXPECT_EQ(systemControl<ComboBox>(screen, name)->text(), text) << name;
    for (const char* name :
         {"CheckBox_MultiConf", "CheckBox_TimeDate", "CheckBox_Alarm_Enabled", "CheckBox_LCR_digit",
          "CheckBox_5Dgt_Auth_Code", "CheckBox_Incoming_TollCheck", "CP_chb_SipPoundUsage",
          "CheckBox_CoToCo_Cpt"})
        EXPECT_TRUE(systemControl<CheckBox>(screen, name)->checked()) << name;
    for (const char* name : {"CheckBox_Ext_NightRing", "CheckBox_UK_Billing"})
        EXPECT_FALSE(systemControl<CheckBox>(screen, name)->checked()) << name;
    EXPECT_EQ(systemControl<Edit>(screen, "Edit_CallLog")->text(), "20");
    EXPECT_EQ(systemControl<Edit>(screen, "Edit_ACD_PrintTimer")->text(), "30");
    EXPECT_EQ(systemControl<Edit>(screen, "Edit_DAWX_Gain")->text(), "12");
    EXPECT_EQ(systemControl<Edit>(screen, "CP_edt_UCTmrExtendCode")->text(), "12");

    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kSystemAttributePrefix + "Update OK"});
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{{kTimeFlag, 0x80}}));
}

// The count goes through the switch's reversed bit order both ways; a stored nibble that reads
// above 9 chooses nothing and stays.
TEST(SystemAttribute, TheDisaRetryCountIsKeptBitReversed) {
    StationShell s;
    imageByte(kVozuSystemRecord + 0) = 0xA0;
    TF04_01* screen = openAttributes(s);
    auto* count = systemControl<ComboBox>(screen, "ComboBox_DISA_Retry");
    const uint8_t nibbles[] = {0x0, 0x8, 0x4, 0xC, 0x2, 0xA, 0x6, 0xE, 0x1, 0x9};
    for (int n = 0; n <= 9; ++n) {
        SCOPED_TRACE(n);
        chooseComboItem(count, n);
        screen->UpdateBtnClick();
        EXPECT_EQ(imageByte(kVozuSystemRecord + 0), 0xA0 | nibbles[n]);
        count->setItemIndex(-1);
        screen->RefreshBtnClick();
        EXPECT_EQ(count->text(), QString::number(n));
    }
    for (const uint8_t stored : {0x5, 0x3, 0x7, 0xF}) {
        SCOPED_TRACE(stored);
        imageByte(kVozuSystemRecord + 0) = 0xA0 | stored;
        screen->RefreshBtnClick();
        EXPECT_EQ(count->itemIndex(), -1);
        screen->UpdateBtnClick();
        EXPECT_EQ(imageByte(kVozuSystemRecord + 0), 0xA0 | stored);
    }
}

// A refused number keeps its byte and fails the Update; the fields after it are still written.
// An empty edit writes nothing.
TEST(SystemAttribute, RefusedNumbersKeepTheirBytes) {
    struct Case {
        const char* acdTimer;
        const char* dawxGain;
        std::map<size_t, uint8_t> written; // besides the UK billing flag and the time flag
        QStringList errors;
    };
    const Case cases[] = {
        {"0", "12", {}, {"ACD Print Timer Range Error"}},
        {"256", "12", {}, {"ACD Print Timer Range Error"}},
        {"x", "", {}, {"ACD Print Timer Range Error"}},
        {"", "32", {}, {"DAWX Gain Error"}},
        {"", "-1", {}, {"DAWX Gain Error"}},
        {"1", "x", {{kVozuSystemRecord + 16, 1}}, {"DAWX Gain Error"}},
        {"255", "31", {{kVozuSystemRecord + 16, 255}, {kVozuSystemRecord + 418, 31}}, {}},
        {"", "0", {{kVozuSystemRecord + 418, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.acdTimer) + " / " + c.dawxGain);
        StationShell s;
        imageByte(kVozuSystemRecord + 16) = 30;
        imageByte(kVozuSystemRecord + 418) = 12;
        TF04_01* screen = openAttributes(s);
        typeInto(systemControl<Edit>(screen, "Edit_ACD_PrintTimer"), c.acdTimer);
        typeInto(systemControl<Edit>(screen, "Edit_DAWX_Gain"), c.dawxGain);
        clickOn(systemControl<CheckBox>(screen, "CheckBox_UK_Billing"));
        const Bytes before = imageBytes();
        s.shell.main->InfoMemo->clearLines();
        clickOn(screen->updateButton());

        QStringList expected;
        for (const QString& error : c.errors)
            expected << kSystemAttributePrefix + error;
        expected << kSystemAttributePrefix + (c.errors.isEmpty() ? "Update OK" : "Update Fail");
        EXPECT_EQ(systemAttributeMessages(s), expected);
        std::map<size_t, uint8_t> written = c.written;
        written[kVozuSystemRecord + 5] = 0x10;
        written[kTimeFlag] = 0x80;
        EXPECT_EQ(changedBytes(before), written);
    }
}

// Lists with nothing chosen and empty numbers leave their fields (a list that has no item for
// its stored value refuses it: the DISA retry count of 0xFF bytes); the call-log number is shown
// and never written, so neither the pool nor any station changes.
TEST(SystemAttribute, UnchosenListsEmptyNumbersAndTheCallLogNumberLeaveTheirBytes) {
    StationShell s;
    for (size_t b = 0; b <= 11; ++b)
        imageByte(kVozuSystemRecord + b) = 0xFF;
    imageByte(kVozuSystemRecord + 10) = 20;
    imageByte(kVozuSystemRecord + 16) = 30;
    imageByte(kVozuSystemRecord + 418) = 12;
    TF04_01* screen = openAttributes(s);
    for (ComboBox* combo : screen->findChildren<ComboBox*>())
        combo->setItemIndex(-1);
    typeInto(systemControl<Edit>(screen, "Edit_ACD_PrintTimer"), "");
    typeInto(systemControl<Edit>(screen, "Edit_DAWX_Gain"), "");
    auto* callLog = systemControl<Edit>(screen, "Edit_CallLog");
    EXPECT_TRUE(callLog->readOnly());
    callLog->setText("35");
    const Bytes before = imageBytes();
    s.shell.main->InfoMemo->clearLines();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.shell.logLines(),
              QStringList({" ", kSystemAttributePrefix + "DISA Retry Count Error", " ",
                           kSystemAttributePrefix + "Update Fail"}));
    // Only the protected time flag rises; the hidden CO-CO Xfer flag (bit 5 of byte 5) stays.
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{{kTimeFlag, 0x80}}));
}

// VOZU shows the LCO Sicofi setting but does not store it: the list takes no choice whatever the
// nation, 0x34FF included, so no choice is lost behind "Update OK". 0xB61F hides the LCR digits
// panel.
TEST(SystemAttribute, SicofiTakesNoChoiceAndTheNationHidesLcrDigits) {
    struct Case {
        uint16_t nation;
        bool lcrDigitsShown;
    };
    for (const Case& c : {Case{0x34FF, true}, Case{0xB61F, false}, Case{0x44FF, true}}) {
        SCOPED_TRACE(c.nation);
        StationShell s;
        set_sys_nation_code(c.nation);
        TF04_01* screen = openAttributes(s);
        auto* sicofi = systemControl<ComboBox>(screen, "ComboBox_Lco_Sicofi");
        EXPECT_TRUE(panelShown(screen, "LCOSicofiShort_Panel"));
        EXPECT_FALSE(sicofi->isEnabled());
        EXPECT_EQ(sicofi->text(), "Long");
        EXPECT_EQ(panelShown(screen, "Panel13"), c.lcrDigitsShown);
    }
}

// What each edition's form shows; the older KAZU edition has captions of its own, lacks three
// settings and shows the CO-CO Xfer flag; the KAZU editions show the Auto FAX CO.
TEST(SystemAttribute, EachEditionShowsItsOwnPanels) {
    struct Case {
        Edition edition;
        bool sicofi;
        bool newerSettings; // CUT ISDN, SIP pound, transit out
        const char* transferCaption;
        const char* clearAcdCaption;
        int autoFaxItems;
        bool autoFax;
        bool coCoXfer;
    };
    const Case cases[] = {
        {Edition::VOZU, true, true, "  Transfer Tone", "  ACD Clear After Print", 401, false,
         false},
        {Edition::RIZO, false, true, "  Transfer Tone", "  ACD Clear After Print", 201, false,
         false},
        {Edition::MUZO, false, true, "  Transfer Tone", "  ACD Clear After Print", 41, false,
         false},
        {Edition::Office, false, true, "  Transfer Tone", "  ACD Clear After Print", 17, true,
         false},
        {Edition::OKAZU, false, false, "  Transter Tone", "  Clear ACD Database", 17, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        TF04_01* screen = openAttributes(s);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(panelShown(screen, "LCOSicofiShort_Panel"), c.sicofi);
        EXPECT_EQ(panelShown(screen, "AutoFAXTransferCO_Panel"), c.autoFax);
        EXPECT_EQ(systemControl<ComboBox>(screen, "ComboBox_Auto_FAXCo")->itemCount(),
                  c.autoFaxItems);
        EXPECT_EQ(panelShown(screen, "Panel39"), c.coCoXfer);
        EXPECT_FALSE(panelShown(screen, "Panel42"));
        for (const char* panel : {"Panel_CheckBox_CutIsdn_Overlap", "Panel24", "Panel47"})
            EXPECT_EQ(panelShown(screen, panel), c.newerSettings) << panel;
        EXPECT_EQ(systemControl<CheckBox>(screen, "CP_chb_SipPoundUsage")->isEnabled(),
                  c.newerSettings);
        EXPECT_EQ(systemControl<Panel>(screen, "Panel_ComboBox_Transfer_Tone")->caption(),
                  c.transferCaption);
        EXPECT_EQ(systemControl<Panel>(screen, "Panel27")->caption(), c.clearAcdCaption);
    }
}

// The KAZU editions store the LCO Sicofi setting, hidden or not; the transfer tone sits a bit
// higher there.
TEST(SystemAttribute, TheKazuEditionsKeepTheSicofiSetting) {
    StationShell s(Edition::Office);
    set_sys_lco_sicofi_short(1);
    TF04_01* screen = openAttributes(s);
    auto* sicofi = systemControl<ComboBox>(screen, "ComboBox_Lco_Sicofi");
    EXPECT_EQ(sicofi->text(), "Short");
    sicofi->setItemIndex(0);
    chooseComboItem(systemControl<ComboBox>(screen, "ComboBox_Transfer_Tone"), 1);
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    // The office system record lies at 0x2B1C; byte 4 holds Sicofi in bit 1, transfer tone in 2.
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{{0x2B1C + 4, 0x04}}));
}

// The KAZU editions' Auto FAX CO: the item whose index is the stored line, none for a line beyond
// the list, which Update then leaves.
TEST(SystemAttribute, TheKazuEditionsShowAndStoreTheAutoFaxCo) {
    struct Case {
        int stored;
        const char* shown;
        int chosen; // -1: nothing chosen before Update
        int after;
    };
    const Case cases[] = {
        {0, "NONE", -1, 0}, {16, "16", -1, 16}, {17, "", -1, 17}, {17, "", 3, 3}, {5, "5", 0, 0},
    };
    for (const auto& [edition, offset] :
         {std::pair{Edition::Office, size_t(0x2C2C)}, std::pair{Edition::OKAZU, size_t(0x2E6C)}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(editionName(edition)) + " " + std::to_string(c.stored));
            StationShell s(edition);
            imageByte(offset) = uint8_t(c.stored);
            TF04_01* screen = openAttributes(s);
            auto* combo = systemControl<ComboBox>(screen, "ComboBox_Auto_FAXCo");
            EXPECT_EQ(combo->text(), c.shown);
            if (c.chosen >= 0) chooseComboItem(combo, c.chosen);
            const Bytes before = imageBytes();
            clickOn(screen->updateButton());
            std::map<size_t, uint8_t> written;
            if (c.after != c.stored) written[offset] = uint8_t(c.after);
            EXPECT_EQ(changedBytes(before), written);
        }
    }
}

// The older KAZU edition reads the CO-CO Xfer flag back and keeps it; clearing the box clears
// that bit alone.
TEST(SystemAttribute, TheOlderKazuEditionKeepsTheCoCoXferFlag) {
    StationShell s(Edition::OKAZU);
    constexpr size_t kFlagByte = 0x2D5C + 5;
    imageByte(kFlagByte) = 0xFF;
    TF04_01* screen = openAttributes(s);
    auto* box = systemControl<CheckBox>(screen, "CheckBox_CoToCo_Cpt");
    EXPECT_TRUE(box->checked());
    Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{}));
    clickOn(box);
    clickOn(screen->updateButton());
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{{kFlagByte, 0xDF}}));
    screen->RefreshBtnClick();
    EXPECT_FALSE(box->checked());
}

TEST(SystemAttribute, WritesBackWhatItShows) {
    expectRoundTripEverywhere(
        {.code = 401, .repairs = [] { set_sys_network_time_date(get_sys_network_time_date()); }});
}

// Pictures of the three pages for a person to look at (docs/ keeps copies).
TEST(SystemAttribute, RenderOffscreen) {
    StationShell s;
    set_sys_call_log_list_no(20);
    set_sys_acd_print_tmr(30);
    set_sys_prompt_gain_ctrl(12);
    TF04_01* screen = openAttributes(s);
    ASSERT_NE(screen, nullptr);
    auto* pages = systemControl<PageControl>(screen, "PageControl1");
    const char* const names[] = {"1", "2", "alarm"};
    for (int i = 0; i < pages->pageCount(); ++i) {
        pages->setActivePage(pages->page(i));
        EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                                "/screen-system-attribute-" + names[i] + ".png"));
    }
}
