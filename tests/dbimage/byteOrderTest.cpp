#include "dbimage/byteOrder.h"

#include <gtest/gtest.h>

TEST(ByteOrder, SwapsWordsAndDwords) {
    EXPECT_EQ(SwapWord(0x1234), 0x3412);
    EXPECT_EQ(SwapWord(SwapWord(0xBEEF)), 0xBEEF);
    // Image bytes 00 98 96 7F read as a PC word, then swapped, give 9,999,999.
    const uint32_t pcWord = 0x00u | 0x98u << 8 | 0x96u << 16 | 0x7Fu << 24;
    EXPECT_EQ(swap_dword(pcWord), 9999999u);
}

TEST(ByteOrder, ReversesBitsNibblesAndFields) {
    struct Case {
        uint8_t in;
        uint8_t bits;
        uint8_t nibble;
    };
    const Case cases[] = {
        {0x01, 0x80, 8}, {0xF3, 0xCF, 12}, {0x00, 0x00, 0}, {0xFF, 0xFF, 15}, {0x40, 0x02, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.in));
        EXPECT_EQ(ReverseBits(c.in), c.bits);
        EXPECT_EQ(ReverseNibbleBits(c.in), c.nibble);
        EXPECT_EQ(ReverseBits(ReverseBits(c.in)), c.in);
    }
    // A 2-bit field read raw as 2 is the switch's 1; the conversion is its own inverse.
    EXPECT_EQ(ReverseFieldBits(2, 6), 1);
    EXPECT_EQ(ReverseFieldBits(ReverseFieldBits(2, 6), 6), 2);
    EXPECT_EQ(ReverseFieldBits(0x3, 4), 0xC);
}
