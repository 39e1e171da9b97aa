/*
 * Builds and runs the settings screen for one TEGX board slot, covering the PGM340 and PGM341
 * fields. The constructor lays out three columns of captioned panels, one for PGM340 and two for
 * PGM341, and names each control after its row in kTegxFields. setBindings then hands that table
 * to the base screen. Rows made with bindField or tegxFlag pass straight to their getter and
 * setter. Rows made with specialField go through refreshSpecial and writeSpecial, which pick the
 * handling from the row's special value. fillFixed loads the edition's codec and DTMF lists, and
 * the slot being edited comes from record().
 */
#include "screens/net_gain_hotel_ip/U09_01.h"

#include "dbimage/boardOption.h"
#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/valueLists.h"
#include "platform/controls.h"
#include "shell/addressText.h"
#include "shell/dialDigits.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

const QString kPgm340 = QStringLiteral("(PGM340)");
const QString kPgm341 = QStringLiteral("(PGM341)");

// Every text box is examined in a buffer of 41 characters: a longer text is its field's refusal.
constexpr int kTegxLongestText = 41;

// The codecs in the order of their codes; the older KAZU switch lacks G.729A.
const char* const kTegxCodecTable[] = {"G.723.1", "G.729", "G.711_ALAW", "G.711_ULAW", "G.729A"};
// fillFixed keeps only the first N names of kTegxCodecTable, so on the edition with 4, G.729A is
// not offered and a stored code 4 selects nothing.
const PerEdition<int> kTegxCodecCount{{5, 5, 5, 5, 4}};
// The older KAZU switch knows no Dual mode.
const PerEdition<int> kTegxModeCount{{3, 3, 3, 3, 2}};
// The value list that holds the DTMF mode names and codes. fillFixed shows only its first three
// rows, and writeSpecial maps the chosen item index back to a row of this list.
constexpr int kTegxDtmfList = 24;

// The fields the screen reads and writes itself.
enum TegxSpecial {
    // PGM340
    IpAddress = 1,
    GatewayAddress,
    TegxSubnetMask,
    DnsAddress,
    DefaultCodec,
    DefaultGain,
    NoDelay,
    TracePassword,
    FirewallAddress,
    TegxDtmfMode,
    JitterBuffer,
    // PGM341
    TimeToLive,
    // isPgm341 treats every value from TimeToLive on as PGM341, so a new PGM340 field must be
    // added before TimeToLive.
    GkAddress,
    GkFindAddress,
    FindPort,
    RasPort,
    SignalPort,
    GkId,
    H323Id,
    E164Address,
    FirstAlias,
    // FirstAlias through FirstAlias + 3 are the four terminal alias edits, and isDigitField and
    // storedTegxDigits depend on that run of four values.
    TosPrecedence = FirstAlias + 4,
};

// Pairs each IP-style address field with its board getter and setter. tegxAddressOf looks a
// special up here, so a new address needs a row here and a specialField row in kTegxFields.
struct TegxAddress {
    TegxSpecial special;
    std::string (*get)(int slot);
    void (*set)(int slot, const std::string& octets);
};
constexpr TegxAddress kTegxAddresses[] = {
    {IpAddress, get_brd_voip_ip_addr, set_brd_voip_ip_addr},
    {GatewayAddress, get_brd_voip_gw_addr, set_brd_voip_gw_addr},
    {TegxSubnetMask, get_brd_voip_sub_mask, set_brd_voip_sub_mask},
    {DnsAddress, get_brd_voip_dns_addr, set_brd_voip_dns_addr},
    {FirewallAddress, get_brd_firewall_ip_addr, set_brd_firewall_ip_addr},
    {GkAddress, get_brd_gk_ip_addr, set_brd_gk_ip_addr},
    {GkFindAddress, get_brd_gk_find_addr, set_brd_gk_find_addr},
};

// dataError is reported for text that is not all digits or is too long; rangeError is reported for
// a value above 9999.
struct Port {
    TegxSpecial special;
    uint16_t (*get)(int slot);
    void (*set)(int slot, uint16_t port);
    const char* rangeError;
    const char* dataError;
};
constexpr Port kPorts[] = {
    {FindPort, get_brd_gk_find_port, set_brd_gk_find_port, "GK Find Port range error",
     "GK Find Port data error"},
    {RasPort, get_brd_gk_ras_port, set_brd_gk_ras_port, "GK RAS Signal Port range error",
     "GK RAS Signal Port data error"},
    {SignalPort, get_brd_gk_signal_port, set_brd_gk_signal_port, "GK Signal Port range error",
     "GK Signal Port data error"},
};

// Binds a check box to a 0..1 board value that has no error text of its own.
template <auto Get, auto Set> constexpr FieldBinding tegxFlag(const char* control) {
    return bindField<Get, Set>(control, 0, 1, "");
}

// The older KAZU switch has no H.323 mode, H.245 options, TOS precedence or fax mode.
constexpr EditionSet kTegxNewerForms = kAllEditions & ~kOlderKazu;

// In the order Update writes them: PGM340, then PGM341.
// clang-format off
constexpr FieldBinding kTegxFields[] = {
    specialField("Edit_IP_Addr", IpAddress, "IP Address Error"),
    specialField("Edit_Gateway_Addr", GatewayAddress, "GATEWAY Address Error"),
    specialField("Edit_Subnet_Mask", TegxSubnetMask, "SUBNET Mask Error"),
    specialField("Edit_DNS_Addr", DnsAddress, "DNS Address Error"),
    specialField("ComboBox_Default_Codec", DefaultCodec),
    specialField("Edit_Default_Gain", DefaultGain, "Default Gain Range error"),
    specialField("CheckBox_No_Delay", NoDelay),
    bindField<get_brd_tos_throughput, set_brd_tos_throughput>("ComboBox_Throughput", 0, 1, ""),
    bindField<get_brd_tos_reliability, set_brd_tos_reliability>("ComboBox_Reliability", 0, 1, ""),
    specialField("Edit_Trace_Passwd", TracePassword),
    specialField("Edit_Firewall_Address", FirewallAddress, "Firewall IP Address Error"),
    bindField<stored_brd_tegx_mode, set_brd_tegx_mode>("ComboBox_Tegx_Mode", 0, 2, ""),
    tegxFlag<get_brd_dsp_silence_detect, set_brd_dsp_silence_detect>("ChB_GK_SilenceDetect"),
    tegxFlag<get_brd_dsp_echo_cancel, set_brd_dsp_echo_cancel>("ChB_GK_EchoCancel"),
    specialField("ComboBox_SIP_DTMFMode", TegxDtmfMode, "DTMF Mode Range error"),
    specialField("Edit_JitterBufLen", JitterBuffer, "Jitter Buffer Range error"),

    tegxFlag<get_brd_gk_voice_monitor, set_brd_gk_voice_monitor>("ChB_GK_VoiceMonitor"),
    tegxFlag<get_brd_gk_usage, set_brd_gk_usage>("ChB_GK_usage"),
    bindField<get_brd_gk_call_mode, set_brd_gk_call_mode>("ComboBox_CallMode", 0, 1, ""),
    tegxFlag<get_brd_gk_open_h245, set_brd_gk_open_h245>("ChB_GK_OpenH245"),
    tegxFlag<get_brd_gk_h245_tunnel, set_brd_gk_h245_tunnel>("ChB_GK_H245Tunnel"),
    tegxFlag<get_brd_gk_pregranted_arq, set_brd_gk_pregranted_arq>("ChB_GK_Pregrant"),
    tegxFlag<get_brd_gk_out_of_flash, set_brd_gk_out_of_flash>("ChB_GK_OutOfFlash"),
    specialField("Edit_GK_TimeToLive", TimeToLive, "GK Time To Live Range error"),
    specialField("Edit_GK_Addr", GkAddress, "GW Address error"),
    specialField("Edit_GK_FindAddress", GkFindAddress, "GW Find Address error"),
    specialField("Edit_GK_FindPort", FindPort),
    specialField("Edit_GK_RasPort", RasPort),
    specialField("Edit_GK_SignalPort", SignalPort),
    specialField("Edit_GK_ID", GkId, "   TEGX GK ID error"),
    specialField("Edit_Tegx_H323ID", H323Id, "   TEGX H323 ID error"),
    specialField("Edit_Tegx_E164", E164Address, "TEGX E164 Addr error"),
    specialField("Edit_Tegx_TerminalAlias1", FirstAlias, "TEGX Terminal Alias error"),
    specialField("Edit_Tegx_TerminalAlias2", FirstAlias + 1, "TEGX Terminal Alias error"),
    specialField("Edit_Tegx_TerminalAlias3", FirstAlias + 2, "TEGX Terminal Alias error"),
    specialField("Edit_Tegx_TerminalAlias4", FirstAlias + 3, "TEGX Terminal Alias error"),
    bindField<get_brd_h323_mode, set_brd_h323_mode>("ComboBox_H323_Mode", 0, 1, "").only(kTegxNewerForms),
    tegxFlag<get_brd_early_h245, set_brd_early_h245>("CheckBox_Early_H245").only(kTegxNewerForms),
    tegxFlag<get_brd_h245_tunneling, set_brd_h245_tunneling>("CheckBox_H245_Tunneling").only(kTegxNewerForms),
    specialField("Edit_TOS_Precedence", TosPrecedence).only(kTegxNewerForms),
    tegxFlag<get_brd_fax_mode, set_brd_fax_mode>("CheckBox_FaxMode").only(kTegxNewerForms),
};
// clang-format on

bool isPgm341(int special) { return special >= TimeToLive; }

// True for the E.164 address and for FirstAlias..FirstAlias+3, which are the fields packed as
// digit strings.
bool isDigitField(int special) {
    return special == E164Address || (special >= FirstAlias && special < FirstAlias + 4);
}

// A linear search over kTegxAddresses that returns nullptr for any special that is not an address.
// refreshSpecial and writeSpecial try it before the other cases.
const TegxAddress* tegxAddressOf(int special) {
    for (const TegxAddress& a : kTegxAddresses)
        if (a.special == special) return &a;
    return nullptr;
}

// Same lookup for the three gatekeeper ports; nullptr means the special is not a port.
const Port* portOf(int special) {
    for (const Port& p : kPorts)
        if (p.special == special) return &p;
    return nullptr;
}

// Empty text gives false, so an empty port or TOS precedence box is refused. Only ASCII 0 to 9
// counts as a digit.
bool allTegxDigits(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// A digit string field: the E.164 address (12 bytes, 23 digits typed) or an alias (10 bytes, 20
// digits). It shows every digit its bytes hold, so a stored 24-digit address shows whole and is
// refused like a typed one.
struct DigitField {
    // Two digits fit in each byte, so 12 bytes give 24 digit places for E.164, of which 23 may be
    // typed, and 10 bytes give 20 for an alias.
    int bytes;
    int digits;
};
DigitField digitFieldOf(int special) {
    return special == E164Address ? DigitField{12, 23} : DigitField{10, 20};
}

// The alias index is special - FirstAlias; for example, Edit_Tegx_TerminalAlias3 is FirstAlias + 2
// and reads alias 2.
std::string storedTegxDigits(int special, int slot) {
    return special == E164Address ? get_brd_gk_tegx_e164_addr(slot)
                                  : get_brd_gk_tegx_term_alias(slot, special - FirstAlias);
}

// Decodes up to 2 * bytes digits, which is 24 for E.164. writeSpecial compares the box with this
// same text to tell whether the user changed it.
QString tegxDigitsText(int special, int slot) {
    return QString::fromStdString(digit_string_to_text(digitBytes(storedTegxDigits(special, slot)),
                                                       2 * digitFieldOf(special).bytes));
}

// A board placed in its slot holds 0 in the DTMF mode and jitter buffer until they are set: a
// file the switch or this program wrote may hold it, so it is kept rather than refused.
bool neverSet(int stored) { return stored == 0; }

// Both ID fields are text; the special value picks the gatekeeper ID or the H.323 ID of the slot.
std::string storedId(int special, int slot) {
    return special == GkId ? get_brd_gk_tegx_id(slot) : get_brd_gk_tegx_h323_id(slot);
}

// A fixed 24-pixel row whose caption sits at the left. The leading stretch pushes every control
// added later to the right edge of the panel.
Panel* newRow(QWidget* parent, const QString& name, const QString& caption) {
    auto* panel = new Panel(parent, name, caption);
    panel->setAlignment(Qt::AlignLeft);
    panel->setFixedHeight(24);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(3);
    row->addStretch(1);
    return panel;
}

} // namespace

// The caption depends on the active edition, and the title panel and slot row follow the same
// choice below.
TF09_01::TF09_01()
    : TegxBoardScreen({.formName = QStringLiteral("F09_01"),
                       .caption = activeEdition() == Edition::OKAZU
                                      ? QStringLiteral("VOIP Attribute")
                                      : QStringLiteral("TEGX IP Setting/GK Attributes"),
                       .pgmText = QStringLiteral("(PGM340/341)"),
                       .style = WorkerStyle::GoOnAfterRefusal,
                       .clientSize = QSize(732, 541),
                       .refreshName = QStringLiteral("RefreshButton"),
                       .updateName = QStringLiteral("UpdateButton"),
                       .closeName = QStringLiteral("CloseButton")}) {
    // On the older form, the H.323 panels built at the end are hidden, which matches the rows
    // kTegxFields limits to kTegxNewerForms.
    const bool olderForm = activeEdition() == Edition::OKAZU;
    addTitlePanel(body(), QStringLiteral("Panel3"),
                  olderForm ? QStringLiteral("VOIP Attribute (PGM340/341)")
                            : QStringLiteral("TEGX IP Setting/GK Attributes (PGM340/341)"));
    addSlotRow(body(),
               olderForm ? QStringLiteral("VOIP Slot Number") : QStringLiteral("TEGX Slot Number"));

    // Three columns of captioned panels: PGM340, then PGM341 over two.
    auto* columns = new QGridLayout;
    columns->setSpacing(1);
    body()->addLayout(columns, 1);
    // The next free grid row of each column; place puts a panel there and advances the count.
    std::array<int, 3> rows{};
    // Controls are first made with the screen as parent, and row then reparents each one into its
    // panel's layout.
    QWidget* page = this;
    const auto place = [&](int column, Panel* panel) {
        columns->addWidget(panel, rows[column]++, column);
        return panel;
    };
    // A length of 0 leaves the edit's default maximum length.
    const auto edit = [&](const char* name, int width, int length = 0) {
        auto* control = new Edit(page, QString::fromLatin1(name));
        control->setFixedWidth(width);
        if (length) control->setMaxLength(length);
        return control;
    };
    const auto combo = [&](const char* name, const QStringList& items, int width,
                           ComboBox::Style style = ComboBox::DropDownList) {
        auto* control = new ComboBox(page, QString::fromLatin1(name), style);
        control->setItems(items);
        control->setFixedWidth(width);
        return control;
    };
    // Makes the captioned panel in the given column and moves the listed controls into it in
    // order, after the stretch that newRow added.
    const auto row = [&](int column, const char* panel, const char* caption,
                         std::initializer_list<QWidget*> controls) {
        auto* p =
            place(column, newRow(page, QString::fromLatin1(panel), QString::fromLatin1(caption)));
        for (QWidget* control : controls) {
            control->setParent(p);
            p->layout()->addWidget(control);
        }
        return p;
    };
    const auto label = [&](const char* name, const char* caption) {
        return new Label(page, QString::fromLatin1(name), QString::fromLatin1(caption));
    };
    const auto check = [&](const char* name) {
        return new CheckBox(page, QString::fromLatin1(name));
    };

    row(0, "Panel_IP_Addr", "   IP Address", {edit("Edit_IP_Addr", 110)});
    row(0, "Panel_Gateway_Addr", "   GATEWAY Address", {edit("Edit_Gateway_Addr", 110)});
    row(0, "Panel_Subnet_Mask", "   SUBNET Mask", {edit("Edit_Subnet_Mask", 110)});
    row(0, "Panel_DNS_Addr", "   DNS Address", {edit("Edit_DNS_Addr", 110)});
    row(0, "Panel_Default_Codec", "   Default Codec", {combo("ComboBox_Default_Codec", {}, 110)});
    row(0, "Panel_Default_Gain", "   Default Gain",
        {label("Label_Default_Gain", "1 - 62"), edit("Edit_Default_Gain", 40)});
    row(0, "Panel_No_Delay", "   No Delay ( TOS )", {check("CheckBox_No_Delay")});
    row(0, "Panel_Throughput", "   Throughput ( TOS )",
        {combo("ComboBox_Throughput", {"Normal", "High"}, 96)});
    row(0, "Panel_Reliability", "   Reliability ( TOS )",
        {combo("ComboBox_Reliability", {"Normal", "High"}, 96)});
    // The limit of 10 matches the IsImageText(text, 10) check in writeSpecial.
    auto* password = edit("Edit_Trace_Passwd", 110, 10);
    password->setPassword(true);
    row(0, "Panel_Trace_Passwd", "   Trace Password", {password});
    row(0, "Panel_Firewall_Address", "   Firewall IP Address",
        {edit("Edit_Firewall_Address", 110)});
    // Trimmed to the edition's count, so the older form offers H.323 and SIP only, while the
    // binding still accepts 0..2.
    QStringList modes{"H.323", "SIP", "Dual"};
    row(0, "Panel_Tegx_Mode", "   TEGX Mode",
        {combo("ComboBox_Tegx_Mode", modes.mid(0, kTegxModeCount()), 110)});
    row(0, "Panel_SilenceDetect", "   DSP Use Silence Detect", {check("ChB_GK_SilenceDetect")});
    row(0, "Panel_EchoCancel", "   DSP Use Echo Cancelation", {check("ChB_GK_EchoCancel")});
    // A DropDown box, unlike the others, also lets text be typed; its items are filled in
    // fillFixed.
    row(0, "Panel_SIP_DTMFMode", "   Dtmf Mode",
        {combo("ComboBox_SIP_DTMFMode", {}, 124, ComboBox::DropDown)});
    row(0, "Panel_JitterBufLen", "   Jitter Buffer",
        {label("Label_JitterBufLen", "50- 300 (ms)"), edit("Edit_JitterBufLen", 40, 3)});
    // A second panel of that caption whose box no handler reads.
    row(0, "Panel_No_Delay2", "   No Delay ( TOS )", {check("CheckBox2")});

    row(1, "Panel_GK_VoiceMonitor", "   GK Voice Monitoring", {check("ChB_GK_VoiceMonitor")});
    row(1, "Panel_GK_usage", "   GK Usage", {check("ChB_GK_usage")});
    row(1, "Panel_CallMode", "   GK Call Mode",
        {check("ChB_GK_CallMode"), combo("ComboBox_CallMode", {"Direct (0)", "GKRoute(1)"}, 100)});
    row(1, "Panel_GK_OpenH245", "   GK Open H245", {check("ChB_GK_OpenH245")});
    row(1, "Panel_GK_H245Tunnel", "   GK H245 Tunneling", {check("ChB_GK_H245Tunnel")});
    row(1, "Panel_GK_Pregrant", "   GK Pregranted Arq", {check("ChB_GK_Pregrant")});
    row(1, "Panel_GK_OutOfFlash", "   GK Out of Band FLASH", {check("ChB_GK_OutOfFlash")});
    row(1, "Panel_GK_Cng", "   GK CNG", {check("ChB_GK_Cng")});
    row(1, "Panel_GK_TimeToLive", "   GK Time To Live",
        {label("Label_GK_TimeToLive", "0 - 250 (sec)"), edit("Edit_GK_TimeToLive", 40, 3)});
    row(1, "Panel_GK_Addr", "   GK Address", {edit("Edit_GK_Addr", 110)});
    row(1, "Panel_GK_FindAddress", "   GK Find Address", {edit("Edit_GK_FindAddress", 110)});
    row(1, "Panel_GK_FindPort", "   GK Find Port",
        {label("Label_GK_FindPort", "0 - 9999"), edit("Edit_GK_FindPort", 40, 4)});
    row(1, "Panel_GK_RasPort", "   GK RAS Signal Port",
        {label("Label_GK_RasPort", "0 - 9999"), edit("Edit_GK_RasPort", 40, 4)});
    row(1, "Panel_GK_SignalPort", "   GK Signal Port",
        {label("Label_GK_SignalPort", "0 - 9999"), edit("Edit_GK_SignalPort", 40, 4)});

    // The limit of 23 matches the IsImageText(text, 23) check for both IDs.
    row(2, "Panel_GK_ID", "   TEGX GK ID(~23ch)", {edit("Edit_GK_ID", 68, 23)});
    row(2, "Panel_Tegx_H323ID", "   TEGX H323 ID(~23ch)", {edit("Edit_Tegx_H323ID", 68, 23)});
    // Only digits are accepted for this field, up to DigitField's 23.
    row(2, "Panel_Tegx_E164", "   TEGX E164 Addr(~23dgt)", {edit("Edit_Tegx_E164", 68, 23)});
    place(2, newRow(page, QStringLiteral("Panel_Tegx_TerminalAlias"),
                    QStringLiteral("   TEGX Terminal Alias(~20dgt)")));
    // One caption row, then four numbered rows whose edit names end in 1..4, matching the alias
    // rows of kTegxFields.
    for (int alias = 1; alias <= 4; ++alias) {
        const QString number = QString::number(alias);
        auto* p = place(2, newRow(page, "Panel_Tegx_TerminalAlias" + number, {}));
        auto* aliasLabel = new Label(p, "Label_Alias" + number, number + '.');
        auto* aliasEdit = new Edit(p, "Edit_Tegx_TerminalAlias" + number);
        aliasEdit->setMaxLength(20);
        aliasEdit->setFixedWidth(150);
        p->layout()->addWidget(aliasLabel);
        p->layout()->addWidget(aliasEdit);
    }
    const std::vector<Panel*> h323 = {
        row(2, "Panel_H323_Mode", "   H.323 Mode",
            {check("CheckBox1"), combo("ComboBox_H323_Mode", {"Fast", "Normal"}, 100)}),
        row(2, "Panel_Early_H245", "   Early H.245", {check("CheckBox_Early_H245")}),
        row(2, "Panel_H245_Tunneling", "   H.245 Tunneling", {check("CheckBox_H245_Tunneling")}),
        row(2, "Panel_TOS_Precedence", "   TOS Precedence",
            {label("Label_TOS_Precedence", "0 - 7"), edit("Edit_TOS_Precedence", 40, 1)}),
        row(2, "Panel_FaxMode", "   Fax Mode", {check("CheckBox_FaxMode")}),
    };
    // Hides the five newer-form panels on the older edition.
    for (Panel* panel : h323)
        panel->setVisible(!olderForm);
    // Putting the stretch on the row below the tallest column keeps every panel packed at the top.
    columns->setRowStretch(std::max({rows[0], rows[1], rows[2]}), 1);
    // From here on, refresh and update walk this table in its order.
    setBindings(kTegxFields);
}

// The base fill runs first. Then the codec and DTMF lists are set, which must happen before
// refresh chooses items by index.
void TF09_01::fillFixed() {
    TegxBoardScreen::fillFixed();
    QStringList codecs = ItemTexts(kTegxCodecTable);
    component<ComboBox>(QStringLiteral("ComboBox_Default_Codec"))
        ->setItems(codecs.mid(0, kTegxCodecCount()));
    QStringList dtmf;
    // Item i of the box is row i of the value list, and writeSpecial relies on that when it reads
    // ValueList(kTegxDtmfList)[item].code.
    for (int row = 0; row < 3; ++row)
        dtmf << QString::fromLatin1(ValueList(kTegxDtmfList)[row].label.data(),
                                    qsizetype(ValueList(kTegxDtmfList)[row].label.size()));
    component<ComboBox>(QStringLiteral("ComboBox_SIP_DTMFMode"))->setItems(dtmf);
}

// Tries addresses, then ports, then digit fields, then the remaining specials. edit is null when
// the control is not an Edit, and it is used only in branches whose control is an Edit.
void TF09_01::refreshSpecial(const FieldBinding& row) {
    const int slot = record();
    QWidget* control = component<QWidget>(QString::fromLatin1(row.control));
    auto* edit = dynamic_cast<Edit*>(control);
    if (const TegxAddress* address = tegxAddressOf(row.special)) {
        edit->setText(AddressText(address->get(slot)));
    } else if (const Port* port = portOf(row.special)) {
        edit->setText(QString::number(port->get(slot)));
    } else if (isDigitField(row.special)) {
        edit->setText(tegxDigitsText(row.special, slot));
    } else {
        switch (row.special) {
        case DefaultCodec: {
            auto* combo = static_cast<ComboBox*>(control);
            // A code the edition's list lacks chooses nothing, and Update refuses it.
            const int code = stored_brd_default_codec(slot);
            // For example, with four codecs listed, a stored code 4 gives index -1 and the box
            // shows nothing.
            combo->setItemIndex(code < combo->itemCount() ? code : -1);
            break;
        }
        case DefaultGain:
            edit->setText(QString::number(get_brd_default_dsp_gain(slot)));
            break;
        case NoDelay:
            static_cast<CheckBox*>(control)->setChecked(get_brd_tos_delay(slot) != 0);
            break;
        case TracePassword:
            edit->setText(StoredText(get_brd_voip_password(slot)));
            break;
        case TegxDtmfMode: {
            // A mode no name shows chooses nothing.
            auto* combo = static_cast<ComboBox*>(control);
            // A list row at or past the three shown items chooses nothing.
            const int item = FindValueListRow(kTegxDtmfList, stored_brd_dtmf_mode(slot));
            combo->setItemIndex(item < combo->itemCount() ? item : -1);
            break;
        }
        case JitterBuffer: {
            const uint16_t ms = stored_brd_jitter_buf_len(slot);
            // A stored 0 shows blank; see neverSet.
            edit->setText(ms ? QString::number(ms) : QString());
            break;
        }
        case TimeToLive:
            // Shown as stored, even above 250, and then refused on Update.
            edit->setText(QString::number(get_brd_gk_time_to_live(slot)));
            break;
        case GkId:
        case H323Id:
            // StoredText gives the text before the terminator, so bytes after it are not shown.
            edit->setText(StoredText(storedId(row.special, slot)));
            break;
        case TosPrecedence:
            edit->setText(QString::number(get_brd_tos_precedence(slot)));
            break;
        default:
            break;
        }
    }
}

// Returns false after calling refuse and true once the field is written or kept. Combo and check
// boxes are handled before the text checks below, because those read the control as an Edit.
bool TF09_01::writeSpecial(const FieldBinding& row) {
    const int slot = record();
    QWidget* control = component<QWidget>(QString::fromLatin1(row.control));
    // The refusal names the program the field belongs to.
    const QString pgm = isPgm341(row.special) ? kPgm341 : kPgm340;
    const auto refuseWith = [&](const QString& error) {
        refuse(control, error, pgm);
        return false;
    };
    const QString error = QString::fromLatin1(row.error);

    if (row.special == DefaultCodec) {
        const int index = static_cast<ComboBox*>(control)->itemIndex();
        // The edition's list has no item for the stored code, so it is refused with no message
        // text.
        if (index < 0) return refuseWith({});
        set_brd_default_codec(slot, uint8_t(index));
        return true;
    }
    if (row.special == NoDelay) {
        // A byte the box shows as ticked stays as stored while the box is.
        const bool ticked = static_cast<CheckBox*>(control)->checked();
        // Writes only when the tick differs from the stored state; for example, a stored 5 with
        // the box ticked stays 5.
        if (ticked != (get_brd_tos_delay(slot) != 0)) set_brd_tos_delay(slot, ticked ? 1 : 0);
        return true;
    }
    if (row.special == TegxDtmfMode) {
        // A typed name is its mode; an empty box, or a stored mode no name shows, is refused, but
        // the 0 of a board whose settings were never made, kept while nothing is chosen.
        const auto* combo = static_cast<ComboBox*>(control);
        const int item = combo->itemIndex();
        if (item < 0 && combo->text().isEmpty() && neverSet(stored_brd_dtmf_mode(slot)))
            return true;
        // With no item chosen, code is 0 and is refused. Otherwise the list row's code must be 2,
        // 3 or 4.
        const uint8_t code = item < 0 ? uint8_t(0) : ValueList(kTegxDtmfList)[size_t(item)].code;
        if (code < 2 || code > 4) return refuseWith(error);
        set_brd_dtmf_mode(slot, code);
        return true;
    }

    const QString text = static_cast<Edit*>(control)->text();
    // Any text longer than 41 is refused. Ports report their data error and TOS precedence reports
    // its range message.
    if (text.size() > kTegxLongestText) {
        if (const Port* port = portOf(row.special)) return refuseWith(port->dataError);
        return refuseWith(
            row.special == TosPrecedence ? QStringLiteral("TOS Precedence Range error") : error);
    }
    if (const TegxAddress* address = tegxAddressOf(row.special)) {
        // A refused address leaves every stored byte as it was; a stored one shows as stored.
        const std::optional<std::string> octets = TypedAddress(text);
        if (!octets) return refuseWith(error);
        address->set(slot, *octets);
        static_cast<Edit*>(control)->setText(AddressText(address->get(slot)));
        return true;
    }
    if (const Port* port = portOf(row.special)) {
        // For example, "12a" gets the data error and "10000" gets the range error.
        if (!allTegxDigits(text)) return refuseWith(port->dataError);
        const auto value = DecimalValue(text);
        if (!value || *value > 9999) return refuseWith(port->rangeError);
        port->set(slot, uint16_t(*value));
        return true;
    }
    if (isDigitField(row.special)) {
        const DigitField field = digitFieldOf(row.special);
        // Non-digits or too many digits are refused; for example, 24 digits in the E.164 box.
        if (!text.isEmpty() && (!allTegxDigits(text) || text.size() > field.digits))
            return refuseWith(error);
        // An untouched number keeps the bytes after its end, but one shown blank over them is
        // refused; an emptied one clears them.
        if (text == tegxDigitsText(row.special, slot) && !userEmptied(control)) {
            if (ShownBlankOverDigits(text, storedTegxDigits(row.special, slot)))
                return refuseWith(error);
            return true;
        }
        // The bytes start as zeros, so an empty box writes all zeros and a short number zero-fills
        // the rest.
        std::vector<uint8_t> digits(size_t(field.bytes), 0);
        text_to_digit_string(text.toStdString(), digits, field.digits);
        const std::string bytes(digits.begin(), digits.end());
        if (row.special == E164Address)
            set_brd_gk_tegx_e164_addr(slot, bytes);
        else
            set_brd_gk_tegx_term_alias(slot, row.special - FirstAlias, bytes);
        return true;
    }
    switch (row.special) {
    case DefaultGain: {
        // One or two digits; 0 and 63..99 are out of range.
        const auto value = DecimalValue(text);
        // "7" and "07" are accepted; "0", "63" and "007" are refused.
        if (!value || text.size() > 2 || *value < 1 || *value > 62) return refuseWith(error);
        set_brd_default_dsp_gain(slot, uint8_t(*value));
        return true;
    }
    case TracePassword:
        // The same check applies whether or not the text changed.
        if (!IsImageText(text, 10)) return refuseWith(error);
        // An untouched password keeps the bytes after its end; an emptied one clears them.
        if (text != StoredText(get_brd_voip_password(slot)) || userEmptied(control))
            set_brd_voip_password(slot, text.toStdString());
        return true;
    case JitterBuffer: {
        // The 0 of a board whose settings were never made shows blank and stays while it does.
        if (text.isEmpty() && neverSet(stored_brd_jitter_buf_len(slot)) && !userEmptied(control))
            return true;
        const auto value = DecimalValue(text);
        // For example, 40 and 301 are refused, while 50 and 300 are accepted.
        if (!value || *value < 50 || *value > 300) return refuseWith(error);
        set_brd_jitter_buf_len(slot, uint16_t(*value));
        return true;
    }
    case TimeToLive: {
        const auto value = DecimalValue(text);
        // Empty or non-numeric text has no value and is refused, as is 251 or more.
        if (!value || *value > 250) return refuseWith(error);
        set_brd_gk_time_to_live(slot, uint8_t(*value));
        return true;
    }
    case GkId:
    case H323Id: {
        const std::string id = text.toStdString();
        // Empty text is allowed. Otherwise at most 23 image characters, each a letter, a digit, a
        // colon or a space.
        if (!text.isEmpty() &&
            (!IsImageText(text, 23) || !is_alnum_or_in_set(id.data(), int(id.size()), ": ", 2)))
            return refuseWith(error);
        // Only the 23 bytes before the terminator are written; an untouched one keeps its bytes,
        // an emptied one clears them.
        if (text == StoredText(storedId(row.special, slot)) && !userEmptied(control)) return true;
        if (row.special == GkId)
            set_brd_gk_tegx_id(slot, id);
        else
            set_brd_gk_tegx_h323_id(slot, id);
        return true;
    }
    case TosPrecedence: {
        // Empty or non-digit text gets the range message, and a digit above 7 gets "TOS Precedence
        // error".
        if (!allTegxDigits(text)) return refuseWith(QStringLiteral("TOS Precedence Range error"));
        const auto value = DecimalValue(text);
        if (!value || *value > 7) return refuseWith(QStringLiteral("TOS Precedence error"));
        set_brd_tos_precedence(slot, uint8_t(*value));
        return true;
    }
    // A special with no case here is accepted without writing anything.
    default:
        return true;
    }
}
