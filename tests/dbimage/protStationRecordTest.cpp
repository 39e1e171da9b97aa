/*
 * Checks the protected station record accessors against fixed byte layouts for each edition: every
 * golden case gives an absolute image offset, the bytes kept there and the getter or setter that
 * must read or write them. protBase finds a port's record from the active profile's ProtStation
 * section, and image gives a raw pointer into the installed image, so the tests that poke bytes
 * first pick an edition with ScopedEdition and then install a blank image. Other tests cover
 * buttons outside the chain, the MSN marker byte, linked stations sharing one name, flex number
 * ranges, key copying and the call-log list limit.
 */
#include "dbimage/protStationRecord.h"

#include "dbimage/dbImage.h"
#include "dbimage/stationRecord.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/images.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

namespace {

// Start of a port's record: section offset plus port times stride. The sum is done in size_t so
// that large offsets times a stride cannot overflow int.
size_t protBase(int port) {
    const Section& s = activeProfile().section(Sec::ProtStation);
    return size_t(s.offset) + size_t(port) * size_t(s.stride);
}

// No bounds check is made, so the offset must lie inside the image installed for the current
// edition.
uint8_t* image(size_t offset) { return dbImage().data.get() + offset; }

} // namespace

TEST(ProtStationRecord, GoldenOffsetsReadAfterALoad) {
    // VOZU records are 618 bytes apart, so every field below is v plus its place in the record.
    const size_t v = 0x830B0 + 3 * 618; // port 3 of the VOZU layout
    // Each entry gives a label, an offset, the bytes placed there, a reader and the value it must
    // return. Multi-byte fields are read high byte first: {0x00, 0x10} reads as 16.
    checkGoldenReads(
        Edition::VOZU,
        {
            {"mobile hunt 1.3", v + 1, {0x08}, [] { return get_pstn_mobile_hunt(3); }, 1},
            {"button 2 Feature",
             v + 237,
             {0x00, 0x10},
             [] {
                 return get_pstn_flex_btn_feature({3, 0}, 2);
             },
             16},
            {"button 2 Data1",
             v + 239,
             {0x01, 0x07},
             [] {
                 // {0x01, 0x07} reads as 0x107, the same high-byte-first order.
                 return get_pstn_flex_btn_data1({3, 0}, 2);
             },
             0x107},
            {"key layout type", v + 474, {7}, [] { return get_pstn_btn_type(3); }, 7},
            {"forward port",
             v + 476,
             {0x00, 0x09},
             [] {
                 return get_pstn_cfw_num({3, 0});
             },
             9},
            {"name",
             v + 515,
             {'R', '3'},
             [] {
                 // The name is compared as a string, and the lambda turns the match into 1 so it
                 // fits the numeric check.
                 return uint32_t(get_pstn_stn_name({3, 0}) == "R3");
             },
             1},
            {"button 48 MSN index",
             v + 615,
             {249},
             [] {
                 return get_pstn_flex_btn_msn_index({3, 0}, 48);
             },
             249},
        });
    // MUZO records are 676 bytes apart and their fields sit at other places: button 2 Feature is
    // at +240 here but at +237 in VOZU.
    const size_t m = 0x16520 + 3 * 676;
    checkGoldenReads(Edition::MUZO, {
                                        {"button 2 Feature",
                                         m + 240,
                                         {0x00, 0x12},
                                         [] {
                                             return get_pstn_flex_btn_feature({3, 0}, 2);
                                         },
                                         18},
                                        {"button 2 Data1",
                                         m + 242,
                                         {0x00, 0x05},
                                         [] {
                                             return get_pstn_flex_btn_data1({3, 0}, 2);
                                         },
                                         5},
                                        {"forward type",
                                         m + 525,
                                         {1},
                                         [] {
                                             return get_pstn_cfw_type({3, 0});
                                         },
                                         1},
                                        {"name",
                                         m + 568,
                                         {'M'},
                                         [] {
                                             return uint32_t(get_pstn_stn_name({3, 0}) == "M");
                                         },
                                         1},
                                        {"button 1 MSN index",
                                         m + 624,
                                         {250},
                                         [] {
                                             return get_pstn_flex_btn_msn_index({3, 0}, 1);
                                         },
                                         250},
                                    });
    // Office records are 1036 bytes apart, with button 1's MSN index at +984.
    checkGoldenReads(Edition::Office, {
                                          {"button 1 MSN index",
                                           0xFB80 + 3 * 1036 + 984,
                                           {7},
                                           [] {
                                               return get_pstn_flex_btn_msn_index({3, 0}, 1);
                                           },
                                           7},
                                      });
}

TEST(ProtStationRecord, GoldenOffsetsOfTheSetters) {
    const size_t v = 0x830B0 + 3 * 618;
    const size_t m = 0x16520 + 3 * 676;
    // Each case runs its setter and expects exactly the listed bytes at the offset. Prepaid fee
    // 9999999 is 0x0098967F, stored as four bytes high first. Hotel bit 6 with value 1 gives 0x40,
    // which is 1 << 6.
    expectImageWrites({
        {Edition::VOZU,
         "off-premise type",
         [] {
             set_pstn_off_premise_type({3, 0}, 5);
         },
         v + 7,
         {5}},
        {Edition::VOZU,
         "button 2 Data2",
         [] {
             set_pstn_flex_btn_data2({3, 0}, 2, 0x77);
         },
         v + 241,
         {0x77}},
        {Edition::MUZO,
         "button 2 Data2",
         [] {
             set_pstn_flex_btn_data2({3, 0}, 2, 0x77);
         },
         m + 244,
         {0x77}},
        {Edition::VOZU,
         "prepaid fee",
         [] { set_pstn_prepaid_fee(3, 9999999); },
         v + 540,
         {0x00, 0x98, 0x96, 0x7F}},
        {Edition::VOZU, "hotel bit 6", [] { set_pstn_hstn_bit6(3, 1); }, v + 544, {0x40}},
        {Edition::MUZO, "used days", [] { set_pstn_hstn_used_days(3, 4); }, m + 604, {4}},
        {Edition::OKAZU,
         "call log 1.5",
         [] {
             // OKAZU records start at 0x109A4, 676 bytes apart; the enable flag is bit 0x20 of the
             // record's second byte.
             set_pstn_call_log_enable({3, 0}, 1);
         },
         0x109A4 + 3 * 676 + 1,
         {0x20}},
        {Edition::VOZU,
         "call-log start, low byte first",
         [] {
             // The pstn2 records lie in another area, 100 bytes apart in VOZU and 114 in Office.
             // Unlike the protected record words, their words are stored low byte first.
             set_pstn2_call_log_start({3, 0}, 0x1234);
         },
         0x262690 + 3 * 100,
         {0x34, 0x12}},
        {Edition::Office,
         "call-log start",
         [] {
             set_pstn2_call_log_start({3, 0}, 0x1234);
         },
         0x54344 + 3 * 114,
         {0x34, 0x12}},
        {Edition::VOZU, "network time flag", [] { set_psys_time_flag(1); }, 0xF00C2, {0x80}},
        // Absent fields store nothing.
        {Edition::Office, "no prepaid fee", [] { set_pstn_prepaid_fee(3, 1); }, 0, {}},
        {Edition::OKAZU, "no mobile hunt", [] { set_pstn_mobile_hunt(3, 1); }, 0, {}},
        {Edition::RIZO,
         "no protected flags",
         [] {
             // RIZO keeps neither protected flag, so both calls together must leave the image as
             // it was.
             set_psys_time_flag(1);
             set_psys_msn_loop_marker(1);
         },
         0,
         {}},
        {Edition::VOZU,
         "off-premise type 0",
         [] {
             // Type 5 is stored above, but 0 and 6 are refused, so the accepted values exclude
             // both ends.
             set_pstn_off_premise_type({3, 0}, 0);
         },
         0,
         {}},
        {Edition::VOZU,
         "off-premise type 6",
         [] {
             set_pstn_off_premise_type({3, 0}, 6);
         },
         0,
         {}},
    });
}

// Keyset buttons run 1 to 48. Button 0, button 49 with no console mapped, and an invalid station
// id must read the "no owner" values and refuse writes without changing the image.
TEST(ProtStationRecord, ButtonsBeyondTheChainHaveNoOwner) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    const StationId keyset{1, 0};
    const Bytes before = imageBytes();
    // Out-of-range Feature and Data1 read 254, while the MSN index reads 255.
    EXPECT_EQ(get_pstn_flex_btn_feature(keyset, 49), 254);
    EXPECT_EQ(get_pstn_flex_btn_data1(keyset, 49), 254);
    EXPECT_EQ(get_pstn_flex_btn_msn_index(keyset, 49), 255);
    EXPECT_EQ(get_pstn_flex_btn_feature(keyset, 0), 254);
    // A second id field of 0xA0 makes the id invalid.
    EXPECT_EQ(get_pstn_flex_btn_feature({1, 0xA0}, 1), 254) << "invalid id";
    // The setters return 0 on refusal.
    EXPECT_EQ(set_pstn_flex_btn_feature(keyset, 49, 16), 0);
    EXPECT_EQ(set_pstn_flex_btn_data1(keyset, 0, 16), 0);
    EXPECT_EQ(set_pstn_flex_btn_msn_index(keyset, 49, 3), 0);
    // The whole image is compared, so a stray write anywhere fails the test.
    EXPECT_EQ(imageBytes(), before);

    // With one console, button 49 is entry 0 of the console's record.
    set_stn_map_dev_no(keyset, 7);
    // Once the device map points the keyset at 7, the setter returns 1 and writes the word at port
    // 7's record +232, high byte first: 0x1234 becomes 0x12 then 0x34.
    EXPECT_EQ(set_pstn_flex_btn_feature(keyset, 49, 0x1234), 1);
    EXPECT_EQ(image(protBase(7) + 232)[0], 0x12);
    EXPECT_EQ(image(protBase(7) + 232)[1], 0x34);
    // Reading button 1 of the console id on port 7 returns the same word, so keyset button 49 and
    // console button 1 share these bytes.
    EXPECT_EQ(get_pstn_flex_btn_feature({7, kStnTypeConsole1}, 1), 0x1234);
}

TEST(ProtStationRecord, MsnIndexBelow250SetsTheMarker) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    // Value 250 is stored and read back but leaves byte 0xF00C3 at 0.
    EXPECT_EQ(set_pstn_flex_btn_msn_index({3, 0}, 5, 250), 1);
    EXPECT_EQ(get_pstn_flex_btn_msn_index({3, 0}, 5), 250);
    EXPECT_EQ(*image(0xF00C3), 0);
    // A value below 250, here 3, also writes 165 into byte 0xF00C3.
    EXPECT_EQ(set_pstn_flex_btn_msn_index({3, 0}, 5, 3), 1);
    EXPECT_EQ(*image(0xF00C3), 165);
}

TEST(ProtStationRecord, LinkedPairsShareTheMastersName) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    set_stn_linked_stn_no(4, 5);
    set_stn_linked_stn_no(5, 4);
    // Ports 4 and 5 name each other as partners, and port 4 is made the master, so both read and
    // write the name in port 4's record.
    set_stn_linked_master(4, 1);
    const size_t master = protBase(4) + 515;
    const size_t slave = protBase(5) + 515;
    // Sentinel bytes show where the name field ends: the terminator slot is rewritten and the
    // following byte is left alone.
    image(master)[12] = 0xFF; // terminator
    image(master)[13] = 0xEE; // next field

    // Setting through the slave writes into the master's record, and a 16-letter name is cut to 12
    // characters.
    EXPECT_TRUE(set_pstn_stn_name({5, 0}, "ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(image(master)), 12), "ABCDEFGHIJKL");
    EXPECT_EQ(image(master)[12], 0) << "the terminator";
    EXPECT_EQ(image(master)[13], 0xEE);
    EXPECT_EQ(image(slave)[0], 0) << "the slave's own record is not used";
    EXPECT_EQ(get_pstn_stn_name({4, 0}), "ABCDEFGHIJKL");
    EXPECT_EQ(get_pstn_stn_name({5, 0}), "ABCDEFGHIJKL");

    // A short name clears what the longer one left.
    EXPECT_TRUE(set_pstn_stn_name({4, 0}, "AB"));
    // The shorter name zero-fills all 12 name bytes and the terminator, so nothing of the old name
    // is left behind.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(image(master)), 13),
              std::string("AB") + std::string(11, '\0'));
    EXPECT_EQ(get_pstn_stn_name({5, 0}), "AB");

    // An id with 0xA0 is refused by the setter, and the getter returns an empty string for it.
    EXPECT_FALSE(set_pstn_stn_name({6, 0xA0}, "X"));
    EXPECT_EQ(get_pstn_stn_name({4, 0xA0}), "");

    ScopedEdition office(Edition::Office);
    installBlankImage();
    // The Office edition keeps no names in this record, so the setter returns false even for a
    // valid id.
    EXPECT_FALSE(set_pstn_stn_name({4, 0}, "X")) << "the office edition keeps no names here";
    EXPECT_EQ(get_pstn_stn_name({4, 0}), "");
}

TEST(ProtStationRecord, FlexNumbersAreDefinedByTheirSlot) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    // Both number maps are filled with 255 before one slot in each is set, so only those two slots
    // can make a code defined.
    std::fill(image(0x2E624B), image(0x2E624B + 49), 255);
    std::fill(image(0x2E62AD), image(0x2E62AD + 155), 255);
    image(0x2E624B)[0] = 3;   // slot 0 of NumberMap1
    image(0x2E62AD)[154] = 4; // last slot of NumberMap2
    struct Case {
        uint16_t code;
        bool defined;
    };
    // With only slot 0 of the first map and the last slot of the second set, 1000 through 1999 and
    // 65499 are defined. Their neighbours 999, 2000 and 65500 are not, and neither are 49999,
    // 50000 or 5.
    for (const Case& c : {Case{999, false},
                          {1000, true},
                          {1999, true},
                          {2000, false},
                          {49999, false},
                          {50000, false},
                          {65499, true},
                          {65500, false},
                          {5, false}})
        EXPECT_EQ(is_flex_number_defined(c.code), c.defined) << c.code;
}

TEST(ProtStationRecord, CopyStationKeysReachesTheLinkedPartner) {
    ScopedEdition scoped(Edition::MUZO);
    installBlankImage();
    // Station 2 gets one Feature, one Data1 and one MSN index, each on a different button, to
    // serve as the copy source.
    set_pstn_flex_btn_feature({2, 0}, 1, 16);
    set_pstn_flex_btn_data1({2, 0}, 48, 9);
    set_pstn_flex_btn_msn_index({2, 0}, 3, 7);
    // Only the link from 5 to 6 is set, and that is enough for a copy onto 5 to also reach 6.
    set_stn_linked_stn_no(5, 6);
    const Bytes before = imageBytes();
    // Copying a station onto itself still returns 1.
    EXPECT_EQ(CopyStationKeys(5, 5), 1);
    EXPECT_EQ(imageBytes(), before) << "copying a station onto itself changes nothing";

    // The first argument is the target and the second the source: ports 5 and 6 both end up with
    // station 2's buttons.
    EXPECT_EQ(CopyStationKeys(5, 2), 1);
    for (int port : {5, 6}) {
        SCOPED_TRACE(port);
        EXPECT_EQ(get_pstn_flex_btn_feature({uint16_t(port), 0}, 1), 16);
        EXPECT_EQ(get_pstn_flex_btn_data1({uint16_t(port), 0}, 48), 9);
        EXPECT_EQ(get_pstn_flex_btn_msn_index({uint16_t(port), 0}, 3), 7);
    }
    // Port 0 and a port past NO_OF_STNS() are refused with 0.
    EXPECT_EQ(CopyStationKeys(0, 2), 0);
    EXPECT_EQ(CopyStationKeys(5, NO_OF_STNS() + 1), 0);

    // Clearing wipes Feature and Data1 entries, but the MSN indexes are kept.
    EXPECT_TRUE(clear_pstn_flex_btns(5));
    EXPECT_EQ(get_pstn_flex_btn_data1({5, 0}, 48), 0);
    EXPECT_EQ(get_pstn_flex_btn_msn_index({5, 0}, 3), 7) << "the MSN indexes stay";
}

TEST(ProtStationRecord, CallLogListMustBeBelowTheSystemsListNumber) {
    ScopedEdition scoped(Edition::RIZO);
    installBlankImage();
    *image(0x270B0 + 10) = 20; // "Call Log List Number"
    // The list number must be strictly below the system's value of 20: 19 is accepted, and 20 is
    // refused.
    EXPECT_TRUE(set_pstn2_cl_inc_cur_list_no({3, 0}, 19));
    EXPECT_FALSE(set_pstn2_cl_inc_cur_list_no({3, 0}, 20));
    EXPECT_FALSE(set_pstn2_cl_inc_cur_list_no({3, 0xA0}, 1));
    // The value sits at byte +2 of port 3's pstn2 record, 100 bytes apart in RIZO. The refused
    // calls left the 19 there.
    EXPECT_EQ(*image(0x14B6AB + 3 * 100 + 2), 19);
}
