// Every screen of every edition: no edit is lost behind "Update OK", and a refused Update writes
// nothing it refused. Refresh, Update with nothing edited (it must change no byte, but on the
// screens whose repairs are listed below, and those only where the screen shows the same after a
// Refresh), then one change as a user makes it: an item's text typed into an editable combo box
// or a grid's drop-down, a text that is no item typed there, an edit, cell or editable combo
// emptied, a number typed that may name no record (random digits, or the shown number with a
// leading zero), a number longer than most fields take, another row's cells typed into a row
// (a pair copied), a cell of any row changed (rows that share a number or show no record
// included), or a value chosen, ticked or typed as the edit-and-undo property does; then Update:
//  - "Update OK": the control shows what the user left there (the same number in another
//    spelling, "03" for "3", and listed texts a screen shows for one value count as the same;
//    an emptied field may show again what it showed when the image is unchanged; a listed
//    control whose text Update moves into the record may show another when it changed), a
//    second Update with nothing touched ends "Update OK" too and writes no byte, a Refresh then
//    shows every control text for text as the screen showed it (the window shows what a Refresh
//    shows), and an untouched Update after it ends "Update OK" and writes no byte either; so too
//    after an untouched Update that ends "Update OK": what one Update accepts the next accepts;
//  - "Update Fail": the image is byte for byte what the untouched Update left, and the log or a
//    message box names the refusal; a second Update with nothing touched writes no byte (a
//    refusal leaves nothing behind that the next Update writes), and so after a refused
//    untouched Update and after each refused Update of the clearings below;
//  - never an exception box, and the screen stays open.
// Further rounds make two or three such changes at once, each on another control, often one of
// them with a list or range tool of the screen (a station range added to a member list, numbers
// dragged onto one, a range of records selected or written at once; see userChanges.h). After
// "Update OK" the checks above hold for every change whose control still takes input (a tool's
// list is checked by the Refresh alone, and not where the tool selected other records). After
// "Update Fail" every bit the Update changed must be one a group of the changes accepted together
// also changes, to the same value: the changes are made again on windows opened afresh, alone
// and in groups (see strayWrites).
// Rounds take in turn the edition's sample DB file, a seeded random image and the sample, both
// of the latter with records that share numbers, the sample's records given other kinds on the
// screens where it holds one kind only; an image whose untouched Update is refused (a stored
// value out of range) is checked only for its bytes, and for its refusals: every field the
// untouched Update refuses (each refusal names its control, or its grid and cell) is cleared from
// its own field as a user would, by emptying it (Backspace in one that shows nothing), by
// choosing its list's "none" item or another item, or by typing a value the screen or the image
// offers (see RefusalClearer), and Update must then log "Update OK", and so must the Update after
// it (an emptied field that kept a refused value behind "Update OK" fails the round). Emptying or
// the "none" item must clear it wherever the field takes them: a field they left refused that
// another way cleared is emptied again, and Update must then refuse the emptied field. A refusal
// that no way clears fails the round; a refusal of the record the window shows (its number names
// none) is no field's and is passed over, as are those listed in kOutOfReach (a record a random
// image may lack, or a field only another cell clears). Findings of these refusal checks listed in
// expectedFindings.cpp are passed over; at the default settings an entry that no finding meets
// fails the screen.
//
// Environment: QVT_SWEEP_SEED (base seed), QVT_SWEEP_KEPT_ROUNDS (rounds of one change per
// screen), QVT_SWEEP_KEPT_MULTI (rounds of several changes per screen, numbered from 1000),
// QVT_SWEEP_KEPT_EVERY (every n-th screen only), QVT_SWEEP_KEPT_CLEARINGS (the refused untouched
// Updates whose fields are cleared, per screen), QVT_SWEEP_ROUND (that round only),
// QVT_SWEEP_SCREEN (that screen code only), QVT_SWEEP_VERBOSE (each round's changes and
// outcome). By default 6 rounds of one change and 2 of several on every screen (times
// QVT_SWEEP_DEPTH), and the fields of the first 3 refused untouched Updates cleared.
#include "tests/sweep/expectedFindings.h"
#include "tests/sweep/repairs.h"
#include "tests/sweep/sweepHarness.h"
#include "tests/sweep/userChanges.h"
#include "tests/sweep/writeSet.h"

#include "builds/screenList.h"
#include "dbimage/digitCodec.h"
#include "dbimage/ringTables.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "shell/screenTable.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/scriptedDialogs.h"
#include "tests/support/userActions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Controls the property does not change. A grid named here is left out with all its cells.
const ListedControl kLeftOut[] = {
    {415, "Edit_Slave", "the slave number the Add button links; Update does not read it"},
    {501, "Edit_GrpNumber",
     "names the group Update writes to, as a station number names a station"},
    {1402, "Edit_Auth_PasswdRepeat",
     "a password's repeat box: it never shows the stored secret, Refresh empties it"},
};

// Controls whose text Update moves into the record, after which they show another entry or
// nothing: after "Update OK" such a control may show other than what was left there where the
// file changed; Refresh must still show what the screen shows. A grid column is named
// "Grid[col]".
const ListedControl kMoved[] = {
    {102, "Grid1[2]", "a \"New Station Number\" becomes the port's number in column 1"},
    {7237, "Edit_CLID",
     "an emptied CLI deletes its entry: the panel then shows the entry in its place"},
    {203, "StringGrid[2]",
     "a value typed becomes the button's key, which the row then shows by its label (a PGM code "
     "value \"9866\" is the code 98, shown \" DID RESTRICTION\")"},
};

bool moved(const SweepCase& c, const QString& where) {
    return std::any_of(std::begin(kMoved), std::end(kMoved), [&](const ListedControl& m) {
        const QString control = QString::fromLatin1(m.control);
        return m.code == c.code &&
               (where == control || (control.endsWith(QLatin1Char(']')) &&
                                     where.startsWith(control.chopped(1) + QLatin1Char(','))));
    });
}

// Screens whose Update with nothing edited may change bytes of a random image, each with its
// repair: a write whose value means to the switch what the stored one meant (a flag byte other
// than 0, shown ticked, written 1; an order closed up; the network time), or one the screen's
// Update makes of every record it writes. A getter that reads a stored value out of range as a
// default is no such repair: the screen shows the value as stored, or blank, and keeps or refuses
// it. Refresh must then show what it showed before, but on the screens whose repair drops a
// value they show.
const Repairs kRepairs[] = {
    {202, "every Update gives the station's ICM tenancy group access to itself and to the first "
          "group"},
    {401, "the network time and date, written on every Update, mark the time flag"},
    {402, "every Update makes each local attendant a service station, unchanged ones too"},
    {406, "a contact that is no LBC stores no station, though Refresh shows the one it holds",
     true},
    {1201, "a flag byte other than 0 shows ticked and is written 1"},
    {4186, "a flag byte other than 0 shows ticked and is written 1"},
    {13380, "the TEGX order is compacted: entries naming no TEGX slot are emptied"},
    {13383, "a firewall flag byte other than 0 shows ticked and is written 1"},
    {13386, "a firewall flag byte other than 0 shows ticked and is written 1"},
};

} // namespace

const Repairs* repairsOf(int code) {
    const auto* at = std::find_if(std::begin(kRepairs), std::end(kRepairs),
                                  [code](const Repairs& r) { return r.code == code; });
    return at == std::end(kRepairs) ? nullptr : at;
}

namespace {

// Screens whose sample holds records of one kind only where the screen offers several: the rounds
// on the sample give some of them another kind first, so that a change of kind meets a record of
// another kind (a station list added to a table that rang a voice message).
struct OtherKinds {
    int code;
    const char* reason;
    void (*vary)(Rng& rng); // on the loaded image
};

void ringVoiceMessages(Rng& rng) {
    for (int line = 1; line <= NO_OF_COLS(); ++line)
        for (const int mode : {kDayMode, kNightMode, kOnDemandMode, kWeekendMode, kLunchMode})
            if (get_col_ring_table_type(line, mode) == kRingStations && below(rng, 2)) {
                set_col_ring_hebx_msg_no(line, mode, uint16_t(1 + below(rng, 70)));
                set_col_ring_hebx_drop(line, mode, uint8_t(below(rng, 2)));
            }
}

const OtherKinds kOtherKinds[] = {
    {303, "the sample's ring tables are all station lists: about half ring a voice message",
     ringVoiceMessages},
};

// The file with the records of the screen given other kinds, where the screen is listed. The
// fields varied are bytes and words outside the bit areas.
Bytes withOtherKinds(const SweepCase& c, Bytes file, Rng& rng) {
    const auto* listed = std::find_if(std::begin(kOtherKinds), std::end(kOtherKinds),
                                      [&c](const OtherKinds& k) { return k.code == c.code; });
    if (listed == std::end(kOtherKinds)) return file;
    return changedFile(std::move(file), [listed, &rng] { listed->vary(rng); });
}

// The ways of changing a control the property makes, one per attempt.
// A list or range tool's work is made only in the rounds of several changes.
enum class Kind {
    Value,
    ItemTyped,
    NoItemTyped,
    Emptied,
    NumberTyped,
    LongNumber,
    AnyRow,
    RowCopied,
    Tool
};
constexpr std::array kKinds = {Kind::Value,   Kind::ItemTyped,   Kind::NoItemTyped,
                               Kind::Emptied, Kind::NumberTyped, Kind::LongNumber,
                               Kind::AnyRow,  Kind::RowCopied};

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Value:
        return "another value chosen, ticked or typed";
    case Kind::ItemTyped:
        return "an item's text typed";
    case Kind::NoItemTyped:
        return "a text that is no item typed";
    case Kind::Emptied:
        return "emptied";
    case Kind::NumberTyped:
        return "a number typed";
    case Kind::LongNumber:
        return "a long number typed";
    case Kind::AnyRow:
        return "a cell of any row changed";
    case Kind::RowCopied:
        return "another row's cells typed into a row";
    case Kind::Tool:
        return "a list or range tool worked";
    }
    return "";
}

// A plain decimal number: digits only.
bool isDecimal(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// Texts a screen shows for one value, with why.
struct SameTexts {
    int code;
    const char* a;
    const char* b;
    const char* reason;
};
// A number stands in the table in its plain spelling ("0").
const SameTexts kSameTexts[] = {
    {1102, "EMPTY", "", "an empty slot shows no board; \"EMPTY\" is its name in the board list"},
    {13386, "-----", "00-00-00-00-00-00",
     "an emptied MAC box stores six zero bytes, which show as zero pairs"},
    {211, "0", "Not Assigned", "group 0 is no group, shown by its name"},
    {413, "", "0", "an emptied cost stores 0, shown as six zeros"},
    {4185, "0", "Not", "CO line 0 is no line, shown by its name"},
};

// A text as the value it names: a decimal number in its plain spelling ("3" for "03", "0" for
// "00"), any other text as it stands.
QString valueText(const QString& text) {
    if (!isDecimal(text)) return text;
    const qsizetype first = text.indexOf(QRegularExpression(QStringLiteral("[^0]")));
    return first < 0 ? QStringLiteral("0") : text.mid(first);
}

// The same text, the same number in another spelling ("03" and "3"), or texts the screen shows
// for one value.
bool sameValue(const SweepCase& c, const QString& a, const QString& b) {
    const QString x = valueText(a);
    const QString y = valueText(b);
    if (x == y) return true;
    return std::any_of(std::begin(kSameTexts), std::end(kSameTexts), [&](const SameTexts& same) {
        return same.code == c.code && ((x == QLatin1String(same.a) && y == QLatin1String(same.b)) ||
                                       (x == QLatin1String(same.b) && y == QLatin1String(same.a)));
    });
}

// The entries whose shown values differ but as the same value (sameValue), a line each (a dozen
// at most); empty when none.
std::string valueDifferences(const SweepCase& c, const ShownControls& before,
                             const ShownControls& after) {
    const std::map<QString, QString> was(before.begin(), before.end());
    const std::map<QString, QString> is(after.begin(), after.end());
    auto value = [](const std::map<QString, QString>& shown, const QString& name) {
        const auto it = shown.find(name);
        return it == shown.end() ? std::optional<QString>() : std::optional(it->second);
    };
    auto quoted = [](const std::optional<QString>& text) {
        return text ? "\"" + shortText(*text).toStdString() + "\"" : std::string("(not shown)");
    };
    QStringList differences;
    for (const QString& name : changedEntries(before, after)) {
        const auto old = value(was, name);
        const auto now = value(is, name);
        if (!old || !now || !sameValue(c, *old, *now))
            differences << QString::fromStdString(name.toStdString() + ": " + quoted(old) + " -> " +
                                                  quoted(now));
    }
    return differences.isEmpty() ? std::string() : listed(differences);
}

// Where a grid cell stands, for a failure's listing: " (column \"Day COS\", row \"12\")", the
// row named by what its first column shows, and whether that is empty or shown by another row
// too; empty for a control that is no grid.
std::string cellNote(const ProgrammingScreen* screen, const QString& where) {
    static const QRegularExpression cell(QStringLiteral("^(.*)\\[(\\d+),(\\d+)\\]$"));
    const QRegularExpressionMatch match = cell.match(where);
    const auto* grid =
        match.hasMatch()
            ? dynamic_cast<const StringGrid*>(screen->findChild<QWidget*>(match.captured(1)))
            : nullptr;
    if (!grid) return {};
    const int col = match.captured(2).toInt();
    const int row = match.captured(3).toInt();
    QStringList notes;
    if (grid->fixedRows() > 0 && !grid->cell(col, 0).trimmed().isEmpty())
        notes << QStringLiteral("column \"%1\"").arg(grid->cell(col, 0).simplified());
    if (col > 0) {
        const QString& label = grid->cell(0, row);
        int shared = 0;
        for (int other = grid->fixedRows(); other < grid->rowCount(); ++other)
            shared += other != row && grid->cell(0, other) == label;
        if (label.isEmpty())
            notes << QStringLiteral("a row whose first column is empty");
        else
            notes << QStringLiteral("row \"%1\"%2")
                         .arg(label,
                              shared ? QStringLiteral(", which another row shows too") : QString());
    }
    return notes.isEmpty() ? std::string()
                           : " (" + notes.join(QStringLiteral(", ")).toStdString() + ")";
}

// A change and the way it was made.
struct UserEdit {
    Kind kind;
    Change change;
    bool typing = false; // the change typed a text, which typed holds
    QString typed;
};

// Makes the one change of an attempt in the way asked, on a control drawn at random.
class EditMaker {
public:
    EditMaker(ScreenHolder screen, Rng& rng, const TextPool& pool,
              const std::set<QString>& excluded)
        : m_holder(std::move(screen)), m_screen(m_holder->screen), m_rng(rng), m_pool(pool),
          m_excluded(excluded) {}

    std::optional<UserEdit> make(Kind kind) {
        if (kind == Kind::Value) {
            std::vector<Change> changes = makeChanges(m_holder, m_rng, m_pool, m_excluded, {}, 1);
            if (changes.empty() || excluded(changes.front().where)) return std::nullopt;
            return UserEdit{kind, std::move(changes.front()), false, {}};
        }
        std::vector<QWidget*> controls;
        for (QWidget* w : m_screen->findChildren<QWidget*>())
            if (usable(w, m_screen) && !isRecordControl(w) && !isDropDown(w) &&
                !m_excluded.count(w->objectName()) &&
                (dynamic_cast<Edit*>(w) || dynamic_cast<ComboBox*>(w) ||
                 dynamic_cast<SpinEdit*>(w) || dynamic_cast<StringGrid*>(w)))
                controls.push_back(w);
        std::shuffle(controls.begin(), controls.end(), m_rng);
        for (QWidget* w : controls) {
            // A grid's cell tried before may have chosen a row that leaves this control no input.
            if (!usable(w, m_screen)) continue;
            // A grid offers many cells: try a few of them.
            const bool isGrid = dynamic_cast<StringGrid*>(w) != nullptr;
            for (int tries = isGrid ? 6 : 1; tries > 0; --tries)
                if (std::optional<UserEdit> edit = editOf(kind, w);
                    edit && !excluded(edit->change.where))
                    return edit;
        }
        return std::nullopt;
    }

private:
    // A control or cell left out, or a cell of a grid left out.
    bool excluded(const QString& where) const {
        return m_excluded.count(where) || m_excluded.count(where.section(QLatin1Char('['), 0, 0));
    }

    std::optional<UserEdit> editOf(Kind kind, QWidget* w) {
        if (auto* grid = dynamic_cast<StringGrid*>(w))
            return kind == Kind::RowCopied ? rowCopy(grid) : cellEdit(kind, grid);
        if (kind == Kind::AnyRow || kind == Kind::RowCopied) return std::nullopt;
        if (auto* combo = dynamic_cast<ComboBox*>(w)) {
            if (!combo->isEditable()) return std::nullopt;
            const std::optional<QString> text = textFor(kind, combo->text(), combo);
            if (!text) return std::nullopt;
            const ControlRef ref(m_holder, combo);
            return typed(kind, combo->objectName(), combo->text(), *text, {},
                         typeInto(
                             [ref]() -> QLineEdit* {
                                 ComboBox* c = ref.get<ComboBox>();
                                 return c ? c->lineEdit() : nullptr;
                             },
                             *text),
                         shownBy<ComboBox>(ref, [](const ComboBox* c) { return c->text(); }));
        }
        if (kind == Kind::ItemTyped || kind == Kind::NoItemTyped) return std::nullopt;
        if (auto* spin = dynamic_cast<SpinEdit*>(w)) {
            const std::optional<QString> text = textFor(kind, spin->text(), nullptr);
            if (!spin->findChild<QLineEdit*>() || !text) return std::nullopt;
            const ControlRef ref(m_holder, spin);
            return typed(kind, spin->objectName(), spin->text(), *text, {},
                         typeInto(
                             [ref]() -> QLineEdit* {
                                 SpinEdit* s = ref.get<SpinEdit>();
                                 return s ? s->findChild<QLineEdit*>() : nullptr;
                             },
                             *text),
                         shownBy<SpinEdit>(ref, [](const SpinEdit* s) { return s->text(); }));
        }
        if (auto* edit = dynamic_cast<Edit*>(w)) {
            const std::optional<QString> text = textFor(kind, edit->text(), nullptr);
            if (edit->readOnly() || !text) return std::nullopt;
            const ControlRef ref(m_holder, edit);
            return typed(kind, edit->objectName(), edit->text(), *text, {},
                         typeInto([ref]() -> QLineEdit* { return ref.get<Edit>(); }, *text),
                         shownBy<Edit>(ref, [](const Edit* e) { return e->text(); }));
        }
        return std::nullopt;
    }

    // The text typed for a kind over a control that shows shown; nothing when the kind does not
    // apply. An editable combo's items decide the item texts.
    std::optional<QString> textFor(Kind kind, const QString& shown, const ComboBox* combo) {
        switch (kind) {
        case Kind::ItemTyped: {
            if (!combo) return std::nullopt;
            const std::vector<int> items = otherItems(combo, shown);
            if (items.empty()) return std::nullopt;
            return combo->itemText(items[size_t(below(m_rng, int(items.size())))]);
        }
        case Kind::NoItemTyped: {
            if (!combo) return std::nullopt;
            QString text = QStringLiteral("zz");
            if (below(m_rng, 2))
                for (int tries = 0; tries < 20; ++tries)
                    if (const QString n = QString::number(below(m_rng, 1000));
                        ComboIndexOfText(combo, n) < 0 && n != shown) {
                        text = n;
                        break;
                    }
            return text;
        }
        case Kind::Emptied:
            if (shown.isEmpty()) return std::nullopt;
            return QString();
        case Kind::NumberTyped:
            if (isDecimal(shown) && below(m_rng, 2)) return QStringLiteral("0") + shown;
            return randomDigits();
        case Kind::LongNumber: {
            // Longer than most fields take: an edit's length limit cuts it as it is typed.
            QString digits;
            for (int i = 15 + below(m_rng, 10); i > 0; --i)
                digits += QChar('0' + below(m_rng, 10));
            return digits;
        }
        default:
            return std::nullopt;
        }
    }

    QString randomDigits() {
        QString digits;
        for (int i = 1 + below(m_rng, 4); i > 0; --i)
            digits += QChar('0' + below(m_rng, 10));
        return digits;
    }

    // Types text into the line edit line gives when the step runs (none: nothing typed). A combo
    // box takes the focus and a key that moves the cursor first, as a user's typing begins.
    static std::function<void()> typeInto(std::function<QLineEdit*()> line, const QString& text) {
        return [line, text] {
            QLineEdit* edit = line();
            if (!edit) return;
            if (auto* combo = dynamic_cast<ComboBox*>(edit->parentWidget())) {
                focusOn(combo);
                QTest::keyClick(combo, Qt::Key_End);
            }
            typeText(edit, text);
        };
    }

    // A change typing text by apply (after prepare, where there is one).
    static UserEdit typed(Kind kind, const QString& where, const QString& shownText,
                          const QString& text, std::function<void()> prepare,
                          std::function<void()> apply, std::function<QString()> shown) {
        Change change;
        change.where = where;
        change.oldText = shownText;
        change.newText = text;
        change.prepare = std::move(prepare);
        change.apply = std::move(apply);
        change.shown = std::move(shown);
        return UserEdit{kind, std::move(change), true, text};
    }

    // A row of the grid that is not fixed: one whose number another row shows too, one that
    // shows no record, or any.
    int chooseRow(const StringGrid* grid) {
        std::vector<int> shared;
        std::vector<int> empty;
        std::map<QString, int> seen;
        for (int row = grid->fixedRows(); row < grid->rowCount(); ++row)
            ++seen[grid->cell(0, row)];
        for (int row = grid->fixedRows(); row < grid->rowCount(); ++row) {
            const QString& label = grid->cell(0, row);
            if (label.isEmpty())
                empty.push_back(row);
            else if (seen[label] > 1)
                shared.push_back(row);
        }
        // Half the time a row that shares its number, where there is one.
        const int rows = grid->rowCount() - grid->fixedRows();
        const int way = below(m_rng, 4);
        if (way < 2 && !shared.empty()) return shared[size_t(below(m_rng, int(shared.size())))];
        if (way == 2 && !empty.empty()) return empty[size_t(below(m_rng, int(empty.size())))];
        return grid->fixedRows() + below(m_rng, rows);
    }

    // A cell of any row, changed in the way asked where the cell lets a user: typed into through
    // the grid's editor, or through the editable drop-down it opens; for a cell of any row, also
    // an item of a list that is not editable or a mark toggled by a double click.
    std::optional<UserEdit> cellEdit(Kind kind, StringGrid* grid) {
        const int cols = grid->colCount() - grid->fixedCols();
        if (cols <= 0 || grid->rowCount() <= grid->fixedRows()) return std::nullopt;
        const int col = grid->fixedCols() + below(m_rng, cols);
        const int row = chooseRow(grid);
        if (grid->colWidth(col) == 0) return std::nullopt;
        const ControlRef ref(m_holder, grid);
        const auto choose =
            onControl<StringGrid>(ref, [col, row](StringGrid* g) { chooseCell(g, col, row); });
        chooseWhileDrawing(m_holder, choose);
        if (grid->col() != col || grid->row() != row) return std::nullopt;
        const QString shown = grid->cell(col, row);
        const QString where = cellName(grid, col, row);
        const auto cell =
            shownBy<StringGrid>(ref, [col, row](const StringGrid* g) { return g->cell(col, row); });
        if (ComboBox* dropDown = openDropDown(grid)) {
            if (!dropDown->isEditable()) {
                if (kind != Kind::AnyRow) return std::nullopt;
                const std::vector<int> items = otherItems(dropDown, shown);
                if (items.empty()) return std::nullopt;
                const int item = items[size_t(below(m_rng, int(items.size())))];
                Change change;
                change.where = where;
                change.oldText = shown;
                change.newText = dropDown->itemText(item);
                change.prepare = choose;
                change.apply = onControl<StringGrid>(ref, [item](StringGrid* g) {
                    if (ComboBox* open = openDropDown(g)) chooseComboItem(open, item);
                });
                change.shown = cell;
                return UserEdit{kind, std::move(change), false, {}};
            }
            const Kind asked = kind == Kind::AnyRow ? Kind::ItemTyped : kind;
            const std::optional<QString> text = textFor(asked, shown, dropDown);
            if (!text) return std::nullopt;
            return typed(kind, where, shown, *text, choose,
                         typeInto(
                             [ref]() -> QLineEdit* {
                                 const StringGrid* g = ref.get<StringGrid>();
                                 ComboBox* open = g ? openDropDown(g) : nullptr;
                                 return open && open->isEditable() ? open->lineEdit() : nullptr;
                             },
                             *text),
                         cell);
        }
        if (!grid->editing()) {
            if (kind != Kind::AnyRow) return std::nullopt;
            // A grid of marks: a double click toggles the mark.
            Change change;
            change.where = where;
            change.oldText = shown;
            change.prepare = choose;
            change.apply = onControl<StringGrid>(
                ref, [col, row](StringGrid* g) { doubleClickCell(g, col, row); });
            change.shown = cell;
            return UserEdit{kind, std::move(change), false, {}};
        }
        if (kind == Kind::ItemTyped || kind == Kind::NoItemTyped) return std::nullopt;
        // An edit laid over the cell (a masked one) takes the user's keys: not the grid's editor.
        if (kind == Kind::LongNumber && !takesKeys(grid)) return std::nullopt;
        std::optional<QString> text;
        if (kind == Kind::AnyRow) {
            // A text the column shows in another row or on another image, else digits.
            std::vector<QString> texts;
            if (const auto pooled = m_pool.find(columnName(grid, col)); pooled != m_pool.end())
                for (const QString& t : pooled->second)
                    if (t != shown) texts.push_back(t);
            text = texts.empty() ? randomDigits() : texts[size_t(below(m_rng, int(texts.size())))];
        } else {
            text = textFor(kind, shown, nullptr);
        }
        if (!text) return std::nullopt;
        const QString typedText = *text;
        return typed(
            kind, where, shown, typedText, choose,
            onControl<StringGrid>(ref, [typedText](StringGrid* g) { typeIntoCell(g, typedText); }),
            cell);
    }

    // Whether the grid, or its own editor, has the keyboard after its cell was chosen.
    static bool takesKeys(const StringGrid* grid) {
        const QWidget* focus = QApplication::focusWidget();
        return focus == grid || (focus && grid->isAncestorOf(focus));
    }

    // The cells of another row that show values typed into a row, column by column, where the
    // grid's own editor takes them (not a drop-down's list, nor an edit laid over the cell): a row
    // copied, as a user copies a pair of stations.
    std::optional<UserEdit> rowCopy(StringGrid* grid) {
        if (!grid->editing() || grid->rowCount() - grid->fixedRows() < 2) return std::nullopt;
        // Half the time over a row that shows values: what a refused copy may lose.
        std::vector<int> filled;
        for (int r = grid->fixedRows(); r < grid->rowCount(); ++r)
            for (int col = grid->fixedCols(); col < grid->colCount(); ++col)
                if (grid->colWidth(col) > 0 && !grid->cell(col, r).isEmpty()) {
                    filled.push_back(r);
                    break;
                }
        const int row = !filled.empty() && below(m_rng, 2)
                            ? filled[size_t(below(m_rng, int(filled.size())))]
                            : chooseRow(grid);
        const int from =
            filled.empty() ? grid->fixedRows() + below(m_rng, grid->rowCount() - grid->fixedRows())
                           : filled[size_t(below(m_rng, int(filled.size())))];
        if (from == row) return std::nullopt;
        const ControlRef ref(m_holder, grid);
        std::vector<std::pair<int, QString>> cells;
        for (int col = grid->fixedCols(); col < grid->colCount(); ++col) {
            const QString text = grid->cell(col, from);
            if (grid->colWidth(col) == 0 || text.isEmpty() || text == grid->cell(col, row))
                continue;
            chooseWhileDrawing(m_holder, onControl<StringGrid>(ref, [col, row](StringGrid* g) {
                                   chooseCell(g, col, row);
                               }));
            if (grid->col() == col && grid->row() == row && !openDropDown(grid) && takesKeys(grid))
                cells.emplace_back(col, text);
        }
        if (cells.empty()) return std::nullopt;
        auto rowText = [cells, row](const StringGrid* g) {
            QStringList texts;
            for (const auto& [col, text] : cells)
                texts << g->cell(col, row);
            return texts.join(u'|');
        };
        QStringList typedTexts;
        for (const auto& [col, text] : cells)
            typedTexts << text;
        Change change;
        change.where = cellName(grid, cells.front().first, row);
        change.oldText = rowText(grid);
        change.newText = typedTexts.join(u'|');
        for (int other = 0; other < grid->colCount(); ++other)
            change.mayChange << cellName(grid, other, row);
        change.apply = onControl<StringGrid>(ref, [cells, row](StringGrid* g) {
            for (const auto& [col, text] : cells) {
                chooseCell(g, col, row);
                typeIntoCell(g, text);
            }
        });
        change.shown = shownBy<StringGrid>(ref, rowText);
        return UserEdit{Kind::RowCopied, std::move(change), true, typedTexts.join(u'|')};
    }

    ScreenHolder m_holder;
    ProgrammingScreen* m_screen;
    Rng& m_rng;
    const TextPool& m_pool;
    const std::set<QString>& m_excluded;
};

// What one screen's rounds did, for QVT_SWEEP_VERBOSE.
struct KeptTally {
    int stored = 0;
    int refused = 0;
    int replayed = 0;      // refused rounds of several changes whose changes were made again apart
    int cleared = 0;       // refusals of stored values cleared from their fields
    int clearings = 0;     // refused untouched Updates whose fields were cleared
    int expected = 0;      // expected findings of the refusal properties met
    int secondUpdates = 0; // untouched Updates after a refused one
    int againUpdates = 0;  // untouched Updates after "Update OK", before and after a Refresh
    int againRepaired = 0; // of those, the ones that wrote the screen's listed repairs
    std::map<std::string, int> skipped; // by reason
};

// A finding of the refusal properties: the fields it concerns and what was found.
struct PropertyFinding {
    Property property;
    QStringList fields;
    std::string what;
};

QStringList fieldNames(const std::vector<FieldRefusal>& refusals) {
    QStringList names;
    for (const FieldRefusal& refusal : refusals)
        if (!names.contains(fieldName(refusal))) names << fieldName(refusal);
    return names;
}

// A list's item that stands for no value.
bool isNoneItem(const QString& text) {
    static const QStringList none = {"",    "None",    "NONE",     "none",         "Empty", "EMPTY",
                                     "N/A", "Not Use", "Not Used", "Not Assigned", "-",     "--"};
    return none.contains(text.trimmed());
}

// The number of a keyset of the first type on the loaded image; empty when it holds none.
QString keysetNumber() {
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        const QString number = NumberCellText(get_stn_logical_no(port));
        if (get_stn_type(port) == 0 && StationPortOf(number) == port) return number;
    }
    return {};
}

bool always() { return true; }

// Fields whose refusal the clearings cannot reach from the field itself: only a record of the
// image clears it, which a random image may lack (the clearings type one keyset's number), or
// only another field does. A round whose untouched Update refuses one is skipped.
struct OutOfReach {
    int code;
    const char* field; // a control, or a grid's column "Grid[col]"
    const char* reason;
    bool (*applies)(); // on the loaded image
};
constexpr const char* kLaterAttendant =
    "a later attendant is a keyset of the first type that no other slot holds, and an emptied "
    "slot is refused while a later one holds an attendant";
const OutOfReach kOutOfReach[] = {
    {402, "Edit_System_Attd",
     "the system attendant must be a keyset of the first type, which a random image may lack",
     [] { return keysetNumber().isEmpty(); }},
    {402, "c2", kLaterAttendant, always},
    {402, "c3", kLaterAttendant, always},
    {402, "c4", kLaterAttendant, always},
    {402, "c5", kLaterAttendant, always},
    {4170, "Edit_Modem_Sta",
     "the older KAZU edition's modem is a station, and a random image may number none",
     [] { return keysetNumber().isEmpty(); }},
    // The secretary's cell holds the refusal of its pair: an executive that another pair holds
    // too, or a pair of stations that cannot be one, clears from the executive's cell.
    {4184, "StringGrid1[2]", "a pair refused as a whole clears from its executive's cell", always},
    {712, "StringGrid1[2]",
     "an end bin refused beside its start is emptied with the start (an end alone is refused) or "
     "typed outside the other zones",
     always},
};

// The entry that puts a refused field out of the clearings' reach on the loaded image.
const OutOfReach* reachOf(int code, const FieldRefusal& refusal) {
    for (const OutOfReach& out : kOutOfReach)
        if (out.code == code && out.applies() && namesField(out.field, fieldName(refusal)))
            return &out;
    return nullptr;
}

// Why one refused field (or, with every, each of them) is out of the clearings' reach on the
// loaded image; nullptr when none is (or one is not).
const char* outOfReach(int code, const std::vector<FieldRefusal>& refusals, bool every = false) {
    const char* reason = nullptr;
    for (const FieldRefusal& refusal : refusals) {
        const OutOfReach* out = reachOf(code, refusal);
        if (out && !every) return out->reason;
        if (!out && every) return nullptr;
        if (out) reason = out->reason;
    }
    return reason;
}

// Clears the fields an untouched Update refused, each from its own field, as a user would: its
// edit or cell emptied (with Backspace where it shows nothing already), the first item ("none")
// or another item of its list, of the drop-down its cell opens or of a list beside it in its
// field's row (a destination's kind, a slot's board), its box, mark or a kind box of its row
// clicked, or a value typed: a text another record or image shows there, the lowest numbers a
// range starts with (1, 0), the ends of the range its row's label or its column's heading
// shows, a keyset's number or a group's pilot on the image. Update after each round of clearings,
// until "Update OK" (then once more, which must be OK too) or no way is left for a field still
// refused. A field on a tab page is reached by clicking its tab.
class RefusalClearer {
public:
    RefusalClearer(TestShell& shell, ProgrammingScreen* screen, const TextPool& pool)
        : m_shell(shell), m_screen(screen), m_pool(pool), m_numbers(imageNumbers()) {}

    // Empty when the fields were cleared and Update then logged "Update OK"; else what stayed
    // refused and what was tried.
    std::string clear() {
        std::vector<FieldRefusal> refused = m_screen->refusals();
        if (refused.empty()) return "\nthe refusal names no control of the screen";
        for (int update = 0; update < 40; ++update) {
            // A list the Update filled again is chosen again, as when the window opened.
            chooseRows(*m_screen);
            QStringList stuck;
            std::set<QString> seen;
            for (const FieldRefusal& refusal : refused) {
                const QString field = fieldName(refusal);
                // A field refused twice (a list's lines) is cleared once.
                if (!seen.insert(field).second) continue;
                std::vector<Way>& ways = waysOf(refusal);
                size_t& next = m_next[field];
                if (next >= ways.size()) {
                    stuck << field + QStringLiteral(": \"") + refusal.error +
                                 QStringLiteral("\", tried: ") + tried(field);
                    continue;
                }
                ways[next++].make();
            }
            if (!stuck.isEmpty())
                return "\nthese refusals cannot be cleared from their fields:" + listed(stuck);
            if (!m_screen) return "\nthe screen closed while its fields were cleared";
            UpdateResult result = updateOnce();
            // Cleared means the stored value is gone: the Update after, untouched, is OK too. One
            // that refuses again shows a field that kept a refused value behind "Update OK".
            if (result == UpdateResult::Ok && m_screen) {
                const Bytes accepted = imageBytes();
                result = updateOnce();
                if (const std::string wrote =
                        strayBytes(accepted, imageBytes(), WriteSet(accepted.size()));
                    !wrote.empty() && m_screen)
                    m_findings.push_back(
                        {Property::StoredLeftOver, fieldNames(refused),
                         "after the clearings (" + madeSoFar() +
                             ") Update logged \"Update OK\", and a second one with nothing "
                             "touched wrote (section, record, offset: old -> new):" +
                             wrote});
                if (result != UpdateResult::Ok && m_screen) {
                    QStringList kept;
                    for (const FieldRefusal& refusal : m_screen->refusals())
                        kept << fieldName(refusal) + QStringLiteral(": ") + refusal.error;
                    return "\nUpdate logged \"Update OK\" after the clearings, yet the next one "
                           "refuses what it kept:" +
                           listed(kept);
                }
            }
            if (!m_screen) return "\nthe screen closed at Update";
            if (result == UpdateResult::Ok) {
                m_cleared = int(m_next.size());
                checkEmptying();
                return {};
            }
            refused = m_screen->refusals();
            // A refusal leaves nothing behind that the next Update, untouched, writes.
            const Bytes refusedImage = imageBytes();
            if (result == UpdateResult::Fail) updateOnce();
            if (!m_screen) return "\nthe screen closed at Update";
            if (const std::string wrote =
                    strayBytes(refusedImage, imageBytes(), WriteSet(refusedImage.size()));
                !wrote.empty()) {
                m_findings.push_back(
                    {Property::RefusalLeftOver, fieldNames(refused),
                     "after the clearings (" + madeSoFar() +
                         ") Update logged \"Update Fail\", and a second Update with nothing "
                         "touched wrote (section, record, offset: old -> new):" +
                         wrote});
                return {};
            }
            if (refused.empty())
                return "\nUpdate after the clearings logged " +
                       std::string(result == UpdateResult::Fail ? "\"Update Fail\"" : "no result") +
                       " and names no refused field";
        }
        return "\nthe refusals are not cleared after 40 Updates";
    }

    // The fields cleared once clear() succeeded.
    int cleared() const { return m_cleared; }
    // What the refusal properties found on the way.
    const std::vector<PropertyFinding>& findings() const { return m_findings; }

private:
    struct Way {
        QString how;
        std::function<void()> make;
        bool empties = false; // the field emptied, or its list's "none" item chosen
        bool other = false;   // made on another control of the field's row (a kind, a list)
    };

public:
    // The last way made on each field so far, a dozen at most.
    std::string madeSoFar() const {
        QStringList made;
        for (const auto& [field, next] : m_next)
            if (next > 0) made << field + QStringLiteral(" ") + m_ways.at(field)[next - 1].how;
        if (made.size() > 12) made = made.mid(0, 12) << QStringLiteral("...");
        return made.join(QStringLiteral(", ")).toStdString();
    }

private:
    // A field that emptying (or choosing its "none" item) left refused and a value given in the
    // field itself cleared is emptied again once it holds that value: where Update then stores
    // the field's empty value, emptying should have cleared the refused value too. A field whose
    // empty text keeps what it holds (Update takes it and writes nothing) has no empty value: it
    // keeps a refused value refused, and only a value given clears it. The cells of a grid's
    // column count as one field.
    void checkEmptying() {
        std::map<QString, std::pair<std::string, int>> found; // by control or column
        std::set<QString> judged;
        for (const auto& [field, next] : m_next) {
            std::vector<Way>& ways = m_ways[field];
            if (next == 0 || ways[next - 1].empties || ways[next - 1].other || !m_screen) continue;
            const auto cleared = ways.begin() + std::ptrdiff_t(next - 1);
            const auto emptying =
                std::find_if(ways.begin(), cleared, [](const Way& way) { return way.empties; });
            if (emptying == cleared) continue;
            // One cell of a column found is enough: the others are counted, not tried.
            const QString column = field.contains(QLatin1Char(','))
                                       ? field.section(QLatin1Char(','), 0, 0) + u']'
                                       : field;
            if (!judged.insert(column).second) {
                if (const auto known = found.find(column); known != found.end())
                    ++known->second.second;
                continue;
            }
            chooseRows(*m_screen);
            const Bytes before = imageBytes();
            emptying->make();
            const UpdateResult result = updateOnce();
            if (!m_screen) return;
            const std::string stored = strayBytes(before, imageBytes(), WriteSet(before.size()));
            if (result == UpdateResult::Ok && !stored.empty()) {
                auto& [what, cells] = found[column];
                cells = 1;
                what = field.toStdString() + " is refused; " + emptying->how.toStdString() +
                       " leaves it refused, " + cleared->how.toStdString() +
                       " clears it, and then " + emptying->how.toStdString() +
                       " stores (section, record, offset: old -> new):" + stored;
            } else if (result != UpdateResult::Ok) {
                cleared->make();
                updateOnce();
            }
        }
        for (const auto& [column, finding] : found)
            m_findings.push_back(
                {Property::RefusalCleared,
                 {column},
                 finding.first +
                     (finding.second > 1
                          ? "\n" + std::to_string(finding.second - 1) + " other cells of " +
                                column.toStdString() + " were cleared the same way"
                          : std::string())});
    }

    UpdateResult updateOnce() {
        const int line = int(m_shell.logLines().size());
        m_screen->updateButton()->click();
        return m_screen ? updateResult(m_shell, line) : UpdateResult::None;
    }

    QString tried(const QString& field) const {
        const auto ways = m_ways.find(field);
        QStringList hows;
        if (ways != m_ways.end())
            for (const Way& way : ways->second)
                hows << way.how;
        return hows.isEmpty() ? QStringLiteral("nothing: it takes no input") : hows.join(u", ");
    }

    // The control of a name that takes input, its tab page brought to the front first as a
    // user clicks its tab.
    QWidget* find(const QString& name) const {
        if (!m_screen || name.isEmpty()) return nullptr;
        for (QWidget* w : m_screen->findChildren<QWidget*>(name)) {
            for (QWidget* page = w; page && page != m_screen; page = page->parentWidget())
                if (auto* sheet = dynamic_cast<TabSheet*>(page))
                    for (QWidget* up = sheet->parentWidget(); up; up = up->parentWidget())
                        if (auto* pages = dynamic_cast<PageControl*>(up)) {
                            const int index = pages->indexOf(sheet);
                            if (index >= 0 && pages->currentIndex() != index &&
                                pages->isTabVisible(index))
                                QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {},
                                                  pages->tabBar()->tabRect(index).center());
                            break;
                        }
            if (usable(w, m_screen)) return w;
        }
        return nullptr;
    }

    // Typing texts into an edit or a cell: emptied first, then the texts.
    void typings(std::vector<Way>& ways, const QString& pooledAs, const QString& shown,
                 const std::function<void(const QString&)>& type) {
        ways.push_back({QStringLiteral("emptied"), [type] { type(QString()); }, true});
        QStringList texts;
        if (const auto pooled = m_pool.find(pooledAs); pooled != m_pool.end())
            for (const QString& text : pooled->second)
                if (!text.isEmpty() && text != shown && texts.size() < 3) texts << text;
        for (const char* lowest : {"1", "0"})
            if (!texts.contains(QLatin1String(lowest)) && shown != QLatin1String(lowest))
                texts << QString::fromLatin1(lowest);
        for (const QString& number : m_numbers)
            if (!texts.contains(number) && number != shown) texts << number;
        for (const QString& text : texts)
            ways.push_back({QStringLiteral("typed \"%1\"").arg(shortText(text)),
                            [type, text] { type(text); }});
    }

    // The items of a list: the first three (the first is often "none"), and its "none" items.
    static void items(std::vector<Way>& ways, const ComboBox* combo,
                      const std::function<void(int)>& choose, bool other) {
        for (int item = 0; item < combo->itemCount(); ++item)
            if (item < 3 || isNoneItem(combo->itemText(item)))
                ways.push_back({QStringLiteral("item \"%1\" of %2")
                                    .arg(combo->itemText(item), combo->objectName()),
                                [choose, item] { choose(item); },
                                !other && isNoneItem(combo->itemText(item)), other});
    }

    std::vector<Way>& waysOf(const FieldRefusal& refusal) {
        const QString field = fieldName(refusal);
        const auto known = m_ways.find(field);
        if (known != m_ways.end()) return known->second;
        std::vector<Way>& ways = m_ways[field];
        QWidget* control = find(refusal.control);
        if (!control) return ways;
        const ScreenHolder holder = holdScreen(m_screen);
        const ControlRef ref(holder, control);
        if (auto* grid = dynamic_cast<StringGrid*>(control)) {
            if (refusal.col >= 0) cellWays(ways, ref, grid, refusal.col, refusal.row);
            return ways;
        }
        if (dynamic_cast<QAbstractButton*>(control)) {
            ways.push_back(
                {QStringLiteral("clicked"),
                 onControl<QAbstractButton>(ref, [](QAbstractButton* b) { clickOn(b); })});
            return ways;
        }
        auto* edit = dynamic_cast<Edit*>(control);
        if (edit && !edit->readOnly())
            ways.push_back({QStringLiteral("emptied"),
                            onControl<Edit>(ref,
                                            [](Edit* e) {
                                                focusOn(e);
                                                if (e->text().isEmpty())
                                                    QTest::keyClick(e, Qt::Key_Backspace);
                                                else
                                                    typeText(e, QString());
                                            }),
                            true});
        // The lists of the field: its own, and those its field's row holds beside it.
        std::vector<ComboBox*> combos;
        if (auto* combo = dynamic_cast<ComboBox*>(control)) combos.push_back(combo);
        if (QWidget* row = control->parentWidget(); row && row != m_screen)
            for (QObject* child : row->children())
                if (auto* combo = dynamic_cast<ComboBox*>(child);
                    combo && combo != control && usable(combo, m_screen) && !isDropDown(combo))
                    combos.push_back(combo);
        // The kind boxes of its field's row (a ring mode's "Station", "Hunt Group" boxes).
        if (QWidget* row = control->parentWidget(); edit && row && row != m_screen) {
            int boxes = 0;
            for (QObject* child : row->children())
                if (auto* box = dynamic_cast<QAbstractButton*>(child);
                    box && usable(box, m_screen) && boxes++ < 4)
                    ways.push_back(
                        {box->objectName() + QStringLiteral(" clicked"),
                         onControl<QAbstractButton>(ControlRef(holder, box),
                                                    [](QAbstractButton* b) { clickOn(b); }),
                         false, true});
        }
        for (ComboBox* combo : combos) {
            const ControlRef list(holder, combo);
            items(
                ways, combo,
                [list](int item) {
                    if (auto* c = list.get<ComboBox>(); c && item < c->itemCount())
                        chooseComboItem(c, item);
                },
                combo != control);
        }
        if (edit && !edit->readOnly()) {
            std::vector<Way> typed;
            typings(typed, edit->objectName(), edit->text(), [ref](const QString& text) {
                if (auto* e = ref.get<Edit>()) typeText(e, text);
            });
            ways.insert(ways.end(), typed.begin() + 1, typed.end()); // emptied above
            // The ends of the range its row's label shows ("2 - 999 ( sec )").
            QStringList labels;
            if (QWidget* row = control->parentWidget(); row && row != m_screen)
                for (const QLabel* label : row->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                    labels << label->text();
            for (const QString& end : rangeEnds(labels.join(u' ')))
                ways.push_back(
                    {QStringLiteral("typed \"%1\", from the range label").arg(end), [ref, end] {
                         if (auto* e = ref.get<Edit>()) typeText(e, end);
                     }});
        }
        return ways;
    }

    // A cell chosen by a click before each way: an item of the drop-down it opens, its mark
    // toggled, or typed into.
    void cellWays(std::vector<Way>& ways, const ControlRef& ref, StringGrid* grid, int col,
                  int row) {
        if (col >= grid->colCount() || row < grid->fixedRows() || row >= grid->rowCount()) return;
        const auto chooser = [ref, row](int at) {
            return [ref, at, row] {
                auto* g = ref.get<StringGrid>();
                if (g) chooseCell(g, at, row);
                return g && g->col() == at && g->row() == row ? g : nullptr;
            };
        };
        const auto listItems = [&ways](const ComboBox* dropDown, const auto& choose, bool other) {
            items(
                ways, dropDown,
                [choose](int item) {
                    if (StringGrid* g = choose())
                        if (ComboBox* open = openDropDown(g); open && item < open->itemCount())
                            chooseComboItem(open, item);
                },
                other);
        };
        const auto choose = chooser(col);
        if (grid->colWidth(col) > 0 && choose()) {
            if (const ComboBox* dropDown = openDropDown(grid)) {
                listItems(dropDown, choose, false);
            } else if (!grid->editing()) {
                ways.push_back({QStringLiteral("mark toggled"), [choose, col, row] {
                                    if (StringGrid* g = choose()) doubleClickCell(g, col, row);
                                }});
            } else {
                const auto type = [choose](const QString& text) {
                    StringGrid* g = choose();
                    if (!g) return;
                    // A cell that shows nothing is typed in and emptied again.
                    if (text.isEmpty() && g->cell(g->col(), g->row()).isEmpty())
                        typeIntoCell(g, QStringLiteral("0"));
                    typeIntoCell(g, text);
                };
                typings(ways, columnName(grid, col), grid->cell(col, row), type);
                // The ends of the range its column's heading shows ("(02-32)").
                for (const QString& end : rangeEnds(columnHeading(grid, col, row)))
                    ways.push_back(
                        {QStringLiteral("typed \"%1\", from the column heading").arg(end),
                         [type, end] { type(end); }});
            }
        }
        // The lists of the row's other cells (a destination's kind, a slot's board).
        for (int other = grid->fixedCols(); other < grid->colCount(); ++other) {
            if (other == col || grid->colWidth(other) == 0) continue;
            const auto chooseOther = chooser(other);
            if (!chooseOther()) continue;
            if (const ComboBox* dropDown = openDropDown(grid))
                listItems(dropDown, chooseOther, true);
        }
        choose();
    }

    // The first two numbers of a text: the ends of the range a label shows.
    static QStringList rangeEnds(const QString& text) {
        static const QRegularExpression number(QStringLiteral("\\d+"));
        QStringList ends;
        for (const QRegularExpressionMatch& m : number.globalMatch(text))
            if (!ends.contains(m.captured()) && ends.size() < 2) ends << m.captured();
        return ends;
    }

    // What a grid column's heading shows: its fixed row's cell, or the texts of the heading
    // panel that stands on the grid above the column and of the labels in it.
    QString columnHeading(const StringGrid* grid, int col, int row) const {
        if (grid->fixedRows() > 0) return grid->cell(col, 0);
        const QRect cell = grid->cellRect(col, row);
        if (cell.isEmpty() || !m_screen) return {};
        const int x = grid->mapTo(m_screen, cell.center()).x();
        const int top = grid->mapTo(m_screen, QPoint(0, 0)).y();
        // Panel and Label have no meta-object of their own: finding them by class finds every
        // frame and every label, so each is told by a checked cast.
        const auto captionOf = [](const QObject* object) -> std::optional<QString> {
            if (const auto* panel = dynamic_cast<const Panel*>(object)) return panel->caption();
            if (const auto* label = dynamic_cast<const Label*>(object)) return label->caption();
            return std::nullopt;
        };
        QStringList texts;
        for (const QFrame* frame : m_screen->findChildren<QFrame*>()) {
            const std::optional<QString> caption = captionOf(frame);
            const QRect at(frame->mapTo(m_screen, QPoint(0, 0)), frame->size());
            if (!caption || !frame->isVisible() || x < at.left() || x > at.right() ||
                std::abs(at.bottom() + 1 - top) > 2)
                continue;
            texts << *caption;
            for (const QLabel* child : frame->findChildren<QLabel*>())
                if (const auto* label = dynamic_cast<const Label*>(child))
                    texts << label->caption();
        }
        return texts.join(u' ');
    }

    // The numbers of the image a user looks up elsewhere: a keyset's and a group's pilot.
    static QStringList imageNumbers() {
        QStringList numbers;
        if (const QString keyset = keysetNumber(); !keyset.isEmpty()) numbers << keyset;
        for (int group = 1; group <= NO_OF_STN_GRP(); ++group) {
            const QString pilot = NumberCellText(GetGroupPilotNumber(group));
            int found = 0;
            if (!pilot.isEmpty() &&
                FindGroupByPilot(text_to_number_code(pilot.toStdString()), &found) &&
                found == group) {
                numbers << pilot;
                break;
            }
        }
        return numbers;
    }

    TestShell& m_shell;
    QPointer<ProgrammingScreen> m_screen;
    const TextPool& m_pool;
    const QStringList m_numbers;
    std::map<QString, std::vector<Way>> m_ways;
    std::map<QString, size_t> m_next;
    int m_cleared = 0;
    std::vector<PropertyFinding> m_findings;
};

// The rounds of several changes are numbered from here, so that a round's number names it
// whatever the number of rounds of one change.
constexpr int kFirstMultiRound = 1000;
// The rounds of several changes a screen runs by default, after those of one change.
constexpr int kMultiRounds = 2;

// A change made in a round, with what its control showed once it was made and when Update ran.
struct MadeEdit {
    UserEdit edit;
    QString made;
    QString left;
    bool held = true; // its control took input when Update ran (a later change may disable it)
};

// A step of a round as the user took it: a cell chosen (while a change was drawn, or before it
// was made), or a change made.
struct Step {
    std::function<void()> run;
    int edit = -1; // the change it makes; -1 for a cell chosen
};

// What the changes of a round, or some of them made again, came to.
// How a change made again differed from the round: it took no input or showed another text once
// made (it needs an earlier change), or showed another when Update ran (a later change altered
// it).
enum class Mismatch { None, Made, Left };
struct RemadeRound {
    bool refused = false;
    Mismatch mismatch = Mismatch::None;
    Bytes image;
    std::string other;   // what a change showed otherwise
    QStringList updated; // what each change's control showed after Update (empty when not made)
};

// The control a change names: a grid's for a cell, a list's for a tool's work.
const QWidget* controlOf(const ProgrammingScreen* screen, const Change& change) {
    const QString name =
        change.where.section(QLatin1Char('['), 0, 0).section(QLatin1Char(' '), 0, 0);
    return screen ? screen->findChild<QWidget*>(name) : nullptr;
}

// The control a change starts on: the one it names, or the kind box a tool ticks first.
const QWidget* startOf(const ProgrammingScreen* screen, const Change& change) {
    if (change.startsOn.isEmpty()) return controlOf(screen, change);
    return screen ? screen->findChild<QWidget*>(change.startsOn) : nullptr;
}

// The refusals the log names from line first on (lines of their own, not the result line) and
// the message boxes shown from box first on.
QStringList namedRefusals(const TestShell& shell, const ProgrammingScreen* screen, int first,
                          size_t firstBox) {
    QStringList named = logLinesFrom(shell, first, true);
    named.removeIf([&](const QString& line) {
        QString rest = line;
        rest.remove(kUpdateFail).remove(QStringLiteral("[Message]"));
        if (screen) rest.remove(screen->caption());
        rest.remove(QRegularExpression(QStringLiteral("\\(PGM[^)]*\\)")));
        return rest.trimmed().isEmpty();
    });
    const auto& boxes = shell.dialogs.transcript();
    for (size_t i = firstBox; i < boxes.size(); ++i)
        if (boxes[i].kind == ScriptedDialogs::Message) named << boxes[i].text;
    return named;
}

// The bits a refused run changed that the expected image (what the accepted changes write)
// does not hold: the bytes as the untouched Update left them where they are right, so that
// strayBytes lists only the others.
Bytes strayBase(const Bytes& kept, const Bytes& after, const Bytes& expected) {
    Bytes base = after;
    for (size_t i = 0; i < after.size(); ++i)
        if ((after[i] ^ kept[i]) & (after[i] ^ expected[i])) base[i] = kept[i];
    return base;
}

class EditKept : public ::testing::TestWithParam<EditPart> {
protected:
    void runScreen(TestShell& shell, const SweepCase& c, uint32_t base);
    // One round: a few attempts, each on the image loaded afresh, until the changes take.
    void runRound(TestShell& shell, const SweepCase& c, int round, uint32_t base,
                  const TextPool& pool, KeptTally& tally);
    // The steps of a round taken again on a window opened afresh on its image: every cell chosen
    // as in the round, only the changes marked made.
    RemadeRound remake(TestShell& shell, const SweepCase& c, const Bytes& image,
                       const RecordChoice& record, const ScreenHolder& holder,
                       const std::vector<Step>& steps, const std::vector<MadeEdit>& edits,
                       const std::vector<bool>& made);
    // Why a refused round of several changes wrote what it wrote, or an empty text when every
    // byte it changed is one the changes accepted apart write too.
    std::string strayWrites(TestShell& shell, const SweepCase& c, const Bytes& image,
                            const RecordChoice& record, const ScreenHolder& holder,
                            const std::vector<Step>& steps, const std::vector<MadeEdit>& edits,
                            const Bytes& kept, const Bytes& after, KeptTally& tally);
};

RemadeRound EditKept::remake(TestShell& shell, const SweepCase& c, const Bytes& image,
                             const RecordChoice& record, const ScreenHolder& holder,
                             const std::vector<Step>& steps, const std::vector<MadeEdit>& edits,
                             const std::vector<bool>& made) {
    RemadeRound outcome;
    QPointer<ProgrammingScreen> screen = openOn(shell, c, image, record);
    holder->screen = screen;
    if (!screen) return {true, Mismatch::Made, {}, "the screen did not open", {}};
    screen->updateButton()->click();
    const int firstLine = int(shell.logLines().size());
    const size_t firstBox = shell.dialogs.transcript().size();
    auto differs = [&](size_t i, const QString& expected, Mismatch mismatch) {
        const Change& change = edits[i].edit.change;
        const QString shown = screen ? change.shown() : QString();
        if (outcome.mismatch != Mismatch::None || shown == expected) return;
        outcome.mismatch = mismatch;
        outcome.other =
            change.where.toStdString() + " shows \"" + shortText(shown).toStdString() + "\"";
    };
    for (const Step& step : steps) {
        if (!screen) break;
        if (step.edit < 0) {
            step.run();
            continue;
        }
        const auto i = size_t(step.edit);
        if (!made[i]) continue;
        if (const QWidget* control = startOf(screen, edits[i].edit.change);
            control && !usable(control, screen) && outcome.mismatch == Mismatch::None) {
            outcome.mismatch = Mismatch::Made;
            outcome.other = edits[i].edit.change.where.toStdString() + " takes no input";
        }
        step.run();
        differs(i, edits[i].made, Mismatch::Made);
    }
    for (size_t i = 0; i < edits.size(); ++i)
        if (made[i]) differs(i, edits[i].left, Mismatch::Left);
    if (screen) screen->updateButton()->click();
    const UpdateResult result = updateResult(shell, firstLine);
    outcome.refused = result == UpdateResult::Fail ||
                      (result == UpdateResult::None && !declarationOf(c.code)->logsResult &&
                       !namedRefusals(shell, screen, firstLine, firstBox).isEmpty());
    if (screen) chooseRows(*screen);
    for (size_t i = 0; i < edits.size(); ++i)
        outcome.updated << (screen && made[i] ? edits[i].edit.change.shown() : QString());
    if (!screen && outcome.mismatch == Mismatch::None) {
        outcome.mismatch = Mismatch::Made;
        outcome.other = "the screen closed";
    }
    outcome.image = imageBytes();
    closeScreen(screen);
    return outcome;
}

// A refused Update writes nothing of what it refused: every bit the round changed must be one
// that a group of its changes accepted together also changes to the same value (a screen that
// stops at its first refusal may write less), a group that leaves out at least one change. Each
// change is made again with the fewest others it needs: none, or those without which it takes no
// input or shows otherwise than in the round (a box one of them ticked; a kind box that empties
// the edits of the other kinds). A group holds with each change the others it needs. The group of
// the changes accepted so is tried first; where changes accepted apart are refused together (two
// rows given one number) or refused apart are accepted together (a code that only one usage
// takes), every other group is tried. Changes that each need all the others write nothing when
// refused.
std::string EditKept::strayWrites(TestShell& shell, const SweepCase& c, const Bytes& image,
                                  const RecordChoice& record, const ScreenHolder& holder,
                                  const std::vector<Step>& steps,
                                  const std::vector<MadeEdit>& edits, const Bytes& kept,
                                  const Bytes& after, KeptTally& tally) {
    ++tally.replayed;
    const auto n = edits.size();
    const uint32_t all = (1u << n) - 1;
    std::map<uint32_t, RemadeRound> remade{{0, RemadeRound{false, Mismatch::None, kept, {}, {}}}};
    auto outcomeOf = [&](uint32_t group) -> const RemadeRound& {
        auto at = remade.find(group);
        if (at == remade.end()) {
            std::vector<bool> made(n);
            for (size_t i = 0; i < n; ++i)
                made[i] = (group & (1u << i)) != 0;
            at = remade.emplace(group, remake(shell, c, image, record, holder, steps, edits, made))
                     .first;
        }
        return at->second;
    };
    auto groupName = [&](uint32_t group) {
        QStringList places;
        for (size_t i = 0; i < n; ++i)
            if (group & (1u << i)) places << edits[i].edit.change.where;
        return places.isEmpty() ? std::string("none")
                                : places.join(QStringLiteral(", ")).toStdString();
    };
    // Each change with the fewest others it needs.
    std::vector<uint32_t> needs(n, all);
    for (size_t i = 0; i < n; ++i) {
        std::vector<uint32_t> tries;
        for (uint32_t group = 1; group <= all; ++group)
            if (group & (1u << i)) tries.push_back(group);
        std::stable_sort(tries.begin(), tries.end(), [](uint32_t x, uint32_t y) {
            return std::popcount(x) < std::popcount(y);
        });
        for (const uint32_t group : tries)
            if (outcomeOf(group).mismatch == Mismatch::None) {
                needs[i] = group;
                break;
            }
    }
    if (const RemadeRound& round = outcomeOf(all); round.mismatch != Mismatch::None)
        return "\nmade again, " + round.other;
    std::string problems;
    uint32_t accepted = 0;
    for (size_t i = 0; i < n; ++i) {
        const RemadeRound& outcome = outcomeOf(needs[i]);
        if (!outcome.refused)
            accepted |= needs[i];
        else if (const std::string wrote = strayBytes(kept, outcome.image, WriteSet(kept.size()));
                 needs[i] == 1u << i && !wrote.empty())
            problems += "\nmade alone, " + groupName(needs[i]) +
                        " is refused yet the image changed:" + wrote;
    }
    // The groups that hold what each of their changes needs, the accepted one first, then the
    // larger before the smaller.
    auto holdsNeeds = [&](uint32_t group) {
        for (size_t i = 0; i < n; ++i)
            if ((group & (1u << i)) && (needs[i] & ~group)) return false;
        return true;
    };
    std::vector<uint32_t> groups;
    if (accepted != all) groups.push_back(accepted);
    for (int size = int(n) - 1; size >= 0; --size)
        for (uint32_t group = 0; group < all; ++group)
            if (std::popcount(group) == size && group != accepted && holdsNeeds(group))
                groups.push_back(group);
    std::string closest;
    for (const uint32_t group : groups) {
        const RemadeRound& outcome = outcomeOf(group);
        if (outcome.refused || outcome.mismatch != Mismatch::None) continue;
        const std::string stray =
            strayBytes(strayBase(kept, after, outcome.image), after, WriteSet(kept.size()));
        if (stray.empty()) return problems;
        if (closest.empty())
            closest = "\nthe image holds bits the changes accepted together (" + groupName(group) +
                      ") do not write (section, record, offset: old -> new):" + stray;
    }
    return problems + closest;
}

void EditKept::runRound(TestShell& shell, const SweepCase& c, int round, uint32_t base,
                        const TextPool& pool, KeptTally& tally) {
    const uint32_t seed = roundSeed(base, round, c);
    Rng rng(seed);
    // The sample DB file, a random image and the sample, both with records sharing numbers.
    const int source = round % 3;
    const bool sample = source != 1;
    const RoundName name{c,    round, sample,
                         seed, base,  source == 2 ? "sample DB file, numbers shared" : nullptr};
    Bytes image = source == 0   ? sampleDbBytes(c.edition)
                  : source == 1 ? shareNumbers(sweepImage(c.edition, seed), seed)
                                : shareNumbers(sampleDbBytes(c.edition), seed);
    // The sample's first dozen stations are its keysets, single-line phones and console.
    const int stations = sample ? std::min(NO_OF_STNS(), 12) : NO_OF_STNS();
    const RecordChoice record{1 + below(rng, stations), 1 + below(rng, 4), below(rng, 3)};
    if (sample) image = withOtherKinds(c, std::move(image), rng);
    const bool verbose = std::getenv("QVT_SWEEP_VERBOSE") != nullptr;
    const bool logsResult = declarationOf(c.code)->logsResult;
    const bool multi = round >= kFirstMultiRound;
    std::set<QString> excluded = listedControls(kLeftOut, c.code);
    auto skip = [&](const std::string& why) {
        ++tally.skipped[why];
        if (verbose) std::printf("%s: skipped (%s)\n", describe(name).c_str(), why.c_str());
    };
    const std::string rerun = rerunRound(c, base, round);
    auto update = [&](ProgrammingScreen* screen) {
        const int line = int(shell.logLines().size());
        screen->updateButton()->click();
        return updateResult(shell, line);
    };
    // A finding of the refusal properties, unless one of its fields is expected to show it.
    auto report = [&](const PropertyFinding& finding) {
        for (const QString& field : finding.fields)
            if (const ExpectedFinding* expected =
                    expectedFinding(finding.property, c.code, field)) {
                ++tally.expected;
                if (verbose)
                    std::printf("%s: expected finding (%s) on %s: %s\n", describe(name).c_str(),
                                propertyName(finding.property), field.toStdString().c_str(),
                                expected->reason);
                return;
            }
        ADD_FAILURE() << describe(name) << "\n"
                      << propertyName(finding.property) << ": " << finding.what
                      << "\nthe fields: " << finding.fields.join(u", ").toStdString()
                      << "\nrerun: " << rerun;
    };

    for (int attempt = 0; attempt < 6; ++attempt) {
        const size_t firstBox = shell.dialogs.transcript().size();
        QPointer<ProgrammingScreen> screen = openOn(shell, c, image, record);
        if (!screen) {
            ADD_FAILURE() << describe(name) << ": the screen did not open";
            return;
        }
        const ScreenHolder holder = holdScreen(screen);
        if (!screen->updateButton()->isEnabled() || !screen->updateButton()->isVisible()) {
            closeScreen(screen);
            return skip("Update not enabled");
        }
        // The untouched Update: it may refuse a stored value out of range, but changes no byte;
        // a screen's listed repairs change only what it does not show otherwise.
        const Bytes loaded = imageBytes();
        const ShownControls shownLoaded = shownControls(screen);
        const UpdateResult untouched = update(screen);
        const Bytes kept = imageBytes();
        if (!screen) {
            ADD_FAILURE() << describe(name) << ": the untouched Update closed the screen";
            return;
        }
        // A second Update with nothing touched: after a refusal it writes nothing the refusal left
        // behind; after "Update OK" it ends "Update OK" too (what one Update accepts the next
        // accepts) and writes nothing more.
        bool inputLeft = true; // a refused field takes input after the refusal
        if (untouched != UpdateResult::None) {
            const bool refusedFirst = untouched == UpdateResult::Fail;
            const std::vector<FieldRefusal> refusals = screen->refusals();
            // A second "Update OK" that writes nothing is no finding where the refusal left every
            // refused field taking no input (its Refresh shows no record selected to act on).
            const bool takesInput =
                std::any_of(refusals.begin(), refusals.end(), [&](const FieldRefusal& r) {
                    const auto* control = screen->findChild<QWidget*>(r.control);
                    return !control || control->isEnabled();
                });
            const int line = int(shell.logLines().size());
            const UpdateResult second = update(screen);
            ++(refusedFirst ? tally.secondUpdates : tally.againUpdates);
            const std::string wrote = strayBytes(kept, imageBytes(), WriteSet(kept.size()));
            const std::string wroteText = "wrote (section, record, offset: old -> new):" + wrote;
            std::optional<PropertyFinding> finding;
            if (refusedFirst && (!wrote.empty() || (second == UpdateResult::Ok && takesInput)))
                finding = {Property::RefusalLeftOver, fieldNames(refusals),
                           "the untouched Update logged \"Update Fail\", and a second one " +
                               (wrote.empty() ? std::string("\"Update OK\": the refused value "
                                                            "stays stored and is no longer refused")
                                              : wroteText)};
            else if (!refusedFirst && second == UpdateResult::Fail && screen)
                finding = {Property::AcceptedRefused, fieldNames(screen->refusals()),
                           "the untouched Update logged \"Update OK\", and a second one "
                           "\"Update Fail\""};
            else if (!refusedFirst && !wrote.empty())
                finding = {Property::StoredLeftOver,
                           {},
                           "the untouched Update logged \"Update OK\", and a second one " +
                               wroteText};
            if (finding && screen) {
                finding->what +=
                    "\nthe second Update logged:" + listed(logLinesFrom(shell, line, false));
                report(*finding);
                closeScreen(screen);
                return;
            }
            if (!screen) {
                ADD_FAILURE() << describe(name)
                              << ": the second untouched Update closed the screen";
                return;
            }
            if (refusedFirst) inputLeft = second != UpdateResult::Ok;
        }
        if (kept != loaded) {
            screen->RefreshBtnClick();
            chooseRows(*screen);
            const std::string shownNow = valueDifferences(c, shownLoaded, shownControls(screen));
            const Repairs* repair = repairsOf(c.code);
            if (attempt == 0 && (!repair || (!shownNow.empty() && !repair->dropsShown)))
                ADD_FAILURE() << describe(name) << "\nthe Update with nothing edited changed bytes "
                              << "(section, record, offset: old -> new):"
                              << strayBytes(loaded, kept, WriteSet(kept.size()))
                              << "\nRefresh then shows"
                              << (shownNow.empty() ? " what it showed before"
                                                   : " other values:" + shownNow)
                              << "\nthe log:" << listed(logLinesFrom(shell, 0, false))
                              << "\nrerun: " << rerun;
        }
        if (untouched == UpdateResult::None && logsResult) {
            closeScreen(screen);
            return skip("the untouched Update logs no result");
        }
        if (!inputLeft) {
            closeScreen(screen);
            return skip("the refused fields take no input after the refusal");
        }
        // A refused stored value is cleared from its own field, and Update then stores.
        if (untouched == UpdateResult::Fail &&
            tally.clearings >= int(envNumber("QVT_SWEEP_KEPT_CLEARINGS", 3))) {
            closeScreen(screen);
            return skip("the untouched Update refuses a stored value");
        }
        if (untouched == UpdateResult::Fail) {
            ++tally.clearings;
            const std::vector<FieldRefusal> refusals = screen->refusals();
            if (std::any_of(refusals.begin(), refusals.end(),
                            [](const FieldRefusal& r) { return r.record; })) {
                closeScreen(screen);
                return skip("the record the window shows is refused");
            }
            if (const char* reason = outOfReach(c.code, refusals)) {
                closeScreen(screen);
                return skip(reason);
            }
            RefusalClearer clearer(shell, screen, pool);
            const std::string stuck = clearer.clear();
            for (const PropertyFinding& finding : clearer.findings())
                report(finding);
            // The clearings may stop at fields out of their reach that the first refusals did
            // not name; a field within reach that stays refused beside them is still a finding.
            const char* reason =
                stuck.empty() || !screen ? nullptr : outOfReach(c.code, screen->refusals(), true);
            if (reason) {
                closeScreen(screen);
                return skip(reason);
            }
            if (!stuck.empty()) {
                QStringList named;
                for (const FieldRefusal& refusal : refusals)
                    named << fieldName(refusal) + QStringLiteral(": ") + refusal.error;
                ADD_FAILURE() << describe(name)
                              << "\nthe untouched Update refuses:" << listed(named) << stuck
                              << "\nthe log:" << listed(logLinesFrom(shell, 0, false))
                              << "\nrerun: " << rerun;
            } else if (verbose) {
                std::printf("%s: %d refused fields cleared (%s)\n", describe(name).c_str(),
                            clearer.cleared(), clearer.madeSoFar().c_str());
            }
            tally.cleared += clearer.cleared();
            closeScreen(screen);
            return skip("the untouched Update refuses a stored value");
        }

        // One change, or two or three each on another control, among them often the work of
        // one of the screen's list or range tools; each change in a way drawn for it, another way
        // when the screen offers none.
        const int firstLine = int(shell.logLines().size());
        const size_t changeBox = shell.dialogs.transcript().size();
        const int count = multi ? 2 + below(rng, 2) : 1;
        const int toolAt = multi && hasTools(c.code) && below(rng, 4) ? below(rng, count) : -1;
        std::set<QString> taken = excluded;
        if (multi) taken.merge(toolControls(c.code));
        std::vector<MadeEdit> edits;
        std::vector<Step> steps;
        std::string how;
        bool notTaken = false;
        for (int i = 0; i < count && screen; ++i) {
            std::vector<std::function<void()>> chosen;
            holder->chosen = &chosen;
            std::optional<UserEdit> edit;
            if (i == toolAt)
                if (std::optional<Change> change = makeToolChange(holder, c.code, rng))
                    edit = UserEdit{Kind::Tool, std::move(*change), false, {}};
            std::array<Kind, kKinds.size()> kinds = kKinds;
            std::shuffle(kinds.begin(), kinds.end(), rng);
            for (Kind kind : kinds)
                if (edit || (edit = EditMaker(holder, rng, pool, taken).make(kind))) break;
            holder->chosen = nullptr;
            for (std::function<void()>& choose : chosen)
                steps.push_back({std::move(choose)});
            if (!edit) break;
            Change& change = edit->change;
            if (change.prepare) {
                steps.push_back({change.prepare});
                change.prepare();
            }
            steps.push_back({change.apply, int(edits.size())});
            change.apply();
            if (!screen) {
                ADD_FAILURE() << describe(name) << how << "\nthe screen closed while "
                              << change.where.toStdString() << " was changed\nrerun: " << rerun;
                return;
            }
            const QString made = change.shown();
            how += "\nchanged: " + change.where.toStdString() + cellNote(screen, change.where) +
                   ", " + kindName(edit->kind) + ": \"" + shortText(change.oldText).toStdString() +
                   "\"";
            if (edit->typing) how += " -> typed \"" + shortText(edit->typed).toStdString() + "\"";
            if (change.tool) how += " -> \"" + shortText(change.newText).toStdString() + "\"";
            how += " -> shows \"" + shortText(made).toStdString() + "\"";
            if (made == change.oldText && !change.tool) {
                // The control took nothing: not this test's.
                excluded.insert(change.where);
                notTaken = true;
                break;
            }
            taken.insert(change.where);
            edits.push_back({std::move(*edit), made, {}});
        }
        if (notTaken || (!edits.empty() && !screen)) {
            closeScreen(screen);
            if (verbose) std::printf("%s: not taken%s\n", describe(name).c_str(), how.c_str());
            continue;
        }
        if (edits.empty()) {
            closeScreen(screen);
            return skip("no control to change");
        }
        for (MadeEdit& edit : edits) {
            edit.left = edit.edit.change.shown();
            const QWidget* control = controlOf(screen, edit.edit.change);
            edit.held = !control || usable(control, screen);
            if (edit.left != edit.made)
                how += "\nthen " + edit.edit.change.where.toStdString() + " shows \"" +
                       shortText(edit.left).toStdString() + "\"";
        }

        QStringList changed; // the controls and cells the round changed
        for (const MadeEdit& edit : edits)
            changed << edit.edit.change.where;
        std::string problems;
        auto fail = [&](const std::string& what) { problems += "\n" + what; };
        // The changes that after "Update OK" show other than what was left there, with why.
        std::vector<std::pair<size_t, std::string>> lost;
        const int updateLine = int(shell.logLines().size());
        const size_t updateBox = shell.dialogs.transcript().size();
        screen->updateButton()->click();
        // A tool that writes at once logs its own result line: the round's result is the first
        // "Update Fail" from the first change on, else what Update logged.
        const UpdateResult result = updateResult(shell, firstLine) == UpdateResult::Fail
                                        ? UpdateResult::Fail
                                        : updateResult(shell, updateLine);
        // A refusal is named by a line of its own, before "Update Fail" on its line, or by a
        // message box.
        const QStringList refusals = namedRefusals(shell, screen, firstLine, changeBox);
        const bool refused = result == UpdateResult::Fail ||
                             (result == UpdateResult::None && !logsResult &&
                              !namedRefusals(shell, screen, updateLine, updateBox).isEmpty());
        if (result == UpdateResult::None && logsResult)
            fail("Update logged no \"Update OK\" or \"Update Fail\"");
        const Bytes after = imageBytes();
        if (!screen) {
            fail("the screen closed");
        } else if (refused) {
            if (refusals.isEmpty())
                fail("\"Update Fail\" names no refusal, in the log or in a message box");
            // A refusal leaves nothing behind that the next Update, untouched, writes.
            const QStringList fields = fieldNames(screen->refusals()) + changed;
            const int line = int(shell.logLines().size());
            update(screen);
            ++tally.secondUpdates;
            if (const std::string wrote = strayBytes(after, imageBytes(), WriteSet(after.size()));
                !wrote.empty())
                report({Property::RefusalLeftOver, fields,
                        how.substr(1) +
                            "\nUpdate logged \"Update Fail\", and a second one with nothing "
                            "touched wrote (section, record, offset: old -> new):" +
                            wrote + "\nthe second Update logged:" +
                            listed(logLinesFrom(shell, line, false))});
            if (!screen) fail("the screen closed at the second Update");
        } else if (result != UpdateResult::None || !logsResult) {
            chooseRows(*screen);
            const bool unchanged = after == kept;
            for (size_t i = 0; i < edits.size(); ++i) {
                const MadeEdit& edit = edits[i];
                const Change& change = edit.edit.change;
                if (!edit.held) continue;
                const QString shown = change.shown();
                // An emptied field may show again what it showed where the screen keeps the
                // stored value for it: the image is unchanged then, but for the other changes.
                if (!change.tool && !sameValue(c, shown, edit.left) &&
                    !(edit.left.isEmpty() && (unchanged || edits.size() > 1) &&
                      shown == change.oldText) &&
                    !(!unchanged && moved(c, change.where)))
                    lost.push_back({i, std::string("after \"Update OK\" (the image ") +
                                           (unchanged ? "unchanged" : "changed") + ") " +
                                           change.where.toStdString() + " shows \"" +
                                           shortText(shown).toStdString() + "\", not the \"" +
                                           shortText(edit.left).toStdString() + "\" left there"});
            }
            // An Update with nothing touched after "Update OK" writes nothing more: the first
            // left nothing behind (a selection, a touched mark, a list reloaded with other
            // values) that writes again; so too after a Refresh. A screen with listed repairs may
            // write them: what an untouched Update writes after a Refresh of the same image.
            const QStringList& fields = changed;
            auto untouchedAgain = [&](const char* when, bool refreshed) {
                const Bytes before = imageBytes();
                const int line = int(shell.logLines().size());
                const UpdateResult again = update(screen);
                ++tally.againUpdates;
                const Bytes now = imageBytes();
                std::string wrote = strayBytes(before, now, WriteSet(before.size()));
                const QStringList logged = logLinesFrom(shell, line, false);
                // A value one Update accepted the next one accepts too.
                if (again == UpdateResult::Fail && screen)
                    report({Property::AcceptedRefused, fieldNames(screen->refusals()) + fields,
                            how.substr(1) + "\nUpdate logged \"Update OK\", and " + when +
                                " one with nothing touched \"Update Fail\"\nthat Update logged:" +
                                listed(logged)});
                if (!wrote.empty() && screen && repairsOf(c.code)) {
                    if (!refreshed) {
                        restoreImage(before);
                        screen->RefreshBtnClick();
                        chooseRows(*screen);
                        update(screen);
                    }
                    if (refreshed || imageBytes() == now) {
                        ++tally.againRepaired;
                        wrote.clear();
                    }
                }
                if (!wrote.empty())
                    report({Property::StoredLeftOver, fields,
                            how.substr(1) + "\nUpdate logged \"Update OK\", and " + when +
                                " one with nothing touched wrote (section, record, offset: old "
                                "-> new):" +
                                wrote + "\nthat Update logged:" + listed(logged)});
                if (!screen) fail(std::string("the screen closed at the Update ") + when);
                return again != UpdateResult::Fail && wrote.empty() && imageBytes() == now;
            };
            // Refresh shows the first records again where a tool selected others.
            const bool selected = std::any_of(edits.begin(), edits.end(), [](const MadeEdit& e) {
                return e.edit.change.selects;
            });
            const ShownControls onScreen = shownControls(screen);
            if (untouchedAgain("a second", false) && screen) {
                screen->RefreshBtnClick();
                chooseRows(*screen);
                // After "Update OK" the window shows what a Refresh shows, text for text ("05"
                // typed shows 5).
                if (const std::string differences =
                        selected ? std::string()
                                 : shownDifferences(onScreen, shownControls(screen));
                    !differences.empty())
                    fail(std::string("after \"Update OK\" (the image ") +
                         (unchanged ? "unchanged" : "changed") +
                         ") Refresh shows other values than the screen showed:" + differences);
                else if (screen)
                    untouchedAgain("after a Refresh", true);
            }
        }
        problems += exceptionBoxes(shell, firstBox);
        const std::string log = listed(logLinesFrom(shell, firstLine, false));
        closeScreen(screen);
        // Where a change of several does not show what was left, it is made again alone: when it
        // is stored then, the loss comes from the other changes, which the screen is allowed to
        // resolve so (a type change that resets the room's flags), and the round passes.
        for (const auto& [i, what] : lost) {
            if (edits.size() > 1) {
                std::vector<bool> made(edits.size(), false);
                made[i] = true;
                const RemadeRound alone =
                    remake(shell, c, image, record, holder, steps, edits, made);
                if (!alone.refused && alone.mismatch == Mismatch::None &&
                    sameValue(c, alone.updated[qsizetype(i)], edits[i].left)) {
                    ++tally.skipped["a change stored alone, lost to another change"];
                    if (verbose)
                        std::printf("%s: stored alone, lost to another change:%s\n%s\n",
                                    describe(name).c_str(), how.c_str(), what.c_str());
                    continue;
                }
            }
            fail(what);
        }
        // A refused round writes nothing of what it refused: with one change nothing at all,
        // with several only what the changes accepted apart write.
        if (refused && after != kept) {
            if (edits.size() == 1 && !edits.front().edit.change.tool)
                fail("\"Update Fail\" yet the image changed (section, record, "
                     "offset: old -> new):" +
                     strayBytes(kept, after, WriteSet(kept.size())));
            else if (const std::string stray = strayWrites(shell, c, image, record, holder, steps,
                                                           edits, kept, after, tally);
                     !stray.empty())
                fail("\"Update Fail\" yet it wrote what it refused:" + stray);
        }
        if (!problems.empty())
            ADD_FAILURE() << describe(name) << how << problems << "\nthe log:" << log
                          << "\nrerun: " << rerun;
        else if (verbose)
            std::printf("%s: %s%s\n", describe(name).c_str(), refused ? "refused" : "stored",
                        how.c_str());
        ++(refused ? tally.refused : tally.stored);
        return;
    }
    skip("no change took");
}

void EditKept::runScreen(TestShell& shell, const SweepCase& c, uint32_t base) {
    const TextPool pool = harvestTexts(shell, c, base);
    KeptTally tally;
    std::vector<int> rounds = roundsToRun(sweepRounds("QVT_SWEEP_KEPT_ROUNDS", 6));
    if (!std::getenv("QVT_SWEEP_ROUND") || !*std::getenv("QVT_SWEEP_ROUND"))
        for (int round = 0; round < sweepRounds("QVT_SWEEP_KEPT_MULTI", kMultiRounds); ++round)
            rounds.push_back(kFirstMultiRound + round);
    for (const int round : rounds)
        runRound(shell, c, round, base, pool, tally);
    for (const Property property : {Property::RefusalCleared, Property::RefusalLeftOver,
                                    Property::StoredLeftOver, Property::AcceptedRefused})
        reportStaleEntries(property, c.code,
                           {"QVT_SWEEP_KEPT_ROUNDS", "QVT_SWEEP_KEPT_MULTI", "QVT_SWEEP_KEPT_EVERY",
                            "QVT_SWEEP_KEPT_CLEARINGS"});
    if (std::getenv("QVT_SWEEP_VERBOSE"))
        std::printf("%s screen %d: %d stored, %d refused (%d of several changes made again "
                    "apart), %d refused stored values cleared, %d second untouched Updates, %d "
                    "untouched Updates after \"Update OK\" (%d wrote listed repairs), %d expected "
                    "findings%s\n",
                    editionName(c.edition), c.code, tally.stored, tally.refused, tally.replayed,
                    tally.cleared, tally.secondUpdates, tally.againUpdates, tally.againRepaired,
                    tally.expected, skippedRounds(tally.skipped).c_str());
}

TEST_P(EditKept, EveryEditIsStoredOrRefused) {
    runPart(
        GetParam(), "QVT_SWEEP_KEPT_EVERY",
        [this](TestShell& shell, const SweepCase& c, uint32_t base) { runScreen(shell, c, base); });
}

INSTANTIATE_TEST_SUITE_P(Sweep, EditKept, ::testing::ValuesIn(editParts()),
                         [](const ::testing::TestParamInfo<EditPart>& info) {
                             return editPartName(info.param);
                         });

// Rounds of other base seeds that once failed, run on every build with the edition's shell.
struct PinnedRound {
    Edition edition;
    int code;
    uint32_t base;
    int round;
    const char* why;
};
const PinnedRound kPinnedRounds[] = {
    {Edition::MUZO, 3149, 777, 1,
     "stored pause timers out of range that only a value of the range their column's heading "
     "shows (\"(02-32)\") clears"},
};

class EditKeptPinned : public EditKept {};

TEST_F(EditKeptPinned, PinnedRoundsPass) {
    for (const PinnedRound& pinned : kPinnedRounds) {
        SCOPED_TRACE(pinned.why);
        keepImagesInHeap();
        sampleDbBytes(pinned.edition); // made before the shell: making it resets the session
        TestShell shell(pinned.edition);
        answerYes(shell.dialogs);
        const SweepCase c{pinned.edition, pinned.code};
        const TextPool pool = harvestTexts(shell, c, pinned.base);
        KeptTally tally;
        runRound(shell, c, pinned.round, pinned.base, pool, tally);
    }
}

} // namespace
