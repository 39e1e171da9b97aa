/*
 * Builds the NET Basic Attribute screen (PGM320) from two tables. kNetBasicRows sets the order of
 * the rows and, by the prefix of each control name, which control a row gets. kNetBasicFields ties
 * each control name to its field's getter and setter, with the allowed range and the refusal text.
 * The constructor creates every control, then hands the bindings to the screen, and Refresh
 * reloads them all through refreshFields.
 */
#include "screens/net_gain_hotel_ip/U08_01.h"

#include "dbimage/netRecord.h"
#include "platform/controls.h"

#include <QVBoxLayout>

namespace {

// An emptied retry count keeps the stored count, which it shows again.
// clang-format off
constexpr FieldBinding kNetBasicFields[] = {
    bindField<get_net_enable, set_net_enable>("CheckBox_Net_Enable", 0, 1, ""),
    bindField<get_net_retry_cnt, set_net_retry_cnt>("Edit_Net_RetryCnt", 0, 99, "NET Retry Count data error").keptWhenEmpty(),
    bindField<get_net_cnip_enable, set_net_cnip_enable>("CheckBox_CNIP_Enable", 0, 1, ""),
    bindField<get_net_conp_enable, set_net_conp_enable>("CheckBox_CONP_Enable", 0, 1, ""),
    bindField<get_net_signal_method, set_net_signal_method>("ComboBox_Signal_Method", 0, 1, ""),
    bindField<get_net_cas_enable, set_net_cas_enable>("CheckBox_CAS_Enable", 0, 1, ""),
    bindField<get_net_vpn_enable, set_net_vpn_enable>("CheckBox_VPN_Enable", 0, 1, ""),
    bindField<get_net_cc_retain_mode, set_net_cc_retain_mode>("CheckBox_CC_RetainMode", 0, 1, ""),
};

// The rows top to bottom: panel, caption, the range label of an edit.
struct NetBasicRow {
    // Also the key into kNetBasicFields, so a new row needs a binding of exactly this name.
    const char* control;
    const char* panel;
    const char* caption;
    // nullptr for no range label; only the retry count row has one.
    const char* range;
};
constexpr NetBasicRow kNetBasicRows[] = {
    {"Edit_Net_RetryCnt", "Panel_Net_RetryCnt", "   NET Retry Count", "0 - 99"},
    {"ComboBox_Signal_Method", "Panel_Signal_Method", "   NET Signal Method", nullptr},
    {"CheckBox_Net_Enable", "Panel_Net_Enable", "   NET Enabled", nullptr},
    {"CheckBox_CNIP_Enable", "Panel_CNIP_Enable", "   NET CNIP Enabled", nullptr},
    {"CheckBox_CONP_Enable", "Panel_CONP_Enable", "   NET CONP Enabled", nullptr},
    {"CheckBox_CAS_Enable", "Panel_CAS_Enable", "   NET CAS Enabled", nullptr},
    {"CheckBox_VPN_Enable", "Panel_VPN_Enable", "   NET VPN Enabled", nullptr},
    {"CheckBox_CC_RetainMode", "Panel_CC_RetainMode", "   NET CC Retain Mode", nullptr},
};
// clang-format on

} // namespace

TF08_01::TF08_01()
    : ProgrammingScreen({.formName = QStringLiteral("F08_01"),
                         .caption = QStringLiteral("NET Basic Attribute"),
                         .pgmText = QStringLiteral("(PGM320)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(221, 273),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("NET Basic Attribute (PGM320)"));
    for (const NetBasicRow& row : kNetBasicRows) {
        const QString name = QString::fromLatin1(row.control);
        QWidget* control = nullptr;
        // A name starting with "Edit" gets a two-character edit, enough for the bound range 0 to
        // 99. Renaming a control changes the kind of control it gets.
        if (name.startsWith(QLatin1String("Edit"))) {
            auto* edit = new Edit(nullptr, name);
            edit->setMaxLength(2);
            edit->setFixedWidth(40);
            control = edit;
        } else if (name.startsWith(QLatin1String("ComboBox"))) {
            auto* combo = new ComboBox(nullptr, name, ComboBox::DropDownList);
            // Two items, matching the 0 to 1 range bound to the signal method.
            combo->setItems({QStringLiteral("UUS"), QStringLiteral("FAC")});
            combo->setFixedWidth(70);
            control = combo;
        } else {
            // Any other name gets a check box; here that is the six "CheckBox_" rows.
            control = new CheckBox(nullptr, name);
        }
        // The range label sits to the left of the control on the same row.
        if (row.range)
            addFieldRow(
                body(), QString::fromLatin1(row.panel), QString::fromLatin1(row.caption),
                {new Label(nullptr, QStringLiteral("Label1"), QString::fromLatin1(row.range)),
                 control});
        else
            addFieldRow(body(), QString::fromLatin1(row.panel), QString::fromLatin1(row.caption),
                        {control});
    }
    body()->addStretch(1);
    // Binds the controls created above to their fields, by name.
    setBindings(kNetBasicFields);
}

bool TF08_01::ReadDbImage() {
    // Refresh puts the focus on the enable check box, not on the retry count edit at the top.
    component<CheckBox>(QStringLiteral("CheckBox_Net_Enable"))->setFocus();
    refreshFields();
    return true;
}
