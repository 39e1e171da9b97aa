/*
 * Edits the numbering plan: the plan type in a combo box, and three grids on tabs for the port
 * station numbers, the feature codes and ranges, and the expanded codes. A refresh loads the
 * numbering work tables and fills the grids from them. Typing in the feature or expanded grids
 * puts a mark in a hidden column. Update then writes the plan type, the station numbers, the
 * marked feature rows and the marked expanded rows, in that order. Each step is checked on the
 * work tables, and the tables are reloaded after each step. Tools on the station tab delete all
 * numbers or a range of them, or fill serial numbers.
 */
#include "screens/config_station/U01_02.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/numbering.h"
#include "dbimage/numberingTables.h"
#include "dbimage/numberingWork.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "dbimage/textCatalogue.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "platform/system.h"
#include "shell/gridHeadings.h"
#include "shell/mainForm.h"
#include "shell/messageLog.h"

#include <QHBoxLayout>
#include <QSet>
#include <QTabBar>
#include <QVBoxLayout>

#include <optional>
#include <string>
#include <utility>

namespace {

// Indexes into FeatureRangeTable. NoRange is 0, so the code tests a row's range as a bool to tell
// a single feature from a range.
enum FeatureRange { NoRange, PageZones, CallParks, Pilots, CoGroups, TieRouting };

constexpr EditionSet kPlanVozuRizo = editionBit(Edition::VOZU) | editionBit(Edition::RIZO);

// The rows of the feature grid: a range, or a single feature by the VOZU index of the same
// feature, with the editions that show the row.
struct FeatureRowDesign {
    const char* caption;
    // A FeatureRange value, NoRange for a single feature.
    int range;
    // Looked up only for a NoRange row; range rows take the first index of their range.
    int vozuIndex;
    EditionSet editions = kAllEditions;
};
// clang-format off
constexpr FeatureRowDesign kFeatureRows[] = {
    {"Station Group Pilot Number", Pilots, 0},
    {"Internal Page Zones", PageZones, 0},
    {"Internal All Call Page", NoRange, 806},
    {"Meet Me Page", NoRange, 807},
    {"External Page Zone 1", NoRange, 808, kHotelBuilds},
    {"External Page Zone", NoRange, 808, kKazuBuilds},
    {"External Page Zone 2", NoRange, 809, kHotelBuilds},
    {"External Page Zone 3", NoRange, 810, kHotelBuilds},
    {"External All Call", NoRange, 811, kHotelBuilds},
    {"All Call Page(internal/external)", NoRange, 812},
    {"SMDR Account Code Enter", NoRange, 813},
    {"Flash Command To CO Line", NoRange, 814},
    {"SLT Last Speed Dial", NoRange, 815},
    {"Do-Not-Disturb(DND)", NoRange, 816},
    {"Call Forward", NoRange, 817},
    {"Speed Dial Program", NoRange, 818},
    {"MSG Wait/Call-Back Enable", NoRange, 819},
    {"MSG Wait/Call-Back Answer", NoRange, 820},
    {"Speed Dial Access", NoRange, 821},
    {"Cancel DND/CFW/Pre-selected MSG", NoRange, 822},
    {"SLT Hold", NoRange, 823},
    {"Reserved", NoRange, 824},
    {"Reserved", NoRange, 825},
    {"SLT Program Mode", NoRange, 826},
    {"ACD Reroute", NoRange, 827},
    {"Alarm Reset", NoRange, 828},
    {"Group Call Pick-Up", NoRange, 829},
    {"UCD Group DND", NoRange, 830},
    {"Night Answer", NoRange, 831},
    {"Call Park Locations", CallParks, 0},
    {"Direct Call Pick-Up", NoRange, 832},
    {"Access CO Group", CoGroups, 0},
    {"Access Individual CO Line", NoRange, 833},
    {"TIE Routing Access", TieRouting, 0},
    {"Access Held CO Group", NoRange, 834},
    {"Access Held Individual CO Line", NoRange, 835},
    {"Access CO IN 1st CO GRP", NoRange, 836},
    {"Attendant Call", NoRange, 805},
    {"Door Open1", NoRange, 837},
    {"Door Open2", NoRange, 838},
    {"Door Open3", NoRange, 839, kHotelBuilds},
    {"Door Open4", NoRange, 840, kHotelBuilds},
    {"Door Open5", NoRange, 841, kHotelBuilds},
    {"Door Open6", NoRange, 842, kHotelBuilds},
    {"Door Open7", NoRange, 843, kPlanVozuRizo},
    {"VM MSG Wait Enable", NoRange, 844},
    {"VM MSG Wait Cancel", NoRange, 845},
};

// The rows of the expanded code grid, expanded codes 1..7 in order.
struct ExpandedRowDesign {
    const char* caption;
    EditionSet editions = kAllEditions;
};
// The position in this array plus one is the expanded code number, and a row that an edition skips
// keeps its number from being reused.
constexpr ExpandedRowDesign kExpandedRows[] = {
    {"MCID Requests"}, {"NOVX Door Open 1"}, {"NOVX Door Open 2"}, {"CONF ROOM"},
    {"SLT CONF Page Join"}, {"US-CONF TMR Extension"},
    {"Remote MEX Control", kAllEditions & ~kOlderKazu},
};
// clang-format on

const QString kReserved = QStringLiteral("Reserved");
// Written into the hidden kMarkCol column of a row when it is edited, and cleared once the row is
// written or found unchanged.
const QString kEditMark = QStringLiteral("x");
const QString kPlanPgm = QStringLiteral("(PGM104)");
const QString kStationsPgm = QStringLiteral("(PGM105)");
const QString kFeaturesPgm = QStringLiteral("(PGM106/107)");
const QString kExpandedPgm = QStringLiteral("(PGM109)");
const QString kInvalidStationNumber = QStringLiteral("Invalid Station Number error");
const QString kCheckTableInvalid = QStringLiteral("Check Table is Invalid");
const QString kSameNumberExists = QStringLiteral("Same Number Already Exist");

// Background of cells that take no input, passed to colorFromWin.
constexpr uint32_t kFixedCellColour = 15725781;
// Last column of the feature and expanded grids; FormCreate sets its width to 0.
constexpr int kMarkCol = 3;
// Catalogue slots that FormCreate reads for the button and window captions in the chosen language.
constexpr int kCatalogueRefresh = 91;
constexpr int kCatalogueUpdate = 92;
constexpr int kCatalogueClose = 93;
constexpr int kCatalogueCaption = 102;

// The numbering index of a single feature, by the VOZU index of the same feature; 0 when the
// edition lacks it.
int featureIndexOf(int vozuIndex) {
    // Only the single-feature part of the numbering entries is searched, and the first entry that
    // matches wins.
    for (int k = activeProfile().firstSingleFeatureIndex; k < activeProfile().noOfNumberingEntries;
         ++k)
        if (vozuFeatureIndex(k) == vozuIndex) return k;
    return 0;
}

QString featureCodeText(uint16_t code) {
    return code == kNoNumber ? kEmptyNumber : QString::fromStdString(number_code_to_text(code));
}

uint16_t codeOf(const QString& text) { return text_to_number_code(text.toStdString()); }

// A port's station number as its cell shows it: empty for no number (0 or unset).
QString stationNumberText(uint16_t number) {
    // Text that begins with '.' also shows as empty.
    const QString text = number == kNoNumber ? QString() : featureCodeText(number);
    return text.startsWith(QLatin1Char('.')) ? QString() : text;
}

// A feature or expanded code typed by the user: empty, or up to four dial characters.
bool isDialNumber(const QString& text) {
    // Example: "12345" is refused for its length. A non-empty text is accepted only if it converts
    // to something other than kNoNumber.
    return text.size() <= 4 && (text.isEmpty() || codeOf(text) != kNoNumber);
}

// A typed station number: one to four decimal digits.
bool isStationNumber(const QString& text) {
    const std::string chars = text.toStdString();
    // Example: "0100" passes, while "" and "12a" fail.
    return !chars.empty() && chars.size() <= 4 && IsDigitBuffer(chars.data(), int(chars.size()));
}

// A typed decimal number of at most maxDigits digits; no value for anything else.
std::optional<int> decimalOf(const QString& text, int maxDigits) {
    // Example: decimalOf("0123", 4) gives 123, while "12a", "" and "12345" give no value.
    if (text.isEmpty() || text.size() > maxDigits) return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    return text.toInt();
}

// Grids whose fixed row heads their columns; their in-place edits run through SetEditText.
StringGrid* makeGrid(QWidget* sheet, const QString& name, const QStringList& heads, int rows) {
    auto* grid = new StringGrid(sheet, name, int(heads.size()), rows);
    // No fixed column and one fixed row; row 0 holds the headings, so data rows start at 1.
    grid->setFixed(0, 1);
    grid->setEditing(true);
    grid->setDefaultRowHeight(18);
    for (int col = 0; col < heads.size(); ++col)
        grid->setCell(col, 0, heads[col]);
    return grid;
}

} // namespace

TF01_02::TF01_02()
    : ProgrammingScreen({.formName = QStringLiteral("F01_02"),
                         .caption = QStringLiteral("Numbering Plan"),
                         .pgmText = QStringLiteral("(PGM104/105/106/107/109)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(290, 625)}) {
    // Example: "External Page Zone 1" is kept only in hotel builds and "External Page Zone" only
    // in Kazu builds, and both look up the feature at VOZU index 808.
    for (const FeatureRowDesign& row : kFeatureRows) {
        if (!inEditions(row.editions, activeEdition())) continue;
        const int index = row.range ? FeatureRangeTable()[size_t(row.range)].first
                                    : featureIndexOf(row.vozuIndex);
        m_featureRows.push_back({row.caption, row.range, index});
    }
    // j counts every design row, so "Remote MEX Control" keeps code 7 even where an edition drops
    // an earlier row.
    for (int j = 1; j <= int(std::size(kExpandedRows)); ++j)
        if (inEditions(kExpandedRows[j - 1].editions, activeEdition()))
            m_expandedRows.push_back({kExpandedRows[j - 1].caption, j});

    auto* typeTitle = add<Panel>(body(), QStringLiteral("Panel1"),
                                 QStringLiteral("  Numbering Plan Type (PGM104)"));
    typeTitle->setTag(HighlightTag);
    typeTitle->setAlignment(Qt::AlignLeft);
    auto* typePanel = add<Panel>(body(), QStringLiteral("Panel2"));
    auto* typeRow = new QHBoxLayout(typePanel);
    typeRow->setContentsMargins(6, 2, 6, 2);
    typeRow->addWidget(new Label(typePanel, QStringLiteral("Label1"), QStringLiteral("Type")));
    m_planType = new ComboBox(typePanel, QStringLiteral("c1"), ComboBox::DropDownList);
    for (int type = 1; type <= 8; ++type)
        m_planType->addItem(QStringLiteral("NumSetType%1").arg(type));
    typeRow->addWidget(m_planType, 1);

    auto* planTitle = add<Panel>(body(), QStringLiteral("Panel3"),
                                 QStringLiteral("  Numbering Plan (PGM105/106/107)"));
    planTitle->setTag(HighlightTag);
    planTitle->setAlignment(Qt::AlignLeft);
    auto* pages = add<PageControl>(body(), QStringLiteral("PageControl1"));
    body()->setStretchFactor(pages, 1);
    // The three long captions show whole in the narrow width: the tabs scroll.
    QFont tabFont = pages->font();
    tabFont.setPointSizeF(tabFont.pointSizeF() * 0.85);
    pages->tabBar()->setFont(tabFont);
    pages->setUsesScrollButtons(true);
    pages->setElideMode(Qt::ElideNone);

    // Station numbers, with the tools that delete them at once.
    TabSheet* stationSheet = pages->addPage(QStringLiteral("TabSheet1"),
                                            QStringLiteral("Flexible Station Number (PGM105)"));
    auto* stationPage = new QVBoxLayout(stationSheet);
    // The grid takes the page's whole width: its three headings need it.
    stationPage->setContentsMargins(0, 2, 0, 2);
    m_stations = makeGrid(stationSheet, QStringLiteral("Grid1"),
                          {QStringLiteral("Port"), QStringLiteral("Station Number"),
                           QStringLiteral("New Station Number")},
                          NO_OF_STNS() + 1);
    m_stations->setColWidth(0, 28);
    m_stations->setColWidth(1, 96);
    m_stations->setColWidth(2, 129);
    fitHeadingRow(m_stations);
    stationPage->addWidget(m_stations, 1);

    m_serialPanel = new Panel(stationSheet, QStringLiteral("Panel5"));
    auto* serialRow = new QHBoxLayout(m_serialPanel);
    serialRow->setContentsMargins(2, 2, 2, 2);
    serialRow->addWidget(
        new Label(m_serialPanel, QStringLiteral("Label4"), QStringLiteral(" End Station")));
    m_endStation = new Edit(m_serialPanel, QStringLiteral("Edit_Station"));
    serialRow->addWidget(m_endStation, 1);
    auto* ok = new Button(m_serialPanel, QStringLiteral("Button1"), QStringLiteral("OK"));
    serialRow->addWidget(ok);
    // Shown by the popup item and hidden again by Button1Click.
    m_serialPanel->setVisible(false);
    stationPage->addWidget(m_serialPanel);

    auto* tools = new Panel(stationSheet, QStringLiteral("Panel4"));
    auto* toolRows = new QVBoxLayout(tools);
    toolRows->setContentsMargins(2, 2, 2, 2);
    auto* deleteAll = new SpeedButton(tools, QStringLiteral("SpeedButton1"),
                                      QStringLiteral("&Delete All Number"));
    toolRows->addWidget(deleteAll);
    auto* rangeRow = new QHBoxLayout;
    toolRows->addLayout(rangeRow);
    rangeRow->addWidget(new Label(tools, QStringLiteral("Label2"), QStringLiteral("From")));
    m_from = new Edit(tools, QStringLiteral("f1"));
    rangeRow->addWidget(m_from, 1);
    rangeRow->addWidget(new Label(tools, QStringLiteral("Label3"), QStringLiteral("To")));
    m_to = new Edit(tools, QStringLiteral("t1"));
    rangeRow->addWidget(m_to, 1);
    auto* deleteRange =
        new SpeedButton(tools, QStringLiteral("SpeedButton2"), QStringLiteral("Delete"));
    rangeRow->addWidget(deleteRange);
    stationPage->addWidget(tools);

    auto* popup = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    popup
        ->addItem(QStringLiteral("MakeserialStationNumber1"),
                  QStringLiteral("&Make Serial Station Numbers Below"))
        ->onClick([this] { MakeserialStationNumber1Click(); });
    m_stations->setPopupMenu(popup);

    // Feature codes and ranges; the expanded codes. The hidden last column holds the edit mark.
    const QStringList codeHeads = {QStringLiteral("Attribute"), QStringLiteral("Value"),
                                   QStringLiteral("(~Val)"), QString()};
    TabSheet* featureSheet = pages->addPage(QStringLiteral("TabSheet2"),
                                            QStringLiteral("Flexible Numbering Plan (PGM106/107)"));
    auto* featurePage = new QVBoxLayout(featureSheet);
    featurePage->setContentsMargins(2, 2, 2, 2);
    m_features =
        makeGrid(featureSheet, QStringLiteral("Grid2"), codeHeads, int(m_featureRows.size()) + 1);
    featurePage->addWidget(m_features);
    TabSheet* expandedSheet = pages->addPage(
        QStringLiteral("TabSheet3"), QStringLiteral("Expanded Flexible Numbering Plan (PGM109)"));
    auto* expandedPage = new QVBoxLayout(expandedSheet);
    expandedPage->setContentsMargins(2, 2, 2, 2);
    m_expanded =
        makeGrid(expandedSheet, QStringLiteral("grid3"), codeHeads, int(m_expandedRows.size()) + 1);
    expandedPage->addWidget(m_expanded);
    // The longest feature names within the narrow window's width.
    QFont small = m_features->font();
    small.setPointSizeF(small.pointSizeF() * 0.75);
    for (StringGrid* grid : {m_features, m_expanded}) {
        grid->setFont(small);
        grid->setColWidth(0, 170);
        grid->setColWidth(1, 40);
        grid->setColWidth(2, 40);
    }
    // The image of this edition keeps no expanded codes.
    m_expanded->setEnabled(hasExpandedCodes());

    m_stations->onSelectCell(
        [this](int col, int row, bool& can) { Grid1SelectCell(col, row, can); });
    m_features->onSelectCell(
        [this](int col, int row, bool& can) { Grid2SelectCell(col, row, can); });
    m_expanded->onSelectCell(
        [this](int col, int row, bool& can) { grid3SelectCell(col, row, can); });
    // "Value" takes typing but on a reserved row, "(~Val)" on a range row only: the other cells
    // store nothing.
    m_features->setTakesTyping([this](int col, int row) {
        if (row < 1 || row > int(m_featureRows.size())) return false;
        if (col == 1) return m_features->cell(0, row) != kReserved;
        return col == 2 && m_featureRows[size_t(row - 1)].range != NoRange;
    });
    m_expanded->setTakesTyping([](int col, int) { return col == 1; });
    m_features->onSetEditText(
        [this](int col, int row, const QString& text) { Grid2SetEditText(col, row, text); });
    m_expanded->onSetEditText(
        [this](int col, int row, const QString& text) { grid3SetEditText(col, row, text); });
    m_stations->onDrawCell([this](int col, int row, CellStyle& s) { Grid1DrawCell(col, row, s); });
    m_features->onDrawCell([this](int col, int row, CellStyle& s) { Grid2DrawCell(col, row, s); });
    m_expanded->onDrawCell([this](int col, int row, CellStyle& s) { grid3DrawCell(col, row, s); });
    deleteAll->onClick([this] { SpeedButton1Click(); });
    deleteRange->onClick([this] { SpeedButton2Click(); });
    ok->onClick([this] { Button1Click(); });
    onCreate([this] { FormCreate(); });
}

void TF01_02::FormCreate() {
    m_features->setColWidth(kMarkCol, 0);
    m_expanded->setColWidth(kMarkCol, 0);
    // Data rows plus the heading row.
    m_features->setRowCount(int(m_featureRows.size()) + 1);
    const int language = mainForm ? mainForm->LanguageIndex : 0;
    // Language 1 gets the Hangul font.
    if (language == 1) component<Panel>(QStringLiteral("CoolBar1"))->setFont(hangulFont(9));
    const auto text = [language](int slot) {
        return QString::fromStdString(catalogueText(language, slot));
    };
    refreshButton()->setCaption(text(kCatalogueRefresh));
    updateButton()->setCaption(text(kCatalogueUpdate));
    closeButton()->setCaption(text(kCatalogueClose));
    setCaption(text(kCatalogueCaption));
}

void TF01_02::fillFixed() {
    // Port numbers, captions of the feature and expanded rows, and column 2 as the current column
    // of each grid.
    for (int port = 1; port < m_stations->rowCount(); ++port)
        m_stations->setCell(0, port, QString::number(port));
    for (int r = 1; r <= int(m_featureRows.size()); ++r)
        m_features->setCell(0, r, QString::fromLatin1(m_featureRows[size_t(r - 1)].caption));
    for (int r = 1; r <= int(m_expandedRows.size()); ++r)
        m_expanded->setCell(0, r, QString::fromLatin1(m_expandedRows[size_t(r - 1)].caption));
    for (StringGrid* grid : {m_stations, m_features, m_expanded})
        grid->setCol(2);
}

void TF01_02::Grid1SelectCell(int col, int row, bool& canSelect) {
    // Only the "New Station Number" column takes the cursor; the current number stays read-only.
    canSelect = col == 2 && row >= 1;
}

void TF01_02::Grid2SelectCell(int col, int row, bool& canSelect) {
    // Any column but the caption, and no heading row.
    canSelect = col != 0 && row >= 1;
}

void TF01_02::grid3SelectCell(int col, int row, bool& canSelect) {
    Grid2SelectCell(col, row, canSelect);
}

void TF01_02::Grid2SetEditText(int, int row, const QString&) {
    // Any edit marks the whole row for the next Update, whatever column it is in.
    m_features->setCell(kMarkCol, row, kEditMark);
}

void TF01_02::grid3SetEditText(int, int row, const QString&) {
    m_expanded->setCell(kMarkCol, row, kEditMark);
}

void TF01_02::Grid1DrawCell(int col, int row, CellStyle& style) {
    // Every column but the new-number column is coloured as fixed.
    if (col != 2 && row >= 1) style.background = colorFromWin(kFixedCellColour);
}

void TF01_02::Grid2DrawCell(int col, int row, CellStyle& style) {
    if (col == 0 && row >= 1) style.background = colorFromWin(kFixedCellColour);
}

void TF01_02::grid3DrawCell(int col, int row, CellStyle& style) { Grid2DrawCell(col, row, style); }

// Example: a range whose entries hold "500", "501", "502" and then an unset entry gives "500-502".
// The walk stops at the first unset entry or at the range's last index. The row argument is a
// 1-based grid row.
QString TF01_02::FormatNumberingRow(int row) const {
    const FeatureRow& shown = m_featureRows[size_t(row - 1)];
    const std::vector<NumberEntry>& work = NumberingWorkTable();
    const uint16_t first = work[size_t(shown.index)].code;
    if (!shown.range) return featureCodeText(first);
    if (first == kNoNumber) return QStringLiteral("....-....");
    const int last = FeatureRangeTable()[size_t(shown.range)].last;
    int k = shown.index;
    while (k < last && work[size_t(k + 1)].code != kNoNumber)
        ++k;
    return featureCodeText(first) + QLatin1Char('-') + featureCodeText(work[size_t(k)].code);
}

QString TF01_02::FormatExpandedCode(int j) const {
    // j is 1-based.
    return featureCodeText(ExpandedCodeWorkTable()[size_t(j - 1)]);
}

int TF01_02::FindRowOfStationNumber(const QString& text) const {
    // Compares the text of column 1, so "0100" does not match "100". The first matching port wins.
    for (int row = 1; row <= NO_OF_STNS(); ++row)
        if (m_stations->cell(1, row) == text) return row;
    return kNoStationRow;
}

// Only columns 1 and 2 are cleared; the captions and the marks stay.
void TF01_02::ClearNumberingGrids() {
    for (StringGrid* grid : {m_stations, m_features, m_expanded})
        for (int row = 1; row < grid->rowCount(); ++row) {
            grid->setCell(1, row, QString());
            grid->setCell(2, row, QString());
        }
}

void TF01_02::clearMarks() {
    for (StringGrid* grid : {m_features, m_expanded})
        for (int row = 1; row < grid->rowCount(); ++row)
            grid->setCell(kMarkCol, row, QString());
}

bool TF01_02::ReadDbImage() {
    // A refresh drops every pending edit mark.
    clearMarks();
    // Remembered so that writeNumbering applies the plan defaults only when a different type is
    // chosen. A stored type beyond the items selects no item.
    PlanTypeAtRefresh = get_sys_numbering_plan();
    m_planType->setItemIndex(PlanTypeAtRefresh < m_planType->itemCount() ? PlanTypeAtRefresh : -1);
    ClearNumberingGrids();
    LoadNumberingWorkTables();

    // Row count follows the current number of stations.
    m_stations->setRowCount(NO_OF_STNS() + 1);
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        m_stations->setCell(0, port, QString::number(port));
    showStationNumbers();
    for (int r = 1; r <= int(m_featureRows.size()); ++r)
        showFeatureRow(r);
    m_expanded->setRowCount(int(m_expandedRows.size()) + 1);
    for (int r = 1; r <= int(m_expandedRows.size()); ++r)
        showExpandedRow(r);
    return true;
}

void TF01_02::showStationNumbers() {
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        m_stations->setCell(1, port, stationNumberText(get_stn_logical_no(port)));
}

// A feature row's codes as the work tables hold them; nothing for an unset code.
void TF01_02::showFeatureRow(int r) {
    // Depends on the captions of column 0 already being written.
    if (m_features->cell(0, r) == kReserved) {
        m_features->setCell(1, r, QStringLiteral("-"));
        m_features->setCell(2, r, QString());
        return;
    }
    const QString text = FormatNumberingRow(r);
    QString value;
    QString last;
    // Example: "500-502" splits into "500" for Value and "502" for (~Val). A single feature shows
    // at most four characters.
    if (!m_featureRows[size_t(r - 1)].range) {
        if (!text.startsWith(QLatin1Char('.'))) value = text.left(4);
    } else if (NumberingWorkTable()[size_t(m_featureRows[size_t(r - 1)].index)].code != kNoNumber) {
        const QStringList words = text.split(QLatin1Char('-'));
        value = words.value(0).left(4);
        last = words.value(1).left(4);
    }
    m_features->setCell(1, r, value);
    m_features->setCell(2, r, last);
}

void TF01_02::showExpandedRow(int r) {
    // Expanded codes are 1-based, the work table 0-based.
    const uint16_t code = ExpandedCodeWorkTable()[size_t(m_expandedRows[size_t(r - 1)].code - 1)];
    m_expanded->setCell(1, r, code == kNoNumber ? QString() : featureCodeText(code));
}

// After an Update the grids show what is stored: the station numbers, and every code row but
// those still marked, which were refused or not reached and are tried again by the next Update.
bool TF01_02::WriteDbImage() {
    // Even after a refused or stopped write, the grids are reloaded from the work tables.
    const bool written = writeNumbering();
    LoadNumberingWorkTables();
    showStationNumbers();
    for (int r = 1; r <= int(m_featureRows.size()); ++r)
        if (m_features->cell(kMarkCol, r) != kEditMark) showFeatureRow(r);
    for (int r = 1; r <= int(m_expandedRows.size()); ++r)
        if (m_expanded->cell(kMarkCol, r) != kEditMark) showExpandedRow(r);
    return written;
}

bool TF01_02::writeNumbering() {
    // -1 when no item is selected.
    const int planType = m_planType->itemIndex();
    // A stored type no item names shows none and is refused until a type is chosen; the numbers
    // are still written.
    if (planType < 0 && get_sys_numbering_plan() >= m_planType->itemCount())
        refuse(m_planType, QStringLiteral("Type Error"), kPlanPgm);
    // A changed type resets the plan to its defaults and rebuilds the DID conversion table before
    // the numbers typed on this screen are written.
    if (planType >= 0 && planType != PlanTypeAtRefresh) {
        set_sys_numbering_plan(uint8_t(planType));
        ApplyNumberingPlanDefaults();
        RebuildDidConversionTable();
        // Applied once: a second Update keeps the numbers typed on top of the defaults.
        PlanTypeAtRefresh = planType;
    }
    LoadNumberingWorkTables();
    // A false result here skips the feature and expanded codes for this Update.
    if (!writeStationNumbers()) return false;
    writeFeatureCodes();
    return writeExpandedCodes();
}

bool TF01_02::writeStationNumbers() {
    // Current numbers of every port. Example: port 3 shows "200" and "200" is typed as its new
    // number; that stops the whole Update with a message. Clashes among the new numbers themselves
    // are left to SortAndFindDuplicateNumber.
    QSet<QString> shown;
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        if (!m_stations->cell(1, port).isEmpty()) shown.insert(m_stations->cell(1, port));
    std::vector<std::pair<int, uint16_t>> changed;
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        const QString typed = m_stations->cell(2, port);
        // An empty cell keeps the port's number.
        if (typed.isEmpty()) continue;
        if (shown.contains(typed)) {
            dialogs().messageBox(QStringLiteral("Same Station Number ") + typed +
                                 QStringLiteral(" is already exist.."));
            return false;
        }
        // An invalid number is refused and the remaining ports are still tried.
        if (!isStationNumber(typed)) {
            refuse(m_stations, kInvalidStationNumber, kStationsPgm);
            continue;
        }
        const uint16_t number = codeOf(typed);
        // Only ports whose work-table number actually differs are gathered.
        if (number != NumberingWorkTable()[size_t(port)].code) {
            NumberingWorkTable()[size_t(port)].code = number;
            changed.emplace_back(port, number);
        }
    }
    if (changed.empty()) return true;
    // The changed ports are checked as one batch. On refusal none of them is stored, and the
    // reload below drops them from the work table, while the typed cells stay.
    if (SortAndFindDuplicateNumber() || !BuildNumberingDigitAnalysis()) {
        refuse(m_stations, kInvalidStationNumber, kStationsPgm);
    } else {
        for (const auto& [port, number] : changed) {
            set_stn_logical_no(port, number);
            // The ISDN CLI station number follows the station number.
            set_stn_cli_outgoing_stn_no(port, number);
            // The number is paired with its port.
            StationNumberWorkTable()[size_t(port)] = {number, uint16_t(port)};
            // The number now shows as the port's own.
            m_stations->setCell(2, port, QString());
        }
        StoreStationNumberTable();
    }
    LoadNumberingWorkTables();
    return true;
}

// Each marked row is tested on its own against the plan in the image with the rows accepted
// before it; a refused row writes nothing and keeps its mark, and the next row follows.
void TF01_02::writeFeatureCodes() {
    for (int r = 1; r <= int(m_featureRows.size()); ++r) {
        if (m_features->cell(kMarkCol, r) != kEditMark) continue;
        // Reserved rows store nothing; their mark is just dropped.
        if (m_features->cell(0, r) == kReserved) {
            m_features->setCell(kMarkCol, r, QString());
            continue;
        }
        const FeatureRow& row = m_featureRows[size_t(r - 1)];
        const QString value = m_features->cell(1, r);
        const QString last = m_features->cell(2, r);
        std::vector<std::pair<int, uint16_t>> codes;
        if (row.range) {
            // Either cell may be empty, but both must be dial numbers.
            if (!isDialNumber(value) || !isDialNumber(last)) {
                refuse(m_features, kCheckTableInvalid, kFeaturesPgm);
                continue;
            }
            // An empty "(~Val)" or an empty "Value" unsets the whole range.
            uint16_t code = value.isEmpty() ? kNoNumber : codeOf(value);
            const uint16_t end = last.isEmpty() || code == kNoNumber ? kNoNumber : codeOf(last);
            if (last.isEmpty()) code = kNoNumber;
            // A range whose first number is above its last ends the feature codes.
            if (compare_number_codes(code, end) > 0) {
                refuse(m_features, kCheckTableInvalid, kFeaturesPgm);
                break;
            }
            // The numbers fill the range from its start; those beyond its size are dropped and
            // the entries beyond the last number are unset. Numbers that wrap past four places
            // ("9999" to "0000") are not above the last one: the range ends before them.
            const int lastIndex = FeatureRangeTable()[size_t(row.range)].last;
            // Example: range indexes 10..19 with Value "500" and last "502" gives 10→500, 11→501
            // and 12→502. Then "503" is above the end, and 13..19 are unset. For an unset range
            // the two loops leave every entry unset.
            int k = row.index;
            for (bool counting = true;
                 counting && k <= lastIndex && compare_number_codes(code, end) <= 0; ++k) {
                codes.emplace_back(k, code);
                if (code == kNoNumber) continue;
                const uint16_t next = next_number_code(code);
                counting = compare_number_codes(next, code) > 0;
                code = next;
            }
            for (; k <= lastIndex; ++k)
                codes.emplace_back(k, kNoNumber);
        } else {
            // A single value equal to what the work table already shows is unmarked without a
            // write.
            if (value == FormatNumberingRow(r)) {
                m_features->setCell(kMarkCol, r, QString());
                continue;
            }
            if (!isDialNumber(value)) {
                refuse(m_features, kCheckTableInvalid, kFeaturesPgm);
                continue;
            }
            // A code of 0 is stored as kNoNumber.
            const uint16_t code = value.isEmpty() ? 0 : codeOf(value);
            codes.emplace_back(row.index, code == 0 ? kNoNumber : code);
        }
        // The row's codes go into the work table first so that the duplicate and digit-analysis
        // checks see them with every earlier accepted row.
        for (const auto& [k, code] : codes)
            NumberingWorkTable()[size_t(k)].code = code;
        if (SortAndFindDuplicateNumber() || !BuildNumberingDigitAnalysis()) {
            refuse(m_features, kCheckTableInvalid, kFeaturesPgm);
        } else {
            for (const auto& [k, code] : codes)
                set_real_log_num_code(k, code);
            m_features->setCell(kMarkCol, r, QString());
        }
        // The reload also drops a refused row's codes from the work table, while the grid keeps
        // them and the mark.
        LoadNumberingWorkTables();
    }
}

bool TF01_02::writeExpandedCodes() {
    if (!hasExpandedCodes()) return true;
    for (int r = 1; r <= int(m_expandedRows.size()); ++r) {
        if (m_expanded->cell(kMarkCol, r) != kEditMark) continue;
        const int j = m_expandedRows[size_t(r - 1)].code;
        const QString value = m_expanded->cell(1, r);
        // The first refused expanded row ends the pass: later marked rows are not tried, and
        // WriteDbImage returns false.
        if (!isDialNumber(value)) {
            refuse(m_expanded, kCheckTableInvalid, kExpandedPgm);
            return false;
        }
        const uint16_t typed = codeOf(value);
        // A code of 0 skips the duplicate search; j is passed with the search.
        if (typed != 0 && FindDuplicateNumberCode(NumberingWorkTable(), ExpandedCodeWorkTable(),
                                                  typed, j) != kNoNumber) {
            refuse(m_expanded, kSameNumberExists, kExpandedPgm);
            return false;
        }
        const uint16_t code = typed == 0 ? kNoNumber : typed;
        ExpandedCodeWorkTable()[size_t(j - 1)] = code;
        // The numbering table is sorted before the digit analysis that has to accept the new
        // expanded code.
        SortNumberTable(NumberingWorkTable());
        if (!BuildNumberingDigitAnalysis()) {
            refuse(m_expanded, kCheckTableInvalid, kExpandedPgm);
            return false;
        }
        set_expand_flex_num(j, code);
        m_expanded->setCell(kMarkCol, r, QString());
        LoadNumberingWorkTables();
    }
    return true;
}

void TF01_02::SpeedButton1Click() {
    // Each port's number is cleared in the work tables, and the station table is then stored once.
    LoadNumberingWorkTables();
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        ClearStationNumber(port);
    StoreStationNumberTable();
    showStationNumbers();
    LogScreenMessage(LogInfo, caption() + QStringLiteral(" All Station Number is deleted."));
}

void TF01_02::SpeedButton2Click() {
    // From and To are read as numbers of up to nine digits.
    const std::optional<int> from = decimalOf(m_from->text(), 9);
    const std::optional<int> to = decimalOf(m_to->text(), 9);
    // Example: From 100 and To 500 with a grid of 60 rows deletes nothing.
    if (!from || !to || *to - *from > m_stations->rowCount()) return;
    // From and To must also match, as text, a number that some port shows. They pick the first and
    // last port of the sweep.
    const int first = FindRowOfStationNumber(m_from->text());
    const int last = FindRowOfStationNumber(m_to->text());
    // A number no row shows deletes nothing.
    if (last == kNoStationRow || first > last) return;
    for (int port = first; port <= last; ++port) {
        // Of the ports between the two rows, those whose number lies outside From..To keep it.
        const std::optional<int> number = decimalOf(m_stations->cell(1, port), 9);
        // Example: From "200" and To "210" found on ports 5 and 9 clear each of ports 5..9 whose
        // number lies in 200..210.
        if (!number || *number < *from || *number > *to) continue;
        // Each port is reloaded, cleared and stored on its own, and logged with its port number.
        LoadNumberingWorkTables();
        ClearStationNumber(port);
        StoreStationNumberTable();
        LogScreenMessage(LogInfo, caption() + QStringLiteral(" Station Number ") +
                                      QString::number(port) + QStringLiteral(" is deleted."));
    }
    showStationNumbers();
}

void TF01_02::MakeserialStationNumber1Click() { m_serialPanel->setVisible(true); }

// Fills the rows below the current one with the numbers after its own, as many digits each,
// up to "End Station".
void TF01_02::Button1Click() {
    m_serialPanel->setVisible(false);
    const int current = m_stations->row();
    // The serial run starts from the new number typed on the current row, not from its current
    // number.
    const QString start = m_stations->cell(2, current);
    if (start.isEmpty()) return;
    const QString end = m_endStation->text();
    const std::optional<int> first = decimalOf(start, 4);
    // End must have exactly as many digits as the start, so "0100" needs an End such as "0120".
    if (!first || !decimalOf(end, 4) || end.size() != start.size()) {
        dialogs().messageBox(QStringLiteral("End Station Input Error"));
        return;
    }
    int number = *first;
    for (int row = current + 1; row <= NO_OF_STNS(); ++row) {
        // Example: start "0100" on row 4 and End "0103" give rows 5, 6 and 7 "0101", "0102" and
        // "0103". Going past four places, as from "99" to "100", stops the fill. Without a match
        // for End the fill runs to the last port.
        const QString text = QString::number(++number).rightJustified(int(start.size()), u'0');
        if (text.size() > start.size()) break;
        m_stations->setCell(2, row, text);
        if (text == end) break;
    }
}
