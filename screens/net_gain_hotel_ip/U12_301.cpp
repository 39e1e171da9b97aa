#include "screens/net_gain_hotel_ip/U12_301.h"

#include "dbimage/buildProfile.h"
#include "dbimage/dbReporter.h"
#include "dbimage/digitCodec.h"
#include "dbimage/hotelData.h"
#include "dbimage/hotelRooms.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "shell/nameText.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

const QString kNormalStationType = QStringLiteral("NORMAL");
const QString kService = QStringLiteral("SERVICE");
const QString kNoClass = QStringLiteral("N/A");
constexpr int kHotelStationNameLength = 12;

// A station's name as stored, up to its first zero byte.
QString stationName(int port) {
    return StoredText(get_pstn_stn_name(GetStationRef(port))).left(kHotelStationNameLength);
}

// A port whose type names no station keeps no name.
bool holdsName(int port) { return IsStationId({uint16_t(port), get_stn_type(port)}); }

} // namespace

TF12_301::TF12_301()
    : ProgrammingScreen({.formName = QStringLiteral("F12_301"),
                         .caption = QStringLiteral("Hotel Station Attribute"),
                         .pgmText = QStringLiteral("(PGM301/302/303)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(304, 568),
                         .ignoresOldDb = true,
                         .refreshName = QStringLiteral("RefreshButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    // The attributes' heading spans the window: it is wider than their column.
    auto* heading =
        addTitlePanel(body(), QStringLiteral("Panel4"),
                      QStringLiteral("Hotel Room Attribute (PGM301)/Service Station(PGM302)"));
    QFont small = heading->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    heading->setFont(small);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(2);
    body()->addLayout(columns, 1);

    auto* stations = new QVBoxLayout;
    stations->setSpacing(0);
    columns->addLayout(stations);
    addTitlePanel(stations, QStringLiteral("Panel3"), QStringLiteral("Station List"));
    m_list = add<ListView>(stations, QStringLiteral("ListView"), ListView::Report);
    m_list->addColumn(QStringLiteral("Num."), 38);
    m_list->addColumn(QStringLiteral("Type"), 66);
    m_list->setMultiSelect(true);
    m_list->setFixedWidth(124);
    stations->setStretchFactor(m_list, 1);

    auto* attributes = new QVBoxLayout;
    attributes->setSpacing(1);
    columns->addLayout(attributes, 1);
    auto* group = add<GroupBox>(attributes, QStringLiteral("GroupBox1"),
                                QStringLiteral(" Station Number : "));
    // The attributes' captions beside their controls in the column's width.
    group->setFont(small);
    auto* fields = new QVBoxLayout(group);
    fields->setContentsMargins(2, 2, 2, 2);
    fields->setSpacing(1);
    m_stationLabel = add<Label>(fields, QStringLiteral("Label_stn"));
    m_guestDisplay = add<CheckBox>(nullptr, QStringLiteral("CheckBox_Guest_Display"));
    addFieldRow(fields, QStringLiteral("Panel11"), QStringLiteral("   Guest Name Display"),
                {m_guestDisplay});
    m_bathRing = add<CheckBox>(nullptr, QStringLiteral("CheckBox_Bath_Ring"));
    addFieldRow(fields, QStringLiteral("Panel13"), QStringLiteral("   Bath Alarm Ring"),
                {m_bathRing});
    m_stationType =
        add<ComboBox>(nullptr, QStringLiteral("ComboBox_Station_Type"), ComboBox::DropDownList);
    m_stationType->setItems({kNormalStationType, kService});
    m_stationType->setFixedWidth(76);
    addFieldRow(fields, QStringLiteral("Panel6"), QStringLiteral("  Station Type"),
                {m_stationType});
    // The name's caption stands above its edit: the two do not fit side by side.
    auto* namePanel = add<Panel>(fields, QStringLiteral("Panel9"),
                                 QStringLiteral("  Service Station Name(12 char)"));
    namePanel->setAlignment(Qt::AlignLeft);
    namePanel->setFixedHeight(22);
    QFont smaller = small;
    smaller.setPointSizeF(small.pointSizeF() * 0.92);
    namePanel->setFont(smaller);
    m_stationName = add<Edit>(fields, QStringLiteral("Edit_Station_Name"));
    m_stationName->setMaxLength(kHotelStationNameLength);

    addTitlePanel(attributes, QStringLiteral("Panel2"),
                  QStringLiteral("   Class of Room (PGM303)"));
    m_roomRate =
        add<ComboBox>(nullptr, QStringLiteral("ComboBox_Room_Rate"), ComboBox::DropDownList);
    QStringList rates;
    for (int rate = 0; rate < kRoomRates; ++rate)
        rates << QString::number(rate);
    m_roomRate->setItems(rates << kNoClass);
    m_roomRate->setFixedWidth(50);
    addFieldRow(attributes, QStringLiteral("Panel1"), QStringLiteral("  Room Rate(0-19)"),
                {m_roomRate})
        ->setFont(small);

    // The range panel, hidden until a right click on the list.
    m_rangePanel = add<Panel>(attributes, QStringLiteral("Panel7"));
    auto* range = new QVBoxLayout(m_rangePanel);
    range->setContentsMargins(2, 2, 2, 2);
    auto* rangeHead =
        new Panel(m_rangePanel, QStringLiteral("Panel8"), QStringLiteral("Station Selection"));
    rangeHead->setTag(HighlightTag);
    rangeHead->setFixedHeight(20);
    range->addWidget(rangeHead);
    auto* numbers = new QHBoxLayout;
    range->addLayout(numbers);
    numbers->addWidget(
        new Label(m_rangePanel, QStringLiteral("Label1"), QStringLiteral("STA Num:")));
    m_startStation = new Edit(m_rangePanel, QStringLiteral("Edit_Start_Sta"));
    numbers->addWidget(m_startStation);
    numbers->addWidget(new Label(m_rangePanel, QStringLiteral("Label2"), QStringLiteral("--")));
    m_endStation = new Edit(m_rangePanel, QStringLiteral("Edit_End_Sta"));
    numbers->addWidget(m_endStation);
    auto* buttons = new QHBoxLayout;
    range->addLayout(buttons);
    auto* ok = new Button(m_rangePanel, QStringLiteral("OkBtn"), QStringLiteral("OK"));
    auto* close = new Button(m_rangePanel, QStringLiteral("CloseBtn"), QStringLiteral("X"));
    buttons->addWidget(ok);
    buttons->addWidget(close);
    m_rangePanel->hide();
    attributes->addStretch(1);

    m_list->onSelectionChange([this] { ListViewSelectItem(); });
    m_list->onMouseDown([this](Qt::MouseButton button, QPoint) { ListViewMouseDown(button); });
    ok->onClick([this] { OkBtnClick(); });
    close->onClick([this] { CloseBtnClick(); });
    showsOneRecord({m_guestDisplay, m_bathRing, m_stationType, m_stationName, m_roomRate});
    // The name shows the shown station's stored name until the user changes it.
    keepUntouched(m_stationName, [this] {
        const int port = shownPort();
        return port ? stationName(port) : QString();
    });
}

void TF12_301::fillFixed() { ClearStationList(); }

void TF12_301::ClearStationList() { m_list->clear(); }

void TF12_301::AddStationRow(const QString& number, const QString& type) {
    m_list->addItem(number, {type});
}

bool TF12_301::ReadDbImage() {
    ClearStationList();
    m_stationRows.clear();
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        const QString number =
            QString::fromStdString(number_code_to_text(get_stn_logical_no(port)));
        AddStationRow(number, get_stn_service_station(port) ? kService : kNormalStationType);
        m_stationRows.push_back(StationPortOf(number) != 0);
    }
    followShownStation();
    m_list->setFocus();
    return true;
}

// The lower controls store nothing while they show no station: they take input only then.
void TF12_301::followShownStation() {
    const bool shown = shownPort() != 0;
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_guestDisplay, m_bathRing, m_stationType, m_stationName, m_roomRate})
        control->setEnabled(shown);
}

int TF12_301::portOfRow(int row) const {
    return row >= 0 && row < int(m_stationRows.size()) && m_stationRows[size_t(row)] ? row + 1 : 0;
}

int TF12_301::shownPort() const {
    const int row = m_list->selected();
    return row < 0 ? 0 : portOfRow(row);
}

// Shows the first selected station: the row's own port, also where another port shares its
// number. A number that names no station cannot be shown: the controls show none, and Update
// writes nothing.
void TF12_301::ListViewSelectItem() {
    followShownStation();
    const int row = m_list->selected();
    if (row < 0) return;
    m_stationLabel->setCaption(m_list->caption(row));
    const int port = portOfRow(row);
    if (!port) {
        showRecordAsOpened();
        logScreen(LogError, QStringLiteral("Station error"));
        return;
    }
    m_guestDisplay->setChecked(get_stn_guest_display(port));
    m_bathRing->setChecked(get_stn_bath_ring(port));
    // The type stored now, also where another window changed it since the list was filled: the
    // row's text is brought up to date with it.
    const QString type = get_stn_service_station(port) ? kService : kNormalStationType;
    m_list->setSubItem(row, 0, type);
    m_stationType->setItemIndex(ComboIndexOfText(m_stationType, type));
    m_stationName->setText(stationName(port));
    const int roomClass = get_stn_room_class(port);
    m_roomRate->setItemIndex(roomClass == kNoRoomClass ? kRoomRates
                             : roomClass < kRoomRates  ? roomClass
                                                       : -1);
}

void TF12_301::ListViewMouseDown(Qt::MouseButton button) {
    if (button != Qt::RightButton) return;
    m_startStation->setText(QString());
    m_endStation->setText(QString());
    m_rangePanel->show();
}

void TF12_301::CloseBtnClick() { m_rangePanel->hide(); }

// Selects the stations from the start number's port to the end number's port.
void TF12_301::OkBtnClick() {
    for (int row = 0; row < m_list->count(); ++row)
        m_list->setSelected(row, false);
    const auto portOf = [](const QString& text) {
        const std::string digits = text.toStdString();
        return is_digit_chars(digits.data(), int(digits.size())) ? StationPortOf(text) : 0;
    };
    followShownStation();
    const int start = portOf(m_startStation->text());
    if (!start) {
        dialogs().messageBox(QStringLiteral("Enter the proper Start Station Number"));
        return;
    }
    const int end = portOf(m_endStation->text());
    if (!end) {
        dialogs().messageBox(QStringLiteral("Enter the proper End Station Number"));
        return;
    }
    for (int port = start; port <= end; ++port)
        m_list->setSelected(port - 1, true);
    m_rangePanel->hide();
    // Selecting by code raises no event of the list.
    ListViewSelectItem();
}

// Every selected station in port order gets the lower controls. A row the screen cannot show is
// refused and never written; with the first selected row among them the controls show no station
// and nothing is written. A refused name is logged once and written to none; the name that shows
// what is stored is taken as it is stored, and refused all the same when the field cannot hold it,
// or when a station that keeps no name would take it. A room class the list has no item for is
// refused until one is chosen. The attendant, always a service station, is refused the type
// NORMAL. Every check runs before the first write: a change of type resets the room, name and
// class included, so with the name or the class refused no type changes. The check boxes, the
// name and the class are written after the reset and win over it, so every selected station
// ends holding what the controls show.
bool TF12_301::WriteDbImage() {
    std::vector<int> ports;
    bool unshown = false;
    for (int row = 0; row < m_list->count(); ++row) {
        if (!m_list->isSelected(row)) continue;
        if (const int port = portOfRow(row))
            ports.push_back(port);
        else
            unshown = true;
    }
    if (unshown) refuseRecord(m_list, QStringLiteral("Station error"));
    if (!shownPort()) return true;
    const TakenName taken =
        NameOfText(m_stationName->text(), untouched(m_stationName, m_stationName->text()),
                   m_stationName->userEdited());
    std::optional<QString> name = taken.name;
    const auto keepsNoName = [&name](int port) {
        return !holdsName(port) && stationName(port) != *name;
    };
    if (taken.refused || !IsImageText(*name, kHotelStationNameLength) ||
        std::any_of(ports.begin(), ports.end(), keepsNoName)) {
        refuse(m_stationName, QStringLiteral("Service Station Name(12 char) Error"));
        name.reset();
    }
    const bool classRefused = m_roomRate->itemIndex() < 0;
    if (classRefused) refuse(m_roomRate, {});
    const int attendant = get_sys_first_main_atd_sta_no();
    bool typeRefused = false;
    if (m_stationType->itemIndex() == 0 &&
        std::find(ports.begin(), ports.end(), attendant) != ports.end() &&
        get_stn_service_station(attendant)) {
        refuse(m_stationType, {});
        typeRefused = true;
    }
    const bool typeHeld = !name || classRefused;
    if (typeHeld && !typeRefused &&
        std::any_of(ports.begin(), ports.end(), [this](int port) { return typeChanges(port); }))
        refuse(m_stationType, {});
    for (const int port : ports) {
        writeStation(port, name, !typeHeld);
        m_list->setSubItem(port - 1, 0,
                           get_stn_service_station(port) ? kService : kNormalStationType);
    }
    // "(null)" shows the empty name it stored.
    if (name && m_stationName->text() != *name) m_stationName->setText(*name);
    return true;
}

// The type a port takes from the type box: the chosen one, but for the attendant, always a
// service station; no choice leaves it as it is.
int TF12_301::chosenType(int port) const {
    if (port == get_sys_first_main_atd_sta_no()) return 1;
    const int item = m_stationType->itemIndex();
    return item >= 0 ? item : get_stn_service_station(port);
}

bool TF12_301::typeChanges(int port) const {
    return chosenType(port) != get_stn_service_station(port);
}

void TF12_301::writeStation(int port, const std::optional<QString>& name, bool typeWritten) {
    const StationId station{uint16_t(port), get_stn_type(port)};
    if (typeWritten && typeChanges(port)) {
        const int type = chosenType(port);
        set_stn_service_station(port, uint8_t(type));
        if (type)
            MakeServiceStation(mainForm->reporter(), port, {});
        else
            ResetHotelRoom(mainForm->reporter(), port);
    }
    set_stn_guest_display(port, m_guestDisplay->checked());
    set_stn_bath_ring(port, m_bathRing->checked());
    // Only a name that differs from the stored one (after a reset cleared it) is set, so that
    // equal names keep their order in the directory.
    if (name && stationName(port) != *name) {
        std::string bytes = name->toLatin1().toStdString();
        bytes.resize(kHotelStationNameLength, '\0');
        SetRoomName(station, bytes);
    }
    // No choice leaves the class as it is.
    const int rate = m_roomRate->itemIndex();
    if (rate >= 0) set_stn_room_class(port, rate == kRoomRates ? kNoRoomClass : uint8_t(rate));
}
