#include "dbimage/netDssCode.h"
#include "dbimage/netPlanIndex.h"
#include "dbimage/netRecord.h"
#include "dbimage/stationGroup.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/numbering.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

namespace {

// Plan entry e: a code typed with '*' and '#', its CO group, indexed as the plan screen does.
void setEntry(int e, const std::string& code, uint8_t group) {
    setPlanCode(e, code);
    set_net_num_pln_co_group_num(e, group);
    ASSERT_TRUE(ReindexPlanEntry(e)) << code;
}

// The VOZU defaults of plan type 0 (stations 1000..1599, page zones 501.., call parks 601..,
// group pilots 620..667) and a networking plan whose first digits no local number uses.
class NetDssCodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        installBlankImage();
        applyDefaults(0);
        freePlanIndex();
        setEntry(0, "31**", 3);   // hundred slot 0
        setEntry(1, "2***", 1);   // thousand slot 0
        setEntry(2, "4****", 2);  // thousand slots 1..10, thousands digits 0..9
        setEntry(3, "1#5**", 0);  // hundred slot 1: numbers of this node, 15 and a suffix
        setEntry(4, "14**", 3);   // hundred slot 2
        setEntry(5, "2#1***", 0); // thousand slot 11
        setEntry(6, "333", 4);    // hundred slot 3: no wildcard
    }

    ScopedEdition m_edition{Edition::VOZU};
};

} // namespace

TEST_F(NetDssCodeTest, CodesAndTextsRoundTrip) {
    struct Case {
        const char* text;
        uint16_t code;
    };
    const Case cases[] = {
        {"3100", 50000}, {"3107", 50007}, {"3199", 50099},  {"2000", 1000},  {"2345", 1345},
        {"40000", 2000}, {"43456", 5456}, {"49999", 11999}, {"1512", 50112}, {"1412", 50212},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NetDssCodeOfText(c.text), c.code) << c.text;
        EXPECT_EQ(NetDssCodeText(c.code), c.text) << c.code;
    }
    for (uint16_t code = 1000; code < 12000; code += 7)
        EXPECT_EQ(NetDssCodeOfText(NetDssCodeText(code)), code) << code;
    for (uint16_t code = 50000; code < 50300; ++code)
        EXPECT_EQ(NetDssCodeOfText(NetDssCodeText(code)), code) << code;
}

TEST_F(NetDssCodeTest, TextsOfTheBlockEdges) {
    for (uint16_t code : {0, 999, 65500, 65535}) {
        EXPECT_EQ(NetDssCodeText(code), "") << code;
        EXPECT_EQ(PortOfNetDssCode(code), 0) << code;
        EXPECT_EQ(netDssCodeSlotOwner(code), kFreeSlot) << code;
    }
    EXPECT_EQ(NetDssCodeText(49999), "") << "a free block";
    write(netIdxNumberMap1, 0, 1, 48);
    EXPECT_EQ(NetDssCodeText(49999), "2999");
    write(netIdxNumberMap4, 0, 2, 48);
    EXPECT_EQ(NetDssCodeText(49999), "22999") << "the thousands digit of a four-digit suffix";
    write(netIdxNumberMap2, 0, 0, 154);
    EXPECT_EQ(NetDssCodeText(65499), "3199");
    EXPECT_EQ(netDssCodeSlotOwner(65499), 0);

    // A code without wildcards keeps its sixteen positions; a '#' is left out.
    EXPECT_EQ(NetDssCodeText(50300), "333" + std::string(13, ' '));
    EXPECT_EQ(NetDssCodeDigits(3, 7), "1507");
    EXPECT_EQ(NetDssCodeDigits(72, 7), "");
    EXPECT_EQ(NetDssCodeDigits(255, 7), "");

    // Lengths read from the image are bounded.
    write(netIdxHeaderDgtLen, 0, 200, 0);
    EXPECT_EQ(NetDssCodeDigits(0, 7), "31**" + std::string(12, ' ') + "07");
    write(netIdxOffsetDgtLen, 0, 5, 0);
    EXPECT_EQ(NetDssCodeDigits(0, 7), "");
    EXPECT_EQ(NetDssCodeOfText("3107"), 0);
}

TEST_F(NetDssCodeTest, TypedTextsAndDialledDigits) {
    EXPECT_EQ(NetDssCodeOfText("234x5"), 0) << "three digits only begin the entry";
    EXPECT_EQ(NetDssCodeOfText("3107x9"), 50007);
    EXPECT_EQ(NetDssCodeOfText("31070000000000000000"), 0) << "sixteen digits match nothing";
    EXPECT_EQ(NetDssCodeOfText(""), 0);
    EXPECT_EQ(NetDssCodeOfText("9"), 0);
    const std::vector<uint8_t> wildSuffix = nibbles("31*5");
    EXPECT_EQ(NetDssCodeOfDigits(wildSuffix, 4), 0) << "a '*' in the suffix";
}

TEST_F(NetDssCodeTest, LookUpDialledDigits) {
    struct Case {
        const char* digits;
        int32_t result;
    };
    const Case cases[] = {
        {"10", 0},                       // begins the station numbers
        {"1012", flexKeyValue(16, 13)},  // station 1012 is port 13
        {"71012", flexKeyValue(16, 13)}, // only the last four digits count
        {"620", flexKeyValue(17, 1)},    // pilot of group 1
        {"667", flexKeyValue(17, 48)},
        {"501", -1}, // a page zone
        {"2", -1},
        {"1600", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LookUpDialledDigits(nibbles(c.digits), static_cast<int>(strlen(c.digits))),
                  c.result)
            << c.digits;

    EXPECT_EQ(PortOfDialText("1012"), 13);
    EXPECT_EQ(PortOfDialText("620"), 0) << "a pilot is no port";
    EXPECT_EQ(PortOfDialText(""), 0);
}

TEST_F(NetDssCodeTest, PortsOfNetworkedNumbers) {
    EXPECT_EQ(PortOfNetDssText("1512"), 513) << "a number of this node";
    EXPECT_EQ(PortOfNetDssCode(50112), 513);
    EXPECT_EQ(PortOfNetDssText("1412"), 0) << "CO group 3, although 1412 is a station here";
    EXPECT_EQ(PortOfNetDssText("2345"), 0);
    // Only the last four digits of a longer number count: 21234 reaches station 1234.
    EXPECT_EQ(PortOfNetDssText("21234"), 235);
}

// The number analysis ends in the networking plan.
TEST_F(NetDssCodeTest, AnalysisReachesTheNetworkingPlan) {
    EXPECT_EQ(analyse("3105"), flexKeyValue(181, 0));
    EXPECT_EQ(analyse("2345"), flexKeyValue(181, 1));
    EXPECT_EQ(analyse("43456"), flexKeyValue(181, 2));
    EXPECT_EQ(analyse("31"), 0) << "begins a plan entry";
    EXPECT_EQ(analyse("3"), 0);
    EXPECT_EQ(analyse("21999"), -1) << "a number of this node that reaches nothing here";
    EXPECT_EQ(analyse("21620"), flexKeyValue(17, 1)) << "its tail 620 is a pilot here";
    EXPECT_EQ(analyse("3331"), -1) << "longer than the entry";
    EXPECT_EQ(analyse("333"), flexKeyValue(181, 6));

    set_net_num_pln_co_group_num(0, 25);
    EXPECT_EQ(analyse("3105"), -1) << "no CO group of the plan";

    // The plan screen's test now sees networked numbers.
    EXPECT_EQ(is_net_plan_code_invalid(2, 3, 4, 5, 1, 1), 1);
    EXPECT_EQ(is_net_plan_code_invalid(2, 3, 4, 5, 1, 0), 1);
    EXPECT_EQ(is_net_plan_code_invalid(3, 1, 0xA, 5, 1, 1), 0);
}

// Membership walks the member slots up to the first empty one; an untyped group has none.
TEST(GroupMembership, MembersUpToTheFirstEmptySlot) {
    for (const Edition edition : {Edition::VOZU, Edition::Office}) {
        SCOPED_TRACE(editionName(edition));
        ScopedEdition scoped(edition);
        installBlankImage();
        const int last = groupMemberCount() - 1; // 31, or 25 in the KAZU editions
        for (int i = 0; i <= last; ++i)
            set_grp_member(2, i, static_cast<uint16_t>(i + 1));
        EXPECT_FALSE(IsGroupMember(2, 5)) << "a group of type 0";
        set_grp_hunt_type(2, kGrpUcd);
        EXPECT_TRUE(IsGroupMember(2, 1));
        EXPECT_TRUE(IsGroupMember(2, static_cast<uint16_t>(last + 1))) << "the last slot";
        EXPECT_FALSE(IsGroupMember(2, static_cast<uint16_t>(last + 2)));
        EXPECT_FALSE(IsGroupMember(3, 1)) << "another group";
        set_grp_member(2, 3, 0);
        EXPECT_TRUE(IsGroupMember(2, 3));
        EXPECT_FALSE(IsGroupMember(2, 5)) << "listed after an empty slot";
        EXPECT_FALSE(IsGroupMember(2, 0));
    }
}
