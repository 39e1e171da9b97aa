#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// How a caption is drawn in the room it has: in its own font when it fits there, else broken at
// its blanks (where it may be) or drawn smaller, down to three quarters of the program's font,
// whichever fits first.
struct CaptionFit {
    QFont font;
    int flags; // the alignment given, with Qt::TextWordWrap when the caption is broken
    bool fits; // false: the caption is cut even at the smallest size
};

// font: the caption's own; program: the program's font for the widget; flags: its alignment,
// with Qt::TextWordWrap when it may be broken.
CaptionFit fitCaption(const QString& caption, const QSize& room, const QFont& font,
                      const QFont& program, int flags);
