/*
 * Exercises loading and saving of a DB image file through loadDbFile, saveDbFileAs,
 * saveDbFileAtExit and saveDbFile, and observes the results through the global session (dbSession,
 * DbLoaded), the in-memory image (imageBytes, dbImage) and the entries a RecordingReporter
 * collects. Each test writes fixture images into a temporary folder under a chosen edition, loads
 * them, and checks several things: whether the file is accepted or refused, how the bit areas are
 * arranged on load and arranged back for writing, and what lands on disk (the file, its .BAK, and
 * no leftover temporary names). Session and image state are global and carry from one load to the
 * next, so many checks compare against the state an earlier load left. The fault hooks
 * failNextFileWritesForTesting and injectFileFaultsForTesting are set per case and cleared
 * afterwards.
 */
#include "dbimage/dbFile.h"

#include "dbimage/byteOrder.h"
#include "dbimage/dbImage.h"
#include "dbimage/stationWorkTable.h"
#include "tests/fixtures/images.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"
#include "tests/fixtures/unprivileged.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Line-kind texts the reporter records, in this order and at level 5, each time the image's three
// bit areas are arranged, both on load and on save.
const std::vector<std::string> kArrangedLines = {
    "[Message] __prot_pgm_stn_data bit area is arranged.",
    "[Message] __prot_pgm_col_data bit area is arranged.",
    "[Message] __prot_pgm_sys_data bit area is arranged.",
};

// Collects bare file names and sorts them, so a folder's contents can be compared with a fixed
// list whatever order the directory iterator yields; fs::directory_iterator throws if dir does not
// exist.
std::vector<fs::path> filesIn(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

// Members are built in declaration order, so the VOZU edition is set before the temporary folder
// and reporter exist; each test gets a fresh folder and an empty reporter.
class DbFileTest : public ::testing::Test {
protected:
    ScopedEdition m_edition{Edition::VOZU};
    TempDir m_dir;
    RecordingReporter m_reporter;

    // Several loops call this with the same name, and each later load reads the newly written
    // bytes, so a call replaces any earlier file of that name.
    fs::path put(const std::string& name, const Bytes& bytes) {
        const fs::path path = m_dir / name;
        writeFile(path, bytes);
        return path;
    }
};

} // namespace

// The size rule is checked for two editions: a file shorter than DbImageSize() is refused as
// invalid, and a longer one is accepted and kept at its full length, since the save-as copy must
// equal the input byte for byte.
TEST_F(DbFileTest, LoadRefusesFilesShorterThanTheImage) {
    for (Edition edition : {Edition::VOZU, Edition::Office}) {
        ScopedEdition scoped(edition);
        const size_t full = static_cast<size_t>(DbImageSize());
        struct Case {
            size_t size;
            bool accepted;
        };
        // The cases straddle the bound: full - 1 is refused, while full and full + 100 are
        // accepted; 0, 1 and 176 lie far below it.
        for (const Case& c : {Case{0, false}, Case{1, false}, Case{176, false},
                              Case{full - 1, false}, Case{full, true}, Case{full + 100, true}}) {
            SCOPED_TRACE(std::string(editionName(edition)) + " size " + std::to_string(c.size));
            // Resets the global session, so an accepted case cannot leave DbLoaded true for the
            // refused case after it.
            resetDbSession();
            m_reporter.clear();
            Bytes file = makeImage(edition, {}, c.size);
            // Marks the last byte so that a save which dropped or padded the tail would not match;
            // the size guard also keeps back() off the empty vector of the size-0 case.
            if (c.size > 200) file.back() = 0x5A;
            const fs::path path = put("SITE.USR", file);
            EXPECT_EQ(loadDbFile(path, m_reporter), c.accepted);
            EXPECT_EQ(DbLoaded(), c.accepted);
            if (!c.accepted) {
                EXPECT_EQ(m_reporter.texts(RecordingReporter::Box),
                          std::vector<std::string>{"This is the Invalid DB file"});
                // With no earlier load in the session, a refused load leaves the path at its reset
                // text "...".
                EXPECT_EQ(dbSession().CurrentFilePath, "...");
                continue;
            }
            // The image takes the file's size, e.g. full + 100 rather than DbImageSize().
            EXPECT_EQ(dbImage().size, c.size);
            const fs::path copy = m_dir / "COPY.USR";
            ASSERT_TRUE(saveDbFileAs(copy, m_reporter));
            EXPECT_EQ(readFile(copy), file);
        }
    }
}

// A refused load must leave an earlier accepted load whole: path, header copy, version, read-only
// flag and every image byte.
TEST_F(DbFileTest, RefusedFileLeavesThePreviousStateWhole) {
    Bytes first = makeImage(Edition::VOZU, {'C', '6', 'A'});
    // A marker byte in the first file, so that any refused file overwriting the image would show
    // up as a difference.
    first[0x20000] = 0x77;
    const fs::path firstPath = put("FIRST.USR", first);
    ASSERT_TRUE(loadDbFile(firstPath, m_reporter));
    const DbSession before = dbSession();
    const Bytes imageBefore = imageBytes();

    struct Case {
        const char* name;
        Bytes bytes;
        const char* box;
    };
    // Two header variants are refused as another system's file and a 1000-byte file as invalid;
    // each must raise exactly one box and no Message entries.
    const Case cases[] = {
        {"OFFICE.USR", makeImage(Edition::VOZU, {'C', '8', 'A', '6', '0'}),
         "This is the DB file of another QVT System"},
        {"SHORT.USR", makeImage(Edition::VOZU, {'C', '8', 'A'}, 1000),
         "This is the Invalid DB file"},
        {"KAZU.USR", makeImage(Edition::VOZU, {'C', '8', 'A', '6', '7'}),
         "This is the DB file of another QVT System"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_reporter.clear();
        EXPECT_FALSE(loadDbFile(put(c.name, c.bytes), m_reporter));
        EXPECT_EQ(m_reporter.texts(RecordingReporter::Box), std::vector<std::string>{c.box});
        EXPECT_TRUE(m_reporter.texts(RecordingReporter::Message).empty());
        EXPECT_TRUE(DbLoaded());
        EXPECT_EQ(dbSession().CurrentFilePath, before.CurrentFilePath);
        EXPECT_EQ(dbSession().MpHeaderCopy, before.MpHeaderCopy);
        // The version must stay the one the first file's header gave, 36, not any value from the
        // refused file.
        EXPECT_EQ(dbSession().DbVersion, 36);
        EXPECT_FALSE(dbSession().OldDbReadOnly);
        EXPECT_EQ(imageBytes(), imageBefore);
    }
}

// Older-version files still load, but they set OldDbReadOnly and raise kOldVersionMessage in
// exactly one box per load.
TEST_F(DbFileTest, OldVersionFilesLoadReadOnlyWithOneMessage) {
    ASSERT_TRUE(loadDbFile(put("NEW.USR", makeImage(Edition::VOZU, {'C', '6', 'A'})), m_reporter));
    struct Case {
        HeaderSpec header;
        int version;
        int revision;
    };
    const Case cases[] = {
        {{'C', '0', 'A'}, 30, 1},
        {{'X', '8', 'A'}, 30, 0}, // another series keeps the previous file's version
    };
    for (const Case& c : cases) {
        m_reporter.clear();
        // Each case reuses the name OLD.USR; the first load made NEW.USR current, which is what
        // the second case keeps its version from.
        ASSERT_TRUE(loadDbFile(put("OLD.USR", makeImage(Edition::VOZU, c.header)), m_reporter));
        EXPECT_EQ(m_reporter.texts(RecordingReporter::Box),
                  std::vector<std::string>{kOldVersionMessage});
        EXPECT_TRUE(dbSession().OldDbReadOnly);
        EXPECT_EQ(dbSession().DbVersion, c.version);
        EXPECT_EQ(dbSession().DbRevisionLevel, c.revision);
    }
}

// A random image must survive load and save unchanged in each of five editions, by both save-as
// and exit save.
TEST_F(DbFileTest, RandomImagesRoundTripByteForByteInEveryEdition) {
    for (Edition edition :
         {Edition::VOZU, Edition::RIZO, Edition::MUZO, Edition::Office, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        ScopedEdition scoped(edition);
        // Seeds differ per edition (1234 plus the enumerator value), so each edition gets its own
        // random bytes.
        const Bytes original = randomImage(edition, 1234 + static_cast<uint32_t>(edition));
        ASSERT_TRUE(loadDbFile(put("IN.USR", original), m_reporter));
        // A random image almost surely has set bits in the arranged areas, so the loaded image
        // differs from the file.
        EXPECT_NE(imageBytes(), original) << "bit areas are arranged after a load";
        const fs::path out = m_dir / "OUT.USR";
        ASSERT_TRUE(saveDbFileAs(out, m_reporter));
        EXPECT_EQ(readFile(out), original);
        // The exit save writes the loaded file back, so IN.USR must still hold exactly the
        // original bytes afterwards.
        ASSERT_TRUE(saveDbFileAtExit(m_dir.path(), m_reporter));
        EXPECT_EQ(readFile(m_dir / "IN.USR"), original);
    }
}

// Bits are planted at the edges of the station, column and system areas, and the test checks that
// load reverses the bit order only inside each area's leading bytes and leaves the next byte
// alone.
TEST_F(DbFileTest, LoadArrangesTheThreeBitAreasOfEveryEdition) {
    struct Case {
        Edition edition;
        size_t coBase, sysBase;
        size_t stnStride, coStride;
        size_t stnBytes;
    };
    // Offsets typed from the layout tables, not taken from the profiles.
    const Case cases[] = {
        {Edition::VOZU, 0x160B0, 0x720B0, 148, 903, 13},
        {Edition::MUZO, 0x4944, 0x85BC, 144, 322, 13},
        {Edition::Office, 0x15D8, 0x2B1C, 132, 198, 12},
        {Edition::OKAZU, 0x1818, 0x2D5C, 146, 198, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        ScopedEdition scoped(c.edition);
        Bytes file = makeImage(c.edition);
        // Station records start at 0xB0, stnStride bytes apart, so port 1's record begins one
        // stride in; for VOZU that is 0xB0 + 148 = 0x144.
        const size_t port1 = 0xB0 + c.stnStride;
        file[port1 + 2] = 0x40;              // the switch's bit 6 of station byte 2
        file[port1 + c.stnBytes - 1] = 0x01; // last arranged station byte
        file[port1 + c.stnBytes] = 0x01;     // first byte after the area
        // In column record 3, byte 4 lies inside the arranged part and byte 5 just past it; the
        // same holds for system bytes 9 and 10.
        file[c.coBase + c.coStride * 3 + 4] = 0x80;
        file[c.coBase + c.coStride * 3 + 5] = 0x80;
        file[c.sysBase + 9] = 0x03;
        file[c.sysBase + 10] = 0x03;
        m_reporter.clear();
        ASSERT_TRUE(loadDbFile(put("BITS.USR", file), m_reporter));
        const Bytes image = imageBytes();
        // Within an arranged byte bit n moves to bit 7 - n: 0x40 (bit 6) becomes 0x02, 0x01
        // becomes 0x80, and 0x80 becomes 0x01, while 0x03 becomes 0xC0; bytes just past each area
        // keep their raw value.
        EXPECT_EQ(image[port1 + 2], 0x02) << "bit 1 after arrangement";
        EXPECT_EQ(image[port1 + 2] & 0x03, 2) << "raw 2-bit headset ring mode";
        // The raw two-bit value 2 gives 1 through ReverseFieldBits with 6 as its second argument.
        EXPECT_EQ(ReverseFieldBits(image[port1 + 2] & 0x03, 6), 1);
        EXPECT_EQ(image[port1 + c.stnBytes - 1], 0x80);
        EXPECT_EQ(image[port1 + c.stnBytes], 0x01);
        EXPECT_EQ(image[c.coBase + c.coStride * 3 + 4], 0x01);
        EXPECT_EQ(image[c.coBase + c.coStride * 3 + 5], 0x80);
        EXPECT_EQ(image[c.sysBase + 9], 0xC0);
        EXPECT_EQ(image[c.sysBase + 10], 0x03);
        // Each load logs exactly the three arranged lines, and every Line entry, not only these,
        // must be at level 5.
        EXPECT_EQ(m_reporter.texts(RecordingReporter::Line), kArrangedLines);
        for (const auto& e : m_reporter.entries) {
            if (e.kind == RecordingReporter::Line) {
                EXPECT_EQ(e.level, 5);
            }
        }
    }
}

// Loading the same path twice logs the file name each time, and the second load reports at level 3
// that it cleared the loaded data before reading; the station work table is rebuilt from the file.
TEST_F(DbFileTest, LoadLogsItsStepsAndRebuildsTheStationWorkTable) {
    Bytes file = makeImage(Edition::VOZU);
    // 0xB0 + 148 * 7 + 22 = 1234: byte 22 of port 7's VOZU station record, 148 bytes each from
    // 0xB0.
    file[0xB0 + 148 * 7 + 22] = 0x21; // station type of port 7
    const fs::path path = put("SITE.USR", file);
    ASSERT_TRUE(loadDbFile(path, m_reporter));
    ASSERT_TRUE(loadDbFile(path, m_reporter));
    using E = RecordingReporter::Entry;
    const std::vector<E> messages = {
        {RecordingReporter::Message, 0, "File name is [" + path.string() + "]."},
        {RecordingReporter::Message, 0, "Data is loaded to memory successfully."},
        {RecordingReporter::Message, 0, "File name is [" + path.string() + "]."},
        {RecordingReporter::Message, 3, "Data is already loaded to memory. Memory is cleard."},
        {RecordingReporter::Message, 0, "Data is loaded to memory successfully."},
    };
    std::vector<E> got;
    for (const E& e : m_reporter.entries)
        if (e.kind == RecordingReporter::Message) got.push_back(e);
    EXPECT_EQ(got, messages);
    EXPECT_EQ(dbSession().CurrentFilePath, path.string());

    // 601 entries cover ports 0 through 600, each indexed by its own port number.
    ASSERT_EQ(StationWorkTable().size(), 601u);
    EXPECT_EQ(StationWorkTable()[7].id.port, 7);
    EXPECT_EQ(StationWorkTable()[7].id.type, 0x21);
    EXPECT_EQ(StationWorkTable()[600].id.port, 600);
}

// A missing file, a folder and a named pipe all fail to open. Each logs the open error and the
// abnormal-operation text, sets DbFileError and leaves nothing loaded, with the reset path.
TEST_F(DbFileTest, UnopenableFileIsLoggedAndChangesNothing) {
    const fs::path pipe = m_dir / "PIPE.USR";
    // The named pipe is made once, with owner read and write only, and is checked alongside the
    // other two paths.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const fs::path& path : {m_dir / "MISSING.USR", m_dir.path(), pipe}) {
        SCOPED_TRACE(path.string());
        m_reporter.clear();
        // A load that waits in open for a writer to the pipe would hang the test: give it a
        // generous while, then open the pipe's other end so that it returns and the test ends.
        auto load = std::async(std::launch::async, [&] { return loadDbFile(path, m_reporter); });
        // If the load is still blocked after 30 seconds, a failure is recorded and the pipe is
        // opened non-blocking at its other end and closed at once, which releases an open waiting
        // on it.
        if (load.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            ADD_FAILURE() << "the load did not return";
            ::close(::open(pipe.c_str(), O_RDWR | O_NONBLOCK));
        }
        // get() waits for the async load to finish, so the reporter and session are not read while
        // the load still runs.
        EXPECT_FALSE(load.get());
        EXPECT_EQ(m_reporter.texts(RecordingReporter::Message),
                  (std::vector<std::string>{
                      "FileOpenForWrite error",
                      "Abnormal file operation was happened. Close program and re-run."}));
        EXPECT_TRUE(dbSession().DbFileError);
        EXPECT_FALSE(DbLoaded());
        EXPECT_EQ(dbSession().CurrentFilePath, "...");
    }
}

// Saving over the loaded file's own name writes the edited image, moves the previous bytes to
// SITE.BAK over an older backup, leaves only those two files, and returns the image to editing
// order.
TEST_F(DbFileTest, SaveKeepsTheOldFileAsBakBesideTheTarget) {
    const Bytes original = randomImage(Edition::VOZU, 7);
    const fs::path path = put("SITE.USR", original);
    put("SITE.BAK", Bytes(10, 0xEE)); // an older backup is replaced
    ASSERT_TRUE(loadDbFile(path, m_reporter));
    // 0xB0 + 148 * 5 + 22 = 938, the station-type byte of port 5, changed here so that the saved
    // file differs from the backup.
    const size_t station5Type = 0xB0 + 148 * 5 + 22;
    dbImage().data[station5Type] = 0x42;
    const Bytes editing = imageBytes();

    m_reporter.clear();
    ASSERT_TRUE(saveDbFileAs(path, m_reporter));

    Bytes expected = original;
    expected[station5Type] = 0x42;
    EXPECT_EQ(readFile(path), expected);
    EXPECT_EQ(readFile(m_dir / "SITE.BAK"), original);
    EXPECT_EQ(filesIn(m_dir.path()), (std::vector<fs::path>{"SITE.BAK", "SITE.USR"}));
    // The image is arranged into file order for the write and arranged back afterwards, so editing
    // can go on; the log below shows both passes.
    EXPECT_EQ(imageBytes(), editing) << "back in editing order";
    // The backup is made once the new file is written, so its line follows the arrangement.
    using E = RecordingReporter::Entry;
    const auto line = [](const std::string& t) { return E{RecordingReporter::Line, 5, t}; };
    // The full log in order: arrangement, the level 3 backup note, the level 0 created note, then
    // arrangement back.
    const std::vector<E> log = {
        line(kArrangedLines[0]),
        line(kArrangedLines[1]),
        line(kArrangedLines[2]),
        {RecordingReporter::Message, 3, "Same file already exist. BAK file is created."},
        {RecordingReporter::Message, 0, path.string() + " file is created."},
        line(kArrangedLines[0]),
        line(kArrangedLines[1]),
        line(kArrangedLines[2]),
    };
    EXPECT_EQ(m_reporter.entries, log);
}

// A save to a name with no file behind it makes no .BAK and logs only the created note.
TEST_F(DbFileTest, SaveToANewNameMakesNoBackup) {
    ASSERT_TRUE(loadDbFile(put("SITE.USR", makeImage(Edition::VOZU)), m_reporter));
    m_reporter.clear();
    ASSERT_TRUE(saveDbFileAs(m_dir / "OTHER.USR", m_reporter));
    EXPECT_EQ(filesIn(m_dir.path()), (std::vector<fs::path>{"OTHER.USR", "SITE.USR"}));
    EXPECT_EQ(m_reporter.texts(RecordingReporter::Message),
              std::vector<std::string>{(m_dir / "OTHER.USR").string() + " file is created."});
}

// The exit save writes the loaded file in place and puts its backup in a "data" folder under the
// start-up folder, creating that folder, since startup starts empty.
TEST_F(DbFileTest, ExitSaveBacksUpIntoTheDataFolderCreatingIt) {
    TempDir startup;
    const Bytes original = randomImage(Edition::VOZU, 9);
    const fs::path path = put("SITE.USR", original);
    ASSERT_TRUE(loadDbFile(path, m_reporter));
    // Flipping one byte makes the saved file differ from the backup.
    dbImage().data[0x30000] ^= 0xFF;
    m_reporter.clear();
    ASSERT_TRUE(saveDbFileAtExit(startup.path(), m_reporter));
    // Arranged into file order once: the image is freed as written, never arranged back.
    EXPECT_EQ(m_reporter.texts(RecordingReporter::Line), kArrangedLines);
    EXPECT_FALSE(DbLoaded());
    EXPECT_EQ(readFile(startup / "data" / "SITE.BAK"), original);
    Bytes expected = original;
    expected[0x30000] ^= 0xFF;
    EXPECT_EQ(readFile(path), expected);
    // An exit save leaves no backup beside the file itself.
    EXPECT_EQ(filesIn(m_dir.path()), std::vector<fs::path>{"SITE.USR"});
}

// A file loaded by a relative name must still be written in the folder it came from after the
// current folder changes, so what the load keeps cannot depend on the current folder.
TEST_F(DbFileTest, ExitSaveWritesTheLoadedFileAfterTheCurrentFolderMoved) {
    // Puts the current folder back when the test ends, even when an ASSERT returns early.
    struct CurrentFolder {
        fs::path previous = fs::current_path();
        ~CurrentFolder() { fs::current_path(previous); }
    } restore;
    TempDir startup, elsewhere;
    const Bytes original = randomImage(Edition::VOZU, 11);
    put("SITE.USR", original);
    fs::current_path(m_dir.path());
    ASSERT_TRUE(loadDbFile("SITE.USR", m_reporter));
    dbImage().data[0x30000] ^= 0xFF;
    fs::current_path(elsewhere.path()); // as the DB File List's Set Directory does
    ASSERT_TRUE(saveDbFileAtExit(startup.path(), m_reporter));
    Bytes expected = original;
    expected[0x30000] ^= 0xFF;
    EXPECT_EQ(readFile(m_dir / "SITE.USR"), expected);
    // Nothing may be written into the folder that is current at save time.
    EXPECT_TRUE(filesIn(elsewhere.path()).empty());
}

// Each case makes saveDbFile fail at a different step. Afterwards the FileWrite error must appear
// at level 1 and DbFileError must be set, while the image stays loaded and in editing order,
// SITE.USR and the old SITE.BAK stay as they were, and no extra file is left in the test folder or
// the start-up folder.
TEST_F(DbFileTest, FailedSavesKeepTheOldFileAndTheEditingOrder) {
    const Bytes original = randomImage(Edition::VOZU, 11);
    const fs::path path = put("SITE.USR", original);
    put("SITE.BAK", Bytes(10, 0xEE));
    ASSERT_TRUE(loadDbFile(path, m_reporter));
    dbImage().data[0x40000] ^= 0xFF;
    const Bytes editing = imageBytes();

    struct Case {
        const char* name;
        fs::path target;
        fs::path backupDir;
        // failWrites is the number of coming writes to fail; as the case names show, faults lists
        // read-only folders in its first member and, for the disk-full cases, a byte count in its
        // second.
        int failWrites = 0;
        FileFaults faults = {};
    };
    TempDir blocked;
    // A one-byte file named data stands where the backup folder would be created, so making that
    // folder fails.
    writeFile(blocked / "data", Bytes{1}); // a file where the backup folder should be
    // A folder where the backup should be: found only once the new file stands, which goes again.
    TempDir taken;
    fs::create_directory(taken / "SITE.BAK");
    writeFile(taken / "SITE.BAK" / "KEPT", Bytes{1});
    // The start-up folder of an exit save, without its "data" folder. Read-only folders are
    // injected faults, since file modes do not stop root.
    TempDir startup;
    // Marks the test folder read-only through the fault hook, because root ignores file modes.
    const FileFaults readOnlyTarget{{m_dir.path()}};
    // Half the image size, so the disk-full-halfway case fails partway through the write.
    const long long half = static_cast<long long>(original.size() / 2);
    const Case cases[] = {
        {"write fails", path, m_dir.path(), 1},
        {"folder missing", m_dir / "none" / "SITE.USR", m_dir.path()},
        {"target is a folder", m_dir.path(), m_dir.path()},
        {"target is a folder at exit", m_dir.path(), startup / "data"},
        {"backup folder blocked", path, blocked / "data"},
        {"backup name taken by a folder", path, taken.path()},
        {"read-only folder", path, m_dir.path(), 0, readOnlyTarget},
        {"read-only folder at exit", path, blocked.path(), 0, readOnlyTarget},
        {"disk full", path, m_dir.path(), 0, {{}, 0}},
        {"disk full halfway", path, m_dir.path(), 0, {{}, half}},
        {"data folder missing at exit",
         path,
         dataFolderUnder(startup.path()),
         0,
         {{startup.path()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_reporter.clear();
        // Cleared before each case, so DbFileError being set afterwards shows that this case set
        // it.
        dbSession().DbFileError = false;
        failNextFileWritesForTesting(c.failWrites);
        injectFileFaultsForTesting(c.faults);
        // saveDbFile takes the target and the backup folder directly, so cases can aim the backup
        // at blocked, taken or missing folders.
        EXPECT_FALSE(saveDbFile(c.target, c.backupDir, m_reporter));
        const auto& log = m_reporter.entries;
        const auto error = std::find_if(log.begin(), log.end(),
                                        [](const auto& e) { return e.text == "FileWrite error"; });
        ASSERT_NE(error, log.end());
        EXPECT_EQ(error->level, 1);
        EXPECT_TRUE(dbSession().DbFileError);
        EXPECT_TRUE(DbLoaded());
        EXPECT_EQ(readFile(path), original);
        EXPECT_EQ(imageBytes(), editing);
        EXPECT_EQ(filesIn(m_dir.path()), (std::vector<fs::path>{"SITE.BAK", "SITE.USR"}))
            << "no temporary file is left behind";
        EXPECT_EQ(readFile(m_dir / "SITE.BAK"), Bytes(10, 0xEE)) << "the earlier backup stays";
        // No case may create the start-up folder's "data" folder.
        EXPECT_TRUE(filesIn(startup.path()).empty());
    }
    // Clears both hooks so later tests write normally.
    failNextFileWritesForTesting(0);
    injectFileFaultsForTesting({});
}

// When the disk is full, a failed save leaves the earlier backup and the target as separate files;
// a later working save then replaces the backup with the original and writes the edit.
TEST_F(DbFileTest, AFailedSaveLeavesTheEarlierBackupAndNoTemporaryFile) {
    const Bytes original = randomImage(Edition::VOZU, 13);
    const fs::path path = put("SITE.USR", original);
    const Bytes earlier(10, 0xEE);
    put("SITE.BAK", earlier);
    ASSERT_TRUE(loadDbFile(path, m_reporter));
    dbImage().data[0x40000] ^= 0xFF;
    // The disk is full: the backup is never made, so the earlier one stays, a file of its own.
    injectFileFaultsForTesting({{}, 0});
    EXPECT_FALSE(saveDbFileAs(path, m_reporter));
    injectFileFaultsForTesting({});
    EXPECT_EQ(readFile(m_dir / "SITE.BAK"), earlier);
    // A link count of 1 on each shows that no other name, such as a leftover temporary one, still
    // refers to either file.
    EXPECT_EQ(fs::hard_link_count(m_dir / "SITE.BAK"), 1u);
    EXPECT_EQ(fs::hard_link_count(path), 1u);
    ASSERT_TRUE(saveDbFileAs(path, m_reporter));
    EXPECT_EQ(filesIn(m_dir.path()), (std::vector<fs::path>{"SITE.BAK", "SITE.USR"}));
    EXPECT_EQ(readFile(m_dir / "SITE.BAK"), original);
    EXPECT_NE(readFile(path), original);
}

// A save never loses the old bytes: a kept backup saved over keeps them under its whole name with
// ".BAK", and a name as long as the folder takes saves with its backup (the temporary names are
// short).
TEST_F(DbFileTest, EveryTargetKeepsItsOldBytesInABackupOfAnotherName) {
    const std::string longBase(251, 'L'); // 255 bytes with ".USR"
    struct Case {
        const char* what;
        std::string name;
        std::string backup;
        bool atExit;
    };
    // The cases show the backup name rule: a ".USR" ending is replaced by ".BAK", while another
    // ending such as ".BAK" gets ".BAK" appended.
    const Case cases[] = {
        {"a kept backup", "OLDVER.BAK", "OLDVER.BAK.BAK", false},
        {"a kept backup at exit", "OLDVER.BAK", "OLDVER.BAK.BAK", true},
        {"the base name alone", ".USR", ".BAK", false},
        {"a name of 255 bytes", longBase + ".USR", longBase + ".BAK", false},
        {"a name of 255 bytes at exit", longBase + ".USR", longBase + ".BAK", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir startup;
        // Exit-save cases keep the file in startup/data, the same folder the exit save puts its
        // backup in.
        const fs::path folder = c.atExit ? startup / "data" : m_dir.path();
        fs::create_directories(folder);
        const Bytes original = randomImage(Edition::VOZU, 17);
        const fs::path path = folder / c.name;
        writeFile(path, original);
        ASSERT_TRUE(loadDbFile(path, m_reporter));
        dbImage().data[0x50000] ^= 0xFF;
        const Bytes edited = [&] {
            Bytes bytes = original;
            bytes[0x50000] ^= 0xFF;
            return bytes;
        }();
        ASSERT_TRUE(c.atExit ? saveDbFileAtExit(startup.path(), m_reporter)
                             : saveDbFileAs(path, m_reporter));
        EXPECT_EQ(readFile(path), edited);
        EXPECT_EQ(readFile(folder / c.backup), original);
        std::vector<fs::path> expected{c.backup, c.name};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(filesIn(folder), expected) << "no temporary file is left behind";
        // Removes the folder, m_dir included, so the next case starts empty; create_directories
        // recreates it at the top of each case.
        fs::remove_all(folder);
    }
}

// A shared folder with the sticky bit lets no one replace another user's file there: such a save
// is refused and changes nothing, neither the earlier backup nor what the folders hold.
TEST_F(DbFileTest, ASaveTheFolderWillNotLetStandChangesNothing) {
    // Only root can give a file to another user, which this setup needs.
    if (::geteuid() != 0) GTEST_SKIP() << "another user's file can be arranged only as root";
    constexpr uid_t kNobody = 65534;
    for (const bool atExit : {false, true}) {
        SCOPED_TRACE(atExit ? "exit save" : "Save File");
        TempDir shared;
        TempDir startup;
        // All permissions plus the sticky bit: anyone may create files here, but in a sticky
        // folder only a file's owner, the folder's owner or root may rename or delete it.
        fs::permissions(shared.path(), fs::perms::all | fs::perms::sticky_bit);
        const Bytes original = randomImage(Edition::VOZU, 19);
        const fs::path path = shared / "SITE.USR";
        writeFile(path, original); // root's, writable by everyone
        // Mode 0666, so the unprivileged user's read-write open in the load succeeds even though
        // that user cannot replace the file.
        fs::permissions(path, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                                  ~fs::perms::others_exec);
        const fs::path backupDir = atExit ? startup / "data" : shared.path();
        fs::create_directories(backupDir);
        openToEveryone(startup.path());
        if (atExit) openToEveryone(backupDir);
        const Bytes earlier(10, 0xEE);
        writeFile(backupDir / "SITE.BAK", earlier);
        // The earlier backup belongs to the unprivileged user, so only the target's replacement is
        // refused.
        ASSERT_EQ(::chown((backupDir / "SITE.BAK").c_str(), kNobody, kNobody), 0);
        // Returns true when the load fails, so that the EXPECT_FALSE below also catches a refused
        // load.
        const std::optional<bool> saved = asUnprivilegedUser([&] {
            RecordingReporter reporter;
            if (!loadDbFile(path, reporter)) return true;
            dbImage().data[0x40000] ^= 0xFF;
            return atExit ? saveDbFileAtExit(startup.path(), reporter)
                          : saveDbFileAs(path, reporter);
        });
        ASSERT_TRUE(saved.has_value());
        EXPECT_FALSE(*saved);
        EXPECT_EQ(readFile(path), original);
        EXPECT_EQ(readFile(backupDir / "SITE.BAK"), earlier) << "the earlier backup stays";
        // For Save File the backup lives beside the file in shared; for an exit save the shared
        // folder holds only SITE.USR and the backup folder holds only SITE.BAK.
        const std::vector<fs::path> beside = atExit ? std::vector<fs::path>{"SITE.USR"}
                                                    : std::vector<fs::path>{"SITE.BAK", "SITE.USR"};
        EXPECT_EQ(filesIn(shared.path()), beside) << "no temporary file is left behind";
        EXPECT_EQ(filesIn(backupDir), atExit ? std::vector<fs::path>{"SITE.BAK"} : beside);
    }
}

// A DB file reached through a link is saved where the link points: the link stays, the linked
// file holds the new bytes and the backup holds the old ones, as a file of its own.
TEST_F(DbFileTest, ASaveThroughALinkWritesTheLinkedFile) {
    // The link must stay a link, the target it points to must get the new bytes, and the backup
    // must be a regular file beside the link, or in startup/data at exit.
    for (const bool atExit : {false, true}) {
        SCOPED_TRACE(atExit ? "exit save" : "Save File");
        TempDir real;
        TempDir links;
        TempDir startup;
        const Bytes original = randomImage(Edition::VOZU, 23);
        writeFile(real / "SITE.USR", original);
        const fs::path link = links / "SITE.USR";
        fs::create_symlink(real / "SITE.USR", link);
        ASSERT_TRUE(loadDbFile(link, m_reporter));
        dbImage().data[0x40000] ^= 0xFF;
        Bytes edited = original;
        edited[0x40000] ^= 0xFF;
        ASSERT_TRUE(atExit ? saveDbFileAtExit(startup.path(), m_reporter)
                           : saveDbFileAs(link, m_reporter));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(readFile(real / "SITE.USR"), edited);
        const fs::path backup = (atExit ? startup / "data" : links.path()) / "SITE.BAK";
        EXPECT_FALSE(fs::is_symlink(backup));
        EXPECT_EQ(readFile(backup), original);
        EXPECT_EQ(filesIn(real.path()), std::vector<fs::path>{"SITE.USR"});
    }
}

// What another user left beside the file under a name a save might work with (a link to some
// other file of the user's) is never written through.
TEST_F(DbFileTest, ASaveWritesThroughNoLinkLeftBesideTheFile) {
    const Bytes original = randomImage(Edition::VOZU, 29);
    const fs::path path = put("SITE.USR", original);
    TempDir elsewhere;
    const Bytes precious(10, 0x77);
    writeFile(elsewhere / "PRECIOUS", precious);
    // Links to PRECIOUS are planted under temporary names built from this process id, so that a
    // save opening them through the link would overwrite PRECIOUS.
    const std::string pid = std::to_string(::getpid());
    for (const std::string& name : {".new" + pid + ".tmp", ".bak" + pid + ".tmp"})
        fs::create_symlink(elsewhere / "PRECIOUS", m_dir / name);
    ASSERT_TRUE(loadDbFile(path, m_reporter));
    dbImage().data[0x40000] ^= 0xFF;
    ASSERT_TRUE(saveDbFileAs(path, m_reporter));
    EXPECT_EQ(readFile(elsewhere / "PRECIOUS"), precious);
    // The target stays a regular file after the save.
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(readFile(m_dir / "SITE.BAK"), original);
}

// The model test comes before the size test: a smaller edition's file is another system's.
TEST_F(DbFileTest, AnotherEditionsFileIsOfAnotherSystemWhateverItsSize) {
    // Each build edition refuses the default image of every other edition, whatever its size, with
    // the other-system box.
    const Edition editions[] = {Edition::VOZU, Edition::RIZO, Edition::MUZO, Edition::Office,
                                Edition::OKAZU};
    for (Edition build : editions) {
        ScopedEdition scoped(build);
        for (Edition file : editions) {
            if (file == build) continue;
            SCOPED_TRACE(std::string(editionName(file)) + " file in " + editionName(build));
            m_reporter.clear();
            EXPECT_FALSE(loadDbFile(put("OTHER.USR", makeImage(file)), m_reporter));
            EXPECT_EQ(m_reporter.texts(RecordingReporter::Box),
                      std::vector<std::string>{"This is the DB file of another QVT System"});
        }
    }
}

// The program opens the file it edits for reading and writing: a file the user cannot write is
// refused as one that cannot be opened.
TEST_F(DbFileTest, AFileTheUserCannotWriteIsNotLoaded) {
    // Lets the unprivileged user reach the folder, so that only the file modes decide the outcome.
    openToEveryone(m_dir.path());
    const fs::path readOnly = put("READONLY.USR", makeImage(Edition::VOZU));
    const fs::path writable = put("WRITABLE.USR", makeImage(Edition::VOZU));
    // Mode 0444: readable by all, writable by none, so a read-write open fails for the
    // unprivileged user.
    fs::permissions(readOnly,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(writable, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                                  ~fs::perms::others_exec);
    // True only if the read-only file is refused with exactly the open-error pair and the writable
    // file then loads.
    const std::optional<bool> refused = asUnprivilegedUser([&] {
        RecordingReporter reporter;
        return !loadDbFile(readOnly, reporter) &&
               reporter.texts(RecordingReporter::Message) ==
                   std::vector<std::string>{
                       "FileOpenForWrite error",
                       "Abnormal file operation was happened. Close program and re-run."} &&
               loadDbFile(writable, reporter);
    });
    // An empty optional means no unprivileged user was available.
    if (!refused) GTEST_SKIP() << "no unprivileged user to run the load as";
    EXPECT_TRUE(*refused);
}

// With no image loaded both saves fail, each logs the not-loaded text at level 1, and no file is
// created.
TEST_F(DbFileTest, SaveWithoutAnImageSaysSo) {
    EXPECT_FALSE(saveDbFileAs(m_dir / "X.USR", m_reporter));
    EXPECT_FALSE(saveDbFileAtExit(m_dir.path(), m_reporter));
    using E = RecordingReporter::Entry;
    const E notLoaded{RecordingReporter::Message, 1, "Data is not loaded to memory."};
    EXPECT_EQ(m_reporter.entries, (std::vector<E>{notLoaded, notLoaded}));
    EXPECT_TRUE(filesIn(m_dir.path()).empty());
}

TEST_F(DbFileTest, KoreanLanguageLogsTheKoreanTexts) {
    // Language 1 selects the Korean texts; the last Message entry is compared with its Korean
    // form.
    m_reporter.language = 1;
    ASSERT_TRUE(loadDbFile(put("SITE.USR", makeImage(Edition::VOZU)), m_reporter));
    EXPECT_EQ(m_reporter.texts(RecordingReporter::Message).back(),
              "데이타를 성공적으로 메모리에 읽었습니다.");
}
