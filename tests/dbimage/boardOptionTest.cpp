/*
 * Tests the per-slot board option accessors. Golden cases check the bytes each setter writes
 * inside a slot's record, whose start and size depend on the edition (301 bytes in VOZU and RIZO,
 * 302 in MUZO, Office and OKAZU). Other tests check that getters replace stored values they
 * refuse, that bit fields keep their neighbours, that SOVX and line-board options follow the board
 * in the slot, and that fields or slots an edition lacks leave the image unchanged.
 */
#include "dbimage/boardOption.h"
#include "dbimage/systemTables.h"
#include "tests/dbimage/imageBytes.h"
#include "tests/fixtures/golden.h"

#include <gtest/gtest.h>

namespace {

// Slot n's record starts at 0x25E0B0 + n * 301 in VOZU, so slot 5 starts 1505 bytes in.
constexpr size_t kVozuSlot5 = 0x25E0B0 + 5 * 301;

} // namespace

TEST(BoardOption, GoldenOffsets) {
    // Texts are cut to their field: 12 'x' give 10 bytes for alias 3 and 30 'y' give 23 for the
    // TEGX id. TOS precedence 5 lands as 0x14, 5 shifted left by two, and H.323 mode 1 as the top
    // bit 0x80.
    const ImageWrite cases[] = {
        {Edition::VOZU,
         "board address",
         [] {
             set_brd_voip_ip_addr(5, bytesOf({10, 0, 0, 1}));
         },
         {{kVozuSlot5 + 1, {10, 0, 0, 1}}}},
        {Edition::VOZU,
         "firewall address",
         [] {
             set_brd_firewall_ip_addr(5, bytesOf({1, 2, 3, 4}));
         },
         {{kVozuSlot5 + 174, {1, 2, 3, 4}}}},
        {Edition::VOZU,
         "password",
         [] { set_brd_voip_password(5, "secret"); },
         {{kVozuSlot5 + 35, {'s', 'e', 'c', 'r', 'e', 't'}}}},
        {Edition::VOZU,
         "RAS port",
         [] { set_brd_gk_ras_port(5, 0x1234); },
         {{kVozuSlot5 + 62, {0x12, 0x34}}}},
        // The jitter buffer word is kept low byte first.
        {Edition::VOZU,
         "jitter buffer",
         [] { set_brd_jitter_buf_len(5, 200); },
         {{kVozuSlot5 + 182, {0xC8, 0x00}}}},
        {Edition::VOZU,
         "alias 3",
         [] { set_brd_gk_tegx_term_alias(5, 3, std::string(12, 'x')); },
         {{kVozuSlot5 + 128 + 33, std::vector<uint8_t>(10, 'x')}}},
        {Edition::VOZU,
         "TEGX id",
         [] { set_brd_gk_tegx_id(5, std::string(30, 'y')); },
         {{kVozuSlot5 + 67, std::vector<uint8_t>(23, 'y')}}},
        {Edition::VOZU,
         "TOS precedence",
         [] { set_brd_tos_precedence(5, 5); },
         {{kVozuSlot5 + 172, {0x14}}}},
        {Edition::VOZU,
         "H.323 mode",
         [] { set_brd_h323_mode(5, 1); },
         {{kVozuSlot5 + 184, {0x80}}}},
        {Edition::RIZO,
         "DTMF mode",
         [] { set_brd_dtmf_mode(27, 4); },
         {{0x1490B0 + 27 * 301 + 173, {4}}}},
        {Edition::RIZO,
         "E.164 address",
         [] { set_brd_gk_tegx_e164_addr(1, bytesOf({0x12})); },
         {{0x1490B0 + 301 + 115, {0x12}}}},
        {Edition::MUZO,
         "GK usage",
         [] { set_brd_gk_usage(12, 1); },
         {{0x80D90 + 12 * 302, {0x40}}}},
        {Edition::MUZO,
         "TEGX mode",
         [] { set_brd_tegx_mode(2, 2); },
         {{0x80D90 + 2 * 302 + 180, {2}}}},
        {Edition::Office,
         "default codec",
         [] { set_brd_default_codec(10, 4); },
         {{0x53010 + 10 * 302 + 46, {4}}}},
        {Edition::Office,
         "gatekeeper",
         [] {
             set_brd_gk_ip_addr(3, bytesOf({9, 8, 7, 6}));
         },
         {{0x53010 + 3 * 302 + 52, {9, 8, 7, 6}}}},
        // The older KAZU edition swaps the jitter buffer word like the others.
        {Edition::OKAZU,
         "jitter buffer",
         [] { set_brd_jitter_buf_len(1, 200); },
         {{0x4D6A8 + 302 + 182, {0x00, 0xC8}}}},
        {Edition::OKAZU,
         "silence detection",
         [] { set_brd_dsp_silence_detect(10, 1); },
         {{0x4D6A8 + 10 * 302 + 172, {0x80}}}},
    };
    expectImageWrites(cases);
}

TEST(BoardOption, ReadRules) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    imageByte(kVozuSlot5 + 182) = 0x00;
    imageByte(kVozuSlot5 + 183) = 0x96; // 150 big-endian is 38400 low byte first
    // Read low byte first, 00 96 is 38400 and 49 00 is 49, both refused, so the getter gives 150;
    // 2C 01 is 300 and is kept.
    EXPECT_EQ(get_brd_jitter_buf_len(5), 150);
    imageByte(kVozuSlot5 + 182) = 0x2C;
    imageByte(kVozuSlot5 + 183) = 0x01;
    EXPECT_EQ(get_brd_jitter_buf_len(5), 300);
    imageByte(kVozuSlot5 + 182) = 49;
    imageByte(kVozuSlot5 + 183) = 0;
    EXPECT_EQ(get_brd_jitter_buf_len(5), 150);

    // A codec byte of 7 reads as 0, while 4 is kept.
    imageByte(kVozuSlot5 + 46) = 7;
    EXPECT_EQ(get_brd_default_codec(5), 0);
    imageByte(kVozuSlot5 + 46) = 4;
    EXPECT_EQ(get_brd_default_codec(5), 4);
    // The blank image's DTMF byte reads as 2, as does 5; 3 is kept.
    EXPECT_EQ(get_brd_dtmf_mode(5), 2);
    imageByte(kVozuSlot5 + 173) = 5;
    EXPECT_EQ(get_brd_dtmf_mode(5), 2);
    imageByte(kVozuSlot5 + 173) = 3;
    EXPECT_EQ(get_brd_dtmf_mode(5), 3);
    // A TEGX mode byte of 3 reads as 0, in OKAZU as well.
    imageByte(kVozuSlot5 + 180) = 3;
    EXPECT_EQ(get_brd_tegx_mode(5), 0);

    // The older KAZU edition reads the codec, DTMF mode and jitter buffer as stored.
    ScopedEdition okazu(Edition::OKAZU);
    // The new blank image drops the VOZU bytes set above, so only the OKAZU bytes below are seen.
    installBlankImage();
    const size_t slot1 = 0x4D6A8 + 302;
    imageByte(slot1 + 46) = 7;
    imageByte(slot1 + 173) = 0;
    imageByte(slot1 + 180) = 3;
    // With byte 182 zero, 20 in byte 183 reads as 20, so OKAZU takes the high byte first.
    imageByte(slot1 + 183) = 20;
    EXPECT_EQ(get_brd_default_codec(1), 7);
    EXPECT_EQ(get_brd_dtmf_mode(1), 0);
    EXPECT_EQ(get_brd_jitter_buf_len(1), 20);
    EXPECT_EQ(get_brd_tegx_mode(1), 0);
}

TEST(BoardOption, TosPrecedenceKeepsTheOtherBitsAndRefusesEight) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    imageByte(kVozuSlot5 + 172) = 0xFF;
    // 8 is refused and the byte stays 0xFF; 5 then replaces only bits 2 to 4: 0xFF with them
    // cleared is 0xE3, and 0xE3 with 0x14 set is 0xF7.
    set_brd_tos_precedence(5, 8);
    EXPECT_EQ(imageByte(kVozuSlot5 + 172), 0xFF);
    set_brd_tos_precedence(5, 5);
    EXPECT_EQ(imageByte(kVozuSlot5 + 172), 0xF7);
    EXPECT_EQ(get_brd_tos_precedence(5), 5);
}

// The SOVX and line-board options are written only for their boards; other slots read slot 0.
TEST(BoardOption, BoardSpecificOptionsFollowTheSlotsBoard) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    // Slot 4 holds a SOVX board, slot 6 board 66 and slot 7 board 16; slot 0's record is seeded so
    // reads that fall back to it can be seen.
    set_tbl_slot_board_id(4, kSovxBoardId);
    set_tbl_slot_board_id(6, 66);
    set_tbl_slot_board_id(7, 16);
    imageByte(0x25E0B0) = 0x80;   // slot 0: R2 CRC check on
    imageByte(0x25E0B0 + 51) = 2; // slot 0: distance coefficient

    // Slot 5 has no SOVX board, so the write is dropped and the read gives slot 0's bit.
    set_brd_r2_crc_check(5, 0); // not a SOVX board: nothing
    EXPECT_EQ(imageByte(0x25E0B0), 0x80);
    EXPECT_EQ(get_brd_r2_crc_check(5), 1) << "reads slot 0";
    set_brd_r2_crc_check(4, 1);
    EXPECT_EQ(imageByte(0x25E0B0 + 4 * 301), 0x80);
    set_brd_r2_crc_check(4, 0);
    EXPECT_EQ(get_brd_r2_crc_check(4), 0);
    // Slot 55 is out of range and reads slot 0 as well.
    EXPECT_EQ(get_brd_r2_crc_check(55), 1);

    // Board 16 does not take the coefficient, so slot 7's byte stays 0; board 66 in slot 6 does
    // take it.
    set_brd_distance_coefficient(7, 3);
    EXPECT_EQ(imageByte(0x25E0B0 + 7 * 301 + 51), 0);
    set_brd_distance_coefficient(6, 3);
    EXPECT_EQ(get_brd_distance_coefficient(6), 3);
    EXPECT_EQ(get_brd_distance_coefficient(55), 2);
}

TEST(BoardOption, AbsentFieldsAndSlotsChangeNothing) {
    const ImageWrite cases[] = {
        {Edition::VOZU, "slot 55", [] { set_brd_default_codec(55, 1); }, {}},
        {Edition::VOZU, "alias 4", [] { set_brd_gk_tegx_term_alias(5, 4, "12"); }, {}},
        {Edition::RIZO, "slot 28", [] { set_brd_gk_usage(28, 1); }, {}},
        {Edition::Office,
         "distance coefficient",
         [] {
             // The slot id is put back to 0 so that, with the coefficient absent in Office, the
             // image must end byte for byte as it began.
             set_tbl_slot_board_id(3, 66);
             set_brd_distance_coefficient(3, 1);
             set_tbl_slot_board_id(3, 0);
         },
         {}},
        {Edition::OKAZU, "TOS precedence", [] { set_brd_tos_precedence(1, 3); }, {}},
        {Edition::OKAZU, "fax mode", [] { set_brd_fax_mode(1, 1); }, {}},
        {Edition::OKAZU, "H.245 tunnelling", [] { set_brd_h245_tunneling(1, 1); }, {}},
        {Edition::OKAZU,
         "R2 CRC check",
         [] {
             // The same pattern: OKAZU has no R2 CRC field even for a SOVX slot.
             set_tbl_slot_board_id(3, kSovxBoardId);
             set_brd_r2_crc_check(3, 1);
             set_tbl_slot_board_id(3, 0);
         },
         {}},
    };
    expectImageWrites(cases);
}
