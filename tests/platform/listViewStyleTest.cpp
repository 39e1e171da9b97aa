// A list view shown in its four styles keeps its items, selection, events and the focus.
#include "platform/menus.h"
#include "platform/views.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QListView>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// One list passes through all four styles, so the items, image indexes, handlers and menu set up
// here must outlast every setViewStyle.
TEST(ListViewStyle, EveryStyleKeepsItemsSelectionAndEvents) {
    ListView list(nullptr, QStringLiteral("ListView"), ListView::Report);
    list.resize(300, 200);
    list.addColumn(QStringLiteral("Name"), 120);
    list.addColumn(QStringLiteral("Size"), 60);
    list.addItem(QStringLiteral("A.USR"), {QStringLiteral("10")}, 0);
    list.addItem(QStringLiteral("B.USR"), {QStringLiteral("20")}, 1);
    list.show();
    int doubleClicks = 0;
    list.onDblClick([&] { ++doubleClicks; });
    PopupMenu menu(nullptr, QStringLiteral("PopupMenu1"));
    list.setPopupMenu(&menu);
    int menuDrops = 0;
    menu.onPopup([&] { ++menuDrops; });

    struct Case {
        ListView::ViewStyle style;
        bool report;
    };
    // Only Report is expected to show its items in a tree view.
    const Case cases[] = {{ListView::Icon, false},
                          {ListView::List, false},
                          {ListView::SmallIcon, false},
                          {ListView::Report, true}};
    // Running total of double-clicks and menu drops: each style adds exactly one of each, so a
    // handler lost or doubled by a style change shows up.
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        list.setViewStyle(c.style);
        // Read again after each change, as the widget showing the items differs between Report and
        // the other styles.
        QAbstractItemView* view = list.view();
        EXPECT_EQ(list.viewStyle(), c.style);
        EXPECT_EQ(qobject_cast<QTreeView*>(view) != nullptr, c.report);
        EXPECT_TRUE(view->isVisible());
        focusOn(&list); // the keys go to the items the list shows
        EXPECT_EQ(QApplication::focusWidget(), view);
        EXPECT_EQ(list.count(), 2);
        EXPECT_EQ(list.subItem(1, 0), "20");
        EXPECT_EQ(list.imageIndex(1), 1);
        const QRect item = view->visualRect(view->model()->index(1, 0));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, item.center());
        EXPECT_EQ(list.selected(), 1);
        EXPECT_EQ(doubleClicks, ++expected);
        // A context menu asked for on the view's surface drops the list's menu.
        const QPoint at = item.center();
        // Sent straight to the viewport at the item's centre, as a right click there would.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &request);
        EXPECT_EQ(menuDrops, expected);
        // Closed so the next style starts without the menu up.
        menu.hide();
    }
    // A selection made in Report must survive the switch back to Icon, which shows as a list view
    // in icon mode.
    list.setSelected(0, true);
    list.setViewStyle(ListView::Icon);
    EXPECT_EQ(list.selected(), 0);
    EXPECT_EQ(qobject_cast<QListView*>(list.view())->viewMode(), QListView::IconMode);
}

} // namespace
