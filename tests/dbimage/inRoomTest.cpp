/*
 * Checks the in-room group, chime-bell pair and mute-ring accessors against fixed image offsets in
 * each edition, then calls them with indexes and values just past their ranges. The golden cases
 * go through expectImageWrites, which starts each case on a blank image and fails on any byte
 * other than the listed ones. The range test works on a seeded random image, so a stray write of
 * any value shows up when the whole image is compared.
 */
#include "dbimage/inRoom.h"
#include "tests/fixtures/golden.h"

#include <gtest/gtest.h>

#include <functional>

TEST(InRoom, GoldenOffsetsOfGroupsBellsAndMuteBits) {
    // Group g's record starts at 0x262294 + 42g, with the supervisor word first and member m at +2
    // + 2m, so member 19 of group 9 lands at +40. Words are stored high byte first: 600 = 0x0258
    // gives 02 58. Pairs are 5 bytes in VOZU, with the relay at +4, and 6 bytes in MUZO and
    // Office. Port p's mute bit is 0x80 >> ((p - 1) % 8) in byte (p - 1) / 8, so port 9 is bit
    // 0x80 of byte 1.
    const ImageWrite cases[] = {
        {Edition::VOZU,
         "group 1 supervisor",
         [] { set_kestrel_in_room_supervisor(1, 0x102); },
         0x262294 + 42,
         {0x01, 0x02}},
        {Edition::VOZU,
         "group 9 member 19",
         [] { set_kestrel_in_room_member(9, 19, 600); },
         0x262294 + 9 * 42 + 2 + 38,
         {0x02, 0x58}},
        {Edition::Office,
         "bell timer",
         [] { set_kestrel_chime_bell_ring_timer(20); },
         0x542A1,
         {20}},
        {Edition::VOZU,
         "pair 99 relay",
         [] { set_kestrel_chime_bell_relay(99, 7); },
         0x262439 + 99 * 5 + 4,
         {7}},
        {Edition::MUZO,
         "pair 1 secretary",
         [] { set_kestrel_chime_bell_stn2(1, 128); },
         0x8227D + 6 + 2,
         {0x00, 0x80}},
        {Edition::Office,
         "pair 13 executive",
         [] { set_kestrel_chime_bell_stn1(13, 28); },
         0x542A2 + 13 * 6,
         {0x00, 28}},
        {Edition::OKAZU,
         "pair 0 relay",
         [] { set_kestrel_chime_bell_relay(0, 2); },
         0x4E93A + 4,
         {2}},
        {Edition::RIZO,
         "mute port 1",
         [] { set_kestrel_stn_mute_ring_svc(1, 1); },
         0x14B66D,
         {0x80}},
        {Edition::VOZU,
         "mute port 8",
         [] { set_kestrel_stn_mute_ring_svc(8, 1); },
         0x26262D,
         {0x01}},
        {Edition::MUZO,
         "mute port 128",
         [] { set_kestrel_stn_mute_ring_svc(128, 1); },
         0x823AA + 15,
         {0x01}},
        {Edition::Office,
         "mute port 9",
         [] { set_kestrel_stn_mute_ring_svc(9, 3); },
         0x542F6 + 1,
         {0x80}},
    };
    expectImageWrites(cases);
}

TEST(InRoom, IndexesAndStoredValuesOutsideTheirRange) {
    struct Case {
        Edition edition;
        int pairs;
        uint8_t lastRelay;
        uint8_t muteBit; // 0: no mute-ring bits
    };
    // pairs is the first pair index the edition refuses, lastRelay the highest relay number it
    // keeps, and muteBit what a set mute bit reads back as.
    const Case cases[] = {
        {Edition::VOZU, 100, 7, 1},  {Edition::RIZO, 100, 7, 1}, {Edition::MUZO, 50, 6, 1},
        {Edition::Office, 14, 2, 1}, {Edition::OKAZU, 14, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        ScopedEdition scoped(c.edition);
        installImage(randomImage(c.edition, 17));
        // Set before the snapshot, so the timer byte holds a known value when it is checked after
        // the group writes.
        set_kestrel_chime_bell_ring_timer(9);
        const Bytes before = imageBytes();
        set_kestrel_in_room_supervisor(10, 1);
        set_kestrel_in_room_member(10, 0, 1);
        set_kestrel_chime_bell_stn1(c.pairs, 1);
        set_kestrel_chime_bell_stn2(c.pairs, 1);
        set_kestrel_chime_bell_relay(c.pairs, 1);
        set_kestrel_stn_mute_ring_svc(0, 1);
        set_kestrel_stn_mute_ring_svc(NO_OF_STNS() + 1, 1);
        EXPECT_EQ(firstDifference(imageBytes(), before), "");
        EXPECT_EQ(get_kestrel_chime_bell_ring_timer(), 9) << "the timer after the groups";
        EXPECT_EQ(get_kestrel_in_room_supervisor(10), 0);
        EXPECT_EQ(get_kestrel_chime_bell_stn1(c.pairs), 0);

        set_kestrel_chime_bell_stn1(0, 0);
        EXPECT_EQ(get_kestrel_chime_bell_stn1(0), 0);
        // A port past the last station reads back as 0, while the last station's own number is
        // kept.
        set_kestrel_chime_bell_stn1(0, static_cast<uint16_t>(NO_OF_STNS() + 1));
        EXPECT_EQ(get_kestrel_chime_bell_stn1(0), 0) << "no port";
        set_kestrel_chime_bell_stn2(0, static_cast<uint16_t>(NO_OF_STNS()));
        EXPECT_EQ(get_kestrel_chime_bell_stn2(0), NO_OF_STNS());

        set_kestrel_chime_bell_relay(1, c.lastRelay);
        EXPECT_EQ(get_kestrel_chime_bell_relay(1), c.lastRelay);
        // A relay one past the highest reads back as 0 and does not keep the value stored before
        // it.
        set_kestrel_chime_bell_relay(1, static_cast<uint8_t>(c.lastRelay + 1));
        EXPECT_EQ(get_kestrel_chime_bell_relay(1), 0);
        set_kestrel_chime_bell_relay(1, 0);
        EXPECT_EQ(get_kestrel_chime_bell_relay(1), 0);

        // Clearing first makes the next read depend only on the set call, not on the random byte.
        set_kestrel_stn_mute_ring_svc(9, 0);
        set_kestrel_stn_mute_ring_svc(9, 1);
        EXPECT_EQ(get_kestrel_stn_mute_ring_svc(9), c.muteBit);
        set_kestrel_stn_mute_ring_svc(9, 0);
        EXPECT_EQ(get_kestrel_stn_mute_ring_svc(9), 0);
    }
}

// The older KAZU edition's mute setter must write nothing, and its getter reads 0 from a random
// image.
TEST(InRoom, TheOlderKazuHotelEditionHasNoMuteRingBits) {
    const std::function<void()> setters[] = {[] { set_kestrel_stn_mute_ring_svc(1, 1); }};
    expectWritesNothing(Edition::OKAZU, setters);
    ScopedEdition scoped(Edition::OKAZU);
    installImage(randomImage(Edition::OKAZU, 11));
    EXPECT_EQ(get_kestrel_stn_mute_ring_svc(1), 0);
}
