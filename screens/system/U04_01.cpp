/*
 * Builds the three-page System Attribute form from the kSystemAttributes table. Each row makes a
 * captioned panel on its page, holding a check box, a drop-down list, a number edit with its range
 * label, or a plain edit, and carries the binding that reads and writes it. The bindings reach the
 * frame in kWriteOrder's sequence, not the table's, so Update writes in that order. fillFixed
 * adjusts panels and lists by nation code and profile on each fill, and refreshSpecial fills the
 * two edits the table marks as special.
 */
#include "screens/system/U04_01.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>
#include <string_view>

namespace {

// Indexes kSystemAttributePageCaptions and the sheet and column arrays the constructor builds, so
// the three values must stay in step with the three captions.
enum SystemAttributePage : uint8_t { SystemAttributeI, SystemAttributeII, SystemAttributeAlarm };
// One tab per caption; the constructor names the sheets TabSheet1..TabSheet3 in this order.
const char* const kSystemAttributePageCaptions[] = {"Attribute - I", "Attribute - II",
                                                    "Attribute - Alarm"};

// How a setting is shown.
enum class SystemAttributeKind : uint8_t {
    Check,  // a check box
    List,   // a drop-down list whose item index is the value
    Number, // a number edit beside its range label
    Text,   // an edit the screen fills itself
};

// The fields the screen reads itself.
enum SystemAttributeSpecial { UcTmrExtendCode = 1, CallLogListNumber };

// One setting: the page and captioned panel it sits on, its control and its field.
struct SystemAttribute {
    // Which sheet the panel goes on, as sheets[page] in the constructor.
    SystemAttributePage page;
    const char* caption;
    SystemAttributeKind kind;
    const char* items; // a list's items split by '|'; a number edit's range label
    // The binding the frame reads and writes; its control name also names the widget and, by
    // default, the panel.
    FieldBinding field;
    EditionSet shown = kAllEditions; // where its panel is visible (hidden ones are still written)
    const char* panel = nullptr;     // the panel's name when it is not "Panel_" + control
    int length = 0;                  // most characters an edit takes; 0: no limit
    const char* olderKazuCaption = nullptr; // the older KAZU edition's own caption
};

// A flag or an index list: the control shows the stored value as it is.
template <auto Get, auto Set> constexpr FieldBinding plainSystemAttribute(const char* control) {
    // The range 0..255 spans a whole byte, and no error text is given.
    return bindField<Get, Set>(control, 0, 255, "");
}

// The CO-CO Xfer CPT Detect flag as stored. Only the older KAZU edition shows it; elsewhere the
// hidden box holds the stored flag all the same, so that an Update keeps it.
uint8_t storedCoCoXferCpt() { return byteOf(sysCoCoXferCptDetect); }

// Every form but the older KAZU edition's, which lacks these settings.
constexpr EditionSet kSystemAttributeNewerForms = kAllEditions & ~kOlderKazu;
// An empty edition set: no edition is in it, so these panels start hidden; fillFixed may later
// show Panel39 and the fax panel.
constexpr EditionSet kSystemAttributeHidden = 0;

// Page by page, top to bottom.
// clang-format off
constexpr SystemAttribute kSystemAttributes[] = {
    {SystemAttributeI, "  Attendant Call Queuing Ring-Back Tone", SystemAttributeKind::List, "MOH|Ring-Back Tone", plainSystemAttribute<get_sys_attd_queuing_rbt, set_sys_attd_queuing_rbt>("ComboBox_AttdQueuingRBT")},
    {SystemAttributeI, "  Camp-On MOH / Ring-Back Tone", SystemAttributeKind::List, "MOH|Ring-Back Tone", plainSystemAttribute<get_sys_camp_on_moh, set_sys_camp_on_moh>("ComboBox_CampOnMOH")},
    {SystemAttributeI, "  CO Line Choice", SystemAttributeKind::List, "ROUND|LAST", plainSystemAttribute<get_sys_co_line_choice, set_sys_co_line_choice>("ComboBox_CoLineChoice")},
    // The switch keeps the count's four bits reversed.
    {SystemAttributeI, "  DISA Retry Count", SystemAttributeKind::List, "0|1|2|3|4|5|6|7|8|9", plainSystemAttribute<get_sys_disa_retry_count, set_sys_disa_retry_count>("ComboBox_DISA_Retry").reversed(4)},
    {SystemAttributeI, "  ICM Continuous Dial Tone", SystemAttributeKind::List, "DISCONT|CONT", plainSystemAttribute<get_sys_icm_cont_dial_tone, set_sys_icm_cont_dial_tone>("ComboBox_ICM_Cont")},
    {SystemAttributeI, "  CO Dial Tone Detect", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_co_dial_tone_detect, set_sys_co_dial_tone_detect>("CheckBox_CoToneDetect")},
    {SystemAttributeI, "  External Night Ring", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_ext_night_ring, set_sys_ext_night_ring>("CheckBox_Ext_NightRing")},
    {SystemAttributeI, "  Hold Preference", SystemAttributeKind::List, "Exclusive|System", plainSystemAttribute<get_sys_hold_preference, set_sys_hold_preference>("ComboBox_HoldPrefer")},
    {SystemAttributeI, "  Multi-line Conference", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_multi_line_conf, set_sys_multi_line_conf>("CheckBox_MultiConf")},
    {SystemAttributeI, "  Print LCR Converted digits", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_print_lcr_converted_digits, set_sys_print_lcr_converted_digits>("CheckBox_LCR_digit"), kAllEditions, "Panel13"},
    {SystemAttributeI, "  Conference Warning Tone", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_conf_warn_tone, set_sys_conf_warn_tone>("CheckBox_Conf_WarnTone")},
    {SystemAttributeI, "  Offnet Prompt Usage", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_offnet_prompt_usage, set_sys_offnet_prompt_usage>("CheckBox_Offnet_Prompt")},
    {SystemAttributeI, "  Offnet DTMF Tone", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_offnet_dtmf_tone, set_sys_offnet_dtmf_tone>("CheckBox_Offnet_DTMF")},
    {SystemAttributeI, "  CO Voice Path Connect", SystemAttributeKind::List, "DGT|IMM", plainSystemAttribute<get_sys_co_voice_path_connect, set_sys_co_voice_path_connect>("ComboBox_CO_Path")},
    {SystemAttributeI, "  Transfer Tone", SystemAttributeKind::List, "RBT|MOH", plainSystemAttribute<get_sys_transfer_tone, set_sys_transfer_tone>("ComboBox_Transfer_Tone"), kAllEditions, nullptr, 0,
     "  Transter Tone"},
    // Shown only where the edition reads the flag back; every edition keeps it.
    {SystemAttributeI, "  CO-CO Xfer CPT Detect", SystemAttributeKind::Check, "", plainSystemAttribute<storedCoCoXferCpt, set_sys_co_co_xfer_cpt_detect>("CheckBox_CoToCo_Cpt"), kSystemAttributeHidden, "Panel39"},
    {SystemAttributeI, "  ACD Package Usage", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_acd_package_usage, set_sys_acd_package_usage>("CP_chb_ACDPrint")},
    {SystemAttributeI, "  CO-TO-CO UC Tmr Extend", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_co_co_uc_tmr_extend, set_sys_co_co_uc_tmr_extend>("CP_chb_UCTmrExtend")},
    // Shown on a hidden panel; never written.
    {SystemAttributeI, "  UC Tmr Extend Code", SystemAttributeKind::Text, "", specialField("CP_edt_UCTmrExtendCode", UcTmrExtendCode), kSystemAttributeHidden, "Panel42", 2},
    // Shown only: a new number would have to deal the call-log pool out again.
    {SystemAttributeI, "  Call Log List Number(15~50)", SystemAttributeKind::Text, "", specialField("Edit_CallLog", CallLogListNumber), kAllEditions, nullptr, 2},
    {SystemAttributeI, "  CUT ISDN Overlap Dial Noise", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_cut_isdn_overlap, set_sys_cut_isdn_overlap>("CheckBox_CutIsdn_Overlap").only(kSystemAttributeNewerForms), kSystemAttributeNewerForms},
    {SystemAttributeI, "  SIP Pound Usage", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_sip_pound_usage, set_sys_sip_pound_usage>("CP_chb_SipPoundUsage").only(kSystemAttributeNewerForms), kSystemAttributeNewerForms, "Panel24"},

    {SystemAttributeII, "  Network Time / Date Setting", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_network_time_date, set_sys_network_time_date>("CheckBox_TimeDate")},
    {SystemAttributeII, "  Off-Hook Ring Type", SystemAttributeKind::List, "Burst|Mute", plainSystemAttribute<get_sys_off_hook_ring_type, set_sys_off_hook_ring_type>("ComboBox_Off_RingType")},
    {SystemAttributeII, "  Override First CO Group", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_override_first_co_grp, set_sys_override_first_co_grp>("CheckBox_Override_FirstCo")},
    {SystemAttributeII, "  Page Warning Tone", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_page_warn_tone, set_sys_page_warn_tone>("CheckBox_Page_WarnTone")},
    {SystemAttributeII, "  Automatic Privacy", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_auto_privacy, set_sys_auto_privacy>("CheckBox_Auto_Privacy")},
    {SystemAttributeII, "  Privacy Warning Tone", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_privacy_warn_tone, set_sys_privacy_warn_tone>("CheckBox_Privacy_WarnTone")},
    {SystemAttributeII, "  Single Ring for CO Call", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_single_ring_co_call, set_sys_single_ring_co_call>("CheckBox_SingleRing_Co")},
    {SystemAttributeII, "  PYLX Auto Release", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_pylx_auto_release, set_sys_pylx_auto_release>("CheckBox_PYLX_Release"), kAllEditions, "Panel_PYLX_Release"},
    {SystemAttributeII, "  ACD Print Enable", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_acd_print_enable, set_sys_acd_print_enable>("CheckBox_ACD_Enable")},
    {SystemAttributeII, "  ACD Print Timer", SystemAttributeKind::Number, "001 - 255 (*10sec) ",
     bindField<get_sys_acd_print_tmr, set_sys_acd_print_tmr>("Edit_ACD_PrintTimer", 1, 255, "ACD Print Timer Range Error").keptWhenEmpty()},
    {SystemAttributeII, "  ACD Clear After Print", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_acd_clear_after_print, set_sys_acd_clear_after_print>("CheckBox_Clear_ACD"), kAllEditions, "Panel27", 0,
     "  Clear ACD Database"},
    {SystemAttributeII, "  DAWX Prompt Gain", SystemAttributeKind::Number, "0 - 31",
     bindField<get_sys_prompt_gain_ctrl, set_sys_prompt_gain_ctrl>("Edit_DAWX_Gain", 0, 31, "DAWX Gain Error").keptWhenEmpty()},
    {SystemAttributeII, "  VM with CLI Info", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_vm_with_cli_info, set_sys_vm_with_cli_info>("CheckBox_CLI_SMDI")},
    {SystemAttributeII, "  ACD Print Timer Unit", SystemAttributeKind::List, "Sec|Hour", plainSystemAttribute<get_sys_acd_print_timer_unit, set_sys_acd_print_timer_unit>("ComboBox_ACD_TimerUnit")},
    {SystemAttributeII, "  VM SMDI Type", SystemAttributeKind::List, "Type I|Type II", plainSystemAttribute<get_sys_vm_smdi_type, set_sys_vm_smdi_type>("ComboBox_VM_SMDIType")},
    {SystemAttributeII, "  Incoming TOLL Check", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_incoming_toll_check, set_sys_incoming_toll_check>("CheckBox_Incoming_TollCheck")},
    // Stored only by the KAZU editions, which show it; its items are filled when it is shown.
    {SystemAttributeII, "  Auto FAX Transfer CO", SystemAttributeKind::List, "", plainSystemAttribute<get_sys_auto_fax_co, set_sys_auto_fax_co>("ComboBox_Auto_FAXCo"), kSystemAttributeHidden, "AutoFAXTransferCO_Panel"},
    // Outside the KAZU editions the setting is not stored: the list always shows "Long" and takes
    // no choice.
    {SystemAttributeII, "  LCO Sicofi Short", SystemAttributeKind::List, "Long|Short", plainSystemAttribute<get_sys_lco_sicofi_short, set_sys_lco_sicofi_short>("ComboBox_Lco_Sicofi"),
     editionBit(Edition::VOZU), "LCOSicofiShort_Panel"},
    {SystemAttributeII, "  NO DSS Indication", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_no_dss_indication, set_sys_no_dss_indication>("CheckBox_NO_DSS")},
    {SystemAttributeII, "  UK Billing Mode", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_uk_billing_mode, set_sys_uk_billing_mode>("CheckBox_UK_Billing")},
    {SystemAttributeII, "  COS 7 When Auth Fail", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_cos7_when_auth_fail, set_sys_cos7_when_auth_fail>("CheckBox_COS_AuthFail")},
    {SystemAttributeII, "  5 Dgt Auth Code Usage", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_5dgt_auth_code_usage, set_sys_5dgt_auth_code_usage>("CheckBox_5Dgt_Auth_Code")},
    {SystemAttributeII, "  LCR Dial Tone Detect", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_lcr_tone_detect, set_sys_lcr_tone_detect>("CheckBox_LCRTone_Detect")},
    {SystemAttributeII, "  Transit Out for Security", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_transit_out_for_security, set_sys_transit_out_for_security>("CP_chb_TransitOutForSecurity").only(kSystemAttributeNewerForms),
     kSystemAttributeNewerForms, "Panel47"},

    {SystemAttributeAlarm, "  Alarm Enabled", SystemAttributeKind::Check, "", plainSystemAttribute<get_sys_alarm_enabled, set_sys_alarm_enabled>("CheckBox_Alarm_Enabled")},
    {SystemAttributeAlarm, "  Alarm Contact Type", SystemAttributeKind::List, "Open|Close", plainSystemAttribute<get_sys_alarm_contact_type, set_sys_alarm_contact_type>("ComboBox_Alarm_ContactType")},
    {SystemAttributeAlarm, "  Alarm Mode", SystemAttributeKind::List, "Door-Bell|Alarm", plainSystemAttribute<get_sys_alarm_mode, set_sys_alarm_mode>("ComboBox_Alarm_Mode")},
    {SystemAttributeAlarm, "  Alarm Signal Mode", SystemAttributeKind::List, "Once|Repeat", plainSystemAttribute<get_sys_alarm_signal_mode, set_sys_alarm_signal_mode>("ComboBox_Alarm_SignalMode")},
};

// The order Update writes the controls in.
constexpr const char* kWriteOrder[] = {
    "ComboBox_AttdQueuingRBT", "ComboBox_CampOnMOH", "ComboBox_CoLineChoice", "ComboBox_DISA_Retry",
    "ComboBox_ICM_Cont", "ComboBox_HoldPrefer", "CheckBox_CoToneDetect", "CheckBox_Ext_NightRing",
    "CheckBox_MultiConf", "CheckBox_LCR_digit", "CheckBox_Conf_WarnTone", "CheckBox_Offnet_Prompt",
    "CheckBox_Offnet_DTMF", "CheckBox_CoToCo_Cpt", "CP_chb_ACDPrint", "CP_chb_UCTmrExtend",
    "CP_edt_UCTmrExtendCode", "Edit_CallLog",
    "CheckBox_CutIsdn_Overlap", "CheckBox_TimeDate", "CheckBox_Override_FirstCo", "CheckBox_Page_WarnTone",
    "CheckBox_Auto_Privacy", "CheckBox_Privacy_WarnTone", "CheckBox_SingleRing_Co", "CheckBox_PYLX_Release",
    "CheckBox_ACD_Enable", "Edit_ACD_PrintTimer",
    "ComboBox_ACD_TimerUnit", "CheckBox_Clear_ACD", "ComboBox_Off_RingType", "Edit_DAWX_Gain",
    "CheckBox_CLI_SMDI", "ComboBox_VM_SMDIType", "CheckBox_Incoming_TollCheck", "ComboBox_Auto_FAXCo",
    "ComboBox_Lco_Sicofi", "CheckBox_NO_DSS", "ComboBox_CO_Path", "ComboBox_Transfer_Tone",
    "CheckBox_UK_Billing", "CheckBox_5Dgt_Auth_Code", "CheckBox_LCRTone_Detect", "CheckBox_COS_AuthFail",
    "CheckBox_Alarm_Enabled", "ComboBox_Alarm_ContactType", "ComboBox_Alarm_Mode", "ComboBox_Alarm_SignalMode",
    "CP_chb_SipPoundUsage", "CP_chb_TransitOutForSecurity",
};
// clang-format on
static_assert(std::size(kWriteOrder) == std::size(kSystemAttributes));

// Nation codes with settings of their own.
constexpr uint16_t kSicofiNation = 0x34FF; // may choose the LCO Sicofi line length
// The nation whose form hides the Print LCR Converted digits panel (Panel13).
constexpr uint16_t kLcrDigitsHiddenNation = 0xB61F;

// Fixed height of each setting panel; its control is capped at two pixels less.
constexpr int kSystemAttributePanelHeight = 18;

} // namespace

TF04_01::TF04_01()
    : ProgrammingScreen({.formName = QStringLiteral("F04_01"),
                         .caption = QStringLiteral("System Attribute"),
                         .pgmText = QStringLiteral("(PGM160/161/163)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(383, 454),
                         .border = Form::Single,
                         .refreshName = QStringLiteral("RefreshButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel5"),
                  QStringLiteral("System Attribute (PGM160/161/163)"));
    auto* pages = add<PageControl>(body(), QStringLiteral("PageControl1"));
    pages->setDocumentMode(true);
    // One sheet and one vertical column per caption, so a new page needs only a caption and an
    // enum value.
    std::array<TabSheet*, std::size(kSystemAttributePageCaptions)> sheets{};
    std::array<QVBoxLayout*, std::size(kSystemAttributePageCaptions)> columns{};
    // Margins and spacing of 2 and 1 keep the longest page's panels within the fixed client
    // height.
    for (size_t p = 0; p < sheets.size(); ++p) {
        sheets[p] = pages->addPage(QStringLiteral("TabSheet%1").arg(p + 1),
                                   kSystemAttributePageCaptions[p]);
        columns[p] = new QVBoxLayout(sheets[p]);
        columns[p]->setContentsMargins(2, 2, 2, 2);
        columns[p]->setSpacing(1);
    }
    // Only the older KAZU form takes the olderKazuCaption texts.
    const bool olderForm = activeEdition() == Edition::OKAZU;
    // Each control is made on its panel and each panel on its page: no widget changes parent.
    for (const SystemAttribute& a : kSystemAttributes) {
        const QString control = QString::fromLatin1(a.field.control);
        // For example, the older form shows "  Transter Tone" for the transfer tone list instead
        // of the usual caption.
        const char* caption = olderForm && a.olderKazuCaption ? a.olderKazuCaption : a.caption;
        auto* panel =
            new Panel(sheets[a.page], a.panel ? QString::fromLatin1(a.panel) : "Panel_" + control,
                      QString::fromLatin1(caption));
        panel->setAlignment(Qt::AlignLeft);
        // This is only the starting state; fillFixed changes three of these panels after the
        // screen is built.
        panel->setVisible(inEditions(a.shown, activeEdition()));
        panel->setFixedHeight(kSystemAttributePanelHeight);
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(2, 0, 2, 0);
        row->addStretch(1);
        QWidget* widget = nullptr;
        // Each of the four kinds sets widget, so the lines after the switch always have a control
        // to size and place.
        switch (a.kind) {
        case SystemAttributeKind::Check:
            widget = new CheckBox(panel, control);
            break;
        case SystemAttributeKind::List: {
            auto* combo = new ComboBox(panel, control, ComboBox::DropDownList);
            // Split on '|' with empty parts dropped, so the fax list's empty items give an empty
            // list until fillFixed fills it.
            combo->setItems(QString::fromLatin1(a.items).split(u'|', Qt::SkipEmptyParts));
            combo->setFixedWidth(110);
            widget = combo;
            break;
        }
        // A number edit gets its range label first, then falls through to share the edit setup
        // with Text.
        case SystemAttributeKind::Number:
            row->addWidget(new Label(panel, "Range_" + control, QString::fromLatin1(a.items)));
            [[fallthrough]];
        case SystemAttributeKind::Text: {
            auto* edit = new Edit(panel, control);
            // Both special edits take 2 characters; the number edits pass 0 from the table.
            edit->setMaxLength(a.length);
            edit->setFixedWidth(40);
            widget = edit;
            break;
        }
        }
        widget->setMaximumHeight(kSystemAttributePanelHeight - 2);
        row->addWidget(widget);
        columns[a.page]->addWidget(panel);
    }
    // A trailing stretch in each column keeps the panels packed at the top of their sheet.
    for (QVBoxLayout* column : columns)
        column->addStretch(1);
    component<Edit>(QStringLiteral("Edit_CallLog"))->setReadOnly(true);
    // Enabled by the nation when the screen is shown.
    component<ComboBox>(QStringLiteral("ComboBox_Lco_Sicofi"))->setEnabled(false);
    // Reorders the table by kWriteOrder: for each name in turn, the matching row's binding is
    // appended. So Update writes CheckBox_CutIsdn_Overlap right after Edit_CallLog, although SIP
    // Pound Usage sits next to it on the page. A name no row carries adds nothing, and the
    // static_assert checks only that the two lengths agree.
    std::vector<FieldBinding> bindings;
    for (const char* control : kWriteOrder)
        for (const SystemAttribute& a : kSystemAttributes)
            if (std::string_view(a.field.control) == control) bindings.push_back(a.field);
    // The table order still decides the page layout; only the write order comes from this copy.
    setBindings(bindings);
}

// What the screen shows depends on the nation and on the settings the edition carries.
void TF04_01::fillFixed() {
    // Read on each fill, so the enabled list and the hidden LCR panel follow the nation stored at
    // that time.
    const uint16_t nation = get_sys_nation_code();
    // The nation may choose the line length only where the edition stores it.
    component<ComboBox>(QStringLiteral("ComboBox_Lco_Sicofi"))
        ->setEnabled(nation == kSicofiNation && isPresent(sysLcoSicofiShort));
    // "NONE" first, then one item per CO line, so item index n stands for CO n: with 4 lines the
    // list is NONE, 1, 2, 3, 4.
    QStringList lines{QStringLiteral("NONE")};
    for (int co = 1; co <= NO_OF_COLS(); ++co)
        lines << QString::number(co);
    component<ComboBox>(QStringLiteral("ComboBox_Auto_FAXCo"))->setItems(lines);
    component<Panel>(QStringLiteral("AutoFAXTransferCO_Panel"))
        ->setVisible(activeProfile().faxSettings);
    // Only ever hidden here; for other nations the panel keeps the visibility the constructor gave
    // it.
    if (nation == kLcrDigitsHiddenNation)
        component<Panel>(QStringLiteral("Panel13"))->setVisible(false);
    // Overrides the hidden start that the table gives Panel39 when the profile can read the flag
    // back.
    component<Panel>(QStringLiteral("Panel39"))->setVisible(activeProfile().coCoXferCptReadable);
}

// Fills the two special edits; any other special id leaves the screen as it is.
void TF04_01::refreshSpecial(const FieldBinding& row) {
    switch (row.special) {
    case UcTmrExtendCode: {
        // The stored code is turned into its digit text; when that text equals kEmptyNumber, the
        // box is left empty instead.
        const uint16_t code = get_sys_uc_tmr_extend_code();
        const QString text = QString::fromStdString(number_code_to_text(code));
        component<Edit>(QStringLiteral("CP_edt_UCTmrExtendCode"))
            ->setText(text == kEmptyNumber ? QString() : text);
        break;
    }
    case CallLogListNumber:
        // Shown as a decimal count in the read-only edit, straight from the stored list number.
        component<Edit>(QStringLiteral("Edit_CallLog"))
            ->setText(QString::number(get_sys_call_log_list_no()));
        break;
    }
}
