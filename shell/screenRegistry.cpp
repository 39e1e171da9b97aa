/*
 * Keeps the built screen classes in a function-local static map, which is built on first use, so
 * start-up registrations need no set order. The map's QString ordering gives screenClassNames its
 * name order.
 */
#include "shell/screenRegistry.h"

#include <map>

namespace {

std::map<QString, ScreenClass>& classes() {
    static std::map<QString, ScreenClass> registry;
    return registry;
}

} // namespace

void registerScreenClass(const QString& formName, Form* (*create)(MdiArea*),
                         void (*refresh)(Form*)) {
    // Registering a name again replaces its class and forgets its instance.
    classes()[formName] = ScreenClass{create, refresh, nullptr};
}

ScreenClass* screenClassOf(const QString& formName) {
    const auto found = classes().find(formName);
    return found == classes().end() ? nullptr : &found->second;
}

QStringList screenClassNames() {
    QStringList names;
    for (const auto& entry : classes())
        names << entry.first;
    return names;
}

void clearScreenClasses() { classes().clear(); }
