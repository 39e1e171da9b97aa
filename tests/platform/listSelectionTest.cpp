// What a list's action acts on: the items it shows selected, never a current row alone; a removal
// leaves no item selected that was not selected before.
#include "platform/controls.h"
#include "platform/views.h"
#include "tests/support/userActions.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A list box or a list view of four entries, shown, with the user's click on an entry.
struct ShownList {
    std::unique_ptr<QWidget> widget;
    QAbstractItemView* view;
    std::function<int()> chosen; // the entry an action acts on: itemIndex or selected
    std::function<bool(int)> isSelected;
    std::function<void(int)> remove;
    std::function<int()> count;

    void click(int row, Qt::KeyboardModifiers modifiers = {}) const {
        const QRect at = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, at.center());
    }
    std::vector<int> selectedRows() const {
        std::vector<int> rows;
        for (int i = 0; i < count(); ++i)
            if (isSelected(i)) rows.push_back(i);
        return rows;
    }
};

ShownList listBox(bool multi) {
    auto* box = new ListBox(nullptr, QStringLiteral("ListBox_Co"));
    box->setItems({"1", "2", "3", "4"});
    box->setMultiSelect(multi);
    box->resize(120, 150);
    box->show();
    return {std::unique_ptr<QWidget>(box),        box,
            [box] { return box->itemIndex(); },   [box](int i) { return box->selected(i); },
            [box](int i) { box->deleteItem(i); }, [box] { return box->itemCount(); }};
}

ShownList listView(bool multi) {
    auto* list = new ListView(nullptr, QStringLiteral("ListView"), ListView::Report);
    list->addColumn(QStringLiteral("Slot"), 60);
    for (const char* item : {"1", "2", "3", "4"})
        list->addItem(QString::fromLatin1(item));
    list->setMultiSelect(multi);
    list->resize(120, 150);
    list->show();
    return {std::unique_ptr<QWidget>(list),         list->view(),
            [list] { return list->selected(); },    [list](int i) { return list->isSelected(i); },
            [list](int i) { list->deleteItem(i); }, [list] { return list->count(); }};
}

struct Kind {
    const char* name;
    std::function<ShownList(bool multi)> make;
};
const Kind kKinds[] = {{"list box", listBox}, {"list view", listView}};

// An entry let go with Ctrl stays the current row but is no longer chosen.
TEST(ListSelection, ActionsReadTheEntryShownSelectedNotTheCurrentRow) {
    for (const Kind& kind : kKinds)
        for (const bool multi : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (multi ? " multi" : " single"));
            const ShownList list = kind.make(multi);
            EXPECT_EQ(list.chosen(), -1);
            list.click(2);
            EXPECT_EQ(list.chosen(), 2);
            list.click(2, Qt::ControlModifier);
            EXPECT_EQ(list.view->currentIndex().row(), 2);
            EXPECT_EQ(list.chosen(), -1);
        }
}

// Qt hands the current row on to a neighbour when it is removed, and a list of one choice would
// select that neighbour: the entry after a deleted one must not come out chosen. The other
// entries keep their selection.
TEST(ListSelection, ARemovalSelectsNothingByItself) {
    struct Case {
        const char* name;
        bool multi;
        std::vector<int> clicks; // the later ones with Ctrl held
        int removed;
        std::vector<int> selected; // after the removal
    };
    const Case cases[] = {
        {"the chosen entry", false, {1}, 1, {}},
        {"the last entry chosen", false, {3}, 3, {}},
        {"the current entry let go", false, {1, 1}, 1, {}},
        {"an entry before the chosen one", false, {2}, 0, {1}},
        {"one of several chosen", true, {0, 2}, 2, {0}},
        {"the first of several chosen", true, {0, 2}, 0, {1}},
    };
    for (const Kind& kind : kKinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
            const ShownList list = kind.make(c.multi);
            for (size_t i = 0; i < c.clicks.size(); ++i)
                list.click(c.clicks[i], i ? Qt::ControlModifier : Qt::NoModifier);
            list.remove(c.removed);
            EXPECT_EQ(list.count(), 3);
            EXPECT_EQ(list.selectedRows(), c.selected);
            EXPECT_EQ(list.chosen(), c.selected.empty() ? -1 : c.selected.front());
        }
}

// Choosing, removing or replacing entries is the program's doing: the list box tells no click,
// though it has the focus.
TEST(ListSelection, CodeTellsNoClick) {
    const auto noClick = [](ListBox& box, const std::function<void(const QStringList&)>& setItems) {
        setItems({"1", "2", "3"});
        box.show();
        focusOn(&box);
        ASSERT_TRUE(box.hasFocus());
        int clicks = 0;
        box.onClick([&] { ++clicks; });
        box.setItemIndex(1);
        box.deleteItem(1);
        box.deleteItem(0);
        setItems({"4", "5"});
        box.setItemIndex(1);
        setItems({"6"});
        box.setItemIndex(0);
        box.clearItems();
        EXPECT_EQ(clicks, 0);
    };
    ListBox box(nullptr, QStringLiteral("ListBox_Co"));
    noClick(box, [&](const QStringList& items) { box.setItems(items); });
    CheckListBox checks(nullptr, QStringLiteral("CP_chl_Page"));
    noClick(checks, [&](const QStringList& items) { checks.setItems(items); });
}

} // namespace
