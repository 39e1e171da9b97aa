/*
 * Lists the stations that belong to one NOVX alarm zone, and offers an update tool that sets a
 * station's zone memberships. The zone combo box keys the screen; changing it refreshes, and
 * ReadDbImage rebuilds the grid by scanning every station port for access to that zone. The tool
 * is opened from the grid's popup menu. Get loads one station's zones into a check list, and only
 * then can Update write those ticks, to that station or to a run of stations, through
 * WriteAlarmZones. Each write is followed by a refresh so the grid shows the new memberships.
 */
#include "screens/net_gain_hotel_ip/U13_385.h"

#include "dbimage/buildProfile.h"
#include "dbimage/dbReporter.h"
#include "dbimage/ipPhone.h"
#include "dbimage/stationRecord.h"
#include "dbimage/stationWorkTable.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "shell/fieldRows.h"
#include "shell/messageLog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// One zone per gateway.
int zoneCount() { return activeProfile().noOfRsgm; }

} // namespace

// Builds the title row with the zone box, the member grid with its popup menu, and the hidden
// update tool, then registers the zone box as the screen's key.
TF13_385::TF13_385()
    : ProgrammingScreen({.formName = QStringLiteral("F13_385"),
                         .caption = QStringLiteral("NOVX Alarm Zone Assignment"),
                         .pgmText = QStringLiteral("(PGM385)"),
                         .fixedSize = QSize(355, 382),
                         .ignoresOldDb = true}) {
    // This screen writes through its update tool only.
    updateButton()->setVisible(false);
    auto* title = addTitlePanel(body(), QStringLiteral("Panel5"),
                                QStringLiteral("        NOVX Alarm Zone Assignment(PGM385)"));
    title->setFixedHeight(26);
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(2, 1, 2, 1);
    titleRow->addStretch(1);
    titleRow->addWidget(
        add<Label>(nullptr, QStringLiteral("Label7"), QStringLiteral("Alarm Zone")));
    // The zone box is both the key and a trigger: its change handler below refreshes the grid for
    // the newly chosen zone.
    m_zone = add<ComboBox>(titleRow, QStringLiteral("CP_cmb_Zone"), ComboBox::DropDown);
    m_zone->setFixedWidth(60);
    // The long title stands above the zone's label and box.
    putCaptionAbove(title);
    m_zone->onChange([this] { CP_cmb_ZoneChange(); });

    auto* columns = new QHBoxLayout;
    body()->addLayout(columns, 1);
    // A single fixed column of station numbers; ReadDbImage grows the row count one member at a
    // time.
    m_members = add<StringGrid>(columns, QStringLiteral("CP_grid_1"), 1, 1);
    m_members->setFixed(0, 0);
    m_members->setFixedWidth(90);
    // The update tool is reached only through this popup menu on the grid.
    auto* popup = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    popup->addItem(QStringLiteral("UpdateTool1"), QStringLiteral("Update Tool"))->onClick([this] {
        UpdateTool1Click();
    });
    m_members->setPopupMenu(popup);

    // The update tool.
    m_tool = add<Panel>(columns, QStringLiteral("CP_pnl_uptool1"));
    auto* tool = new QVBoxLayout(m_tool);
    tool->setContentsMargins(2, 2, 2, 2);
    auto* toolTitle = new Panel(m_tool, QStringLiteral("Panel1"), QStringLiteral("Update Tool"));
    toolTitle->setFixedHeight(20);
    tool->addWidget(toolTitle);
    tool->addWidget(new Label(m_tool, QStringLiteral("CP_lbl_2"), QStringLiteral("Alarm Zone")));
    m_zones = new CheckListBox(m_tool, QStringLiteral("CP_chl_Page"));
    tool->addWidget(m_zones, 1);
    // Makes a tool button whose click calls the given member function, so each handler is named
    // where its button is laid out.
    const auto button = [this](const char* name, const char* caption, void (TF13_385::*click)()) {
        auto* b = new Button(m_tool, QString::fromLatin1(name), QString::fromLatin1(caption));
        b->onClick([this, click] { (this->*click)(); });
        return b;
    };
    const auto stationEdit = [this](const char* name) {
        auto* edit = new Edit(m_tool, QString::fromLatin1(name));
        edit->setFixedWidth(44);
        return edit;
    };
    auto* one = new QHBoxLayout;
    tool->addLayout(one);
    one->addWidget(new Label(m_tool, QStringLiteral("Label1"), QStringLiteral("Station ")));
    m_station = stationEdit("CP_edt_sta");
    one->addWidget(m_station);
    auto* get = button("CP_btn_1", "Get", &TF13_385::CP_btn_1Click);
    one->addWidget(get);
    auto* oneUpdate = button("CP_btn_oneupdate", "Update", &TF13_385::CP_btn_oneupdateClick);
    one->addWidget(oneUpdate);
    auto* range = new QHBoxLayout;
    tool->addLayout(range);
    range->addWidget(new Label(m_tool, QStringLiteral("Label2"), QStringLiteral("Station ")));
    m_start = stationEdit("CP_edt_start");
    range->addWidget(m_start);
    m_end = stationEdit("CP_edt_end");
    range->addWidget(m_end);
    auto* rangeUpdate = button("CP_btn_rangeupdate", "Update", &TF13_385::CP_btn_rangeupdateClick);
    range->addWidget(rangeUpdate);
    tool->addWidget(button("Button3", "Close", &TF13_385::Button3Click));
    // Hidden until "Update Tool" is chosen; Close hides it again.
    m_tool->setVisible(false);
    // Where the edition's layout has no alarm map the tool neither fetches nor writes zones.
    if (!isPresent(iphNovxAlarmAccess))
        for (QWidget* control :
             std::initializer_list<QWidget*>{get, m_zones, oneUpdate, rangeUpdate})
            control->setEnabled(false);
    // The key is the zone box read as a number from 1 to zoneCount(); with four gateways, "3" keys
    // zone 3 and "5" names no zone.
    keyedBy([this] { return numberKey(m_zone->text(), 1, zoneCount()); },
            KeyReport::inBox(QStringLiteral("Alarm Zone error")), m_zone,
            KeyReport::inBox(QStringLiteral("Input Alarm Zone")));
    onCreate([this] { FormCreate(); });
}

// Offers zones 1 to zoneCount(), so four gateways give the items 1 to 4, and starts the screen on
// zone 1.
void TF13_385::FormCreate() {
    QStringList zones;
    for (int z = 1; z <= zoneCount(); ++z)
        zones << QString::number(z);
    m_zone->setItems(zones);
    m_zone->setText(QStringLiteral("1"));
}

// Re-runs the frame's refresh for the zone just chosen.
void TF13_385::CP_cmb_ZoneChange() { RefreshBtnClick(); }
void TF13_385::UpdateTool1Click() { m_tool->setVisible(true); }
void TF13_385::Button3Click() { m_tool->setVisible(false); }

bool TF13_385::ReadDbImage() {
    // A text that names no zone shows no zone's members.
    m_members->setRowCount(1);
    m_members->setCell(0, 0, {});
    // The frame reports a key that names no zone.
    const std::optional<int> zone = numberKey(m_zone->text(), 1, zoneCount());
    // The grid is left as the single cleared row.
    if (!zone) return false;
    int rows = 0;
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        if (!get_iph_novx_alarm_access(port, *zone)) continue;
        // A station without a number is never listed.
        const QString number = NumberCellText(get_stn_logical_no(port));
        if (number.isEmpty()) continue;
        // The grid is grown before the cell is set so the row exists; with two members, rows goes
        // 0 to 1 to 2 and the grid ends with two rows.
        m_members->setRowCount(std::max(1, rows + 1));
        m_members->setCell(0, rows++, number);
    }
    // When no station qualified, rows is 0 and the grid keeps its one cleared row rather than
    // none.
    m_members->setRowCount(std::max(1, rows));
    return true;
}

// The port a station box names; "Station Error" when none.
int TF13_385::stationPort(Edit* edit) {
    // A zero port means the box named no station, which every caller treats as a stop.
    const int port = StationPortOf(edit->text());
    if (!port) dialogs().messageBox(QStringLiteral("Station Error"));
    return port;
}

void TF13_385::CP_btn_1Click() {
    const int port = stationPort(m_station);
    if (!port) return;
    // Rebuilding the list from empty makes item z-1 stand for zone z and show only this station's
    // access.
    m_zones->clearItems();
    for (int z = 1; z <= zoneCount(); ++z) {
        m_zones->addItem(QStringLiteral("Alarm zone %1").arg(z));
        m_zones->setChecked(z - 1, get_iph_novx_alarm_access(port, z));
    }
}

void TF13_385::CP_btn_oneupdateClick() {
    const int port = stationPort(m_station);
    if (!port) return;
    // A run of one: the same port as both its first and its last.
    WriteAlarmZones(port, port);
    // Redraws the grid so it reflects the zones just written.
    RefreshBtnClick();
}

// A run whose end lies below its start names no station.
void TF13_385::CP_btn_rangeupdateClick() {
    const int start = stationPort(m_start);
    if (!start) return;
    const int end = stationPort(m_end);
    if (!end) return;
    // Each box is checked in order, so a bad start reports once and the end is never read.
    if (end < start) {
        dialogs().messageBox(QStringLiteral("Station Error"));
        return;
    }
    WriteAlarmZones(start, end);
    RefreshBtnClick();
}

// Item j of the list stands for zone j+1. With three items ticked as on, off, on, each port of the
// run gains zones 1 and 3 and loses zone 2, because every listed zone is written whether ticked or
// not.
void TF13_385::WriteAlarmZones(int first, int last) {
    // Nothing fetched with "Get": nothing to write.
    if (m_zones->itemCount() == 0) {
        logScreen(LogError, kUpdateFail);
        return;
    }
    for (int p = first; p <= last; ++p) {
        // Each number in the run is looked up through GetStationRef, and the zones are set on the
        // port it returns.
        const int port = GetStationRef(p).port;
        for (int j = 0; j < m_zones->itemCount(); ++j)
            set_iph_novx_alarm_access(port, j + 1, m_zones->checked(j));
    }
    logScreen(LogInfo, kUpdateOk);
}
