#pragma once

// What the edit properties share: a change of one control as a user makes it, the controls they
// change, the screen opened on an image and the texts other records and images show.
#include "tests/sweep/sweepHarness.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Edit;
struct FieldRefusal;

// The window changes act on. A change finds its controls by name each time it runs, so that it
// can be made again on another window of the same screen: the slot then holds that window.
struct ScreenSlot {
    QPointer<ProgrammingScreen> screen;
    // Where the cells chosen while changes are drawn are kept, when they are: a user's clicks,
    // which move drop-downs and may write into the cell left, so a change made again follows them.
    std::vector<std::function<void()>>* chosen = nullptr;
};
using ScreenHolder = std::shared_ptr<ScreenSlot>;
ScreenHolder holdScreen(ProgrammingScreen* screen);
// Chooses a cell while a change is drawn, and keeps the choice where the slot asks.
void chooseWhileDrawing(const ScreenHolder& screen, const std::function<void()>& choose);

// A control of the window a holder names, found again by its name and its place among the
// controls of that name; nullptr when that window has none or is closed.
class ControlRef {
public:
    ControlRef(ScreenHolder holder, const QWidget* control);
    template <typename T> T* get() const { return dynamic_cast<T*>(widget()); }

private:
    QWidget* widget() const;

    ScreenHolder m_holder;
    QString m_name;
    int m_occurrence = 0;
};

// A step that acts on a control found again when it runs (nothing when it is gone), and what a
// control shows (empty when it is gone).
template <typename T, typename Step> std::function<void()> onControl(ControlRef ref, Step step) {
    return [ref, step] {
        if (T* control = ref.get<T>()) step(control);
    };
}
template <typename T, typename Text> std::function<QString()> shownBy(ControlRef ref, Text text) {
    return [ref, text] {
        const T* control = ref.get<T>();
        return control ? QString(text(control)) : QString();
    };
}

// One change of a control as a user makes it, and its putting back.
struct Change {
    QString where;         // the control, with the cell of a grid
    QStringList mayChange; // the shown entries the change may alter (its own and partners')
    QString oldText;
    QString newText;
    bool toggle = false;  // a mark toggled: its new text is seen once it is made
    bool tool = false;    // a list or range tool's work: shown is the list it fills or selects in
    bool selects = false; // a tool's work that selects the records the screen shows and writes
    QString startsOn;     // the control a user starts on where it is not the one named by where
                          // (the kind box a tool ticks before its list takes input)
    std::function<void()> prepare; // what a user does first: choosing the cell
    std::function<void()> apply;
    std::function<void()> undo;
    std::function<QString()> shown; // what the control shows now
};

// A control of a screen a property's table lists, with why.
struct ListedControl {
    int code;
    const char* control;
    const char* reason;
};

// The controls a table lists for a screen.
template <size_t N> std::set<QString> listedControls(const ListedControl (&table)[N], int code) {
    std::set<QString> controls;
    for (const ListedControl& entry : table)
        if (entry.code == code) controls.insert(QString::fromLatin1(entry.control));
    return controls;
}

// Controls whose choice is an action rather than a value (choosing it back does not undo it),
// and grids whose empty cell keeps what is stored (a value typed into a cell shown empty cannot be
// put back by emptying it): the properties that put values back leave them alone.
std::set<QString> actionControls(int code);
std::set<QString> emptyKeepingGrids(int code);

// The field a refusal names: its control, with the cell of a grid ("Grid[col,row]").
QString fieldName(const FieldRefusal& refusal);

// Texts another record or another image showed, by the edit's name or the grid column's.
using TextPool = std::map<QString, std::set<QString>>;

// "Grid[col]": a grid column's entry in a text pool.
QString columnName(const StringGrid* grid, int col);
bool usable(const QWidget* w, const QWidget* form);
// One of the controls that name the record a screen shows (recordControlNames).
bool isRecordControl(const QWidget* w);
// Items of a combo box a user may choose in place of the one shown.
std::vector<int> otherItems(const ComboBox* combo, const QString& shown);
// Chooses the item showing text, or types it where no item does.
void chooseText(ComboBox* combo, const QString& text);
QString checkMarkOf(bool checked);
// The keys a user presses for a text: a masked edit places its literals ("-") itself.
QString keysOf(const Edit* edit, QString text);
// Chooses a cell by a click, coming from the cell below it (the first row's for the last row), so
// that the cell is entered alike whatever was current before and its drop-down opens afresh.
void chooseCell(StringGrid* grid, int col, int row);
// Types into the current cell through the grid's own editor, ending with Enter.
void typeIntoCell(StringGrid* grid, const QString& text);
void doubleClickCell(StringGrid* grid, int col, int row);

// Up to count changes of one attempt, each on another control or cell, drawn at random from the
// screen's controls: another item of the same list, the toggled box, a text the same grid column
// shows in another row or on another image, another record's text. Controls and cells named in
// excluded are left alone, and the empty cells of the grids named in emptyKeeps. The changes act
// on the window the holder names when they run.
std::vector<Change> makeChanges(const ScreenHolder& screen, Rng& rng, const TextPool& pool,
                                const std::set<QString>& excluded,
                                const std::set<QString>& emptyKeeps, int count);
std::vector<Change> makeChanges(ProgrammingScreen* screen, Rng& rng, const TextPool& pool,
                                const std::set<QString>& excluded,
                                const std::set<QString>& emptyKeeps, int count);

// Runs one step of a change (its apply or undo): the cell chosen first, then the step. Fails
// with why unless the control shows the text expected (any other than the old one where none is
// given: a toggled mark) and no shown entry changed but those the change may change; adds those
// it changed to touched.
bool runStep(ProgrammingScreen* screen, Change& change, const std::function<void()>& step,
             const std::optional<QString>& expected, QStringList& touched, std::string& why);

// The screen opened on an image (a DB file's bytes), a record named and shown; nullptr when it
// did not open. openOnLoaded opens it on the image loaded now.
ProgrammingScreen* openOn(TestShell& shell, const SweepCase& c, const Bytes& image,
                          const RecordChoice& record);
ProgrammingScreen* openOnLoaded(TestShell& shell, const SweepCase& c, const RecordChoice& record);

// The edits' texts and grid columns of the screen on another record and another image.
TextPool harvestTexts(TestShell& shell, const SweepCase& c, uint32_t base);

// The screens of an edition run in parts, so that the runs spread over the test jobs.
constexpr int kEditParts = 4;
struct EditPart {
    Edition edition;
    int part;
};
// Every part of every edition, and a part's test name: "VOZU_part0".
std::vector<EditPart> editParts();
std::string editPartName(const EditPart& part);
// Runs the screens of a part in one shell of its edition, each with run: screen i of the edition
// is the part's when i % kEditParts is the part, and of those every n-th one is run, n given by
// the environment variable everyVariable (1 when unset); with QVT_SWEEP_SCREEN that screen only
// (QVT_SWEEP_SEED gives run its base seed). Each variable's n-th screens start at a place of
// their own (everyNthScreen), so that properties run on every n-th screen meet different screens.
void runPart(const EditPart& part, const char* everyVariable,
             const std::function<void(TestShell&, const SweepCase&, uint32_t base)>& run);
// Whether screen index (of an edition's list, kEditParts to a round) is one of the every-n-th
// that everyVariable selects, n its value (1 when unset); where they start depends on the name
// alone, the same in every run.
bool everyNthScreen(size_t index, const char* everyVariable);
// The rounds a screen runs: 0 to rounds - 1, or the one QVT_SWEEP_ROUND names.
std::vector<int> roundsToRun(int rounds);
// ", 2 skipped (why)" for each reason of a screen's skipped rounds, for QVT_SWEEP_VERBOSE.
std::string skippedRounds(const std::map<std::string, int>& skipped);

// The list and range tools of the screens, worked as a user works them: a station or line range
// typed into an add or selection panel, or numbers dragged onto a member list, then the button
// that adds or writes; a list that takes members only under a kind box has the box ticked first,
// as a user must. The numbers come from the image: a station's number, a range of a few, one
// running past the edition's last station or line, numbers that name nothing. Whether a screen
// has such a tool, and one change made with one of its tools that takes input now, drawn at
// random; nothing when none does.
bool hasTools(int code);
// The controls of the tools' panels: no fields of the screen.
std::set<QString> toolControls(int code);
std::optional<Change> makeToolChange(const ScreenHolder& screen, int code, Rng& rng);
