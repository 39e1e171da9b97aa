// The screens' lists show the pictures of the main window's image lists: every item carries the
// image index its list uses, and that image list holds a picture there, which the item shows.
#include "dbimage/dbFile.h"
#include "dbimage/inRoom.h"
#include "dbimage/numbering.h"
#include "dbimage/numberingTables.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "screens/co_isdn/U03_02.h"
#include "screens/config_station/U02_02.h"
#include "shell/imageLists.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QAbstractItemView>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Case {
    int code;
    const char* list;
    const ImageList& (*images)();
    int image;
    // Brings items into the list beyond what opening the screen shows.
    std::function<void(ProgrammingScreen&)> fill = {};
};

QIcon shownIcon(const ListView* list, int item) {
    const QAbstractItemView* view = list->view();
    return view->model()->index(item, 0).data(Qt::DecorationRole).value<QIcon>();
}

} // namespace

TEST(ListImages, ItemsShowThePictureOfTheirImageList) {
    StationShell s;
    dbSession().DbVersion = 35; // In Room Indication needs it
    // Group 1 answers to 620 and holds station 101; in-room group 2 holds port 30; port 1 has
    // day COS 1.
    set_real_log_num_code(numberingRange(kPilotRange).first, numberCode("620"));
    set_grp_hunt_type(1, kGrpCircular);
    set_grp_member(1, 0, 1);
    set_kestrel_in_room_member(2, 0, 30);
    set_stn_day_cos(1, 1);

    const Case cases[] = {
        {301, "ListView", ImageList5, 13},
        {4187, "ListView_CO_Line", ImageListETC, 0},
        {415, "ListView_Linked_Pair", ImageList5, 0},
        {501, "ListView2", ImageList5, 0},
        {501, "ListView1", ImageList5, 13,
         [](ProgrammingScreen& screen) { clickRow(screen.component<ListView>("ListView2"), 0); }},
        {4183, "ListView", ImageList5, 0,
         [](ProgrammingScreen& screen) {
             selectCell(screen.component<StringGrid>("StringGrid1"), 1, 2);
         }},
        {709, "ListView", ImageList5, 1},
        {711, "ListView3", ImageList5, 1},
        {2130, "ListView1", ImageList5, 1,
         [](ProgrammingScreen& screen) {
             chooseComboItem(screen.component<ComboBox>("ComboBox_Cos_Type"), 0);
             chooseComboItem(screen.component<ComboBox>("ComboBox_Cos_Level"), 0);
             clickOn(screen.refreshButton());
         }},
        {202, "ListView1", ImageList5, 19,
         [](ProgrammingScreen& screen) {
             dynamic_cast<TF02_02&>(screen).AddTargetStation(QStringLiteral("101"));
         }},
        {302, "ListView1", ImageList5, 1,
         [](ProgrammingScreen& screen) { dynamic_cast<TF03_02&>(screen).AddCoNumber(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.list);
        ProgrammingScreen* screen = s.openScreen<ProgrammingScreen>(c.code);
        ASSERT_NE(screen, nullptr);
        if (c.fill) c.fill(*screen);
        auto* list = screen->component<ListView>(QString::fromLatin1(c.list));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->images(), &c.images());
        EXPECT_FALSE(c.images().icon(c.image).isNull());
        ASSERT_GT(list->count(), 0);
        for (int item = 0; item < list->count(); ++item)
            ASSERT_EQ(list->imageIndex(item), c.image) << "item " << item;
        EXPECT_FALSE(shownIcon(list, 0).isNull());
    }
}
