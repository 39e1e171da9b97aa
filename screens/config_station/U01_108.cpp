#include "screens/config_station/U01_108.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "shell/addressText.h"

#include <array>
#include <string>

namespace {

constexpr int kIpNameLength = 16;
// The edit takes a character fewer than the field holds: a stored name that fills the field shows
// whole and is refused until replaced, as no typing names it.
constexpr int kIpNameTyped = kIpNameLength - 1;

// The fields the screen reads and writes itself: the name, then the addresses in table order.
enum IpSpecial { IpName = 1, FirstAddress };

// An address: four bytes, first byte first, shown dotted.
struct IpAddressField {
    const char* control;
    const char* caption;
    std::string (*get)();
    void (*set)(const std::string&);
};
// clang-format off
constexpr IpAddressField kIpAddresses[] = {
    {"Edit_IP_Addr",     "   Server IP Address",  get_sys_serv_ip_addr, set_sys_serv_ip_addr},
    {"Edit_Cli_Addr",    "   CLI IP Address",     get_sys_clie_ip_addr, set_sys_clie_ip_addr},
    {"Edit_Gate_Addr",   "   GateWay IP Address", get_sys_gw_addr,      set_sys_gw_addr},
    {"Edit_Subnet_Mask", "   SUBNET Mask",        get_sys_sub_mask,     set_sys_sub_mask},
};

// In the order Update writes them.
constexpr FieldBinding kIpSettingFields[] = {
    specialField("Edit_Ip_Name", IpName, "IP Name Error"),
    specialField("Edit_IP_Addr", FirstAddress, "IP Address Error"),
    specialField("Edit_Cli_Addr", FirstAddress + 1, "CLI IP Address Error"),
    specialField("Edit_Gate_Addr", FirstAddress + 2, "Gateway Address Error"),
    specialField("Edit_Subnet_Mask", FirstAddress + 3, "submask Error"),
    bindField<get_sys_ppp_usage, set_sys_ppp_usage>("CheckBox_PPP_Usage", 0, 1, ""),
};
// clang-format on

const IpAddressField& ipAddressOf(const FieldBinding& row) {
    return kIpAddresses[row.special - FirstAddress];
}

// The stored name up to its first zero byte.
QString storedName() { return QString::fromLatin1(get_sys_ip_name().c_str()); }

// Letters, digits and blanks, as many as the edit takes; or nothing.
bool isIpName(const std::string& text) {
    return text.empty() || (int(text.size()) <= kIpNameTyped &&
                            is_alnum_or_in_set(text.data(), int(text.size()), " ", 1));
}

} // namespace

TF01_108::TF01_108()
    : ProgrammingScreen({.formName = QStringLiteral("F01_108"),
                         .caption = QStringLiteral("IP Setting"),
                         .pgmText = QStringLiteral("(PGM108)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = {}}) {
    setBounds(0, 0, 330, 240);
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("  IP Setting (PGM108)"));
    const auto edit = [](const char* name) {
        auto* control = new Edit(nullptr, QString::fromLatin1(name));
        control->setFixedWidth(140);
        return control;
    };
    addFieldRow(body(), QStringLiteral("Panel_Ip_Name"), QStringLiteral("   IP Name"),
                {edit("Edit_Ip_Name")});
    for (const IpAddressField& address : kIpAddresses)
        addFieldRow(body(), "Panel_" + QString::fromLatin1(address.control),
                    QString::fromLatin1(address.caption), {edit(address.control)});
    addFieldRow(body(), QStringLiteral("Panel_PPP_Usage"), QStringLiteral("   PPP Usage"),
                {new CheckBox(nullptr, QStringLiteral("CheckBox_PPP_Usage"))});
    body()->addStretch(1);
    setBindings(kIpSettingFields);
    keepUntouched(component<Edit>(QStringLiteral("Edit_Ip_Name")), storedName);
}

void TF01_108::fillFixed() {
    auto* name = component<Edit>(QStringLiteral("Edit_Ip_Name"));
    name->setMaxLength(kIpNameTyped);
    if (activeEdition() != Edition::OKAZU) name->setFocus();
}

void TF01_108::refreshSpecial(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    if (row.special == IpName) {
        edit->setText(storedName());
        return;
    }
    edit->setText(AddressText(ipAddressOf(row).get()));
}

bool TF01_108::writeSpecial(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const std::string text = edit->text().toStdString();
    if (row.special == IpName) {
        if (!isIpName(text)) {
            refuse(edit, QString::fromLatin1(row.error));
            return false;
        }
        // An untouched name keeps the bytes after its end; a name the user emptied is written,
        // also where it showed nothing.
        if (userEmptied(edit) || edit->text() != storedName()) set_sys_ip_name(text);
        return true;
    }
    // A refused address leaves every stored byte as it was; a stored one shows as stored.
    const std::optional<std::string> octets = TypedAddress(edit->text());
    if (!octets) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    ipAddressOf(row).set(*octets);
    refreshSpecial(row);
    return true;
}
