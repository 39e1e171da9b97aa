// Where a window of its own goes: its frame at the design's place, its client area of the
// design's size, the frame kept on the screen.
#include "platform/form.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <memory>

TEST(WindowPlacement, FrameAtTheDesignPlaceMovedOntoTheScreen) {
    const QMargins frame(4, 28, 4, 4); // a title bar 28 high, borders of 4
    const QRect screen(0, 0, 1280, 1024);
    struct Case {
        const char* name;
        QRect design;
        QRect screen;
        QPoint placed;
    };
    const Case cases[] = {
        {"on the screen", {10, 10, 262, 407}, screen, {10, 10}},
        {"at the top left corner: the title bar stays on the screen",
         {0, 0, 262, 407},
         screen,
         {0, 0}},
        {"frame just inside the right and bottom edges",
         {1010, 585, 262, 407},
         screen,
         {1010, 585}},
        {"partly off the right and bottom edges", {1200, 900, 262, 407}, screen, {1010, 585}},
        {"partly off the left and top edges", {-50, -20, 300, 200}, screen, {0, 0}},
        {"taller than the screen", {100, 100, 950, 1100}, screen, {100, 0}},
        {"larger than the screen", {30, 30, 1400, 1100}, screen, {0, 0}},
        {"a screen's free area below a panel, beside another screen",
         {1280, 0, 433, 392},
         {1280, 27, 1920, 1053},
         {1280, 27}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowPlacement placed = placeWindow(c.design, frame, c.screen);
        EXPECT_EQ(placed.frame, c.placed);
        EXPECT_EQ(placed.client, c.design.size());
    }
}

namespace {

class DesignedWindow : public Form {
public:
    explicit DesignedWindow(const QRect& design) : Form(QStringLiteral("Designed")) {
        setBounds(design.x(), design.y(), design.width(), design.height());
    }
};

QRect boundsOf(const Form& form) {
    return QRect(form.left(), form.top(), form.width(), form.height());
}

} // namespace

// A window's design place, and a place set later, reach its window: beyond the screen's edge it
// comes back onto the screen at its own size.
TEST(WindowPlacement, AWindowOfItsOwnIsPlacedOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect beyondRight(screen.right() - 100, screen.top() + 10, 300, 200);
    std::unique_ptr<Form> form(createForm<DesignedWindow>(nullptr, beyondRight));
    auto expectAtTheRightEdge = [&] {
        EXPECT_EQ(form->frameGeometry().right(), screen.right());
        EXPECT_EQ(boundsOf(*form),
                  QRect(form->frameGeometry().left(), screen.top() + 10, 300, 200));
    };
    expectAtTheRightEdge();
    form->setBounds(screen.left() + 20, screen.top() + 30, 300, 200);
    EXPECT_EQ(boundsOf(*form), QRect(screen.left() + 20, screen.top() + 30, 300, 200));
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(screen.left() + 20, screen.top() + 30));
    form->showForm();
    form->setBounds(beyondRight.x(), beyondRight.y(), 300, 200);
    expectAtTheRightEdge();
}
