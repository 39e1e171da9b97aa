/*
 * Shows and edits three single values of PGM323: the CAS plan entry index, the VPN CO group and
 * the CAS prefix. All three are specials that refreshSpecial reads and writeSpecial checks and
 * stores. The prefix is stored as packed digit bytes, kCasPrefixDigits / 2 bytes for eight digits.
 * digit_string_to_text turns it into text and text_to_digit_string turns it back. WriteDbImage
 * clears m_prefixRefused and runs writeFields over the three bindings in order. Update fails only
 * when the prefix's own validator rejected it.
 */
#include "screens/net_gain_hotel_ip/U08_04.h"

#include "dbimage/digitCodec.h"
#include "dbimage/netRecord.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "shell/dialDigits.h"
#include "shell/mainForm.h"

#include <QVBoxLayout>

#include <optional>
#include <string>

namespace {

enum CasVpnSpecial { CasIndex = 1, VpnGroup, CasPrefix };

// Only VpnGroup and CasPrefix carry a table error; the index uses its own two messages in
// writeSpecial.
constexpr FieldBinding kCasVpnFields[] = {
    specialField("Edit_CASTbl_Index", CasIndex),
    specialField("Edit_VPNCO_Grp", VpnGroup, "VPN CO Group range error"),
    specialField("Edit_CAS_Prefix", CasPrefix, "VPN CAS Prefix Code error"),
};

// The last valid index, matching the "00 - 71" label.
constexpr int kLastPlanEntry = 71;
constexpr int kMaxVpnGroup = 24;
// Eight digits packed into four stored bytes.
constexpr int kCasPrefixDigits = 8;

// clang-format off
struct CasVpnRow {
    const char* control;
    const char* panel;
    const char* caption;
    const char* label;
    const char* range;
    int length;
};
constexpr CasVpnRow kCasVpnRows[] = {
    {"Edit_CASTbl_Index", "Panel_CASTbl_Index", "   CAS NUM TBL index", "Label1", "00 - 71", 2},
    {"Edit_VPNCO_Grp", "Panel_VPNCO_Grp", "   VPN CO Group", "Label2", "0 - 24", 2},
    {"Edit_CAS_Prefix", "Panel_CAS_Prefix", "   CAS Prefix Code", "Label3", "MAX 8 Digits", kCasPrefixDigits},
};
// clang-format on

QString casPrefixText() {
    // Decodes at most eight digits from the stored bytes. writeSpecial compares the typed text
    // with this result to spot an unchanged prefix.
    return QString::fromStdString(
        digit_string_to_text(digitBytes(get_net_cas_prefix()), kCasPrefixDigits));
}

} // namespace

TF08_04::TF08_04()
    : ProgrammingScreen({.formName = QStringLiteral("F08_04"),
                         .caption = QStringLiteral("CAS / VPN CO Group ASG"),
                         .pgmText = QStringLiteral("(PGM323)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(282, 134),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("CAS / VPN Group ASG (PGM323)"));
    for (const CasVpnRow& row : kCasVpnRows) {
        auto* edit = new Edit(nullptr, QString::fromLatin1(row.control));
        edit->setMaxLength(row.length);
        // The prefix row is told apart by its length, and it alone gets the wider edit.
        edit->setFixedWidth(row.length == kCasPrefixDigits ? 90 : 40);
        addFieldRow(
            body(), QString::fromLatin1(row.panel), QString::fromLatin1(row.caption),
            {new Label(nullptr, QString::fromLatin1(row.label), QString::fromLatin1(row.range)),
             edit});
    }
    body()->addStretch(1);
    setBindings(kCasVpnFields);
}

void TF08_04::refreshSpecial(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    switch (row.special) {
    case CasIndex:
        edit->setText(QString::number(get_net_cas_co_group()));
        break;
    case VpnGroup:
        edit->setText(QString::number(get_net_vpn_co_group()));
        break;
    // The default case covers CasPrefix, the only other special.
    default:
        edit->setText(casPrefixText());
        break;
    }
}

// The prefix's own check logs its message itself; the Update still fails.
bool TF08_04::WriteDbImage() {
    // Reset on each Update, so an earlier refusal does not fail this one.
    m_prefixRefused = false;
    writeFields();
    return !m_prefixRefused;
}

bool TF08_04::writeSpecial(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const QString text = edit->text();
    switch (row.special) {
    case CasIndex: {
        const std::optional<int> entry = DecimalValue(text);
        if (!entry) {
            refuse(edit, QStringLiteral("CAS NUM TBL index data error"));
            return false;
        }
        // For example, "72" parses but exceeds 71, so it gets the range error and nothing is
        // stored.
        if (*entry > kLastPlanEntry) {
            refuse(edit, QStringLiteral("CAS NUM TBL index range error"));
            return false;
        }
        set_net_cas_co_group(uint8_t(*entry));
        return true;
    }
    case VpnGroup: {
        const std::optional<int> group = DecimalValue(text);
        // One message covers both a text that is no number and a group over 24.
        if (!group || *group > kMaxVpnGroup) {
            refuse(edit, QString::fromLatin1(row.error));
            return false;
        }
        set_net_vpn_co_group(uint8_t(*group));
        return true;
    }
    default:
        break;
    }
    // The prefix as stored keeps its bytes, the ones after its end included, but is checked
    // like a typed one; an emptied one is cleared.
    if (text.size() > kCasPrefixDigits) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    // One byte a character, so that the check counts characters: a letter outside Latin-1
    // becomes '?', no digit either.
    const std::string chars = text.toLatin1().toStdString();
    // Empty text skips the validator and is cleared below.
    if (!chars.empty() && !ValidateDigitInput(mainForm->reporter(), chars, kCasPrefixDigits,
                                              kDigitsOnly, "323 CAS Prefix Code")) {
        // The validator reports through the main form's reporter rather than through refuse, so
        // this flag carries the failure to WriteDbImage.
        m_prefixRefused = true;
        return false;
    }
    // An unchanged prefix returns before the write below, so its stored bytes are untouched.
    if (text == casPrefixText() && !userEmptied(edit)) {
        // Shown blank over stored digits, it names none: refused until emptied or replaced.
        if (!ShownBlankOverDigits(text, get_net_cas_prefix())) return true;
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    // Four zero bytes. text_to_digit_string fills them from the typed characters, and an empty
    // text leaves them zero, which clears the prefix.
    std::string digits(kCasPrefixDigits / 2, '\0');
    if (!chars.empty())
        text_to_digit_string(chars, {reinterpret_cast<uint8_t*>(digits.data()), digits.size()},
                             int(chars.size()));
    set_net_cas_prefix(digits);
    return true;
}
