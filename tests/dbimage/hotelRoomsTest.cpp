/*
 * Checks the hotel room routines against hand-placed image bytes. These cover the name directory
 * SetRoomName keeps sorted, the bar record chains ReleaseBarRecords returns to the free list, and
 * the attribute resets of ResetHotelRoom and MakeServiceStation. kLayouts gives each hotel
 * edition's absolute offsets, and the helpers turn a layout, port and field into an image offset.
 * Each test builds an image through setters and hotelImage, patches it, installs it and runs one
 * routine. It then compares the whole image with the before image changed only where expected, so
 * any other write shows. Log output is captured by RecordingReporter.
 */
#include "dbimage/hotelRooms.h"

#include "dbimage/byteOrder.h"
#include "dbimage/dbImage.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/stationRecord.h"
#include "dbimage/stationRefs.h"
#include "dbimage/systemRecord.h"
#include "tests/fixtures/golden.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Where a port's room data lies: station record and protected station record, field offsets
// inside them.
struct RoomBytes {
    // Station record base, stride per port, and the day cos, Hstn and room class offsets inside a
    // record.
    size_t stnBase, stnSize, dayCos, hstn, roomClass;
    // Protected record base and stride, then the name, four-byte prepaid fee, Hstn bits byte and
    // the first of four charge rate bin bytes.
    size_t protBase, protSize, name, prepaidFee, hstnBits, chargeRateBin;
};

// The hotel blocks of each hotel edition, absolute image offsets.
struct Layout {
    Edition edition;
    size_t directory; // __prot_call_stn_name_index, NO_OF_STNS+1 words
    // Count of 16-bit directory words; putDirectory rewrites every one of them.
    size_t words;
    size_t bar; // __prot_call_bar: Bar_free_rec, Bar_free_recs, Bar_rec[capacity], Stn[]
    // Number of Bar_rec entries; record numbers from capacity upward lie past the table.
    uint16_t capacity;
    size_t stn; // Stn, right after Bar_rec
    // Bytes per port in Stn: a 4-byte bar cost, then the 2-byte chain head, with two further bytes
    // in OKAZU's 8-byte entries.
    size_t stnSize;
    RoomBytes room;
};

// Stn is given as bar + 4 header bytes + 20 bytes per record, the same arithmetic flinkAt uses.
// For VOZU, 2011312 + 4 + 20 * 15000 = 2311316, matching the absolute number written there.
const Layout kLayouts[] = {
    {Edition::VOZU,
     1056280,
     601,
     2011312,
     15000,
     2311316,
     6,
     {0xB0, 148, 68, 134, 137, 0x830B0, 618, 515, 540, 544, 547}},
    {Edition::RIZO,
     526776,
     301,
     1036464,
     7000,
     1036464 + 4 + 20 * 7000,
     6,
     {0xB0, 148, 68, 134, 137, 0x370B0, 618, 515, 540, 544, 547}},
    {Edition::MUZO,
     222828,
     129,
     465760,
     3000,
     465760 + 4 + 20 * 3000,
     6,
     {0xB0, 144, 63, 130, 133, 0x16520, 676, 568, 593, 597, 602}},
    {Edition::OKAZU,
     116744,
     29,
     295896,
     1000,
     295896 + 4 + 20 * 1000,
     8,
     {0xB0, 146, 61, 132, 135, 0x109A4, 676, 568, 596, 600, 603}},
};

size_t freeRecAt(const Layout& l) { return l.bar; }
size_t freeRecsAt(const Layout& l) { return l.bar + 2; }
// Records follow the 4-byte free list head and count, 20 bytes each, with Flink as the first word.
// RIZO record 2 is at 1036464 + 4 + 40.
size_t flinkAt(const Layout& l, uint16_t r) { return l.bar + 4 + 20u * r; }
// Stn is indexed by port directly, so port 0 owns the first entry.
size_t barCostAt(const Layout& l, int port) { return l.stn + l.stnSize * size_t(port); }
size_t qheadAt(const Layout& l, int port) { return barCostAt(l, port) + 4; }
size_t stnAt(const Layout& l, int port, size_t field) {
    return l.room.stnBase + l.room.stnSize * size_t(port) + field;
}
size_t protAt(const Layout& l, int port, size_t field) {
    return l.room.protBase + l.room.protSize * size_t(port) + field;
}

// The whole directory: the ports, then zeros.
void putDirectory(Bytes& image, const Layout& l, const std::vector<uint16_t>& ports) {
    // Words past the given ports are zeroed, so an expected image states the whole directory and
    // any stale entry shows.
    for (size_t i = 0; i < l.words; ++i)
        putBe16(image, l.directory + 2 * i, i < ports.size() ? ports[i] : 0);
}

// A name's 12 bytes and the zero byte after them.
void putName(Bytes& image, const Layout& l, int port, const std::string& name) {
    // textBytes pads to 13 bytes; callers pass at most 12 characters, so the thirteenth byte stays
    // zero.
    const Bytes bytes = textBytes(name, 13);
    std::copy(bytes.begin(), bytes.end(),
              image.begin() + std::ptrdiff_t(protAt(l, port, l.room.name)));
}

// The installed image with the named stations, the directory, no bar records anywhere and an
// empty free list, to be given more and installed.
Bytes hotelImage(const Layout& l, const std::vector<std::pair<uint16_t, std::string>>& named,
                 const std::vector<uint16_t>& listed) {
    // Names go in through the setter before imageBytes copies the installed image; the directory
    // and chains are then overwritten in the copy.
    for (const auto& [port, name] : named)
        set_pstn_stn_name(GetStationRef(port), name);
    Bytes image = imageBytes();
    putDirectory(image, l, listed);
    // Every chain head, from port 0 through NO_OF_STNS, is set to end at once.
    for (int port = 0; port <= NO_OF_STNS(); ++port)
        putBe16(image, qheadAt(l, port), kBarChainEnd);
    // The free list head also ends here, while its count is left as it was.
    putBe16(image, freeRecAt(l), kBarChainEnd);
    return image;
}

// A port's station type byte.
size_t typeAt(const Layout& l, int port) {
    // The type byte is at offset 22 in VOZU and RIZO station records and at offset 24 in MUZO and
    // OKAZU.
    return stnAt(l, port, l.edition == Edition::VOZU || l.edition == Edition::RIZO ? 22 : 24);
}

std::string editionOf(const Layout& l) { return editionName(l.edition); }

} // namespace

TEST(HotelRooms, SetRoomNameKeepsTheDirectorySortedByName) {
    struct Case {
        const char* what;
        std::vector<std::pair<uint16_t, std::string>> named;
        std::vector<uint16_t> listed;
        uint16_t port;
        std::string name;
        std::vector<uint16_t> expected;
    };
    const std::vector<std::pair<uint16_t, std::string>> three = {
        {3, "BAKER"}, {5, "DELTA"}, {7, "FOX"}};
    // Each case gives named stations, the stored directory, the renamed port, its new name and the
    // expected directory. The rows fix these rules: order by the first 12 name bytes compared
    // unsigned, equal names after the existing ones, an empty name removes the port, and a
    // duplicated port keeps one place. "ROOM10" sorts before "ROOM9" because '1' is below '9', and
    // byte 0xC9 sorts after 'Z' (0x5A).
    const Case cases[] = {
        {"renamed to the front", three, {3, 5, 7}, 7, "ALPHA", {7, 3, 5}},
        {"renamed to the end", three, {3, 5, 7}, 3, "GOLF", {5, 7, 3}},
        {"empty name leaves the list", three, {3, 5, 7}, 5, "", {3, 7}},
        {"first into an empty list", {}, {}, 6, "X", {6}},
        {"equal names in entry order", {{3, "SAME"}, {5, "SAME"}}, {3, 5}, 2, "SAME", {3, 5, 2}},
        {"text, not numbers", {{4, "ROOM9"}}, {4}, 6, "ROOM10", {6, 4}},
        {"bytes are unsigned", {{4, "ZULU"}}, {4}, 6, "\xC9TAGE", {4, 6}},
        {"the twelfth byte decides", {{4, "ABCDEFGHIJKL"}}, {4}, 6, "ABCDEFGHIJKA", {6, 4}},
        {"bytes past twelve do not count", {{4, "ABCDEFGHIJKL"}}, {4}, 6, "ABCDEFGHIJKLA", {4, 6}},
        {"a port listed twice leaves every place", three, {3, 5, 3, 7}, 3, "ZED", {5, 7, 3}},
        // The words after the end are no entries: the longer list ends before them.
        {"words after the end stay out", three, {3, 5, 0, 7, 7}, 4, "CHARLIE", {3, 4, 5, 0, 7}},
    };
    for (const Layout& l : kLayouts) {
        ScopedEdition scoped(l.edition);
        for (const Case& c : cases) {
            SCOPED_TRACE(editionOf(l) + " " + c.what);
            // A blank image first, so every case starts from the same records before hotelImage
            // adds names.
            installBlankImage();
            installImage(hotelImage(l, c.named, c.listed));
            const Bytes before = imageBytes();
            SetRoomName(GetStationRef(c.port), c.name);
            Bytes expected = before;
            putDirectory(expected, l, c.expected);
            // The stored name is cut to 12 bytes, as the "bytes past twelve" case needs.
            putName(expected, l, c.port, c.name.substr(0, 12));
            EXPECT_EQ(firstDifference(imageBytes(), expected), "");
        }
    }
}

TEST(HotelRooms, SetRoomNameOfARefusedStationOnlyTakesItOutOfTheDirectory) {
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(editionOf(l));
        ScopedEdition scoped(l.edition);
        installBlankImage();
        Bytes image = hotelImage(l, {{3, "BAKER"}, {4, "OLD"}, {5, "DELTA"}}, {3, 4, 5});
        // The routine still removes port 4 from the directory but writes no new name.
        image[typeAt(l, 4)] = 0xA0; // device class 10: no station id
        installImage(image);
        const Bytes before = imageBytes();
        SetRoomName(GetStationRef(4), "AAA");
        Bytes expected = before;
        putDirectory(expected, l, {3, 5});
        EXPECT_EQ(firstDifference(imageBytes(), expected), "") << "the old name stays";
    }
}

TEST(HotelRooms, SetRoomNameStaysInsideADirectoryWithoutTerminator) {
    for (const Layout& l : kLayouts) {
        ScopedEdition scoped(l.edition);
        // Every word holds port 2, so the directory has no zero word to end it. An unlisted port
        // cannot be inserted, and only its name is written. Listed port 5, renamed "C", moves
        // behind the "B" entries within the same words.
        const std::vector<uint16_t> full(l.words, 2); // port 2, named "B", in every word
        std::vector<uint16_t> fiveFirst = full;
        fiveFirst.front() = 5;
        std::vector<uint16_t> fiveLast = full;
        fiveLast.back() = 5;
        struct Case {
            const char* what;
            const std::vector<uint16_t>& listed;
            uint16_t port;
            const char* name;
            const std::vector<uint16_t>& expected;
        };
        for (const Case& c :
             {Case{"no room for a port not listed", full, 3, "A", full},
              Case{"a listed port makes its own room", fiveFirst, 5, "C", fiveLast}}) {
            SCOPED_TRACE(editionOf(l) + " " + c.what);
            installBlankImage();
            installImage(hotelImage(l, {{2, "B"}}, c.listed));
            const Bytes before = imageBytes();
            SetRoomName(GetStationRef(c.port), c.name);
            Bytes expected = before;
            putDirectory(expected, l, c.expected);
            putName(expected, l, c.port, c.name);
            EXPECT_EQ(firstDifference(imageBytes(), expected), "");
        }
    }
}

// A linked pair's name is the master's record, listed under the master.
TEST(HotelRooms, SetRoomNameOfALinkedPairNamesTheMastersRecord) {
    struct Case {
        const char* what;
        uint16_t port;
        uint16_t record; // whose protected record holds the name
    };
    const Case cases[] = {
        {"the slave", 5, 4},
        {"the master", 4, 4},
        {"an unlinked station", 6, 6},
    };
    for (const Layout& l : kLayouts) {
        ScopedEdition scoped(l.edition);
        for (const Case& c : cases) {
            SCOPED_TRACE(editionOf(l) + " " + c.what);
            installBlankImage();
            // Ports 4 and 5 are linked both ways with 4 as master, set before hotelImage copies
            // the image.
            set_stn_linked_stn_no(4, 5);
            set_stn_linked_stn_no(5, 4);
            set_stn_linked_master(4, 1);
            installImage(hotelImage(l, {}, {}));
            const Bytes before = imageBytes();
            // RoomRecordStation maps the slave to its master and any other port to itself.
            EXPECT_EQ(RoomRecordStation(c.port), c.record);
            SetRoomName(GetStationRef(c.port), "SUITE");
            Bytes expected = before;
            putDirectory(expected, l, {c.record});
            putName(expected, l, c.record, "SUITE");
            EXPECT_EQ(firstDifference(imageBytes(), expected), "");
        }
    }
}

TEST(HotelRooms, ReleaseBarRecordsPutsASoundChainInFrontOfTheFreeList) {
    struct Case {
        const char* what;
        // Each chain is given as record and Flink pairs.
        std::vector<std::pair<uint16_t, uint16_t>> links; // record, Flink; the first is the head
        bool sound;
    };
    for (const Layout& l : kLayouts) {
        ScopedEdition scoped(l.edition);
        // top is the last valid record, so capacity is the first one out of range.
        const uint16_t top = l.capacity - 1;
        // A sound chain is spliced in front of the free list 9, 10, 11, 12: its tail links to 9,
        // the free head becomes its head, the count grows by its length and the port's head ends.
        // Bar cost is cleared in every case, while an unsound chain is logged and otherwise left
        // as it is.
        const Case cases[] = {
            {"three records", {{top, 2}, {2, 0}, {0, kBarChainEnd}}, true},
            {"no records", {}, true},
            {"a link past the table", {{top, 2}, {2, l.capacity}}, false},
            {"a head past the table", {{l.capacity, kBarChainEnd}}, false},
            {"a cycle", {{top, 2}, {2, 0}, {0, 2}}, false},
        };
        // The highest port, whose Stn entry is the last in the block.
        const int port = NO_OF_STNS();
        for (const Case& c : cases) {
            SCOPED_TRACE(editionOf(l) + " " + c.what);
            installBlankImage();
            Bytes image = hotelImage(l, {}, {});
            putBe16(image, freeRecAt(l), 9); // the free list: 9, 10, 11, 12
            putBe16(image, freeRecsAt(l), 4);
            for (uint16_t r = 9; r <= 12; ++r)
                putBe16(image, flinkAt(l, r), r < 12 ? r + 1 : kBarChainEnd);
            for (const auto& [record, flink] : c.links)
                if (record < l.capacity) putBe16(image, flinkAt(l, record), flink);
            const uint16_t head = c.links.empty() ? kBarChainEnd : c.links.front().first;
            putBe16(image, qheadAt(l, port), head);
            putBe32(image, barCostAt(l, port), 0x00012345);
            // For OKAZU's 8-byte entries the two trailing bytes are set to 0xEE, so a write past
            // the cost and head would show.
            if (l.stnSize == 8)
                image[barCostAt(l, port) + 6] = image[barCostAt(l, port) + 7] = 0xEE;
            installImage(image);
            const Bytes before = imageBytes();
            RecordingReporter reporter;

            ReleaseBarRecords(reporter, port);

            Bytes expected = before;
            putBe32(expected, barCostAt(l, port), 0);
            if (c.sound && !c.links.empty()) {
                putBe16(expected, flinkAt(l, c.links.back().first), 9);
                putBe16(expected, freeRecAt(l), head);
                // Three records give a count of 4 + 3 = 7.
                putBe16(expected, freeRecsAt(l), uint16_t(4 + c.links.size()));
                putBe16(expected, qheadAt(l, port), kBarChainEnd);
            }
            EXPECT_EQ(firstDifference(imageBytes(), expected), "");
            // An unsound chain gives exactly one message, with 1 as its second field, naming the
            // port; a sound one logs nothing.
            const std::vector<RecordingReporter::Entry> logged =
                c.sound ? std::vector<RecordingReporter::Entry>{}
                        : std::vector<RecordingReporter::Entry>{
                              {RecordingReporter::Message, 1,
                               "Bar record chain error (port " + std::to_string(port) + ")"}};
            EXPECT_EQ(reporter.entries, logged);
        }
    }
}

namespace {

// Room attributes before a routine runs: every one set, with the neighbouring bits of the two
// Hstn bytes set too.
void putRoomAttributes(Bytes& image, const Layout& l, int port) {
    // Every value differs from what either routine leaves: cos 3 and 4, Hstn 0xE3, class 5, fee
    // 0x01020304, Hstn bits 0xA5 and bins 1 to 4.
    image[stnAt(l, port, l.room.dayCos)] = 3;
    image[stnAt(l, port, l.room.dayCos + 1)] = 4;
    image[stnAt(l, port, l.room.hstn)] = 0xE3;
    image[stnAt(l, port, l.room.roomClass)] = 5;
    putBe32(image, protAt(l, port, l.room.prepaidFee), 0x01020304);
    image[protAt(l, port, l.room.hstnBits)] = 0xA5;
    for (size_t k = 0; k < 4; ++k)
        image[protAt(l, port, l.room.chargeRateBin + k)] = uint8_t(1 + k);
}

// The attributes either routine leaves: cos, the station record's hotel bits, bit 5 of the
// protected Hstn byte.
void putRoomResult(Bytes& image, const Layout& l, int port, uint8_t cos, uint8_t stnHotelBits,
                   uint8_t protBit5) {
    // Both cos bytes get the same value, so the differing 3 and 4 prove each was written.
    image[stnAt(l, port, l.room.dayCos)] = cos;
    image[stnAt(l, port, l.room.dayCos + 1)] = cos;
    // Of 0xE3 only the low bits 0x03 remain, joined by the given hotel bits; a service station
    // gets 0x23.
    image[stnAt(l, port, l.room.hstn)] = uint8_t(0x03 | stnHotelBits);
    image[stnAt(l, port, l.room.roomClass)] = 255;
    putBe32(image, protAt(l, port, l.room.prepaidFee), 0);
    // 0xA5 becomes 0x45 with bit 5 taken from protBit5, so bit 7 is cleared and bit 6 set; with
    // protBit5 1 the byte is 0x65.
    image[protAt(l, port, l.room.hstnBits)] = uint8_t(0x45 | protBit5 << 5);
    for (size_t k = 0; k < 4; ++k)
        image[protAt(l, port, l.room.chargeRateBin + k)] = 255;
}

} // namespace

TEST(HotelRooms, MakeServiceStationGivesTheServiceAttributesAndCosByRole) {
    struct Case {
        const char* what;
        uint16_t nation;
        uint8_t cos;
        void (*role)(int port);
        uint8_t type = 0x01;
    };
    // Cos by role: 1 for an attendant, or for the station an attendant forwards to; otherwise 2 in
    // nation 0x39FF and 7 elsewhere. In every case the port is named, listed between ALPHA and
    // ZULU, gets hotel bit 0x20 and loses its bar cost.
    const Case cases[] = {
        {"an attendant", 0x39FF, 1,
         [](int port) { set_sys_main_atd_sta_no(3, SwapWord(uint16_t(port))); }},
        {"the end of an attendant's forwarding", 0x44FF, 1,
         [](int port) {
             // Attendant slot 0 holds station 2, word-swapped as stored. Station 2 forwards with
             // cfw type 1 to the port, which makes the port the end of that forwarding.
             set_sys_main_atd_sta_no(0, SwapWord(2));
             set_pstn_cfw_type(GetStationRef(2), 1);
             set_pstn_cfw_num(GetStationRef(2), uint16_t(port));
         }},
        {"a station in nation 0x39FF", 0x39FF, 2, [](int) {}},
        {"a station elsewhere", 0x44FF, 7, [](int) {}},
        {"a port without station id", 0x44FF, 7, [](int) {}, 0xA0},
    };
    for (const Layout& l : kLayouts) {
        ScopedEdition scoped(l.edition);
        const int port = 6;
        for (const Case& c : cases) {
            SCOPED_TRACE(editionOf(l) + " " + c.what);
            installBlankImage();
            set_sys_nation_code(c.nation);
            set_stn_type(port, c.type);
            c.role(port);
            Bytes image = hotelImage(l, {{3, "ALPHA"}, {4, "ZULU"}}, {3, 4});
            putRoomAttributes(image, l, port);
            putBe32(image, barCostAt(l, port), 77);
            installImage(image);
            const Bytes before = imageBytes();
            RecordingReporter reporter;

            MakeServiceStation(reporter, port, "FRONT DESK");

            Bytes expected = before;
            putRoomResult(expected, l, port, c.cos, 0x20, 0);
            putDirectory(expected, l, {3, 6, 4});
            putName(expected, l, port, "FRONT DESK");
            putBe32(expected, barCostAt(l, port), 0);
            EXPECT_EQ(firstDifference(imageBytes(), expected), "");
            EXPECT_EQ(expected[typeAt(l, port)], c.type) << "the stored type stays";
            // With stored type 0xA0 the port's reference reports type 1, while the image byte
            // keeps 0xA0.
            EXPECT_EQ(GetStationRef(port).type, c.type == 0xA0 ? 1 : c.type);
            EXPECT_TRUE(reporter.entries.empty());
        }
    }
}

TEST(HotelRooms, ResetHotelRoomMakesAPlainGuestRoomWithBit5ByNation) {
    struct Case {
        uint16_t nation;
        uint8_t bit5;
    };
    // Nation codes 0x34FF, 0x39FF, 0x45FF and 0x64FF leave bit 5 clear, while 0x44FF, 0x82FF and
    // 0x3400 set it. The 0x3400 row shows that the low byte counts too.
    const Case cases[] = {{0x34FF, 0}, {0x39FF, 0}, {0x45FF, 0}, {0x64FF, 0},
                          {0x44FF, 1}, {0x82FF, 1}, {0x3400, 1}};
    for (const Layout& l : kLayouts) {
        ScopedEdition scoped(l.edition);
        const int port = 5;
        for (const Case& c : cases) {
            SCOPED_TRACE(editionOf(l) + " nation " + std::to_string(c.nation));
            installBlankImage();
            set_sys_nation_code(c.nation);
            Bytes image = hotelImage(l, {{3, "ALPHA"}, {5, "GUEST"}, {7, "ZULU"}}, {3, 5, 7});
            putRoomAttributes(image, l, port);
            putBe16(image, qheadAt(l, port), 1); // one bar record, an empty free list
            putBe16(image, flinkAt(l, 1), kBarChainEnd);
            putBe32(image, barCostAt(l, port), 500);
            installImage(image);
            const Bytes before = imageBytes();
            RecordingReporter reporter;

            ResetHotelRoom(reporter, port);

            Bytes expected = before;
            putRoomResult(expected, l, port, 7, 0, c.bit5);
            putDirectory(expected, l, {3, 7});
            putName(expected, l, port, "");
            // The free list was empty, so released record 1 becomes the whole list with count 1,
            // and its Flink keeps the end marker.
            putBe16(expected, freeRecAt(l), 1);
            putBe16(expected, freeRecsAt(l), 1);
            putBe16(expected, qheadAt(l, port), kBarChainEnd);
            putBe32(expected, barCostAt(l, port), 0);
            EXPECT_EQ(firstDifference(imageBytes(), expected), "");
            EXPECT_TRUE(reporter.entries.empty());
        }
    }
}

TEST(HotelRooms, RoutinesIgnoreValuesThatAreNoPort) {
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(editionOf(l));
        ScopedEdition scoped(l.edition);
        installImage(randomImage(l.edition, 7));
        const Bytes before = imageBytes();
        RecordingReporter reporter;
        // Port 0 and NO_OF_STNS() + 1 are refused by all three routines, so the random image stays
        // unchanged and nothing is logged.
        for (int port : {0, NO_OF_STNS() + 1}) {
            ResetHotelRoom(reporter, port);
            MakeServiceStation(reporter, port, "X");
            ReleaseBarRecords(reporter, port);
        }
        EXPECT_EQ(firstDifference(imageBytes(), before), "");
        EXPECT_TRUE(reporter.entries.empty());
    }
}

TEST(HotelRooms, OfficeEditionHasNoRoomRecords) {
    ScopedEdition scoped(Edition::Office);
    installImage(randomImage(Edition::Office, 3));
    const Bytes before = imageBytes();
    RecordingReporter reporter;
    // All four routines leave an Office image unchanged and log nothing.
    SetRoomName(GetStationRef(2), "ROOM");
    ResetHotelRoom(reporter, 2);
    MakeServiceStation(reporter, 2, "DESK");
    ReleaseBarRecords(reporter, 2);
    EXPECT_EQ(firstDifference(imageBytes(), before), "");
    EXPECT_TRUE(reporter.entries.empty());
}
