#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

// The components of a form by name, gathered in one walk of its objects: many look-ups on a large
// form cost one walk instead of one each. find() answers as Form::component does (the first of
// the name and kind, in the order of findChildren) for what the form held when the index was made.
class ComponentIndex {
public:
    explicit ComponentIndex(const QObject& form) {
        for (QObject* object : form.findChildren<QObject*>())
            m_byName[object->objectName()].append(object);
    }
    template <class T> T* find(const QString& name) const {
        for (QObject* object : m_byName.value(name))
            if (auto* found = dynamic_cast<T*>(object)) return found;
        return nullptr;
    }

private:
    QHash<QString, QList<QObject*>> m_byName;
};
