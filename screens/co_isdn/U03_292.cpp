#include "screens/co_isdn/U03_292.h"

#include "dbimage/buildProfile.h"
#include "dbimage/coLineRecord.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "shell/gridHeadings.h"
#include "shell/listedStations.h"
#include "shell/onOffCell.h"
#include "shell/screenOpening.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

enum SmsColumn { SmsCoCol, SmsOutgoingCol, SmsNonCidCol };

constexpr int kRowsAtOpen = 10;
constexpr int kSmsStationListCode = 201;

} // namespace

TF03_292::TF03_292()
    : ProgrammingScreen({.formName = QStringLiteral("F03_292"),
                         .caption = QStringLiteral("SMS Attributes"),
                         .pgmText = QStringLiteral("(PGM292)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(546, 297),
                         .border = Form::Single,
                         .helpButton = true,
                         .helpHidden = true,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .updateName = QStringLiteral("UpdateBtn"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("SMS Attributes (PGM292)"));
    auto* columns = new QHBoxLayout;
    columns->setSpacing(4);
    body()->addLayout(columns, 1);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(0);
    columns->addLayout(lines);
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 3, kRowsAtOpen);
    m_grid->setFixed(1, 0);
    // The first line is the current one when the window opens.
    m_grid->setCurrentCell(SmsOutgoingCol, 0);
    m_grid->setColWidth(SmsCoCol, 31);
    m_grid->setColWidth(SmsOutgoingCol, 99);
    m_grid->setColWidth(SmsNonCidCol, 73);
    m_grid->setDefaultRowHeight(18);
    m_grid->setEditing(true);
    m_grid->setFixedWidth(31 + 99 + 73 + 3 + 2 * m_grid->frameWidth() + 18);
    addColumnHeadings(this, lines, m_grid,
                      {{"Panel2", "CO"}, {"Panel3", "SMS Outgoing CO"}, {"Panel4", "Non CID SMS"}});
    lines->addWidget(m_grid, 1);
    auto* flag = add<ComboBox>(nullptr, QStringLiteral("ComboBox1"), ComboBox::DropDown);
    flag->setItems({kCellOff, kCellOn});
    m_dropDown = std::make_unique<GridDropDown>(m_grid, flag, GridDropDown::AnyRememberedCell);
    m_zone = add<Label>(nullptr, QStringLiteral("Label_zone"));
    m_zone->hide();

    auto* stations = new QVBoxLayout;
    stations->setSpacing(0);
    columns->addLayout(stations, 1);
    stations->addWidget(add<Panel>(nullptr, QStringLiteral("Panel5"), QStringLiteral("Station")));
    m_list = add<ListView>(nullptr, QStringLiteral("ListView"), ListView::Report);
    m_members = std::make_unique<MemberStationList>(m_list);
    m_list->addColumn(QStringLiteral("Staion"), 120);
    m_list->setMultiSelect(true);
    stations->addWidget(m_list, 1);
    auto* menu = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    menu->addItem(QStringLiteral("Delete1"), QStringLiteral("Delete"))->onClick([this] {
        Delete1Click();
    });
    m_list->setPopupMenu(menu);
    auto* buttons = new QHBoxLayout;
    stations->addLayout(buttons);
    add<Button>(buttons, QStringLiteral("Button2"), QStringLiteral("Station List"))
        ->onClick([this] { Button2Click(); });
    add<Button>(buttons, QStringLiteral("StationUpdate1"), QStringLiteral("Station Update"))
        ->onClick([this] { StationUpdate1Click(); });

    m_grid->onClick([this] { StringGrid1Click(); });
    m_grid->onSelectCell(
        [this](int col, int row, bool& canSelect) { StringGrid1SelectCell(col, row, canSelect); });
    m_list->onDragDrop([this](QObject* source, QPoint) { ListViewDragDrop(source); });
    onCreate([this] { m_list->clear(); });
    keepUntouched(m_list, [this] { return storedStations(shownLine()).join(u'\n'); });
}

TF03_292::~TF03_292() = default;

void TF03_292::fillFixed() {
    for (int line = 1; line <= NO_OF_COLS(); ++line)
        m_grid->setCell(SmsCoCol, line - 1, QString::number(line));
}

bool TF03_292::ReadDbImage() {
    m_grid->setRowCount(NO_OF_COLS());
    m_list->clear();
    m_grid->setFocus();
    for (int line = 1; line <= NO_OF_COLS(); ++line) {
        m_grid->setCell(SmsCoCol, line - 1, QString::number(line));
        m_grid->setCell(SmsOutgoingCol, line - 1, OnOffText(get_col_sms_outgoing(line) != 0));
        m_grid->setCell(SmsNonCidCol, line - 1, OnOffText(get_col_non_cid_sms(line) != 0));
    }
    StringGrid1Click();
    return true;
}

// The stations of the line in the current row.
void TF03_292::StringGrid1Click() {
    m_zone->setCaption(m_grid->cell(SmsCoCol, m_grid->row()));
    m_members->fill(numberedStations(shownLine()));
}

// The CO line in Label_zone; none while no line is shown.
std::optional<int> TF03_292::shownLine() const {
    const std::optional<int> line = DecimalValue(m_zone->caption());
    if (!line || *line < 1 || *line > NO_OF_COLS()) return std::nullopt;
    return line;
}

std::vector<std::pair<QString, int>> TF03_292::numberedStations(std::optional<int> line) {
    std::vector<std::pair<QString, int>> stations;
    if (!line) return stations;
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        if (!is_col2_sms_dest(*line, port)) continue;
        const QString number =
            QString::fromStdString(number_code_to_text(get_stn_logical_no(port)));
        if (!number.startsWith(QLatin1Char('.'))) stations.emplace_back(number, port);
    }
    return stations;
}

// A line's SMS stations by port, each number once.
QStringList TF03_292::storedStations(std::optional<int> line) {
    QStringList numbers;
    for (const auto& [number, port] : numberedStations(line))
        if (!numbers.contains(number)) numbers << number;
    return numbers;
}

// The drop-down opens on OFF for any text but ON, an emptied cell included, which shows what it
// showed until the user chooses.
void TF03_292::StringGrid1SelectCell(int col, int row, bool&) {
    m_dropDown->hide();
    if (col != SmsOutgoingCol && col != SmsNonCidCol) return;
    m_dropDown->open(col, row);
    auto* flag = component<ComboBox>(QStringLiteral("ComboBox1"));
    if (m_dropDown->isOpen()) flag->setItemIndex(m_grid->cell(col, row) == kCellOn ? 1 : 0);
}

void TF03_292::Button2Click() {
    OpenScreenByCode(kSmsStationListCode, ScreenCaptionByCode(kSmsStationListCode));
}

void TF03_292::ListViewDragDrop(QObject* source) {
    for (const QString& number : droppedNumbers(source))
        addStation(number);
}

void TF03_292::addStation(const QString& number) { m_members->add(number); }

QStringList TF03_292::listedStations() const { return listedNumbers(m_list); }

// A deleted number leaves the ports it was loaded with: dropped again, it is looked up anew.
void TF03_292::Delete1Click() { m_members->deleteSelected(); }

// The list becomes the line's SMS stations: every port's bit cleared, then the bit of each port
// a listed number names; a number the list was filled with keeps its ports, however another
// window renumbered them since, and one that shows the line's stations keeps theirs. Nothing is
// written while no line is shown, nor for a list holding a number that names no station, which
// is refused.
void TF03_292::StationUpdate1Click() {
    const std::optional<int> line = shownLine();
    if (!line) return;
    QStringList unknown;
    const auto listed =
        m_members->ports(unknown, [&line](int port) { return is_col2_sms_dest(*line, port); });
    for (const QString& number : unknown)
        refuse(m_list, number + QStringLiteral(" station error"));
    if (!unknown.isEmpty()) return;
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        set_col2_sms_dest(*line, port, 0);
    for (const auto& [number, ports] : listed)
        for (const int port : ports)
            set_col2_sms_dest(*line, port, 1);
    m_members->written(listed);
}

// "ON" and "OFF" set a flag, an emptied cell keeps it, another text is refused. A station list
// that shows the line's stations, or the numbers it was filled with, keeps the line's bitmap.
bool TF03_292::WriteDbImage() {
    const struct {
        int col;
        const char* error;
        uint8_t (*get)(int);
        void (*set)(int, uint8_t);
    } flags[] = {
        {SmsOutgoingCol, "CO %1 :SMS Outgoing CO Error", get_col_sms_outgoing,
         set_col_sms_outgoing},
        {SmsNonCidCol, "CO %1 :Non CID SMS Error", get_col_non_cid_sms, set_col_non_cid_sms},
    };
    for (int row = 0; row < std::min(m_grid->rowCount(), NO_OF_COLS()); ++row) {
        const int line = row + 1;
        for (const auto& flag : flags) {
            if (!WriteOnOffCell(m_grid, flag.col, row, line, flag.get, flag.set))
                refuseCell(m_grid, flag.col, row, QString::fromLatin1(flag.error).arg(line));
        }
    }
    if (!untouched(m_list, listedStations().join(u'\n')) && !m_members->listed())
        StationUpdate1Click();
    return true;
}
