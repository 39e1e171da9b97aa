#include "tests/support/formPicture.h"

#include "platform/form.h"

#include <QApplication>
#include <QPixmap>

bool saveFormPicture(Form* form, const QString& path) {
    QWidget* window = form->subWindow() ? static_cast<QWidget*>(form->subWindow()) : form;
    QApplication::processEvents(); // lets the layouts settle at the window's size
    // No control lit up by wherever the test platform left its pointer.
    for (QWidget* child : window->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_UnderMouse, false);
    return window->grab().save(path, "PNG");
}
