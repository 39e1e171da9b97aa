#include "screens/system/U04_290.h"

#include "dbimage/digitCodec.h"
#include "dbimage/smsRecord.h"
#include "dbimage/validators.h"
#include "platform/controls.h"

#include <QVBoxLayout>

#include <array>
#include <string>

namespace {

enum SmsSpecial {
    SmsIpAddr = 1,
    SmsGateAddr,
    SmsSubnetMask,
    SmsServerAddr,
    SmsPassword,
    SmsCentreNumber,
    SmsCentreCli
};

constexpr int kSmsPasswordLength = 10;
constexpr int kCentreDigits = 8;
constexpr int kCentreBytes = kCentreDigits / 2;

// clang-format off
constexpr FieldBinding kSmsFields[] = {
    specialField("Edit_IP_Addr", SmsIpAddr, "IP Address Error"),
    specialField("Edit_Gate_Addr", SmsGateAddr, "Gateway Address Error"),
    specialField("Edit_Subnet_Mask", SmsSubnetMask, "submask Error"),
    specialField("Edit_Server_Addr", SmsServerAddr, "Server Address Error"),
    specialField("Edit_Password", SmsPassword, "Password error"),
    specialField("Edit_Center_Name", SmsCentreNumber, "SMS Center Number error"),
    specialField("Edit_Center_CLI", SmsCentreCli, "SMS Center CLI error"),
};
// clang-format on

struct SmsRow {
    const char* panel;
    const char* caption;
    int length; // most characters typed; 0: no limit
};
constexpr SmsRow kSmsRows[] = {
    {"Panel4", "  IP Address", 0},
    {"Panel5", "   GateWay Address", 0},
    {"Panel6", "   SUBNET Mask", 0},
    {"Panel7", "   Server Address", 0},
    {"Panel8", "   Password", kSmsPasswordLength},
    {"Panel9", "   SMS Center Number", kCentreDigits},
    {"Panel10", "   SMS Center CLI", kCentreDigits},
};

std::string storedSmsAddress(int special) {
    switch (special) {
    case SmsIpAddr:
        return get_sys2_cipx_ip_addr();
    case SmsGateAddr:
        return get_sys2_cipx_gw_addr();
    case SmsSubnetMask:
        return get_sys2_cipx_sub_mask();
    default:
        return get_sys2_cipx_server_addr();
    }
}

void storeSmsAddress(int special, const std::string& octets) {
    switch (special) {
    case SmsIpAddr:
        return set_sys2_cipx_ip_addr(octets);
    case SmsGateAddr:
        return set_sys2_cipx_gw_addr(octets);
    case SmsSubnetMask:
        return set_sys2_cipx_sub_mask(octets);
    default:
        return set_sys2_cipx_server_addr(octets);
    }
}

// The password as stored: its characters up to the first zero byte.
QString passwordText() { return QString::fromLatin1(get_sys2_sms_password().c_str()); }

// A centre number slot's digits, at most its own eight.
QString centreText(int slot) {
    return QString::fromStdString(
        digit_string_to_text(digitBytes(get_sys2_sms_centre_number(slot)), kCentreDigits));
}

int slotOf(int special) { return special == SmsCentreNumber ? 0 : 1; }

} // namespace

TF04_290::TF04_290()
    : ProgrammingScreen({.formName = QStringLiteral("F04_290"),
                         .caption = QStringLiteral("SMS Setting"),
                         .pgmText = QStringLiteral("(PGM290/291)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = {},
                         .border = Form::Single,
                         .buttonHints = true}) {
    // A client area of 259 x 257 in its frame.
    setBounds(0, 0, 267, 284);
    addTitlePanel(body(), QStringLiteral("Panel3"), QStringLiteral("    SMS Setting (PGM290/291)"));
    for (size_t k = 0; k < std::size(kSmsRows); ++k) {
        auto* edit = new Edit(nullptr, QString::fromLatin1(kSmsFields[k].control));
        if (kSmsRows[k].length) edit->setMaxLength(kSmsRows[k].length);
        edit->setFixedWidth(110);
        addFieldRow(body(), QString::fromLatin1(kSmsRows[k].panel),
                    QString::fromLatin1(kSmsRows[k].caption), {edit});
    }
    // The password echoes as dots.
    component<Edit>(QStringLiteral("Edit_Password"))->setPassword(true);
    body()->addStretch(1);
    setBindings(kSmsFields);
}

void TF04_290::refreshSpecial(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    switch (row.special) {
    case SmsPassword:
        edit->setText(passwordText());
        break;
    case SmsCentreNumber:
    case SmsCentreCli:
        edit->setText(centreText(slotOf(row.special)));
        break;
    default: {
        const std::string octets = storedSmsAddress(row.special);
        edit->setText(QStringLiteral("%1.%2.%3.%4")
                          .arg(uint8_t(octets[0]))
                          .arg(uint8_t(octets[1]))
                          .arg(uint8_t(octets[2]))
                          .arg(uint8_t(octets[3])));
        break;
    }
    }
}

bool TF04_290::writeSpecial(const FieldBinding& row) {
    switch (row.special) {
    case SmsPassword:
        return writePassword(row);
    case SmsCentreNumber:
    case SmsCentreCli:
        return writeCentreNumber(row);
    default:
        return writeAddress(row);
    }
}

// A dotted quad; a refused text keeps the stored address whole.
bool TF04_290::writeAddress(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    std::array<uint8_t, 4> octets{};
    if (!parse_ipv4(edit->text().toStdString(), octets)) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    storeSmsAddress(row.special, std::string(octets.begin(), octets.end()));
    return true;
}

// Letters, digits and ".,: " stored in upper case, zero-padded to ten; empty clears. The
// password as stored keeps its bytes.
bool TF04_290::writePassword(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const QByteArray text = edit->text().toLatin1();
    if (text.size() > kSmsPasswordLength ||
        (!text.isEmpty() && !is_alnum_or_in_set(text.data(), int(text.size()), ".,: ", 4))) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    if (edit->text() == passwordText()) return true;
    set_sys2_sms_password(text.toUpper().toStdString());
    // It shows as stored, in upper case.
    edit->setText(passwordText());
    return true;
}

// At most eight dial digits packed into the slot; empty clears it. The digits as stored keep
// the slot's bytes.
bool TF04_290::writeCentreNumber(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const int slot = slotOf(row.special);
    const QByteArray text = edit->text().toLatin1();
    if (text.size() > kCentreDigits || !IsDialBuffer(text.data(), int(text.size()))) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    if (edit->text() == centreText(slot)) return true;
    std::string bytes(kCentreBytes, '\0');
    text_to_digit_string(text.toStdString(),
                         {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()},
                         int(text.size()));
    set_sys2_sms_centre_number(slot, bytes);
    return true;
}
