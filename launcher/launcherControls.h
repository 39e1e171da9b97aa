#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/views.h"

#include <QBoxLayout>
#include <QMouseEvent>

#include <utility>

// The mouse of the launcher's clickable captions: a double-click (press, release, press,
// double-click, release) is one click, and the mouse events stay with the control, so a link laid
// over a list never acts on the list.
template <class Base> class SingleClick : public Base {
public:
    using Base::Base;

protected:
    // A release that is the user's click.
    virtual void userClick(QMouseEvent* event) { Base::mouseReleaseEvent(event); }

    void mousePressEvent(QMouseEvent* event) override {
        m_doubleClick = false;
        event->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        m_doubleClick = true;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!std::exchange(m_doubleClick, false)) userClick(event);
        event->accept();
    }

private:
    bool m_doubleClick = false;
};

// A label that takes clicks, as the launcher's bars of commands use them.
class ClickLabel : public SingleClick<Label> {
public:
    ClickLabel(QWidget* parent, const QString& name, const QString& caption);
    void onClick(std::function<void()> handler) { m_onClick.set(std::move(handler)); }

protected:
    void userClick(QMouseEvent* event) override;

private:
    Event<> m_onClick;
};

// A panel drawn as a link: navy underlined text on the window's colour, a hand cursor.
class LinkPanel : public SingleClick<Panel> {
public:
    LinkPanel(QWidget* parent, const QString& name, const QString& caption);
};

// The frame of the launcher's windows: fixed, with the system menu and the minimise button.
void setLauncherFrame(Form* window);
// A bold header panel across the top of a window, its caption at the left.
Panel* addHeaderPanel(Form* window, QBoxLayout* page, const QString& caption);
// The bar of command labels under the header.
QHBoxLayout* addCommandBar(QBoxLayout* page);

// The main list's seven 32 x 32 icons and the file manager's six 16 x 16 model icons.
const ImageList& launcherIcons();
const ImageList& dbClassIcons();
