// Every screen's Update under random input: opened on a fixture image as the menu tree opens it,
// every visible control filled with seeded random text, Update pressed; the Update must log its
// result and write nothing outside what the screen declares in tests/sweep/writes/.
#include "tests/sweep/writeSet.h"

#include "builds/screenList.h"
#include "dbimage/dbImage.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "dbimage/stationWorkTable.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "shell/screenOpening.h"
#include "shell/screenRegistry.h"
#include "shell/screenTable.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/fixtures/session.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/userActions.h"
#include "tests/sweep/sweepHarness.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Mostly digits and short texts; sometimes letters, punctuation, spaces, characters outside
// ASCII and long texts.
QString randomText(Rng& rng) {
    static const QString digits = QStringLiteral("0123456789");
    static const QString letters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    static const QString printable =
        QStringLiteral(" !\"#$%&'()*+,-./0123456789:;<=>?@ABCXYZ[\\]^_`abcxyz{|}~ *#.....-");
    static const QString foreign = QStringLiteral(u"\u00e9\u00fc\u00df\u00a0\u20ac\u4e2d\u0416"
                                                  u"\u00ff\u00b0\u2014\u00c0");
    // Fixed texts at and one past the limits of a byte, a 16-bit word and 32 bits, and texts with
    // a leading or trailing blank, a sign, a hex prefix, only dots or a lone symbol.
    static const char* const edges[] = {
        "0",  "-1", "65535", "65536", "255",  "256", "4294967296", "999999999999",
        " 1", "1 ", "+5",    "0x10",  "....", "*",   "#",          "00"};
    // Draws each character from the set independently, with repeats allowed; a length of 0 gives
    // an empty text.
    auto pick = [&](const QString& from, int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += from[below(rng, int(from.size()))];
        return text;
    };
    // kind is a percentage: 0-44 short digits, 45-54 an edge text, 55-67 letters, 68-77 printable
    // ASCII, 78-83 non-ASCII then up to 3 letters, 84-91 a long text, 92-99 the empty text.
    const int kind = below(rng, 100);
    // Three draws in four give 1 to 4 digits, the fourth 1 to 10, so longer numbers still turn up.
    if (kind < 45) return pick(digits, 1 + below(rng, below(rng, 4) ? 4 : 10));
    if (kind < 55) return QString::fromLatin1(edges[below(rng, int(std::size(edges)))]);
    if (kind < 68) return pick(letters, 1 + below(rng, 12));
    if (kind < 78) return pick(printable, 1 + below(rng, 16));
    if (kind < 84) return pick(foreign, 1 + below(rng, 8)) + pick(letters, below(rng, 4));
    // Long texts run from 20 to 399 characters, of digits or printable ASCII with equal chance.
    if (kind < 92) return pick(below(rng, 2) ? digits : printable, 20 + below(rng, 380));
    return {};
}

// Fills the controls of one screen and remembers what went where.
class Filler {
public:
    Filler(Form* form, Rng& rng) : m_form(form), m_rng(rng) {}

    // The hidden widgets are noted before any control is filled, so fillOpenedDropDowns can tell
    // which drop-downs a grid cell's choice brought up.
    void fillAll() {
        const QList<QWidget*> widgets = m_form->findChildren<QWidget*>();
        for (QWidget* w : widgets)
            if (!w->isVisibleTo(m_form)) m_hidden.push_back(w);
        // The widget list is taken once, so controls a fill creates are not filled, and each is
        // held by QPointer because a click or Change handler may delete a later one; deleted ones
        // are skipped.
        std::vector<QPointer<QWidget>> controls(widgets.begin(), widgets.end());
        for (const QPointer<QWidget>& w : controls)
            if (w && usable(w)) fill(w);
    }

    // Puts the number of a random station into the empty edits, as a user names the record to
    // show before a Refresh; the fill keeps them more often than other edits.
    void pick() {
        // The controls carry no meta-object of their own: find them by their C++ type.
        for (QWidget* w : m_form->findChildren<QWidget*>()) {
            auto* edit = dynamic_cast<Edit*>(w);
            // Only usable, writable and empty edits are picked, so an edit the screen already
            // filled keeps its text.
            if (!edit || !usable(edit) || edit->readOnly() || !edit->text().isEmpty()) continue;
            const int port = 1 + below(m_rng, NO_OF_STNS());
            const uint16_t code = get_stn_logical_no(port);
            // A station whose logical number is 0 or 0xFFFF gets no text, and that edit stays
            // empty for the fill.
            if (code == 0 || code == 0xFFFF) continue;
            const QString number = QString::fromStdString(number_code_to_text(code));
            typeText(edit, number);
            m_picked.push_back(edit);
            note(edit, QStringLiteral("picked \"") + number + QLatin1Char('"'));
        }
    }

    const std::vector<std::string>& typed() const { return m_typed; }

private:
    // Visibility is judged relative to the form, so a control counts as visible even when the form
    // itself is not yet shown.
    bool usable(QWidget* w) const { return w->isVisibleTo(m_form) && w->isEnabled(); }

    void note(QWidget* w, const QString& what) {
        m_typed.push_back(w->objectName().toStdString() + ": " + what.toStdString());
    }

    // Leaves a control as it stands now and then, so that Update also meets valid values.
    bool keep() { return below(m_rng, 100) < 15; }

    // Only the first matching type is handled, in this order; a widget of none of these types is
    // left untouched.
    void fill(QWidget* w) {
        if (auto* edit = dynamic_cast<Edit*>(w)) {
            const bool picked = std::find(m_picked.begin(), m_picked.end(), w) != m_picked.end();
            // The checks run in this order, so keep() draws from the generator before the picked
            // test; reordering them changes every later value of a seeded round. A picked edit is
            // overwritten only 0.85 * 0.5, about 42% of the time.
            if (edit->readOnly() || keep() || (picked && below(m_rng, 2))) return;
            const QString text = randomText(m_rng);
            typeText(edit, text);
            note(w, QLatin1Char('"') + shortText(text) + QLatin1Char('"'));
        } else if (auto* spin = dynamic_cast<SpinEdit*>(w)) {
            if (keep()) return;
            // Text goes into the spin box's inner line edit; a spin box without one is left as it
            // is, though keep() has already drawn.
            if (auto* line = spin->findChild<QLineEdit*>()) {
                const QString text = randomText(m_rng);
                typeText(line, text);
                note(w, QLatin1Char('"') + shortText(text) + QLatin1Char('"'));
            }
        } else if (auto* combo = dynamic_cast<ComboBox*>(w)) {
            fillCombo(combo);
        } else if (auto* check = dynamic_cast<CheckBox*>(w)) {
            if (below(m_rng, 2)) {
                check->click();
                note(w, QStringLiteral("clicked"));
            }
        } else if (auto* radio = dynamic_cast<RadioButton*>(w)) {
            // Radio buttons are clicked one time in three, checkboxes one in two.
            if (below(m_rng, 3) == 0) {
                radio->click();
                note(w, QStringLiteral("clicked"));
            }
        } else if (auto* upDown = dynamic_cast<UpDown*>(w)) {
            // Between 0 and 3 steps, all in one direction; zero steps leaves no note.
            const int steps = below(m_rng, 4);
            const auto button = below(m_rng, 2) ? UpDown::Up : UpDown::Down;
            for (int i = 0; i < steps; ++i)
                upDown->step(button);
            if (steps)
                note(w, QString::number(steps) + (button == UpDown::Up ? QStringLiteral(" up")
                                                                       : QStringLiteral(" down")));
        } else if (auto* grid = dynamic_cast<StringGrid*>(w)) {
            fillGrid(grid);
        } else if (auto* list = dynamic_cast<ListView*>(w)) {
            chooseItems(list, list->view(), list->count());
        } else if (auto* checks = dynamic_cast<CheckListBox*>(w)) {
            tick(checks);
        } else if (auto* box = dynamic_cast<ListBox*>(w)) {
            chooseItems(box, box, box->itemCount());
        }
    }

    void fillCombo(ComboBox* combo) {
        if (keep()) return;
        if (combo->isEditable() && below(m_rng, 2)) {
            const QString text = randomText(m_rng);
            typeText(combo->lineEdit(), text);
            note(combo, QLatin1Char('"') + shortText(text) + QLatin1Char('"'));
            return;
        }
        // Item -1 is no choice, which only code makes; an item is chosen from the drop-down as
        // a user chooses it, so that Change fires only when the choice changed.
        const int index = below(m_rng, combo->itemCount() + 1) - 1;
        if (index >= 0)
            chooseComboItem(combo, index);
        else
            combo->setItemIndex(index);
        note(combo, QStringLiteral("item ") + QString::number(index));
    }

    // A few items clicked as a user clicks them, the later ones with Ctrl held.
    void chooseItems(QWidget* control, QAbstractItemView* view, int count) {
        // An empty list or missing view returns before drawing, so it uses up no generator values.
        if (count <= 0 || !view) return;
        const int clicks = below(m_rng, 4);
        QString chosen;
        for (int i = 0; i < clicks; ++i) {
            const int item = below(m_rng, count);
            const QModelIndex index = view->model()->index(item, 0, view->rootIndex());
            view->scrollTo(index);
            const QRect rect = view->visualRect(index);
            // An item still outside the viewport after scrolling has an empty rectangle; it is
            // skipped and not noted.
            if (rect.isEmpty()) continue;
            QTest::mouseClick(view->viewport(), Qt::LeftButton,
                              i ? Qt::ControlModifier : Qt::KeyboardModifiers(), rect.center());
            chosen += QLatin1Char(' ') + QString::number(item);
        }
        if (!chosen.isEmpty()) note(control, QStringLiteral("clicked items") + chosen);
    }

    // Ticks or clears the boxes of a few items as the user's click on a box does.
    void tick(CheckListBox* list) {
        // The same item may be drawn twice, which toggles it back; the state is set directly
        // rather than by a mouse click.
        const int ticks = list->itemCount() ? below(m_rng, 4) : 0;
        QString ticked;
        for (int i = 0; i < ticks; ++i) {
            const int item = below(m_rng, list->itemCount());
            QListWidgetItem* it = list->QListWidget::item(item);
            it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            ticked += QLatin1Char(' ') + QString::number(item);
        }
        if (!ticked.isEmpty()) note(list, QStringLiteral("ticked items") + ticked);
    }

    // A few cells, each chosen as a click would choose it and, where the grid edits its cells,
    // typed into through the grid's own editor. A drop-down the choice opens gets a value too.
    void fillGrid(StringGrid* grid) {
        // Only non-fixed cells are chosen: with colCount 5 and fixedCols 1, cols is 4 and col
        // falls in 1..4.
        const int cols = grid->colCount() - grid->fixedCols();
        const int rows = grid->rowCount() - grid->fixedRows();
        if (cols <= 0 || rows <= 0) return;
        const int cells = below(m_rng, 9);
        for (int i = 0; i < cells; ++i) {
            const int col = grid->fixedCols() + below(m_rng, cols);
            const int row = grid->fixedRows() + below(m_rng, rows);
            // Zero-width columns are hidden from the user, so they get no input.
            if (grid->colWidth(col) == 0) continue;
            grid->setFocus(Qt::OtherFocusReason);
            grid->setCurrentCell(col, row);
            // The grid may refuse to move to the cell; the cell is then skipped.
            if (grid->col() != col || grid->row() != row) continue;
            const QString at = QStringLiteral("[") + QString::number(col) + QLatin1Char(',') +
                               QString::number(row) + QLatin1Char(']');
            fillOpenedDropDowns(grid, at);
            // A cell the grid does not edit is double-clicked half the time; otherwise nothing is
            // done to it.
            if (!grid->editing()) {
                // Grids of marks toggle a cell on a double click.
                const QRect rect = grid->cellRect(col, row);
                if (below(m_rng, 2) || rect.isEmpty()) continue;
                const QPoint centre = grid->viewport()->mapFrom(grid, rect.center());
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
                note(grid, at + QStringLiteral(" double click"));
                continue;
            }
            if (keep()) continue;
            // The model row omits the grid's fixed rows, and the column omits the model's own
            // fixed columns.
            const QModelIndex index = grid->gridModel()->index(
                row - grid->fixedRows(), col - grid->gridModel()->fixedCols());
            grid->edit(index);
            QLineEdit* editor = nullptr;
            // The last visible line edit under the viewport is taken as the cell editor.
            for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
                if (e->isVisible()) editor = e;
            if (!editor) continue;
            const QString text = randomText(m_rng);
            typeText(editor, text);
            // Return commits the typed text to the cell.
            QTest::keyClick(editor, Qt::Key_Return);
            note(grid, at + QStringLiteral(" \"") + shortText(text) + QLatin1Char('"'));
        }
    }

    void fillOpenedDropDowns(StringGrid* grid, const QString& at) {
        // Only widgets hidden when filling began and usable now are tried, which are the
        // drop-downs the cell choice opened.
        for (QWidget* w : m_hidden) {
            auto* combo = dynamic_cast<ComboBox*>(w);
            if (!combo || !usable(combo)) continue;
            const int index = below(m_rng, combo->itemCount() + 1) - 1;
            // Unlike fillCombo, no-choice is skipped here rather than set.
            if (index < 0) continue;
            chooseComboItem(combo, index);
            note(grid, at + QStringLiteral(" drop-down item ") + QString::number(index));
        }
    }

    Form* m_form;
    Rng& m_rng;
    std::vector<QWidget*> m_hidden; // hidden when the filling began: drop-downs of grids
    // Edits pick() typed a station number into; fill overwrites them less often.
    std::vector<QWidget*> m_picked;
    // One line per action, "objectName: what", in the order done; runRound prints it with a
    // failure.
    std::vector<std::string> m_typed;
};

class Screens : public ::testing::TestWithParam<SweepCase> {
protected:
    // One round in the case's shell; failures carry what identifies the round.
    void runRound(TestShell& shell, int round, uint32_t base);

    // A fixture member so the dialog answerer set up in the test body, which holds a reference to
    // it, follows each round's reseeding.
    Rng m_rng;
};

void Screens::runRound(TestShell& shell, int round, uint32_t base) {
    const SweepCase& c = GetParam();
    // The seed depends on base, round and case, so the rerun command with the same QVT_SWEEP_SEED
    // and QVT_SWEEP_ROUND repeats the round's input.
    const uint32_t seed = roundSeed(base, round, c);
    m_rng.seed(seed);
    Rng& rng = m_rng;
    // Odd rounds use the sample file and even rounds an image generated from the seed: round 0
    // generated, round 1 sample, round 2 generated.
    const bool sample = round % 2 == 1;
    const RoundName name{c, round, sample, seed, base};
    const std::string rerun = rerunCommand("QVT_SWEEP_SEED=" + std::to_string(base) +
                                               " QVT_SWEEP_ROUND=" + std::to_string(round),
                                           "Sweep/Screens.UpdateUnderRandomInput/" + caseName(c));
    const size_t firstBox = shell.dialogs.transcript().size();
    loadFileImage(sample ? sampleDbBytes(c.edition) : sweepImage(c.edition, seed));
    registerScreens();
    // The snapshot follows registerScreens, so only bytes the screen's opening, filling and Update
    // change are judged.
    const Bytes before = imageBytes();
    WriteSet writes(before.size());
    // The test body has already failed and returned when a screen has no declaration, so this
    // dereference has one.
    declarationOf(c.code)->declare(writes);

    std::vector<std::string> typed;
    std::string problems;
    auto fail = [&](const std::string& what) { problems += "\n" + what; };

    QPointer<ProgrammingScreen> screen = openScreenByMenu(shell, c.code);
    bool updated = false;
    if (!screen) {
        fail("the screen did not open");
    } else {
        Filler filler(screen, rng);
        // Half the rounds name a record and Refresh before filling, as a user would before
        // editing.
        if (below(rng, 2)) {
            filler.pick();
            screen->RefreshBtnClick();
        }
        filler.fillAll();
        typed = filler.typed();
        // The QPointer clears if a fill closed the screen, and nothing more is done with it.
        if (!screen) {
            fail("the screen closed while it was filled");
        } else if (screen->updateButton()->isEnabled() && screen->updateButton()->isVisible()) {
            const int linesBefore = int(shell.logLines().size());
            screen->updateButton()->click();
            updated = true;
            // Only a missing result line fails; "Update Fail" is an accepted outcome under random
            // input.
            if (updateResult(shell, linesBefore) == UpdateResult::None &&
                declarationOf(c.code)->logsResult)
                fail("Update logged no \"Update OK\" or \"Update Fail\" line");
        }
    }
    problems += exceptionBoxes(shell, firstBox);
    const Bytes after = imageBytes();
    // Without an Update no byte may change, so the change is measured against an empty write set;
    // after an Update, against the declared writes.
    if (!updated && after != before)
        fail("Update was not enabled, yet the image changed:" +
             strayBytes(before, after, WriteSet(before.size())));
    else if (const std::string stray = strayBytes(before, after, writes); !stray.empty())
        fail("bytes changed outside the screen's declared writes:" + stray);

    std::string input;
    for (const std::string& t : typed)
        input += "\n  " + t;
    if (std::getenv("QVT_SWEEP_VERBOSE")) {
        size_t changed = 0;
        for (size_t i = 0; i < after.size(); ++i)
            changed += before[i] != after[i];
        const QStringList lines = shell.logLines();
        std::printf("round %d seed %u: %s, %zu bytes changed, last log line \"%s\"\ninput:%s\n",
                    round, seed, updated ? "updated" : "Update not enabled", changed,
                    lines.isEmpty() ? "" : lines.back().toStdString().c_str(), input.c_str());
    }
    if (!problems.empty()) {
        ADD_FAILURE() << describe(name) << (updated ? "" : ", Update not enabled") << problems
                      << "\ninput:" << (input.empty() ? std::string(" none") : input)
                      << "\nrerun: " << rerun;
    }
    closeScreen(screen);
}

// Dialogs answered at random from the round's generator; never a file or a folder, so that the
// sweep writes no files.
void answerAtRandom(ScriptedDialogs& dialogs, Rng& rng) {
    // The lambda holds the generator by reference, so answers draw from the same seeded sequence
    // as the round's input.
    dialogs.improvise([&rng](ScriptedDialogs::Kind kind, const QString&) {
        switch (kind) {
        case ScriptedDialogs::Confirm:
        case ScriptedDialogs::OkCancel:
            // Confirm and OK/Cancel boxes get an answer or none, each with even chance; Input
            // boxes get random text three times in four; every other kind gets none.
            return below(rng, 2) ? std::optional<QString>(QString()) : std::nullopt;
        case ScriptedDialogs::Input:
            return below(rng, 4) ? std::optional<QString>(randomText(rng)) : std::nullopt;
        default:
            return std::optional<QString>();
        }
    });
}

TEST_P(Screens, UpdateUnderRandomInput) {
    const SweepCase& c = GetParam();
    // FAIL returns from the test, so no round runs for a screen without a declaration.
    if (!declarationOf(c.code)) FAIL() << "screen " << c.code << " declares no writes";
    // Defaults: base seed 1 and 3 rounds per screen.
    const uint32_t base = envNumber("QVT_SWEEP_SEED", 1);
    const int rounds = int(envNumber("QVT_SWEEP_ROUNDS", 3));
    keepImagesInHeap();
    sampleDbBytes(c.edition); // made before the shell: making it resets the session
    // The rounds share one shell: each loads its own image and opens the screen afresh.
    TestShell shell(c.edition);
    answerAtRandom(shell.dialogs, m_rng);
    const char* only = std::getenv("QVT_SWEEP_ROUND");
    // A set, non-empty QVT_SWEEP_ROUND runs that round only, whatever QVT_SWEEP_ROUNDS says.
    if (only && *only) {
        runRound(shell, int(envNumber("QVT_SWEEP_ROUND", 0)), base);
        return;
    }
    // Rounds stop at the first failing one, so each failure report stands alone with its rerun
    // command.
    for (int round = 0; round < rounds && !HasFailure(); ++round)
        runRound(shell, round, base);
}

// One test per case, named by caseName, so a single screen can be run with a gtest filter.
INSTANTIATE_TEST_SUITE_P(Sweep, Screens, ::testing::ValuesIn(sweepCases()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                             return caseName(info.param);
                         });

// Every screen an edition registers declares what its Update may write.
TEST(Sweep, EveryScreenDeclaresItsWrites) {
    std::vector<int> missing;
    // sweepCases() can list a code once per edition; each missing code is listed only once.
    for (const SweepCase& c : sweepCases())
        if (!declarationOf(c.code) &&
            std::find(missing.begin(), missing.end(), c.code) == missing.end())
            missing.push_back(c.code);
    std::string codes;
    for (int code : missing)
        codes += " " + std::to_string(code);
    EXPECT_TRUE(missing.empty()) << "screens without a declaration:" << codes;
}

} // namespace
