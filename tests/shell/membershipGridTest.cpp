// The membership grids on a small example screen: members numbered from an offset over tabs of
// two, a tab the edition's members do not reach, a spare column, and a store of its own, so the
// grids' rules are seen apart from any record.
#include "shell/membershipGrid.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/mainForm.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/userActions.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// Members 3..7 over tabs of two: tab 1 holds 3 and 4, tab 2 5 and 6, tab 3 7 and a column the
// edition lacks; tab 4 stays hidden.
std::set<std::pair<int, int>> g_members; // (port, member)

class TF99_05 : public MembershipScreen {
public:
    explicit TF99_05(const QString& name = QStringLiteral("F99_05"))
        : MembershipScreen({.formName = name,
                            .caption = QStringLiteral("Sample Access"),
                            .pgmText = QStringLiteral("(PGM999)"),
                            .fixedSize = {}}) {
        makeGrids({.tabs = 4,
                   .columns = 2,
                   .firstMember = 3,
                   .members = 5,
                   .spareColumns = 1,
                   .idHeading = QStringLiteral("ID"),
                   .heading = [](int m) { return QStringLiteral("M%1").arg(m); },
                   .tabCaption = [](int tab) { return QStringLiteral("Tab %1").arg(tab + 1); },
                   .memberCaption = QStringLiteral("No."),
                   .widths = {40, 30, 30},
                   .isMember =
                       [](int port, int m) {
                           return g_members.count({port, m}) > 0;
                       },
                   .setMember =
                       [](int port, int m, bool on) {
                           if (on)
                               g_members.insert({port, m});
                           else
                               g_members.erase({port, m});
                       }});
    }
};

struct GridCase {
    GridCase() : shell(Edition::MUZO) {
        installBlankImage();
        for (int port = 1; port <= NO_OF_STNS(); ++port)
            set_stn_logical_no(port, text_to_number_code(std::to_string(100 + port)));
        g_members = {{1, 3}, {2, 5}, {3, 7}};
        screen = createForm<TF99_05>(shell.main->clientArea());
    }
    ~GridCase() { g_members.clear(); }
    StringGrid* grid(int tab) const { return screen->grids().grid(tab); }

    TestShell shell;
    QPointer<TF99_05> screen;
};

} // namespace

TEST(MembershipGrid, RefreshShowsEachPortsNumberAndMarksUnderItsMember) {
    GridCase g;
    set_stn_logical_no(4, 0);
    g.screen->RefreshBtnClick();
    PageControl* pages = g.screen->grids().pages();
    ASSERT_EQ(pages->pageCount(), 4);
    EXPECT_EQ(pages->page(2)->caption(), "Tab 3");
    EXPECT_TRUE(pages->page(2)->tabVisible());
    EXPECT_FALSE(pages->page(3)->tabVisible());
    EXPECT_EQ(g.grid(1)->colWidth(3), 0);
    for (int tab = 0; tab < 4; ++tab) {
        EXPECT_EQ(g.grid(tab)->rowCount(), NO_OF_STNS() + 1);
        EXPECT_EQ(g.grid(tab)->cell(0, 4), "....");
        EXPECT_EQ(g.grid(tab)->cell(0, NO_OF_STNS()), QString::number(100 + NO_OF_STNS()));
    }
    EXPECT_EQ(g.grid(1)->cell(0, 0), "ID");
    EXPECT_EQ(g.grid(1)->cell(2, 0), "M6");
    EXPECT_EQ(g.grid(0)->cell(1, 1), " V"); // member 3
    EXPECT_EQ(g.grid(0)->cell(2, 1), " ");
    EXPECT_EQ(g.grid(1)->cell(1, 2), " V"); // member 5
    EXPECT_EQ(g.grid(2)->cell(1, 3), " V"); // member 7
    EXPECT_EQ(g.grid(2)->cell(2, 3), "");   // member 8: the edition has none
    EXPECT_EQ(g.grid(3)->cell(1, 3), "");
}

// Marks go to the row's own port; other texts leave the member as it is, and a row that shows no
// station number ("....") writes nothing, not even into a port holding the code "...." reads as.
// A row showing a number no port has now (another window renumbered its port) is still its
// port's.
TEST(MembershipGrid, UpdateWritesTheMarksOfEachNamedRow) {
    GridCase g;
    set_stn_logical_no(4, kNoNumber);
    g_members.insert({5, 4});
    g_members.insert({6, 4});
    g.screen->RefreshBtnClick();
    g.grid(0)->setCell(1, 1, " ");    // port 1 leaves member 3
    g.grid(1)->setCell(2, 1, " V");   // and joins member 6
    g.grid(0)->setCell(2, 5, "x");    // port 5 keeps member 4
    g.grid(0)->setCell(2, 6, "");     // port 6 too
    g.grid(0)->setCell(0, 7, "...."); // port 7's row names no port
    g.grid(0)->setCell(1, 7, " V");
    g.grid(0)->setCell(0, 8, "999");
    g.grid(0)->setCell(1, 8, " V"); // port 8 joins member 3
    g.grid(2)->setCell(2, 2, " V"); // not a member column of the edition
    g.grid(1)->setCell(3, 2, " V"); // the spare column
    g.screen->UpdateBtnClick();
    EXPECT_EQ(g_members,
              (std::set<std::pair<int, int>>{{1, 6}, {2, 5}, {3, 7}, {5, 4}, {6, 4}, {8, 3}}));
    EXPECT_EQ(g.shell.logLines().last(), "[Message] Sample Access (PGM999) Update OK");
}

// Two ports sharing a number keep their own rows; a double-click marks only a member the edition
// has, on a row that shows a station.
TEST(MembershipGrid, ADoubleClickMarksOnlyCellsUpdateWrites) {
    GridCase g;
    set_stn_logical_no(5, text_to_number_code("102"));
    set_stn_logical_no(4, 0);
    g.screen->RefreshBtnClick();
    const auto toggle = [&](int tab, int col, int row) {
        selectCell(g.grid(tab), col, row);
        g.screen->grids().toggle(tab);
    };
    toggle(0, 1, 2); // port 2, member 3
    toggle(0, 2, 5); // port 5, which shares port 2's number: member 4
    toggle(0, 1, 4); // no number
    toggle(2, 2, 1); // member 8: the edition has none
    EXPECT_EQ(g.grid(0)->cell(1, 4), " ");
    EXPECT_EQ(g.grid(2)->cell(2, 1), "");
    g.screen->UpdateBtnClick();
    EXPECT_EQ(g_members, (std::set<std::pair<int, int>>{{1, 3}, {2, 3}, {2, 5}, {3, 7}, {5, 4}}));
}

// Check and Uncheck mark nothing without a member this tab shows, or without two numbered ends.
TEST(MembershipGrid, CheckNeedsAMemberOfItsTabAndTwoStations) {
    struct Case {
        const char* member;
        const char* from;
        const char* to;
        int marked; // cells newly marked on tab 2 (port 2 is a member of 5 already)
    } const cases[] = {
        {"5", "102", "104", 2}, {"6", "104", "104", 1}, {"", "102", "104", 0},
        {"x", "102", "104", 0}, {"4", "102", "104", 0}, {"7", "102", "104", 0},
        {"5", "", "104", 0},    {"5", "102", "999", 0}, {"5", "104", "102", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + c.from + ".." + c.to);
        GridCase g;
        g.screen->RefreshBtnClick();
        g.screen->component<Edit>("g2")->setText(c.member);
        g.screen->component<Edit>("f2")->setText(c.from);
        g.screen->component<Edit>("t2")->setText(c.to);
        clickOn(g.screen->component<Button>("chk2"));
        int marked = 0;
        for (int row = 1; row < g.grid(1)->rowCount(); ++row)
            for (int col = 1; col <= 3; ++col)
                marked += g.grid(1)->cell(col, row) == " V" && !g_members.count({row, 4 + col});
        EXPECT_EQ(marked, c.marked);
    }
}

// Each screen keeps its own flag: a selection in one does not arm the double-click of another.
TEST(MembershipGrid, ASelectionArmsOnlyItsOwnScreen) {
    GridCase g;
    QPointer<TF99_05> other = createForm<TF99_05>(g.shell.main->clientArea(), "F99_06");
    g.screen->RefreshBtnClick();
    other->RefreshBtnClick();
    selectCell(g.grid(0), 1, 2);
    other->grids().grid(0)->setFocus();
    other->grids().toggle(0);
    EXPECT_EQ(other->grids().grid(0)->cell(1, 1), " V");
    g.screen->grids().toggle(0);
    EXPECT_EQ(g.grid(0)->cell(1, 2), " V");
    EXPECT_EQ(g.screen->component<Edit>("g1")->text(), "3");
}
