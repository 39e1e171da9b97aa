#pragma once

#include "platform/dispatch.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QPoint>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <type_traits>

class PopupMenu;

// A colour as the forms write it: a Windows colour value 0x00BBGGRR (16771538 is red 0xD2,
// green 0xE9, blue 0xFF).
QColor colorFromWin(uint32_t value);
uint32_t winFromColor(const QColor& color);

// Key codes of the class library's key events (13 Enter, 38 Up, 40 Down, ...).
int virtualKeyOf(int qtKey);

// Whether the form holding a control (or a menu entry) takes the user's action on it now (see
// Form::setActionGate); true for one on no form. An action is what acts on what the form shows: a
// click of a button (not of a check box or radio button) or of a menu entry; a cell or row chosen,
// clicked or typed into in a grid or list; a mouse press, double click or drop on a control; the
// arrows of an up-down that steps no edit. A held-back action runs no handler, and a grid's
// current cell does not move; a button, an up-down and a menu entry held back show disabled (see
// Form::showActionGate). Entries (typing into an edit, choosing a combo box's item, ticking a
// box, stepping an up-down's edit, keys and focus) are never held back.
bool takesUserAction(const QObject* control);

// What every control carries besides its Qt widget: the component name (the object name), the
// Tag, its own Visible and Enabled flags (as set, whatever its parent shows), the hint, the colour,
// a pop-up menu and the drop-target events of drag and drop.
class ControlBase {
public:
    virtual ~ControlBase();
    virtual QWidget* asWidget() = 0;
    const QWidget* asWidget() const { return const_cast<ControlBase*>(this)->asWidget(); }

    QString name() const { return asWidget()->objectName(); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    bool visible() const;
    bool enabled() const;
    QString hint() const { return asWidget()->toolTip(); }
    void setHint(const QString& hint) { asWidget()->setToolTip(hint); }
    // The background colour; an invalid colour until one is set.
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    void setPopupMenu(PopupMenu* menu);

    // Whether the control shows its form's gate (see Form::showActionGate): a button that acts
    // (not a box), the arrows of an up-down that step no edit.
    virtual bool showsActionGate() const { return false; }
    // Held back, the control shows disabled; the Enabled flag the form's code gives it, before or
    // while it is held, is kept (enabled() tells it) and shown again when it is let go.
    void holdBack(bool held);

    // Focus and keys: Enter and Exit when the focus comes into or leaves the control (not for a
    // drop-down of its own), KeyDown with the class library's key code (set it to 0 to swallow
    // the key), DblClick of the primary button on its surface.
    void onEnter(std::function<void()> handler);
    void onExit(std::function<void()> handler);
    void onKeyDown(std::function<void(int& key)> handler);
    void onKeyUp(std::function<void(int& key)> handler);
    void onDblClick(std::function<void()> handler);
    // MouseDown: a mouse button pressed on the control's surface, at a point of the control.
    void onMouseDown(std::function<void(Qt::MouseButton button, QPoint pos)> handler);

    // Drop target. A drag is offered only when it comes from a list view; source is that list
    // view, pos is in this control's coordinates. accept starts true.
    void onDragOver(std::function<void(QObject* source, QPoint pos, bool& accept)> handler);
    void onDragDrop(std::function<void(QObject* source, QPoint pos)> handler);

protected:
    // The widget that receives mouse and drag events (the viewport of a scrolling view).
    virtual QWidget* eventArea() { return asWidget(); }

    // The widget that receives the keys (the line of an editable combo box).
    virtual QWidget* keyArea() { return asWidget(); }

    // Whether a double click at pos (in the event area) is the control's DblClick.
    virtual bool doubleClickActsAt(const QPoint& /*pos*/) const { return true; }

    // The event area or key widget was replaced (a list view showing another view): the event,
    // drop and pop-up menu wiring moves from the old widgets to the new ones.
    void surfaceChanged(QWidget* oldEventArea, QWidget* oldKeyArea);

    // A control that tells MouseDown itself, once its surface has handled the press (a list view
    // after choosing the pressed item), answers true and calls mouseDown.
    virtual bool tellsOwnMouseDown() const { return false; }
    void mouseDown(Qt::MouseButton button, QPoint pos) {
        if (takesUserAction(asWidget())) m_onMouseDown.fire(button, pos);
    }
    // The widget's enabled state changed: a control held back shows disabled again.
    void enabledChanged();

private:
    friend class DropFilter;
    friend class InputFilter;
    void enableDrops();
    void enableInput();
    void showHeld();

    int m_tag = 0;
    bool m_heldBack = false;
    bool m_showingHeld = false;
    QColor m_color;
    PopupMenu* m_popup = nullptr;
    Event<QObject*, QPoint, bool&> m_onDragOver;
    Event<QObject*, QPoint> m_onDragDrop;
    QObject* m_dropFilter = nullptr;
    QObject* m_inputFilter = nullptr;
    Event<> m_onEnter;
    Event<> m_onExit;
    Event<int&> m_onKeyDown;
    Event<int&> m_onKeyUp;
    Event<> m_onDblClick;
    Event<Qt::MouseButton, QPoint> m_onMouseDown;
};

// A control: a Qt widget W with the properties above.
template <class W> class Control : public W, public ControlBase {
public:
    explicit Control(QWidget* parent = nullptr) : W(parent) {}
    QWidget* asWidget() override { return this; }

protected:
    void changeEvent(QEvent* event) override {
        W::changeEvent(event);
        if (event->type() == QEvent::EnabledChange) enabledChanged();
    }
};

// A button-like control (button, check box, radio button, tool button): a caption with "&" and
// the user's click, which code setting its state never fires.
template <class W> class CaptionButton : public Control<W> {
public:
    CaptionButton(QWidget* parent, const QString& name, const QString& caption)
        : Control<W>(parent) {
        this->setObjectName(name);
        this->setText(caption);
        QObject::connect(this, &QAbstractButton::clicked, this, [this] {
            if (kBox || takesUserAction(this)) m_onClick.fire();
        });
    }
    QString caption() const { return this->text(); }
    void setCaption(const QString& caption) { this->setText(caption); }
    void onClick(std::function<void()> handler) { m_onClick.set(std::move(handler)); }
    bool showsActionGate() const override { return !kBox; }

private:
    // A box's tick is an entry; any other button's click is an action.
    static constexpr bool kBox =
        std::is_base_of_v<QCheckBox, W> || std::is_base_of_v<QRadioButton, W>;
    Event<> m_onClick;
};

// The list view a drag in progress comes from (null when no drag of ours is under way).
QObject* activeDragSource();
void setActiveDragSource(QObject* source);
