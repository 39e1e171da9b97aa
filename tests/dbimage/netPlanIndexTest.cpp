/*
 * Tests the networking plan index: a hundred map (NumberMap2) and a thousand map (NumberMap1)
 * assign slots to plan entries, NumberMap4 gives each thousand slot a thousands digit, and each
 * entry stores a shape of header digit length, wildcard count and pound offset. One test runs
 * writes per edition and compares the exact image bytes. The others work under VOZU on a blank
 * image with the index freed: they set codes, re-index them, and check the shape and slots taken,
 * refusal when slots run out, and IsPlanEntryIndexed on damaged indexes.
 */
#include "dbimage/netPlanIndex.h"
#include "dbimage/netRecord.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/numbering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lists the slots of one map whose stored entry number equals entry, in ascending slot order.
std::vector<int> slotsOf(int entry, bool thousands) {
    std::vector<int> slots;
    const int count = thousands ? kThousandSlots : kHundredSlots;
    for (int s = 0; s < count; ++s)
        if ((thousands ? NumberMap1(s) : NumberMap2(s)) == entry) slots.push_back(s);
    return slots;
}

// The defaulted == lets EXPECT_EQ compare a whole shape.
struct Shape {
    int header, wild, pound;
    bool operator==(const Shape&) const = default;
};
Shape shapeOf(int entry) {
    return {NumTblHeaderDgtLen(entry), NumTblOffsetDgtLen(entry), NumTblPoundOffset(entry)};
}

} // namespace

// Each case names an edition, an action and the bytes it must write at absolute image offsets.
TEST(NetPlanIndex, IndexLiesWhereTheSwitchKeepsIt) {
    const ImageWrite cases[] = {
        // A blank image holds 0 in every slot: entry 0 owns them all. Each case frees slot 0.
        {Edition::VOZU,
         "thousand slot 0",
         [] {
             // A blank image gives entry 0 every slot, so slot 0 is freed first for the index to
             // take.
             write(netIdxNumberMap1, 0, kFreeSlot, 0);
             IndexPlanEntry3(7);
         },
         {{3039819, {7}}}},
        {Edition::VOZU,
         "entry 5 shape",
         [] {
             // Freeing hundred slot 0 lets entry 5's one-wildcard code take it.
             write(netIdxNumberMap2, 0, kFreeSlot, 0);
             setPlanCode(5, "12*");
             ReindexPlanEntry(5);
             // Clearing entry 5's code data limits the expected writes to the index bytes.
             set_net_num_pln_data(5, std::string(8, '\0'));
         },
         {{3040072 + 5, {2}}, {3040145 + 5, {1}}, {3039917 + 0, {5}}}},
        {Edition::RIZO,
         "hundred slot 0",
         [] {
             write(netIdxNumberMap2, 0, kFreeSlot, 0);
             IndexPlanEntryShort(9);
         },
         {{1317197, {9}}}},
        {Edition::MUZO,
         "hundred slot 0",
         [] {
             write(netIdxNumberMap2, 0, kFreeSlot, 0);
             IndexPlanEntryShort(9);
         },
         {{455332, {9}}}},
        {Edition::Office,
         "thousands digits",
         [] {
             // All maps are freed so entry 3 takes thousand slots 0..9 with thousands digits 0..9.
             freePlanIndex();
             IndexPlanEntry4(3);
         },
         {{330140, std::vector<uint8_t>(10, 3)},
          {330140 + 10, std::vector<uint8_t>(39, 255)},
          {330189, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
          {330238, std::vector<uint8_t>(155, 255)}}},
        {Edition::OKAZU,
         "pound offset",
         [] {
             write(netIdxNumberMap2, 0, kFreeSlot, 0);
             // A code with '#' also sets a non-zero pound offset.
             setPlanCode(1, "1#2**");
             ReindexPlanEntry(1);
             set_net_num_pln_data(1, std::string(8, '\0'));
         },
         {{287269 + 1, {3}}, {287342 + 1, {2}}, {287415 + 1, {1}}, {287114 + 0, {1}}}},
    };
    expectImageWrites(cases);
}

TEST(NetPlanIndex, ReindexByWildcardCount) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    freePlanIndex();
    struct Case {
        int entry;
        const char* code;
        bool result;
        Shape shape;
        std::vector<int> hundreds, thousands;
    };
    // Up to two wildcards take one hundred slot, three take a thousand slot, four take ten
    // thousand slots, five are refused with a zero shape, and an empty code takes nothing and
    // succeeds.
    const Case cases[] = {
        {0, "71**", true, {2, 2, 0}, {0}, {}},
        {1, "6***", true, {1, 3, 0}, {}, {0}},
        {2, "123", true, {16, 0, 0}, {1}, {}},
        {3, "1#2**", true, {3, 2, 1}, {2}, {}},
        {4, "7*****", false, {0, 0, 0}, {}, {}},
        {5, "12*3*", true, {2, 1, 0}, {3}, {}},
        {6, "5****", true, {1, 4, 0}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {7, "#1*", true, {2, 1, 0}, {4}, {}},
        {8, "", true, {0, 0, 0}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        setPlanCode(c.entry, c.code);
        EXPECT_EQ(ReindexPlanEntry(c.entry), c.result);
        EXPECT_EQ(shapeOf(c.entry), c.shape);
        EXPECT_EQ(slotsOf(c.entry, false), c.hundreds);
        EXPECT_EQ(slotsOf(c.entry, true), c.thousands);
    }
    // Entry 6's thousand slots 1..10 carry thousands digits 0..9 in slot order.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(NumberMap4(1 + i), i);

    // Re-indexing frees the old slots first and takes the lowest free ones.
    UnindexPlanEntry(0);
    // Re-indexing entry 3 frees its slot 2, and slot 0, freed by unindexing entry 0, is now the
    // lowest free one.
    EXPECT_EQ(ReindexPlanEntry(3), true);
    EXPECT_EQ(slotsOf(3, false), std::vector<int>{0});
    // An empty code gives up every slot and zeroes the shape.
    setPlanCode(3, "");
    EXPECT_TRUE(ReindexPlanEntry(3));
    EXPECT_TRUE(slotsOf(3, false).empty());
    EXPECT_EQ(shapeOf(3), (Shape{0, 0, 0}));

    // Entry numbers outside 0..71 are refused.
    EXPECT_FALSE(ReindexPlanEntry(72));
    EXPECT_FALSE(ReindexPlanEntry(-1));
}

TEST(NetPlanIndex, FourWildcardsNeedTenFreeSlots) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    freePlanIndex();
    // Slots 1, 3 and 12..48 taken: 0, 2 and 4..11 are free.
    for (int s : {1, 3})
        write(netIdxNumberMap1, 0, 40, s);
    // 40 and 41 are simply owners other than entry 9.
    for (int s = 12; s < kThousandSlots; ++s)
        write(netIdxNumberMap1, 0, 41, s);
    setPlanCode(9, "5****");
    ASSERT_TRUE(ReindexPlanEntry(9));
    // The ten lowest free slots are taken, skipping 1 and 3, and their thousands digits follow
    // slot order.
    EXPECT_EQ(slotsOf(9, true), (std::vector<int>{0, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(NumberMap4(2), 1);
    EXPECT_EQ(NumberMap4(11), 9);

    // Nine free slots: nothing taken, the shape already stored.
    UnindexPlanEntry(9);
    // Unindexing 9 and taking slot 11 leaves 0, 2 and 4..10 free, nine in all.
    write(netIdxNumberMap1, 0, 41, 11);
    setPlanCode(10, "6****");
    EXPECT_FALSE(ReindexPlanEntry(10));
    EXPECT_TRUE(slotsOf(10, true).empty());
    // The refused entry takes no slot but keeps the shape already written.
    EXPECT_EQ(shapeOf(10), (Shape{1, 4, 0}));

    // A full hundred map refuses an entry of at most two wildcards.
    for (int s = 0; s < kHundredSlots; ++s)
        write(netIdxNumberMap2, 0, 50, s);
    setPlanCode(11, "7*");
    EXPECT_FALSE(ReindexPlanEntry(11));
    EXPECT_EQ(shapeOf(11), (Shape{1, 1, 0}));
}

// An entry is indexed when it owns what re-indexing its code would give it, wherever its slots
// lie; a code the index cannot hold, a missing or extra slot or a wrong shape byte is not.
TEST(NetPlanIndex, IndexedEntriesOwnTheShareTheirCodeNeeds) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    freePlanIndex();
    struct Case {
        const char* what;
        const char* code;
        // Each spoil damages entry 2's index after a correct re-index.
        void (*spoil)(); // after re-indexing entry 2; nullptr: nothing
        bool indexed;
    };
    const Case cases[] = {
        {"two wildcards", "71**", nullptr, true},
        {"four wildcards", "5****", nullptr, true},
        {"no code", "", nullptr, true},
        {"five wildcards", "7*****", nullptr, false},
        {"a slot elsewhere", "71*",
         [] {
             // Moving the slot from 0 to 30 still counts as indexed, because only ownership
             // counts, not position.
             write(netIdxNumberMap2, 0, kFreeSlot, 0);
             write(netIdxNumberMap2, 0, 2, 30);
         },
         true},
        {"no slot", "71*", [] { UnindexPlanEntry(2); }, false},
        {"no slot, shape kept", "71*", [] { write(netIdxNumberMap2, 0, kFreeSlot, 0); }, false},
        {"a second slot", "71*", [] { write(netIdxNumberMap2, 0, 2, 9); }, false},
        {"a slot of the other map", "71*", [] { write(netIdxNumberMap1, 0, 2, 5); }, false},
        {"a wrong wildcard count", "71*", [] { write(netIdxOffsetDgtLen, 0, 2, 2); }, false},
        {"thousands out of order", "5****",
         [] {
             // Swapping the thousands digits of the first two slots breaks the required digit
             // order.
             write(netIdxNumberMap4, 0, 1, 0);
             write(netIdxNumberMap4, 0, 0, 1);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freePlanIndex();
        setPlanCode(2, c.code);
        ReindexPlanEntry(2);
        if (c.spoil) c.spoil();
        EXPECT_EQ(IsPlanEntryIndexed(2), c.indexed);
    }
    EXPECT_FALSE(IsPlanEntryIndexed(72));
}
