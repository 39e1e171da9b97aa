/*
 * Checks the hotel accessors of the database image in three ways. Golden cases tie each setter,
 * run under one edition, to the absolute image offset and the bytes it must write. Refused
 * arguments must leave a random image unchanged, and the Office edition must neither write nor
 * read hotel data. Golden offsets are written as block base plus record stride times index plus
 * field offset, so each term can be checked against the layout on its own. expectImageWrites and
 * expectWritesNothing come from the golden fixtures.
 */
#include "dbimage/hotelData.h"
#include "tests/fixtures/golden.h"

#include <gtest/gtest.h>

#include <functional>

TEST(HotelData, GoldenOffsetsOfStationSystemAndTables) {
    // Each case gives edition, label, setter, the offset where its bytes must appear and those
    // bytes. Multi-byte numbers are big-endian: rate 9999999 is 0x0098967F and is stored as 00 98
    // 96 7F, tax 9999 as 27 0F and call rate 999 as 03 E7. Names are padded by textBytes to the
    // field width: 7 for rate and call names, 21 for bar products and 8 for payments.
    const ImageWrite cases[] = {
        {Edition::VOZU,
         "guest display",
         [] { set_stn_guest_display(3, 1); },
         0xB0 + 3 * 148 + 134,
         {0x80}},
        {Edition::MUZO, "room class", [] { set_stn_room_class(2, 7); }, 0xB0 + 2 * 144 + 133, {7}},
        {Edition::OKAZU,
         "service station",
         [] { set_stn_service_station(28, 1); },
         0xB0 + 28 * 146 + 132,
         {0x20}},
        {Edition::OKAZU,
         "bath alarm timer",
         [] { set_hotel_bath_alarm_tmr(15); },
         0x2D5C + 444,
         {15}},
        {Edition::VOZU,
         "toll charge",
         [] { set_hotel_toll_charge_to_room(1); },
         0x720B0 + 532,
         {1}},
        {Edition::MUZO, "base timer", [] { set_hotel_base_tmr(23); }, 0x85BC + 453, {23}},
        {Edition::VOZU,
         "room rate 0",
         [] { set_hotel_room_rate(0, 9999999); },
         0x7E118,
         {0x00, 0x98, 0x96, 0x7F}},
        {Edition::VOZU, "room rate 1 name", [] { set_hotel_room_rate_name(1, "SUITE"); },
         0x7E118 + 15 + 4, textBytes("SUITE", 7)},
        {Edition::MUZO,
         "part-time bins of rate 1",
         [] { set_hotel_part_time_idx(1, 0x80000001); },
         0x8920 + 45456 + 16 + 12,
         {0x80, 0x00, 0x00, 0x01}},
        {Edition::RIZO,
         "part-time bins of rate 19",
         [] { set_hotel_part_time_idx(19, 0xFFFFFFFF); },
         0x280B0 + 43891 + 19 * 15 + 11,
         {0xFF, 0xFF, 0xFF, 0xFF}},
        {Edition::VOZU, "bar product 1", [] { set_hotel_bar_terminal(1, "COLA"); },
         0x7E118 + 300 + 22, textBytes("COLA", 21)},
        {Edition::OKAZU,
         "bar product 99 tax",
         [] { set_hotel_bar_tax_idx(99, 4); },
         0x30B8 + 45648 + 320 + 99 * 22 + 21,
         {4}},
        {Edition::MUZO,
         "part-time bin 31",
         [] { set_hotel_part_time(31, 8, 17); },
         0x8920 + 45456 + 2520 + 31 * 4,
         {8, 17}},
        {Edition::VOZU,
         "part-time bin 2 percent",
         [] { set_hotel_part_time_percent(2, 50); },
         0x7E118 + 2500 + 6 + 2,
         {50}},
        {Edition::RIZO,
         "call rate 5",
         [] { set_hotel_call_percent(5, 999); },
         0x280B0 + 43891 + 2596 + 45,
         {0x03, 0xE7}},
        {Edition::OKAZU, "call rate 5 name", [] { set_hotel_call_percent_type(5, "LOCAL"); },
         0x30B8 + 45648 + 2648 + 50 + 2, textBytes("LOCAL", 7)},
        {Edition::VOZU, "payment 9", [] { set_hotel_pay_method_name(9, "CASH"); },
         0x7E118 + 2650 + 72, textBytes("CASH", 8)},
        {Edition::OKAZU,
         "tax 4",
         [] { set_hotel_tax_rate(4, 9999); },
         0x30B8 + 45648 + 2788 + 8,
         {0x27, 0x0F}},
    };
    expectImageWrites(cases);
}

// Seed 21 fills the image with random bytes, so any stray write shows as a difference. Each
// refused call sits just past a limit: room class 20, an hour of 25 or an end of 255 with a real
// start, bin 32, rate 10000000, tax 10000, call rate 1000, percent 101 and tax index 100. Table
// indexes are one past their end: 20 rates, 5 taxes, 6 call rates, 100 bar products and 10
// payments.
TEST(HotelData, RefusedValuesAndIndexesStoreNothing) {
    ScopedEdition scoped(Edition::VOZU);
    installImage(randomImage(Edition::VOZU, 21));
    const Bytes before = imageBytes();
    EXPECT_FALSE(set_stn_room_class(5, 20));
    EXPECT_FALSE(set_hotel_part_time(3, 8, 255));
    EXPECT_FALSE(set_hotel_part_time(3, 25, 0));
    EXPECT_FALSE(set_hotel_part_time(32, 1, 2));
    EXPECT_FALSE(set_hotel_room_rate(0, 10000000));
    EXPECT_FALSE(set_hotel_room_rate(20, 1));
    EXPECT_FALSE(set_hotel_room_rate_name(20, "X"));
    EXPECT_FALSE(set_hotel_part_time_idx(20, 1));
    EXPECT_FALSE(set_hotel_tax_rate(0, 10000));
    EXPECT_FALSE(set_hotel_tax_rate(5, 1));
    EXPECT_FALSE(set_hotel_call_percent(0, 1000));
    EXPECT_FALSE(set_hotel_call_percent(6, 1));
    EXPECT_FALSE(set_hotel_call_percent_type(6, "X"));
    EXPECT_FALSE(set_hotel_part_time_percent(0, 101));
    EXPECT_FALSE(set_hotel_bar_tax_idx(0, 100));
    EXPECT_FALSE(set_hotel_bar_tax_idx(100, 1));
    EXPECT_FALSE(set_hotel_pay_method_name(10, "X"));
    // The bar terminal setter's result is not checked; only the unchanged image shows that product
    // 100 was refused.
    set_hotel_bar_terminal(100, "X");
    EXPECT_EQ(firstDifference(imageBytes(), before), "");

    // Reads past a table return zero, or a zero-filled string of the field width, instead of
    // another record's bytes.
    EXPECT_EQ(get_hotel_room_rate(20), 0u);
    EXPECT_EQ(get_hotel_room_rate_name(20), std::string(7, '\0'));
    EXPECT_EQ(get_hotel_part_time(32, 0), 0);
    EXPECT_EQ(get_hotel_tax_rate(5), 0);
    EXPECT_EQ(get_hotel_bar_terminal(100), std::string(21, '\0'));

    // Accepted edge values follow: room class 255, both hours 255, a start of 24, tax 9999, call
    // percent 0xFFFF, percent 255 and rate 9999999 at the last index, 19.
    EXPECT_TRUE(set_stn_room_class(5, 255)) << "no rate";
    EXPECT_EQ(get_stn_room_class(5), 255);
    EXPECT_TRUE(set_hotel_part_time(3, 255, 255)) << "an unset bin";
    EXPECT_TRUE(set_hotel_part_time(3, 24, 0));
    EXPECT_EQ(get_hotel_part_time(3, 0), 24);
    EXPECT_EQ(get_hotel_part_time(3, 7), 0) << "any other selector reads the end";
    EXPECT_TRUE(set_hotel_tax_rate(0, 9999));
    EXPECT_TRUE(set_hotel_call_percent(0, 0xFFFF));
    EXPECT_TRUE(set_hotel_part_time_percent(0, 255));
    EXPECT_TRUE(set_hotel_room_rate(19, 9999999));
    EXPECT_EQ(get_hotel_room_rate(19), 9999999u);
}

TEST(HotelData, TheOfficeEditionHasNone) {
    // Every hotel setter group is run for Office by expectWritesNothing.
    const std::function<void()> setters[] = {
        [] { set_stn_guest_display(1, 1); },    [] { set_stn_room_class(1, 3); },
        [] { set_hotel_bath_alarm_tmr(5); },    [] { set_hotel_room_rate(0, 5); },
        [] { set_hotel_bar_terminal(0, "X"); }, [] { set_hotel_part_time(0, 1, 2); },
        [] { set_hotel_tax_rate(0, 1); },
    };
    expectWritesNothing(Edition::Office, setters);
    ScopedEdition scoped(Edition::Office);
    // Getters on a random Office image must still return zero and a setter must report refusal, so
    // these results cannot come from the image contents.
    installImage(randomImage(Edition::Office, 11));
    EXPECT_EQ(get_stn_bath_ring(1), 0);
    EXPECT_EQ(get_hotel_echo_dip(), 0);
    EXPECT_EQ(get_hotel_part_time_idx(0), 0u);
    EXPECT_FALSE(set_stn_room_class(1, 3));
}
