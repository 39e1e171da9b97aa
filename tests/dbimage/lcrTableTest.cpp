/*
 * Tests the LCR leading-digit table, a sorted run of entries keyed by digits, type and DMT bytes,
 * together with a work entry that holds the key being edited. The store helper drives the table
 * the way the screen does: it fills the work entry, runs the validity check, calls insert with the
 * edited entry's number, writes the key to the returned place and rebuilds the index. The table
 * helper reads the run back as text. Each parameterised test runs under both VOZU and MUZO on a
 * blank image with the table initialised, and covers ordering, changes, deletion, a full table,
 * gaps left by a file and byte-level key comparison.
 */
#include "dbimage/lcrTable.h"
#include "tests/fixtures/digitStrings.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A key as the tests type it; the defaults give type 1 with T1 index 0 in day zone 1, which
// table() shows as "/1/0".
struct Key {
    std::string text;
    uint8_t type = 1;
    uint8_t t1 = 0; // day zone 1's T1 DMT index; the other eight are 255
};

// Key{"3", 1, 5} gives byte 0 = 5 and eight 0xFF bytes, so it sorts after Key{"3"}, whose byte 0
// is 0, as InsertsKeepOneSortedRun checks.
std::string dmtOf(const Key& key) {
    std::string dmt(9, '\xFF');
    dmt[0] = static_cast<char>(key.t1);
    return dmt;
}

// What the leading-digit screen does for an add or change of entry a: the work entry, the
// insert, the entry at the returned place, the index.
int store(const Key& key, int a) {
    // The work entry is filled before the check because is_tbl_lcr_ldt_scratch_valid takes no
    // arguments and reads this entry.
    set_tbl_lcr_ldt_digits(kLcrLdtWorkEntry, digits(key.text, 6));
    set_tbl_lcr_ldt_type(kLcrLdtWorkEntry, key.type);
    set_tbl_lcr_ldt_dmt_zones(kLcrLdtWorkEntry, dmtOf(key));
    // A key the check rejects returns -2 before insert or the index rebuild, so neither the table
    // nor the index is touched.
    if (!is_tbl_lcr_ldt_scratch_valid()) return -2;
    // a is the entry being edited: a free entry for a new key, a used one for a change, or
    // kLcrLdtWorkEntry; insert moves entries and returns the place the key now sorts to.
    const int r = insert_tbl_lcr_ldt_entry(digits(key.text, 6), a, key.type, dmtOf(key));
    // Only a non-negative place is written; insert has made room there, and the key itself is
    // copied in here.
    if (r >= 0) {
        set_tbl_lcr_ldt_digits(r, digits(key.text, 6));
        set_tbl_lcr_ldt_digit_end(r, 0);
        set_tbl_lcr_ldt_type(r, key.type);
        set_tbl_lcr_ldt_dmt_zones(r, dmtOf(key));
    }
    // The index is rebuilt after every insert, refused ones included, so LcrLdtDigitIndex always
    // matches the table the next check reads.
    rebuild_tbl_lcr_ldt_index();
    return r;
}

// The table as "digits/type/T1" texts, up to the first empty entry.
std::vector<std::string> table() {
    std::vector<std::string> rows;
    // The loop stops at the first entry whose first digit byte is zero, so a free entry ends the
    // run and anything after a gap is not listed.
    for (int i = 0; i < kLcrLdtEntries && get_tbl_lcr_ldt_digits(i)[0] != '\0'; ++i)
        rows.push_back(digitText(get_tbl_lcr_ldt_digits(i)) + "/" +
                       std::to_string(get_tbl_lcr_ldt_type(i)) + "/" +
                       std::to_string(get_tbl_lcr_ldt_dmt_t1(i, 0)));
    return rows;
}

// Each text is added as a new key, with the current row count as the edited entry (the first free
// one), so texts given in sorted order land in order.
void fill(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        store({text}, static_cast<int>(table().size()));
}

// m_scoped is built from GetParam() before the constructor body runs, so the blank image and table
// initialisation apply to that edition.
class LcrLdt : public ::testing::TestWithParam<Edition> {
protected:
    LcrLdt() : m_scoped(GetParam()) {
        installBlankImage();
        init_tbl_lcr_ldt();
    }

private:
    ScopedEdition m_scoped;
};

} // namespace

// The result is 0 for equal bytes, 2 when the first string is smaller and 1 when it is larger; a
// and b differ only in their third byte, so n = 2 compares equal.
TEST(LcrTable, CompareByteStrings) {
    const uint8_t a[] = {1, 2, 3}, b[] = {1, 2, 4};
    EXPECT_EQ(compare_byte_strings(a, a, 3), 0);
    EXPECT_EQ(compare_byte_strings(a, b, 3), 2);
    EXPECT_EQ(compare_byte_strings(b, a, 3), 1);
    EXPECT_EQ(compare_byte_strings(a, b, 2), 0);
}

// Each new key goes into the first free entry and ends at its sorted place, e.g. "3" after 1 and 5
// returns 1 and pushes 5 to entry 2.
TEST_P(LcrLdt, InsertsKeepOneSortedRun) {
    EXPECT_EQ(store({"5"}, 0), 0) << "an empty table";
    EXPECT_EQ(table(), (std::vector<std::string>{"5/1/0"}));
    EXPECT_EQ(store({"1"}, 1), 0);
    EXPECT_EQ(store({"3"}, 2), 1);
    EXPECT_EQ(store({"0"}, 3), 3) << "the digit 0 sorts after 9";
    EXPECT_EQ(store({"9"}, 4), 3);
    EXPECT_EQ(store({"12"}, 5), 1) << "a string sorts after its own beginning";
    EXPECT_EQ(store({"3", 2}, 6), 3) << "same digits: by type";
    EXPECT_EQ(store({"3", 1, 5}, 7), 3) << "same digits and type: by the DMT bytes";
    EXPECT_EQ(table(), (std::vector<std::string>{"1/1/0", "12/1/0", "3/1/0", "3/1/5", "3/2/0",
                                                 "5/1/0", "9/1/0", "0/1/0"}));
    // After the run 1, 12, 3, 3, 3, 5, 9, 0 the first key starting with 3 is entry 2, no key
    // starts with 4, and argument 10 finds entry 7, the key "0".
    EXPECT_EQ(LcrLdtDigitIndex(3), 2);
    EXPECT_EQ(LcrLdtDigitIndex(4), kLcrLdtNoEntry);
    EXPECT_EQ(LcrLdtDigitIndex(10), 7);
}

// A change removes the edited entry and places the new key so the run stays sorted: in 1, 3, 7
// entry 0 becoming 5 gives 3, 5, 7 with 5 at place 1.
TEST_P(LcrLdt, ChangesMoveTheEditedEntry) {
    fill({"1", "3", "7"});
    EXPECT_EQ(store({"5"}, 0), 1) << "1 becomes 5";
    EXPECT_EQ(table(), (std::vector<std::string>{"3/1/0", "5/1/0", "7/1/0"}));
    EXPECT_EQ(store({"2"}, 2), 0) << "7 becomes 2";
    EXPECT_EQ(table(), (std::vector<std::string>{"2/1/0", "3/1/0", "5/1/0"}));
    // Once edited entry 0 ("2") is removed, "5" equals the key already at entry 2, overwrites it,
    // and the table shrinks to two entries.
    EXPECT_EQ(store({"5"}, 0), 1) << "a key equal to entry 2 replaces it after the removal";
    EXPECT_EQ(table(), (std::vector<std::string>{"3/1/0", "5/1/0"}));
    EXPECT_EQ(store({"3"}, 0), 0) << "unchanged in place";
    EXPECT_EQ(table(), (std::vector<std::string>{"3/1/0", "5/1/0"}));
}

TEST_P(LcrLdt, DeleteCopiesTheEntryToTheWorkEntry) {
    fill({"1", "3", "7"});
    // Delete closes the gap and copies the removed key into the work entry; the index is rebuilt
    // separately.
    EXPECT_TRUE(delete_tbl_lcr_ldt_entry(1));
    rebuild_tbl_lcr_ldt_index();
    EXPECT_EQ(table(), (std::vector<std::string>{"1/1/0", "7/1/0"}));
    EXPECT_EQ(digitText(get_tbl_lcr_ldt_digits(kLcrLdtWorkEntry)), "3");
    // An entry number past the table is refused with false.
    EXPECT_FALSE(delete_tbl_lcr_ldt_entry(kLcrLdtEntries));

    // Empty digits for an edited entry remove it.
    set_tbl_lcr_ldt_digits(kLcrLdtWorkEntry, std::string(6, '\0'));
    // Empty digits for edited entry 0 remove that entry; insert still returns place 0.
    EXPECT_EQ(insert_tbl_lcr_ldt_entry(std::string(6, '\0'), 0, 1, std::string(9, '\xFF')), 0);
    rebuild_tbl_lcr_ldt_index();
    EXPECT_EQ(table(), (std::vector<std::string>{"7/1/0"}));
}

TEST_P(LcrLdt, AFullTableLosesNoEntry) {
    // 250 sorted three-digit keys "111", "112", .. "417" (digits 1-9 only).
    const auto keyOf = [](int i) {
        // The index is written in base nine with each digit shifted to '1'..'9', so no key holds a
        // 0 and keys sort in i order: i = 100 gives "232" and i = 249 gives "417".
        return std::string{char('1' + i / 81), char('1' + i / 9 % 9), char('1' + i % 9)};
    };
    for (int i = 0; i < kLcrLdtEntries; ++i) {
        set_tbl_lcr_ldt_digits(i, digits(keyOf(i), 6));
        set_tbl_lcr_ldt_type(i, 1);
        set_tbl_lcr_ldt_dmt_zones(i, dmtOf({}));
    }
    rebuild_tbl_lcr_ldt_index();
    // The snapshot lets a refused store be shown to change no byte.
    const Bytes full = imageBytes();

    // Every entry is used and "5" equals none of them, so a new key has nowhere to go.
    EXPECT_EQ(store({"5"}, kLcrLdtWorkEntry), kLcrLdtRefused) << "no room for a new key";
    // store wrote the key into the work entry before the refusal; resetting it limits the byte
    // comparison to the table.
    write(lcrLdtEntry, kLcrLdtWorkEntry, std::string());
    EXPECT_TRUE(changedBytes(full).empty());
    // An equal key needs no room, so even a full table accepts it in place.
    EXPECT_EQ(store({keyOf(100)}, kLcrLdtWorkEntry), 100) << "an equal key overwrites its entry";

    // Removing entry 0 shifts the rest down one, so keyOf(100) now sits at 99 and the new key
    // overwrites it; entries run keyOf(1)..keyOf(249) and entry 249 is freed.
    EXPECT_EQ(store({keyOf(100)}, 0), 99) << "entry 0 becomes a copy of entry 100";
    std::vector<std::string> rows = table();
    ASSERT_EQ(rows.size(), 249u) << "the freed last entry does not take the work entry";
    EXPECT_EQ(rows.front(), keyOf(1) + "/1/0");
    EXPECT_EQ(rows.back(), keyOf(249) + "/1/0");

    // Every key starts with a digit from 1 to 4, so "5" sorts last and fills the freed entry 249.
    EXPECT_EQ(store({"5"}, 249), 249);
    // Deleting entry 0 shifts the 249 entries down and frees entry 249 rather than leaving a
    // second copy of "5".
    EXPECT_TRUE(delete_tbl_lcr_ldt_entry(0));
    rebuild_tbl_lcr_ldt_index();
    rows = table();
    ASSERT_EQ(rows.size(), 249u) << "the last entry is freed, not left twice";
    EXPECT_EQ(rows.front(), keyOf(2) + "/1/0");
    EXPECT_EQ(rows.back(), "5/1/0");
}

// A file may leave free entries among the used ones and use the last entry. A change closes them
// up before it moves anything, so that no entry is refused room, copied twice or left behind;
// an entry written back unchanged moves nothing.
TEST_P(LcrLdt, FreeEntriesAFileLeftCloseUpWhenTheTableChanges) {
    // Used entries 0, 1, 3 and 249 leave entry 2 and entries 4..248 free.
    const auto layOut = [] {
        installBlankImage();
        for (const auto& [i, text] : {std::pair{0, "1"}, {1, "3"}, {3, "5"}, {249, "9"}}) {
            set_tbl_lcr_ldt_digits(i, digits(text, 6));
            set_tbl_lcr_ldt_type(i, 1);
            set_tbl_lcr_ldt_dmt_zones(i, dmtOf({}));
        }
        rebuild_tbl_lcr_ldt_index();
    };
    struct Case {
        const char* what;
        Key key;
        int a;
        int place;
        std::vector<std::string> after;
    } const cases[] = {
        {"a new key in the free entry 2", {"4"}, 2, 2, {"1", "3", "4", "5", "9"}},
        {"a new key in a free entry after them", {"0"}, 100, 4, {"1", "3", "5", "9", "0"}},
        {"the last entry changed to sort second", {"2"}, 249, 1, {"1", "2", "3", "5"}},
        {"the entry after the free one changed", {"6"}, 3, 2, {"1", "3", "6", "9"}},
    };
    // For "0" with a = 100, closing up puts 1, 3, 5, 9 in entries 0..3, and "0" sorts after 9,
    // giving place 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layOut();
        EXPECT_EQ(store(c.key, c.a), c.place);
        std::vector<std::string> after;
        for (const std::string& row : table())
            after.push_back(row.substr(0, row.find('/')));
        EXPECT_EQ(after, c.after);
        // Every entry is counted, not only the run table() reads, so a used entry stranded beyond
        // a gap would raise the count.
        int used = 0;
        for (int i = 0; i < kLcrLdtEntries; ++i)
            used += get_tbl_lcr_ldt_digits(i)[0] != '\0';
        EXPECT_EQ(used, static_cast<int>(after.size())) << "no entry left after the run";
    }

    layOut();
    const Bytes before = imageBytes();
    // Storing entry 249's own key returns 249; with the work entry reset the image equals the
    // snapshot, so nothing was closed up.
    EXPECT_EQ(store({"9"}, 249), 249) << "written back unchanged";
    write(lcrLdtEntry, kLcrLdtWorkEntry, std::string());
    EXPECT_TRUE(changedBytes(before).empty());
}

// The key's digits compare up to and including their first zero byte: for an 11- or 12-digit
// key that is the byte after the six digit bytes, so a stored entry with a non-zero byte there (a
// 13th digit, or a stale byte after an 11-digit text) is another key and is never overwritten.
TEST_P(LcrLdt, KeyDigitsCompareThroughTheirEndingByte) {
    // Entry i of Lcr_ldt: 17 bytes at 0x737AD (VOZU), 18 at 0x8E5C (MUZO); its seven digit
    // bytes first.
    const size_t table = GetParam() == Edition::VOZU ? 0x737AD : 0x8E5C;
    // Each case writes raw digit bytes at these offsets so keys the setter could not produce can
    // be stored.
    const size_t entrySize = GetParam() == Edition::VOZU ? 17 : 18;
    const auto digitBytesAt = [&](int i) {
        const size_t at = table + entrySize * size_t(i);
        return Bytes(&imageByte(at), &imageByte(at) + 7);
    };
    // These are the digit bytes of the key "9" held in entry 1 in every case.
    const Bytes nine = {0x90, 0, 0, 0, 0, 0, 0};
    // "1234567890" and the last two digit bytes.
    const auto keyBytes = [](uint8_t last, uint8_t after) {
        return Bytes{0x12, 0x34, 0x56, 0x78, 0x9A, last, after};
    };
    struct Case {
        const char* what;
        Bytes stored; // entry 0's digit bytes; entry 1 holds "9"
        const char* key;
        int place;
        std::vector<Bytes> after; // the digit bytes of the used entries
    } const cases[] = {
        {"12 digits, ending byte 0: equal, overwritten",
         keyBytes(0x12, 0),
         "123456789012",
         0,
         {keyBytes(0x12, 0), nine}},
        {"12 digits and a 13th: the key sorts before it",
         keyBytes(0x12, 0x30),
         "123456789012",
         0,
         {keyBytes(0x12, 0), keyBytes(0x12, 0x30), nine}},
        {"11 digits and a stale byte after them",
         keyBytes(0x10, 0x30),
         "12345678901",
         0,
         {keyBytes(0x10, 0), keyBytes(0x10, 0x30), nine}},
        {"10 digits: the byte after their zero byte takes no part",
         keyBytes(0, 0x30),
         "1234567890",
         0,
         {keyBytes(0, 0), nine}},
        {"12 digits greater than the stored ones",
         keyBytes(0x12, 0x30),
         "123456789013",
         1,
         {keyBytes(0x12, 0x30), keyBytes(0x13, 0), nine}},
    };
    // Entry 0 holds the case's stored bytes and entry 1 holds "9"; the new key is stored as entry
    // 2, the first free one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        installBlankImage();
        for (int i = 0; i < 2; ++i) {
            const Bytes& stored = i == 0 ? c.stored : nine;
            const size_t at = table + entrySize * size_t(i);
            std::copy(stored.begin(), stored.end(), &imageByte(at));
            imageByte(at + 7) = 1;                                    // type INT
            std::fill(&imageByte(at + 9), &imageByte(at + 17), 0xFF); // DMT T1 0, the rest none
        }
        rebuild_tbl_lcr_ldt_index();
        // When the stored entry is another key, the new key takes place 0 and the stored entry
        // moves to 1, or the new key takes 1 when it is larger.
        EXPECT_EQ(store({c.key}, 2), c.place);
        std::vector<Bytes> after;
        // Entries are counted as used by a non-zero first digit byte, as table() does.
        for (int i = 0; i < 3; ++i)
            if (imageByte(table + entrySize * size_t(i)) != 0) after.push_back(digitBytesAt(i));
        EXPECT_EQ(after, c.after);
    }
}

// The check fails on all-0xFF DMT bytes or empty digits and passes once any day zone has a T1
// byte; byte 6 reads as zone index 2 and byte 0 as index 0.
TEST_P(LcrLdt, ScratchValidNeedsDigitsAndADayZoneT1) {
    set_tbl_lcr_ldt_digits(kLcrLdtWorkEntry, digits("1", 6));
    set_tbl_lcr_ldt_dmt_zones(kLcrLdtWorkEntry, std::string(9, '\xFF'));
    EXPECT_EQ(is_tbl_lcr_ldt_scratch_valid(), 0);
    std::string dmt(9, '\xFF');
    dmt[6] = 4; // day zone 3, T1
    set_tbl_lcr_ldt_dmt_zones(kLcrLdtWorkEntry, dmt);
    EXPECT_EQ(is_tbl_lcr_ldt_scratch_valid(), 1);
    EXPECT_EQ(get_tbl_lcr_ldt_dmt_t1(kLcrLdtWorkEntry, 2), 4);
    set_tbl_lcr_ldt_digits(kLcrLdtWorkEntry, std::string(6, '\0'));
    EXPECT_EQ(is_tbl_lcr_ldt_scratch_valid(), 0);
}

// Each LcrLdt test runs once per edition, and editionName supplies the test name suffix.
INSTANTIATE_TEST_SUITE_P(Editions, LcrLdt, ::testing::Values(Edition::VOZU, Edition::MUZO),
                         [](const auto& info) { return std::string(editionName(info.param)); });
