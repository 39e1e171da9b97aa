/*
 * Keeps icons in a vector addressed by index and draws two kinds of icon with QPainter. drawnIcon
 * scales one drawing from a 16-unit grid to pixmaps of 16 and 32 pixels. markedTile draws a
 * coloured rounded tile with a centred text mark.
 */
#include "platform/imageList.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon ImageList::icon(int index) const {
    // A negative or too-large index gives a null icon rather than reaching outside the vector.
    return index >= 0 && index < count() ? m_icons[size_t(index)] : QIcon();
}

void ImageList::set(int index, const QIcon& icon) {
    if (index < 0) return;
    // Growing fills new slots with null icons: set(5, …) on an empty list leaves indices 0 to 4
    // empty.
    if (index >= count()) m_icons.resize(size_t(index) + 1);
    m_icons[size_t(index)] = icon;
}

QIcon drawnIcon(const std::function<void(QPainter&)>& draw) {
    QIcon icon;
    for (const int extent : {16, 32}) {
        QPixmap pixmap(extent, extent);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Scaling by extent / 16 lets one drawing in 16-unit coordinates fill either size: a
        // factor of 1 at 16 pixels, 2 at 32.
        painter.scale(extent / 16.0, extent / 16.0);
        draw(painter);
        // The painter is ended before the pixmap is added to the icon, so the drawing is complete
        // on it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon markedTile(int extent, const QColor& color, const QString& mark) {
    QPixmap pixmap(extent, extent);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset is a sixteenth of the extent (1 pixel on a 16-pixel tile), keeping the outline
    // inside the pixmap.
    const qreal inset = extent / 16.0;
    QPainterPath path;
    path.addRoundedRect(QRectF(inset, inset, extent - 2 * inset, extent - 2 * inset), extent / 6.0,
                        extent / 6.0);
    painter.fillPath(path, color);
    painter.setPen(color.darker(160));
    painter.drawPath(path);
    QFont font;
    font.setBold(true);
    // A mark of more than one character gets a smaller font: 6 pixels instead of 8 on a 16-pixel
    // tile.
    font.setPixelSize(mark.size() > 1 ? extent * 3 / 8 : extent / 2);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, extent, extent), Qt::AlignCenter, mark);
    return QIcon(pixmap);
}
