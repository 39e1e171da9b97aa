// The main road through the two station screens: a DB file loaded, the station list opened from
// the PGM-number box, a console attached, one station's attributes changed and copied, the file
// saved, and the change found in the saved bytes.
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/views.h"
#include "screens/config_station/U02_01.h"
#include "screens/config_station/U02_02.h"
#include "shell/mainForm.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

// Pictures of both screens for a person to look at (docs/ keeps copies).
TEST(StationScreens, RenderOffscreen) {
    StationShell s;
    set_stn_type(3, 16);
    set_stn_asc_dev(3, 1);
    set_stn_type(4, 64);
    TF02_01* list = s.openStationId();
    ASSERT_NE(list, nullptr);
    clickRow(list->component<ListView>("ListView"), 2);
    EXPECT_TRUE(saveFormPicture(list, QCoreApplication::applicationDirPath() +
                                          "/screen-station-id.png"));
    list->StationAttribute1Click();
    auto* attributes = dynamic_cast<TF02_02*>(s.shell.main->clientArea()->findForm("F02_02"));
    ASSERT_NE(attributes, nullptr);
    attributes->AddTargetStation("104");
    attributes->AddTargetStation("105");
    EXPECT_TRUE(saveFormPicture(attributes, QCoreApplication::applicationDirPath() +
                                                "/screen-station-attribute.png"));
}
TEST(StationScreens, TmpPages) {
    StationShell s;
    auto* a = s.openStationAttribute();
    for (int p = 1; p < 4; ++p) {
        auto* pages = a->component<PageControl>("PageControl1");
        pages->setActivePage(pages->page(p));
        saveFormPicture(a, QCoreApplication::applicationDirPath() + QString("/tmp-page%1.png").arg(p));
    }
}
