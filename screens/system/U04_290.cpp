#include "screens/system/U04_290.h"

#include "dbimage/digitCodec.h"
#include "dbimage/smsRecord.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "shell/addressText.h"
#include "shell/upperCaseField.h"

#include <QVBoxLayout>

#include <optional>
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

// A centre number slot's digits, at most its own eight.
QString centreText(int slot) {
    return QString::fromStdString(
        digit_string_to_text(digitBytes(get_sys2_sms_centre_number(slot)), kCentreDigits));
}

// The slot's bytes for a typed number: at most eight dial digits, two a byte, a zero nibble after
// the last; empty clears the slot. Nothing for any other text.
std::optional<std::string> centreBytes(const QString& text) {
    const QByteArray chars = text.toLatin1();
    if (chars.size() > kCentreDigits || !IsDialBuffer(chars.data(), int(chars.size())))
        return std::nullopt;
    std::string bytes(kCentreBytes, '\0');
    text_to_digit_string(chars.toStdString(),
                         {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()},
                         int(chars.size()));
    return bytes;
}

int slotOf(int special) { return special == SmsCentreNumber ? 0 : 1; }

} // namespace

TF04_290::TF04_290()
    : ProgrammingScreen({.formName = QStringLiteral("F04_290"),
                         .caption = QStringLiteral("SMS Setting"),
                         .pgmText = QStringLiteral("(PGM290/291)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(259, 257),
                         .border = Form::Single,
                         .buttonHints = true,
                         .refusalTakesFocus = false}) {
    addTitlePanel(body(), QStringLiteral("Panel3"), QStringLiteral("    SMS Setting (PGM290/291)"));
    for (size_t k = 0; k < std::size(kSmsRows); ++k) {
        auto* edit = new Edit(nullptr, QString::fromLatin1(kSmsFields[k].control));
        if (kSmsRows[k].length) edit->setMaxLength(kSmsRows[k].length);
        edit->setFixedWidth(110);
        addFieldRow(body(), QString::fromLatin1(kSmsRows[k].panel),
                    QString::fromLatin1(kSmsRows[k].caption), {edit});
    }
    // The password echoes as dots.
    auto* password = component<Edit>(QStringLiteral("Edit_Password"));
    password->setPassword(true);
    keepUntouched(password, [] { return StoredText(get_sys2_sms_password()); });
    for (const int special : {SmsCentreNumber, SmsCentreCli})
        keepUntouched(component<Edit>(QString::fromLatin1(kSmsFields[special - 1].control)),
                      [slot = slotOf(special)] { return centreText(slot); });
    body()->addStretch(1);
    setBindings(kSmsFields);
}

void TF04_290::refreshSpecial(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    switch (row.special) {
    case SmsPassword:
        edit->setText(StoredText(get_sys2_sms_password()));
        break;
    case SmsCentreNumber:
    case SmsCentreCli:
        edit->setText(centreText(slotOf(row.special)));
        break;
    default:
        edit->setText(AddressText(storedSmsAddress(row.special)));
        break;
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

// A dotted quad; a refused text keeps the stored address whole. The box then shows the address
// as stored.
bool TF04_290::writeAddress(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const std::optional<std::string> octets = TypedAddress(edit->text());
    if (!octets) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    storeSmsAddress(row.special, *octets);
    refreshSpecial(row);
    return true;
}

// Letters, digits and ".,: " stored in upper case, zero-padded to ten; empty clears. An untouched
// password keeps its bytes, but one its text would not store again (lower case, bytes after a
// zero) is refused until it is replaced or emptied.
bool TF04_290::writePassword(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const std::optional<std::string> bytes =
        UpperCaseFieldUpdate(edit->text(), untouched(edit, edit->text()), get_sys2_sms_password());
    if (!bytes) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    set_sys2_sms_password(*bytes);
    refreshSpecial(row);
    return true;
}

// At most eight dial digits packed into the slot; empty clears it. An untouched number keeps the
// slot's bytes, but digits its text would not store again (a digit the edit cannot take, digits
// after an empty one) are refused until replaced or emptied.
bool TF04_290::writeCentreNumber(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const int slot = slotOf(row.special);
    const std::string stored = get_sys2_sms_centre_number(slot);
    const std::optional<std::string> bytes = centreBytes(edit->text());
    if (!bytes || (untouched(edit, edit->text()) && *bytes != stored)) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    if (*bytes != stored) set_sys2_sms_centre_number(slot, *bytes);
    return true;
}
