/*
 * Exercises the extension table accessors of the image: the sorted incoming CLI list, toll and
 * prefix code lists, mobile, MSN, executive, weekly time and reroute tables. The IncCli fixture
 * blanks the image, empties the list by zeroing its end mark and sets every table index to 0xFFFF,
 * then runs each test in two editions. cliList reads the list back through the public getters so
 * tests can compare it as text. The other tests check exact image offsets and bytes, refused
 * duplicates and indexes, stored values that read back differently, and one edition that lacks the
 * later tables and must leave its image untouched.
 */
#include "dbimage/extensionTables.h"
#include "tests/fixtures/digitStrings.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The used entries of the incoming CLI list as "number:index" texts.
std::vector<std::string> cliList() {
    // Entries 1 up to the current count are read; entry 0 is the work entry and is skipped.
    std::vector<std::string> rows;
    for (int i = 1; i <= incCliCount(); ++i)
        rows.push_back(digitText(get_tbl_inc_cli_number(i)) + ":" +
                       std::to_string(get_tbl_inc_cli_table_index(i)));
    return rows;
}

class IncCli : public ::testing::TestWithParam<Edition> {
protected:
    IncCli() : m_scoped(GetParam()) {
        installBlankImage();
        write(incCliEndMark, 0, 0);
        // The loop includes entry 0 and the last entry, so the blank list starts with no table
        // index anywhere.
        for (int i = 0; i <= kIncCliEntries; ++i)
            write(incCliTableIndex, i, 0xFFFF);
    }
    void listOf(std::initializer_list<const char*> numbers) {
        // Each number is appended at count + 1, and its index is set at the place the setter
        // returns, because sorting may have moved the number. Indexes count up from 10, so "789",
        // "123" and "456" get 10, 11 and 12.
        int index = 10;
        for (const char* number : numbers) {
            const int place = set_tbl_inc_cli_number(incCliCount() + 1, digits(number, 10));
            set_tbl_inc_cli_table_index(place, index++);
        }
    }

private:
    ScopedEdition m_scoped;
};

} // namespace

TEST_P(IncCli, ANumberMovesToItsSortedPlaceWithItsTableIndex) {
    listOf({"789", "123", "456"});
    // Sorting moved "789" to the end with its index 10 still attached.
    EXPECT_EQ(cliList(), (std::vector<std::string>{"123:11", "456:12", "789:10"}));
    // Renumbering entry 2 ("456:12") to 999 moves it past "789" to place 3 and carries index 12
    // along with it.
    EXPECT_EQ(set_tbl_inc_cli_number(2, digits("999", 10)), 3);
    EXPECT_EQ(cliList(), (std::vector<std::string>{"123:11", "789:10", "999:12"}));
    EXPECT_EQ(get_tbl_inc_cli_number(0), std::string(10, '\0')) << "the work entry is cleared";
    EXPECT_EQ(get_tbl_inc_cli_table_index(0), 0xFFFF);

    // Clearing entry 2 closes the gap and lowers the end mark from 3 to 2.
    EXPECT_EQ(set_tbl_inc_cli_number(2, ""), 2) << "an empty number removes the entry";
    EXPECT_EQ(cliList(), (std::vector<std::string>{"123:11", "999:12"}));
    EXPECT_EQ(read(incCliEndMark), 2u);

    // Entry 1 is set to 999 while 999 is already listed. The other entry is dropped, entry 1 keeps
    // its index 11, and one entry is left.
    EXPECT_EQ(set_tbl_inc_cli_number(1, digits("999", 10)), 1) << "an equal number is replaced";
    EXPECT_EQ(cliList(), (std::vector<std::string>{"999:11"}));

    // Position 0 is the work entry and 101 is past the list, so both are refused with 0.
    EXPECT_EQ(set_tbl_inc_cli_number(0, digits("1", 10)), 0);
    EXPECT_EQ(set_tbl_inc_cli_number(101, digits("1", 10)), 0);
}

TEST_P(IncCli, WildDigitsOfAListedNumberMatchAnyDigit) {
    // "125" written at the empty position 3 matches "12*" at place 1, so the setter returns 1 and
    // the entry takes position 3's index 0xFFFF. "0" packs as the 0xA nibble, so it sorts after
    // "5" and stays at place 3. "12" written at position 4 sorts before "125", which pushes "0"
    // down to position 4.
    listOf({"12*", "5"});
    EXPECT_EQ(set_tbl_inc_cli_number(3, digits("125", 10)), 1);
    EXPECT_EQ(cliList(), (std::vector<std::string>{"125:65535", "5:11"}))
        << "the whole entry is replaced, with position 3's table index";
    EXPECT_EQ(set_tbl_inc_cli_number(3, digits("0", 10)), 3) << "0 sorts after 9";
    EXPECT_EQ(set_tbl_inc_cli_number(4, digits("12", 10)), 1) << "a shorter number sorts first";
    EXPECT_EQ(digitText(get_tbl_inc_cli_number(4)), "0");
}

TEST_P(IncCli, TableIndexNeedsANumber) {
    listOf({"123"});
    // An empty entry accepts only the 0xFFFF "none" index, and -1 is stored as 0xFFFF.
    EXPECT_EQ(set_tbl_inc_cli_table_index(5, 10), 0) << "entry 5 is empty";
    EXPECT_EQ(set_tbl_inc_cli_table_index(5, 0xFFFF), 5);
    EXPECT_EQ(set_tbl_inc_cli_table_index(1, -1), 1);
    EXPECT_EQ(get_tbl_inc_cli_table_index(1), 0xFFFF);
    EXPECT_EQ(set_tbl_inc_cli_table_index(1, 999), 1);
    EXPECT_EQ(get_tbl_inc_cli_table_index(1), 999);
    EXPECT_EQ(set_tbl_inc_cli_table_index(101, 1), 0);
    // A raw 1000 in the image reads back as 0xFFFF, while 999 set through the setter reads back as
    // stored.
    write(incCliTableIndex, 1, 1000);
    EXPECT_EQ(get_tbl_inc_cli_table_index(1), 0xFFFF);
}

TEST_P(IncCli, AnEndMarkBeyondTheListIsClamped) {
    // The numbers count up from 1000, so each new one lands at the end until the list is full.
    for (int n = 0; n < kIncCliEntries; ++n)
        set_tbl_inc_cli_number(incCliCount() + 1, digits(std::to_string(1000 + n), 10));
    ASSERT_EQ(incCliCount(), kIncCliEntries);
    // A corrupt end mark of 200 is read back clamped to the list size. The following setter call
    // must not write past the list either.
    write(incCliEndMark, 0, 200);
    EXPECT_EQ(incCliCount(), kIncCliEntries);
    const Bytes before = imageBytes();
    // "9999" sorts after every filled number, so entry 1 moves to the last place, taking its
    // never-set 0xFFFF index with it.
    EXPECT_EQ(set_tbl_inc_cli_number(1, digits("9999", 10)), kIncCliEntries);
    EXPECT_EQ(incCliCount(), kIncCliEntries);
    EXPECT_EQ(cliList().back(), "9999:65535");
    // The list ends 101 strides after the section offset, a count that includes the work entry.
    const size_t listEnd = static_cast<size_t>(activeProfile().section(Sec::IncCli).offset) +
                           101u * activeProfile().section(Sec::IncCli).stride;
    for (const auto& [offset, value] : changedBytes(before))
        EXPECT_LT(offset, listEnd) << "nothing after the list changes";
}

// The suite runs once for each listed edition, and the name generator turns the edition into the
// test name suffix.
INSTANTIATE_TEST_SUITE_P(Editions, IncCli, ::testing::Values(Edition::VOZU, Edition::Office),
                         [](const auto& info) { return std::string(editionName(info.param)); });

TEST(ExtensionTables, GoldenOffsets) {
    // Each case names an edition, a write, and the absolute image offset and bytes expected there.
    // Multi-byte values are stored in different orders. 273 (0x0111) is stored high byte first as
    // 0x01 0x11, and 1330 (0x0532) as 0x05 0x32. The ring mode 0x01020304 is stored low byte first
    // as 4 3 2 1. Digit strings pack two digits to a byte, so "12" is 0x12 and "9" is 0x90. Flags
    // land as single bits such as 0x80 and 0x40.
    const ImageWrite cases[] = {
        {Edition::VOZU,
         "inc CLI entry 1 index",
         [] { write(incCliTableIndex, 1, 0x0102); },
         0x2D9B82 + 1 + 17,
         {1, 2}},
        {Edition::MUZO,
         "inc CLI entry 1 index after the pad byte",
         [] { write(incCliTableIndex, 1, 0x0102); },
         0x9C1EE + 2 + 18,
         {1, 2}},
        {Edition::RIZO,
         "mobile port 2 CO group",
         [] { set_tbl_mobile_co_grp(2, 273); },
         0x18C0B0 + 25 * 2 + 1,
         {0x01, 0x11}},
        {Edition::Office,
         "mobile port 2 number",
         [] { set_tbl_mobile_telno(2, digits("12", 12)); },
         0x6BF9A + 26 * 2 + 4,
         {0x12}},
        {Edition::VOZU,
         "DID lunch ring mode of entry 2",
         [] { set_tbl_did_conv_ring_mode(2, 3, 0x01020304); },
         0x301260 + 8,
         {4, 3, 2, 1}},
        {Edition::MUZO,
         "prefix table 1 entry 2 flags",
         [] { set_tbl_prefix_sending_complete(1, 2, 1); },
         0xA9670 + 500 + 20 + 8,
         {0x80}},
        {Edition::OKAZU,
         "deny code 0 of class 1",
         [] { set_tbl_ext_toll_deny(1, 0, digits("9", 7)); },
         0x66896 + 700,
         {0x90}},
        {Edition::Office,
         "CCR reroute 70 no-answer type",
         [] { set_tbl_ccr_reroute_no_ans_type(70, 2); },
         0x690A6 + 700 + 8,
         {2}},
        {Edition::RIZO, "grade of pair 5", [] { set_tbl_exec_grade(5, 12); }, 0x18EAAA + 5, {12}},
        {Edition::VOZU,
         "CO call to secretary of pair 9",
         [] { set_tbl_exec_co_call_to_sec(9, 1); },
         0x2E7240 + 1,
         {0x40}},
        {Edition::VOZU,
         "lunch end of group 2 day 1",
         [] { set_tbl_weekly_lunch_end(2, 2, 1, 1330); },
         0x2DA526 + 28 * 2 + 4 + 2,
         {0x05, 0x32}},
    };
    expectImageWrites(cases);
}

TEST(ExtensionTables, CodeListsRefuseEqualCodesOfTheSameList) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    // A deny code may appear only once per class. A second entry in class 0 is refused, while
    // class 1 and the allow list of class 0 accept the same code. Entry 50 is refused.
    const std::string code = digits("0044", 7);
    ASSERT_TRUE(set_tbl_ext_toll_deny(0, 40, code));
    EXPECT_FALSE(set_tbl_ext_toll_deny(0, 45, code));
    EXPECT_TRUE(set_tbl_ext_toll_deny(1, 45, code));
    EXPECT_TRUE(set_tbl_ext_toll_allow(0, 45, code));
    EXPECT_FALSE(set_tbl_ext_toll_deny(0, 50, digits("1", 7)));
    EXPECT_EQ(get_tbl_ext_toll_deny(2, 0), std::string(7, '\0'));

    const std::string prefix = digits("00", 4);
    // Prefix codes follow the same rule within one table, and table 6 is refused. Entry 50 of
    // table 1 is refused rather than landing in table 2. Clearing entry 30 with an empty code
    // frees "00" for entry 7.
    ASSERT_TRUE(set_tbl_prefix_code(2, 30, prefix));
    EXPECT_FALSE(set_tbl_prefix_code(2, 7, prefix));
    EXPECT_TRUE(set_tbl_prefix_code(3, 7, prefix));
    EXPECT_FALSE(set_tbl_prefix_code(6, 0, digits("1", 4)));
    EXPECT_FALSE(set_tbl_prefix_code(1, 50, digits("1", 4))) << "not entry 0 of table 2";
    EXPECT_EQ(get_tbl_prefix_code(1, -1), "");
    EXPECT_TRUE(set_tbl_prefix_code(2, 30, "")) << "an empty code clears";
    EXPECT_TRUE(set_tbl_prefix_code(2, 7, prefix));
}

TEST(ExtensionTables, ReadRulesAndBoundsOfTheAccessors) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    // Day COS reads a stored 0 as 1 and still reads 1 after 12 is set. Night COS keeps 11.
    EXPECT_EQ(get_tbl_ext_author_day_cos(0), 1) << "a stored 0";
    set_tbl_ext_author_day_cos(0, 12);
    EXPECT_EQ(get_tbl_ext_author_day_cos(0), 1);
    set_tbl_ext_author_nite_cos(0, 11);
    EXPECT_EQ(get_tbl_ext_author_nite_cos(0), 11);
    Bytes before = imageBytes();
    // In this edition the table has a single entry, so index 1 changes no byte.
    set_tbl_ext_author_day_cos(1, 5);
    EXPECT_TRUE(changedBytes(before).empty()) << "one entry in this edition";

    write(extExecGrade, 0, 0, 3);
    EXPECT_EQ(get_tbl_exec_grade(3), 0) << "a grade outside 1..12 reads as stored";
    set_tbl_exec_grade(3, 12);
    EXPECT_EQ(get_tbl_exec_grade(3), 12);
    // Pair 36 is out of range: the grade reads 255 and the secretary flag reads 0.
    EXPECT_EQ(get_tbl_exec_grade(36), 255);
    EXPECT_EQ(get_tbl_exec_co_call_to_sec(36), 0);

    const int port = 600;
    // On port 600, setting 400 reads back 0 and 474 reads back as set. Setting 475 leaves 474 in
    // place, and 0xFFFF is kept.
    set_tbl_mobile_co_grp(port, 400);
    EXPECT_EQ(get_tbl_mobile_co_grp(port), 0);
    set_tbl_mobile_co_grp(port, 474);
    EXPECT_EQ(get_tbl_mobile_co_grp(port), 474);
    set_tbl_mobile_co_grp(port, 475);
    EXPECT_EQ(get_tbl_mobile_co_grp(port), 474);
    set_tbl_mobile_co_grp(port, 0xFFFF);
    EXPECT_EQ(get_tbl_mobile_co_grp(port), 0xFFFF);
    set_tbl_mobile_notice(port, 1);
    EXPECT_EQ(get_tbl_mobile_notice(port), 1);
    EXPECT_EQ(get_tbl_mobile_enable(port), 0);
    before = imageBytes();
    // Neither write, on port 0 or on port 601, changes any byte.
    set_tbl_mobile_enable(0, 1);
    set_tbl_mobile_telno(601, digits("1", 12));
    EXPECT_TRUE(changedBytes(before).empty());
    EXPECT_EQ(get_tbl_mobile_cli(0), std::string(8, '\0'));

    // The range ending at 400 counts as set, and the same range ending at 401 does not.
    set_tbl_msn_co_range_start(249, 1);
    set_tbl_msn_co_range_end(249, 400);
    EXPECT_EQ(is_tbl_msn_co_range_set(249), 1);
    set_tbl_msn_co_range_end(249, 401);
    EXPECT_EQ(is_tbl_msn_co_range_set(249), 0);
    EXPECT_EQ(get_tbl_msn_co_range_start(250), 0);
    EXPECT_EQ(get_tbl_local_code(16), std::string(3, '\0'));
    // Reroute entry 71 is refused, while entry 70 appears among the golden writes.
    EXPECT_FALSE(set_tbl_ccr_reroute_busy_dest(71, 1));
}

TEST(ExtensionTables, TheOlderKazuEditionLacksTheLaterTables) {
    ScopedEdition scoped(Edition::OKAZU);
    // Random bytes make any stray write visible in changedBytes.
    installImage(randomImage(Edition::OKAZU, 11));
    const Bytes before = imageBytes();
    // Here the CLI list, prefix code, reroute, weekly lunch, local code and DID ring tables are
    // absent. Their setters refuse or write nothing, and their getters give their none values.
    EXPECT_EQ(set_tbl_inc_cli_number(1, digits("1", 10)), 0);
    EXPECT_EQ(set_tbl_inc_cli_table_index(1, 0xFFFF), 0);
    EXPECT_EQ(get_tbl_inc_cli_table_index(1), 0xFFFF);
    EXPECT_FALSE(set_tbl_prefix_code(0, 0, digits("1", 4)));
    EXPECT_FALSE(set_tbl_ccr_reroute_busy_type(0, 1));
    EXPECT_EQ(get_tbl_weekly_lunch_start(1, 0, 0), 0);
    set_tbl_weekly_lunch_end(1, 0, 0, 1200);
    set_tbl_local_code(0, digits("1", 3));
    set_tbl_did_conv_ring_mode(0, 3, 1);
    EXPECT_EQ(get_tbl_did_conv_ring_mode(0, 3), 0u);
    EXPECT_TRUE(changedBytes(before).empty());

    // A stored 10 falls back to 1, while a stored 9 is read as it is.
    write(extAuthorDayCos, 0, 10, 172);
    EXPECT_EQ(get_tbl_ext_author_day_cos(172), 1) << "COS 1..9 in this edition";
    write(extAuthorDayCos, 0, 9, 172);
    EXPECT_EQ(get_tbl_ext_author_day_cos(172), 9);
}
