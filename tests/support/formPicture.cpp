#include "tests/support/formPicture.h"

#include "platform/form.h"

#include <QPixmap>

bool saveFormPicture(Form* form, const QString& path) {
    QWidget* window = form->subWindow() ? static_cast<QWidget*>(form->subWindow()) : form;
    return window->grab().save(path, "PNG");
}
