#include "screens/groups_routing/U07_01.h"

#include "dbimage/systemRecord.h"
#include "dbimage/valueLists.h"
#include "platform/controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr int kAccessModeList = 2;
constexpr int kDayZoneList = 3;
constexpr int kLcrZones = 3;
constexpr uint8_t kLcrHourNotSet = 255;

const char* const kWeekdays[] = {"  Monday", "  Tuesday",  "  Wednesday", "  Thursday",
                                 "  Friday", "  Saturday", "  Sunday"};

// The named rows of a value list, in row order.
QStringList namedRows(int list) {
    QStringList names;
    for (const ValueListRow& row : ValueList(list))
        if (!row.label.empty()) names << QString::fromStdString(std::string(row.label));
    return names;
}

QString rowName(int list, int code) {
    const int row = FindValueListRow(list, uint8_t(code));
    return row < 0 ? QString() : QString::fromStdString(std::string(ValueList(list)[row].label));
}

QString hourText(uint8_t hour) {
    return hour == kLcrHourNotSet ? QString() : QString::number(hour);
}

// A captioned panel whose controls, made on it, stand in a row at its right.
Panel* rowPanel(QWidget* parent, QLayout* layout, const QString& name, const QString& caption,
                int height = 24) {
    auto* panel = new Panel(parent, name, caption);
    panel->setAlignment(Qt::AlignLeft);
    panel->setFixedHeight(height);
    layout->addWidget(panel);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 1, 2, 1);
    row->addStretch(1);
    return panel;
}

void addToRow(Panel* panel, QWidget* control) { panel->layout()->addWidget(control); }

} // namespace

TF07_01::TF07_01()
    : ProgrammingScreen({.formName = QStringLiteral("F07_01"),
                         .caption = QStringLiteral("Least Cost Routing Control Attribute"),
                         .pgmText = QStringLiteral("(PGM220)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(384, 476),
                         .helpButton = true,
                         .helpHidden = true,
                         .refusalTakesFocus = false,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .updateName = QStringLiteral("UpdateBtn"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("Least Cost Routing Control Attribute (PGM220)"));
    auto* page = add<Panel>(body(), QStringLiteral("Panel2"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(1);

    // The access mode's box under its caption, the panel's width, so that the longest mode
    // shows whole.
    auto* mode = new Panel(page, QStringLiteral("Panel3"), QStringLiteral(" LCR Access Mode"));
    mode->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(mode);
    auto* modeRow = new QVBoxLayout(mode);
    modeRow->setContentsMargins(2, 16, 2, 1);
    m_accessMode = new ComboBox(mode, QStringLiteral("ComboBox_sysLcrAccessMode"));
    m_accessMode->setItems(namedRows(kAccessModeList));
    modeRow->addWidget(m_accessMode);

    auto* days = new Panel(page, QStringLiteral("Panel4"), QStringLiteral("  Day Zone "));
    days->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(days);
    // The weekdays in two columns, Monday to Thursday and Friday to Sunday, so that the time zones
    // find room below them.
    auto* dayColumns = new QGridLayout(days);
    dayColumns->setContentsMargins(2, 16, 2, 2);
    dayColumns->setSpacing(0);
    for (int d = 0; d < 7; ++d) {
        auto* dayRow = new QVBoxLayout;
        dayColumns->addLayout(dayRow, d % 4, d / 4);
        Panel* row = rowPanel(days, dayRow, QStringLiteral("Panel_Day%1").arg(d + 1),
                              QString::fromLatin1(kWeekdays[d]), 22);
        m_dayZones[d] = new ComboBox(row, QStringLiteral("ComboBox_sysLcrDayZone_%1").arg(d + 1));
        m_dayZones[d]->setItems(namedRows(kDayZoneList));
        m_dayZones[d]->setFixedWidth(80);
        addToRow(row, m_dayZones[d]);
    }

    for (int z = 0; z < kLcrZones; ++z) {
        auto* zone = new Panel(page, QStringLiteral("Panel_Zone%1").arg(z + 1),
                               QStringLiteral("  Time Zone %1").arg(z + 1));
        zone->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        column->addWidget(zone);
        auto* periods = new QVBoxLayout(zone);
        periods->setContentsMargins(2, 16, 2, 1);
        periods->setSpacing(0);
        for (int p = 0; p < kLcrZones; ++p) {
            const QString digits = QStringLiteral("%1%2").arg(p + 1).arg(z + 1);
            Panel* row = rowPanel(zone, periods, QStringLiteral("Panel_Period") + digits,
                                  QStringLiteral("  Time of Day Zone %1").arg(p + 1), 22);
            auto* start = new Edit(row, QStringLiteral("Edit_sysLcrTimeZoneStart_") + digits);
            auto* end = new Edit(row, QStringLiteral("sysLcrTimeZoneEnd_") + digits);
            for (Edit* edit : {start, end})
                edit->setFixedWidth(32);
            addToRow(row, start);
            addToRow(row, new Label(row, QStringLiteral("Label_To") + digits, QStringLiteral("-")));
            addToRow(row, end);
            addToRow(row, new Label(row, QStringLiteral("Label_Range") + digits,
                                    QStringLiteral("0-23 / 0-24")));
        }
    }
    column->addStretch(1);

    // The hour edits are known by names built from their period and zone.
    for (int p = 0; p < kLcrZones; ++p)
        for (int z = 0; z < kLcrZones; ++z) {
            const QString digits = QStringLiteral("%1%2").arg(p + 1).arg(z + 1);
            m_start[p][z] = component<Edit>(QStringLiteral("Edit_sysLcrTimeZoneStart_") + digits);
            m_end[p][z] = component<Edit>(QStringLiteral("sysLcrTimeZoneEnd_") + digits);
            keepUntouched(m_start[p][z],
                          [p, z] { return hourText(get_sys_lcr_time_zone_start(z, p)); });
            keepUntouched(m_end[p][z],
                          [p, z] { return hourText(get_sys_lcr_time_zone_end(z, p)); });
        }
}

bool TF07_01::ReadDbImage() {
    // An access mode without a name (3 to 16, or none of the list) shows an empty box.
    m_accessMode->setText(rowName(kAccessModeList, get_sys_lcr_access_mode()));
    // A weekday whose stored zone is none of the three is neither read nor written: its box
    // shows nothing and takes no input.
    for (int d = 0; d < 7; ++d) {
        const uint8_t zone = get_sys_lcr_day_zone(d);
        m_dayZones[d]->setEnabled(zone < kLcrZones);
        m_dayZones[d]->setText(zone < kLcrZones ? rowName(kDayZoneList, zone) : QString());
    }
    for (int p = 0; p < kLcrZones; ++p)
        for (int z = 0; z < kLcrZones; ++z) {
            m_start[p][z]->setText(hourText(get_sys_lcr_time_zone_start(z, p)));
            m_end[p][z]->setText(hourText(get_sys_lcr_time_zone_end(z, p)));
        }
    return true;
}

bool TF07_01::WriteDbImage() {
    writeAccessMode();
    for (int d = 0; d < 7; ++d)
        writeDayZone(d);
    for (int p = 0; p < kLcrZones; ++p)
        for (int z = 0; z < kLcrZones; ++z)
            writePeriod(p, z);
    return true;
}

// An empty box leaves the stored mode and shows it again; a text that names no mode is refused,
// and so is a stored mode without a name (shown empty) until the user chooses one.
void TF07_01::writeAccessMode() {
    const QString text = m_accessMode->text();
    const QString storedName = rowName(kAccessModeList, get_sys_lcr_access_mode());
    if (text.isEmpty() && !storedName.isEmpty()) {
        m_accessMode->setText(storedName);
        return;
    }
    // An empty text would find the list's first spare row.
    const uint8_t code =
        text.isEmpty() ? uint8_t(255) : FindValueListCode(kAccessModeList, text.toStdString());
    if (code == 255) {
        refuse(m_accessMode, QString());
        return;
    }
    set_sys_lcr_access_mode(code);
}

// Only a weekday stored with one of the three zones is written; an empty box leaves it and shows
// it again.
void TF07_01::writeDayZone(int day) {
    const uint8_t stored = get_sys_lcr_day_zone(day);
    if (stored >= kLcrZones) return;
    const QString text = m_dayZones[day]->text();
    if (text.isEmpty()) {
        m_dayZones[day]->setText(rowName(kDayZoneList, stored));
        return;
    }
    const uint8_t zone = FindValueListCode(kDayZoneList, text.toStdString());
    if (zone >= kLcrZones) {
        refuse(m_dayZones[day], QStringLiteral("Day Zone range error"));
        return;
    }
    set_sys_lcr_day_zone(day, zone);
}

// A pair with both hours empty is stored as not set; one hour without the other is refused, as is
// an hour out of range, and leaves the stored pair. An hour the user emptied empties its pair
// where the other shows what is stored: so a stored half pair, or an hour out of range, is
// cleared from the field its refusal names.
void TF07_01::writePeriod(int period, int zone) {
    Edit* startEdit = m_start[period][zone];
    Edit* endEdit = m_end[period][zone];
    if ((userEmptied(startEdit) && untouched(endEdit, endEdit->text())) ||
        (userEmptied(endEdit) && untouched(startEdit, startEdit->text()))) {
        startEdit->setText({});
        endEdit->setText({});
    }
    auto hourOf = [this](Edit* edit, int max, const char* error, bool& refused) {
        std::optional<int> hour;
        if (edit->text().isEmpty()) return hour;
        hour = DecimalValue(edit->text());
        if (!hour || *hour > max) {
            refuse(edit, QString::fromLatin1(error));
            refused = true;
            hour.reset();
        }
        return hour;
    };
    bool refused = false;
    const std::optional<int> start = hourOf(startEdit, 23, "Start time range error", refused);
    const std::optional<int> end = hourOf(endEdit, 24, "End time range error", refused);
    if (refused) return;
    if (start && !end) return refuse(endEdit, QStringLiteral("End time range error"));
    if (end && !start) return refuse(startEdit, QStringLiteral("Start time range error"));
    if (start && end)
        set_sys_lcr_time_zone(zone, period, uint8_t(*start), uint8_t(*end));
    else
        set_sys_lcr_time_zone(zone, period, kLcrHourNotSet, kLcrHourNotSet);
    // The hours as stored: "08" shows 8.
    startEdit->setText(hourText(get_sys_lcr_time_zone_start(zone, period)));
    endEdit->setText(hourText(get_sys_lcr_time_zone_end(zone, period)));
}
