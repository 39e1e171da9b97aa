#pragma once

#include "systemRecord.h"
#include "valueRules.h"

#include <array>
#include <cstdint>
#include <string>

// The hotel data of the hotel editions; the office edition has none of it.

// clang-format off
// Hstn, the hotel part of each station record.
//                                    section       VOZU RIZO MUZO OFFICE   OKAZU  bit w
constexpr Field stnGuestDisplay{Sec::Station,      {134, 134, 130, kAbsent, 132},  7, 1};
constexpr Field stnBathRing{Sec::Station,          {134, 134, 130, kAbsent, 132},  6, 1};
constexpr Field stnServiceStation{Sec::Station,    {134, 134, 130, kAbsent, 132},  5, 1};
constexpr Field stnRoomClass{Sec::Station,         {137, 137, 133, kAbsent, 135},  0, 8};

// Hsys, the hotel part of the system record, one byte each.
constexpr Field hotelBathAlarmTmr{Sec::System,     {528, 528, 452, kAbsent, 444},  0, 8};
constexpr Field hotelBaseTmr{Sec::System,          {529, 529, 453, kAbsent, 445},  0, 8};
constexpr Field hotelCheckDisplay{Sec::System,     {530, 530, 454, kAbsent, 446},  0, 8};
constexpr Field hotelEchoDip{Sec::System,          {531, 531, 455, kAbsent, 447},  0, 8};
constexpr Field hotelTollChargeToRoom{Sec::System, {532, 532, 456, kAbsent, 448},  0, 8};
// clang-format on

// Htbl at the end of the system tables. The MUZO and older KAZU editions pad their entries, so an
// offset is given flat (VOZU, RIZO) and padded (MUZO, OKAZU).
constexpr std::array<int32_t, kEditionCount> htblAt(int32_t flat, int32_t padded) {
    return {45160 + flat, 43891 + flat, 45456 + padded, kAbsent, 45648 + padded};
}

constexpr int kRoomRates = 20;
constexpr int kPartTimeBins = 32;
constexpr int kCallChargeRates = 6;
// Room rates, part-time fee bins and call charge rates, padded like the rest.
constexpr Stride kRoomRateStride{15, 15, 16, 16, 16};
constexpr Stride kPartTimeFeeStride{3, 3, 4, 4, 4};
constexpr Stride kCallChargeRateStride{9, 9, 10, 10, 10};

// clang-format off
//                                         section        offset              bit w   order stride                 n
constexpr Field hotelRoomRate{Sec::SysTable,             htblAt(0, 0),        0, 32,  BE,   kRoomRateStride,       kRoomRates};
constexpr Field hotelPartTimeIdx{Sec::SysTable,          htblAt(11, 12),      0, 32,  BE,   kRoomRateStride,       kRoomRates};
constexpr Field hotelBarTaxIdx{Sec::SysTable,            htblAt(321, 341),    0, 8,   BE,   22,                    100};
constexpr Field hotelPartTimeFrom{Sec::SysTable,         htblAt(2500, 2520),  0, 8,   BE,   kPartTimeFeeStride,    kPartTimeBins};
constexpr Field hotelPartTimeTo{Sec::SysTable,           htblAt(2501, 2521),  0, 8,   BE,   kPartTimeFeeStride,    kPartTimeBins};
constexpr Field hotelPartTimePercent{Sec::SysTable,      htblAt(2502, 2522),  0, 8,   BE,   kPartTimeFeeStride,    kPartTimeBins};
constexpr Field hotelCallPercent{Sec::SysTable,          htblAt(2596, 2648),  0, 16,  BE,   kCallChargeRateStride, kCallChargeRates};
constexpr Field hotelTaxRate{Sec::SysTable,              htblAt(2730, 2788),  0, 16,  BE,   2,                     5};
//                                         section        offset              length                stride                 n
constexpr BytesField hotelRoomRateName{Sec::SysTable,    htblAt(4, 4),        {7, 7, 7, 0, 7},      kRoomRateStride,       kRoomRates};
constexpr BytesField hotelBarTerminal{Sec::SysTable,     htblAt(300, 320),    {21, 21, 21, 0, 21},  22,                    100};
constexpr BytesField hotelCallPercentType{Sec::SysTable, htblAt(2598, 2650),  {7, 7, 7, 0, 7},      kCallChargeRateStride, kCallChargeRates};
constexpr BytesField hotelPayMethodName{Sec::SysTable,   htblAt(2650, 2708),  {8, 8, 8, 0, 8},      8,                     10};
// clang-format on

constexpr uint8_t kNoRoomClass = 255;
constexpr uint8_t kUnsetPartTime = 255;
constexpr uint16_t kUnsetCallPercent = 0xFFFF;

// Station hotel part.
inline uint8_t get_stn_guest_display(int port) { return byteOf(stnGuestDisplay, port); }
inline void set_stn_guest_display(int port, uint8_t v) { write(stnGuestDisplay, port, v); }
inline uint8_t get_stn_bath_ring(int port) { return byteOf(stnBathRing, port); }
inline void set_stn_bath_ring(int port, uint8_t v) { write(stnBathRing, port, v); }
// 0 a normal room, 1 a service station.
inline uint8_t get_stn_service_station(int port) { return byteOf(stnServiceStation, port); }
inline void set_stn_service_station(int port, uint8_t v) { write(stnServiceStation, port, v); }
// The room's rate 0..19, 255 none; other values are refused.
inline uint8_t get_stn_room_class(int port) { return byteOf(stnRoomClass, port); }
inline bool set_stn_room_class(int port, uint8_t rate) {
    return (rate < kRoomRates || rate == kNoRoomClass) && write(stnRoomClass, port, rate);
}

// System hotel part.
inline uint8_t get_hotel_bath_alarm_tmr() { return byteOf(hotelBathAlarmTmr); }
inline void set_hotel_bath_alarm_tmr(uint8_t v) { write(hotelBathAlarmTmr, 0, v); }
inline uint8_t get_hotel_base_tmr() { return byteOf(hotelBaseTmr); }
inline void set_hotel_base_tmr(uint8_t v) { write(hotelBaseTmr, 0, v); }
inline uint8_t get_hotel_check_display() { return byteOf(hotelCheckDisplay); }
inline void set_hotel_check_display(uint8_t v) { write(hotelCheckDisplay, 0, v); }
inline uint8_t get_hotel_echo_dip() { return byteOf(hotelEchoDip); }
inline void set_hotel_echo_dip(uint8_t v) { write(hotelEchoDip, 0, v); }
inline uint8_t get_hotel_toll_charge_to_room() { return byteOf(hotelTollChargeToRoom); }
inline void set_hotel_toll_charge_to_room(uint8_t v) { write(hotelTollChargeToRoom, 0, v); }

// Room rates 0..19.
inline uint32_t get_hotel_room_rate(int i) {
    return isIndexBelow(i, kRoomRates) ? dwordOf(hotelRoomRate, 0, i) : 0;
}
// Rates up to 9,999,999.
inline bool set_hotel_room_rate(int i, uint32_t rate) {
    return isIndexBelow(i, kRoomRates) && rate <= 9999999 && write(hotelRoomRate, 0, rate, i);
}
inline std::string get_hotel_room_rate_name(int i) {
    return isIndexBelow(i, kRoomRates)
               ? read(hotelRoomRateName, 0, i).value_or(std::string(7, '\0'))
               : std::string(7, '\0');
}
inline bool set_hotel_room_rate_name(int i, const std::string& text) {
    return isIndexBelow(i, kRoomRates) && write(hotelRoomRateName, 0, text, i);
}
// Bit j set: part-time fee bin j applies; 0xFFFFFFFF none.
inline uint32_t get_hotel_part_time_idx(int i) {
    return isIndexBelow(i, kRoomRates) ? dwordOf(hotelPartTimeIdx, 0, i) : 0;
}
inline bool set_hotel_part_time_idx(int i, uint32_t mask) {
    return isIndexBelow(i, kRoomRates) && write(hotelPartTimeIdx, 0, mask, i);
}

// Bar products 0..99.
inline std::string get_hotel_bar_terminal(int i) {
    return read(hotelBarTerminal, 0, i).value_or(std::string(21, '\0'));
}
inline void set_hotel_bar_terminal(int i, const std::string& text) {
    write(hotelBarTerminal, 0, text, i);
}
// Tax bins below 100.
inline uint8_t get_hotel_bar_tax_idx(int i) { return byteOf(hotelBarTaxIdx, 0, i); }
inline bool set_hotel_bar_tax_idx(int i, uint8_t bin) {
    return bin < 100 && write(hotelBarTaxIdx, 0, bin, i);
}

// Part-time fee bins 0..31.
// Hours 0..24 of bin i: its start for which 0, else its end; 255 unset.
inline uint8_t get_hotel_part_time(int i, int which) {
    return isIndexBelow(i, kPartTimeBins)
               ? byteOf(which == 0 ? hotelPartTimeFrom : hotelPartTimeTo, 0, i)
               : 0;
}
// Both hours at most 24, or both 255 (unset); anything else is refused.
bool set_hotel_part_time(int i, uint8_t from, uint8_t to);
// Percent 0..100, 255 unset.
inline uint8_t get_hotel_part_time_percent(int i) {
    return isIndexBelow(i, kPartTimeBins) ? byteOf(hotelPartTimePercent, 0, i) : 0;
}
inline bool set_hotel_part_time_percent(int i, uint8_t percent) {
    return isIndexBelow(i, kPartTimeBins) && (percent <= 100 || percent == kUnsetPartTime) &&
           write(hotelPartTimePercent, 0, percent, i);
}

// Call charge rates 0..5, payment methods 0..9, taxes 0..4.
// Percent 0..999, 0xFFFF unset.
inline uint16_t get_hotel_call_percent(int i) {
    return isIndexBelow(i, kCallChargeRates) ? wordOf(hotelCallPercent, 0, i) : 0;
}
inline bool set_hotel_call_percent(int i, uint16_t percent) {
    return isIndexBelow(i, kCallChargeRates) && (percent <= 999 || percent == kUnsetCallPercent) &&
           write(hotelCallPercent, 0, percent, i);
}
inline std::string get_hotel_call_percent_type(int i) {
    return isIndexBelow(i, kCallChargeRates)
               ? read(hotelCallPercentType, 0, i).value_or(std::string(7, '\0'))
               : std::string(7, '\0');
}
inline bool set_hotel_call_percent_type(int i, const std::string& text) {
    return isIndexBelow(i, kCallChargeRates) && write(hotelCallPercentType, 0, text, i);
}
inline std::string get_hotel_pay_method_name(int i) {
    return read(hotelPayMethodName, 0, i).value_or(std::string(8, '\0'));
}
inline bool set_hotel_pay_method_name(int i, const std::string& text) {
    return write(hotelPayMethodName, 0, text, i);
}
// Hundredths of a percent, 0..9999.
inline uint16_t get_hotel_tax_rate(int i) { return wordOf(hotelTaxRate, 0, i); }
inline bool set_hotel_tax_rate(int i, uint16_t rate) {
    return rate <= 9999 && write(hotelTaxRate, 0, rate, i);
}
