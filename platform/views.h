#pragma once

#include "platform/control.h"
#include "platform/imageList.h"

#include <QListView>
#include <QStandardItemModel>
#include <QTreeView>
#include <QTreeWidget>

#include <vector>

class PopupMenu;

// A list view in report style (columns, whole-row choice), as large icons, small icons or a list,
// over one model. An item has a caption (column 0), sub-items (the further columns) and an image
// index. A column of width 0 is hidden but keeps its texts. The selected item is the first
// selected one. With dragging on, the user drags the selected items away; a drop target then
// gets this list view as the source and reads selectedCaptions(). MouseDown, for any button,
// comes after the press has chosen the item under it.
class ListView : public Control<QWidget> {
public:
    enum ViewStyle { Report, Icon, SmallIcon, List };
    ListView(QWidget* parent, const QString& name, ViewStyle style = Report);

    ViewStyle viewStyle() const { return m_style; }
    // Shows the items in another style; items, images, selection and events stay.
    void setViewStyle(ViewStyle style);
    int addColumn(const QString& caption, int width);
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);

    int addItem(const QString& caption, const QStringList& subItems = {}, int imageIndex = -1);
    // Removes an item; the others keep their selection, and none comes out selected by it.
    void deleteItem(int index);
    void clear();
    int count() const { return m_model->rowCount(); }
    QString caption(int index) const;
    void setCaption(int index, const QString& caption);
    QString subItem(int index, int sub) const;
    void setSubItem(int index, int sub, const QString& text);
    int imageIndex(int index) const;
    // A value an item carries for its owner, unseen.
    void setItemData(int index, const QVariant& data);
    QVariant itemData(int index) const;

    void setMultiSelect(bool multi);
    bool isSelected(int index) const;
    void setSelected(int index, bool selected);
    // The first selected item, what an action acts on; -1 when none is shown selected, whatever
    // the current row.
    int selected() const;
    QStringList selectedCaptions() const;

    // The pictures of the items: each item shows the picture at its image index.
    void setImages(const ImageList* images);
    const ImageList* images() const { return m_images; }
    void setDragSource(bool drag);

    // A click on an item (or on the empty part of the list).
    void onClick(std::function<void()> handler) { m_onClick.set(std::move(handler)); }
    // SelectItem: the user chose or let go of an item, once for each item whose selection
    // changed, those let go first; never when code sets the selection or the items.
    void onSelectItem(std::function<void(int index, bool selected)> handler) {
        m_onSelectItem.set(std::move(handler));
    }

    // Choose: the user made an item the selected one, so that a panel beside the list shows it.
    // Once for each action: a click on an item (also on the one already selected), and every
    // other change of the selected item by the user: the arrow, Home, End and page keys, typed
    // search, a drag across the items, a control-click that lets the first one go (then with no
    // item or another one selected). Never when code sets the selection or the items.
    void onChoose(std::function<void()> handler) { m_onChoose.set(std::move(handler)); }
    // SelectionChange: the user changed which items are selected, by any means, once for each
    // change; a click that leaves the selection as it was, and code, tell nothing.
    void onSelectionChange(std::function<void()> handler) {
        m_onSelectionChange.set(std::move(handler));
    }

    QAbstractItemView* view() const { return m_view; }

protected:
    QWidget* eventArea() override;
    QWidget* keyArea() override { return m_view; }
    bool tellsOwnMouseDown() const override { return true; }

private:
    void startDrag();
    QAbstractItemView* makeView(bool report);
    void applyStyle();

    ViewStyle m_style;
    QStandardItemModel* m_model;
    QAbstractItemView* m_view = nullptr;
    QTreeView* m_reportView = nullptr; // made when first shown
    QListView* m_iconView = nullptr;   // made when first shown
    const ImageList* m_images = nullptr;
    std::vector<int> m_widths;
    void selectionChanged(const QItemSelection& taken, const QItemSelection& letGo);

    bool m_settingByCode = false;
    bool m_chosenByPress = false; // the press of the click under way changed the selected item
    Event<> m_onClick;
    Event<int, bool> m_onSelectItem;
    Event<> m_onChoose;
    Event<> m_onSelectionChange;
    friend class ListViewDrag;
};

// Adds the items "Icon", "List", "Report" and "Small Icon" (Icon1, List1, Report1, SmallIcon1)
// that show the list view in that style to a pop-up menu.
void addViewStyleItems(PopupMenu* menu, ListView* list);

// A node of a tree view: its text, its image indexes and the code it carries.
class TreeNode : public QTreeWidgetItem {
public:
    explicit TreeNode(const QString& text);
    QString text() const { return QTreeWidgetItem::text(0); }
    void setText(const QString& text) { QTreeWidgetItem::setText(0, text); }
    int code() const { return m_code; }
    void setCode(int code) { m_code = code; }
    int imageIndex() const { return m_imageIndex; }
    int selectedIndex() const { return m_selectedIndex; }
    void setImageIndexes(int imageIndex, int selectedIndex);
    TreeNode* parentNode() const { return static_cast<TreeNode*>(QTreeWidgetItem::parent()); }

private:
    int m_code = 0;
    int m_imageIndex = -1;
    int m_selectedIndex = -1;
};

class TreeView : public Control<QTreeWidget> {
public:
    TreeView(QWidget* parent, const QString& name);
    // Adds a node under parent (nullptr: a top-level node) and returns it.
    TreeNode* addNode(TreeNode* parent, const QString& text, int code = 0, int imageIndex = -1,
                      int selectedIndex = -1);
    void clear() { QTreeWidget::clear(); }
    // Every node, parents before their children, in the order shown.
    std::vector<TreeNode*> nodes() const;
    TreeNode* selectedNode() const;
    void setSelectedNode(TreeNode* node);
    // The nodes show their image, the selected node its selected image.
    void setImages(const ImageList* images);
    // A click on a node.
    void onClick(std::function<void()> handler) { m_onClick.set(std::move(handler)); }

protected:
    QWidget* eventArea() override { return viewport(); }
    // A double click acts on a node only, never on the empty space below the nodes.
    bool doubleClickActsAt(const QPoint& pos) const override { return itemAt(pos) != nullptr; }

private:
    void showImage(TreeNode* node);

    const ImageList* m_images = nullptr;
    Event<> m_onClick;
};
