/*
 * Tests the lookup tables for board types, slot board ids, baud rates, comm ports and nations:
 * each lookup in both directions, the fallback each gives for an unknown value, and how table
 * sizes and names differ by edition. In the Office and OKAZU editions a DAWX slot id is resolved
 * from a voice unit count read from the image, so those cases install a blank image first.
 */
#include "dbimage/boardTables.h"
#include "dbimage/field.h"
#include "dbimage/nationTable.h"
#include "dbimage/systemTables.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The board list of the configuration screen: the names of codes 11..71 without "EMPTY".
std::vector<std::string> boardList() {
    std::vector<std::string> names;
    // Codes without a row are named "EMPTY" (as 0 and 99 are below) and skipped, so the list holds
    // one name per code that has a row; in the reference edition its size equals the table's, so
    // no two rows share a code there.
    for (int type = 11; type <= 71; ++type) {
        const std::string name = BoardTypeName(static_cast<BoardType>(type));
        if (name != "EMPTY") names.push_back(name);
    }
    return names;
}

} // namespace

TEST(BoardTables, LookUpsOfTheReferenceEdition) {
    ScopedEdition scoped(Edition::VOZU);
    EXPECT_EQ(BoardTypeTable().size(), 27u);
    EXPECT_STREQ(BoardTypeName(45), "NIMX8");
    EXPECT_STREQ(BoardTypeName(0), "EMPTY");
    EXPECT_STREQ(BoardTypeName(99), "EMPTY");
    const std::vector<std::string> list = boardList();
    EXPECT_EQ(list.size(), 27u) << "each board once";
    EXPECT_EQ(list.front(), "KOLX12");
    EXPECT_EQ(list.back(), "OBLX");
    // Name-to-code lookup is exact and gives 0 for any name it does not find, "EMPTY" included.
    EXPECT_EQ(BoardTypeOfName("DAWX"), 61);
    EXPECT_EQ(BoardTypeOfName("dawx"), 0) << "names compare case-sensitively";
    EXPECT_EQ(BoardTypeOfName("EMPTY"), 0);
    EXPECT_EQ(BoardPortCount(63), 16);
    EXPECT_EQ(BoardPortCount(0), 255);
    // Slot board ids and board codes map both ways, and 255 stands for an empty slot on either
    // side, as code 0 shows.
    EXPECT_EQ(BoardTypeOfSlotBoardId(208), 61);
    EXPECT_EQ(BoardTypeOfSlotBoardId(255), 255) << "an empty slot";
    EXPECT_EQ(SlotBoardIdOfBoardType(13), 16);
    EXPECT_EQ(SlotBoardIdOfBoardType(0), 255);

    EXPECT_STREQ(BaudRateName(1), "1200");
    EXPECT_STREQ(BaudRateName(7), "57600");
    EXPECT_STREQ(BaudRateName(0), "N/A");
    EXPECT_STREQ(BaudRateName(8), "N/A");

    // An unlisted number falls back to id 4, 0 matches the empty rows and gives 0, and 0x100 is
    // not cut to its low byte, so it falls back as well.
    EXPECT_EQ(CommPortIdOfNumber(14), 4) << "COM2's id for a number that is not in the table";
    EXPECT_EQ(CommPortIdOfNumber(0), 0) << "the empty rows";
    EXPECT_EQ(CommPortIdOfNumber(0x100), 4) << "the whole 16-bit number is compared";
    EXPECT_EQ(CommPortIdOfNumber(3), 1);
    EXPECT_EQ(CommPortNumberOfId(0), 1);
    EXPECT_EQ(CommPortNumberOfId(13), 2);
    EXPECT_EQ(CommPortNumberOfId(12), 13);
    EXPECT_STREQ(CommPortName(5), "COM5 - OBLX");
    EXPECT_STREQ(CommPortName(0), "");
    EXPECT_STREQ(CommPortName(17), "");
}

TEST(BoardTables, EditionVariants) {
    {
        ScopedEdition scoped(Edition::MUZO);
        EXPECT_EQ(BoardTypeTable().size(), 30u);
        EXPECT_EQ(BoardTypeOfSlotBoardId(117), 44);
        EXPECT_STREQ(BoardTypeName(44), "NHUNX");
        EXPECT_EQ(boardList().size(), 30u);
        EXPECT_EQ(CommPortTable().size(), 11u);
        EXPECT_EQ(CommPortIdOfNumber(12), 0);
        EXPECT_EQ(CommPortIdOfNumber(7), 3);
        EXPECT_STREQ(CommPortName(3), "COM3-PELX");
    }
    // Both editions have the same table sizes but differ in some names and port counts.
    for (Edition edition : {Edition::Office, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        ScopedEdition scoped(edition);
        installBlankImage();
        EXPECT_EQ(BoardTypeTable().size(), 32u);
        EXPECT_STREQ(BoardTypeName(42), edition == Edition::Office ? "GOTX" : "NGOTX");
        EXPECT_STREQ(BoardTypeName(45), "JAFX4") << "the first row of a code names it";
        EXPECT_EQ(BoardPortCount(65), edition == Edition::Office ? 3 : 4);
        EXPECT_EQ(CommPortTable().size(), 10u);
        EXPECT_EQ(CommPortIdOfNumber(11), 0);
        EXPECT_STREQ(CommPortName(2), "COM2-PELX");

        // Four boards share the DAWX id: the voice units of slot 7 tell them apart.
        EXPECT_EQ(BoardTypeOfSlotBoardId(208), 255) << "slot 7 holds no DAWX";
        set_tbl_slot_board_id(7, 208);
        // Each pair is a count written for slot 7 and the code it must resolve to; a count of 5
        // matches no board and gives 255.
        const std::pair<uint8_t, BoardType> units[] = {{4, 64}, {3, 61}, {2, 62}, {5, 255}};
        for (const auto& [count, type] : units) {
            write(tblSlotHebxDevices, 6, count);
            EXPECT_EQ(BoardTypeOfSlotBoardId(208), type) << int(count);
        }
    }
}

TEST(NationTables, ListPositionsAndKnownNations) {
    EXPECT_EQ(NationTable().size(), 123u);
    EXPECT_EQ(NationIndexOfCode(0x82FF), 58);
    EXPECT_STREQ(NationTable()[58].name, "Korea");
    EXPECT_EQ(NationIndexOfCode(0xB61F), 5);
    EXPECT_EQ(NationIndexOfCode(0x1234), 0) << "an unknown code shows as America";
    EXPECT_EQ(NationCodeOfIndex(0), 0x1FFF);
    EXPECT_EQ(NationCodeOfIndex(122), 0x263F);
    EXPECT_EQ(NationCodeOfIndex(123), 0);
    EXPECT_EQ(NationCodeOfIndex(-1), 0);
    EXPECT_STREQ(NationTable()[98].name, "South Africa MARULO ");
    // Every code maps back to its own index, so the codes in the table are distinct.
    for (size_t i = 0; i < NationTable().size(); ++i)
        EXPECT_EQ(NationIndexOfCode(NationTable()[i].code), static_cast<int>(i)) << i;

    // find_nation_entry answers for known nations only: a code it does not know, such as 0x355F,
    // yields the entry named "UNKNOWN", and is_known_nation gives 0 for it and for 0.
    EXPECT_STREQ(find_nation_entry(0x44FF).shortName, "U.K.");
    EXPECT_STREQ(find_nation_entry(0x886F).longName, "CHINA");
    EXPECT_STREQ(find_nation_entry(0x355F).longName, "UNKNOWN") << "Albania is not known";
    EXPECT_EQ(is_known_nation(0xB27F), 1);
    EXPECT_EQ(is_known_nation(0x355F), 0);
    EXPECT_EQ(is_known_nation(0), 0);
}
