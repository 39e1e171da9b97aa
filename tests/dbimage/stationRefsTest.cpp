/*
 * Checks how linked station pairs, the modem station, room records and CO line numbers are
 * resolved in three editions. link writes the partner number into both records. setModem changes
 * the system modem word by reinstalling the whole image, and the tests then read partners through
 * GetStationRef.
 */
#include "dbimage/stationRefs.h"

#include "dbimage/dbImage.h"
#include "dbimage/stationRecord.h"
#include "tests/fixtures/images.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

namespace {

void link(uint16_t a, uint16_t b) {
    set_stn_linked_stn_no(a, b);
    set_stn_linked_stn_no(b, a);
}

// The system's "Modem Associate Device" word, VOZU layout.
void setModem(uint16_t word) {
    // The word is changed by copying the image bytes, patching the big-endian word at system byte
    // 100, and installing the copy.
    Bytes bytes = imageBytes();
    putBe16(bytes, 0x720B0 + 100, word);
    installImage(bytes);
}

} // namespace

TEST(StationRefs, LinkedPartnersExcludeTheModemAndIcmBoxes) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    link(4, 5);
    link(12, 13);
    link(7, 8);
    set_stn_type(8, kStnTypeIcmBox);
    set_stn_linked_stn_no(9, 9);
    set_stn_linked_stn_no(10, 601);
    setModem(12); // also rebuilds the station work table

    struct Case {
        uint16_t port;
        uint16_t partner;
    };
    // Worked: 4 and 5 pair normally. Port 12 is the modem, so neither side of 12-13 has a partner.
    // Port 8 is an ICM box, 9 names itself, and 10 names group id 601; all of these read 0.
    for (const Case& c : {Case{4, 5}, {5, 4}, {12, 0}, {13, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}})
        EXPECT_EQ(LinkedPartnerOf(GetStationRef(c.port)), c.partner) << c.port;
    EXPECT_EQ(LinkedPartnerOf({5, 0x30}), 4) << "the id as given, the partner's from the table";

    setModem(0x8000 | 12); // the modem on CO line 12 excludes no station
    EXPECT_EQ(LinkedPartnerOf(GetStationRef(12)), 13);
    EXPECT_FALSE(IsModemStation(0));
}

TEST(StationRefs, RoomRecordIsTheMastersOfAPair) {
    ScopedEdition scoped(Edition::OKAZU);
    installBlankImage();
    link(4, 5);
    set_stn_linked_master(4, 1);
    // Both members of a pair map to the master, 4. An unpaired port maps to itself, and ports
    // outside 1 to NO_OF_STNS() map to 0.
    EXPECT_EQ(RoomRecordStation(5), 4);
    EXPECT_EQ(RoomRecordStation(4), 4);
    EXPECT_EQ(RoomRecordStation(6), 6);
    EXPECT_EQ(RoomRecordStation(0), 0);
    EXPECT_EQ(RoomRecordStation(NO_OF_STNS() + 1), 0);
    EXPECT_TRUE(IsLinkedPairSlave(GetStationRef(5)));
    EXPECT_FALSE(IsLinkedPairSlave(GetStationRef(4)));
    EXPECT_FALSE(IsLinkedPairSlave(GetStationRef(6)));
}

TEST(StationRefs, CoLinesAreOneToTheEditionsCount) {
    ScopedEdition scoped(Edition::MUZO);
    EXPECT_FALSE(IsValidCoLine(0));
    EXPECT_TRUE(IsValidCoLine(1));
    EXPECT_TRUE(IsValidCoLine(40));
    EXPECT_FALSE(IsValidCoLine(41));
}
