#pragma once

#include "shell/screenFrame.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class Edit;
class PageControl;
class QVBoxLayout;
class QWidget;
class StringGrid;

// The mark of a cell whose port is not a member.
inline const QString kNotMemberMark = QStringLiteral(" ");

// What one screen's matrix of ports by members (CO groups, page zones) looks like and edits.
struct MembershipDesign {
    int tabs = 1;           // grids the form holds; more than one sit on the tab sheets of a page
    int columns = 5;        // members per grid
    int firstMember = 1;    // the number the first grid's first column stands for
    int members = 5;        // members the edition has, from firstMember on; later tabs are hidden
    int spareColumns = 0;   // zero-width columns after the members, never read
    QString idHeading = {}; // the heading of the station-number column: "ID/GRP", "ID"
    std::function<QString(int member)> heading = {}; // a member column's heading
    std::function<QString(int tab)> tabCaption = {}; // a tab sheet's caption (tab from 0)
    QString memberCaption = {};                      // the tool's member edit: "Grp.", "Zone"
    std::vector<int> widths = {};                    // column widths from column 0
    // A port's membership of a member, and setting it.
    std::function<bool(int port, int member)> isMember = {};
    std::function<void(int port, int member, bool on)> setMember = {};
};

// The page-zone pair of the zone screens: zone n (from 1) is stored as zone number n - 1.
bool isPageZoneMember(int port, int zone);
void setPageZoneMember(int port, int zone, bool on);

// The membership grids of a screen: a row per port (row p = port p) with its station number in
// column 0 and " V" or " " in each member's cell, and on each grid a tool that checks or
// unchecks one member over a range of ports. Each row stands for the port Refresh filled it from,
// also where ports share a number or another window renumbered the port since; a row that showed
// no station number shows no record and takes no marks.
// Selecting a cell arms the toggle; the next double-click toggles the current cell once.
// Names as the forms give them: grids "StringGrid", "StringGrid1", ...; the tool of grid k (from
// 1) "f<k>" ("From"), "t<k>" ("To"), "g<k>" (the member), "chk<k>", "unchk<k>".
class MembershipGrids {
public:
    // The row FindRow gives when none holds the number.
    static constexpr int kNoRow = 99999;

    // Builds the grids and their tools into the form's body.
    MembershipGrids(QWidget* form, QVBoxLayout* body, MembershipDesign design);
    MembershipGrids(const MembershipGrids&) = delete;
    MembershipGrids& operator=(const MembershipGrids&) = delete;

    int tabCount() const { return int(m_tabs.size()); }
    StringGrid* grid(int tab) const { return m_tabs[size_t(tab)].grid; }
    PageControl* pages() const { return m_pages; }

    // Show: the headings, the column widths and only the tabs the edition's members fill.
    void showHeadings();
    // Empties the member columns of every grid.
    void clearMarks();
    // Refresh: every port's number and its marks.
    void refresh();
    // Update: each row's marks into its port (rows that showed no station are passed over); a cell
    // holding anything but " V" or " " leaves its bit.
    void write() const;
    // The first row of a tab's grid whose number is text; kNoRow when none.
    int findRow(int tab, const QString& text) const;

    // The grids' events.
    void selectCell() { m_armed = true; }
    void toggle(int tab);
    void showMember(int tab);
    // Check (on) or Uncheck of a tab: the member in its member edit, for the ports from the
    // station "From" names to the one "To" names, in port order.
    void mark(int tab, bool on);

private:
    struct Tab {
        StringGrid* grid;
        Edit* from;
        Edit* to;
        Edit* member;
    };
    int memberOf(int tab, int col) const;
    // A cell whose mark Update writes: a member the edition has, on a row that shows a station.
    bool isMemberCell(int tab, int col, int row) const;
    int shownTabs() const;

    MembershipDesign m_design;
    PageControl* m_pages = nullptr;
    std::vector<Tab> m_tabs;
    // Set by a cell's selection, spent by the double-click that toggles.
    bool m_armed = false;
};

// A screen whose fields are one membership matrix: Refresh and Update run over its grids, and
// Update refuses nothing.
class MembershipScreen : public ProgrammingScreen {
public:
    MembershipGrids& grids() { return *m_grids; }

protected:
    explicit MembershipScreen(ScreenDesign design);
    // Builds the grids into the body, under what the screen put there before.
    void makeGrids(MembershipDesign design);

    void fillFixed() override { m_grids->showHeadings(); }
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    std::unique_ptr<MembershipGrids> m_grids;
};
