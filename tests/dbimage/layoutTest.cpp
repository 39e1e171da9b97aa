/*
 * Checks each edition's image size, capacities and section bounds, and where VOZU's station and CO
 * line records lie. It also checks the station-type byte offsets and the read and write rules of
 * Field, BitField and BytesField. Each test selects an edition with ScopedEdition, then loads or
 * builds an image. It compares whole images before and after the writes, so any byte outside the
 * expected ones fails.
 */
#include "dbimage/dbFile.h"
#include "dbimage/dbImage.h"
#include "dbimage/field.h"
#include "dbimage/stationRecord.h"
#include "tests/dbimage/imageBytes.h"
#include "tests/fixtures/images.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

TEST(Layout, ImageSizesAndSectionsOfEveryEdition) {
    struct Case {
        Edition edition;
        int32_t size;
        int stations, cols, groups, slots;
    };
    const Case cases[] = {
        {Edition::VOZU, 3157132, 600, 400, 48, 54}, {Edition::RIZO, 1699002, 300, 200, 24, 27},
        {Edition::MUZO, 696872, 128, 40, 10, 12},   {Edition::Office, 497968, 28, 16, 10, 10},
        {Edition::OKAZU, 461516, 28, 16, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        ScopedEdition scoped(c.edition);
        EXPECT_EQ(DbImageSize(), c.size);
        EXPECT_EQ(NO_OF_STNS(), c.stations);
        EXPECT_EQ(NO_OF_COLS(), c.cols);
        EXPECT_EQ(NO_OF_STN_GRP(), c.groups);
        EXPECT_EQ(NO_OF_SLOTS(), c.slots);
        // A section of count records of stride bytes must end inside the image; absent sections
        // are skipped.
        for (int s = 0; s < kSectionCount; ++s) {
            const Section& sec = activeProfile().sections[s];
            if (sec.offset == kAbsent) continue;
            EXPECT_LE(int64_t(sec.offset) + int64_t(sec.stride) * sec.count, c.size) << s;
        }
    }
}

TEST(Layout, VozuStationAndCoLineArraysLieWhereTheSwitchPutsThem) {
    ScopedEdition scoped(Edition::VOZU);
    // Record 600 is valid, so the array holds records 0 to 600 and ends at 0xB0 + 148 x 601 =
    // 0x15C24.
    Bytes file = makeImage(Edition::VOZU);
    file[0x15B90 + 22] = 0x11; // station record 600 starts at 0xB0 + 148 x 600
    file[0x15C24 - 1] = 0xAB;  // its last byte, before 0x15C24
    file[0x160B0] = 0x80;      // first byte of CO line record 0
    loadFileImage(file);
    EXPECT_EQ(get_stn_type(600), 0x11);
    // The load turns the file's 0x80 in CO line record 0 into 0x01, while the station byte just
    // before 0x15C24 is copied as it is.
    EXPECT_EQ(dbImage().data[0x15C24 - 1], 0xAB) << "outside the bit area";
    EXPECT_EQ(dbImage().data[0x160B0], 0x01) << "CO line record 0 is arranged";
}

TEST(Layout, StationTypeGoldenOffsets) {
    struct Case {
        Edition edition;
        size_t offset; // absolute offset of port 3's type byte
    };
    // Record sizes differ by edition: 148 bytes with the type at +22 in VOZU and RIZO, and 144,
    // 132 and 146 bytes with it at +24 in the others.
    const Case cases[] = {
        {Edition::VOZU, 0xB0 + 3 * 148 + 22},  {Edition::RIZO, 0xB0 + 3 * 148 + 22},
        {Edition::MUZO, 0xB0 + 3 * 144 + 24},  {Edition::Office, 0xB0 + 3 * 132 + 24},
        {Edition::OKAZU, 0xB0 + 3 * 146 + 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        ScopedEdition scoped(c.edition);
        Bytes file = makeImage(c.edition);
        file[c.offset] = 0x5C;
        loadFileImage(file);
        EXPECT_EQ(get_stn_type(3), 0x5C);
        const Bytes before = imageBytes();
        // The expected image is the loaded one with only the type byte replaced.
        set_stn_type(3, 0x07);
        Bytes expected = before;
        expected[c.offset] = 0x07;
        EXPECT_EQ(imageBytes(), expected);
    }
}

TEST(Field, ReadsAndWritesWordsBitsAndBytesInTheirOrder) {
    ScopedEdition scoped(Edition::MUZO);
    // clang-format off
    constexpr Field be16{Sec::File, {0x200, 0x200, 0x300, 0x200, 0x200}, 0, 16, BE};
    constexpr Field le16{Sec::File, {0x210, 0x210, 0x310, 0x210, 0x210}, 0, 16, LE};
    constexpr Field be32{Sec::File, {0x220, 0x220, 0x320, 0x220, 0x220}, 0, 32, BE};
    constexpr Field nibble{Sec::File, {0x230, 0x230, 0x330, 0x230, 0x230}, 4, 4, BE};
    constexpr BitField flag{Sec::File, {at(0x240, 5), at(0x240, 5), at(0x340, 4), kAbsent, kAbsent}};
    constexpr BytesField text{Sec::File, {0x250, 0x250, 0x350, 0x250, 0x250}, {6, 6, 4, 6, 6}};
    // clang-format on
    Bytes file = makeImage(Edition::MUZO);
    // Each field lists one offset per edition in the order of kEveryEdition. MUZO is third, so
    // only the 0x3xx offsets are used.
    putBe16(file, 0x300, 0x1234);
    putLe16(file, 0x310, 0x1234);
    putBe32(file, 0x320, 9999999);
    file[0x330] = 0xA5;
    file[0x340] = 0x10;
    file[0x350] = 'A';
    file[0x354] = 'Z';
    loadFileImage(file);

    EXPECT_EQ(read(be16), 0x1234u);
    EXPECT_EQ(read(le16), 0x1234u);
    EXPECT_EQ(read(be32), 9999999u);
    // The nibble starts at bit 4, so 0xA5 reads as its high nibble 0xA.
    EXPECT_EQ(read(nibble), 0xAu);
    EXPECT_EQ(read(flag), 1);
    // MUZO's text field is 4 bytes long, so the 'Z' at 0x354 lies past it.
    EXPECT_EQ(read(text), std::string("A\0\0\0", 4));

    const Bytes before = imageBytes();
    EXPECT_TRUE(write(be16, 0, 0xBEEF));
    EXPECT_TRUE(write(le16, 0, 0xBEEF));
    EXPECT_TRUE(write(be32, 0, 0x01020304));
    EXPECT_TRUE(write(nibble, 0, 0x13)); // masked to four bits, the low nibble kept
    EXPECT_TRUE(write(flag, 0, 0));
    EXPECT_TRUE(write(text, 0, "LONGER TEXT"));
    Bytes expected = before;
    putBe16(expected, 0x300, 0xBEEF);
    putLe16(expected, 0x310, 0xBEEF);
    putBe32(expected, 0x320, 0x01020304);
    expected[0x330] = 0x35;
    expected[0x340] = 0x00;
    // Only the first four characters of LONGER TEXT fit; the rest is dropped.
    std::copy_n("LONG", 4, expected.begin() + 0x350);
    EXPECT_EQ(imageBytes(), expected) << "the 'Z' after the field stays";

    EXPECT_TRUE(write(text, 0, "AB"));
    EXPECT_EQ(read(text), std::string("AB\0\0", 4)) << "short texts are padded with zeros";
}

TEST(Field, AbsentOrOutOfRangeFieldsReadNothingAndWriteNothing) {
    // clang-format off
    constexpr Field stnByte{Sec::Station, {30, 30, 30, kAbsent, 30}, 0, 8, BE};
    constexpr Field col2Byte{Sec::CoLine2, {3, 3, 3, 3, 3}, 0, 8, BE};
    constexpr Field tail{Sec::File, {0, 0, 0, 0, 0}, 0, 16, BE, 1, 1 << 30};
    constexpr Field elems{Sec::Station, {40, 40, 40, 40, 40}, 0, 8, BE, 2, 3};
    // clang-format on
    for (Edition edition : kEveryEdition) {
        SCOPED_TRACE(editionName(edition));
        ScopedEdition scoped(edition);
        // Before any load, every read gives no value.
        EXPECT_FALSE(read(stnByte, 1).has_value()) << "nothing is loaded";
        loadFileImage(randomImage(edition, 3));
        const Bytes before = imageBytes();
        const int records = activeProfile().section(Sec::Station).count;

        EXPECT_EQ(read(stnByte, 1).has_value(), edition != Edition::Office);
        // -1, the record count itself and a far index all lie outside the station section.
        for (int rec : {-1, records, 1 << 20}) {
            EXPECT_FALSE(read(stnByte, rec).has_value());
            EXPECT_FALSE(write(stnByte, rec, 0xFF));
        }
        // At element last, the word's second byte would lie one past the image end; at last - 1
        // both bytes fit.
        const int last = DbImageSize() - 1;
        EXPECT_FALSE(read(tail, 0, last).has_value()) << "a word across the image end";
        EXPECT_FALSE(write(tail, 0, 0xFFFF, last));
        EXPECT_TRUE(read(tail, 0, last - 1).has_value());
        // elems has three elements, so indexes 3 and -1 are refused.
        EXPECT_FALSE(write(elems, 1, 0xFF, 3));
        EXPECT_FALSE(write(elems, 1, 0xFF, -1));
        // CoLine2 exists only in editions up to MUZO in enum order, so later editions must refuse
        // the write.
        EXPECT_EQ(isPresent(col2Byte), edition <= Edition::MUZO);
        if (edition > Edition::MUZO) {
            EXPECT_FALSE(write(col2Byte, 1, 0xFF));
        }
        if (edition == Edition::Office) {
            EXPECT_FALSE(write(stnByte, 1, 0xFF));
        }
        // None of the refused writes may change a byte.
        EXPECT_EQ(imageBytes(), before);
    }
}
