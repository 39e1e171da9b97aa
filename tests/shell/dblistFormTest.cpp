// The DB File List: the files of a folder marked with their model by size and header, the load of
// a file of the program's own model, and Set Directory.
#include "shell/dblistForm.h"

#include "dbimage/dbFile.h"
#include "dbimage/dbImage.h"
#include "platform/controls.h"
#include "platform/fileName.h"
#include "platform/system.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "tests/shell/shellFixture.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// A sparse file of the edition's full size with its header, or of another size and header.
void putDbFile(const fs::path& path, Edition edition, std::uintmax_t size = 0,
               const char* codes = nullptr) {
    Bytes header = makeImage(edition, {}, 64);
    if (codes) std::copy(codes, codes + 2, header.begin() + 18);
    writeFile(path, header);
    fs::resize_file(path, size ? size : std::uintmax_t(profileOf(edition).dbImageSize));
}

// The row of a file, by its name's bytes.
int rowOf(TdblistForm* list, const fs::path& name) {
    for (int row = kDbListLegendRows; row < list->ListView->count(); ++row)
        if (fileRowName(list->ListView, row) == name) return row;
    return -1;
}

void doubleClick(TdblistForm* list, int row) {
    list->ListView->setSelected(row, true);
    list->ListViewDblClick();
}

} // namespace

TEST(DbFileList, MarksEachFileWithTheModelOfItsSizeAndHeader) {
    TestShell shell;
    const fs::path data = shell.dir() / "data";
    fs::create_directory(data);
    putDbFile(data / "VOZU.USR", Edition::VOZU);
    putDbFile(data / "rizo.usr", Edition::RIZO);
    putDbFile(data / "Muzo.Usr", Edition::MUZO);
    putDbFile(data / "OFFICE.USR", Edition::Office);
    putDbFile(data / "OKAZU.USR", Edition::OKAZU);
    putDbFile(data / "BIJU.USR", Edition::Office, 0, "84"); // an ORVA BIJU header
    putDbFile(data / "SMALL.USR", Edition::VOZU, 1000);
    putDbFile(data / "VOZU.BAK", Edition::VOZU);

    shell.main->DBFileListBtnClick();
    shell.main->DBFileListBtnClick(); // the second click only brings it forward
    ASSERT_EQ(shell.main->clientArea()->forms().size(), 1);
    auto* list = dynamic_cast<TdblistForm*>(shell.main->clientArea()->activeForm());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->caption(), "DB File List");
    EXPECT_EQ(list->width(), 373);
    EXPECT_EQ(list->height(), 500);
    EXPECT_EQ(list->titlePanel->caption(), QString::fromStdString((data / "").string()));

    const std::pair<const char*, int> legend[] = {
        {"QVT-KAZU", 3}, {"QVT-MUZO", 0}, {"QVT-RIZO", 1}, {"QVT-VOZU", 2}, {"Unknown", 4}};
    for (int row = 0; row < kDbListLegendRows; ++row) {
        EXPECT_EQ(list->ListView->caption(row), legend[row].first);
        EXPECT_EQ(list->ListView->imageIndex(row), legend[row].second);
    }
    const std::pair<const char*, int> files[] = {
        {"VOZU.USR", 2},  {"rizo.usr", 1}, {"Muzo.Usr", 0},  {"OFFICE.USR", 3},
        {"OKAZU.USR", 3}, {"BIJU.USR", 4}, {"SMALL.USR", 4},
    };
    EXPECT_EQ(list->ListView->count(), kDbListLegendRows + int(std::size(files)));
    for (const auto& [name, image] : files) {
        SCOPED_TRACE(name);
        const int row = rowOf(list, name);
        ASSERT_GE(row, kDbListLegendRows);
        EXPECT_EQ(list->ListView->imageIndex(row), image);
        EXPECT_EQ(list->ListView->subItem(row, kDbListSizeColumn).toULongLong(),
                  fs::file_size(data / name));
    }
    EXPECT_EQ(list->ListView->columnWidth(1), 0) << "the time column is hidden";
    EXPECT_NE(list->ListView->subItem(rowOf(list, "VOZU.USR"), kDbListTimeColumn), "0");
}

TEST(DbFileList, LoadsOnlyFilesOfTheProgramsModel) {
    struct Case {
        Edition edition;
        const char* own;
        const char* other;
        const char* title;
    };
    const Case cases[] = {
        {Edition::VOZU, "VOZU.USR", "OFFICE.USR", "QVT-RIZOX Hotel Offline Admin . ["},
        {Edition::Office, "OFFICE.USR", "RIZO.USR", "QVT-KAZU Offline Admin. ["},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        TestShell shell(c.edition);
        const fs::path data = shell.dir() / "data";
        fs::create_directory(data);
        putDbFile(data / "VOZU.USR", Edition::VOZU);
        putDbFile(data / "OFFICE.USR", Edition::Office);
        putDbFile(data / "RIZO.USR", Edition::RIZO);
        putDbFile(data / "SMALL.USR", Edition::Office, 1000);
        TdblistForm* list = OpenDbFileList();

        doubleClick(list, 2); // a legend row
        list->ListViewDblClick();
        EXPECT_TRUE(shell.dialogs.transcript().empty());

        shell.dialogs.expectMessage();
        doubleClick(list, rowOf(list, c.other));
        EXPECT_EQ(shell.dialogs.texts().last(), "Wrong System File");
        EXPECT_FALSE(DbLoaded());

        // A size in no range counts as KAZU: the KAZU editions load the file, which closes the
        // screens but the list (with a message) and then refuses it.
        shell.dialogs.expectMessage();
        if (c.edition == Edition::Office) shell.dialogs.expectMessage();
        doubleClick(list, rowOf(list, "SMALL.USR"));
        EXPECT_EQ(shell.dialogs.texts().last(), c.edition == Edition::Office
                                                    ? "This is the Invalid DB file"
                                                    : "Wrong System File");

        shell.dialogs.expectMessage();
        doubleClick(list, rowOf(list, c.own));
        EXPECT_EQ(shell.dialogs.texts().last(),
                  "All opened windows will be closed except DB File List.");
        ASSERT_TRUE(DbLoaded());
        EXPECT_EQ(dbSession().CurrentFilePath, (data / "" / c.own).string());
        EXPECT_EQ(shell.main->caption(), QString(c.title) + c.own + "]");
        EXPECT_EQ(shell.main->clientArea()->forms(), QList<Form*>{list});
    }
}

// An install may spell the DB folder otherwise: the list and the exit save's backup find it.
TEST(DbFileList, TheDataFolderIsFoundInAnyCase) {
    for (const char* name : {"Data", "DATA"}) {
        SCOPED_TRACE(name);
        TestShell shell(Edition::MUZO, "autosave=1\r\n");
        const fs::path data = shell.dir() / name;
        fs::create_directory(data);
        putDbFile(data / "SITE.USR", Edition::MUZO);
        TdblistForm* list = OpenDbFileList();
        EXPECT_EQ(list->titlePanel->caption(), QString::fromStdString((data / "").string()));

        shell.dialogs.expectMessage();
        doubleClick(list, rowOf(list, "SITE.USR"));
        ASSERT_TRUE(DbLoaded());
        shell.main->closeForm();
        EXPECT_TRUE(fs::exists(data / "SITE.BAK"));
        EXPECT_FALSE(fs::exists(shell.dir() / "data")) << "a second DB folder was made";
    }
}

TEST(DbFileList, SetDirectoryListsTheFolderAndMakesItTheStartUpFolder) {
    TestShell shell;
    TdblistForm* list = OpenDbFileList();
    EXPECT_EQ(list->ListView->count(), kDbListLegendRows);
    TempDir other;
    putDbFile(other / "THERE.USR", Edition::VOZU);

    shell.dialogs.expectFolder(std::nullopt);
    list->ToolButton2Click();
    EXPECT_EQ(list->ListView->count(), kDbListLegendRows);

    const QString folder = QString::fromStdString(other.path().string());
    shell.dialogs.expectFolder(folder);
    list->ToolButton2Click();
    EXPECT_EQ(list->titlePanel->caption(), folder);
    EXPECT_EQ(list->ListView->count(), kDbListLegendRows + 1);
    EXPECT_EQ(shell.main->StartupDir, other.path());
    EXPECT_EQ(currentFolder(), other.path());

    // The menu files stay where the program started: a load from the new folder reads them there
    // instead of showing the exception box for a folder of DB files.
    std::ofstream(shell.dir() / "MenuList.txt") << "1\r\nStarted here\r\n0\r\n";
    shell.dialogs.expectMessage(); // the list itself stays open
    doubleClick(list, rowOf(list, "THERE.USR"));
    ASSERT_TRUE(DbLoaded());
    ASSERT_EQ(shell.main->TreeView1->nodes().size(), 1u);
    EXPECT_EQ(shell.main->TreeView1->nodes().front()->text(), "Started here");
}

// Names are the file system's bytes, from the list to the load, the save and its ".BAK": a name
// that is no UTF-8 shows a stand-in and is still the file loaded and saved, also beside a file of
// the name its text would spell.
TEST(DbFileList, EveryNameIsLoadedSavedAndBackedUpByItsBytes) {
    TestShell shell;
    const fs::path data = shell.dir() / "data";
    fs::create_directory(data);
    const std::string spelt = "caf\xEF\xBF\xBD.USR"; // what the first name's text spells
    const std::string longName = std::string(196, 'n').append(".USR");
    const std::string longBackup = std::string(196, 'n').append(".BAK");
    writeFile(data / spelt, Bytes(222, 0x22));
    struct Case {
        std::string name;
        QString shown;
        std::string backup;
    };
    const Case cases[] = {
        {"caf\xE9.USR", QString::fromUtf8("caf\uFFFD.USR"), "caf\xE9.BAK"},
        {"a\nb.USR", QString::fromUtf8("a\u240Ab.USR"), "a\nb.BAK"},
        {".hidden.USR", ".hidden.USR", ".hidden.BAK"},
        {".USR", ".USR", ".BAK"},
        {" two  spaces .USR", " two  spaces .USR", " two  spaces .BAK"},
        {longName, QString::fromStdString(longName), longBackup},
    };
    uint8_t mark = 1;
    for (const Case& c : cases) {
        Bytes image = makeImage(Edition::VOZU);
        image[0x30000] = mark++;
        writeFile(data / c.name, image);
    }
    TdblistForm* list = OpenDbFileList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        const int row = rowOf(list, c.name);
        ASSERT_GE(row, kDbListLegendRows);
        EXPECT_EQ(list->ListView->caption(row), c.shown);
        shell.dialogs.expectMessage(); // the screens but the list are closed
        doubleClick(list, row);
        ASSERT_TRUE(DbLoaded());
        EXPECT_EQ(dbSession().CurrentFilePath, (data / c.name).string());
        EXPECT_TRUE(shell.main->caption().endsWith(c.shown + "]"));

        // Save File over it, the name the dialog proposes accepted as it stands.
        const Bytes before = readFile(data / c.name);
        dbImage().data[0x30001] ^= 0xFF;
        shell.dialogs.expectMessage().expectSaveFile(QString::fromStdString(data.string()) + "/" +
                                                     c.shown);
        ASSERT_TRUE(shell.main->SaveDbFile());
        EXPECT_EQ(shell.dialogs.transcript().back().file.fileName, c.shown);
        EXPECT_EQ(readFile(data / c.backup), before);
        EXPECT_NE(readFile(data / c.name), before);
        EXPECT_EQ(readFile(data / spelt), Bytes(222, 0x22));
        EXPECT_EQ(dbSession().CurrentFilePath, (data / c.name).string());
    }
}

// Set Directory offers to make a typed folder that does not exist; No changes nothing.
TEST(DbFileList, SetDirectoryMakesATypedFolderAfterAQuestion) {
    TestShell shell;
    TdblistForm* list = OpenDbFileList();
    const fs::path typed = shell.dir() / "new" / "db";
    for (const bool yes : {false, true}) {
        shell.dialogs.expectFolder(QString::fromStdString(typed.string())).expectConfirm(yes);
        list->ToolButton2Click();
        EXPECT_EQ(shell.dialogs.texts().last(), "The directory \"" +
                                                    QString::fromStdString(typed.string()) +
                                                    "\" does not exist. Create it?");
        EXPECT_EQ(fs::is_directory(typed), yes);
        EXPECT_EQ(list->listedFolder() == typed, yes);
        EXPECT_EQ(shell.main->StartupDir == typed, yes);
    }
}
