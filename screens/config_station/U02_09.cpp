#include "screens/config_station/U02_09.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/messageLog.h"

#include <QHash>
#include <QSet>

namespace {

constexpr int kForwardValueCol = 1;
constexpr int kLongestNumber = 4;

const QString kForwardStationError = QStringLiteral("Station error");

// The text a forward shows: the station's number, or the pilot number of the group.
QString forwardText(int forward) {
    return NumberCellText(IsGroupId(forward) ? GetGroupPilotNumberRaw(forward - NO_OF_STNS())
                                             : get_stn_logical_no(forward));
}

// The forward of a port a text names, as Update reads it: 0 for an empty text, the port of a
// station's number, or NO_OF_STNS + the group whose pilot number it is; none for a text too long
// to be a number, the station's own number (as its row shows it, or the port itself), or one that
// names neither.
std::optional<int> forwardOf(const QString& value, const QString& ownNumber, int port) {
    if (value.isEmpty()) return 0;
    const uint16_t code = text_to_number_code(value.toStdString());
    if (value.size() > kLongestNumber || code == text_to_number_code(ownNumber.toStdString()))
        return std::nullopt;
    if (const int station = StationPortOf(value))
        return station == port ? std::nullopt : std::optional<int>(station);
    int group = 0;
    if (!FindGroupByPilot(code, &group)) return std::nullopt;
    return NO_OF_STNS() + group;
}

// A pick-up group, or one without members, takes no forwarded calls.
bool takesForwards(int forward) {
    if (!IsGroupId(forward)) return true;
    const int group = forward - NO_OF_STNS();
    return get_grp_hunt_type(group) != kGrpPickup &&
           IsGroupKeyDefined(uint8_t(NO_OF_STNS() + group));
}

} // namespace

TF02_09::TF02_09()
    : ProgrammingScreen({.formName = QStringLiteral("F02_09"),
                         .caption = QStringLiteral("Preset Call Forward"),
                         .pgmText = QStringLiteral("(PGM121)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(230, 400)}) {
    add<Panel>(body(), QStringLiteral("Panel1"),
               QStringLiteral("The Order of Call Forward Chain (PGM121)"))
        ->setTag(HighlightTag);
    m_grid = add<StringGrid>(body(), QStringLiteral("StringGrid"), 2, NO_OF_STNS() + 1);
    m_grid->setFixed(1, 1);
    m_grid->setColWidth(0, 60);
    m_grid->setColWidth(kForwardValueCol, 110);
    m_grid->setEditing(true);
    m_grid->setHint(QStringLiteral("Station/Hunt Group Number"));
    m_grid->setTakesTyping([this](int, int row) { return StationOfRow(m_grid, row) != 0; });
    body()->setStretchFactor(m_grid, 1);
    keepUntouched(m_grid, [this](StringGrid* grid) { fillValues(grid); });
}

void TF02_09::fillFixed() {
    m_grid->setCell(0, 0, QStringLiteral("ID"));
    m_grid->setCell(kForwardValueCol, 0, QStringLiteral("Value"));
}

void TF02_09::ClearGrid() {
    for (int row = 1; row < m_grid->rowCount(); ++row)
        m_grid->setCell(kForwardValueCol, row, QString());
}

bool TF02_09::ReadDbImage() {
    ClearGrid();
    m_grid->setRowCount(NO_OF_STNS() + 1);
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        m_grid->setCell(0, port,
                        QString::fromStdString(number_code_to_text(get_stn_logical_no(port))));
    fillValues(m_grid);
    return true;
}

void TF02_09::fillValues(StringGrid* grid) {
    for (int port = 1; port <= NO_OF_STNS() && port < grid->rowCount(); ++port) {
        const int forward = get_stn_precfw(port);
        grid->setCell(kForwardValueCol, port,
                      m_shown.fill(grid == m_grid, port, uint64_t(forward), forwardText(forward)));
    }
}

// Each row into its own port; a row that shows no station is never written. A row that shows
// what is stored keeps its forward, but the stored forward is checked as its text would be: one
// no text names (beyond the ports and groups, the station itself), a group that takes no
// forwards, or a destination a row above holds is refused on every Update. Two stations cannot
// forward to one destination: a changed row is refused when a row above it, or an untouched row
// below it, holds its destination; of two changed rows the first is written.
bool TF02_09::WriteDbImage() {
    std::vector<bool> kept(size_t(m_grid->rowCount()), false);
    QHash<int, int> untouchedBelow;
    for (int row = 1; row < m_grid->rowCount(); ++row)
        if (StationOfRow(m_grid, row) && untouched(m_grid, kForwardValueCol, row)) {
            kept[size_t(row)] = true;
            ++untouchedBelow[get_stn_precfw(row)];
        }
    QSet<int> above;
    for (int row = 1; row < m_grid->rowCount(); ++row) {
        const int port = StationOfRow(m_grid, row);
        if (!port) continue;
        if (!kept[size_t(row)]) {
            if (const int forward = writeRow(row, [&](int destination) {
                    return above.contains(destination) || untouchedBelow.value(destination) > 0;
                }))
                above.insert(forward);
            continue;
        }
        const int stored = get_stn_precfw(port);
        --untouchedBelow[stored];
        if (stored == 0) continue;
        const std::optional<int> named =
            forwardOf(forwardText(stored), NumberCellText(get_stn_logical_no(port)), port);
        if (!named || *named != stored || above.contains(stored))
            refuseCell(m_grid, kForwardValueCol, row, kForwardStationError);
        else if (!takesForwards(stored))
            refuseCell(m_grid, kForwardValueCol, row, QStringLiteral("Group Data error"));
        above.insert(stored);
    }
    // The rows left as they were show what is stored now, renumbered destinations included.
    for (int row = 1; row < m_grid->rowCount(); ++row)
        if (kept[size_t(row)]) {
            const int forward = get_stn_precfw(row);
            m_grid->setCell(kForwardValueCol, row,
                            m_shown.fill(true, row, uint64_t(forward), forwardText(forward)));
        }
    return true;
}

// Writes a changed row into its port; the forward written, 0 when none (an emptied row clears
// its forward and holds no destination).
int TF02_09::writeRow(int row, const std::function<bool(int)>& heldElsewhere) {
    const int port = row;
    const std::optional<int> forward =
        forwardOf(m_grid->cell(kForwardValueCol, row), m_grid->cell(0, row), port);
    if (!forward || (*forward && heldElsewhere(*forward))) {
        refuseCell(m_grid, kForwardValueCol, row, kForwardStationError);
        return 0;
    }
    if (!takesForwards(*forward)) {
        refuseCell(m_grid, kForwardValueCol, row, QStringLiteral("Group Data error"));
        return 0;
    }
    set_stn_precfw(port, uint16_t(*forward));
    return *forward;
}
