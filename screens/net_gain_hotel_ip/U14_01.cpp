#include "screens/net_gain_hotel_ip/U14_01.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/sipRecord.h"
#include "platform/controls.h"
#include "shell/addressText.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <array>
#include <string>

namespace {

// The older KAZU edition names its refusals so.
const QString kOlderPgmText = QStringLiteral("(SIP Attributes-I)");

// Ids carried by specialField rows, starting at 1; the four texts are looked up in
// kSipServerTexts, while ServerPort and RegisterTimer are told apart by name in refreshSpecial and
// writeSpecial.
enum SipServerSpecial {
    ProxyAddress = 1,
    PrimaryDns,
    SecondaryDns,
    Domain,
    ServerPort,
    RegisterTimer
};

// Pairs a text special with its record accessors, indexed by SIP slot, so one code path reads and
// writes all four texts.
struct SipServerText {
    SipServerSpecial special;
    std::string (*get)(int slot);
    void (*set)(int slot, const std::string& text);
};
// Only the four texts; a special missing here falls through to the numeric branches, so a new text
// special must be added to this table.
constexpr SipServerText kSipServerTexts[] = {
    {ProxyAddress, get_sip_proxy_addr, set_sip_proxy_addr},
    {PrimaryDns, get_sip_pdns_addr, set_sip_pdns_addr},
    {SecondaryDns, get_sip_sdns_addr, set_sip_sdns_addr},
    {Domain, get_sip_called_domain_name, set_sip_called_domain_name},
};
// The texts' edits take 32 characters of their 33 bytes: a stored text that fills its field shows
// whole and is refused until replaced, as no typing names it.
constexpr int kTextTyped = 32;

// A check box bound to a 0..1 field with no range message.
template <auto Get, auto Set> constexpr FieldBinding sipServerFlag(const char* control) {
    return bindField<Get, Set>(control, 0, 1, "");
}

// The options the older KAZU switch lacks.
constexpr EditionSet kSipServerNewerForms = kAllEditions & ~kOlderKazu;

// In the order Update writes them.
// clang-format off
constexpr FieldBinding kSipServerFields[] = {
    specialField("Edit_ProxyServer_Addr", ProxyAddress, "Proxy Server Address Error"),
    specialField("Edit_Server_Port", ServerPort, "Proxy Server Port range error"),
    specialField("Edit_Register_Timer", RegisterTimer, "Proxy Registration Timer range error"),
    sipServerFlag<get_sip_outbound_proxy, set_sip_outbound_proxy>("CheckBox_OutBound_Proxy"),
    specialField("Edit_PrimaryDns_Addr", PrimaryDns, "Primary DNS Address Error"),
    specialField("Edit_SecondDns_Addr", SecondaryDns, "Secondary DNS Address Error"),
    specialField("Edit_Domain", Domain),
    bindField<get_sip_connection_mode, set_sip_connection_mode>("ComboBox_Connection_Mode", 0, 1, ""),
    sipServerFlag<get_sip_100rel_support, set_sip_100rel_support>("CheckBox_100rel_Support"),
    sipServerFlag<get_sip_use_rport, set_sip_use_rport>("CheckBox_Report_Method"),
    sipServerFlag<get_sip_single_codec_only, set_sip_single_codec_only>("CheckBox_Single_CodeOnly"),
    sipServerFlag<get_sip_remote_party_id, set_sip_remote_party_id>("CheckBox_Remote_PartyID").only(kSipServerNewerForms),
    sipServerFlag<get_sip_181_message, set_sip_181_message>("CheckBox_181_Message").only(kSipServerNewerForms),
    sipServerFlag<get_sip_ip_centrex, set_sip_ip_centrex>("CheckBox_IP_Centrex").only(kSipServerNewerForms),
    sipServerFlag<get_sip_name_service, set_sip_name_service>("CheckBox_SIP_Name").only(kSipServerNewerForms),
    sipServerFlag<get_sip_use_privacy, set_sip_use_privacy>("CP_chb_UsePrivacy").only(kSipServerNewerForms),
    sipServerFlag<get_sip_asserted_id_usage, set_sip_asserted_id_usage>("CP_chb_AssertedIdUsage").only(kSipServerNewerForms),
    sipServerFlag<get_sip_use_ext_no, set_sip_use_ext_no>("CP_chb_UseExtNo").only(kSipServerNewerForms),
};
// clang-format on

const SipServerText* sipServerTextOf(int special) {
    // Linear search over the four entries; nullptr tells the callers the special is numeric.
    for (const SipServerText& t : kSipServerTexts)
        if (t.special == special) return &t;
    return nullptr;
}

// This test sets the caption, client size, dashed refusals, column layout and refusal text
// throughout this file.
bool olderSipServerForm() { return activeEdition() == Edition::OKAZU; }

} // namespace

// Builds a two-column grid of captioned rows: addresses, numbers and the mode in column 0, and the
// options in column 1 on the newer forms.
TF14_01::TF14_01()
    : TegxBoardScreen({.formName = QStringLiteral("F14_01"),
                       .caption = olderSipServerForm() ? QStringLiteral("SIP Attributes")
                                                       : QStringLiteral("SIP  Attributes - I "),
                       .pgmText = {},
                       .style = WorkerStyle::GoOnAfterRefusal,
                       .clientSize = olderSipServerForm() ? QSize(407, 331) : QSize(488, 350),
                       .dashedRefusals = !olderSipServerForm(),
                       .refreshName = QStringLiteral("RefreshButton"),
                       .closeName = QStringLiteral("CloseButton")}) {
    const bool older = olderSipServerForm();
    addTitlePanel(body(), QStringLiteral("Panel1"), design().caption);
    addSlotRow(body(), QStringLiteral("TEGX Slot Number"));

    auto* columns = new QGridLayout;
    columns->setSpacing(1);
    body()->addLayout(columns, 1);
    // Next free row of each column; row() bumps it so that panels stack in call order, and the
    // larger count later places the stretch row below both columns.
    std::array<int, 2> rows{};
    const auto row = [&](int column, const char* panel, const char* caption, QWidget* control) {
        auto* p = addFieldRow(nullptr, QString::fromLatin1(panel), QString::fromLatin1(caption),
                              {control});
        columns->addWidget(p, rows[column]++, column);
        return p;
    };
    const auto edit = [](const char* name, int length) {
        auto* control = new Edit(nullptr, QString::fromLatin1(name));
        control->setMaxLength(length);
        // Edits longer than 5 characters (the 32-character texts) get the wide box; the port and
        // timer edits get the narrow one.
        control->setFixedWidth(length > 5 ? 96 : 50);
        return control;
    };
    const auto check = [](const char* name) {
        return new CheckBox(nullptr, QString::fromLatin1(name));
    };
    row(0, "Panel_Server_Port", "   Proxy Server Port No", edit("Edit_Server_Port", 4));
    row(0, "Panel_ProxyServer_Addr", "   Proxy Server Address",
        edit("Edit_ProxyServer_Addr", kTextTyped));
    row(0, "Panel_Register_Timer", "   Proxy Registration Timer", edit("Edit_Register_Timer", 5));
    row(0, "Panel_OutBound_Proxy", "   Use OutBound Proxy", check("CheckBox_OutBound_Proxy"));
    row(0, "Panel_PrimaryDns_Addr", "   Primary DNS Address",
        edit("Edit_PrimaryDns_Addr", kTextTyped));
    row(0, "Panel_SecondDns_Addr", "   Secondary DNS Address",
        edit("Edit_SecondDns_Addr", kTextTyped));
    row(0, "Panel_Domain", "   Domain", edit("Edit_Domain", kTextTyped));
    // Two items, matching the 0..1 range that its binding in kSipServerFields accepts.
    auto* mode =
        new ComboBox(nullptr, QStringLiteral("ComboBox_Connection_Mode"), ComboBox::DropDownList);
    mode->setItems({"UDP", "TCP"});
    mode->setFixedWidth(70);
    row(0, "Panel_Connection_Mode", "   Connection Mode", mode);
    // On the older form these three options continue column 0 under the connection mode; on the
    // newer forms they head column 1.
    const int options = older ? 0 : 1;
    row(options, "Panel_100rel_Support", "   100rel support", check("CheckBox_100rel_Support"));
    row(options, "Panel_Report_Method", older ? "   Use Report Method" : "   Use Rport Method",
        check("CheckBox_Report_Method"));
    row(options, "Panel_Single_CodeOnly", "   Use Single Code Only",
        check("CheckBox_Single_CodeOnly"));
    // The older KAZU form has none of the other options; the newer ones keep the last three on
    // hidden panels but for the office edition, and write them all the same.
    const bool officeForm = activeEdition() == Edition::Office;
    const struct {
        const char* panel;
        const char* caption;
        const char* control;
        bool shown;
    } kOptions[] = {
        {"Panel_Remote_PartyID", "   Remote Party ID", "CheckBox_Remote_PartyID", true},
        {"Panel_181_Message", "   181 Message", "CheckBox_181_Message", true},
        {"Panel_IP_Centrex", "   IP Centrex", "CheckBox_IP_Centrex", true},
        {"Panel_SIP_Name", "   SIP Name Service", "CheckBox_SIP_Name", true},
        {"CP_pnl_UsePrivacy", "   Use Privacy", "CP_chb_UsePrivacy", officeForm},
        {"CP_pnl_AssertedIdUsage", "   Asserted ID Usage", "CP_chb_AssertedIdUsage", officeForm},
        {"CP_pnl_UseExtNo", "   Use Ext. No.", "CP_chb_UseExtNo", officeForm},
    };
    // Every option panel is built on every edition, so each binding in kSipServerFields finds its
    // control even where the panel is hidden.
    for (const auto& option : kOptions)
        row(1, option.panel, option.caption, check(option.control))
            ->setVisible(option.shown && !older);
    // The address column needs the room its long captions take; the older form has only it.
    columns->setColumnStretch(0, 4);
    columns->setColumnStretch(1, older ? 0 : 3);
    // The stretch goes in the first row below the taller column. The older form has 8 rows plus
    // the three options in column 0, against 7 hidden ones in column 1, so row 11. The newer forms
    // have 8 in column 0 and 3 + 7 in column 1, so row 10.
    columns->setRowStretch(std::max(rows[0], rows[1]), 1);
    // The rows limited by .only(kSipServerNewerForms) name the seven option boxes that the older
    // form hides.
    setBindings(kSipServerFields);
}

// Runs the board frame's own fill first, then hides the board index panel on the office and older
// KAZU editions.
void TF14_01::fillFixed() {
    TegxBoardScreen::fillFixed();
    // The KAZU switches carry the board in one slot: the box has nothing to choose.
    const bool kazu = activeEdition() == Edition::Office || olderSipServerForm();
    component<QWidget>(QStringLiteral("Panel_Board_Index"))->setVisible(!kazu);
}

// A text goes through its table entry; any other special is the port when it is ServerPort and
// otherwise the registration timer, both shown as decimals.
void TF14_01::refreshSpecial(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    if (const SipServerText* text = sipServerTextOf(row.special))
        edit->setText(StoredText(text->get(record())));
    else if (row.special == ServerPort)
        edit->setText(QString::number(get_sip_proxy_port(record())));
    else
        edit->setText(QString::number(get_sip_proxy_registration_tmr(record())));
}

// Returns false after a refusal, which leaves that field unwritten. On the older form the refusal
// carries kOlderPgmText; elsewhere it carries an empty program text.
bool TF14_01::writeSpecial(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const QString input = edit->text();
    const bool older = olderSipServerForm();
    const auto refuseWith = [&](const QString& error) {
        refuse(edit, error, older ? kOlderPgmText : QString());
        return false;
    };
    const QString error = QString::fromLatin1(row.error);
    if (const SipServerText* text = sipServerTextOf(row.special)) {
        // First IsImageText against the 32 typable characters, for all four texts on every
        // edition.
        if (!IsImageText(input, kTextTyped)) return refuseWith(error);
        // The newer switches take a dotted address or nothing; the domain is any text.
        if (!older && row.special != Domain && !input.isEmpty() && !TypedAddress(input))
            return refuseWith(error);
        // An untouched text keeps the bytes after its end; an emptied one clears them.
        if (input != StoredText(text->get(record())) || userEmptied(edit))
            text->set(record(), input.toStdString());
        return true;
    }
    // An empty box leaves its field as it is and shows it again, still checked.
    const auto [text, kept] = keptWhenEmpty(row);
    const auto value = DecimalValue(text);
    if (row.special == ServerPort) {
        // Port 0..9999, matching the four-character edit: 8080 is stored, 0 passes, and a
        // non-number is refused.
        if (!value || *value > 9999) return refuseWith(error);
        if (!kept) set_sip_proxy_port(record(), uint16_t(*value));
    } else {
        // Timer up to 65535, the most a uint16_t holds, so the cast below keeps every accepted
        // value; 70000 fits the five-character edit but is refused.
        if (!value || *value > 65535) return refuseWith(error);
        if (!kept) set_sip_proxy_registration_tmr(record(), uint16_t(*value));
    }
    return true;
}
