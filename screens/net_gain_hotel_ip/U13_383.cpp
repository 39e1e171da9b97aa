#include "screens/net_gain_hotel_ip/U13_383.h"

#include "dbimage/buildProfile.h"
#include "dbimage/dbReporter.h"
#include "dbimage/digitCodec.h"
#include "dbimage/ipPhone.h"
#include "dbimage/nationTable.h"
#include "dbimage/remoteDeviceTexts.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/fieldRows.h"
#include "shell/messageLog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

enum NovxSpecial { IntMoh = 1, ExtMoh, Contact1, Contact2, NationCode };

const QString kPgm383 = QStringLiteral("(PGM383)");
const QString kPgm384 = QStringLiteral("(PGM384)");
constexpr int kNovxLbcContact = 1;

template <auto Get, auto Set> constexpr FieldBinding novxFlag(const char* control) {
    return bindField<Get, Set>(control, 0, 255, "");
}

// The options of page II, in the order Update writes them: caption, items of a combo (none for
// an edit, empty for a check box) and the field.
struct Option {
    const char* caption;
    const char* items;
    FieldBinding field;
};

// clang-format off
const Option kOptions[] = {
    {"  RTP Port Number of Internal MOH", nullptr, specialField("CP_edt_IntMoh", IntMoh, "  RTP Port Number of Internal MOH Range Error")},
    {"  RTP Port Number of External MOH", nullptr, specialField("CP_edt_ExtMoh", ExtMoh, "  RTP Port Number of External MOH Range Error")},
    {"  MOH Type", "Hold Tone|MUSIC", novxFlag<get_iph_novxm_moh_type, set_iph_novxm_moh_type>("CP_cmb_MohType")},
    {"  Music Source", "INT|EXT", novxFlag<get_iph_novxm_music_source, set_iph_novxm_music_source>("CP_cmb_MusicSource")},
    {"  EXT Contact 1", "N/A|LBC|Door Open", specialField("CP_cmb_ExtContact1", Contact1, "  Ext Contact LBC Station Error")},
    {"  EXT Contact 2", "N/A|LBC|Door Open", specialField("CP_cmb_ExtContact2", Contact2, "  Ext Contact LBC Station Error")},
    {"  Alarm Enable", "", novxFlag<get_iph_novxm_alarm_enable, set_iph_novxm_alarm_enable>("CP_chb_AlarmEnable")},
    {"  Alarm Contact Type", "Open|Close", novxFlag<get_iph_novxm_alarm_contact_type, set_iph_novxm_alarm_contact_type>("CP_cmb_AlarmType")},
    {"  Alarm Mode", "Bell|Alarm", novxFlag<get_iph_novxm_alarm_mode, set_iph_novxm_alarm_mode>("CP_cmb_AlarmMode")},
    {"  Alarm Signal", "Once|Repeat", novxFlag<get_iph_novxm_alarm_signal, set_iph_novxm_alarm_signal>("CP_cmb_AlarmSignal")},
    {"  CTI Port", "NOT_USED|DKT|SLT", novxFlag<get_iph_novxm_cti_port, set_iph_novxm_cti_port>("CP_cmb_CTIPort")},
    {"  Nation Code", "", specialField("c1", NationCode, "Nation Code Error")},
    {"  IPSEC", "", novxFlag<get_iph_novxm_ipsec_para, set_iph_novxm_ipsec_para>("CP_chb_IPSEC")},
};
// clang-format on

// The read-only views of page I.
const char* const kViews[][2] = {{"CP_edt_IPAddr", "  IP Address View"},
                                 {"CP_edt_PortNum", "  Port Num"},
                                 {"CP_edt_NatIpAddr", "  NAT IP Address View"},
                                 {"CP_edt_NatPortNum", "  NAT Port Num"},
                                 {"CP_edt_Stun", "  STUN Enabled"}};

// The gateway's stations and CO line, which the switch's remote port block gives; not every
// edition's layout locates that block.
const char* const kPortViews[] = {"CP_edt_DProt", "CP_edt_SProt", "CP_edt_CProt"};
bool hasRemotePorts() { return isPresent(iphNovxStartPort); }

QString novxStationNumberText(int port) {
    return port ? NumberCellText(get_stn_logical_no(port)) : QString();
}

// The stored nation code as it is: the getter puts the system's code in place of an unknown one.
uint16_t storedNation(int r) { return uint16_t(read(novxmNationCode, r).value_or(0)); }

// The older KAZU edition's list names "China(P.R.C)" after "Chile 86"; no code is known for it.
constexpr int kChileRow = 18;
const char* const kOlderChina = "China(P.R.C)";
bool olderNations() { return activeEdition() == Edition::OKAZU; }

// The combo row of a code; none for a code the table does not hold.
int nationRow(uint16_t code) {
    const int row = NationIndexOfCode(code);
    if (NationCodeOfIndex(row) != code) return -1;
    return olderNations() && row > kChileRow ? row + 1 : row;
}

// The code of a combo row; 0, no nation, for the older edition's extra name.
uint16_t nationCodeOfRow(int row) {
    if (olderNations() && row > kChileRow)
        return row == kChileRow + 1 ? 0 : NationCodeOfIndex(row - 1);
    return NationCodeOfIndex(row);
}

QString novxText(const std::string& s) { return QString::fromLatin1(s.c_str()); }

int mohPort(int special, int r) {
    return special == IntMoh ? get_iph_novxm_rtp_port_int_moh(r)
                             : get_iph_novxm_rtp_port_ext_moh(r);
}

// What Refresh shows of contact c of gateway r: the attribute's item (-1 beyond the items) and,
// for "LBC", the station's number.
struct ContactView {
    int item;
    QString station;
};
ContactView contactView(int r, int c, int items) {
    const int attribute = get_iph_novxm_ext_ctrl_attribute(r, c);
    return {attribute < items ? attribute : -1,
            attribute == kNovxLbcContact
                ? novxStationNumberText(get_iph_novxm_ext_ctrl_asc_stn(r, c))
                : QString()};
}

} // namespace

TF13_383::TF13_383()
    : ProgrammingScreen({.formName = QStringLiteral("F13_383"),
                         .caption = activeEdition() == Edition::OKAZU
                                        ? QStringLiteral("F13_383")
                                        : QStringLiteral("NOVX Attribute"),
                         .pgmText = QStringLiteral("(PGM383/384)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(432, 375),
                         .ignoresOldDb = true}) {
    // The title with the gateway number.
    auto* title = addTitlePanel(body(), QStringLiteral("Panel5"),
                                QStringLiteral("NOVX Attribute(PGM383/384)"));
    const RecordStepper stepper =
        addRecordStepper(title, QStringLiteral("Label7"), QStringLiteral("NOVX No"), 96);
    m_index = stepper.number;
    m_upDown = stepper.upDown;
    m_upDown->onClick([this](UpDown::Button) { UpDown1Click(); });

    m_pages = add<PageControl>(body(), QStringLiteral("PageControl1"));
    m_pages->setDocumentMode(true);
    body()->setStretchFactor(m_pages, 1);
    TabSheet* first =
        m_pages->addPage(QStringLiteral("TabSheet1"), QStringLiteral("Attribute - I"));
    TabSheet* second =
        m_pages->addPage(QStringLiteral("TabSheet2"), QStringLiteral("Attribute - II"));

    // Page I: the MAC address and what the switch learned.
    auto* learned = new QVBoxLayout(first);
    learned->setContentsMargins(2, 2, 2, 2);
    learned->setSpacing(1);
    m_mac =
        new MaskEdit(this, QStringLiteral("CP_med_MacAddr"), QStringLiteral("aa-aa-aa-aa-aa-aa;"));
    m_mac->setFixedWidth(140);
    addFieldRow(learned, QStringLiteral("Panel_MacAddr"), QStringLiteral("  MAC Address"), {m_mac});
    const auto view = [this](const char* name, int width = 110) {
        auto* edit = new Edit(this, QString::fromLatin1(name));
        edit->setReadOnly(true);
        edit->setFixedWidth(width);
        return edit;
    };
    addFieldRow(learned, QStringLiteral("Panel_IPAddr"), QString::fromLatin1(kViews[0][1]),
                {view(kViews[0][0])});
    auto* ports = add<Panel>(learned, QStringLiteral("Panel_PortView"));
    auto* portRow = new QHBoxLayout(ports);
    portRow->setContentsMargins(2, 1, 2, 1);
    auto* portLabel =
        new Label(ports, QStringLiteral("Label_PortView"), QStringLiteral("NOVX Port View"));
    portRow->addWidget(portLabel);
    portRow->addStretch(1);
    const char* const portViews[][3] = {{"Label_D", "1. D", "CP_edt_DProt"},
                                        {"Label_S", "2. S", "CP_edt_SProt"},
                                        {"Label_C", "3. C", "CP_edt_CProt"}};
    for (const auto& p : portViews) {
        portRow->addWidget(new Label(ports, QString::fromLatin1(p[0]), QString::fromLatin1(p[1])));
        auto* edit = view(p[2], 44);
        edit->setParent(ports);
        portRow->addWidget(edit);
    }
    for (size_t i = 1; i < std::size(kViews); ++i)
        addFieldRow(learned, "Panel_" + QString::fromLatin1(kViews[i][0]).mid(7),
                    QString::fromLatin1(kViews[i][1]), {view(kViews[i][0])});
    learned->addWidget(add<CheckBox>(nullptr, QStringLiteral("CheckBox_Outside_NatFirewall"),
                                     QStringLiteral("  Outside NAT Firewall")));
    learned->addStretch(1);

    // Page II: the options, in two columns.
    auto* secondColumn = new QVBoxLayout(second);
    secondColumn->setContentsMargins(2, 2, 2, 2);
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    secondColumn->addLayout(grid);
    std::vector<FieldBinding> bindings;
    // The ports, the contacts and the nation, whose names are long, take the page's width, the
    // other options two columns below them.
    const auto wide = [](const Option& o) {
        return !o.items || o.field.special == Contact1 || o.field.special == Contact2 ||
               o.field.special == NationCode;
    };
    const int wideRows = int(std::count_if(std::begin(kOptions), std::end(kOptions), wide));
    const int halfRows = (int(std::size(kOptions)) - wideRows + 2) / 2; // the button's place too
    int wideAt = 0, halfAt = 0;
    for (const Option& o : kOptions) {
        const QString name = QString::fromLatin1(o.field.control);
        const QString caption = QString::fromLatin1(o.caption);
        QWidget* placed = nullptr;
        if (!o.items) {
            auto* edit = new Edit(this, name);
            edit->setMaxLength(4);
            edit->setFixedWidth(50);
            placed = addFieldRow(nullptr, "Panel_" + name, caption, {edit});
        } else if (!*o.items && name == QLatin1String("c1")) {
            auto* combo = new ComboBox(this, name, ComboBox::DropDownList);
            for (const Nation& nation : NationTable()) {
                combo->addItem(QString::fromLatin1(nation.name));
                if (olderNations() && combo->itemCount() == kChileRow + 1)
                    combo->addItem(QString::fromLatin1(kOlderChina));
            }
            combo->setFixedWidth(std::max(100, combo->widthShowingItems()));
            placed = addFieldRow(nullptr, "Panel_" + name, caption, {combo});
        } else if (!*o.items) {
            placed = addFieldRow(nullptr, "Panel_" + name, caption, {new CheckBox(this, name)});
        } else {
            auto* combo = new ComboBox(this, name, ComboBox::DropDownList);
            combo->setItems(QString::fromLatin1(o.items).split(u'|'));
            // At least as wide as its longest item.
            combo->setFixedWidth(std::max(wide(o) ? 90 : 80, combo->sizeHint().width()));
            if (wide(o)) {
                auto* station = new Edit(this, o.field.special == Contact1
                                                   ? QStringLiteral("CP_edt_ExtContact1")
                                                   : QStringLiteral("CP_edt_ExtContact2"));
                station->setFixedWidth(50);
                placed = addFieldRow(nullptr, "Panel_" + name, caption, {combo, station});
            } else {
                placed = addFieldRow(nullptr, "Panel_" + name, caption, {combo});
            }
        }
        if (wide(o)) {
            grid->addWidget(placed, wideAt++, 0, 1, 2);
        } else {
            grid->addWidget(placed, wideRows + halfAt % halfRows, halfAt / halfRows);
            ++halfAt;
        }
        bindings.push_back(o.field);
    }
    // Every option lives in the gateway records, which not every edition's layout locates.
    if (!isPresent(novxmMacAddr))
        for (FieldBinding& row : bindings)
            row = row.only(0);
    setBindings(bindings);
    for (const int c : {1, 2}) {
        component<ComboBox>(QStringLiteral("CP_cmb_ExtContact%1").arg(c))->onChange([this, c] {
            // Only "LBC" shows a station, as Refresh does; the stored choice chosen again shows
            // its stored station, so that stepping past the other kinds and back keeps it.
            auto* combo = component<ComboBox>(QStringLiteral("CP_cmb_ExtContact%1").arg(c));
            auto* station = component<Edit>(QStringLiteral("CP_edt_ExtContact%1").arg(c));
            const ContactView stored = contactView(m_target, c, combo->itemCount());
            if (combo->itemIndex() == stored.item)
                station->setText(stored.station);
            else if (combo->itemIndex() != kNovxLbcContact)
                station->setText({});
            followContact(c);
        });
        followContact(c);
    }

    auto* rangeButton = new Button(this, QStringLiteral("Button1"), QStringLiteral("Range Update"));
    grid->addWidget(rangeButton, wideRows + halfRows - 1, 1);
    keepCaptionsClear(grid);
    rangeButton->onClick([this] { Button1Click(); });

    // The range tool, hidden until "Range Update".
    m_rangeTool = add<Panel>(secondColumn, QStringLiteral("Panel20"));
    auto* tool = new QVBoxLayout(m_rangeTool);
    tool->setContentsMargins(2, 2, 2, 2);
    auto* toolTitle =
        new Panel(m_rangeTool, QStringLiteral("Panel21"), QStringLiteral("Update Tool"));
    toolTitle->setFixedHeight(20);
    tool->addWidget(toolTitle);
    auto* range = new QHBoxLayout;
    tool->addLayout(range);
    range->addWidget(new Label(m_rangeTool, QStringLiteral("Label20"), QStringLiteral("NOVX No")));
    range->addWidget(
        new Label(m_rangeTool, QStringLiteral("Label21"), QStringLiteral("Start NOVX")));
    auto* start = new Edit(m_rangeTool, QStringLiteral("Edit1"));
    start->setFixedWidth(40);
    range->addWidget(start);
    range->addWidget(new Label(m_rangeTool, QStringLiteral("Label22"), QStringLiteral("--")));
    range->addWidget(new Label(m_rangeTool, QStringLiteral("Label23"), QStringLiteral("End NOVX")));
    auto* end = new Edit(m_rangeTool, QStringLiteral("Edit2"));
    end->setFixedWidth(40);
    range->addWidget(end);
    auto* toolUpdate =
        new Button(m_rangeTool, QStringLiteral("CP_btn_rangeupdate"), QStringLiteral("Update"));
    toolUpdate->onClick([this] { CP_btn_rangeupdateClick(); });
    range->addWidget(toolUpdate);
    auto* toolClose = new Button(m_rangeTool, QStringLiteral("Button3"), QStringLiteral("Close"));
    toolClose->onClick([this] { Button3Click(); });
    range->addWidget(toolClose);
    m_rangeTool->setVisible(false);
    secondColumn->addStretch(1);

    for (const char* name : kPortViews)
        component<QWidget>(QString::fromLatin1(name))->setEnabled(hasRemotePorts());
    if (!isPresent(novxmMacAddr)) {
        m_mac->setEnabled(false);
        component<QWidget>(QStringLiteral("CheckBox_Outside_NatFirewall"))->setEnabled(false);
        rangeButton->setEnabled(false);
    }
    // The older KAZU form opens on its first page.
    m_pages->setActivePage(activeEdition() == Edition::OKAZU ? first : second);
    onCreate([this] { FormCreate(); });
}

void TF13_383::FormCreate() { m_upDown->setMaximum(activeProfile().noOfRsgm); }

// A contact's station box stores something only while the contact is "LBC": it takes input only
// then.
void TF13_383::followContact(int contact) {
    const bool lbc =
        component<ComboBox>(QStringLiteral("CP_cmb_ExtContact%1").arg(contact))->itemIndex() ==
        kNovxLbcContact;
    component<Edit>(QStringLiteral("CP_edt_ExtContact%1").arg(contact))
        ->setEnabled(lbc && isPresent(novxmMacAddr));
}

int TF13_383::shownNovx() const { return DecimalValue(m_index->text()).value_or(1); }

void TF13_383::UpDown1Click() { RefreshBtnClick(); }
void TF13_383::Button1Click() { m_rangeTool->setVisible(true); }
void TF13_383::Button3Click() { m_rangeTool->setVisible(false); }

bool TF13_383::ReadDbImage() {
    const int r = shownNovx();
    m_target = r;
    component<Edit>(QStringLiteral("CP_edt_ExtContact1"))->setText({});
    component<Edit>(QStringLiteral("CP_edt_ExtContact2"))->setText({});
    m_mac->setText(novxText(MacText(get_iph_novxm_mac_addr(r))));
    const auto show = [this](const char* name, const QString& value) {
        component<Edit>(QString::fromLatin1(name))->setText(value);
    };
    show("CP_edt_IPAddr", novxText(AddressViewText(get_iph_novxm_ip_addr(r))));
    const bool counted = r <= get_iph_novxm_no();
    if (!counted || !hasRemotePorts()) {
        for (const char* name : kPortViews)
            show(name, {});
    } else {
        const int start = get_iph_novx_start_port();
        const int first = start ? start + 2 * (r - 1) : 0;
        const int startCol = get_iph_novx_start_col();
        show("CP_edt_DProt", novxStationNumberText(first));
        show("CP_edt_SProt", novxStationNumberText(first ? first + 1 : 0));
        show("CP_edt_CProt", QString::number(startCol ? startCol + r - 1 : 0));
    }
    show("CP_edt_PortNum", counted ? QString::number(get_iph_novxm_port_num(r)) : QString());
    show("CP_edt_NatIpAddr", novxText(AddressViewText(get_iph_novxm_nat_ip_addr(r))));
    show("CP_edt_NatPortNum", counted ? QString::number(get_iph_novxm_nat_port_num(r)) : QString());
    show("CP_edt_Stun", novxText(StunText(get_iph_novxm_stun_enable_for_natp(r))));
    // A byte of 2 or more, which the getter reads as 0, shows ticked and is written 1.
    component<CheckBox>(QStringLiteral("CheckBox_Outside_NatFirewall"))
        ->setChecked(stored_iph_novxm_outside_nat_firewall(r) != 0);
    refreshFields();
    return true;
}

void TF13_383::refreshSpecial(const FieldBinding& row) {
    const int r = m_target;
    switch (row.special) {
    case IntMoh:
    case ExtMoh:
        component<Edit>(QString::fromLatin1(row.control))
            ->setText(QString::number(mohPort(row.special, r)));
        break;
    case Contact1:
    case Contact2: {
        const int c = row.special == Contact1 ? 1 : 2;
        auto* combo = component<ComboBox>(QString::fromLatin1(row.control));
        const ContactView shown = contactView(r, c, combo->itemCount());
        combo->setItemIndex(shown.item);
        component<Edit>(QStringLiteral("CP_edt_ExtContact%1").arg(c))->setText(shown.station);
        followContact(c);
        break;
    }
    case NationCode:
        component<ComboBox>(QStringLiteral("c1"))->setItemIndex(nationRow(storedNation(r)));
        break;
    }
}

bool TF13_383::WriteDbImage() {
    const int r = shownNovx();
    const MacEntry mac = EnterMac(m_mac->maskText().toStdString(), r, activeProfile().noOfRsgm,
                                  [](int i) { return get_iph_novxm_mac_addr(i); });
    // A stored address shows as Refresh shows it: an emptied box as six zero pairs.
    if (mac.outcome == MacEntry::Store) {
        set_iph_novxm_mac_addr(r, mac.bytes);
        m_mac->setText(novxText(MacText(get_iph_novxm_mac_addr(r))));
    } else if (mac.outcome == MacEntry::Malformed) {
        refuse(m_mac, QStringLiteral("MAC Address Input Error"), kPgm383);
    }
    for (size_t i = 0; i < mac.holders.size(); ++i)
        refuse(m_mac, QStringLiteral("Same MAC Address Error"), kPgm383);
    set_iph_novxm_outside_nat_firewall(
        r, component<CheckBox>(QStringLiteral("CheckBox_Outside_NatFirewall"))->checked());
    WriteNovxOptions(r);
    showKeptMohPorts(r, r);
    return true;
}

void TF13_383::WriteNovxOptions(int n) {
    m_target = n;
    writeFields();
    m_target = shownNovx();
}

// An emptied MOH box shows the shown gateway's port again once the gateways first..last are
// written, when they all hold that port: shown, it would be written to them by the next run.
void TF13_383::showKeptMohPorts(int first, int last) {
    // An edition without the gateway records shows nothing in them, as Refresh leaves them.
    if (!isPresent(novxmMacAddr)) return;
    for (const Option& option : kOptions) {
        const FieldBinding& row = option.field;
        if (row.special != IntMoh && row.special != ExtMoh) continue;
        if (!component<Edit>(QString::fromLatin1(row.control))->text().isEmpty()) continue;
        const int shown = mohPort(row.special, m_target);
        bool agree = true;
        for (int n = first; n <= last; ++n)
            agree = agree && mohPort(row.special, n) == shown;
        if (agree) refreshSpecial(row);
    }
}

bool TF13_383::writeSpecial(const FieldBinding& row) {
    switch (row.special) {
    case IntMoh:
    case ExtMoh:
        return writeMohPort(row);
    case Contact1:
        return writeContact(1);
    case Contact2:
        return writeContact(2);
    case NationCode:
        return writeNation();
    }
    return true;
}

// An empty box keeps every gateway's own port, which is still checked, in a range run as in an
// Update. A text of more than four digits or no number is refused.
bool TF13_383::writeMohPort(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const bool kept = edit->text().isEmpty();
    const std::optional<int> port =
        kept ? std::optional<int>(mohPort(row.special, m_target)) : DecimalValue(edit->text());
    if (!port || *port > 9999) {
        refuse(edit, QString::fromLatin1(row.error), kPgm384);
        return false;
    }
    if (kept) return true;
    if (row.special == IntMoh)
        set_iph_novxm_rtp_port_int_moh(m_target, uint16_t(*port));
    else
        set_iph_novxm_rtp_port_ext_moh(m_target, uint16_t(*port));
    return true;
}

// "LBC" takes the station its box names, or nothing at all; the other choices store only the
// attribute, the station staying as it is. No choice keeps the stored attribute, but one the list
// has no item for is refused until an item is chosen.
bool TF13_383::writeContact(int contact) {
    auto* combo = component<ComboBox>(QStringLiteral("CP_cmb_ExtContact%1").arg(contact));
    const int attribute = combo->itemIndex();
    if (attribute < 0) {
        if (get_iph_novxm_ext_ctrl_attribute(m_target, contact) < combo->itemCount()) return true;
        refuse(combo, {}, kPgm384);
        return false;
    }
    auto* station = component<Edit>(QStringLiteral("CP_edt_ExtContact%1").arg(contact));
    // A contact that shows what the gateway written to stores now keeps its port: a number
    // several stations share, or none, names it no better than the stored port. The range tool
    // compares each gateway of its run with its own stored contact.
    const ContactView stored = contactView(m_target, contact, combo->itemCount());
    const bool kept = attribute == stored.item && station->text() == stored.station;
    if (attribute == kNovxLbcContact) {
        // A kept "LBC" is still checked: its stored station must be a port.
        const int port = kept ? get_iph_novxm_ext_ctrl_asc_stn(m_target, contact)
                              : StationPortOf(station->text());
        if (port < 1 || port > NO_OF_STNS()) {
            refuse(station, QStringLiteral("  Ext Contact LBC Station Error"), kPgm384);
            return false;
        }
        if (!kept) set_iph_novxm_ext_ctrl_asc_stn(m_target, contact, uint16_t(port));
    }
    set_iph_novxm_ext_ctrl_attribute(m_target, contact, uint8_t(attribute));
    return true;
}

// No choice keeps the stored code, no nation (0) included, but a code the list has no name for
// is refused until a nation is chosen; a nation the switch does not know is refused.
bool TF13_383::writeNation() {
    auto* combo = component<ComboBox>(QStringLiteral("c1"));
    const QString error = QStringLiteral("Nation Code Error");
    if (combo->itemIndex() < 0) {
        const uint16_t stored = storedNation(m_target);
        if (stored == 0 || nationRow(stored) >= 0) return true;
        refuse(combo, error, kPgm384);
        return false;
    }
    const uint16_t code = nationCodeOfRow(combo->itemIndex());
    if (!is_known_nation(code)) {
        refuse(combo, error, kPgm384);
        return false;
    }
    set_iph_novxm_nation_code(m_target, code);
    return true;
}

// Copies page II as it stands to every gateway of the range.
void TF13_383::CP_btn_rangeupdateClick() {
    const std::optional<int> start = DecimalValue(component<Edit>(QStringLiteral("Edit1"))->text());
    const std::optional<int> end = DecimalValue(component<Edit>(QStringLiteral("Edit2"))->text());
    const int capacity = activeProfile().noOfRsgm;
    if (!start || !end || *start < 1 || *start > capacity || *end < 1 || *end > capacity ||
        *end < *start) {
        dialogs().messageBox(QStringLiteral("NOVX No range error"));
        return;
    }
    const size_t refusedBefore = refusals().size();
    for (int n = *start; n <= *end; ++n)
        WriteNovxOptions(n);
    showKeptMohPorts(*start, *end);
    // A refused option fails the run like an Update.
    if (refusals().size() == refusedBefore)
        logScreen(LogInfo, kUpdateOk, kPgm384);
    else
        logScreen(LogError, kUpdateFail, kPgm384);
}
