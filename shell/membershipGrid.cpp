/*
 * Builds the tab pages that show, for each station row, one check-mark column per member of a
 * numbered set, read from and written back to the DB image through the design's isMember and
 * setMember. MembershipScreen owns one MembershipGrids, which makeGrids must create before
 * ReadDbImage or WriteDbImage runs, as both use m_grids. refresh fills every grid from the image,
 * the user edits marks by double click or by the Check and Uncheck range tool, and write copies
 * the marks back. Member m always sits on tab m / columns, column m % columns + 1, and a station's
 * row is its port number.
 */
#include "shell/membershipGrid.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/gridHeadings.h"
#include <QGridLayout>
#include <QVBoxLayout>

namespace {

// The text shown in column 0 of every tab for this port: its logical number as number_code_to_text
// renders it.
QString numberTextOf(int port) {
    return QString::fromStdString(number_code_to_text(get_stn_logical_no(port)));
}

} // namespace

// Zones are 1-based here and 0-based in the image's access bits, so zone 1 reads bit 0.
bool isPageZoneMember(int port, int zone) { return get_stn_page_zone_access(port, zone - 1) != 0; }

void setPageZoneMember(int port, int zone, bool on) {
    set_stn_page_zone_access(port, zone - 1, on);
}

// With one tab the grid and its range tool go straight into the form's body; with more, each tab
// gets its own page and column layout.
MembershipGrids::MembershipGrids(QWidget* form, QVBoxLayout* body, MembershipDesign design)
    : m_design(std::move(design)) {
    if (m_design.tabs > 1) {
        m_pages = new PageControl(form, QStringLiteral("PageControl1"));
        body->addWidget(m_pages, 1);
    }
    for (int tab = 0; tab < m_design.tabs; ++tab) {
        const QString k = QString::number(tab + 1);
        QWidget* sheet = form;
        QVBoxLayout* column = body;
        if (m_pages) {
            sheet = m_pages->addPage("TabSheet" + k, m_design.tabCaption(tab));
            column = new QVBoxLayout(sheet);
            column->setContentsMargins(2, 2, 2, 2);
        }
        // The first grid is named "StringGrid", later ones "StringGrid1", "StringGrid2" and so on;
        // spare columns follow the member columns and are hidden with width 0 by showHeadings.
        auto* grid = new StringGrid(sheet,
                                    tab == 0 ? QStringLiteral("StringGrid")
                                             : QStringLiteral("StringGrid") + QString::number(tab),
                                    m_design.columns + 1 + m_design.spareColumns, 2);
        grid->setDefaultRowHeight(18);
        column->addWidget(grid, 1);

        // The range tool: From, To and the member over their edits, then the two buttons.
        auto* tool = new Panel(sheet, "Panel_Range" + k);
        auto* row = new QGridLayout(tool);
        row->setContentsMargins(4, 2, 4, 2);
        row->setVerticalSpacing(0);
        const QString captions[] = {QStringLiteral("From"), QStringLiteral("To"),
                                    m_design.memberCaption};
        const QString names[] = {"f" + k, "t" + k, "g" + k};
        Edit* edits[3] = {};
        for (int i = 0; i < 3; ++i) {
            row->addWidget(
                new Label(tool, QStringLiteral("Label_%1_%2").arg(k).arg(i + 1), captions[i]), 0,
                i);
            edits[i] = new Edit(tool, names[i]);
            // From and To take up to four characters, the member number two; the member box is
            // read-only and filled only by showMember.
            edits[i]->setMaxLength(i < 2 ? 4 : 2);
            edits[i]->setFixedWidth(i < 2 ? 44 : 30);
            row->addWidget(edits[i], 1, i);
        }
        edits[2]->setReadOnly(true);
        auto* check = new Button(tool, "chk" + k, QStringLiteral("Check"));
        auto* uncheck = new Button(tool, "unchk" + k, QStringLiteral("Uncheck"));
        row->addWidget(check, 1, 3);
        row->addWidget(uncheck, 1, 4);
        row->setColumnStretch(5, 1);
        column->addWidget(tool);

        m_tabs.push_back({grid, edits[0], edits[1], edits[2]});
        grid->onSelectCell([this](int, int, bool&) { selectCell(); });
        grid->onDblClick([this, tab] { toggle(tab); });
        grid->onClick([this, tab] { showMember(tab); });
        check->onClick([this, tab] { mark(tab, true); });
        uncheck->onClick([this, tab] { mark(tab, false); });
    }
}

// Inverse of the layout in refresh: with firstMember 1 and 16 columns, tab 1 column 3 is member 1
// + 16 + 3 - 1 = 19.
int MembershipGrids::memberOf(int tab, int col) const {
    return m_design.firstMember + tab * m_design.columns + col - 1;
}

// Tabs needed to hold every member, rounded up: 20 members in 16 columns need 2 tabs, and tabs
// past that are hidden.
int MembershipGrids::shownTabs() const {
    return (m_design.members + m_design.columns - 1) / m_design.columns;
}

void MembershipGrids::showHeadings() {
    for (int tab = 0; tab < tabCount(); ++tab) {
        StringGrid* grid = m_tabs[size_t(tab)].grid;
        grid->setCell(0, 0, m_design.idHeading);
        for (int col = 1; col <= m_design.columns; ++col)
            grid->setCell(col, 0, m_design.heading(memberOf(tab, col)));
        for (size_t col = 0; col < m_design.widths.size(); ++col)
            grid->setColWidth(int(col), m_design.widths[col]);
        for (int spare = 1; spare <= m_design.spareColumns; ++spare)
            grid->setColWidth(m_design.columns + spare, 0);
        fitHeadingRow(grid);
        if (m_pages) m_pages->page(tab)->setTabVisible(tab < shownTabs());
    }
}

// Clears every cell but the heading row and the number column, spare columns included, so marks of
// a smaller station count never linger.
void MembershipGrids::clearMarks() {
    for (const Tab& tab : m_tabs)
        for (int row = 1; row < tab.grid->rowCount(); ++row)
            for (int col = 1; col < tab.grid->colCount(); ++col)
                tab.grid->setCell(col, row, QString());
}

void MembershipGrids::refresh() {
    clearMarks();
    for (const Tab& tab : m_tabs)
        tab.grid->setRowCount(NO_OF_STNS() + 1);
    // Each station's row index equals its port, and each tab repeats the number column so any tab
    // can be read alone.
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        const QString number = numberTextOf(port);
        for (const Tab& tab : m_tabs)
            tab.grid->setCell(0, port, number);
        for (int m = 0; m < m_design.members; ++m) {
            const bool member = m_design.isMember(port, m_design.firstMember + m);
            m_tabs[size_t(m / m_design.columns)].grid->setCell(
                m % m_design.columns + 1, port, member ? kMemberMark : kNotMemberMark);
        }
    }
}

// Rows are mapped to ports through the first grid alone, as every tab's column 0 is the same. A
// cell holding neither mark leaves the image's bit as it was.
void MembershipGrids::write() const {
    const StringGrid* first = m_tabs.front().grid;
    for (int row = 1; row <= NO_OF_STNS(); ++row) {
        const int port = StationOfRow(first, row);
        if (!port) continue;
        for (int m = 0; m < m_design.members; ++m) {
            const QString& text =
                m_tabs[size_t(m / m_design.columns)].grid->cell(m % m_design.columns + 1, row);
            if (text == kMemberMark)
                m_design.setMember(port, m_design.firstMember + m, true);
            else if (text == kNotMemberMark)
                m_design.setMember(port, m_design.firstMember + m, false);
        }
    }
}

int MembershipGrids::findRow(int tab, const QString& text) const {
    const StringGrid* grid = m_tabs[size_t(tab)].grid;
    // Bounded by the grid's rows and the station count, whichever ends first.
    for (int row = 1; row < grid->rowCount() && row <= NO_OF_STNS(); ++row)
        if (grid->cell(0, row) == text) return row;
    return kNoRow;
}

// The member check rejects columns of a last tab that the member count does not fill.
bool MembershipGrids::isMemberCell(int tab, int col, int row) const {
    return col >= 1 && col <= m_design.columns &&
           memberOf(tab, col) < m_design.firstMember + m_design.members &&
           StationOfRow(m_tabs[size_t(tab)].grid, row) != 0;
}

void MembershipGrids::toggle(int tab) {
    // Each arming allows one toggle: the flag is cleared at once so a repeated double click
    // changes nothing until it is set again.
    if (!m_armed) return;
    m_armed = false;
    StringGrid* grid = m_tabs[size_t(tab)].grid;
    // Only a member of the edition on a row that shows a station has a bit to keep the mark.
    if (!isMemberCell(tab, grid->col(), grid->row())) return;
    const QString& text = grid->cell(grid->col(), grid->row());
    grid->setCell(grid->col(), grid->row(), text == kMemberMark ? kNotMemberMark : kMemberMark);
}

void MembershipGrids::showMember(int tab) {
    const Tab& t = m_tabs[size_t(tab)];
    t.member->setText(QString::number(memberOf(tab, t.grid->col())));
}

void MembershipGrids::mark(int tab, bool on) {
    const Tab& t = m_tabs[size_t(tab)];
    // No member chosen, or one this grid does not show, marks nothing.
    const std::optional<int> member = DecimalValue(t.member->text());
    if (!member) return;
    const int col = *member - memberOf(tab, 0);
    const int start = StationPortOf(t.from->text());
    const int end = StationPortOf(t.to->text());
    // StationPortOf gives 0 for text that names no station, and a From above To leaves the loop
    // empty.
    if (!start || !end) return;
    // A range of ports, not of numbers: each port's own row, where it shows the station.
    for (int port = start; port <= end; ++port)
        if (isMemberCell(tab, col, port))
            t.grid->setCell(col, port, on ? kMemberMark : kNotMemberMark);
}

MembershipScreen::MembershipScreen(ScreenDesign design) : ProgrammingScreen(std::move(design)) {}

// Must run before ReadDbImage or WriteDbImage, which call through m_grids.
void MembershipScreen::makeGrids(MembershipDesign design) {
    m_grids = std::make_unique<MembershipGrids>(this, body(), std::move(design));
}

bool MembershipScreen::ReadDbImage() {
    m_grids->refresh();
    return true;
}

bool MembershipScreen::WriteDbImage() {
    m_grids->write();
    return true;
}
