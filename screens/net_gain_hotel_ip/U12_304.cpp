#include "screens/net_gain_hotel_ip/U12_304.h"

#include "dbimage/hotelData.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/gridHeadings.h"

#include <QVBoxLayout>

#include <bit>
#include <optional>
#include <string>
#include <vector>

namespace {

enum RoomRateColumn {
    RoomTypeCol,
    CostCol,
    RoomNameCol,
    FirstBinCol,
    LastBinCol = FirstBinCol + 5
};
constexpr int kBinCols = LastBinCol - FirstBinCol + 1;

constexpr int kRoomNameLength = 6;
constexpr int kHeadingHeight = 28;
constexpr uint32_t kNoBins = 0xFFFFFFFF;

QString typeName(int type) { return StoredText(get_hotel_room_rate_name(type)); }

// Seven digits with leading zeros; a larger stored cost shows whole.
QString costText(int type) {
    return QStringLiteral("%1").arg(get_hotel_room_rate(type), 7, 10, QLatin1Char('0'));
}

// Whether a stored mask has more bins than the bin columns can name.
bool tooManyBins(uint32_t mask) { return mask != kNoBins && std::popcount(mask) > kBinCols; }

// The bins a row shows for its stored mask, from bin 0 up, one a bin column; none where the
// columns cannot name them all.
std::vector<int> shownBins(int type) {
    const uint32_t mask = get_hotel_part_time_idx(type);
    std::vector<int> bins;
    for (int bin = 0; bin < 32 && mask != kNoBins && !tooManyBins(mask); ++bin)
        if (mask & (1u << bin)) bins.push_back(bin);
    return bins;
}

// The bins of a row's stored mask, each as two digits, then empty cells.
void fillBins(StringGrid* grid, int type) {
    const std::vector<int> bins = shownBins(type);
    for (int k = 0; k < kBinCols; ++k)
        grid->setCell(FirstBinCol + k, type,
                      k < int(bins.size())
                          ? QStringLiteral("%1").arg(bins[size_t(k)], 2, 10, QLatin1Char('0'))
                          : QString());
}

} // namespace

TF12_304::TF12_304()
    : ProgrammingScreen({.formName = QStringLiteral("F12_304"),
                         .caption = QStringLiteral("Attribute of Room Rate "),
                         .pgmText = QStringLiteral("(PGM304)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(417, 494),
                         .ignoresOldDb = true}) {
    addTitlePanel(body(), QStringLiteral("Panel3"),
                  QStringLiteral("Attribute of Room Rate (PGM304)"));
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), LastBinCol + 1, kRoomRates);
    m_grid->setFixed(1, 0);
    const int widths[] = {34, 88, 88, 30, 30, 30, 30, 29, 29};
    for (int col = RoomTypeCol; col <= LastBinCol; ++col)
        m_grid->setColWidth(col, widths[col]);
    m_grid->setDefaultRowHeight(18);
    m_grid->setEditing(true);
    // The nine columns fit the window's width.
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The last heading spans the six bin columns; its lower half holds a small heading over each.
    addColumnHeadings(this, body(), m_grid,
                      {{"Panel7", "Index"},
                       {"Panel4", "Room Type Cost\n( Max 7 Digits)"},
                       {"Panel1", "Room Type Name\n( Max 6 char )", "Max 6 char"},
                       {"Panel2", "Part Time Bin( Range : 0 - 31 )\n"}});
    // The headings leave the grid the height of its twenty rows in the designed window.
    for (const char* name : {"Panel7", "Panel4", "Panel1", "Panel2"})
        component<Panel>(QString::fromLatin1(name))->setFixedHeight(kHeadingHeight);
    auto* binHeadings = component<Panel>(QStringLiteral("Panel2"));
    int left = 0;
    for (int col = FirstBinCol; col <= LastBinCol; ++col) {
        const int number = col - FirstBinCol + 1;
        auto* heading = new Label(binHeadings, QStringLiteral("Label_Bin%1").arg(number),
                                  QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')));
        heading->setFont(binHeadings->font());
        heading->setAlignment(Qt::AlignCenter);
        const int half = binHeadings->maximumHeight() / 2;
        heading->setGeometry(left, half, m_grid->colWidth(col) + 1, half);
        left += m_grid->colWidth(col) + 1;
    }
    body()->addWidget(m_grid, 1);
    keepUntouched(m_grid, [this](StringGrid* grid) { fillCells(grid); });
}

void TF12_304::fillFixed() {
    for (int type = 0; type < kRoomRates; ++type)
        m_grid->setCell(RoomTypeCol, type, QString::number(type));
}

bool TF12_304::ReadDbImage() {
    fillCells(m_grid);
    return true;
}

void TF12_304::fillCells(StringGrid* grid) const {
    for (int type = 0; type < kRoomRates; ++type) {
        grid->setCell(CostCol, type, costText(type));
        grid->setCell(RoomNameCol, type, typeName(type));
        fillBins(grid, type);
    }
}

// Cells of one or two digits up to 31 add their bins; an empty cell ends the row, and a bin
// after it, which the row would drop, is refused; no bin at all is no bin, all 32 bits set. A
// number above 31 ends the row refused; any other text is refused and the reading goes on.
std::optional<uint32_t> TF12_304::binMask(int row) const {
    uint32_t mask = 0;
    bool refused = false;
    bool ended = false;
    for (int col = FirstBinCol; col <= LastBinCol; ++col) {
        const QString text = m_grid->cell(col, row);
        if (text.isEmpty()) {
            ended = true;
            continue;
        }
        if (ended) {
            refused = true;
            continue;
        }
        const std::optional<int> bin = text.size() <= 2 ? DecimalValue(text) : std::nullopt;
        if (!bin) {
            refused = true;
            continue;
        }
        if (*bin > 31) {
            refused = true;
            break;
        }
        mask |= 1u << *bin;
    }
    if (refused) return std::nullopt;
    return m_grid->cell(FirstBinCol, row).isEmpty() ? kNoBins : mask;
}

// Row by row; a refused cell is logged and the rest still written. An emptied cost shows the 0 it
// stores; bins stay as typed (out of order, twice), naming the set they store, so that a bin typed
// back into the cell it was changed in stores the set the row showed before.
bool TF12_304::WriteDbImage() {
    for (int type = 0; type < kRoomRates; ++type) {
        const QString index = QStringLiteral("IDX%1:").arg(type);
        // An empty cost is 0.
        const QString typedCost = m_grid->cell(CostCol, type);
        const std::optional<int> cost = typedCost.isEmpty() ? 0 : DecimalValue(typedCost);
        if (!cost || !set_hotel_room_rate(type, uint32_t(*cost)))
            refuseCell(m_grid, CostCol, type, index + QStringLiteral("Room Type Cost Error"), {},
                       false);
        else if (typedCost.isEmpty())
            m_grid->setCell(CostCol, type, costText(type));

        // An untouched name keeps its stored bytes; one the field cannot hold is refused.
        const QString name = m_grid->cell(RoomNameCol, type);
        if (!IsImageText(name, kRoomNameLength)) {
            refuseCell(m_grid, RoomNameCol, type, index + QStringLiteral("Room Type Name Error"),
                       {}, false);
        } else if (!untouched(m_grid, RoomNameCol, type)) {
            std::string bytes = name.toStdString();
            bytes.resize(7, '\0');
            set_hotel_room_rate_name(type, bytes);
        }

        // Bins the user did not touch keep the stored mask, but one of more bins than the six
        // cells can name shows them blank and is refused until the user types or empties them.
        bool binsEdited = false;
        for (int col = FirstBinCol; col <= LastBinCol; ++col)
            binsEdited = binsEdited || !untouched(m_grid, col, type);
        if (!binsEdited) {
            if (tooManyBins(get_hotel_part_time_idx(type)))
                refuseCell(m_grid, FirstBinCol, type,
                           index + QStringLiteral("Room Type related Part Time Bins Error"), {},
                           false);
            continue;
        }
        if (const std::optional<uint32_t> mask = binMask(type))
            set_hotel_part_time_idx(type, *mask);
        else
            refuseCell(m_grid, FirstBinCol, type,
                       index + QStringLiteral("Room Type related Part Time Bins Error"), {}, false);
    }
    return true;
}
