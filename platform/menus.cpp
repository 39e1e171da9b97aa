/*
 * Builds menu entries, popup menus, tool buttons and tool bars on Qt's classes, with two links to
 * the form's action gate. A MenuItem fires Click only when takesUserAction lets it, and a
 * PopupMenu disables refused entries while it is shown. Entries disabled that way are marked
 * m_heldShut and enabled again when the menu next shows or hides, so their own Enabled state comes
 * back. A ToolBar holds an image list pointer its buttons take pictures from, and keeps the
 * buttons in a row ahead of a closing stretch.
 */
#include "platform/menus.h"

#include "platform/imageList.h"

#include <QHBoxLayout>

#include <algorithm>

MenuItem::MenuItem(const QString& name, const QString& caption, QObject* parent)
    : QAction(caption, parent) {
    setObjectName(name);
    connect(this, &QAction::triggered, this, [this] {
        // The gate is checked again at trigger time, so a trigger that does not come through the
        // dropped-down menu still respects it.
        if (takesUserAction(this)) m_onClick.fire();
    });
}

PopupMenu::PopupMenu(QWidget* parent, const QString& name) : Control<QMenu>(parent) {
    setObjectName(name);
    connect(this, &QMenu::aboutToShow, this, [this] {
        // Held entries from an earlier showing are let go before Popup runs, so the handler sees
        // and sets the entries' real Enabled flags.
        letGoHeldEntries();
        m_onPopup.fire();
        for (QAction* action : actions())
            if (auto* item = dynamic_cast<MenuItem*>(action);
                item && item->isEnabled() && !takesUserAction(item)) {
                item->setEnabled(false);
                item->m_heldShut = true;
            }
    });
    connect(this, &QMenu::aboutToHide, this, [this] { letGoHeldEntries(); });
}

void PopupMenu::letGoHeldEntries() {
    for (QAction* action : actions())
        if (auto* item = dynamic_cast<MenuItem*>(action); item && item->m_heldShut) {
            item->m_heldShut = false;
            item->setEnabled(true);
        }
}

MenuItem* PopupMenu::addItem(const QString& name, const QString& caption) {
    auto* item = new MenuItem(name, caption, this);
    addAction(item);
    return item;
}

PopupMenu* PopupMenu::addSubmenu(const QString& name, const QString& caption) {
    auto* menu = new PopupMenu(this, name);
    menu->setTitle(caption);
    addMenu(menu);
    return menu;
}

void PopupMenu::popupAt(const QPoint& globalPos) { popup(globalPos); }

ToolButton::ToolButton(QWidget* parent, const QString& name, const QString& caption)
    : CaptionButton(parent, name, caption) {
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Tool buttons never take the focus from the window's controls.
    setFocusPolicy(Qt::NoFocus);
}

void ToolButton::setImageIndex(int index) {
    m_imageIndex = index;
    // A button whose parent is not a ToolBar only stores the index.
    if (auto* bar = dynamic_cast<ToolBar*>(parentWidget())) showImage(bar->images());
}

void ToolButton::showImage(const ImageList* images) {
    const QIcon picture = images ? images->icon(m_imageIndex) : QIcon();
    // No taller than the caption's line: the picture leaves the bar's height as it was.
    const int extent = std::min(16, fontMetrics().height());
    setIconSize(QSize(extent, extent));
    setIcon(picture);
    // Without a picture the button returns to text only, so an index with no picture leaves no
    // empty icon space.
    setToolButtonStyle(picture.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
}

void ToolButton::setDropDownMenu(PopupMenu* menu) {
    setMenu(menu);
    // InstantPopup opens the menu on any press of the button, not only on an arrow.
    setPopupMode(QToolButton::InstantPopup);
}

ToolBar::ToolBar(QWidget* parent, const QString& name) : Control<QFrame>(parent) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(0);
    // The stretch is the row's last item; buttons go in before it, so they pack to the left.
    row->addStretch(1);
}

void ToolBar::setImages(const ImageList* images) {
    m_images = images;
    for (QToolButton* child : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (auto* button = dynamic_cast<ToolButton*>(child)) button->showImage(images);
}

ToolButton* ToolBar::addButton(const QString& name, const QString& caption, int imageIndex) {
    auto* button = new ToolButton(this, name, caption);
    button->setImageIndex(imageIndex);
    auto* row = static_cast<QHBoxLayout*>(layout());
    // count() - 1 is the stretch's index: with two buttons and the stretch, the new button goes in
    // at index 2.
    row->insertWidget(row->count() - 1, button);
    return button;
}
