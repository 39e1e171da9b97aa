// The Flexible DID Conversion Table through its real form: the bytes of the ring modes, the
// reroute record and the name, the refusals of the ring modes and the reroute, the index and
// the older KAZU form.
#include "screens/groups_routing/U07_11.h"

#include "dbimage/destinationType.h"
#include "dbimage/numbering.h"
#include "dbimage/numberingTables.h"
#include "dbimage/stationGroup.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kDidConversionPrefix =
    QStringLiteral("[Message] Flexible DID Conversion Table  (PGM231) ");

QStringList didConversionLogged(std::initializer_list<const char*> texts) {
    return messageLines(kDidConversionPrefix, texts);
}

void setDidPilot(int group, const char* number) {
    set_real_log_num_code(numberingRange(kPilotRange).first + group - 1, numberCode(number));
    set_grp_hunt_type(group, kGrpUcd);
}

ComboBox* didTypeBox(TF07_11* s, int mode) {
    return s->component<ComboBox>(QString("ComboBox%1").arg(mode));
}
Edit* didValueEdit(TF07_11* s, int mode) {
    return s->component<Edit>(QString("Edit_%1").arg(mode));
}

TF07_11* openDidTable(StationShell& s, const QString& index) {
    auto* screen = s.openScreen<TF07_11>(711);
    if (!screen) return nullptr;
    typeInto(screen->component<Edit>("Edit_Index"), index);
    QTest::keyClick(screen->component<Edit>("Edit_Index"), Qt::Key_Return);
    return screen;
}

void enter(TF07_11* screen, int mode, const char* type, const char* value) {
    typeInto(didTypeBox(screen, mode), type);
    typeInto(didValueEdit(screen, mode), value);
}

} // namespace

// Every ring mode is a big-endian type word and value word; the reroute record a type byte and
// the big-endian value, after a pad byte that keeps its content in the padded editions.
TEST(DidConversion, StoredBytesOfTheModesTheRerouteAndTheName) {
    struct Case {
        Edition edition;
        size_t entry;   // Did_conv_table entry 7
        int modeAt;     // the day mode's place in the entry
        size_t lunch;   // lunch mode of entry 7
        size_t reroute; // reroute record of entry 7
        Bytes rerouteBytes;
    } const cases[] = {
        {Edition::VOZU,
         0x7658F + 26 * 7,
         13,
         0x301260 + 4 * 7,
         0x80734 + 3 * 7,
         {0x04, 0x00, 0x46}},
        {Edition::MUZO,
         0xB80A + 28 * 7,
         14,
         0xA86D0 + 4 * 7,
         0x14F8E + 4 * 7,
         {0x04, 0x5A, 0x00, 0x46}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        setDidPilot(2, "621");
        set_tbl_did_conv_name(7, std::string(13, 'x'));
        set_tbl_reroute_did(7, 0x5A5A5A5A);
        TF07_11* screen = openDidTable(s, "7");
        const Bytes before = imageBytes();
        typeInto(screen->component<Edit>("Edit_sysDidConvTblName"), "Front Desk!");
        enter(screen, 0, "Station", "105");
        enter(screen, 1, "Hunt Group", "621");
        enter(screen, 2, "System Speed", "250");
        enter(screen, 3, "DAWX", "0");
        enter(screen, 4, "DAWX Drop", "70");
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), didConversionLogged({"Update OK"}));
        Bytes name = {'F', 'r', 'o', 'n', 't', ' ', 'D', 'e', 's', 'k', '!', 0, 0};
        expectImageChanges(before, {{c.entry, name},
                                    {c.entry + c.modeAt, {0x00, 0x01, 0x00, 0x05}},
                                    {c.entry + c.modeAt + 4, {0x00, 0x02, 0x00, 0x02}},
                                    {c.entry + c.modeAt + 8, {0x00, 0x05, 0x00, 0xFA}},
                                    {c.lunch, {0x00, 0x03, 0x00, 0x00}},
                                    {c.reroute, c.rerouteBytes}});
        // Shown again as typed.
        screen->ToolButton1Click();
        EXPECT_EQ(didValueEdit(screen, 4)->text(), "70");
        EXPECT_EQ(didTypeBox(screen, 1)->text(), "Hunt Group");
        EXPECT_EQ(didValueEdit(screen, 1)->text(), "621");
    }
}

// Refused destinations keep their stored bytes; the others are still written.
TEST(DidConversion, RefusedDestinationsKeepTheirBytes) {
    struct Case {
        int mode;
        const char* type;
        const char* value;
        const char* error;
    } const cases[] = {
        {4, "DAWX", "0", "DAWX range error"},
        {4, "Internal Page", "1", "Reroute Ring Mode Error"},
        {0, "Net Number", "3300", "Net Number error"},
        {1, "Nowhere", "1", "Night Ring Mode Error"},
        {2, "CONF Room", "x", "CONF Room range error"},
        {4, "CONF Room", "5", "Reroute Ring Mode Error"}, // no item of the reroute's box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        StationShell s;
        setDidRingMode(12, 3, {3, 1});
        TF07_11* screen = openDidTable(s, "12");
        const Bytes before = imageBytes();
        enter(screen, c.mode, c.type, c.value);
        enter(screen, 3, "DAWX", "9");
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(3), didConversionLogged({c.error, "Update Fail"}));
        expectOnlyChanges(before, [] { setDidRingMode(12, 3, {3, 9}); });
    }
}

// The reroute row is laid out above the lunch row, but the modes are written, and refused, in
// their numbers' order.
TEST(DidConversion, RefusalsAreLoggedInTheModesOrder) {
    StationShell s;
    TF07_11* screen = openDidTable(s, "12");
    enter(screen, 4, "Internal Page", "1");
    enter(screen, 3, "DAWX", "99");
    enter(screen, 0, "CONF Room", "10");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(7), didConversionLogged({"CONF Room range error", "DAWX range error",
                                                 "Reroute Ring Mode Error", "Update Fail"}));
}

// A reroute record with a page kind shows no value; a mode whose kind the list does not name
// shows none; a KAZU all-call zone 2 shows no number, since "2" stores 3: each is refused though
// untouched. Bytes after a name's end stay.
TEST(DidConversion, ShownRerouteAndRefusedUntouchedModes) {
    StationShell s(Edition::Office);
    setDidReroute(3, {kDestInternalPage, 4});
    setDidRingMode(3, 0, {kDestAllCallPage, 2});
    setDidRingMode(3, 1, {0x1234, 5});
    setDidRingMode(3, 2, {kDestAllCallPage, 3});
    set_tbl_did_conv_name(3, std::string("AB\0junk\0\0\0\0\0\0", 13));
    TF07_11* screen = openDidTable(s, "3");
    EXPECT_EQ(didTypeBox(screen, 4)->text(), "Internal Page");
    EXPECT_EQ(didValueEdit(screen, 4)->text(), "");
    EXPECT_EQ(didValueEdit(screen, 0)->text(), "");
    EXPECT_EQ(didTypeBox(screen, 1)->text(), "");
    EXPECT_EQ(didValueEdit(screen, 2)->text(), "2");
    EXPECT_EQ(screen->component<Edit>("Edit_sysDidConvTblName")->text(), "AB");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(7), didConversionLogged({"All Page range error", "Night Ring Mode Error",
                                                 "Reroute Ring Mode Error", "Update Fail"}));
    expectOnlyChanges(before, [] {});
}

// A stored name too long for the field is refused though untouched; an emptied type box keeps
// the mode's kind, shows it again and reads the value beside it as that kind's; "N/A" takes no
// value.
TEST(DidConversion, StoredNameAndEmptiedKinds) {
    StationShell s;
    set_tbl_did_conv_name(5, std::string(13, 'x'));
    setDidRingMode(5, 2, {kDestDawx, 9});
    TF07_11* screen = openDidTable(s, "5");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3), didConversionLogged({"Name Error", "Update Fail"}));
    expectOnlyChanges(before, [] {});

    typeInto(screen->component<Edit>("Edit_sysDidConvTblName"), "AB");
    typeInto(didTypeBox(screen, 2), "");
    typeInto(didValueEdit(screen, 2), "5");
    typeInto(didTypeBox(screen, 1), "N/A");
    EXPECT_FALSE(didValueEdit(screen, 1)->isEnabled());
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), didConversionLogged({"Update OK"}));
    expectOnlyChanges(before, [] {
        set_tbl_did_conv_name(5, std::string("AB\0\0\0\0\0\0\0\0\0\0\0", 13));
        setDidRingMode(5, 2, {kDestDawx, 5});
        setDidRingMode(5, 1, {kDestNone, 0});
    });
    EXPECT_EQ(didTypeBox(screen, 2)->text(), "DAWX");

    // "N/A" put back into its emptied box takes no value again.
    typeInto(didTypeBox(screen, 1), "");
    clickOn(screen->updateButton());
    EXPECT_EQ(didTypeBox(screen, 1)->text(), "N/A");
    EXPECT_FALSE(didValueEdit(screen, 1)->isEnabled());
}

// A value typed under an emptied type box whose kept kind takes no value ("N/A", or a kind without
// a name) is refused by the box and nothing of its mode is written; the modes after it still are.
TEST(DidConversion, ValueUnderAnEmptiedBoxOfAKindWithoutValueIsRefused) {
    StationShell s;
    setDidRingMode(6, 0, {kDestNone, 77}); // "N/A" keeps a value it does not show
    setDidRingMode(6, 1, {40, 1234});
    setDidRingMode(6, 2, {kDestDawx, 8});
    TF07_11* screen = openDidTable(s, "6");
    const Bytes before = imageBytes();
    typeInto(didTypeBox(screen, 0), "");
    ASSERT_TRUE(didValueEdit(screen, 0)->isEnabled());
    typeInto(didValueEdit(screen, 0), "299");
    typeInto(didValueEdit(screen, 1), "5");
    typeInto(didTypeBox(screen, 2), "");
    typeInto(didValueEdit(screen, 2), "9");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(5),
              didConversionLogged({"Day Ring Mode Error", "Night Ring Mode Error", "Update Fail"}));
    expectOnlyChanges(before, [] { setDidRingMode(6, 2, {kDestDawx, 9}); });
    EXPECT_EQ(didTypeBox(screen, 0)->text(), "");
    EXPECT_EQ(didValueEdit(screen, 0)->text(), "299");
}

// A stored destination out of its kind's range, or a kind the reroute does not offer, is refused
// though untouched, and nothing is written; choosing "N/A" in its kind box clears it.
TEST(DidConversion, UntouchedModesOutOfRangeAreRefusedAndClearedByNone) {
    struct Case {
        int mode;
        Destination stored;
        const char* error;
    } const cases[] = {
        {0, {kDestDawx, 71}, "DAWX range error"},
        {2, {kDestStation, 0}, "Station Number error"},
        {4, {kDestDawx, 0}, "DAWX range error"},
        {4, {kDestInternalPage, 4}, "Reroute Ring Mode Error"},
        {4, {kDestConfRoom, 5}, "Reroute Ring Mode Error"},
        {3, {kDestHuntGroup, 257}, "Hunt Group error"}, // no group, though its low byte is one
        {1, {0x1234, 5}, "Night Ring Mode Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.error) + " in mode " + std::to_string(c.mode));
        StationShell s;
        setDidPilot(1, "620");
        const auto store = [&c](Destination d) {
            if (c.mode == 4)
                setDidReroute(8, d);
            else
                setDidRingMode(8, c.mode, d);
        };
        store(c.stored);
        TF07_11* screen = openDidTable(s, "8");
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(3), didConversionLogged({c.error, "Update Fail"}));
        expectOnlyChanges(before, [] {});

        chooseComboItem(didTypeBox(screen, c.mode), 0);
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), didConversionLogged({"Update OK"}));
        expectOnlyChanges(before, [&store] { store({kDestNone, 0}); });
    }
}

// "N/A" left as shown, or stepped away and back with the keys, keeps the value stored beside it;
// "N/A" chosen again from the list stores none.
TEST(DidConversion, NoneChosenAgainStoresNone) {
    StationShell s;
    setDidRingMode(4, 0, {kDestNone, 77});
    setDidRingMode(4, 1, {kDestNone, 78});
    setDidReroute(4, {kDestNone, 79});
    TF07_11* screen = openDidTable(s, "4");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    expectOnlyChanges(before, [] {});

    chooseComboItem(didTypeBox(screen, 0), 0);
    focusOn(didTypeBox(screen, 4));
    QTest::keyClick(didTypeBox(screen, 4), Qt::Key_Down);
    QTest::keyClick(didTypeBox(screen, 4), Qt::Key_Up);
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), didConversionLogged({"Update OK"}));
    expectOnlyChanges(before, [] { setDidRingMode(4, 0, {kDestNone, 0}); });
}

// A value changed, written, then typed back is written again: untouched means "shows what the
// entry stores now". A refused value is refused on every Update; an Update with nothing edited
// writes nothing.
TEST(DidConversion, ValuesTypedBackAfterAnUpdateAreWritten) {
    struct Case {
        const char* edit;
        const char* other;
        const char* error; // empty: written
    } const cases[] = {
        {"Edit_sysDidConvTblName", "SALES", ""},
        {"Edit_2", "9", ""},
        {"Edit_4", "71", "DAWX range error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.other);
        StationShell s;
        set_tbl_did_conv_name(6, std::string("DESK\0\0\0\0\0\0\0\0\0", 13));
        setDidRingMode(6, 2, {3, 5});
        setDidReroute(6, {3, 8});
        TF07_11* screen = openDidTable(s, "6");
        auto* edit = screen->component<Edit>(c.edit);
        const QString stored = edit->text();
        expectEditAndUndo(s, screen,
                          {.prefix = kDidConversionPrefix,
                           .error = c.error,
                           .edit = [&] { typeInto(edit, c.other); },
                           .putBack = [&] { typeInto(edit, stored); }});
    }
}

// A station renumbered in another window after Refresh: an Update with nothing changed keeps the
// mode's port, though the number shown now names another.
TEST(DidConversion, ARenumberedStationKeepsItsMode) {
    StationShell s;
    setDidRingMode(6, 1, {kDestStation, 2});
    TF07_11* screen = openDidTable(s, "6");
    ASSERT_EQ(didValueEdit(screen, 1)->text(), numberOf(2));
    set_stn_logical_no(2, numberCode("2000"));
    set_stn_logical_no(7, numberCode(numberOf(2)));
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), didConversionLogged({"Update OK"}));
    expectOnlyChanges(before, [] {});
}

// The index: emptied after an entry was shown, refused by Update; empty at Refresh, no entry
// shown (nothing of the one shown before) and nothing to write; the up-down wraps except in the
// older KAZU form.
TEST(DidConversion, TableIndex) {
    {
        StationShell s;
        set_tbl_did_conv_name(1, std::string("One\0\0\0\0\0\0\0\0\0\0", 13));
        setDidRingMode(1, 0, {kDestDawx, 12});
        TF07_11* screen = openDidTable(s, "1");
        ASSERT_EQ(didValueEdit(screen, 0)->text(), "12");
        typeInto(screen->component<Edit>("Edit_Index"), "");
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(3), didConversionLogged({"Table Index range error", "Update Fail"}));
        screen->ToolButton1Click();
        EXPECT_EQ(s.lastLog(1), didConversionLogged({"Table Index error"}));
        EXPECT_EQ(screen->component<Edit>("Edit_sysDidConvTblName")->text(), "");
        EXPECT_EQ(didTypeBox(screen, 0)->text(), "");
        EXPECT_EQ(didValueEdit(screen, 0)->text(), "");
        EXPECT_FALSE(screen->updateButton()->enabled());
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), didConversionLogged({"Table Index error"}));
        expectOnlyChanges(before, [] {});
    }
    for (const auto& [edition, after] :
         {std::pair{Edition::VOZU, "0"}, std::pair{Edition::OKAZU, "999"}}) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        set_tbl_did_conv_name(0, std::string("Zero\0\0\0\0\0\0\0\0\0", 13));
        TF07_11* screen = openDidTable(s, "999");
        screen->component<UpDown>("UpDown1")->step(UpDown::Up);
        EXPECT_EQ(screen->component<Edit>("Edit_Index")->text(), after);
        EXPECT_EQ(screen->component<Edit>("Edit_sysDidConvTblName")->text(),
                  QString(after) == "0" ? "Zero" : "");
    }
}

// The older KAZU form has no lunch: its fourth row is the reroute record, with seven kinds.
TEST(DidConversion, OlderFormRerouteIsModeThree) {
    StationShell s(Edition::OKAZU);
    TF07_11* screen = openDidTable(s, "5");
    EXPECT_EQ(screen->component<ComboBox>("ComboBox4"), nullptr);
    EXPECT_EQ(didTypeBox(screen, 3)->itemCount(), 7);
    const Bytes before = imageBytes();
    enter(screen, 3, "DAWX Drop", "3");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), didConversionLogged({"Update OK"}));
    expectImageChanges(before, {{0xF412 + 4 * 5, {0x04, 0x00, 0x00, 0x03}}});
}

TEST(DidConversion, RoundTripKeepsEveryByte) {
    for (const char* index : {"0", "999"})
        expectRoundTripEverywhere({.code = 711, .pick = [index](ProgrammingScreen& screen) {
                                       screen.component<Edit>("Edit_Index")->setText(index);
                                   }});
}

// A picture for a person to look at (docs/ keeps a copy).
TEST(DidConversion, RenderOffscreen) {
    StationShell s;
    set_tbl_did_conv_name(1, std::string("Front Desk\0\0\0", 13));
    setDidRingMode(1, 0, {kDestStation, 5});
    setDidRingMode(1, 1, {kDestDawx, 12});
    setDidRingMode(1, 2, {kDestSystemSpeed, 250});
    setDidReroute(1, {kDestDawxDrop, 3});
    auto* screen = openDidTable(s, "1");
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-did-conversion.png"));
}
