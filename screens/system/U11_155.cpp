#include "screens/system/U11_155.h"

#include "dbimage/boardOption.h"
#include "dbimage/buildProfile.h"
#include "dbimage/systemTables.h"
#include "dbimage/valueLists.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/gridHeadings.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

enum BoardColumn { SlotCol, CrcCol, DistanceCol };

const QString kCrcOn = QStringLiteral("ON");
const QString kCrcOff = QStringLiteral("OFF");
const QString kUnknownDistance = QStringLiteral("-1");
constexpr uint8_t kNoDistance = 255;
constexpr int kDistanceList = 23;
constexpr int kDistances = 4;
constexpr uint8_t kSovxBoard = 115;
constexpr uint32_t kHeadingColour = 12895428;

QStringList distanceTexts() {
    QStringList texts;
    const auto rows = ValueList(kDistanceList);
    for (int i = 0; i < kDistances && i < int(rows.size()); ++i)
        texts << QString::fromUtf8(rows[size_t(i)].label.data(),
                                   qsizetype(rows[size_t(i)].label.size()));
    return texts;
}

// What a distance cell shows: one of the four texts, or "-1", which stores 255, for 255 and on a
// board that takes no coefficient; a slot's other coefficient shows as stored, for Update to
// refuse until a distance or "-1" replaces it.
QString distanceText(int slot, const QStringList& distances) {
    const uint8_t distance = get_brd_distance_coefficient(slot);
    if (distance < distances.size()) return distances[distance];
    if (distance == kNoDistance || !takesDistanceCoefficient(get_tbl_slot_board_id(slot)))
        return kUnknownDistance;
    return QString::number(distance);
}

} // namespace

TF11_155::TF11_155()
    : ProgrammingScreen({.formName = QStringLiteral("F11_155"),
                         .caption = QStringLiteral("Board Attributes "),
                         .pgmText = QStringLiteral("(PGM155)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(376, 405),
                         .border = Form::Single,
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel3"), QStringLiteral("Board Attributes (PGM 155)"));
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 3, 1);
    m_grid->setFixed(1, 0);
    m_grid->setColWidth(SlotCol, 69);
    m_grid->setColWidth(CrcCol, 120);
    m_grid->setColWidth(DistanceCol, 120);
    m_grid->setDefaultRowHeight(18);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    addColumnHeadings(this, body(), m_grid,
                      {{"Panel_BoardNo", "Board No"},
                       {"Panel_CrcCheck", "R2 CRC Check"},
                       {"Panel_Distance", "Distance Coefficient"}});
    for (const char* name : {"Panel_BoardNo", "Panel_CrcCheck", "Panel_Distance"})
        component<Panel>(QString::fromLatin1(name))->setColor(colorFromWin(kHeadingColour));
    body()->addWidget(m_grid, 1);
    auto* crc = add<ComboBox>(nullptr, QStringLiteral("ComboBox1"), ComboBox::DropDownList);
    crc->setItems({kCrcOff, kCrcOn});
    m_crcEditor = std::make_unique<GridDropDown>(m_grid, crc, GridDropDown::RememberedCell);
    // A list of the four distances: a typed text could name none of them.
    auto* distance = add<ComboBox>(nullptr, QStringLiteral("ComboBox2"), ComboBox::DropDownList);
    m_distanceEditor =
        std::make_unique<GridDropDown>(m_grid, distance, GridDropDown::RememberedCell);
    // Emptied by Delete or Backspace, a cell shows "-1": no distance, stored as 255.
    m_distanceEditor->emptiesByErasing();
    m_distanceEditor->onWritten([this](int col, int row, const QString& text) {
        if (text.isEmpty()) m_grid->setCell(col, row, kUnknownDistance);
    });
    m_grid->onSelectCell(
        [this](int col, int row, bool& canSelect) { StringGrid1SelectCell(col, row, canSelect); });
}

TF11_155::~TF11_155() = default;

void TF11_155::fillFixed() {
    m_grid->setRowCount(NO_OF_SLOTS());
    for (int slot = 1; slot <= NO_OF_SLOTS(); ++slot)
        m_grid->setCell(SlotCol, slot - 1, QString::number(slot));
    component<ComboBox>(QStringLiteral("ComboBox2"))->setItems(distanceTexts());
}

// A cell opens its list only when the slot's board carries the option: the setters store nothing
// for any other board.
void TF11_155::StringGrid1SelectCell(int col, int row, bool&) {
    m_crcEditor->hide();
    m_distanceEditor->hide();
    const uint8_t board = get_tbl_slot_board_id(row + 1);
    if (col == CrcCol && board == kSovxBoard) m_crcEditor->open(col, row);
    if (col == DistanceCol && takesDistanceCoefficient(board)) m_distanceEditor->open(col, row);
}

bool TF11_155::ReadDbImage() {
    m_grid->setFocus();
    const QStringList distances = distanceTexts();
    m_filled.assign(size_t(NO_OF_SLOTS()), {});
    for (int slot = 1; slot <= NO_OF_SLOTS(); ++slot) {
        const uint8_t board = get_tbl_slot_board_id(slot);
        const bool on = get_brd_r2_crc_check(slot) == 1 && board == kSovxBoard;
        m_grid->setCell(CrcCol, slot - 1, on ? kCrcOn : kCrcOff);
        m_grid->setCell(DistanceCol, slot - 1, distanceText(slot, distances));
        m_filled[size_t(slot - 1)] = {board, m_grid->cell(CrcCol, slot - 1),
                                      m_grid->cell(DistanceCol, slot - 1)};
    }
    return true;
}

// The setters store only on the boards that carry each option. A distance cell that names none
// of the four stores 255 when it reads "-1", and is refused on a board that takes a coefficient
// otherwise (a stored coefficient shown as stored), keeping it. A row filled for a
// board another window has since replaced shows that board's options, not the slot's: it is not
// written, and a cell the user changed there is refused until a Refresh shows the new board.
bool TF11_155::WriteDbImage() {
    const QStringList distances = distanceTexts();
    for (int slot = 1; slot <= NO_OF_SLOTS(); ++slot) {
        const int row = slot - 1;
        if (size_t(row) < m_filled.size() &&
            m_filled[size_t(row)].board != get_tbl_slot_board_id(slot)) {
            const FilledRow& filled = m_filled[size_t(row)];
            if (m_grid->cell(CrcCol, row) != filled.crc)
                refuseCell(m_grid, CrcCol, row, QStringLiteral("R2 CRC Check Error"));
            if (m_grid->cell(DistanceCol, row) != filled.distance)
                refuseCell(m_grid, DistanceCol, row, QStringLiteral("Distance Coefficient Error"));
            continue;
        }
        const bool on =
            m_grid->cell(CrcCol, slot - 1) == kCrcOn && get_tbl_slot_board_id(slot) == kSovxBoard;
        set_brd_r2_crc_check(slot, on ? 1 : 0);
        const QString text = m_grid->cell(DistanceCol, slot - 1);
        if (distances.contains(text))
            set_brd_distance_coefficient(slot,
                                         FindValueListCode(kDistanceList, text.toStdString()));
        else if (text == kUnknownDistance)
            set_brd_distance_coefficient(slot, kNoDistance);
        else if (takesDistanceCoefficient(get_tbl_slot_board_id(slot)))
            refuseCell(m_grid, DistanceCol, row, QStringLiteral("Distance Coefficient Error"));
    }
    return true;
}
