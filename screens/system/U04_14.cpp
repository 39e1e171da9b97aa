/*
 * Builds the System Time & Date Setting window: a date group with a month drop-down, a year edit
 * driven by an up-down control and a month calendar, beside a time group with hour and minute spin
 * edits. None of the controls is bound to a record field. Per the class, Refresh reads nothing and
 * Update writes nothing, so the controls only hold what the user enters.
 */
#include "screens/system/U04_14.h"

#include "platform/controls.h"
#include "platform/menus.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TF04_14::TF04_14()
    : ProgrammingScreen({.formName = QStringLiteral("F04_14"),
                         .caption = QStringLiteral("System Time & Date Setting"),
                         .pgmText = {},
                         .style = WorkerStyle::StopAtFirstRefusal,
                         .fixedSize = QSize(420, 320),
                         .border = Form::Sizeable,
                         .paintTagged = false,
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel3"), QString());
    // Update has no action of its own.
    updateButton()->onClick([] {});
    // Stretch factors 3 and 1 give the date group three times the time group's share of the row's
    // spare width.
    auto* groups = new QHBoxLayout;
    body()->addLayout(groups, 1);

    auto* date = new GroupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("  Date   "));
    groups->addWidget(date, 3);
    auto* dateLayout = new QGridLayout(date);
    auto* month = new ComboBox(date, QStringLiteral("ComboBox_month"), ComboBox::DropDownList);
    QStringList months;
    // Item index 0 is month 1, so the index is always one less than the month number.
    for (int m = 1; m <= 12; ++m)
        months << QString::number(m) + QString::fromUtf8("월");
    month->setItems(months);
    dateLayout->addWidget(month, 0, 0);
    auto* year = new Edit(date, QStringLiteral("Edit_Year"));
    auto* upDown = new UpDown(date, QStringLiteral("UpDown1"));
    // The edit's starting text "1,800" matches the up-down's starting position, 1800, written with
    // a thousands separator.
    upDown->setLimits(1800, 2500);
    upDown->setPosition(1800);
    upDown->setAssociate(year);
    year->setText(QStringLiteral("1,800"));
    auto* yearRow = new QHBoxLayout;
    // Zero spacing keeps the up-down against the year edit.
    yearRow->setSpacing(0);
    yearRow->addWidget(year);
    yearRow->addWidget(upDown);
    dateLayout->addLayout(yearRow, 0, 1);
    // The calendar takes row 1 across both columns, under the month and year.
    dateLayout->addWidget(new MonthCalendar(date, QStringLiteral("MonthCalendar1")), 1, 0, 1, 2);

    auto* time = new GroupBox(this, QStringLiteral("GroupBox2"), QStringLiteral("  Time   "));
    groups->addWidget(time, 1);
    auto* timeLayout = new QGridLayout(time);
    // Each entry uses two grid rows: the caption and spin edit on one, and the range label under
    // the spin on the next.
    const struct {
        const char* name;
        const char* caption;
        const char* range;
        int max;
    } spins[] = {{"CSpinEdit_Hour", "Hour", "00 - 23", 23},
                 {"CSpinEdit_Minute", "Minute", "00 - 59", 59}};
    int row = 0;
    for (const auto& s : spins) {
        timeLayout->addWidget(new Label(time, QStringLiteral("Label_%1").arg(s.caption), s.caption),
                              row, 0);
        auto* spin = new SpinEdit(time, QString::fromLatin1(s.name));
        spin->setLimits(0, s.max);
        timeLayout->addWidget(spin, row, 1);
        timeLayout->addWidget(
            new Label(time, QStringLiteral("Label_%1Range").arg(s.caption), s.range), row + 1, 1);
        row += 2;
    }
    // After two entries the row is 4, so this empty stretching row keeps the spins at the top of
    // the group.
    timeLayout->setRowStretch(row, 1);
    // Tied to no field, the date and time controls take input though no Refresh shows a record.
    worksBeforeRefresh(date);
    worksBeforeRefresh(time);
}
