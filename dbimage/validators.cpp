/*
 * Checks typed input for the editor and looks up numbers in the station and executive/secretary
 * tables. The text checks wrap the shared is_digit_chars and is_dial_chars helpers for string_view
 * and raw buffers. ValidateDigitInput adds a length limit and logs a labelled error through the
 * reporter, in the reporter's language where the catalogue supplies the text. The lookups scan the
 * loaded record through its accessors and answer 1 or 0.
 */
#include "validators.h"

#include "buildProfile.h"
#include "dbReporter.h"
#include "digitCodec.h"
#include "stationRecord.h"
#include "systemTables.h"
#include "textCatalogue.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Catalogue slot of the "Digit Error" text.
constexpr int kDigitErrorSlot = 27;

int lengthOf(std::string_view text) { return static_cast<int>(text.size()); }

} // namespace

int ValidateDigitInput(DbReporter& reporter, std::string_view text, int maxLength, int kind,
                       std::string_view label) {
    // Length is tested first, so an over-long text reports the range error even when its
    // characters are also wrong. That message is fixed English and does not come from the
    // catalogue.
    if (lengthOf(text) > maxLength) {
        reporter.logMessage(LogError, std::string(label) + " Digit range error");
        return 0;
    }
    // kAnyChars skips the character test, and so does any kind other than the two tested here.
    if ((kind == kDigitsOnly && !IsDigitText(text)) || (kind == kDialDigits && !IsDialText(text))) {
        reporter.logMessage(LogError, std::string(label) + " " +
                                          catalogueText(reporter.languageIndex(), kDigitErrorSlot));
        return 0;
    }
    return 1;
}

std::optional<int> WholeNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Leading zeros are cut before counting, so "0000000123" counts as 3 digits. An all-zero text
    // leaves an empty view and yields 0. Allowing nine digits at most keeps n below 1e9, within
    // int.
    const std::string_view digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    if (digits.size() > 9) return std::nullopt;
    int n = 0;
    for (const char c : digits)
        n = n * 10 + (c - '0');
    return n;
}

int IsDigitText(std::string_view text) { return is_digit_chars(text.data(), lengthOf(text)); }

// Unlike IsDigitText, this rejects an empty text itself before asking is_dial_chars.
int IsDialText(std::string_view text) {
    return !text.empty() && is_dial_chars(text.data(), lengthOf(text)) ? 1 : 0;
}

int IsDigitBuffer(const char* chars, int length) { return is_digit_chars(chars, length); }

int IsDialBuffer(const char* chars, int length) { return is_dial_chars(chars, length); }

// A missing set or an allowedLength below 1 leaves only digits allowed. With allowed "*#" and
// length 2, "12*#" passes but "12a" does not.
int IsDigitsOrInSet(const char* chars, int length, const char* allowed, int allowedLength) {
    if (!chars || length < 1) return 0;
    const std::string_view set = allowed && allowedLength > 0
                                     ? std::string_view(allowed, static_cast<size_t>(allowedLength))
                                     : std::string_view();
    return std::all_of(chars, chars + length,
                       [&](char c) { return IsDigitChar(c) || set.find(c) != set.npos; })
               ? 1
               : 0;
}

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

int IsFlagSet(uint8_t byte) { return byte != 0 ? 1 : 0; }

bool IsGroupNumber(int n) { return within(n, 1, NO_OF_STN_GRP()); }

int FindPortByNumber(uint16_t code, uint16_t* port) {
    if (code == get_empty_number_code() || code == kNoNumber) return 0;
    // The scan runs from the highest port down, so when several stations share a code the highest
    // port is reported.
    for (int p = NO_OF_STNS(); p >= 1; --p) {
        if (get_stn_logical_no(p) != code) continue;
        if (port) *port = static_cast<uint16_t>(p);
        return 1;
    }
    return 0;
}

int FindPortByNumberText(std::string_view text, uint16_t* port) {
    if (text.empty() || text.size() > 4) return 0;
    return FindPortByNumber(text_to_number_code(text), port);
}

// Breadth-first walk from exec along pairs whose executive is a reached port. reached doubles as
// the visited set, so a cycle among existing pairs cannot loop forever. Example: with pairs 10→20
// and 20→30, CheckExecSecLoop(10, 30) reaches 20, then meets 30 and returns 0, while
// CheckExecSecLoop(10, 40) visits 10, 20 and 30 and returns 1.
int CheckExecSecLoop(uint16_t exec, uint16_t sec) {
    std::vector<uint16_t> reached{exec};
    for (size_t i = 0; i < reached.size(); ++i) {
        for (int pair = 0; pair < activeProfile().noOfExecSecPairs; ++pair) {
            if (get_tbl_exec_sec_exec(pair) != reached[i]) continue;
            const uint16_t secretary = get_tbl_exec_sec_sec(pair);
            if (secretary == sec) return 0;
            if (std::find(reached.begin(), reached.end(), secretary) == reached.end())
                reached.push_back(secretary);
        }
    }
    return 1;
}
