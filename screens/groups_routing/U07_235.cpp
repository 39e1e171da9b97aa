#include "screens/groups_routing/U07_235.h"

#include "dbimage/buildProfile.h"
#include "dbimage/systemTables.h"
#include "platform/stringGrid.h"
#include "shell/gridHeadings.h"

#include <optional>

namespace {

constexpr int kRoutes = 30;
constexpr int kLines = 6; // CO lines of a route, in grid columns 1 to 6
constexpr uint16_t kNoLine = 0xFFFF;

QString lineText(int route, int k) {
    const uint16_t line = get_tbl_tie_routing_co(route, k);
    return line == kNoLine ? QString() : QString::number(line);
}

} // namespace

TF07_235::TF07_235()
    : ProgrammingScreen({.formName = QStringLiteral("F07_235"),
                         .caption = QStringLiteral("Tie Routing Table"),
                         .pgmText = QStringLiteral("(PGM235)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(400, 439),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("Tie Routing Table (PGM235)"));
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), kLines + 1, kRoutes);
    m_grid->setFixed(1, 0);
    // Every column in view: the headings over them do not scroll.
    m_grid->setColWidth(0, 29);
    for (int col = 1; col <= kLines; ++col)
        m_grid->setColWidth(col, 56);
    m_grid->setDefaultRowHeight(18);
    m_grid->setEditing(true);
    // Tab moves from cell to cell.
    m_grid->setTabKeyNavigation(true);
    addColumnHeadings(this, body(), m_grid,
                      {{"Panel2", "Idx"},
                       {"Panel3", "First CO"},
                       {"Panel4", "Second CO"},
                       {"Panel5", "Third CO"},
                       {"Panel6", "Fourth CO"},
                       {"Panel7", "Fifth CO"},
                       {"Panel8", "Six CO"}});
    body()->addWidget(m_grid, 1);
}

void TF07_235::fillFixed() {
    m_grid->setRowCount(kRoutes);
    for (int route = 0; route < kRoutes; ++route)
        m_grid->setCell(0, route, QString::number(route + 1));
}

bool TF07_235::ReadDbImage() {
    for (int route = 0; route < kRoutes; ++route)
        for (int k = 0; k < kLines; ++k)
            m_grid->setCell(k + 1, route, lineText(route, k));
    return true;
}

// An empty cell stores none; a cell that is no CO line of the edition (a number out of range,
// a sign, a blank, a letter) is reported by its route and leaves the stored line.
bool TF07_235::WriteDbImage() {
    for (int route = 0; route < kRoutes; ++route)
        for (int k = 0; k < kLines; ++k) {
            const QString text = m_grid->cell(k + 1, route);
            if (text.isEmpty()) {
                set_tbl_tie_routing_co(route, k, kNoLine);
                continue;
            }
            const std::optional<int> line = DecimalValue(text);
            if (!line || *line < 1 || *line > NO_OF_COLS()) {
                refuseCell(m_grid, k + 1, route,
                           QStringLiteral("IDX %1 : CO Number error").arg(route + 1));
                continue;
            }
            set_tbl_tie_routing_co(route, k, uint16_t(*line));
            // The line as stored: "05" shows 5.
            m_grid->setCell(k + 1, route, lineText(route, k));
        }
    return true;
}
