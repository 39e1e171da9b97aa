#include "screens/net_gain_hotel_ip/U08_05.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/netPlanIndex.h"
#include "dbimage/netRecord.h"
#include "dbimage/numbering.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "shell/addressText.h"
#include "shell/dialDigits.h"
#include "shell/messageLog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace {

enum NumPlanSpecial { Code = 1, PlanCoGroup, CpnInfo, AltSpeedBin, DestIp };

constexpr EditionSet kNumPlanNewerForms = kAllEditions & ~kOlderKazu;

// clang-format off
constexpr FieldBinding kNumPlanFields[] = {
    bindField<get_net_num_pln_system_usage, set_net_num_pln_system_usage>("ComboBox_System_usage", 0, 1, ""),
    specialField("Edit_NumPlan_Code", Code, "NUM PLAN Code Error"),
    specialField("Edit_NumPlan_COGrp", PlanCoGroup, "NUM PLAN CO Group Error"),
    specialField("Edit_CPN_Info", CpnInfo, "CPN Infomation Error"),
    specialField("Edit_Alt_SystemSpd", AltSpeedBin, "ALT SPD Bin Error"),
    specialField("Edit_Dest_KevxIP", DestIp, "DEST KEVX IP Error"),
    bindField<get_net_num_pln_digit_repeat, set_net_num_pln_digit_repeat>("CheckBox_Digit_Repeat", 0, 1, ""),
    bindField<get_net_num_pln_co_atd_code_usage, set_net_num_pln_co_atd_code_usage>("CP_chb_CoATDUsage", 0, 1, ""),
    bindField<get_net_num_pln_firewall_route, set_net_num_pln_firewall_route>("CP_chb_FirewallRoute", 0, 1, "").only(kNumPlanNewerForms),
    bindField<get_net_num_pln_auth_code_cos, set_net_num_pln_auth_code_cos>("CP_chb_AuthCodeCos", 0, 1, "").only(kNumPlanNewerForms),
    bindField<get_net_num_pln_smdr_dial_hidden, set_net_num_pln_smdr_dial_hidden>("CP_chb_SmdrDialHidden", 0, 1, "").only(kNumPlanNewerForms),
};

// The check boxes under their panels; the older KAZU form has only the first two.
struct Flag {
    const char* control;
    const char* panel;
    const char* caption;
    EditionSet shown;
};
constexpr Flag kFlags[] = {
    {"CheckBox_Digit_Repeat", "Panel_Digit_Repeat", "   Digit Repeat", kAllEditions},
    {"CP_chb_CoATDUsage", "CP_pn_CoATDUsage", "   CO ATD Code Usage", kAllEditions},
    {"CP_chb_FirewallRoute", "CP_pn_FirewallRoute", "   Net Firewall Route", kNumPlanNewerForms},
    {"CP_chb_AuthCodeCos", "CP_pn_AuthCodeCos", "  Autho Code COS Use", kNumPlanNewerForms},
    {"CP_chb_SmdrDialHidden", "CP_pn_SmdrDialHidden", "  SMDR Dial Hidden", kNumPlanNewerForms},
};
// clang-format on

constexpr int kLastEntry = 71;
constexpr int kNumPlanCodeDigits = 16;
constexpr int kCodeBytes = kNumPlanCodeDigits / 2;
constexpr int kCpnLength = 16;
constexpr int kMaxPlanCoGroup = 24;
constexpr uint8_t kNoCoGroup = 255;
constexpr uint16_t kNoAltSpeedBin = 0xFFFF;
// Rows a little lower than the frame's, so every panel fits the designed height.
constexpr int kNumPlanRowHeight = 24;
constexpr int kFlagHeight = 22;

// The system speed bins an entry may name as its alternative.
const PerEdition<std::pair<int, int>> kAltSpeedBins{
    {{{200, 799}, {200, 799}, {200, 299}, {2000, 2499}, {200, 299}}}};
// The designed client area; the older KAZU form lacks three panels.
const PerEdition<QSize> kClientArea{
    {{QSize(319, 427), QSize(319, 427), QSize(319, 427), QSize(319, 427), QSize(319, 345)}}};

QString numPlanCodeText(int entry) {
    return QString::fromStdString(
        digit_string_to_text(digitBytes(get_net_num_pln_data(entry)), kNumPlanCodeDigits));
}

// The 16 CPN bytes as a zero-ended text.
QString storedCpnText(int entry) {
    const std::string bytes = get_net_num_pln_cpn_info(entry);
    return QString::fromLatin1(bytes.c_str(), qsizetype(strnlen(bytes.c_str(), bytes.size())));
}

bool isDigits(const QString& text) {
    const std::string chars = text.toStdString();
    return IsDigitBuffer(chars.data(), int(chars.size()));
}

} // namespace

TF08_05::TF08_05()
    : ProgrammingScreen({.formName = QStringLiteral("F08_05"),
                         .caption = QStringLiteral("Networking NUM Plan Table"),
                         .pgmText = QStringLiteral("(PGM324)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = kClientArea(),
                         .refusalTakesFocus = false,
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("Networking NUM Plan Table (PGM324)"));

    auto* indexPanel = add<Panel>(body(), QStringLiteral("Panel_Table_Index"));
    indexPanel->setFixedHeight(26);
    auto* indexRow = new QHBoxLayout(indexPanel);
    indexRow->setContentsMargins(4, 0, 4, 0);
    indexRow->addWidget(
        new Label(indexPanel, QStringLiteral("Label1"), QStringLiteral("Table Index")));
    m_index = new Edit(indexPanel, QStringLiteral("Edit_Table_Index"), QStringLiteral("0"));
    m_index->setReadOnly(true);
    m_index->setFixedWidth(40);
    indexRow->addWidget(m_index);
    m_upDown = new UpDown(indexPanel, QStringLiteral("UpDown1"));
    m_upDown->setAssociate(m_index);
    m_upDown->setLimits(0, kLastEntry);
    m_upDown->setWrap(true);
    m_upDown->onClick([this](UpDown::Button) { UpDown1Click(); });
    indexRow->addWidget(m_upDown);
    indexRow->addWidget(new Label(indexPanel, QStringLiteral("Label2"), QStringLiteral("00 - 71")));
    indexRow->addStretch(1);

    // The code's edit with its length note under it.
    auto* codePanel = add<Panel>(body(), QStringLiteral("Panel_NumPlan_Code"),
                                 QStringLiteral("   NUM Plan Code"));
    codePanel->setAlignment(Qt::AlignLeft);
    codePanel->setFixedHeight(40);
    auto* codeGrid = new QGridLayout(codePanel);
    codeGrid->setContentsMargins(2, 1, 2, 1);
    codeGrid->setVerticalSpacing(0);
    codeGrid->setColumnStretch(0, 1);
    m_code = new Edit(codePanel, QStringLiteral("Edit_NumPlan_Code"));
    m_code->setMaxLength(kNumPlanCodeDigits);
    m_code->setFixedWidth(130);
    codeGrid->addWidget(m_code, 0, 1);
    codeGrid->addWidget(
        new Label(codePanel, QStringLiteral("Label3"), QStringLiteral("MAX length 16")), 1, 1);
    auto* usage =
        new ComboBox(nullptr, QStringLiteral("ComboBox_System_usage"), ComboBox::DropDownList);
    usage->setItems({QStringLiteral("NET"), QStringLiteral("PSTN")});
    usage->setFixedWidth(130);
    addFieldRow(body(), QStringLiteral("Panel_System_usage"), QStringLiteral("   System Usage"),
                {usage})
        ->setFixedHeight(kNumPlanRowHeight);
    m_coGroup = new Edit(nullptr, QStringLiteral("Edit_NumPlan_COGrp"));
    m_coGroup->setMaxLength(2);
    m_coGroup->setFixedWidth(40);
    addFieldRow(
        body(), QStringLiteral("Panel_NumPlan_COGrp"), QStringLiteral("   NUM Plan CO Group"),
        {new Label(nullptr, QStringLiteral("Label4"), QStringLiteral("00 - 24")), m_coGroup})
        ->setFixedHeight(kNumPlanRowHeight);

    // The CPN and its four addresses, two to a line, under the two mode switches.
    auto* cpnPanel = add<Panel>(body(), QStringLiteral("Panel_CPN"));
    auto* cpnGrid = new QGridLayout(cpnPanel);
    cpnGrid->setContentsMargins(4, 2, 4, 2);
    cpnGrid->setVerticalSpacing(2);
    auto* cpnSwitch = new Panel(cpnPanel, QStringLiteral("Panel_CPN_Info"), QStringLiteral("CPN"));
    auto* ipSwitch = new Panel(cpnPanel, QStringLiteral("Panel_Cpn_Ip"), QStringLiteral("IP Info"));
    auto* cpnButton = new Button(cpnPanel, QStringLiteral("Button1"), QStringLiteral("CPN"));
    auto* ipButton = new Button(cpnPanel, QStringLiteral("Button2"), QStringLiteral("IP Info"));
    for (Panel* panel : {cpnSwitch, ipSwitch}) {
        panel->setTag(HighlightTag);
        panel->setFixedHeight(20);
    }
    for (Button* button : {cpnButton, ipButton})
        button->setFixedHeight(20);
    cpnSwitch->onClick([this] { Panel_CPN_InfoClick(); });
    cpnButton->onClick([this] { Panel_CPN_InfoClick(); });
    ipSwitch->onClick([this] { Panel_Cpn_IpClick(); });
    ipButton->onClick([this] { Panel_Cpn_IpClick(); });
    cpnGrid->addWidget(cpnSwitch, 0, 0, 1, 2);
    cpnGrid->addWidget(cpnButton, 0, 2);
    cpnGrid->addWidget(ipSwitch, 0, 3);
    cpnGrid->addWidget(ipButton, 0, 4);
    cpnGrid->addWidget(new Label(cpnPanel, QStringLiteral("Label5"), QStringLiteral("CPN")), 1, 0);
    m_cpn = new Edit(cpnPanel, QStringLiteral("Edit_CPN_Info"));
    m_cpn->setMaxLength(kCpnLength);
    cpnGrid->addWidget(m_cpn, 1, 1, 1, 2);
    cpnGrid->addWidget(
        new Label(cpnPanel, QStringLiteral("Label7"), QStringLiteral("MAX length 16")), 1, 3, 1, 2);
    for (int k = 0; k < 4; ++k) {
        const int row = 2 + k / 2;
        const int col = k % 2 ? 3 : 0;
        cpnGrid->addWidget(new Label(cpnPanel, QStringLiteral("Label_Ip%1").arg(k + 1),
                                     QStringLiteral("%1.").arg(k + 1)),
                           row, col);
        m_ipInfo[size_t(k)] = new Edit(cpnPanel, QStringLiteral("Edit_CPNIP_Info%1").arg(k + 1));
        m_ipInfo[size_t(k)]->setMaxLength(kCpnLength);
        cpnGrid->addWidget(m_ipInfo[size_t(k)], row, col + 1, 1, 2 - k % 2);
    }
    for (Edit* edit : m_ipInfo)
        edit->setFixedWidth(110);
    m_cpn->setFixedWidth(110);

    m_altSpeedBin = new Edit(nullptr, QStringLiteral("Edit_Alt_SystemSpd"));
    m_altSpeedBin->setMaxLength(4);
    m_altSpeedBin->setFixedWidth(50);
    m_altSpeedRange = new Label(nullptr, QStringLiteral("Label6"));
    addFieldRow(body(), QStringLiteral("Panel_Alt_SystemSpd"), QStringLiteral("   ALT SPD Bin"),
                {m_altSpeedRange, m_altSpeedBin})
        ->setFixedHeight(kNumPlanRowHeight);
    m_destIp = new Edit(nullptr, QStringLiteral("Edit_Dest_KevxIP"));
    m_destIp->setFixedWidth(130);
    addFieldRow(body(), QStringLiteral("Panel_Dest_KevxIP"), QStringLiteral("   DEST KEVX IP"),
                {m_destIp})
        ->setFixedHeight(kNumPlanRowHeight);
    for (const Flag& flag : kFlags) {
        auto* panel =
            addFieldRow(body(), QString::fromLatin1(flag.panel), QString::fromLatin1(flag.caption),
                        {new CheckBox(nullptr, QString::fromLatin1(flag.control))});
        panel->setFixedHeight(kFlagHeight);
        panel->setVisible(inEditions(flag.shown, activeEdition()));
    }
    body()->addStretch(1);
    setBindings(kNumPlanFields);
    setIpMode(false);
}

void TF08_05::fillFixed() {
    component<ComboBox>(QStringLiteral("ComboBox_System_usage"))->setItemIndex(-1);
    const auto [first, last] = kAltSpeedBins();
    m_altSpeedRange->setCaption(QString::asprintf("%d - %d", first, last));
}

void TF08_05::ClearPlanFields() {
    component<ComboBox>(QStringLiteral("ComboBox_System_usage"))->setItemIndex(-1);
    for (Edit* edit : {m_code, m_coGroup, m_cpn, m_altSpeedBin, m_destIp})
        edit->setText({});
    for (Edit* edit : m_ipInfo)
        edit->setText({});
    m_ipInfoShown = false;
    component<CheckBox>(QStringLiteral("CheckBox_Digit_Repeat"))->setChecked(false);
}

bool TF08_05::ReadDbImage() {
    ClearPlanFields();
    m_entry = m_upDown->position();
    refreshFields();
    return true;
}

// The mode decides which of the shared fields the user edits; Update decides by the CPN alone.
void TF08_05::setIpMode(bool ip) {
    m_ipMode = ip;
    const QColor window = palette().color(QPalette::Base);
    const QColor buttonFace = palette().color(QPalette::Button);
    m_cpn->setReadOnly(ip);
    m_cpn->setColor(ip ? buttonFace : window);
    for (Edit* edit : m_ipInfo) {
        edit->setReadOnly(!ip);
        edit->setColor(ip ? window : buttonFace);
    }
}

// The CPN edit shows the stored bytes only when they are a number; otherwise it keeps its text.
void TF08_05::showStoredCpn() {
    const QString cpn = storedCpnText(m_entry);
    if (isDigits(cpn)) m_cpn->setText(cpn);
}

void TF08_05::showStoredIpInfo() {
    for (int k = 0; k < 4; ++k)
        m_ipInfo[size_t(k)]->setText(AddressText(get_net_num_pln_cpn_ip(m_entry, k)));
    m_ipInfoShown = true;
}

void TF08_05::Panel_CPN_InfoClick() {
    setIpMode(false);
    showStoredCpn();
}

void TF08_05::Panel_Cpn_IpClick() {
    setIpMode(true);
    showStoredIpInfo();
}

void TF08_05::refreshSpecial(const FieldBinding& row) {
    switch (row.special) {
    case Code:
        m_code->setText(numPlanCodeText(m_entry));
        break;
    case PlanCoGroup: {
        const uint8_t group = get_net_num_pln_co_group_num(m_entry);
        m_coGroup->setText(group == kNoCoGroup ? QString() : QString::number(group));
        break;
    }
    case CpnInfo:
        if (m_ipMode)
            showStoredIpInfo();
        else
            showStoredCpn();
        setIpMode(m_ipMode);
        break;
    case AltSpeedBin: {
        const uint16_t bin = get_net_num_pln_alt_speed_bin(m_entry);
        m_altSpeedBin->setText(bin == kNoAltSpeedBin ? QString() : QString::number(bin));
        break;
    }
    case DestIp:
        m_destIp->setText(AddressText(get_net_num_pln_ip_dest_sys(m_entry)));
        break;
    }
}

bool TF08_05::WriteDbImage() {
    // The box is read-only and always holds an entry.
    const std::optional<int> entry = DecimalValue(m_index->text());
    if (!entry || *entry > kLastEntry) return false;
    m_entry = *entry;
    writeFields();
    return true;
}

bool TF08_05::writeSpecial(const FieldBinding& row) {
    switch (row.special) {
    case Code:
        return writeCode(row);
    case PlanCoGroup:
        return writeCoGroup(row);
    case CpnInfo:
        return writeCpnOrIpInfo(row);
    case AltSpeedBin:
        return writeAltSpeedBin(row);
    default:
        return writeDestIp(row);
    }
}

// A changed code is checked against the numbering, stored and re-indexed. An unchanged one is
// checked for its own shape and for the index share it needs, since the numbering would find its
// own entry and re-indexing may move its slots; it is never written. The stored code typed again
// is unchanged while it holds its share, and otherwise a change: its share is given again. A code
// refused, or one the index has no room for, leaves the code and the index as they were. An
// emptied code is cleared; its slots stay with the entry. A blank edit over stored digits (a zero
// first digit hides the rest) names no code: refused until emptied or replaced.
bool TF08_05::writeCode(const FieldBinding& row) {
    const QString text = m_code->text();
    const bool sameText = text == numPlanCodeText(m_entry) && !userEmptied(m_code);
    const bool unchanged = sameText && (!m_code->userEdited() || IsPlanEntryIndexed(m_entry));
    if (text.isEmpty()) {
        if (!unchanged) {
            set_net_num_pln_data(m_entry, std::string(kCodeBytes, '\0'));
        } else if (ShownBlankOverDigits(text, get_net_num_pln_data(m_entry))) {
            refuse(m_code, QString::fromLatin1(row.error));
            return false;
        }
        return true;
    }
    const std::string chars = text.toStdString();
    std::string digits(kCodeBytes, '\0');
    auto* bytes = reinterpret_cast<uint8_t*>(digits.data());
    const bool dialDigits =
        text.size() <= kNumPlanCodeDigits && IsDialBuffer(chars.data(), int(chars.size()));
    if (dialDigits) text_to_digit_string(chars, {bytes, digits.size()}, int(chars.size()));
    const auto digit = [&](int i) { return get_digit_string_digit(digitBytes(digits), i); };
    const bool misshapen =
        !dialDigits || IsNetPlanCodeMisshapen(digit(0), digit(1), digit(2), digit(3));
    const std::string oldIndex = SavePlanIndex();
    // The stored code typed again is checked without what is left of its share, which the
    // numbering would find as another entry's.
    if (sameText && !unchanged) UnindexPlanEntry(m_entry);
    // A stored code no share of the index stands for (more than four wildcards, or an index that
    // does not match it) would not be indexed were it typed: it is refused until replaced.
    const bool refused =
        unchanged
            ? !IsPlanEntryIndexed(m_entry)
            : is_net_plan_code_invalid(digit(0), digit(1), digit(2), digit(3), int(chars.size()),
                                       get_net_num_pln_system_usage(m_entry));
    if (misshapen || refused) {
        RestorePlanIndex(oldIndex);
        refuse(m_code, QString::fromLatin1(row.error));
        return false;
    }
    if (unchanged) return true;
    const std::string oldCode = get_net_num_pln_data(m_entry);
    set_net_num_pln_data(m_entry, digits);
    if (!ReindexPlanEntry(m_entry)) {
        set_net_num_pln_data(m_entry, oldCode);
        RestorePlanIndex(oldIndex);
        refuse(m_code, QString::fromLatin1(row.error));
        return false;
    }
    return true;
}

// An empty edit leaves the group and shows it again (255 shows empty), still checked: a stored
// group out of range is refused, but emptying its edit clears it to no group. 0..24 is stored.
bool TF08_05::writeCoGroup(const FieldBinding& row) {
    const uint8_t stored = get_net_num_pln_co_group_num(m_entry);
    if (userEmptied(m_coGroup) && stored > kMaxPlanCoGroup && stored != kNoCoGroup) {
        set_net_num_pln_co_group_num(m_entry, kNoCoGroup);
        return true;
    }
    const auto [text, kept] = keptWhenEmpty(row);
    if (kept && text.isEmpty()) return true;
    const std::optional<int> group = DecimalValue(text);
    if (!group || text.size() > 2 || *group > kMaxPlanCoGroup) {
        refuse(m_coGroup, QString::fromLatin1(row.error));
        return false;
    }
    if (!kept) set_net_num_pln_co_group_num(m_entry, uint8_t(*group));
    return true;
}

// A CPN, whatever the mode, is stored in place of the addresses; an address edited beside it in
// IP mode would be dropped and is refused, and the addresses shown in CPN mode show the bytes
// again. Without a CPN each address is stored, an empty one as 0.0.0.0, which it then shows; an
// emptied CPN empties the addresses that show its bytes. The CPN as stored keeps its bytes, and
// so do bytes that no edit showed (no CPN, and the addresses not shown since Refresh).
bool TF08_05::writeCpnOrIpInfo(const FieldBinding& row) {
    const QString cpn = m_cpn->text();
    if (cpn.isEmpty() && !m_ipInfoShown && !isDigits(storedCpnText(m_entry))) return true;
    if (!cpn.isEmpty()) {
        bool dropped = false;
        for (int k = 0; k < 4 && m_ipMode; ++k) {
            Edit* edit = m_ipInfo[size_t(k)];
            if (edit->text() == AddressText(get_net_num_pln_cpn_ip(m_entry, k))) continue;
            refuse(edit, QStringLiteral("CPN IP Error"));
            dropped = true;
        }
        if (dropped) return false;
        if (cpn != storedCpnText(m_entry)) {
            if (cpn.size() > kCpnLength || !isDigits(cpn)) {
                refuse(m_cpn, QString::fromLatin1(row.error));
                return false;
            }
            set_net_num_pln_cpn_info(m_entry, cpn.toStdString());
        }
        if (m_ipInfoShown) showStoredIpInfo();
        return true;
    }
    // A CPN the user emptied is cleared: an address showing its bytes as they are counts as empty.
    // The clear is one write of the CPN: a bad address refuses it whole, so no part of the CPN is
    // left behind as a shorter number.
    const bool cpnEmptied = m_cpn->userEdited() && isDigits(storedCpnText(m_entry));
    std::array<std::optional<std::string>, 4> addresses;
    std::array<bool, 4> empty{};
    bool written = true;
    for (int k = 0; k < 4; ++k) {
        Edit* edit = m_ipInfo[size_t(k)];
        empty[size_t(k)] =
            edit->text().isEmpty() ||
            (cpnEmptied && edit->text() == AddressText(get_net_num_pln_cpn_ip(m_entry, k)));
        addresses[size_t(k)] = empty[size_t(k)] ? std::string(4, '\0') : TypedAddress(edit->text());
        if (!addresses[size_t(k)]) {
            refuse(edit, QStringLiteral("CPN IP Error"));
            written = false;
        }
    }
    if (cpnEmptied && !written) return false;
    for (int k = 0; k < 4; ++k) {
        if (!addresses[size_t(k)]) continue;
        set_net_num_pln_cpn_ip(m_entry, k, *addresses[size_t(k)]);
        m_ipInfo[size_t(k)]->setText(AddressText(get_net_num_pln_cpn_ip(m_entry, k)));
    }
    return written;
}

// Empty means no bin; a bin outside the edition's range is refused.
bool TF08_05::writeAltSpeedBin(const FieldBinding& row) {
    const QString text = m_altSpeedBin->text();
    if (text.isEmpty()) {
        set_net_num_pln_alt_speed_bin(m_entry, kNoAltSpeedBin);
        return true;
    }
    const auto [first, last] = kAltSpeedBins();
    const std::optional<int> bin = DecimalValue(text);
    if (!bin || *bin < first || *bin > last) {
        refuse(m_altSpeedBin, QString::fromLatin1(row.error));
        return false;
    }
    set_net_num_pln_alt_speed_bin(m_entry, uint16_t(*bin));
    return true;
}

bool TF08_05::writeDestIp(const FieldBinding& row) {
    const std::optional<std::string> address = TypedAddress(m_destIp->text());
    if (!address) {
        refuse(m_destIp, QString::fromLatin1(row.error));
        return false;
    }
    set_net_num_pln_ip_dest_sys(m_entry, *address);
    m_destIp->setText(AddressText(get_net_num_pln_ip_dest_sys(m_entry)));
    return true;
}
