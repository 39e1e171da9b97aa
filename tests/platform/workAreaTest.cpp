// The main window's work area: it scrolls to a window that reaches beyond it.
#include "platform/form.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

TEST(WorkArea, ScrollsToAWindowThatReachesBeyondIt) {
    TestDesktop desktop; // 1000 x 800
    MdiArea* area = desktop.area();
    Form* first = createForm<Form>(area, QStringLiteral("F01_01"));
    first->setBounds(0, 0, 400, 300);
    QApplication::processEvents();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());

    Form* second = createForm<Form>(area, QStringLiteral("F02_02"));
    second->setBounds(700, 600, 500, 400); // beyond the right and the bottom edge
    QApplication::processEvents();
    ASSERT_TRUE(area->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(area->verticalScrollBar()->isVisible());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    // The whole window, its title bar's close button included, can be brought into view.
    const QRect view = area->viewport()->rect();
    EXPECT_EQ(view.united(second->subWindow()->geometry()), view);

    second->closeForm();
    QApplication::processEvents();
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

} // namespace
