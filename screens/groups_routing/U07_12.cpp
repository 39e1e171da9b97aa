#include "screens/groups_routing/U07_12.h"

#include "dbimage/buildProfile.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "shell/gridHeadings.h"
#include "shell/listedStations.h"
#include "shell/screenOpening.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>
#include <vector>

namespace {

enum SpeedZoneColumn { ZoneCol, StartBinCol, EndBinCol, StartStnCol, EndStnCol };

constexpr int kSpeedZones = 10;
// Low rows, so the ten zones fit the form's height.
constexpr int kSpeedZoneRowHeight = 15;
constexpr int kGridLine = 1;
constexpr int kHeadingHeight = 34;
constexpr int kSpeedZoneStationListCode = 201;

// A port's station number as the hidden station columns show it; empty for an empty number.
QString speedZoneStationText(uint16_t port) { return NumberCellText(get_stn_logical_no(port)); }

// A column of check boxes beside the grid rows, under a heading as high as the grid's.
void addCheckColumn(ProgrammingScreen* screen, QHBoxLayout* columns, const QString& heading,
                    const QString& headingText, const QString& prefix,
                    std::array<CheckBox*, kSpeedZones>& boxes, int gridFrame) {
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    columns->addLayout(column);
    auto* head = new Panel(screen, heading, headingText);
    head->setFixedHeight(kHeadingHeight);
    head->setFixedWidth(92);
    column->addWidget(head);
    column->addSpacing(gridFrame);
    for (int z = 0; z < kSpeedZones; ++z) {
        boxes[size_t(z)] = new CheckBox(screen, prefix + QString::number(z), QString());
        boxes[size_t(z)]->setFixedHeight(kSpeedZoneRowHeight + kGridLine);
        column->addWidget(boxes[size_t(z)], 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
}

} // namespace

TF07_12::TF07_12()
    : ProgrammingScreen({.formName = QStringLiteral("F07_12"),
                         .caption = QStringLiteral("System Speed Zone Table"),
                         .pgmText = QStringLiteral("(PGM232)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(546, 297),
                         .helpButton = true,
                         .helpHidden = true,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("System Speed Zone Table (PGM232)"));
    auto* columns = new QHBoxLayout;
    columns->setSpacing(2);
    body()->addLayout(columns, 1);

    // The zones; the start and end station columns are kept but not shown.
    auto* zones = new QVBoxLayout;
    zones->setSpacing(0);
    columns->addLayout(zones);
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 5, kSpeedZones);
    m_grid->setFixed(1, 0);
    m_grid->setColWidth(ZoneCol, 31);
    m_grid->setColWidth(StartBinCol, 91);
    m_grid->setColWidth(EndBinCol, 90);
    m_grid->setColWidth(StartStnCol, 0);
    m_grid->setColWidth(EndStnCol, 0);
    m_grid->setDefaultRowHeight(kSpeedZoneRowHeight);
    m_grid->setEditing(true);
    m_grid->setFixedWidth(31 + 91 + 90 + 3 * kGridLine + 2 * m_grid->frameWidth());
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    addColumnHeadings(this, zones, m_grid,
                      {{"Panel2", "Idx"},
                       {"Panel3", "in Zone ( start )\nSpeed Bin Range"},
                       {"Panel4", "in Zone ( end )\nSpeed Bin Range"}});
    zones->addWidget(m_grid, 1);
    addCheckColumn(this, columns, QStringLiteral("Panel5"), QStringLiteral("Toll Checking"),
                   QStringLiteral("CheckBox_"), m_toll, m_grid->frameWidth());
    addCheckColumn(this, columns, QStringLiteral("Panel6"), QStringLiteral("Auth Checking"),
                   QStringLiteral("CheckBoxAuth_"), m_auth, m_grid->frameWidth());
    m_zone = add<Label>(nullptr, QStringLiteral("Label_zone"));
    m_zone->hide();

    // The members of the zone of the current row.
    auto* members = new QVBoxLayout;
    members->setSpacing(2);
    columns->addLayout(members, 1);
    m_list = add<ListView>(members, QStringLiteral("ListView"), ListView::Report);
    m_list->addColumn(QStringLiteral("Staion"), 100);
    m_list->setMultiSelect(true);
    m_members = std::make_unique<MemberStationList>(m_list);
    auto* menu = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    menu->addItem(QStringLiteral("Delete1"), QStringLiteral("Delete"))->onClick([this] {
        Delete1Click();
    });
    m_list->setPopupMenu(menu);
    add<Button>(members, QStringLiteral("Button2"), QStringLiteral("Station List"))
        ->onClick([this] { Button2Click(); });
    auto* stationUpdate =
        add<Button>(members, QStringLiteral("StationUpdate1"), QStringLiteral("Station Update"));
    stationUpdate->onClick([this] { StationUpdate1Click(); });

    m_grid->onClick([this] { StringGrid1Click(); });
    m_list->onDragDrop([this](QObject* source, QPoint) { ListViewDragDrop(source); });
    keepUntouched(m_grid, [](StringGrid* grid) { fillCells(grid); });
}

TF07_12::~TF07_12() = default;

bool TF07_12::ReadDbImage() {
    m_grid->setRowCount(kSpeedZones);
    m_list->clear();
    fillCells(m_grid);
    for (int z = 0; z < kSpeedZones; ++z) {
        m_toll[size_t(z)]->setChecked(get_tbl_spd_zone_toll_check(z));
        m_auth[size_t(z)]->setChecked(get_tbl_spd_zone_auth_check(z));
    }
    StringGrid1Click();
    return true;
}

void TF07_12::fillCells(StringGrid* grid) {
    for (int z = 0; z < kSpeedZones && z < grid->rowCount(); ++z) {
        grid->setCell(ZoneCol, z, QString::number(z + 1));
        const uint16_t start = get_tbl_spd_zone_start_spd(z);
        const uint16_t end = get_tbl_spd_zone_end_spd(z);
        // An end stored without a start shows as stored, for Update to refuse.
        grid->setCell(StartBinCol, z, start ? QString::number(start) : QString());
        grid->setCell(EndBinCol, z, end ? QString::number(end) : QString());
        const QString first = speedZoneStationText(get_tbl_spd_zone_start_stn(z));
        grid->setCell(StartStnCol, z, first);
        grid->setCell(EndStnCol, z,
                      first.isEmpty() ? QString()
                                      : speedZoneStationText(get_tbl_spd_zone_end_stn(z)));
    }
}

// The ports that are members of the zone.
std::vector<int> TF07_12::zoneMembers(int zone) {
    std::vector<int> ports;
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        if (get_stn_sys_spd_zone(port, zone)) ports.push_back(port);
    return ports;
}

// The zone of the current row becomes the list's zone, with every port that is its member
// listed by its station number once.
void TF07_12::StringGrid1Click() {
    const std::optional<int> zone = DecimalValue(m_grid->cell(ZoneCol, m_grid->row()));
    if (!zone) return;
    m_zone->setCaption(QString::number(*zone));
    m_members->fill(zoneMembers(*zone));
}

int TF07_12::shownZone() const {
    const std::optional<int> zone = DecimalValue(m_zone->caption());
    return zone && *zone >= 1 && *zone <= kSpeedZones ? *zone : 0;
}

void TF07_12::Button2Click() {
    OpenScreenByCode(kSpeedZoneStationListCode, ScreenCaptionByCode(kSpeedZoneStationListCode));
}

void TF07_12::ListViewDragDrop(QObject* source) {
    for (const QString& number : droppedNumbers(source))
        AddZoneStationRow(number);
}

void TF07_12::AddZoneStationRow(const QString& number) { m_members->add(number); }

void TF07_12::Delete1Click() { m_members->deleteSelected(); }

// The zone's bit is cleared on every port, then set on the port of every listed number: a listed
// member keeps the port it was listed from, though another window renumbered it since; a list
// holding a dropped number no station has any more is refused and nothing of it written.
void TF07_12::StationUpdate1Click() {
    const int zone = shownZone();
    if (!zone) return;
    QStringList unknown;
    const auto listed = m_members->ports(unknown);
    for (const QString& number : unknown)
        refuse(m_list, number + QStringLiteral(" station error"));
    if (!unknown.isEmpty()) return;
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        set_stn_sys_spd_zone(port, zone, 0);
    for (const auto& [number, ports] : listed)
        for (const int port : ports)
            set_stn_sys_spd_zone(port, zone, 1);
    m_members->written(listed);
}

// An emptied start clears the range, and the end shows empty too; an end without a start, typed
// or stored, is refused until the start is typed or emptied, or the end emptied. A range must lie
// in the edition's bins, end no lower than it starts and overlap no other stored range (ranges
// that touch overlap).
void TF07_12::writeBinRange(int z) {
    if (m_grid->cell(StartBinCol, z).isEmpty()) {
        const bool endUntouched = untouched(m_grid, EndBinCol, z);
        const bool startUntouched = untouched(m_grid, StartBinCol, z);
        if (!m_grid->cell(EndBinCol, z).isEmpty() && (!endUntouched || startUntouched)) {
            refuseCell(m_grid, StartBinCol, z, QStringLiteral("Speed bin start error"));
            return;
        }
        if (endUntouched && startUntouched) return;
        set_tbl_spd_zone_start_spd(z, 0);
        set_tbl_spd_zone_end_spd(z, 0);
        m_grid->setCell(EndBinCol, z, QString());
        return;
    }
    const BuildProfile& profile = activeProfile();
    const auto inBins = [&profile](const std::optional<int>& bin) {
        return bin && *bin >= profile.sysSpeedBinFirst && *bin <= profile.sysSpeedBinLast;
    };
    const std::optional<int> start = DecimalValue(m_grid->cell(StartBinCol, z));
    if (!inBins(start)) {
        refuseCell(m_grid, StartBinCol, z, QStringLiteral("Speed bin start error"));
        return;
    }
    const std::optional<int> end = DecimalValue(m_grid->cell(EndBinCol, z));
    if (!inBins(end)) {
        refuseCell(m_grid, EndBinCol, z, QStringLiteral("Speed bin end error"));
        return;
    }
    if (*end < *start) {
        refuseCell(m_grid, EndBinCol, z, QStringLiteral("Speed bin error"));
        return;
    }
    for (int j = 0; j < kSpeedZones; ++j) {
        const int otherStart = get_tbl_spd_zone_start_spd(j);
        const int otherEnd = get_tbl_spd_zone_end_spd(j);
        if (j != z && otherStart && otherEnd && *end >= otherStart && *start <= otherEnd) {
            refuseCell(m_grid, StartBinCol, z, QStringLiteral("Speed bin error"));
            return;
        }
    }
    set_tbl_spd_zone_start_spd(z, uint16_t(*start));
    set_tbl_spd_zone_end_spd(z, uint16_t(*end));
}

// Every zone in grid order (a zone's range is compared with the ranges written before it), then
// the member list unless it stands for the zone's members as stored. A range left as shown is
// checked once every typed one is written, so that an overlap a later zone's change removes no
// longer stands. The hidden station columns take no typing: each zone keeps the station range it
// stores.
bool TF07_12::WriteDbImage() {
    std::vector<int> keptRanges;
    for (int z = 0; z < m_grid->rowCount() && z < kSpeedZones; ++z) {
        if (untouched(m_grid, StartBinCol, z) && untouched(m_grid, EndBinCol, z))
            keptRanges.push_back(z);
        else
            writeBinRange(z);
        set_tbl_spd_zone_toll_check(z, m_toll[size_t(z)]->checked());
        set_tbl_spd_zone_auth_check(z, m_auth[size_t(z)]->checked());
    }
    for (int z : keptRanges)
        writeBinRange(z);
    const int zone = shownZone();
    if (zone &&
        !m_members->showsMembers([zone](int port) { return get_stn_sys_spd_zone(port, zone); }))
        StationUpdate1Click();
    return true;
}
