#pragma once

#include "platform/control.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QToolButton>

// A menu entry: caption with "&", Enabled, Visible, Checked, and its click.
class MenuItem : public QAction {
public:
    MenuItem(const QString& name, const QString& caption, QObject* parent);
    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    void onClick(std::function<void()> handler) { m_onClick.set(std::move(handler)); }
    // Runs the click as the user's choice of the entry would.
    void click() { trigger(); }

private:
    friend class PopupMenu;
    int m_tag = 0;
    bool m_heldShut = false; // disabled by its form's gate while its menu is down
    Event<> m_onClick;
};

// A pop-up or drop-down menu of named entries and submenus.
class PopupMenu : public Control<QMenu> {
public:
    PopupMenu(QWidget* parent, const QString& name);
    MenuItem* addItem(const QString& name, const QString& caption);
    PopupMenu* addSubmenu(const QString& name, const QString& caption);
    void addSeparator() { QMenu::addSeparator(); }
    // Runs each time the menu is about to drop down; then the entries its form's gate holds back
    // show disabled while it is down.
    void onPopup(std::function<void()> handler) { m_onPopup.set(std::move(handler)); }
    void popupAt(const QPoint& globalPos);

private:
    void letGoHeldEntries();
    Event<> m_onPopup;
};

class ImageList;

// A flat tool button showing its caption, beside the picture of its image index when its tool
// bar has images; with a drop-down menu it drops that menu on a click.
class ToolButton : public CaptionButton<QToolButton> {
public:
    ToolButton(QWidget* parent, const QString& name, const QString& caption);
    int imageIndex() const { return m_imageIndex; }
    void setImageIndex(int index);
    void setDropDownMenu(PopupMenu* menu);

private:
    friend class ToolBar;
    void showImage(const ImageList* images);

    int m_imageIndex = -1;
};

// A flat tool bar of tool buttons that show their captions, left to right.
class ToolBar : public Control<QFrame> {
public:
    ToolBar(QWidget* parent, const QString& name);
    ToolButton* addButton(const QString& name, const QString& caption, int imageIndex = -1);
    // The pictures the buttons' image indexes name; none until given.
    const ImageList* images() const { return m_images; }
    void setImages(const ImageList* images);

private:
    const ImageList* m_images = nullptr;
};
