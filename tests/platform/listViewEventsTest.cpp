// A list view's SelectItem, Choose and MouseDown events: the user's choices only, each once.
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

// Every way a user moves the highlight chooses the item it lands on, once, in a list of one
// choice and in one of several; a key that leaves the highlight where it is, and code, choose
// nothing.
TEST(ListViewEvents, ChooseFiresOnceForEveryMoveOfTheUser) {
    enum Action { Click, Key, Type };
    struct Step {
        const char* what;
        Action action;
        int arg;    // the row clicked, the key pressed
        int chosen; // the row chosen after it; -1: nothing chosen
    };
    constexpr int kLast = 29;
    const Step steps[] = {
        {"click", Click, 3, 3},
        {"click on the selected row", Click, 3, 3},
        {"down", Key, Qt::Key_Down, 4},
        {"up", Key, Qt::Key_Up, 3},
        {"end", Key, Qt::Key_End, kLast},
        {"end at the end", Key, Qt::Key_End, -1},
        {"home", Key, Qt::Key_Home, 0},
        {"up at the top", Key, Qt::Key_Up, -1},
        {"page down", Key, Qt::Key_PageDown, -2}, // some row further down
        {"page up", Key, Qt::Key_PageUp, 0},
        {"typed search", Type, 0, 17},
        {"click", Click, 5, 5},
    };
    for (const bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "several" : "one");
        ListView list(nullptr, QStringLiteral("ListView"), ListView::Report);
        list.resize(300, 200);
        list.addColumn(QStringLiteral("Port"), 60);
        for (int row = 0; row <= kLast; ++row)
            list.addItem(row == 17 ? QStringLiteral("Zone") : QString::number(201 + row));
        list.setMultiSelect(multi);
        list.show();
        std::vector<int> chosen;
        list.onChoose([&] { chosen.push_back(list.selected()); });
        QWidget* surface = list.view()->viewport();
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            chosen.clear();
            const int before = list.selected();
            switch (step.action) {
            case Click:
                list.view()->scrollTo(list.view()->model()->index(step.arg, 0));
                QTest::mouseClick(surface, Qt::LeftButton, {}, itemCentre(list, step.arg));
                break;
            case Key:
                QTest::keyClick(list.view(), Qt::Key(step.arg));
                break;
            case Type:
                QTest::keyClicks(list.view(), QStringLiteral("zo"));
                break;
            }
            if (step.chosen == -1) {
                EXPECT_TRUE(chosen.empty());
                EXPECT_EQ(list.selected(), before);
                continue;
            }
            ASSERT_EQ(chosen.size(), 1u);
            EXPECT_EQ(chosen[0], list.selected());
            if (step.chosen == -2)
                EXPECT_GT(list.selected(), before + 1);
            else
                EXPECT_EQ(list.selected(), step.chosen);
        }
        // A control-click that lets the only selected row go leaves none chosen, and says so.
        if (multi) {
            chosen.clear();
            QTest::mouseClick(surface, Qt::LeftButton, Qt::ControlModifier, itemCentre(list, 5));
            EXPECT_EQ(chosen, std::vector<int>{-1});
        }
        // Code choosing items or emptying the list chooses nothing.
        chosen.clear();
        list.setSelected(2, true);
        list.setSelected(2, false);
        list.deleteItem(3);
        list.clear();
        EXPECT_TRUE(chosen.empty());
    }
}

} // namespace
