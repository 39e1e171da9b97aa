/*
 * Tests the validators on text and on the image: ValidateDigitInput's single logged reason, the
 * character-class predicates, the lookup of a port by its logical number, and the
 * executive/secretary loop check. Tests that read station or table data install a blank image
 * under their edition first.
 */
#include "dbimage/validators.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemTables.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

TEST(Validators, ValidateDigitInputLogsOneReasonAtLevelOne) {
    ScopedEdition scoped(Edition::VOZU);
    struct Case {
        const char* text;
        int maxLength;
        int kind;
        int language;
        int result;
        const char* message; // nullptr: nothing logged
    };
    // The length check comes before the character check: "12345" fails on length, while "" fails
    // as a Digit Error. Language 1 gives the Korean text only for the digit error; the range error
    // stays in English.
    const Case cases[] = {
        {"12345", 4, kDigitsOnly, 0, 0, "Station Digit range error"},
        {"12a", 4, kDigitsOnly, 0, 0, "Station Digit Error"},
        {"12a", 4, kDigitsOnly, 1, 0, "Station 디지트 에러"},
        {"", 4, kDigitsOnly, 0, 0, "Station Digit Error"},
        {"*9#", 4, kDialDigits, 0, 1, nullptr},
        {"*9", 4, kDigitsOnly, 0, 0, "Station Digit Error"},
        {"9D", 4, kDialDigits, 0, 0, "Station Digit Error"},
        {"abc", 4, kAnyChars, 0, 1, nullptr},
        {"abcde", 4, kAnyChars, 1, 0, "Station Digit range error"}, // not from the catalogue
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RecordingReporter reporter;
        reporter.language = c.language;
        // Returns 1 on acceptance and 0 on refusal. An accepted text logs nothing; a refused one
        // logs exactly one message at LogError.
        EXPECT_EQ(ValidateDigitInput(reporter, c.text, c.maxLength, c.kind, "Station"), c.result);
        if (c.message) {
            EXPECT_EQ(reporter.entries, (std::vector<RecordingReporter::Entry>{
                                            {RecordingReporter::Message, LogError, c.message}}));
        } else {
            EXPECT_TRUE(reporter.entries.empty());
        }
    }
}

TEST(Validators, TextAndBufferTests) {
    EXPECT_EQ(IsDigitText("123"), 1);
    EXPECT_EQ(IsDigitText("12a"), 0) << "the last character counts";
    EXPECT_EQ(IsDigitText(""), 0);
    EXPECT_EQ(IsDialText("*9#"), 1);
    EXPECT_EQ(IsDialText(""), 0);
    // With length 0, the dial test accepts while the digit test refuses, and a null buffer is
    // refused.
    EXPECT_EQ(IsDialBuffer("x", 0), 1);
    EXPECT_EQ(IsDigitBuffer("x", 0), 0);
    EXPECT_EQ(IsDialBuffer(nullptr, 0), 0);
    EXPECT_EQ(IsDigitsOrInSet("12.5", 4, ".", 1), 1);
    EXPECT_EQ(IsDigitsOrInSet("12a", 3, ".", 1), 0);
    // Without a set, "." is refused when the fourth argument is 1.
    EXPECT_EQ(IsDigitsOrInSet("12.", 3, nullptr, 1), 0);
    EXPECT_EQ(IsDigitsOrInSet("12", 2, nullptr, 0), 1);
    EXPECT_EQ(IsFlagSet(0x40), 1);
    EXPECT_EQ(IsFlagSet(0), 0);

    ScopedEdition scoped(Edition::RIZO);
    // RIZO group numbers run from 1 to 24.
    EXPECT_TRUE(IsGroupNumber(24));
    EXPECT_FALSE(IsGroupNumber(25));
    EXPECT_FALSE(IsGroupNumber(0));
}

TEST(Validators, FindPortByNumberTakesTheHighestPortAndNeverAnUnnumberedOne) {
    ScopedEdition scoped(Edition::MUZO);
    installBlankImage();
    // Every port is marked as unnumbered first, so that only the ports set below can match.
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        set_stn_logical_no(port, 0xFFFF);
    set_stn_logical_no(12, 0x1A5);
    set_stn_logical_no(30, 0x1A5);
    set_stn_logical_no(40, 0x2A1);
    set_stn_logical_no(41, 0);

    struct Case {
        const char* text;
        uint16_t port; // 0: none found
    };
    // "105" matches ports 12 and 30, and the higher port wins. Texts that are empty, non-numeric,
    // too long, zero-padded or equal to the unnumbered value find nothing.
    const Case cases[] = {{"105", 30}, {"201", 40}, {"", 0},      {"FFFF", 0},
                          {"1x", 0},   {"999", 0},  {"10500", 0}, {"0105", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // 77 is a sentinel for checking that a failed lookup leaves the output untouched.
        uint16_t port = 77;
        EXPECT_EQ(FindPortByNumberText(c.text, &port), c.port ? 1 : 0);
        EXPECT_EQ(port, c.port ? c.port : 77) << "nothing written when none is found";
    }
    EXPECT_EQ(FindPortByNumber(0xFFFF), 0);
    EXPECT_EQ(FindPortByNumber(0), 0) << "the empty number names no station";
    // FindPortByNumber returns 1 when the number is found, not the port.
    EXPECT_EQ(FindPortByNumber(0x2A1), 1);
}

// CheckExecSecLoop returns 0 when following the exec→sec pairs from exec reaches sec. For example,
// 7→3→4→5→9 reaches 9, so 7/9 gives 0, while 4 leads only to 5 and 9, so 4/3 gives 1.
TEST(Validators, CheckExecSecLoopFollowsThePairs) {
    ScopedEdition scoped(Edition::Office); // 6 pairs
    installBlankImage();
    const std::pair<uint16_t, uint16_t> pairs[] = {{3, 4}, {4, 5}, {7, 3}, {5, 9}};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(set_tbl_exec_sec_exec(i, pairs[i].first), 1);
        ASSERT_EQ(set_tbl_exec_sec_sec(i, pairs[i].second), 1);
    }
    struct Case {
        uint16_t exec, sec;
        int result;
    };
    const Case cases[] = {
        {8, 8, 1}, // nobody's executive
        {3, 5, 0}, {3, 9, 0}, {4, 3, 1}, {9, 3, 1}, {5, 3, 1}, {7, 9, 0}, {3, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckExecSecLoop(c.exec, c.sec), c.result) << c.exec << "/" << c.sec;

    EXPECT_EQ(set_tbl_exec_sec_exec(6, 1), 0) << "beyond the edition's six pairs";
    EXPECT_EQ(get_tbl_exec_sec_exec(6), 0);
    // 29 is refused as a secretary because no such port exists in the Office edition.
    EXPECT_EQ(set_tbl_exec_sec_sec(0, 29), 0) << "no port";
}
