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
    keepUntouched(m_list, [this] { return storedMembers(shownGroup()).join(u'\n'); });
    keepUntouched(m_grid, fillSupervisors);

    m_grid->onClick([this] { StringGrid1Click(); });
    m_list->onDragDrop([this](QObject* source, QPoint) { ListViewDragDrop(source); });
}

bool TF04_183::ReadDbImage() {
    m_grid->setRowCount(kInRoomGroups);
    m_list->clear();
    for (int g = 0; g < kInRoomGroups; ++g)
        m_grid->setCell(GroupCol, g, QString::number(g + 1));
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
    for (const QString& station : storedMembers(group))
        addStation(station);
}

// The numbers of a group's members in order, each once; none for no group.
QStringList TF04_183::storedMembers(int group) {
    QStringList members;
    if (group < 0) return members;
    for (int m = 0; m < kMembers; ++m) {
        const QString station = inRoomStationText(get_kestrel_in_room_member(group, m));
        if (!station.isEmpty() && !members.contains(station)) members << station;
    }
    return members;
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

void TF04_183::Delete1Click() { deleteSelectedItems(m_list); }

// The list becomes the shown group's members, each at its list position. The list is one field:
// every number is checked before any member changes, and a number that names no station, a
// station that is a member of another group (or listed twice) or a 21st member refuses the whole
// list, which leaves the members as they were. A listed number that shows a stored member keeps
// that member's port, though another port may carry the same number.
void TF04_183::StationUpdate1Click() {
    const int group = shownGroup();
    if (group < 0) return;
    const auto portOf = [group](const QString& number) {
        for (int m = 0; m < kMembers; ++m) {
            const uint16_t port = get_kestrel_in_room_member(group, m);
            if (port && inRoomStationText(port) == number) return int(port);
        }
        return StationPortOf(number);
    };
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
            refused = true;
            break;
        }
        const int port = portOf(numbers[j]);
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
    if (refused) return;
    for (int m = 0; m < kMembers; ++m)
        set_kestrel_in_room_member(group, m, members[size_t(m)]);
}

// Every group's supervisor, then the shown group's members. A supervisor and a list that show
// what the group holds keep their stored words.
bool TF04_183::WriteDbImage() {
    for (int group = 0; group < kInRoomGroups && group < m_grid->rowCount(); ++group)
        writeSupervisor(group);
    if (!untouched(m_list, listedStations().join(u'\n'))) StationUpdate1Click();
    return true;
}

// Empty stores none; a number must name a station that is none of the group's members (the
// listed ones for the shown group).
void TF04_183::writeSupervisor(int group) {
    // A cell emptied by the user is written, also one that showed nothing for a stored word.
    if (untouched(m_grid, SupervisorCol, group)) return;
    const QString supervisor = m_grid->cell(SupervisorCol, group);
    if (supervisor.isEmpty()) {
        set_kestrel_in_room_supervisor(group, 0);
        return;
    }
    const int port = StationPortOf(supervisor);
    const QStringList members = group == shownGroup() ? listedStations() : storedMembers(group);
    if (!port)
        refuseCell(m_grid, SupervisorCol, group, QStringLiteral("Supervisor Station error"), {},
                   false);
    else if (members.contains(supervisor))
        refuseCell(m_grid, SupervisorCol, group,
                   supervisor + QStringLiteral(" Same supervisor and Member error"), {}, false);
    else
        set_kestrel_in_room_supervisor(group, uint16_t(port));
}
