/*
 * Shows and edits the IP address of each port's CTI link, one grid row per port. The constructor
 * builds three columns (port, number, address), fillFixed writes the headings and the port column,
 * ReadDbImage fills the number and the stored address of each port with a number, and WriteDbImage
 * parses each non-empty address cell and stores it. Row index and port number are the same
 * throughout, so the grid must hold NO_OF_STNS() + 1 rows before reading or writing. Without the
 * address field the grid takes no editing and paints the address column disabled.
 */
#include "screens/config_station/U02_12.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/field.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/addressText.h"
#include "shell/messageLog.h"

#include <QPalette>

#include <array>
#include <string>

namespace {

// Column 0 holds the port, which is also the row index.
constexpr int kNumberCol = 1;
constexpr int kAddressCol = 2;

// Whether the station record layout of the active build has the CTI address field; this decides
// editing and drawing once, at construction.
bool hasCtiAddress() { return isPresent(stnCtiIp); }

} // namespace

TF02_12::TF02_12()
    : ProgrammingScreen({.formName = QStringLiteral("F02_12"),
                         .caption = QStringLiteral("STA <-> IP For CTI"),
                         .pgmText = QStringLiteral("(PGM126)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(306, 382)}) {
    add<Panel>(body(), QStringLiteral("Panel1"), QStringLiteral("Station IP List for CTI (PGM126)"))
        ->setTag(HighlightTag);
    // Starts with one data row; fillFixed and ReadDbImage grow it to NO_OF_STNS() + 1.
    m_grid = add<StringGrid>(body(), QStringLiteral("StringGrid"), 3, 2);
    m_grid->setFixed(1, 1);
    const int widths[] = {40, 80, 130};
    for (int col = 0; col < 3; ++col)
        m_grid->setColWidth(col, widths[col]);
    // Where the station record holds no address the column takes no text.
    m_grid->setEditing(hasCtiAddress());
    // Only the address column of a row whose number column names a station takes typing.
    m_grid->setTakesTyping([this](int col, int row) {
        return col == kAddressCol && StationOfRow(m_grid, row, kNumberCol);
    });
    if (!hasCtiAddress())
        m_grid->onDrawCell([this](int col, int, CellStyle& style) {
            // The current cell keeps its normal colour, so the selection stays visible.
            if (col == kAddressCol && !style.current)
                style.background = m_grid->palette().color(QPalette::Disabled, QPalette::Window);
        });
    body()->setStretchFactor(m_grid, 1);
    m_grid->onSelectCell(
        [this](int col, int row, bool& canSelect) { StringGridSelectCell(col, row, canSelect); });
    onCreate([this] { FormCreate(); });
}

void TF02_12::FormCreate() {
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TF02_12::fillFixed() {
    m_grid->setCell(0, 0, QStringLiteral("Port"));
    m_grid->setCell(kNumberCol, 0, QStringLiteral("Logical Num"));
    m_grid->setCell(kAddressCol, 0, QStringLiteral("IP Address"));
    // The rows first, then their numbers.
    m_grid->setRowCount(NO_OF_STNS() + 1);
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        m_grid->setCell(0, port, QString::number(port));
}

void TF02_12::StringGridSelectCell(int col, int, bool& canSelect) {
    // Only the address column can be selected, so focus never rests on the port or number.
    canSelect = col == kAddressCol;
}

void TF02_12::ClearGrid() {
    for (int row = 1; row < m_grid->rowCount(); ++row)
        for (int col = kNumberCol; col <= kAddressCol; ++col)
            m_grid->setCell(col, row, QString());
}

bool TF02_12::ReadDbImage() {
    ClearGrid();
    // The row count is set again here, so reading does not depend on fillFixed having run first.
    m_grid->setRowCount(NO_OF_STNS() + 1);
    m_grid->setColCount(3);
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        const uint16_t number = get_stn_logical_no(port);
        // A port numbered 0 keeps the empty cells ClearGrid left, so WriteDbImage skips that row.
        if (number == 0) continue;
        m_grid->setCell(kNumberCol, port, QString::fromStdString(number_code_to_text(number)));
        if (const auto address = get_stn_cti_ip(port))
            m_grid->setCell(kAddressCol, port, AddressText(*address));
    }
    // Puts the cursor on the first port's address, the only selectable column.
    m_grid->setCurrentCell(kAddressCol, 1);
    return true;
}

// A row that shows no station is never written; an emptied address keeps the stored one and
// shows it again.
bool TF02_12::WriteDbImage() {
    // The loop index is the port, because row 1 is port 1.
    for (int port = 1; port < m_grid->rowCount(); ++port) {
        if (!StationOfRow(m_grid, port, kNumberCol)) continue;
        const QString text = m_grid->cell(kAddressCol, port);
        if (text.isEmpty()) {
            if (const auto address = get_stn_cti_ip(port))
                m_grid->setCell(kAddressCol, port, AddressText(*address));
            continue;
        }
        // A refused text leaves the stored address whole; a stored one shows as stored.
        const std::optional<std::string> address = TypedAddress(text);
        if (!address) {
            // The refusal is logged under the port number, for example "Idx 5 :IP Address Error"
            // for port 5, and the loop goes on to the next row.
            refuseCell(m_grid, kAddressCol, port,
                       QStringLiteral("Idx ") + m_grid->cell(0, port) +
                           QStringLiteral(" :IP Address Error"));
            continue;
        }
        // The address is read back after storing, so the cell shows the stored form rather than
        // the typed text.
        set_stn_cti_ip(port, *address);
        if (const auto stored = get_stn_cti_ip(port))
            m_grid->setCell(kAddressCol, port, AddressText(*stored));
    }
    return true;
}
