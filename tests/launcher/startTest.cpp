// Edition paths, starting an edition with its settings hand-over, the running test and the close
// question.
#include "dbimage/dbFile.h"
#include "platform/iniFile.h"
#include "platform/system.h"
#include "tests/launcher/fakeInstall.h"
#include "tests/support/scriptedDialogs.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(EditionProgramPath, FollowsTheEditionTable) {
    const fs::path f = "/opt/qvt";
    const std::vector<fs::path> expected = {
        "/opt/qvt/QVT-KAZU/OfflineQVTAdmin",  "/opt/qvt/QVT-KAZU/TovaspireKAZU_Hotel",
        "/opt/qvt/QVT-MUZO/OfflineQVTAdmin",  "/opt/qvt/QVT-MUZO/TovaspireMUZO_Hotel",
        "/opt/qvt/QVT-RIZO/OfflineQVTAdmin",  "/opt/qvt/QVT-RIZO/TovaspireRIZO_Hotel",
        "/opt/qvt/QVT-VOZU/OfflineQVTAdmin",  "/opt/qvt/QVT-VOZU/TovaspireVOZU_Hotel",
        "/opt/qvt/ORVA BIJU/OfflineQVTAdmin",
    };
    for (EditionIndex i = 0; i < kLauncherEditions; ++i)
        EXPECT_EQ(EditionProgramPath(f, i), expected[size_t(i)]) << i;
    EXPECT_EQ(EditionProgramPath(f, -1), "");
    EXPECT_EQ(EditionProgramPath(f, 9), "");
    EXPECT_EQ(EditionProgramPath({}, 0), "/QVT-KAZU/OfflineQVTAdmin");
    EXPECT_EQ(settingsFileOf(expected[8]), "/opt/qvt/ORVA BIJU/OfflineQVTAdmin.INI");
    EXPECT_EQ(settingsFileOf("/opt/q.t/Launcher.exe"), "/opt/q.t/Launcher.INI");
}

TEST(StartEdition, AnEditionNotInstalledSaysSoWritesNothingAndBlocksNothing) {
    FakeInstall install;
    Launcher launcher(install.launcherProgram());
    launcher.readSettings();
    const QStringList messages = {
        "The TovaspireKAZU isn't installed.",        "The TovaspireKAZU Hotel isn't installed.",
        "The TovaspireMUZO Office isn't installed.", "The TovaspireMUZO Hotel isn't installed.",
        "The TovaspireRIZO Office isn't installed.", "The TovaspireRIZO Hotel isn't installed.",
        "The TovaspireVOZU Office isn't installed.", "The TovaspireVOZU Hotel isn't installed.",
        "The Tovaspire ORVA BIJU isn't installed.",
    };
    {
        ScriptedDialogs script;
        for (EditionIndex i = 0; i < kLauncherEditions; ++i) {
            script.expectMessage();
            launcher.StartEdition(i, "/data/A.USR");
            EXPECT_FALSE(install.hasSettings(i)) << i;
        }
        EXPECT_EQ(script.texts(), messages);
    }
    EXPECT_EQ(launcher.rememberedProcessId(), 0);
    install.install(7);
    launcher.StartEdition(7);
    EXPECT_TRUE(launcher.startedProgramRuns());
    EXPECT_TRUE(endStarted(launcher));
}

TEST(StartEdition, WritesTheStartKeysThenRunsOneProgramAtATime) {
    FakeInstall install;
    install.writeLauncherIni({"PC_Version=V2.3", "Release_Date=2024/05/01", "Directory="});
    const auto vozu = install.install(7);
    install.install(3);
    fs::create_directories(install.root() / "work");
    setCurrentFolder(install.root() / "work");
    Launcher launcher(install.launcherProgram());
    launcher.readSettings();

    launcher.StartEdition(7);
    ASSERT_TRUE(launcher.startedProgramRuns());
    const long first = launcher.rememberedProcessId();
    EXPECT_EQ(commandLineOf(first), vozu.string() + '\0');
    EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(first) + "/cwd"),
              install.root() / "work");
    EXPECT_EQ(install.settingsLines(7),
              QStringList({"[Main]", "launcherpath=" + install.folder(), "PC_Version=V2.3",
                           "Release_Date=2024/05/01"}));

    {
        ScriptedDialogs script;
        script.expectMessage().expectMessage();
        launcher.StartEdition(3); // another edition
        launcher.StartEdition(7); // the same one
        EXPECT_EQ(script.texts()[0], "The Tovaspire of other system is already executed. Please "
                                     "terminate the Other Tovaspire!");
        EXPECT_EQ(script.texts()[1], script.texts()[0]);
    }
    EXPECT_FALSE(install.hasSettings(3));
    EXPECT_EQ(launcher.rememberedProcessId(), first);

    {
        ScriptedDialogs script;
        script.expectConfirm(false);
        EXPECT_FALSE(launcher.FormCloseQuery());
        EXPECT_EQ(script.texts(),
                  QStringList({"The Tovaspire of some QVT-System is actived. Can you exit?"}));
    }
    EXPECT_TRUE(launcher.startedProgramRuns());
    EXPECT_TRUE(endStarted(launcher));
    EXPECT_FALSE(launcher.startedProgramRuns());
    EXPECT_TRUE(launcher.FormCloseQuery()); // nothing runs: no question

    launcher.StartEdition(7);
    EXPECT_TRUE(launcher.startedProgramRuns());
    EXPECT_NE(launcher.rememberedProcessId(), first);
    EXPECT_TRUE(endStarted(launcher));
}

TEST(StartEdition, AProgramThatEndedBlocksNothingAndClosingAsksNothing) {
    FakeInstall install;
    install.install(8); // the folder with a blank in its name
    install.install(5);
    Launcher launcher(install.launcherProgram());
    launcher.readSettings();
    launcher.StartEdition(8);
    ASSERT_TRUE(launcher.startedProgramRuns());
    kill(pid_t(launcher.rememberedProcessId()), SIGKILL);
    // Collected as it ends, not left a zombie until the next start asks about it.
    EXPECT_TRUE(collectedSoon(pid_t(launcher.rememberedProcessId())));
    ASSERT_TRUE(seenEnded(launcher));
    EXPECT_TRUE(launcher.FormCloseQuery());
    launcher.StartEdition(5);
    EXPECT_TRUE(launcher.startedProgramRuns());
    EXPECT_TRUE(endStarted(launcher));
}

// The hand-over is written before the running test: a file opened while another program runs is
// loaded at the chosen program's next start, however it is started.
TEST(StartEdition, AFileIsHandedOverBeforeTheRunningTest) {
    FakeInstall install;
    install.writeLauncherIni({"PC_Version=V2.3", "Release_Date=R1"});
    install.install(0);
    install.install(6);
    Launcher launcher(install.launcherProgram());
    launcher.readSettings();

    launcher.StartEdition(0, "/db/KAZU A.USR");
    ASSERT_TRUE(launcher.startedProgramRuns());
    const QStringList handedOver = {"[Main]",
                                    "launcherfileload=1",
                                    "launcherfile=/db/KAZU A.USR",
                                    "launcherpath=" + install.folder(),
                                    "PC_Version=V2.3",
                                    "Release_Date=R1"};
    EXPECT_EQ(install.settingsLines(0), handedOver);
    // The four office editions share one program name; each has its own settings file.
    EXPECT_FALSE(install.hasSettings(6));
    {
        ScriptedDialogs script;
        script.expectMessage().expectMessage();
        launcher.StartEdition(0, "/db/B.USR");
        launcher.StartEdition(6, "/db/C.USR");
        EXPECT_EQ(script.texts()[1], QString::fromLatin1(kAlreadyRunningMessage));
    }
    QStringList secondFile = handedOver;
    secondFile[2] = "launcherfile=/db/B.USR";
    EXPECT_EQ(install.settingsLines(0), secondFile);
    // Refused as running: the hand-over waits, without the start keys.
    EXPECT_EQ(install.settingsLines(6),
              QStringList({"[Main]", "launcherfileload=1", "launcherfile=/db/C.USR"}));
    EXPECT_TRUE(endStarted(launcher));
}

// An install from Windows may spell the settings files ".ini": the launcher reads and writes its
// own and the program's under that name, and carries the version and date byte for byte, also
// in a Windows code page.
TEST(LauncherSettings, FilesFoundInAnyCaseAndValuesCarriedByteForByte) {
    FakeInstall install;
    {
        std::ofstream ini(install.root() / "Launcher.ini", std::ios::binary);
        ini << "[Main]\r\nPC_Version=V2.3\xE9\r\nRelease_Date=2024 \xB3\xE2\r\n";
    }
    const fs::path vozu = install.install(7);
    {
        std::ofstream ini(fs::path(vozu).replace_extension(".ini"), std::ios::binary);
        ini << "[Main]\r\nlanguage=2\r\n";
    }
    Launcher launcher(install.launcherProgram());
    launcher.readSettings();
    EXPECT_EQ(pcVersionCaption(launcher.settings()), QString::fromUtf8("(Ver. V2.3\u00e9)"));

    launcher.StartEdition(7);
    ASSERT_TRUE(endStarted(launcher));
    launcher.saveDirectory("/srv/db");
    auto bytesOf = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(bytesOf(install.root() / "QVT-VOZU" / "TovaspireVOZU_Hotel.ini"),
              "[Main]\r\nlanguage=2\r\nlauncherpath=" + install.root().string() +
                  "\r\nPC_Version=V2.3\xE9\r\nRelease_Date=2024 \xB3\xE2\r\n");
    EXPECT_EQ(IniFile(install.root() / "Launcher.ini").readString("Main", "Directory", "?"),
              "/srv/db");
    for (const fs::path& folder : {install.root(), install.root() / "QVT-VOZU"})
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_NE(entry.path().extension(), ".INI") << entry.path() << " written beside";
}

// An install under a folder whose name is no UTF-8, with a model folder spelt in lower case, and
// a current folder whose name is no UTF-8 either: the launcher reads its settings, finds and
// starts the program in that current folder, and hands over its folder's bytes.
TEST(LauncherSettings, AnInstallIsFoundWhateverItsFoldersAreNamed) {
    FakeInstall install("odd\xE9/inst");
    install.writeLauncherIni({"PC_Version=V9"});
    fs::rename(install.root() / "QVT-KAZU", install.root() / "qvt-kazu");
    const fs::path kazu = install.install(0);
    EXPECT_EQ(kazu, install.root() / "qvt-kazu" / "OfflineQVTAdmin");
    const fs::path work = install.root() / "work\xE9";
    fs::create_directories(work);
    setCurrentFolder(work);
    Launcher launcher(install.launcherProgram());
    launcher.readSettings();
    EXPECT_EQ(pcVersionCaption(launcher.settings()), "(Ver. V9)");
    launcher.StartEdition(0, install.root() / "db\xE9.USR");
    ASSERT_TRUE(launcher.startedProgramRuns());
    EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(launcher.rememberedProcessId()) + "/cwd"),
              work);
    std::ifstream settings(install.root() / "qvt-kazu" / "OfflineQVTAdmin.INI", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(settings), {}),
              "[Main]\r\nlauncherfileload=1\r\nlauncherfile=" + install.root().string() +
                  "/db\xE9.USR\r\nlauncherpath=" + install.root().string() +
                  "\r\nPC_Version=V9\r\nRelease_Date=\r\n");
    EXPECT_TRUE(endStarted(launcher));
}

// A settings key that cannot be written says so: the listed folder and the start keys (the
// program still starts, with the keys of its last start).
TEST(LauncherSettings, AKeyThatCannotBeWrittenSaysSo) {
    FakeInstall install;
    install.install(7);
    Launcher launcher(install.launcherProgram());
    launcher.readSettings();
    // A folder stands in the place of each settings file.
    fs::create_directory(install.root() / "Launcher.INI");
    fs::create_directory(install.root() / "QVT-VOZU" / "TovaspireVOZU_Hotel.INI");
    ScriptedDialogs script;
    script.expectMessage().expectMessage();
    launcher.saveDirectory("/srv/db");
    launcher.StartEdition(7);
    EXPECT_EQ(script.texts(), QStringList({"FileWrite error", "FileWrite error"}));
    EXPECT_TRUE(endStarted(launcher));
}

TEST(LauncherSettings, ReadAsWrittenWithTheListedFolderDefaults) {
    FakeInstall install;
    const fs::path f = install.root();
    struct Case {
        QStringList lines;
        fs::path directory;
    };
    const Case cases[] = {
        {{}, f},
        {{"Directory="}, f / "Data"},
        {{"directory=/srv/db files"}, "/srv/db files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(' ').toStdString());
        install.writeLauncherIni(c.lines);
        Launcher launcher(install.launcherProgram());
        launcher.readSettings();
        EXPECT_EQ(launcher.folder(), f);
        EXPECT_EQ(launcher.settings().directory, c.directory);
        EXPECT_EQ(pcVersionCaption(launcher.settings()), "(Ver. )");
    }

    // The install's DB folder in another case is found; a folder the user set is kept as set.
    fs::create_directory(install.root() / "data");
    const Case spelt[] = {
        {{"Directory="}, f / "data"},
        {{"Directory=" + install.folder() + "/DATA"}, f / "DATA"},
    };
    for (const Case& c : spelt) {
        SCOPED_TRACE(c.lines.join(' ').toStdString());
        install.writeLauncherIni(c.lines);
        Launcher launcher(install.launcherProgram());
        launcher.readSettings();
        EXPECT_EQ(launcher.settings().directory, c.directory);
    }

    install.writeLauncherIni({"PC_Version= 1.2b", "IPQVT_Version=3.8A", "QVTKAZU_Version=2.0",
                              "ORVABIJU_Version=1.1", "Release_Date=2024.05"});
    Launcher launcher(install.launcherProgram());
    launcher.readSettings();
    const LauncherSettings& s = launcher.settings();
    EXPECT_EQ(pcVersionCaption(s), "(Ver. 1.2b)");
    EXPECT_EQ(mpVersion1Caption(s), "(QVT-MUZO/RIZO/RIZOX:3.8A,");
    EXPECT_EQ(mpVersion2Caption(s), "QVT-KAZU: 2.0");
    EXPECT_EQ(mpVersion3Caption(s), "ORVA BIJU: 1.1)");
    EXPECT_EQ(s.releaseDate, "2024.05");

    launcher.saveDirectory("  /srv/db  ");
    EXPECT_EQ(launcher.settings().directory, "/srv/db");
    const IniFile ini(install.root() / "Launcher.INI");
    EXPECT_EQ(ini.readString("Main", "Directory", "?"), "/srv/db");
    EXPECT_EQ(ini.readString("Main", "IPQVT_Version", "?"), "3.8A");
}

} // namespace
