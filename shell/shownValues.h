#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <utility>

// What a window showed for stored values that name other records by their numbers (a station, a
// group's pilot): while a value stays as stored, the window's text for it stays the one it showed,
// though another window renumbered the record it names since. A screen fills its controls through
// it and judges them untouched by it, so that an Update with nothing changed writes nothing there,
// while a number the user types is looked up in the image as it stands.
class ShownValues {
public:
    // The text a place (a cell, a control) shows for a stored value whose text is live now. When
    // the window shows it (own), it shows live and remembers it; else (what Update judges the place
    // by) it is the text the window showed there for that same value, or live for another value.
    QString fill(bool own, int place, uint64_t stored, const QString& live);
    void clear() { m_shown.clear(); }

private:
    QHash<int, std::pair<uint64_t, QString>> m_shown;
};
