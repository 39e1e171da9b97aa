#include "screens/config_station/U02_10.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/messageLog.h"

#include <optional>
#include <utility>

namespace {

// HotLineKind: the stored kind is the item's index.
enum HotLineKind : int {
    NoHotLineKind = -1,
    HotLineNoSelection,
    HotLineFlexButton,
    HotLineCoLine,
    HotLineCoGroup,
    HotLineStation
};
constexpr const char* kHotLineKinds[] = {"No Selection", "Flex Button", "CO Line", "CO Group",
                                         "Station"};
// The error of a refused value of each number kind.
constexpr const char* kKindErrors[] = {"", "Invalid Flex Button ", "Invalid CO Line ",
                                       "Invalid CO Group "};

constexpr int kHotLineKindCol = 1;
constexpr int kHotLineValueCol = 2;
constexpr int kHotLineHiddenCol = 3;

constexpr int kFlexButtons = 44;
const PerEdition<int> kHotLineCoGroups{{72, 72, 24, 8, 8}};

QString hotLineKindText(int kind) { return QString::fromLatin1(kHotLineKinds[kind]); }

int lastOf(HotLineKind kind) {
    switch (kind) {
    case HotLineFlexButton:
        return kFlexButtons;
    case HotLineCoLine:
        return NO_OF_COLS();
    case HotLineCoGroup:
        return kHotLineCoGroups();
    default:
        return 0;
    }
}

// The kinds whose line has a destination in the value column.
bool takesValue(HotLineKind kind) { return kind > HotLineNoSelection; }

bool inRange(HotLineKind kind, int n) { return n >= 1 && n <= lastOf(kind); }

void setLine(int port, HotLineKind kind, int data) {
    set_stn_ils_type(port, uint8_t(kind));
    set_stn_ils_data(port, uint16_t(data));
}

} // namespace

TF02_10::TF02_10()
    : ProgrammingScreen({.formName = QStringLiteral("F02_10"),
                         .caption = QStringLiteral("Hot/Warm Line"),
                         .pgmText = QStringLiteral("(PGM122)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(273, 399)}) {
    add<Panel>(body(), QStringLiteral("Panel1"), QStringLiteral("Hot / Warm Line (PGM122)"))
        ->setTag(HighlightTag);
    m_grid = add<StringGrid>(body(), QStringLiteral("StringGrid"), 4, NO_OF_STNS() + 1);
    m_grid->setFixed(1, 1);
    const int widths[] = {50, 100, 80, 40};
    for (int col = 0; col < 4; ++col)
        m_grid->setColWidth(col, widths[col]);
    m_grid->setEditing(true);
    body()->setStretchFactor(m_grid, 1);
    m_kinds = add<ComboBox>(nullptr, QStringLiteral("ComboBox1"), ComboBox::DropDownList);
    m_dropDown = std::make_unique<GridDropDown>(m_grid, m_kinds, GridDropDown::CurrentCell);
    // A line without a destination shows no value.
    m_dropDown->keepsValueIn(kHotLineValueCol, [this](const QString& kind) {
        return takesValue(HotLineKind(kindOf(kind)));
    });
    // The kind is chosen from the drop-down; the value typed where the kind has one, on a row
    // that shows a station.
    m_grid->setTakesTyping([this](int col, int row) {
        return col == kHotLineValueCol && StationOfRow(m_grid, row) &&
               takesValue(HotLineKind(kindOf(m_grid->cell(kHotLineKindCol, row))));
    });
    m_grid->onSelectCell(
        [this](int col, int row, bool& canSelect) { StringGridSelectCell(col, row, canSelect); });
    // Chosen, not only changed: the same item chosen again counts.
    QObject::connect(m_kinds, &QComboBox::activated, this, [this] {
        if (m_kinds->itemIndex() == HotLineNoSelection) m_noneChosen.insert(m_grid->row());
    });
    m_grid->onDragDrop([this](QObject* source, QPoint pos) { StringGridDragDrop(source, pos); });
    onCreate([this] { FormCreate(); });
    keepUntouched(m_grid, [this](StringGrid* grid) { fillLines(grid); });
}

void TF02_10::FormCreate() {
    m_kinds->setItems(ItemTexts(kHotLineKinds));
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TF02_10::fillFixed() {
    m_grid->setCell(0, 0, QStringLiteral("ID"));
    m_grid->setCell(kHotLineKindCol, 0, QStringLiteral("Destination"));
    m_grid->setCell(kHotLineValueCol, 0, QStringLiteral("Value"));
    m_grid->setColWidth(kHotLineHiddenCol, 0);
    // A Tab in the grid: the current cell leaves the kind column, so that the first click on
    // row 1's kind opens its drop-down.
    m_grid->setCurrentCell(m_grid->col() + 1, m_grid->row());
}

int TF02_10::kindOf(const QString& text) const { return ComboIndexOfText(m_kinds, text); }

void TF02_10::StringGridSelectCell(int col, int row, bool&) {
    if (col == kHotLineKindCol && StationOfRow(m_grid, row))
        m_dropDown->open(col, row);
    else
        m_dropDown->hide();
}

// A number dropped on a row's kind makes the row a station line to that number.
void TF02_10::StringGridDragDrop(QObject* source, QPoint pos) {
    const QPoint cell = m_grid->mouseToCell(pos);
    if (cell.x() != kHotLineKindCol || !StationOfRow(m_grid, cell.y())) return;
    const QStringList numbers = droppedNumbers(source);
    if (numbers.isEmpty()) return;
    m_grid->setCell(kHotLineKindCol, cell.y(), hotLineKindText(HotLineStation));
    m_grid->setCell(kHotLineValueCol, cell.y(), numbers.first());
    markRow(m_grid, cell.y(), kDroppedMark);
}

void TF02_10::ClearGrid() {
    for (int row = 1; row < m_grid->rowCount(); ++row)
        for (int col = kHotLineKindCol; col <= kHotLineHiddenCol; ++col)
            m_grid->setCell(col, row, QString());
}

bool TF02_10::ReadDbImage() {
    ClearGrid();
    m_noneChosen.clear();
    m_grid->setRowCount(NO_OF_STNS() + 1);
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        m_grid->setCell(0, port,
                        QString::fromStdString(number_code_to_text(get_stn_logical_no(port))));
    fillLines(m_grid);
    return true;
}

void TF02_10::fillLines(StringGrid* grid) {
    for (int port = 1; port <= NO_OF_STNS() && port < grid->rowCount(); ++port)
        fillLine(grid, port);
}

// A kind the list has no item for shows nothing, and no value.
void TF02_10::fillLine(StringGrid* grid, int port) {
    const int kind = get_stn_ils_type(port);
    const int data = get_stn_ils_data(port);
    QString kindText;
    QString value;
    if (kind <= HotLineStation) kindText = hotLineKindText(kind);
    if (kind == HotLineStation)
        value = NumberCellText(get_stn_logical_no(data));
    else if (kind > HotLineNoSelection && kind < HotLineStation)
        value = QString::number(data);
    grid->setCell(kHotLineKindCol, port, kindText);
    grid->setCell(kHotLineValueCol, port,
                  m_shown.fill(grid == m_grid, port, uint64_t(kind) << 16 | uint64_t(data), value));
}

// Each row into its own port, also where ports share a number; a row that shows no station is
// never written. A row that shows what is stored keeps its line, whatever it shows (a dropped
// number counts by what it shows too), but a stored line is checked as its texts would be: a
// kind the list has no item for, a number out of its kind's range and a station no number names
// are refused on every Update. A row kept or written then shows the line as stored.
bool TF02_10::WriteDbImage() {
    const std::set<int> noneChosen = std::exchange(m_noneChosen, {});
    for (int row = 1; row < m_grid->rowCount(); ++row) {
        const int port = StationOfRow(m_grid, row);
        if (!port) continue;
        const bool chosenNone = noneChosen.contains(row) &&
                                kindOf(m_grid->cell(kHotLineKindCol, row)) == HotLineNoSelection;
        if (chosenNone || !untouched(m_grid, kHotLineKindCol, row) ||
            !untouched(m_grid, kHotLineValueCol, row)) {
            if (writeRow(port, row)) fillLine(m_grid, port);
            continue;
        }
        const auto kind = HotLineKind(get_stn_ils_type(port));
        const int data = get_stn_ils_data(port);
        if (kind > HotLineStation)
            refuseCell(m_grid, kHotLineKindCol, row, QStringLiteral("Destination Error"));
        else if (kind == HotLineStation &&
                 (data == 0 || StationPortOf(NumberCellText(get_stn_logical_no(data))) != data))
            refuseCell(m_grid, kHotLineValueCol, row, QStringLiteral("Invalid Station Number"));
        else if (kind > HotLineNoSelection && kind < HotLineStation && !inRange(kind, data))
            refuseCell(m_grid, kHotLineValueCol, row, QString::fromLatin1(kKindErrors[kind]));
        fillLine(m_grid, port);
    }
    return true;
}

bool TF02_10::writeRow(int port, int row) {
    // The kinds are the drop-down's items.
    const auto kind = HotLineKind(kindOf(m_grid->cell(kHotLineKindCol, row)));
    if (kind == NoHotLineKind) return false;
    const QString value = m_grid->cell(kHotLineValueCol, row);
    switch (kind) {
    case HotLineStation:
        if (const int station = StationPortOf(value)) {
            setLine(port, HotLineStation, station);
            return true;
        }
        refuseCell(m_grid, kHotLineValueCol, row, QStringLiteral("Invalid Station Number"));
        return false;
    case HotLineNoSelection:
        setLine(port, HotLineNoSelection, 0);
        return true;
    default:
        break;
    }
    // A number kind needs its number: "No Selection" is how a line is cleared.
    const std::optional<int> n = DecimalValue(value);
    if (!n || !inRange(kind, *n)) {
        refuseCell(m_grid, kHotLineValueCol, row, QString::fromLatin1(kKindErrors[kind]));
        return false;
    }
    setLine(port, kind, *n);
    return true;
}
