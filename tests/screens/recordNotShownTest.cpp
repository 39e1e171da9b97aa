// A screen that shows one record of many, moved by the user from a record it shows to one it
// cannot show, shows what the window opened with: the box ticked and the item chosen for the
// first record are unticked and unchosen, and nothing is written. A Refresh that could not show
// the record leaves Update, and the buttons that copy the controls to other records, disabled as
// the window opened: they would write the empty form, to the record the key names next or to
// every listed one. A list row the screen cannot show is refused by Update.
#include "screens/co_isdn/U03_02.h"
#include "screens/config_station/U02_02.h"
#include "screens/net_gain_hotel_ip/U12_301.h"
#include "screens/net_gain_hotel_ip/U14_01.h"

#include "dbimage/boardTables.h"
#include "dbimage/buildProfile.h"
#include "dbimage/coLineRecord.h"
#include "dbimage/dbFile.h"
#include "dbimage/hotelData.h"
#include "dbimage/sipRecord.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

void typeKeyAndEnter(ProgrammingScreen* screen, const char* edit, const QString& key) {
    auto* box = screen->component<Edit>(edit);
    typeInto(box, key);
    QTest::keyClick(box, Qt::Key_Return);
}

void clickArrowUp(ProgrammingScreen* screen) {
    clickOn(screen->component<UpDown>("UpDown1")->findChild<QWidget*>("up"));
}

void clickRow(ProgrammingScreen* screen, int row) {
    QAbstractItemView* view = screen->component<ListView>("ListView")->view();
    const QModelIndex index = view->model()->index(row, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

} // namespace

TEST(RecordNotShown, ABoxAndAComboShowNoneAndUpdateWritesNothing) {
    const struct {
        const char* name;
        int code;
        std::function<void()> store; // the first record's tick and item
        std::function<void(ProgrammingScreen*)> showFirst;
        std::function<void(ProgrammingScreen*)> moveOn;
        const char* box;
        const char* combo;
        const char*
            copyButton;       // copies the controls to a list of records, where the screen has one
        bool listRow = false; // moved by a list row, not by Refresh
    } cases[] = {
        {"Station Attribute, a number no station has", 202,
         [] {
             set_stn_fwd(3, 1);
             set_stn_ring_type(3, 2);
         },
         [](ProgrammingScreen* screen) {
             typeKeyAndEnter(screen, "Edit_StationNumber", numberOf(3));
         },
         [](ProgrammingScreen* screen) { typeKeyAndEnter(screen, "Edit_StationNumber", "9999"); },
         "FwdBit", "DifferentialRing", "UpdateAllBtn"},
        {"CO Attribute, a CO number past the last line", 302,
         [] {
             set_col_disa_account_code(3, 1);
             set_col_cos(3, 4);
         },
         [](ProgrammingScreen* screen) { typeKeyAndEnter(screen, "Edit_CONumber", "3"); },
         [](ProgrammingScreen* screen) {
             typeKeyAndEnter(screen, "Edit_CONumber", QString::number(NO_OF_COLS() + 1));
         },
         "CheckBox_DISAAccount", "ComboBox_CO_COS", "Button1"},
        {"SIP Attributes I, a slot without the TEGX board", 1401,
         [] {
             dbSession().DbVersion = 38;
             set_tbl_slot_board_id(1, kTegxBoardId);
             set_sip_use_privacy(1, 1);
             set_sip_connection_mode(1, 1);
         },
         [](ProgrammingScreen* screen) { clickOn(screen->refreshButton()); },
         [](ProgrammingScreen* screen) {
             clickArrowUp(screen);
             clickOn(screen->refreshButton());
         },
         "CP_chb_UsePrivacy", "ComboBox_Connection_Mode", nullptr},
        {"Hotel Station Attribute, a row whose number names no station", 12301,
         [] {
             set_stn_bath_ring(1, 1);
             set_stn_room_class(1, 3);
             set_stn_logical_no(2, 0xFFFF);
         },
         [](ProgrammingScreen* screen) { clickRow(screen, 0); },
         [](ProgrammingScreen* screen) { clickRow(screen, 1); }, "CheckBox_Bath_Ring",
         "ComboBox_Room_Rate", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StationShell s;
        s.shell.dialogs.improvise([](ScriptedDialogs::Kind, const QString&) { return QString(); });
        c.store();
        ProgrammingScreen* screen = s.openScreen<ProgrammingScreen>(c.code);
        ASSERT_NE(screen, nullptr);
        auto* box = screen->component<CheckBox>(c.box);
        auto* combo = screen->component<ComboBox>(c.combo);
        const QString opened = combo->text();
        ASSERT_FALSE(box->checked());

        c.showFirst(screen);
        EXPECT_TRUE(box->checked());
        EXPECT_NE(combo->text(), opened);
        c.moveOn(screen);
        EXPECT_FALSE(box->checked());
        EXPECT_EQ(combo->text(), opened);

        const Bytes before = imageBytes();
        if (c.listRow) {
            const QStringList messages = updateMessages(s, screen);
            ASSERT_FALSE(messages.isEmpty());
            EXPECT_TRUE(messages.last().endsWith(kUpdateFail)) << messages.last().toStdString();
        } else {
            EXPECT_FALSE(screen->updateButton()->isEnabled());
            if (c.copyButton) {
                EXPECT_FALSE(screen->component<QWidget>(c.copyButton)->isEnabled());
                clickOn(screen->component<QWidget>(c.copyButton));
            }
        }
        expectImageChanges(before, {});
    }
}
