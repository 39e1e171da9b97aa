// Desktops: saving the open windows with their places, restoring them by form name without gates,
// caption or Refresh, deleting a slot, and the default desktop at exit.
#include "shell/desktops.h"

#include "platform/menus.h"
#include "shell/dblistForm.h"
#include "shell/mainForm.h"
#include "shell/screenOpening.h"
#include "shell/settingsFile.h"
#include "tests/shell/openingFixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

QString setting(const QString& section, const QString& key) {
    return settingsFile().readString(section, key, QStringLiteral("<missing>"));
}

QRect placeOf(const QString& name) {
    Form* window = mainForm->clientArea()->findForm(name);
    return window ? QRect(window->left(), window->top(), window->width(), window->height())
                  : QRect();
}

QString slotCaption(int slot) {
    return mainForm->component<MenuItem>(QStringLiteral("d%1").arg(slot))->caption();
}

// Opens windows by form name, as a desktop does, without places.
void openWindows(TmainForm* main, const QStringList& names) {
    for (const QString& name : names)
        ASSERT_TRUE(OpenFormByName(*main, name, 0, 0, 0, 0, false)) << name.toStdString();
}

} // namespace

TEST(Desktops, SaveAndRestoreKeepFormsAndPlacesWithoutCaptionOrRefresh) {
    OpeningShell s;
    s.load();
    TmainForm* main = s.shell.main;
    OpenScreenByMenuCode(204); // opened by code: its menu caption and Refresh
    main->DBFileListBtnClick();
    openWindows(main, {"F04_01"});
    main->clientArea()->findForm("F04_01")->setBounds(120, 60, 350, 250);
    main->clientArea()->findForm("dblistForm")->setBounds(10, 5, 373, 400);
    Form* cos = main->clientArea()->findForm("F02_04");
    cos->setBounds(30, 40, 300, 200);
    cos->showForm(); // the active window comes first
    ASSERT_EQ(s.openScreens(), QStringList({"F02_04", "F04_01", "dblistForm"}));

    main->desktopPopupMenuPopup();
    s.shell.dialogs.expectInput("Front desk");
    main->SaveCurrentDesktop1Click();
    EXPECT_EQ(s.shell.dialogs.transcript().back().text, "Save current desktop");
    EXPECT_EQ(setting("Desktop1", "name"), "Front desk");
    EXPECT_EQ(setting("Desktop1", "form1_name"), "F02_04");
    EXPECT_EQ(setting("Desktop1", "form1_left"), "30");
    EXPECT_EQ(setting("Desktop1", "form1_top"), "40");
    EXPECT_EQ(setting("Desktop1", "form1_width"), "300");
    EXPECT_EQ(setting("Desktop1", "form1_height"), "200");
    EXPECT_EQ(setting("Desktop1", "form2_name"), "F04_01");
    EXPECT_EQ(setting("Desktop1", "form3_name"), "dblistForm");
    EXPECT_EQ(setting("Desktop1", "form4_name"), "<missing>");
    EXPECT_EQ(slotCaption(1), "1. Front desk");
    EXPECT_EQ(slotCaption(10), "10. ");

    // Close All keeps the DB File List; a restore closes it too and opens every saved window.
    main->CloseAllChildWindow1Click();
    EXPECT_EQ(s.openScreens(), QStringList({"dblistForm"}));
    QPointer<Form> oldList = main->clientArea()->findForm("dblistForm");
    OpenScreenByMenuCode(202);
    const int logged = int(s.shell.logLines().size());
    main->desktopClick(1);
    QStringList open = s.openScreens();
    open.sort();
    EXPECT_EQ(open, QStringList({"F02_04", "F04_01", "dblistForm"}));
    EXPECT_TRUE(oldList.isNull());
    EXPECT_EQ(placeOf("F02_04"), QRect(30, 40, 300, 200));
    EXPECT_EQ(placeOf("F04_01"), QRect(120, 60, 350, 250));
    EXPECT_EQ(placeOf("dblistForm"), QRect(10, 5, 373, 400));
    EXPECT_EQ(main->clientArea()->findForm("F02_04")->caption(), "Design");
    EXPECT_EQ(s.shell.logLines().size(), logged) << "no Refresh logged its Query OK";
}

// Each window comes back where it was saved, out of sight or not: the work area scrolls to it.
TEST(Desktops, RestorePutsWindowsWhereSavedOncePerForm) {
    OpeningShell s;
    IniFile ini = settingsFile();
    const QString d = QStringLiteral("Desktop2");
    ini.writeString(d, "name", "Odd");
    ini.writeString(d, "form1_name", "F04_01"); // far out, no size: its own size
    ini.writeInteger(d, "form1_left", 5000);
    ini.writeInteger(d, "form1_top", -40);
    ini.writeInteger(d, "form1_width", -320); // written by hand: no size either
    ini.writeInteger(d, "form1_height", -1);
    ini.writeString(d, "form2_name", "F03_292"); // SMS Attributes: never reopened
    ini.writeString(d, "form3_name", "F02_04");
    ini.writeString(d, "form4_name", "F02_04"); // twice: the one window takes the later place
    for (const auto& [key, value] : {std::pair{"form4_left", 15},
                                     {"form4_top", 25},
                                     {"form4_width", 210},
                                     {"form4_height", 110}})
        ini.writeInteger(d, key, value);
    ini.writeString(d, "form5_name", "NoSuchForm");
    TmainForm* main = s.shell.main;
    main->desktopPopupMenuPopup();

    // Without a DB file loaded a restore is refused; a free slot does nothing at all.
    s.shell.dialogs.expectMessage();
    main->desktopClick(2);
    EXPECT_EQ(s.shell.dialogs.texts().last(), main->catalogue(42));
    main->desktopClick(3);
    EXPECT_EQ(s.shell.dialogs.transcript().size(), 1u);

    s.load();
    main->desktopClick(2);
    QStringList open = s.openScreens();
    open.sort();
    EXPECT_EQ(open, QStringList({"F02_04", "F04_01"}));
    EXPECT_EQ(placeOf("F04_01"), QRect(5000, -40, 400, 300));
    EXPECT_EQ(placeOf("F02_04"), QRect(15, 25, 210, 110));
    // Scrolled to it, the far window's title bar comes into view whole.
    MdiArea* area = main->clientArea();
    QCoreApplication::processEvents();
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
    QCoreApplication::processEvents();
    const QRect frame = area->findForm("F04_01")->subWindow()->geometry();
    EXPECT_TRUE(area->viewport()->rect().contains(QRect(frame.topLeft(), QSize(frame.width(), 20))))
        << frame.x() << "," << frame.y();
}

// A minimized window is saved at the place and size it has as a window, and comes back so: the
// strip it shows as minimized is no size for it.
TEST(Desktops, AMinimizedWindowIsSavedAsItShowsWhenRestored) {
    OpeningShell s;
    s.load();
    TmainForm* main = s.shell.main;
    openWindows(main, {"F04_01"});
    Form* window = main->clientArea()->findForm("F04_01");
    window->setBounds(30, 40, 300, 200);
    window->subWindow()->showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->subWindow()->isMinimized());

    main->desktopPopupMenuPopup();
    s.shell.dialogs.expectInput("Minimized");
    main->SaveCurrentDesktop1Click();
    EXPECT_EQ(setting("Desktop1", "form1_left"), "30");
    EXPECT_EQ(setting("Desktop1", "form1_top"), "40");
    EXPECT_EQ(setting("Desktop1", "form1_width"), "300");
    EXPECT_EQ(setting("Desktop1", "form1_height"), "200");
    main->desktopClick(1);
    EXPECT_EQ(placeOf("F04_01"), QRect(30, 40, 300, 200));
}

TEST(Desktops, SaveRefusesMoreThanFiveWindowsAndFullSlots) {
    OpeningShell s;
    s.load();
    TmainForm* main = s.shell.main;
    openWindows(main, {"F02_04", "F02_02", "F02_03", "F02_12", "F01_250", "F04_01"});
    main->desktopPopupMenuPopup();
    s.shell.dialogs.expectMessage();
    main->SaveCurrentDesktop1Click();
    EXPECT_EQ(s.shell.dialogs.texts().last(), "Over 5 windows");
    EXPECT_EQ(setting("Desktop1", "name"), "<missing>");

    // Five are saved, into the first free slot; an empty name saves nothing.
    main->clientArea()->findForm("F02_04")->closeForm();
    IniFile ini = settingsFile();
    ini.writeString("Desktop1", "name", "One");
    ini.writeString("Desktop2", "name", "Two");
    main->desktopPopupMenuPopup();
    // A name that reads back empty (blanks alone, a pair of quotes) would show as a free slot:
    // refused like an empty one.
    s.shell.dialogs.expectInput(QString()).expectInput("   ").expectInput(" \"\" ");
    s.shell.dialogs.expectInput("Five");
    for (int i = 0; i < 3; ++i)
        main->SaveCurrentDesktop1Click();
    EXPECT_EQ(setting("Desktop3", "name"), "<missing>");
    main->SaveCurrentDesktop1Click();
    EXPECT_EQ(setting("Desktop3", "name"), "Five");
    EXPECT_EQ(setting("Desktop3", "form5_name"), "F02_02");
    EXPECT_EQ(slotCaption(3), "3. Five");

    for (int k = 4; k <= kDesktopSlots; ++k)
        ini.writeString(desktopSection(k), "name", "Used");
    main->desktopPopupMenuPopup();
    s.shell.dialogs.expectMessage();
    main->SaveCurrentDesktop1Click();
    EXPECT_EQ(s.shell.dialogs.texts().last(), "Not enough area to save");
}

TEST(Desktops, DeleteEmptiesTheSlotWithoutAQuestion) {
    OpeningShell s;
    IniFile ini = settingsFile();
    ini.writeString("Desktop4", "name", "Gone");
    ini.writeString("Desktop4", "form1_name", "F02_04");
    ini.writeInteger("Desktop4", "form1_left", 7);
    TmainForm* main = s.shell.main;
    main->desktopPopupMenuPopup();
    EXPECT_EQ(slotCaption(4), "4. Gone");
    for (int slot : {4, 5}) { // a used slot and a free one alike
        main->deleteDesktopClick(slot);
        EXPECT_EQ(slotCaption(slot), desktopCaption(slot, {}));
        const QString section = desktopSection(slot);
        EXPECT_EQ(setting(section, "name"), "");
        for (int k = 1; k <= kDesktopWindows; ++k) {
            EXPECT_EQ(setting(section, QStringLiteral("form%1_name").arg(k)), "");
            EXPECT_EQ(setting(section, QStringLiteral("form%1_left").arg(k)), "0");
            EXPECT_EQ(setting(section, QStringLiteral("form%1_height").arg(k)), "0");
        }
    }
    EXPECT_TRUE(s.shell.dialogs.transcript().empty());
}

TEST(Desktops, ExitStoresAtMostFiveWindowsAsTheDefaultDesktop) {
    for (const int windows : {6, 2}) {
        SCOPED_TRACE(windows);
        OpeningShell s(Edition::VOZU, "restorewindow=1\r\n[defaultDesktop]\r\n"
                                      "form3_name=F07_236\r\nform3_left=9\r\n");
        s.load();
        TmainForm* main = s.shell.main;
        const QStringList names = {"F02_04", "F02_02", "F02_03", "F02_12", "F01_250", "F04_01"};
        openWindows(main, names.mid(0, windows));
        if (windows > kDesktopWindows) s.shell.dialogs.expectMessage();
        s.shell.dialogs.expectConfirm(false);
        main->closeForm();
        EXPECT_EQ(s.shell.dialogs.texts().last().left(16), "Save changes to ");
        if (windows > kDesktopWindows) {
            EXPECT_EQ(s.shell.dialogs.texts().at(0), "Over 5 windows. You can save max 5 windows.");
            EXPECT_EQ(setting(kDefaultDesktopSection, "form3_name"), "F07_236");
            EXPECT_EQ(setting(kDefaultDesktopSection, "form1_name"), "<missing>");
        } else {
            EXPECT_EQ(setting(kDefaultDesktopSection, "form1_name"), "F02_02");
            EXPECT_EQ(setting(kDefaultDesktopSection, "form2_name"), "F02_04");
            EXPECT_EQ(setting(kDefaultDesktopSection, "form3_name"), "");
            EXPECT_EQ(setting(kDefaultDesktopSection, "form3_left"), "0");
        }
    }
}

// A desktop the settings file cannot take says so, as Options does, and shows nothing as saved or
// deleted; at exit, when the log goes with the main window, in a message box.
TEST(Desktops, ADesktopTheSettingsFileCannotTakeSaysSo) {
    OpeningShell s(Edition::VOZU, "restorewindow=1\r\n[Desktop2]\r\nname=Kept\r\n");
    s.load();
    TmainForm* main = s.shell.main;
    openWindows(main, {"F02_04"});
    main->desktopPopupMenuPopup();
    TempDir dir;
    setSettingsFilePath(dir / "gone" / "settings.INI"); // a folder that is not there
    s.shell.dialogs.expectInput("New");
    main->SaveCurrentDesktop1Click();
    main->deleteDesktopClick(2);
    EXPECT_EQ(s.logged("FileWrite error"), 2);
    EXPECT_EQ(slotCaption(1), "1. ");
    EXPECT_EQ(slotCaption(2), "2. Kept");

    s.shell.dialogs.expectMessage().expectConfirm(false);
    main->closeForm();
    const QStringList texts = s.shell.dialogs.texts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts[texts.size() - 2], "FileWrite error");
    EXPECT_EQ(texts.last().left(16), "Save changes to ");
}
