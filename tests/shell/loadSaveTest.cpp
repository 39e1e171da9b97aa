// Load File, Save File and the exit path through the main window's menus and dialogs.
#include "shell/mainForm.h"

#include "dbimage/dbFile.h"
#include "dbimage/dbHeader.h"
#include "dbimage/dbImage.h"
#include "platform/closeRequest.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "shell/aboutBox.h"
#include "shell/desktops.h"
#include "shell/optionForm.h"
#include "shell/settingsFile.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/qtPrint.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The three entries every successful load or save adds after its own message, in this order; tests
// append them with << to build a whole expected log.
const QStringList kArranged = {
    "[Message] __prot_pgm_stn_data bit area is arranged.",
    "[Message] __prot_pgm_col_data bit area is arranged.",
    "[Message] __prot_pgm_sys_data bit area is arranged.",
};

// Finds a menu item by its object name and clicks it, so the test runs the same slot the user's
// menu choice runs, dialogs included.
void clickItem(TmainForm* form, const char* name) { form->component<MenuItem>(name)->click(); }

// A screen standing open in the main window.
Form* openScreen(TmainForm* form, const QString& name) {
    // The screen is created inside the main window's client area, so it counts among the screens
    // that load, save and exit close; closing may delete it, so the returned pointer can dangle.
    return createForm<Form>(form->clientArea(), name);
}

// Returns the names of the screens still open in the client area, in the order forms() gives them.
QStringList openScreens(TmainForm* form) {
    // Screens that were just closed wait for deferred deletion; flushing those events first keeps
    // them out of the list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    for (Form* screen : form->clientArea()->forms())
        names << screen->name();
    return names;
}

} // namespace

// Each edition loads an image with a Korean nation code and a site name written in, then every
// place that shows the loaded file is checked.
TEST(LoadFile, ShowsTheFileInThePanelsTitleAndLog) {
    // Nation and site name at their absolute offsets; the site name fills its 24 bytes in RIZO.
    struct Case {
        Edition edition;
        // Absolute byte offsets of the big-endian nation code and of the site-name bytes; they
        // differ for each edition.
        size_t nationAt, siteAt;
        const char* site;
        const char* title;
        const char* system;
        // Expected caption of the About box's system name panel after the load.
        const char* about;
    };
    const Case cases[] = {
        {Edition::VOZU, 0x72141, 0x7214A, "GRAND HOTEL", "QVT-RIZOX Hotel Offline Admin . [",
         "QVT-RIZOX Hotel", "QVT TovaspireVOZU"},
        {Edition::RIZO, 0x27141, 0x2714A, "ABCDEFGHIJKLMNOPQRSTUVWX",
         "QVT-RIZO Hotel Offline Admin . [", "QVT-RIZO Hotel", "QVT TovaspireRIZO"},
        {Edition::MUZO, 0x862A, 0x8633, "M", "QVT-MUZO Hotel Offline Admin . [", "QVT-MUZO Hotel",
         "QVT TovaspireMUZO"},
        {Edition::Office, 0x2B7A, 0x2B83, "OFFICE", "QVT-KAZU Offline Admin. [", "QVT-KAZU Office",
         "QVT TovaspireKAZU"},
        {Edition::OKAZU, 0x2DBA, 0x2DC3, "", "QVT-KAZU Hotel Offline Admin. [", "QVT-KAZU Hotel",
         "QVT TovaspireKAZU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        TestShell shell(c.edition);
        HeaderSpec version36; // a version every edition knows
        version36.version = '6';
        Bytes image = makeImage(c.edition, version36);
        putBe16(image, c.nationAt, 0x82FF); // Korea
        // strlen leaves out the terminating NUL, so the bytes after the name stay as makeImage
        // wrote them.
        std::copy(c.site, c.site + std::strlen(c.site), image.begin() + c.siteAt);
        const QString path = shell.putFile("SITE.USR", image);
        // The answer is queued before the click; the open dialog the click raises returns this
        // path.
        shell.dialogs.expectOpenFile(path);
        clickItem(shell.main, "LoadFile1");

        // transcript().at(0) is the first dialog the click raised, the open dialog, and its
        // options record what the form asked for.
        const FileDialogOptions& asked = shell.dialogs.transcript().at(0).file;
        EXPECT_EQ(asked.defaultExt, "USR");
        EXPECT_EQ(asked.fileName, "*.usr");
        TmainForm* form = shell.main;
        ASSERT_TRUE(DbLoaded());
        // Each message follows a blank spacer entry: the file name, then the load result, then the
        // three arrangement entries.
        EXPECT_EQ(shell.logLines(),
                  QStringList({" ", "[Message] File name is [" + path + "].", " ",
                               "[Message] Data is loaded to memory successfully."})
                      << kArranged);
        // Log entry 1 (the file name) is black and entry 4 (the load result) is purple; entries 0
        // and 2 are spacers.
        EXPECT_EQ(shell.logColour(1), kBlack);
        EXPECT_EQ(shell.logColour(4), kPurple);
        EXPECT_EQ(form->StatusPanel->caption(), " Data is loaded to memory successfully.");
        // The MP version is the 13 bytes at image offset 16, read as Latin-1; Panel_KEVX shows the
        // same text.
        EXPECT_EQ(form->VersionLabel->caption(),
                  "Upload/Download PC Application version is "
                  "[PCAPP V2.10]. MP Version is [" +
                      QString::fromLatin1(reinterpret_cast<const char*>(&image[16]), 13) + "].");
        EXPECT_EQ(form->Panel_KEVX->caption(),
                  QString::fromLatin1(reinterpret_cast<const char*>(&image[16]), 13));
        EXPECT_EQ(form->Panel_system->caption(), c.system);
        EXPECT_EQ(shell.about->systemnamePanel->caption(), c.about);
        EXPECT_EQ(form->Edit_Nation->text(), "Korea");
        EXPECT_EQ(form->Edit_SiteName->text(), c.site);
        EXPECT_EQ(form->caption(), c.title + path + "]");
        // Of the five editions, only Office leaves hotelEdition false in the Options form.
        EXPECT_EQ(shell.options->hotelEdition, c.edition != Edition::Office);
    }
}

// A file's name is logged with a visible stand-in for a line break: each message stays one line.
TEST(LoadFile, ANameWithALineBreakIsLoggedOnOneLine) {
    TestShell shell;
    const QString path = shell.putFile("a\nb.USR", makeImage(Edition::VOZU));
    // loadFileAt is given the path directly, so no open-dialog answer is queued; SaveDbFile does
    // ask, so its answer is queued next.
    ASSERT_TRUE(shell.main->loadFileAt(path.toStdString()));
    shell.dialogs.expectSaveFile(path);
    ASSERT_TRUE(shell.main->SaveDbFile());
    const QStringList lines = shell.logLines();
    // Each entry must be a spacer or start with the message prefix; a raw line break in the logged
    // name would split a message, and its tail would fail this check.
    for (const QString& line : lines)
        EXPECT_TRUE(line == " " || line.startsWith("[Message] ")) << line.toStdString();
    // The expected text is built from shell.dir() and the name with U+240A where the line break
    // was.
    EXPECT_TRUE(lines.contains("[Message] " + QString::fromStdString(shell.dir().string()) +
                               QString::fromUtf8("/a\u240Ab.USR file is created.")));
}

TEST(LoadFile, NationNotInTheTableShowsTheFirstNation) {
    TestShell shell;
    Bytes image = makeImage(Edition::VOZU);
    // 0x1234 is not in the nation table, so the box falls back to the table's first entry.
    putBe16(image, 0x72141, 0x1234);
    ASSERT_TRUE(shell.main->LoadDbFile(shell.putFile("A.USR", image)));
    EXPECT_EQ(shell.main->Edit_Nation->text(), "America");
}

TEST(LoadFile, ClosesEveryScreenButTheDbFileListFirst) {
    TestShell shell;
    const QString path = shell.putFile("A.USR", makeImage(Edition::VOZU));
    openScreen(shell.main, "F02_04");
    openScreen(shell.main, "dblistForm");
    openScreen(shell.main, "F01_102");
    // Answers are used in the order the dialogs come: first the warning about closing windows,
    // then the open dialog.
    shell.dialogs.expectMessage().expectOpenFile(path);
    // Given "-", LoadDbFile asks for the file through the open dialog.
    ASSERT_TRUE(shell.main->LoadDbFile("-"));
    EXPECT_EQ(shell.dialogs.texts().at(0),
              "All opened windows will be closed except DB File List.");
    EXPECT_EQ(shell.logLines().mid(0, 2),
              QStringList({" ", "[Message] All active windows are closed except DB File List, "
                                "automatically."}));
    EXPECT_EQ(shell.logColour(1), kPurple);
    // F02_04 and F01_102 are closed; only dblistForm is left.
    EXPECT_EQ(openScreens(shell.main), QStringList({"dblistForm"}));

    // With only the DB File List open the load still says so; the list stays.
    shell.dialogs.expectMessage().expectOpenFile(path);
    // The second load warns again even though no other screen is open.
    ASSERT_TRUE(shell.main->LoadDbFile("-"));
    EXPECT_EQ(openScreens(shell.main), QStringList({"dblistForm"}));
}

TEST(LoadFile, RefusedOrCancelledLoadKeepsTheLoadedFile) {
    TestShell shell;
    TmainForm* form = shell.main;
    const QString own = shell.putFile("OWN.USR", makeImage(Edition::VOZU));
    ASSERT_TRUE(form->LoadDbFile(own));
    const QString title = form->caption();

    // A VOZU office file in the hotel edition.
    HeaderSpec office;
    // Only the edition digit differs from a normal VOZU image, and that alone makes the load
    // refuse the file.
    office.editionDigit = '0';
    const QString foreign = shell.putFile("OFFICE.USR", makeImage(Edition::VOZU, office));
    // For the refused file the open dialog comes first and then the message box.
    shell.dialogs.expectOpenFile(foreign).expectMessage();
    form->LoadFile_Click();
    EXPECT_EQ(shell.dialogs.texts().last(), "This is the DB file of another QVT System");
    // nullopt answers the open dialog as cancelled.
    shell.dialogs.expectOpenFile(std::nullopt);
    form->LoadFile_Click();
    EXPECT_EQ(shell.logLines().last(), "[Message] OpenDialog cancelled.");
    // The cancel entry is the last one in the log, at lineCount() - 1, and is red.
    EXPECT_EQ(shell.logColour(form->InfoMemo->lineCount() - 1), kRed);

    // Neither the refused nor the cancelled load touches the session: the first file stays loaded
    // and held, and the title and system panel are as before.
    EXPECT_TRUE(DbLoaded());
    EXPECT_EQ(dbSession().CurrentFilePath, own.toStdString());
    EXPECT_EQ(form->caption(), title);
    EXPECT_EQ(form->Panel_system->caption(), "QVT-RIZOX Hotel");
}

TEST(LoadFile, OldVersionFileLoadsAfterItsMessageInTheChosenLanguage) {
    // The second argument is the body of the settings file, with CRLF line ends; language=1 picks
    // the Korean block for the log and the labels.
    TestShell shell(Edition::VOZU, "language=1\r\n");
    HeaderSpec old;
    // Version '0' with revision 'A' is loaded only after kOldVersionMessage, and then read-only at
    // revision level 1.
    old.version = '0';
    old.revision = 'A';
    const QString path = shell.putFile("OLD.USR", makeImage(Edition::VOZU, old));
    shell.dialogs.expectOpenFile(path).expectMessage();
    shell.main->LoadFile_Click();
    EXPECT_EQ(shell.dialogs.texts().last(), kOldVersionMessage);
    EXPECT_TRUE(DbLoaded());
    EXPECT_TRUE(dbSession().OldDbReadOnly);
    EXPECT_EQ(dbSession().DbRevisionLevel, 1);
    // mid(0, 4) leaves out the arrangement entries and checks only the Korean name and result
    // messages.
    EXPECT_EQ(shell.logLines().mid(0, 4),
              QStringList({" ", "[Message] 화일이름 [" + path + "].", " ",
                           "[Message] 데이타를 성공적으로 메모리에 읽었습니다."}));
    EXPECT_TRUE(
        shell.main->VersionLabel->caption().startsWith("업로드/다운로드 PC 어플리케이션 버젼 ["));
}

TEST(SaveFile, KeepsTheOldFileAsBackupAndLogsInOrder) {
    TestShell shell(Edition::MUZO);
    TmainForm* form = shell.main;
    Bytes first = makeImage(Edition::MUZO);
    // Different bytes at 0x1000 in the loaded file and in the target show which content ended up
    // where.
    first[0x1000] = 0x11;
    ASSERT_TRUE(form->LoadDbFile(shell.putFile("A.USR", first)));
    Bytes old = makeImage(Edition::MUZO);
    old[0x1000] = 0x22;
    const QString target = shell.putFile("B.USR", old);
    openScreen(form, "F02_04");
    // The log is cleared so that only the save's own entries are compared.
    form->InfoMemo->clearLines();

    // The warning about closing windows comes before the save dialog.
    shell.dialogs.expectMessage().expectSaveFile(target);
    clickItem(form, "SaveFile1");
    // No DB File List was open, so no screen is left after the save.
    EXPECT_TRUE(openScreens(form).isEmpty());
    // B.USR now holds the loaded image, and B.BAK, in the same folder, holds the file it replaced.
    EXPECT_EQ(readFile(shell.dir() / "B.USR"), first);
    EXPECT_EQ(readFile(shell.dir() / "B.BAK"), old);
    // The backup is made once the new file is written: its line follows the arrangement.
    EXPECT_EQ(shell.logLines(),
              QStringList({" ", "[Message] All active windows are closed except DB File List, "
                                "automatically."})
                  << kArranged << " "
                  << "[Message] Same file already exist. BAK file is created."
                  << " "
                  << "[Message] " + target + " file is created." << kArranged);
    // Entries: 0 spacer, 1 close notice, 2 to 4 arrangement, 5 spacer, 6 the BAK notice (gray), 7
    // spacer, 8 the created-file notice (black).
    EXPECT_EQ(shell.logColour(6), kGray);
    EXPECT_EQ(shell.logColour(8), kBlack);
    // The title now names the file just saved.
    EXPECT_EQ(form->caption(), "QVT-MUZO Hotel Offline Admin . [" + target + "]");
    // The program now holds the file saved: the exit save goes there.
    EXPECT_EQ(dbSession().CurrentFilePath, target.toStdString());
}

// The dialog opens where the file being edited lies, with its name filled in, so that saving
// over it takes one step; with that file gone, in the data folder.
TEST(SaveFile, DialogOpensAtTheFileBeingEdited) {
    TestShell shell(Edition::MUZO);
    TmainForm* form = shell.main;
    fs::create_directories(shell.dir() / "site");
    fs::create_directories(shell.dir() / "other");
    fs::create_directories(shell.dir() / "data");
    const Bytes before = makeImage(Edition::MUZO);
    const fs::path loaded = shell.dir() / "site" / "A.USR";
    writeFile(loaded, before);
    ASSERT_TRUE(form->LoadDbFile(QString::fromStdString(loaded.string())));
    // Changes one byte of the in-memory image so that what is saved differs from the file on disk.
    dbImage().bytes(0x1000, 1)[0] = 0x5A;
    // Joins folder and name with a space so that initialDir and fileName can be compared in one
    // check.
    auto dialogAt = [](const fs::path& folder, const char* name) {
        return QString::fromStdString(folder.string()) + " " + name;
    };
    // Each call queues an answer, clicks Save File, checks the filter and extension of the dialog
    // just shown, and returns the place where it opened.
    auto saveFile = [&](std::optional<QString> answer) {
        shell.dialogs.expectSaveFile(answer);
        clickItem(form, "SaveFile1");
        const FileDialogOptions& asked = shell.dialogs.transcript().back().file;
        EXPECT_EQ(asked.filter, "DB Files (*.usr *.USR)|*.usr;*.USR|All Files (*)|*");
        EXPECT_EQ(asked.defaultExt, "USR");
        return asked.initialDir + " " + asked.fileName;
    };

    // Cancelled, so nothing is written; the dialog proposed site/A.USR.
    EXPECT_EQ(saveFile(std::nullopt), dialogAt(shell.dir() / "site", "A.USR"));
    // Taken as proposed, it saves over the file, which keeps its backup beside it.
    EXPECT_EQ(saveFile(QString::fromStdString(loaded.string())),
              dialogAt(shell.dir() / "site", "A.USR"));
    // The 0x5A edit reached the disk, and the content from before went to A.BAK inside site.
    EXPECT_EQ(readFile(loaded)[0x1000], 0x5A);
    EXPECT_EQ(readFile(shell.dir() / "site" / "A.BAK"), before);
    // After a save elsewhere the program holds that file.
    const fs::path other = shell.dir() / "other" / "B.USR";
    // Saving to other/B.USR makes that the held file, so the next dialog opens there.
    saveFile(QString::fromStdString(other.string()));
    EXPECT_EQ(saveFile(std::nullopt), dialogAt(shell.dir() / "other", "B.USR"));
    // With the held file removed, the dialog falls back to the data folder and the *.usr pattern.
    fs::remove(other);
    EXPECT_EQ(saveFile(std::nullopt), dialogAt(shell.dir() / "data", "*.usr"));
}

TEST(SaveFile, NeedsALoadedFileAndAName) {
    TestShell shell(Edition::MUZO);
    TmainForm* form = shell.main;
    // No file is loaded, so no dialog answer is queued; the click only logs the not-loaded
    // message, in red, as entry 1 after the spacer.
    form->SaveFile_Click();
    EXPECT_EQ(shell.logLines().last(), "[Message] Data is not loaded to memory.");
    EXPECT_EQ(shell.logColour(1), kRed);

    ASSERT_TRUE(form->LoadDbFile(shell.putFile("A.USR", makeImage(Edition::MUZO))));
    const QString title = form->caption();
    // A cancelled save dialog logs in gray and leaves the title as it was.
    shell.dialogs.expectSaveFile(std::nullopt);
    form->SaveFile_Click();
    EXPECT_EQ(shell.logLines().last(), "[Message] SaveDialog cancelled.");
    EXPECT_EQ(shell.logColour(form->InfoMemo->lineCount() - 1), kGray);
    EXPECT_EQ(form->caption(), title);
}

TEST(Exit, AsksOrSavesAsTheOptionsSay) {
    struct Case {
        const char* name;
        const char* settings;
        bool loaded;
        int answer; // -1: no question
        bool saved;
        // nullptr means the last log entry is not checked.
        const char* lastLog;
    };
    const Case cases[] = {
        {"ask, yes", "autosave=0\r\n", true, 1, true, nullptr},
        {"ask, no", "autosave=0\r\n", true, 0, false, nullptr},
        {"ask, nothing loaded", "autosave=0\r\n", false, -1, false, nullptr},
        {"autosave", "autosave=1\r\n", true, -1, true, nullptr},
        {"autosave, nothing loaded", "autosave=1\r\n", false, -1, false,
         "[Message] Data is not loaded to memory."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestShell shell(Edition::MUZO, c.settings);
        TmainForm* form = shell.main;
        Bytes before = makeImage(Edition::MUZO);
        const QString path = shell.putFile("A.USR", before);
        if (c.loaded) {
            ASSERT_TRUE(form->LoadDbFile(path));
            // The edit lets the test tell a saved file from an unsaved one.
            dbImage().bytes(0x1000, 1)[0] = 0x5A; // an edit
        }
        // QPointer because the exit closes and may delete this screen; the pointer then turns null
        // instead of dangling.
        QPointer<Form> screen = openScreen(form, "F02_04");
        // Only cases that ask queue a Yes or No answer.
        if (c.answer >= 0) shell.dialogs.expectConfirm(c.answer == 1);
        // closeForm runs the same exit path as the window's close box.
        form->closeForm();

        if (c.answer >= 0) {
            EXPECT_EQ(shell.dialogs.texts().last(), "Save changes to " + path);
        }
        // After any of these cases the window is hidden, nothing is loaded and every screen is
        // gone.
        EXPECT_FALSE(form->formVisible());
        EXPECT_FALSE(DbLoaded());
        EXPECT_TRUE(openScreens(form).isEmpty());
        Bytes edited = before;
        edited[0x1000] = 0x5A;
        // The edited bytes reach the file only when saved; otherwise it stays as written.
        EXPECT_EQ(readFile(shell.dir() / "A.USR"), c.saved ? edited : before);
        // The old file goes into "data" under the start-up folder.
        EXPECT_EQ(fs::exists(shell.dir() / "data" / "A.BAK"), c.saved);
        if (c.saved) {
            EXPECT_EQ(readFile(shell.dir() / "data" / "A.BAK"), before);
        }
        if (c.lastLog) {
            EXPECT_EQ(shell.logLines().last(), c.lastLog);
        }
    }
}

// Escape or the close box of the exit question answers neither Yes nor No: the program stays
// with its edited image, the screens the exit closed stay closed and the default desktop it
// stored stays stored. The next exit asks again.
TEST(Exit, AnEscapedQuestionKeepsTheProgramWithItsImage) {
    // With restorewindow=1 the exit stores the open screens as the default desktop before it asks.
    TestShell shell(Edition::MUZO, "restorewindow=1\r\n");
    TmainForm* form = shell.main;
    const Bytes before = makeImage(Edition::MUZO);
    const QString path = shell.putFile("A.USR", before);
    ASSERT_TRUE(form->LoadDbFile(path));
    dbImage().bytes(0x1000, 1)[0] = 0x5A;
    // A snapshot of the edited in-memory image, compared after the escape.
    const Bytes editing = imageBytes();
    openScreen(form, "F02_04");

    // The question is answered with neither Yes nor No.
    shell.dialogs.expectConfirmEscaped();
    clickItem(form, "Exit1");
    EXPECT_EQ(shell.dialogs.texts(), QStringList({"Save changes to " + path}));
    EXPECT_TRUE(form->formVisible());
    ASSERT_TRUE(DbLoaded());
    EXPECT_EQ(imageBytes(), editing) << "loaded, edited and in editing order";
    EXPECT_TRUE(openScreens(form).isEmpty());
    // form1_name in the default desktop section holds the one screen that was open.
    EXPECT_EQ(settingsFile().readString(kDefaultDesktopSection, QStringLiteral("form1_name"), {}),
              "F02_04");
    // Nothing is written: the file is unchanged and no backup exists.
    EXPECT_EQ(readFile(path.toStdString()), before);
    EXPECT_FALSE(fs::exists(shell.dir() / "data" / "A.BAK"));

    // The second exit asks again; Yes writes the edited bytes over the file.
    shell.dialogs.expectConfirm(true);
    clickItem(form, "Exit1");
    EXPECT_FALSE(form->formVisible());
    EXPECT_FALSE(DbLoaded());
    EXPECT_EQ(readFile(path.toStdString()), editing);
}

TEST(Exit, FailedSaveKeepsTheProgramOpenWithItsEdits) {
    TestShell shell(Edition::MUZO, "autosave=1\r\n");
    TmainForm* form = shell.main;
    const Bytes before = makeImage(Edition::MUZO);
    // The file lies in its own folder, so that folder can be made read-only without touching the
    // start-up folder.
    const fs::path folder = shell.dir() / "db";
    fs::create_directory(folder);
    const fs::path file = folder / "A.USR";
    writeFile(file, before);
    ASSERT_TRUE(form->LoadDbFile(QString::fromStdString(file.string())));
    dbImage().bytes(0x1000, 1)[0] = 0x5A;
    const Bytes editing = imageBytes();

    struct Case {
        const char* name;
        // How many of the next file writes are made to fail.
        int failWrites;
        FileFaults faults;
        rlim_t sizeLimit = RLIM_INFINITY; // the largest file the program may write
    };
    const Case cases[] = {
        // The start-up folder holds no "data" folder yet and cannot take one.
        {"data folder missing", 0, {{shell.dir()}}},
        {"write fails", 1, {}},
        {"disk full", 0, {{}, 0}},
        {"read-only folder", 0, {{folder}}},
        {"file size limit", 0, {}, before.size() / 2},
    };
    // The first case needs the data folder to be absent, so the backup has to create it.
    ASSERT_FALSE(fs::exists(shell.dir() / "data"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults are set afresh before each exit and cleared after the loop, so the later save
        // works.
        failNextFileWritesForTesting(c.failWrites);
        injectFileFaultsForTesting(c.faults);
        // The log is cleared so that indexOf finds this case's error entry.
        form->InfoMemo->clearLines();
        // The failure raises an OK/Cancel box; OK is chosen, and the window must still stay open.
        shell.dialogs.expectOkCancel(true);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Holds the limits as they were found, whatever they are, to restore them after the exit.
        const rlimit unlimited = limit;
        // The soft limit is capped at the hard one, since setrlimit refuses a soft limit above it;
        // cases without a limit pass RLIM_INFINITY, which gives the hard limit.
        limit.rlim_cur = std::min(c.sizeLimit, limit.rlim_max);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The lowered limit is in force only around the exit; it is restored at once so the test's
        // own writes are not cut short.
        form->closeForm();
        ::setrlimit(RLIMIT_FSIZE, &unlimited);

        EXPECT_EQ(shell.dialogs.texts().last(), "Can't perform FileWrite.");
        EXPECT_TRUE(form->formVisible());
        ASSERT_TRUE(DbLoaded());
        EXPECT_EQ(imageBytes(), editing) << "loaded, edited and in editing order";
        EXPECT_EQ(readFile(file), before);
        // indexOf gives -1 when the entry is missing; ASSERT_GE stops the case before logColour
        // reads that index.
        const int error = int(shell.logLines().indexOf("[Message] FileWrite error"));
        ASSERT_GE(error, 0);
        EXPECT_EQ(shell.logColour(error), kRed);
    }
    failNextFileWritesForTesting(0);
    injectFileFaultsForTesting({});

    // The edits can still be saved elsewhere, and the next exit saves them there.
    shell.dialogs.expectSaveFile(QString::fromStdString((shell.dir() / "C.USR").string()));
    EXPECT_TRUE(form->SaveDbFile());
    // A second edit after the save, so the exit has something to write.
    dbImage().bytes(0x1001, 1)[0] = 0x5B;
    // With autosave the exit saves to C.USR, the file now held, without asking.
    form->closeForm();
    EXPECT_FALSE(form->formVisible());
    EXPECT_EQ(readFile(shell.dir() / "C.USR")[0x1001], 0x5B);
    // The C.BAK made under data holds C.USR as the first save left it, with only the 0x5A edit.
    EXPECT_EQ(readFile(shell.dir() / "data" / "C.BAK")[0x1000], 0x5A);
    // The first file was never overwritten.
    EXPECT_EQ(readFile(file), before);
}

TEST(Exit, SavesToTheFileTheProgramHolds) {
    TestShell shell(Edition::MUZO);
    TmainForm* form = shell.main;
    const Bytes before = makeImage(Edition::MUZO);
    ASSERT_TRUE(form->LoadDbFile(shell.putFile("A.USR", before)));
    const QString saved = QString::fromStdString((shell.dir() / "B.USR").string());
    shell.dialogs.expectSaveFile(saved);
    clickItem(form, "SaveFile1");
    EXPECT_EQ(form->caption(), "QVT-MUZO Hotel Offline Admin . [" + saved + "]");
    // A Save File that fails leaves the program holding the file it held.
    shell.dialogs.expectSaveFile(QString::fromStdString((shell.dir() / "no" / "C.USR").string()));
    clickItem(form, "SaveFile1");
    dbImage().bytes(0x1000, 1)[0] = 0x5A;

    shell.dialogs.expectConfirm(true);
    clickItem(form, "Exit1");
    // The exit question names B.USR, the file saved to last.
    EXPECT_EQ(shell.dialogs.texts().last(), "Save changes to " + saved);
    EXPECT_FALSE(form->formVisible());
    Bytes edited = before;
    edited[0x1000] = 0x5A;
    EXPECT_EQ(readFile(shell.dir() / "B.USR"), edited);
    // A.USR keeps its original content.
    EXPECT_EQ(readFile(shell.dir() / "A.USR"), before);
}

// A marked close request (the launcher's Exit) runs Exit as the user's own does, but not while a
// dialog waits for the user. Sent by the program itself it is answered to nobody.
TEST(Exit, ACloseRequestRunsExitUnlessADialogIsOpen) {
    TestShell shell(Edition::MUZO);
    TmainForm* form = shell.main;
    const QString path = shell.putFile("A.USR", makeImage(Edition::MUZO));
    ASSERT_TRUE(form->LoadDbFile(path));
    dbImage().bytes(0x1000, 1)[0] = 0x5A;
    int requests = 0;
    // The callback receives each close request; the test counts it and hands it to the form as a
    // close event would.
    CloseRequestWatch watch([&](const CloseRequest& request) {
        ++requests;
        EXPECT_TRUE(request.marked());
        form->closeRequested(request);
    });

    // The About box stands open modally.
    shell.about->setWindowModality(Qt::ApplicationModal);
    shell.about->showForm();
    // The request goes to this same process and arrives marked.
    ASSERT_TRUE(requestClose(::getpid()));
    // qWaitFor runs the event loop for up to ten seconds until the request has been handled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return requests == 1; }, 10000));
    // With the modal box open, no exit question is asked and the window stays.
    EXPECT_TRUE(shell.dialogs.texts().isEmpty());
    EXPECT_TRUE(form->formVisible());
    shell.about->closeForm();
    // The modality is reset so that later requests are not held back.
    shell.about->setWindowModality(Qt::NonModal);

    // Its user leaves the exit question with Escape: the program stays with its image.
    shell.dialogs.expectConfirmEscaped();
    ASSERT_TRUE(requestClose(::getpid()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return requests == 2; }, 10000));
    EXPECT_TRUE(form->formVisible());
    EXPECT_TRUE(DbLoaded());

    shell.dialogs.expectConfirm(true);
    ASSERT_TRUE(requestClose(::getpid()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->formVisible(); }, 10000));
    EXPECT_EQ(requests, 3);
    // The question was asked twice: once escaped and once answered Yes.
    EXPECT_EQ(shell.dialogs.texts(), QStringList(2, "Save changes to " + path));
    EXPECT_EQ(readFile(path.toStdString())[0x1000], 0x5A);
}

// A plain SIGTERM (a kill, the session's end) ends the program asking nothing, a modal window
// open or not; only the auto-save option saves the edits first.
TEST(Exit, APlainSigtermEndsWithoutAQuestion) {
    struct Case {
        const char* name;
        const char* settings;
        bool modalOpen;
        bool saved;
    };
    const Case cases[] = {
        {"ask at exit", "autosave=0\r\n", false, false},
        {"ask at exit, a modal window open", "autosave=0\r\n", true, false},
        {"autosave", "autosave=1\r\n", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestShell shell(Edition::MUZO, c.settings);
        TmainForm* form = shell.main;
        const Bytes before = makeImage(Edition::MUZO);
        const QString path = shell.putFile("A.USR", before);
        ASSERT_TRUE(form->LoadDbFile(path));
        dbImage().bytes(0x1000, 1)[0] = 0x5A;
        // SIGTERM arrives as an unmarked request and is still passed to closeRequested.
        CloseRequestWatch watch([&](const CloseRequest& request) {
            EXPECT_FALSE(request.marked());
            form->closeRequested(request);
        });
        if (c.modalOpen) {
            shell.about->setWindowModality(Qt::ApplicationModal);
            shell.about->showForm();
        }

        // raise delivers SIGTERM to this process; the watch turns it into a close request.
        std::raise(SIGTERM);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form->formVisible(); }, 10000));
        EXPECT_TRUE(shell.dialogs.texts().isEmpty());
        // before[0x1000] is whatever makeImage put there; only autosave writes the 0x5A edit.
        EXPECT_EQ(readFile(path.toStdString())[0x1000], c.saved ? 0x5A : before[0x1000]);
        EXPECT_EQ(fs::exists(shell.dir() / "data" / "A.BAK"), c.saved);
        shell.about->setWindowModality(Qt::NonModal);
    }
}
