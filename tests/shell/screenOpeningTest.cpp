// Opening screens by code through the real main window: the gates of each edition, one window per
// screen class, captions cut from the menu tree, Refresh on opening, and the screen-menu handlers.
#include "shell/screenOpening.h"

#include "dbimage/dbFile.h"
#include "platform/menus.h"
#include "shell/desktops.h"
#include "shell/imageLists.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "tests/shell/openingFixture.h"
#include "tests/support/qtPrint.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kNotLoaded = QStringLiteral("Data file is not loaded. Load data file to memory.");
const QString kHotel = QStringLiteral("This feature is only for Hotel Version");
const QString k30 = QStringLiteral("This feature is only for 3.0 Version later");
const QString k35 = QStringLiteral("This feature is only for 3.5 Version later");
const QString k36 = QStringLiteral("This feature is only for 3.6 Version later");
const QString k37 = QStringLiteral("This feature is only for 3.7 Version later");
const QString kNotUsed = QStringLiteral("This feautre isn't used from 2.2Aa version");

ProgrammingScreen* screenNamed(const QString& name) {
    return dynamic_cast<ProgrammingScreen*>(mainForm->clientArea()->findForm(name));
}

void clickItem(const char* name) { mainForm->component<MenuItem>(name)->click(); }

} // namespace

TEST(OpenScreenByCode, GatesOfEachEditionRefuseWithTheirMessageAndOpenNothing) {
    // A code opens the form named, shows the message, or does nothing at all.
    struct Expect {
        int code;
        QString message;
        QString opens;
    };
    struct Case {
        Edition edition;
        char version; // 0: no file loaded
        char series;
        std::vector<Expect> codes;
    };
    const Case cases[] = {
        {Edition::VOZU,
         0,
         'C',
         {{204, kNotLoaded, {}}, {1201, kNotLoaded, {}}, {9999, kNotLoaded, {}}}},
        {Edition::VOZU,
         '8',
         'C',
         {{1201, {}, "F12_01"},
          {4290, {}, "F04_290"},
          {4204, {}, {}},
          {604, {}, {}},
          {212, {}, {}},
          {704, {}, {}},
          {804, kNotUsed, {}},
          {9999, {}, {}}}},
        {Edition::VOZU,
         '6',
         'C',
         {{1401, {}, "F14_01"},
          {1402, {}, "F14_02"},
          {3292, k37, {}},
          {4290, k37, {}},
          {7204, {}, "F07_204"}}},
        {Edition::VOZU, '5', 'C', {{4183, {}, "F04_183"}, {1401, k36, {}}}},
        {Edition::VOZU, '0', 'C', {{1250, {}, "F01_250"}, {13380, {}, "F13_380"}, {4183, k35, {}}}},
        // Only a file of another series loaded: the version stays 0.
        {Edition::VOZU,
         '8',
         'X',
         {{1250, k30, {}}, {7236, k30, {}}, {13384, k30, {}}, {7204, {}, "F07_204"}}},
        {Edition::RIZO, '5', 'C', {{1401, k36, {}}, {1201, {}, "F12_01"}}},
        {Edition::MUZO, '0', 'C', {{4183, k35, {}}}},
        // The office edition: hotel screens refused, no version gates but the one of 4204.
        {Edition::Office,
         '0',
         'C',
         {{1201, kHotel, {}},
          {12305, kHotel, {}},
          {1401, {}, "F14_01"},
          {7236, {}, "F07_236"},
          {4204, k37, {}},
          {4183, {}, "F04_183"},
          {604, {}, "F06_04"},
          {212, {}, "F02_12"},
          {804, {}, {}},
          {11155, {}, {}}}},
        {Edition::OKAZU,
         '0',
         'C',
         {{4204, {}, {}},
          {13380, {}, "F13_380"},
          {4183, {}, "F04_183"},
          {12305, {}, "F12_305"},
          {7204, {}, {}},
          {604, {}, "F06_04"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition) + std::string(" version ") + c.version + c.series);
        OpeningShell s(c.edition);
        if (c.version) s.load(c.version, 0, c.series);
        for (const Expect& e : c.codes) {
            SCOPED_TRACE(e.code);
            const int logLines = int(s.shell.logLines().size());
            const size_t boxes = s.shell.dialogs.transcript().size();
            if (!e.message.isEmpty()) s.shell.dialogs.expectMessage();
            OpenScreenByCode(e.code, QStringLiteral("Caption (PGM1)"));
            const QStringList shown = s.shell.dialogs.texts().mid(qsizetype(boxes));
            EXPECT_EQ(shown, e.message.isEmpty() ? QStringList() : QStringList{e.message});
            if (e.opens.isEmpty()) {
                EXPECT_TRUE(s.openScreens().isEmpty());
                EXPECT_EQ(s.shell.logLines().size(), logLines); // refusals log nothing
            } else {
                EXPECT_EQ(s.openScreens(), QStringList{e.opens});
                EXPECT_EQ(screenNamed(e.opens)->caption(), "Caption ");
            }
            mainForm->clientArea()->closeAll();
        }
    }
}

TEST(OpenScreenByCode, OneWindowPerClassBroughtForwardWithItsCaptionAndRefresh) {
    OpeningShell s;
    s.load();
    OpenScreenByMenuCode(204);
    OpenScreenByMenuCode(202);
    ProgrammingScreen* cos = screenNamed("F02_04");
    ProgrammingScreen* attributes = screenNamed("F02_02");
    EXPECT_EQ(s.openScreens(), QStringList({"F02_02", "F02_04"}));

    // Captions cut before "(" keep the space before it: the log shows two.
    EXPECT_EQ(cos->caption(), "Station COS Assignment ");
    EXPECT_EQ(s.logged("Station COS Assignment  (PGM116) Query OK"), 1);
    EXPECT_TRUE(cos->updateButton()->isEnabled());
    // Station Attribute opens as designed: no Refresh ran, Update stays disabled.
    EXPECT_EQ(attributes->caption(), "Station Attributes ");
    EXPECT_FALSE(attributes->updateButton()->isEnabled());
    EXPECT_FALSE(s.shell.logLines().join('\n').contains("Station Attributes "));

    // Opening it again brings the same window forward, sets the caption and refreshes again.
    OpenScreenByCode(204, "Renamed (PGM116)");
    EXPECT_EQ(s.openScreens(), QStringList({"F02_04", "F02_02"}));
    EXPECT_EQ(screenNamed("F02_04"), cos);
    EXPECT_EQ(cos->caption(), "Renamed ");
    EXPECT_EQ(s.logged("Renamed  (PGM116) Query OK"), 1);
    OpenScreenByCode(204, "Whole caption");
    EXPECT_EQ(cos->caption(), "Whole caption");

    // A closed window is gone; the next opening makes a new one.
    cos->closeForm();
    EXPECT_EQ(s.openScreens(), QStringList({"F02_02"}));
    OpenScreenByMenuCode(204);
    EXPECT_EQ(s.openScreens(), QStringList({"F02_04", "F02_02"}));
    EXPECT_EQ(screenNamed("F02_04")->caption(), "Station COS Assignment ");
}

TEST(OpenScreenByCode, CodesWithoutABuiltFormOpenNothing) {
    OpeningShell s;
    s.load();
    OpenScreenByMenuCode(301); // CO Line List: a code of the table, its form not built
    OpenScreenByMenuCode(0);   // a group node
    EXPECT_TRUE(s.openScreens().isEmpty());
    EXPECT_TRUE(s.shell.dialogs.transcript().empty());
    EXPECT_EQ(ScreenCaptionByCode(301), "CO Line List (PGM140)");
    EXPECT_EQ(ScreenCaptionByCode(4242), "");
    EXPECT_FALSE(IsChildOpen("F03_01"));
}

TEST(ScreenMenus, HandlersFollowTheirKindsWithoutAFile) {
    OpeningShell s(Edition::VOZU, "language=1\r\n");
    const QString notLoadedKorean = mainForm->catalogue(42);
    s.shell.dialogs.expectMessage()
        .expectMessage()
        .expectMessage()
        .expectMessage()
        .expectMessage()
        .expectMessage();
    clickItem("StationCOSAssignment1");  // by code
    clickItem("HotelStationAttribute1"); // the hotel test passes before any file
    clickItem("AdminPassword1");         // direct
    clickItem("CopyDSSButtonPGM1251");   // direct, always in English
    clickItem("CASVPNCOGroupASG2");      // its message, then the opener's
    EXPECT_EQ(s.shell.dialogs.texts(),
              QStringList({notLoadedKorean, notLoadedKorean, notLoadedKorean, kNotLoaded, kNotUsed,
                           notLoadedKorean}));
    EXPECT_TRUE(s.openScreens().isEmpty());
}

TEST(ScreenMenus, HandlersFollowTheirKindsWithAFile) {
    OpeningShell s;
    s.load();
    // Direct with caption: the menu tree's text of 401, uncut, and no Refresh.
    clickItem("SystemAttribute2");
    ProgrammingScreen* system = screenNamed("F04_01");
    ASSERT_TRUE(system);
    EXPECT_EQ(system->caption(), "System Attribute (PGM160/161/163)");
    EXPECT_FALSE(system->updateButton()->isEnabled());
    // Direct: the design caption; a second opening only brings it forward.
    clickItem("AdminPassword1");
    clickItem("SystemAttribute1");
    clickItem("AdminPassword1");
    EXPECT_EQ(s.openScreens(), QStringList({"F04_162", "F04_01"}));
    EXPECT_EQ(screenNamed("F04_162")->caption(), "Design");
    EXPECT_FALSE(s.shell.logLines().join('\n').contains("Query OK"));
    // By code, and the hotel kind with a hotel file.
    clickItem("StationCOSAssignment2");
    EXPECT_EQ(screenNamed("F02_04")->caption(), "Station COS Assignment ");
    clickItem("AttributeofCallChargeRate1");
    EXPECT_EQ(s.openScreens().first(), "F12_305");
    // The CAS / VPN item shows its message twice with a file loaded.
    s.shell.dialogs.expectMessage().expectMessage();
    clickItem("CASVPNCOGroupASG2");
    EXPECT_EQ(s.shell.dialogs.texts(), QStringList({kNotUsed, kNotUsed}));
}

TEST(ScreenMenus, OfficeHandlersOfAbsentScreensDoNothing) {
    OpeningShell s(Edition::Office);
    s.load('6');
    clickItem("SlotAttributes1");
    clickItem("Modem1");
    mainForm->component<ToolButton>("IpSettingBtn")->click();
    EXPECT_TRUE(s.openScreens().isEmpty());
    // The hotel items only say the file is not of the hotel edition.
    s.shell.dialogs.expectMessage();
    clickItem("BarProductNames1");
    EXPECT_EQ(s.shell.dialogs.texts(), QStringList{kHotel});
    EXPECT_FALSE(mainForm->component<MenuItem>("AdminPassword1")->isVisible());
}

// Every screen's tool bar shows the main window's pictures beside the captions, however the screen
// opens: Refresh 1, Update 0, Close 2.
TEST(ScreenOpening, ToolButtonsShowTheMainWindowsPictures) {
    OpeningShell s;
    s.load();
    OpenScreenByMenuCode(204);
    ASSERT_TRUE(OpenFormByName(*s.shell.main, "F04_01", 0, 0, 0, 0, false));
    for (const char* name : {"F02_04", "F04_01"}) {
        SCOPED_TRACE(name);
        Form* screen = s.shell.main->clientArea()->findForm(name);
        ASSERT_TRUE(screen);
        std::vector<int> images;
        auto* bar = dynamic_cast<ToolBar*>(screen->findChild<QFrame*>("ToolBar1"));
        ASSERT_TRUE(bar);
        for (const QToolButton* child : bar->findChildren<QToolButton*>()) {
            const auto* button = dynamic_cast<const ToolButton*>(child);
            ASSERT_TRUE(button);
            images.push_back(button->imageIndex());
            EXPECT_EQ(button->icon().cacheKey(),
                      ImageList4().icon(button->imageIndex()).cacheKey());
            EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        }
        EXPECT_EQ(images, (std::vector<int>{1, 0, 2}));
        // The pictures leave the bar's height, and so the screen's room, as it was.
        const int height = bar->sizeHint().height();
        bar->setImages(nullptr);
        EXPECT_EQ(bar->sizeHint().height(), height);
    }
}
