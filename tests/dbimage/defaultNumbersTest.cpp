/*
 * Exercises the default dialing numbers that get_default_number_code gives for an index k, and
 * that get_default_extra_feature_code gives for a j, under a numbering plan, nation code and
 * edition; each result is compared as the text number_code_to_text makes of it. Rows carry their
 * edition. byEdition installs one blank image per edition and runs only that edition's rows, and
 * setPlan writes plan and nation into the system record before each lookup. Rows past a table's
 * end, or with plan 8, expect no number.
 */
#include "dbimage/defaultNumbers.h"
#include "dbimage/digitCodec.h"
#include "dbimage/systemRecord.h"
#include "tests/dbimage/imageBytes.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

namespace {

constexpr uint16_t kUsa = 0x1FFF;
constexpr uint16_t kAustralia = 0x61FF;
constexpr uint16_t kMarulo = 0xB27F;

// Writes into the installed image's system record, so it runs inside the check, after byEdition
// has installed the blank image; the plan is narrowed to uint8_t.
void setPlan(int plan, uint16_t nation) {
    set_sys_numbering_plan(static_cast<uint8_t>(plan));
    set_sys_nation_code(nation);
}

// Runs check over the cases of each edition with one blank image of that edition.
template <class Case, size_t N, class Check> void byEdition(const Case (&cases)[N], Check check) {
    // Rows whose edition is missing from kEveryEdition never run.
    for (Edition edition : kEveryEdition) {
        ScopedEdition scoped(edition);
        // One blank image per edition; rows of the same edition share it, which is harmless
        // because setPlan overwrites both fields before every lookup.
        installBlankImage();
        for (const Case& c : cases)
            if (c.edition == edition) check(c);
    }
}

} // namespace

TEST(DefaultNumbers, ByIndexPlanTypeNationAndEdition) {
    struct Case {
        Edition edition;
        int plan;
        uint16_t nation;
        int k;
        const char* number; // as number_code_to_text shows it; "FFFF" no number, "...." empty
    };
    // Station rows mark where a plan's numbers stop: VOZU plan 6 gives 1199 at k 200 and nothing
    // at 201, and the nation code matters too, as plan 7 ends at k 59 for 0x358F but reaches 600
    // for kUsa.
    const Case cases[] = {
        // stations
        {Edition::VOZU, 0, kUsa, 1, "1000"},
        {Edition::VOZU, 3, kUsa, 1, "7000"},
        {Edition::VOZU, 5, kUsa, 1, "10"},
        {Edition::VOZU, 5, kUsa, 71, "FFFF"},
        {Edition::VOZU, 6, kUsa, 200, "1199"},
        {Edition::VOZU, 6, kUsa, 201, "FFFF"},
        {Edition::VOZU, 7, 0x358F, 59, "2158"},
        {Edition::VOZU, 7, 0x358F, 60, "FFFF"},
        {Edition::VOZU, 7, kUsa, 600, "1599"},
        {Edition::VOZU, 2, kAustralia, 1, "7000"},
        {Edition::RIZO, 0, kUsa, 300, "399"},
        {Edition::RIZO, 6, kUsa, 1, "100"},
        {Edition::RIZO, 7, 0x358F, 1, "21"},
        {Edition::Office, 0, kUsa, 1, "10"},
        {Edition::Office, 2, kAustralia, 1, "10"}, // no own Australian plan 2
        {Edition::Office, 6, kUsa, 28, "127"},
        // feature ranges
        {Edition::VOZU, 1, kUsa, 601, "*501"},
        {Edition::VOZU, 2, kUsa, 601, "#01"},
        {Edition::VOZU, 7, kUsa, 703, "#801"},
        {Edition::VOZU, 2, kAustralia, 601, "*#01"},
        {Edition::VOZU, 6, kUsa, 619, "419"},
        {Edition::VOZU, 6, kUsa, 620, "FFFF"}, // page zone 20 and above
        {Edition::VOZU, 0, kUsa, 804, "8930"},
        {Edition::RIZO, 1, kUsa, 301, "*501"},
        {Edition::RIZO, 6, kUsa, 320, "FFFF"},
        {Edition::MUZO, 3, kUsa, 164, "401"},
        {Edition::Office, 0, kUsa, 65, "8901"},
        // single features
        {Edition::VOZU, 0, kUsa, 805, "0"},
        {Edition::VOZU, 0, 0x27FF, 805, "9"},
        {Edition::VOZU, 0, 0x27FF, 836, "0"},
        {Edition::VOZU, 1, 0x27FF, 836, "9"},
        {Edition::VOZU, 6, 0x46FF, 824, "FFFF"},
        {Edition::VOZU, 2, kAustralia, 806, "*#5"},
        {Edition::VOZU, 2, kAustralia, 824, "FFFF"},
        {Edition::VOZU, 2, kAustralia, 833, "#88"}, // not in Australia's list: the plan's
        {Edition::VOZU, 3, 0x64FF, 845, "*7"},
        {Edition::VOZU, 3, kAustralia, 819, "566"},
        {Edition::VOZU, 1, 0x82FF, 829, "**"},
        {Edition::VOZU, 3, kMarulo, 805, "1"},
        {Edition::VOZU, 0, kMarulo, 805, "9"},
        {Edition::VOZU, 7, kMarulo, 820, "*557"},
        {Edition::RIZO, 2, kUsa, 481, "1"},
        {Edition::RIZO, 2, kAustralia, 481, "9"},
        {Edition::MUZO, 0, kUsa, 255, "#*6"},
        {Edition::MUZO, 2, kUsa, 256, "#*8"},
        {Edition::Office, 2, kUsa, 95, "0"},
        {Edition::Office, 4, kUsa, 111, "...."},
        {Edition::Office, 2, kUsa, 118, "577"},
        {Edition::Office, 3, kMarulo, 95, "9"},
        {Edition::Office, 2, kAustralia, 95, "0"},
        {Edition::OKAZU, 3, kMarulo, 95, "1"},
        {Edition::OKAZU, 2, kAustralia, 95, "9"},
        {Edition::OKAZU, 0, kUsa, 127, "*9"},
        // outside the table
        {Edition::VOZU, 0, kUsa, 0, "FFFF"},
        {Edition::VOZU, 0, kUsa, 846, "FFFF"},
        {Edition::Office, 0, kUsa, 128, "FFFF"},
        {Edition::VOZU, 8, kUsa, 1, "FFFF"},
    };
    // Each row sets plan and nation, then looks up k.
    byEdition(cases, [](const Case& c) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " plan " + std::to_string(c.plan) +
                     " k " + std::to_string(c.k));
        setPlan(c.plan, c.nation);
        EXPECT_EQ(number_code_to_text(get_default_number_code(c.k)), c.number);
    });
}

// Valid j runs from 1 to 7 here, with 0 and 8 giving no number; the nation can change a code (*57
// for kUsa and *59 for kAustralia at VOZU plan 2, j 4), and OKAZU's plan 2 j 7 is empty.
TEST(DefaultNumbers, ExpandedFeatureCodes) {
    struct Case {
        Edition edition;
        int plan;
        uint16_t nation;
        int j;
        const char* number;
    };
    const Case cases[] = {
        {Edition::VOZU, 0, kUsa, 0, "FFFF"},        {Edition::VOZU, 0, kUsa, 1, "*0"},
        {Edition::VOZU, 3, kUsa, 2, "*2"},          {Edition::VOZU, 0, kUsa, 4, "57"},
        {Edition::VOZU, 2, kUsa, 4, "*57"},         {Edition::VOZU, 2, kAustralia, 4, "*59"},
        {Edition::VOZU, 4, kUsa, 6, "*##"},         {Edition::VOZU, 5, kUsa, 7, "#1"},
        {Edition::Office, 2, kAustralia, 4, "*57"}, {Edition::OKAZU, 2, kUsa, 7, "...."},
        {Edition::VOZU, 0, kUsa, 8, "FFFF"},
    };
    byEdition(cases, [](const Case& c) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " j " + std::to_string(c.j));
        setPlan(c.plan, c.nation);
        EXPECT_EQ(number_code_to_text(get_default_extra_feature_code(c.j)), c.number);
    });
}
