// The Options window: its settings, the start-up load (the launcher's hand-over, or the default
// file with the default desktop), and the texts it and a load give the About box.
#include "shell/optionForm.h"

#include "dbimage/dbFile.h"
#include "platform/controls.h"
#include "shell/aboutBox.h"
#include "shell/mainForm.h"
#include "shell/settingsFile.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/shell/openingFixture.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Reads a key from the settings file's main section and gives "<missing>" when the key is absent,
// so a test can tell an absent key from one written empty.
QString mainSetting(const char* key) {
    return settingsFile().readString(kMainSection, QString::fromLatin1(key), "<missing>");
}

// The native narrow string of the path, with its bytes unchanged on POSIX; it is the form the
// settings text and CurrentFilePath are compared in.
std::string path(const fs::path& p) { return p.string(); }

} // namespace

// Each edition's launcher hand-over is loaded even though the settings also ask for the default
// file and window restoring. OTHER.USR is never written, so only the hand-over could have loaded.
TEST(StartupLoad, LoadsTheHandedOverSampleOfEachEditionAndClearsTheHandOver) {
    struct Case {
        Edition edition;
        const char* title;
    };
    // Each title ends in " [" and the test appends the path and "]". For RIZO the caption is
    // "QVT-RIZO Hotel Offline Admin . [<dir>/SAMPLE.USR]".
    const Case cases[] = {
        {Edition::VOZU, "QVT-RIZOX Hotel Offline Admin . ["},
        {Edition::RIZO, "QVT-RIZO Hotel Offline Admin . ["},
        {Edition::MUZO, "QVT-MUZO Hotel Offline Admin . ["},
        {Edition::Office, "QVT-KAZU Offline Admin. ["},
        {Edition::OKAZU, "QVT-KAZU Hotel Offline Admin. ["},
    };
    // One folder serves every case, and each case removes its sample at the end, so each load
    // finds only that case's file.
    TempDir files;
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        const fs::path sample = files / "SAMPLE.USR";
        writeSampleDbFile(c.edition, sample);
        // The hand-over wins over the default file and its desktop.
        TestShell shell(c.edition, "launcherfileload=1\r\nlauncherfile=" + path(sample) +
                                       "\r\ndefaultfileload=1\r\ndefaultfile=" +
                                       path(files / "OTHER.USR") + "\r\nrestorewindow=1\r\n");
        // A failed load ends the whole test here, since the checks below read the loaded session.
        ASSERT_TRUE(DbLoaded());
        EXPECT_EQ(dbSession().CurrentFilePath, path(sample));
        // A current sample is not marked as an old, read-only file.
        EXPECT_FALSE(dbSession().OldDbReadOnly);
        EXPECT_EQ(shell.main->caption(), c.title + QString::fromStdString(path(sample)) + "]");
        EXPECT_EQ(shell.main->Edit_Nation->text(), "United Kingdom");
        EXPECT_EQ(shell.main->Edit_SiteName->text(), sampleSiteName(c.edition));
        // Only a non-empty caption is checked here, not its text.
        EXPECT_FALSE(shell.main->Panel_KEVX->caption().isEmpty());
        // After the load the hand-over is written back as cleared: the flag becomes "0" and the
        // path becomes empty.
        EXPECT_EQ(mainSetting("launcherfileload"), "0");
        EXPECT_EQ(mainSetting("launcherfile"), "");
        // No window-restoring report is logged, although restorewindow=1 and the default file is
        // also enabled.
        EXPECT_TRUE(shell.logFrom("Windows restoring").isEmpty());
        fs::remove(sample);
    }
}

// Without any settings nothing loads and nothing is logged. The hand-over keys are still written,
// since "<missing>" is not what comes back.
TEST(StartupLoad, FirstStartLoadsNothingAndLogsNoError) {
    TestShell shell;
    EXPECT_FALSE(DbLoaded());
    EXPECT_TRUE(shell.logLines().isEmpty());
    EXPECT_EQ(mainSetting("launcherfileload"), "0");
    EXPECT_EQ(mainSetting("launcherfile"), "");
    EXPECT_EQ(shell.main->caption(), "QVT-RIZOX Hotel Offline Admin. [...]");
}

// The default file loads when the hand-over flag is off. Its saved desktop is reopened only when
// restorewindow=1.
TEST(StartupLoad, DefaultFileWithAndWithoutItsDesktop) {
    TempDir files;
    const fs::path file = files / "DEFAULT.USR";
    writeFile(file, makeImage(Edition::VOZU));
    const std::string load =
        "launcherfileload=0\r\ndefaultfileload=1\r\ndefaultfile=" + path(file) + "\r\n";
    // Restored before the main window is first shown: where it was saved, its own height kept.
    const std::string desktop = "[defaultDesktop]\r\nform1_name=F02_04\r\nform1_left=4000\r\n"
                                "form1_top=30\r\nform1_width=320\r\nform1_height=0\r\n"
                                "form2_name=dblistForm\r\n";
    {
        // Without restorewindow the [defaultDesktop] section is ignored, so the file loads and no
        // screen opens.
        OpeningShell s(Edition::VOZU, load + desktop);
        EXPECT_TRUE(DbLoaded());
        EXPECT_TRUE(s.openScreens().isEmpty());
        EXPECT_TRUE(s.shell.logFrom("Windows restoring").isEmpty());
    }
    {
        OpeningShell s(Edition::VOZU, load + "restorewindow=1\r\n" + desktop);
        EXPECT_TRUE(DbLoaded());
        // The list is given front first, so dblistForm, saved as form2, ends in front of F02_04.
        EXPECT_EQ(s.openScreens(), QStringList({"dblistForm", "F02_04"}));
        Form* cos = s.shell.main->clientArea()->findForm("F02_04");
        // The saved height of 0 is not applied: F02_04 keeps its own 300, while left, top and
        // width take the saved 4000, 30 and 320.
        EXPECT_EQ(QRect(cos->left(), cos->top(), cos->width(), cos->height()),
                  QRect(4000, 30, 320, 300));
        EXPECT_EQ(s.shell.logLines().last(), "[Message] Windows restoring process is completed.");
        // The completion line is the last one in the log, and it is navy.
        EXPECT_EQ(s.shell.logColour(int(s.shell.logLines().size()) - 1), kNavy);
    }
    // No file loaded, by the options or by a failed load: screens restored over no image would
    // store nothing behind "Update OK".
    const std::string missing =
        "launcherfileload=0\r\ndefaultfileload=1\r\ndefaultfile=" + path(files / "MISSING.USR") +
        "\r\n";
    // There are two ways to have no image: no load asked for, or a default file that does not
    // exist. In both, restoring is refused with the same single message box, which the script
    // expects.
    for (const std::string& settings : {std::string("launcherfileload=0\r\n"), missing}) {
        OpeningShell s(Edition::VOZU, settings + "restorewindow=1\r\n" + desktop,
                       [](ScriptedDialogs& dialogs) { dialogs.expectMessage(); });
        EXPECT_FALSE(DbLoaded());
        // This is the only dialog; the failed load of MISSING.USR shows no box of its own.
        EXPECT_EQ(s.shell.dialogs.texts(),
                  QStringList({"Data file is not loaded. Windows restoring is cancelled."}));
        EXPECT_TRUE(s.openScreens().isEmpty());
        EXPECT_TRUE(s.shell.logFrom("Windows restoring").isEmpty());
    }
}

// "-" is a file's name here, not the load's cue to ask for one.
TEST(StartupLoad, AFileNamedDashIsLoadedWithoutAsking) {
    // Each route names a file "-". An empty transcript shows that no open-file dialog was raised,
    // and the first "File" log line is the open error for that name.
    for (const char* settings : {"launcherfileload=1\r\nlauncherfile=-\r\n",
                                 "launcherfileload=0\r\ndefaultfileload=1\r\ndefaultfile=-\r\n"}) {
        SCOPED_TRACE(settings);
        TestShell shell(Edition::VOZU, settings);
        EXPECT_TRUE(shell.dialogs.transcript().empty());
        EXPECT_EQ(shell.logFrom("File").value(0), "[Message] FileOpenForWrite error");
    }
}

// A path in the settings is its bytes: the file handed over, or the default file, whose name is no
// UTF-8 is the file loaded, and an Update that leaves the default file's field as shown keeps its
// bytes.
TEST(StartupLoad, FilesNamedInAnyBytesAreTheFilesLoaded) {
    // The folder and file names carry the byte 0xE9, which is not valid UTF-8 on its own.
    TempDir files;
    fs::create_directory(files / "caf\xE9");
    const fs::path file = files / "caf\xE9" / "S\xE9.USR";
    writeFile(file, makeImage(Edition::VOZU));
    for (const std::string& settings :
         {"launcherfileload=1\r\nlauncherfile=" + path(file) + "\r\n",
          "launcherfileload=0\r\ndefaultfileload=1\r\ndefaultfile=" + path(file) + "\r\n"}) {
        SCOPED_TRACE(settings);
        TestShell shell(Edition::VOZU, settings);
        // The load must find the file by its exact bytes; otherwise the checks below are
        // meaningless.
        ASSERT_TRUE(DbLoaded());
        EXPECT_EQ(dbSession().CurrentFilePath, path(file));
        // The caption decodes the name as UTF-8, so the stray byte shows as U+FFFD.
        EXPECT_TRUE(shell.main->caption().endsWith(QString::fromUtf8("S\uFFFD.USR]")));
        // Update with the Options window left as shown.
        shell.options->UpdateBtnClick();
        // The raw bytes are read back. Where the default file came from settings, the shown text
        // is lossy, yet the original bytes are kept. In the hand-over case, defaultfile is written
        // as empty rather than left missing.
        EXPECT_EQ(settingsFile().readBytes(kMainSection, "defaultfile", "<missing>"),
                  settings.find("defaultfile") != std::string::npos
                      ? QByteArray::fromStdString(path(file))
                      : QByteArray());
    }
}

// Each System and Hotel pair picks the main caption, the About box texts and c1's item. c1 shows
// -1 for 84 and 616, and OfficePanel shows the Version text only for 100 and 300.
TEST(OptionWindow, RefreshShowsTheSystemsNamesAndTheVersions) {
    struct Case {
        const char* settings;
        const char* title;
        const char* system;
        const char* product;
        const char* edition;
        int listItem;
    };
    const Case cases[] = {
        {"System=100\r\nHotel=1\r\n", "QVT-MUZO Hotel Offline Admin . [...]", "QVT TovaspireMUZO",
         "TovaspireMUZO version 2.1", "Ed", 1},
        {"System=300\r\nHotel=0\r\n", "QVT-RIZO Offline Admin. [...]", "QVT TovaspireRIZO",
         "TovaspireRIZO version 2.1", "Ed", 2},
        {"System=84\r\nHotel=1\r\n", "ORVA BIJU Offline Admin. [...]", "ORVA BIJU Tovaspire",
         "TovaspireBiju version 2.1", "", -1},
        {"System=616\r\nHotel=1\r\n", "QVT-KAZU Hotel Offline Admin. [...]", "QVT TovaspireKAZU",
         "TovaspireKAZU version 2.1", "", -1},
        // Missing, the settings name the program's own model and edition.
        {"", "QVT-RIZOX Hotel Offline Admin. [...]", "QVT TovaspireVOZU",
         "TovaspireVOZU version 2.1", "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // Every case shares these version keys. PCVer_Panel joins PC_Version and Release_Date with
        // one space.
        TestShell shell(Edition::VOZU, std::string(c.settings) +
                                           "MP_Version=3.8Aa\r\nPC_Version=2.1\r\n"
                                           "Release_Date=2024-05-01\r\nVersion=Ed\r\n");
        EXPECT_EQ(shell.main->caption(), c.title);
        EXPECT_EQ(shell.main->PCVer_Panel->caption(), "2.1 2024-05-01");
        EXPECT_EQ(shell.about->systemnamePanel->caption(), c.system);
        EXPECT_EQ(shell.about->Panel600_1->caption(), c.product);
        EXPECT_EQ(shell.about->Panel600_2->caption(), "Support only MP version 3.8Aa");
        EXPECT_EQ(shell.about->OfficePanel->caption(), c.edition);
        EXPECT_EQ(shell.options->c1->itemIndex(), c.listItem);
    }
}

TEST(OptionWindow, AboutTextsBeforeAndAfterALoadAndEnterClosesIt) {
    // Before a load, the About box follows the settings' System=616 even though the shell runs the
    // RIZO edition.
    TestShell shell(Edition::RIZO, "System=616\r\nPC_Version=2.1\r\n");
    EXPECT_EQ(shell.about->systemnamePanel->caption(), "QVT TovaspireKAZU");
    ASSERT_TRUE(shell.main->LoadDbFile(shell.putFile("A.USR", makeImage(Edition::RIZO))));
    // After the load, the system name follows the loaded file's edition, while the product line
    // still follows the settings.
    EXPECT_EQ(shell.about->systemnamePanel->caption(), "QVT TovaspireRIZO");
    EXPECT_EQ(shell.about->Panel600_1->caption(), "TovaspireKAZU version 2.1");

    // Enter closes it as "OK" does.
    shell.about->showForm();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key at once, so the visibility check that follows sees its effect.
    QCoreApplication::sendEvent(shell.about, &enter);
    EXPECT_FALSE(shell.about->formVisible());
}

// Versions from the settings file show every "&" as written, in the About box and beside the
// main window's title panels.
TEST(OptionWindow, VersionsShowTheirAmpersands) {
    // Each version text holds "&". A doubled "&&" stays doubled, so none of them is read as a
    // shortcut marker.
    TestShell shell(Edition::VOZU, "System=600\r\nPC_Version=R&D\r\nRelease_Date=A&&B\r\n"
                                   "MP_Version=3&8\r\n");
    EXPECT_EQ(shell.about->Panel600_1->shownText(), "TovaspireVOZU version R&D");
    EXPECT_EQ(shell.about->Panel600_2->shownText(), "Support only MP version 3&8");
    EXPECT_EQ(shell.main->PCVer_Panel->shownText(), "R&D A&&B");
}

// Starts from Hotel=1, language=2, restorewindow=1 and defaultfileload=1, then checks what each
// Update stores.
TEST(OptionWindow, UpdateWritesEveryOptionAndKeepsWhatItCannotTell) {
    TestShell shell(Edition::VOZU, "Hotel=1\r\nlanguage=2\r\nrestorewindow=1\r\n"
                                   "defaultfileload=1\r\n");
    ToptionForm* options = shell.options;
    options->showForm(); // Refresh
    EXPECT_EQ(options->c2->itemIndex(), -1) << "the combo box offers \"Office\" only";
    EXPECT_TRUE(options->hotelEdition);
    EXPECT_EQ(options->c7->itemIndex(), 2);

    const QString title = shell.main->caption();
    options->c3->setChecked(false);
    // With default-file loading unchecked, restoring is refused: restorewindow stays "1" while
    // defaultfileload is stored as "0".
    options->c5->setChecked(false); // restoring needs the default file: refused, the rest written
    options->c6->setChecked(true);
    options->defaultFileEdit->setText("/db/DEFAULT.USR");
    options->c7->setItemIndex(1);
    options->c1->setItemIndex(2);
    // One message box is scripted for that refusal.
    shell.dialogs.expectMessage();
    options->UpdateBtnClick();
    EXPECT_EQ(shell.dialogs.texts().last(),
              "First of all, you should be checked the Defalut File Loading");
    EXPECT_EQ(mainSetting("System"), "300");
    // c2 shows no item, so Update cannot tell the edition and keeps Hotel as stored.
    EXPECT_EQ(mainSetting("Hotel"), "1");
    EXPECT_TRUE(options->hotelEdition);
    EXPECT_EQ(mainSetting("Arrangement"), "0");
    EXPECT_EQ(mainSetting("restorewindow"), "1");
    EXPECT_EQ(mainSetting("defaultfileload"), "0");
    EXPECT_EQ(mainSetting("autosave"), "1");
    EXPECT_TRUE(options->autoSave);
    EXPECT_EQ(mainSetting("defaultfile"), "/db/DEFAULT.USR");
    // c7's item 1 stores language "1", replacing the 2 the settings began with.
    EXPECT_EQ(mainSetting("language"), "1");
    // Storing System=300 does not change the main window's caption.
    EXPECT_EQ(shell.main->caption(), title);

    options->c2->setItemIndex(0);
    options->c4->setChecked(false);
    options->c1->setItemIndex(-1);
    options->UpdateBtnClick();
    EXPECT_EQ(mainSetting("Hotel"), "0");
    EXPECT_FALSE(options->hotelEdition);
    EXPECT_EQ(mainSetting("restorewindow"), "0");
    // With c1 showing no item, System is stored as "24".
    EXPECT_EQ(mainSetting("System"), "24");
    // A language the list cannot show stays as stored.
    options->c7->setItemIndex(-1);
    options->UpdateBtnClick();
    EXPECT_EQ(mainSetting("language"), "1");
    // The language held in the window stays 1 along with the stored value.
    EXPECT_EQ(options->language, 1);

    // "...": the chosen file goes into the edit; cancelling is logged.
    shell.dialogs.expectOpenFile("/db/CHOSEN.USR").expectOpenFile(std::nullopt);
    options->SpeedButton1Click();
    EXPECT_EQ(options->defaultFileEdit->text(), "/db/CHOSEN.USR");
    EXPECT_EQ(shell.dialogs.transcript().back().file.defaultExt, "USR");
    options->SpeedButton1Click();
    // Cancelling leaves the edit holding the earlier choice.
    EXPECT_EQ(options->defaultFileEdit->text(), "/db/CHOSEN.USR");
    EXPECT_EQ(shell.logLines().last(), "[Message] OpenDialog cancelled.");
    options->CloseBtnClick();
    EXPECT_FALSE(options->formVisible());
}

// The settings path is placed under a folder that does not exist, so Update cannot write it.
TEST(OptionWindow, UpdateReportsASettingsFileItCannotWrite) {
    TestShell shell(Edition::VOZU);
    ToptionForm* options = shell.options;
    setSettingsFilePath(shell.dir() / "missing" / "program.INI");
    options->c6->setChecked(true);
    options->UpdateBtnClick();
    ASSERT_FALSE(shell.logLines().isEmpty());
    EXPECT_EQ(shell.logLines().last(), "[Message] FileWrite error");
    // The write failure is the last log line, in red.
    EXPECT_EQ(shell.logColour(int(shell.logLines().size()) - 1), kRed);
    EXPECT_FALSE(options->autoSave) << "the exit would save on an option never stored";
    // Update does not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(shell.dir() / "missing"));
}
