/*
 * Shows and writes the ring-mode times of one weekly table, picked in the index combo: index 0 is
 * the main attendant's table and any higher index a group's. FormCreate fills the combo; until an
 * item is chosen, reading and writing both return false. ReadDbImage fetches each day's fields
 * through kGetters into edits found by day and field. WriteDbImage checks those edits in the same
 * order and stores them through kSetters. Captions, edits, getters and setters line up by field
 * index, and the edition sets how many fields a day has.
 */
#include "screens/groups_routing/U07_13.h"

#include "dbimage/buildProfile.h"
#include "dbimage/extensionTables.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr int kDays = 7;
// Stored value for a time that is not set: reading shows it as an empty edit, and an emptied edit
// writes it back.
constexpr uint16_t kWeeklyTimeNotSet = 0xFFFF;
constexpr int kMainTable = 1;  // accessor kind of the main attendant's table
constexpr int kGroupTable = 2; // accessor kind of a group's table

const char* const kDayCaptions[kDays] = {"    Monday",    "    Tuesday",    "  Wednesday",
                                         "    Thursday ", "       Friday ", "     Saturday",
                                         "      Sunday"};
// Ordered like kGetters and kSetters, so caption k labels the time those tables read and write at
// index k; the two lunch captions are only used when fieldsPerDay() is 5.
const char* const kFieldCaptions[] = {"  Day Ring mode Start time", "  Night Ring mode Start time",
                                      "  Weekend Ring mode Start time",
                                      "  Lunch Ring mode Start time", "  Lunch Ring mode End time"};

using TimeGetter = uint16_t (*)(int kind, int g, int d);
using TimeSetter = void (*)(int kind, int g, int d, uint16_t t);
// Index k is field k of a day; with fieldsPerDay() at 3, only the first three entries are reached.
const TimeGetter kGetters[] = {get_tbl_weekly_day_start, get_tbl_weekly_night_start,
                               get_tbl_weekly_weekend_start, get_tbl_weekly_lunch_start,
                               get_tbl_weekly_lunch_end};
const TimeSetter kSetters[] = {set_tbl_weekly_day_start, set_tbl_weekly_night_start,
                               set_tbl_weekly_weekend_start, set_tbl_weekly_lunch_start,
                               set_tbl_weekly_lunch_end};

// The older KAZU edition has no lunch times.
int fieldsPerDay() { return activeEdition() == Edition::OKAZU ? 3 : 5; }
// The attendant groups with a table of their own.
const PerEdition<int> kGroupTables{{15, 15, 5, 5, 5}};

} // namespace

TF07_13::TF07_13()
    : ProgrammingScreen({.formName = QStringLiteral("F07_13"),
                         .caption = QStringLiteral("Weekly Time Table"),
                         .pgmText = QStringLiteral("(PGM233)"),
                         .style = WorkerStyle::StopAtFirstRefusal,
                         .fixedSize = QSize(595, activeEdition() == Edition::OKAZU ? 460 : 650),
                         .helpButton = true,
                         .helpHidden = true,
                         .refusalTakesFocus = false,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("Weekly Time Table (PGM233)"));
    m_table = new ComboBox(this, QStringLiteral("ComboBox_Grp"), ComboBox::DropDownList);
    m_table->setFixedWidth(60);
    // The item index of this combo is also the table number passed to the accessors.
    addFieldRow(body(), QStringLiteral("Panel_Grp"), QStringLiteral("Table Index"), {m_table});

    // The days two by two, each a title and one captioned edit per time, in rows close enough to
    // fit in the window; the comment fills the place beside Sunday.
    auto* days = new QGridLayout;
    days->setSpacing(2);
    body()->addLayout(days, 1);
    for (int d = 0; d < kDays; ++d) {
        auto* day = new QVBoxLayout;
        day->setSpacing(0);
        auto* title = add<Panel>(nullptr, QStringLiteral("Panel_Day%1").arg(d),
                                 QString::fromLatin1(kDayCaptions[d]));
        title->setFixedHeight(20);
        day->addWidget(title);
        for (int k = 0; k < fieldsPerDay(); ++k) {
            // The name carries day then field, and timeEdit looks edits up by this same pattern,
            // so the two must change together.
            auto* edit = new Edit(this, QStringLiteral("Edit_%1%2").arg(d).arg(k));
            edit->setFixedSize(60, 19);
            addFieldRow(day, QStringLiteral("Panel_%1%2").arg(d).arg(k),
                        QString::fromLatin1(kFieldCaptions[k]), {edit})
                ->setFixedHeight(21);
        }
        day->addStretch(1);
        // Two days per row: Saturday (d 5) sits at row 2, column 1, and Sunday (d 6) at row 3,
        // column 0.
        days->addLayout(day, d / 2, d % 2);
    }
    auto* comment = new QVBoxLayout;
    comment->addWidget(add<Label>(nullptr, QStringLiteral("Label1"), QStringLiteral("Comment")));
    auto* memo = add<Memo>(comment, QStringLiteral("Memo1"));
    memo->setLines(activeEdition() == Edition::OKAZU
                       ? QStringList{"Must be 4 Digits (HHMM)", "0000 - 2359"}
                       : QStringList{"Must be 4 Digits ", "(HHMM)", "0000 - 2359"});
    memo->setEnabled(false);
    // kDays / 2 is row 3, so the comment takes column 1 beside Sunday.
    days->addLayout(comment, kDays / 2, 1);

    m_table->onChange([this] { ComboBox_GrpChange(); });
    keyedBy([this] { return itemKey(m_table); },
            KeyReport::inBox(QStringLiteral("Input Current Table Index")), m_table);
    onCreate([this] { FormCreate(); });
}

void TF07_13::FormCreate() {
    QStringList indexes;
    // Items run from 0 up to and including the group count, so an edition with 15 group tables
    // gets 16 items, "0" to "15".
    for (int i = 0; i <= kGroupTables(); ++i)
        indexes << QString::number(i);
    m_table->setItems(indexes);
}

Edit* TF07_13::timeEdit(int day, int field) const {
    return component<Edit>(QStringLiteral("Edit_%1%2").arg(day).arg(field));
}

bool TF07_13::ReadDbImage() {
    // The frame reports no table chosen.
    const int table = m_table->itemIndex();
    if (table < 0) return false;
    // Table 0 is read with the main kind and group index 0; any other index is read with the group
    // kind and that index.
    const int kind = table >= 1 ? kGroupTable : kMainTable;
    for (int d = 0; d < kDays; ++d)
        for (int k = 0; k < fieldsPerDay(); ++k) {
            const uint16_t time = kGetters[k](kind, table, d);
            // Times are stored as the decimal number HHMM, so a stored 930 shows as "0930".
            timeEdit(d, k)->setText(time == kWeeklyTimeNotSet
                                        ? QString()
                                        : QStringLiteral("%1").arg(time, 4, 10, QLatin1Char('0')));
        }
    return true;
}

// Day by day, each day's times in order; the first refused time ends the Update with the times
// before it written.
bool TF07_13::WriteDbImage() {
    const int table = m_table->itemIndex();
    if (table < 0) return false;
    const int kind = table >= 1 ? kGroupTable : kMainTable;
    for (int d = 0; d < kDays; ++d)
        for (int k = 0; k < fieldsPerDay(); ++k) {
            const QString text = timeEdit(d, k)->text();
            // An empty edit needs no checks and marks the time as not set.
            if (text.isEmpty()) {
                kSetters[k](kind, table, d, kWeeklyTimeNotSet);
                continue;
            }
            // The length is checked before the digits, so "930" is refused here even though it
            // would parse.
            if (text.size() != 4) {
                refuse(timeEdit(d, k), QStringLiteral("Data Length error"));
                return false;
            }
            const std::optional<int> hhmm = DecimalValue(text);
            if (!hhmm) {
                refuse(timeEdit(d, k), QStringLiteral("Digit error"));
                return false;
            }
            // 2360 is refused because its minutes are 60, and 2400 because its hour is 24.
            if (*hhmm / 100 > 23 || *hhmm % 100 > 59) {
                refuse(timeEdit(d, k), QStringLiteral("Data range error"));
                return false;
            }
            // "0830" is stored as the number 830, which is why ReadDbImage pads it back to four
            // digits.
            kSetters[k](kind, table, d, uint16_t(*hhmm));
        }
    return true;
}
