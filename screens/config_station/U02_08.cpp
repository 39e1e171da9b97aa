#include "screens/config_station/U02_08.h"

#include "dbimage/buildProfile.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/membershipGrid.h"
#include "shell/messageLog.h"

namespace {

constexpr int kStationCol = 1;
constexpr int kFirstGroupCol = 2; // group k in column k + 1

int groupCount() { return activeProfile().noOfIcmTenancyGrp; }

} // namespace

TF02_08::TF02_08()
    : ProgrammingScreen({.formName = QStringLiteral("F02_08"),
                         .caption = QStringLiteral("ICM Tenancy Group"),
                         .pgmText = QStringLiteral("(PGM120)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize()}) {
    // The design's size, which Show keeps.
    setWidth(500);
    setHeight(520);
    add<Panel>(body(), QStringLiteral("Panel1"), QStringLiteral(" ICM Tenancy Group (PGM120)"))
        ->setTag(HighlightTag);
    add<Panel>(body(), QStringLiteral("Panel5"));
    m_grid = add<StringGrid>(body(), QStringLiteral("StringGrid"), kFirstGroupCol + groupCount(),
                             1 + groupCount());
    m_grid->setFixed(1, 1);
    m_grid->setColWidth(0, 30);
    m_grid->setColWidth(kStationCol, 56);
    for (int k = 1; k <= groupCount(); ++k)
        m_grid->setColWidth(k + 1, 24);
    m_grid->setEditing(true);
    // Only the attendant is typed, wherever the keys move the current cell.
    m_grid->setTakesTyping([](int col, int) { return col == kStationCol; });
    body()->setStretchFactor(m_grid, 1);
    m_grid->onClick([this] { StringGridClick(); });
    m_grid->onDblClick([this] { StringGridDblClick(); });
    keepUntouched(m_grid, [this](StringGrid* grid) { fillCells(grid); });
}

void TF02_08::fillFixed() {
    m_grid->setCell(0, 0, QStringLiteral("Grp"));
    m_grid->setCell(kStationCol, 0, QStringLiteral("Station"));
    for (int k = 1; k <= groupCount(); ++k)
        m_grid->setCell(k + 1, 0, QString::number(k));
    component<Panel>(QStringLiteral("Panel5"))
        ->setCaption(QStringLiteral("Access Group ( 1 ~ %1 )").arg(groupCount()));
}

// The attendant is typed; the group cells change by double-click only.
void TF02_08::StringGridClick() { m_grid->setEditing(m_grid->col() == kStationCol); }

void TF02_08::StringGridDblClick() {
    const int col = m_grid->col();
    if (col < kFirstGroupCol) return;
    m_grid->setEditing(false);
    const int row = m_grid->row();
    m_grid->setCell(col, row, m_grid->cell(col, row) == kMemberMark ? kNotMemberMark : kMemberMark);
}

void TF02_08::ClearGrid() {
    for (int row = 1; row < m_grid->rowCount(); ++row)
        for (int col = kStationCol; col < m_grid->colCount(); ++col)
            m_grid->setCell(col, row, QString());
}

bool TF02_08::ReadDbImage() {
    ClearGrid();
    fillCells(m_grid);
    return true;
}

void TF02_08::fillCells(StringGrid* grid) {
    for (int g = 1; g <= groupCount(); ++g) {
        grid->setCell(0, g, QString::number(g));
        showAttendant(grid, g);
        for (int k = 1; k <= groupCount(); ++k)
            grid->setCell(k + 1, g,
                          is_sys_icm_tenancy_acce_grp_bit(g, k - 1) ? kMemberMark : kNotMemberMark);
    }
}

// An attendant beyond the ports, or on a port without number, shows nothing.
void TF02_08::showAttendant(StringGrid* grid, int group) {
    const int attendant = get_sys_icm_tenancy_grp_atd(group);
    grid->setCell(kStationCol, group,
                  m_shown.fill(grid == m_grid, group, uint64_t(attendant),
                               NumberCellText(get_stn_logical_no(attendant))));
}

bool TF02_08::WriteDbImage() {
    for (int g = 1; g <= groupCount(); ++g) {
        for (int k = 1; k <= groupCount(); ++k)
            clear_sys_icm_tenancy_acce_grp_bit(g, k - 1);
        writeAttendant(g);
        for (int k = 1; k <= groupCount(); ++k)
            if (m_grid->cell(k + 1, g) == kMemberMark) set_sys_icm_tenancy_acce_grp_bit(g, k - 1);
    }
    return true;
}

// An emptied cell removes the attendant; a cell that shows what is stored keeps the stored one,
// also where it shows nothing, and then shows it as stored now. The stored attendant is checked
// as its number would be: one no number names (beyond the ports, a port without a number or
// sharing one with a later port) is refused on every Update.
void TF02_08::writeAttendant(int group) {
    if (untouched(m_grid, kStationCol, group)) {
        const int attendant = get_sys_icm_tenancy_grp_atd(group);
        if (attendant != 0 &&
            StationPortOf(NumberCellText(get_stn_logical_no(attendant))) != attendant)
            refuseCell(m_grid, kStationCol, group, QStringLiteral("ATD Station error"));
        showAttendant(m_grid, group);
        return;
    }
    const QString number = m_grid->cell(kStationCol, group);
    const int port = number.isEmpty() ? 0 : StationPortOf(number);
    if (!number.isEmpty() && !port) {
        refuseCell(m_grid, kStationCol, group, QStringLiteral("ATD Station error"));
        return;
    }
    if (get_sys_icm_tenancy_grp_atd(group) != port) set_sys_icm_tenancy_grp_atd(group, port);
}
