#include "tests/sweep/userChanges.h"

#include "builds/screenList.h"
#include "platform/controls.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

QString columnName(const StringGrid* grid, int col) {
    return grid->objectName() + QStringLiteral("[%1]").arg(col);
}

bool usable(const QWidget* w, const QWidget* form) {
    return w->isVisibleTo(form) && w->isEnabled();
}

bool isRecordControl(const QWidget* w) {
    const auto& names = recordControlNames();
    return std::any_of(names.begin(), names.end(),
                       [w](const char* name) { return w->objectName() == QLatin1String(name); });
}

std::vector<int> otherItems(const ComboBox* combo, const QString& shown) {
    std::vector<int> items;
    for (int i = 0; i < combo->itemCount(); ++i) {
        const QString text = combo->itemText(i);
        if (!text.isEmpty() && text != shown && text != QLatin1String("Reserved"))
            items.push_back(i);
    }
    return items;
}

void chooseText(ComboBox* combo, const QString& text) {
    const int item = ComboIndexOfText(combo, text);
    if (item >= 0)
        chooseComboItem(combo, item);
    else if (combo->isEditable())
        typeText(combo->lineEdit(), text);
}

QString checkMarkOf(bool checked) {
    return checked ? QStringLiteral("checked") : QStringLiteral("not checked");
}

void chooseCell(StringGrid* grid, int col, int row) {
    if (grid->col() == col && grid->row() == row) {
        const int other = row + 1 < grid->rowCount() ? row + 1 : grid->fixedRows();
        if (other != row) selectCell(grid, col, other);
    }
    selectCell(grid, col, row);
}

void typeIntoCell(StringGrid* grid, const QString& text) {
    QTest::keyClick(grid, Qt::Key_F2);
    if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        typeText(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
}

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
    ChangeMaker(ProgrammingScreen* screen, Rng& rng, const TextPool& pool,
                const std::set<QString>& excluded, const std::set<QString>& emptyKeeps)
        : m_screen(screen), m_rng(rng), m_pool(pool), m_excluded(excluded),
          m_emptyKeeps(emptyKeeps) {}

    // Up to count changes, each on another control or cell.
    std::vector<Change> make(int count) {
        std::vector<QWidget*> controls;
        for (QWidget* w : m_screen->findChildren<QWidget*>())
            if (usable(w, m_screen) && !isRecordControl(w) &&
                (dynamic_cast<Edit*>(w) || dynamic_cast<ComboBox*>(w) ||
                 dynamic_cast<CheckBox*>(w) || dynamic_cast<RadioButton*>(w) ||
                 dynamic_cast<SpinEdit*>(w) || dynamic_cast<StringGrid*>(w) ||
                 dynamic_cast<CheckListBox*>(w)))
                controls.push_back(w);
        std::shuffle(controls.begin(), controls.end(), m_rng);
        std::vector<Change> changes;
        for (QWidget* w : controls) {
            if (int(changes.size()) >= count) break;
            // A grid offers many cells: try a few of them.
            const bool isGrid = dynamic_cast<StringGrid*>(w) != nullptr;
            for (int tries = isGrid ? 6 : 1; tries > 0; --tries) {
                std::optional<Change> change = changeOf(w);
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

    std::optional<Change> comboChange(ComboBox* combo) {
        const QString shown = combo->text();
        const std::vector<int> items = otherItems(combo, shown);
        if (shown.isEmpty() || items.empty()) return std::nullopt;
        const int item = items[size_t(below(m_rng, int(items.size())))];
        Change change;
        change.where = combo->objectName();
        change.oldText = shown;
        change.newText = combo->itemText(item);
        change.apply = [combo, item] { chooseComboItem(combo, item); };
        change.undo = [combo, shown] { chooseText(combo, shown); };
        change.shown = [combo] { return combo->text(); };
        return change;
    }

    std::optional<Change> checkChange(CheckBox* check) {
        Change change;
        change.where = check->objectName();
        change.oldText = checkMarkOf(check->checked());
        change.newText = checkMarkOf(!check->checked());
        change.apply = change.undo = [check] { check->click(); };
        change.shown = [check] { return checkMarkOf(check->checked()); };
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
        change.apply = [radio] { radio->click(); };
        change.undo = [checked] { checked->click(); };
        change.shown = [radio] { return checkMarkOf(radio->checked()); };
        return change;
    }

    std::optional<Change> spinChange(SpinEdit* spin) {
        QLineEdit* line = spin->findChild<QLineEdit*>();
        if (!line || spin->text().isEmpty()) return std::nullopt;
        const int value = spin->value() + (spin->value() < spin->maximum() ? 1 : -1);
        if (value < spin->minimum()) return std::nullopt;
        Change change;
        change.where = spin->objectName();
        change.oldText = spin->text();
        change.newText = QString::number(value);
        const QString oldText = change.oldText;
        change.apply = [line, value] { typeText(line, QString::number(value)); };
        change.undo = [line, oldText] { typeText(line, oldText); };
        change.shown = [spin] { return spin->text(); };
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
        change.apply = [edit, newText] { typeText(edit, newText); };
        change.undo = [edit, shown] { typeText(edit, shown); };
        change.shown = [edit] { return edit->text(); };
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
        if (grid->colWidth(col) == 0) return std::nullopt;
        auto choose = [grid, col, row] { chooseCell(grid, col, row); };
        choose();
        if (grid->col() != col || grid->row() != row) return std::nullopt;
        const QString shown = grid->cell(col, row);
        Change change;
        change.where = cellName(grid, col, row);
        change.oldText = shown;
        change.prepare = choose;
        change.shown = [grid, col, row] { return grid->cell(col, row); };
        if (ComboBox* dropDown = openDropDown(grid)) {
            const std::vector<int> items = otherItems(dropDown, shown);
            if (shown.isEmpty() || items.empty() || ComboIndexOfText(dropDown, shown) < 0)
                return std::nullopt;
            const int item = items[size_t(below(m_rng, int(items.size())))];
            change.newText = dropDown->itemText(item);
            change.apply = [grid, item] {
                if (ComboBox* open = openDropDown(grid)) chooseComboItem(open, item);
            };
            change.undo = [grid, shown] {
                if (ComboBox* open = openDropDown(grid)) chooseText(open, shown);
            };
            return change;
        }
        // A cell may change what its row shows beside it.
        for (int other = 0; other < grid->colCount(); ++other)
            if (other != col) change.mayChange << cellName(grid, other, row);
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
            change.apply = [grid, newText] { typeIntoCell(grid, newText); };
            change.undo = [grid, shown] { typeIntoCell(grid, shown); };
            return change;
        }
        // A grid of marks: the double click's effect is seen only when it is made.
        change.toggle = true;
        change.apply = change.undo = [grid, col, row] { doubleClickCell(grid, col, row); };
        return change;
    }

    std::optional<Change> tickChange(CheckListBox* checks) {
        if (checks->itemCount() == 0) return std::nullopt;
        const int item = below(m_rng, checks->itemCount());
        Change change;
        change.where = checks->objectName() + QStringLiteral("[%1]").arg(item);
        change.oldText = checks->item(item) + (checks->checked(item) ? " V" : "");
        change.newText = checks->item(item) + (checks->checked(item) ? "" : " V");
        change.apply = change.undo = [checks, item] {
            QListWidgetItem* it = checks->QListWidget::item(item);
            it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        };
        change.shown = [checks, item] {
            return checks->item(item) + (checks->checked(item) ? " V" : "");
        };
        return change;
    }

    ProgrammingScreen* m_screen;
    Rng& m_rng;
    const TextPool& m_pool;
    const std::set<QString>& m_excluded;
    const std::set<QString>& m_emptyKeeps;   // grids whose empty cell keeps what is stored
    std::map<const StringGrid*, int> m_rows; // the row each grid's change chose
};

} // namespace

std::vector<Change> makeChanges(ProgrammingScreen* screen, Rng& rng, const TextPool& pool,
                                const std::set<QString>& excluded,
                                const std::set<QString>& emptyKeeps, int count) {
    return ChangeMaker(screen, rng, pool, excluded, emptyKeeps).make(count);
}

bool runStep(ProgrammingScreen* screen, Change& change, const std::function<void()>& step,
             const std::optional<QString>& expected, QStringList& touched, std::string& why) {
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
    registerScreens();
    shell.main->InfoMemo->clearLines();
    ProgrammingScreen* screen = openScreenByMenu(shell, c.code);
    if (!screen) return nullptr;
    nameRecord(*screen, record);
    screen->RefreshBtnClick();
    chooseRows(*screen);
    return screen;
}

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

void runPart(const EditPart& part, size_t every,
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
        if (only ? c.code != only : (i / kEditParts) % std::max<size_t>(every, 1) != 0) continue;
        run(shell, c, base);
    }
}

std::vector<int> roundsToRun(int rounds) {
    if (const char* only = std::getenv("QVT_SWEEP_ROUND"); only && *only)
        return {int(envNumber("QVT_SWEEP_ROUND", 0))};
    std::vector<int> all;
    for (int round = 0; round < rounds; ++round)
        all.push_back(round);
    return all;
}

std::string skippedRounds(const std::map<std::string, int>& skipped) {
    std::string listed;
    for (const auto& [why, count] : skipped)
        listed += ", " + std::to_string(count) + " skipped (" + why + ")";
    return listed;
}
