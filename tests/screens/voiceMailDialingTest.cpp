// The Voice Mail Dialing Table screen through its real form: nine situations with a prefix and a
// suffix each, the ninth without a suffix.
#include "screens/groups_routing/U07_14.h"

#include "dbimage/digitCodec.h"
#include "dbimage/systemTables.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const QString kVoiceMailDialingPrefix =
    QStringLiteral("[Message] Vocie Mail Dialing Table  (PGM234) ");

// Seven bytes of a pause-form digit string.
std::string dialBytes(const char* text) {
    std::string bytes(7, '\0');
    text_to_pause_digit_string(text, {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()}, 12);
    return bytes;
}

} // namespace

TEST(VoiceMailDialingTable, ShowsTheSituationsAndTheirStrings) {
    StationShell s;
    set_tbl_vm_outpulse_prefix(1, dialBytes("*8P1"));
    set_tbl_vm_outpulse_suffix(8, dialBytes("#D"));
    set_tbl_vm_outpulse_prefix(9, dialBytes("F0"));
    set_tbl_vm_outpulse_suffix(9, dialBytes("77"));
    auto* screen = s.openScreen<TF07_14>(714);
    ASSERT_NE(screen, nullptr);
    auto* grid = screen->component<StringGrid>("StringGrid1");
    EXPECT_EQ(grid->rowCount(), 9);
    EXPECT_EQ(grid->cell(0, 0), "Voice Mail 1(Put)");
    EXPECT_EQ(grid->cell(0, 8), "Voice Mail 9(Disconnect)");
    EXPECT_EQ(grid->cell(1, 0), "*8P1");
    EXPECT_EQ(grid->cell(2, 7), "#D");
    EXPECT_EQ(grid->cell(1, 8), "F0");
    EXPECT_EQ(grid->cell(2, 8), "( Not Used )");
    // Every row is in sight at the form's size.
    EXPECT_LE(grid->cellRect(2, 8).bottom(), grid->viewport()->geometry().bottom());
}

// Lower case is taken as upper case; an over-long or foreign text is refused and the other
// cell of its row still written; an emptied cell clears; the ninth row's suffix is not written.
TEST(VoiceMailDialingTable, UpdateWritesEachAcceptedString) {
    StationShell s;
    set_tbl_vm_outpulse_prefix(4, dialBytes("99"));
    set_tbl_vm_outpulse_suffix(5, dialBytes("55"));
    auto* screen = s.openScreen<TF07_14>(714);
    auto* grid = screen->component<StringGrid>("StringGrid1");
    editCell(grid, 1, 0, "p123");
    editCell(grid, 1, 1, "1234567890123");
    editCell(grid, 2, 1, "#5");
    editCell(grid, 1, 2, "12E");
    editCell(grid, 2, 2, "123456789012");
    editCell(grid, 1, 3, "");
    editCell(grid, 2, 4, "5 5");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({kVoiceMailDialingPrefix + "Prefix digit range error",
                           kVoiceMailDialingPrefix + "Prefix digit error",
                           kVoiceMailDialingPrefix + "Suffix digit error",
                           kVoiceMailDialingPrefix + "Update Fail"}));
    expectOnlyChanges(before, [] {
        set_tbl_vm_outpulse_prefix(1, dialBytes("P123"));
        set_tbl_vm_outpulse_suffix(2, dialBytes("#5"));
        set_tbl_vm_outpulse_suffix(3, dialBytes("123456789012"));
        set_tbl_vm_outpulse_prefix(4, std::string(7, '\0'));
    });
    // What shows after the Update is what is stored; the disconnect row has no suffix to type.
    EXPECT_EQ(grid->cell(1, 0), "P123");
    editCell(grid, 2, 8, "123");
    EXPECT_EQ(grid->cell(2, 8), "( Not Used )");
    screen->RefreshBtnClick();
    EXPECT_EQ(grid->cell(1, 0), "P123");
}

// A string changed, written, then typed back is written again: untouched means "shows what is
// stored now". A refused string is refused on every Update; an Update with nothing edited writes
// nothing.
TEST(VoiceMailDialingTable, StringsTypedBackAfterAnUpdateAreWritten) {
    struct Case {
        int col;
        const char* other;
        const char* error; // empty: written
    } const cases[] = {{1, "88", ""}, {2, "", ""}, {1, "12E", "Prefix digit error"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " " + c.other);
        StationShell s;
        set_tbl_vm_outpulse_prefix(4, dialBytes("99"));
        set_tbl_vm_outpulse_suffix(4, dialBytes("55"));
        auto* screen = s.openScreen<TF07_14>(714);
        auto* grid = screen->component<StringGrid>("StringGrid1");
        const QString stored = grid->cell(c.col, 3);
        expectEditAndUndo(s, screen,
                          {.prefix = kVoiceMailDialingPrefix,
                           .error = c.error,
                           .edit = [&] { editCell(grid, c.col, 3, c.other); },
                           .putBack = [&] { editCell(grid, c.col, 3, stored); }});
    }
}

// A stored string of 13 or 14 digits, more than one may hold, shows whole and is refused though
// untouched; emptying its cell clears it.
TEST(VoiceMailDialingTable, LongerStoredStringsShowWholeAndAreRefused) {
    struct Case {
        int col;
        std::string bytes;
        const char* shown;
        const char* error;
    } const cases[] = {
        {1,
         {0x12, 0x34, 0x56, 0x78, char(0x9A), 0x12, 0x34},
         "12345678901234",
         "Prefix digit range error"},
        {2,
         {0x12, 0x34, 0x56, 0x78, char(0x9A), 0x12, char(0xB0)},
         "123456789012*",
         "Suffix digit range error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        StationShell s;
        if (c.col == 1)
            set_tbl_vm_outpulse_prefix(3, c.bytes);
        else
            set_tbl_vm_outpulse_suffix(3, c.bytes);
        auto* screen = s.openScreen<TF07_14>(714);
        auto* grid = screen->component<StringGrid>("StringGrid1");
        EXPECT_EQ(grid->cell(c.col, 2), c.shown);
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen),
                  QStringList({kVoiceMailDialingPrefix + c.error,
                               kVoiceMailDialingPrefix + "Update Fail"}));
        EXPECT_EQ(imageBytes(), before);
        editCell(grid, c.col, 2, "");
        EXPECT_EQ(updateMessages(s, screen), QStringList{kVoiceMailDialingPrefix + "Update OK"});
        expectOnlyChanges(before, [&c] {
            if (c.col == 1)
                set_tbl_vm_outpulse_prefix(3, std::string(7, '\0'));
            else
                set_tbl_vm_outpulse_suffix(3, std::string(7, '\0'));
        });
    }
}

// Bytes after a string's end stay as stored while its cell is untouched.
TEST(VoiceMailDialingTable, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 714}); }
