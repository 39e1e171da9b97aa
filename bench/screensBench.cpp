// Opening every screen of the VOZU screen table that has a form, as the menu tree opens it, in
// the main window's work area over a full VOZU image loaded from its file: the clock runs from
// the open through the screen's Refresh until a pass of the event loop paints nothing more. The
// five heaviest screens (most controls plus grid cells) are measured beside their twins: the same
// window built from plain Qt widgets, the grids as table views over a bare model, shown in a
// plain MDI area of the same size and filled on screen with the texts the screen showed.
// Without arguments every benchmark runs five times (the heaviest and their twins fifteen, more
// briefly), all repetitions in a shuffled order, and the medians are summed up at the end.
#include "bench/benchArgs.h"
#include "builds/screenList.h"
#include "dbimage/dbFile.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/dispatch.h"
#include "platform/system.h"
#include "shell/mainForm.h"
#include "shell/screenOpening.h"
#include "shell/screenRegistry.h"
#include "shell/screenTable.h"
#include "shell/settingsFile.h"
#include "tests/fixtures/fullImage.h"
#include "tests/fixtures/session.h"

#include <QAbstractTableModel>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kBudgetMs = 50;
constexpr int kHeavyScreens = 5;
constexpr double kTwinGoal = 1.5; // a screen against its plain Qt twin
// A screen paired with its twin, and the twin, are timed in more and shorter repetitions than
// the rest: their ratio is judged from medians of samples spread over the whole run.
constexpr int kPairRepetitions = 15;
constexpr double kPairMinTime = 0.1; // seconds

// Answers every dialog at once, as a user who cancels would, and counts them.
class QuietDialogs : public DialogService {
public:
    void messageBox(const QString&) override { ++shown; }
    bool confirm(const QString&) override { return ++shown, false; }
    YesNoAnswer askYesNo(const QString&) override { return ++shown, YesNoAnswer::No; }
    bool okCancel(const QString&, const QString&) override { return ++shown, false; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        return ++shown, std::nullopt;
    }
    std::optional<QString> openFile(const FileDialogOptions&) override {
        return ++shown, std::nullopt;
    }
    std::optional<QString> saveFile(const FileDialogOptions&) override {
        return ++shown, std::nullopt;
    }
    std::optional<QString> selectFolder(const QString&, const QString&, bool) override {
        return ++shown, std::nullopt;
    }
    void exceptionBox(const QString& text) override {
        ++shown;
        std::fprintf(stderr, "exception: %s\n", qPrintable(text));
    }
    int shown = 0;
};

// Counts the paint events of every widget.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    long paints = 0;
};

PaintCounter* paintCounter = nullptr;

// Runs the event loop until a pass of it paints nothing more.
void settle() {
    for (int pass = 0; pass < 100; ++pass) {
        const long before = paintCounter->paints;
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        if (paintCounter->paints == before) return;
    }
}

// ---- The plain Qt twin of a screen -------------------------------------------------------------

// One control of a window as plain Qt widgets build it again: its kind, place and texts.
struct Blueprint {
    enum Kind {
        Container,
        Frame,
        Caption, // a framed caption: a label in the frame's style
        Group,
        Label,
        LineEdit,
        PlainText,
        Combo,
        Spin,
        Check,
        Radio,
        Push,
        Tool,
        Tabs,
        Grid,
        List,
        Tree,
        Calendar
    };
    Kind kind = Container;
    QRect geometry;
    bool hidden = false;
    bool enabled = true;
    QString text;
    QStringList items;
    int current = -1;
    bool checked = false;
    int minimum = 0, maximum = 0;
    int frameStyle = 0;
    // Grids: the model's size and texts, row by row, the headers and the column widths.
    int rows = 0, cols = 0;
    std::vector<QString> cells;
    QStringList hHeader, vHeader;
    bool hHeaderShown = true, vHeaderShown = true;
    std::vector<int> colWidths;
    int rowHeight = 0;
    std::vector<Blueprint> children; // tab pages for Tabs, with their labels in items

    int controls() const {
        int n = 1;
        for (const Blueprint& child : children)
            n += child.controls();
        return n;
    }
    long gridCells() const {
        long n = kind == Grid ? long(rows) * cols : 0;
        for (const Blueprint& child : children)
            n += child.gridCells();
        return n;
    }
};

Blueprint blueprintOf(QWidget* widget);

void addChildren(Blueprint& print, QWidget* widget) {
    for (QObject* object : widget->children())
        if (auto* child = qobject_cast<QWidget*>(object); child && !child->isWindow())
            print.children.push_back(blueprintOf(child));
}

void readGrid(Blueprint& print, QTableView* view) {
    const QAbstractItemModel* model = view->model();
    print.rows = model->rowCount();
    print.cols = model->columnCount();
    print.cells.reserve(size_t(print.rows) * size_t(print.cols));
    for (int r = 0; r < print.rows; ++r)
        for (int c = 0; c < print.cols; ++c)
            print.cells.push_back(model->index(r, c).data().toString());
    for (int c = 0; c < print.cols; ++c) {
        print.hHeader << model->headerData(c, Qt::Horizontal).toString();
        print.colWidths.push_back(view->columnWidth(c));
    }
    for (int r = 0; r < print.rows; ++r)
        print.vHeader << model->headerData(r, Qt::Vertical).toString();
    print.hHeaderShown = !view->horizontalHeader()->isHidden();
    print.vHeaderShown = !view->verticalHeader()->isHidden();
    print.rowHeight = view->verticalHeader()->defaultSectionSize();
}

void readTreeItem(QStringList& texts, const QTreeWidgetItem* item) {
    texts << item->text(0);
    for (int i = 0; i < item->childCount(); ++i)
        readTreeItem(texts, item->child(i));
}

Blueprint blueprintOf(QWidget* widget) {
    Blueprint print;
    print.geometry = widget->geometry();
    print.hidden = widget->isHidden();
    print.enabled = widget->isEnabled();
    if (auto* grid = qobject_cast<QTableView*>(widget)) {
        print.kind = Blueprint::Grid;
        readGrid(print, grid);
    } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        print.kind = Blueprint::Tree;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            readTreeItem(print.items, tree->topLevelItem(i));
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        print.kind = Blueprint::List;
        for (int i = 0; i < list->count(); ++i)
            print.items << list->item(i)->text();
        print.current = list->currentRow();
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        print.kind = Blueprint::Tabs;
        print.current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            print.items << tabs->tabText(i);
            Blueprint page;
            page.geometry = tabs->widget(i)->geometry();
            addChildren(page, tabs->widget(i));
            print.children.push_back(std::move(page));
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        print.kind = Blueprint::Combo;
        for (int i = 0; i < combo->count(); ++i)
            print.items << combo->itemText(i);
        print.current = combo->currentIndex();
        print.text = combo->currentText();
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        print.kind = Blueprint::Spin;
        print.minimum = spin->minimum();
        print.maximum = spin->maximum();
        print.current = spin->value();
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        print.kind = Blueprint::LineEdit;
        print.text = edit->text();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        print.kind = Blueprint::PlainText;
        print.text = memo->toPlainText();
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        print.kind = Blueprint::Check;
        print.text = check->text();
        print.checked = check->isChecked();
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        print.kind = Blueprint::Radio;
        print.text = radio->text();
        print.checked = radio->isChecked();
    } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
        print.kind = Blueprint::Push;
        print.text = push->text();
    } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
        print.kind = Blueprint::Tool;
        print.text = tool->text();
    } else if (qobject_cast<QCalendarWidget*>(widget)) {
        print.kind = Blueprint::Calendar;
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        print.kind = Blueprint::Group;
        print.text = group->title();
        addChildren(print, widget);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        print.kind = Blueprint::Label;
        print.text = label->text();
    } else if (auto* panel = dynamic_cast<Panel*>(widget); panel && !panel->caption().isEmpty()) {
        print.kind = Blueprint::Caption; // a panel's caption is text the screen shows
        print.text = panel->shownText();
        print.frameStyle = panel->frameStyle();
        addChildren(print, widget);
    } else if (qobject_cast<QAbstractScrollArea*>(widget)) {
        print.kind = Blueprint::Frame; // a scroll area of its own drawing: an empty frame
    } else if (qobject_cast<QFrame*>(widget)) {
        print.kind = Blueprint::Frame;
        addChildren(print, widget);
    } else {
        addChildren(print, widget);
    }
    return print;
}

// Texts in rows of a fixed number of columns, each change signalled.
class BareModel : public QAbstractTableModel {
public:
    BareModel(const Blueprint& print, QObject* parent)
        : QAbstractTableModel(parent), m_print(print), m_cells(print.cells.size()) {}
    int rowCount(const QModelIndex& = {}) const override { return m_print.rows; }
    int columnCount(const QModelIndex& = {}) const override { return m_print.cols; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return m_cells[size_t(index.row() * m_print.cols + index.column())];
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        const QStringList& texts =
            orientation == Qt::Horizontal ? m_print.hHeader : m_print.vHeader;
        return section < texts.size() ? texts[section] : QString();
    }
    void fill() {
        for (int r = 0; r < m_print.rows; ++r)
            for (int c = 0; c < m_print.cols; ++c) {
                const size_t at = size_t(r * m_print.cols + c);
                if (m_print.cells[at].isEmpty()) continue;
                m_cells[at] = m_print.cells[at];
                const QModelIndex changed = index(r, c);
                emit dataChanged(changed, changed, {Qt::DisplayRole});
            }
    }

private:
    const Blueprint& m_print;
    std::vector<QString> m_cells;
};

// A built widget and the print it fills itself from once shown.
struct Built {
    QWidget* widget;
    const Blueprint* print;
};

QWidget* build(const Blueprint& print, QWidget* parent, std::vector<Built>& built) {
    QWidget* widget = nullptr;
    switch (print.kind) {
    case Blueprint::Container:
        widget = new QWidget(parent);
        break;
    case Blueprint::Frame:
        widget = new QFrame(parent);
        break;
    case Blueprint::Group:
        widget = new QGroupBox(print.text, parent);
        break;
    case Blueprint::Label:
        widget = new QLabel(print.text, parent);
        break;
    case Blueprint::Caption: {
        auto* caption = new QLabel(print.text, parent);
        caption->setTextFormat(Qt::PlainText);
        caption->setFrameStyle(print.frameStyle);
        caption->setAlignment(Qt::AlignCenter);
        caption->setWordWrap(true);
        widget = caption;
        break;
    }
    case Blueprint::LineEdit:
        widget = new QLineEdit(parent);
        break;
    case Blueprint::PlainText:
        widget = new QPlainTextEdit(parent);
        break;
    case Blueprint::Combo: {
        auto* combo = new QComboBox(parent);
        combo->addItems(print.items);
        combo->setCurrentIndex(-1);
        widget = combo;
        break;
    }
    case Blueprint::Spin: {
        auto* spin = new QSpinBox(parent);
        spin->setRange(print.minimum, print.maximum);
        widget = spin;
        break;
    }
    case Blueprint::Check:
        widget = new QCheckBox(print.text, parent);
        break;
    case Blueprint::Radio:
        widget = new QRadioButton(print.text, parent);
        break;
    case Blueprint::Push:
        widget = new QPushButton(print.text, parent);
        break;
    case Blueprint::Tool: {
        auto* tool = new QToolButton(parent);
        tool->setText(print.text);
        widget = tool;
        break;
    }
    case Blueprint::Calendar:
        widget = new QCalendarWidget(parent);
        break;
    case Blueprint::Tabs: {
        auto* tabs = new QTabWidget(parent);
        for (size_t i = 0; i < print.children.size(); ++i) {
            auto* page = new QWidget;
            for (const Blueprint& child : print.children[i].children)
                build(child, page, built);
            tabs->addTab(page, print.items[qsizetype(i)]);
        }
        tabs->setCurrentIndex(print.current);
        widget = tabs;
        break;
    }
    case Blueprint::Grid: {
        auto* view = new QTableView(parent);
        view->setModel(new BareModel(print, view));
        view->horizontalHeader()->setVisible(print.hHeaderShown);
        view->verticalHeader()->setVisible(print.vHeaderShown);
        view->verticalHeader()->setDefaultSectionSize(print.rowHeight);
        for (int c = 0; c < print.cols; ++c)
            view->setColumnWidth(c, print.colWidths[size_t(c)]);
        widget = view;
        break;
    }
    case Blueprint::List:
        widget = new QListWidget(parent);
        break;
    case Blueprint::Tree:
        widget = new QTreeWidget(parent);
        break;
    }
    widget->setGeometry(print.geometry);
    widget->setEnabled(print.enabled);
    if (print.hidden) widget->hide();
    if (print.kind != Blueprint::Tabs)
        for (const Blueprint& child : print.children)
            build(child, widget, built);
    built.push_back({widget, &print});
    return widget;
}

// What the screen's Refresh does: the values into the controls on screen.
void fill(const Built& item) {
    const Blueprint& print = *item.print;
    switch (print.kind) {
    case Blueprint::LineEdit:
        static_cast<QLineEdit*>(item.widget)->setText(print.text);
        break;
    case Blueprint::PlainText:
        static_cast<QPlainTextEdit*>(item.widget)->setPlainText(print.text);
        break;
    case Blueprint::Combo:
        static_cast<QComboBox*>(item.widget)->setCurrentIndex(print.current);
        break;
    case Blueprint::Spin:
        static_cast<QSpinBox*>(item.widget)->setValue(print.current);
        break;
    case Blueprint::Check:
    case Blueprint::Radio:
        static_cast<QAbstractButton*>(item.widget)->setChecked(print.checked);
        break;
    case Blueprint::Grid:
        static_cast<BareModel*>(static_cast<QTableView*>(item.widget)->model())->fill();
        break;
    case Blueprint::List: {
        auto* list = static_cast<QListWidget*>(item.widget);
        list->addItems(print.items);
        list->setCurrentRow(print.current);
        break;
    }
    case Blueprint::Tree: {
        auto* tree = static_cast<QTreeWidget*>(item.widget);
        for (const QString& text : print.items)
            tree->addTopLevelItem(new QTreeWidgetItem(QStringList{text}));
        break;
    }
    default:
        break;
    }
}

// A screen as the census saw it after its open and Refresh.
struct Census {
    Blueprint print;
    QRect frame; // the MDI frame's place in the work area
    QString title;
    int controls = 0;
    long cells = 0;
    long weight() const { return controls + cells; }
};

// ---- The program's main window over the full image ---------------------------------------------

struct Program {
    TempDir dir;
    QuietDialogs dialogs;
    TmainForm* main = nullptr;
    std::unique_ptr<QMdiArea> twinArea;
};

Program* program = nullptr;

void startProgram() {
    program = new Program;
    installDialogService(&program->dialogs);
    const Bytes file = fullVozuFile();
    bindProfile(profileOf(Edition::VOZU));
    const std::filesystem::path ini = program->dir / "program.INI";
    std::ofstream(ini) << "[Main]\r\n";
    setSettingsFilePath(ini);
    setCurrentFolder(program->dir.path());
    const BuildProfile& profile = activeProfile();
    for (const char* menu : {profile.menuFile, profile.operatorMenuFile})
        std::filesystem::copy_file(std::filesystem::path(QVT_MENU_SOURCE_DIR) / menu,
                                   program->dir / menu);
    writeFile(program->dir / "FULL.USR", file);
    registerScreens();
    program->main = createForm<TmainForm>(nullptr);
    program->main->resize(1280, 1024);
    program->main->showForm();
    if (!program->main->LoadDbFile(QString::fromStdString((program->dir / "FULL.USR").string())))
        throw std::runtime_error("the full image was refused");
    program->twinArea = std::make_unique<QMdiArea>();
    program->twinArea->resize(program->main->clientArea()->size());
    // The work area scrolls to a window that reaches beyond it, as the main window's does.
    program->twinArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    program->twinArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    program->twinArea->show();
    settle();
}

const ScreenRow& rowOf(int code) { return *screenRowOf(code); }

// Opens the screen of a code as the menu tree does and runs its Refresh where the opener does
// not; returns its window.
Form* openScreen(int code) {
    const ScreenRow& row = rowOf(code);
    OpenScreenByMenuCode(code);
    const QString formName = QString::fromLatin1(row.formName);
    Form* window = program->main->clientArea()->findForm(formName);
    if (!window) return nullptr;
    const ScreenClass* screen = screenClassOf(formName);
    if (!row.refresh && screen->refresh) screen->refresh(window);
    return window;
}

void closeScreen(Form* window) {
    if (window) window->closeForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
}

// The timed work, apart so that a profiler can count it alone.
[[gnu::noinline]] Form* openAndSettle(int code) {
    Form* window = openScreen(code);
    settle();
    return window;
}

std::string screenName(int code) {
    return "Screen/" + std::to_string(code) + "_" + rowOf(code).formName;
}
std::string twinName(int code) {
    return "Twin/" + std::to_string(code) + "_" + rowOf(code).formName;
}

// The goals as scripts/bench reads them from the labels: a screen against the budget, a twin
// as the floor of its screen.
std::string goalText(double goal) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", goal);
    return text;
}

void ScreenOpenAndRefresh(benchmark::State& state, int code) {
    state.SetLabel("goal=" + goalText(kBudgetMs) + "ms");
    const int dialogsBefore = program->dialogs.shown;
    for (auto _ : state) {
        Form* window = openAndSettle(code);
        state.PauseTiming();
        if (!window) {
            state.SkipWithError("the screen did not open");
            break;
        }
        closeScreen(window);
        state.ResumeTiming();
    }
    state.counters["dialogs"] = benchmark::Counter(program->dialogs.shown - dialogsBefore,
                                                   benchmark::Counter::kAvgIterations);
}

// The twin's timed work, apart as the screen's is.
[[gnu::noinline]] QMdiSubWindow* twinOpenAndSettle(const Census& census) {
    std::vector<Built> built;
    auto* form = new QWidget;
    form->resize(census.print.geometry.size());
    for (const Blueprint& child : census.print.children)
        build(child, form, built);
    QMdiSubWindow* sub = program->twinArea->addSubWindow(form);
    sub->setWindowTitle(census.title);
    sub->setGeometry(census.frame);
    sub->show();
    for (const Built& item : built)
        fill(item);
    settle();
    return sub;
}

void TwinOpenAndFill(benchmark::State& state, int code, const Census* census) {
    state.SetLabel("floor_of=" + screenName(code) + " goal=" + goalText(kTwinGoal) + "x");
    for (auto _ : state) {
        QMdiSubWindow* sub = twinOpenAndSettle(*census);
        state.PauseTiming();
        delete sub;
        settle();
        state.ResumeTiming();
    }
}

// Opens every screen once, untimed, and keeps what it showed.
std::map<int, Census> takeCensus(const std::vector<int>& codes) {
    std::map<int, Census> census;
    for (int code : codes) {
        Form* window = openScreen(code);
        settle();
        if (!window) continue;
        Census& entry = census[code];
        entry.print = blueprintOf(window);
        entry.frame = window->subWindow() ? window->subWindow()->geometry() : window->geometry();
        entry.title = window->windowTitle();
        entry.controls = entry.print.controls() - 1;
        entry.cells = entry.print.gridCells();
        closeScreen(window);
    }
    return census;
}

// Keeps the medians of the runs beside the console's own report.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                       run.GetAdjustedCPUTime()};
    }
    struct Median {
        double wall; // milliseconds
        double cpu;  // of the main thread
    };
    std::map<std::string, Median> medians;
};

void printSummary(const MedianReporter& reporter, const std::vector<int>& codes,
                  const std::map<int, Census>& census, const std::vector<int>& heavy) {
    if (reporter.medians.empty()) return;
    std::printf("\nMedian open + Refresh against the %.0f ms budget\n", kBudgetMs);
    std::printf("%-6s %-8s %8s %6s %8s %8s  %s\n", "code", "form", "controls", "cells", "wall ms",
                "cpu ms", "budget");
    int over = 0;
    for (int code : codes) {
        const auto found = reporter.medians.find(screenName(code));
        if (found == reporter.medians.end()) continue;
        const auto seen = census.find(code);
        const bool within = found->second.wall <= kBudgetMs;
        over += !within;
        std::printf("%-6d %-8s %8d %6ld %8.2f %8.2f  %s\n", code, rowOf(code).formName,
                    seen == census.end() ? 0 : seen->second.controls,
                    seen == census.end() ? 0L : seen->second.cells, found->second.wall,
                    found->second.cpu, within ? "ok" : "OVER");
    }
    std::printf("%d screen(s) over the budget\n", over);
    std::printf("\nThe heaviest screens against their plain Qt twins (goal: within %gx)\n",
                kTwinGoal);
    std::printf("%-6s %-8s %9s %9s %6s %9s %9s %6s  %s\n", "code", "form", "screen ms", "twin ms",
                "ratio", "scr cpu", "twin cpu", "ratio", "goal");
    over = 0;
    for (int code : heavy) {
        const auto screen = reporter.medians.find(screenName(code));
        const auto twin = reporter.medians.find(twinName(code));
        if (screen == reporter.medians.end() || twin == reporter.medians.end()) continue;
        const auto& [wall, cpu] = screen->second;
        const bool within = wall <= kTwinGoal * twin->second.wall;
        over += !within;
        std::printf("%-6d %-8s %9.2f %9.2f %6.2f %9.2f %9.2f %6.2f  %s\n", code,
                    rowOf(code).formName, wall, twin->second.wall, wall / twin->second.wall, cpu,
                    twin->second.cpu, cpu / twin->second.cpu, within ? "ok" : "OVER");
    }
    std::printf("%d screen(s) over their twin's goal\n", over);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A command line that sets the repetitions (a brief check) sets them for the pairs too.
    const bool repetitionsGiven = std::any_of(argv + 1, argv + argc, [](const char* arg) {
        return std::string(arg).rfind("--benchmark_repetitions", 0) == 0;
    });
    std::vector<char*> args = withRepetitions(argc, argv, 5);
    // --no_twins: no census and no twins (for profiling one screen).
    const auto noTwins = std::find(args.begin() + 1, args.end(), std::string("--no_twins"));
    const bool twins = noTwins == args.end();
    if (!twins) args.erase(noTwins);
    // The repetitions of all benchmarks run in a shuffled order, so that a screen and its twin
    // are timed alternately over the whole run: a load that comes and goes on a shared machine
    // then falls on both alike, where one after the other it could fall on one side only.
    static std::string interleave = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(args.begin() + 1, args.end(), [](const char* arg) {
            return std::string(arg).rfind("--benchmark_enable_random_interleaving", 0) == 0;
        }))
        args.insert(args.begin() + 1, interleave.data());
    int count = int(args.size());
    Application app(count, args.data());
    benchmark::Initialize(&count, args.data());

    ScopedEdition edition(Edition::VOZU);
    PaintCounter counter;
    paintCounter = &counter;
    app.installEventFilter(&counter);
    startProgram();

    std::vector<int> codes;
    for (const ScreenRow& row : screenTable())
        if (inEditions(row.editions, Edition::VOZU) && row.formName &&
            screenClassOf(QString::fromLatin1(row.formName)))
            codes.push_back(row.code);
    const std::map<int, Census> census = twins ? takeCensus(codes) : std::map<int, Census>();

    std::vector<int> heavy;
    for (const auto& [code, entry] : census)
        heavy.push_back(code);
    std::sort(heavy.begin(), heavy.end(),
              [&](int a, int b) { return census.at(a).weight() > census.at(b).weight(); });
    heavy.resize(std::min<size_t>(heavy.size(), kHeavyScreens));
    std::printf("Census (controls and grid cells after open + Refresh), heaviest first:");
    for (size_t i = 0; i < heavy.size(); ++i)
        std::printf(" %d (%d controls, %ld cells)%s", heavy[i], census.at(heavy[i]).controls,
                    census.at(heavy[i]).cells, i + 1 < heavy.size() ? "," : "\n");

    auto paired = [&](benchmark::internal::Benchmark* bench) {
        if (!repetitionsGiven) bench->Repetitions(kPairRepetitions)->MinTime(kPairMinTime);
    };
    for (int code : codes) {
        auto* bench =
            benchmark::RegisterBenchmark(screenName(code).c_str(), ScreenOpenAndRefresh, code)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        if (std::find(heavy.begin(), heavy.end(), code) != heavy.end()) paired(bench);
    }
    for (int code : heavy)
        paired(benchmark::RegisterBenchmark(twinName(code).c_str(), TwinOpenAndFill, code,
                                            &census.at(code))
                   ->Unit(benchmark::kMillisecond)
                   ->UseRealTime());

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter, codes, census, heavy);
    benchmark::Shutdown();

    program->twinArea.reset();
    delete program->main;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    installDialogService(nullptr);
    freeDbImage();
    delete program;
    return 0;
}
