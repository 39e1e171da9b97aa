// The DB files of a folder and the model each one's size and header name.
#include "dbimage/dbFolder.h"
#include "tests/fixtures/session.h"
#include "tests/fixtures/unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A sparse file of a size whose header bytes 18 and 19 are the codes given.
fs::path makeDbFile(const fs::path& path, std::uintmax_t size, char byte18, char byte19) {
    std::string header(32, '\0');
    header.replace(16, 4, std::string("MP") + byte18 + byte19);
    std::ofstream(path, std::ios::binary) << header;
    fs::resize_file(path, size);
    return path;
}

TEST(ClassifyDbFile, SizeRangesIncludeBothBounds) {
    TempDir dir;
    const fs::path file = dir / "A.USR";
    struct Case {
        std::uintmax_t size;
        DbSizeClass expected;
    };
    const Case cases[] = {
        {0, kClassNotSupported}, {400000, kClassNotSupported}, {400001, kClassKazu},
        {549999, kClassKazu},    {550000, kClassNotSupported}, {550001, kClassMuzo},
        {899999, kClassMuzo},    {900000, kClassNotSupported}, {1000000, kClassNotSupported},
        {1000001, kClassRizo},   {1999999, kClassRizo},        {2000000, kClassNotSupported},
        {2000001, kClassVozu},   {3499999, kClassVozu},        {3500000, kClassNotSupported},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        makeDbFile(file, c.size, '8', '4'); // the ORVA BIJU code counts in the KAZU range only
        EXPECT_EQ(ClassifyDbFile(file, c.size),
                  c.expected == kClassKazu ? kClassOrvaBiju : c.expected);
        makeDbFile(file, c.size, '6', '7');
        EXPECT_EQ(ClassifyDbFile(file, c.size), c.expected);
        const auto bySize = sizeRangeClass(c.size);
        EXPECT_EQ(bySize.value_or(kClassNotSupported), c.expected);
    }
    // In the KAZU range the header is read: a file that cannot be read is not supported.
    EXPECT_EQ(ClassifyDbFile(dir / "gone.USR", 450000), kClassNotSupported);
    EXPECT_EQ(ClassifyDbFile(dir.path(), 450000), kClassNotSupported);
}

// A DB file is opened for reading and writing: one the user cannot write is not supported, and
// gives no header to open it by.
TEST(ClassifyDbFile, AFileTheUserCannotWriteIsNotSupported) {
    TempDir dir;
    openToEveryone(dir.path());
    const fs::path readOnly = makeDbFile(dir / "RO.USR", 450000, '6', '6');
    const fs::path writable = makeDbFile(dir / "RW.USR", 450000, '6', '6');
    fs::permissions(readOnly,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(writable, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                                  ~fs::perms::others_exec);
    const std::optional<bool> classed = asUnprivilegedUser([&] {
        return ClassifyDbFile(readOnly, 450000) == kClassNotSupported && !readMpHeader(readOnly) &&
               ClassifyDbFile(writable, 450000) == kClassKazu && readMpHeader(writable);
    });
    if (!classed) GTEST_SKIP() << "no unprivileged user to classify the files as";
    EXPECT_TRUE(*classed);
}

TEST(ListDbFiles, ListsRegularFilesWithTheExtensionInAnyCase) {
    TempDir dir;
    makeDbFile(dir / "upper.USR", 100, '6', '2');
    makeDbFile(dir / "lower.usr", 200, '6', '2');
    makeDbFile(dir / "mixed.Usr", 300, '6', '2');
    makeDbFile(dir / "other.BAK", 400, '6', '2');
    makeDbFile(dir / "USR", 500, '6', '2');
    makeDbFile(dir / ".USR", 600, '6', '2'); // a name like any other
    fs::create_directory(dir / "folder.USR");

    const auto bySize = [](const DbFolderEntry& a, const DbFolderEntry& b) {
        return a.size < b.size;
    };
    std::vector<DbFolderEntry> files = listDbFiles(dir.path());
    std::sort(files.begin(), files.end(), bySize);
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files[0].name, "upper.USR");
    EXPECT_EQ(files[1].name, "lower.usr");
    EXPECT_EQ(files[2].name, "mixed.Usr");
    EXPECT_EQ(files[2].size, 300u);
    EXPECT_EQ(files[3].name, ".USR");
    // Asked for, a folder named like a DB file is listed with the size 0.
    files = listDbFiles(dir.path(), ListFolders::Yes);
    std::sort(files.begin(), files.end(), bySize);
    ASSERT_EQ(files.size(), 5u);
    EXPECT_EQ(files[0].name, "folder.USR");
    EXPECT_EQ(files[0].size, 0u);
    // A file written now carries this year in the packed time's top seven bits.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_NEAR(double(files[0].time >> 25), double(local.tm_year - 80), 1.0);

    EXPECT_TRUE(listDbFiles(dir / "missing").empty());
}

} // namespace
