/*
 * Tests the value-list lookups under each edition's lists. FindValueListCode maps a list index and
 * a label to a code, FindValueListRow maps a held code to a row, and ValueList returns a list's
 * rows. Every lookup runs inside a ScopedEdition, because the lists differ from edition to
 * edition. The second test walks a table of cases and binds each case's edition only for that
 * case.
 */
#include "dbimage/valueLists.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

TEST(ValueLists, LookUpsTakeTheFirstMatchingRow) {
    ScopedEdition scoped(Edition::VOZU);
    EXPECT_EQ(FindValueListCode(7, "COS 3"), 3);
    // Row 0 of list 7 has an empty label, so the empty label matches there first.
    EXPECT_EQ(FindValueListCode(7, ""), 0) << "the empty row 0";
    EXPECT_EQ(FindValueListCode(2, ""), 3) << "the first row without label keeps its row number";
    // A label that differs only in case finds no row and gives 255.
    EXPECT_EQ(FindValueListCode(3, "zone 1"), 255) << "labels compare exactly";
    EXPECT_EQ(FindValueListCode(2, "M13 / Internal , Loop , Direct CO and Direct Loop LCR"), 19);
    EXPECT_EQ(FindValueListCode(29, "Auto"), 255);
    EXPECT_EQ(FindValueListRow(24, 3), 1);
    EXPECT_EQ(FindValueListRow(24, 0), 3) << "the first row without label";
    // Code 7 is held by no row of list 4, and a negative list index also gives -1.
    EXPECT_EQ(FindValueListRow(4, 7), -1);
    EXPECT_EQ(FindValueListRow(-1, 0), -1);
    // Under VOZU, every list has exactly 20 rows.
    for (int list = 0; list < kValueListCount; ++list)
        EXPECT_EQ(ValueList(list).size(), 20u);
}

TEST(ValueLists, EditionVariants) {
    struct Case {
        Edition edition;
        int list;
        const char* label;
        int code;     // FindValueListCode of the label; 255 when no row holds it
        uint8_t held; // a code, and the row FindValueListRow gives for it
        int row;
    };
    // The code, the held value and the row can all differ. For example, Office list 21 gives "IP
    // Phone" code 14, but held 11 is found at row 9.
    const Case cases[] = {
        {Edition::VOZU, 13, "Hold Tone", 13, 13, 13},
        {Edition::RIZO, 21, "DSSDLS8", 9, 9, 9},
        {Edition::MUZO, 13, "Hold Tone", 12, 12, 12},
        {Edition::MUZO, 13, "DAWX MOH 3", 255, 7, 7},
        {Edition::MUZO, 21, "FUDX", 6, 13, 13},
        {Edition::MUZO, 21, "DSSDLS4", 255, 14, -1},
        {Edition::Office, 12, "RESERVED(2)", 2, 11, 11},
        {Edition::Office, 12, "12KHz", 255, 2, 2},
        {Edition::Office, 13, "DAWX MOH", 3, 9, 9},
        {Edition::Office, 21, "IP Phone", 14, 11, 9},
        {Edition::Office, 21, "SLT(DTMF MW)", 255, 9, -1},
        {Edition::OKAZU, 21, "FUDX", 255, 6, -1},
        {Edition::OKAZU, 21, "SLT(DTMF)", 7, 13, 10},
        {Edition::OKAZU, 5, "STA VM Box", 255, 11, -1},
        {Edition::OKAZU, 5, "CONF Room", 10, 10, 10},
        {Edition::OKAZU, 13, "Hold Tone", 9, 9, 9},
        {Edition::OKAZU, 26, "Auto", 255, 3, -1},
        {Edition::Office, 26, "Auto", 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " list " + std::to_string(c.list) + " " +
                     c.label);
        // The scope ends with each iteration, so no case sees the edition of the case before it.
        ScopedEdition scoped(c.edition);
        EXPECT_EQ(FindValueListCode(c.list, c.label), c.code);
        EXPECT_EQ(FindValueListRow(c.list, c.held), c.row);
    }
    ScopedEdition scoped(Edition::OKAZU);
    EXPECT_TRUE(ValueList(27).empty()) << "the older KAZU edition has 26 lists";
    // A list index past the edition's lists finds nothing, not even for the empty label.
    EXPECT_EQ(FindValueListCode(28, ""), 255);
}
