#include "screens/system/U04_15.h"

#include "dbimage/buildProfile.h"
#include "dbimage/dbReporter.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "shell/imageLists.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <string>

namespace {

enum SubItem { StationSub, ValueSub, InformationSub };
// Every row's picture in the main window's ImageList5.
constexpr int kPortImage = 0;

const QString kMasterMark = QStringLiteral("(M)");
const QString kAddMark = QStringLiteral("A");
const QString kDeleteMark = QStringLiteral("D");
const QString kSlaveInvalid = QStringLiteral("Slave STA num is invalid!");
const QString kInvalidStation = QStringLiteral("Invalid STA Number!");

// The older KAZU edition links blocked ports too: it keeps no port block flag.
const PerEdition<bool> kPortBlockTest{{true, true, true, true, false}};

// A port's station number; empty when it has none.
QString linkedStationText(int port) {
    const uint16_t code = get_stn_logical_no(port);
    return code == kNoNumber ? QString() : NumberCellText(code);
}

QString withMasterMark(int port) {
    return get_stn_linked_master(port) ? linkedStationText(port) + kMasterMark
                                       : linkedStationText(port);
}

// A shown number without its "(M)".
QString numberPart(const QString& text) {
    const qsizetype mark = text.lastIndexOf(QLatin1Char('('));
    return mark < 0 ? text : text.left(mark);
}

// The slave a row names: digits only, a number, a station's; 0 when it names none.
int slavePort(const QString& text) {
    const std::string digits = text.toStdString();
    if (!is_digit_chars(digits.data(), int(digits.size()))) return 0;
    return StationPortOf(text);
}

bool portBlocked(int port) { return kPortBlockTest() && get_stn_station_port_block(port) != 0; }

void unlinkPort(int port) {
    set_stn_linked_stn_no(port, 0);
    set_stn_linked_master(port, 0);
}

} // namespace

TF04_15::TF04_15()
    : ProgrammingScreen({.formName = QStringLiteral("F04_15"),
                         .caption = QStringLiteral("Linked Pair"),
                         .pgmText = QStringLiteral("(PGM179)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(401, 457),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel3"), QStringLiteral("Linked Pair List (PGM179)"));
    auto* top = add<Panel>(body(), QStringLiteral("Panel1"));
    top->setFixedHeight(30);
    auto* row = new QHBoxLayout(top);
    // Room for Master and Slave's four-digit stations with the master mark and "All Link Clear".
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    row->addWidget(new Label(top, QStringLiteral("Label1"), QStringLiteral("Master")));
    m_master = new Edit(top, QStringLiteral("Label_Master"));
    m_master->setReadOnly(true);
    // Wide enough for a station number with its master mark, "1001(M)".
    const int stationWidth =
        m_master->fontMetrics().horizontalAdvance(QStringLiteral("0000") + kMasterMark) + 8;
    m_master->setFixedWidth(stationWidth);
    row->addWidget(m_master);
    row->addWidget(new Label(top, QStringLiteral("Label2"), QStringLiteral("Slave")));
    m_slave = new Edit(top, QStringLiteral("Edit_Slave"));
    m_slave->setFixedWidth(stationWidth);
    row->addWidget(m_slave);
    auto* addButton =
        new SpeedButton(top, QStringLiteral("SpeedButtonAdd"), QStringLiteral("&Add"));
    auto* deleteButton =
        new SpeedButton(top, QStringLiteral("SpeedButtonDelete"), QStringLiteral("&Delete"));
    m_allClear =
        new Button(top, QStringLiteral("Button_All_Clear"), QStringLiteral("All &Link Clear"));
    row->addWidget(addButton);
    row->addWidget(deleteButton);
    row->addStretch(1);
    m_allClear->setMinimumWidth(m_allClear->sizeHint().width());
    row->addWidget(m_allClear);

    m_list = add<ListView>(body(), QStringLiteral("ListView_Linked_Pair"), ListView::Report);
    m_list->setImages(&ImageList5());
    m_list->addColumn(QStringLiteral("Port"), 52);
    m_list->addColumn(QStringLiteral("Station"), 60);
    m_list->addColumn(QStringLiteral("Value"), 60);
    m_list->addColumn(QStringLiteral("Information"), 200);
    body()->setStretchFactor(m_list, 1);

    updateButton()->onClick([this] { UpdateBtnClick(); });
    m_list->onChoose([this] { ListView_Linked_PairClick(); });
    addButton->onClick([this] { SpeedButtonAddClick(); });
    deleteButton->onClick([this] { SpeedButtonDeleteClick(); });
    m_allClear->onClick([this] { Button_All_Clear_Click(); });
}

QString TF04_15::station(int row) const { return m_list->subItem(row, StationSub); }
QString TF04_15::value(int row) const { return m_list->subItem(row, ValueSub); }
void TF04_15::setInformation(int row, const QString& text) {
    m_list->setSubItem(row, InformationSub, text);
}

void TF04_15::AddLinkedPairRow(int port, const QString& station, const QString& partner) {
    m_list->addItem(QString::number(port), {station, partner, QString()}, kPortImage);
}

void TF04_15::FillLinkedPairList() {
    m_list->clear();
    m_shownPartners.assign(size_t(NO_OF_STNS()), 0);
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        const int partner = get_stn_linked_stn_no(port);
        const QString own = partner != 0 ? withMasterMark(port) : linkedStationText(port);
        const bool listed = partner >= 1 && partner <= NO_OF_STNS();
        AddLinkedPairRow(port, own, listed ? withMasterMark(partner) : QString());
        if (listed) m_shownPartners[size_t(port - 1)] = partner;
    }
}

bool TF04_15::ReadDbImage() {
    FillLinkedPairList();
    m_master->setText(QString());
    m_slave->setText(QString());
    return true;
}

void TF04_15::ListView_Linked_PairClick() {
    m_slave->setText(QString());
    const int row = m_list->selected();
    if (row < 0) return;
    m_master->setText(station(row));
    m_slave->setText(value(row));
}

void TF04_15::SpeedButtonAddClick() {
    const int row = m_list->selected();
    if (row < 0 || !value(row).isEmpty() || m_slave->text().isEmpty() || m_master->text().isEmpty())
        return;
    // The texts are compared as shown: a master's "(M)" makes them differ.
    for (int other = 0; other < m_list->count(); ++other)
        if (value(other) == m_slave->text()) {
            logScreen(LogError, QStringLiteral("Same slave number already exist."));
            return;
        }
    m_list->setSubItem(row, ValueSub, m_slave->text());
    // The row names the typed slave now, no longer the partner it was filled with.
    m_shownPartners[size_t(row)] = 0;
    setInformation(row, kAddMark);
}

void TF04_15::SpeedButtonDeleteClick() {
    const int row = m_list->selected();
    if (row >= 0 && !value(row).isEmpty()) setInformation(row, kDeleteMark);
}

// The rows report their own results; the log says only that the marks were applied.
void TF04_15::UpdateBtnClick() {
    ApplyLinkedPairRows();
    for (const char* line : {"Update process is done.", "Check each Port Information.",
                             "And click Refresh button to confirm update information."})
        logScreen(LogInfo, QString::fromLatin1(line));
}

bool TF04_15::WriteDbImage() { return ApplyLinkedPairRows(); }

bool TF04_15::ApplyLinkedPairRows() {
    for (int row = 0; row < m_list->count(); ++row) {
        const QString mark = m_list->subItem(row, InformationSub);
        if (mark == kAddMark)
            AddLinkedPair(row);
        else if (mark == kDeleteMark)
            DeleteLinkedPair(row);
    }
    return true;
}

// The port a row shows, whose record its marks write, even when another port shares its number.
int TF04_15::rowPort(int row) const { return DecimalValue(m_list->caption(row)).value_or(0); }

void TF04_15::AddLinkedPair(int row) {
    const int master = rowPort(row);
    const int slave = slavePort(numberPart(value(row)));
    if (!slave) {
        setInformation(row, kSlaveInvalid);
        return;
    }
    // A row that shows no port has no master to link.
    if (!IsStationPort(master)) {
        setInformation(row, kInvalidStation);
        return;
    }
    // A blocked port keeps the row's mark for the next Update.
    if (portBlocked(master) || portBlocked(slave)) return;
    if (slave == master) {
        setInformation(row, kInvalidStation);
        return;
    }
    if (get_stn_linked_stn_no(master) == 0 && get_stn_linked_stn_no(slave) == 0) {
        set_stn_linked_stn_no(master, uint16_t(slave));
        set_stn_linked_master(master, 1);
        set_stn_linked_stn_no(slave, uint16_t(master));
        set_stn_linked_master(slave, 0);
        setInformation(row, QStringLiteral("Add OK"));
    } else if (get_stn_linked_stn_no(slave) == master) {
        setInformation(row, QStringLiteral("The connection is already done"));
    } else {
        setInformation(row, QStringLiteral("One of STA is already linked!"));
    }
}

// Unlinks the pair the row shows. A one-way link (the row's port names the slave, which names
// another) loses the row's half; a row whose port and slave name each other nowhere writes nothing
// and says so.
void TF04_15::DeleteLinkedPair(int row) {
    const int master = rowPort(row);
    // The partner the row was filled with, whatever its number is now; a typed slave is looked up
    // by its number.
    const int shown = m_shownPartners[size_t(row)];
    const int slave = shown ? shown : slavePort(numberPart(value(row)));
    if (!slave) {
        setInformation(row, kSlaveInvalid);
        return;
    }
    const bool toSlave = IsStationPort(master) && get_stn_linked_stn_no(master) == slave;
    if (get_stn_linked_stn_no(slave) == master) {
        if (!get_stn_linked_master(master) && !get_stn_linked_master(slave)) {
            setInformation(row, kSlaveInvalid);
            return;
        }
        unlinkPort(master);
        unlinkPort(slave);
    } else if (toSlave) {
        unlinkPort(master);
    } else {
        setInformation(row, kSlaveInvalid);
        return;
    }
    setInformation(row, QStringLiteral("Delete OK"));
}

// Every port loses its partner and its master flag, so no half of a pair stays behind.
void TF04_15::Button_All_Clear_Click() {
    if (!dialogs().confirm(QStringLiteral(
            "All link information will be deleted. Information cannot be restored. Proceed?")))
        return;
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        unlinkPort(port);
    FillLinkedPairList();
}
