/*
 * Checks the database header helpers against headers cut from fixture images. Each case writes
 * series, version and revision codes, or model codes, into a header-sized image. It copies out the
 * 16 header bytes and asks the detection routines what they make of them. Every case runs under a
 * ScopedEdition, so the edition-dependent answers are checked for the same edition that built the
 * image. Title prefixes are checked straight from header arrays, with no image at all.
 */
#include "dbimage/dbHeader.h"

#include "tests/fixtures/images.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

namespace {

// Builds a kHeaderSize image for the edition and copies the 16 bytes from kMpHeaderStart into an
// MpHeader, so kMpHeaderStart + 16 must stay within kHeaderSize.
MpHeader headerOf(Edition edition, const HeaderSpec& codes) {
    const Bytes image = makeImage(edition, codes, kHeaderSize);
    MpHeader h{};
    std::copy(image.begin() + kMpHeaderStart, image.begin() + kMpHeaderStart + 16, h.begin());
    return h;
}

} // namespace

TEST(DbHeader, DetectsVersionRevisionAndOldFlag) {
    struct Case {
        Edition edition;
        char series, version, revision;
        int previous;
        DbVersionInfo expected;
    };
    // Expected values are version, revisionLevel and oldReadOnly. For VOZU, series 'C' with
    // '8','A' gives 38 at level 2, while '0','A' falls back to 30 at level 1 and is old. Series
    // 'B' yields the previous version passed in, 36, or 0 when none is given. OKAZU maps the same
    // '8' codes to 30, taking level 1 or 2 from the revision letter.
    const Case cases[] = {
        {Edition::VOZU, 'C', '8', 'A', 0, {38, 2, false}},
        {Edition::VOZU, '3', '6', 'A', 0, {36, 2, false}},
        {Edition::VOZU, 'C', '5', 'Z', 0, {35, 2, false}},
        {Edition::VOZU, 'C', '0', 'A', 0, {30, 1, true}},
        {Edition::VOZU, 'C', '1', 'B', 0, {30, 2, true}},
        {Edition::VOZU, 'C', '0', '0', 0, {30, 0, true}},
        {Edition::VOZU, 'B', '8', 'A', 36, {36, 0, true}}, // another series keeps the version
        {Edition::VOZU, 'B', '8', 'A', 0, {0, 0, true}},
        {Edition::Office, 'C', '8', 'A', 0, {38, 2, false}},
        {Edition::OKAZU, 'C', '8', 'A', 0, {30, 1, true}}, // knows no 3.8
        {Edition::OKAZU, 'C', '8', 'C', 0, {30, 2, true}},
        {Edition::OKAZU, '3', '6', 'A', 0, {36, 2, false}},
    };
    for (const Case& c : cases) {
        // The trace names the edition and the three code characters, so a failing row can be told
        // apart from the other eleven.
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + c.series + c.version + c.revision);
        ScopedEdition edition(c.edition);
        const DbVersionInfo info =
            DetectDbVersion(headerOf(c.edition, {c.series, c.version, c.revision}), c.previous);
        EXPECT_EQ(info.version, c.expected.version);
        EXPECT_EQ(info.revisionLevel, c.expected.revisionLevel);
        EXPECT_EQ(info.oldReadOnly, c.expected.oldReadOnly);
    }
}

TEST(DbHeader, AcceptsOnlyTheEditionsOwnModelCode) {
    struct Case {
        Edition edition;
        char model, code;
        bool own;
        bool hotel;
    };
    // own and hotel are checked separately, and either can hold without the other. RIZO with 6,2
    // is hotel but not its own code. Office with 6,6 is its own code but not hotel.
    const Case cases[] = {
        {Edition::VOZU, '6', '2', true, true},    {Edition::VOZU, '6', '0', false, false},
        {Edition::VOZU, '8', '0', false, false},  {Edition::RIZO, '8', '0', true, true},
        {Edition::RIZO, '3', '0', false, false},  {Edition::RIZO, '6', '2', false, true},
        {Edition::MUZO, '9', '2', true, true},    {Edition::MUZO, '9', '0', false, false},
        {Edition::Office, '6', '6', true, false}, {Edition::Office, '6', '7', false, true},
        {Edition::OKAZU, '6', '7', true, true},   {Edition::OKAZU, '6', '6', false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " + c.model + c.code);
        ScopedEdition edition(c.edition);
        const MpHeader h = headerOf(c.edition, {'C', '8', 'A', c.model, c.code});
        EXPECT_EQ(IsOwnModelHeader(h), c.own);
        EXPECT_EQ(IsHotelEdition(h), c.hotel);
    }
    ScopedEdition office(Edition::Office);
    EXPECT_TRUE(IsHotelEdition(MpHeader{})) << "zeros before any file count as hotel";
}

// The first argument picks the model kind, and kind 7 gets no prefix from either routine.
TEST(DbHeader, TitlePrefixesByModelKind) {
    const MpHeader plain{};
    MpHeader orvaIp{};
    orvaIp[2] = '6';
    orvaIp[3] = '8';
    EXPECT_EQ(loadTitlePrefix(2, true, plain), "QVT-RIZOX Hotel Offline Admin . [");
    EXPECT_EQ(loadTitlePrefix(3, false, plain), "QVT-KAZU Offline Admin. [");
    EXPECT_EQ(loadTitlePrefix(3, true, plain), "QVT-KAZU Hotel Offline Admin. [");
    // With the same kind 6 and hotel flag, only header bytes 2 and 3 ('6','8') decide between the
    // ORVA name and the ip-prefixed one.
    EXPECT_EQ(loadTitlePrefix(6, true, orvaIp), "ORVA BIJU IP [");
    EXPECT_EQ(loadTitlePrefix(6, true, plain), "ipQVT-KOZU Offline Admin. [");
    EXPECT_EQ(saveTitlePrefix(5, true, plain), "QVT-KEZU Offline Admin. [");
    EXPECT_EQ(saveTitlePrefix(6, false, orvaIp), "ORVA BIJU IP Offline Admin. [");
    EXPECT_EQ(saveTitlePrefix(0, false, plain), "QVT-MUZO Offline Admin. [");
    EXPECT_FALSE(loadTitlePrefix(7, true, plain).has_value());
    EXPECT_FALSE(saveTitlePrefix(7, true, plain).has_value());
}
