/*
 * Moves incoming CLI entries into number order and guards the executive, prefix and CO range
 * accessors declared in the header. Entry 0 is scratch: set_tbl_inc_cli_number writes the new
 * number and the old entry's table index there, closes the gap the old entry leaves with
 * removeCliEntry, then finds the sorted place and moves the work entry in with placeCliEntry,
 * which clears entry 0 and recounts End_mark.
 */
#include "extensionTables.h"

#include "digitCodec.h"
#include "stationRefs.h"

#include <algorithm>

namespace {

constexpr uint16_t kNoTableIndex = 0xFFFF;
constexpr int kWorkEntry = 0;

std::string cliEntry(int j) { return read(incCliEntry, j).value_or(std::string()); }
void copyCliEntry(int from, int to) { write(incCliEntry, to, cliEntry(from)); }
// Zeroes all of the entry's bytes, then marks the table index as none; the order matters because
// the zero fill also covers the index word at offset 0.
void clearCliEntry(int j) {
    write(incCliEntry, j, std::string());
    write(incCliTableIndex, j, kNoTableIndex);
}
std::string cliNumber(int j) { return read(incCliNumber, j).value_or(std::string()); }
// An entry counts as used when its first number byte is non-zero.
bool hasCliNumber(int j) {
    const std::string number = cliNumber(j);
    return !number.empty() && number[0] != '\0';
}

// Takes entry i out of the used entries 1..count, closing the gap; returns the new count.
int removeCliEntry(int i, int count) {
    // Example: count 5, i 2 copies 3 to 2, 4 to 3 and 5 to 4, clears 5 and stores End_mark 4. An i
    // past count leaves the list as it is.
    if (count < i) return count;
    for (int j = i; j < count; ++j)
        copyCliEntry(j + 1, j);
    clearCliEntry(count);
    write(incCliEndMark, 0, count - 1);
    return count - 1;
}

// Puts the work entry at place j, clears the work entry and recounts the used entries.
int placeCliEntry(int j) {
    copyCliEntry(kWorkEntry, j);
    clearCliEntry(kWorkEntry);
    int count = 0;
    // Counts from entry 1 up to the first entry without a number, so End_mark ends at the first
    // gap.
    while (count < kIncCliEntries && hasCliNumber(count + 1))
        ++count;
    write(incCliEndMark, 0, count);
    return j;
}

} // namespace

int is_tbl_msn_co_range_set(int i) {
    return IsValidCoLine(get_tbl_msn_co_range_start(i)) &&
           IsValidCoLine(get_tbl_msn_co_range_end(i));
}

uint8_t execPairBit(const Field& map, int i) {
    return isExecSecPair(i) ? readMsbFirstBit(map, 0, 0, i) : 0;
}

void setExecPairBit(const Field& map, int i, uint8_t on) {
    if (isExecSecPair(i)) writeMsbFirstBit(map, 0, 0, i, on);
}

bool set_tbl_prefix_code(int t, int i, const std::string& code) {
    return isPrefixEntry(t, i) &&
           setListedCode({prefixCode, kPrefixEntries * t, kPrefixEntries, true}, i, code);
}

int incCliCount() { return std::clamp<int>(byteOf(incCliEndMark), 0, kIncCliEntries); }

int set_tbl_inc_cli_number(int i, const std::string& number) {
    if (!within(i, 1, kIncCliEntries) || !isPresent(incCliEntry)) return 0;
    write(incCliNumber, kWorkEntry, number);
    // The index is taken before the removal below shifts entry i away, so it travels with the
    // number.
    write(incCliTableIndex, kWorkEntry, wordOf(incCliTableIndex, i, 0, kNoTableIndex));
    const int count = removeCliEntry(i, incCliCount());
    // An empty number only removes the entry and returns i.
    if (!hasCliNumber(kWorkEntry)) return i;

    const std::string added = cliNumber(kWorkEntry);
    for (int j = 1; j <= kIncCliEntries; ++j) {
        // Past the last used entry the number is appended.
        if (j == count + 1) return placeCliEntry(j);
        const int order =
            compare_digit_strings_wild(digitBytes(added), digitBytes(cliNumber(j)), 20);
        // A result of 1 moves on, 2 shifts entries j..count up one to open place j, and any other
        // result writes over entry j.
        if (order == 1) continue;
        if (order == 2)
            for (int m = count; m >= j; --m)
                copyCliEntry(m, m + 1);
        return placeCliEntry(j);
    }
    return 0;
}

std::string get_tbl_inc_cli_number(int i) {
    return read(incCliNumber, i).value_or(std::string(10, '\0'));
}

uint16_t get_tbl_inc_cli_table_index(int i) {
    if (!within(i, 1, kIncCliEntries)) return kNoTableIndex;
    const uint16_t index = wordOf(incCliTableIndex, i, 0, kNoTableIndex);
    return index < kDidConvEntries ? index : kNoTableIndex;
}

int set_tbl_inc_cli_table_index(int i, int value) {
    if (!within(i, 0, kIncCliEntries)) return 0;
    const bool none = !within(value, 0, kDidConvEntries - 1);
    // A real index needs a number in the entry; a first digit of 0 means there is none.
    if (!none && get_digit_string_digit(digitBytes(cliNumber(i)), 0) == 0) return 0;
    return write(incCliTableIndex, i, none ? kNoTableIndex : static_cast<uint16_t>(value)) ? i : 0;
}
