/*
 * Maps 16-bit codes to a numbering-plan entry plus a numeric suffix, to the text dialled for them
 * and back, and from that text to a station port. Codes 1000..49999 form thousand blocks and
 * 50000..65499 form hundred blocks, and the NumberMap functions assign each block slot to an
 * entry. A result of 0 stands for no code or no port, and 0 lies outside both ranges.
 */
#include "netDssCode.h"

#include "digitCodec.h"
#include "flexKeys.h"
#include "netPlanIndex.h"
#include "netRecord.h"
#include "numbering.h"
#include "stationGroup.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Code 3456 is thousand slot 2 with remainder 456, and code 50342 is hundred slot 3 with suffix
// 42.
constexpr uint16_t kFirstThousandCode = 1000;
constexpr uint16_t kLastThousandCode = 49999;
constexpr uint16_t kFirstHundredCode = 50000;
constexpr uint16_t kLastHundredCode = 65499;

// The character of each digit code of a plan code.
constexpr std::string_view kPlanDigitChars = " 1234567890*#PNF";

// The plan entry (the index slot's owner) and the suffix a code stands for.
struct CodeBlock {
    uint8_t entry;
    uint16_t suffix;
};

// A thousand slot also supplies the suffix's thousands digit from NumberMap4. This is why
// NetDssCodeOfDigits picks thousand slots by that digit.
std::optional<CodeBlock> blockOf(uint16_t code) {
    if (code >= kFirstThousandCode && code <= kLastThousandCode) {
        const int s = (code - kFirstThousandCode) / 1000;
        const int suffix = NumberMap4(s) * 1000 + (code - kFirstThousandCode) % 1000;
        return CodeBlock{NumberMap1(s), static_cast<uint16_t>(suffix)};
    }
    if (code >= kFirstHundredCode && code <= kLastHundredCode) {
        const int s = (code - kFirstHundredCode) / 100;
        return CodeBlock{NumberMap2(s), static_cast<uint16_t>((code - kFirstHundredCode) % 100)};
    }
    return std::nullopt;
}

// The first slot of the hundred blocks, or of the thousand blocks with thousands digit d, that
// the entry owns; -1 when none.
int hundredBlockOf(uint8_t e) {
    for (int s = 0; s < kHundredSlots; ++s)
        if (NumberMap2(s) == e) return s;
    return -1;
}

int thousandBlockOf(uint8_t e, int d) {
    for (int s = 0; s < kThousandSlots; ++s)
        if (NumberMap1(s) == e && NumberMap4(s) == d) return s;
    return -1;
}

} // namespace

uint8_t netDssCodeSlotOwner(uint16_t code) {
    const std::optional<CodeBlock> block = blockOf(code);
    return block ? block->entry : kFreeSlot;
}

std::string NetDssCodeText(uint16_t code) {
    const std::optional<CodeBlock> block = blockOf(code);
    return block ? NetDssCodeDigits(block->entry, block->suffix) : std::string();
}

// Returns empty for a non-plan entry or a suffix longer than kMaxWildDigits. Header digits go
// through kPlanDigitChars, leaving out kPoundDigit. The suffix is zero-padded to its length, so 7
// at length 3 gives "007", and length 0 drops the suffix.
std::string NetDssCodeDigits(uint16_t entry, uint16_t suffix) {
    if (!isNetPlanEntry(entry)) return {};
    const int suffixDigits = NumTblOffsetDgtLen(entry);
    if (suffixDigits > kMaxWildDigits) return {};
    const int header = std::min<int>(NumTblHeaderDgtLen(entry), kPlanCodePositions);
    const std::string code = get_net_num_pln_data(entry);
    std::string text;
    for (int p = 0; p < header; ++p) {
        const uint8_t digit = get_digit_string_digit(digitBytes(code), p);
        if (digit != kPoundDigit) text += kPlanDigitChars[digit];
    }
    if (suffixDigits > 0) {
        const std::string value = std::to_string(suffix);
        if (static_cast<int>(value.size()) < suffixDigits)
            text.append(static_cast<size_t>(suffixDigits) - value.size(), '0');
        text += value;
    }
    return text;
}

uint16_t NetDssCodeOfText(std::string_view text) {
    std::vector<uint8_t> digits;
    for (char c : text) {
        // Only the leading run of decimal digits counts, up to kPlanCodePositions of them.
        if (c < '0' || c > '9' || digits.size() == kPlanCodePositions) break;
        digits.push_back(c == '0' ? kZeroDigit : static_cast<uint8_t>(c - '0'));
    }
    return NetDssCodeOfDigits(PackNibbles(digits), static_cast<int>(digits.size()));
}

uint16_t NetDssCodeOfDigits(std::span<const uint8_t> digits, int count) {
    const uint8_t e = find_net_num_plan_entry(digits, count);
    if (!isNetPlanEntry(e)) return 0;

    // The suffix follows the header; a '#' of the plan code is not dialled.
    const int suffixDigits = NumTblOffsetDgtLen(e);
    if (suffixDigits > kMaxWildDigits) return 0;
    // The dialled suffix therefore starts one digit before the header's end when the entry has a
    // pound offset.
    const int start = std::max(0, NumTblHeaderDgtLen(e) - (NumTblPoundOffset(e) != 0 ? 1 : 0));
    uint16_t value = 0;
    for (int i = 0; i < suffixDigits; ++i) {
        const uint8_t digit = get_digit_string_digit(digits, start + i);
        // A digit code above kZeroDigit is not decimal and rejects the text.
        if (digit > kZeroDigit) return 0;
        value = static_cast<uint16_t>(value * 10 + (digit == kZeroDigit ? 0 : digit));
    }

    // A suffix of up to two digits takes the entry's first hundred slot. Three digits take its
    // thousand slot with thousands digit 0, and more take the slot for value/1000, so suffix 2345
    // gives code 1000 + 1000s + 345.
    if (suffixDigits <= 2) {
        const int s = hundredBlockOf(e);
        return s < 0 ? 0 : static_cast<uint16_t>(kFirstHundredCode + 100 * s + value);
    }
    const int s = thousandBlockOf(e, suffixDigits == 3 ? 0 : value / 1000);
    return s < 0 ? 0 : static_cast<uint16_t>(kFirstThousandCode + 1000 * s + value % 1000);
}

uint16_t PortOfDialText(std::string_view text) {
    std::vector<uint8_t> digits;
    for (char c : text)
        digits.push_back(c == '0' ? kZeroDigit : static_cast<uint8_t>((c - '0') & 0xF));
    const int32_t found = LookUpDialledDigits(PackNibbles(digits), static_cast<int>(digits.size()));
    // Only a result whose low 16 bits equal kFlexStation yields a port, taken from its high 16
    // bits.
    return (found & 0xFFFF) == kFlexStation ? static_cast<uint16_t>(found >> 16) : 0;
}

uint16_t PortOfNetDssCode(uint16_t code) {
    const std::optional<CodeBlock> block = blockOf(code);
    if (!block || !isNetPlanEntry(block->entry) || get_net_num_pln_co_group_num(block->entry) != 0)
        return 0;
    const std::string text = NetDssCodeText(code);
    // Tries the whole text, then each shorter tail, e.g. "8123", "123", "23", "3". The first tail
    // that finds a station wins.
    for (size_t k = 0; k < text.size(); ++k)
        if (const uint16_t port = PortOfDialText(std::string_view(text).substr(k))) return port;
    return 0;
}

uint16_t PortOfNetDssText(std::string_view text) {
    return PortOfNetDssCode(NetDssCodeOfText(text));
}

bool IsGroupMember(uint8_t group, uint16_t port) {
    if (get_grp_hunt_type(group) == kGrpNone) return false;
    for (const uint16_t member : get_grp_member_list(group)) {
        // A 0 member ends the list, so later members are never checked and port 0 never matches.
        if (member == 0) return false;
        if (member == port) return true;
    }
    return false;
}
