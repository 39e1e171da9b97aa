/*
 * Exercises the numbering logic over the image: per-edition range layout, the heap sorts, the
 * duplicate search, the digit analysis table, the sorted-number port lookup, the feature range
 * bounds, dialled-number analysis, the networking plan, plan-code checks and forward chains. Each
 * test chooses its edition with ScopedEdition before installing a blank image. State is then built
 * with writeStationNumbers and applyDefaults, which write numbers and their derived tables the way
 * the numbering screen does. Analysis results are compared as flexKeyValue pairs of feature and
 * data. A prefix of longer numbers gives 0, and digits matching nothing give -1.
 */
#include "dbimage/numbering.h"
#include "dbimage/defaultNumbers.h"
#include "dbimage/digitCodec.h"
#include "dbimage/netRecord.h"
#include "dbimage/numberingTables.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "tests/dbimage/imageBytes.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/numbering.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

TEST(Numbering, RangesAndTablesOfEveryEdition) {
    struct Case {
        Edition edition;
        int featureTable, digitAnalysis; // absolute offsets
    };
    // VOZU's gap is 0x80534 − 0x8034A = 490 bytes, which is 2 × (846 − 600 − 1): one word for each
    // entry after the stations.
    const Case cases[] = {{Edition::VOZU, 0x8034A, 0x80534},
                          {Edition::RIZO, 0x34494, 0x3464E},
                          {Edition::MUZO, 0x14C8C, 0x14D8E},
                          {Edition::Office, 0xE328, 0xE3EE},
                          {Edition::OKAZU, 0xF14C, 0xF212}};
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        ScopedEdition scoped(c.edition);
        const BuildProfile& p = activeProfile();
        // The ranges tile the entries. Range 0 is ports 1..NO_OF_STNS, each later range starts one
        // past the previous last, range 3 is as long as the station groups, and range 5 ends just
        // before the single features.
        EXPECT_EQ(numberingRange(0).first, 1);
        EXPECT_EQ(numberingRange(0).last, NO_OF_STNS());
        EXPECT_EQ(numberingRange(3).last - numberingRange(3).first + 1, NO_OF_STN_GRP());
        for (int r = 1; r <= kFeatureRangeCount; ++r)
            EXPECT_EQ(numberingRange(r).first, numberingRange(r - 1).last + 1);
        EXPECT_EQ(numberingRange(5).last + 1, p.firstSingleFeatureIndex);
        // The feature table ends where the digit analysis table begins.
        EXPECT_EQ(c.featureTable + 2 * (p.noOfNumberingEntries - NO_OF_STNS() - 1),
                  c.digitAnalysis);
        // vozuFeatureIndex is 0 for one past the last entry and for the entry just before the
        // single features. The first single feature maps to 805 in every edition.
        EXPECT_NE(vozuFeatureIndex(p.noOfNumberingEntries - 1), 0);
        EXPECT_EQ(vozuFeatureIndex(p.noOfNumberingEntries), 0);
        EXPECT_EQ(vozuFeatureIndex(p.firstSingleFeatureIndex), 805);
        EXPECT_EQ(vozuFeatureIndex(p.firstSingleFeatureIndex - 1), 0);
    }
}

TEST(Numbering, HeapSortsKeepTheirOrderOfEqualEntries) {
    // Entry 0 stays where it is. Ports 2 and 4 share 0x11, and ports 1 and 3 share 0x12. One of
    // each pair keeps the number and the other becomes 0xFFFF right behind it, so this sort does
    // not move repeats to the end.
    std::vector<StationNumberEntry> stations = {{0, 0}, {0x12, 1}, {0x11, 2}, {0x12, 3}, {0x11, 4}};
    SortStationNumberTable(stations);
    const std::vector<std::pair<uint16_t, uint16_t>> expected = {
        {0, 0}, {0x11, 2}, {0xFFFF, 4}, {0x12, 3}, {0xFFFF, 1}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(stations[i].number, expected[i].first) << i;
        EXPECT_EQ(stations[i].port, expected[i].second) << i;
    }

    std::vector<StationNumberEntry> triple = {{0, 0}, {0x5, 1}, {0x5, 2}, {0x5, 3}, {0x3, 4}};
    SortStationNumberTable(triple);
    int fives = 0;
    for (const StationNumberEntry& e : triple)
        fives += e.number == 0x5;
    EXPECT_EQ(fives, 1) << "only the first of three equal numbers stays";

    struct Case {
        std::vector<uint16_t> codes;
        int result;
    };
    // SortNumberTable returns 1 for distinct codes and 0 on a repeat. Repeated 0xFFFF codes are
    // ignored, a second 0 repeats entry 0's code, and codes that are prefixes of one another still
    // count as distinct.
    const Case cases[] = {
        {{0, 0x12, 0xFFFF, 0x11, 0xFFFF}, 1},
        {{0, 0x12, 0xFFFF, 0x11, 0x12}, 0},
        {{0, 0x12, 0, 0x11}, 0}, // 0 counts as a code
        {{0, 0x1234, 0x123, 0x12}, 1},
    };
    for (const Case& c : cases) {
        std::vector<NumberEntry> table;
        for (size_t i = 0; i < c.codes.size(); ++i)
            table.push_back({c.codes[i], static_cast<uint16_t>(i)});
        EXPECT_EQ(SortNumberTable(table), c.result);
        // Whatever the result, the table comes back in ascending code order.
        for (size_t i = 1; i < table.size(); ++i)
            EXPECT_LE(table[i - 1].code, table[i].code);
    }
}

// The last argument names the expanded code being tested, counted from 1, and that code is
// skipped. An entry hit returns the entry index and an expanded-code hit returns its number.
// 0x1AAA gives 1, the first of its two holders. 0x77 is expanded codes 3 and 7, so skipping 3
// returns 7. 0xB1 is expanded code 1 alone, so skipping 1 finds nothing.
TEST(Numbering, FindDuplicateNumberCodeLooksAtEntriesThenOtherExpandedCodes) {
    const std::vector<NumberEntry> table = {{0x12, 0}, {0x1AAA, 1}, {0x55, 2}, {0x1AAA, 3}};
    const uint16_t extras[] = {0xB1, 0x55, 0x77, 0xFFFF, 0xFFFF, 0xFFFF, 0x77};
    EXPECT_EQ(FindDuplicateNumberCode(table, extras, 0x1AAA, 0), 1);
    EXPECT_EQ(FindDuplicateNumberCode(table, extras, 0x12, 0), 0xFFFF) << "entry 0 is no entry";
    EXPECT_EQ(FindDuplicateNumberCode(table, extras, 0x77, 3), 7) << "the tested code is skipped";
    EXPECT_EQ(FindDuplicateNumberCode(table, extras, 0xB1, 1), 0xFFFF);
    EXPECT_EQ(FindDuplicateNumberCode(table, extras, 0xB1, 2), 1);
}

TEST(Numbering, DigitAnalysisFindsAConflictOnlyWhenTheLongerNumberComesFirst) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    // Word 5 is a prefix of none of the codes, so it shows whether a build wrote the table.
    set_digit_analysis_word(5, 0xBEEF);
    std::vector<NumberEntry> table(846, NumberEntry{0, 0});
    const uint16_t none[] = {0, 0, 0, 0, 0, 0, 0};

    table[10].code = 0x12;
    table[700].code = 0x123;
    EXPECT_EQ(BuildDigitAnalysisTable(table, none), 254) << "123 is processed before 12";
    EXPECT_EQ(get_digit_analysis_word(5), 0xBEEF) << "the table is left as it was";

    table[10].code = 0x123;
    table[700].code = 0x12;
    // With the codes swapped between entries 10 and 700, the same pair builds and returns 1. Each
    // word is indexed by the digits so far and holds one bit per digit that can follow.
    EXPECT_EQ(BuildDigitAnalysisTable(table, none), 1);
    EXPECT_EQ(get_digit_analysis_word(0x1), 1 << 2) << "after 1, 2 has more digits to come";
    EXPECT_EQ(get_digit_analysis_word(0x0), 1 << 1);
    EXPECT_EQ(get_digit_analysis_word(5), 0);

    const uint16_t extras[] = {0x12, 0, 0, 0, 0, 0, 0};
    table[700].code = 0;
    // 123 is in entry 10 and 12 is now an expanded code, so the shorter code is seen after the
    // longer one.
    EXPECT_EQ(BuildDigitAnalysisTable(table, extras), 254) << "expanded codes come last";

    table[10].code = 0xFFFF; // unset codes mark their prefixes too
    EXPECT_EQ(BuildDigitAnalysisTable(table, none), 1);
    EXPECT_EQ(get_digit_analysis_word(0xFF), 1 << 0xF);
}

// The unlisted ports get kNoNumber. A code not found as given is tried again with 0xA nibbles in
// front, so 0x7 finds 0xA7 at port 5 and 0x5 finds 0xAAA5 at port 3, while 0x1A5 is found as it
// stands. Codes no port holds, 0xFFFF and 0 all return 0.
TEST(Numbering, FindPortBySortedNumberRetriesWithLeadingZeros) {
    ScopedEdition scoped(Edition::MUZO);
    installBlankImage();
    writeStationNumbers({{5, 0xA7}, {9, 0x12}, {3, 0xAAA5}, {100, 0x1A5}});
    struct Case {
        uint16_t code, port;
    };
    const Case cases[] = {{0x7, 5},     {0xA7, 5}, {0x12, 9},   {0x5, 3},
                          {0x1A5, 100}, {0x99, 0}, {0xFFFF, 0}, {0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(FindPortBySortedNumber(c.code), c.port) << number_code_to_text(c.code);
}

TEST(Numbering, FeatureRangeBoundsAndOffsets) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    // The bounds are zeroed so that the values checked come from the FindLastCodeOfFeatureRanges
    // call at the end of applyDefaults.
    FeatureRangeBounds().fill(0);
    applyDefaults(0); // page zones 501.., call parks 601.., pilots 620.., CO groups 801..
    const std::array<uint16_t, 5> bounds = FeatureRangeBounds();
    EXPECT_EQ(bounds, (std::array<uint16_t, 5>{0x535, 0x619, 0x667, 0x872, 0x8930}));
    // 0x5A3 lies in range 1 at offset 2, and asking for range 0 or 2 gives 0xFFFF.
    EXPECT_EQ(FindFeatureRangeOffset(0x5A3, 1), 2);
    EXPECT_EQ(FindFeatureRangeOffset(0x5A3, 2), 0xFFFF);
    EXPECT_EQ(FindFeatureRangeOffset(0x5A3, 0), 0xFFFF);

    // Clearing 636..654 empties the second range, and clearing 604..634 leaves the first range
    // only entries 601..603.
    for (int k = 636; k <= 654; ++k)
        set_real_log_num_code(k, kNoNumber);
    for (int k = 604; k <= 634; ++k)
        set_real_log_num_code(k, kNoNumber);
    FindLastCodeOfFeatureRanges();
    EXPECT_EQ(FeatureRangeBounds()[0], 0x503) << "the last code before the first unset entry";
    EXPECT_EQ(FeatureRangeBounds()[1], 0x535) << "nothing set: the word before the range";

    // With entry 601 also unset, the first range has no entry before its first unset one, so its
    // bound comes from the word written through realPlTableLastWord.
    set_real_log_num_code(601, kNoNumber);
    write(realPlTableLastWord, 0, 0x1A2A);
    FindLastCodeOfFeatureRanges();
    EXPECT_EQ(FeatureRangeBounds()[0], 0x1020) << "the word in front of the feature table";
}

TEST(Numbering, AnalyseDialledNumberOverThePlan) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    FeatureRangeBounds().fill(0);
    set_sys_numbering_plan(0);
    for (int k = 601; k <= 845; ++k)
        set_real_log_num_code(k, get_default_number_code(k));
    EXPECT_EQ(analyse("501"), -1) << "no feature range matches before the bounds are found";

    applyDefaults(0);
    // writeStationNumbers leaves every port not in the map unnumbered, so only ports 1..3 keep
    // numbers after this.
    writeStationNumbers({{1, 0x1AAA}, {2, 0x1AA1}, {3, 0x1234}, {600, kNoNumber}});
    struct Case {
        const char* digits;
        int32_t result;
    };
    // A station gives feature 16 with its port, so 1000 reaches port 1, stored as 0x1AAA. A range
    // code gives its position in the range: 501 gives 1, and 621 gives 2 since pilots start at
    // 620. Fixed codes such as 0, 7 or 8* give their own data.
    const Case cases[] = {
        {"1", 0},
        {"10", 0},
        {"1000", flexKeyValue(16, 1)},
        {"1234", flexKeyValue(16, 3)},
        {"501", flexKeyValue(68, 1)},
        {"535", flexKeyValue(68, 35)},
        {"601", flexKeyValue(118, 1)},
        {"621", flexKeyValue(17, 2)},
        {"801", flexKeyValue(20, 402)},
        {"8930", flexKeyValue(139, 30)},
        {"0", flexKeyValue(57, 1)},
        {"7", flexKeyValue(51, 0)},
        {"543", flexKeyValue(68, 36)},
        {"549", flexKeyValue(68, 41)},
        {"8*", flexKeyValue(18, 913)},
        {"*0", flexKeyValue(57, 49)},
        {"#*7", flexKeyValue(107, 7)},
        {"558", flexKeyValue(21, 65535)},
        {"3", -1},
        {"FFFF", -1}, // never the unnumbered port 600
        {"", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(analyse(c.digits), c.result) << c.digits;
}

// Fixed codes follow each edition's layout: 543 gives page data 36 in RIZO, 16 in MUZO and 11 in
// Office. With its defaults, Office already resolves 10 to port 1.
TEST(Numbering, FixedFeaturesFollowEachEditionsPagingAndCoLines) {
    struct Case {
        Edition edition;
        const char* digits;
        int32_t result;
    };
    const Case cases[] = {
        {Edition::RIZO, "8*", flexKeyValue(18, 713)},
        {Edition::RIZO, "543", flexKeyValue(68, 36)},
        {Edition::MUZO, "543", flexKeyValue(68, 16)},
        {Edition::MUZO, "549", flexKeyValue(68, 21)},
        {Edition::MUZO, "8*", flexKeyValue(18, 553)},
        {Edition::MUZO, "#*6", flexKeyValue(107, 6)},
        {Edition::MUZO, "*8", flexKeyValue(144, 1)},
        {Edition::MUZO, "801", flexKeyValue(20, 42)},
        {Edition::Office, "543", flexKeyValue(68, 11)},
        {Edition::Office, "545", flexKeyValue(68, 12)},
        {Edition::Office, "549", flexKeyValue(68, 13)},
        {Edition::Office, "8*", flexKeyValue(18, 529)},
        {Edition::Office, "#*2", flexKeyValue(107, 2)},
        {Edition::OKAZU, "*9", flexKeyValue(144, 0)},
        {Edition::Office, "10", flexKeyValue(16, 1)},
    };
    // Each edition gets a fresh blank image with default plan 0 and is checked only against its
    // own cases.
    for (Edition edition : kEveryEdition) {
        ScopedEdition scoped(edition);
        installBlankImage();
        applyDefaults(0);
        for (const Case& c : cases) {
            if (c.edition != edition) continue;
            EXPECT_EQ(analyse(c.digits), c.result) << editionName(edition) << " " << c.digits;
        }
    }
}

TEST(Numbering, NetworkingPlanEntries) {
    ScopedEdition scoped(Edition::MUZO);
    installBlankImage();
    // Packs the digits as nibbles at the front of an 8-byte plan field, then sets the entry's CO
    // group.
    const auto setEntry = [](int e, const std::string& digits, uint8_t group) {
        std::string packed(8, '\0');
        std::vector<uint8_t> bytes = nibbles(digits);
        std::copy(bytes.begin(), bytes.end(), packed.begin());
        set_net_num_pln_data(e, packed);
        set_net_num_pln_co_group_num(e, group);
    };
    setEntry(0, "3**", 1);
    setEntry(1, "12#3", 0);
    setEntry(2, "4", 30); // no CO group of the plan
    setEntry(3, "567", 24);
    setEntry(4, "89", 0); // a number of this node without '#' never matches

    struct Case {
        const char* digits;
        uint8_t result;
    };
    // The result is the index of the matching entry, or 254 while the digits are still a prefix of
    // an entry, or 255 when no entry can match. 312 fits 3** because each * takes one digit. 123
    // fits 12#3, where # takes no dialled digit. 4 fails on entry 2's group.
    const Case cases[] = {
        {"312", 0},    {"31", 254}, {"3", 254}, {"3123", 255}, {"4", 255},  {"56", 254}, {"567", 3},
        {"5678", 255}, {"12", 254}, {"123", 1}, {"1234", 255}, {"89", 255}, {"", 254},
    };
    for (const Case& c : cases)
        EXPECT_EQ(find_net_num_plan_entry(nibbles(c.digits), static_cast<int>(strlen(c.digits))),
                  c.result)
            << c.digits;
}

TEST(Numbering, NetPlanCodeTest) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    applyDefaults(0); // stations 1000..1599
    struct Case {
        std::array<uint8_t, 4> code;
        int analyse, mode, result;
    };
    // Each case gives four digit nibbles, then the analyse flag and the mode, and expects 1 for
    // invalid. Station 1234 is refused under every flag pair tried. The feature 139 code 89A1 is
    // refused only in mode 0, while 3678 and 1C34 with its single 0xC pass.
    const Case cases[] = {
        {{0xB, 1, 2, 3}, 1, 0, 1},                              // a wildcard first
        {{0xC, 1, 2, 3}, 1, 0, 1}, {{1, 0xC, 2, 0xC}, 1, 0, 1}, // two hash digits
        {{1, 2, 3, 4}, 1, 0, 1},                                // station 1234
        {{1, 2, 3, 4}, 1, 1, 1},   {{1, 2, 3, 4}, 0, 1, 1},
        {{8, 9, 0xA, 1}, 1, 0, 1}, // a feature 139 code
        {{8, 9, 0xA, 1}, 1, 1, 0}, {{3, 6, 7, 8}, 1, 0, 0},
        {{1, 0xC, 3, 4}, 1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            is_net_plan_code_invalid(c.code[0], c.code[1], c.code[2], c.code[3], c.analyse, c.mode),
            c.result)
            << int(c.code[0]) << int(c.code[1]) << int(c.code[2]) << int(c.code[3]);
}

TEST(Numbering, ForwardChains) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    // Type 1 makes the port forward to the number, while type 0 leaves the number unused.
    const auto forward = [](uint16_t from, uint16_t to) {
        set_pstn_cfw_type({from, 0}, 1);
        set_pstn_cfw_num({from, 0}, to);
    };
    forward(10, 11);
    forward(11, 10);
    forward(20, 21);
    forward(21, 22);
    forward(40, 601);              // no port
    set_pstn_cfw_num({41, 0}, 42); // type 0: no forwarding
    EXPECT_EQ(FindForwardChainEnd({10, 0}), 11) << "599 steps around the loop";
    // A chain ends at the last port reached, so 20 → 21 → 22 ends at 22. A port with no
    // forwarding, a target beyond VOZU's 600 ports, or a type-0 entry ends at the start.
    EXPECT_EQ(FindForwardChainEnd({20, 0}), 22);
    EXPECT_EQ(FindForwardChainEnd({30, 0}), 30);
    EXPECT_EQ(FindForwardChainEnd({40, 0}), 40);
    EXPECT_EQ(FindForwardChainEnd({41, 0}), 41);

    // The setter takes the word in the image's byte order.
    set_sys_main_atd_sta_no(0, SwapWord(20));
    set_sys_main_atd_sta_no(1, SwapWord(30));
    set_sys_main_atd_sta_no(3, SwapWord(1500)); // a networked station
    // The ports marked are where an attendant's chain ends: 22 for attendant 20, and 30 for the
    // unforwarded attendant 30. Ports inside a chain, 20 and 21, are not marked.
    EXPECT_EQ(IsAttendantForwardTarget(22), 1);
    EXPECT_EQ(IsAttendantForwardTarget(30), 1);
    EXPECT_EQ(IsAttendantForwardTarget(20), 0);
    EXPECT_EQ(IsAttendantForwardTarget(21), 0);

    // A station the edition does not accept as a station forwards nothing.
    set_stn_type(20, 0xA0);
    // The station work table is rebuilt after the type change and before the chain is walked
    // again.
    RebuildStationWorkTable();
    EXPECT_EQ(FindForwardChainEnd({20, 0}), 20);
}
