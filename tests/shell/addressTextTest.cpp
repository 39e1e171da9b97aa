// Addresses shown as dotted quads and typed ones read back whole or not at all.
#include "shell/addressText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(AddressText, ShowsEveryPartAndNothingForAMissingField) {
    EXPECT_EQ(AddressText(std::string("\x0A\x00\x00\x01", 4)), "10.0.0.1");
    EXPECT_EQ(AddressText(std::string("\xFF\xFE\x80\x07", 4)), "255.254.128.7");
    EXPECT_EQ(AddressText(""), "");
}

TEST(AddressText, TypedAddressTakesOnlyAWholeDottedQuad) {
    struct Case {
        const char* typed;
        std::optional<std::string> bytes;
    };
    const Case cases[] = {
        {"10.20.30.4", std::string("\x0A\x14\x1E\x04", 4)},
        {"0.0.0.0", std::string(4, '\0')},
        {"10.20.x.4", std::nullopt}, // fails after two parts: nothing of it is kept
        {"1.2.3.256", std::nullopt},
        {"1.2.3", std::nullopt},
        {"", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"001.002.003.004", std::string("\x01\x02\x03\x04", 4)},
        {"0001.002.003.004", std::nullopt},
        {"1.2.3.4                 9", std::nullopt}, // longer than any address
        // Nothing but the quad: no second word, no blank inside, no empty part; blanks around it
        // are no second word.
        {"1.2.3.4 junk", std::nullopt},
        {"10.0.0.1 2", std::nullopt},
        {"10.0.0.1 ", std::string("\x0A\x00\x00\x01", 4)},
        {" 10.0.0.1", std::string("\x0A\x00\x00\x01", 4)},
        {"  10.0.0.1  ", std::string("\x0A\x00\x00\x01", 4)},
        {"10.0. 0.1", std::nullopt},
        {"192.168..1", std::nullopt},
        {".1.2.3", std::nullopt},
        {"1.2.3.", std::nullopt},
        {"1.2.3.4.300", std::nullopt},
        {"1.2.+3.4", std::nullopt},
        {"255.255.255.255", std::string(4, '\xFF')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(TypedAddress(QString::fromLatin1(c.typed)), c.bytes);
    }
}
