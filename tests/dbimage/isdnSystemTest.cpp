// The KAZU editions' ISDN system settings, the older KAZU edition's networking OutTrans flag and
// its pairing mark.
#include "dbimage/isdnSystem.h"
#include "dbimage/netRecord.h"
#include "dbimage/stationRecord.h"
#include "dbimage/stationRefs.h"
#include "dbimage/stationWorkTable.h"
#include "tests/fixtures/golden.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// These are the system record and ISDN block of the office edition and of the older KAZU edition.
// The golden cases add the same relative offsets to either base.
constexpr size_t kOfficeSys = 0x2B1C;
constexpr size_t kOldKazuSys = 0x2D5C;
constexpr size_t kOfficeIsdn = 0x5556E;
constexpr size_t kOldKazuIsdn = 0x4FA1A;

} // namespace

TEST(IsdnSystem, GoldenOffsetsInBothKazuEditions) {
    std::vector<ImageWrite> cases;
    for (const auto& [edition, sys, isdn] :
         {std::tuple{Edition::Office, kOfficeSys, kOfficeIsdn},
          std::tuple{Edition::OKAZU, kOldKazuSys, kOldKazuIsdn}}) {
        // TEI setting i is bit 0x80 >> i of the byte at sys + 273, so indexes 0 and 3 give 0x80 |
        // 0x10 = 0x90. The index-4 call and the value-2 call must leave that byte alone.
        cases.push_back({edition,
                         "TEI settings 1 and 4 fixed",
                         [] {
                             set_sys_isdn_tei_type_bit(0, 1);
                             set_sys_isdn_tei_type_bit(3, 1);
                             set_sys_isdn_tei_type_bit(4, 1); // no setting 5
                             set_sys_isdn_tei_type_bit(1, 2); // neither 0 nor 1
                         },
                         sys + 273,
                         {0x90}});
        cases.push_back(
            {edition, "B-channel selection", [] { set_sys_isdn_bch_sel_type(1); }, sys + 274, {1}});
        // Service type n is bit 0x80 >> (n - 1) of the block's first byte, so type 1 gives 0x80
        // and type 5 gives 0x08. The call for type 6 changes no byte.
        cases.push_back({edition,
                         "service types 1 and 5",
                         [] {
                             set_isdn_service_type(1, 3); // the low bit only
                             set_isdn_service_type(5, 1);
                             set_isdn_service_type(6, 1);
                         },
                         isdn,
                         {0x88}});
        // Each code is a 10-byte field, and a shorter text leaves the rest of the field zero. The
        // starts are not evenly spaced: after +41 the next code begins at +52, and none of these
        // codes starts at +21.
        cases.push_back({edition, "codes",
                         [] {
                             set_isdn_hold_code("*12");
                             set_isdn_retrieve_code("0123456789");
                             set_isdn_barring_up_code("1");
                             set_isdn_barring_down_code("2");
                             set_isdn_cfu_active_code("3");
                             set_isdn_cfu_deactive_code("4");
                             set_isdn_memo_tel_normal_code("5");
                             set_isdn_memo_tel_no_answer_code("6");
                             set_isdn_memo_tel_lnr_code("7");
                             set_isdn_memo_tel_nego_code("8");
                             set_isdn_memo_tel_retrieve_code("9");
                             set_isdn_memo_tel_deactive_code("#");
                         },
                         std::vector<ImageChange>{
                             {isdn + 1, {'*', '1', '2'}},
                             {isdn + 11, textBytes("0123456789", 10)},
                             {isdn + 31, {'1'}},
                             {isdn + 41, {'2'}},
                             {isdn + 52, {'3'}},
                             {isdn + 62, {'4'}},
                             {isdn + 72, {'5'}},
                             {isdn + 82, {'6'}},
                             {isdn + 92, {'7'}},
                             {isdn + 102, {'8'}},
                             {isdn + 112, {'9'}},
                             {isdn + 122, {'#'}},
                         }});
    }
    // OutTrans is bit 0x40 of line n's 12-byte record at 0x45114 + 12n.
    cases.push_back(
        {Edition::OKAZU, "OutTrans of lines 3 and 16",
         [] {
             set_net_co_outtrans(3, 1);
             set_net_co_outtrans(16, 3); // the low bit only
         },
         std::vector<ImageChange>{{0x45114 + 12 * 3, {0x40}}, {0x45114 + 12 * 16, {0x40}}}});
    expectImageWrites(cases);
}

// A code's getter gives its ten bytes as stored; a shorter text stored over a longer one clears
// the rest; the TEI and service setters leave the other bits.
TEST(IsdnSystem, SettersTouchOnlyTheirBits) {
    ScopedEdition scoped(Edition::Office);
    installImage(randomImage(Edition::Office, 5));
    // The random image gives a starting byte with other bits set, so setting and clearing setting
    // 2 (bit 0x20) are checked against bits that must stay.
    const uint8_t tei = get_sys_isdn_tei_type();
    set_sys_isdn_tei_type_bit(2, 1);
    EXPECT_EQ(get_sys_isdn_tei_type(), tei | 0x20);
    set_sys_isdn_tei_type_bit(2, 0);
    EXPECT_EQ(get_sys_isdn_tei_type(), tei & ~0x20);
    EXPECT_EQ(get_sys_isdn_tei_type_bit(2), 0);
    EXPECT_EQ(get_sys_isdn_tei_type_bit(4), 0);

    const uint8_t services = imageBytes()[kOfficeIsdn];
    // This stores the opposite of service 1's current bit, so the write always changes the byte.
    set_isdn_service_type(1, uint8_t(~services >> 7 & 1));
    EXPECT_EQ(imageBytes()[kOfficeIsdn], services ^ 0x80);
    EXPECT_EQ(get_isdn_service_type(1), (services ^ 0x80) >> 7);

    // The ten-digit code fills the field first, so the shorter code must clear bytes 2 to 9 rather
    // than leave digits behind.
    set_isdn_hold_code("0123456789");
    set_isdn_hold_code("12");
    EXPECT_EQ(get_isdn_hold_code(), bytesOf({'1', '2', 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(IsdnSystem, OtherEditionsReadDefaultsAndStoreNothing) {
    const std::vector<std::function<void()>> setters = {
        [] { set_sys_isdn_tei_type_bit(0, 1); },      [] { set_sys_isdn_bch_sel_type(1); },
        [] { set_isdn_service_type(1, 1); },          [] { set_isdn_hold_code("1"); },
        [] { set_isdn_memo_tel_deactive_code("1"); }, [] { set_net_co_outtrans(3, 1); },
    };
    for (Edition edition : {Edition::VOZU, Edition::RIZO, Edition::MUZO})
        expectWritesNothing(edition, setters);
    // The office edition has the ISDN settings but no OutTrans flag.
    expectWritesNothing(Edition::Office, std::span(setters).last(1));
    for (Edition edition : {Edition::VOZU, Edition::Office}) {
        ScopedEdition scoped(edition);
        installImage(randomImage(edition, 3));
        // VOZU reads its defaults from a random image, so a read from any stored byte would show
        // up as a nonzero value.
        if (edition == Edition::VOZU) {
            EXPECT_EQ(get_sys_isdn_tei_type(), 0);
            EXPECT_EQ(get_isdn_service_type(1), 0);
            EXPECT_EQ(get_isdn_hold_code(), "");
        }
        EXPECT_EQ(get_net_co_outtrans(3), 0);
    }
}

// The older KAZU edition keeps a marked keyset of type 1, 2, 6 or 8 out of linked pairs; other
// types and other editions ignore the mark, and a load clears every mark.
TEST(PairingMark, KeepsMarkedKeysetsOfTheOlderKazuEditionUnpaired) {
    struct Case {
        Edition edition;
        uint8_t type;
        bool marked;
        bool linkable;
    };
    // In the older KAZU edition a marked type 1 or 8 loses its link, while an unmarked type 1 and
    // a marked type 3 keep it. Marked keysets in the office edition and VOZU stay linkable.
    const Case cases[] = {
        {Edition::OKAZU, 1, true, false}, {Edition::OKAZU, 8, true, false},
        {Edition::OKAZU, 1, false, true}, {Edition::OKAZU, 3, true, true},
        {Edition::Office, 1, true, true}, {Edition::VOZU, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " type " + std::to_string(c.type) +
                     (c.marked ? " marked" : ""));
        ScopedEdition scoped(c.edition);
        installBlankImage();
        set_stn_type(4, c.type);
        set_stn_type(5, 1);
        set_stn_linked_stn_no(5, 4);
        RebuildStationWorkTable();
        StationWorkTable()[4].pairingMark = c.marked;
        // Exclusion follows the mark for every type here except 3, in every edition. Only the
        // older KAZU edition acts on it for linking.
        EXPECT_EQ(IsStationExcludedFromLinking(GetStationRef(4)), c.marked && c.type != 3);
        EXPECT_EQ(IsLinkableStation(GetStationRef(4)), c.linkable);
        // Station 5 names 4 as its linked station, and 4 is reported as its partner only when 4 is
        // linkable.
        EXPECT_EQ(LinkedPartnerOf(GetStationRef(5)), c.linkable ? 4 : 0);
    }
    ScopedEdition scoped(Edition::OKAZU);
    const Bytes file = makeImage(Edition::OKAZU);
    // The same file is loaded a second time, so the cleared mark must come from the load itself.
    loadFileImage(file);
    StationWorkTable()[4].pairingMark = true;
    loadFileImage(file);
    EXPECT_FALSE(StationWorkTable()[4].pairingMark);
}
