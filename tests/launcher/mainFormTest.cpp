// The main window, the option window, the About box, and the launcher as a single instance.
#include "launcher/mainForm.h"
#include "launcher/aboutBox.h"
#include "launcher/dblistForm.h"
#include "launcher/launcherEntry.h"
#include "launcher/optionForm.h"
#include "platform/system.h"
#include "tests/fixtures/images.h"
#include "tests/launcher/fakeInstall.h"
#include "tests/support/childProgram.h"
#include "tests/support/formPicture.h"
#include "tests/support/scriptedDialogs.h"
#include "tests/support/userActions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

namespace {

// Double-clicks a list item of the main window as the user does: a click, then the double-click.
void doubleClickItem(TmainForm* mainForm, int item) {
    QAbstractItemView* view = mainForm->ListView1->view();
    const QPoint at = view->visualRect(view->model()->index(item, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

template <class T> T* shownWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<T*>(window); form && form->formVisible()) return form;
    return nullptr;
}

// The launcher's own entry in a process of its own, used from a timer once its main window shows.
void (*g_use)(TmainForm*) = nullptr;

void useWhenShown() {
    auto* mainForm = shownWindow<TmainForm>();
    if (!mainForm) {
        QTimer::singleShot(10, useWhenShown);
        return;
    }
    g_use(mainForm);
}

int launcherUsedBy(void (*use)(TmainForm*), int argc, char** argv) {
    g_use = use;
    qAddPreRoutine([] { QTimer::singleShot(0, useWhenShown); });
    return LauncherMain(argc, argv);
}

// As a user would: opens the File Manager and the Option window from the list, prints each window
// it saw open, and clicks Exit.
void openWindowsAndExit(TmainForm* mainForm) {
    doubleClickItem(mainForm, kFileManagerItem);
    doubleClickItem(mainForm, kOptionItem);
    std::printf("%s%s%s\n", "main window", shownWindow<TdblistForm>() ? ", File Manager" : "",
                shownWindow<ToptionForm>() ? ", Option" : "");
    std::fflush(stdout);
    clickOn(mainForm->ExitPanel);
}

// Says that the main window shows (so the single-instance mark is held) and leaves it running.
void sayShown(TmainForm*) {
    std::printf("main window\n");
    std::fflush(stdout);
}

const bool kLaunchersRegistered =
    registerChildMain(
        "launcher",
        [](int argc, char** argv) { return launcherUsedBy(openWindowsAndExit, argc, argv); }) &&
    registerChildMain("idle launcher",
                      [](int argc, char** argv) { return launcherUsedBy(sayShown, argc, argv); });

// The environment of a launcher with a single-instance mark apart from any other launcher of
// the machine: the mark's folder is runtime.
QProcessEnvironment ownRuntime(const QTemporaryDir& runtime) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return environment;
}

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        install.writeLauncherIni({"PC_Version=1.20", "IPQVT_Version=3.8A", "QVTKAZU_Version=2.0",
                                  "ORVABIJU_Version=1.1", "Directory=", "Release_Date=R1"});
        mainForm.reset(createForm<TmainForm>(nullptr, launcher));
        dblistForm.reset(createForm<TdblistForm>(nullptr, launcher));
        optionForm.reset(createForm<ToptionForm>(nullptr));
        aboutBox.reset(createForm<TAboutBox>(nullptr));
        mainForm->setWindows(dblistForm.get(), optionForm.get(), aboutBox.get());
        mainForm->onClosed([this] { ++closed; });
        mainForm->showForm();
    }

    void doubleClickItem(int item) { ::doubleClickItem(mainForm.get(), item); }

    FakeInstall install;
    Launcher launcher{install.launcherProgram()};
    std::unique_ptr<TmainForm> mainForm;
    std::unique_ptr<TdblistForm> dblistForm;
    std::unique_ptr<ToptionForm> optionForm;
    std::unique_ptr<TAboutBox> aboutBox;
    int closed = 0;
};

TEST_F(MainWindow, ShowsTheEditionsAndTheSettings) {
    EXPECT_EQ(mainForm->caption(), "Tovaspire Launcher");
    EXPECT_EQ(QRect(mainForm->left(), mainForm->top(), mainForm->width(), mainForm->height()),
              QRect(10, 10, 262, 407));
    EXPECT_EQ(mainForm->Panel1->caption(), " QVT-Tovaspire Launcher");
    EXPECT_EQ(mainForm->Label_PCVersion->caption(), "(Ver. 1.20)");
    QStringList items;
    for (int i = 0; i < mainForm->ListView1->count(); ++i)
        items << mainForm->ListView1->caption(i) + ' ' +
                     QString::number(mainForm->ListView1->imageIndex(i));
    EXPECT_EQ(items, QStringList({"QVT-KAZU 0", "QVT-KAZU Hotel 0", "QVT-MUZO Office 1",
                                  "QVT-MUZO Hotel 1", "QVT-RIZO Office 2", "QVT-RIZO Hotel 2",
                                  "QVT-RIZOX Office 3", "QVT-RIZOX Hotel 3", "ORVA BIJU 0",
                                  "File Manager 4", "Option 6"}));
    EXPECT_EQ(mainForm->linkPanels[3]->name(), "PanelMUZOHotel");
    EXPECT_EQ(mainForm->linkPanels[3]->caption(), "Offline Admin for QVT-MUZO Hotel  System");
    EXPECT_EQ(mainForm->linkPanels[8]->name(), "Panel2");
    EXPECT_FALSE(mainForm->OptionPanel->visible());
    EXPECT_EQ(aboutBox->Panel_MPVersion1->caption(), "(QVT-MUZO/RIZO/RIZOX:3.8A,");
    EXPECT_EQ(aboutBox->Panel_MPVersion2->caption(), "QVT-KAZU: 2.0");
    EXPECT_EQ(aboutBox->Panel_MPVersion3->caption(), "ORVA BIJU: 1.1)");

    const QString path = qEnvironmentVariable(
        "QVT_LAUNCHER_PNG", QDir(QCoreApplication::applicationDirPath()).filePath("launcher.png"));
    ASSERT_TRUE(saveFormPicture(mainForm.get(), path));
    EXPECT_EQ(QImage(path).size(), QSize(262, 407));
    const std::filesystem::path data = install.root() / "Data";
    std::filesystem::create_directories(data);
    makeDbFile(data / "HOTEL_VOZU.USR", 3157132, '6', '2');
    makeDbFile(data / "RIZO_SITE.USR", 1699002, '8', '0');
    makeDbFile(data / "MUZO_OFFICE.USR", 696872, '9', '0');
    makeDbFile(data / "KAZU.USR", 497968, '6', '6');
    makeDbFile(data / "OLD.USR", 300000, '6', '6');
    dblistForm->showForm();
    ASSERT_TRUE(saveFormPicture(
        dblistForm.get(),
        QDir(QCoreApplication::applicationDirPath()).filePath("launcher-file-manager.png")));
}

TEST_F(MainWindow, TheListAndTheLinksActOnTheirItem) {
    {
        ScriptedDialogs script; // nothing chosen: nothing happens
        mainForm->ListView1DblClick();
    }
    doubleClickItem(kFileManagerItem);
    EXPECT_TRUE(dblistForm->formVisible());
    EXPECT_EQ(dblistForm->listedFolder(), install.root() / "Data");
    doubleClickItem(kFileManagerItem); // the same window again
    EXPECT_TRUE(dblistForm->formVisible());
    doubleClickItem(kOptionItem);
    EXPECT_TRUE(optionForm->formVisible());

    ScriptedDialogs script;
    script.expectMessage().expectMessage();
    doubleClickItem(2);
    clickOn(mainForm->linkPanels[8]);
    EXPECT_EQ(script.texts(), QStringList({"The TovaspireMUZO Office isn't installed.",
                                           "The Tovaspire ORVA BIJU isn't installed."}));

    // A click on the row beside a link's text selects the row and starts nothing.
    QAbstractItemView* view = mainForm->ListView1->view();
    const QRect link = mainForm->linkPanels[6]->geometry(); // the shortest caption
    const QPoint beside((link.right() + view->viewport()->width()) / 2, link.center().y());
    ASSERT_GT(beside.x(), link.right() + 2);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, beside);
    EXPECT_EQ(mainForm->ListView1->selected(), 6);
    EXPECT_EQ(script.transcript().size(), 2u);
}

TEST_F(MainWindow, ClosingAsksWhileTheStartedProgramRuns) {
    install.install(1);
    {
        ScriptedDialogs script; // a double-click on a link starts once, and says nothing
        clickOn(mainForm->linkPanels[1]);
        QTest::mouseDClick(mainForm->linkPanels[1], Qt::LeftButton);
    }
    ASSERT_TRUE(launcher.startedProgramRuns());
    {
        ScriptedDialogs script;
        script.expectConfirm(false);
        clickOn(mainForm->ExitPanel);
    }
    EXPECT_TRUE(mainForm->formVisible());
    EXPECT_TRUE(launcher.startedProgramRuns());
    EXPECT_EQ(closed, 0);
    {
        ScriptedDialogs script;
        script.expectConfirm(true);
        mainForm->closeForm();
    }
    // The helper ends at the close request; the launcher closes once it has seen that.
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed == 1; }, 30000));
    EXPECT_FALSE(mainForm->formVisible());
    EXPECT_FALSE(launcher.startedProgramRuns());
}

// The VOZU hotel edition's real program with an unsaved change, started from its link; its
// dialogs are answered by the lines given, and it writes down each dialog it shows.
class ScriptedEdition {
public:
    ScriptedEdition(FakeInstall& install, const QStringList& answers)
        : m_folder(install.root() / "edition"), m_db(m_folder / "db" / "SITE.USR") {
        install.install(7, QVT_SCRIPTED_EDITION);
        std::filesystem::create_directories(m_db.parent_path());
        writeFile(m_db, makeImage(Edition::VOZU));
        std::ofstream(m_folder / "answers") << answers.join('\n').toStdString() << '\n';
        qputenv("QVT_SCRIPTED_EDITION", QByteArray::fromStdString(m_folder.string()));
        // The exit save's backup goes under the start-up folder, which is the launcher's.
        setCurrentFolder(install.root());
    }
    ~ScriptedEdition() { qunsetenv("QVT_SCRIPTED_EDITION"); }

    const std::filesystem::path& db() const { return m_db; }
    QString dbName() const { return QString::fromStdString(m_db.string()); }
    bool dbSaved() const {
        const Bytes bytes = readFile(m_db);
        const std::string change = "SAVED ON EXIT";
        return std::search(bytes.begin(), bytes.end(), change.begin(), change.end()) != bytes.end();
    }
    // What it wrote down; start-up messages (no menu files here) before "ready" left out.
    QStringList dialogs() const {
        QFile file(QString::fromStdString((m_folder / "dialogs").string()));
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        const qsizetype ready = lines.indexOf(QStringLiteral("ready"));
        return ready < 0 ? lines : lines.mid(ready);
    }
    bool shows(const QString& dialog) const {
        return QTest::qWaitFor([&] { return dialogs().contains(dialog); }, 30000);
    }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_db;
};

// Exit asks a running edition to close as its own Exit does: it offers to save, the launcher
// closes once it has ended, and both stay while its user keeps it open.
TEST_F(MainWindow, ExitAsksTheRunningEditionToCloseAsItsOwnExitDoes) {
    // Its user takes longer over the last question than the launcher waits for an answer.
    ScriptedEdition edition(
        install, {"escape", "yes", "cancel", "yes " + QString::number(kCloseAnswerWaitMs + 1000)});
    clickOn(mainForm->linkPanels[7]);
    ASSERT_TRUE(edition.shows("ready"));
    const QString question = "Save changes to " + edition.dbName();

    // Its user leaves its exit question with Escape: it keeps its edits, unsaved.
    {
        ScriptedDialogs script;
        script.expectConfirm(true);
        clickOn(mainForm->ExitPanel);
    }
    ASSERT_TRUE(edition.shows(question));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !launcher.closingStartedProgram(); }, 30000));
    EXPECT_TRUE(launcher.startedProgramRuns());
    EXPECT_TRUE(mainForm->formVisible());
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(edition.dbSaved());

    // Its save fails (the file's folder is gone) and its user keeps it open.
    const std::filesystem::path kept = install.root() / "kept";
    std::filesystem::rename(edition.db().parent_path(), kept);
    {
        ScriptedDialogs script;
        script.expectConfirm(true);
        clickOn(mainForm->ExitPanel);
    }
    ASSERT_TRUE(edition.shows("Can't perform FileWrite."));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !launcher.closingStartedProgram(); }, 30000));
    EXPECT_EQ(edition.dialogs(),
              QStringList({"ready", question, question, "Can't perform FileWrite."}));
    EXPECT_TRUE(launcher.startedProgramRuns());
    EXPECT_TRUE(mainForm->formVisible());
    EXPECT_EQ(closed, 0);

    std::filesystem::rename(kept, edition.db().parent_path());
    {
        ScriptedDialogs script;
        script.expectConfirm(true);
        clickOn(mainForm->ExitPanel);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed == 1; }, 30000));
    EXPECT_FALSE(launcher.startedProgramRuns());
    EXPECT_EQ(edition.dialogs().mid(4), QStringList({question}));
    EXPECT_TRUE(edition.dbSaved());
}

// A program that ignores the request is ended once the wait for its answer is over.
TEST_F(MainWindow, AProgramGivingNoAnswerIsEndedAfterTheWait) {
    const std::filesystem::path script = install.root() / "deaf";
    std::ofstream(script) << "#!/bin/sh\ntrap '' TERM\n: > \"$0.ready\"\nexec sleep 600\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const std::filesystem::path program = install.install(7, script);
    clickOn(mainForm->linkPanels[7]);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return std::filesystem::exists(program.string() + ".ready"); }, 30000));
    QElapsedTimer waited;
    waited.start();
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(true);
        clickOn(mainForm->ExitPanel);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed == 1; }, 30000));
    EXPECT_GE(waited.elapsed(), kCloseAnswerWaitMs);
    EXPECT_FALSE(launcher.startedProgramRuns());
}

TEST_F(MainWindow, AboutShowsModallyAndOkOrEnterClosesIt) {
    clickOn(mainForm->HelpPanel);
    EXPECT_TRUE(aboutBox->formVisible());
    EXPECT_EQ(aboutBox->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(aboutBox->caption(), "About");
    clickOn(aboutBox->OKButton);
    EXPECT_FALSE(aboutBox->formVisible());

    clickOn(mainForm->HelpPanel);
    ASSERT_TRUE(aboutBox->formVisible());
    // Enter in the read-only memo, which does not take it, closes the box too.
    QTest::keyClick(aboutBox->Memo1, Qt::Key_Return);
    EXPECT_FALSE(aboutBox->formVisible());
}

// Versions and paths are shown as written: an "&" in them is no accelerator.
TEST_F(MainWindow, VersionsAndPathsShowTheirAmpersands) {
    install.writeLauncherIni(
        {"PC_Version=R&D 1", "IPQVT_Version=3.8&A", "QVTKAZU_Version=K&&2", "ORVABIJU_Version=&"});
    mainForm->hideForm();
    mainForm->showForm(); // reads the settings again
    EXPECT_EQ(mainForm->Label_PCVersion->text(), "(Ver. R&D 1)");
    EXPECT_EQ(aboutBox->Panel_MPVersion1->shownText(), "(QVT-MUZO/RIZO/RIZOX:3.8&A,");
    EXPECT_EQ(aboutBox->Panel_MPVersion2->shownText(), "QVT-KAZU: K&&2");
    EXPECT_EQ(aboutBox->Panel_MPVersion3->shownText(), "ORVA BIJU: &)");
    ScriptedDialogs script;
    script.expectOpenFile(QStringLiteral("/opt/R&D/Office"));
    clickOn(optionForm->selectButtons[3]);
    EXPECT_EQ(optionForm->pathLabels[3]->text(), "/opt/R&D/Office");
    dblistForm->titlePanel->setCaption("  /srv/R&D");
    EXPECT_EQ(dblistForm->titlePanel->shownText(), "  /srv/R&D");
}

TEST_F(MainWindow, OptionSelectShowsTheChosenPathAndStoresNothing) {
    optionForm->showForm();
    ScriptedDialogs script;
    script.expectOpenFile(std::nullopt).expectOpenFile(QStringLiteral("/opt/RIZO/Office"));
    clickOn(optionForm->selectButtons[3]);
    EXPECT_EQ(optionForm->pathLabels[3]->caption(), "...");
    clickOn(optionForm->selectButtons[3]);
    EXPECT_EQ(optionForm->pathLabels[3]->caption(), "/opt/RIZO/Office");
    EXPECT_EQ(optionForm->pathLabels[0]->caption(), "...");
    for (const char* name : {"Label1", "Label2", "Label3", "Label5"})
        clickOn(optionForm->component<Label>(QString::fromLatin1(name))); // no dialog
    EXPECT_EQ(QDir(install.folder()).entryList(QDir::Files), QStringList({"Launcher.INI"}));
}

// The real program: a second launcher ends at once and leaves the first one running.
TEST(LauncherProgram, ASecondLauncherEndsAtOnce) {
    QTemporaryDir runtime;
    QProcess first;
    first.setProcessEnvironment(ownRuntime(runtime));
    first.start(QCoreApplication::applicationFilePath(), childArguments("idle launcher"));
    // Its main window shows once it holds the mark.
    ASSERT_TRUE(first.waitForReadyRead(30000));
    ASSERT_EQ(first.readAllStandardOutput(), "main window\n");
    QProcess second;
    second.setProcessEnvironment(ownRuntime(runtime));
    second.start(QStringLiteral(QVT_LAUNCHER), {});
    EXPECT_TRUE(second.waitForFinished(30000)) << "the second launcher runs";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    for (QProcess* launcher : {&first, &second}) {
        launcher->kill();
        launcher->waitForFinished();
    }
}

// Exit ends the launcher whatever it has open, so that it starts again.
TEST(LauncherProgram, ExitEndsItWithItsWindowsOpenAndItStartsAgain) {
    QTemporaryDir runtime;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        QProcess launcher;
        launcher.setProcessEnvironment(ownRuntime(runtime));
        launcher.start(QCoreApplication::applicationFilePath(), childArguments("launcher"));
        const bool ended = launcher.waitForFinished(30000);
        if (!ended) {
            launcher.kill();
            launcher.waitForFinished();
        }
        EXPECT_TRUE(ended) << "the launcher still ran after Exit";
        EXPECT_EQ(launcher.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(launcher.exitCode(), 0);
        EXPECT_EQ(launcher.readAllStandardOutput(), "main window, File Manager, Option\n");
    }
}

} // namespace
