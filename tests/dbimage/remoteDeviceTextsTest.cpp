#include "dbimage/remoteDeviceTexts.h"

#include <gtest/gtest.h>

#include <map>

TEST(RemoteDeviceTexts, HexTextsAndViews) {
    EXPECT_EQ(MacText(std::string("\x00\x1a\xff\x09\x10\xab", 6)), "00-1A-FF-09-10-AB");
    EXPECT_EQ(MacText(""), "00-00-00-00-00-00");
    // Characters that are no upper-case hex digit are skipped, not counted.
    EXPECT_EQ(HexTextToWord("1G2", 3), 0x12);
    EXPECT_EQ(HexTextToWord(std::string("A\0B", 3), 3), 0xA);
    EXPECT_EQ(HexTextToWord("ab", 2), 0);
    uint8_t bytes[3];
    EXPECT_EQ(HexTextToBytes("0AF 7Z", bytes, 3), 3);
    EXPECT_EQ(bytes[0], 0x0A);
    EXPECT_EQ(bytes[1], 0x0F);
    EXPECT_EQ(bytes[2], 0x07);
    EXPECT_TRUE(IsHexText("09AF", 4));
    EXPECT_FALSE(IsHexText("09af", 4));
    EXPECT_FALSE(IsHexText("", 0));
    EXPECT_EQ(AddressViewText(std::string("\xc0\xa8\x00\x01", 4)), "192.168.0.1 ");
    const std::pair<uint8_t, const char*> stun[] = {
        {0, "NONE"}, {1, "NAT"}, {2, "PAT"}, {3, "NAT/PAT"}, {0xFC, "NONE"}};
    for (const auto& [byte, shown] : stun)
        EXPECT_EQ(StunText(byte), shown) << int(byte);
    EXPECT_EQ(StunText(1, true), "NAT/PAT");
    EXPECT_EQ(StunText(0, true), "NONE");
}

// The entry steps: zeros skip every test, the duplicate scan comes before the hex test, case does
// not matter, the entry's own MAC is no duplicate.
TEST(RemoteDeviceTexts, MacEntrySteps) {
    const std::string mac5("\x00\x1A\x2B\x3C\x4D\x5E", 6);
    std::map<int, std::string> stored{{5, mac5}, {6, std::string(6, '\0')}, {7, mac5}};
    const auto macOf = [&](int i) { return stored.count(i) ? stored[i] : std::string(6, 'x'); };
    struct Case {
        const char* typed;
        int self;
        MacEntry::Outcome outcome;
        std::vector<int> holders;
    } const cases[] = {
        {"  -  -  -  -  -  ", 3, MacEntry::Store, {}},
        {"00-00-00-00-00-00", 3, MacEntry::Store, {}},
        {"00-1a-2b-3c-4d-5e", 5, MacEntry::Duplicate, {7}},
        {"00-1A-2B-3C-4D-5E", 8, MacEntry::Duplicate, {5, 7}},
        {"00-1A-2B-3C-4D-5E", 5, MacEntry::Duplicate, {7}},
        // A skipped letter makes another entry's bytes: the duplicate is reported first.
        {"0G-1A-2B-3C-4D-5E", 8, MacEntry::Duplicate, {5, 7}},
        {"0G-1A-2B-3C-4D-5F", 8, MacEntry::Malformed, {}},
        {"01-02-03-04-05-06", 8, MacEntry::Store, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const MacEntry entry = EnterMac(c.typed, c.self, 8, macOf);
        EXPECT_EQ(entry.outcome, c.outcome);
        EXPECT_EQ(entry.holders, c.holders);
    }
    EXPECT_EQ(EnterMac("01-02-03-04-05-0f", 1, 8, macOf).bytes,
              std::string("\x01\x02\x03\x04\x05\x0F", 6));
}
