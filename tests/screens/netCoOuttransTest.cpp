// The older KAZU edition's "Networking CO OutTrans" flag on the Networking CO Line Attribute
// screen: shown for the chosen line and stored with the other attributes of every selected line.
#include "screens/net_gain_hotel_ip/U08_03.h"

#include "dbimage/dbImage.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QAbstractItemView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Line n's networking entry in the older KAZU edition: flag byte, then the CO group.
constexpr size_t outtransLineAt(int n) { return 0x45114 + 12 * size_t(n); }

} // namespace

TEST(NetCoOuttrans, TheOlderKazuEditionStoresItForEverySelectedLine) {
    StationShell s(Edition::OKAZU);
    for (int line : {3, 4, 5}) {
        imageByte(outtransLineAt(line)) = 0x80; // OutSend
        imageByte(outtransLineAt(line) + 1) = 7;
    }
    auto* screen = s.openScreen<TF08_03>(803);
    ASSERT_NE(screen, nullptr);
    auto* lines = screen->component<ListView>("ListView_CO_Line");
    auto* outtrans = screen->component<CheckBox>("CheckBox_NetCO_Outtrans");
    clickRow(lines, 2);
    QAbstractItemView* view = lines->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view->visualRect(view->model()->index(4, 0)).center());
    EXPECT_FALSE(outtrans->checked());
    clickOn(outtrans);
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    expectImageChanges(before, {{outtransLineAt(3), {0xC0}}, {outtransLineAt(5), {0xC0}}});

    screen->RefreshBtnClick();
    EXPECT_FALSE(outtrans->checked());
    clickRow(lines, 2);
    EXPECT_TRUE(outtrans->checked());
    clickRow(lines, 3);
    EXPECT_FALSE(outtrans->checked());
}

// The other editions show the box disabled and store nothing through it.
TEST(NetCoOuttrans, OtherEditionsKeepTheirBit) {
    StationShell s(Edition::Office);
    constexpr size_t kLine3 = 0x4F970 + 24 + 12 * 3;
    imageByte(kLine3) = 0x40;
    imageByte(kLine3 + 2) = 2; // a DTMF mode the screen keeps
    auto* screen = s.openScreen<TF08_03>(803);
    ASSERT_NE(screen, nullptr);
    clickRow(screen->component<ListView>("ListView_CO_Line"), 2);
    auto* outtrans = screen->component<CheckBox>("CheckBox_NetCO_Outtrans");
    EXPECT_FALSE(outtrans->checked());
    EXPECT_FALSE(outtrans->isEnabled());
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    expectImageChanges(before, {});
}
