#include "platform/captionFit.h"

#include <QFontMetrics>
#include <QRect>

#include <algorithm>

namespace {

bool fitsIn(const QString& caption, const QSize& room, const QFont& font, int flags) {
    const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), room), flags, caption);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// A font's size in points, or in pixels for a font sized in pixels.
qreal sizeOf(const QFont& font) {
    return font.pointSizeF() > 0 ? font.pointSizeF() : qreal(font.pixelSize());
}

QFont resized(QFont font, qreal size) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(size);
    else
        font.setPixelSize(std::max(1, int(size)));
    return font;
}

} // namespace

CaptionFit fitCaption(const QString& caption, const QSize& room, const QFont& font,
                      const QFont& program, int flags) {
    const bool breakable =
        (flags & Qt::TextWordWrap) && caption.trimmed().contains(QLatin1Char(' '));
    flags &= ~Qt::TextWordWrap;
    const qreal smallest = std::min(sizeOf(font), sizeOf(program) * 0.75);
    // Text does not narrow in proportion to its size: step down until it fits.
    for (qreal size = sizeOf(font);; size = std::max(smallest, size - 0.25)) {
        const QFont tried = size == sizeOf(font) ? font : resized(font, size);
        if (fitsIn(caption, room, tried, flags)) return {tried, flags, true};
        if (breakable && fitsIn(caption, room, tried, flags | Qt::TextWordWrap))
            return {tried, flags | Qt::TextWordWrap, true};
        if (size <= smallest) return {tried, flags, false};
    }
}
