/*
 * Builds the form controls from Qt widgets so they behave like the class library's controls.
 * Captions drop their '&' marks, the library's masks become Qt input masks, and edits keep to one
 * line. A combo box's chosen item follows its typed text, and its font shrinks until the longest
 * item fits. Changes the program makes are wrapped in a m_settingByCode flag, often held by
 * QScopedValueRollback, so the signals they cause fire no user event. User actions such as clicks
 * pass takesUserAction first; entries such as typing or ticking do not.
 */
#include "platform/controls.h"

#include "platform/captionFit.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <QValidator>
#include <QWheelEvent>

#include <algorithm>
#include <climits>

namespace {

// Index of the first CR or LF, or -1 when the text has none.
qsizetype firstLineBreak(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\r' || text[i] == u'\n') return i;
    return -1;
}

// A caption with its accelerator marks taken out: "&Files" shows "Files", "&&" shows "&".
QString shownCaption(const QString& caption) {
    // Each '&' is skipped and the character after it kept, whatever it is; a lone trailing '&' is
    // dropped. 'Save && &Quit' shows 'Save & Quit'.
    QString shown;
    shown.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        else if (caption[i] == QLatin1Char('&'))
            continue;
        shown += caption[i];
    }
    return shown;
}

// One place of the class library's mask in Qt's letters: its '0' (digit required) is Qt's '9'
// and its '9' (digit allowed) Qt's '0'; its 'A'/'a' (letter or digit) Qt's 'N'/'n', its 'L'/'l'
// (letter) Qt's 'A'/'a', its 'C'/'c' (any character) Qt's 'X'/'x'. Qt's other place letters are
// literals there and are escaped; '#' and the rest mean the same.
QString qtMaskPlace(QChar c) {
    // The library's '000-9' becomes Qt's '999-0'; '-' maps to nothing and is kept as it is.
    static const QString from = QStringLiteral("09LlAaCc");
    static const QString to = QStringLiteral("90AaNnXx");
    if (const auto at = from.indexOf(c); at >= 0) return QString(to[at]);
    // For example, 'X' becomes '\X', a literal X in Qt's mask.
    if (QStringLiteral("XxNnHhBbDd").contains(c)) return QStringLiteral("\\") + c;
    return QString(c);
}

// The library's mask reads places;save flag;blank. Only the places and the blank carry over, the
// blank defaulting to '_' and cut to one character. The save flag is applied by maskText. Example:
// '(999) 000;1;*' gives '(000) 999;*'.
QString qtInputMask(const QString& mask) {
    const QStringList parts = mask.split(QLatin1Char(';'));
    QString qtMask;
    const QString places = parts.value(0);
    for (qsizetype i = 0; i < places.size(); ++i) {
        // An escaped character stays a literal.
        if (places[i] == QLatin1Char('\\') && i + 1 < places.size())
            qtMask += places.mid(i++, 2);
        else
            qtMask += qtMaskPlace(places[i]);
    }
    const QString blank = parts.value(2);
    return qtMask + QLatin1Char(';') + (blank.isEmpty() ? QStringLiteral("_") : blank.left(1));
}

} // namespace

// Plain text, so a caption holding markup shows as written.
Label::Label(QWidget* parent, const QString& name, const QString& caption)
    : Control<QLabel>(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setCaption(caption);
}

// m_caption keeps the '&' marks, so switching ShowAccelChar later can rebuild the shown text.
void Label::setCaption(const QString& caption) {
    m_caption = caption;
    setText(m_showAccelChar ? shownCaption(caption) : caption);
}

void Label::setShowAccelChar(bool show) {
    m_showAccelChar = show;
    setCaption(m_caption);
}

Panel::Panel(QWidget* parent, const QString& name, const QString& caption)
    : Control<QFrame>(parent), m_caption(caption) {
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // A caption bar keeps its height; a panel holding controls grows with them (childEvent).
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Without a layout the hint fits the caption on one line: a 60-pixel-wide caption with a 15-pixel
// line height hints 72 by 23.
QSize Panel::sizeHint() const {
    if (layout()) return QFrame::sizeHint();
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(shownText()) + 12, metrics.height() + 8};
}

// Only an added layout changes the policy; adding a child widget leaves a caption bar fixed in
// height.
void Panel::childEvent(QChildEvent* event) {
    QFrame::childEvent(event);
    if (event->added() && qobject_cast<QLayout*>(event->child()))
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void Panel::setCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void Panel::setShowAccelChar(bool show) {
    m_showAccelChar = show;
    update();
}

QString Panel::shownText() const { return m_showAccelChar ? shownCaption(m_caption) : m_caption; }

void Panel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void Panel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_caption.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Centred in height unless a caption at the top or bottom was asked for.
    const Qt::Alignment vertical =
        m_alignment & Qt::AlignVertical_Mask ? Qt::Alignment() : Qt::AlignVCenter;
    // The caption is drawn in the contents rectangle less two pixels at each side, over the frame
    // drawn first.
    const QRect room = contentsRect().adjusted(2, 0, -2, 0);
    const QString caption = shownText();
    // A caption too long for the panel is broken or drawn smaller rather than cut.
    const CaptionFit fit = fitCaption(caption, room.size(), font(), QApplication::font(this),
                                      int(m_alignment | vertical) | Qt::TextWordWrap);
    // fit.flags keep the wrap only when fitCaption chose to break the caption, so a caption that
    // fits is drawn on one line.
    painter.setFont(fit.font);
    painter.drawText(room, fit.flags, caption);
}

// Click fires on release of the primary button inside the panel, so a press dragged off the panel
// and released outside it does nothing.
void Panel::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        takesUserAction(this))
        m_onClick.fire();
}

GroupBox::GroupBox(QWidget* parent, const QString& name, const QString& caption)
    : Control<QGroupBox>(parent) {
    setObjectName(name);
    setTitle(caption);
}

// Exclusivity is off only while the button is cleared, so its group may be left with none checked.
void RadioButton::setChecked(bool checked) {
    // Qt will not clear an exclusive radio button by itself; the class library can.
    if (!checked && isChecked()) {
        setAutoExclusive(false);
        QRadioButton::setChecked(false);
        setAutoExclusive(true);
        return;
    }
    QRadioButton::setChecked(checked);
}

// m_before follows every text change, typed or set, so validate always compares against the text
// just before the input.
OneLineTyping::OneLineTyping(QLineEdit* edit) : QValidator(edit), m_before(edit->text()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& now) { m_before = now; });
}

// Cuts a multi-line insertion at its first line break and keeps what followed it. Example: before
// 'ab', input 'aX\nYb' gives head 1, tail 1, inserted 'X\nY' and cut 1, so the text becomes 'aXb'
// with the cursor at 2.
QValidator::State OneLineTyping::validate(QString& input, int& pos) const {
    if (firstLineBreak(input) >= 0) {
        // What the edit brought in lies between what the texts before and after share at either
        // end; it ends at its first line break.
        const qsizetype most = std::min(m_before.size(), input.size());
        qsizetype head = 0;
        while (head < most && m_before[head] == input[head])
            ++head;
        qsizetype tail = 0;
        while (tail < most - head &&
               m_before[m_before.size() - 1 - tail] == input[input.size() - 1 - tail])
            ++tail;
        const QStringView brought = QStringView(input).mid(head, input.size() - head - tail);
        const qsizetype cut = firstLineBreak(brought);
        if (cut >= 0) {
            input = input.left(head + cut) + input.right(tail);
            pos = int(head + cut);
        }
    }
    // A maximum of 0 means no limit. Past the maximum only growth is refused: with a maximum of 5
    // and 7 characters set by code, deleting one is accepted and typing one is refused.
    return m_maxLength > 0 && input.size() > m_maxLength && input.size() > m_before.size()
               ? Invalid
               : Acceptable;
}

// OnChange fires for every text change, by code or by the user; m_userEdited records only the
// user's edits.
Edit::Edit(QWidget* parent, const QString& name, const QString& text)
    : Control<QLineEdit>(parent), m_typing(new OneLineTyping(this)) {
    setObjectName(name);
    setValidator(m_typing);
    setText(text);
    connect(this, &QLineEdit::textChanged, this, [this] { m_onChange.fire(); });
    connect(this, &QLineEdit::textEdited, this, [this] { m_userEdited = true; });
}

void Edit::setText(const QString& text) {
    // The program's text is the one the next edit is measured against.
    m_typing->setTextBefore(text);
    // A text set by code counts as not edited by the user.
    m_userEdited = false;
    QLineEdit::setText(text);
}

// Backspace and Delete mark a user edit even when they remove nothing, a case that emits no
// textEdited.
void Edit::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly() && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete))
        m_userEdited = true;
    QLineEdit::keyPressEvent(event);
}

// The limit is kept here and enforced by the validator; QLineEdit's own maximum length is not set.
void Edit::setMaxLength(int length) {
    m_maxLength = length;
    m_typing->setMaxLength(length);
}

MaskEdit::MaskEdit(QWidget* parent, const QString& name, const QString& mask) : Edit(parent, name) {
    setEditMask(mask);
}

void MaskEdit::setEditMask(const QString& mask) {
    m_mask = mask;
    // An empty mask clears Qt's input mask, so the field takes any text.
    setInputMask(mask.isEmpty() ? QString() : qtInputMask(mask));
}

// Rebuilds the library's text from what the field shows: each mask place takes the next shown
// character, a blank becomes a space, and literals are kept unless the save flag is '0'. Example:
// mask '99/99;0;_' showing '1_/05' gives '1 05'.
QString MaskEdit::maskText() const {
    if (m_mask.isEmpty()) return text();
    const QStringList parts = m_mask.split(QLatin1Char(';'));
    const bool saveLiterals = parts.value(1) != QLatin1String("0");
    const QChar blank = qtInputMask(m_mask).back();
    const QString shown = displayText();
    const QString places = parts.value(0);
    QString out;
    int at = 0;
    for (int i = 0; i < places.size() && at < shown.size(); ++i) {
        QChar c = places[i];
        // Case and blank-handling marks take no place.
        if (c == QLatin1Char('!') || c == QLatin1Char('<') || c == QLatin1Char('>')) continue;
        bool literal = !QStringLiteral("LlAaCc09#").contains(c);
        // A backslash makes the next mask character one literal place.
        if (c == QLatin1Char('\\')) {
            literal = true;
            ++i;
        }
        const QChar place = shown[at++];
        if (!literal)
            out += place == blank ? QLatin1Char(' ') : place;
        else if (saveLiterals)
            out += place;
    }
    return out;
}

// Only the DropDown style is editable. NoInsert keeps a typed text from becoming an item.
ComboBox::ComboBox(QWidget* parent, const QString& name, Style style) : Control<QComboBox>(parent) {
    setObjectName(name);
    setEditable(style == DropDown);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    if (isEditable()) {
        // Without a completer, typing never fills in an item's text by itself.
        setCompleter(nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) {
            // A typed text that is an item's text chooses that item; any other leaves none.
            const int item = typedItem(typed);
            if (currentIndex() != item) {
                // Signals are blocked while the index moves, and the typed text and cursor are put
                // back, because choosing an index rewrites the edit's text.
                const QSignalBlocker block(this);
                const int cursor = lineEdit()->cursorPosition();
                setCurrentIndex(item);
                lineEdit()->setText(typed);
                lineEdit()->setCursorPosition(cursor);
            }
            // userChanged fires OnChange only when the text or the index differs from the choice
            // remembered before.
            userChanged();
        });
        // Qt chooses or inserts an item when Enter is pressed or the focus leaves: cut off, so
        // that the chosen item follows the text alone.
        disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    }
    connect(this, &QComboBox::activated, this, [this] {
        // activated comes even when the user picks the item already chosen. When text and index
        // match the remembered choice, userChanged fires nothing and ChosenAgain fires instead.
        const bool again = currentText() == m_textBefore && currentIndex() == m_indexBefore;
        userChanged();
        if (again) m_onChosenAgain.fire();
    });
    QAbstractItemModel* items = model();
    // Items added are measured alone against the longest so far; any other change measures all.
    connect(items, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { fitItems(first, last); });
    const auto measureAll = [this] {
        m_longest.measured = false;
        fitItems();
    };
    connect(items, &QAbstractItemModel::rowsRemoved, this, measureAll);
    connect(items, &QAbstractItemModel::modelReset, this, measureAll);
    connect(items, &QAbstractItemModel::dataChanged, this, measureAll);
}

// A new size changes the room for items, so the font is fitted again.
void ComboBox::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    fitItems();
}

// The unfitted font comes from the parent (or the application), since the box's own font is the
// one fitItems sets.
QFont ComboBox::ownFont() const {
    return parentWidget() ? parentWidget()->font() : QApplication::font(this);
}

// The first item of the greatest width: a later item must be strictly wider to replace it.
QString ComboBox::longestItem(const QFontMetrics& metrics) const {
    QString longest;
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        if (const int width = metrics.horizontalAdvance(itemText(i)); width > widest) {
            widest = width;
            longest = itemText(i);
        }
    return longest;
}

int ComboBox::itemRoom() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // An editable box's edit keeps two pixels free on each side of its text, a list one.
    return field.width() - (isEditable() ? 4 : 2);
}

// The frame and arrow (width less the item room) plus the longest item's width in the unfitted
// font.
int ComboBox::widthShowingItems() const {
    const QFontMetrics metrics(ownFont());
    return width() - itemRoom() + metrics.horizontalAdvance(longestItem(metrics));
}

// Keeps the widest item across changes. The whole list is measured again when nothing is kept, the
// font changed or the kept row is gone; otherwise only the inserted rows are. Example: kept row 3,
// rows 1 and 2 inserted, so the kept row becomes 5 and then rows 1 and 2 are compared with it.
void ComboBox::measureItems(const QFont& own, const QFontMetrics& metrics, int first, int last) {
    Longest& kept = m_longest;
    if (!kept.measured || kept.font != own || kept.row >= count()) {
        kept = Longest();
        kept.measured = true;
        kept.font = own;
        first = 0;
        last = count() - 1;
    } else if (kept.row >= first) {
        kept.row += last - first + 1; // rows inserted before it
    }
    // The first row of the greatest width, as longestItem finds it.
    for (int i = first; i <= last; ++i)
        if (const int width = metrics.horizontalAdvance(itemText(i));
            width > kept.width || (width == kept.width && kept.row >= 0 && i < kept.row)) {
            kept.width = width;
            kept.row = i;
            kept.text = itemText(i);
        }
}

void ComboBox::fitItems(int first, int last) {
    // A call made while fitting is under way (setFont can lead back here) only marks newly
    // inserted rows for a full measure next time.
    if (m_fitting) {
        if (last >= first) m_longest.measured = false; // rows not measured now: all next time
        return;
    }
    const QScopedValueRollback fitting(m_fitting, true);
    const QFont own = ownFont();
    const QFontMetrics metrics(own);
    measureItems(own, metrics, first, last);
    const QString& longest = m_longest.text;
    const int room = itemRoom();
    QFont fitted = own;
    // The font shrinks only when the longest item is wider than the room; otherwise the unfitted
    // font is restored. An unbounded height and no wrap flag leave fitCaption only shrinking.
    if (!longest.isEmpty() && room > 0 && m_longest.width > room) {
        // The font found last time while the longest item, its room and the fonts stay.
        Fit& last = m_lastFit;
        const QFont program = QApplication::font(this);
        if (last.text != longest || last.room != room || last.own != own || last.program != program)
            last = {longest, room, own, program,
                    fitCaption(longest, QSize(room, QWIDGETSIZE_MAX), own, program,
                               int(Qt::AlignLeft | Qt::AlignVCenter))
                        .font};
        fitted = last.fitted;
    }
    // The font is set only when it differs from the current one.
    if (fitted != font()) setFont(fitted);
}

void ComboBox::rememberChoice() {
    m_textBefore = currentText();
    m_indexBefore = currentIndex();
}

// The new choice is remembered before OnChange fires, so several signals reporting one change fire
// it once.
void ComboBox::userChanged() {
    if (currentText() == m_textBefore && currentIndex() == m_indexBefore) return;
    rememberChoice();
    m_onChange.fire();
}

// The user's actions begin with the drop-down, a key or the wheel.
void ComboBox::showPopup() {
    rememberChoice();
    QComboBox::showPopup();
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    rememberChoice();
    QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    rememberChoice();
    QComboBox::wheelEvent(event);
}

QStringList ComboBox::items() const {
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list << itemText(i);
    return list;
}

void ComboBox::setItems(const QStringList& items) {
    // Like the class library's list, replacing the items empties the edit field too.
    clear();
    addItems(items);
    // addItems chooses the first item of an empty box; -1 leaves none chosen.
    setCurrentIndex(-1);
}

// Qt chooses the first item added to an empty box; the earlier choice and an editable box's typed
// text are put back, so adding an item leaves the choice as it was.
void ComboBox::addItem(const QString& item) {
    const int index = currentIndex();
    const QString text = currentText();
    QComboBox::addItem(item);
    if (currentIndex() == index) return;
    setCurrentIndex(index);
    if (isEditable()) setEditText(text);
}

// An index out of range chooses no item.
void ComboBox::setItemIndex(int index) {
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void ComboBox::setText(const QString& text) {
    // A non-editable box shows only item texts: the first item with this text is chosen, or none.
    if (!isEditable()) return setCurrentIndex(ComboIndexOfText(this, text));
    // The item of the text is chosen, as typing it chooses it, so the arrow keys step from it.
    const int item = typedItem(text);
    if (currentIndex() != item) setCurrentIndex(item);
    setEditText(text);
}

// True when an editable box holds typed text that matches no item.
bool ComboBox::typedNoItem() const {
    return isEditable() && currentIndex() < 0 && !currentText().isEmpty() &&
           ComboIndexOfText(this, currentText()) < 0;
}

int ComboBox::typedItem(const QString& text) const {
    // The chosen item stays when its text is the text (a list may repeat a text).
    if (text.isEmpty()) return -1;
    if (currentIndex() >= 0 && itemText(currentIndex()) == text) return currentIndex();
    return ComboIndexOfText(this, text);
}

QWidget* ComboBox::keyArea() { return isEditable() ? static_cast<QWidget*>(lineEdit()) : this; }

// The first item whose text is equal, case included; -1 when none.
int ComboIndexOfText(const ComboBox* combo, const QString& text) {
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == text) return i;
    return -1;
}

// The current index is cleared, the selection left alone, so removing that row does not make Qt
// move the current row to a neighbour.
void releaseCurrentRow(QAbstractItemView* view, int row) {
    if (view->currentIndex().row() == row)
        view->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
}

// Click fires for a mouse click on an item and for a current-row move made with the keys. Moves
// made by code, without the focus, or while the left button is down (itemClicked covers those) are
// skipped.
ListBox::ListBox(QWidget* parent, const QString& name) : Control<QListWidget>(parent) {
    setObjectName(name);
    connect(this, &QListWidget::itemClicked, this, [this] {
        if (takesUserAction(this)) m_onClick.fire();
    });
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (!m_settingByCode && hasFocus() && !(QApplication::mouseButtons() & Qt::LeftButton) &&
            takesUserAction(this))
            m_onClick.fire(); // moved with the keys
    });
}

void ListBox::deleteItem(int index) {
    if (index < 0 || index >= count()) return;
    const QScopedValueRollback byCode(m_settingByCode, true);
    releaseCurrentRow(this, index);
    delete takeItem(index);
}

// In multi-select the current row may be unselected: then the first selected row is taken, or -1.
int ListBox::itemIndex() const {
    if (selected(currentRow())) return currentRow();
    for (int i = 0; i < count(); ++i)
        if (selected(i)) return i;
    return -1;
}

QStringList ListBox::items() const {
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list << QListWidget::item(i)->text();
    return list;
}

void ListBox::setItems(const QStringList& items) {
    const QScopedValueRollback byCode(m_settingByCode, true);
    clear();
    addItems(items);
}

void ListBox::clearItems() {
    const QScopedValueRollback byCode(m_settingByCode, true);
    clear();
}

QString ListBox::item(int index) const {
    const QListWidgetItem* it = QListWidget::item(index);
    return it ? it->text() : QString();
}

void ListBox::setItem(int index, const QString& text) {
    if (QListWidgetItem* it = QListWidget::item(index)) it->setText(text);
}

// -1 also clears the selection; an index past the end chooses no row.
void ListBox::setItemIndex(int index) {
    const QScopedValueRollback byCode(m_settingByCode, true);
    setCurrentRow(index >= 0 && index < count() ? index : -1);
    if (index < 0) clearSelection();
}

// Extended selection lets Shift and Ctrl pick ranges and single rows.
void ListBox::setMultiSelect(bool multi) {
    setSelectionMode(multi ? QAbstractItemView::ExtendedSelection
                           : QAbstractItemView::SingleSelection);
}

bool ListBox::selected(int index) const {
    const QListWidgetItem* it = QListWidget::item(index);
    return it && it->isSelected();
}

void ListBox::setSelected(int index, bool selected) {
    if (QListWidgetItem* it = QListWidget::item(index)) it->setSelected(selected);
}

// ClickCheck fires for any item change made while m_settingByCode is false, such as the user
// ticking a box.
CheckListBox::CheckListBox(QWidget* parent, const QString& name) : ListBox(parent, name) {
    connect(this, &QListWidget::itemChanged, this, [this] {
        if (!m_settingByCode) m_onClickCheck.fire();
    });
}

// Each item is made checkable and unticked while the flag is set, so building the list fires no
// ClickCheck.
void CheckListBox::addItem(const QString& item) {
    m_settingByCode = true;
    auto* it = new QListWidgetItem(item, this);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(Qt::Unchecked);
    m_settingByCode = false;
}

void CheckListBox::setItems(const QStringList& items) {
    clearItems();
    for (const QString& item : items)
        addItem(item);
}

bool CheckListBox::checked(int index) const {
    const QListWidgetItem* it = QListWidget::item(index);
    return it && it->checkState() == Qt::Checked;
}

void CheckListBox::setChecked(int index, bool checked) {
    if (QListWidgetItem* it = QListWidget::item(index)) {
        m_settingByCode = true;
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        m_settingByCode = false;
    }
}

SpinEdit::SpinEdit(QWidget* parent, const QString& name) : Control<QSpinBox>(parent) {
    setObjectName(name);
    setLimits(0, 0);
    connect(this, &QSpinBox::valueChanged, this, [this] { m_onChange.fire(); });
}

// Limits of 0 and 0 mean no limit: the whole int range.
void SpinEdit::setLimits(int minValue, int maxValue) {
    if (minValue == 0 && maxValue == 0)
        setRange(INT_MIN, INT_MAX);
    else
        setRange(minValue, maxValue);
}

// Two arrows stacked 16 by 11 pixels; auto-repeat makes a held arrow step again and again.
UpDown::UpDown(QWidget* parent, const QString& name) : Control<QWidget>(parent) {
    setObjectName(name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (Button button : {Up, Down}) {
        auto* arrow = new QToolButton(this);
        arrow->setObjectName(button == Up ? QStringLiteral("up") : QStringLiteral("down"));
        arrow->setArrowType(button == Up ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFixedSize(16, 11);
        arrow->setAutoRepeat(true);
        column->addWidget(arrow);
        connect(arrow, &QToolButton::clicked, this, [this, button] { step(button); });
    }
    setFixedWidth(16);
}

void UpDown::setLimits(int minValue, int maxValue) {
    m_min = minValue;
    m_max = maxValue;
    // A maximum below the minimum is taken as the minimum: limits 5 and 2 hold the position at 5.
    m_position = std::clamp(m_position, m_min, std::max(m_min, m_max));
}

int UpDown::position() const {
    // The edit's number counts when it is one within the limits, as the user may have typed it.
    if (m_associate)
        if (auto typed = tryStrToInt(m_associate->text());
            typed && *typed >= m_min && *typed <= m_max)
            return *typed;
    // With limits 0 to 10, an edit showing '7' gives 7; one showing '12' or 'x' gives the stored
    // position.
    return m_position;
}

void UpDown::setPosition(int position) {
    m_position = std::clamp(position, m_min, std::max(m_min, m_max));
    if (m_associate) m_associate->setText(QString::number(m_position));
}

// OnChanging fires before the step and OnClick after it. Example: limits 0 to 3 at position 3, Up
// gives 4, which is past 3, so 0 with wrap and 3 without.
void UpDown::step(Button button) {
    // Arrows that step no edit act on the form (they move a list's entry).
    if (!m_associate && !takesUserAction(this)) return;
    m_onChanging.fire(button);
    int next = position() + (button == Up ? 1 : -1);
    if (next > m_max) next = m_wrap ? m_min : m_max;
    if (next < m_min) next = m_wrap ? m_max : m_min;
    setPosition(next);
    m_onClick.fire(button);
}

SpeedButton::SpeedButton(QWidget* parent, const QString& name, const QString& caption)
    : CaptionButton(parent, name, caption) {
    setAutoRaise(true);
}

// Group 0 is a plain button. Any other group makes it checkable and exclusive among its sibling
// buttons, since Qt groups auto-exclusive buttons by parent, not by group number.
void SpeedButton::setGroupIndex(int group) {
    setCheckable(group != 0);
    setAutoExclusive(group != 0);
}

Memo::Memo(QWidget* parent, const QString& name) : Control<QPlainTextEdit>(parent) {
    setObjectName(name);
}

// An empty memo has no lines rather than one empty line; text ending in a newline has an empty
// last line.
QStringList Memo::lines() const {
    const QString text = toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void Memo::setLines(const QStringList& lines) { setPlainText(lines.join(QLatin1Char('\n'))); }

TabSheet::TabSheet(QWidget* parent, const QString& name, const QString& caption)
    : Control<QWidget>(parent), m_caption(caption) {
    setObjectName(name);
}

static QTabWidget* tabsOf(const QWidget* page) {
    // A page sits in the tab widget's stacked widget.
    QWidget* stack = page->parentWidget();
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

// The caption is kept even for a page in no tab widget.
void TabSheet::setCaption(const QString& caption) {
    m_caption = caption;
    if (QTabWidget* tabs = tabsOf(this)) tabs->setTabText(tabs->indexOf(this), caption);
}

// False for a page in no tab widget.
bool TabSheet::tabVisible() const {
    QTabWidget* tabs = tabsOf(this);
    return tabs && tabs->isTabVisible(tabs->indexOf(const_cast<TabSheet*>(this)));
}

void TabSheet::setTabVisible(bool visible) {
    if (QTabWidget* tabs = tabsOf(this)) tabs->setTabVisible(tabs->indexOf(this), visible);
}

int TabSheet::pageIndex() const {
    QTabWidget* tabs = tabsOf(this);
    return tabs ? tabs->indexOf(const_cast<TabSheet*>(this)) : -1;
}

// OnChange fires only for page changes not made by code.
PageControl::PageControl(QWidget* parent, const QString& name) : Control<QTabWidget>(parent) {
    setObjectName(name);
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!m_settingByCode) m_onChange.fire();
    });
}

// The first page added becomes current and emits currentChanged; the flag keeps that from firing
// OnChange.
TabSheet* PageControl::addPage(const QString& name, const QString& caption) {
    m_settingByCode = true;
    auto* page = new TabSheet(this, name, caption);
    addTab(page, caption);
    m_settingByCode = false;
    return page;
}

// Null for an index out of range.
TabSheet* PageControl::page(int index) const {
    return static_cast<TabSheet*>(QTabWidget::widget(index));
}

TabSheet* PageControl::activePage() const { return static_cast<TabSheet*>(currentWidget()); }

void PageControl::setActivePage(TabSheet* page) {
    m_settingByCode = true;
    setCurrentWidget(page);
    m_settingByCode = false;
}

MonthCalendar::MonthCalendar(QWidget* parent, const QString& name)
    : Control<QCalendarWidget>(parent) {
    setObjectName(name);
    // The calendar opens with today's date chosen.
    setSelectedDate(QDate::currentDate());
}

Splitter::Splitter(QWidget* parent, const QString& name, Qt::Orientation orientation)
    : Control<QSplitter>(parent) {
    setObjectName(name);
    setOrientation(orientation);
    // splitterMoved comes when the user drags a handle, and OnMoved fires for each move.
    connect(this, &QSplitter::splitterMoved, this, [this] { m_onMoved.fire(); });
}
