// The edition of the launcher that opens a DB file of each class and header.
#include "launcher/dbFiles.h"
#include "dbimage/buildProfile.h"
#include "tests/launcher/fakeInstall.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The size class decides which digit pairs count. For example, '6','2' gives 7 under kClassVozu
// but -1 under kClassKazu and kClassNotSupported.
TEST(EditionOfDbFile, TestsOneHeaderBytePerClass) {
    struct Case {
        DbSizeClass sizeClass;
        char byte18;
        char byte19;
        int expected; // -1: not supported
    };
    const Case cases[] = {
        {kClassKazu, '6', '6', 0},  {kClassKazu, '9', '7', 1},
        {kClassKazu, '6', '2', -1}, {kClassOrvaBiju, '8', '4', 8},
        {kClassMuzo, '9', '0', 2},  {kClassMuzo, '9', '2', 3},
        {kClassMuzo, '2', '9', -1}, {kClassRizo, '3', '9', 4},
        {kClassRizo, '8', '0', 5},  {kClassRizo, '0', '8', -1},
        {kClassVozu, '6', '0', 6},  {kClassVozu, '6', '2', 7},
        {kClassVozu, '0', '6', -1}, {kClassNotSupported, '6', '2', -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sizeClass) + " " + c.byte18 + c.byte19);
        // The header starts all zero. File offsets 18 and 19 are shifted by kMpHeaderStart to
        // index into it.
        MpHeader header{};
        header[18 - kMpHeaderStart] = uint8_t(c.byte18);
        header[19 - kMpHeaderStart] = uint8_t(c.byte19);
        const auto edition = editionOfDbFile(c.sizeClass, header);
        // value_or(-1) maps a file with no edition onto the table's -1.
        EXPECT_EQ(edition.value_or(-1), c.expected);
    }
}

// A full-size file of each edition we build, with its own header codes, opens in that edition.
TEST(EditionOfDbFile, EachBuildsOwnFilesOpenInIt) {
    QTemporaryDir dir;
    // These expected indexes are the same ones the first test gives for the class and digit pair
    // each build writes.
    const std::pair<Edition, EditionIndex> cases[] = {
        {Edition::VOZU, 7},   {Edition::RIZO, 5},  {Edition::MUZO, 3},
        {Edition::Office, 0}, {Edition::OKAZU, 1},
    };
    for (const auto& [edition, expected] : cases) {
        SCOPED_TRACE(int(edition));
        const BuildProfile& p = profileOf(edition);
        const std::uintmax_t size = std::uintmax_t(p.dbImageSize);
        const fs::path file = makeDbFile(fs::path(dir.path().toStdString()) / "own.USR", size,
                                         p.modelDigit, p.editionDigit);
        const auto header = readMpHeader(file);
        ASSERT_TRUE(header);
        // The size class comes from the file itself, so the file's length has to match the
        // edition's image size.
        EXPECT_EQ(editionOfDbFile(ClassifyDbFile(file, size), *header), expected);
    }
}

} // namespace
