/*
 * Shows and edits one IP phone at a time, chosen by the Bin No stepper. ReadDbImage stores the
 * chosen phone in m_phone, fills the MAC box and the read-only views, and then has the bound
 * fields refreshed. Writing uses that same m_phone, so a read must come before any write. The CTI
 * address and the two login texts are special rows that refreshSpecial and writeSpecial handle.
 * The IPSEC and outside-firewall boxes are plain 0-or-1 bindings. Edition checks decide which rows
 * are live and whether the older form's login rows are shown.
 */
#include "screens/net_gain_hotel_ip/U13_386.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/ipPhone.h"
#include "dbimage/remoteDeviceTexts.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "shell/addressText.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace {

// Codes carried by the special rows. writeSpecial and refreshSpecial treat any code other than
// CtiAddress as a login, and loginText reads the password for any code other than LoginId.
enum IpPhoneSpecial { CtiAddress = 1, LoginId, LoginPassword };

const QString kPgm386 = QStringLiteral("(PGM386)");
// Both the most characters a login box accepts and the stored width that writeLogin pads to.
constexpr int kLoginLength = 12;

// The older KAZU form has no login fields and names either STUN bit "NAT/PAT".
bool olderIpPhoneForm() { return activeEdition() == Edition::OKAZU; }

// Converts the text the codec helpers return into a displayable string byte for byte.
QString ipPhoneText(const std::string& s) { return QString::fromLatin1(s.c_str()); }

// The stored login text as Refresh shows it: up to the first zero byte.
QString loginText(int special, int phone) {
    // The same text the box was last shown, so writeLogin can tell an untouched box from an edited
    // one.
    return StoredText(special == LoginId ? get_iph_user_login_auth_id(phone)
                                         : get_iph_user_login_auth_pwd(phone));
}

// Binds a 0-to-1 check box to its getter and setter. When the layout lacks the field, it takes the
// reduced only(0) row, the same choice the constructor makes for the special rows.
template <auto Get, auto Set> FieldBinding ipPhoneFlag(const char* control, bool present) {
    const FieldBinding row = bindField<Get, Set>(control, 0, 1, "");
    return present ? row : row.only(0);
}

} // namespace

// The older form is shorter (343 against 398) because its ID and Password rows are hidden below.
TF13_386::TF13_386()
    : ProgrammingScreen({.formName = QStringLiteral("F13_386"),
                         .caption = olderIpPhoneForm() ? QStringLiteral("F13_386")
                                                       : QStringLiteral("IP Phone Attribute"),
                         .pgmText = QStringLiteral("(PGM386)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(346, olderIpPhoneForm() ? 343 : 398),
                         .ignoresOldDb = true,
                         .closeName = QStringLiteral("CloseButton")}) {
    auto* title = addTitlePanel(body(), QStringLiteral("Panel5"),
                                QStringLiteral("         IP Phone Attribute(PGM386)"));
    // The stepper's number box is the phone index that ReadDbImage reads; clicking it refreshes.
    const RecordStepper stepper =
        addRecordStepper(title, QStringLiteral("Label7"), QStringLiteral("Bin No"), 96);
    m_index = stepper.number;
    m_upDown = stepper.upDown;
    m_upDown->onClick([this](UpDown::Button) { UpDown1Click(); });

    m_mac = new MaskEdit(this, QStringLiteral("CP_med_MacAddr"),
                         QStringLiteral("aa-aa-aa-aa-aa-aa;1;_"));
    m_mac->setFixedWidth(140);
    addFieldRow(body(), QStringLiteral("Panel_MacAddr"), QStringLiteral("  MAC Address"), {m_mac});
    const char* const views[][2] = {
        {"CP_edt_IPAddr", "  IP Address View"},  {"CP_edt_Port", "Port View"},
        {"CP_edt_PortNum", "  Port Num"},        {"CP_edt_NatIpAddr", "  NAT IP Address View"},
        {"CP_edt_NatPortNum", "  NAT Port Num"}, {"CP_edt_Stun", "  STUN Enabled"}};
    // Each view is a read-only box on its own row. Its panel name drops the seven-character
    // "CP_edt_" prefix, so "CP_edt_IPAddr" sits on "Panel_IPAddr".
    for (const auto& v : views) {
        auto* edit = new Edit(this, QString::fromLatin1(v[0]));
        edit->setReadOnly(true);
        edit->setFixedWidth(110);
        addFieldRow(body(), "Panel_" + QString::fromLatin1(v[0]).mid(7), QString::fromLatin1(v[1]),
                    {edit});
    }
    auto* cti = new Edit(this, QStringLiteral("CP_edt_CtiIp"));
    cti->setFixedWidth(110);
    addFieldRow(body(), QStringLiteral("Panel_CtiIp"), QStringLiteral("  CTI IP Address"), {cti});
    body()->addWidget(
        add<CheckBox>(nullptr, QStringLiteral("CP_chb_IPSEC"), QStringLiteral("  IPSEC")));
    body()->addWidget(add<CheckBox>(nullptr, QStringLiteral("CheckBox_Outside_NatFirewall"),
                                    QStringLiteral("  Outside NAT Firewall")));
    auto* id = new Edit(this, QStringLiteral("Edit_ID"));
    id->setMaxLength(kLoginLength);
    id->setFixedWidth(110);
    auto* password = new Edit(this, QStringLiteral("EDIT_Passwd"));
    password->setMaxLength(kLoginLength);
    password->setFixedWidth(110);
    // A secret: never shown in clear.
    password->setPassword(true);
    addFieldRow(body(), QStringLiteral("Panel_ID"), QStringLiteral("  ID"), {id})
        ->setVisible(!olderIpPhoneForm());
    addFieldRow(body(), QStringLiteral("Panel_Passwd"), QStringLiteral("  Password"), {password})
        ->setVisible(!olderIpPhoneForm());
    body()->addStretch(1);

    // Fields an edition's layout does not locate are shown disabled and left alone.
    const bool phones = isPresent(ipPhoneMacAddr);
    // Login rows are live only where the layout locates them and the form is not the older one,
    // which shows no login rows at all.
    const bool logins = isPresent(iphUserLoginAuthId) && !olderIpPhoneForm();
    FieldBinding ctiRow = specialField("CP_edt_CtiIp", CtiAddress, "CTI IP Address Error");
    FieldBinding idRow = specialField("Edit_ID", LoginId);
    FieldBinding passwordRow = specialField("EDIT_Passwd", LoginPassword);
    // Bound rows in screen order: the CTI address, the two check boxes, then ID and password.
    const std::array bindings{
        phones ? ctiRow : ctiRow.only(0),
        ipPhoneFlag<get_iph_ip_phone_ipsec_para, set_iph_ip_phone_ipsec_para>("CP_chb_IPSEC",
                                                                              phones),
        // A byte of 2 or more, which the getter reads as 0, shows ticked and is written 1.
        ipPhoneFlag<stored_iph_ip_phone_outside_nat_firewall,
                    set_iph_ip_phone_outside_nat_firewall>("CheckBox_Outside_NatFirewall", phones),
        logins ? idRow : idRow.only(0),
        logins ? passwordRow : passwordRow.only(0),
    };
    setBindings(bindings);
    // The MAC box is writable only where phones are located; WriteDbImage tests this same enabled
    // state before touching the address.
    m_mac->setEnabled(phones);
    // The phone's station comes from the switch's remote port block, which not every edition's
    // layout locates.
    component<QWidget>(QStringLiteral("CP_edt_Port"))->setEnabled(isPresent(iphPortCount));
    onCreate([this] { FormCreate(); });
}

// The stepper runs up to the profile's number of IP phones.
void TF13_386::FormCreate() { m_upDown->setMaximum(activeProfile().noOfIpPhones); }

void TF13_386::UpDown1Click() { RefreshBtnClick(); }

bool TF13_386::ReadDbImage() {
    // A box that holds no decimal number falls back to phone 1.
    const int p = DecimalValue(m_index->text()).value_or(1);
    // Kept for refreshSpecial and every write path, which address the phone last read.
    m_phone = p;
    const auto show = [this](const char* name, const QString& value) {
        component<Edit>(QString::fromLatin1(name))->setText(value);
    };
    m_mac->setText(ipPhoneText(MacText(get_iph_ip_phone_mac_addr(p))));
    show("CP_edt_IPAddr", ipPhoneText(AddressViewText(get_iph_ip_phone_ip_addr(p))));
    // Phones beyond the switch's configured count get blank station, port number and NAT port
    // number views.
    const bool counted = p <= get_iph_iphone_no();
    QString station;
    if (counted) {
        // The phones' ports follow the gateways' in the remote port block.
        const int novxPorts = 2 * get_iph_novxm_no();
        // For example, with the block starting at port 100 and three gateways (six ports), phone 2
        // maps to port 100 + 6 + 2 - 1 = 107. When the gateways' ports fill the port count, the
        // station is left blank.
        if (novxPorts < get_iph_port_count())
            station =
                NumberCellText(get_stn_logical_no(get_iph_novx_start_port() + novxPorts + p - 1));
    }
    show("CP_edt_Port", station);
    show("CP_edt_PortNum", counted ? QString::number(get_iph_ip_phone_port_num(p)) : QString());
    show("CP_edt_NatIpAddr", ipPhoneText(AddressViewText(get_iph_ip_phone_nat_ip_addr(p))));
    show("CP_edt_NatPortNum",
         counted ? QString::number(get_iph_ip_phone_nat_port_num(p)) : QString());
    show("CP_edt_Stun",
         ipPhoneText(StunText(get_iph_ip_phone_stun_enable_for_natp(p), olderIpPhoneForm())));
    // Fills the bound rows for m_phone, reaching refreshSpecial for the CTI and login rows.
    refreshFields();
    return true;
}

void TF13_386::refreshSpecial(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    // The CTI address is shown in AddressText form; any other special row shows its login text.
    if (row.special == CtiAddress)
        edit->setText(AddressText(get_iph_ip_phone_cti_ip_addr(m_phone)));
    else
        edit->setText(loginText(row.special, m_phone));
}

// writeFields runs whether or not the MAC was refused, and its result alone is the screen's
// result.
bool TF13_386::WriteDbImage() {
    if (m_mac->isEnabled()) {
        // EnterMac parses the typed mask and compares it against every phone up to the profile's
        // count. It returns an outcome, the bytes to store, and the phones that already hold the
        // address.
        const MacEntry mac =
            EnterMac(m_mac->maskText().toStdString(), m_phone, activeProfile().noOfIpPhones,
                     [](int i) { return get_iph_ip_phone_mac_addr(i); });
        // A stored address shows as Refresh shows it: an emptied box as six zero pairs.
        if (mac.outcome == MacEntry::Store) {
            set_iph_ip_phone_mac_addr(m_phone, mac.bytes);
            m_mac->setText(ipPhoneText(MacText(get_iph_ip_phone_mac_addr(m_phone))));
        } else if (mac.outcome == MacEntry::Malformed)
            refuse(m_mac, QStringLiteral("MAC Address Input Error"), kPgm386);
        // One refusal is raised for each other phone found with the same address.
        for (size_t i = 0; i < mac.holders.size(); ++i)
            refuse(m_mac, QStringLiteral("Same MAC Address Error"), kPgm386);
    }
    return writeFields();
}

bool TF13_386::writeSpecial(const FieldBinding& row) {
    // Anything that is not the CTI row is a login row.
    if (row.special != CtiAddress) return writeLogin(row);
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const std::optional<std::string> address = TypedAddress(edit->text());
    // Text that is not an address is refused with the row's error, and nothing is stored.
    if (!address) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    set_iph_ip_phone_cti_ip_addr(m_phone, *address);
    // Re-shows the stored address, so the box matches what a later refresh would show.
    edit->setText(AddressText(get_iph_ip_phone_cti_ip_addr(m_phone)));
    return true;
}

// A login text of up to twelve printable characters, zero-padded; an empty box clears the
// field, one the user emptied too. An untouched text keeps its stored bytes, those after its end
// included, but is refused all the same when the field cannot hold it.
bool TF13_386::writeLogin(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const QString typed = edit->text();
    // Text that is longer than twelve characters or not storable is refused before any comparison.
    if (!IsImageText(typed, kLoginLength)) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    // A box still showing its stored text is skipped unless the user emptied it, so the bytes
    // beyond the shown text survive.
    if (typed == loginText(row.special, m_phone) && !userEmptied(edit)) return true;
    std::string bytes = typed.toStdString();
    // Pads to the full width, so "abc" is stored as those three bytes followed by nine zero bytes.
    bytes.resize(kLoginLength, '\0');
    if (row.special == LoginId)
        set_iph_user_login_auth_id(m_phone, bytes);
    else
        set_iph_user_login_auth_pwd(m_phone, bytes);
    return true;
}
