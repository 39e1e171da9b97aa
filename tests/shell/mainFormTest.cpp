// The main window: captions from the catalogue in the chosen language, the tool bars each edition
// shows, and pictures of the window in English and Korean.
#include "shell/mainForm.h"

#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "shell/optionForm.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/qtPrint.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

QString buttonCaption(TmainForm* form, const char* name) {
    return form->component<ToolButton>(name)->caption();
}
QString itemCaption(TmainForm* form, const char* name) {
    return form->component<MenuItem>(name)->caption();
}

} // namespace

TEST(MainWindow, CaptionsComeFromTheCatalogueInTheChosenLanguage) {
    {
        TestShell shell(Edition::VOZU, "language=1\r\n");
        TmainForm* form = shell.main;
        EXPECT_EQ(form->LanguageIndex, 1);
        EXPECT_EQ(buttonCaption(form, "FilesBtn"), "화일(&F)");
        EXPECT_EQ(buttonCaption(form, "SlotBtn"), "슬롯(&l)");
        EXPECT_EQ(buttonCaption(form, "GainBtn"), "국가별설정(&a)");
        EXPECT_EQ(buttonCaption(form, "ExitBtn"), "종료(&x)");
        EXPECT_EQ(itemCaption(form, "LoadFile1"), "화일열기(&L)");
        EXPECT_EQ(itemCaption(form, "About1"), "대하여(&A)");
        EXPECT_EQ(itemCaption(form, "CloseAllChildWindow1"), "활성화된 모든 윈도우 닫기");
        EXPECT_EQ(itemCaption(form, "del10"), "10번 삭제");
        EXPECT_EQ(form->component<PopupMenu>("DeletesavedDesktop1")->title(),
                  "저장된 데스크탑 배열 삭제");
        // Captions outside the catalogue keep their design text.
        EXPECT_EQ(buttonCaption(form, "ToolButton2"), "&Options");
        EXPECT_EQ(itemCaption(form, "DBFileList1"), "DB File List");
        EXPECT_EQ(form->font().pointSize(), 9);
        EXPECT_TRUE(QFontInfo(form->font()).family().contains("CJK"));
        // The Options window takes its button captions from the catalogue too.
        EXPECT_EQ(shell.options->RefreshBtn->caption(), "정보읽기(&R)");
    }
    for (const char* setting : {"language=2\r\n", "language=5\r\n"}) {
        SCOPED_TRACE(setting);
        TestShell shell(Edition::VOZU, setting);
        EXPECT_EQ(shell.main->LanguageIndex, 0);
        EXPECT_EQ(buttonCaption(shell.main, "SlotBtn"), "&Board");
        EXPECT_EQ(buttonCaption(shell.main, "GainBtn"), "G&ain && Tone");
        EXPECT_EQ(itemCaption(shell.main, "SaveCurrentDesktop1"), "Save Current Desktop");
        EXPECT_EQ(shell.options->CloseBtn->caption(), "&Close");
    }
}

TEST(MainWindow, ShowsTheToolBarsAndButtonsOfItsEdition) {
    struct Case {
        Edition edition;
        int modelKind;
        bool hotelBtn, netBtn, slotBtn;
        const char* title; // the Options window's, before any load
    };
    const Case cases[] = {
        {Edition::VOZU, 2, true, false, true, "QVT-RIZOX Hotel Offline Admin. [...]"},
        {Edition::RIZO, 1, true, false, true, "QVT-RIZO Hotel Offline Admin. [...]"},
        {Edition::MUZO, 0, true, false, true, "QVT-MUZO Hotel Offline Admin . [...]"},
        {Edition::Office, 3, false, true, false, "QVT-KAZU Offline Admin. [...]"},
        {Edition::OKAZU, 3, false, false, false, "QVT-KAZU Hotel Offline Admin. [...]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        TestShell shell(c.edition);
        TmainForm* form = shell.main;
        EXPECT_EQ(form->width(), 950);
        EXPECT_EQ(form->height(), 898);
        EXPECT_EQ(form->ModelKind, c.modelKind);
        EXPECT_EQ(form->caption(), c.title);
        EXPECT_TRUE(form->ToolBar1->visible());
        EXPECT_FALSE(form->ToolBar2->visible());
        EXPECT_FALSE(form->ToolBar3->visible());
        EXPECT_FALSE(form->ToolBar4->visible());
        EXPECT_FALSE(form->component<ToolButton>("ViewBtn")->visible());
        EXPECT_FALSE(form->component<ToolButton>("HelpBtn")->visible());
        EXPECT_EQ(form->component<ToolButton>("HotelBtn")->visible(), c.hotelBtn);
        EXPECT_EQ(form->component<ToolButton>("NetBtn")->visible(), c.netBtn);
        EXPECT_EQ(form->component<ToolButton>("SlotBtn")->visible(), c.slotBtn);
        EXPECT_FALSE(form->Date_Panel->visible());
        EXPECT_FALSE(form->cmb_nation->visible());
        EXPECT_EQ(form->cmb_nation->itemCount(), 123);
        EXPECT_EQ(form->PGMNoEdit->maxLength(), 3);
    }
}

TEST(MainWindow, StatusAreaFollowsItsMenuTick) {
    TestShell shell;
    TmainForm* form = shell.main;
    QCoreApplication::processEvents();
    const int logHeight = form->InfoMemo->height();
    EXPECT_TRUE(form->ViewStatusArea1->isChecked());
    form->ViewStatusArea1->click();
    EXPECT_FALSE(form->ViewStatusArea1->isChecked());
    EXPECT_FALSE(form->InfoMemo->visible());
    form->ViewStatusArea1->click();
    EXPECT_TRUE(form->InfoMemo->visible());
    // Ticked again, the log is seen again at its height, not left folded away.
    QCoreApplication::processEvents();
    EXPECT_GT(logHeight, 0);
    EXPECT_EQ(form->InfoMemo->height(), logHeight);
}

// Pictures of the main window with the VOZU sample file loaded and the DB File List open, written
// next to the test program for a person to look at (docs/ keeps copies).
TEST(MainWindow, RendersInEnglishAndKorean) {
    for (const char* language : {"en", "ko"}) {
        TestShell shell(Edition::VOZU, std::string("language=") +
                                           (language == std::string("ko") ? "1" : "2") +
                                           "\r\nPC_Version=V2.10\r\nRelease_Date=2024.05\r\n");
        std::filesystem::create_directory(shell.dir() / "data");
        const std::filesystem::path sample = shell.dir() / "data" / "SAMPLE_VOZU.USR";
        writeSampleDbFile(Edition::VOZU, sample);
        ASSERT_TRUE(shell.main->LoadDbFile(QString::fromStdString(sample.string())));
        shell.main->TreeView1->nodes()[5]->setExpanded(true); // the screens of "Station"
        shell.main->DBFileListBtnClick();
        const QString picture =
            QCoreApplication::applicationDirPath() + "/main-window-" + language + ".png";
        EXPECT_TRUE(saveFormPicture(shell.main, picture, true));
    }
}

// A screen that changes the nation or the site name shows it in the main window's boxes.
TEST(MainWindow, ScreensSetTheNationAndSiteBoxes) {
    TestShell shell;
    ShowNationName("Korea");
    ShowSiteName("SEOUL OFFICE");
    EXPECT_EQ(shell.main->Edit_Nation->text(), "Korea");
    EXPECT_EQ(shell.main->Edit_SiteName->text(), "SEOUL OFFICE");
    EXPECT_TRUE(shell.main->Edit_SiteName->readOnly());
}

// The last message and the version line share the status bar without running into each other,
// also in the window at its narrowest.
TEST(MainWindow, StatusMessageAndVersionLineKeepApart) {
    TestShell shell;
    TmainForm* form = shell.main;
    const std::filesystem::path sample = shell.dir() / "SAMPLE_VOZU.USR";
    writeSampleDbFile(Edition::VOZU, sample);
    ASSERT_TRUE(form->LoadDbFile(QString::fromStdString(sample.string())));
    form->LogScreenMessage(
        LogWindow,
        QStringLiteral("All active windows are closed except DB File List, automatically."));
    for (const int width : {950, form->minimumSizeHint().width()}) {
        SCOPED_TRACE(width);
        form->resize(width, 600);
        QCoreApplication::processEvents();
        const QRect message(form->StatusPanel->mapTo(form, QPoint()), form->StatusPanel->size());
        const QRect version(form->VersionLabel->mapTo(form, QPoint()), form->VersionLabel->size());
        EXPECT_FALSE(message.intersects(version));
        EXPECT_TRUE(form->rect().contains(version));
        EXPECT_GE(version.width(), form->VersionLabel->sizeHint().width());
    }
}
