#include "lcrTable.h"

#include "digitCodec.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kDigits = 15; // first-digit nibbles 1..15
constexpr uint8_t kNoDmt = 255;

// Program-side: the first entry of each first digit, valid after a rebuild.
std::array<int, kDigits + 1> g_digitIndex = [] {
    std::array<int, kDigits + 1> index{};
    index.fill(kLcrLdtNoEntry);
    return index;
}();

std::string entry(int i) { return read(lcrLdtEntry, i).value_or(std::string()); }
uint8_t firstByte(int i) {
    const std::string digits = get_tbl_lcr_ldt_digits(i);
    return digits.empty() ? 0 : static_cast<uint8_t>(digits[0]);
}
int firstDigit(int i) { return firstByte(i) >> 4; }
// An entry is in use when its first digit is not 0, and free otherwise: a free entry's first
// byte is 0 unless a stray low nibble came with the file.
bool inUse(int i) { return firstDigit(i) != 0; }
bool isFree(int i) { return !inUse(i); }

void copyEntry(int from, int to) { write(lcrLdtEntry, to, entry(from)); }

// Moves the entries after a down by one up to b, stopping after a free entry has moved.
// The work entry never moves into the table: reaching the table's end frees entry 249.
void closeGap(int a, int b) {
    for (int j = a; j < b; ++j) {
        if (j + 1 >= kLcrLdtEntries) {
            write(lcrLdtEntry, j, std::string());
            return;
        }
        const bool movedFree = isFree(j + 1);
        copyEntry(j + 1, j);
        if (movedFree) return;
    }
}

// Moves the used entries i..a-1 up by one, freeing entry i.
void openGap(int i, int a) {
    for (int b = a; b > i; --b)
        if (inUse(b - 1)) copyEntry(b - 1, b);
}

// The first entry of digit k or of the nearest smaller digit that has entries.
int lowerBound(int k) {
    for (int d = std::min(k, kDigits); d >= 1; --d)
        if (g_digitIndex[d] != kLcrLdtNoEntry) return g_digitIndex[d];
    return kLcrLdtNoEntry;
}

// The first entry of the nearest larger digit that has entries.
int upperBound(int k) {
    for (int d = k + 1; d <= kDigits; ++d)
        if (g_digitIndex[d] != kLcrLdtNoEntry) return g_digitIndex[d];
    return kLcrLdtNoEntry;
}

std::span<const uint8_t> bytesOf(const std::string& s) { return digitBytes(s); }

// The compared digits: the six digit bytes and the byte that ends a 12-digit key.
constexpr int kKeyDigitBytes = 7;

struct LdtKey {
    std::string digits;
    uint8_t type;
    std::string dmt;
    int compared; // digit bytes compared: the leading non-zero ones and the byte after them
};

// A key given six digit bytes ends with a zero byte, as the screen writes it.
LdtKey makeKey(const std::string& digits, uint8_t type, const std::string& dmt) {
    const std::string field = digits.substr(0, kKeyDigitBytes);
    const int leading =
        static_cast<int>(field.find('\0') == std::string::npos ? field.size() : field.find('\0'));
    return {field, static_cast<uint8_t>(type & 0x7F), dmt, std::min(leading + 1, kKeyDigitBytes)};
}

// The key against entry i: 0 equal, 1 the key sorts after the entry, 2 before it.
int compareKey(const LdtKey& key, int i) {
    const std::string stored = entry(i);
    if (stored.empty()) return 1;
    const auto storedBytes = bytesOf(stored);
    if (int order = compare_byte_strings(bytesOf(key.digits), storedBytes.first(kKeyDigitBytes),
                                         key.compared))
        return order;
    const uint8_t storedType = storedBytes[7] & 0x7F;
    if (key.type != storedType) return key.type > storedType ? 1 : 2;
    return compare_byte_strings(bytesOf(key.dmt), storedBytes.subspan(8, 9), 9);
}

// The used entry equal to the key, or -1.
int entryEqualTo(const LdtKey& key) {
    for (int i = 0; i < kLcrLdtEntries; ++i)
        if (inUse(i) && compareKey(key, i) == 0) return i;
    return -1;
}

// The moves below assume one run of used entries from entry 0. A file may leave free entries
// among them, over which the moves would copy an entry twice or push one off the table: the used
// entries close up, in their order, before the table changes. Gives entry a's place afterwards; a
// free entry (or the work entry) stands for the first free one, kLcrLdtWorkEntry when none is.
int closeFileGaps(int a) {
    std::vector<std::string> used, free;
    int place = -1;
    bool gap = false;
    for (int i = 0; i < kLcrLdtEntries; ++i) {
        if (isFree(i)) {
            free.push_back(entry(i));
            continue;
        }
        gap = gap || !free.empty();
        if (i == a) place = static_cast<int>(used.size());
        used.push_back(entry(i));
    }
    if (gap) {
        int i = 0;
        for (const std::string& e : used)
            write(lcrLdtEntry, i++, e);
        for (const std::string& e : free)
            write(lcrLdtEntry, i++, e);
        rebuild_tbl_lcr_ldt_index();
    }
    return place >= 0 ? place : static_cast<int>(used.size());
}

// Frees the sorted place i for the entry edited at a.
int placeAt(int i, int a) {
    if (i > a) {
        --i;
        closeGap(a, i);
    } else if (i < a) {
        openGap(i, a);
    }
    return i;
}

// Removes the edited entry a when it is in use and gives the place i after the removal.
int removeEditedBefore(int i, int a) {
    if (!inUse(a) || a == i) return i;
    closeGap(a, kLcrLdtEntries);
    return a < i ? i - 1 : i;
}

} // namespace

int compare_byte_strings(std::span<const uint8_t> a, std::span<const uint8_t> b, int count) {
    for (int k = 0; k < count; ++k) {
        const uint8_t x = k < static_cast<int>(a.size()) ? a[k] : 0;
        const uint8_t y = k < static_cast<int>(b.size()) ? b[k] : 0;
        if (x != y) return x > y ? 1 : 2;
    }
    return 0;
}

bool init_tbl_lcr_ldt() {
    rebuild_tbl_lcr_ldt_index();
    return true;
}

int is_tbl_lcr_ldt_scratch_valid() {
    if (firstByte(kLcrLdtWorkEntry) == 0) return 0;
    for (int z = 0; z < 3; ++z)
        if (get_tbl_lcr_ldt_dmt_t1(kLcrLdtWorkEntry, z) != kNoDmt) return 1;
    return 0;
}

void rebuild_tbl_lcr_ldt_index() {
    int i = 0;
    for (int k = 1; k <= kDigits; ++k) {
        while (i < kLcrLdtEntries && inUse(i) && firstDigit(i) < k)
            ++i;
        g_digitIndex[k] = i < kLcrLdtEntries && firstDigit(i) == k ? i : kLcrLdtNoEntry;
    }
}

int LcrLdtDigitIndex(int k) { return k >= 1 && k <= kDigits ? g_digitIndex[k] : kLcrLdtNoEntry; }

int insert_tbl_lcr_ldt_entry(const std::string& digits, int a, uint8_t type,
                             const std::string& dmt) {
    if (a < 0 || a > kLcrLdtWorkEntry || !isPresent(lcrLdtEntry)) return kLcrLdtRefused;
    const LdtKey key = makeKey(digits, type, dmt);
    const int k = key.digits.empty() ? 0 : static_cast<uint8_t>(key.digits[0]) >> 4;
    if (k == 0) {
        closeGap(a, kLcrLdtEntries);
        return a;
    }
    // An entry written back unchanged keeps its place.
    if (a < kLcrLdtEntries && inUse(a) && compareKey(key, a) == 0) return a;
    a = closeFileGaps(a);
    // A new key needs a free entry; without one only an equal key has a place.
    if (a == kLcrLdtWorkEntry) {
        const int equal = entryEqualTo(key);
        return equal >= 0 ? equal : kLcrLdtRefused;
    }

    int i = lowerBound(k);
    if (i == kLcrLdtNoEntry) {
        if (inUse(a)) closeGap(a, kLcrLdtEntries);
        openGap(0, kLcrLdtEntries - 1);
        return 0;
    }
    const int d = upperBound(k);
    while (i < d) {
        const int order = compareKey(key, i);
        if (order == 0) return removeEditedBefore(i, a);
        if (order == 2) return placeAt(i, a);
        if (isFree(i)) {
            if (inUse(a)) closeGap(a, kLcrLdtEntries);
            return a < i ? i - 1 : i;
        }
        if (++i == d) return placeAt(i, a);
    }
    return a;
}

bool delete_tbl_lcr_ldt_entry(int a) {
    if (a < 0 || a >= kLcrLdtEntries || !isPresent(lcrLdtEntry)) return false;
    copyEntry(a, kLcrLdtWorkEntry);
    closeGap(a, kLcrLdtEntries);
    return true;
}
