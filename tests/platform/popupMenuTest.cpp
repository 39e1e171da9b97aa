// A control's pop-up menu drops when the user asks for a context menu on the control's surface:
// on the viewport of the scrolling controls too, whose scroll area takes the request.
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "platform/views.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Asks for a context menu at a point of a surface, as a right click does; true when the menu
// dropped.
bool requestMenu(QWidget* surface, PopupMenu& menu) {
    int drops = 0;
    menu.onPopup([&] { ++drops; });
    const QPoint at(5, 5);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at));
    QApplication::sendEvent(surface, &request);
    menu.hide();
    menu.onPopup({});
    return drops == 1;
}

TEST(PopupMenus, DropOnTheSurfaceOfEveryKindOfControl) {
    struct Case {
        const char* name;
        std::function<ControlBase*()> make;
        std::function<QWidget*(ControlBase*)> surface;
    };
    const auto viewport = [](ControlBase* c) {
        return static_cast<QAbstractScrollArea*>(c->asWidget())->viewport();
    };
    const Case cases[] = {
        {"list view", [] { return new ListView(nullptr, QStringLiteral("ListView")); },
         [](ControlBase* c) { return static_cast<ListView*>(c)->view()->viewport(); }},
        {"list box", [] { return new ListBox(nullptr, QStringLiteral("ListBox1")); }, viewport},
        {"string grid", [] { return new StringGrid(nullptr, QStringLiteral("StringGrid1")); },
         viewport},
        {"panel", [] { return new Panel(nullptr, QStringLiteral("Panel1")); },
         [](ControlBase* c) { return c->asWidget(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ControlBase> control(c.make());
        control->asWidget()->resize(200, 150);
        control->asWidget()->show();
        PopupMenu menu(nullptr, QStringLiteral("PopupMenu1"));
        PopupMenu other(nullptr, QStringLiteral("PopupMenu2"));
        QWidget* surface = c.surface(control.get());
        EXPECT_FALSE(requestMenu(surface, menu));
        control->setPopupMenu(&menu);
        EXPECT_TRUE(requestMenu(surface, menu));
        // Taken away and given again, the menu drops once per request.
        control->setPopupMenu(nullptr);
        EXPECT_FALSE(requestMenu(surface, menu));
        control->setPopupMenu(&other);
        control->setPopupMenu(&menu);
        EXPECT_TRUE(requestMenu(surface, menu));
        EXPECT_FALSE(requestMenu(surface, other));
    }
}

} // namespace
