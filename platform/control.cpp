/*
 * Carries what every control shares beyond its Qt widget. Two event filters turn Qt's focus, key,
 * mouse and drag events into the control's own events, and each is made only when the first
 * handler of its kind is set. surfaceChanged moves that wiring when a control replaces its
 * surface. The form's Enabled flag lives in Qt's force-disabled attribute, so a held-back control
 * can show disabled without losing the flag. takesUserAction lets the nearest Form decide whether
 * presses, double clicks and drops run their handlers now.
 */
#include "platform/control.h"

#include "platform/form.h"
#include "platform/menus.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace {
// Set by the list view that starts a drag and read by DropFilter; while it is null every drag is
// refused, so drags from elsewhere reach no handler.
QObject* g_dragSource = nullptr;

// The widget that receives the context-menu requests of a surface: a scroll area takes those of
// its viewport, and reports them in the viewport's coordinates.
QWidget* menuTarget(QWidget* surface) {
    auto* scroll = qobject_cast<QAbstractScrollArea*>(surface->parentWidget());
    return scroll && scroll->viewport() == surface ? scroll : surface;
}

} // namespace

// The walk starts at the control itself and stops at the first Form above it; a control or menu
// entry with no Form above it takes every action.
bool takesUserAction(const QObject* control) {
    for (const QObject* o = control; o; o = o->parent())
        if (auto* form = dynamic_cast<const Form*>(o)) return form->takesAction(control);
    return true;
}

QObject* activeDragSource() { return g_dragSource; }
void setActiveDragSource(QObject* source) { g_dragSource = source; }

// The low byte is red, the next green, the third blue, and the top byte is dropped: 0x000080FF
// gives red 0xFF, green 0x80, blue 0.
QColor colorFromWin(uint32_t value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// The inverse of colorFromWin, with alpha dropped: a translucent colour comes back as the value of
// an opaque one.
uint32_t winFromColor(const QColor& color) {
    return uint32_t(color.red()) | uint32_t(color.green()) << 8 | uint32_t(color.blue()) << 16;
}

// Qt keys with no entry here give 0, which the input filter treats as no key and passes on
// untouched.
int virtualKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Delete:
        return 46;
    default:
        // Digits and letters keep their (upper-case) character codes.
        return (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_Z) ? qtKey : 0;
    }
}

// Turns Qt's drag events on a control into its drag-over and drop events.
class DropFilter : public QObject {
public:
    // Its Qt parent is the event area it watches; ControlBase's destructor deletes it before the
    // widget goes.
    DropFilter(ControlBase* control, QObject* parent) : QObject(parent), m_control(control) {}

    // Any of the three drag events is consumed (true is returned), so the area's own drag handling
    // never sees it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        auto* drop = static_cast<QDropEvent*>(event);
        QObject* source = activeDragSource();
        // The point is mapped from the watched area to the control: a viewport at (2,2) in its
        // list, with a drop at (10,5), gives (12,7).
        auto* area = static_cast<QWidget*>(watched);
        const QPoint pos = area->mapTo(m_control->asWidget(), drop->position().toPoint());
        if (!source) {
            drop->ignore();
            return true;
        }
        // The drop is accepted before the gate is asked, so on a form holding actions back the
        // drag still ends here but no DragDrop handler runs.
        if (type == QEvent::Drop) {
            drop->acceptProposedAction();
            if (takesUserAction(m_control->asWidget())) m_control->m_onDragDrop.fire(source, pos);
            return true;
        }
        // With only a DragDrop handler set, accept stays true and any drag from a list view is
        // taken; a DragOver handler may set it false to refuse.
        bool accept = true;
        if (m_control->m_onDragOver) m_control->m_onDragOver.fire(source, pos, accept);
        if (accept)
            drop->acceptProposedAction();
        else
            drop->ignore();
        return true;
    }

private:
    ControlBase* m_control;
};

// Turns Qt's focus, key, mouse-press and double-click events into the control's events.
class InputFilter : public QObject {
public:
    // One filter serves the widget, its key area and its event area, so the same event can reach
    // it more than once.
    InputFilter(ControlBase* control, QObject* parent) : QObject(parent), m_control(control) {}

    // Nothing is consumed but a key a handler swallowed, so Qt's own handling of focus, presses
    // and double clicks still runs afterwards.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
            // m_inside pairs Enter with Exit: FocusIn coming again as the focus moves among the
            // control's own parts fires no second Enter.
            if (!m_inside) {
                m_inside = true;
                m_control->m_onEnter.fire();
            }
            break;
        case QEvent::FocusOut:
            if (m_inside && leavesControl(static_cast<QFocusEvent*>(event))) {
                m_inside = false;
                m_control->m_onExit.fire();
            }
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            if (watched != QApplication::focusWidget())
                break; // the same key seen again on its way up
            auto* keyEvent = static_cast<QKeyEvent*>(event);
            int key = virtualKeyOf(keyEvent->key());
            if (key == 0) break;
            if (event->type() == QEvent::KeyPress)
                m_control->m_onKeyDown.fire(key);
            else if (!keyEvent->isAutoRepeat())
                m_control->m_onKeyUp.fire(key);
            // The key is passed by reference; a handler that sets it to 0 makes the filter consume
            // the event, so the widget never sees it. Auto-repeated releases fire no KeyUp.
            return key == 0;
        }
        case QEvent::MouseButtonPress:
            // Once per press: a press the surface leaves to its parent is not seen again.
            if (watched == m_control->eventArea() && !m_control->tellsOwnMouseDown()) {
                auto* mouse = static_cast<QMouseEvent*>(event);
                // The press is mapped from the event area to the control's coordinates, as
                // DropFilter maps drops.
                const QPoint pos = m_control->eventArea()->mapTo(m_control->asWidget(),
                                                                 mouse->position().toPoint());
                if (takesUserAction(m_control->asWidget()))
                    m_control->m_onMouseDown.fire(mouse->button(), pos);
            }
            break;
        case QEvent::MouseButtonDblClick: {
            // Only the primary button's double click acts, as the user knows it.
            auto* mouse = static_cast<QMouseEvent*>(event);
            QWidget* area = m_control->eventArea();
            // Taken from the global position so the point is in event-area coordinates whichever
            // watched widget reported the double click.
            const QPoint at = area->mapFromGlobal(mouse->globalPosition().toPoint());
            if (mouse->button() == Qt::LeftButton && takesUserAction(m_control->asWidget()) &&
                m_control->doubleClickActsAt(at))
                m_control->m_onDblClick.fire();
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    // The focus goes out of the control, not to its own drop-down, a part of it or another window.
    bool leavesControl(QFocusEvent* event) const {
        // Losing the focus to a pop-up or to another window fires no Exit; m_inside stays true, so
        // the FocusIn on return fires no second Enter.
        if (event->reason() == Qt::PopupFocusReason ||
            event->reason() == Qt::ActiveWindowFocusReason)
            return false;
        QWidget* self = m_control->asWidget();
        // Its own parts include its drop-down, which is a window of its own.
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w == self) return false;
        return true;
    }

    ControlBase* m_control;
    bool m_inside = false;
};

ControlBase::~ControlBase() {
    // The Qt widget outlives this part of the control: its last events must not come here.
    delete m_inputFilter;
    delete m_dropFilter;
}

void ControlBase::onEnter(std::function<void()> handler) {
    m_onEnter.set(std::move(handler));
    enableInput();
}

void ControlBase::onExit(std::function<void()> handler) {
    m_onExit.set(std::move(handler));
    enableInput();
}

void ControlBase::onKeyDown(std::function<void(int&)> handler) {
    m_onKeyDown.set(std::move(handler));
    enableInput();
}

void ControlBase::onKeyUp(std::function<void(int&)> handler) {
    m_onKeyUp.set(std::move(handler));
    enableInput();
}

void ControlBase::onDblClick(std::function<void()> handler) {
    m_onDblClick.set(std::move(handler));
    enableInput();
}

void ControlBase::onMouseDown(std::function<void(Qt::MouseButton, QPoint)> handler) {
    m_onMouseDown.set(std::move(handler));
    enableInput();
}

// Installed once, by whichever event setter comes first, on the widget and also on its key and
// event areas when they differ from it.
void ControlBase::enableInput() {
    if (m_inputFilter) return;
    m_inputFilter = new InputFilter(this, asWidget());
    asWidget()->installEventFilter(m_inputFilter);
    if (keyArea() != asWidget()) keyArea()->installEventFilter(m_inputFilter);
    if (eventArea() != asWidget()) eventArea()->installEventFilter(m_inputFilter);
}

// Filters leave the old areas and go onto the new ones, while the widget itself keeps its own. The
// menu is unwired from the old target before setPopupMenu wires the new one, or the old target
// would still open it.
void ControlBase::surfaceChanged(QWidget* oldEventArea, QWidget* oldKeyArea) {
    QWidget* self = asWidget();
    if (m_inputFilter) {
        for (QWidget* old : {oldEventArea, oldKeyArea})
            if (old != self) old->removeEventFilter(m_inputFilter);
        for (QWidget* now : {keyArea(), eventArea()})
            if (now != self) now->installEventFilter(m_inputFilter);
    }
    if (m_dropFilter) {
        oldEventArea->removeEventFilter(m_dropFilter);
        eventArea()->installEventFilter(m_dropFilter);
        eventArea()->setAcceptDrops(true);
    }
    if (PopupMenu* menu = m_popup) {
        QWidget* old = menuTarget(oldEventArea);
        old->setContextMenuPolicy(Qt::DefaultContextMenu);
        QObject::disconnect(old, &QWidget::customContextMenuRequested, old, nullptr);
        setPopupMenu(menu);
    }
}

// Hidden only when the widget was hidden explicitly (both attributes set); a widget that was
// simply never shown reads visible.
bool ControlBase::visible() const {
    const QWidget* w = asWidget();
    return !(w->testAttribute(Qt::WA_WState_Hidden) &&
             w->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

// Qt sets WA_ForceDisabled only for setEnabled(false) on this widget itself, not when a parent is
// disabled, so this is the control's own flag.
bool ControlBase::enabled() const { return !asWidget()->testAttribute(Qt::WA_ForceDisabled); }

// The form code's Enabled flag is Qt's "force disabled" attribute; held back, the widget is
// disabled as a disabled parent disables it, which leaves that attribute alone.
void ControlBase::holdBack(bool held) {
    if (held == m_heldBack) return;
    m_heldBack = held;
    QWidget* w = asWidget();
    // Letting go re-enables the widget only when the form's flag is enabled; a control the form
    // disabled while held stays disabled.
    if (held)
        showHeld();
    else if (enabled())
        w->setEnabled(true); // stays disabled under a disabled parent
}

// setEnabled(false) sets WA_ForceDisabled, which is then put back to the form's flag, so enabled()
// still reports that flag. m_showingHeld makes enabledChanged ignore the EnabledChange this
// causes.
void ControlBase::showHeld() {
    QWidget* w = asWidget();
    const bool own = enabled();
    const QScopedValueRollback showing(m_showingHeld, true);
    w->setEnabled(false);
    w->setAttribute(Qt::WA_ForceDisabled, !own);
}

// When the form's code calls setEnabled(true) on a held-back control, it is disabled again at once
// while the new flag is kept.
void ControlBase::enabledChanged() {
    if (m_heldBack && !m_showingHeld && asWidget()->isEnabled()) showHeld();
}

// Three palette roles are set so the colour shows whichever role the widget paints its background
// with; autofill makes a plain widget paint its Window role.
void ControlBase::setColor(const QColor& color) {
    m_color = color;
    QWidget* w = asWidget();
    QPalette palette = w->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, color);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// A null menu gives the target Qt's default menu handling back. The lambda reads m_popup when the
// request comes, and maps the point to the screen from the event area.
void ControlBase::setPopupMenu(PopupMenu* menu) {
    m_popup = menu;
    QWidget* area = eventArea();
    QWidget* target = menuTarget(area);
    target->setContextMenuPolicy(menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    // Earlier connections of the target to itself are cut first, so a menu set twice opens only
    // once.
    QObject::disconnect(target, &QWidget::customContextMenuRequested, target, nullptr);
    if (menu)
        QObject::connect(target, &QWidget::customContextMenuRequested, target,
                         [this, area](QPoint pos) {
                             if (m_popup) m_popup->popupAt(area->mapToGlobal(pos));
                         });
}

void ControlBase::onDragOver(std::function<void(QObject*, QPoint, bool&)> handler) {
    m_onDragOver.set(std::move(handler));
    enableDrops();
}

void ControlBase::onDragDrop(std::function<void(QObject*, QPoint)> handler) {
    m_onDragDrop.set(std::move(handler));
    enableDrops();
}

// Made once, by the first drag handler set. The filter watches the event area (a scrolling view's
// viewport), and both that area and the widget accept drops.
void ControlBase::enableDrops() {
    if (m_dropFilter) return;
    QWidget* area = eventArea();
    m_dropFilter = new DropFilter(this, area);
    area->installEventFilter(m_dropFilter);
    area->setAcceptDrops(true);
    asWidget()->setAcceptDrops(true);
}
