#pragma once

#include "platform/form.h"

#include <QPointer>
#include <QString>
#include <QStringList>

// The screen classes built into the program, by form name. Each screen unit's class is added
// once at start-up (see builds/screenList.h); a form name without a class opens nothing.
struct ScreenClass {
    Form* (*create)(MdiArea* area); // a new window of the class, shown in the area
    void (*refresh)(Form* form);    // the class's Refresh handler; nullptr when it has none
    QPointer<Form> instance;        // the window of the class created last
};

void registerScreenClass(const QString& formName, Form* (*create)(MdiArea*),
                         void (*refresh)(Form*));
// The class of a form name; nullptr when no such class is built.
ScreenClass* screenClassOf(const QString& formName);
// The form names of every class added, in order of name.
QStringList screenClassNames();
// Forgets every class (tests).
void clearScreenClasses();

// Adds screen class T under its form name. Its Refresh handler is T::RefreshBtnClick when T has
// one (every ProgrammingScreen does).
template <class T> void registerScreen(const QString& formName) {
    constexpr bool hasRefresh = requires(T * form) { form->RefreshBtnClick(); };
    void (*refresh)(Form*) = nullptr;
    if constexpr (hasRefresh)
        refresh = [](Form* form) { static_cast<T*>(form)->RefreshBtnClick(); };
    registerScreenClass(
        formName, [](MdiArea* area) -> Form* { return createForm<T>(area); }, refresh);
}
