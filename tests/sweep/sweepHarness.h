#pragma once

// What the sweep tests share: the cases, their seeds and images, opening a screen as the menu
// tree opens it and naming its record, reading what its controls show, the log's result lines
// and the failure text.
#include "dbimage/buildProfile.h"
#include "tests/fixtures/images.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

class ComboBox;
class Form;
class ListView;
class ProgrammingScreen;
class QLineEdit;
class QWidget;
class ScriptedDialogs;
class StringGrid;
class TestShell;

// One screen of one edition.
struct SweepCase {
    Edition edition;
    int code;
};

void PrintTo(const SweepCase& c, std::ostream* out);
// "VOZU_102": a test name's part.
std::string caseName(const SweepCase& c);

// Every registered screen with a form in an edition's screen table, edition by edition.
std::vector<SweepCase> sweepCases();
// Those of one edition.
std::vector<SweepCase> sweepCases(Edition edition);

// The editions, for the tests that run over an edition's screens in one shell.
const std::vector<Edition>& sweepEditions();

// A number from the environment; fallback when unset or empty.
uint32_t envNumber(const char* name, uint32_t fallback);

// The rounds a property runs of each screen: its own variable when set, else its CI count times
// the depth QVT_SWEEP_DEPTH (1 when unset; `scripts/test --deep` sets 4). A CI count meets every
// screen of every edition and each kind of image the property takes in turn; a deeper run adds
// rounds after those, so it meets whatever the CI run meets. A property takes its rounds in one
// line: roundsToRun(sweepRounds("QVT_SWEEP_MINE_ROUNDS", 3)).
inline int sweepRounds(const char* variable, int ciRounds) {
    if (const char* own = std::getenv(variable); own && *own) return int(envNumber(variable, 0));
    const uint32_t depth = envNumber("QVT_SWEEP_DEPTH", 1);
    return ciRounds * int(depth ? depth : 1);
}

using Rng = std::mt19937;
// The seed of one round of a case from the base seed.
uint32_t roundSeed(uint32_t base, int round, const SweepCase& c);
// 0..n-1; 0 when n is not positive.
int below(Rng& rng, int n);

// A seeded random image of the edition: cheaper to make than the fixtures' own, as the sweeps
// make one every other round.
Bytes sweepImage(Edition edition, uint32_t seed);

// The edition's sample DB file with every other record of each record section (the odd-numbered
// ones: ports 1, 3, ..., CO lines 1, 3, ...) replaced by the bytes of a seeded random image, so
// that records of undefined kinds sit next to sane ones; and a TEGX board in slot 5. Loads images
// to place the board: call it with the edition's shell up.
Bytes mixedImage(Edition edition, uint32_t seed);

// The file with what change does to the loaded image: the bytes it changes copied into the
// file, for fields that stand in the file as in the loaded image (bytes and words outside the bit
// areas); throws when the file then loads otherwise. Loads images: call it with the edition's
// shell up.
Bytes changedFile(Bytes file, const std::function<void()>& change);

// A DB file of the edition whose records share numbers, as the grids that find a row's record by
// its number meet them: a few station numbers copied onto other ports (one pair among the first
// dozen), a group's pilot number onto another group and a station's number onto a group's pilot,
// drawn from the seed. Loads images to place them: call it with the edition's shell up, before
// the round loads its own.
Bytes shareNumbers(Bytes file, uint32_t seed);

// Each round copies the 3 MB image several times: keeps such blocks in the heap rather than
// mapping and unmapping them, which costs more than the rest of the round.
void keepImagesInHeap();

// Opens the screen of a code in the shell as the menu tree opens it; nullptr when no window of
// its form opened.
ProgrammingScreen* openScreenByMenu(TestShell& shell, int code);
// Closes the screen (when open) and, as no event loop runs between the rounds, delivers what the
// round posted so that the queue does not grow from round to round; forgets the screen classes.
void closeScreen(QPointer<ProgrammingScreen>& screen);

// The record a user names before Refresh on the screens that show one of many: a station (by its
// port), a CO line, the item of the table, index or group combo; the first COS type and level.
struct RecordChoice {
    int port = 1;
    int coLine = 1;
    int item = 0;
};
// The edits and combo boxes that name it, and puts the choice into those the screen has.
const std::vector<const char*>& recordControlNames();
void nameRecord(ProgrammingScreen& screen, const RecordChoice& record = {});
// What a user chooses after Refresh on the screens whose Update writes the chosen rows: the
// first list of the toll tables, the first row of every list with none chosen.
void chooseRows(ProgrammingScreen& screen);
// Clicks a row of a list view, as a user chooses it.
void chooseListRow(ListView* list, int row);

// Types a text into a line edit as keystrokes would: the old text selected and replaced, then
// one character after another, each through the edit's validator and its edited signal.
void typeText(QLineEdit* edit, const QString& text);
// A text cut to 40 characters for a failure's listing.
QString shortText(const QString& text);

// The drop-down open over a cell of the grid; nullptr when none is.
ComboBox* openDropDown(const StringGrid* grid);
// A drop-down laid over a grid's cell: shown only while its cell is chosen.
bool isDropDown(const QWidget* w);
// "Grid[col,row]": a cell named in listings.
QString cellName(const QWidget* grid, int col, int row);

// What the data controls of a form show, control by control in the form's order (visible ones
// only, drop-downs of grids left out): the texts of edits and combo boxes, the state of boxes and
// buttons, every cell of a grid and every item of a list (an entry each).
using ShownControls = std::vector<std::pair<QString, QString>>;
ShownControls shownControls(const Form* form);
// The entries whose shown values differ, or that one reading only has.
QStringList changedEntries(const ShownControls& before, const ShownControls& after);
// Those entries (only those named, when names are given) with both values, a line each; empty
// when none.
std::string shownDifferences(const ShownControls& before, const ShownControls& after,
                             const QStringList& only = {});

// The result line an Update logged from line first on.
enum class UpdateResult { None, Ok, Fail };
UpdateResult updateResult(const TestShell& shell, int first);
// The log's lines from first on, each once: only the refusals (red) or all.
QStringList logLinesFrom(const TestShell& shell, int first, bool refusalsOnly);
// Lines indented below a heading, a dozen at most.
std::string listed(QStringList lines);
// Yes to every question; a box asking for text is cancelled.
void answerYes(ScriptedDialogs& dialogs);
// The exception boxes shown from dialog first on, a line each; empty when none.
std::string exceptionBoxes(const TestShell& shell, size_t first);

// What names one round of a case in a failure, and the command that runs it alone.
struct RoundName {
    SweepCase c;
    int round;
    bool sample; // the edition's sample DB file, else a random image
    uint32_t seed;
    uint32_t base;
    const char* image = nullptr; // what the image is, where it is neither of those
};
std::string describe(const RoundName& r);
// The image of a round of the properties that take in turn the edition's sample DB file, a seeded
// random image and a mixed one (see mixedImage), and the round's name. Loads images: call it with
// the edition's shell up.
Bytes turnImage(const SweepCase& c, int round, uint32_t seed, uint32_t base, RoundName& name);
// A round's findings, a line each, a dozen at most.
std::string listedFindings(const std::vector<std::string>& findings);
// env: the variables that pick the round; test: the test's full name.
std::string rerunCommand(const std::string& env, const std::string& test);
// The command that runs a screen's round again in the running test.
std::string rerunRound(const SweepCase& c, uint32_t base, int round);
