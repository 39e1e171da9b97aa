/*
 * Overloads GoogleTest finds by name to print Qt values in failure messages.
 */
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable Qt values in GoogleTest's failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
// Prints {"a", "b"}; an empty list prints {""}.
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{' << ('"' + list.join(QStringLiteral("\", \"")) + '"').toStdString() << '}';
}
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << '(' << p.x() << ", " << p.y() << ')';
}
// Prints a rectangle as (x, y wxh).
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << '(' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
