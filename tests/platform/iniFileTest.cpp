#include "platform/iniFile.h"
#include "tests/fixtures/session.h"
#include "tests/fixtures/unprivileged.h"

#include <QFile>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace {

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

const std::string kSettings = "; written by the launcher\r\n"
                              "[Main]\r\n"
                              "language=1\r\n"
                              "launcherpath=C:\\QVT\\Launcher\\\r\n"
                              "  Count = 0x1F \r\n"
                              "bad=12a\r\n"
                              "quoted=\"  padded \"\r\n"
                              "empty=\r\n"
                              "\r\n"
                              "[Desktop1]\r\n"
                              "name=Front desk\r\n";

TEST(IniFile, ReadsRawValuesWithCaseInsensitiveNamesAndDefaults) {
    TempDir dir;
    writeText(dir / "QVT.INI", kSettings);
    IniFile ini(dir / "QVT.INI");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Main", "launcherpath", "C:\\QVT\\Launcher\\"}, // backslashes are no escapes
        {"MAIN", "LauncherPath", "C:\\QVT\\Launcher\\"},
        {"main", "count", "0x1F"},
        {"Main", "quoted", "  padded "},
        {"Main", "empty", ""},
        {"Main", "missing", "default"},
        {"Nowhere", "language", "default"},
        {"desktop1", "NAME", "Front desk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.readString(c.section, c.key, "default").toStdString(), c.expected);
    }
    EXPECT_EQ(ini.readInteger("Main", "language", 0), 1);
    EXPECT_EQ(ini.readInteger("Main", "Count", 0), 31);
    EXPECT_EQ(ini.readInteger("Main", "bad", 7), 7);
    EXPECT_EQ(ini.readInteger("Main", "empty", 7), 7);
    EXPECT_EQ(ini.readInteger("Main", "missing", -3), -3);
    EXPECT_TRUE(ini.readBool("Main", "language", false));
    EXPECT_TRUE(ini.readBool("Main", "bad", true));
    EXPECT_FALSE(ini.readBool("Desktop1", "name", false));
    EXPECT_EQ(IniFile(dir / "NONE.INI").readString("Main", "language", "d"), "d");
}

// A value written in a Windows code page reads as its characters, never as replacement
// characters, and its bytes carry into another file unchanged; UTF-8 reads as UTF-8.
TEST(IniFile, ValuesInAWindowsCodePageKeepTheirBytes) {
    TempDir dir;
    writeText(dir / "L.INI", "[Main]\r\nPC_Version=2.1\xE9\r\nRelease_Date=\xB3\xE2\r\n"
                             "path=/d/caf\xC3\xA9\r\n");
    const IniFile from(dir / "L.INI");
    EXPECT_EQ(from.readString("Main", "PC_Version", ""), QString::fromUtf8("2.1\u00e9"));
    EXPECT_EQ(from.readString("Main", "path", ""), QString::fromUtf8("/d/caf\u00e9"));
    EXPECT_FALSE(from.readString("Main", "Release_Date", "").contains(QChar::ReplacementCharacter));
    EXPECT_EQ(from.readBytes("Main", "missing", "d"), "d");

    IniFile to(dir / "P.INI");
    for (const char* key : {"PC_Version", "Release_Date"})
        ASSERT_TRUE(to.writeBytes("Main", key, from.readBytes("Main", key, {})));
    EXPECT_EQ(fileText(dir / "P.INI"), "[Main]\r\nPC_Version=2.1\xE9\r\nRelease_Date=\xB3\xE2\r\n");
    EXPECT_FALSE(to.writeBytes("Main", "bad", "a\nb"));
}

TEST(IniFile, WritesChangeOnlyTheirLineAndKeepEverythingElse) {
    TempDir dir;
    writeText(dir / "QVT.INI", kSettings);
    IniFile ini(dir / "QVT.INI");
    EXPECT_TRUE(ini.writeString("MAIN", "LAUNCHERPATH", "D:\\new\\path"));
    EXPECT_TRUE(ini.writeInteger("Main", "launcherfileload", 1));
    EXPECT_TRUE(ini.writeString("Desktop2", "form1_name", "F02_04"));
    EXPECT_TRUE(ini.writeBool("desktop1", "restore", true));
    EXPECT_EQ(fileText(dir / "QVT.INI"), "; written by the launcher\r\n"
                                         "[Main]\r\n"
                                         "language=1\r\n"
                                         "launcherpath=D:\\new\\path\r\n"
                                         "  Count = 0x1F \r\n"
                                         "bad=12a\r\n"
                                         "quoted=\"  padded \"\r\n"
                                         "empty=\r\n"
                                         "launcherfileload=1\r\n"
                                         "\r\n"
                                         "[Desktop1]\r\n"
                                         "name=Front desk\r\n"
                                         "restore=1\r\n"
                                         "\r\n"
                                         "[Desktop2]\r\n"
                                         "form1_name=F02_04\r\n");
    EXPECT_EQ(ini.readString("Main", "launcherpath", ""), "D:\\new\\path");
    // Only the file itself is left behind: the save went through a temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(IniFile, AFileThatCannotBeSavedIsLeftAsItWas) {
    TempDir dir;
    IniFile fresh(dir / "NEW.INI");
    EXPECT_TRUE(fresh.writeString("Main", "language", "2"));
    EXPECT_EQ(fileText(dir / "NEW.INI"), "[Main]\r\nlanguage=2\r\n");
    // A line break would start lines of its own (here a key the user never set): nothing goes.
    EXPECT_FALSE(fresh.writeString("Main", "launcherfile", "/db/a\nautosave=1\nb.USR"));
    EXPECT_FALSE(fresh.writeString("Main", "defaultfile", "/db/a\r[Desktop1]"));
    EXPECT_EQ(fileText(dir / "NEW.INI"), "[Main]\r\nlanguage=2\r\n");

    IniFile nowhere(dir / "missing-folder" / "QVT.INI");
    EXPECT_FALSE(nowhere.writeString("Main", "language", "1"));
    EXPECT_EQ(nowhere.readInteger("Main", "language", 0), 0);
}

// An install whose folder the user cannot write may hold a settings file the user can: it is
// written in place, and a write that does not fit (past the file-size limit) leaves it whole.
// Where neither can be written, the write fails and the file stays as it was.
// A folder whose name is no text holds its settings like any other.
TEST(IniFile, SettingsAreWrittenWhereverTheFileItselfMayBe) {
    namespace fs = std::filesystem;
    TempDir dir;
    openToEveryone(dir.path());
    const fs::path folder = dir / "inst\xE9";
    fs::create_directory(folder);
    const fs::path writable = folder / "QVT.INI";
    const fs::path readOnly = folder / "OTHER.INI";
    writeText(writable, "[Main]\r\nlanguage=1\r\n");
    writeText(readOnly, "[Main]\r\nlanguage=1\r\n");
    const auto rw = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                    fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
    fs::permissions(writable, rw);
    fs::permissions(readOnly,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    openToEveryone(folder, false);

    const std::optional<bool> asUser = asUnprivilegedUser([&] {
        IniFile inPlace(writable), refused(readOnly), fresh(folder / "NEW.INI");
        const bool written = inPlace.writeString("Main", "language", "2") &&
                             inPlace.readInteger("Main", "language", 0) == 2;
        const std::string before = fileText(writable);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit unlimited = limit;
        limit.rlim_cur = before.size();
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool tooLong = !inPlace.writeString("Main", "language", QString(100, '3'));
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
        return written && tooLong && fileText(writable) == before &&
               !refused.writeString("Main", "language", "2") &&
               !fresh.writeString("Main", "language", "2");
    });
    openToEveryone(folder);
    // Any user: a file saved through a new file keeps its mode.
    IniFile ini(writable);
    EXPECT_TRUE(ini.writeString("Main", "autosave", "1"));
    EXPECT_EQ(fs::status(writable).permissions(), rw);
    EXPECT_EQ(ini.readInteger("Main", "autosave", 0), 1);
    if (!asUser) GTEST_SKIP() << "no unprivileged user to write the settings as";
    EXPECT_TRUE(*asUser);
    EXPECT_EQ(fileText(writable), "[Main]\r\nlanguage=2\r\nautosave=1\r\n");
    EXPECT_EQ(fileText(readOnly), "[Main]\r\nlanguage=1\r\n");
    EXPECT_FALSE(fs::exists(folder / "NEW.INI"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2) << "no file left beside";
}

// A settings file the user may not write is refused, also in a folder where a new file could take
// its place, as the write in place is refused; the file stays as it was.
TEST(IniFile, AFileTheUserMayNotWriteIsRefusedInAWritableFolder) {
    namespace fs = std::filesystem;
    TempDir dir;
    openToEveryone(dir.path());
    const fs::path readOnly = dir / "RO.INI";
    writeText(readOnly, "[Main]\r\nlanguage=1\r\n");
    fs::permissions(readOnly,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::optional<bool> written =
        asUnprivilegedUser([&] { return IniFile(readOnly).writeString("Main", "language", "2"); });
    if (!written) GTEST_SKIP() << "no unprivileged user to write the settings as";
    EXPECT_FALSE(*written);
    EXPECT_EQ(fileText(readOnly), "[Main]\r\nlanguage=1\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1) << "no file left beside";
}

// Bytes (a path) read back as written, also those the reading would trim or unquote; a text keeps
// the plain rule, and a plain value is written as it is.
TEST(IniFile, BytesReadBackExactly) {
    TempDir dir;
    IniFile ini(dir / "A.INI");
    const struct {
        QByteArray value;
        std::string line; // as the file holds it
    } cases[] = {
        {"/db/a b.USR", "file=/db/a b.USR"},
        {"/db/x.USR ", "file=\"/db/x.USR \""},
        {"/db/x.USR\t", "file=\"/db/x.USR\t\""},
        {" lead.USR", "file=\" lead.USR\""},
        {"\"q.USR\"", "file=\"\"q.USR\"\""},
        {"'q.USR'", "file=\"'q.USR'\""},
        {"", "file="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(ini.writeBytes("Main", "file", c.value));
        EXPECT_EQ(ini.readBytes("Main", "file", "?"), c.value);
        EXPECT_EQ(fileText(dir / "A.INI"), "[Main]\r\n" + c.line + "\r\n");
    }
    ASSERT_TRUE(ini.writeString("Main", "file", " padded "));
    EXPECT_EQ(fileText(dir / "A.INI"), "[Main]\r\nfile= padded \r\n");
    EXPECT_EQ(ini.readString("Main", "file", "?"), "padded");
}

} // namespace
