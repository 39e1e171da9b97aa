#include "screens/system/U04_11.h"

#include "dbimage/boardTables.h"
#include "dbimage/buildProfile.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/gridHeadings.h"

#include <QVBoxLayout>

#include <optional>

namespace {

enum Rs232Column { PortCol, BaudCol, CtsRtsCol, PageBreakCol, LppCol };

const QString kRs232On = QStringLiteral("ON");
const QString kRs232Off = QStringLiteral("OFF");
const QString kNoRate = QStringLiteral("N/A");
// The light gray of the port names.
constexpr uint32_t kPortColour = 15725781;
constexpr int kRs232RowHeight = 20;
constexpr int kMaxLpp = 199;

// The baud codes of the screen's table, in its order.
constexpr BaudCode kBaudCodes[] = {1, 2, 3, 4, 5, 6, 7, 0};
constexpr BaudCode kTopRate = 7; // "57600"

// The highest rate each row offers, per edition (rows beyond the edition's ports unused).
using RowRates = std::array<BaudCode, 5>;
const PerEdition<RowRates> kTopRateOfRow{{
    RowRates{6, 7, 5, 6, 6}, // VOZU
    RowRates{6, 7, 5, 6, 6}, // RIZO
    RowRates{6, 6, 5, 0, 0}, // MUZO
    RowRates{6, 5, 0, 0, 0}, // office
    RowRates{6, 5, 0, 0, 0}, // older KAZU
}};

// The editions whose ports cannot run at 57600.
bool refusesTopRate() {
    const Edition e = activeEdition();
    return e == Edition::MUZO || e == Edition::Office || e == Edition::OKAZU;
}

// The code of a rate name; none for a text that names no rate.
std::optional<BaudCode> BaudCodeOfName(const QString& name) {
    for (const BaudCode code : kBaudCodes)
        if (name == QLatin1String(BaudRateName(code))) return code;
    return std::nullopt;
}

// The rate a cell shows for a stored code: its name; blank for a code no rate stands for (8..15),
// which "N/A" would store as 0.
QString rateText(BaudCode code) {
    return code <= kTopRate ? QString::fromLatin1(BaudRateName(code)) : QString();
}

const QString kBaudError = QStringLiteral("Baudrate Range Error");

// The port of grid row r: the serial port numbered r + 1.
int portOfRow(int row) { return CommPortIdOfNumber(uint16_t(row + 1)); }

} // namespace

TF04_11::TF04_11()
    : ProgrammingScreen(
          {.formName = QStringLiteral("F04_11"),
           .caption = QStringLiteral("RS232 Port Setting"),
           .pgmText = QStringLiteral("(PGM174)"),
           .style = WorkerStyle::GoOnAfterRefusal,
           // The KAZU forms keep a fixed height; the others grow with their ports.
           .fixedSize = QSize(377, activeProfile().noOfRs232Ports == 2
                                       ? 147
                                       : kRs232RowHeight * activeProfile().noOfRs232Ports + 110),
           .refreshName = QStringLiteral("RefreshButton"),
           .closeName = QStringLiteral("CloseButton")}) {
    // The five columns fill the design's width.
    body()->setContentsMargins(0, 0, 0, 0);
    addTitlePanel(body(), QStringLiteral("Panel3"), QStringLiteral("RS232 Port Setting (PGM174)"));
    m_grid =
        add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 5, activeProfile().noOfRs232Ports);
    m_grid->setFixed(0, 0);
    const int widths[] = {87, 70, 63, 63, 78};
    for (int col = PortCol; col <= LppCol; ++col)
        m_grid->setColWidth(col, widths[col]);
    m_grid->setDefaultRowHeight(18);
    addColumnHeadings(this, body(), m_grid,
                      {{"Panel_ComPort", "Com Port"},
                       {"Panel_Baudrate", "Baudrate"},
                       {"Panel_CtsRts", "CTS/RTS"},
                       {"Panel_PageBreak", "Page Break"},
                       {"Panel_Lpp", "LPP(1 ~ 199)"}});
    body()->addWidget(m_grid, 1);

    m_baud = add<ComboBox>(nullptr, QStringLiteral("ComboBox_Baudrate"), ComboBox::DropDownList);
    auto* ctsRts =
        add<ComboBox>(nullptr, QStringLiteral("ComboBox_CTS_RTS"), ComboBox::DropDownList);
    auto* pageBreak =
        add<ComboBox>(nullptr, QStringLiteral("ComboBox_Page_Break"), ComboBox::DropDownList);
    for (ComboBox* combo : {ctsRts, pageBreak})
        combo->setItems({kRs232On, kRs232Off});
    int k = 0;
    for (ComboBox* combo : {m_baud, ctsRts, pageBreak})
        m_dropDowns[k++] =
            std::make_unique<GridDropDown>(m_grid, combo, GridDropDown::AnyRememberedCell);

    m_grid->onSelectCell(
        [this](int col, int row, bool& canSelect) { StringGrid1SelectCell(col, row, canSelect); });
    m_grid->onDrawCell(
        [this](int col, int row, CellStyle& style) { StringGrid1DrawCell(col, row, style); });
}

TF04_11::~TF04_11() = default;

void TF04_11::hideDropDowns() {
    for (const auto& dropDown : m_dropDowns)
        dropDown->hide();
}

void TF04_11::FillBaudList(int row) {
    QStringList rates{kNoRate};
    if (activeEdition() == Edition::OKAZU) rates << kNoRate;
    const BaudCode top = kTopRateOfRow()[size_t(row)];
    for (BaudCode code = 1; code <= top; ++code)
        rates << QString::fromLatin1(BaudRateName(code));
    m_baud->setItems(rates);
}

// A drop-down over the baud and flag columns, the cell itself for the lines per page; the port
// names cannot be chosen.
void TF04_11::StringGrid1SelectCell(int col, int row, bool& canSelect) {
    hideDropDowns();
    switch (col) {
    case PortCol:
        canSelect = false;
        break;
    case BaudCol:
        FillBaudList(row);
        m_dropDowns[0]->open(col, row);
        break;
    case CtsRtsCol:
    case PageBreakCol: {
        m_dropDowns[col - BaudCol]->open(col, row);
        auto* combo = component<ComboBox>(col == CtsRtsCol ? QStringLiteral("ComboBox_CTS_RTS")
                                                           : QStringLiteral("ComboBox_Page_Break"));
        if (combo->itemIndex() < 0) combo->setItemIndex(1); // "OFF" unless the cell says "ON"
        break;
    }
    case LppCol:
        m_grid->setEditing(true);
        break;
    }
}

void TF04_11::StringGrid1DrawCell(int col, int, CellStyle& style) {
    if (col == PortCol) style.background = colorFromWin(kPortColour);
}

bool TF04_11::ReadDbImage() {
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const int port = portOfRow(row);
        m_grid->setCell(PortCol, row, QString::fromLatin1(CommPortName(uint16_t(row + 1))));
        m_grid->setCell(BaudCol, row, rateText(get_sys_rs232_baud(port)));
        m_grid->setCell(CtsRtsCol, row, get_sys_rs232_cts_rts(port) ? kRs232On : kRs232Off);
        m_grid->setCell(PageBreakCol, row, get_sys_rs232_page_break(port) ? kRs232On : kRs232Off);
        m_grid->setCell(LppCol, row, QString::number(get_sys_rs232_lines_per_page(port)));
    }
    m_grid->setCol(LppCol);
    return true;
}

bool TF04_11::WriteDbImage() {
    if (m_grid->cell(PortCol, 0) != QLatin1String(CommPortName(1))) return false;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const int port = portOfRow(row);
        // A cell that names no rate (left with no rate chosen) keeps the code and shows it again;
        // a kept rate is checked all the same, and a stored code no rate names is refused until
        // a rate or "N/A" is chosen.
        const BaudCode stored = get_sys_rs232_baud(port);
        std::optional<BaudCode> code = BaudCodeOfName(m_grid->cell(BaudCol, row));
        if (!code) {
            m_grid->setCell(BaudCol, row, rateText(stored));
            code = BaudCodeOfName(rateText(stored));
        }
        if (!code || (*code == kTopRate && refusesTopRate()))
            refuseCell(m_grid, BaudCol, row, kBaudError);
        else if (*code != stored)
            set_sys_rs232_baud(port, *code);
        set_sys_rs232_cts_rts(port, m_grid->cell(CtsRtsCol, row) == kRs232On);
        set_sys_rs232_page_break(port, m_grid->cell(PageBreakCol, row) == kRs232On);
        // An emptied count keeps the stored one and shows it again, still checked.
        const auto [lpp, kept] = keptWhenEmpty(m_grid, LppCol, row, [&] {
            return QString::number(get_sys_rs232_lines_per_page(port));
        });
        // A text that is no number (too long, a sign, a letter) is refused like one too large.
        const std::optional<int> lines = DecimalValue(lpp);
        if (!lines || *lines < 1 || *lines > kMaxLpp)
            refuseCell(m_grid, LppCol, row, QStringLiteral("Line Per Page Range Error"));
        else if (!kept)
            set_sys_rs232_lines_per_page(port, uint8_t(*lines));
    }
    m_grid->setFocus();
    m_grid->setCol(PortCol);
    return true;
}
