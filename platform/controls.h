#pragma once

#include "platform/control.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QValidator>

// The controls of the forms, each a thin adaptor over one Qt widget. Captions keep their "&"
// accelerators as written. Events run through dispatch. Events of the user's actions (Click of
// buttons and boxes, Change of combo boxes, pages) never fire when code sets a value.

// A text label; "&" marks an accelerator and is not shown ("&&" shows one "&"), unless the label
// shows its caption as written (a path, a version).
class Label : public Control<QLabel> {
public:
    Label(QWidget* parent, const QString& name, const QString& caption = {});
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setShowAccelChar(bool show);

private:
    QString m_caption;
    bool m_showAccelChar = true;
};

// A raised panel with a caption drawn in its middle (or at its left edge); it may hold controls.
// Title panels carry Tag 100.
class Panel : public Control<QFrame> {
public:
    Panel(QWidget* parent, const QString& name, const QString& caption = {});
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // As a label's: false shows every "&" of the caption as written.
    void setShowAccelChar(bool show);
    // The caption as drawn.
    QString shownText() const;
    void setAlignment(Qt::Alignment alignment);
    void onClick(std::function<void()> handler) { m_onClick.set(std::move(handler)); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    QString m_caption;
    bool m_showAccelChar = true;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    Event<> m_onClick;
};

class GroupBox : public Control<QGroupBox> {
public:
    GroupBox(QWidget* parent, const QString& name, const QString& caption = {});
    QString caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
};

class CheckBox : public CaptionButton<QCheckBox> {
public:
    CheckBox(QWidget* parent, const QString& name, const QString& caption = {})
        : CaptionButton(parent, name, caption) {}
    bool checked() const { return isChecked(); }
    void setChecked(bool checked) { QCheckBox::setChecked(checked); }
};

// Radio buttons with one parent form one group.
class RadioButton : public CaptionButton<QRadioButton> {
public:
    RadioButton(QWidget* parent, const QString& name, const QString& caption = {})
        : CaptionButton(parent, name, caption) {}
    bool checked() const { return isChecked(); }
    void setChecked(bool checked);
};

// A one-line edit. Its Change fires on every change of the text, the program's included.
// The user's edits of a one-line text, as the class library's one-line edit takes them: text
// pasted or dropped in keeps its first line, and with a limit an edit that makes the text longer
// than the limit is refused. Each edit is measured against the text shown before it, so the
// program's own text is never changed. Edit has one of its own; an input box's line edit gets one.
class OneLineTyping : public QValidator {
public:
    // Measures the first edit against the edit's text now.
    explicit OneLineTyping(QLineEdit* edit);
    void setMaxLength(int length) { m_maxLength = length; }
    // The program's new text, set before it is shown: the text the next edit is measured against.
    void setTextBefore(const QString& text) { m_before = text; }
    State validate(QString& input, int& pos) const override;

private:
    QString m_before;
    int m_maxLength = 0;
};

class Edit : public Control<QLineEdit> {
public:
    Edit(QWidget* parent, const QString& name, const QString& text = {});
    // The most characters the user can type; 0 means no limit. Text the program puts in shows
    // whole, and the user may still shorten a longer text.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);
    void setText(const QString& text);
    bool readOnly() const { return isReadOnly(); }
    // Echoes dots in place of the characters typed.
    void setPassword(bool password) { setEchoMode(password ? Password : Normal); }
    void onChange(std::function<void()> handler) { m_onChange.set(std::move(handler)); }
    // The user has typed in the edit since the program last set its text: changed its text, or
    // pressed Backspace or Delete there, even where nothing was left to remove.
    bool userEdited() const { return m_userEdited; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    OneLineTyping* m_typing;
    int m_maxLength = 0;
    bool m_userEdited = false;
    Event<> m_onChange;
};

// An edit with an input mask written as the class library writes it ("###-###;1;_": the mask,
// whether literals are kept in the text, the blank character).
class MaskEdit : public Edit {
public:
    MaskEdit(QWidget* parent, const QString& name, const QString& mask = {});
    QString editMask() const { return m_mask; }
    void setEditMask(const QString& mask);
    // The text as the forms read it: every place of the mask where it stands, an empty place as a
    // blank, the literals kept when the mask saves them ("12 -3  " for "###-###;1;").
    QString maskText() const;

private:
    QString m_mask;
};

// A combo box: a drop-down list (DropDownList) or an editable drop-down (DropDown). ItemIndex is
// -1 when nothing is chosen. In an editable box the chosen item follows the typed text: a text
// equal to an item's text chooses that item (the first such), any other text, the empty one
// included, leaves none chosen; neither Enter nor leaving the box changes that. A text set by code
// chooses nothing, so that picking its item afterwards is a change. Change
// fires on the user's choice or typing only, never when code sets the index or the text, and only
// when the text or the chosen item differs from before the user's action (Enter, or the chosen
// item picked again, is no change).
class ComboBox : public Control<QComboBox> {
public:
    enum Style { DropDown, DropDownList };
    ComboBox(QWidget* parent, const QString& name, Style style = DropDown);

    QStringList items() const;
    void setItems(const QStringList& items);
    // Adds an item and leaves the choice as it was: the first item added to an empty box is not
    // chosen by that.
    void addItem(const QString& item);
    void clearItems() { clear(); }
    int itemCount() const { return count(); }
    int itemIndex() const { return currentIndex(); }
    void setItemIndex(int index);
    QString text() const { return currentText(); }
    // Editable: the text of the edit field, with the item of that text chosen (none when no item
    // is equal). Drop-down list: chooses the item of that text (-1 when none is equal).
    void setText(const QString& text);
    // An editable box shows a text that is no item's: a typed entry that names no choice.
    bool typedNoItem() const;
    void onChange(std::function<void()> handler) { m_onChange.set(std::move(handler)); }
    // The user chose the item the box showed again, from its list, without moving it.
    void onChosenAgain(std::function<void()> handler) { m_onChosenAgain.set(std::move(handler)); }
    // The width at which the longest item shows whole in the closed box at its own font.
    int widthShowingItems() const;

    void showPopup() override;

protected:
    QWidget* keyArea() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Draws the items a little smaller where the longest is wider than the closed box, down to
    // three quarters of the program's font, so that whichever is chosen shows whole. Rows first
    // to last were inserted since the last fit: only they are measured against the longest kept.
    void fitItems(int first = 0, int last = -1);
    // Keeps the longest item at the box's own font up to date: all items again when the font
    // changed or the items changed otherwise than by insertion, else rows first to last.
    void measureItems(const QFont& own, const QFontMetrics& metrics, int first, int last);
    // The box's own font (its parent's), its longest item at that font and the room the closed
    // box gives an item's text.
    QFont ownFont() const;
    QString longestItem(const QFontMetrics& metrics) const;
    int itemRoom() const;

    // The item an editable box's text chooses; -1 for none.
    int typedItem(const QString& text) const;
    // Remembers the text and the chosen item as a user's action begins.
    void rememberChoice();
    // The user's action is over: Change fires when it changed the text or the chosen item.
    void userChanged();

    QString m_textBefore;
    int m_indexBefore = -1;
    bool m_fitting = false;
    // The longest item (the first row of the greatest width) at the font it was measured at.
    struct Longest {
        bool measured = false;
        QFont font;
        int row = -1;
        int width = 0;
        QString text;
    } m_longest;
    // The font fitItems found for the longest item in its room, at the box's and program's fonts.
    struct Fit {
        QString text;
        int room = -1;
        QFont own, program, fitted;
    } m_lastFit;
    Event<> m_onChange;
    Event<> m_onChosenAgain;
};

// The first item of a combo box whose text equals text exactly (case-sensitive); -1 when none.
int ComboIndexOfText(const ComboBox* combo, const QString& text);

// A list box. What an action acts on is what the list shows selected: ItemIndex is the item shown
// selected (the current row when it is, else the first selected item), -1 when none is, though Qt
// may keep a current row that is not selected (an item let go with Ctrl, or after a removal).
class ListBox : public Control<QListWidget> {
public:
    ListBox(QWidget* parent, const QString& name);
    QStringList items() const;
    void setItems(const QStringList& items);
    void addItem(const QString& item) { QListWidget::addItem(item); }
    // Removes an item; the others keep their selection, and none comes out selected by it.
    void deleteItem(int index);
    void clearItems();
    int itemCount() const { return count(); }
    QString item(int index) const;
    void setItem(int index, const QString& text);
    int itemIndex() const;
    void setItemIndex(int index);
    void setMultiSelect(bool multi);
    bool selected(int index) const;
    void setSelected(int index, bool selected);
    // The user chose an item (mouse or keys); never when code sets the items or the choice.
    void onClick(std::function<void()> handler) { m_onClick.set(std::move(handler)); }

protected:
    QWidget* eventArea() override { return viewport(); }

private:
    bool m_settingByCode = false;
    Event<> m_onClick;
};

// Lets go of a list's current row before the row is removed, so that the removal selects nothing:
// Qt hands a removed current row on to a neighbour, and a list of one choice selects it.
void releaseCurrentRow(QAbstractItemView* view, int row);

// A list box whose items carry check boxes.
class CheckListBox : public ListBox {
public:
    CheckListBox(QWidget* parent, const QString& name);
    void addItem(const QString& item);
    void setItems(const QStringList& items);
    bool checked(int index) const;
    void setChecked(int index, bool checked);
    // The user ticked or cleared an item's box.
    void onClickCheck(std::function<void()> handler) { m_onClickCheck.set(std::move(handler)); }

private:
    bool m_settingByCode = false;
    Event<> m_onClickCheck;
};

// The spin edit: a number with limits (both 0: no limits) and arrows.
class SpinEdit : public Control<QSpinBox> {
public:
    SpinEdit(QWidget* parent, const QString& name);
    void setLimits(int minValue, int maxValue);
    void setIncrement(int step) { setSingleStep(step); }
    void onChange(std::function<void()> handler) { m_onChange.set(std::move(handler)); }

private:
    Event<> m_onChange;
};

// An up-down pair of arrows bound to an edit: each click steps the number in the edit within
// [min, max] (wrapping when set) and then fires Click with the button.
class UpDown : public Control<QWidget> {
public:
    enum Button { Up, Down };
    UpDown(QWidget* parent, const QString& name);
    void setAssociate(Edit* edit) { m_associate = edit; }
    Edit* associate() const { return m_associate; }
    void setLimits(int minValue, int maxValue);
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    void setMaximum(int maxValue) { setLimits(m_min, maxValue); }
    void setWrap(bool wrap) { m_wrap = wrap; }
    int position() const;
    void setPosition(int position);
    // One step as a click on an arrow does.
    void step(Button button);
    void onClick(std::function<void(Button)> handler) { m_onClick.set(std::move(handler)); }
    // Fires on a step before the position changes, while the edit still shows the old one.
    void onChanging(std::function<void(Button)> handler) { m_onChanging.set(std::move(handler)); }
    bool showsActionGate() const override { return !m_associate; }

private:
    Edit* m_associate = nullptr;
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    bool m_wrap = false;
    Event<Button> m_onChanging;
    Event<Button> m_onClick;
};

class Button : public CaptionButton<QPushButton> {
public:
    Button(QWidget* parent, const QString& name, const QString& caption = {})
        : CaptionButton(parent, name, caption) {
        setAutoDefault(false);
    }
};

// A flat button with a caption; with a group index it stays down until another of its group is.
class SpeedButton : public CaptionButton<QToolButton> {
public:
    SpeedButton(QWidget* parent, const QString& name, const QString& caption = {});
    bool down() const { return isChecked(); }
    void setDown(bool down) { setChecked(down); }
    void setGroupIndex(int group);
};

// A multi-line plain text.
class Memo : public Control<QPlainTextEdit> {
public:
    Memo(QWidget* parent, const QString& name);
    QStringList lines() const;
    void setLines(const QStringList& lines);
    void addLine(const QString& line) { appendPlainText(line); }
    QString text() const { return toPlainText(); }
    void setText(const QString& text) { setPlainText(text); }
};

// One page of a page control.
class TabSheet : public Control<QWidget> {
public:
    TabSheet(QWidget* parent, const QString& name, const QString& caption);
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // Whether the page's tab is shown.
    bool tabVisible() const;
    void setTabVisible(bool visible);
    int pageIndex() const;

private:
    friend class PageControl;
    QString m_caption;
};

class PageControl : public Control<QTabWidget> {
public:
    PageControl(QWidget* parent, const QString& name);
    TabSheet* addPage(const QString& name, const QString& caption);
    int pageCount() const { return count(); }
    TabSheet* page(int index) const;
    TabSheet* activePage() const;
    void setActivePage(TabSheet* page);
    // The user chose another page.
    void onChange(std::function<void()> handler) { m_onChange.set(std::move(handler)); }

private:
    bool m_settingByCode = false;
    Event<> m_onChange;
};

// A month calendar: one chosen date, today's until another is set or clicked.
class MonthCalendar : public Control<QCalendarWidget> {
public:
    MonthCalendar(QWidget* parent, const QString& name);
    QDate date() const { return selectedDate(); }
    void setDate(const QDate& date) { setSelectedDate(date); }
};

// A splitter between two or more controls laid side by side or one over the other.
class Splitter : public Control<QSplitter> {
public:
    Splitter(QWidget* parent, const QString& name, Qt::Orientation orientation = Qt::Horizontal);
    void onMoved(std::function<void()> handler) { m_onMoved.set(std::move(handler)); }

private:
    Event<> m_onMoved;
};
