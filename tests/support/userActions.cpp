/*
 * Drives widgets as a user would, sending real mouse, key, wheel and drag events, most through
 * QTest. TestDesktop makes its MDI area the active window; each helper focuses a widget's window
 * before acting on it. The cell helpers build on one another: selectCell, then openCellEditor,
 * then editCell. The drag helpers set or clear the active drag source, and dropOn then delivers
 * enter, move and drop events to the widget under the point.
 */
#include "tests/support/userActions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDropEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QTest>
#include <QWheelEvent>

TestDesktop::TestDesktop() : m_area(new MdiArea(nullptr, QStringLiteral("ClientArea"))) {
    m_area->resize(1000, 800);
    m_area->show();
    QApplication::setActiveWindow(m_area);
}

TestDesktop::~TestDesktop() {
    delete m_area;
    // Flushing DeferredDelete events runs any deleteLater queued while the area was torn down,
    // before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void focusOn(QWidget* widget) {
    QApplication::setActiveWindow(widget->window());
    widget->setFocus(Qt::MouseFocusReason);
}

void typeInto(QWidget* edit, const QString& text) {
    focusOn(edit);
    // The focus may land on a child of the edit, such as a combo box's line edit, so keys go to
    // whichever widget took it.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : edit;
    // Ctrl+A and Delete clear the old text, so the typed text replaces it rather than joining it.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    QTest::keyClicks(target, text);
}

void chooseComboItem(ComboBox* combo, int index) {
    focusOn(combo);
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // The index uses the combo's model column under the view's root, so it is the row the popup
    // lists.
    const QModelIndex item = view->model()->index(index, combo->modelColumn(), view->rootIndex());
    view->scrollTo(item);
    // An item may reach beyond a narrow popup: click its visible part, where a user would.
    const QPoint at = view->visualRect(item).intersected(view->viewport()->rect()).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

void clickOn(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void selectCell(StringGrid* grid, int col, int row) {
    // The grid counts fixed rows and columns but the model does not. With one fixed column, grid
    // column 3 is model column 2.
    const QModelIndex index =
        grid->gridModel()->index(row - grid->fixedRows(), col - grid->gridModel()->fixedCols());
    grid->scrollTo(index);
    focusOn(grid);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

QWidget* openCellEditor(StringGrid* grid, int col, int row) {
    selectCell(grid, col, row);
    QTest::keyClick(grid, Qt::Key_F2);
    // After F2, the widget holding the focus is taken to be the editor.
    return QApplication::focusWidget();
}

void editCell(StringGrid* grid, int col, int row, const QString& text) {
    QWidget* editor = openCellEditor(grid, col, row);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

void turnWheel(QWidget* widget, QPoint pos, int notches) {
    // 120 is one notch in Qt's angle-delta units, so 2 notches give a delta of 240.
    QWheelEvent wheel(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

void pressKeys(QWidget* widget, const QString& keys) {
    for (qsizetype at = 0; at < keys.size(); ++at) {
        const qsizetype end =
            keys[at] == QLatin1Char('[') ? keys.indexOf(QLatin1Char(']'), at) : -1;
        if (end < 0) {
            QTest::keyClicks(widget, keys.mid(at, 1));
            continue;
        }
        // For "[Ctrl+Z]", the text between the brackets parses to one key combination; only its
        // first key is used. The loop then jumps to the ']'.
        const QKeyCombination key = QKeySequence::fromString(keys.mid(at + 1, end - at - 1))[0];
        QTest::keyClick(widget, key.key(), key.keyboardModifiers());
        at = end;
    }
}

namespace {

// The drag events a target receives while the user drags over it and lets go.
bool dropOn(ControlBase* target, QPoint pos) {
    // Drags are delivered to the widget under the pointer: the control's event surface.
    QWidget* to = target->asWidget();
    QWidget* surface = to->childAt(pos);
    // Climbs from the child under the point to the nearest widget that accepts drops, stopping at
    // the control. With none found, the control takes the drop.
    while (surface && surface != to && !surface->acceptDrops())
        surface = surface->parentWidget();
    if (!surface) surface = to;
    const QPointF at = surface->mapFrom(to, pos);
    QMimeData data;
    // Only the format is set; the payload stays empty.
    data.setData(QStringLiteral("application/x-qvt-list-items"), QByteArray());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(surface, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(surface, &move);
    // As in a real drag, a target that refuses the move never gets the drop.
    if (!move.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(surface, &drop);
    return drop.isAccepted();
}

} // namespace

bool dragListViewItems(ListView* source, ControlBase* target, QPoint pos) {
    setActiveDragSource(source);
    const bool accepted = dropOn(target, pos);
    // Cleared afterwards, so a later drop does not see this list as its source.
    setActiveDragSource(nullptr);
    return accepted;
}

bool dragFromOther(QWidget*, ControlBase* target, QPoint pos) {
    setActiveDragSource(nullptr);
    return dropOn(target, pos);
}
