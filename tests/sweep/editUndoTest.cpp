// Every screen of every edition, edited and put back as a user would: Refresh; one to three
// controls changed to other valid values (another item of the same list, the toggled box, a text
// the same grid column shows in another row or on another image, another record's text); Update
// must log "Update OK" and the screen show the changes; the controls put back to what they
// showed; Update must log "Update OK"; a Refresh must show what was on screen. A field written
// because it was changed may be written with what its getter repairs, so the same changes run a
// second time, and then the image must be byte for byte what the first time left. Rounds
// alternate between the edition's sample DB file and seeded random images; a choice the screen
// refuses, or one that changes more than itself, is not this test's: the round picks others.
//
// Environment: QVT_SWEEP_SEED (base seed), QVT_SWEEP_UNDO_ROUNDS (rounds per screen),
// QVT_SWEEP_ROUND (that round only), QVT_SWEEP_SCREEN (that screen code only),
// QVT_SWEEP_UNDO_EVERY (every n-th screen only), QVT_SWEEP_NO_SKIP=1 (the known failures too),
// QVT_SWEEP_VERBOSE (what each screen's rounds did, the rounds skipped and why).
#include "tests/sweep/sweepHarness.h"
#include "tests/sweep/writeSet.h"

#include "builds/screenList.h"
#include "platform/controls.h"
#include "platform/menus.h"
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

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Screens the property does not hold on yet, skipped unless QVT_SWEEP_NO_SKIP=1; no edition
// means every edition.
struct KnownFailure {
    std::optional<Edition> edition;
    int code;
    const char* reason;
};
const std::vector<KnownFailure> kKnownFailures = {};

// Controls whose choice is an action rather than a value: putting it back does not undo it.
struct NotAValue {
    int code;
    const char* control;
    const char* reason;
};
const NotAValue kNotValues[] = {
    {102, "c1", "choosing a plan type applies its default numbers and rebuilds the DID table"},
    {12301, "ComboBox_Station_Type", "a room made a service station and back is reset"},
};

// Grids whose empty cell keeps what is stored, as the screen specifies: a value typed into a cell
// shown empty cannot be put back by emptying it, so such cells are not edited.
struct EmptyKeeps {
    int code;
    const char* control;
};
const EmptyKeeps kEmptyKeeps[] = {
    {416, "StringGrid_Timer"}, // a stored value outside the shown range shows empty
};

std::set<QString> emptyKeepingGrids(const SweepCase& c) {
    std::set<QString> grids;
    for (const EmptyKeeps& entry : kEmptyKeeps)
        if (entry.code == c.code) grids.insert(QString::fromLatin1(entry.control));
    return grids;
}

std::set<QString> notValues(const SweepCase& c) {
    std::set<QString> controls;
    for (const NotAValue& entry : kNotValues)
        if (entry.code == c.code) controls.insert(QString::fromLatin1(entry.control));
    return controls;
}

const KnownFailure* knownFailure(const SweepCase& c) {
    for (const KnownFailure& known : kKnownFailures)
        if (known.code == c.code && (!known.edition || *known.edition == c.edition)) return &known;
    return nullptr;
}

// One change of a control as a user makes it, and its putting back.
struct Change {
    QString where;         // the control, with the cell of a grid
    QStringList mayChange; // the shown entries the change may alter (its own and partners')
    QString oldText;
    QString newText;
    bool toggle = false;           // a mark toggled: its new text is seen once it is made
    std::function<void()> prepare; // what a user does first: choosing the cell
    std::function<void()> apply;
    std::function<void()> undo;
    std::function<QString()> shown; // what the control shows now
};

// Texts another record or another image showed, by the edit's name or the grid column's.
using TextPool = std::map<QString, std::set<QString>>;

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

// Items of a combo box a user may choose in place of the one shown.
std::vector<int> otherItems(const ComboBox* combo, const QString& shown) {
    std::vector<int> items;
    for (int i = 0; i < combo->itemCount(); ++i) {
        const QString text = combo->itemText(i);
        if (!text.isEmpty() && text != shown && text != QLatin1String("Reserved"))
            items.push_back(i);
    }
    return items;
}

// Chooses the item showing text, or types it where no item does.
void chooseText(ComboBox* combo, const QString& text) {
    const int item = ComboIndexOfText(combo, text);
    if (item >= 0)
        chooseComboItem(combo, item);
    else if (combo->isEditable())
        typeText(combo->lineEdit(), text);
}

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

    static QString checkMarkOf(bool checked) {
        return checked ? QStringLiteral("checked") : QStringLiteral("not checked");
    }

    // Chooses a cell by a click; a cell already current is left first, so that its drop-down
    // opens again as it does for a user coming back to it.
    static void chooseCell(StringGrid* grid, int col, int row) {
        if (grid->col() == col && grid->row() == row) {
            const int other = row + 1 < grid->rowCount() ? row + 1 : grid->fixedRows();
            if (other != row) selectCell(grid, col, other);
        }
        selectCell(grid, col, row);
    }

    // Types into the current cell through the grid's own editor, ending with Enter.
    static void typeIntoCell(StringGrid* grid, const QString& text) {
        QTest::keyClick(grid, Qt::Key_F2);
        if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            typeText(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
        }
    }

    static void doubleClickCell(StringGrid* grid, int col, int row) {
        const QModelIndex index =
            grid->gridModel()->index(row - grid->fixedRows(), col - grid->gridModel()->fixedCols());
        grid->scrollTo(index);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }

    ProgrammingScreen* m_screen;
    Rng& m_rng;
    const TextPool& m_pool;
    const std::set<QString>& m_excluded;
    const std::set<QString>& m_emptyKeeps;   // grids whose empty cell keeps what is stored
    std::map<const StringGrid*, int> m_rows; // the row each grid's change chose
};

// Runs one step of a change (its apply or undo): the cell chosen first, then the step. Fails
// with why unless the control shows the text expected (any other than the old one where none is
// given: a toggled mark) and no shown entry changed but those the change may change; adds those
// it changed to touched.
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

// What one screen's rounds did, for QVT_SWEEP_VERBOSE.
struct Tally {
    int tested = 0;
    std::map<std::string, int> skipped; // by reason
    int refusedAttempts = 0;
    int otherAttempts = 0;
};

// How a cycle of changes ended.
enum class Cycle { Done, NotTaken, Refused };

// The screens of an edition run in parts, so that the runs spread over the test jobs.
constexpr int kParts = 4;
struct UndoPart {
    Edition edition;
    int part;
};

class EditAndUndo : public ::testing::TestWithParam<UndoPart> {
protected:
    void runScreen(TestShell& shell, const SweepCase& c, uint32_t base);
    // One round: a few attempts, each on the image loaded afresh, until one tests the property.
    void runRound(TestShell& shell, const SweepCase& c, int round, uint32_t base,
                  const TextPool& pool, Tally& tally);
    // The changes made, Update, put back, Update, Refresh. A first cycle may find that a change
    // does not take or is refused (with refusedBack, also when put back); a second one (the same
    // changes again) must not. With expected, the image must be that afterwards. Problems are
    // added to problems.
    Cycle cycle(TestShell& shell, QPointer<ProgrammingScreen>& screen, const SweepCase& c,
                std::vector<Change>& changes, bool first, bool refusedBack, const Bytes* expected,
                std::string& problems, std::string& why);
    // The edits' texts and grid columns of the screen on another record and another image.
    TextPool harvest(TestShell& shell, const SweepCase& c, uint32_t base);
};

// The screen opened on an image, a record named and shown; nullptr when it did not open.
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

TextPool EditAndUndo::harvest(TestShell& shell, const SweepCase& c, uint32_t base) {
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

Cycle EditAndUndo::cycle(TestShell& shell, QPointer<ProgrammingScreen>& screen, const SweepCase& c,
                         std::vector<Change>& changes, bool first, bool refusedBack,
                         const Bytes* expected, std::string& problems, std::string& why) {
    const bool logsResult = declarationOf(c.code)->logsResult;
    auto update = [&] {
        const int line = int(shell.logLines().size());
        screen->updateButton()->click();
        return updateResult(shell, line);
    };
    auto fail = [&](const std::string& what) {
        problems += "\n" + what;
        return Cycle::Done;
    };

    QStringList touched;
    std::optional<ShownControls> before;
    for (Change& change : changes) {
        if (!before) {
            if (change.prepare) change.prepare();
            before = shownControls(screen);
        }
        if (!runStep(screen, change, change.apply,
                     change.toggle && first ? std::nullopt : std::optional(change.newText), touched,
                     why))
            return first ? Cycle::NotTaken : fail("the change took no more: " + why);
    }
    const UpdateResult result = update();
    if (result == UpdateResult::Fail)
        return first ? Cycle::Refused
                     : fail("the first Update refused what it took before; the log:" +
                            listed(logLinesFrom(shell, 0, false)));
    if (result == UpdateResult::None && logsResult)
        fail("the first Update logged no \"Update OK\" or \"Update Fail\"");
    // After "Update OK" the screen shows what the user chose; a screen that shows its rows
    // afresh shows them once the user chooses the first row again.
    if (screen) chooseRows(*screen);
    for (const Change& change : changes)
        if (screen && change.shown() != change.newText)
            fail("after \"Update OK\" " + change.where.toStdString() + " shows \"" +
                 shortText(change.shown()).toStdString() + "\", not the \"" +
                 shortText(change.newText).toStdString() + "\" chosen");
    if (!problems.empty() || !screen) return Cycle::Done;

    for (auto it = changes.rbegin(); it != changes.rend(); ++it)
        if (!runStep(screen, *it, it->undo, it->oldText, touched, why))
            return fail("putting back did not take: " + why);
    if (const std::string differences = shownDifferences(*before, shownControls(screen), touched);
        !differences.empty())
        return fail("putting back did not show again what the screen showed:" + differences);
    const UpdateResult second = update();
    // A random image may show a stored value the screen refuses when it is written back.
    if (second == UpdateResult::Fail && first && refusedBack) return Cycle::Refused;
    if (second != UpdateResult::Ok && (second != UpdateResult::None || logsResult))
        fail("the second Update did not log \"Update OK\"; the log:" +
             listed(logLinesFrom(shell, 0, false)));
    if (expected)
        if (const std::string changed =
                strayBytes(*expected, imageBytes(), WriteSet(expected->size()));
            !changed.empty())
            fail("the image is not what the first cycle left (section, record, offset: old -> "
                 "new):" +
                 changed);
    if (!screen) return fail("the screen closed");
    chooseRows(*screen);
    const ShownControls onScreen = shownControls(screen);
    screen->RefreshBtnClick();
    chooseRows(*screen);
    if (const std::string differences = shownDifferences(onScreen, shownControls(screen));
        !differences.empty())
        fail("Refresh shows other values than the screen showed:" + differences);
    return Cycle::Done;
}

void EditAndUndo::runRound(TestShell& shell, const SweepCase& c, int round, uint32_t base,
                           const TextPool& pool, Tally& tally) {
    const uint32_t seed = roundSeed(base, round, c);
    Rng rng(seed);
    const bool sample = round % 2 == 0;
    const RoundName name{c, round, sample, seed, base};
    const Bytes image = sample ? sampleDbBytes(c.edition) : sweepImage(c.edition, seed);
    // The sample's first dozen stations are its keysets, single-line phones and console.
    const int stations = sample ? std::min(NO_OF_STNS(), 12) : NO_OF_STNS();
    const RecordChoice record{1 + below(rng, stations), 1 + below(rng, 4), below(rng, 3)};
    const bool verbose = std::getenv("QVT_SWEEP_VERBOSE") != nullptr;
    std::set<QString> excluded = notValues(c);
    const std::set<QString> emptyKeeps = emptyKeepingGrids(c);
    auto skip = [&](const std::string& why) { ++tally.skipped[why]; };

    for (int attempt = 0; attempt < 4; ++attempt) {
        QPointer<ProgrammingScreen> screen = openOn(shell, c, image, record);
        if (!screen) {
            ADD_FAILURE() << describe(name) << ": the screen did not open";
            return;
        }
        const size_t firstBox = shell.dialogs.transcript().size();
        if (!screen->updateButton()->isEnabled() || !screen->updateButton()->isVisible()) {
            closeScreen(screen);
            return skip("Update not enabled");
        }
        const Bytes before = imageBytes();
        // A random image may hold what the screen refuses or repairs untouched: not this test's.
        if (!sample) {
            const int line = int(shell.logLines().size());
            screen->updateButton()->click();
            const UpdateResult untouched = updateResult(shell, line);
            if ((untouched != UpdateResult::Ok && declarationOf(c.code)->logsResult) ||
                imageBytes() != before) {
                closeScreen(screen);
                return skip("the untouched Update fails or writes on the random image");
            }
        }
        std::vector<Change> changes =
            ChangeMaker(screen, rng, pool, excluded, emptyKeeps).make(1 + below(rng, 3));
        if (changes.empty()) {
            closeScreen(screen);
            return skip("no control to change");
        }

        // A field written because it was changed is written with what its getter repairs (a
        // stored value the screen shows as another): the first cycle may leave such bytes
        // changed, the second must leave the image exactly as the first left it.
        std::string problems;
        std::string why;
        const Cycle first = cycle(shell, screen, c, changes, true, !sample, nullptr, problems, why);
        std::string repaired;
        if (first == Cycle::Done && problems.empty() && screen) {
            const Bytes normalised = imageBytes();
            repaired = strayBytes(before, normalised, WriteSet(before.size()));
            cycle(shell, screen, c, changes, false, false, &normalised, problems, why);
        }
        std::string input;
        for (const Change& change : changes)
            input += "\n  " + change.where.toStdString() + ": \"" +
                     shortText(change.oldText).toStdString() + "\" -> \"" +
                     shortText(change.newText).toStdString() + "\"";
        const std::string boxes = exceptionBoxes(shell, firstBox);
        if (first != Cycle::Done && boxes.empty()) {
            // A choice the screen refuses, or one that changes more than itself, is not this
            // test's: pick others.
            if (first == Cycle::Refused) {
                ++tally.refusedAttempts;
                why = "refused";
            } else {
                ++tally.otherAttempts;
            }
            bool named = false;
            for (const FieldRefusal& refusal :
                 screen ? screen->refusals() : std::vector<FieldRefusal>{})
                for (const Change& change : changes)
                    if (change.where == refusal.control ||
                        change.where.startsWith(refusal.control + QLatin1Char('['))) {
                        excluded.insert(change.where);
                        named = true;
                    }
            if (!named)
                for (const Change& change : changes)
                    excluded.insert(change.where);
            if (verbose)
                std::printf("%s: attempt %d skipped (%s), changed:%s\n", describe(name).c_str(),
                            attempt, why.c_str(), input.c_str());
            closeScreen(screen);
            continue;
        }
        problems += boxes;
        if (!problems.empty()) {
            const std::string test =
                std::string("Sweep/EditAndUndo.") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
            ADD_FAILURE() << describe(name) << problems << "\nchanged:" << input << "\nrerun: "
                          << rerunCommand("QVT_SWEEP_SEED=" + std::to_string(base) +
                                              " QVT_SWEEP_SCREEN=" + std::to_string(c.code) +
                                              " QVT_SWEEP_ROUND=" + std::to_string(round) +
                                              " QVT_SWEEP_NO_SKIP=1",
                                          test);
        } else if (verbose) {
            std::printf("%s: attempt %d passed, changed:%s\n", describe(name).c_str(), attempt,
                        input.c_str());
            if (!repaired.empty())
                std::printf("  the first cycle wrote repaired values:%s\n", repaired.c_str());
        }
        ++tally.tested;
        closeScreen(screen);
        return;
    }
    skip("every attempt refused or did not take");
}

void EditAndUndo::runScreen(TestShell& shell, const SweepCase& c, uint32_t base) {
    const TextPool pool = harvest(shell, c, base);
    Tally tally;
    const char* only = std::getenv("QVT_SWEEP_ROUND");
    if (only && *only) {
        runRound(shell, c, int(envNumber("QVT_SWEEP_ROUND", 0)), base, pool, tally);
    } else {
        const int rounds = int(envNumber("QVT_SWEEP_UNDO_ROUNDS", 4));
        for (int round = 0; round < rounds; ++round)
            runRound(shell, c, round, base, pool, tally);
    }
    if (std::getenv("QVT_SWEEP_VERBOSE")) {
        std::string skipped;
        for (const auto& [why, count] : tally.skipped)
            skipped += ", " + std::to_string(count) + " skipped (" + why + ")";
        std::printf("%s screen %d: %d rounds tested%s; %d attempts refused, %d did not take\n",
                    editionName(c.edition), c.code, tally.tested, skipped.c_str(),
                    tally.refusedAttempts, tally.otherAttempts);
    }
}

TEST_P(EditAndUndo, ValuesPutBackLeaveTheImageAsItWas) {
    const auto [edition, part] = GetParam();
    const uint32_t base = envNumber("QVT_SWEEP_SEED", 1);
    const int only = int(envNumber("QVT_SWEEP_SCREEN", 0));
    const size_t every = std::max(1u, envNumber("QVT_SWEEP_UNDO_EVERY", 1));
    const bool noSkip = envNumber("QVT_SWEEP_NO_SKIP", 0) != 0;
    const std::vector<SweepCase> cases = sweepCases(edition);
    keepImagesInHeap();
    sampleDbBytes(edition); // made before the shell: making it resets the session
    TestShell shell(edition);
    answerYes(shell.dialogs);
    // Screen i is this part's when i % kParts is the part; of those, every n-th one is run.
    for (size_t i = size_t(part); i < cases.size(); i += kParts) {
        const SweepCase& c = cases[i];
        if (only ? c.code != only : (i / kParts) % every != 0) continue;
        if (const KnownFailure* known = knownFailure(c); known && !noSkip) {
            if (std::getenv("QVT_SWEEP_VERBOSE"))
                std::printf("%s screen %d skipped: %s\n", editionName(edition), c.code,
                            known->reason);
            continue;
        }
        runScreen(shell, c, base);
    }
}

std::vector<UndoPart> undoParts() {
    std::vector<UndoPart> parts;
    for (const Edition edition : sweepEditions())
        for (int part = 0; part < kParts; ++part)
            parts.push_back({edition, part});
    return parts;
}

INSTANTIATE_TEST_SUITE_P(Sweep, EditAndUndo, ::testing::ValuesIn(undoParts()),
                         [](const ::testing::TestParamInfo<UndoPart>& info) {
                             return std::string(editionName(info.param.edition)) + "_part" +
                                    std::to_string(info.param.part);
                         });

} // namespace
