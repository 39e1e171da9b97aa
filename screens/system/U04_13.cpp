#include "screens/system/U04_13.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "shell/upperCaseField.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <string>

namespace {

// How a setting is shown.
enum class SmdrKind : uint8_t {
    Check,  // a check box
    List,   // a drop-down list whose item index is the value
    Number, // an edit beside its range label
};

// The fields the screen reads and writes itself.
enum SmdrSpecial { Currency = 1, Cost, LdCode1, LdCode5 = LdCode1 + 4, InterfaceService };

// One setting: its captioned panel, its control and its field.
struct SmdrSetting {
    const char* panel;
    const char* caption;
    SmdrKind kind;
    const char* items; // a list's items split by '|'; an edit's range label
    FieldBinding field;
    int length = 0;    // most characters an edit takes
    bool wide = false; // a long caption beside its range label takes the whole row
};

template <auto Get, auto Set> constexpr FieldBinding plainSmdrSetting(const char* control) {
    return bindField<Get, Set>(control, 0, 255, "");
}

// A number box: empty keeps the field, and a stored value out of range shows empty.
template <auto Get, auto Set>
constexpr FieldBinding smdrNumberBox(const char* control, int min, int max, const char* error) {
    return bindField<Get, Set>(control, min, max, error).keptWhenEmpty().emptyOutOfRange();
}

// Every form but the older KAZU edition's, which lacks the I-SMDR settings.
constexpr EditionSet kSmdrNewerForms = kAllEditions & ~kOlderKazu;

constexpr const char* kCurrencyError = "SMDR Currency Unit Error";
constexpr const char* kCostError = "SMDR Cost Per Metering Pulse Error";
constexpr int kCostDigits = 6;
constexpr int kCurrencyLength = 3;

// In the order Update writes them.
// clang-format off
constexpr SmdrSetting kSmdrSettings[] = {
    {"Panel4", "  Save Enable", SmdrKind::Check, "", plainSmdrSetting<get_sys_smdr_save_enable, set_sys_smdr_save_enable>("CheckBox_Save_Enable")},
    {"Panel5", "  Print Enable", SmdrKind::Check, "", plainSmdrSetting<get_sys_smdr_print_enable, set_sys_smdr_print_enable>("CheckBox_Print_Enable")},
    {"Panel6", "  Record Type", SmdrKind::List, "All Call|Long Distance", plainSmdrSetting<get_sys_smdr_record_type, set_sys_smdr_record_type>("ComboBox_Record_Type")},
    {"Panel7", "  Long Distance Call Digit Counter", SmdrKind::Number, "( 07 - 15 )",
     smdrNumberBox<get_sys_smdr_ld_tel_no_length, set_sys_smdr_ld_tel_no_length>("Edit_LongCall_DgtCount", 7, 15, "Long Distance Call Digit Counter Error"), 2, true},
    {"Panel8", "  Print Incoming Call", SmdrKind::Check, "", plainSmdrSetting<get_sys_smdr_print_incoming_call, set_sys_smdr_print_incoming_call>("CheckBox_Print_IncomingCall")},
    {"Panel9", "  Print Lost Call", SmdrKind::Check, "", plainSmdrSetting<get_sys_smdr_print_lost_call, set_sys_smdr_print_lost_call>("CheckBox_Print_LostCall")},
    {"Panel10", "  Records In Detail", SmdrKind::Check, "", plainSmdrSetting<get_sys_smdr_records_in_detail, set_sys_smdr_records_in_detail>("CheckBox_Detail_Print")},
    {"Panel11", "  Hidden Dialed Digit", SmdrKind::Number, "( 0 - 9 )",
     smdrNumberBox<get_sys_smdr_hidden_dialed_digit, set_sys_smdr_hidden_dialed_digit>("Edit_Hidden_DialDgt", 0, 9, "Hidden Dialed Digit Error"), 1},
    {"Panel12", "  SMDR Currency Unit", SmdrKind::Number, "( Max 3 char )", specialField("Edit_SMDR_CurrencyUnit", Currency, kCurrencyError), kCurrencyLength, true},
    {"Panel13", "  SMDR Cost Per Metering Pulse", SmdrKind::Number, "( Must 6 digit )", specialField("Edit_SMDR_CostPerMetering", Cost, kCostError), kCostDigits, true},
    {"Panel14", "  SMDR Fraction", SmdrKind::Number, "( 0 - 5 )",
     smdrNumberBox<get_sys_smdr_fraction, set_sys_smdr_fraction>("Edit_SMDR_DecimalLocation", 0, 5, "SMDR Decimal Location Range Error"), 1},
    {"Panel15", "  Start Timer", SmdrKind::Number, " * 1sec  ( 000 - 250 )",
     smdrNumberBox<get_sys_smdr_start_tmr_us, set_sys_smdr_start_tmr_us>("Edit_Start_Timer", 0, 250, "SMDR Start Timer Range Error"), 3},
    {"Panel22", "  SMDR Hidden Digit", SmdrKind::List, "LEFT|RIGHT", plainSmdrSetting<get_sys_smdr_hidden_digit, set_sys_smdr_hidden_digit>("ComboBox_SMDR_HiddenDgt")},
    {"Panel23", "  Long Distance Code  1", SmdrKind::Number, "( Max 2 digits )", specialField("Edit_LD_Code1", LdCode1, "Long Distance Code Error"), 2, true},
    {"Panel24", "  Long Distance Code  2", SmdrKind::Number, "( Max 2 digits )", specialField("Edit_LD_Code2", LdCode1 + 1, "Long Distance Code Error"), 2, true},
    {"Panel25", "  Long Distance Code  3", SmdrKind::Number, "( Max 2 digits )", specialField("Edit_LD_Code3", LdCode1 + 2, "Long Distance Code Error"), 2, true},
    {"Panel26", "  Long Distance Code  4", SmdrKind::Number, "( Max 2 digits )", specialField("Edit_LD_Code4", LdCode1 + 3, "Long Distance Code Error"), 2, true},
    {"Panel27", "  Long Distance Code  5", SmdrKind::Number, "( Max 2 digits )", specialField("Edit_LD_Code5", LdCode5, "Long Distance Code Error"), 2, true},
    {"Panel28", "  MSN Print on SMDR", SmdrKind::Check, "", plainSmdrSetting<get_sys_smdr_msn_print, set_sys_smdr_msn_print>("CP_chb_MsgPrint")},
    {"Panel31", "  Print Caller Number", SmdrKind::Check, "", plainSmdrSetting<get_sys_smdr_print_caller_number, set_sys_smdr_print_caller_number>("CP_chb_Called_Number")},
    {"Panel29", "  SMDR Interface Service", SmdrKind::Check, "", specialField("CheckBox_SMDR_Interface", InterfaceService).only(kSmdrNewerForms)},
    {"Panel30", "  I-SMDR Connection Type", SmdrKind::List, "SIO|LAN", plainSmdrSetting<get_sys_ismdr_connection_type, set_sys_ismdr_connection_type>("ComboBox_SMDR_ConnectType").only(kSmdrNewerForms)},
    {"Panel32", "  ICM SMDR Save", SmdrKind::Check, "", plainSmdrSetting<get_sys_icm_smdr_save, set_sys_icm_smdr_save>("CP_chb_ICMSmdrSave").only(kSmdrNewerForms)},
    {"Panel33", "  ICM SMDR Print", SmdrKind::Check, "", plainSmdrSetting<get_sys_icm_smdr_print, set_sys_icm_smdr_print>("CP_chb_ICMSmdrPrint").only(kSmdrNewerForms)},
    {"Panel34", "  I-SMDR Author Index", SmdrKind::Check, "", plainSmdrSetting<get_sys_ismdr_author_index, set_sys_ismdr_author_index>("CheckBox_SMDRAuthorIndex").only(kSmdrNewerForms)},
};
// clang-format on

// The mail settings of the form: hidden when shown and backed by no field.
struct MailPanel {
    const char* panel;
    const char* caption;
    const char* control;
    SmdrKind kind;
    const char* items;
    int length;
};
// clang-format off
constexpr MailPanel kMailPanels[] = {
    {"Panel16", "  SMDR Mail Server IP Address", "Edit_SMDR_ServerIP", SmdrKind::Number, "", 0},
    {"Panel17", "  SMDR User Mail Address", "Edit_UserMail_Address", SmdrKind::Number, "Max 40 characters", 40},
    {"Panel18", "  SMDR Mail Send Weekly Set", "ComboBox_Mail_SendWeekly", SmdrKind::List, "N/A|MON|TUE|WED|THU|FRI|SAT|SUN", 0},
    {"Panel19", "  SMDR Mail Send Daily Set", "Edit_Mail_SendDaily", SmdrKind::Number, "( 00 - 23 )", 2},
    {"Panel20", "  SMDR Mail Auto Send Set", "CheckBox_Mail_AutoSend", SmdrKind::Check, "", 0},
    {"Panel21", "  SMDR Mail Auto Delete Set", "CheckBox_SMDR_AutoDel", SmdrKind::Check, "", 0},
};
// clang-format on

// The panels the older KAZU form does not carry.
bool onOlderForm(const char* panel) {
    const std::string name = panel;
    return name != "Panel29" && name != "Panel30" && name != "Panel32" && name != "Panel33" &&
           name != "Panel34";
}

// The eighteen rows of settings close up under the title to fit in the window.
constexpr int kSmdrPanelHeight = 21;

// A captioned panel in the grid holding a control and, for an edit, its range label.
Panel* addSetting(QWidget* form, QGridLayout* grid, int gridRow, int gridCol, bool wide,
                  const char* panelName, const char* caption, const char* control, SmdrKind kind,
                  const char* items, int length) {
    auto* panel = new Panel(form, QString::fromLatin1(panelName), QString::fromLatin1(caption));
    panel->setAlignment(Qt::AlignLeft);
    panel->setFixedHeight(kSmdrPanelHeight);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 0, 2, 0);
    row->addStretch(1);
    const QString name = QString::fromLatin1(control);
    QWidget* widget = nullptr;
    switch (kind) {
    case SmdrKind::Check:
        widget = new CheckBox(panel, name);
        break;
    case SmdrKind::List: {
        auto* combo = new ComboBox(panel, name, ComboBox::DropDownList);
        combo->setItems(QString::fromLatin1(items).split(u'|', Qt::SkipEmptyParts));
        combo->setFixedWidth(96);
        widget = combo;
        break;
    }
    case SmdrKind::Number: {
        if (*items) row->addWidget(new Label(panel, "Label_" + name, QString::fromLatin1(items)));
        auto* edit = new Edit(panel, name);
        if (length) edit->setMaxLength(length);
        edit->setFixedWidth(length > 6 ? 120 : length > 3 ? 60 : 40);
        widget = edit;
        break;
    }
    }
    widget->setMaximumHeight(kSmdrPanelHeight - 2);
    row->addWidget(widget);
    grid->addWidget(panel, gridRow, gridCol, 1, wide ? 2 : 1);
    return panel;
}

Edit* editOf(const ProgrammingScreen* screen, const FieldBinding& row) {
    return screen->component<Edit>(QString::fromLatin1(row.control));
}

// The currency as stored: its characters up to the first zero byte.
QString currencyText() { return StoredText(get_sys_smdr_currency_unit()); }

// The cost as six digits with leading zeros; a stored cost of more digits shows whole, never cut
// to six, and Update refuses it until six digits or an empty box replace it.
QString costText() {
    return QStringLiteral("%1").arg(get_sys_smdr_cost_unit(), kCostDigits, 10, QLatin1Char('0'));
}

// A long-distance code: empty for 0, else its digits.
QString ldCodeText(int i) {
    const uint8_t code = get_sys_smdr_ld_code(i);
    return code ? QString::fromStdString(number_code_to_text(code)) : QString();
}

} // namespace

TF04_13::TF04_13()
    : ProgrammingScreen({.formName = QStringLiteral("F04_13"),
                         .caption = QStringLiteral("SMDR Attributes"),
                         .pgmText = QStringLiteral("(PGM177)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(579, 461),
                         .refusalTakesFocus = false,
                         .refreshName = QStringLiteral("RefreshButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel3"), QStringLiteral("SMDR Attributes (PGM177)"));
    body()->setSpacing(0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(0);
    body()->addLayout(grid);
    body()->addStretch(1);
    const bool olderForm = activeEdition() == Edition::OKAZU;
    std::vector<FieldBinding> bindings;
    // Two settings a row, a wide one alone on its row.
    int gridRow = 0;
    int gridCol = 0;
    for (const SmdrSetting& s : kSmdrSettings) {
        const bool carried = !olderForm || onOlderForm(s.panel);
        const char* caption = olderForm && s.field.control == std::string("CP_chb_MsgPrint")
                                  ? "  MSG Print on SMDR"
                                  : s.caption;
        if (carried && s.wide && gridCol) {
            ++gridRow;
            gridCol = 0;
        }
        Panel* panel = addSetting(this, grid, gridRow, gridCol, s.wide, s.panel, caption,
                                  s.field.control, s.kind, s.items, s.length);
        if (!carried)
            panel->hide();
        else if (s.wide || ++gridCol == 2) {
            ++gridRow;
            gridCol = 0;
        }
        bindings.push_back(s.field);
    }
    for (const MailPanel& m : kMailPanels)
        addSetting(this, grid, gridRow + 1, 0, false, m.panel, m.caption, m.control, m.kind,
                   m.items, m.length)
            ->hide();
    setBindings(bindings);
    keepUntouched(component<Edit>(QStringLiteral("Edit_SMDR_CurrencyUnit")), currencyText);
}

// The older KAZU form leaves the focus where it is.
void TF04_13::fillFixed() {
    if (activeEdition() != Edition::OKAZU)
        component<CheckBox>(QStringLiteral("CheckBox_Save_Enable"))->setFocus();
}

void TF04_13::refreshSpecial(const FieldBinding& row) {
    switch (row.special) {
    case Currency:
        editOf(this, row)->setText(currencyText());
        break;
    case Cost:
        editOf(this, row)->setText(costText());
        break;
    case InterfaceService:
        component<CheckBox>(QString::fromLatin1(row.control))
            ->setChecked(get_sys_smdr_interface_service() != 0);
        break;
    default:
        editOf(this, row)->setText(ldCodeText(row.special - LdCode1));
        break;
    }
}

bool TF04_13::writeSpecial(const FieldBinding& row) {
    switch (row.special) {
    case Currency:
        return writeCurrency(row);
    case Cost:
        return writeCost(row);
    case InterfaceService: {
        // Setting the flag clears the saved call records: only a change to ticked may do that.
        const uint8_t ticked =
            component<CheckBox>(QString::fromLatin1(row.control))->checked() ? 1 : 0;
        if (ticked != (get_sys_smdr_interface_service() != 0 ? 1 : 0))
            set_sys_smdr_interface_service(ticked);
        return true;
    }
    default:
        return writeLdCode(row);
    }
}

// Up to three letters, digits or ".,: ", stored in upper case and followed by zero bytes; empty
// clears. An untouched unit keeps its bytes, but one its text would not store again (lower case,
// bytes after a zero, so one shown blank too) is refused until it is replaced or emptied.
bool TF04_13::writeCurrency(const FieldBinding& row) {
    Edit* edit = editOf(this, row);
    const std::optional<std::string> bytes = UpperCaseFieldUpdate(
        edit->text(), untouched(edit, edit->text()), get_sys_smdr_currency_unit());
    if (!bytes) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    set_sys_smdr_currency_unit(*bytes);
    // It shows as stored, in upper case.
    edit->setText(currencyText());
    return true;
}

// Exactly six digits; empty stores 0 and shows its six zeros. The six digits shown for the stored
// cost keep it.
bool TF04_13::writeCost(const FieldBinding& row) {
    Edit* edit = editOf(this, row);
    const QByteArray text = edit->text().toLatin1();
    if (text.isEmpty()) {
        if (get_sys_smdr_cost_unit() != 0) set_sys_smdr_cost_unit(0);
        edit->setText(costText());
        return true;
    }
    if (text.size() != kCostDigits || !is_digit_chars(text.data(), int(text.size()))) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    if (edit->text() == costText()) return true;
    uint32_t value = 0;
    for (const char c : text)
        value = value * 10 + char_to_digit(c);
    set_sys_smdr_cost_unit(value);
    return true;
}

// Up to two dial characters as one byte of digit nibbles; empty is no code. Written only when it
// differs from the stored byte.
bool TF04_13::writeLdCode(const FieldBinding& row) {
    const int i = row.special - LdCode1;
    Edit* edit = editOf(this, row);
    const QByteArray text = edit->text().toLatin1();
    if (text.size() > 2 || !is_dial_chars(text.data(), int(text.size()))) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    const auto code = uint8_t(text_to_number_code(text.toStdString()) & 0xFF);
    if (code != get_sys_smdr_ld_code(i)) set_sys_smdr_ld_code(i, code);
    return true;
}
