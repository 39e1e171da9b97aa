/*
 * Runs a nested event loop until the program hides the form or the form is destroyed; the filter
 * and the destroyed signal each end it, and the modality is undone if the form survives.
 */
#include "platform/modalForm.h"

#include "platform/form.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>

namespace {

// Ends the modal loop when the form is hidden by the program (not when minimised) or destroyed.
class ModalEnd : public QObject {
public:
    explicit ModalEnd(QEventLoop& loop) : m_loop(loop) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous()) m_loop.quit();
        return false;
    }

private:
    QEventLoop& m_loop;
};

} // namespace

void showModal(Form* form) {
    if (form->subWindow()) return;
    const QPointer<Form> guard(form);
    QEventLoop loop;
    ModalEnd end(loop);
    form->installEventFilter(&end);
    QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    form->setWindowModality(Qt::ApplicationModal);
    form->showForm();
    // A form that stayed hidden would never send the Hide that ends the loop.
    if (form->formVisible()) loop.exec(QEventLoop::DialogExec);
    if (guard) {
        guard->removeEventFilter(&end);
        guard->setWindowModality(Qt::NonModal);
    }
}
