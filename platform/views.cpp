/*
 * Keeps a list view's items in one QStandardItemModel and shows them through one of two views: a
 * tree view for the report style, and one list view shared by the icon, small icon and list
 * styles. Each view is made the first time its style is needed, and both use the same selection
 * model. That selection model's changes become the SelectItem, SelectionChange and Choose events,
 * unless m_settingByCode marks a change made by code. DragView hooks the drag start and the mouse
 * press of either view and passes them to ListViewDrag, which as a friend reaches the list view's
 * private state. TreeView keeps TreeNode items that carry a code and two image indexes, and
 * changes a node's icon when it becomes or stops being the current node.
 */
#include "platform/views.h"

#include "platform/controls.h"
#include "platform/menus.h"

#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The selected captions travel under this format, joined by newlines and encoded as UTF-8.
const QString kDragMime = QStringLiteral("application/x-qvt-list-items");
// Roles of an item's first column: its image index (Qt::UserRole) and its owner's data.
constexpr int kItemDataRole = Qt::UserRole + 1;

// The rows a selection change covers, in order, each once.
std::vector<int> rowsOf(const QItemSelection& selection) {
    // Ranges may overlap or repeat rows; for example, ranges over rows 2..3 and 3..3 give {2, 3}.
    // The sorted order lets selectionChanged use binary_search.
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selection)
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// With no image list, every item shows no icon, whatever its index.
QIcon iconOf(const ImageList* images, int index) { return images ? images->icon(index) : QIcon(); }

} // namespace

// Starts the drag of a list view's selected items and marks the list view as the source.
class ListViewDrag {
public:
    static void start(ListView* list, QAbstractItemView* view) {
        // With nothing selected, no drag starts.
        if (list->selected() < 0) return;
        auto* drag = new QDrag(view);
        auto* data = new QMimeData;
        data->setData(kDragMime, list->selectedCaptions().join(QLatin1Char('\n')).toUtf8());
        drag->setMimeData(data);
        // exec blocks until the drop ends, so the target can read the source during the drop; the
        // source is cleared afterwards. Copy is the default action.
        setActiveDragSource(list);
        drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        setActiveDragSource(nullptr);
    }

    // A press begins a click that has chosen nothing yet.
    static void pressing(ListView* list) { list->m_chosenByPress = false; }

    // MouseDown comes after the view has handled the press, so the handler sees the pressed item
    // chosen, as the class library's list view shows it.
    static void pressed(ListView* list, QAbstractItemView* view, const QMouseEvent* event) {
        // The press position is in viewport coordinates; it is mapped to the list view's own
        // coordinates before mouseDown gets it.
        list->mouseDown(event->button(),
                        view->viewport()->mapTo(list, event->position().toPoint()));
    }
};

template <class View> class DragView : public View {
public:
    DragView(ListView* list) : View(list), m_list(list) {}

protected:
    // Qt's own drag is replaced, and the actions it offers are ignored.
    void startDrag(Qt::DropActions) override { ListViewDrag::start(m_list, this); }
    void mousePressEvent(QMouseEvent* event) override {
        // Order matters: the flag is reset, then the base press may change the selection, which
        // makes selectionChanged fire Choose and set the flag. Only then does mouseDown run, so
        // the later clicked signal fires Choose only when the press chose nothing.
        ListViewDrag::pressing(m_list);
        View::mousePressEvent(event);
        ListViewDrag::pressed(m_list, this, event);
    }

private:
    ListView* m_list;
};

// The icon and list styles' view. Laid out in rows, Qt wraps the rows at the view's width and
// scrolls no further: a line wider than the view scrolls into sight here.
class IconView : public DragView<QListView> {
public:
    using DragView::DragView;

protected:
    void updateGeometries() override {
        DragView::updateGeometries();
        // Only the wrapping left-to-right flow (Icon and SmallIcon) is widened; List flows top to
        // bottom.
        if (!isWrapping() || flow() != QListView::LeftToRight) return;
        int widest = 0;
        for (int row = 0; row < model()->rowCount(); ++row)
            widest = std::max(widest, rectForIndex(model()->index(row, 0)).right() + 1);
        // For example, with items reaching x=400 in a 300-pixel viewport, the range is 0..100 and
        // the page step is 300.
        if (widest > viewport()->width()) {
            horizontalScrollBar()->setRange(0, widest - viewport()->width());
            horizontalScrollBar()->setPageStep(viewport()->width());
        }
    }
};

ListView::ListView(QWidget* parent, const QString& name, ViewStyle style)
    : Control<QWidget>(parent), m_style(style), m_model(new QStandardItemModel(this)) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // m_view is still null here, so makeView gives the first view a new selection model and
    // connects it.
    m_view = makeView(style == Report);
    setFocusProxy(m_view); // the list itself takes the keys when the list view is focused
    // A report gets its columns from addColumn; the other styles need just the caption column.
    if (style != Report) m_model->setColumnCount(1);
    applyStyle();
}

// The report is a tree view, the other styles one list view; both share the model and the
// selection, so a change of style keeps what is chosen.
QAbstractItemView* ListView::makeView(bool report) {
    QAbstractItemView* view;
    if (report) {
        auto* tree = new DragView<QTreeView>(this);
        tree->setRootIsDecorated(false);
        tree->setItemsExpandable(false);
        tree->setUniformRowHeights(true);
        tree->header()->setStretchLastSection(false);
        tree->header()->setSectionsMovable(false);
        m_reportView = tree;
        view = tree;
    } else {
        auto* list = new IconView(this);
        list->setResizeMode(QListView::Adjust);
        list->setMovement(QListView::Static);
        list->setWrapping(true);
        m_iconView = list;
        view = list;
    }
    // m_view is the view shown before this call, if there is one; its selection model is kept.
    QItemSelectionModel* shared = m_view ? m_view->selectionModel() : nullptr;
    view->setModel(m_model);
    if (shared) {
        QItemSelectionModel* own = view->selectionModel();
        view->setSelectionModel(shared);
        // setSelectionModel leaves the replaced model alive, so the new view's own model is
        // deleted here.
        delete own;
        // The settings are copied because setMultiSelect and setDragSource reach only the views
        // that exist when they are called.
        view->setSelectionMode(m_view->selectionMode());
        view->setDragEnabled(m_view->dragEnabled());
        view->setDragDropMode(m_view->dragDropMode());
    } else {
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->selectionModel()->setParent(this); // outlives whichever view goes first
        // This is connected once, for the first selection model; later views share it, so each
        // change is handled once.
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this](const QItemSelection& selected, const QItemSelection& deselected) {
                    selectionChanged(selected, deselected);
                });
    }
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout()->addWidget(view);
    // Choose must not fire twice for one click: m_chosenByPress tells whether the press already
    // fired it.
    connect(view, &QAbstractItemView::clicked, this, [this] {
        if (!takesUserAction(this)) return;
        m_onClick.fire();
        // A click whose press left the selected item as it was chooses it again.
        if (!m_chosenByPress) m_onChoose.fire();
    });
    return view;
}

// Example in single selection: row 2 is selected and the user clicks row 5. Then let={2} and
// chosen={5}, before=2, and selected()=5 differs from it, so Choose fires. A control-click that
// adds row 7 while row 2 stays selected gives before=2 from the loop and selected()=2, so no
// Choose fires.
void ListView::selectionChanged(const QItemSelection& taken, const QItemSelection& letGo) {
    if (m_settingByCode || !takesUserAction(this)) return;
    const std::vector<int> let = rowsOf(letGo);
    const std::vector<int> chosen = rowsOf(taken);
    for (const int row : let)
        m_onSelectItem.fire(row, false);
    for (const int row : chosen)
        m_onSelectItem.fire(row, true);
    if (let.empty() && chosen.empty()) return;
    m_onSelectionChange.fire();
    // The selected item before the change: the first of the rows let go and of those that stay.
    int before = let.empty() ? -1 : let.front();
    // The scan stops at let.front(), because a later row cannot be the first one selected.
    for (int row = 0; row < count() && (before < 0 || row < before); ++row)
        if (isSelected(row) && !std::binary_search(chosen.begin(), chosen.end(), row)) {
            before = row;
            break;
        }
    if (selected() == before) return;
    // Tells the clicked handler that this press has already fired Choose.
    m_chosenByPress = true;
    m_onChoose.fire();
}

void ListView::applyStyle() {
    if (m_style == Report) {
        // The report view may have been made after columns were added, so the stored widths are
        // applied to it again.
        for (int column = 0; column < int(m_widths.size()); ++column)
            setColumnWidth(column, m_widths[size_t(column)]);
        return;
    }
    const bool large = m_style == Icon;
    m_iconView->setViewMode(large ? QListView::IconMode : QListView::ListMode);
    m_iconView->setFlow(m_style == List ? QListView::TopToBottom : QListView::LeftToRight);
    // Large icons are 32 pixels; small icons and the list use 16.
    const int extent = large ? 32 : 16;
    m_iconView->setIconSize(QSize(extent, extent));
}

void ListView::setViewStyle(ViewStyle style) {
    if (style == m_style) return;
    // Captured before the switch, because both follow m_view; surfaceChanged gets them together
    // with the new view.
    QWidget* oldArea = eventArea();
    QWidget* oldKeys = keyArea();
    QAbstractItemView* next = style == Report ? static_cast<QAbstractItemView*>(m_reportView)
                                              : static_cast<QAbstractItemView*>(m_iconView);
    // Icon, SmallIcon and List share the one IconView, so at most two views are ever made.
    if (!next) next = makeView(style == Report);
    m_style = style;
    applyStyle();
    // Switching between the list-view styles keeps the same view; only applyStyle changes it.
    if (next != m_view) {
        // Focus moves to the new view so that keys keep going to the list.
        const bool hadFocus = m_view->hasFocus();
        m_view->hide();
        m_view = next;
        setFocusProxy(m_view);
        m_view->show();
        if (hadFocus) m_view->setFocus();
        surfaceChanged(oldArea, oldKeys);
    }
}

QWidget* ListView::eventArea() { return m_view->viewport(); }

int ListView::addColumn(const QString& caption, int width) {
    // Columns are numbered in the order they are added; m_widths holds one width per added column.
    const int column = int(m_widths.size());
    m_widths.push_back(width);
    m_model->setColumnCount(column + 1);
    m_model->setHeaderData(column, Qt::Horizontal, caption);
    setColumnWidth(column, width);
    return column;
}

int ListView::columnWidth(int column) const {
    return column >= 0 && column < int(m_widths.size()) ? m_widths[size_t(column)] : 0;
}

void ListView::setColumnWidth(int column, int width) {
    // An out-of-range column is ignored. A width of 0 hides the column in the report view but
    // keeps its texts. The stored width is applied again if the report view is made later.
    if (column < 0 || column >= int(m_widths.size())) return;
    m_widths[size_t(column)] = width;
    if (m_reportView) {
        m_reportView->setColumnHidden(column, width == 0);
        if (width > 0) m_reportView->setColumnWidth(column, width);
    }
}

int ListView::addItem(const QString& caption, const QStringList& subItems, int imageIndex) {
    QList<QStandardItem*> row;
    auto* first = new QStandardItem(iconOf(m_images, imageIndex), caption);
    // The index is stored so that setImages can rebuild every icon later.
    first->setData(imageIndex, Qt::UserRole);
    row << first;
    for (const QString& text : subItems)
        row << new QStandardItem(text);
    // The model widens when an item has more sub-items than there are columns; the returned index
    // is the new last row.
    if (m_model->columnCount() < row.size()) m_model->setColumnCount(int(row.size()));
    m_model->appendRow(row);
    return m_model->rowCount() - 1;
}

void ListView::deleteItem(int index) {
    // The rollback restores the flag when the method returns, so the removal raises no selection
    // events.
    const QScopedValueRollback byCode(m_settingByCode, true);
    releaseCurrentRow(m_view, index);
    m_model->removeRow(index);
}

void ListView::clear() {
    const QScopedValueRollback byCode(m_settingByCode, true);
    m_model->removeRows(0, m_model->rowCount());
}

// Caption is sub-item -1, in column 0; sub-item n lives in column n+1.
QString ListView::caption(int index) const { return subItem(index, -1); }

void ListView::setCaption(int index, const QString& caption) { setSubItem(index, -1, caption); }

QString ListView::subItem(int index, int sub) const {
    const QStandardItem* item = m_model->item(index, sub + 1);
    return item ? item->text() : QString();
}

void ListView::setSubItem(int index, int sub, const QString& text) {
    if (index < 0 || index >= count()) return;
    // For example, sub-item 2 needs 4 columns, so the model is widened first.
    if (m_model->columnCount() < sub + 2) m_model->setColumnCount(sub + 2);
    if (QStandardItem* item = m_model->item(index, sub + 1))
        item->setText(text);
    else
        m_model->setItem(index, sub + 1, new QStandardItem(text));
}

int ListView::imageIndex(int index) const {
    const QStandardItem* item = m_model->item(index, 0);
    // -1 when the row does not exist.
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void ListView::setItemData(int index, const QVariant& data) {
    if (QStandardItem* item = m_model->item(index, 0)) item->setData(data, kItemDataRole);
}

QVariant ListView::itemData(int index) const {
    const QStandardItem* item = m_model->item(index, 0);
    return item ? item->data(kItemDataRole) : QVariant();
}

void ListView::setMultiSelect(bool multi) {
    // Applies to each view made so far; a view made later copies the mode in makeView.
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_reportView),
                                    static_cast<QAbstractItemView*>(m_iconView)})
        if (view)
            view->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection
                                         : QAbstractItemView::SingleSelection);
}

bool ListView::isSelected(int index) const {
    return m_view->selectionModel()->isRowSelected(index, {});
}

void ListView::setSelected(int index, bool selected) {
    if (index < 0 || index >= count()) return;
    const QScopedValueRollback byCode(m_settingByCode, true);
    auto flags = (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                 QItemSelectionModel::Rows;
    // In single selection, Clear drops the other rows first; without it, Select would add a second
    // selected row.
    if (selected && m_view->selectionMode() == QAbstractItemView::SingleSelection)
        flags |= QItemSelectionModel::Clear;
    m_view->selectionModel()->select(m_model->index(index, 0), flags);
    // The current index moves without changing the selection, so keyboard moves start from this
    // row.
    if (selected)
        m_view->selectionModel()->setCurrentIndex(m_model->index(index, 0),
                                                  QItemSelectionModel::NoUpdate);
}

int ListView::selected() const {
    // Scans the rows in order, so each call takes time in proportion to the number of items.
    for (int i = 0; i < count(); ++i)
        if (isSelected(i)) return i;
    return -1;
}

QStringList ListView::selectedCaptions() const {
    QStringList captions;
    for (int i = 0; i < count(); ++i)
        if (isSelected(i)) captions << caption(i);
    return captions;
}

void ListView::setImages(const ImageList* images) {
    m_images = images;
    for (int i = 0; i < count(); ++i)
        m_model->item(i, 0)->setIcon(iconOf(images, imageIndex(i)));
}

void ListView::setDragSource(bool drag) {
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_reportView),
                                    static_cast<QAbstractItemView*>(m_iconView)})
        if (view) {
            view->setDragEnabled(drag);
            // DragOnly lets the views drag items out but never accept a drop.
            view->setDragDropMode(drag ? QAbstractItemView::DragOnly
                                       : QAbstractItemView::NoDragDrop);
        }
}

TreeNode::TreeNode(const QString& text) : QTreeWidgetItem(QStringList{text}) {}

void TreeNode::setImageIndexes(int imageIndex, int selectedIndex) {
    m_imageIndex = imageIndex;
    m_selectedIndex = selectedIndex;
}

TreeView::TreeView(QWidget* parent, const QString& name) : Control<QTreeWidget>(parent) {
    setObjectName(name);
    setHeaderHidden(true);
    setColumnCount(1);
    connect(this, &QTreeWidget::itemClicked, this, [this] {
        if (takesUserAction(this)) m_onClick.fire();
    });
    // When this signal arrives, currentItem() is already the new node, so showImage gives the
    // previous node its plain image and the current node its selected image.
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                for (QTreeWidgetItem* node : {previous, current})
                    if (node) showImage(static_cast<TreeNode*>(node));
            });
}

void TreeView::setImages(const ImageList* images) {
    m_images = images;
    for (TreeNode* node : nodes())
        showImage(node);
}

void TreeView::showImage(TreeNode* node) {
    node->setIcon(
        0, iconOf(m_images, node == currentItem() ? node->selectedIndex() : node->imageIndex()));
}

TreeNode* TreeView::addNode(TreeNode* parent, const QString& text, int code, int imageIndex,
                            int selectedIndex) {
    auto* node = new TreeNode(text);
    node->setCode(code);
    node->setImageIndexes(imageIndex, selectedIndex);
    if (parent)
        parent->addChild(node);
    else
        addTopLevelItem(node);
    // Shows the icon at once; a node that is not current shows its plain image.
    showImage(node);
    return node;
}

std::vector<TreeNode*> TreeView::nodes() const {
    std::vector<TreeNode*> all;
    // Walks depth-first, each parent before its children, with std::function so the lambda can
    // call itself.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        all.push_back(static_cast<TreeNode*>(item));
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < topLevelItemCount(); ++i)
        walk(topLevelItem(i));
    return all;
}

TreeNode* TreeView::selectedNode() const { return static_cast<TreeNode*>(currentItem()); }

void TreeView::setSelectedNode(TreeNode* node) { setCurrentItem(node); }

void addViewStyleItems(PopupMenu* menu, ListView* list) {
    struct StyleItem {
        const char* name;
        const char* caption;
        ListView::ViewStyle style;
    };
    // Each entry gives the item's object name, its caption and the style it switches to.
    constexpr StyleItem kItems[] = {
        {"Icon1", "Icon", ListView::Icon},
        {"List1", "List", ListView::List},
        {"Report1", "Report", ListView::Report},
        {"SmallIcon1", "Small Icon", ListView::SmallIcon},
    };
    for (const StyleItem& item : kItems)
        menu->addItem(QString::fromLatin1(item.name), QString::fromLatin1(item.caption))
            ->onClick([list, style = item.style] { list->setViewStyle(style); });
}
