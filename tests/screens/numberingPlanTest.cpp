// The Numbering Plan screen through its real form: station numbers, feature codes and ranges,
// expanded codes, the plan type with its defaults and DID table, the tools that delete numbers at
// once and the serial fill, each checked against every byte of the image it may change.
#include "screens/config_station/U01_02.h"

#include "builds/screenList.h"
#include "dbimage/byteOrder.h"
#include "dbimage/dbFile.h"
#include "dbimage/numberingWork.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "shell/mainForm.h"
#include "shell/screenOpening.h"
#include "shell/screenRegistry.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/numbering.h"
#include "tests/screens/screenChecks.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr uint16_t kBritain = 0x44FF;
const QString kScreen = QStringLiteral("[Message] Numbering Plan  ");
const QString kUpdateOkLine = kScreen + "(PGM104/105/106/107/109) Update OK";
const QString kUpdateFailLine = kScreen + "(PGM104/105/106/107/109) Update Fail";
const QString kInvalidStation = kScreen + "(PGM105) Invalid Station Number error";
const QString kFeatureRefused = kScreen + "(PGM106/107) Check Table is Invalid";
const QString kExpandedRefused = kScreen + "(PGM109) Check Table is Invalid";

// The program's windows of an edition over a British image holding the defaults of plan type 0
// (VOZU: port p numbered 999 + p, page zones 501-535, the feature codes from 543 on).
class NumberingShell {
public:
    explicit NumberingShell(Edition edition = Edition::VOZU, const std::string& settings = {})
        : shell(edition, settings) {
        registerScreens();
        installBlankImage();
        set_sys_nation_code(kBritain);
        set_sys_main_atd_sta_no(0, SwapWord(7));
        applyDefaults(0);
        set_expand_flex_num(0, 0xCDEF);
    }
    ~NumberingShell() { clearScreenClasses(); }
    NumberingShell(const NumberingShell&) = delete;
    NumberingShell& operator=(const NumberingShell&) = delete;

    TF01_02* open() {
        OpenScreenByMenuCode(102);
        screen = dynamic_cast<TF01_02*>(shell.main->clientArea()->findForm("F01_02"));
        return screen;
    }
    StringGrid* grid(const char* name) const { return screen->component<StringGrid>(name); }
    // Types into a cell as the user does, on the grid's page.
    void type(const char* gridName, int col, int row, const QString& text) {
        StringGrid* target = grid(gridName);
        auto* pages = screen->component<PageControl>("PageControl1");
        for (int i = 0; i < pages->pageCount(); ++i)
            if (pages->page(i)->isAncestorOf(target)) pages->setActivePage(pages->page(i));
        editCell(target, col, row, text);
    }
    // The log's messages from now on.
    void startLog() { shell.main->InfoMemo->clearLines(); }
    QStringList messages() const {
        QStringList lines = shell.logLines();
        lines.removeAll(" ");
        return lines;
    }

    TestShell shell;
    TF01_02* screen = nullptr;
};

uint16_t code(const char* text) { return text_to_number_code(text); }

// Sorts the {number, port} pairs and stores them as the sorted station index, entry 0 unswapped.
void storeStationIndex(std::vector<StationNumberEntry> index) {
    SortStationNumberTable(index);
    set_real_sta_num_entry(0, SwapWord(index[0].number), SwapWord(index[0].port));
    for (int i = 1; i <= NO_OF_STNS(); ++i)
        set_real_sta_num_entry(i, index[size_t(i)].number, index[size_t(i)].port);
}

uint16_t storedStationNumber(int port) {
    return get_stn_logical_no(port) ? get_stn_logical_no(port) : kNoNumber;
}

// The sorted station index of the station numbers in the image, a number 0 sorted in as none.
void storeStationIndexOfImage() {
    std::vector<StationNumberEntry> index(size_t(NO_OF_STNS() + 1), StationNumberEntry{0, 0});
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        index[size_t(port)] = {storedStationNumber(port), uint16_t(port)};
    storeStationIndex(index);
}

// What an accepted change rebuilds from the numbers in the image: the sorted station index and
// the digit analysis table.
void rebuildPlanIndexes() {
    std::vector<NumberEntry> table(size_t(activeProfile().noOfNumberingEntries), NumberEntry{0, 0});
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        table[size_t(port)] = {storedStationNumber(port), uint16_t(port)};
    for (int k = NO_OF_STNS() + 1; k < activeProfile().noOfNumberingEntries; ++k)
        table[size_t(k)] = {get_real_log_num_code(k), uint16_t(k)};
    storeStationIndexOfImage();
    std::vector<uint16_t> extras;
    for (int j = 1; hasExpandedCodes() && j <= kExpandedCodeCount; ++j)
        extras.push_back(get_expand_flex_num(j));
    SortNumberTable(table);
    ASSERT_EQ(BuildDigitAnalysisTable(table, extras), 1);
}

void setStation(int port, const char* number) {
    set_stn_logical_no(port, code(number));
    set_stn_cli_outgoing_stn_no(port, code(number));
}

} // namespace

TEST(NumberingPlan, RefreshShowsEveryNumberOfThePlan) {
    NumberingShell s;
    set_stn_logical_no(4, 0);
    set_real_log_num_code(806, kNoNumber);
    for (int k = 604; k <= 635; ++k) // page zones 501-503, then a gap
        set_real_log_num_code(k, k == 610 ? code("510") : kNoNumber);
    set_expand_flex_num(2, kNoNumber);
    TF01_02* screen = s.open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(s.messages().last(), kScreen + "(PGM104/105/106/107/109) Query OK");
    EXPECT_EQ(screen->component<ComboBox>("c1")->text(), "NumSetType1");
    EXPECT_EQ(screen->PlanTypeAtRefresh, 0);

    struct Shown {
        const char* grid;
        int row;
        QStringList cells;
    };
    const Shown shown[] = {
        {"Grid1", 0, {"Port", "Station Number", "New Station Number"}},
        {"Grid1", 1, {"1", "1000", ""}},
        {"Grid1", 4, {"4", "", ""}},
        {"Grid1", 600, {"600", "1599", ""}},
        {"Grid2", 0, {"Attribute", "Value", "(~Val)", ""}},
        {"Grid2", 1, {"Station Group Pilot Number", "620", "667", ""}},
        {"Grid2", 2, {"Internal Page Zones", "501", "503", ""}},
        {"Grid2", 3, {"Internal All Call Page", "", "", ""}},
        {"Grid2", 21, {"Reserved", "-", "", ""}},
        {"Grid2", 37, {"Attendant Call", "0", "", ""}},
        {"Grid2", 46, {"VM MSG Wait Cancel", "*9", "", ""}},
        {"grid3", 1, {"MCID Requests", "*0", "", ""}},
        {"grid3", 2, {"NOVX Door Open 1", "", "", ""}},
        {"grid3", 7, {"Remote MEX Control", "#1", "", ""}},
    };
    for (const Shown& c : shown) {
        SCOPED_TRACE(std::string(c.grid) + " row " + std::to_string(c.row));
        QStringList cells;
        for (int col = 0; col < c.cells.size(); ++col)
            cells << s.grid(c.grid)->cell(col, c.row);
        EXPECT_EQ(cells, c.cells);
    }
    EXPECT_EQ(s.grid("Grid1")->rowCount(), 601);
    EXPECT_EQ(s.grid("Grid2")->rowCount(), 47);
    EXPECT_EQ(s.grid("grid3")->rowCount(), 8);
    EXPECT_EQ(screen->FormatNumberingRow(2), "501-503");
    EXPECT_EQ(screen->FormatNumberingRow(3), "....");
    EXPECT_EQ(screen->FormatExpandedCode(2), "....");

    // Only "New Station Number" takes the cursor on the station grid; any cell but the caption
    // on the others.
    selectCell(s.grid("Grid1"), 1, 5);
    EXPECT_EQ(s.grid("Grid1")->col(), 2);
    EXPECT_EQ(s.grid("Grid1")->row(), 1);
}

// Each edition's rows of the feature grid, read through the codes they show, and its expanded
// codes; the image of the office and older KAZU editions keeps none, so their grid is disabled.
TEST(NumberingPlan, RowMapsOfEachEdition) {
    struct Row {
        int row;
        const char* caption;
        int index; // the numbering index whose code the row shows
    };
    struct Case {
        Edition edition;
        int featureRows, expandedRows;
        bool expanded;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {Edition::RIZO,
         47,
         8,
         true,
         {{5, "External Page Zone 1", 484},
          {37, "Attendant Call", 481},
          {44, "Door Open7", 519},
          {46, "VM MSG Wait Cancel", 521}}},
        {Edition::MUZO,
         46,
         8,
         true,
         {{2, "Internal Page Zones", 129},
          {29, "Call Park Locations", 144},
          {43, "Door Open6", 255},
          {44, "VM MSG Wait Enable", 256},
          {45, "VM MSG Wait Cancel", 257}}},
        {Edition::Office,
         39,
         8,
         false,
         {{5, "External Page Zone", 98},
          {6, "All Call Page(internal/external)", 99},
          {26, "Call Park Locations", 39},
          {34, "Attendant Call", 95},
          {36, "Door Open2", 125},
          {38, "VM MSG Wait Cancel", 127}}},
        {Edition::OKAZU,
         39,
         7,
         false,
         {{28, "Access CO Group", 57}, {30, "TIE Routing Access", 65}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        NumberingShell s(c.edition);
        s.open();
        EXPECT_EQ(s.grid("Grid1")->rowCount(), NO_OF_STNS() + 1);
        EXPECT_EQ(s.grid("Grid2")->rowCount(), c.featureRows);
        EXPECT_EQ(s.grid("grid3")->rowCount(), c.expandedRows);
        EXPECT_EQ(s.grid("grid3")->isEnabled(), c.expanded);
        for (const Row& r : c.rows) {
            EXPECT_EQ(s.grid("Grid2")->cell(0, r.row), r.caption);
            EXPECT_EQ(s.grid("Grid2")->cell(1, r.row),
                      QString::fromStdString(number_code_to_text(get_real_log_num_code(r.index))))
                << r.caption;
        }
    }
}

TEST(NumberingPlan, KoreanCaptionsAndToolBar) {
    NumberingShell s(Edition::VOZU, "language=1\r\n");
    TF01_02* screen = createForm<TF01_02>(s.shell.main->clientArea());
    EXPECT_EQ(screen->caption(), "번호계획정보");
    EXPECT_EQ(screen->refreshButton()->caption(), "정보읽기(&R)");
    EXPECT_EQ(screen->closeButton()->caption(), "닫기(&C)");
    EXPECT_EQ(screen->toolBar()->font().pointSize(), 9);
}

// Typed station numbers against the whole numbering space; an accepted one takes the CLI station
// number along and rebuilds the sorted index and the digit analysis.
TEST(NumberingPlan, StationNumbers) {
    struct Case {
        const char* what;
        Edition edition;
        std::map<int, QString> typed;
        QStringList dialogs;
        QStringList log;
        std::map<int, const char*> written;
    };
    const Case cases[] = {
        {"a free number", Edition::VOZU, {{3, "2345"}}, {}, {kUpdateOkLine}, {{3, "2345"}}},
        {"the port's own number",
         Edition::VOZU,
         {{3, "1002"}, {5, "2345"}},
         {"Same Station Number 1002 is already exist.."},
         {kUpdateFailLine},
         {}},
        {"another port's number",
         Edition::VOZU,
         {{2, "2345"}, {3, "1005"}},
         {"Same Station Number 1005 is already exist.."},
         {kUpdateFailLine},
         {}},
        {"no decimal number of four digits",
         Edition::VOZU,
         {{3, "12*"}, {4, "12345"}, {5, "2345"}},
         {},
         {kInvalidStation, kInvalidStation, kUpdateFailLine},
         {{5, "2345"}}},
        {"one number for two ports",
         Edition::VOZU,
         {{3, "2345"}, {4, "2345"}},
         {},
         {kInvalidStation, kUpdateFailLine},
         {}},
        {"a number a feature code continues",
         Edition::VOZU,
         {{3, "54"}},
         {},
         {kInvalidStation, kUpdateFailLine},
         {}},
        {"the same in the older KAZU edition",
         Edition::OKAZU,
         {{3, "54"}},
         {},
         {kInvalidStation, kUpdateFailLine},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NumberingShell s(c.edition);
        s.open();
        for (int i = 0; i < c.dialogs.size(); ++i)
            s.shell.dialogs.expectMessage();
        const Bytes before = imageBytes();
        for (const auto& [port, text] : c.typed)
            s.type("Grid1", 2, port, text);
        s.startLog();
        clickOn(s.screen->updateButton());
        EXPECT_EQ(s.shell.dialogs.texts(), c.dialogs);
        EXPECT_EQ(s.messages(), c.log);
        expectOnlyChanges(before, [&] {
            for (const auto& [port, number] : c.written)
                setStation(port, number);
            if (!c.written.empty()) rebuildPlanIndexes();
        });
        // A written number shows as the port's own; one not written stays typed.
        for (const auto& [port, text] : c.typed) {
            EXPECT_EQ(s.grid("Grid1")->cell(1, port),
                      QString::fromStdString(number_code_to_text(get_stn_logical_no(port))));
            EXPECT_EQ(s.grid("Grid1")->cell(2, port), c.written.count(port) ? QString() : text);
        }
    }
}

// Marked feature rows, each tested and written on its own; then the expanded codes.
TEST(NumberingPlan, FeatureAndExpandedCodes) {
    struct Cell {
        const char* grid;
        int row, col;
        const char* text;
    };
    struct Case {
        const char* what;
        std::vector<Cell> typed;
        QStringList log;
        std::function<void()> written;
        std::vector<std::pair<std::string, int>> kept = {}; // rows refused or not reached
        std::function<void()> setup = {};                   // on the image before the screen opens
    };
    const auto zones = [](const char* first, int count) {
        uint16_t number = code(first);
        for (int k = 601; k <= 635; ++k) {
            set_real_log_num_code(k, k < 601 + count ? number : kNoNumber);
            number = next_number_code(number);
        }
    };
    const Case cases[] = {
        {"zones 300-304",
         {{"Grid2", 2, 1, "300"}, {"Grid2", 2, 2, "304"}},
         {kUpdateOkLine},
         [&] { zones("300", 5); }},
        {"zones 300-399 fill the range",
         {{"Grid2", 2, 1, "300"}, {"Grid2", 2, 2, "399"}},
         {kUpdateOkLine},
         [&] { zones("300", 35); }},
        {"zones *501-*535: the digits after the '*' count on",
         {{"Grid2", 2, 1, "*501"}, {"Grid2", 2, 2, "*535"}},
         {kUpdateOkLine},
         [&] { zones("*501", 35); }},
        {"call park **9-**11: the digits carry behind the '*'s",
         {{"Grid2", 29, 1, "**9"}, {"Grid2", 29, 2, "**11"}},
         {kUpdateOkLine},
         [] {
             for (int k = 636; k <= 654; ++k)
                 set_real_log_num_code(k, k == 636   ? code("**9")
                                          : k == 637 ? code("**10")
                                          : k == 638 ? code("**11")
                                                     : kNoNumber);
         }},
        {"TIE routing 9990-9999 ends at 9999, not wrapping on to 0000",
         {{"Grid2", 33, 1, "9990"}, {"Grid2", 33, 2, "9999"}},
         {kUpdateOkLine},
         [] {
             for (int k = 775; k <= 804; ++k)
                 set_real_log_num_code(k, k < 785 ? decimal_to_number_code(uint16_t(9215 + k))
                                                  : kNoNumber);
         },
         {},
         [] { set_real_log_num_code(836, code("44")); }}, // "9" would hold every 99xx
        {"an empty (~Val) unsets the range",
         {{"Grid2", 2, 2, ""}},
         {kUpdateOkLine},
         [&] { zones("300", 0); }},
        {"single codes, an empty one unset, a reserved row takes no typing",
         {{"Grid2", 3, 1, "2468"}, {"Grid2", 4, 1, ""}, {"Grid2", 21, 1, "77"}},
         {kUpdateOkLine},
         [] {
             set_real_log_num_code(806, code("2468"));
             set_real_log_num_code(807, kNoNumber);
         }},
        {"no dial number, a code held twice and a conflict: the rows after still written",
         {{"Grid2", 3, 1, "5x"},
          {"Grid2", 4, 1, "1000"},
          {"Grid2", 5, 1, "54"},
          {"Grid2", 1, 2, "12345"},
          {"Grid2", 6, 1, "2468"}},
         {kFeatureRefused, kFeatureRefused, kFeatureRefused, kFeatureRefused, kUpdateFailLine},
         [] { set_real_log_num_code(809, code("2468")); },
         {{"Grid2", 1}, {"Grid2", 3}, {"Grid2", 4}, {"Grid2", 5}}},
        {"first above last ends the feature rows, not the expanded codes",
         {{"Grid2", 2, 1, "310"},
          {"Grid2", 2, 2, "300"},
          {"Grid2", 3, 1, "2468"},
          {"grid3", 1, 1, "*77"},
          {"grid3", 7, 1, ""}},
         {kFeatureRefused, kUpdateFailLine},
         [] {
             set_expand_flex_num(1, code("*77"));
             set_expand_flex_num(7, kNoNumber);
         },
         {{"Grid2", 2}, {"Grid2", 3}}},
        {"an expanded code held elsewhere stops the Update",
         {{"grid3", 1, 1, "*78"}, {"grid3", 2, 1, "543"}, {"grid3", 3, 1, "*79"}},
         {kScreen + "(PGM109) Same Number Already Exist", kUpdateFailLine},
         [] { set_expand_flex_num(1, code("*78")); },
         {{"grid3", 2}, {"grid3", 3}}},
        {"an expanded code that is no number",
         {{"grid3", 2, 1, "*7x"}, {"grid3", 3, 1, "*79"}},
         {kExpandedRefused, kUpdateFailLine},
         [] {},
         {{"grid3", 2}, {"grid3", 3}}},
        {"an expanded code other numbers continue",
         {{"grid3", 2, 1, "5"}, {"grid3", 3, 1, "*79"}},
         {kExpandedRefused, kUpdateFailLine},
         [] {},
         {{"grid3", 2}, {"grid3", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NumberingShell s;
        if (c.setup) c.setup();
        s.open();
        const Bytes before = imageBytes();
        for (const Cell& cell : c.typed)
            s.type(cell.grid, cell.col, cell.row, cell.text);
        EXPECT_EQ(s.grid(c.typed.front().grid)->cell(3, c.typed.front().row), "x");
        s.startLog();
        clickOn(s.screen->updateButton());
        EXPECT_EQ(s.messages(), c.log);
        expectOnlyChanges(before, [&] {
            c.written();
            rebuildPlanIndexes();
        });
        // A row written or passed over loses its mark; a refused row, or one the Update did not
        // reach, keeps it and what was typed, for the next Update.
        for (const Cell& cell : c.typed) {
            const bool kept =
                std::find(c.kept.begin(), c.kept.end(),
                          std::pair<std::string, int>(cell.grid, cell.row)) != c.kept.end();
            EXPECT_EQ(s.grid(cell.grid)->cell(3, cell.row), kept ? "x" : "")
                << cell.grid << " row " << cell.row;
            if (kept) {
                EXPECT_EQ(s.grid(cell.grid)->cell(cell.col, cell.row), cell.text);
            }
        }
    }
}

// After "Update OK" every column shows what is stored: a range shows its last code as written, a
// plan type its default numbers; a refused row is tried again by the next Update.
TEST(NumberingPlan, AfterUpdateTheGridsShowWhatIsStored) {
    NumberingShell s;
    TF01_02* screen = s.open();
    s.type("Grid2", 1, 2, "300");
    s.type("Grid2", 2, 2, "399");
    chooseComboItem(screen->component<ComboBox>("c1"), 4); // stations 2000 on
    clickOn(screen->updateButton());
    EXPECT_EQ(s.messages().last(), kUpdateOkLine);
    EXPECT_EQ(s.grid("Grid2")->cell(1, 2), "300");
    EXPECT_EQ(s.grid("Grid2")->cell(2, 2), "334");
    EXPECT_EQ(s.grid("Grid1")->cell(1, 101), "2100");
    EXPECT_EQ(s.grid("Grid2")->cell(1, 3),
              QString::fromStdString(number_code_to_text(get_real_log_num_code(806))));

    // Cells that store nothing take no typing: a reserved row, "(~Val)" of a single code.
    s.type("Grid2", 1, 21, "77");
    s.type("Grid2", 2, 3, "77");
    s.type("grid3", 2, 1, "77");
    EXPECT_EQ(s.grid("Grid2")->cell(1, 21), "-");
    EXPECT_EQ(s.grid("Grid2")->cell(2, 3), "");
    EXPECT_EQ(s.grid("grid3")->cell(2, 1), "");

    s.type("Grid2", 1, 3, "5x");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.messages().last(), kUpdateFailLine);
    s.startLog();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.messages(), QStringList({kFeatureRefused, kUpdateFailLine}));
    EXPECT_EQ(s.grid("Grid2")->cell(1, 3), "5x");
}

// A DID ring destination of a station as the ring modes hold it.
uint32_t stationDestination(int port) {
    return SwapWord(1) | uint32_t{SwapWord(uint16_t(port))} << 16;
}

// Another plan type resets every number to its defaults and rebuilds the DID table once: a second
// Update before Refresh applies what is typed, not the defaults again.
TEST(NumberingPlan, PlanTypeChangeAppliesItsDefaultsOnce) {
    for (const uint16_t nation : {kBritain, uint16_t(0x46FF)}) {
        SCOPED_TRACE(nation);
        NumberingShell s;
        set_sys_nation_code(nation);
        for (int e = 0; e < kDidConvEntries; ++e)
            set_tbl_did_conv_name(e, "OLD");
        TF01_02* screen = s.open();
        const Bytes before = imageBytes();
        chooseComboItem(screen->component<ComboBox>("c1"), 4); // stations 2000 on
        s.type("Grid1", 2, 3, "3456");
        s.startLog();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.messages(), QStringList{kUpdateOkLine});
        EXPECT_EQ(screen->PlanTypeAtRefresh, 4);
        expectOnlyChanges(before, [] {
            set_sys_numbering_plan(4);
            ApplyNumberingPlanDefaults();
            RebuildDidConversionTable();
            setStation(3, "3456");
            rebuildPlanIndexes();
        });
        EXPECT_EQ(get_stn_logical_no(101), code("2100"));
        EXPECT_EQ(get_tbl_did_conv_name(100), std::string(13, '\0'));
        EXPECT_EQ(get_tbl_did_conv_ring_mode(100, 0), stationDestination(101));
        // The first attendant (port 7) at night and at the weekend, or the station in Sweden.
        const uint32_t offHours =
            nation == kBritain ? stationDestination(7) : stationDestination(101);
        EXPECT_EQ(get_tbl_did_conv_ring_mode(100, 1), offHours);
        EXPECT_EQ(get_tbl_did_conv_ring_mode(100, 2), offHours);
        // The DID entry follows the defaults; the number typed after them does not move it.
        EXPECT_EQ(get_tbl_did_conv_ring_mode(2, 0), stationDestination(3));

        // The number written shows as the port's own; every number deleted at once shows so,
        // and the second Update has nothing left to write.
        EXPECT_EQ(s.grid("Grid1")->cell(1, 3), "3456");
        EXPECT_EQ(s.grid("Grid1")->cell(2, 3), "");
        screen->SpeedButton1Click();
        EXPECT_EQ(s.grid("Grid1")->cell(1, 3), "");
        const Bytes deleted = imageBytes();
        s.startLog();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.messages(), QStringList{kUpdateOkLine});
        expectOnlyChanges(deleted, [] {});
    }
}

// A stored plan type no item names shows none and is refused on every Update, the numbers still
// written; choosing a type replaces it.
TEST(NumberingPlan, APlanTypeNoItemNamesIsRefusedUntilOneIsChosen) {
    NumberingShell s;
    set_sys_numbering_plan(8);
    TF01_02* screen = s.open();
    auto* type = screen->component<ComboBox>("c1");
    EXPECT_EQ(type->itemIndex(), -1);
    const Bytes before = imageBytes();
    for (int update = 0; update < 2; ++update) {
        s.startLog();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.messages(), QStringList({kScreen + "(PGM104) Type Error", kUpdateFailLine}));
    }
    expectOnlyChanges(before, [] {});
    s.type("Grid1", 2, 3, "3456");
    clickOn(screen->updateButton());
    EXPECT_EQ(get_stn_logical_no(3), code("3456"));
    chooseComboItem(type, 0);
    s.startLog();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.messages(), QStringList{kUpdateOkLine});
    EXPECT_EQ(get_sys_numbering_plan(), 0);
}

// The tools of the station page write at once, also for an old file, and only between ports
// whose numbers the grid shows.
TEST(NumberingPlan, DeleteStationNumbersAtOnce) {
    struct Case {
        const char* from;
        const char* to;
        int first, last; // the ports losing their numbers; none when first is 0
    };
    const Case cases[] = {
        {"100", "105", 1, 6}, {"102", "102", 3, 3}, {"100", "110", 0, 0},
        {"105", "100", 0, 0}, {"1a", "105", 0, 0},  {"100", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + ".." + c.to);
        NumberingShell s;
        for (int port = 1; port <= 6; ++port)
            setStation(port, std::to_string(99 + port).c_str());
        storeStationIndexOfImage();
        dbSession().OldDbReadOnly = true;
        TF01_02* screen = s.open();
        EXPECT_FALSE(screen->updateButton()->isEnabled());
        const Bytes before = imageBytes();
        typeInto(screen->component<Edit>("f1"), c.from);
        typeInto(screen->component<Edit>("t1"), c.to);
        s.startLog();
        clickOn(screen->component<SpeedButton>("SpeedButton2"));
        QStringList log;
        for (int port = c.first; c.first && port <= c.last; ++port)
            log << kScreen + "Station Number " + QString::number(port) + " is deleted.";
        EXPECT_EQ(s.messages(), log);
        expectOnlyChanges(before, [&] {
            if (!c.first) return;
            // Deleted ports sort in as unnumbered.
            for (int port = c.first; port <= c.last; ++port)
                setStation(port, "");
            storeStationIndexOfImage();
        });
        // The saved index stays sorted: every port keeping its number is found by it.
        for (int port = 1; port <= NO_OF_STNS(); ++port) {
            if (const uint16_t n = get_stn_logical_no(port)) {
                ASSERT_EQ(FindPortBySortedNumber(n), port) << number_code_to_text(n);
            }
        }
    }

    NumberingShell s;
    TF01_02* screen = s.open();
    const Bytes before = imageBytes();
    s.startLog();
    clickOn(screen->component<SpeedButton>("SpeedButton1"));
    EXPECT_EQ(s.messages(),
              QStringList{"[Message] Numbering Plan  All Station Number is deleted."});
    expectOnlyChanges(before, [] {
        for (int port = 1; port <= NO_OF_STNS(); ++port)
            setStation(port, "");
        storeStationIndexOfImage();
    });
}

// Delete takes the numbers From..To off the ports between their two rows: a port between them
// whose number lies outside the range keeps it.
TEST(NumberingPlan, DeleteKeepsTheNumbersOutsideItsRange) {
    NumberingShell s;
    const char* const numbers[] = {"100", "900", "101", "12*", "102"};
    for (int port = 1; port <= 5; ++port)
        setStation(port, numbers[port - 1]);
    storeStationIndexOfImage();
    TF01_02* screen = s.open();
    const Bytes before = imageBytes();
    typeInto(screen->component<Edit>("f1"), "100");
    typeInto(screen->component<Edit>("t1"), "102");
    s.startLog();
    clickOn(screen->component<SpeedButton>("SpeedButton2"));
    EXPECT_EQ(s.messages(), QStringList({kScreen + "Station Number 1 is deleted.",
                                         kScreen + "Station Number 3 is deleted.",
                                         kScreen + "Station Number 5 is deleted."}));
    expectOnlyChanges(before, [] {
        for (int port : {1, 3, 5})
            setStation(port, "");
        storeStationIndexOfImage();
    });
}

// The popup's serial fill puts consecutive numbers of the start's width below the current row, up
// to "End Station"; the image is untouched until Update.
TEST(NumberingPlan, SerialStationNumbers) {
    struct Case {
        const char* start;
        const char* end;
        int row;
        QStringList filled; // the rows below, in order
        bool refused;
    };
    const Case cases[] = {
        {"0100", "0105", 2, {"0101", "0102", "0103", "0104", "0105", ""}, false},
        {"0100", "099", 2, {"", ""}, true},
        {"12a", "0105", 2, {""}, true},
        {"9997", "0000", 2, {"9998", "9999", ""}, false},
        {"1598", "1600", 598, {"1599", "1600"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " to " + c.end);
        NumberingShell s;
        TF01_02* screen = s.open();
        s.type("Grid1", 2, c.row, c.start);
        screen->component<MenuItem>("MakeserialStationNumber1")->click();
        auto* panel = screen->component<Panel>("Panel5");
        EXPECT_TRUE(panel->isVisible());
        typeInto(screen->component<Edit>("Edit_Station"), c.end);
        if (c.refused) s.shell.dialogs.expectMessage();
        const Bytes before = imageBytes();
        clickOn(screen->component<Button>("Button1"));
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(s.shell.dialogs.texts(),
                  c.refused ? QStringList{"End Station Input Error"} : QStringList{});
        QStringList filled;
        for (int i = 0; i < c.filled.size(); ++i)
            filled << s.grid("Grid1")->cell(2, c.row + 1 + i);
        EXPECT_EQ(filled, c.filled);
        expectOnlyChanges(before, [] {});
    }
}

TEST(NumberingPlan, RoundTripChangesNothing) { expectRoundTripEverywhere({.code = 102}); }

// Pictures of the three pages for a person to look at (docs/ keeps copies).
TEST(NumberingPlan, RenderOffscreen) {
    NumberingShell s;
    TF01_02* screen = s.open();
    ASSERT_NE(screen, nullptr);
    auto* pages = screen->component<PageControl>("PageControl1");
    const char* const names[] = {"stations", "features", "expanded"};
    for (int i = 0; i < pages->pageCount(); ++i) {
        pages->setActivePage(pages->page(i));
        EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                                "/screen-numbering-plan-" + names[i] + ".png"));
    }
}
