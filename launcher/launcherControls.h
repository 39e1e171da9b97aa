#pragma once

#include "platform/controls.h"
#include "platform/views.h"

// A label that takes clicks, as the launcher's bars of commands use them. A double-click gives
// one click and one double-click, as the class library's labels do.
class ClickLabel : public Label {
public:
    ClickLabel(QWidget* parent, const QString& name, const QString& caption);
    void onClick(std::function<void()> handler) { m_onClick.set(std::move(handler)); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_doubleClick = false;
    Event<> m_onClick;
};

// A panel drawn as a link: navy underlined text on the window's colour, a hand cursor. Like the
// labels, a double-click on it is one click; its mouse events stay with it, so a link laid over
// a list never acts on the list.
class LinkPanel : public Panel {
public:
    LinkPanel(QWidget* parent, const QString& name, const QString& caption);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_doubleClick = false;
};

// The main list's seven 32 x 32 icons and the file manager's six 16 x 16 model icons.
const ImageList& launcherIcons();
const ImageList& dbClassIcons();
