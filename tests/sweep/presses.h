#pragma once

// Pressing a window's controls as a user does: every enabled button (an up-down's arrows
// included) and every enabled pop-up menu entry, each found again on another window of the same
// screen by its name and place.
#include "platform/form.h"

#include <QObject>
#include <QString>

#include <set>
#include <string>
#include <vector>

// A control found again on a fresh window of the same screen: its name and its place among the
// form's controls of that name.
struct ControlPlace {
    QString name;
    int occurrence = 0;
};

template <typename T> T* foundAgain(const Form* form, const ControlPlace& place) {
    int seen = 0;
    for (QObject* object : form->findChildren<QObject*>(place.name))
        if (auto* found = dynamic_cast<T*>(object); found && seen++ == place.occurrence)
            return found;
    return nullptr;
}

template <typename T> ControlPlace placeOnForm(const Form* form, const T* control) {
    ControlPlace place{control->objectName(), 0};
    for (QObject* object : form->findChildren<QObject*>(place.name)) {
        if (object == control) break;
        if (dynamic_cast<T*>(object)) ++place.occurrence;
    }
    return place;
}

// What the user presses: a button (an up-down's arrows included) or a pop-up menu's entry.
struct Press {
    bool menuEntry = false;
    ControlPlace place;
    std::string label;
    bool box = false; // a check box or radio button: an entry, it writes nothing itself
};

// Every visible, enabled button and pop-up entry of the form, but the tool bar's Refresh, Close
// and Help and the controls named in exempt.
std::vector<Press> pressesOf(const Form* form, const std::set<QString>& exempt);
// Presses it on the form (found again there), as a click or a menu entry's choice does.
void pressOnce(const Form* form, const Press& press);
