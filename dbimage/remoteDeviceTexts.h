#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Texts of the remote gateways' and IP phones' addresses and of what the switch learned of them.

// "%02X-%02X-%02X-%02X-%02X-%02X" of the first six bytes (missing bytes read as 0).
std::string MacText(std::string_view bytes);
// Up to n characters, ending at a zero character: '0'..'9' and 'A'..'F' shift in as hex digits,
// any other character is skipped.
uint16_t HexTextToWord(std::string_view text, int n);
// out[i] := the low byte of the hex value of the two characters at 2i, for i below n; returns n.
int HexTextToBytes(std::string_view text, uint8_t* out, int n);
// At least one character and all of '0'..'9' and 'A'..'F' (upper case only).
bool IsHexText(std::string_view text, int length);

// What a MAC typed into the "aa-aa-aa-aa-aa-aa" mask comes to.
struct MacEntry {
    enum Outcome { Store, Duplicate, Malformed } outcome = Store;
    std::string bytes;        // the six bytes to store (Store)
    std::vector<int> holders; // the other entries that hold the same bytes (Duplicate)
};

// The entry steps: the pairs at positions 1, 4, ... 16 of the text in upper case, as bytes; six
// zero bytes are stored without a test; else a MAC any other entry 1..count (not self) holds is a
// duplicate, one holder per entry; else a text that is not all hex digits is malformed.
MacEntry EnterMac(std::string_view maskText, int self, int count,
                  const std::function<std::string(int)>& macOf);

// A 4-byte address as "%d.%d.%d.%d " (with the trailing blank); empty without four bytes.
std::string AddressViewText(std::string_view bytes);
// The STUN byte: "NAT/PAT" for bits 0 and 1, "NAT" for bit 0, "PAT" for bit 1, "NONE"; with
// natPatOnly (the older KAZU IP phone form) "NAT/PAT" for either bit.
std::string StunText(uint8_t stun, bool natPatOnly = false);
