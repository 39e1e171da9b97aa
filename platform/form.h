#pragma once

#include "platform/control.h"

#include <QLayout>
#include <QMargins>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

class ImageList;
class MdiArea;

// What a form does when it is closed: stays, hides, is freed, or (an MDI child) is minimized.
enum class CloseAction { None, Hide, Free, Minimize };

// A window: a programming screen (an MDI child of the main window's client area) or a window of
// its own. A form is built in its constructor from named controls in Qt layouts; createForm()
// then runs its Create handler and, for an MDI child, shows it, so the Show handler runs while
// the form is created, before the opener sets its caption and geometry. Closing an MDI child
// frees it (its Close handler may keep it), which clears every QPointer to it.
class Form : public QWidget {
public:
    enum BorderStyle { Sizeable, Single };
    explicit Form(const QString& name);

    QString name() const { return objectName(); }
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setBorderStyle(BorderStyle style);

    // The window's place, frame included, and size: an MDI child's frame size in its parent's
    // client area (a minimized one's as it shows when restored), a window of its own's client size
    // on the screen (see placeWindow). Set in the constructor they are the design's and take
    // effect when the form is created.
    int left() const { return bounds().x(); }
    int top() const { return bounds().y(); }
    int width() const { return bounds().width(); }
    int height() const { return bounds().height(); }
    void setBounds(int left, int top, int width, int height);
    void setLeft(int left) { setBounds(left, top(), width(), height()); }
    void setTop(int top) { setBounds(left(), top, width(), height()); }
    void setWidth(int width) { setBounds(left(), top(), width, height()); }
    void setHeight(int height) { setBounds(left(), top(), width(), height); }
    // Sizes the client area: an MDI child's frame adds its own margins around it (known once the
    // form is attached, so set from its Show handler on).
    void setClientSize(int width, int height);

    // Makes the form visible (running Show when it was not) and brings it to the front.
    void showForm();
    void hideForm();
    bool formVisible() const { return m_visible; }
    // Closes the form as the user's close does.
    void closeForm();
    bool closing() const { return m_closing; }
    // The MDI frame around the form (null for a window of its own).
    QMdiSubWindow* subWindow() const { return m_sub; }

    // A component of the form by its name, of the given kind; null when there is none.
    template <class T> T* component(const QString& name) const {
        for (QObject* object : findChildren<QObject*>(name))
            if (auto* found = dynamic_cast<T*>(object)) return found;
        return nullptr;
    }
    // Every control of the form, in creation order.
    QList<ControlBase*> controls() const;

    // The user's actions on the form's controls (see takesUserAction) run only while the gate
    // lets them; a form without a gate takes every action. Entries always run.
    void setActionGate(std::function<bool(const QObject* control)> gate) {
        m_actionGate = std::move(gate);
    }
    bool takesAction(const QObject* control) const {
        return !m_actionGate || m_actionGate(control);
    }
    // Shows what the gate answers now, to be called whenever that changes: a control that shows
    // the gate (a button that acts, an up-down's arrows that step no edit) shows disabled while
    // held back and as its Enabled flag says when let go; a menu entry shows disabled when its
    // menu drops down held back.
    void showActionGate();

    void onCreate(std::function<void()> handler) { m_onCreate.set(std::move(handler)); }
    void onShow(std::function<void()> handler) { m_onShow.set(std::move(handler)); }
    void onClose(std::function<void(CloseAction&)> handler) { m_onClose.set(std::move(handler)); }

    // Creates a control of the form, adds it to a layout (when given) and returns it.
    template <class C, class... Args> C* add(QLayout* layout, Args&&... args) {
        auto* control = new C(this, std::forward<Args>(args)...);
        if (layout) layout->addWidget(control);
        if (isVisible())
            control->show(); // a control made later shows at once, as one made in the constructor
        return control;
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter that no control took clicks the form's default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class MdiArea;
    template <class T, class... Args> friend T* createForm(MdiArea* area, Args&&... args);
    void attach(MdiArea* area);
    void finishCreation();
    QWidget* frame() const {
        return m_sub ? static_cast<QWidget*>(m_sub) : const_cast<Form*>(this);
    }
    QRect bounds() const;
    void applyBounds(const QRect& bounds);

    QString m_caption;
    BorderStyle m_border = Sizeable;
    QMdiSubWindow* m_sub = nullptr;
    bool m_visible = false;
    bool m_closing = false;
    bool m_created = false;
    QRect m_designBounds{0, 0, 400, 300};
    std::function<bool(const QObject*)> m_actionGate;
    Event<> m_onCreate;
    Event<> m_onShow;
    Event<CloseAction&> m_onClose;
};

// Where a window of its own goes, as the class library places it: its frame at the design's left
// and top, its client area of the design's size. A frame that would reach beyond the screen (its
// free area) is moved back onto it; one larger than the screen starts at its top left, so that
// its title bar can always be taken.
struct WindowPlacement {
    QPoint frame;
    QSize client;
};
WindowPlacement placeWindow(const QRect& design, const QMargins& frameMargins, const QRect& screen);

// The main window's client area holding the programming screens as MDI children. It scrolls to
// a child that reaches beyond it.
class MdiArea : public Control<QMdiArea> {
public:
    MdiArea(QWidget* parent, const QString& name);
    ~MdiArea() override;
    // The open forms, the active (front) one first.
    QList<Form*> forms() const;
    Form* activeForm() const;
    // The form of a name, looked for from the last form to the first (exact, case-sensitive).
    Form* findForm(const QString& name) const;
    // Closes every form (from the last to the first) but those named keepName.
    void closeAllExcept(const QString& keepName);
    void closeAll() { closeAllExcept(QString()); }
    // The pictures the tool bars of the windows it takes show, where they have none of their own.
    const ImageList* toolImages() const { return m_toolImages; }
    void setToolImages(const ImageList* images) { m_toolImages = images; }

private:
    const ImageList* m_toolImages = nullptr;
};

// Creates a form of class T (constructed from args): runs its Create handler, makes it an MDI
// child of the area (when given) and shows it, running its Show handler.
template <class T, class... Args> T* createForm(MdiArea* area, Args&&... args) {
    auto* form = new T(std::forward<Args>(args)...);
    form->attach(area);
    form->finishCreation();
    return form;
}
