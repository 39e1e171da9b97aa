// A list view's SelectItem and MouseDown events: the user's choices only, each changed item once.
#include "platform/views.h"
#include "tests/support/userActions.h"

#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

struct Changes {
    std::vector<std::pair<int, bool>> items;
};

// Shows a report list of ports, several of them selectable.
void showPorts(ListView& list, std::initializer_list<const char*> ports) {
    list.resize(300, 200);
    list.addColumn(QStringLiteral("Port"), 60);
    for (const char* port : ports)
        list.addItem(QString::fromLatin1(port));
    list.setMultiSelect(true);
    list.show();
}

QPoint itemCentre(ListView& list, int row) {
    QAbstractItemView* view = list.view();
    return view->visualRect(view->model()->index(row, 0)).center();
}

TEST(ListViewEvents, SelectItemFiresForTheUsersChangesOnly) {
    ListView list(nullptr, QStringLiteral("ListView"), ListView::Report);
    showPorts(list, {"1", "2", "3", "4"});
    Changes changes;
    list.onSelectItem(
        [&](int index, bool selected) { changes.items.emplace_back(index, selected); });
    QWidget* surface = list.view()->viewport();

    QTest::mouseClick(surface, Qt::LeftButton, {}, itemCentre(list, 1));
    EXPECT_EQ(changes.items, (std::vector<std::pair<int, bool>>{{1, true}}));
    // A shift-click adds 2 and 3; a plain click then lets them go before it chooses 0.
    changes.items.clear();
    QTest::mouseClick(surface, Qt::LeftButton, Qt::ShiftModifier, itemCentre(list, 3));
    EXPECT_EQ(changes.items, (std::vector<std::pair<int, bool>>{{2, true}, {3, true}}));
    changes.items.clear();
    QTest::mouseClick(surface, Qt::LeftButton, {}, itemCentre(list, 0));
    EXPECT_EQ(changes.items,
              (std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {3, false}, {0, true}}));

    // Code choosing items or emptying the list tells nothing.
    changes.items.clear();
    list.setSelected(2, true);
    list.setSelected(0, false);
    list.deleteItem(3);
    list.clear();
    EXPECT_TRUE(changes.items.empty());
}

TEST(ListViewEvents, MouseDownTellsTheButtonAndThePoint) {
    ListView list(nullptr, QStringLiteral("ListView"), ListView::Report);
    list.resize(300, 200);
    list.addColumn(QStringLiteral("Port"), 60);
    list.addItem(QStringLiteral("1"));
    list.show();
    std::vector<std::pair<Qt::MouseButton, QPoint>> presses;
    list.onMouseDown(
        [&](Qt::MouseButton button, QPoint pos) { presses.emplace_back(button, pos); });
    QWidget* surface = list.view()->viewport();
    const QPoint at = itemCentre(list, 0);
    QTest::mousePress(surface, Qt::RightButton, {}, at);
    QTest::mouseRelease(surface, Qt::RightButton, {}, at);
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(5, 150)); // below the items
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].first, Qt::RightButton);
    EXPECT_EQ(presses[0].second, surface->mapTo(&list, at));
    EXPECT_EQ(presses[1].first, Qt::LeftButton);
}

// MouseDown comes once the press has chosen the item under it, whatever the button, so its
// handler reads the pressed item as the selected one.
TEST(ListViewEvents, MouseDownSeesThePressedItemChosen) {
    ListView list(nullptr, QStringLiteral("ListView"), ListView::Report);
    showPorts(list, {"1", "2", "3", "4"});
    std::vector<int> seen;
    list.onMouseDown([&](Qt::MouseButton, QPoint) { seen.push_back(list.selected()); });
    QWidget* surface = list.view()->viewport();
    for (const auto& [button, row] : {std::pair{Qt::MiddleButton, 2}, std::pair{Qt::LeftButton, 1},
                                      std::pair{Qt::RightButton, 3}}) {
        QTest::mousePress(surface, button, {}, itemCentre(list, row));
        QTest::mouseRelease(surface, button, {}, itemCentre(list, row));
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 3}));
}

} // namespace
