/*
 * Supplies what a screen sweep test needs: which screens to test, which database image each round
 * loads, how to open, drive and close a screen, and how to read what it shows and logs. Images
 * come from a seed: a round picks the sample file, a random image or a mix of both, and
 * changedFile patches chosen fields into a file through the live image. Screens are driven with
 * real clicks and typing, and shownControls snapshots visible values so changedEntries and
 * shownDifferences can report what an action altered. Log, dialog and seed helpers turn results
 * into messages carrying a command that reruns one round.
 */
#include "tests/sweep/sweepHarness.h"

#include "builds/screenList.h"
#include "dbimage/boardTables.h"
#include "dbimage/digitCodec.h"
#include "dbimage/numbering.h"
#include "dbimage/numberingTables.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "shell/patternListScreen.h"
#include "shell/screenFrame.h"
#include "shell/screenOpening.h"
#include "shell/screenRegistry.h"
#include "shell/screenTable.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/fixtures/session.h"
#include "tests/shell/shellFixture.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>

void PrintTo(const SweepCase& c, std::ostream* out) {
    *out << editionName(c.edition) << " screen " << c.code;
}

std::string caseName(const SweepCase& c) {
    return std::string(editionName(c.edition)) + "_" + std::to_string(c.code);
}

std::vector<SweepCase> sweepCases() {
    // Registering classes lets screenClassOf tell which form names have one; clearScreenClasses
    // undoes it before returning.
    registerScreens();
    std::vector<SweepCase> cases;
    for (int e = 0; e < kEditionCount; ++e)
        for (const ScreenRow& row : screenTable()) {
            const auto edition = static_cast<Edition>(e);
            if (!row.formName || !inEditions(row.editions, edition)) continue;
            if (screenRowOf(row.code, edition) != &row) continue; // one case per code
            if (screenClassOf(QString::fromLatin1(row.formName)))
                cases.push_back({edition, row.code});
        }
    clearScreenClasses();
    return cases;
}

// Filters the full list, so it also registers and clears screen classes; table order is kept.
std::vector<SweepCase> sweepCases(Edition edition) {
    std::vector<SweepCase> cases = sweepCases();
    std::erase_if(cases, [edition](const SweepCase& c) { return c.edition != edition; });
    return cases;
}

const std::vector<Edition>& sweepEditions() {
    static const std::vector<Edition> editions = {Edition::VOZU, Edition::RIZO, Edition::MUZO,
                                                  Edition::Office, Edition::OKAZU};
    return editions;
}

// strtoul stops at the first non-digit, so "12abc" gives 12 and "abc" gives 0; an unset or empty
// variable gives fallback.
uint32_t envNumber(const char* name, uint32_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}

namespace {

// Scrambles a 64-bit value with xor-shifts and multiplies so that inputs differing in one bit give
// unrelated outputs.
uint64_t splitMix(uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

// Packs base into the high 32 bits, round from bit 24, code from bit 4 and edition in the low
// bits, then mixes and keeps the low 32 bits, so each base, round, screen and edition gives its
// own repeatable seed. The fields share bits beyond those widths, e.g. a round of 256 or more
// reaches the base bits.
uint32_t roundSeed(uint32_t base, int round, const SweepCase& c) {
    return static_cast<uint32_t>(splitMix(((uint64_t(base) << 32) ^ (uint64_t(round) << 24) ^
                                           (uint64_t(c.code) << 4) ^ uint64_t(c.edition)) +
                                          0x9E3779B97F4A7C15ull));
}

// Modulo gives a value in [0, n), e.g. 0 to 11 for n = 12; n of zero or less gives 0.
int below(Rng& rng, int n) { return n <= 0 ? 0 : static_cast<int>(rng() % uint32_t(n)); }

// Fills the edition's image size eight bytes at a time from a stream seeded by seed, so one seed
// always gives the same image; a last chunk shorter than 8 copies only the bytes left. writeHeader
// then puts the edition's header over the start.
Bytes sweepImage(Edition edition, uint32_t seed) {
    Bytes image(static_cast<size_t>(profileOf(edition).dbImageSize));
    uint64_t state = seed;
    for (size_t i = 0; i < image.size(); i += 8) {
        state += 0x9E3779B97F4A7C15ull;
        const uint64_t x = splitMix(state);
        std::memcpy(image.data() + i, &x, std::min<size_t>(8, image.size() - i));
    }
    // The older KAZU build takes a version '8' file as an old one it only shows: give it '6'.
    HeaderSpec header;
    if (edition == Edition::OKAZU) header.version = '6';
    writeHeader(image, edition, header);
    return image;
}

// Overwrites the odd records (1, 3, 5 and so on) of each section of the sample with the random
// image's bytes at the same offset, so sample and random records alternate. Sections that are
// absent, have no stride or hold fewer than two records stay as in the sample.
Bytes mixedImage(Edition edition, uint32_t seed) {
    Bytes image = sampleDbBytes(edition);
    const Bytes random = sweepImage(edition, seed);
    for (const Section& section : profileOf(edition).sections) {
        if (section.offset == kAbsent || section.stride <= 0 || section.count < 2) continue;
        for (int record = 1; record < section.count; record += 2) {
            const size_t at = size_t(section.offset) + size_t(record) * size_t(section.stride);
            if (at + size_t(section.stride) > image.size()) break;
            std::memcpy(image.data() + at, random.data() + at, size_t(section.stride));
        }
    }
    // The sample carries no TEGX board: one in slot 5, between two random slots, gives the
    // screens of a TEGX slot a slot of that kind beside slots of other kinds.
    return changedFile(std::move(image), [] { set_tbl_slot_board_id(5, kTegxBoardId); });
}

// Copies back only the bytes that change altered in the live image, so every other byte of file
// stays as it was. The reload afterwards checks that the patched file loads to exactly the changed
// image and throws logic_error if not; on success the patched file stays loaded.
Bytes changedFile(Bytes file, const std::function<void()>& change) {
    loadFileImage(file);
    const Bytes loaded = imageBytes();
    change();
    const Bytes changed = imageBytes();
    for (size_t i = 0; i < changed.size(); ++i)
        if (changed[i] != loaded[i]) file[i] = changed[i];
    loadFileImage(file);
    if (imageBytes() != changed)
        throw std::logic_error("the fields changed did not load as they were placed");
    return file;
}

// All picks come from seed, so one seed always repeats the same numbers; a pair that draws the
// same port changes nothing.
Bytes shareNumbers(Bytes file, uint32_t seed) {
    // Station numbers and pilots are words outside the bit areas.
    return changedFile(std::move(file), [seed] {
        Rng rng(seed ^ 0x5AA5u);
        const int ports = NO_OF_STNS();
        auto copyNumber = [&](int from, int to) {
            if (from != to) set_stn_logical_no(to, get_stn_logical_no(from));
        };
        const int dozen = std::min(ports, 12);
        const int first = 1 + below(rng, dozen);
        // Adding 0 to dozen-2 and wrapping never lands on first: with dozen 12 and first 5 the
        // target is one of ports 6 to 12, then 1 to 4.
        copyNumber(first, 1 + (first + below(rng, dozen - 1)) % dozen);
        for (int pair = 0; pair < 3; ++pair)
            copyNumber(1 + below(rng, ports), 1 + below(rng, ports));
        const IndexRange pilots = numberingRange(kPilotRange);
        const int groups = NO_OF_STN_GRP();
        // Pilots change only with two or more station groups: one pilot takes a group's pilot
        // number, another takes a station's number.
        if (groups > 1) {
            set_real_log_num_code(pilots.first + below(rng, groups),
                                  GetGroupPilotNumberRaw(1 + below(rng, groups)));
            set_real_log_num_code(pilots.first + below(rng, groups),
                                  get_stn_logical_no(1 + below(rng, ports)));
        }
    });
}

// Under glibc, blocks below 64 MiB come from the heap instead of their own mappings, and up to 256
// MiB of freed heap stays with the process instead of going back to the system.
void keepImagesInHeap() {
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

ProgrammingScreen* openScreenByMenu(TestShell& shell, int code) {
    OpenScreenByMenuCode(code);
    const ScreenRow* row = screenRowOf(code);
    if (!row || !row->formName) return nullptr;
    return dynamic_cast<ProgrammingScreen*>(
        shell.main->clientArea()->findForm(QString::fromLatin1(row->formName)));
}

void closeScreen(QPointer<ProgrammingScreen>& screen) {
    // A QPointer turns null once its object is deleted, so a screen already gone is skipped.
    if (screen) screen->closeForm();
    QCoreApplication::sendPostedEvents();
    // Posted events and deferred deletes are delivered here, so the window is destroyed before the
    // next step begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clearScreenClasses();
}

namespace {

// The controls carry no meta-object of their own: find them by their C++ type.
template <typename Control> Control* control(ProgrammingScreen& screen, const char* name) {
    // findChild searches descendants at any depth; a widget of another type gives nullptr.
    return dynamic_cast<Control*>(screen.findChild<QWidget*>(QLatin1String(name)));
}

} // namespace

const std::vector<const char*>& recordControlNames() {
    static const std::vector<const char*> names = {
        "Edit_StationNumber", "Edit_CoNumber",     "Edit_CONumber",     "ComboBox_Grp",
        "ComboBox_Index",     "ComboBox_Cos_Type", "ComboBox_Cos_Level"};
    return names;
}

// Writes into whichever of the record controls the screen has. Each combo index is capped at its
// last item, so a too-large item picks the last one and an empty combo gets -1.
void nameRecord(ProgrammingScreen& screen, const RecordChoice& record) {
    const QString station =
        QString::fromStdString(number_code_to_text(get_stn_logical_no(record.port)));
    // The CO line screens spell the edit's name in two ways.
    const QString coLine = QString::number(record.coLine);
    for (const auto& [name, key] :
         {std::pair{"Edit_StationNumber", station}, std::pair{"Edit_CoNumber", coLine},
          std::pair{"Edit_CONumber", coLine}})
        if (auto* edit = control<Edit>(screen, name)) edit->setText(key);
    for (const auto& [name, item] : {std::pair{"ComboBox_Grp", record.item},
                                     {"ComboBox_Index", record.item},
                                     {"ComboBox_Cos_Type", 1},
                                     {"ComboBox_Cos_Level", 0}})
        if (auto* combo = control<ComboBox>(screen, name))
            combo->setItemIndex(std::min(item, combo->itemCount() - 1));
}

// Puts each visible list that has rows but no selection on its first row, with a click as a user
// would make it; a pattern list screen first loads list 0.
void chooseRows(ProgrammingScreen& screen) {
    if (auto* lists = dynamic_cast<PatternListScreen*>(&screen)) lists->LoadList(0);
    for (QWidget* w : screen.findChildren<QWidget*>()) {
        auto* list = dynamic_cast<ListView*>(w);
        if (!list || list->count() == 0 || list->selected() >= 0 || !list->isVisibleTo(&screen))
            continue;
        chooseListRow(list, 0);
    }
}

void chooseListRow(ListView* list, int row) {
    QAbstractItemView* view = list->view();
    const QModelIndex index = view->model()->index(row, 0);
    // Scrolling first keeps the row's centre inside the viewport where the click lands.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// With all text selected, the first insert replaces it and each later character goes through the
// edit's own insert handling one at a time; an empty text just deletes the selection.
void typeText(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    if (text.isEmpty()) {
        edit->del();
        return;
    }
    for (QChar c : text)
        edit->insert(QString(c));
}

// A 50-character text becomes its first 37 characters followed by "...(50 chars)".
QString shortText(const QString& text) {
    return text.size() > 40 ? text.left(37) + QStringLiteral("...(") +
                                  QString::number(text.size()) + QStringLiteral(" chars)")
                            : text;
}

ComboBox* openDropDown(const StringGrid* grid) {
    // A drop-down lies in the grid's viewport, over its cell.
    for (QObject* child : grid->viewport()->children()) {
        auto* combo = dynamic_cast<ComboBox*>(child);
        if (combo && combo->isVisible()) return combo;
    }
    return nullptr;
}

// A grid named Grid at column 2, row 3 gives "Grid[2,3]".
QString cellName(const QWidget* grid, int col, int row) {
    return grid->objectName() + QStringLiteral("[%1,%2]").arg(col).arg(row);
}

namespace {

QString checkMark(bool checked) {
    return checked ? QStringLiteral("checked") : QStringLiteral("not checked");
}

// Adds what one data control shows: one entry, or one an item or cell of lists and grids.
void addShown(ShownControls& shown, const QString& name, const QWidget* w) {
    if (auto* edit = dynamic_cast<const Edit*>(w)) {
        shown.emplace_back(name, edit->text());
    } else if (auto* combo = dynamic_cast<const ComboBox*>(w)) {
        shown.emplace_back(name, combo->text());
    } else if (auto* check = dynamic_cast<const CheckBox*>(w)) {
        shown.emplace_back(name, checkMark(check->checked()));
    } else if (auto* radio = dynamic_cast<const RadioButton*>(w)) {
        shown.emplace_back(name, checkMark(radio->checked()));
    } else if (auto* spin = dynamic_cast<const SpinEdit*>(w)) {
        shown.emplace_back(name, spin->text());
    } else if (auto* grid = dynamic_cast<const StringGrid*>(w)) {
        // A hidden column (width 0) holds the screen's own marks, no part of what it shows.
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int col = 0; col < grid->colCount(); ++col)
                if (grid->colWidth(col) > 0)
                    shown.emplace_back(cellName(grid, col, row), grid->cell(col, row));
    } else if (auto* list = dynamic_cast<const ListView*>(w)) {
        // Each row shows as caption|first sub-item|second sub-item.
        for (int i = 0; i < list->count(); ++i)
            shown.emplace_back(name + QStringLiteral("[%1]").arg(i),
                               list->caption(i) + QLatin1Char('|') + list->subItem(i, 0) +
                                   QLatin1Char('|') + list->subItem(i, 1));
    } else if (auto* box = dynamic_cast<const ListBox*>(w)) {
        const auto* checks = dynamic_cast<const CheckListBox*>(w);
        for (int i = 0; i < box->itemCount(); ++i)
            shown.emplace_back(
                name + QStringLiteral("[%1]").arg(i),
                box->item(i) + (checks && checks->checked(i) ? QStringLiteral(" V") : QString()));
    }
}

} // namespace

// Only a combo whose parent's parent is a string grid and which is that grid's first visible
// viewport combo counts, so its text is left to the cell it covers.
bool isDropDown(const QWidget* w) {
    if (!dynamic_cast<const ComboBox*>(w) || !w->parentWidget()) return false;
    const auto* grid = dynamic_cast<const StringGrid*>(w->parentWidget()->parentWidget());
    return grid && openDropDown(grid) == w;
}

// Controls sharing an object name get "#1", "#2" and so on after the first, in findChildren order;
// grid cells are named by cellName instead.
ShownControls shownControls(const Form* form) {
    ShownControls shown;
    std::map<QString, int> seen;
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form) || isDropDown(w)) continue;
        QString name = w->objectName();
        if (const int n = seen[name]++; n > 0) name += QStringLiteral("#") + QString::number(n);
        addShown(shown, name, w);
    }
    return shown;
}

// Order is changed or new names in after's order, then names that disappeared in sorted order.
// Building the map from a range keeps the first value when a name repeats in before.
QStringList changedEntries(const ShownControls& before, const ShownControls& after) {
    std::map<QString, QString> was(before.begin(), before.end());
    QStringList changed;
    for (const auto& [name, value] : after) {
        const auto it = was.find(name);
        if (it == was.end() || it->second != value) changed << name;
        if (it != was.end()) was.erase(it);
    }
    for (const auto& entry : was)
        changed << entry.first;
    return changed;
}

// An empty only reports every change; a side missing the name shows "(not shown)".
std::string shownDifferences(const ShownControls& before, const ShownControls& after,
                             const QStringList& only) {
    const std::map<QString, QString> was(before.begin(), before.end());
    const std::map<QString, QString> is(after.begin(), after.end());
    auto value = [](const std::map<QString, QString>& shown, const QString& name) {
        const auto it = shown.find(name);
        return it == shown.end() ? std::string("(not shown)")
                                 : "\"" + shortText(it->second).toStdString() + "\"";
    };
    std::string differences;
    for (const QString& name : changedEntries(before, after))
        if (only.isEmpty() || only.contains(name))
            differences +=
                "\n  " + name.toStdString() + ": " + value(was, name) + " -> " + value(is, name);
    return differences;
}

// Any kUpdateFail line makes the result Fail whatever else appears; otherwise a kUpdateOk line
// gives Ok. first is clamped, so a negative start reads from 0.
UpdateResult updateResult(const TestShell& shell, int first) {
    const QStringList lines = shell.logLines();
    UpdateResult result = UpdateResult::None;
    for (int i = std::clamp(first, 0, int(lines.size())); i < lines.size(); ++i)
        if (lines[i].contains(kUpdateFail))
            result = UpdateResult::Fail;
        else if (lines[i].contains(kUpdateOk) && result == UpdateResult::None)
            result = UpdateResult::Ok;
    return result;
}

// Blank lines are dropped, and each repeated text keeps the place it first appears.
QStringList logLinesFrom(const TestShell& shell, int first, bool refusalsOnly) {
    const QStringList lines = shell.logLines();
    QStringList shown;
    for (int i = first; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty() && (!refusalsOnly || shell.logColour(i) == kRed) &&
            !shown.contains(lines[i]))
            shown += lines[i];
    return shown;
}

// Fifteen lines give the first 12 followed by "... 3 more"; an empty list gives " none".
std::string listed(QStringList lines) {
    if (lines.isEmpty()) return " none";
    const qsizetype more = lines.size() - 12;
    if (more > 0) lines = lines.mid(0, 12) << QStringLiteral("... %1 more").arg(more);
    return ("\n  " + lines.join("\n  ")).toStdString();
}

void answerYes(ScriptedDialogs& dialogs) {
    dialogs.improvise([](ScriptedDialogs::Kind kind, const QString&) {
        // Input prompts get no scripted answer; every other dialog gets an empty string.
        return kind == ScriptedDialogs::Input ? std::nullopt : std::optional<QString>(QString());
    });
}

std::string exceptionBoxes(const TestShell& shell, size_t first) {
    std::string boxes;
    const auto& shown = shell.dialogs.transcript();
    for (size_t i = first; i < shown.size(); ++i)
        if (shown[i].kind == ScriptedDialogs::Exception)
            boxes += "\nexception box: " + shown[i].text.toStdString();
    return boxes;
}

// An image name takes precedence over the sample flag in the parentheses.
std::string describe(const RoundName& r) {
    return "screen " + std::to_string(r.c.code) + " in " + editionName(r.c.edition) + ", round " +
           std::to_string(r.round) + " (" +
           (r.image    ? r.image
            : r.sample ? "sample DB file"
                       : "random image") +
           "), seed " + std::to_string(r.seed) + " (base " + std::to_string(r.base) + ")";
}

// round % 3 picks the image: 0 the sample file, 1 a random image, 2 the mixed one, so round 4
// gives a random image; name records the choice for describe.
Bytes turnImage(const SweepCase& c, int round, uint32_t seed, uint32_t base, RoundName& name) {
    const int kind = round % 3;
    name = {c, round, kind == 0, seed, base, kind == 2 ? "mixed image" : nullptr};
    return kind == 0   ? sampleDbBytes(c.edition)
           : kind == 1 ? sweepImage(c.edition, seed)
                       : mixedImage(c.edition, seed);
}

std::string listedFindings(const std::vector<std::string>& findings) {
    std::string listed;
    for (size_t i = 0; i < std::min<size_t>(findings.size(), 12); ++i)
        listed += "\n" + findings[i];
    if (findings.size() > 12) listed += "\n... " + std::to_string(findings.size() - 12) + " more";
    return listed;
}

std::string rerunCommand(const std::string& env, const std::string& test) {
    return env + " QT_QPA_PLATFORM=offscreen " +
           QCoreApplication::applicationFilePath().toStdString() + " --gtest_filter=" + test;
}

// Needs a running test, since the name comes from current_test_info.
std::string rerunRound(const SweepCase& c, uint32_t base, int round) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return rerunCommand("QVT_SWEEP_SEED=" + std::to_string(base) + " QVT_SWEEP_SCREEN=" +
                            std::to_string(c.code) + " QVT_SWEEP_ROUND=" + std::to_string(round),
                        std::string(test->test_suite_name()) + "." + test->name());
}
