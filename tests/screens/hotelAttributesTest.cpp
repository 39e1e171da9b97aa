// The Hotel Attributes screen through its real form: the two timers with their refusals, the
// switches, and the payment-method name that only a chosen bin receives.
#include "screens/net_gain_hotel_ip/U12_01.h"

#include "dbimage/dbFile.h"
#include "dbimage/hotelData.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

QString hotelAttributesPrefix(const ProgrammingScreen* screen) {
    return "[Message] " + screen->caption() + " (PGM300) ";
}

std::string paddedPayName(const std::string& text, size_t length) {
    std::string bytes = text;
    bytes.resize(length, '\0');
    return bytes;
}

} // namespace

// The timers are typed; the switches are ticked and still written after a refused timer. An
// emptied timer keeps its value and shows it again; a kept value out of range is refused.
TEST(HotelAttributes, TimersAreStoredOrRefusedAndTheSwitchesWritten) {
    struct Case {
        const char* bath;
        const char* base;
        QStringList errors;
        int storedBath; // -1: kept
        int storedBase;
    };
    const Case cases[] = {
        {"20", "0", {}, 20, 0},
        {"1", "23", {}, 1, 23},
        {"0", "24", {"Bath Alarm Timer", "Base Timer"}, -1, -1},
        {"x", "2x", {"Bath Alarm Timer", "Base Timer"}, -1, -1},
        {"", "", {}, -1, -1},
    };
    for (const Edition edition : {Edition::VOZU, Edition::MUZO, Edition::OKAZU})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(editionName(edition)) + " \"" + c.bath + "\" \"" + c.base +
                         "\"");
            StationShell s(edition);
            set_hotel_bath_alarm_tmr(9);
            set_hotel_base_tmr(9);
            auto* screen = s.openScreen<TF12_01>(1201);
            ASSERT_NE(screen, nullptr);
            EXPECT_TRUE(screen->updateButton()->isEnabled());
            typeInto(screen->component<Edit>("Edit_Bath_Alarm_Tmr"), c.bath);
            typeInto(screen->component<Edit>("Edit_Base_Timer"), c.base);
            clickOn(screen->component<CheckBox>("CheckBox_Print_InOut"));
            clickOn(screen->component<CheckBox>("CheckBox_Toll_Charge"));
            const Bytes before = imageBytes();
            QStringList expected;
            for (const QString& error : c.errors)
                expected << hotelAttributesPrefix(screen) + error;
            expected << hotelAttributesPrefix(screen) +
                            (c.errors.isEmpty() ? "Update OK" : "Update Fail");
            EXPECT_EQ(updateMessages(s, screen), expected);
            expectOnlyChanges(before, [&] {
                if (c.storedBath >= 0) set_hotel_bath_alarm_tmr(uint8_t(c.storedBath));
                if (c.storedBase >= 0) set_hotel_base_tmr(uint8_t(c.storedBase));
                set_hotel_check_display(1);
                set_hotel_toll_charge_to_room(1);
            });
            EXPECT_EQ(screen->component<Edit>("Edit_Bath_Alarm_Tmr")->text(),
                      *c.bath ? c.bath : "9");
            EXPECT_EQ(screen->component<Edit>("Edit_Base_Timer")->text(), *c.base ? c.base : "9");
        }

    // An emptied timer whose stored value is out of range is still refused.
    StationShell s;
    set_hotel_bath_alarm_tmr(25);
    auto* screen = s.openScreen<TF12_01>(1201);
    typeInto(screen->component<Edit>("Edit_Bath_Alarm_Tmr"), "");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({hotelAttributesPrefix(screen) + "Bath Alarm Timer",
                           hotelAttributesPrefix(screen) + "Update Fail"}));
    expectOnlyChanges(before, [] {});
    EXPECT_EQ(screen->component<Edit>("Edit_Bath_Alarm_Tmr")->text(), "25");
}

// A stored name the field cannot hold (eight characters, no end) is refused on every Update,
// though untouched, and kept.
TEST(HotelAttributes, AStoredNameTooLongIsRefusedUntouched) {
    StationShell s;
    set_hotel_bath_alarm_tmr(5);
    set_hotel_pay_method_name(5, "EIGHTCHR");
    auto* screen = s.openScreen<TF12_01>(1201);
    chooseComboItem(screen->component<ComboBox>("ComboBox_Payment_Idx"), 5);
    EXPECT_EQ(screen->component<Edit>("Edit_PayBin_Name")->text(), "EIGHTCHR");
    const Bytes before = imageBytes();
    for (int update = 0; update < 2; ++update)
        EXPECT_EQ(updateMessages(s, screen),
                  QStringList({hotelAttributesPrefix(screen) + "Bin Name(Max 7 char) Error",
                               hotelAttributesPrefix(screen) + "Update Fail"}));
    expectOnlyChanges(before, [] {});
}

// A name that shows empty over bytes after its first, zero, byte is kept untouched and cleared by
// emptying its box.
TEST(HotelAttributes, AnEmptiedBlankNameIsCleared) {
    StationShell s;
    set_hotel_bath_alarm_tmr(5);
    set_hotel_pay_method_name(2, std::string("\0CASH\0\0\0", 8));
    auto* screen = s.openScreen<TF12_01>(1201);
    chooseComboItem(screen->component<ComboBox>("ComboBox_Payment_Idx"), 2);
    auto* name = screen->component<Edit>("Edit_PayBin_Name");
    EXPECT_EQ(name->text(), "");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{hotelAttributesPrefix(screen) + "Update OK"});
    expectOnlyChanges(before, [] {});
    typeInto(name, "");
    EXPECT_EQ(updateMessages(s, screen), QStringList{hotelAttributesPrefix(screen) + "Update OK"});
    expectOnlyChanges(before, [] { set_hotel_pay_method_name(2, std::string(8, '\0')); });
}

// A name is typed and written only for a chosen bin; choosing a bin shows its stored name,
// dropping an edit; Refresh shows the chosen bin's stored name again.
TEST(HotelAttributes, PaymentNameGoesOnlyToTheChosenBin) {
    StationShell s;
    set_hotel_bath_alarm_tmr(5);
    set_hotel_pay_method_name(3, paddedPayName("CASH", 8));
    set_hotel_pay_method_name(4, paddedPayName("CARD", 8));
    auto* screen = s.openScreen<TF12_01>(1201);
    auto* bin = screen->component<ComboBox>("ComboBox_Payment_Idx");
    auto* name = screen->component<Edit>("Edit_PayBin_Name");
    // Without a chosen bin the name box takes no typing: a name there would go nowhere.
    EXPECT_EQ(bin->itemIndex(), -1);
    EXPECT_FALSE(name->isEnabled());
    clickOn(screen->refreshButton());
    EXPECT_FALSE(name->isEnabled());
    Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{hotelAttributesPrefix(screen) + "Update OK"});
    expectOnlyChanges(before, [] {});

    chooseComboItem(bin, 3);
    EXPECT_TRUE(name->isEnabled());
    EXPECT_EQ(name->text(), "CASH");
    typeInto(name, "EURO");
    chooseComboItem(bin, 4);
    EXPECT_EQ(name->text(), "CARD");
    // Refresh shows what is stored: an edit not written, or a refused one, is gone.
    typeInto(name, "AMEX");
    clickOn(screen->refreshButton());
    EXPECT_EQ(name->text(), "CARD");
    name->setText(QString(QChar(0xE9))); // pasted: the keyboard of a test types ASCII only
    before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen).constLast(), hotelAttributesPrefix(screen) + "Update Fail");
    expectOnlyChanges(before, [] {});
    clickOn(screen->refreshButton());
    EXPECT_EQ(name->text(), "CARD");

    for (const char* typed : {"AMEX", "(null)", "1234567"}) {
        SCOPED_TRACE(typed);
        typeInto(name, typed);
        before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen),
                  QStringList{hotelAttributesPrefix(screen) + "Update OK"});
        const std::string stored = typed == std::string("(null)") ? "" : typed;
        expectOnlyChanges(before, [&] { set_hotel_pay_method_name(4, paddedPayName(stored, 8)); });
        EXPECT_EQ(name->text(), QString::fromStdString(stored));
    }
    EXPECT_EQ(get_hotel_pay_method_name(3), paddedPayName("CASH", 8));

    // A name stored as "(null)", the text that stands for the empty name, is one no text stores:
    // refused until replaced, and "(null)" typed over it clears it.
    set_hotel_pay_method_name(4, paddedPayName("(null)", 8));
    clickOn(screen->refreshButton());
    EXPECT_EQ(name->text(), "(null)");
    before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen).constLast(), hotelAttributesPrefix(screen) + "Update Fail");
    expectOnlyChanges(before, [] {});
    typeInto(name, "(null)");
    EXPECT_EQ(updateMessages(s, screen), QStringList{hotelAttributesPrefix(screen) + "Update OK"});
    expectOnlyChanges(before, [] { set_hotel_pay_method_name(4, paddedPayName("", 8)); });
    EXPECT_EQ(name->text(), "");
}

// The switches store 1 for any byte but 0.
TEST(HotelAttributes, RoundTripKeepsEveryByte) {
    expectRoundTripEverywhere({.code = 1201, .repairs = [] {
                                   set_hotel_check_display(get_hotel_check_display() != 0);
                                   set_hotel_echo_dip(get_hotel_echo_dip() != 0);
                                   set_hotel_toll_charge_to_room(get_hotel_toll_charge_to_room() !=
                                                                 0);
                               }});
}

// Every hotel screen can be updated after its Refresh, an old-version file's too.
TEST(HotelAttributes, HotelScreensUpdateOldVersionFiles) {
    StationShell s(Edition::RIZO);
    dbSession().OldDbReadOnly = true;
    for (const int code : {1201, 12301, 12304, 12305, 12306, 12307}) {
        SCOPED_TRACE(code);
        auto* screen = s.openScreen<ProgrammingScreen>(code);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->updateButton()->isEnabled());
    }
}

// The office edition opens none of the hotel screens.
TEST(HotelAttributes, OfficeEditionHasNoHotelScreens) {
    StationShell s(Edition::Office);
    for (const int code : {1201, 12301, 12304, 12305, 12306, 12307}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(screenRowOf(code), nullptr);
        EXPECT_EQ(s.openScreen<ProgrammingScreen>(code), nullptr);
    }
}
