/*
 * Builds the PGM321 screen's rows from a row table and ties them to storage through a field table.
 * The shared binding code reads and writes the transfer mode combo; every other edit is a special
 * handled here. refreshSpecial and writeSpecial look the special up in kNumbers: a hit is a number
 * edit, a miss is one of the two address edits. Numbers are parsed, checked against their table
 * range and stored through the entry's setter. Addresses are parsed by TypedAddress and stored by
 * their own setters.
 */
#include "screens/net_gain_hotel_ip/U08_02.h"

#include "dbimage/buildProfile.h"
#include "dbimage/netRecord.h"
#include "platform/controls.h"
#include "shell/addressText.h"
#include "shell/fieldRows.h"

#include <QVBoxLayout>

#include <optional>
#include <string>

namespace {

// Each id names one edit and starts at 1. A special missing from kNumbers is handled as an
// address, and any address but BlfManagerIp is taken as the multicast one.
enum NetSupplementarySpecial {
    TcpPort = 1,
    UdpPort,
    BlfManagerIp,
    BlfDuration,
    MulticastIp,
    RecallTimer,
    Reroute
};

// clang-format off
constexpr FieldBinding kNetSupplementaryFields[] = {
    bindField<get_net_transfer_mode, set_net_transfer_mode>("ComboBox_Transfer_Mode", 0, 1, ""),
    specialField("Edit_TCP_Port", TcpPort),
    specialField("Edit_UDP_Port", UdpPort),
    specialField("Edit_BLF_ManagerIP", BlfManagerIp, "BLF Manager IP data error"),
    specialField("Edit_Duration_BLFStatus", BlfDuration),
    specialField("Edit_Multicast_IP", MulticastIp, "Multicast IP data error"),
    specialField("Edit_TransRecall_Timer", RecallTimer),
    specialField("Edit_VoipReroute_Cogrp", Reroute),
};

// A number edit: its range and its two errors, a text that is no number and a number out of range.
struct NumberField {
    // Matched by numberField against FieldBinding::special.
    int special;
    // get widens the stored value to int and set narrows it back, so min and max must fit the
    // stored width: uint16_t for the ports and the timer, uint8_t for the duration and the group.
    int (*get)();
    void (*set)(int value);
    // min and max are both inclusive: for the recall timer 300 is stored and 301 gets rangeError.
    int min;
    int max;
    const char* dataError;
    const char* rangeError;
};
const NumberField kNumbers[] = {
    {TcpPort, [] { return int(get_net_tcp_blf_port()); }, [](int v) { set_net_tcp_blf_port(uint16_t(v)); }, 0, 9999, "TCP Port data error", "TCP Port range error"},
    {UdpPort, [] { return int(get_net_udp_blf_port()); }, [](int v) { set_net_udp_blf_port(uint16_t(v)); }, 0, 9999, "UDP Port data error", "UDP Port range error"},
    {BlfDuration, [] { return int(get_net_blf_sts_duration()); }, [](int v) { set_net_blf_sts_duration(uint8_t(v)); }, 1, 20, "Duration of BLF data error", "Duration of BLF range error"},
    {RecallTimer, [] { return int(get_net_trans_recall_tmr()); }, [](int v) { set_net_trans_recall_tmr(uint16_t(v)); }, 1, 300, "NET TRANS Fault Recall Timer data error", "NET TRANS Fault Recall Timer range error"},
    {Reroute, [] { return int(get_net_voip_reroute_co_grp()); }, [](int v) { set_net_voip_reroute_co_grp(uint8_t(v)); }, 0, 72, "Voip Call Reroute CO Group data error", "Voip Call Reroute CO Group range error"},
};

// The rows top to bottom: control, panel, caption, range label and its text, most characters
// typed (0: no limit).
struct NetSupplementaryRow {
    const char* control;
    const char* panel;
    const char* caption;
    const char* label;
    const char* range;
    // Besides capping input, this picks the edit width in the constructor: nonzero gives 45, and
    // zero (the two address edits) gives 110.
    int length;
};
constexpr NetSupplementaryRow kNetSupplementaryRows[] = {
    {"Edit_TCP_Port", "Panel_TCP_Port", "   TCP Port", "Label1", "0 - 9999", 4},
    {"ComboBox_Transfer_Mode", "Panel_Transfer_Mode", "   NET Transfer Mode", nullptr, nullptr, 0},
    {"Edit_UDP_Port", "Panel_UDP_Port", "   UDP Port", "Label2", "0 - 9999", 4},
    {"Edit_BLF_ManagerIP", "Panel_BLF_ManagerIP", "   BLF Manager IP", nullptr, nullptr, 0},
    {"Edit_Duration_BLFStatus", "Panel_Duration_BLFStatus", "   Duration of BLF status", "Label3", "1 - 20 (sec)", 2},
    {"Edit_Multicast_IP", "Panel_Multicast_IP", "   Muliticast IP", nullptr, nullptr, 0},
    {"Edit_TransRecall_Timer", "Panel_TransRecall_Timer", "   NET TRANS Fault Recall Timer", "Label4", "1 - 300 (sec)", 3},
    // Its range is set when the screen is shown.
    {"Edit_VoipReroute_Cogrp", "Panel_VoipReroute_Cogrp", "   Voip Call Reroute COGRP", "Label5", "", 2},
};
// clang-format on

// The reroute group's range as each form shows it; every edition accepts 0..72.
const PerEdition<const char*> kRerouteRange{{"0-72", "0-72", "0-24", "0-8", "0 - 72 "}};

// A linear scan of the five entries. nullptr is how the callers tell an address special from a
// number.
const NumberField* numberField(int special) {
    for (const NumberField& field : kNumbers)
        if (field.special == special) return &field;
    return nullptr;
}

// Only BlfManagerIp reads the gatekeeper address getter; writeSpecial uses the same test, so reads
// and writes hit the same stored address.
std::string storedSupplementaryAddress(int special) {
    return special == BlfManagerIp ? get_net_gatekp_ip_addr() : get_net_multi_cast_ip_addr();
}

} // namespace

TF08_02::TF08_02()
    : ProgrammingScreen({.formName = QStringLiteral("F08_02"),
                         .caption = QStringLiteral("NET Supplimentary Attribute"),
                         .pgmText = QStringLiteral("(PGM321)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(284, 269),
                         .refusalTakesFocus = false,
                         .refreshName = QStringLiteral("RefreshButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    body()->setSpacing(0);
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("NET Supplementary Attribute (PGM321)"));
    for (const NetSupplementaryRow& row : kNetSupplementaryRows) {
        const QString name = QString::fromLatin1(row.control);
        QWidget* control = nullptr;
        // The control kind comes from the name prefix. Only the transfer mode row starts with
        // ComboBox, and its two items match the binding's 0..1 range.
        if (name.startsWith(QLatin1String("ComboBox"))) {
            auto* combo = new ComboBox(nullptr, name, ComboBox::DropDownList);
            combo->setItems({QStringLiteral("JOIN"), QStringLiteral("REROUT")});
            combo->setFixedWidth(80);
            control = combo;
        } else {
            auto* edit = new Edit(nullptr, name);
            edit->setMaxLength(row.length);
            edit->setFixedWidth(row.length ? 45 : 110);
            control = edit;
        }
        const QString panel = QString::fromLatin1(row.panel);
        const QString caption = QString::fromLatin1(row.caption);
        // Rows with a range label put the label before the control; the combo and address rows
        // have no label.
        Panel* rowPanel = row.label
                              ? addFieldRow(body(), panel, caption,
                                            {new Label(nullptr, QString::fromLatin1(row.label),
                                                       QString::fromLatin1(row.range)),
                                             control})
                              : addFieldRow(body(), panel, caption, {control});
        // The rows close up; the longest caption stands above its range and edit.
        rowPanel->setFixedHeight(24);
        if (name == QLatin1String("Edit_TransRecall_Timer")) putCaptionAbove(rowPanel);
    }
    body()->addStretch(1);
    // The bindings name controls by the names given above, so these must match the table's control
    // strings.
    setBindings(kNetSupplementaryFields);
}

void TF08_02::fillFixed() {
    // Label5 is left empty in the row table; here it gets the active edition's text.
    component<Label>(QStringLiteral("Label5"))->setCaption(QString::fromLatin1(kRerouteRange()));
}

bool TF08_02::ReadDbImage() {
    // Focus goes to the first control before the fields are reloaded from storage.
    component<ComboBox>(QStringLiteral("ComboBox_Transfer_Mode"))->setFocus();
    refreshFields();
    return true;
}

bool TF08_02::WriteDbImage() {
    // A refused field does not change the result: true is returned once every field has been
    // tried.
    writeFields();
    return true;
}

// Every value is shown as stored, one out of its range too, so Update refuses it and keeps it.
void TF08_02::refreshSpecial(const FieldBinding& row) {
    // Found by the binding's control name, so each special row's control must be an Edit.
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    if (const NumberField* number = numberField(row.special))
        edit->setText(QString::number(number->get()));
    else
        edit->setText(AddressText(storedSupplementaryAddress(row.special)));
}

bool TF08_02::writeSpecial(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const QString text = edit->text();
    // For example, "abc" in the UDP port has no value and gets the data error. "12000" parses but
    // exceeds 9999 and gets the range error. Neither one stores anything.
    if (const NumberField* number = numberField(row.special)) {
        const std::optional<int> value = DecimalValue(text);
        if (!value) {
            refuse(edit, QString::fromLatin1(number->dataError));
            return false;
        }
        if (*value < number->min || *value > number->max) {
            refuse(edit, QString::fromLatin1(number->rangeError));
            return false;
        }
        number->set(*value);
        return true;
    }
    // An empty address is no address, 0.0.0.0; a bad one keeps the stored address. The box then
    // shows the address stored.
    const std::optional<std::string> address =
        text.isEmpty() ? std::string(4, '\0') : TypedAddress(text);
    // TypedAddress gives no value for text it cannot parse; the message is the one given in the
    // field table.
    if (!address) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    if (row.special == BlfManagerIp)
        set_net_gatekp_ip_addr(*address);
    else
        set_net_multi_cast_ip_addr(*address);
    // Shows the address again from storage, in AddressText's form rather than as typed.
    refreshSpecial(row);
    return true;
}
