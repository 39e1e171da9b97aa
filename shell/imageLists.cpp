/*
 * Draws the program's small pictures with QPainter on a 16 x 16 unit grid and hands them out as
 * four image lists. Each drawing function paints one shape in the colours it is given. picture
 * binds such a function to its colours and passes the resulting painter lambda to drawnIcon. Each
 * list function builds its list on its first call, in a static reference to a heap object, so the
 * list lives to the end of the program and no destructor takes it apart at exit.
 */
#include "shell/imageLists.h"

#include <QPainter>
#include <QPainterPath>

// Every picture is drawn on a grid of 16 x 16 units.
namespace {

// The shared edge pen: the fill colour darkened by QColor::darker(170), which divides its value by
// 1.7, at a thin 0.8-unit width.
QPen outline(const QColor& colour) { return QPen(colour.darker(170), 0.8); }

// A desk telephone: its body with keys, the handset lying on top.
void deskPhone(QPainter& p, const QColor& colour) {
    p.setPen(outline(colour));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(2.5, 7.5, 11, 6.5), 1.5, 1.5);
    p.drawRect(QRectF(2.5, 4.5, 3, 3));
    p.drawRect(QRectF(10.5, 4.5, 3, 3));
    p.drawRoundedRect(QRectF(1.5, 2.5, 13, 2.8), 1.4, 1.4);
    // The keys are cut out in white with no edge. Their x are 5, 7.3 and 9.6, so the last ends at
    // 11.0; their y are 9 and 11.3, ending at 12.7. All of them lie inside the body, which spans
    // 2.5..13.5 by 7.5..14.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(5 + 2.3 * col, 9 + 2.3 * row, 1.4, 1.4));
}

// A handset: a curved grip between ear and mouth pieces.
void handset(QPainter& p, const QColor& colour) {
    QPainterPath grip;
    grip.moveTo(3.8, 12.2);
    grip.cubicTo(3.0, 7.5, 7.5, 3.0, 12.2, 3.8);
    // The grip is a thick round-capped stroke rather than a filled shape. Its two ends are the
    // centres of the circles drawn after it, so the ear and mouth pieces cover the caps.
    p.strokePath(grip, QPen(colour, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.setPen(outline(colour));
    p.setBrush(colour);
    p.drawEllipse(QPointF(3.8, 12.2), 2.4, 2.4);
    p.drawEllipse(QPointF(12.2, 3.8), 2.4, 2.4);
}

// A round marker with a white centre.
void marker(QPainter& p, const QColor& colour) {
    p.setPen(outline(colour));
    p.setBrush(colour);
    p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8), 2.2, 2.2);
}

// A line plug on its cable.
void linePlug(QPainter& p, const QColor& colour) {
    QPainterPath cable;
    cable.moveTo(8, 10);
    cable.cubicTo(8, 14, 3, 11, 2.5, 15);
    // The cable is stroked first, so the body drawn last covers its top end at (8, 10), which lies
    // inside the body's 4.5..10.5 height.
    p.strokePath(cable, QPen(colour.darker(150), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setPen(outline(colour));
    // The grey prongs reach down to y 4.5, exactly where the body begins.
    p.setBrush(QColor(0xbd, 0xbd, 0xbd));
    p.drawRect(QRectF(5.5, 1.5, 1.6, 3));
    p.drawRect(QRectF(8.9, 1.5, 1.6, 3));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(3.5, 4.5, 9, 6), 1.2, 1.2);
}

// A sheet of paper with lines of text.
void sheet(QPainter& p, const QColor& paper, const QColor& ink) {
    p.setPen(QPen(QColor(0x61, 0x61, 0x61), 0.8));
    p.setBrush(paper);
    p.drawPolygon(QPolygonF({QPointF(3.5, 1.5), QPointF(9.5, 1.5), QPointF(12.5, 4.5),
                             QPointF(12.5, 14.5), QPointF(3.5, 14.5)}));
    // The fold is drawn over the polygon's cut corner, from (9.5, 1.5) to (12.5, 4.5), in the same
    // grey pen.
    p.drawPolyline(QPolygonF({QPointF(9.5, 1.5), QPointF(9.5, 4.5), QPointF(12.5, 4.5)}));
    p.setPen(QPen(ink, 1.0));
    for (const qreal y : {7.0, 9.0, 11.0, 13.0})
        p.drawLine(QPointF(5.2, y), QPointF(10.8, y));
}

// A folder with its tab.
void folder(QPainter& p, const QColor& colour) {
    p.setPen(outline(colour));
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(14.5, 5),
                             QPointF(14.5, 13.5), QPointF(1.5, 13.5)}));
    // QColor::lighter(115) brightens the colour by 15 percent. The front flap is drawn over the
    // back, 1.5 units below the tab's lower edge.
    p.setBrush(colour.lighter(115));
    p.drawRect(QRectF(1.5, 6.5, 13, 7));
}

// A disk to store on: its shutter above, its label below.
void storeDisk(QPainter& p, const QColor& colour) {
    p.setPen(outline(colour));
    p.setBrush(colour);
    p.drawPolygon(QPolygonF(
        {QPointF(2, 2), QPointF(12, 2), QPointF(14, 4), QPointF(14, 14), QPointF(2, 14)}));
    // The shutter sits on the disk's top edge; the white label rectangle sits on its bottom edge,
    // from y 8.5 to 14.
    p.setBrush(QColor(0xe0, 0xe0, 0xe0));
    p.drawRect(QRectF(5, 2, 6, 4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 8.5, 8, 5.5));
}

// Two arrows chasing each other round a circle: read again.
void roundArrows(QPainter& p, const QColor& colour) {
    const QPen pen(colour, 1.8, Qt::SolidLine, Qt::FlatCap);
    const QRectF ring(3, 3, 10, 10);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree. The two 140-degree arcs start at 20 and 200
    // degrees, leaving 40-degree gaps centred on 0 (right side) and 180 (left side), where the two
    // arrowheads are drawn.
    p.drawArc(ring, 20 * 16, 140 * 16);
    p.drawArc(ring, 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({QPointF(13.5, 5.5), QPointF(13.8, 10.0), QPointF(10.0, 8.0)}));
    p.drawPolygon(QPolygonF({QPointF(2.5, 10.5), QPointF(2.2, 6.0), QPointF(6.0, 8.0)}));
}

// A cross on a round badge: close the window.
void closeCross(QPainter& p, const QColor& colour) {
    p.setPen(outline(colour));
    p.setBrush(colour);
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    // The cross is drawn in white round-capped strokes from 5.5 to 10.5 on each axis, well inside
    // the badge's 6.5 radius.
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
}

template <class Draw, class... Args> QIcon picture(Draw draw, Args... args) {
    // The lambda captures the function and its colours by value, so it holds its own copies and
    // does not depend on picture's parameters once picture returns.
    return drawnIcon([=](QPainter& p) { draw(p, args...); });
}

} // namespace

const ImageList& ImageList5() {
    // The pictures sit at indices 0, 1, 13 and 19, not in a run, so they are placed one by one
    // with set. The two telephones differ only in colour.
    static const ImageList& images = *[] {
        auto* list = new ImageList;
        list->set(0, picture(deskPhone, QColor(0x45, 0x72, 0xa8)));
        list->set(1, picture(marker, QColor(0x2e, 0x8b, 0x57)));
        list->set(13, picture(handset, QColor(0x33, 0x69, 0x1e)));
        list->set(19, picture(deskPhone, QColor(0x7b, 0x3f, 0x9e)));
        return list;
    }();
    return images;
}

const ImageList& ImageListETC() {
    // A list of one picture, at index 0.
    static const ImageList& images = *new ImageList{picture(linePlug, QColor(0xd8, 0x6a, 0x1a))};
    return images;
}

const ImageList& ImageList4() {
    // Listed in the order the tool bars use: store, read again, close.
    static const ImageList& images = *new ImageList{
        picture(storeDisk, QColor(0x1e, 0x5a, 0xa8)),
        picture(roundArrows, QColor(0x2e, 0x8b, 0x57)),
        picture(closeCross, QColor(0xc6, 0x28, 0x28)),
    };
    return images;
}

const ImageList& TreeImages() {
    // The same sheet drawing is used twice: white paper with grey lines for a screen, pale blue
    // paper with blue lines for a chosen one.
    static const ImageList& images = *new ImageList{
        picture(folder, QColor(0xe8, 0xb6, 0x3c)),
        picture(sheet, QColor(Qt::white), QColor(0x9e, 0x9e, 0x9e)),
        picture(sheet, QColor(0xd2, 0xe9, 0xff), QColor(0x15, 0x65, 0xc0)),
    };
    return images;
}
