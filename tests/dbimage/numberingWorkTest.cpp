#include "dbimage/numberingWork.h"

#include "dbimage/byteOrder.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "tests/dbimage/imageBytes.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/numbering.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

constexpr uint16_t kBritain = 0x44FF;

} // namespace

// On any image, every number of the plan becomes its default: the same image as the plan's
// defaults written field by field, with the CLI station numbers following, the expanded table's
// marker and its unused words unset.
TEST(NumberingWork, PlanDefaultsReachEveryNumberingTable) {
    for (const Edition edition : kEveryEdition) {
        for (const int plan : {0, 5}) {
            SCOPED_TRACE(std::string(editionName(edition)) + " plan " + std::to_string(plan));
            ScopedEdition scoped(edition);
            installImage(randomImage(edition, 7));
            set_sys_nation_code(kBritain);
            set_sys_numbering_plan(uint8_t(plan));
            const Bytes before = imageBytes();
            ApplyNumberingPlanDefaults();
            const Bytes after = imageBytes();

            installImage(before);
            applyDefaults(plan);
            for (int port = 1; port <= NO_OF_STNS(); ++port) {
                const uint16_t d = get_default_number_code(port);
                set_stn_logical_no(port, d == kNoNumber ? 0 : d);
                set_stn_cli_outgoing_stn_no(port, d == kNoNumber ? 0 : d);
            }
            set_expand_flex_num(0, 0xCDEF);
            for (int w = 8; w <= 30; ++w)
                set_expand_flex_num(w, kNoNumber);
            EXPECT_EQ(firstDifference(after, imageBytes()), "");
        }
    }
    // The marker as the switch keeps it.
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    ApplyNumberingPlanDefaults();
    EXPECT_EQ(imageBytes()[0x26215C], 0xCD);
    EXPECT_EQ(imageBytes()[0x26215D], 0xEF);
}

// A deleted port sorts in as unnumbered: the index saved stays in order behind entry 0, and both
// binary searches over it still find the lowest station number.
TEST(NumberingWork, DeletedStationSortsInAsUnnumbered) {
    const struct {
        Edition edition;
        size_t index; // __real_sta_num_table
    } cases[] = {{Edition::VOZU, 0x7ECAE},
                 {Edition::RIZO, 0x337B8},
                 {Edition::MUZO, 0x14680},
                 {Edition::Office, 0xE0B4},
                 {Edition::OKAZU, 0xEED8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        ScopedEdition scoped(c.edition);
        installBlankImage();
        set_stn_logical_no(1, 0x211);
        set_stn_logical_no(2, 0x212);
        set_stn_logical_no(3, 0x213);
        LoadNumberingWorkTables();
        ClearStationNumber(2);
        StoreStationNumberTable();

        const Bytes image = imageBytes();
        const auto entry = [&](int i) {
            return Bytes(image.begin() + long(c.index + 4 * size_t(i)),
                         image.begin() + long(c.index + 4 * size_t(i) + 4));
        };
        EXPECT_EQ(entry(0), (Bytes{0x00, 0x00, 0x00, 0x00}));
        EXPECT_EQ(entry(1), (Bytes{0x02, 0x11, 0x00, 0x01}));
        EXPECT_EQ(entry(2), (Bytes{0x02, 0x13, 0x00, 0x03}));
        for (int i = 3; i <= NO_OF_STNS(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(entry(i)[0], 0xFF);
            EXPECT_EQ(entry(i)[1], 0xFF);
        }
        EXPECT_EQ(FindPortBySortedNumber(0x211), 1);
        EXPECT_EQ(FindPortBySortedNumber(0x213), 3);
        EXPECT_EQ(FindPortBySortedNumber(0x212), 0);
        EXPECT_EQ(analyse("211"), flexKeyValue(16, 1));
    }
}

// The sorted station index goes in big-endian, but for entry 0, which keeps the program's own
// (little-endian) order: whatever the work table holds there shows in its bytes.
TEST(NumberingWork, SortedIndexKeepsEntryZeroUnswapped) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    LoadNumberingWorkTables();
    StationNumberWorkTable()[0] = {0, 0x0102};
    StationNumberWorkTable()[5] = {0x1234, 5};
    StoreStationNumberTable();
    const Bytes image = imageBytes();
    EXPECT_EQ(Bytes(image.begin() + 0x7ECAE, image.begin() + 0x7ECB6),
              (Bytes{0x00, 0x00, 0x02, 0x01, 0x12, 0x34, 0x00, 0x05}));
}

// Both tables are cleared whole, pad bytes included; each numbered station owns the entry of its
// number mod 1000, the later port winning; the ring modes hold a type word and a value word.
TEST(NumberingWork, DidConversionGivesEachStationTheEntryOfItsNumber) {
    struct Case {
        Edition edition;
        uint16_t nation;
        size_t didTable, didEntry, rerouteTable, rerouteEntry, ringModes;
    };
    const Case cases[] = {
        {Edition::VOZU, kBritain, 0x7658F, 26, 0x80734, 3, 13},
        {Edition::VOZU, 0x39FF, 0x7658F, 26, 0x80734, 3, 13}, // Italy rings the station all day
        {Edition::MUZO, 0x47FF, 0xB80A, 28, 0x14F8E, 4, 14},
        {Edition::Office, kBritain, 0x5E0E, 28, 0xE5EE, 4, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " nation " + std::to_string(c.nation));
        ScopedEdition scoped(c.edition);
        installImage(randomImage(c.edition, 3));
        set_sys_nation_code(c.nation);
        set_sys_main_atd_sta_no(0, SwapWord(0x0107)); // stored as 01 07, copied as stored
        for (int port = 1; port <= NO_OF_STNS(); ++port)
            set_stn_logical_no(port, 0);
        const std::map<int, const char*> numbers = {
            {2, "100"}, {3, "1100"}, {4, "12*"}, {5, "999"}, {6, "0"}};
        for (const auto& [port, text] : numbers)
            set_stn_logical_no(port, text_to_number_code(text));
        RebuildDidConversionTable();

        const bool allDay = c.nation != kBritain;
        const auto entry = [&](uint8_t port) {
            Bytes bytes(c.didEntry, 0);
            const uint8_t offHours[] = {0, 1, uint8_t(allDay ? 0 : 1), uint8_t(allDay ? port : 7)};
            const uint8_t station[] = {0, 1, 0, port};
            std::copy(std::begin(station), std::end(station), bytes.begin() + long(c.ringModes));
            for (size_t mode = 1; mode <= 2; ++mode)
                std::copy(std::begin(offHours), std::end(offHours),
                          bytes.begin() + long(c.ringModes + 4 * mode));
            return bytes;
        };
        Bytes expected(1000 * c.didEntry, 0);
        // "12*" has no decimal value and "0" the value 0: neither owns an entry.
        for (const auto& [e, port] : std::map<int, uint8_t>{{100, 3}, {999, 5}}) {
            const Bytes bytes = entry(port);
            std::copy(bytes.begin(), bytes.end(), expected.begin() + long(e * c.didEntry));
        }
        const Bytes image = imageBytes();
        EXPECT_EQ(firstDifference(Bytes(image.begin() + long(c.didTable),
                                        image.begin() + long(c.didTable + expected.size())),
                                  expected),
                  "");
        EXPECT_EQ(
            firstDifference(Bytes(image.begin() + long(c.rerouteTable),
                                  image.begin() + long(c.rerouteTable + 1000 * c.rerouteEntry)),
                            Bytes(1000 * c.rerouteEntry, 0)),
            "");
    }
}

// A code held twice counts, a code held by an entry and an expanded code too (only where the
// image keeps expanded codes); unnumbered ports and codes 0 or 0xFFFF never do.
TEST(NumberingWork, DuplicatesOfTheNumberingSpace) {
    struct Case {
        const char* what;
        Edition edition;
        std::function<void()> change; // on the loaded work tables
        bool duplicate;
    };
    const auto entry = [](int k) -> uint16_t& { return NumberingWorkTable()[size_t(k)].code; };
    const Case cases[] = {
        {"the defaults", Edition::VOZU, [] {}, false},
        {"two stations", Edition::VOZU, [&] { entry(3) = entry(4); }, true},
        {"a station and a feature", Edition::RIZO, [&] { entry(400) = entry(1); }, true},
        {"unset and empty codes", Edition::VOZU,
         [&] { entry(3) = entry(4) = kNoNumber, entry(806) = entry(807) = 0; }, false},
        {"an expanded code", Edition::MUZO, [&] { ExpandedCodeWorkTable()[2] = entry(230); }, true},
        {"no expanded codes in the image", Edition::Office,
         [&] { ExpandedCodeWorkTable()[2] = entry(100); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEdition scoped(c.edition);
        installBlankImage();
        set_sys_nation_code(kBritain);
        applyDefaults(0);
        LoadNumberingWorkTables();
        c.change();
        EXPECT_EQ(SortAndFindDuplicateNumber(), c.duplicate);
    }

    // Ports whose stored number is 0 load as unnumbered.
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    LoadNumberingWorkTables();
    EXPECT_EQ(NumberingWorkTable()[5].code, kNoNumber);
    EXPECT_EQ(StationNumberWorkTable()[5].number, kNoNumber);
    EXPECT_FALSE(SortAndFindDuplicateNumber());
}
