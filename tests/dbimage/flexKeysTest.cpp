/*
 * Tests the flexible key layer: the feature code table of each edition, the decoding of dialled
 * digits into the packed values built by flexKeyValue, and the labels shown for a feature and data
 * pair. findCode looks up a feature row by dialled text. numberPilotsAndOneStation builds a small
 * numbering plan that the label and digit tests read from. Tests that depend on numbering install
 * a blank image and then run that helper in each edition they check.
 */
#include "dbimage/flexKeys.h"

#include "dbimage/digitCodec.h"
#include "dbimage/numbering.h"
#include "dbimage/numberingTables.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/stationRecord.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const FeatureCodeRow* findCode(const std::string& dialled) {
    // Rows are matched on the number code of the text, scanned in table order; nullptr means the
    // edition has no such code.
    const uint16_t code = text_to_number_code(dialled);
    for (const FeatureCodeRow& row : FeatureCodeTable())
        if (row.code == code) return &row;
    return nullptr;
}

// Pilot numbers 501 and 502 for groups 1 and 2, station 503 on port 7, nothing else numbered.
void numberPilotsAndOneStation() {
    // Numbering entries after the station entries are cleared first, so only the two pilots set
    // below remain.
    for (int k = NO_OF_STNS() + 1; k < activeProfile().noOfNumberingEntries; ++k)
        set_real_log_num_code(k, kNoNumber);
    // 0x5A1 and 0x5A2 are the codes of 501 and 502, given to the first two entries of numbering
    // range 3.
    set_real_log_num_code(numberingRange(3).first, 0x5A1);
    set_real_log_num_code(numberingRange(3).first + 1, 0x5A2);
    // Every station entry is cleared. Entry 0 then gets 0, and entry 1 gets 503 (0x5A3) on port 7,
    // whose logical number is set to the same code.
    for (int i = 0; i <= NO_OF_STNS(); ++i)
        set_real_sta_num_entry(i, kNoNumber, 0);
    set_real_sta_num_entry(0, 0, 0);
    set_real_sta_num_entry(1, 0x5A3, 7);
    set_stn_logical_no(7, 0x5A3);
    FindLastCodeOfFeatureRanges();
}

} // namespace

TEST(FlexKeys, FeatureCodeTableOfEachEdition) {
    struct Case {
        Edition edition;
        size_t rows;
    };
    // These are the expected row counts per edition. Each table must also hold every code only
    // once.
    for (const Case& c : {Case{Edition::VOZU, 149},
                          {Edition::RIZO, 149},
                          {Edition::MUZO, 149},
                          {Edition::Office, 128},
                          {Edition::OKAZU, 148}}) {
        SCOPED_TRACE(editionName(c.edition));
        ScopedEdition scoped(c.edition);
        EXPECT_EQ(FeatureCodeTable().size(), c.rows);
        std::set<uint16_t> codes;
        for (const FeatureCodeRow& row : FeatureCodeTable())
            EXPECT_TRUE(codes.insert(row.code).second) << std::hex << row.code;
    }
    struct Row {
        Edition edition;
        const char* dialled;
        int feature, data1; // -1: no such row
    };
    // The same dialled code can differ by edition. "*5" is feature 168 in Office but absent in
    // VOZU, and "077" is 52/3 in VOZU but absent in Office.
    const Row rows[] = {
        {Edition::VOZU, "6*", 171, 0},    {Edition::VOZU, "0111", 137, 0},
        {Edition::VOZU, "#92", 125, 20},  {Edition::VOZU, "90", 21, 65535},
        {Edition::VOZU, "46", 241, 0},    {Edition::VOZU, "077", 52, 3},
        {Edition::VOZU, "*5", -1, -1},    {Edition::Office, "79", 57, 50},
        {Edition::Office, "091", 57, 65}, {Edition::Office, "*5", 168, 0},
        {Edition::Office, "#11", -1, -1}, {Edition::Office, "077", -1, -1},
        {Edition::OKAZU, "46", -1, -1},   {Edition::OKAZU, "*7", 169, 0},
        {Edition::OKAZU, "79", 125, 23},  {Edition::OKAZU, "078", -1, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(editionName(r.edition)) + " " + r.dialled);
        ScopedEdition scoped(r.edition);
        const FeatureCodeRow* row = findCode(r.dialled);
        ASSERT_EQ(row != nullptr, r.feature >= 0);
        if (!row) continue;
        EXPECT_EQ(row->feature, r.feature);
        EXPECT_EQ(row->data1, r.data1);
    }
}

TEST(FlexKeys, FeatureDigitsAndTwoDigitCodes) {
    ScopedEdition scoped(Edition::VOZU);
    const uint8_t one[] = {0x10};
    const uint8_t eleven[] = {0x11};
    const uint8_t oneZero[] = {0x1A};
    // ParseFeatureDigits takes packed digits and a count. A single "1" gives 0, while "10" (0x1A)
    // gives -1.
    EXPECT_EQ(ParseFeatureDigits(one, 1), 0) << "the beginning of 11";
    EXPECT_EQ(ParseFeatureDigits(eleven, 2), flexKeyValue(55, 0));
    EXPECT_EQ(ParseFeatureDigits(oneZero, 2), -1);

    struct Case {
        const char* text;
        int32_t value;
    };
    // ParseTwoDigitFeatureCode takes exactly two characters. "01" gives 0, like the incomplete "1"
    // above, while "1", "123" and "7F" give -1. A found code yields flexKeyValue of its feature
    // and data1, as "0#" gives feature 57 with data1 27.
    const Case cases[] = {
        {"11", flexKeyValue(55, 0)},
        {"73", flexKeyValue(52, 0)},
        {"0#", flexKeyValue(57, 27)},
        {"12", -1}, // Feature 11 goes on no button
        {"01", 0},
        {"1", -1},
        {"123", -1},
        {"7F", -1},
        {"46", flexKeyValue(241, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseTwoDigitFeatureCode(c.text), c.value) << c.text;

    // The inner ScopedEdition switches to OKAZU until the test ends, and there "46" has no row.
    ScopedEdition okazu(Edition::OKAZU);
    EXPECT_EQ(ParseTwoDigitFeatureCode("46"), -1);
    EXPECT_EQ(ParseTwoDigitFeatureCode("*5"), -1) << "Feature 168 goes on no button";
}

TEST(FlexKeys, DialledDigitsKeepTheButtonFunctions) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    numberPilotsAndOneStation();
    // The pilot 502 decodes to feature 17, with the group number 2 as data1.
    EXPECT_EQ(ParseFlexKeyDigits("502"), flexKeyValue(17, 2));
    // Packed "503" with a count of 3 is analysed as a station key, feature 16 on port 7, yet
    // ParseFlexKeyDigits refuses the same text.
    const uint8_t station[] = {0x5A, 0x30};
    ASSERT_EQ(AnalyseDialledNumber(station, 3), flexKeyValue(16, 7));
    EXPECT_EQ(ParseFlexKeyDigits("503"), -1) << "a station key is no dialled function";
    EXPECT_EQ(ParseFlexKeyDigits(""), -1);
    EXPECT_EQ(ParseFlexKeyDigits("5021234567890"), -1) << "12 digits at most are analysed";
}

TEST(FlexKeys, LabelsOfEachEdition) {
    struct Case {
        Edition edition;
        uint16_t feature, data1;
        const char* label; // nullptr: no label written
    };
    // Labels depend on the edition and on the fixture numbering. Features 17 and 241 show 502 and
    // 503 from numberPilotsAndOneStation. The internal all-call page uses data1 36 in VOZU, 16 in
    // MUZO and 11 in Office. OKAZU gives " EMPTY" for 241, where VOZU names the station.
    const Case cases[] = {
        {Edition::VOZU, 0, 0, " EMPTY"},
        {Edition::VOZU, 16, 3, " EMPTY"},
        {Edition::VOZU, 17, 2, " HUNT PILOT 502"},
        {Edition::VOZU, 114, 2, "  ACD STATS 502"},
        {Edition::VOZU, 22, 12, " SAVE NUMBER REDIAL"},
        {Edition::VOZU, 51, 2, nullptr},
        {Edition::VOZU, 54, 3, " EMPTY"},
        {Edition::VOZU, 57, 2, " USER KEY"},
        {Edition::VOZU, 57, 46, " DID CALL WAIT "},
        {Edition::VOZU, 57, 59, " Call Log Display"},
        {Edition::VOZU, 68, 5, " INT PAGE #5"},
        {Edition::VOZU, 68, 36, " INT ALL CALL PAGE"},
        {Edition::VOZU, 68, 38, " EXT PAGE #2"},
        {Edition::VOZU, 68, 40, " EXT ALL CALL PAGE"},
        {Edition::VOZU, 68, 41, " ALL CALL PAGE"},
        {Edition::VOZU, 107, 3, " DOOR OPEN 3"},
        {Edition::VOZU, 118, 2, " CALL PARK 02"},
        {Edition::VOZU, 118, 12, " CALL PARK 12"},
        {Edition::VOZU, 120, 3, nullptr},
        {Edition::VOZU, 125, 0, " CHECK IN"},
        {Edition::VOZU, 125, 20, " SET CALL FWD"},
        {Edition::VOZU, 125, 21, nullptr},
        {Edition::VOZU, 191, 5, " EXEC DND"},
        {Edition::VOZU, 191, 0, " ATD DND"},
        {Edition::VOZU, 199, 3, " EMPTY  "},
        {Edition::VOZU, 200, 4, " CONF ROOM NO 4 "},
        {Edition::VOZU, 211, 0x101, " DISA RESTRICTION"},
        {Edition::VOZU, 211, 2, " DID RESTRICTION"},
        {Edition::VOZU, 241, 7, " CALL FOR STA 503"},
        {Edition::MUZO, 68, 16, " INT ALL CALL PAGE"},
        {Edition::MUZO, 68, 18, " EXT PAGE #2"},
        {Edition::MUZO, 68, 20, " EXT ALL CALL PAGE"},
        {Edition::MUZO, 68, 21, " ALL CALL PAGE"},
        {Edition::Office, 68, 11, " INT ALL CALL PAGE"},
        {Edition::Office, 68, 12, " EXT PAGE #1"},
        {Edition::Office, 68, 13, " ALL CALL PAGE"},
        {Edition::Office, 68, 14, " INT PAGE #14"},
        {Edition::Office, 125, 0, " EMPTY"},
        {Edition::Office, 125, 30, " EMPTY"},
        {Edition::Office, 191, 5, " EXEC DND"},
        {Edition::OKAZU, 125, 0, " CHECK IN"},
        {Edition::OKAZU, 191, 5, " ATD DND"},
        {Edition::OKAZU, 211, 1, " DID RESTRICTION"},
        {Edition::OKAZU, 241, 7, " EMPTY"},
        {Edition::OKAZU, 57, 59, " USER KEY"},
    };
    // Each edition gets a fresh blank image and numbering, and only its own rows are run.
    for (Edition edition : {Edition::VOZU, Edition::MUZO, Edition::Office, Edition::OKAZU}) {
        ScopedEdition scoped(edition);
        installBlankImage();
        numberPilotsAndOneStation();
        for (const Case& c : cases) {
            if (c.edition != edition) continue;
            SCOPED_TRACE(std::string(editionName(edition)) + " " + std::to_string(c.feature) + "/" +
                         std::to_string(c.data1));
            const std::optional<std::string> label = FlexKeyLabel(c.feature, c.data1);
            // value_or turns a missing label into "(none)", so an empty optional matches a row
            // whose label is nullptr.
            EXPECT_EQ(label.value_or("(none)"), c.label ? c.label : "(none)");
        }
    }
}

TEST(FlexKeys, FormatLeavesTheBufferWhereNoLabelIsWritten) {
    ScopedEdition scoped(Edition::MUZO);
    installBlankImage();
    const StationId station{3, 0};
    // Button 1 holds feature 51 with data1 2, which writes no label, and button 2 holds a call
    // park key.
    set_pstn_flex_btn_feature(station, 1, 51);
    set_pstn_flex_btn_data1(station, 1, 2);
    set_pstn_flex_btn_feature(station, 2, 118);
    set_pstn_flex_btn_data1(station, 2, 2);
    std::string label = "kept";
    // When there is no label, FormatFlexKeyLabel returns false and leaves the caller's text as it
    // was.
    EXPECT_FALSE(FormatFlexKeyLabel(station, 1, label));
    EXPECT_EQ(label, "kept");
    EXPECT_TRUE(FormatFlexKeyLabel(station, 2, label));
    EXPECT_EQ(label, " CALL PARK 02");
    // Button 49 was never set on the blank image, and it still formats as " EMPTY" with true.
    EXPECT_TRUE(FormatFlexKeyLabel(station, 49, label)) << "a button without owner";
    EXPECT_EQ(label, " EMPTY");
}
