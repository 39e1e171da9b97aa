// The DID / DISA Destination screen through its real form: each destination a tone, the
// attendant or a station group by its pilot number, refused rows that keep their bytes while the
// others are written, and the older KAZU form without its DND row.
#include "screens/system/U04_05.h"

#include "dbimage/dbImage.h"
#include "dbimage/numbering.h"
#include "dbimage/numberingTables.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/numbering.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <map>

namespace {

const QString kDidDisaPrefix = QStringLiteral("[Message] DID / DISA Destination  (PGM167) ");

// The VOZU system record and its destinations: a type byte and a big-endian group word each,
// the reroute ones a byte apart.
constexpr size_t kBusy = kVozuSystemRecord + 408;
constexpr size_t kError = kVozuSystemRecord + 411;
constexpr size_t kNoAnswer = kVozuSystemRecord + 414;
constexpr size_t kRerouteBusy = kVozuSystemRecord + 448;
constexpr size_t kRerouteNoAns = kVozuSystemRecord + 452;
constexpr size_t kRerouteError = kVozuSystemRecord + 456; // its group word at 458
constexpr size_t kDnd = kVozuSystemRecord + 506;
constexpr size_t kPrompts = kVozuSystemRecord + 6;

// The plan type's default numbers: group g has the pilot 619 + g, port p the number 999 + p.
TF04_05* openDestinations(StationShell& s) {
    applyDefaults(0);
    return s.openScreen<TF04_05>(405);
}

ComboBox* destinationCombo(TF04_05* screen, const char* name) {
    return screen->component<ComboBox>(name);
}
Edit* destinationEdit(TF04_05* screen, const char* name) { return screen->component<Edit>(name); }

} // namespace

// Refresh shows each kind and a group's pilot; Update writes the rows it accepts and logs each
// refused one, which keeps its bytes. A list with nothing chosen over a stored kind it has no item
// for is refused, and a row turned to a tone keeps its group.
TEST(DidDisaDestination, RowsAreWrittenOrRefusedOneByOne) {
    StationShell s;
    imageByte(kBusy) = 2;
    imageByte(kBusy + 2) = 3;
    imageByte(kError) = 1;
    imageByte(kNoAnswer) = 5;
    imageByte(kRerouteBusy) = 2;
    imageByte(kRerouteBusy + 3) = 4;
    imageByte(kRerouteNoAns) = 2; // group 0: no pilot
    TF04_05* screen = openDestinations(s);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(destinationCombo(screen, "ComboBox_Busy")->text(), "Hunt Group");
    EXPECT_EQ(destinationEdit(screen, "Edit_Busy_Dest")->text(), "622");
    EXPECT_EQ(destinationCombo(screen, "ComboBox_Error")->text(), "Attendant (Ring Assign)");
    EXPECT_EQ(destinationCombo(screen, "ComboBox_No_Answer")->itemIndex(), -1);
    EXPECT_EQ(destinationEdit(screen, "Edit_RerouteBusy_Dest")->text(), "623");
    EXPECT_EQ(destinationEdit(screen, "Edit_RerouteNoAns_Dest")->text(), "....");

    typeInto(destinationEdit(screen, "Edit_Busy_Dest"), "");
    chooseComboItem(destinationCombo(screen, "ComboBox_Error"), 2);
    typeInto(destinationEdit(screen, "Edit_Error_Dest"), "1005"); // a station's number
    chooseComboItem(destinationCombo(screen, "ComboBox_Dnd"), 2);
    typeInto(destinationEdit(screen, "Edit_Dnd_Dest"), "625");
    chooseComboItem(destinationCombo(screen, "ComboBox_Reroute_Busy"), 0);
    EXPECT_EQ(destinationEdit(screen, "Edit_RerouteBusy_Dest")->text(), "");
    chooseComboItem(destinationCombo(screen, "ComboBox_Reroute_Error"), 2);
    typeInto(destinationEdit(screen, "Edit_RerouteError_Dest"), "620");
    clickOn(screen->component<CheckBox>("CheckBox_Busy_Prompt"));
    clickOn(screen->component<CheckBox>("CheckBox_AttdXfer_Prompt"));
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());

    EXPECT_EQ(s.lastLog(9),
              messageLines(kDidDisaPrefix,
                           {"Busy Destination Number Error", "Error Destination Number Error",
                            "No Answer Destination Number Error",
                            "Reroute NoAns Destination Number NoAns", "Update Fail"}));
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{
                                        {kDnd, 2},
                                        {kDnd + 2, 6},
                                        {kRerouteBusy, 0},
                                        {kRerouteError, 2},
                                        {kRerouteError + 3, 1},
                                        {kPrompts, 0x11},
                                    }));
}

// A hunt group is named by its pilot, typed strictly. A stored group word of 256 or more names no
// group, whatever its low byte: it shows no pilot and is refused until a pilot is typed, even the
// pilot of the group its low byte names.
TEST(DidDisaDestination, HuntGroupsByTheirPilots) {
    struct Case {
        const char* text; // nullptr: untouched
        std::map<size_t, uint8_t> written;
    };
    const Case cases[] = {
        {nullptr, {}},
        {"630", {{kBusy + 1, 0}, {kBusy + 2, 11}}},
        {"667", {{kBusy + 1, 0}, {kBusy + 2, 48}}},
        {"622", {{kBusy + 1, 0}}},
        {"....", {}},
        {"6220", {}},
        {"62201", {}},
        {"1005", {}},
        {"6x", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "untouched");
        StationShell s;
        imageByte(kBusy) = 2;
        imageByte(kBusy + 1) = 1; // group word 0x0103
        imageByte(kBusy + 2) = 3;
        TF04_05* screen = openDestinations(s);
        EXPECT_EQ(destinationEdit(screen, "Edit_Busy_Dest")->text(), "....");
        if (c.text) typeInto(destinationEdit(screen, "Edit_Busy_Dest"), c.text);
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        const bool refused = c.written.empty();
        EXPECT_EQ(
            s.lastLog(refused ? 3 : 1),
            refused ? messageLines(kDidDisaPrefix, {"Busy Destination Number Error", "Update Fail"})
                    : QStringList{kDidDisaPrefix + "Update OK"});
        EXPECT_EQ(changedBytes(before), c.written);
    }
}

// An untouched hunt group keeps its stored group, though a lower group shares its pilot.
TEST(DidDisaDestination, AnUntouchedGroupSharingItsPilotKeepsItsIndex) {
    StationShell s;
    imageByte(kBusy) = 2;
    imageByte(kBusy + 2) = 3;
    TF04_05* screen = openDestinations(s);
    set_real_log_num_code(numberingRange(kPilotRange).first + 2, numberCode("620"));
    screen->RefreshBtnClick();
    EXPECT_EQ(destinationEdit(screen, "Edit_Busy_Dest")->text(), "620");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kDidDisaPrefix + "Update OK"});
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{}));
}

// Pilots renumbered in another window after Refresh: an Update with nothing changed keeps each
// row's group, though its shown pilot now names another; a pilot typed names the group that has
// it now.
TEST(DidDisaDestination, RenumberedPilotsKeepTheirGroups) {
    StationShell s;
    imageByte(kBusy) = 2;
    imageByte(kBusy + 2) = 1;
    imageByte(kError) = 2;
    imageByte(kError + 2) = 1;
    TF04_05* screen = openDestinations(s);
    ASSERT_EQ(destinationEdit(screen, "Edit_Busy_Dest")->text(), "620");
    const int pilots = numberingRange(kPilotRange).first;
    set_real_log_num_code(pilots, numberCode("629"));
    set_real_log_num_code(pilots + 1, numberCode("620"));
    const Bytes before = imageBytes();
    typeInto(destinationEdit(screen, "Edit_Error_Dest"), "620");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kDidDisaPrefix + "Update OK"});
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{{kError + 2, 2}}));
}

// A pilot typed back after an Update is written: untouched means "shows what is stored now".
TEST(DidDisaDestination, APilotTypedBackIsWritten) {
    StationShell s;
    imageByte(kBusy) = 2;
    imageByte(kBusy + 2) = 1; // group 1, pilot 620
    TF04_05* screen = openDestinations(s);
    Edit* pilot = destinationEdit(screen, "Edit_Busy_Dest");
    expectEditAndUndo(
        s, screen, [&] { typeInto(pilot, "621"); }, [&] { typeInto(pilot, "620"); });
}

// Only a hunt group stores a number: the edit takes none for another kind or for no kind chosen,
// so Update never passes over a typed number.
TEST(DidDisaDestination, OnlyAHuntGroupTakesANumber) {
    StationShell s;
    imageByte(kBusy) = 2;
    imageByte(kBusy + 2) = 3;
    imageByte(kNoAnswer) = 5;
    TF04_05* screen = openDestinations(s);
    Edit* busy = destinationEdit(screen, "Edit_Busy_Dest");
    EXPECT_TRUE(busy->isEnabled());
    EXPECT_FALSE(destinationEdit(screen, "Edit_Error_Dest")->isEnabled());    // a tone
    EXPECT_FALSE(destinationEdit(screen, "Edit_NoAnswer_Dest")->isEnabled()); // none chosen
    for (const int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        chooseComboItem(destinationCombo(screen, "ComboBox_Busy"), kind);
        EXPECT_EQ(busy->isEnabled(), kind == 2);
        EXPECT_EQ(busy->text(), kind == 2 ? "622" : "");
    }
    typeInto(busy, "621");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    // The stored kind no item names is refused, the other rows still written.
    EXPECT_EQ(s.lastLog(3),
              messageLines(kDidDisaPrefix, {"No Answer Destination Number Error", "Update Fail"}));
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{{kBusy + 2, 2}}));
    EXPECT_EQ(busy->text(), "621");
}

// A kind list stepped with the arrow keys past the kinds without a number and back to the stored
// hunt group shows its pilot again: the row is untouched and keeps its group, and only another
// kind left chosen is written.
TEST(DidDisaDestination, AKindSteppedAwayAndBackKeepsTheGroup) {
    StationShell s;
    imageByte(kBusy) = 2;
    imageByte(kBusy + 2) = 3;
    imageByte(kError) = 2;
    imageByte(kError + 2) = 4;
    TF04_05* screen = openDestinations(s);
    pressKeys(destinationCombo(screen, "ComboBox_Busy"), "[Up][Up][Down][Down]");
    pressKeys(destinationCombo(screen, "ComboBox_Error"), "[Up][Down][Up]");
    EXPECT_EQ(destinationEdit(screen, "Edit_Busy_Dest")->text(), "622");
    EXPECT_EQ(destinationEdit(screen, "Edit_Error_Dest")->text(), "");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kDidDisaPrefix + "Update OK"});
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{{kError, 1}}));
    clickOn(screen->updateButton());
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{{kError, 1}}));
}

// The older KAZU form has no DND row, and a shorter window; its DND prompt flag stays.
TEST(DidDisaDestination, TheOlderKazuFormHasNoDndRow) {
    for (const Edition edition : {Edition::Office, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        const bool older = edition == Edition::OKAZU;
        StationShell s(edition);
        TF04_05* screen = s.openScreen<TF04_05>(405);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->height(), older ? 383 : 441);
        EXPECT_EQ(screen->width(), 459);
        EXPECT_EQ(destinationCombo(screen, "ComboBox_Dnd") == nullptr, older);
        EXPECT_EQ(destinationEdit(screen, "Edit_Dnd_Dest") == nullptr, older);
        EXPECT_NE(screen->component<CheckBox>("CheckBox_Dnd_Prompt"), nullptr);
    }
}

TEST(DidDisaDestination, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 405}); }

// A picture for a person to look at (docs/ keeps a copy).
TEST(DidDisaDestination, RenderOffscreen) {
    StationShell s;
    imageByte(kBusy) = 2;
    imageByte(kBusy + 2) = 1;
    imageByte(kError) = 1;
    imageByte(kPrompts) = 0x05;
    TF04_05* screen = openDestinations(s);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-did-disa-destination.png"));
}
