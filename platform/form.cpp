/*
 * Creates, places, shows and closes forms, each either an MDI child wrapped in a FormFrame or a
 * window of its own; frame() picks whichever widget carries the window. Until finishCreation sets
 * m_created, setBounds only records m_designBounds. After that, every change goes through
 * applyBounds, which sizes an MDI child's frame or, through placeWindow, keeps a window of its own
 * on its screen. closeForm lets the Close handler choose what happens and defers any freeing to
 * the event loop. MdiArea lists the forms of its sub-windows front first, skipping those already
 * closing, and its lookups and mass close walk that list from the back.
 */
#include "platform/form.h"

#include "platform/menus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

namespace {

// The frame of an MDI form; it takes its form apart with the handlers quiet. It keeps its place
// and size as a normal window: while it is minimized, those are still the window's own.
class FormFrame : public QMdiSubWindow {
public:
    FormFrame() = default;
    ~FormFrame() override {
        SuspendEvents quiet;
        delete widget();
    }
    QRect normalBounds() const {
        // m_normal stays invalid until a move or resize reaches keepNormal while not minimized;
        // until then a minimized frame reports its current place and size.
        return isMinimized() && m_normal.isValid() ? m_normal : QRect(pos(), size());
    }

protected:
    void moveEvent(QMoveEvent* event) override {
        QMdiSubWindow::moveEvent(event);
        keepNormal();
    }
    void resizeEvent(QResizeEvent* event) override {
        QMdiSubWindow::resizeEvent(event);
        keepNormal();
    }

private:
    // Minimized moves and resizes are skipped: minimizing shrinks and moves the frame to an icon,
    // which would otherwise overwrite the geometry it restores to.
    void keepNormal() {
        if (!isMinimized()) m_normal = QRect(pos(), size());
    }
    QRect m_normal;
};

} // namespace

Form::Form(const QString& name) { setObjectName(name); }

void Form::setCaption(const QString& caption) {
    m_caption = caption;
    frame()->setWindowTitle(caption);
}

void Form::setBorderStyle(BorderStyle style) {
    m_border = style;
    // Reapplying the current bounds makes the new style take effect at once: Single pins the size
    // to them, Sizeable lifts the limits.
    if (m_created) applyBounds(bounds());
}

QRect Form::bounds() const {
    if (!m_created) return m_designBounds;
    // The static_cast holds because attach only ever makes FormFrame sub-windows.
    if (m_sub) return static_cast<const FormFrame*>(m_sub)->normalBounds();
    return QRect(pos(), size());
}

void Form::setBounds(int left, int top, int width, int height) {
    // Before creation only the design bounds change; finishCreation applies them later.
    if (m_created)
        applyBounds(QRect(left, top, width, height));
    else
        m_designBounds = QRect(left, top, width, height);
}

void Form::setClientSize(int width, int height) {
    // An MDI child's frame margins are added, so the client area comes out at width x height: with
    // margins of 4, 30, 4, 4, a 200 x 100 request becomes a 208 x 134 frame. A window of its own
    // takes the size as it is, because its bounds already are its client size.
    const QSize size = QSize(width, height).grownBy(m_sub ? m_sub->contentsMargins() : QMargins());
    setBounds(left(), top(), size.width(), size.height());
}

WindowPlacement placeWindow(const QRect& design, const QMargins& frameMargins,
                            const QRect& screen) {
    const QSize frame = design.size().grownBy(frameMargins);
    auto onScreen = [](int place, int length, int screenStart, int screenLength) {
        // The start is first pulled back so that place plus length ends within the screen, then
        // raised to the screen's start; the max wins when the frame is longer than the screen. For
        // example, on a 1920-wide screen a 808-wide frame at x = 1500 moves to min(1500, 1112) =
        // 1112.
        return std::max(std::min(place, screenStart + screenLength - length), screenStart);
    };
    // Only the frame's place is adjusted; the client keeps the design's size, and the frame size
    // serves just to keep the frame on screen.
    return {QPoint(onScreen(design.x(), frame.width(), screen.x(), screen.width()),
                   onScreen(design.y(), frame.height(), screen.y(), screen.height())),
            design.size()};
}

void Form::applyBounds(const QRect& bounds) {
    QWidget* window = frame();
    if (m_border == Single) {
        // setFixedSize pins both the minimum and the maximum, so the user cannot resize a
        // Single-border form.
        window->setFixedSize(bounds.size());
    } else {
        // A Sizeable form drops any fixed size left from an earlier Single style.
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (m_sub) {
        m_sub->setGeometry(bounds); // the MDI area scrolls to a child beyond it
        return;
    }
    // A window's move places its frame (the window manager draws it once the window shows, so
    // its margins are known only from then on); its size is the client area's.
    const QRect client = window->geometry();
    const QRect outer = window->frameGeometry();
    // The margins are the gaps between the client and frame geometries; while both still match,
    // every margin is zero.
    const QMargins margins(client.left() - outer.left(), client.top() - outer.top(),
                           outer.right() - client.right(), outer.bottom() - client.bottom());
    // The screen is chosen at the wanted top-left, falling back to the window's current screen.
    // With no screen at all, the bounds are used unchanged.
    const QScreen* screen = QGuiApplication::screenAt(bounds.topLeft());
    if (!screen) screen = window->screen();
    const WindowPlacement placed = screen
                                       ? placeWindow(bounds, margins, screen->availableGeometry())
                                       : WindowPlacement{bounds.topLeft(), bounds.size()};
    // resize() sets the client size and move() places the frame's top-left, matching the two
    // halves of the placement.
    window->resize(placed.client);
    window->move(placed.frame);
}

void Form::attach(MdiArea* area) {
    if (!area) return;
    // A FormFrame rather than a plain sub-window, so that bounds() can ask it for the normal
    // geometry.
    m_sub = new FormFrame;
    m_sub->setWidget(this);
    area->addSubWindow(m_sub, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                  Qt::WindowCloseButtonHint);
    // Closing the frame then deletes it, and its destructor deletes the form.
    m_sub->setAttribute(Qt::WA_DeleteOnClose);
    m_sub->setWindowTitle(m_caption);
    // Our controls carry no meta-object of their own: a tool bar is told apart by its C++ type.
    if (area->toolImages())
        for (QFrame* frame : findChildren<QFrame*>())
            if (auto* bar = dynamic_cast<ToolBar*>(frame); bar && !bar->images())
                bar->setImages(area->toolImages());
}

void Form::keyPressEvent(QKeyEvent* event) {
    // Only the first visible, enabled default button is clicked, and the key goes no further; any
    // other key, or Enter with no such button, goes to QWidget.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        for (QPushButton* button : findChildren<QPushButton*>())
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
    QWidget::keyPressEvent(event);
}

void Form::finishCreation() {
    m_created = true;
    // A design place of (0, 0) leaves the placing to the MDI area, as a default position does.
    QRect bounds = m_designBounds;
    // For an MDI child the frame's current position is wherever addSubWindow put it.
    if (bounds.topLeft() == QPoint(0, 0)) bounds.moveTopLeft(frame()->pos());
    applyBounds(bounds);
    // Create runs once the bounds are applied; only an MDI child is shown here, while a window of
    // its own waits for showForm.
    m_onCreate.fire();
    if (m_sub) showForm();
}

void Form::showForm() {
    // m_visible makes Show fire only on a change from hidden, while showing and raising happen on
    // every call.
    if (!m_visible) {
        m_visible = true;
        m_onShow.fire();
    }
    frame()->show();
    frame()->raise();
    if (m_sub && m_sub->mdiArea())
        m_sub->mdiArea()->setActiveSubWindow(m_sub);
    else
        activateWindow();
}

void Form::hideForm() {
    m_visible = false;
    frame()->hide();
}

void Form::closeForm() {
    if (m_closing) return;
    // By default an MDI child is freed and a window of its own hidden; the Close handler may
    // change this through the reference.
    CloseAction action = m_sub ? CloseAction::Free : CloseAction::Hide;
    m_onClose.fire(action);
    if (action == CloseAction::None) return;
    // Minimize applies only to an MDI child; a window of its own falls through to hiding.
    if (action == CloseAction::Minimize && m_sub) {
        m_sub->showMinimized();
        return;
    }
    if (action == CloseAction::Hide || action == CloseAction::Minimize) {
        hideForm();
        return;
    }
    // m_closing stops closeEvent and a second closeForm from starting another close, and makes
    // MdiArea::forms skip this form while its deletion is pending.
    m_closing = true;
    m_visible = false;
    if (m_sub) {
        if (QMdiArea* area = m_sub->mdiArea()) area->removeSubWindow(m_sub);
        m_sub->hide();
        // deleteLater frees the frame, and with it the form, once control returns to the event
        // loop rather than while callers are still on the stack.
        m_sub->deleteLater();
    } else {
        hide();
        // Through the QPointer, the queued lambda deletes null, which does nothing, if the form
        // was destroyed before it runs.
        QMetaObject::invokeMethod(
            qApp,
            [form = QPointer<Form>(this)] {
                SuspendEvents quiet;
                delete form.data();
            },
            Qt::QueuedConnection);
    }
}

QList<ControlBase*> Form::controls() const {
    QList<ControlBase*> list;
    for (QWidget* child : findChildren<QWidget*>())
        if (auto* control = dynamic_cast<ControlBase*>(child)) list << control;
    return list;
}

void Form::showActionGate() {
    // A control that shows the gate is held back exactly when takesUserAction refuses its widget.
    for (ControlBase* control : controls())
        if (control->showsActionGate()) control->holdBack(!takesUserAction(control->asWidget()));
}

void Form::closeEvent(QCloseEvent* event) {
    // The title bar's close goes the same way as closeForm(), after the event is done with.
    event->ignore();
    if (!m_closing)
        QMetaObject::invokeMethod(
            this, [this] { closeForm(); }, Qt::QueuedConnection);
}

MdiArea::MdiArea(QWidget* parent, const QString& name) : Control<QMdiArea>(parent) {
    setObjectName(name);
    // Scroll bars show while a window reaches beyond the area, so no part of it is out of reach.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

MdiArea::~MdiArea() {
    SuspendEvents quiet;
    // Each sub-window is deleted here, so FormFrame's destructor runs for each before QMdiArea's
    // own teardown.
    for (QMdiSubWindow* sub : subWindowList())
        delete sub;
}

QList<Form*> MdiArea::forms() const {
    QList<Form*> list;
    const auto windows = subWindowList(QMdiArea::StackingOrder);
    // StackingOrder runs from back to front, so walking it in reverse puts the active, front-most
    // form first.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (auto* form = dynamic_cast<Form*>((*it)->widget()); form && !form->closing())
            list << form;
    return list;
}

Form* MdiArea::activeForm() const {
    const QList<Form*> list = forms();
    return list.isEmpty() ? nullptr : list.first();
}

Form* MdiArea::findForm(const QString& name) const {
    const QList<Form*> list = forms();
    // Walking from the end of forms() starts at the rearmost form, so among forms sharing a name
    // the one furthest back is found.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->name() == name) return *it;
    return nullptr;
}

void MdiArea::closeAllExcept(const QString& keepName) {
    const QList<Form*> list = forms();
    // closeAll passes an empty name, which closes every form; the loop runs over a list taken
    // before any close.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (keepName.isEmpty() || (*it)->name() != keepName) (*it)->closeForm();
}
