// The SMDR Attributes screen through its real form: the edition's panels, what Refresh shows of
// stored values, each special field's accepted and refused texts with the bytes they leave, the
// interface flag that clears the call records, and the round trip.
#include "screens/system/U04_13.h"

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

#include <algorithm>
#include <string>
#include <vector>

namespace {

const QString kSmdrPrefix = QStringLiteral("[Message] SMDR Attributes  (PGM177) ");

// The VOZU system record and the SMDR fields in it.
constexpr size_t kFlags102 =
    kVozuSystemRecord + 102; // save 0, fraction 1-3, hidden dialed digit 4-7
constexpr size_t kFlags103 = kVozuSystemRecord + 103; // interface 1, hidden side 2, ..., print 7
constexpr size_t kDigitCount = kVozuSystemRecord + 104;
constexpr size_t kCurrency = kVozuSystemRecord + 105;
constexpr size_t kCost = kVozuSystemRecord + 108; // 32 bits big-endian
constexpr size_t kStartTimer = kVozuSystemRecord + 112;
constexpr size_t kLdCodes = kVozuSystemRecord + 114;
// The call records the interface flag clears.
constexpr size_t kSmdrArea = 0x1240B0;
constexpr size_t kSmdrAreaLength = 812044;

uint8_t* smdrImage() { return dbImage().data.get(); }

TF04_13* openSmdr(StationShell& s) { return s.openScreen<TF04_13>(413); }
Edit* smdrEdit(TF04_13* screen, const char* name) { return screen->component<Edit>(name); }

} // namespace

TEST(SmdrAttributes, EachFormCarriesItsPanels) {
    const char* const newer[] = {"Panel29", "Panel30", "Panel32", "Panel33", "Panel34"};
    for (const Edition edition : {Edition::VOZU, Edition::MUZO, Edition::Office, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        TF04_13* screen = openSmdr(s);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(QSize(screen->width(), screen->height()), QSize(579, 461));
        EXPECT_EQ(screen->component<Panel>("Panel3")->caption(), "SMDR Attributes (PGM177)");
        const bool older = edition == Edition::OKAZU;
        for (const char* panel : newer)
            EXPECT_EQ(screen->component<Panel>(panel)->isVisible(), !older) << panel;
        for (int p = 16; p <= 21; ++p)
            EXPECT_FALSE(screen->component<Panel>(QStringLiteral("Panel%1").arg(p))->isVisible());
        EXPECT_EQ(screen->component<Panel>("Panel28")->caption(),
                  older ? "  MSG Print on SMDR" : "  MSN Print on SMDR");
        if (!older) {
            EXPECT_EQ(screen->focusWidget(), screen->component<CheckBox>("CheckBox_Save_Enable"));
        }
    }
}

// Number boxes show only values in their ranges; the cost at least six digits; codes as digits.
TEST(SmdrAttributes, RefreshShowsStoredValuesAsTheirBoxesTakeThem) {
    struct Case {
        const char* control;
        size_t offset;
        Bytes stored;
        const char* shown;
    };
    const Case cases[] = {
        {"Edit_LongCall_DgtCount", kDigitCount, {15}, "15"},
        {"Edit_LongCall_DgtCount", kDigitCount, {5}, ""},
        {"Edit_Hidden_DialDgt", kFlags102, {0x90}, "9"},
        {"Edit_Hidden_DialDgt", kFlags102, {0xA0}, ""},
        {"Edit_SMDR_DecimalLocation", kFlags102, {0x0C}, ""},
        {"Edit_SMDR_DecimalLocation", kFlags102, {0x0A}, "5"},
        {"Edit_Start_Timer", kStartTimer, {0x00, 0xFA}, "250"},
        {"Edit_Start_Timer", kStartTimer, {0x00, 0xFB}, ""},
        {"Edit_SMDR_CostPerMetering", kCost, {0, 0, 0, 0}, "000000"},
        {"Edit_SMDR_CostPerMetering", kCost, {0x00, 0x12, 0xD6, 0x87}, "1234567"},
        {"Edit_SMDR_CurrencyUnit", kCurrency, {'G', 'B', 'P'}, "GBP"},
        {"Edit_SMDR_CurrencyUnit", kCurrency, {'$', 0, 'X'}, "$"},
        {"Edit_LD_Code2", kLdCodes + 1, {0x0A}, "0"},
        {"Edit_LD_Code2", kLdCodes + 1, {0xBC}, "*#"},
        {"Edit_LD_Code2", kLdCodes + 1, {0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.shown);
        StationShell s;
        std::copy(c.stored.begin(), c.stored.end(), smdrImage() + c.offset);
        TF04_13* screen = openSmdr(s);
        EXPECT_EQ(smdrEdit(screen, c.control)->text(), c.shown);
        // An untouched Update keeps every byte, a value the box does not show included.
        const Bytes before = imageBytes();
        screen->UpdateBtnClick();
        EXPECT_EQ(firstDifference(imageBytes(), before), "");
    }
}

// One box typed at a time over a blank image (with a digit counter in its range, which a blank
// image leaves below it): the bytes it leaves and the messages.
TEST(SmdrAttributes, SpecialBoxesTakeTheirOwnTexts) {
    struct Case {
        const char* control;
        const char* typed;
        std::vector<ImageChange> changes;
        const char* error;           // nullptr: accepted
        const char* shown = nullptr; // after Update, where it is not the typed text
    };
    const std::vector<Case> cases = {
        {"Edit_SMDR_CostPerMetering", "000123", {{kCost, {0, 0, 0, 123}}}, nullptr},
        {"Edit_SMDR_CostPerMetering", "999999", {{kCost, {0x00, 0x0F, 0x42, 0x3F}}}, nullptr},
        {"Edit_SMDR_CostPerMetering", "123", {}, "SMDR Cost Per Metering Pulse Error"},
        {"Edit_SMDR_CostPerMetering", "12a456", {}, "SMDR Cost Per Metering Pulse Error"},
        {"Edit_SMDR_CurrencyUnit", "usd", {{kCurrency, {'U', 'S', 'D'}}}, nullptr, "USD"},
        {"Edit_SMDR_CurrencyUnit", "e.", {{kCurrency, {'E', '.', 0}}}, nullptr, "E."},
        {"Edit_SMDR_CurrencyUnit", "u$d", {}, "SMDR Currency Unit Error"},
        {"Edit_LD_Code1", "0", {{kLdCodes, {0x0A}}}, nullptr},
        {"Edit_LD_Code3", "*#", {{kLdCodes + 2, {0xBC}}}, nullptr},
        {"Edit_LD_Code5", "12", {{kLdCodes + 4, {0x12}}}, nullptr},
        {"Edit_LD_Code4", "1a", {}, "Long Distance Code Error"},
        {"Edit_LongCall_DgtCount", "07", {{kDigitCount, {7}}}, nullptr, "7"},
        {"Edit_LongCall_DgtCount", "16", {}, "Long Distance Call Digit Counter Error"},
        {"Edit_Hidden_DialDgt", "9", {{kFlags102, {0x90}}}, nullptr},
        {"Edit_SMDR_DecimalLocation", "6", {}, "SMDR Decimal Location Range Error"},
        {"Edit_Start_Timer", "250", {{kStartTimer, {0, 250}}}, nullptr},
        {"Edit_Start_Timer", "251", {}, "SMDR Start Timer Range Error"},
        {"Edit_Start_Timer", "x", {}, "SMDR Start Timer Range Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " \"" + c.typed + "\"");
        StationShell s;
        smdrImage()[kDigitCount] = 9; // in its range
        TF04_13* screen = openSmdr(s);
        typeInto(smdrEdit(screen, c.control), c.typed);
        const Bytes before = imageBytes();
        const QStringList messages = updateMessages(s, screen);
        expectImageChanges(before, c.changes);
        EXPECT_EQ(messages, c.error
                                ? QStringList({kSmdrPrefix + c.error, kSmdrPrefix + "Update Fail"})
                                : QStringList{kSmdrPrefix + "Update OK"});
        EXPECT_EQ(smdrEdit(screen, c.control)->text(), c.shown ? c.shown : c.typed);
    }
}

// Emptied boxes: a number box keeps its field and shows it again, the currency clears, the cost
// stores 0 and a code is no code.
TEST(SmdrAttributes, EmptiedBoxes) {
    StationShell s;
    smdrImage()[kDigitCount] = 9;
    std::copy_n("GBP", 3, smdrImage() + kCurrency);
    smdrImage()[kCost + 3] = 7;
    smdrImage()[kLdCodes] = 0x12;
    TF04_13* screen = openSmdr(s);
    for (const char* box : {"Edit_LongCall_DgtCount", "Edit_SMDR_CurrencyUnit",
                            "Edit_SMDR_CostPerMetering", "Edit_LD_Code1"})
        typeInto(smdrEdit(screen, box), "");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{kSmdrPrefix + "Update OK"});
    expectImageChanges(before, {{kCurrency, {0, 0, 0}}, {kCost, {0, 0, 0, 0}}, {kLdCodes, {0}}});
    // Each shows what is stored now.
    const QStringList shown{"9", "", "000000", ""};
    int i = 0;
    for (const char* box : {"Edit_LongCall_DgtCount", "Edit_SMDR_CurrencyUnit",
                            "Edit_SMDR_CostPerMetering", "Edit_LD_Code1"})
        EXPECT_EQ(smdrEdit(screen, box)->text(), shown[i++]) << box;
}

// A stored unit its box cannot name (bytes after a zero, so one shown blank too, lower case, a
// character the box refuses) is refused by every Update until the box is emptied or replaced.
TEST(SmdrAttributes, ACurrencyTheBoxCannotNameIsRefusedUntilEmptied) {
    struct Case {
        Bytes stored;
        const char* shown;
    };
    const Case cases[] = {
        {{0, 'U', 'S'}, ""},
        {{'$', 0, 'X'}, "$"},
        {{'u', 's', 'd'}, "usd"},
        {{'E', 0, 0xE9}, "E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        StationShell s;
        std::copy(c.stored.begin(), c.stored.end(), smdrImage() + kCurrency);
        // A digit counter in range, so that only the currency is refused.
        set_sys_smdr_ld_tel_no_length(10);
        TF04_13* screen = openSmdr(s);
        Edit* currency = smdrEdit(screen, "Edit_SMDR_CurrencyUnit");
        EXPECT_EQ(currency->text(), c.shown);
        const Bytes before = imageBytes();
        for (int update = 0; update < 2; ++update)
            EXPECT_EQ(updateMessages(s, screen),
                      QStringList(
                          {kSmdrPrefix + "SMDR Currency Unit Error", kSmdrPrefix + "Update Fail"}));
        EXPECT_EQ(firstDifference(imageBytes(), before), "");
        typeInto(currency, "");
        EXPECT_EQ(updateMessages(s, screen), QStringList{kSmdrPrefix + "Update OK"});
        expectImageChanges(before, {{kCurrency, {0, 0, 0}}});
    }
}

// A stored cost of more than six digits shows whole and is refused until the box holds six digits
// (the last six of it among them) or is emptied.
TEST(SmdrAttributes, ACostOfMoreDigitsIsRefusedUntilReplaced) {
    struct Case {
        const char* typed; // nullptr: untouched
        Bytes stored;      // after Update; empty: refused
    };
    const Case cases[] = {
        {nullptr, {}},
        {"234567", {0x00, 0x03, 0x94, 0x47}},
        {"", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "untouched");
        StationShell s;
        smdrImage()[kDigitCount] = 9;                  // in its range
        const Bytes stored = {0x00, 0x12, 0xD6, 0x87}; // 1234567
        std::copy(stored.begin(), stored.end(), smdrImage() + kCost);
        TF04_13* screen = openSmdr(s);
        Edit* cost = smdrEdit(screen, "Edit_SMDR_CostPerMetering");
        EXPECT_EQ(cost->text(), "1234567");
        if (c.typed) typeInto(cost, c.typed);
        const Bytes before = imageBytes();
        const QStringList messages = updateMessages(s, screen);
        if (c.stored.empty()) {
            EXPECT_EQ(messages, QStringList({kSmdrPrefix + "SMDR Cost Per Metering Pulse Error",
                                             kSmdrPrefix + "Update Fail"}));
            EXPECT_EQ(firstDifference(imageBytes(), before), "");
        } else {
            EXPECT_EQ(messages, QStringList{kSmdrPrefix + "Update OK"});
            expectImageChanges(before, {{kCost, c.stored}});
        }
    }
}

// A refused text in one box leaves the others written, the ones after it included.
TEST(SmdrAttributes, ARefusedBoxLeavesTheOthersWritten) {
    StationShell s;
    smdrImage()[kDigitCount] = 9; // in its range
    TF04_13* screen = openSmdr(s);
    clickOn(screen->component<CheckBox>("CheckBox_Save_Enable"));
    typeInto(smdrEdit(screen, "Edit_Start_Timer"), "x");
    typeInto(smdrEdit(screen, "Edit_LD_Code2"), "1a");
    chooseComboItem(screen->component<ComboBox>("ComboBox_SMDR_HiddenDgt"), 1);
    typeInto(smdrEdit(screen, "Edit_LD_Code3"), "9");
    clickOn(screen->component<CheckBox>("CP_chb_ICMSmdrPrint"));
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({kSmdrPrefix + "SMDR Start Timer Range Error",
                           kSmdrPrefix + "Long Distance Code Error", kSmdrPrefix + "Update Fail"}));
    expectImageChanges(before, {{kFlags102, {0x01}},
                                {kFlags103, {0x04}},
                                {kLdCodes + 2, {0x09}},
                                {kVozuSystemRecord + 429, {0x04}}});
}

// Ticking the interface service clears the saved call records once; an Update that leaves the
// tick as stored keeps them.
TEST(SmdrAttributes, OnlyAChangeToTickedClearsTheCallRecords) {
    StationShell s;
    const auto fillRecords = [] {
        smdrImage()[kSmdrArea] = 0x55;
        smdrImage()[kSmdrArea + kSmdrAreaLength - 1] = 0x66;
    };
    fillRecords();
    smdrImage()[kDigitCount] = 9; // in its range
    TF04_13* screen = openSmdr(s);
    auto* service = screen->component<CheckBox>("CheckBox_SMDR_Interface");
    EXPECT_FALSE(service->checked());
    clickOn(service);
    Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{kSmdrPrefix + "Update OK"});
    expectImageChanges(
        before, {{kFlags103, {0x02}}, {kSmdrArea, {0}}, {kSmdrArea + kSmdrAreaLength - 1, {0}}});
    // Ticked as stored: new records stay.
    fillRecords();
    before = imageBytes();
    screen->UpdateBtnClick();
    screen->RefreshBtnClick();
    screen->UpdateBtnClick();
    EXPECT_EQ(firstDifference(imageBytes(), before), "");
    // Unticking keeps them too.
    clickOn(service);
    screen->UpdateBtnClick();
    expectImageChanges(before, {{kFlags103, {0x00}}});
}

// The older KAZU form neither shows nor writes the I-SMDR settings.
TEST(SmdrAttributes, TheOlderKazuFormLeavesTheInterfaceSettings) {
    StationShell s(Edition::OKAZU);
    TF04_13* screen = openSmdr(s);
    for (const char* name : {"CheckBox_SMDR_Interface", "CP_chb_ICMSmdrSave", "CP_chb_ICMSmdrPrint",
                             "CheckBox_SMDRAuthorIndex"})
        screen->component<CheckBox>(name)->setChecked(true);
    screen->component<ComboBox>("ComboBox_SMDR_ConnectType")->setItemIndex(1);
    const Bytes before = imageBytes();
    screen->UpdateBtnClick();
    EXPECT_EQ(firstDifference(imageBytes(), before), "");
}

TEST(SmdrAttributes, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 413}); }

// A picture for a person to look at (docs/ keeps a copy).
TEST(SmdrAttributes, RenderOffscreen) {
    StationShell s;
    smdrImage()[kFlags103] = 0x81;
    smdrImage()[kDigitCount] = 10;
    std::copy_n("GBP", 3, smdrImage() + kCurrency);
    smdrImage()[kCost + 3] = 50;
    smdrImage()[kLdCodes] = 0x0A;
    smdrImage()[kLdCodes + 1] = 0xAA;
    TF04_13* screen = openSmdr(s);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-smdr-attributes.png"));
}
