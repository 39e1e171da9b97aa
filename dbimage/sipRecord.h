/*
 * Lays out the SIP board and SIP user records for each edition and wraps every field in a getter
 * and setter pair. Board accessors map a slot through sipBoardRecord. Where kSingleSipRecord
 * holds, every slot reads and writes record 0, so a change made for one slot shows in all of them.
 * User accessors map a 1-based user through sipUserRecord. Getters turn a failed text read into an
 * empty string, and setters discard the result of write.
 */
#pragma once

#include "field.h"
#include "valueRules.h"

#include <cstdint>
#include <string>

// SIP board records (__prot_sip_brd_data), one per TEGX slot 0..NO_OF_SLOTS; the older KAZU
// edition keeps a single record that serves every slot. Texts are 33 bytes, zero-padded and
// without terminator when full.
// clang-format off
//                                         section         VOZU RIZO MUZO OFFICE OKAZU  length
constexpr BytesField sipProxyAddr{Sec::SipBoard,         {0,   0,   0,   0,     0},    {33, 33, 33, 33, 33}};
// The three address texts follow one another in 33-byte steps at 0, 33 and 66, so the secondary
// DNS text ends just before flag byte 99.
constexpr BytesField sipPdnsAddr{Sec::SipBoard,          {33,  33,  33,  33,    33},   {33, 33, 33, 33, 33}};
constexpr BytesField sipSdnsAddr{Sec::SipBoard,          {66,  66,  66,  66,    66},   {33, 33, 33, 33, 33}};
// Starts at 103, after the flag bytes 99 to 101; the OKAZU edition places it at 136 instead.
constexpr BytesField sipCalledDomainName{Sec::SipBoard,  {103, 103, 103, 103,   136},  {33, 33, 33, 33, 33}};
//                                         section         VOZU        RIZO        MUZO        OFFICE      OKAZU
constexpr BitField sipOutboundProxy{Sec::SipBoard,       {at(99, 7),  at(99, 7),  at(99, 7),  at(99, 7),  at(99, 5)}};
// OKAZU uses other bits: outbound proxy and connection mode are at bits 5 and 4, 100rel at bit 0
// of byte 99, and the next two flags sit one bit higher in byte 100.
constexpr BitField sipConnectionMode{Sec::SipBoard,      {at(99, 6),  at(99, 6),  at(99, 6),  at(99, 6),  at(99, 4)}};
constexpr BitField sip100relSupport{Sec::SipBoard,       {at(100, 7), at(100, 7), at(100, 7), at(100, 7), at(99, 0)}};
constexpr BitField sipSingleCodecOnly{Sec::SipBoard,     {at(100, 6), at(100, 6), at(100, 6), at(100, 6), at(100, 7)}};
constexpr BitField sipUseRport{Sec::SipBoard,            {at(100, 5), at(100, 5), at(100, 5), at(100, 5), at(100, 6)}};
// From here down to sipUseExtNo the OKAZU column is kAbsent, so these options have no position in
// that edition.
constexpr BitField sipRemotePartyId{Sec::SipBoard,       {at(100, 4), at(100, 4), at(100, 4), at(100, 4), kAbsent}};
constexpr BitField sip181Message{Sec::SipBoard,          {at(100, 3), at(100, 3), at(100, 3), at(100, 3), kAbsent}};
constexpr BitField sipIpCentrex{Sec::SipBoard,           {at(100, 2), at(100, 2), at(100, 2), at(100, 2), kAbsent}};
constexpr BitField sipNameService{Sec::SipBoard,         {at(100, 1), at(100, 1), at(100, 1), at(100, 1), kAbsent}};
constexpr BitField sipAssertedIdUsage{Sec::SipBoard,     {at(100, 0), at(100, 0), at(100, 0), at(100, 0), kAbsent}};
constexpr BitField sipUsePrivacy{Sec::SipBoard,          {at(101, 7), at(101, 7), at(101, 7), at(101, 7), kAbsent}};
constexpr BitField sipUseExtNo{Sec::SipBoard,            {at(101, 6), at(101, 6), at(101, 6), at(101, 6), kAbsent}};
// The older KAZU edition keeps these two words after its SIP users (image 0x70AAA, 0x70AAC).
//                                         section         VOZU RIZO MUZO OFFICE OKAZU  bit w   order
constexpr Field sipProxyRegistrationTmr{Sec::SipBoard,   {140, 140, 140, 140,   6862}, 0, 16, BE};
constexpr Field sipProxyPort{Sec::SipBoard,              {142, 142, 142, 142,   6864}, 0, 16, BE};

// SIP user records (__prot_sip_usr_data): user n 1..the edition's SIP users is record n-1.
//                                         section         VOZU RIZO MUZO OFFICE OKAZU  length
constexpr BytesField sipRegUserName{Sec::SipUser,        {0,   0,   0,   0,     0},    {65, 65, 65, 65, 65}};
// User texts are 65 bytes each, at 0, 65 and 130, and the contact number follows at 195.
constexpr BytesField sipAuthUserName{Sec::SipUser,       {65,  65,  65,  65,    65},   {65, 65, 65, 65, 65}};
constexpr BytesField sipAuthUserPasswd{Sec::SipUser,     {130, 130, 130, 130,   130},  {65, 65, 65, 65, 65}};
// The OKAZU contact number is 9 bytes instead of 17. That moves the station number to 204 (195 +
// 9) and the flag byte to 206 (204 + 2).
constexpr BytesField sipContactNo{Sec::SipUser,          {195, 195, 195, 195,   195},  {17, 17, 17, 17, 9}};
//                                         section         VOZU RIZO MUZO OFFICE OKAZU  bit w   order
constexpr Field sipAscStnNo{Sec::SipUser,                {212, 212, 212, 212,   204},  0, 16, BE};
// Registration and usage share one byte as bits 7 and 6.
constexpr Field sipUserIdRegistration{Sec::SipUser,      {214, 214, 214, 214,   206},  7, 1};
constexpr Field sipUserIdUsage{Sec::SipUser,             {214, 214, 214, 214,   206},  6, 1};
// clang-format on

constexpr PerEdition<bool> kSingleSipRecord{{false, false, false, false, true}};

// The SIP board record of a slot.
inline int sipBoardRecord(int slot) { return kSingleSipRecord() ? 0 : slot; }

inline std::string get_sip_proxy_addr(int slot) {
    // A failed read returns an empty text, which looks the same as a stored empty address.
    return read(sipProxyAddr, sipBoardRecord(slot)).value_or("");
}
inline void set_sip_proxy_addr(int slot, const std::string& text) {
    // The write result is discarded, so the caller cannot see a refused store. In the
    // single-record edition this also changes the address every other slot reads.
    write(sipProxyAddr, sipBoardRecord(slot), text);
}
inline std::string get_sip_pdns_addr(int slot) {
    return read(sipPdnsAddr, sipBoardRecord(slot)).value_or("");
}
inline void set_sip_pdns_addr(int slot, const std::string& text) {
    write(sipPdnsAddr, sipBoardRecord(slot), text);
}
inline std::string get_sip_sdns_addr(int slot) {
    return read(sipSdnsAddr, sipBoardRecord(slot)).value_or("");
}
inline void set_sip_sdns_addr(int slot, const std::string& text) {
    write(sipSdnsAddr, sipBoardRecord(slot), text);
}
inline std::string get_sip_called_domain_name(int slot) {
    return read(sipCalledDomainName, sipBoardRecord(slot)).value_or("");
}
inline void set_sip_called_domain_name(int slot, const std::string& text) {
    write(sipCalledDomainName, sipBoardRecord(slot), text);
}

inline uint8_t get_sip_outbound_proxy(int slot) {
    // Reads one flag bit at the edition's position; the slot goes through sipBoardRecord like the
    // texts.
    return byteOf(sipOutboundProxy, sipBoardRecord(slot));
}
inline void set_sip_outbound_proxy(int slot, uint8_t on) {
    write(sipOutboundProxy, sipBoardRecord(slot), on);
}
// 0 UDP, 1 TCP.
inline uint8_t get_sip_connection_mode(int slot) {
    // Shares byte 99 with the outbound proxy flag, at bit 6 (bit 4 in OKAZU).
    return byteOf(sipConnectionMode, sipBoardRecord(slot));
}
inline void set_sip_connection_mode(int slot, uint8_t mode) {
    write(sipConnectionMode, sipBoardRecord(slot), mode);
}
inline uint8_t get_sip_100rel_support(int slot) {
    // In the OKAZU edition this bit lies in byte 99 with the other two flags rather than in byte
    // 100.
    return byteOf(sip100relSupport, sipBoardRecord(slot));
}
inline void set_sip_100rel_support(int slot, uint8_t on) {
    write(sip100relSupport, sipBoardRecord(slot), on);
}
inline uint8_t get_sip_single_codec_only(int slot) {
    return byteOf(sipSingleCodecOnly, sipBoardRecord(slot));
}
inline void set_sip_single_codec_only(int slot, uint8_t on) {
    write(sipSingleCodecOnly, sipBoardRecord(slot), on);
}
inline uint8_t get_sip_use_rport(int slot) { return byteOf(sipUseRport, sipBoardRecord(slot)); }
inline void set_sip_use_rport(int slot, uint8_t on) {
    write(sipUseRport, sipBoardRecord(slot), on);
}
// The OKAZU edition has no position for this flag.
inline uint8_t get_sip_remote_party_id(int slot) {
    return byteOf(sipRemotePartyId, sipBoardRecord(slot));
}
inline void set_sip_remote_party_id(int slot, uint8_t on) {
    write(sipRemotePartyId, sipBoardRecord(slot), on);
}
inline uint8_t get_sip_181_message(int slot) { return byteOf(sip181Message, sipBoardRecord(slot)); }
inline void set_sip_181_message(int slot, uint8_t on) {
    write(sip181Message, sipBoardRecord(slot), on);
}
inline uint8_t get_sip_ip_centrex(int slot) { return byteOf(sipIpCentrex, sipBoardRecord(slot)); }
inline void set_sip_ip_centrex(int slot, uint8_t on) {
    write(sipIpCentrex, sipBoardRecord(slot), on);
}
inline uint8_t get_sip_name_service(int slot) {
    return byteOf(sipNameService, sipBoardRecord(slot));
}
inline void set_sip_name_service(int slot, uint8_t on) {
    write(sipNameService, sipBoardRecord(slot), on);
}
inline uint8_t get_sip_asserted_id_usage(int slot) {
    return byteOf(sipAssertedIdUsage, sipBoardRecord(slot));
}
inline void set_sip_asserted_id_usage(int slot, uint8_t on) {
    write(sipAssertedIdUsage, sipBoardRecord(slot), on);
}
inline uint8_t get_sip_use_privacy(int slot) { return byteOf(sipUsePrivacy, sipBoardRecord(slot)); }
inline void set_sip_use_privacy(int slot, uint8_t on) {
    write(sipUsePrivacy, sipBoardRecord(slot), on);
}
inline uint8_t get_sip_use_ext_no(int slot) { return byteOf(sipUseExtNo, sipBoardRecord(slot)); }
inline void set_sip_use_ext_no(int slot, uint8_t on) {
    write(sipUseExtNo, sipBoardRecord(slot), on);
}
inline uint16_t get_sip_proxy_registration_tmr(int slot) {
    // Reads a big-endian word at 140, or at 6862 in the OKAZU edition, where sipBoardRecord always
    // gives record 0.
    return wordOf(sipProxyRegistrationTmr, sipBoardRecord(slot));
}
inline void set_sip_proxy_registration_tmr(int slot, uint16_t tmr) {
    write(sipProxyRegistrationTmr, sipBoardRecord(slot), tmr);
}
inline uint16_t get_sip_proxy_port(int slot) { return wordOf(sipProxyPort, sipBoardRecord(slot)); }
// The port word at 142 directly follows the timer word at 140, and both use the same record
// mapping.
inline void set_sip_proxy_port(int slot, uint16_t port) {
    write(sipProxyPort, sipBoardRecord(slot), port);
}

// A 0-based SIP user index within the edition's users.
inline bool is_sip_user_index_valid(int index) {
    // A 0-based index i is user i + 1 of sipUserRecord. The limit comes from the active profile,
    // so the valid range changes with the edition.
    return isIndexBelow(index, activeProfile().noOfSipUsers);
}

// User n; outside 1..the edition's users the getters give an empty text or 0, and the setters
// store nothing.
inline int sipUserRecord(int user) { return flatElement(user, 1, -1); }
// User 1 maps to record 0.
inline std::string get_sip_reg_user_name(int user) {
    return read(sipRegUserName, sipUserRecord(user)).value_or("");
}
inline void set_sip_reg_user_name(int user, const std::string& text) {
    write(sipRegUserName, sipUserRecord(user), text);
}
inline std::string get_sip_auth_user_name(int user) {
    return read(sipAuthUserName, sipUserRecord(user)).value_or("");
}
inline void set_sip_auth_user_name(int user, const std::string& text) {
    write(sipAuthUserName, sipUserRecord(user), text);
}
inline std::string get_sip_auth_user_passwd(int user) {
    return read(sipAuthUserPasswd, sipUserRecord(user)).value_or("");
}
inline void set_sip_auth_user_passwd(int user, const std::string& text) {
    write(sipAuthUserPasswd, sipUserRecord(user), text);
}
// A DID or station number as text.
inline std::string get_sip_contact_no(int user) {
    // Limited to the contact field's 17 bytes, or 9 in the OKAZU edition.
    return read(sipContactNo, sipUserRecord(user)).value_or("");
}
inline void set_sip_contact_no(int user, const std::string& text) {
    write(sipContactNo, sipUserRecord(user), text);
}
// The associated station number, a NumberCode; 0 none.
inline uint16_t get_sip_asc_stn_no(int user) { return wordOf(sipAscStnNo, sipUserRecord(user)); }
inline void set_sip_asc_stn_no(int user, uint16_t code) {
    // Storing 0 clears the association.
    write(sipAscStnNo, sipUserRecord(user), code);
}
// 0 Provision, 1 Register.
inline uint8_t get_sip_user_id_registration(int user) {
    // Bit 7 of byte 214, or 206 in OKAZU.
    return byteOf(sipUserIdRegistration, sipUserRecord(user));
}
inline void set_sip_user_id_registration(int user, uint8_t v) {
    write(sipUserIdRegistration, sipUserRecord(user), v);
}
inline uint8_t get_sip_user_id_usage(int user) {
    // Bit 6 of the same byte as the registration flag.
    return byteOf(sipUserIdUsage, sipUserRecord(user));
}
inline void set_sip_user_id_usage(int user, uint8_t v) {
    write(sipUserIdUsage, sipUserRecord(user), v);
}
