// What the frame does for a screen from its design: the window's client area at its designed
// size, the frame's margins around it, and the focus left where it was after a refusal on the
// screens whose refusals take none.
#include "dbimage/dbFile.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/screenFrame.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/textRoom.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

TEST(DesignedWindow, KeepsItsDesignedClientArea) {
    struct Case {
        int code;
        QSize client;
        Edition edition = Edition::VOZU;
    };
    const Case cases[] = {
        {401, {383, 454}},
        {402, {226, 230}},
        {403, {316, 95}},
        {404, {225, 120}},
        {407, {232, 288}},
        {408, {432, 399}},
        {409, {329, 166}},
        {410, {232, 180}},
        {412, {238, 89}},
        {4162, {246, 78}},
        {4170, {227, 118}},
        {4175, {269, 364}},
        {4185, {384, 375}},
        {4186, {471, 268}},
        {4290, {259, 257}},
        {601, {256, 269}},
        {701, {384, 476}},
        {709, {545, 448}},
        {711, {533, 277}},
        {801, {221, 273}},
        {802, {284, 269}},
        {805, {319, 427}},
        {805, {319, 345}, Edition::OKAZU},
        {901, {732, 541}},
        {1002, {250, 338}},
        {1003, {219, 280}},
        {1004, {216, 284}},
        {1005, {259, 282}},
        {1401, {488, 350}},
        {1401, {407, 331}, Edition::OKAZU},
        {1402, {443, 272}},
        {11155, {376, 405}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << editionName(c.edition));
        StationShell s(c.edition);
        dbSession().DbVersion = 38; // every screen opens
        ProgrammingScreen* screen = s.openScreen<ProgrammingScreen>(c.code);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->QWidget::size(), c.client);
        const QMargins frame = screen->subWindow()->contentsMargins();
        EXPECT_EQ(QSize(screen->width(), screen->height()), c.client.grownBy(frame));
    }
}

// In the designed width of ISDN Attributes every code edit shows its longest code whole.
TEST(DesignedWindow, IsdnAttributesShowsItsLongestCodesWhole) {
    StationShell s(Edition::VOZU);
    ProgrammingScreen* screen = s.openScreen<ProgrammingScreen>(601);
    ASSERT_NE(screen, nullptr);
    screen->show();
    for (Edit* edit : screen->findChildren<Edit*>()) {
        if (edit->maxLength() > 8) continue;
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->setText(QString(edit->maxLength(), u'8'));
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), editTextRoom(edit));
    }
}

// A refused field is logged, and no refused control takes the focus.
TEST(DesignedWindow, NoControlTakesTheFocusAfterARefusal) {
    struct Case {
        int code;
        const char* control; // an edit, or a grid whose cell (col, row) is typed in
        const char* typed;
        int col = -1, row = -1;
        const char* key = nullptr; // a combo whose first item shows the record, in place of Refresh
    };
    const Case cases[] = {
        {4186, "Edit_DCO_Gain", "99"},
        {413, "Edit_Start_Timer", "999"},
        {4290, "Edit_IP_Addr", "1.2.3"},
        {701, "Edit_sysLcrTimeZoneStart_11", "99"},
        {713, "Edit_00", "2500", -1, -1, "ComboBox_Grp"},
        {805, "Edit_NumPlan_Code", "*12"},
        {416, "StringGrid_Timer", "99999", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        StationShell s;
        dbSession().DbVersion = 38;
        ProgrammingScreen* screen = s.openScreen<ProgrammingScreen>(c.code);
        ASSERT_NE(screen, nullptr);
        if (c.key)
            chooseComboItem(screen->component<ComboBox>(QString::fromLatin1(c.key)), 0);
        else
            screen->RefreshBtnClick();
        auto* refused = screen->component<QWidget>(QString::fromLatin1(c.control));
        ASSERT_NE(refused, nullptr);
        if (auto* grid = dynamic_cast<StringGrid*>(refused))
            editCell(grid, c.col, c.row, QString::fromLatin1(c.typed));
        else
            typeInto(refused, QString::fromLatin1(c.typed));
        screen->setFocus();
        updateMessages(s, screen);
        const QWidget* focused = QApplication::focusWidget();
        bool typedRefused = false;
        for (const FieldRefusal& r : screen->refusals()) {
            typedRefused = typedRefused || r.control == c.control;
            EXPECT_FALSE(focused && focused->objectName() == r.control) << r.control.toStdString();
        }
        EXPECT_TRUE(typedRefused);
    }
}
