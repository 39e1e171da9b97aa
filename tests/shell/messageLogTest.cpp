// The message log: two lines per message in the level's colour, the status panel, the plain lines
// of the image model, Clear History and the RTF export.
#include "shell/messageLog.h"

#include "dbimage/dbReporter.h"
#include "platform/controls.h"
#include "platform/fileName.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/system.h"
#include "shell/mainForm.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/qtPrint.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(MessageLog, EachMessageAddsABlankLineAndAColouredMessageLine) {
    TestShell shell;
    TmainForm* form = shell.main;
    form->LogScreenMessage(4, "abc");
    EXPECT_EQ(shell.logLines(), QStringList({" ", "[Message] abc"}));
    EXPECT_EQ(shell.logColour(0), kBlack);
    EXPECT_EQ(shell.logColour(1), kNavy);
    EXPECT_EQ(form->StatusPanel->caption(), " abc");

    // The blank line takes the colour of the message before it; level 7 is black, only the low
    // byte of a level counts.
    struct Case {
        int level;
        QColor colour;
    };
    const Case cases[] = {{7, kBlack}, {1, kRed},    {2, QColor(0, 0, 255)},
                          {3, kGray},  {5, kPurple}, {0x104, kNavy},
                          {0, kBlack}};
    QColor before = kNavy;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        form->LogScreenMessage(c.level, "x");
        const int last = form->InfoMemo->lineCount() - 1;
        EXPECT_EQ(shell.logColour(last - 1), before);
        EXPECT_EQ(shell.logColour(last), c.colour);
        before = c.colour;
    }

    // The image model's own lines come without blank line and status text.
    form->reporter().logLine(LogWindow, "[Message] __prot_pgm_sys_data bit area is arranged.");
    EXPECT_EQ(shell.logLines().last(), "[Message] __prot_pgm_sys_data bit area is arranged.");
    EXPECT_EQ(shell.logColour(form->InfoMemo->lineCount() - 1), kPurple);
    EXPECT_EQ(form->StatusPanel->caption(), " x");

    // Clear History empties the log and keeps the status; the next message starts afresh.
    form->component<MenuItem>("ClearHistory1")->click();
    EXPECT_TRUE(shell.logLines().isEmpty());
    EXPECT_EQ(form->StatusPanel->caption(), " x");
    LogScreenMessage(4, "again");
    EXPECT_EQ(shell.logLines(), QStringList({" ", "[Message] again"}));
}

TEST(MessageLog, SavesAsRtfKeepingTheColours) {
    TestShell shell;
    shell.main->LogScreenMessage(1, "Update Fail");
    shell.main->LogScreenMessage(4, "Query OK");
    const QString path = QString::fromStdString((shell.dir() / "log.rtf").string());
    shell.dialogs.expectSaveFile(path).expectSaveFile(std::nullopt);
    MenuItem* save = shell.main->component<MenuItem>("SavetoFile1");
    save->click();
    const FileDialogOptions& asked = shell.dialogs.transcript().at(0).file;
    EXPECT_EQ(asked.defaultExt, "RTF");
    EXPECT_EQ(asked.fileName, "*.rtf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("\\red255\\green0\\blue0;"));
    EXPECT_TRUE(rtf.contains("\\red0\\green0\\blue128;"));
    EXPECT_TRUE(rtf.contains("[Message] Update Fail"));
    file.close();

    // Cancelling writes nothing and logs nothing.
    const int lines = shell.main->InfoMemo->lineCount();
    QFile::remove(path);
    save->click();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(shell.main->InfoMemo->lineCount(), lines);
}

// The dialog starts in the current folder: a name it shows there is saved in that folder, also
// where the folder's name is no text.
TEST(MessageLog, SavesInTheCurrentFolderWhateverItsName) {
    TestShell shell;
    const std::filesystem::path folder = shell.dir() / "logs\xE9";
    std::filesystem::create_directory(folder);
    ASSERT_TRUE(setCurrentFolder(folder));
    shell.main->LogScreenMessage(4, "Query OK");
    shell.dialogs.expectSaveFile(shownName(folder) + "/log.rtf");
    shell.main->component<MenuItem>("SavetoFile1")->click();
    EXPECT_TRUE(shell.logFrom("FileWrite error").isEmpty());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "log.rtf"));
}
