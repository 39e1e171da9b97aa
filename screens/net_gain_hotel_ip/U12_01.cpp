#include "screens/net_gain_hotel_ip/U12_01.h"

#include "dbimage/hotelData.h"
#include "platform/controls.h"
#include "shell/nameText.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

enum HotelSpecial { PayBinName };

// An empty timer text keeps its timer; any other text that is no number is refused.
// clang-format off
const FieldBinding kHotelFields[] = {
    bindField<get_hotel_bath_alarm_tmr, set_hotel_bath_alarm_tmr>("Edit_Bath_Alarm_Tmr", 1, 20, "Bath Alarm Timer").keptWhenEmpty(),
    bindField<get_hotel_base_tmr, set_hotel_base_tmr>("Edit_Base_Timer", 0, 23, "Base Timer").keptWhenEmpty(),
    bindField<get_hotel_check_display, set_hotel_check_display>("CheckBox_Print_InOut", 0, 1, ""),
    bindField<get_hotel_echo_dip, set_hotel_echo_dip>("CheckBox_Echo_Mode", 0, 1, ""),
    bindField<get_hotel_toll_charge_to_room, set_hotel_toll_charge_to_room>("CheckBox_Toll_Charge", 0, 1, ""),
    specialField("Edit_PayBin_Name", PayBinName),
};
// clang-format on

constexpr int kPayMethods = 10;
constexpr int kPayNameLength = 7;

QString payMethodName(int method) { return StoredText(get_hotel_pay_method_name(method)); }

} // namespace

TF12_01::TF12_01()
    : ProgrammingScreen({.formName = QStringLiteral("F12_01"),
                         .caption = QStringLiteral("Hotel Attributes"),
                         .pgmText = QStringLiteral("(PGM300)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(432, 221),
                         .ignoresOldDb = true,
                         .refreshName = QStringLiteral("RefreshButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel3"), QStringLiteral("Hotel Attributes (PGM300)"));
    auto* columns = new QHBoxLayout;
    body()->addLayout(columns, 1);
    auto* left = new QVBoxLayout;
    left->setSpacing(1);
    columns->addLayout(left, 1);

    const auto timerRow = [&](const char* panel, const char* caption, const char* edit,
                              const char* label, const char* range) {
        auto* box = add<Edit>(nullptr, QString::fromLatin1(edit));
        box->setMaxLength(2);
        box->setFixedWidth(30);
        addFieldRow(
            left, QString::fromLatin1(panel), QString::fromLatin1(caption),
            {box, add<Label>(nullptr, QString::fromLatin1(label), QString::fromLatin1(range))});
    };
    timerRow("Panel12", "   Bath Alarm Timer", "Edit_Bath_Alarm_Tmr", "Label4", "1 - 20");
    timerRow("Panel1", "   Base Timer", "Edit_Base_Timer", "Label1", "0 - 23");
    const auto switchRow = [&](const char* panel, const char* caption, const char* box) {
        addFieldRow(left, QString::fromLatin1(panel), QString::fromLatin1(caption),
                    {add<CheckBox>(nullptr, QString::fromLatin1(box))});
    };
    switchRow("Panel4", "   Print CHK IN/OUT/Status Msg", "CheckBox_Print_InOut");
    switchRow("Panel5", "   Echo Mode", "CheckBox_Echo_Mode");
    switchRow("Panel7", "   Toll Charge To Room", "CheckBox_Toll_Charge");
    left->addStretch(1);

    auto* group =
        add<GroupBox>(columns, QStringLiteral("GroupBox1"), QStringLiteral("Method of PayMent"));
    // The payment captions beside their controls in the group's width.
    group->setFixedWidth(196);
    QFont small = group->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    group->setFont(small);
    auto* payment = new QVBoxLayout(group);
    payment->setContentsMargins(2, 2, 2, 2);
    payment->setSpacing(1);
    m_paymentIdx =
        add<ComboBox>(nullptr, QStringLiteral("ComboBox_Payment_Idx"), ComboBox::DropDownList);
    for (int method = 0; method < kPayMethods; ++method)
        m_paymentIdx->addItem(QString::number(method));
    m_paymentIdx->setFixedWidth(44);
    addFieldRow(payment, QStringLiteral("Panel6"), QStringLiteral("   Select Bin"), {m_paymentIdx});
    m_payBinName = add<Edit>(nullptr, QStringLiteral("Edit_PayBin_Name"));
    m_payBinName->setMaxLength(kPayNameLength);
    m_payBinName->setFixedWidth(56);
    addFieldRow(payment, QStringLiteral("Panel8"), QStringLiteral("   Bin Name(Max 7 char)"),
                {m_payBinName});
    payment->addStretch(1);

    setBindings(kHotelFields);
    m_paymentIdx->onChange([this] { ComboBox_Payment_IdxClick(); });
}

void TF12_01::fillFixed() {
    m_paymentIdx->setItemIndex(-1);
    m_payBinName->setEnabled(false);
}

// Refresh shows the chosen bin's stored name again, dropping an edit not written; without a chosen
// bin the box stands for no name and is left as it is.
void TF12_01::refreshSpecial(const FieldBinding&) { ComboBox_Payment_IdxClick(); }

// The name box takes input only while it names a chosen bin: a name typed for no bin would be
// dropped behind "Update OK".
void TF12_01::ComboBox_Payment_IdxClick() {
    const int method = m_paymentIdx->itemIndex();
    m_payBinName->setEnabled(method >= 0);
    if (method >= 0) m_payBinName->setText(payMethodName(method));
}

// Without a chosen method no name is written; an unchanged name keeps its stored bytes, but a
// stored name the field cannot hold is refused all the same, and an emptied one is cleared.
bool TF12_01::writeSpecial(const FieldBinding&) {
    const int method = m_paymentIdx->itemIndex();
    if (method < 0) return true;
    const TakenName name =
        NameOfText(m_payBinName->text(),
                   m_payBinName->text() == payMethodName(method) && !userEmptied(m_payBinName),
                   m_payBinName->userEdited());
    if (name.refused || !IsImageText(name.name, kPayNameLength)) {
        refuse(m_payBinName, {});
        return false;
    }
    if (name.asStored) return true;
    std::string bytes = name.name.toStdString();
    bytes.resize(8, '\0');
    set_hotel_pay_method_name(method, bytes);
    // "(null)" shows the empty name it stored.
    if (m_payBinName->text() != name.name) m_payBinName->setText(name.name);
    return true;
}
