// The file manager: listing, opening through the hand-over, Change Dir, Rename and Delete.
#include "launcher/dblistForm.h"
#include "dbimage/dbFile.h"
#include "launcher/launcherControls.h"
#include "platform/fileName.h"
#include "platform/iniFile.h"
#include "platform/system.h"
#include "tests/launcher/fakeInstall.h"
#include "tests/support/scriptedDialogs.h"
#include "tests/support/userActions.h"

#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace fs = std::filesystem;

namespace {

// A VOZU hotel file, a KAZU office file, one of no supported size, and what is not listed.
class FileManager : public ::testing::Test {
protected:
    void SetUp() override {
        db = install.root() / "db";
        fs::create_directories(db / "Folder.USR");
        makeDbFile(db / "VOZU.USR", 3157132, '6', '2');
        makeDbFile(db / "kazu.usr", 497968, '6', '6');
        makeDbFile(db / "Odd.USR", 550000, '6', '2');
        makeDbFile(db / "Notes.txt", 10, '6', '2');
        install.writeLauncherIni({"Directory=" + QString::fromStdString(db.string())});
        launcher.readSettings();
        form.reset(createForm<TdblistForm>(nullptr, launcher));
        form->showForm();
    }

    // The entries as "name size class", in list order.
    QStringList entries() const {
        QStringList list;
        for (int i = 0; i < form->ListView->count(); ++i)
            list << form->ListView->caption(i) + ' ' + form->ListView->subItem(i, 0) + ' ' +
                        QString::number(form->ListView->imageIndex(i));
        return list;
    }

    void select(const QString& caption) {
        for (int i = 0; i < form->ListView->count(); ++i)
            if (form->ListView->caption(i) == caption) form->ListView->setSelected(i, true);
    }
    // Selects the row of a file by its name's bytes; its row, -1 when none lists it.
    int selectFile(const fs::path& name) {
        for (int i = 0; i < form->ListView->count(); ++i)
            if (fileRowName(form->ListView, i) == name) {
                form->ListView->setSelected(i, true);
                return i;
            }
        return -1;
    }

    FakeInstall install;
    fs::path db;
    Launcher launcher{install.launcherProgram()};
    std::unique_ptr<TdblistForm> form;
};

TEST_F(FileManager, ListsTheDbFilesOfTheFolderWithTheirClass) {
    EXPECT_EQ(form->caption(), "DB File List");
    EXPECT_EQ(form->titlePanel->caption(), "  " + QString::fromStdString(db.string()));
    EXPECT_EQ(QSize(form->width(), form->height()), QSize(462, 568));
    QStringList listed = entries();
    listed.sort();
    // A folder named like a DB file is listed too, with the size 0, not supported.
    EXPECT_EQ(listed, QStringList({"Folder.USR 0 5", "Odd.USR 550000 5", "VOZU.USR 3157132 2",
                                   "kazu.usr 497968 3"}));

    // Hidden and shown again it keeps its folder and lists afresh; a missing folder lists nothing.
    form->hideForm();
    fs::remove(db / "Odd.USR");
    form->showForm();
    EXPECT_EQ(form->ListView->count(), 3);
    fs::remove_all(db);
    form->ListDbFiles();
    EXPECT_EQ(form->ListView->count(), 0);
}

TEST_F(FileManager, OpeningHandsTheFileToItsEditionOnce) {
    install.install(7);
    {
        ScriptedDialogs script; // nothing selected: nothing happens
        form->ListViewDblClick();
    }
    select(QStringLiteral("VOZU.USR"));
    {
        // Double-clicking "Load" opens twice: the second finds the first start running.
        ScriptedDialogs script;
        script.expectMessage();
        clickOn(form->Label_Load); // a first click, then a double-click on it
        QTest::mouseDClick(form->Label_Load, Qt::LeftButton);
        EXPECT_EQ(script.texts(), QStringList({"The Tovaspire of other system is already executed. "
                                               "Please terminate the Other Tovaspire!"}));
    }
    ASSERT_TRUE(launcher.startedProgramRuns());
    const QStringList keys = install.settingsLines(7);
    ASSERT_EQ(keys.size(), 6);
    EXPECT_EQ(keys.mid(1, 2),
              QStringList({"launcherfileload=1",
                           "launcherfile=" + QString::fromStdString(db.string()) + "/VOZU.USR"}));
    EXPECT_TRUE(endStarted(launcher));
}

TEST_F(FileManager, FilesThatCannotOpenSayWhy) {
    ScriptedDialogs script;
    script.expectMessage().expectMessage().expectMessage();
    select(QStringLiteral("Odd.USR"));
    form->ListViewDblClick();
    select(QStringLiteral("kazu.usr"));
    form->ListViewDblClick(); // KAZU office is not installed
    fs::remove(db / "VOZU.USR");
    select(QStringLiteral("VOZU.USR"));
    form->ListViewDblClick();
    EXPECT_EQ(script.texts(), QStringList({"This DB is not supported with Tovaspel.",
                                           "The TovaspireKAZU isn't installed.",
                                           "The File Open is terminated by another problem"}));
    EXPECT_FALSE(install.hasSettings(0));
}

// A file whose hand-over cannot be written whole opens nowhere: the program would start without
// it, or load another file and take settings from the file's name.
TEST_F(FileManager, AHandOverThatCannotBeWrittenStartsNothing) {
    install.install(7);
    const fs::path settings = settingsFileOf(launcher.EditionProgramPath(7));
    struct Case {
        const char* name;
        bool settingsSaved; // the settings file can be saved
        QStringList keysAfter;
    };
    const Case cases[] = {
        {"VOZU.USR", false, {}},
        {"a\nautosave=1\nb.USR", true, {"[Main]", "launcherfileload=0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeDbFile(db / c.name, 3157132, '6', '2');
        if (!c.settingsSaved) fs::create_directory(settings); // a folder stands in its place
        form->ListDbFiles();
        ASSERT_GE(selectFile(c.name), 0);
        ScriptedDialogs script;
        script.expectMessage();
        form->ListViewDblClick();
        EXPECT_EQ(script.texts(), QStringList({"The File Open is terminated by another problem"}));
        EXPECT_FALSE(endStarted(launcher)); // nothing started (ended here if it was)
        EXPECT_EQ(install.settingsLines(7), c.keysAfter);
        fs::remove_all(settings);
    }
}

TEST_F(FileManager, RenameGivesANewNameInTheFolderOnly) {
    const QString folder = QString::fromStdString(db.string());
    fs::create_directories(db / "sub");
    struct Case {
        QString answer;
        bool renamed;
    };
    const Case cases[] = {
        {folder + "/Odd.USR", false},           // exists: nothing, no message
        {folder + "/Folder.USR", false},        // a folder of that name exists
        {folder + "/sub/New.USR", false},       // another folder
        {folder + "/sub/../New.USR", false},    // ".." in the name
        {QStringLiteral("sub/New.USR"), false}, // a separator
        {folder + "/a\\b.USR", false},          // a backslash
        {QStringLiteral("../Up.USR"), false},   // climbs out of the folder
        {folder + "/New", true},                // the default extension is added
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        select(QStringLiteral("VOZU.USR"));
        const QStringList before = entries();
        ScriptedDialogs script;
        script.expectSaveFile(c.answer);
        form->Label_RenameClick();
        const FileDialogOptions& asked = script.transcript()[0].file;
        EXPECT_EQ(asked.fileName, "VOZU.USR");
        EXPECT_EQ(asked.defaultExt, "USR");
        EXPECT_EQ(asked.filter, "*.usr |*.USR");
        EXPECT_EQ(asked.initialDir, folder);
        EXPECT_FALSE(asked.confirmOverwrite) << "a name that exists is never replaced";
        if (c.renamed) continue;
        EXPECT_EQ(entries(), before);
        EXPECT_TRUE(fs::exists(db / "VOZU.USR"));
    }
    EXPECT_FALSE(fs::exists(db / "VOZU.USR"));
    EXPECT_TRUE(fs::exists(db / "New.USR"));
    EXPECT_EQ(entries().last(), "New.USR 3157132 2");
    EXPECT_EQ(entries().filter("VOZU").size(), 0);

    // Dots within a name climb nowhere.
    select(QStringLiteral("New.USR"));
    ScriptedDialogs script;
    script.expectSaveFile(folder + "/a..b.USR");
    form->Label_RenameClick();
    EXPECT_TRUE(fs::exists(db / "a..b.USR"));
    EXPECT_EQ(entries().last(), "a..b.USR 3157132 2");
}

// A row whose file was deleted or renamed from outside says so and goes, on Delete and Rename
// alike, without a question; nothing else is touched.
TEST_F(FileManager, ARowWhoseFileIsGoneSaysSoAndGoes) {
    for (const auto& [name, act] :
         {std::pair<QString, void (TdblistForm::*)()>{"kazu.usr", &TdblistForm::Label_DeleteClick},
          {"Odd.USR", &TdblistForm::Label_RenameClick}}) {
        SCOPED_TRACE(name.toStdString());
        fs::remove(db / name.toStdString());
        select(name);
        const int rows = form->ListView->count();
        ScriptedDialogs script;
        script.expectMessage();
        (form.get()->*act)();
        EXPECT_EQ(script.texts(), QStringList({"The file \"" + name + "\" no longer exists."}));
        EXPECT_EQ(form->ListView->count(), rows - 1);
        EXPECT_EQ(entries().filter(name).size(), 0);
    }
    EXPECT_TRUE(fs::exists(db / "VOZU.USR"));
}

TEST_F(FileManager, DeleteRemovesTheEntryOnlyWithItsFile) {
    fs::remove(db / "Folder.USR"); // a folder row stays: not in the way of the counts below
    form->ListDbFiles();
    select(QStringLiteral("Odd.USR"));
    const QStringList all = entries();
    {
        ScriptedDialogs script;
        script.expectConfirm(false);
        form->Label_DeleteClick();
        EXPECT_EQ(script.texts(), QStringList({"Do you delete this file?"}));
    }
    EXPECT_EQ(entries(), all);
    // What stands under the name is no longer a file: it is not deleted and stays listed.
    fs::remove(db / "Odd.USR");
    fs::create_directory(db / "Odd.USR");
    {
        ScriptedDialogs script;
        script.expectConfirm(true);
        form->Label_DeleteClick();
    }
    EXPECT_EQ(entries(), all);
    EXPECT_TRUE(fs::is_directory(db / "Odd.USR"));
    select(QStringLiteral("kazu.usr"));
    {
        ScriptedDialogs script;
        script.expectConfirm(true);
        form->Label_DeleteClick();
    }
    EXPECT_FALSE(fs::exists(db / "kazu.usr"));
    EXPECT_EQ(entries().filter("kazu").size(), 0);
    EXPECT_EQ(entries().size(), all.size() - 1);
}

TEST_F(FileManager, ChangeDirListsTheFolderMakesItCurrentAndSavesIt) {
    const fs::path other = install.root() / "other";
    fs::create_directories(other);
    std::ofstream(other / "Copy.USR") << "x";
    {
        ScriptedDialogs script;
        script.expectFolder(std::nullopt); // cancelled: nothing changes
        form->Label_Change_DirClick();
    }
    EXPECT_EQ(form->listedFolder(), db);
    {
        ScriptedDialogs script;
        script.expectFolder(QString::fromStdString(other.string()));
        form->Label_Change_DirClick();
    }
    EXPECT_EQ(form->titlePanel->caption(), "  " + QString::fromStdString(other.string()));
    EXPECT_EQ(entries(), QStringList({"Copy.USR 1 5"}));
    EXPECT_EQ(currentFolder(), other);
    EXPECT_EQ(IniFile(install.root() / "Launcher.INI").readString("Main", "Directory", ""),
              QString::fromStdString(other.string()));

    // A typed folder that does not exist is made after a question; No leaves everything.
    const QString typed = QString::fromStdString((other / "new" / "db").string());
    for (const bool yes : {false, true}) {
        ScriptedDialogs script;
        script.expectFolder(typed).expectConfirm(yes);
        form->Label_Change_DirClick();
        EXPECT_EQ(script.texts().last(),
                  "The directory \"" + typed + "\" does not exist. Create it?");
        EXPECT_EQ(fs::is_directory(other / "new" / "db"), yes);
        EXPECT_EQ(form->listedFolder(), yes ? other / "new" / "db" : other);
    }
    EXPECT_TRUE(entries().isEmpty());
}

// Names are the file system's bytes: a name that is no UTF-8 shows a stand-in and is still the
// file opened, renamed and deleted, also beside the file of the name its text would spell.
TEST_F(FileManager, EveryNameIsActedOnByItsBytes) {
    install.install(7);
    const std::string latin1 = "caf\xE9.USR";
    const std::string spelt = "caf\xEF\xBF\xBD.USR"; // the UTF-8 name latin1's text shows
    struct Case {
        std::string name;
        QString shown;
        bool handedOver; // a line break cannot be kept in a settings file
    };
    const Case cases[] = {
        {latin1, QString::fromUtf8("caf\uFFFD.USR"), true},
        {"a\nb.USR", QString::fromUtf8("a\u240Ab.USR"), false},
        {".hidden.USR", ".hidden.USR", true},
        {".USR", ".USR", true},
        {" two  spaces .USR", " two  spaces .USR", true},
        {std::string(196, 'n') + ".USR", QString(196, 'n') + ".USR", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        makeDbFile(db / c.name, 3157132, '6', '2');
        makeDbFile(db / spelt, 222, '6', '2');
        form->ListDbFiles();
        const int row = selectFile(c.name);
        ASSERT_GE(row, 0);
        EXPECT_EQ(form->ListView->caption(row), c.shown);
        EXPECT_EQ(form->ListView->imageIndex(row), 2);
        {
            ScriptedDialogs script;
            if (!c.handedOver || launcher.startedProgramRuns()) script.expectMessage();
            form->ListViewDblClick();
        }
        std::ifstream settings(settingsFileOf(launcher.EditionProgramPath(7)), std::ios::binary);
        const std::string keys(std::istreambuf_iterator<char>(settings), {});
        EXPECT_EQ(keys.find("launcherfile=" + (db / c.name).string() + "\r\n") != keys.npos,
                  c.handedOver);

        // Renamed, with the name the dialog showed accepted as it stands: that is its own name,
        // which exists, so nothing happens; then to a new name.
        for (const QString& answer :
             {QString::fromStdString(db.string()) + '/' + c.shown, QStringLiteral("renamed.USR")}) {
            ScriptedDialogs script;
            script.expectSaveFile(answer);
            form->Label_RenameClick();
        }
        EXPECT_FALSE(fs::exists(db / c.name));
        EXPECT_EQ(fs::file_size(db / "renamed.USR"), 3157132u);
        EXPECT_EQ(fs::file_size(db / spelt), 222u);
        select(QStringLiteral("renamed.USR"));
        {
            ScriptedDialogs script;
            script.expectConfirm(true);
            form->Label_DeleteClick();
        }
        EXPECT_FALSE(fs::exists(db / "renamed.USR"));
        EXPECT_EQ(fs::file_size(db / spelt), 222u);
    }
    EXPECT_TRUE(endStarted(launcher));
}

// The file a row lists is the one deleted, never the file its caption would spell.
TEST_F(FileManager, DeleteTakesTheListedFileBesideOneItsTextSpells) {
    makeDbFile(db / "caf\xE9.USR", 111, '6', '2');
    makeDbFile(db / "caf\xEF\xBF\xBD.USR", 222, '6', '2');
    form->ListDbFiles();
    for (int i = 0; i < form->ListView->count(); ++i)
        if (form->ListView->subItem(i, 0) == "111") form->ListView->setSelected(i, true);
    ScriptedDialogs script;
    script.expectConfirm(true);
    form->Label_DeleteClick();
    EXPECT_FALSE(fs::exists(db / "caf\xE9.USR"));
    EXPECT_EQ(fs::file_size(db / "caf\xEF\xBF\xBD.USR"), 222u);
    EXPECT_EQ(entries().filter(" 111 ").size(), 0);
    EXPECT_EQ(entries().filter(" 222 ").size(), 1);
}

TEST_F(FileManager, ThePopupMenuSetsTheViewStyle) {
    const std::pair<const char*, ListView::ViewStyle> items[] = {
        {"Icon1", ListView::Icon},
        {"List1", ListView::List},
        {"SmallIcon1", ListView::SmallIcon},
        {"Report1", ListView::Report}};
    for (const auto& [name, style] : items) {
        auto* item = form->PopupMenu1->findChild<MenuItem*>(QString::fromLatin1(name));
        ASSERT_TRUE(item) << name;
        item->click();
        EXPECT_EQ(form->ListView->viewStyle(), style) << name;
    }
}

} // namespace
