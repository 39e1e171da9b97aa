// The ISDN Attributes screen through its real form: what Refresh shows, the codes and the PC
// application station Update writes or refuses, and an untouched Update on stored values the
// screen cannot show as a choice.
#include "screens/co_isdn/U06_01.h"

#include "dbimage/stationRecord.h"
#include "dbimage/stationWorkTable.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const QString kIsdnAttributesPrefix = QStringLiteral("[Message] ISDN Attributes  (PGM200) ");

std::string isdnDigits(std::initializer_list<uint8_t> list) {
    return std::string(list.begin(), list.end());
}

Edit* isdnEdit(TF06_01* screen, const char* name) { return screen->component<Edit>(name); }

} // namespace

TEST(IsdnAttributes, RefreshShowsTheStoredSettings) {
    StationShell s;
    set_sys_advice_of_charge(5);
    set_sys_co_atd_code(0x1B);
    set_sys_int_access_code(isdnDigits({0xBC, 0x10}));
    set_sys_area_code(isdnDigits({0xA2, 0xA1, 0x20, 0, 0, 0}));
    set_sys_cli_print_to_serial(1);
    set_sys_pcapp_dest_stn(7);
    auto* screen = s.openScreen<TF06_01>(601);
    ASSERT_NE(screen, nullptr);

    auto* aoc = screen->component<ComboBox>("ComboBox_sysAdviceOfCharge");
    EXPECT_EQ(aoc->items(), QStringList({"Do not Service AOC", "Italy and Spain", "Finland",
                                         "Australia", "Belgium", "ETSI Standard", "Netherlands"}));
    EXPECT_EQ(aoc->text(), "ETSI Standard");
    EXPECT_EQ(isdnEdit(screen, "Edit_sysCoAtdCode")->text(), "1*");
    EXPECT_EQ(isdnEdit(screen, "Edit_sysIntAccessCode")->text(), "*#1");
    EXPECT_EQ(isdnEdit(screen, "Edit_sysAreaCode")->text(), "02012");
    EXPECT_EQ(isdnEdit(screen, "Edit_sysPrefixCode")->text(), ""); // an empty code shows nothing
    EXPECT_TRUE(screen->component<CheckBox>("CheckBox_sysCliPrintBit")->checked());
    EXPECT_FALSE(screen->component<CheckBox>("CheckBox_sysDidNameMaintainBit")->checked());
    EXPECT_EQ(isdnEdit(screen, "Edit_PCStation")->text(), numberOf(7));
    EXPECT_EQ(s.lastLog(1), QStringList{kIsdnAttributesPrefix + "Query OK"});
    EXPECT_TRUE(screen->updateButton()->enabled());
}

// Typed codes are stored as number codes and digit strings, empty edits clear their codes, and a
// number two ports carry names the higher port.
TEST(IsdnAttributes, UpdateWritesTheTypedSettings) {
    StationShell s;
    set_sys_prefix_code(0x12);
    set_sys_area_code(isdnDigits({0x12, 0x30, 0, 0, 0, 0}));
    set_stn_logical_no(9, numberCode(numberOf(7)));
    auto* screen = s.openScreen<TF06_01>(601);
    const Bytes before = imageBytes();
    chooseComboItem(screen->component<ComboBox>("ComboBox_sysAdviceOfCharge"), 6);
    typeInto(isdnEdit(screen, "Edit_sysCoAtdCode"), "1*");
    typeInto(isdnEdit(screen, "Edit_sysIntAccessCode"), "0#9");
    typeInto(isdnEdit(screen, "Edit_sysAreaCode"), "");
    typeInto(isdnEdit(screen, "Edit_sysPrefixCode"), "");
    clickOn(screen->component<CheckBox>("CheckBox_sysDidNameMaintainBit"));
    typeInto(isdnEdit(screen, "Edit_PCStation"), numberOf(7));
    clickOn(screen->updateButton());

    EXPECT_EQ(s.lastLog(1), QStringList{kIsdnAttributesPrefix + "Update OK"});
    expectOnlyChanges(before, [] {
        set_sys_advice_of_charge(6);
        set_sys_co_atd_code(0x1B);
        set_sys_int_access_code(isdnDigits({0xAC, 0x90}));
        set_sys_area_code(std::string(6, '\0'));
        set_sys_prefix_code(0);
        set_sys_maintain_did_name(1);
        set_sys_pcapp_dest_stn(9);
    });
}

// Each refused field keeps its value and is logged; the fields after it are still written and
// the Update fails.
TEST(IsdnAttributes, RefusedFieldsKeepTheirValues) {
    struct Case {
        const char* control;
        const char* text;
        const char* error;
    } const cases[] = {
        {"Edit_sysCoAtdCode", "1a", "CO ATD Code error"},
        {"Edit_sysIntAccessCode", "12D", "Internal Access Code error"},
        {"Edit_sysAreaCode", "0 1", "My Area Code error"},
        {"Edit_sysPrefixCode", "E", "My Area Prefix Code error"},
        {"Edit_PCStation", "999", "PC Application Station error"},
        {"Edit_PCStation", "....", "PC Application Station error"}, // a station is stored
        {"Edit_PCStation", "", "PC Application Station error"},
        {"Edit_PCStation", "105", "PC Application Station error"}, // an ICM box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.text);
        StationShell s;
        set_sys_co_atd_code(0x12);
        set_sys_pcapp_dest_stn(7);
        set_stn_type(5, 32);
        RebuildStationWorkTable();
        auto* screen = s.openScreen<TF06_01>(601);
        const Bytes before = imageBytes();
        typeInto(isdnEdit(screen, c.control), c.text);
        clickOn(screen->component<CheckBox>("CheckBox_sysDidNameMaintainBit"));
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(3), QStringList({kIsdnAttributesPrefix + c.error, " ",
                                             kIsdnAttributesPrefix + "Update Fail"}));
        expectOnlyChanges(before, [] { set_sys_maintain_did_name(1); });
    }
}

// An advice-of-charge code beyond the list shows no item and keeps its code, refused by every
// Update until an item is chosen; a stored port that names no station shows "...." and stays as
// it is, also when the edit is emptied, which then shows "...." again.
TEST(IsdnAttributes, AnUntouchedUpdateKeepsWhatTheScreenCannotShow) {
    for (const uint16_t port : {0, 650}) {
        SCOPED_TRACE(port);
        StationShell s;
        set_sys_advice_of_charge(9);
        set_sys_pcapp_dest_stn(port);
        // The code a text "...." converts to names no port, even one that carries it.
        set_stn_logical_no(NO_OF_STNS(), 0xFFFF);
        auto* screen = s.openScreen<TF06_01>(601);
        EXPECT_EQ(screen->component<ComboBox>("ComboBox_sysAdviceOfCharge")->itemIndex(), -1);
        EXPECT_EQ(isdnEdit(screen, "Edit_PCStation")->text(), "....");
        const Bytes before = imageBytes();
        const QStringList refused = {kIsdnAttributesPrefix + "Advice of Charge Error", " ",
                                     kIsdnAttributesPrefix + "Update Fail"};
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(3), refused);
        expectOnlyChanges(before, [] {});
        typeInto(isdnEdit(screen, "Edit_PCStation"), "");
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(3), refused);
        expectOnlyChanges(before, [] {});
        EXPECT_EQ(isdnEdit(screen, "Edit_PCStation")->text(), "....");
        pickComboItem(screen->component<ComboBox>("ComboBox_sysAdviceOfCharge"), 6);
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kIsdnAttributesPrefix + "Update OK"});
        expectOnlyChanges(before, [] { set_sys_advice_of_charge(6); });
    }
}

// An area code stored with more digits than a text holds shows them all, and one whose first digit
// is empty shows nothing: either names no code a text stores and is refused until it is replaced
// or emptied, and emptying its edit clears the bytes after it.
TEST(IsdnAttributes, AreaCodeShowsWhatItStores) {
    const struct {
        std::string stored;
        const char* shown;
    } cases[] = {
        {isdnDigits({0x12, 0x34, 0x56, 0x70, 0, 0}), "1234567"},
        {isdnDigits({0x05, 0x60, 0, 0, 0, 0}), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        StationShell s;
        set_sys_area_code(c.stored);
        auto* screen = s.openScreen<TF06_01>(601);
        Edit* area = isdnEdit(screen, "Edit_sysAreaCode");
        EXPECT_EQ(area->text(), c.shown);
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(3), QStringList({kIsdnAttributesPrefix + "My Area Code error", " ",
                                             kIsdnAttributesPrefix + "Update Fail"}));
        expectOnlyChanges(before, [] {});
        typeInto(area, "");
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kIsdnAttributesPrefix + "Update OK"});
        expectOnlyChanges(before, [] { set_sys_area_code(std::string(6, '\0')); });
    }
}

// The PC application station keeps the port Refresh showed while its edit shows that number,
// however another window renumbered the stations since.
TEST(IsdnAttributes, PcStationKeepsItsPortThroughARenumbering) {
    StationShell s;
    set_sys_pcapp_dest_stn(7);
    auto* screen = s.openScreen<TF06_01>(601);
    renumberStations({{7, "777"}, {8, numberOf(7)}});
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kIsdnAttributesPrefix + "Update OK"});
    expectOnlyChanges(before, [] {});
}

TEST(IsdnAttributes, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 601}); }
