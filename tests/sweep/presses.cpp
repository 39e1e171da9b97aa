/*
 * Turns a form's visible, enabled buttons and pop-up menu entries into Press records, and presses
 * one such record on a form. Each record keeps the control's name and place rather than a pointer,
 * so pressOnce can find it again, with foundAgain, on another window. Buttons are collected first,
 * then each pop-up menu is dropped down before its entries are read.
 */
#include "tests/sweep/presses.h"

#include "platform/controls.h"
#include "platform/menus.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

QString plainCaption(QString caption) {
    // Only a lone & is removed, so "&Save" gives "Save" and " R&&D " gives "R&D".
    return caption.remove(QRegularExpression(QStringLiteral("&(?!&)"))).trimmed();
}

// The tool bar's Refresh, Close and Help, which work on any window.
bool isWindowTool(const QAbstractButton* button) {
    static const QStringList tools = {QStringLiteral("Refresh"), QStringLiteral("Close"),
                                      QStringLiteral("Help")};
    // A button needs both the ToolButton type and one of these captions, so an ordinary button
    // captioned Close is still pressed.
    return dynamic_cast<const ToolButton*>(button) && tools.contains(plainCaption(button->text()));
}

// Lets a menu set its entries as it does when it drops down.
void dropMenuDown(QMenu* menu) { emit menu->aboutToShow(); }

} // namespace

std::vector<Press> pressesOf(const Form* form, const std::set<QString>& exempt) {
    std::vector<Press> presses;
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        // An up-down's arrows count through their UpDown parent even when they are not
        // ControlBase.
        auto* upDown = dynamic_cast<UpDown*>(button->parentWidget());
        if (!button->isVisibleTo(form) || !button->isEnabled() || isWindowTool(button) ||
            exempt.contains(button->objectName()) ||
            !(dynamic_cast<ControlBase*>(button) || upDown))
            continue;
        // This gives "spin's up arrow" for an arrow, or "ok \"OK\"" for another button.
        const std::string label = upDown ? upDown->objectName().toStdString() + "'s " +
                                               button->objectName().toStdString() + " arrow"
                                         : button->objectName().toStdString() + " \"" +
                                               plainCaption(button->text()).toStdString() + "\"";
        const bool box = dynamic_cast<QCheckBox*>(button) || dynamic_cast<QRadioButton*>(button);
        presses.push_back({false, placeOnForm(form, button), label, box});
    }
    for (QMenu* menu : form->findChildren<QMenu*>()) {
        if (!dynamic_cast<PopupMenu*>(menu)) continue;
        // The menu is dropped down before actions() is read, so entries it sets when it drops down
        // are counted.
        dropMenuDown(menu);
        for (QAction* action : menu->actions()) {
            auto* item = dynamic_cast<MenuItem*>(action);
            // Entries that open a submenu are skipped.
            if (!item || action->menu() || !item->isVisible() || !item->isEnabled() ||
                exempt.contains(item->objectName()))
                continue;
            presses.push_back({true, placeOnForm(form, action),
                               "pop-up entry " + item->objectName().toStdString() + " \"" +
                                   plainCaption(item->caption()).toStdString() + "\""});
        }
    }
    return presses;
}

void pressOnce(const Form* form, const Press& p) {
    if (!p.menuEntry) {
        // If the button is not found again, nothing is pressed.
        if (auto* button = foundAgain<QAbstractButton>(form, p.place)) button->click();
        return;
    }
    auto* item = foundAgain<QAction>(form, p.place);
    if (!item) return;
    // The menu is dropped down again here, and visibility and enabled state are checked again,
    // because the form may differ from the one that was scanned.
    if (auto* menu = dynamic_cast<QMenu*>(item->parent())) dropMenuDown(menu);
    if (item->isVisible() && item->isEnabled()) item->trigger();
}
