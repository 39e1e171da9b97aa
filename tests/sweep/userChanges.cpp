/*
 * Draws random user edits on a programming screen and checks what each one changes, for a sweep
 * test. ChangeMaker shuffles the usable controls and turns each into a Change: closures that apply
 * it, undo it and read what it shows. Those closures reach their control through ControlRef, which
 * searches the screen again by name and position each time, so they still work after the screen
 * rebuilds its widgets. runStep runs one such step and fails when the field does not show the
 * wanted text, or when any entry outside the change and its mayChange list changed. The kTools
 * table and toolChange do the same for a screen's list and range tools; harvestTexts fills the
 * text pool from real images, and runPart, everyNthScreen and roundsToRun choose what a run covers
 * from environment variables.
 */
#include "tests/sweep/userChanges.h"

#include "builds/screenList.h"
#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/userActions.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <tuple>

// The slot is shared, so every ControlRef and closure made from one holder reads the same screen
// pointer. Any of them that runs after that pointer is set to null finds no widget.
ScreenHolder holdScreen(ProgrammingScreen* screen) {
    return std::make_shared<ScreenSlot>(ScreenSlot{screen});
}

// The choice is appended to the slot's chosen list, when the slot has one, and then run at once.
// The list therefore keeps every cell choice made while changes were drawn, in the order they were
// made.
void chooseWhileDrawing(const ScreenHolder& screen, const std::function<void()>& choose) {
    if (screen->chosen) screen->chosen->push_back(choose);
    choose();
}

// A name can repeat on a screen, so the control's position among the children with that name is
// kept as well. When indexOf returns -1 the clamp to 0 makes the reference point at the first
// child of that name.
ControlRef::ControlRef(ScreenHolder holder, const QWidget* control)
    : m_holder(std::move(holder)), m_name(control->objectName()) {
    if (const ProgrammingScreen* screen = m_holder->screen) {
        const QList<QWidget*> named = screen->findChildren<QWidget*>(m_name);
        m_occurrence = std::max<int>(0, int(named.indexOf(const_cast<QWidget*>(control))));
    }
}

// The search runs again on each call, so the reference finds whatever widget now holds that name
// and position. For example, occurrence 2 when only two children have the name gives null, and a
// slot without a screen gives null too.
QWidget* ControlRef::widget() const {
    const ProgrammingScreen* screen = m_holder->screen;
    if (!screen) return nullptr;
    const QList<QWidget*> named = screen->findChildren<QWidget*>(m_name);
    return m_occurrence < named.size() ? named[m_occurrence] : nullptr;
}

namespace {

// Each row gives a screen code, a control of that screen and what changing it sets off.
// actionControls returns a screen's names from this table through listedControls.
const ListedControl kActions[] = {
    {102, "c1", "choosing a plan type applies its default numbers and rebuilds the DID table"},
    {12301, "ComboBox_Station_Type", "a room made a service station and back is reset"},
    {402, "Edit_System_Attd", "a station made the attendant becomes a service station"},
    {413, "CheckBox_SMDR_Interface", "ticking it clears the saved call records"},
};

// Grids where cellChange does not offer an empty cell for typing, for the reason each row gives.
const ListedControl kEmptyKeeps[] = {
    {416, "StringGrid_Timer", "a stored value outside the shown range shows empty"},
    {3147, "StringGrid1", "a place's index cannot be cleared: an empty place keeps it"},
};

} // namespace

// A negative column means the refusal is about the whole control. Otherwise the cell is named, for
// example "StringGrid1" with column 2 and row 5 gives "StringGrid1[2,5]".
QString fieldName(const FieldRefusal& refusal) {
    return refusal.col < 0
               ? refusal.control
               : refusal.control + QStringLiteral("[%1,%2]").arg(refusal.col).arg(refusal.row);
}

std::set<QString> actionControls(int code) { return listedControls(kActions, code); }
std::set<QString> emptyKeepingGrids(int code) { return listedControls(kEmptyKeeps, code); }

// This is the key of a grid column in the TextPool. harvestTexts and cellChange both build it
// here, so a pooled text is found under the same key it was stored with.
QString columnName(const StringGrid* grid, int col) {
    return grid->objectName() + QStringLiteral("[%1]").arg(col);
}

// isVisibleTo counts a control as visible when it would show once the form is shown. A control
// hidden by any ancestor up to the form does not count, and neither does a disabled control.
bool usable(const QWidget* w, const QWidget* form) {
    return w->isVisibleTo(form) && w->isEnabled();
}

// Controls whose names are in recordControlNames are never picked by ChangeMaker.
bool isRecordControl(const QWidget* w) {
    const auto& names = recordControlNames();
    return std::any_of(names.begin(), names.end(),
                       [w](const char* name) { return w->objectName() == QLatin1String(name); });
}

// Returns the indices of items a user could switch to. Empty texts, the shown text and "Reserved"
// are left out, so a second item with the shown text is never offered.
std::vector<int> otherItems(const ComboBox* combo, const QString& shown) {
    std::vector<int> items;
    for (int i = 0; i < combo->itemCount(); ++i) {
        const QString text = combo->itemText(i);
        if (!text.isEmpty() && text != shown && text != QLatin1String("Reserved"))
            items.push_back(i);
    }
    return items;
}

// Picks the item with this text. When there is none, the text is typed only if the box is
// editable; otherwise the box is left as it is.
void chooseText(ComboBox* combo, const QString& text) {
    const int item = ComboIndexOfText(combo, text);
    if (item >= 0)
        chooseComboItem(combo, item);
    else if (combo->isEditable())
        typeText(combo->lineEdit(), text);
}

// Check marks are kept as text, so check boxes and radio buttons are compared in the same way as
// other fields.
QString checkMarkOf(bool checked) {
    return checked ? QStringLiteral("checked") : QStringLiteral("not checked");
}

// For a masked edit, every character of the mask's first section other than '#', '9' and '0' is
// removed from the text, at each place it occurs, so only the keys a user types remain. For
// example, with mask "99:99" the text "12:30" becomes "1230".
QString keysOf(const Edit* edit, QString text) {
    if (const auto* masked = dynamic_cast<const MaskEdit*>(edit))
        for (const QChar c : masked->editMask().section(QLatin1Char(';'), 0, 0))
            if (c != QLatin1Char('#') && c != QLatin1Char('9') && c != QLatin1Char('0'))
                text.remove(c);
    return text;
}

// First the same column in another row is selected: the next row, or the first body row when the
// target is the last row. Choosing the target then always moves the selection. When the grid has a
// single body row, other equals row and only one select happens.
void chooseCell(StringGrid* grid, int col, int row) {
    const int other = row + 1 < grid->rowCount() ? row + 1 : grid->fixedRows();
    if (other != row) selectCell(grid, col, other);
    selectCell(grid, col, row);
}

// F2 opens the cell editor. Text is typed only when the focus then lands on a QLineEdit, and
// Return commits it; if no editor opens, nothing is typed.
void typeIntoCell(StringGrid* grid, const QString& text) {
    QTest::keyClick(grid, Qt::Key_F2);
    if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        typeText(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
}

// Grid rows and columns count the fixed ones, but model indices do not, hence the subtraction. For
// example, with one fixed row, grid row 3 is model row 2. The grid scrolls first so that the
// clicked rectangle is on screen.
void doubleClickCell(StringGrid* grid, int col, int row) {
    const QModelIndex index =
        grid->gridModel()->index(row - grid->fixedRows(), col - grid->gridModel()->fixedCols());
    grid->scrollTo(index);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

namespace {

// Makes the changes of one attempt: candidates drawn at random from the screen's controls.
class ChangeMaker {
public:
    // The rng, pool and sets are held by reference and must outlive make(). The Change closures
    // capture only ControlRefs, which hold copies of the shared holder, so they outlive the maker.
    ChangeMaker(ScreenHolder screen, Rng& rng, const TextPool& pool,
                const std::set<QString>& excluded, const std::set<QString>& emptyKeeps)
        : m_holder(std::move(screen)), m_screen(m_holder->screen), m_rng(rng), m_pool(pool),
          m_excluded(excluded), m_emptyKeeps(emptyKeeps) {}

    // Up to count changes, each on another control or cell.
    std::vector<Change> make(int count) {
        // Candidates are usable controls of the kinds below that are neither record controls nor
        // drop-downs.
        std::vector<QWidget*> controls;
        for (QWidget* w : m_screen->findChildren<QWidget*>())
            if (usable(w, m_screen) && !isRecordControl(w) && !isDropDown(w) &&
                (dynamic_cast<Edit*>(w) || dynamic_cast<ComboBox*>(w) ||
                 dynamic_cast<CheckBox*>(w) || dynamic_cast<RadioButton*>(w) ||
                 dynamic_cast<SpinEdit*>(w) || dynamic_cast<StringGrid*>(w) ||
                 dynamic_cast<CheckListBox*>(w)))
                controls.push_back(w);
        // Shuffling with the test's rng keeps the choice reproducible for a given seed, as long as
        // the screen holds the same controls.
        std::shuffle(controls.begin(), controls.end(), m_rng);
        std::vector<Change> changes;
        for (QWidget* w : controls) {
            if (int(changes.size()) >= count) break;
            // A grid offers many cells: try a few of them.
            const bool isGrid = dynamic_cast<StringGrid*>(w) != nullptr;
            // A grid gets six tries and every other control one. Each grid try draws a new cell,
            // and a try can be refused for an excluded or already taken field, a hidden column or
            // a selection that did not land.
            for (int tries = isGrid ? 6 : 1; tries > 0; --tries) {
                std::optional<Change> change = changeOf(w);
                // A refused or duplicate field never enters the list, so every change in it names
                // a different field.
                if (!change || m_excluded.count(change->where) || taken(changes, change->where))
                    continue;
                if (auto* grid = dynamic_cast<StringGrid*>(w)) m_rows[grid] = grid->row();
                changes.push_back(std::move(*change));
                break;
            }
        }
        return changes;
    }

private:
    static bool taken(const std::vector<Change>& changes, const QString& where) {
        return std::any_of(changes.begin(), changes.end(),
                           [&](const Change& c) { return c.where == where; });
    }

    // The first cast that succeeds decides the kind of change, so the order matters for any widget
    // that is of more than one of these classes.
    std::optional<Change> changeOf(QWidget* w) {
        if (auto* combo = dynamic_cast<ComboBox*>(w)) return comboChange(combo);
        if (auto* check = dynamic_cast<CheckBox*>(w)) return checkChange(check);
        if (auto* radio = dynamic_cast<RadioButton*>(w)) return radioChange(radio);
        if (auto* spin = dynamic_cast<SpinEdit*>(w)) return spinChange(spin);
        if (auto* edit = dynamic_cast<Edit*>(w)) return editChange(edit);
        if (auto* grid = dynamic_cast<StringGrid*>(w)) return cellChange(grid);
        if (auto* checks = dynamic_cast<CheckListBox*>(w)) return tickChange(checks);
        return std::nullopt;
    }

    // Refused when the box shows nothing or has no other item. Apply chooses by index; undo
    // chooses by the old text, and types it when the text is missing and the box is editable.
    std::optional<Change> comboChange(ComboBox* combo) {
        const QString shown = combo->text();
        const std::vector<int> items = otherItems(combo, shown);
        if (shown.isEmpty() || items.empty()) return std::nullopt;
        const int item = items[size_t(below(m_rng, int(items.size())))];
        Change change;
        change.where = combo->objectName();
        change.oldText = shown;
        change.newText = combo->itemText(item);
        const ControlRef ref = refOf(combo);
        change.apply = onControl<ComboBox>(ref, [item](ComboBox* c) { chooseComboItem(c, item); });
        change.undo = onControl<ComboBox>(ref, [shown](ComboBox* c) { chooseText(c, shown); });
        change.shown = shownBy<ComboBox>(ref, [](const ComboBox* c) { return c->text(); });
        return change;
    }

    // A click toggles the box, so one closure serves as both apply and undo.
    std::optional<Change> checkChange(CheckBox* check) {
        Change change;
        change.where = check->objectName();
        change.oldText = checkMarkOf(check->checked());
        change.newText = checkMarkOf(!check->checked());
        const ControlRef ref = refOf(check);
        change.apply = change.undo = onControl<CheckBox>(ref, [](CheckBox* c) { c->click(); });
        change.shown =
            shownBy<CheckBox>(ref, [](const CheckBox* c) { return checkMarkOf(c->checked()); });
        return change;
    }

    // Another button of the group clicked, the one checked clicked again to put it back.
    std::optional<Change> radioChange(RadioButton* radio) {
        if (radio->checked() || !radio->parentWidget()) return std::nullopt;
        RadioButton* checked = nullptr;
        for (QObject* sibling : radio->parentWidget()->children())
            if (auto* other = dynamic_cast<RadioButton*>(sibling); other && other->checked())
                checked = other;
        if (!checked) return std::nullopt;
        Change change;
        change.where = radio->objectName();
        change.mayChange = {checked->objectName()};
        change.oldText = checkMarkOf(false);
        change.newText = checkMarkOf(true);
        const ControlRef ref = refOf(radio);
        change.apply = onControl<RadioButton>(ref, [](RadioButton* r) { r->click(); });
        change.undo = onControl<RadioButton>(refOf(checked), [](RadioButton* r) { r->click(); });
        change.shown = shownBy<RadioButton>(
            ref, [](const RadioButton* r) { return checkMarkOf(r->checked()); });
        return change;
    }

    // The value steps up by one, or down by one at the maximum. For example, value 5 with maximum
    // 5 gives 4, and that is refused when the minimum is also 5. The new and old texts are typed
    // into the inner line edit as a user types them.
    std::optional<Change> spinChange(SpinEdit* spin) {
        if (!spin->findChild<QLineEdit*>() || spin->text().isEmpty()) return std::nullopt;
        const int value = spin->value() + (spin->value() < spin->maximum() ? 1 : -1);
        if (value < spin->minimum()) return std::nullopt;
        Change change;
        change.where = spin->objectName();
        change.oldText = spin->text();
        change.newText = QString::number(value);
        const QString oldText = change.oldText;
        const ControlRef ref = refOf(spin);
        change.apply = onControl<SpinEdit>(ref, [value](SpinEdit* s) {
            if (auto* line = s->findChild<QLineEdit*>()) typeText(line, QString::number(value));
        });
        change.undo = onControl<SpinEdit>(ref, [oldText](SpinEdit* s) {
            if (auto* line = s->findChild<QLineEdit*>()) typeText(line, oldText);
        });
        change.shown = shownBy<SpinEdit>(ref, [](const SpinEdit* s) { return s->text(); });
        return change;
    }

    // Another record's text, typed.
    std::optional<Change> editChange(Edit* edit) {
        const QString shown = edit->text();
        if (edit->readOnly() || shown.isEmpty()) return std::nullopt;
        const auto pooled = m_pool.find(edit->objectName());
        if (pooled == m_pool.end()) return std::nullopt;
        const int limit = edit->maxLength();
        std::vector<QString> texts;
        for (const QString& text : pooled->second)
            if (!text.isEmpty() && text != shown && (limit == 0 || text.size() <= limit))
                texts.push_back(text);
        if (texts.empty() || (limit > 0 && shown.size() > limit)) return std::nullopt;
        Change change;
        change.where = edit->objectName();
        change.oldText = shown;
        change.newText = texts[size_t(below(m_rng, int(texts.size())))];
        const QString newText = change.newText;
        const ControlRef ref = refOf(edit);
        change.apply = onControl<Edit>(ref, [newText](Edit* e) { typeText(e, newText); });
        change.undo = onControl<Edit>(ref, [shown](Edit* e) { typeText(e, shown); });
        change.shown = shownBy<Edit>(ref, [](const Edit* e) { return e->text(); });
        return change;
    }

    // A cell chosen as a click chooses it, then changed as the grid lets a user change it: an
    // item of the drop-down it opens, a text another row of its column shows, or a mark toggled
    // by a double click.
    std::optional<Change> cellChange(StringGrid* grid) {
        const int cols = grid->colCount() - grid->fixedCols();
        const int rows = grid->rowCount() - grid->fixedRows();
        if (cols <= 0 || rows <= 0) return std::nullopt;
        const int col = grid->fixedCols() + below(m_rng, cols);
        // Often a row changed before (a row's fields work together), or one of the first rows
        // (the records a small switch uses).
        int row = grid->fixedRows() + below(m_rng, below(m_rng, 2) ? std::min(rows, 12) : rows);
        if (const auto used = m_rows.find(grid); used != m_rows.end() && below(m_rng, 2))
            row = used->second;
        // A zero-width column is hidden from the user, so no change is made there.
        if (grid->colWidth(col) == 0) return std::nullopt;
        const ControlRef ref = refOf(grid);
        const auto choose =
            onControl<StringGrid>(ref, [col, row](StringGrid* g) { chooseCell(g, col, row); });
        // The cell is chosen now so that its drop-down or editor state can be read. The same
        // closure becomes prepare, and runStep runs it again before each step.
        chooseWhileDrawing(m_holder, choose);
        // The grid may not let the selection land on this cell; the change is refused then.
        if (grid->col() != col || grid->row() != row) return std::nullopt;
        const QString shown = grid->cell(col, row);
        Change change;
        change.where = cellName(grid, col, row);
        change.oldText = shown;
        change.prepare = choose;
        change.shown =
            shownBy<StringGrid>(ref, [col, row](const StringGrid* g) { return g->cell(col, row); });
        // When choosing the cell opens a drop-down, the old text must be one of its items;
        // otherwise undo could not choose it back. Apply and undo find the open drop-down again
        // each time and do nothing when none is open.
        if (ComboBox* dropDown = openDropDown(grid)) {
            const std::vector<int> items = otherItems(dropDown, shown);
            if (shown.isEmpty() || items.empty() || ComboIndexOfText(dropDown, shown) < 0)
                return std::nullopt;
            const int item = items[size_t(below(m_rng, int(items.size())))];
            change.newText = dropDown->itemText(item);
            change.apply = onControl<StringGrid>(ref, [item](StringGrid* g) {
                if (ComboBox* open = openDropDown(g)) chooseComboItem(open, item);
            });
            change.undo = onControl<StringGrid>(ref, [shown](StringGrid* g) {
                if (ComboBox* open = openDropDown(g)) chooseText(open, shown);
            });
            return change;
        }
        // A cell may change what its row shows beside it.
        for (int other = 0; other < grid->colCount(); ++other)
            if (other != col) change.mayChange << cellName(grid, other, row);
        // The candidates are this column's texts, the row labels of column 0 when the cell is
        // empty, and the pooled texts. The std::set removes duplicates and sorts them, so the draw
        // depends only on the set's contents and not on row order.
        if (grid->editing()) {
            // An empty cell shows a value where the column shows values on other images (a
            // column Refresh always leaves empty is one to type into); it may take a row's label
            // too: the numbers a column of destinations names.
            const auto pooled = m_pool.find(columnName(grid, col));
            if (shown.isEmpty() &&
                (pooled == m_pool.end() || m_emptyKeeps.count(grid->objectName())))
                return std::nullopt;
            std::set<QString> column;
            for (int other = grid->fixedRows(); other < grid->rowCount(); ++other) {
                column.insert(grid->cell(col, other));
                if (shown.isEmpty()) column.insert(grid->cell(0, other));
            }
            if (pooled != m_pool.end()) column.insert(pooled->second.begin(), pooled->second.end());
            std::vector<QString> texts;
            for (const QString& text : column)
                if (!text.isEmpty() && text != shown) texts.push_back(text);
            if (texts.empty()) return std::nullopt;
            change.newText = texts[size_t(below(m_rng, int(texts.size())))];
            const QString newText = change.newText;
            change.apply =
                onControl<StringGrid>(ref, [newText](StringGrid* g) { typeIntoCell(g, newText); });
            change.undo =
                onControl<StringGrid>(ref, [shown](StringGrid* g) { typeIntoCell(g, shown); });
            return change;
        }
        // A grid of marks: the double click's effect is seen only when it is made.
        change.toggle = true;
        // The same double click serves as both apply and undo, since it toggles the mark. newText
        // stays empty, so runStep records whatever the cell shows after the click.
        change.apply = change.undo =
            onControl<StringGrid>(ref, [col, row](StringGrid* g) { doubleClickCell(g, col, row); });
        return change;
    }

    // The " V" suffix marks a checked item, so oldText, newText and shown compare the item's text
    // and its mark together. The toggle goes through QListWidget::item, because CheckListBox::item
    // returns the item's text.
    std::optional<Change> tickChange(CheckListBox* checks) {
        if (checks->itemCount() == 0) return std::nullopt;
        const int item = below(m_rng, checks->itemCount());
        Change change;
        change.where = checks->objectName() + QStringLiteral("[%1]").arg(item);
        change.oldText = checks->item(item) + (checks->checked(item) ? " V" : "");
        change.newText = checks->item(item) + (checks->checked(item) ? "" : " V");
        const ControlRef ref = refOf(checks);
        change.apply = change.undo = onControl<CheckListBox>(ref, [item](CheckListBox* c) {
            QListWidgetItem* it = c->QListWidget::item(item);
            it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        });
        change.shown = shownBy<CheckListBox>(ref, [item](const CheckListBox* c) {
            return c->item(item) + (c->checked(item) ? " V" : "");
        });
        return change;
    }

    ControlRef refOf(const QWidget* control) const { return ControlRef(m_holder, control); }

    ScreenHolder m_holder;
    ProgrammingScreen* m_screen;
    Rng& m_rng;
    const TextPool& m_pool;
    // Field names that must not be changed, taken from the caller.
    const std::set<QString>& m_excluded;
    const std::set<QString>& m_emptyKeeps;   // grids whose empty cell keeps what is stored
    std::map<const StringGrid*, int> m_rows; // the row each grid's change chose
};

} // namespace

// Every call uses a fresh maker, so nothing carries over from an earlier draw.
std::vector<Change> makeChanges(const ScreenHolder& screen, Rng& rng, const TextPool& pool,
                                const std::set<QString>& excluded,
                                const std::set<QString>& emptyKeeps, int count) {
    return ChangeMaker(screen, rng, pool, excluded, emptyKeeps).make(count);
}

// Wraps the screen in a new holder of its own, so only the closures made here share it.
std::vector<Change> makeChanges(ProgrammingScreen* screen, Rng& rng, const TextPool& pool,
                                const std::set<QString>& excluded,
                                const std::set<QString>& emptyKeeps, int count) {
    return makeChanges(holdScreen(screen), rng, pool, excluded, emptyKeeps, count);
}

// With an expected text, the field must show exactly that text after the step. Without one, it
// must show something other than oldText, and whatever it shows becomes newText. For example, a
// check box step with no expected text goes from "not checked" to "checked", and newText becomes
// "checked". Every other entry that changed must be in mayChange, and each changed entry is added
// once to touched. On failure, why says what went wrong.
bool runStep(ProgrammingScreen* screen, Change& change, const std::function<void()>& step,
             const std::optional<QString>& expected, QStringList& touched, std::string& why) {
    // The cell is chosen again first, so a grid step acts on its own cell whatever was selected
    // before.
    if (change.prepare) change.prepare();
    const ShownControls before = shownControls(screen);
    step();
    if (!screen) {
        why = "the screen closed";
        return false;
    }
    const QString shown = change.shown();
    if (expected ? shown != *expected : shown == change.oldText) {
        why = change.where.toStdString() + " shows \"" + shortText(shown).toStdString() + "\"";
        return false;
    }
    if (!expected) change.newText = shown;
    for (const QString& entry : changedEntries(before, shownControls(screen))) {
        if (entry != change.where && !change.mayChange.contains(entry)) {
            why = change.where.toStdString() + " changed " + entry.toStdString() + " too";
            return false;
        }
        if (!touched.contains(entry)) touched << entry;
    }
    return true;
}

ProgrammingScreen* openOn(TestShell& shell, const SweepCase& c, const Bytes& image,
                          const RecordChoice& record) {
    loadFileImage(image);
    return openOnLoaded(shell, c, record);
}

// The record is named before Refresh and the rows are chosen after it, so the screen shows the
// chosen record before any change is drawn. The info memo is cleared before the screen opens. A
// null result means the menu did not open the screen.
ProgrammingScreen* openOnLoaded(TestShell& shell, const SweepCase& c, const RecordChoice& record) {
    registerScreens();
    shell.main->InfoMemo->clearLines();
    ProgrammingScreen* screen = openScreenByMenu(shell, c.code);
    if (!screen) return nullptr;
    nameRecord(*screen, record);
    screen->RefreshBtnClick();
    chooseRows(*screen);
    return screen;
}

// Texts are gathered from three views: the sample database, the sample database with another
// record chosen, and a sweep image made from the base seed. Edits are pooled under their names and
// grid cells under their column keys; empty texts are skipped and the sets drop duplicates. The
// QPointer turns into null if the screen goes away while it opens, and the loop then reads
// nothing.
TextPool harvestTexts(TestShell& shell, const SweepCase& c, uint32_t base) {
    TextPool pool;
    const struct {
        Bytes image;
        RecordChoice record;
    } sources[] = {{sampleDbBytes(c.edition), {}},
                   {sampleDbBytes(c.edition), {3, 2, 1}},
                   {sweepImage(c.edition, roundSeed(base, -1, c)), {}}};
    for (const auto& source : sources) {
        QPointer<ProgrammingScreen> screen = openOn(shell, c, source.image, source.record);
        for (QWidget* w : screen ? screen->findChildren<QWidget*>() : QList<QWidget*>()) {
            if (auto* edit = dynamic_cast<Edit*>(w); edit && !edit->text().isEmpty())
                pool[edit->objectName()].insert(edit->text());
            if (auto* grid = dynamic_cast<StringGrid*>(w))
                for (int col = grid->fixedCols(); col < grid->colCount(); ++col)
                    for (int row = grid->fixedRows(); row < grid->rowCount(); ++row)
                        if (!grid->cell(col, row).isEmpty())
                            pool[columnName(grid, col)].insert(grid->cell(col, row));
        }
        closeScreen(screen);
    }
    return pool;
}

// Each sweep edition is split into kEditParts parts, so the parts of one edition can run apart.
std::vector<EditPart> editParts() {
    std::vector<EditPart> parts;
    for (const Edition edition : sweepEditions())
        for (int part = 0; part < kEditParts; ++part)
            parts.push_back({edition, part});
    return parts;
}

std::string editPartName(const EditPart& part) {
    return std::string(editionName(part.edition)) + "_part" + std::to_string(part.part);
}

// The case's position within its part, i / kEditParts, is tested against a residue drawn from a
// hash of the variable's name. Different variables therefore sample different screens, and each
// run samples the same ones. For example, with every set to 3 and the hash giving 1 modulo 3, a
// part runs its cases at positions 1, 4, 7 and so on. With every set to 1, all cases run.
bool everyNthScreen(size_t index, const char* everyVariable) {
    const size_t every = std::max<size_t>(envNumber(everyVariable, 1), 1);
    uint32_t hash = 2166136261u; // FNV-1a: the same on every machine
    for (const char* c = everyVariable; *c; ++c)
        hash = (hash ^ uint8_t(*c)) * 16777619u;
    return (index / kEditParts) % every == hash % every;
}

// Cases are dealt to parts in turn: part p runs cases p, p + kEditParts, and so on. A nonzero
// QVT_SWEEP_SCREEN runs only that screen code and skips the every-nth sampling. Dialogs are
// answered yes so that they do not block the run.
void runPart(const EditPart& part, const char* everyVariable,
             const std::function<void(TestShell&, const SweepCase&, uint32_t base)>& run) {
    const uint32_t base = envNumber("QVT_SWEEP_SEED", 1);
    const int only = int(envNumber("QVT_SWEEP_SCREEN", 0));
    const std::vector<SweepCase> cases = sweepCases(part.edition);
    keepImagesInHeap();
    sampleDbBytes(part.edition); // made before the shell: making it resets the session
    TestShell shell(part.edition);
    answerYes(shell.dialogs);
    for (size_t i = size_t(part.part); i < cases.size(); i += kEditParts) {
        const SweepCase& c = cases[i];
        if (only ? c.code != only : !everyNthScreen(i, everyVariable)) continue;
        run(shell, c, base);
    }
}

// A non-empty QVT_SWEEP_ROUND runs that single round; otherwise rounds 0 to rounds - 1 all run.
std::vector<int> roundsToRun(int rounds) {
    if (const char* only = std::getenv("QVT_SWEEP_ROUND"); only && *only)
        return {int(envNumber("QVT_SWEEP_ROUND", 0))};
    std::vector<int> all;
    for (int round = 0; round < rounds; ++round)
        all.push_back(round);
    return all;
}

// Gives one ", N skipped (why)" piece per reason, in the map's order of reason texts, and an empty
// string when nothing was skipped.
std::string skippedRounds(const std::map<std::string, int>& skipped) {
    std::string listed;
    for (const auto& [why, count] : skipped)
        listed += ", " + std::to_string(count) + " skipped (" + why + ")";
    return listed;
}

namespace {

// What the numbers a tool takes name.
enum class Numbers { Stations, CoLines, Indexes };

// A list or range tool of a screen, as a user works it: the list's kind box ticked where it is
// not, a list right-pressed (and a pop-up entry chosen) or a button clicked to open its panel, a
// way chosen, the numbers typed into its edits or dragged onto the list, its other choices made,
// the button that adds or writes clicked, the panel closed.
struct Tool {
    int code;
    const char* what;
    const char* target = nullptr;   // the list it fills or selects in; "A|B": one of those that
                                    // takes input, or whose kind box does
    const char* kindBox = nullptr;  // "A|B": the box of each target under which its list takes
                                    // members
    const char* menuItem = nullptr; // the pop-up entry chosen on the list
    bool press = false;             // the list right-pressed, which opens the panel
    const char* opener = nullptr;   // the button that opens the panel
    const char* way = nullptr;      // the radio button choosing this way
    const char* start = nullptr;    // the edit of a number or a range's first number
    const char* end = nullptr;      // the edit of a range's last number
    const char* choices = nullptr;  // "A|B": combo boxes given an item, edits a digit
    const char* button = nullptr;   // the button that adds or writes
    const char* close = nullptr;    // the button that closes the panel
    Numbers numbers = Numbers::Stations;
    bool drop = false; // the numbers are dragged from a list view onto the target
};

// clang-format off
const Tool kTools[] = {
    {.code = 303, .what = "Station Assign", .target = "ListBox1|ListBox2|ListBox3|ListBox5|ListBox4",
     .kindBox = "CheckBox_Day_Station|CheckBox_Night_Station|CheckBox_Weekend_Station|"
                "CheckBox_Lunch_Station|CheckBox_Ondemand_Station",
     .menuItem = "StationAssign1", .start = "Edit_StnStart", .end = "Edit_StnEnd",
     .choices = "ComboBox1", .button = "Button1", .close = "Button2"},
    {.code = 303, .what = "Range Update", .opener = "CO_RangeBtn", .start = "Edit_Start",
     .end = "Edit_End", .button = "RangeUpdate", .close = "RangeClose",
     .numbers = Numbers::CoLines},
    {.code = 501, .what = "Add Station, one station", .target = "ListView1",
     .menuItem = "ViewStationList1", .way = "RadioButton1", .start = "Edit1", .choices = "Edit2",
     .button = "Button1", .close = "Button2"},
    {.code = 501, .what = "Add Station, a range", .target = "ListView1",
     .menuItem = "ViewStationList1", .way = "RadioButton2", .start = "Edit_StnStart",
     .end = "Edit_StnEnd", .choices = "Edit2", .button = "Button1", .close = "Button2"},
    {.code = 204, .what = "Update Tool", .start = "Edit_Stn1", .end = "Edit_Stn2",
     .choices = "ComboBox_Day|ComboBox_Night", .button = "RangeUpdate"},
    {.code = 2123, .what = "STA Selection", .target = "ListView", .press = true,
     .start = "Edit_Start_STA", .end = "Edit_End_STA", .button = "CloseBtn"},
    {.code = 803, .what = "CO Selection", .target = "ListView_CO_Line", .press = true,
     .start = "Edit_Start_Co", .end = "Edit_End_Co", .button = "CloseBtn",
     .numbers = Numbers::CoLines},
    {.code = 4187, .what = "CO Selection", .target = "ListView_CO_Line", .press = true,
     .start = "Edit_Start_Co", .end = "Edit_End_Co", .button = "CloseBtn",
     .numbers = Numbers::CoLines},
    {.code = 12301, .what = "Station Selection", .target = "ListView", .press = true,
     .start = "Edit_Start_Sta", .end = "Edit_End_Sta", .button = "OkBtn", .close = "CloseBtn"},
    {.code = 3147, .what = "All Update", .start = "Edit_Co_Start", .end = "Edit_Co_End",
     .button = "Button_Allupdate", .numbers = Numbers::CoLines},
    {.code = 13383, .what = "Range Update", .opener = "Button1", .start = "Edit1", .end = "Edit2",
     .button = "CP_btn_rangeupdate", .close = "Button3", .numbers = Numbers::Indexes},
    {.code = 4185, .what = "CO Range", .opener = "CoRangeBtn", .start = "Edit_Start_Co",
     .end = "Edit_End_Co", .button = "Button1", .close = "Button2", .numbers = Numbers::CoLines},
    {.code = 712, .what = "stations dropped", .target = "ListView", .drop = true},
    {.code = 712, .what = "Station Update", .target = "ListView", .button = "StationUpdate1",
     .drop = true},
    {.code = 4183, .what = "stations dropped", .target = "ListView", .drop = true},
    {.code = 4183, .what = "Station Update", .target = "ListView", .button = "StationUpdate1",
     .drop = true},
    {.code = 3292, .what = "stations dropped", .target = "ListView", .drop = true},
    {.code = 3292, .what = "Station Update", .target = "ListView", .button = "StationUpdate1",
     .drop = true},
    {.code = 302, .what = "All Update", .target = "ListView1", .button = "Button1",
     .numbers = Numbers::CoLines, .drop = true},
    {.code = 202, .what = "Update All", .target = "ListView1", .button = "UpdateAllBtn",
     .drop = true},
};
// clang-format on

template <typename T> T* named(const ScreenHolder& screen, const QString& name) {
    // Only the first child with this name is found. The result is null when the screen is gone,
    // the name is missing or the widget is not a T.
    const ProgrammingScreen* form = screen->screen;
    return form ? dynamic_cast<T*>(form->findChild<QWidget*>(name)) : nullptr;
}

// Splits an "A|B" field of a Tool; a null field gives an empty list.
QStringList names(const char* alternatives) {
    return alternatives ? QString::fromLatin1(alternatives).split(QLatin1Char('|')) : QStringList();
}

// What a list shows, a line per item with its selection: what a tool changes.
QString listShown(const QWidget* w) {
    // Any widget that is neither a ListView nor a ListBox shows an empty string.
    QStringList lines;
    if (auto* view = dynamic_cast<const ListView*>(w))
        for (int i = 0; i < view->count(); ++i)
            lines << view->caption(i) + (view->isSelected(i) ? QStringLiteral(" *") : QString());
    else if (auto* box = dynamic_cast<const ListBox*>(w))
        for (int i = 0; i < box->itemCount(); ++i)
            lines << box->item(i) + (box->selected(i) ? QStringLiteral(" *") : QString());
    return lines.join(QLatin1Char('|'));
}

// A right mouse press on a list, on its first selected item (its first item when none is).
void rightPress(QWidget* list) {
    // A ListView with nothing selected reports a negative index, which is raised to 0. For a
    // ListBox, the loop runs from the last item down, so row ends on the lowest selected index, or
    // 0 when none is selected. When that row does not exist, the press goes to point (5, 5).
    QAbstractItemView* view = nullptr;
    int row = 0;
    if (auto* listView = dynamic_cast<ListView*>(list)) {
        view = listView->view();
        row = std::max(listView->selected(), 0);
    } else if (auto* box = dynamic_cast<ListBox*>(list)) {
        view = box;
        for (int i = box->itemCount() - 1; i >= 0; --i)
            if (box->selected(i)) row = i;
    }
    if (!view) return;
    const QModelIndex index = view->model()->index(row, 0);
    const QPoint at = index.isValid() ? view->visualRect(index).center() : QPoint(5, 5);
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at);
}

void clickButton(const ScreenHolder& screen, const char* name) {
    // A null name, a missing button, a hidden button and a disabled button are all skipped. This
    // lets the Tool fields that are not set be passed in directly.
    if (!name) return;
    if (auto* button = named<QAbstractButton>(screen, QString::fromLatin1(name));
        button && button->isVisible() && button->isEnabled())
        button->click();
}

// The numbers a user types or drags: a station's number (often one of the first dozen), a range
// of a few, one running past the edition's last station or line, numbers that name nothing.
class NumberMaker {
public:
    NumberMaker(Rng& rng, Numbers numbers) : m_rng(rng), m_numbers(numbers) {}

    QString one() {
        // Line and index numbers run from 0 to last() + 2, so they include 0 and two numbers past
        // the end. Four times in five a station number is the real number of a port; otherwise it
        // is random digits.
        if (m_numbers != Numbers::Stations) return QString::number(below(m_rng, last() + 3));
        return below(m_rng, 5) ? station(port()) : digits();
    }

    std::pair<QString, QString> range() {
        // Five cases, each drawn with equal chance.
        switch (below(m_rng, 5)) {
        case 0: { // one number
            const QString n = one();
            return {n, n};
        }
        case 1: { // a few
            // A line or index range starts between 1 and last() and ends up to five higher, which
            // may pass the last. A station range ends at most at the last station's port.
            if (m_numbers != Numbers::Stations) {
                const int first = 1 + below(m_rng, last());
                return {QString::number(first), QString::number(first + below(m_rng, 6))};
            }
            const int first = port();
            return {station(first), station(std::min(first + below(m_rng, 6), NO_OF_STNS()))};
        }
        case 2: { // past the last
            // The end is always past the last number. For example, with 8 CO lines the start is
            // "1" and the end runs from 9 to 28. A station text that DecimalValue cannot read
            // counts as 1.
            const QString first =
                m_numbers == Numbers::Stations ? station(port()) : QString::number(1);
            const std::optional<int> value = DecimalValue(first);
            return {first, QString::number(value.value_or(1) + last() + below(m_rng, 20))};
        }
        case 3: // the end before the start
            // The start runs from 5 to 9 and the end from 1 to 4, so the end always comes before
            // the start.
            return {QString::number(5 + below(m_rng, 5)), QString::number(1 + below(m_rng, 4))};
        default: // naming nothing, or one end only
            return {below(m_rng, 2) ? digits() : one(), digits()};
        }
    }

    // A few numbers to drag: stations' numbers, an empty number, digits.
    QStringList some() {
        QStringList numbers;
        // One to four numbers are drawn, and each is kEmptyNumber one time in eight.
        for (int i = 1 + below(m_rng, 4); i > 0; --i)
            numbers << (below(m_rng, 8) == 0 ? kEmptyNumber : one());
        return numbers;
    }

private:
    // Indexes have no count taken from the edition, so 40 is used.
    int last() const {
        switch (m_numbers) {
        case Numbers::Stations:
            return NO_OF_STNS();
        case Numbers::CoLines:
            return NO_OF_COLS();
        case Numbers::Indexes:
            break;
        }
        return 40;
    }
    // Half the time the port is among the first twelve, or fewer when the edition has fewer
    // stations.
    int port() {
        return 1 + below(m_rng, below(m_rng, 2) ? std::min(NO_OF_STNS(), 12) : NO_OF_STNS());
    }
    static QString station(int port) {
        return QString::fromStdString(number_code_to_text(get_stn_logical_no(port)));
    }
    // One to four random decimal digits, which may begin with 0.
    QString digits() {
        QString text;
        for (int i = 1 + below(m_rng, 4); i > 0; --i)
            text += QChar('0' + below(m_rng, 10));
        return text;
    }

    Rng& m_rng;
    Numbers m_numbers;
};

bool takesInput(const ScreenHolder& screen, const QString& name) {
    const QWidget* w = named<QWidget>(screen, name);
    return w && usable(w, screen->screen);
}

// Builds the tool's Change, or refuses it when the screen cannot take its input. All random draws
// happen here, so apply replays the same input every time it runs.
std::optional<Change> toolChange(const ScreenHolder& screen, const Tool& tool, Rng& rng) {
    // The lists that take input, or whose kind box does, each with its box. Where some take
    // input only once their box is ticked, half the time one of those: a record of another kind
    // made a list.
    std::vector<std::pair<QString, QString>> targets;
    std::vector<std::pair<QString, QString>> unticked;
    const QStringList lists = names(tool.target);
    const QStringList boxes = names(tool.kindBox);
    for (qsizetype i = 0; i < lists.size(); ++i) {
        const QString box = i < boxes.size() ? boxes[i] : QString();
        if (takesInput(screen, lists[i]))
            targets.emplace_back(lists[i], box);
        else if (!box.isEmpty() && takesInput(screen, box))
            unticked.emplace_back(lists[i], box);
    }
    // With no unticked lists, only the ready ones are used. With both kinds, half the time they
    // are pooled together. Otherwise only the unticked lists are used, which includes the case
    // where none is ready.
    if (unticked.empty() || (!targets.empty() && below(rng, 2)))
        targets.insert(targets.end(), unticked.begin(), unticked.end());
    else
        targets = unticked;
    // A tool that works on a list is refused when no list of it is ready.
    if (tool.target && targets.empty()) return std::nullopt;
    QString target;
    QString kindBox;
    if (!targets.empty())
        std::tie(target, kindBox) = targets[size_t(below(rng, int(targets.size())))];
    // The opener must be usable, and a tool with neither opener nor target must have a usable
    // button, or nothing the tool does would reach the screen.
    if (tool.opener && !takesInput(screen, QString::fromLatin1(tool.opener))) return std::nullopt;
    if (!tool.opener && !tool.target && tool.button &&
        !takesInput(screen, QString::fromLatin1(tool.button)))
        return std::nullopt;

    NumberMaker numbers(rng, tool.numbers);
    QString first;
    QString last;
    QStringList dragged;
    if (tool.drop)
        dragged = numbers.some();
    else if (tool.end)
        std::tie(first, last) = numbers.range();
    else
        first = numbers.one();
    // A choice for each combo box and digit edit, drawn now so that the tool runs alike again.
    std::vector<int> choices;
    // One value is drawn per named choice, even for a control that later turns out missing or
    // unusable. The number of draws therefore depends only on the table, and the value at each
    // index stays with its choice name.
    for (int i = int(names(tool.choices).size()); i > 0; --i)
        choices.push_back(int(rng() % 1000));

    Change change;
    change.tool = true;
    change.selects = tool.press;
    change.startsOn = kindBox;
    // For example "ListView1 (Add Station, a range)", or "(Range Update)" for a tool without a
    // list.
    change.where = (target.isEmpty() ? QString() : target + QLatin1Char(' ')) +
                   QStringLiteral("(%1)").arg(QString::fromLatin1(tool.what));
    // A drop gives numbers joined by commas, a range gives start-end such as "5-2", and any other
    // tool gives the one number.
    change.newText = tool.drop  ? dragged.join(QLatin1Char(','))
                     : tool.end ? first + QLatin1Char('-') + last
                                : first;
    change.shown = [screen, target] {
        const QWidget* list = target.isEmpty() ? nullptr : named<QWidget>(screen, target);
        return list ? listShown(list) : QString();
    };
    change.oldText = change.shown();
    // The kind box is ticked first so that the target list takes members. Then come the right
    // press and pop-up entry, the opener, the way, the numbers, the choices, and finally the
    // button that writes and the one that closes, in the order a user works the panel.
    change.apply = [screen, tool, target, kindBox, first, last, dragged, choices] {
        if (auto* box = kindBox.isEmpty() ? nullptr : named<CheckBox>(screen, kindBox);
            box && !box->checked())
            box->click();
        QWidget* list = target.isEmpty() ? nullptr : named<QWidget>(screen, target);
        // A drop builds a temporary multi-select list with every dragged number selected, and
        // drags it onto the target at (5, 5). It then clicks the tool's button, if it has one, and
        // stops.
        if (tool.drop) {
            auto* control = dynamic_cast<ControlBase*>(list);
            if (!control) return;
            ListView source(nullptr, QStringLiteral("DraggedFrom"));
            source.setMultiSelect(true);
            for (const QString& number : dragged)
                source.addItem(number);
            for (int i = 0; i < source.count(); ++i)
                source.setSelected(i, true);
            dragListViewItems(&source, control, QPoint(5, 5));
            clickButton(screen, tool.button);
            return;
        }
        if (list && (tool.press || tool.menuItem)) rightPress(list);
        if (tool.menuItem)
            if (const ProgrammingScreen* form = screen->screen)
                if (auto* item = form->findChild<MenuItem*>(QString::fromLatin1(tool.menuItem)))
                    item->click();
        clickButton(screen, tool.opener);
        clickButton(screen, tool.way);
        if (auto* edit =
                tool.start ? named<Edit>(screen, QString::fromLatin1(tool.start)) : nullptr)
            typeText(edit, first);
        if (auto* edit = tool.end ? named<Edit>(screen, QString::fromLatin1(tool.end)) : nullptr)
            typeText(edit, last);
        const QStringList choiceNames = names(tool.choices);
        // A combo box gets the item at the drawn value modulo its item count, and a digit edit
        // gets the drawn value modulo 10; a missing or unusable control is skipped.
        for (int i = 0; i < choiceNames.size(); ++i) {
            QWidget* w = named<QWidget>(screen, choiceNames[i]);
            if (!w || !usable(w, screen->screen)) continue;
            if (auto* combo = dynamic_cast<ComboBox*>(w); combo && combo->itemCount() > 0)
                chooseComboItem(combo, choices[size_t(i)] % combo->itemCount());
            else if (auto* edit = dynamic_cast<Edit*>(w))
                typeText(edit, QString::number(choices[size_t(i)] % 10));
        }
        clickButton(screen, tool.button);
        clickButton(screen, tool.close);
    };
    return change;
}

} // namespace

bool hasTools(int code) {
    return std::any_of(std::begin(kTools), std::end(kTools),
                       [code](const Tool& tool) { return tool.code == code; });
}

// Gathers the way, start and end controls of every tool on this screen, then every choice control.
std::set<QString> toolControls(int code) {
    std::set<QString> controls;
    for (const Tool& tool : kTools)
        if (tool.code == code)
            for (const char* name : {tool.way, tool.start, tool.end})
                if (name) controls.insert(QString::fromLatin1(name));
    for (const Tool& tool : kTools)
        if (tool.code == code)
            for (const QString& name : names(tool.choices))
                controls.insert(name);
    return controls;
}

// The screen's tools are tried in shuffled order, and the first one that yields a change is used;
// when every tool is refused, nothing is returned.
std::optional<Change> makeToolChange(const ScreenHolder& screen, int code, Rng& rng) {
    std::vector<const Tool*> tools;
    for (const Tool& tool : kTools)
        if (tool.code == code) tools.push_back(&tool);
    std::shuffle(tools.begin(), tools.end(), rng);
    for (const Tool* tool : tools)
        if (std::optional<Change> change = toolChange(screen, *tool, rng)) return change;
    return std::nullopt;
}
