#include "screens/system/U04_183.h"

#include "dbimage/digitCodec.h"
#include "dbimage/inRoom.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "shell/gridHeadings.h"
#include "shell/imageLists.h"
#include "shell/screenOpening.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

enum InRoomColumn { GroupCol, SupervisorCol };

constexpr int kMembers = kInRoomWordsPerGroup - 1;
constexpr int kInRoomStationListCode = 201;
// A member's picture in the main window's ImageList5: a station.
constexpr int kMemberImage = 0;

// A port's station number; empty for none or an empty number.
QString inRoomStationText(uint16_t port) {
    return port ? NumberCellText(get_stn_logical_no(port)) : QString();
}

// A group's members, a row each in member order (two of one number each, a port without a number
// by its port); none for no group.
std::vector<std::pair<QString, int>> memberStations(int group) {
    std::vector<std::pair<QString, int>> members;
    if (group < 0) return members;
    for (int m = 0; m < kMembers; ++m)
        if (const uint16_t port = get_kestrel_in_room_member(group, m); IsStationPort(port))
            members.emplace_back(MemberRowText(port), port);
    return members;
}

// The first member of a group that no row can show (a word beyond the stations); -1 when none.
int unshownMember(int group) {
    for (int m = 0; group >= 0 && m < kMembers; ++m)
        if (const uint16_t port = get_kestrel_in_room_member(group, m);
            port && !IsStationPort(port))
            return m;
    return -1;
}

// Each group's supervisor: its station number, or nothing.
void fillSupervisors(StringGrid* grid) {
    for (int g = 0; g < kInRoomGroups; ++g)
        grid->setCell(SupervisorCol, g, inRoomStationText(get_kestrel_in_room_supervisor(g)));
}

} // namespace

TF04_183::TF04_183()
    : ProgrammingScreen({.formName = QStringLiteral("F04_183"),
                         .caption = QStringLiteral("In Room Indication(PGM183)"),
                         .pgmText = QStringLiteral("(PGM183)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(351, 314),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateBtn"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("In Room Indication (PGM183)"));
    auto* columns = new QHBoxLayout;
    columns->setSpacing(4);
    body()->addLayout(columns, 1);

    auto* groups = new QVBoxLayout;
    groups->setSpacing(0);
    columns->addLayout(groups);
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 2, kInRoomGroups);
    m_grid->setFixed(1, 0);
    m_grid->setColWidth(GroupCol, 31);
    m_grid->setColWidth(SupervisorCol, 91);
    m_grid->setDefaultRowHeight(18);
    m_grid->setEditing(true);
    m_grid->setFixedWidth(31 + 91 + 2 * m_grid->frameWidth() + 4);
    addColumnHeadings(this, groups, m_grid, {{"Panel2", "Idx"}, {"Panel3", "Supervisor"}});
    groups->addWidget(m_grid, 1);
    m_zone = add<Label>(nullptr, QStringLiteral("Label_zone"));
    m_zone->hide();

    auto* members = new QVBoxLayout;
    members->setSpacing(0);
    columns->addLayout(members, 1);
    members->addWidget(add<Panel>(nullptr, QStringLiteral("Panel4"), QStringLiteral("Member")));
    m_list = add<ListView>(nullptr, QStringLiteral("ListView"), ListView::Report);
    m_list->addColumn(QStringLiteral("Staion"), 120);
    // The port each row was loaded from, never shown.
    m_list->addColumn(QString(), 0);
    m_list->setMultiSelect(true);
    m_list->setImages(&ImageList5());
    members->addWidget(m_list, 1);
    auto* menu = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    menu->addItem(QStringLiteral("Delete1"), QStringLiteral("Delete"))->onClick([this] {
        Delete1Click();
    });
    m_list->setPopupMenu(menu);
    auto* buttons = new QHBoxLayout;
    members->addLayout(buttons);
    add<Button>(buttons, QStringLiteral("Button2"), QStringLiteral("Station List"))
        ->onClick([this] { Button2Click(); });
    auto* stationUpdate =
        add<Button>(buttons, QStringLiteral("StationUpdate1"), QStringLiteral("Station Update"));
    stationUpdate->onClick([this] { StationUpdate1Click(); });
    keepUntouched(m_grid, fillSupervisors);

    m_grid->onClick([this] { StringGrid1Click(); });
    m_list->onDragDrop([this](QObject* source, QPoint) { ListViewDragDrop(source); });
}

bool TF04_183::ReadDbImage() {
    m_grid->setRowCount(kInRoomGroups);
    m_list->clear();
    for (int g = 0; g < kInRoomGroups; ++g) {
        m_grid->setCell(GroupCol, g, QString::number(g + 1));
        const uint16_t port = get_kestrel_in_room_supervisor(g);
        m_supervisors[size_t(g)] = {inRoomStationText(port), port};
    }
    fillSupervisors(m_grid);
    StringGrid1Click();
    return true;
}

// The members of the group of the current row.
void TF04_183::StringGrid1Click() {
    const std::optional<int> number = DecimalValue(m_grid->cell(GroupCol, m_grid->row()));
    if (!number) return;
    const int group = *number - 1;
    m_zone->setCaption(QString::number(group));
    m_list->clear();
    for (const auto& [station, port] : memberStations(group)) {
        const int row = m_list->addItem(station, {}, kMemberImage);
        SetRowPort(m_list, row, port);
    }
}

int TF04_183::rowPort(int row) const {
    const int loaded = RowPort(m_list, row);
    return loaded ? loaded : StationPortOf(m_list->caption(row));
}

bool TF04_183::listShowsMembers(int group) const {
    std::vector<int> listed;
    for (int row = 0; row < m_list->count(); ++row)
        if (!m_list->caption(row).isEmpty()) listed.push_back(rowPort(row));
    std::vector<int> stored;
    for (const auto& [station, port] : memberStations(group))
        stored.push_back(port);
    return listed == stored;
}

int TF04_183::shownGroup() const {
    const std::optional<int> group = DecimalValue(m_zone->caption());
    return group && *group < kInRoomGroups ? *group : -1;
}

void TF04_183::Button2Click() {
    OpenScreenByCode(kInRoomStationListCode, ScreenCaptionByCode(kInRoomStationListCode));
}

// The group's own supervisor is not taken as a member.
void TF04_183::ListViewDragDrop(QObject* source) {
    const int group = shownGroup();
    for (const QString& number : droppedNumbers(source)) {
        if (group >= 0 && number == m_grid->cell(SupervisorCol, group))
            refuse(nullptr, number + QStringLiteral(" Same supervisor and Member error"));
        else
            addStation(number);
    }
}

void TF04_183::addStation(const QString& number) { addNumberOnce(m_list, number, kMemberImage); }

QStringList TF04_183::listedStations() const { return listedNumbers(m_list); }

// A deleted row takes the port it was loaded with: dropped again, its number is looked up anew.
void TF04_183::Delete1Click() { deleteSelectedItems(m_list); }

// The list is one field: every number is checked before any member changes, and a number that
// names no station, a station that is a member of another group (or listed twice) or a 21st
// member refuses the whole list, and so does a member of the group no row can show, which the
// list would drop. A row the list was filled with keeps its member's port, however another
// window renumbered the stations since; another number is looked up.
std::optional<std::vector<uint16_t>> TF04_183::listedMembers(int group) {
    const auto memberElsewhere = [group](int port) {
        for (int g = 0; g < kInRoomGroups; ++g) {
            if (g == group) continue;
            for (int m = 0; m < kMembers; ++m)
                if (get_kestrel_in_room_member(g, m) == port) return true;
        }
        return false;
    };
    const QStringList numbers = listedStations();
    std::vector<uint16_t> members(kMembers, 0);
    bool refused = false;
    for (int j = 0; j < numbers.size(); ++j) {
        if (numbers[j].isEmpty()) continue;
        if (j >= kMembers) {
            refuse(m_list, QStringLiteral("Memeber Station Excess error"));
            return std::nullopt;
        }
        const int port = rowPort(j);
        if (!port) {
            refuse(m_list, QStringLiteral("Member Error"));
            refused = true;
        } else if (memberElsewhere(port) || std::ranges::count(members, port) > 0) {
            refuse(m_list, QStringLiteral("Same Member Station error"));
            refused = true;
        } else {
            members[size_t(j)] = uint16_t(port);
        }
    }
    if (refused) return std::nullopt;
    return members;
}

// The list becomes the shown group's members, each at its list position; a refused list leaves
// the members as they were. Each row then stands for the port written.
void TF04_183::StationUpdate1Click() {
    const int group = shownGroup();
    if (group < 0) return;
    if (const int member = unshownMember(group); member >= 0) {
        refuse(m_list, UnshownMemberError(member + 1));
        return;
    }
    const std::optional<std::vector<uint16_t>> members = listedMembers(group);
    if (!members) return;
    for (int m = 0; m < kMembers; ++m)
        set_kestrel_in_room_member(group, m, (*members)[size_t(m)]);
    for (int row = 0; row < m_list->count() && row < kMembers; ++row)
        SetRowPort(m_list, row, (*members)[size_t(row)]);
}

// Every group's supervisor, then the shown group's members. A supervisor and a list that show
// what the group holds are checked all the same, but keep their stored words.
bool TF04_183::WriteDbImage() {
    for (int group = 0; group < kInRoomGroups && group < m_grid->rowCount(); ++group)
        writeSupervisor(group);
    const int group = shownGroup();
    if (group >= 0 && listShowsMembers(group))
        listedMembers(group);
    else
        StationUpdate1Click();
    return true;
}

// Empty stores none; a number must name a station that is none of the group's members (the
// listed ones for the shown group). While a cell shows what Refresh showed it names that port,
// however another window renumbered the stations since; a stored word that shows no number and
// is no station is refused until the cell is emptied.
void TF04_183::writeSupervisor(int group) {
    const QString supervisor = m_grid->cell(SupervisorCol, group);
    // A cell emptied by the user is written, also one that showed nothing for a stored word.
    const bool kept = untouched(m_grid, SupervisorCol, group);
    const QString error = QStringLiteral("Supervisor Station error");
    if (supervisor.isEmpty()) {
        if (!kept) {
            set_kestrel_in_room_supervisor(group, 0);
            m_supervisors[size_t(group)] = {};
        } else if (const uint16_t stored = get_kestrel_in_room_supervisor(group);
                   stored && !IsStationPort(stored)) {
            refuseCell(m_grid, SupervisorCol, group, error, {}, false);
        }
        return;
    }
    const uint16_t stored = get_kestrel_in_room_supervisor(group);
    const int port = kept ? stored : PortOfShownNumber(m_supervisors[size_t(group)], supervisor);
    if (!port) {
        refuseCell(m_grid, SupervisorCol, group, error, {}, false);
        return;
    }
    std::vector<int> members;
    if (group == shownGroup()) {
        for (int row = 0; row < m_list->count(); ++row)
            members.push_back(rowPort(row));
    } else {
        for (int m = 0; m < kMembers; ++m)
            members.push_back(get_kestrel_in_room_member(group, m));
    }
    if (std::ranges::count(members, port) > 0) {
        refuseCell(m_grid, SupervisorCol, group,
                   supervisor + QStringLiteral(" Same supervisor and Member error"), {}, false);
        return;
    }
    if (port == stored) return;
    set_kestrel_in_room_supervisor(group, uint16_t(port));
    m_supervisors[size_t(group)] = {supervisor, port};
}
