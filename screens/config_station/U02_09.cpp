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

void TF02_09::fillValues(StringGrid* grid) const {
    for (int port = 1; port <= NO_OF_STNS() && port < grid->rowCount(); ++port) {
        const int forward = get_stn_precfw(port);
        const uint16_t code = IsGroupId(forward) ? GetGroupPilotNumberRaw(forward - NO_OF_STNS())
                                                 : get_stn_logical_no(forward);
        grid->setCell(kForwardValueCol, port, NumberCellText(code));
    }
}

bool TF02_09::WriteDbImage() {
    // Two stations cannot forward to one destination: a changed row is refused when a row above
    // it, or an untouched row below it, holds its value; of two changed rows the first is written.
    QHash<QString, int> untouchedBelow;
    for (int row = 1; row < m_grid->rowCount(); ++row)
        if (untouched(m_grid, kForwardValueCol, row))
            ++untouchedBelow[m_grid->cell(kForwardValueCol, row)];
    QSet<QString> above;
    for (int row = 1; row < m_grid->rowCount(); ++row) {
        const QString value = m_grid->cell(kForwardValueCol, row);
        // A row that shows what is stored keeps its forward, whatever it shows, but a forward
        // beyond the ports and groups is refused on every Update.
        if (untouched(m_grid, kForwardValueCol, row)) {
            --untouchedBelow[value];
            const int port = StationOfRow(m_grid, row);
            if (port && get_stn_precfw(port) > NO_OF_STNS() + NO_OF_STN_GRP())
                refuseCell(m_grid, kForwardValueCol, row, kForwardStationError);
        } else
            writeRow(row, above.contains(value) || untouchedBelow.value(value) > 0);
        above.insert(value);
    }
    return true;
}

// A row writes into its own port; a row that shows no station is never written.
void TF02_09::writeRow(int row, bool heldElsewhere) {
    const QString id = m_grid->cell(0, row);
    const int port = StationOfRow(m_grid, row);
    if (!port) return;
    const QString value = m_grid->cell(kForwardValueCol, row);
    const uint16_t code = text_to_number_code(value.toStdString());
    // A value too long to be a number, or the station's own number.
    if (value.size() > kLongestNumber || code == text_to_number_code(id.toStdString())) {
        refuseCell(m_grid, kForwardValueCol, row, kForwardStationError);
        return;
    }
    if (value.isEmpty()) {
        set_stn_precfw(port, 0);
        return;
    }
    if (heldElsewhere) {
        refuseCell(m_grid, kForwardValueCol, row, kForwardStationError);
        return;
    }
    if (const int station = StationPortOf(value)) {
        set_stn_precfw(port, uint16_t(station));
        return;
    }
    int group = 0;
    if (!FindGroupByPilot(code, &group)) {
        refuseCell(m_grid, kForwardValueCol, row, kForwardStationError);
        return;
    }
    // A pick-up group, or one without members, takes no forwarded calls.
    if (get_grp_hunt_type(group) == kGrpPickup ||
        !IsGroupKeyDefined(uint8_t(NO_OF_STNS() + group))) {
        refuseCell(m_grid, kForwardValueCol, row, QStringLiteral("Group Data error"));
        return;
    }
    set_stn_precfw(port, uint16_t(NO_OF_STNS() + group));
}
