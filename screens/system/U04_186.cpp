/*
 * Builds the SOVX system attribute screen from one table of settings. Each setting is a check box,
 * a numbered list or a length-limited number edit, bound to a system-record field. The constructor
 * lays the settings out in two columns of captioned panels and passes their bindings, in table
 * order, to setBindings, which then reads, range-checks and writes them. Lists store a value one
 * above the chosen item, through the numberList adapters.
 */
#include "screens/system/U04_186.h"

#include "dbimage/systemRecord.h"
#include "platform/controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <iterator>
#include <vector>

namespace {

// Check binds 0 or 1, List a value one above its item, Number a typed value within the binding's
// range.
enum class SovxKind : uint8_t { Check, List, Number };

// One setting: its captioned panel, its control and its field.
struct SovxSetting {
    const char* caption;
    SovxKind kind;
    const char* label; // a number edit's range label; a list's last item
    FieldBinding field;
    int length = 0; // most characters a number edit takes
};

// A list whose item n - 1 shows the value n.
template <auto Get> int itemOfValue(int) { return int(Get()) - 1; }
// Item 0 stores 1 and item 8 stores 9. The first argument is not read.
template <auto Set> bool valueOfItem(int, int item) {
    Set(uint8_t(item + 1));
    return true;
}
// The bounds 0 and items - 1 count items, not stored values; with 9 items the stored values run
// from 1 to 9. No error text is given.
template <auto Get, auto Set> constexpr FieldBinding numberList(const char* control, int items) {
    return FieldBinding{control, itemOfValue<Get>, valueOfItem<Set>, 0, items - 1, ""};
}
// A check box's 0 or 1, with no error text.
template <auto Get, auto Set> constexpr FieldBinding sovxFlag(const char* control) {
    return bindField<Get, Set>(control, 0, 1, "");
}

// In the order Update writes them.
// clang-format off
const SovxSetting kSovxSettings[] = {
    {"  Line Status", SovxKind::List, "9", numberList<get_sys_sovx_line_status, set_sys_sovx_line_status>("ComboBox_Line_Status", 9)},
    {"  Calling Category", SovxKind::List, "9", numberList<get_sys_sovx_call_category, set_sys_sovx_call_category>("ComboBox_Calling_Category", 9)},
    {"  CLI Digit Num", SovxKind::List, "10", numberList<get_sys_sovx_cli_dgt_num, set_sys_sovx_cli_dgt_num>("ComboBox_CLI_Digit", 10)},
    {"  Metering Type", SovxKind::Check, "", sovxFlag<get_sys_sovx_metering_type, set_sys_sovx_metering_type>("CheckBox_Metering_Signal")},
    {"  ANI Request", SovxKind::Check, "", sovxFlag<get_sys_sovx_ani_request, set_sys_sovx_ani_request>("CheckBox_DNIS_Service")},
    {"  R2 OUT Manage Timer(sec)", SovxKind::Number, "01-50", bindField<get_sys_sovx_out_manag_timer, set_sys_sovx_out_manag_timer>("Edit_R2_OutManage_Tmr", 1, 50, "R2 Out Mangage Timer Error"), 2},
    {"  R2 IN Manage Timer(sec)", SovxKind::Number, "01-50", bindField<get_sys_sovx_in_manag_timer, set_sys_sovx_in_manag_timer>("Edit_R2_InManage_Tmr", 1, 50, "R2 In Mangage Timer Error"), 2},
    {"  R2 Disappear Timer(sec)", SovxKind::Number, "01-50", bindField<get_sys_sovx_disappear_timer, set_sys_sovx_disappear_timer>("Edit_R2_Disappear_Tmr", 1, 50, "R2 Disappear Timer Error"), 2},
    {"  R2 Pulse Timer(20msec)", SovxKind::Number, "01-30", bindField<get_sys_sovx_pulse_timer, set_sys_sovx_pulse_timer>("Edit_R2_Pulse_Tmr", 1, 30, "R2 Pulse Timer Error"), 2},
    {"  R2 Ready Timer(20msec)", SovxKind::Number, "000-500", bindField<get_sys_sovx_ready_timer, set_sys_sovx_ready_timer>("Edit_R2_Ready_Tmr", 0, 500, "R2 Ready Timer Error"), 3},
    {"  Dial Tone Delay Timer", SovxKind::Number, "01-30", bindField<get_sys_dt_delay_timer, set_sys_dt_delay_timer>("Edit_R2_ToneDelay_Tmr", 1, 30, "Dial Tone Timer Error"), 2},
    {"  R2 Out Digit Timer(sec)", SovxKind::Number, "01-50", bindField<get_sys_r2_out_digit_tmr, set_sys_r2_out_digit_tmr>("Edit_R2_OutDigit", 1, 50, "R2 Out Digit Timer Error"), 2},
    {"  R2 Error Prompt Usage", SovxKind::Check, "", sovxFlag<get_sys_r2_error_prompt_usage, set_sys_r2_error_prompt_usage>("CheckBox_R2_Error")},
    {"  R2 Busy Prompt Usage", SovxKind::Check, "", sovxFlag<get_sys_r2_busy_prompt_usage, set_sys_r2_busy_prompt_usage>("CheckBox_R2_Busy")},
    {"  R2 Annc Prompt Usage", SovxKind::Check, "", sovxFlag<get_sys_r2_annc_prompt_usage, set_sys_r2_annc_prompt_usage>("CheckBox_R2_Annc")},
    {"  DCO Gain", SovxKind::Number, "01-63", bindField<get_sys_dco_pp_gain, set_sys_dco_pp_gain>("Edit_DCO_Gain", 1, 63, "DCO Gain Timer Error"), 2},
};
// clang-format on

QStringList sovxNumberItems(int last) {
    // Items "1" to last. The table gives the same count as the label and as the numberList
    // argument, so the items and the binding's bounds agree.
    QStringList items;
    for (int n = 1; n <= last; ++n)
        items << QString::number(n);
    return items;
}

} // namespace

TF04_186::TF04_186()
    : ProgrammingScreen({.formName = QStringLiteral("F04_186"),
                         .caption = QStringLiteral("SOVX System Attribute"),
                         .pgmText = QStringLiteral("(PGM186)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(471, 268),
                         .border = Form::Single,
                         .refusalTakesFocus = false}) {
    addTitlePanel(body(), QStringLiteral("PGM101_Title"),
                  QStringLiteral("  SOVX System Attribute (PGM186)"));
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    body()->addLayout(grid);
    // Half the settings per column, rounded up: the 16 settings give 8 rows, so setting 8 lands in
    // row 0 of column 1.
    const int rows = int(std::size(kSovxSettings) + 1) / 2;
    // The captions, range labels and edits side by side in the design's width.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    std::vector<FieldBinding> bindings;
    int at = 0;
    for (const SovxSetting& s : kSovxSettings) {
        const QString control = QString::fromLatin1(s.field.control);
        QWidget* widget = nullptr;
        QWidget* label = nullptr;
        switch (s.kind) {
        case SovxKind::Check:
            widget = add<CheckBox>(nullptr, control);
            break;
        case SovxKind::List: {
            auto* combo = add<ComboBox>(nullptr, control, ComboBox::DropDownList);
            // The label text gives the list's last item; for example, "10" for CLI Digit Num gives
            // items 1 to 10.
            combo->setItems(sovxNumberItems(QString::fromLatin1(s.label).toInt()));
            combo->setFixedWidth(50);
            widget = combo;
            break;
        }
        case SovxKind::Number: {
            // The range label sits beside the edit, so the panel gets two controls.
            label = add<Label>(nullptr, "Label_" + control, QString::fromLatin1(s.label));
            auto* edit = add<Edit>(nullptr, control);
            // The length fits the range's width, e.g. 3 for 000-500 and 2 for 01-50.
            edit->setMaxLength(s.length);
            edit->setFixedWidth(36);
            widget = edit;
            break;
        }
        }
        Panel* panel = label ? addFieldRow(nullptr, "Panel_" + control,
                                           QString::fromLatin1(s.caption), {label, widget})
                             : addFieldRow(nullptr, "Panel_" + control,
                                           QString::fromLatin1(s.caption), {widget});
        panel->setFont(small);
        // Fills each column top to bottom before starting the next.
        grid->addWidget(panel, at % rows, at / rows);
        ++at;
        // The bindings keep table order, so Update writes and refuses in the order of
        // kSovxSettings.
        bindings.push_back(s.field);
    }
    body()->addStretch(1);
    setBindings(bindings);
}
