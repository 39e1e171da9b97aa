#include "tests/support/formPicture.h"

#include "platform/form.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

namespace {

// The picture of a window of its own under a title bar showing its title.
QPixmap withTitleBar(const QPixmap& body, const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    const int barHeight = QFontMetrics(font).height() + 10;
    QPixmap picture(body.width(), body.height() + barHeight);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(0, 0, body.width(), barHeight, QColor(0x1f, 0x3a, 0x6e));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(8, 0, body.width() - 16, barHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     title);
    painter.drawPixmap(0, barHeight, body);
    return picture;
}

} // namespace

bool saveFormPicture(Form* form, const QString& path, bool titleBar) {
    QWidget* window = form->subWindow() ? static_cast<QWidget*>(form->subWindow()) : form;
    QApplication::processEvents(); // lets the layouts settle at the window's size
    // No control lit up by wherever the test platform left its pointer.
    for (QWidget* child : window->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_UnderMouse, false);
    const bool drawTitle = titleBar && !form->subWindow();
    const QPixmap picture =
        drawTitle ? withTitleBar(window->grab(), form->caption()) : window->grab();
    return picture.save(path, "PNG");
}
