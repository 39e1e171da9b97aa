#include "platform/stringGrid.h"

#include "platform/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {
const QString kEmpty;
constexpr int kDefaultColWidth = 64;
constexpr int kGridLine = 1;
// The blank a cell's text keeps on its left and right.
constexpr int kCellMargins = 4;
} // namespace

namespace {

// The header texts of a grid model changed since its views last heard, kept in a child of the
// model. The views hear of all changes of one pass of the event loop in one signal per
// orientation: a header view lays itself out again on every such signal, which a Refresh that
// fills a header of 600 numbers cell by cell would pay 600 times.
class HeaderChanges : public QObject {
public:
    explicit HeaderChanges(GridModel* model) : QObject(model), m_model(model) {}

    static HeaderChanges* of(GridModel* model) {
        auto* changes = model->findChild<HeaderChanges*>(QString(), Qt::FindDirectChildrenOnly);
        return changes ? changes : new HeaderChanges(model);
    }

    void note(Qt::Orientation orientation, int section) {
        Range& range = m_ranges[orientation == Qt::Horizontal ? 0 : 1];
        range.first = range.first < 0 ? section : std::min(range.first, section);
        range.last = std::max(range.last, section);
        if (m_queued) return;
        m_queued = true;
        QMetaObject::invokeMethod(this, &HeaderChanges::send, Qt::QueuedConnection);
    }

private:
    struct Range {
        int first = -1;
        int last = -1;
    };

    void send() {
        m_queued = false;
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            Range& range = m_ranges[orientation == Qt::Horizontal ? 0 : 1];
            const int count =
                orientation == Qt::Horizontal ? m_model->columnCount() : m_model->rowCount();
            const int last = std::min(range.last, count - 1);
            if (range.first >= 0 && range.first <= last)
                emit m_model->headerDataChanged(orientation, range.first, last);
            range = {};
        }
    }

    GridModel* m_model;
    Range m_ranges[2]; // horizontal, vertical
    bool m_queued = false;
};

// A grid's header whose grid fixes its size (the fixed column's width, the fixed row's height)
// hints at that size: Qt would measure every text of a header again after each change of one.
class GridHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;
    QSize sizeHint() const override {
        if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth())
            return {minimumWidth(), length()};
        if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight())
            return {length(), minimumHeight()};
        return QHeaderView::sizeHint();
    }
};

} // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridModel::resize(int cols, int rows) {
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    const int oldRows = rowCount();
    const int newRows = std::max(rows - m_fixedRows, 0);
    if (newRows < oldRows) beginRemoveRows({}, newRows, oldRows - 1);
    if (newRows > oldRows) beginInsertRows({}, oldRows, newRows - 1);
    m_cells.resize(size_t(rows), std::vector<QString>(size_t(m_cols)));
    if (newRows < oldRows) endRemoveRows();
    if (newRows > oldRows) endInsertRows();

    const int oldCols = columnCount();
    const int newCols = std::max(cols - m_fixedCols, 0);
    if (newCols < oldCols) beginRemoveColumns({}, newCols, oldCols - 1);
    if (newCols > oldCols) beginInsertColumns({}, oldCols, newCols - 1);
    m_cols = cols;
    for (auto& row : m_cells)
        row.resize(size_t(cols));
    if (newCols < oldCols) endRemoveColumns();
    if (newCols > oldCols) endInsertColumns();
}

void GridModel::setFixed(int fixedCols, int fixedRows) {
    beginResetModel();
    m_fixedCols = std::clamp(fixedCols, 0, 1);
    m_lockedCols = std::max(fixedCols - m_fixedCols, 0);
    m_fixedRows = std::clamp(fixedRows, 0, 1);
    endResetModel();
}

const QString& GridModel::cell(int col, int row) const {
    if (row < 0 || row >= gridRows() || col < 0 || col >= m_cols) return kEmpty;
    return m_cells[size_t(row)][size_t(col)];
}

void GridModel::setCell(int col, int row, const QString& text) {
    if (row < 0 || row >= gridRows() || col < 0 || col >= m_cols) return;
    QString& stored = m_cells[size_t(row)][size_t(col)];
    if (stored == text) return;
    stored = text;
    if (row < m_fixedRows && col >= m_fixedCols)
        HeaderChanges::of(this)->note(Qt::Horizontal, col - m_fixedCols);
    else if (col < m_fixedCols && row >= m_fixedRows)
        HeaderChanges::of(this)->note(Qt::Vertical, row - m_fixedRows);
    else if (row >= m_fixedRows) {
        const QModelIndex at = index(row - m_fixedRows, col - m_fixedCols);
        emit dataChanged(at, at, {Qt::DisplayRole});
    }
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(gridRows() - m_fixedRows, 0);
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(m_cols - m_fixedCols, 0);
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return cell(index.column() + m_fixedCols, index.row() + m_fixedRows);
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole) return false;
    setCell(index.column() + m_fixedCols, index.row() + m_fixedRows, value.toString());
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (index.column() < m_lockedCols) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable |
           (m_editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return m_fixedRows ? cell(section + m_fixedCols, 0) : QString();
    return m_fixedCols ? cell(0, section + m_fixedRows) : QString();
}

// Moves of the current cell pass the grid's SelectCell first.
class GridSelection : public QItemSelectionModel {
public:
    GridSelection(QAbstractItemModel* model, StringGrid* grid)
        : QItemSelectionModel(model, grid), m_grid(grid) {}
    void setCurrentIndex(const QModelIndex& index,
                         QItemSelectionModel::SelectionFlags command) override {
        // A drop-down taking the focus as it opens, inside the move to its cell, makes the view
        // ask for its cell again: the move under way answers that.
        if (m_grid->m_openingDropDown) return;
        if (m_grid->acceptMove(index)) QItemSelectionModel::setCurrentIndex(index, command);
    }

private:
    StringGrid* m_grid;
};

// A cell's line edit. Backspace or Delete is typing in the cell, as in an edit, also where it
// leaves the text as it was: erasing a blank cell empties it as the user's.
class CellEditor : public QLineEdit {
public:
    CellEditor(QWidget* parent, std::function<void()> erased)
        : QLineEdit(parent), m_erased(std::move(erased)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!isReadOnly() && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete))
            m_erased();
        QLineEdit::keyPressEvent(event);
    }

private:
    std::function<void()> m_erased;
};

// Paints the cells with the grid's colours and edits them in a plain line edit whose every
// keystroke writes the cell and reaches the grid's SetEditText.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int col = index.column() + m_grid->gridModel()->fixedCols();
        const int row = index.row() + m_grid->fixedRows();
        const CellStyle style = m_grid->styleOf(col, row);
        painter->fillRect(option.rect, style.background);
        painter->setPen(style.text);
        const QRect& r = option.rect;
        if (style.textFromMiddle)
            painter->drawText(
                QRect(QPoint((r.left() + r.right()) / 2, r.top() + 1), r.bottomRight()),
                Qt::AlignLeft | Qt::AlignTop, m_grid->cell(col, row));
        else
            painter->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              m_grid->cell(col, row));
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        // A drop-down opening on its cell lends its list.
        if (GridDropDown* dropDown = m_grid->m_openingDropDown;
            dropDown && index == m_grid->indexOf(dropDown->m_col, dropDown->m_row)) {
            ComboBox* list = dropDown->m_combo;
            if (list->parentWidget() != parent) list->setParent(parent);
            return list;
        }
        const int col = index.column() + m_grid->gridModel()->fixedCols();
        const int row = index.row() + m_grid->fixedRows();
        auto* editor = new CellEditor(parent, [grid = m_grid, col, row] {
            grid->m_typedCells.insert({col, row});
        });
        editor->setFrame(false);
        connect(
            editor, &QLineEdit::textEdited, m_grid,
            [grid = m_grid, col, row](const QString& text) { grid->userEdited(col, row, text); });
        m_editor = editor;
        return editor;
    }

    // The editor shows its cell's text. The text it already shows, which is what each of its keys
    // writes into the cell, leaves it alone: a reload would put the caret at the end, drop the
    // selection and clear undo. Any other text (a Refresh, a handler rewriting the cell) replaces
    // the editor's, with the caret at its end.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // A drop-down shows what it opened on or what the user chose, whatever code writes.
        if (m_grid->dropDownOf(editor)) return;
        auto* edit = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (edit->text() != text) edit->setText(text);
    }

    // A drop-down writes its cell itself, when the user chooses; closing it writes nothing.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (m_grid->dropDownOf(editor)) return;
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override {
        if (const GridDropDown* dropDown = m_grid->dropDownOf(editor))
            editor->setGeometry(dropDown->placeOver(option.rect));
        else
            QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    }

    // The drop-down's list outlives its turns as an editor, and takes its keys itself.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        if (!m_grid->dropDownOf(editor)) QStyledItemDelegate::destroyEditor(editor, index);
    }
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object->isWidgetType() && m_grid->dropDownOf(static_cast<QWidget*>(object)))
            return false;
        return QStyledItemDelegate::eventFilter(object, event);
    }

    // The text editor open on a cell; nullptr when none is.
    QWidget* textEditor() const { return m_editor; }

    // Ends an edit in progress, keeping its text.
    void finishEdit() {
        if (m_editor) {
            QWidget* editor = m_editor;
            emit commitData(editor);
            emit closeEditor(editor);
        }
    }

private:
    StringGrid* m_grid;
    mutable QPointer<QWidget> m_editor;
};

// Paints the corner cell (fixed column of the fixed row) with its text, in the font of the
// other headings.
class CornerPainter : public QObject {
public:
    // The header and corner are kept as plain objects from the start: the filter also sees
    // their events while they and the grid are destroyed, when none is its own class any more.
    CornerPainter(StringGrid* grid, QAbstractButton* corner)
        : QObject(grid), m_grid(grid), m_header(grid->horizontalHeader()), m_corner(corner) {
        corner->installEventFilter(this);
        grid->horizontalHeader()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_header.data()) {
            if (event->type() == QEvent::FontChange && m_corner)
                static_cast<QWidget*>(m_corner.data())
                    ->setFont(static_cast<QWidget*>(watched)->font());
            return false;
        }
        if (event->type() != QEvent::Paint) return false;
        auto* corner = static_cast<QWidget*>(watched);
        QStyleOptionHeader option;
        option.initFrom(corner);
        option.rect = corner->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = m_grid->cell(0, 0);
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        QPainter painter(corner);
        corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
        return true;
    }

private:
    StringGrid* m_grid;
    QPointer<QObject> m_header;
    QPointer<QObject> m_corner;
};

StringGrid::StringGrid(QWidget* parent, const QString& name, int cols, int rows)
    : Control<QTableView>(parent), m_model(new GridModel(this)),
      m_delegate(new GridDelegate(this)) {
    setObjectName(name);
    // The headers come before the model, so that they connect to it once.
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    setModel(m_model);
    setSelectionModel(new GridSelection(m_model, this));
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTabKeyNavigation(false);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setMinimumSectionSize(1);
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (auto* corner = findChild<QAbstractButton*>()) new CornerPainter(this, corner);
    m_model->setFixed(1, 1);
    setColCount(cols);
    setRowCount(rows);
    setDefaultRowHeight(24);
    m_col = fixedCols();
    m_row = fixedRows();
    syncCurrent();
}

void StringGrid::setRowCount(int rows) {
    m_model->resize(colCount(), rows);
    m_row = std::clamp(m_row, fixedRows(), std::max(fixedRows(), rows - 1));
    syncCurrent();
}

void StringGrid::setColCount(int cols) {
    m_model->resize(cols, rowCount());
    m_colWidths.resize(size_t(std::max(cols, 0)), kDefaultColWidth);
    m_col = std::clamp(m_col, fixedCols(), std::max(fixedCols(), cols - 1));
    applyGeometry();
    syncCurrent();
}

void StringGrid::setFixed(int fixedCols, int fixedRows) {
    m_model->setFixed(fixedCols, fixedRows);
    // The current cell starts again at the first cell that is not fixed.
    m_col = std::min(this->fixedCols(), std::max(colCount() - 1, 0));
    m_row = std::min(this->fixedRows(), std::max(rowCount() - 1, 0));
    applyGeometry();
    syncCurrent();
}

void StringGrid::setCurrentCell(int col, int row) {
    if (col < fixedCols() || col >= colCount() || row < fixedRows() || row >= rowCount()) return;
    if (col != m_col || row != m_row)
        selectionModel()->setCurrentIndex(indexOf(col, row), QItemSelectionModel::NoUpdate);
    if (takesUserAction(this)) m_onClick.fire();
}

void StringGrid::putBackCurrentCell(int col, int row) {
    if (col < fixedCols() || col >= colCount() || row < fixedRows() || row >= rowCount()) return;
    m_col = col;
    m_row = row;
    syncCurrent();
    viewport()->update();
}

int StringGrid::colWidth(int col) const {
    return col >= 0 && col < int(m_colWidths.size()) ? m_colWidths[size_t(col)] : 0;
}

void StringGrid::setColWidth(int col, int width) {
    if (col < 0 || col >= int(m_colWidths.size())) return;
    m_colWidths[size_t(col)] = std::max(width, 0);
    applyGeometry();
}

void StringGrid::fitColWidth(int col, int minWidth) {
    int width = minWidth;
    for (int row = 0; row < rowCount(); ++row)
        width = std::max(width, fontMetrics().horizontalAdvance(cell(col, row)) + kCellMargins);
    setColWidth(col, width);
}

void StringGrid::setDefaultRowHeight(int height) {
    m_rowHeight = std::max(height, 1);
    verticalHeader()->setDefaultSectionSize(m_rowHeight + kGridLine);
    horizontalHeader()->setFixedHeight(m_rowHeight + kGridLine);
}

void StringGrid::setEditing(bool editing) {
    if (!editing) m_delegate->finishEdit();
    m_model->setEditable(editing);
    setEditTriggers(editing ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed
                            : QAbstractItemView::NoEditTriggers);
}

void StringGrid::setRowSelect(bool rowSelect) {
    m_rowSelect = rowSelect;
    viewport()->update();
}

void StringGrid::applyGeometry() {
    const int fc = m_model->fixedCols();
    horizontalHeader()->setVisible(fixedRows() > 0);
    const int fixedWidth = fc ? colWidth(0) : 0;
    verticalHeader()->setVisible(fixedWidth > 0);
    if (fixedWidth > 0) verticalHeader()->setFixedWidth(fixedWidth + kGridLine);
    for (int c = fc; c < colCount(); ++c) {
        const int width = colWidth(c);
        // A zero width hides the column; its cells keep their texts.
        setColumnHidden(c - fc, width == 0);
        if (width > 0) setColumnWidth(c - fc, width + kGridLine);
    }
}

void StringGrid::scrollToCell(int col, int row) {
    const QModelIndex index = indexOf(col, row);
    if (index.isValid()) scrollTo(index);
}

void StringGrid::setCellWidget(int col, int row, QWidget* widget) {
    const QModelIndex index = indexOf(col, row);
    if (index.isValid()) setIndexWidget(index, widget);
}

QModelIndex StringGrid::indexOf(int col, int row) const {
    return m_model->index(row - fixedRows(), col - m_model->fixedCols());
}

GridDropDown* StringGrid::dropDownOf(const QWidget* widget) const {
    for (GridDropDown* dropDown : m_dropDowns)
        if (widget && dropDown->m_combo == widget) return dropDown;
    return nullptr;
}

void StringGrid::openDropDown(GridDropDown* dropDown) {
    const QModelIndex index = indexOf(dropDown->m_col, dropDown->m_row);
    // A text editor open on the cell ends first, keeping its text; a widget laid over the cell
    // keeps it.
    if (QWidget* other = indexWidget(index); other && other != dropDown->m_combo) {
        if (other != m_delegate->textEditor()) return;
        m_delegate->finishEdit();
    }
    openPersistentEditor(index);
}

void StringGrid::closeDropDowns() {
    for (GridDropDown* dropDown : m_dropDowns)
        dropDown->hide();
}

void StringGrid::closeDropDown(GridDropDown* dropDown) {
    const QModelIndex index = indexOf(dropDown->m_col, dropDown->m_row);
    if (index.isValid() && indexWidget(index) == dropDown->m_combo)
        closePersistentEditor(index);
    else
        dropDown->m_combo->hide();
}

void StringGrid::syncCurrent() {
    const QModelIndex index = indexOf(m_col, m_row);
    if (!index.isValid()) return;
    m_syncing = true;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    m_syncing = false;
}

bool StringGrid::acceptMove(const QModelIndex& index) {
    if (m_syncing) return true;
    if (!index.isValid()) return false;
    const int col = index.column() + m_model->fixedCols();
    const int row = index.row() + fixedRows();
    if (col == m_col && row == m_row) return true;
    if (col < fixedCols()) return false;
    // While the form holds back actions the current cell stays where the form's code put it.
    if (!takesUserAction(this)) return false;
    bool canSelect = true;
    m_onSelectCell.fire(col, row, canSelect);
    if (!canSelect) return false;
    m_col = col;
    m_row = row;
    // A drop-down edits the current cell only.
    for (GridDropDown* dropDown : m_dropDowns)
        if (dropDown->isOpen() && (dropDown->m_col != col || dropDown->m_row != row))
            dropDown->hide();
    viewport()->update();
    return true;
}

void StringGrid::userEdited(int col, int row, const QString& text) {
    setCell(col, row, text);
    m_typedCells.insert({col, row});
    if (takesUserAction(this)) m_onSetEditText.fire(col, row, text);
}

CellStyle StringGrid::styleOf(int col, int row) {
    CellStyle style;
    const QPalette& pal = palette();
    if (col < fixedCols()) {
        style.fixed = true;
        style.background = pal.color(QPalette::Button);
        style.text = pal.color(QPalette::ButtonText);
    } else {
        style.current = row == m_row && (col == m_col || m_rowSelect);
        style.background =
            style.current ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base);
        style.text =
            style.current ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text);
    }
    m_onDrawCell.fire(col, row, style);
    return style;
}

QRect StringGrid::cellRect(int col, int row) const {
    if (col < 0 || col >= colCount() || row < 0 || row >= rowCount() || colWidth(col) == 0)
        return {};
    const QRect area = viewport()->geometry();
    int x = 0;
    int y = 0;
    const int headerCols = m_model->fixedCols();
    if (col < headerCols)
        x = verticalHeader()->geometry().x();
    else
        x = area.x() + columnViewportPosition(col - headerCols);
    if (row < fixedRows())
        y = horizontalHeader()->geometry().y();
    else
        y = area.y() + rowViewportPosition(row - fixedRows());
    const QRect rect(x, y, colWidth(col), m_rowHeight);
    const bool scrolled =
        (col >= headerCols && (rect.right() < area.left() || rect.left() > area.right())) ||
        (row >= fixedRows() && (rect.bottom() < area.top() || rect.top() > area.bottom()));
    return scrolled ? QRect() : rect;
}

QPoint StringGrid::mouseToCell(const QPoint& pos) const {
    const QRect area = viewport()->geometry();
    int col = -1;
    int row = -1;
    if (pos.x() >= area.left() && pos.x() <= area.right()) {
        const int section = columnAt(pos.x() - area.x());
        col = section < 0 ? -1 : section + m_model->fixedCols();
    } else if (m_model->fixedCols() && verticalHeader()->isVisible() &&
               verticalHeader()->geometry().contains(pos.x(), verticalHeader()->y())) {
        col = 0;
    }
    if (pos.y() >= area.top() && pos.y() <= area.bottom()) {
        const int section = rowAt(pos.y() - area.y());
        row = section < 0 ? -1 : section + fixedRows();
    } else if (fixedRows() && horizontalHeader()->isVisible() &&
               horizontalHeader()->geometry().contains(horizontalHeader()->x(), pos.y())) {
        row = 0;
    }
    if (col < 0 || row < 0) return {-1, -1};
    return {col, row};
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex current = indexOf(m_col, m_row);
    QTableView::mousePressEvent(event);
    const QModelIndex pressed = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !pressed.isValid() || !takesUserAction(this)) return;
    if (pressed == current && pressed == indexOf(m_col, m_row)) reopenDropDown();
    m_onClick.fire();
}

// A click on the current cell opens again a drop-down left there without a move (Escape, the
// focus taken away, Update), where the cell takes no typing: the move that opened it cannot come
// again, and the click is the user's only way back to its list. The form decides as on a move
// onto the cell, which since a Refresh may take no list.
void StringGrid::reopenDropDown() {
    if (editing() && (!m_takesTyping || m_takesTyping(m_col, m_row))) return;
    for (GridDropDown* dropDown : m_dropDowns)
        if (dropDown->m_leftOnCell && !dropDown->isOpen() && dropDown->m_col == m_col &&
            dropDown->m_row == m_row) {
            bool canSelect = true;
            if (m_onSelectCell)
                m_onSelectCell.fire(m_col, m_row, canSelect);
            else
                dropDown->open(m_col, m_row);
            return;
        }
}

// A double-click reaches a cell whose move SelectCell refused; the editor opens on the current
// cell only, and only when it takes typing.
bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // A grid the form holds back (no Refresh has filled it) takes no typing.
    if (index.isValid() && !takesUserAction(this)) return false;
    if (index.isValid() && index != indexOf(m_col, m_row)) return false;
    if (index.isValid() && m_takesTyping && !m_takesTyping(m_col, m_row)) return false;
    return QTableView::edit(index, trigger, event);
}

QModelIndex StringGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    if ((cursorAction != MoveNext && cursorAction != MovePrevious) || !tabKeyNavigation())
        return QTableView::moveCursor(cursorAction, modifiers);
    tabToCell(cursorAction == MoveNext);
    return currentIndex();
}

// Tab's order runs along a row, then on to the next row's first cell that is not fixed, round
// from the last cell to the first; a cell SelectCell refuses is stepped over.
void StringGrid::tabToCell(bool forward) {
    const int firstCol = fixedCols();
    const int firstRow = fixedRows();
    if (firstCol >= colCount() || firstRow >= rowCount()) return;
    int col = m_col;
    int row = m_row;
    const int cells = (colCount() - firstCol) * (rowCount() - firstRow);
    for (int step = 0; step < cells; ++step) {
        col += forward ? 1 : -1;
        if (col >= colCount()) {
            col = firstCol;
            row = row + 1 < rowCount() ? row + 1 : firstRow;
        } else if (col < firstCol) {
            col = colCount() - 1;
            row = row > firstRow ? row - 1 : rowCount() - 1;
        }
        if (col == m_col && row == m_row) return;
        if (colWidth(col) == 0) continue;
        selectionModel()->setCurrentIndex(indexOf(col, row), QItemSelectionModel::NoUpdate);
        if (col == m_col && row == m_row) return;
    }
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && tabKeyNavigation()) {
        const bool back =
            event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        const QPoint from(m_col, m_row);
        tabToCell(!back);
        event->accept();
        if (QPoint(m_col, m_row) != from && takesUserAction(this)) m_onClick.fire();
        return;
    }
    QTableView::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (takesUserAction(this)) m_onClick.fire();
        break;
    default:
        break;
    }
}

// A drop-down the scroll takes out of view (its cell or its list) closes without writing: left
// open there, unseen, it would keep the keys and write them into a cell the user no longer sees.
void StringGrid::scrollContentsBy(int dx, int dy) {
    const QRect area = viewport()->rect();
    const auto seen = [&](const GridDropDown* dropDown) {
        return area.intersects(visualRect(indexOf(dropDown->m_col, dropDown->m_row))) &&
               area.intersects(dropDown->m_combo->geometry());
    };
    std::vector<GridDropDown*> inView;
    for (GridDropDown* dropDown : m_dropDowns)
        if (dropDown->isOpen() && seen(dropDown)) inView.push_back(dropDown);
    QTableView::scrollContentsBy(dx, dy); // moves the viewport's children, the list among them
    for (GridDropDown* dropDown : inView)
        if (!seen(dropDown)) dropDown->hide();
}

// The keys of an open drop-down, in its list or in its edit.
class DropDownKeys : public QObject {
public:
    DropDownKeys(GridDropDown* dropDown, QObject* parent) : QObject(parent), m_dropDown(dropDown) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if (!press && event->type() != QEvent::ShortcutOverride) return false;
        if (watched != QApplication::focusWidget()) return false; // seen again on its way up
        auto* key = static_cast<QKeyEvent*>(event);
        if (press) return m_dropDown->key(key);
        // Escape closes the drop-down, never a window or a dialog around it.
        if (key->key() != Qt::Key_Escape || !m_dropDown->isOpen()) return false;
        event->accept();
        return true;
    }

private:
    GridDropDown* m_dropDown;
};

GridDropDown::GridDropDown(StringGrid* grid, ComboBox* combo, Variant variant)
    : m_grid(grid), m_combo(combo), m_variant(variant) {
    m_combo->setParent(m_grid->viewport());
    m_combo->hide();
    m_grid->m_dropDowns.push_back(this);
    m_combo->onChange([this] { write(); });
    m_combo->onChosenAgain([this] { write(); });
    m_combo->onExit([this] { exit(); });
    m_keys = new DropDownKeys(this, m_combo);
    m_combo->installEventFilter(m_keys);
    if (m_combo->lineEdit()) m_combo->lineEdit()->installEventFilter(m_keys);
}

GridDropDown::~GridDropDown() {
    if (m_grid) std::erase(m_grid->m_dropDowns, this);
    delete m_keys;
    if (m_combo) {
        m_combo->onChange({});
        m_combo->onChosenAgain({});
        m_combo->onExit({});
    }
}

bool GridDropDown::isOpen() const { return m_combo && m_combo->visible(); }

QRect GridDropDown::placeOver(const QRect& cell) const {
    const int dy = m_variant == CurrentCell || m_variant == OverCell ? 0 : 3;
    return {cell.x(), cell.y() + dy, m_grid->colWidth(m_col), m_combo->sizeHint().height()};
}

void GridDropDown::open(int col, int row) {
    if (!m_grid || !m_combo) return;
    const QString text = m_grid->cell(col, row);
    if ((m_variant == RememberedCell && text.isEmpty()) || !m_grid->indexOf(col, row).isValid()) {
        hide();
        return;
    }
    if (isOpen() && (col != m_col || row != m_row)) hide();
    m_leftOnCell = false;
    m_col = col;
    m_row = row;
    if (m_variant == UnchosenCell) {
        m_combo->setItemIndex(-1);
    } else {
        m_combo->setItemIndex(ComboIndexOfText(m_combo, text));
        if (m_variant == OverCell && m_combo->itemIndex() < 0 && m_combo->isEditable())
            m_combo->setText(text);
    }
    if (m_valueCol >= 0) m_keptValue = m_grid->cell(m_valueCol, row);
    // While the list becomes the cell's editor and takes the focus, the view's own asking for
    // that cell is the move under way.
    const QScopedValueRollback opening(m_grid->m_openingDropDown, this);
    m_grid->openDropDown(this);
    m_combo->raise();
    m_combo->setFocus(Qt::OtherFocusReason);
}

void GridDropDown::hide() {
    if (!m_grid || !m_combo) return;
    const QModelIndex index = m_grid->indexOf(m_col, m_row);
    if (!isOpen() && !(index.isValid() && m_grid->indexWidget(index) == m_combo)) return;
    const QScopedValueRollback closing(m_closing, true);
    m_leftOnCell = true;
    m_combo->hidePopup();
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == m_combo || m_combo->isAncestorOf(focus)))
        m_grid->setFocus(Qt::OtherFocusReason);
    m_grid->closeDropDown(this);
}

// Only the user's choice reaches the cell: an item chosen, typed or stepped to, the same item
// chosen again, typed text.
void GridDropDown::write() {
    if (!isOpen()) return;
    const QString text = m_combo->text();
    m_grid->setCell(m_col, m_row, text);
    if (m_valueCol >= 0) {
        const QString value = m_takesValue(text) ? m_keptValue : QString();
        if (m_grid->cell(m_valueCol, m_row) != value) m_grid->setCell(m_valueCol, m_row, value);
    }
    m_onWritten.fire(m_col, m_row, text);
}

// Leaving the drop-down writes nothing.
void GridDropDown::exit() {
    if (m_closing || !isOpen()) return;
    if (m_variant == OverCell) {
        // The focus stays where the user took it.
        hide();
        return;
    }
    if (m_variant != UnchosenCell || m_combo->itemIndex() >= 0) hide();
    m_grid->setFocus(Qt::OtherFocusReason);
}

bool GridDropDown::key(QKeyEvent* event) {
    if (!isOpen()) return false;
    switch (event->key()) {
    case Qt::Key_Escape:
        hide();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        // Back to the grid, which goes on to the next cell where Tab moves between its cells.
        const QPointer<StringGrid> grid = m_grid;
        hide();
        if (!grid) return true;
        grid->setFocus(Qt::TabFocusReason);
        if (grid->tabKeyNavigation()) {
            QKeyEvent tab(QEvent::KeyPress, event->key(), event->modifiers());
            QCoreApplication::sendEvent(grid, &tab);
        }
        return true;
    }
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (!m_erases || m_combo->isEditable()) return false;
        m_grid->setCell(m_col, m_row, QString());
        m_grid->m_typedCells.insert({m_col, m_row});
        m_combo->setItemIndex(-1);
        m_onWritten.fire(m_col, m_row, QString());
        return true;
    default:
        return false;
    }
}
