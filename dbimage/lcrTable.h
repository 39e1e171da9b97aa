#pragma once

#include "field.h"
#include "valueRules.h"

#include <cstdint>
#include <span>
#include <string>

// Lcr_ldt, the LCR leading-digit table: entries 0-249 kept as one sorted run from entry 0, and
// the work entry 250. Lcr_dmt, the 100 digit-modification entries.
// clang-format off
//                                     section       VOZU RIZO MUZO OFFICE OKAZU  length
constexpr BytesField lcrLdtDigits{Sec::LcrLdt,      {0,   0,   0,   0,     0},   {6, 6, 6, 6, 6}};
constexpr BytesField lcrLdtDmtZones{Sec::LcrLdt,    {8,   8,   8,   8,     8},   {9, 9, 9, 9, 9}};
constexpr BytesField lcrLdtEntry{Sec::LcrLdt,       {0,   0,   0,   0,     0},   {17, 17, 18, 18, 18}};
constexpr BytesField lcrDmtDigits{Sec::LcrDmt,      {0,   0,   0,   0,     0},   {13, 13, 13, 13, 13}};
//                                     section       VOZU RIZO MUZO OFFICE OKAZU  bit w  order stride n
constexpr Field lcrLdtDigitEnd{Sec::LcrLdt,         {6,   6,   6,   6,     6},    0,  8, BE};
constexpr Field lcrLdtType{Sec::LcrLdt,             {7,   7,   7,   7,     7},    0,  7, BE};
constexpr Field lcrLdtCheckPassword{Sec::LcrLdt,    {7,   7,   7,   7,     7},    7,  1, BE};
constexpr Field lcrLdtDmt{Sec::LcrLdt,              {8,   8,   8,   8,     8},    0,  8, BE,   1,    9};
constexpr Field lcrDmtRemovalPosition{Sec::LcrDmt,  {14,  14,  14,  14,    14},   0,  8, BE};
constexpr Field lcrDmtRemovalCount{Sec::LcrDmt,     {15,  15,  15,  15,    15},   0,  8, BE};
constexpr Field lcrDmtAddPosition{Sec::LcrDmt,      {16,  16,  16,  16,    16},   0,  8, BE};
constexpr Field lcrDmtCoGroup{Sec::LcrDmt,          {17,  17,  18,  18,    18},   0, 16, BE};
constexpr Field lcrDmtAltIndex{Sec::LcrDmt,         {19,  19,  20,  20,    20},   0,  8, BE};
// clang-format on

constexpr int kLcrLdtEntries = 250;
constexpr int kLcrLdtWorkEntry = 250;
constexpr int kLcrLdtNoEntry = 250; // the first-digit index of a digit no entry begins with
constexpr int kLcrLdtRefused = -1;  // a new key that found no free entry

// Entry i (0..250); another i reads 0 or no bytes and stores nothing.
inline std::string get_tbl_lcr_ldt_digits(int i) { return read(lcrLdtDigits, i).value_or(""); }
inline void set_tbl_lcr_ldt_digits(int i, const std::string& digits) {
    write(lcrLdtDigits, i, digits);
}
// Byte 6 after the twelve digits: it ends a 12-digit key, so the screen keeps it 0.
inline uint8_t get_tbl_lcr_ldt_digit_end(int i) { return byteOf(lcrLdtDigitEnd, i); }
inline void set_tbl_lcr_ldt_digit_end(int i, uint8_t v) { write(lcrLdtDigitEnd, i, v); }
// LCR type 1 "INT", 2 "COL", 3 "BOTH"; the setter stores only 0..3.
inline uint8_t get_tbl_lcr_ldt_type(int i) { return byteOf(lcrLdtType, i); }
inline void set_tbl_lcr_ldt_type(int i, uint8_t type) {
    if (type <= 3) write(lcrLdtType, i, type);
}
inline uint8_t get_tbl_lcr_ldt_check_password(int i) { return byteOf(lcrLdtCheckPassword, i); }
inline void set_tbl_lcr_ldt_check_password(int i, uint8_t on) { write(lcrLdtCheckPassword, i, on); }
// The Lcr_dmt index of day zone z (0..2) for time zone T1, T2, T3; 255 none.
inline uint8_t get_tbl_lcr_ldt_dmt_t1(int i, int z) {
    return byteOf(lcrLdtDmt, i, flatElement(z, 3, 0));
}
inline uint8_t get_tbl_lcr_ldt_dmt_t2(int i, int z) {
    return byteOf(lcrLdtDmt, i, flatElement(z, 3, 1));
}
inline uint8_t get_tbl_lcr_ldt_dmt_t3(int i, int z) {
    return byteOf(lcrLdtDmt, i, flatElement(z, 3, 2));
}
// The nine DMT bytes, day zone z's T1..T3 at 3z..3z + 2.
inline void set_tbl_lcr_ldt_dmt_zones(int i, const std::string& dmt) {
    write(lcrLdtDmtZones, i, dmt);
}

// Records the table of a newly loaded image and rebuilds the first-digit index.
bool init_tbl_lcr_ldt();
// 1 when the work entry has digits and a T1 DMT index in some day zone.
int is_tbl_lcr_ldt_scratch_valid();
// Recomputes the first-digit index from the table.
void rebuild_tbl_lcr_ldt_index();
// The first entry whose first digit nibble is k (1..15), kLcrLdtNoEntry when none, as of the
// last rebuild.
int LcrLdtDigitIndex(int k);
// Makes room at the sorted place of the key (digits, type, dmt) for the entry edited at a
// (a free entry when the key is new) and returns that place; the caller then writes the entry
// there. The digits compare as far as their first zero byte, the byte after a 12-digit key
// (0 when only six bytes are given) included. Empty digits remove entry a; an entry given its own
// key keeps its place. Free entries a file left among the used ones close up first. A new key
// finds no free entry only in a full table: it is refused with kLcrLdtRefused, changing nothing,
// unless it equals an entry, whose place it takes.
int insert_tbl_lcr_ldt_entry(const std::string& digits, int a, uint8_t type,
                             const std::string& dmt);
// Copies entry a into the work entry and closes the gap; the table ends with a free entry.
bool delete_tbl_lcr_ldt_entry(int a);
// 0 when the first count bytes agree, 1 when a's first differing byte is greater, else 2.
int compare_byte_strings(std::span<const uint8_t> a, std::span<const uint8_t> b, int count);

// The highest CO group an Lcr_dmt entry may name; its word is the group + NO_OF_COLS + 1.
constexpr PerEdition<int> kLcrDmtHighestCoGroup{{72, 72, 24, 8, 8}};

// Lcr_dmt entry i (0..99): another i reads 0 or no bytes, and the setters store nothing and
// return false.
inline std::string get_tbl_lcr_dmt_digits(int i) { return read(lcrDmtDigits, i).value_or(""); }
inline bool set_tbl_lcr_dmt_digits(int i, const std::string& digits) {
    return write(lcrDmtDigits, i, digits);
}
inline uint8_t get_tbl_lcr_dmt_removal_position(int i) { return byteOf(lcrDmtRemovalPosition, i); }
inline bool set_tbl_lcr_dmt_removal_position(int i, uint8_t v) {
    return write(lcrDmtRemovalPosition, i, v);
}
inline uint8_t get_tbl_lcr_dmt_removal_count(int i) { return byteOf(lcrDmtRemovalCount, i); }
inline bool set_tbl_lcr_dmt_removal_count(int i, uint8_t v) {
    return write(lcrDmtRemovalCount, i, v);
}
inline uint8_t get_tbl_lcr_dmt_add_position(int i) { return byteOf(lcrDmtAddPosition, i); }
inline bool set_tbl_lcr_dmt_add_position(int i, uint8_t v) {
    return write(lcrDmtAddPosition, i, v);
}
inline uint16_t get_tbl_lcr_dmt_co_group(int i) { return wordOf(lcrDmtCoGroup, i); }
inline bool set_tbl_lcr_dmt_co_group(int i, uint16_t v) { return write(lcrDmtCoGroup, i, v); }
inline uint8_t get_tbl_lcr_dmt_alt_index(int i) { return byteOf(lcrDmtAltIndex, i); }
inline bool set_tbl_lcr_dmt_alt_index(int i, uint8_t v) { return write(lcrDmtAltIndex, i, v); }
