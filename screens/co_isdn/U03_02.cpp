#include "screens/co_isdn/U03_02.h"

#include "dbimage/buildProfile.h"
#include "dbimage/byteOrder.h"
#include "dbimage/coLineRecord.h"
#include "dbimage/dbReporter.h"
#include "dbimage/digitCodec.h"
#include "dbimage/validators.h"
#include "dbimage/valueLists.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "shell/fieldRows.h"
#include "shell/imageLists.h"
#include "shell/messageLog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace {

enum CoAttributePage : uint8_t { CoPageI, CoPageIsdn1, CoPageIsdn2 };
const char* const kCoAttributePageCaptions[] = {"Attribute - I", "Attribute - ISDN - 1",
                                                "Attribute - ISDN - 2"};
constexpr int kPageColumns[] = {2, 2, 1};

// How a control shows its field.
enum class CoAttributeKind : uint8_t {
    Flag,        // a check box
    ListCombo,   // value-list rows; Update stores the code of the row the text names
    NumberCombo, // numbers; Update stores the number the text names
    IndexCombo,  // the chosen item's index, plus a base, is the value
    Number,      // a number edit beside its range label
    Name,        // the 12-byte name
    ConvDigits,  // the four DID conversion digits
};

// What an empty number edit writes.
enum class EmptyCoNumber : uint8_t {
    Refused, // nothing: the field's error
    Skipped, // nothing, without a message
    NoTable, // 255, no table
};

// One attribute: the page and captioned panel it sits on, its control and its field.
struct CoAttribute {
    CoAttributePage page;
    const char* caption; // the panel's
    CoAttributeKind kind;
    FieldBinding field;     // min and max: the values Refresh shows, and a number edit takes
    const char* items = ""; // fixed items split by '|'; a number edit's range label
    // List combos offer the labelled rows first..last of a value list; number combos the
    // numbers first..last.
    int list = -1;
    int first = 0;
    int last = 0;
    // Index combos: the value of item 0, the error for a typed text that is no item and the one
    // for nothing chosen (none: the field's caption and " Error").
    int base = 0;
    const char* notItem = nullptr;
    const char* noChoice = nullptr;
    EmptyCoNumber empty = EmptyCoNumber::Refused;
    // A skipped number edit shows a stored value out of its range empty and keeps it.
    bool keepsUnshown = false;
    int length = 0;             // most characters an edit takes
    bool listOnly = false;      // a drop-down list the user cannot type into
    bool shown = true;          // its panel is visible (hidden ones are still read and written)
    bool sharesPanel = false;   // sits on the panel of the attribute before it
    bool acrossColumns = false; // a row of its own under the page's columns, for a long item
    bool wholeItems = false;    // its box is as wide as its longest item needs
    EditionSet forms = kAllEditions; // the editions whose form holds it
    // A check box beside the control that the form holds but nothing reads or writes.
    const char* sideBox = nullptr;
    bool sideBoxShown = true;

    constexpr CoAttribute hidden() const {
        CoAttribute a = *this;
        a.shown = false;
        return a;
    }
    constexpr CoAttribute beside(const char* box, bool boxShown = true) const {
        CoAttribute a = *this;
        a.sideBox = box;
        a.sideBoxShown = boxShown;
        return a;
    }
    constexpr CoAttribute only(EditionSet set) const {
        CoAttribute a = *this;
        a.forms = set;
        return a;
    }
    constexpr CoAttribute showingItemsWhole(bool ownRow = false) const {
        CoAttribute a = *this;
        a.wholeItems = true;
        a.acrossColumns = ownRow;
        return a;
    }
    constexpr CoAttribute unshownKept() const {
        CoAttribute a = *this;
        a.keepsUnshown = true;
        return a;
    }
};

template <auto Get, auto Set> constexpr FieldBinding plainCoField(const char* control) {
    return bindField<Get, Set>(control, 0, 1, "");
}

// Fields whose shown value the screen's own code reads and writes, by their kind.
constexpr FieldBinding special(FieldBinding row) {
    row.kind = FieldKind::Special;
    return row;
}

constexpr CoAttribute coFlag(CoAttributePage page, const char* caption, FieldBinding field) {
    return {page, caption, CoAttributeKind::Flag, field};
}

constexpr CoAttribute listCombo(CoAttributePage page, const char* caption, FieldBinding field,
                                int list, int first, int last) {
    CoAttribute a{page, caption, CoAttributeKind::ListCombo, special(field)};
    a.list = list;
    a.first = first;
    a.last = last;
    return a;
}

constexpr CoAttribute numberCombo(CoAttributePage page, const char* caption, FieldBinding field,
                                  int last) {
    CoAttribute a{page, caption, CoAttributeKind::NumberCombo, special(field)};
    a.last = last;
    return a;
}

constexpr CoAttribute indexCombo(CoAttributePage page, const char* caption, FieldBinding field,
                                 const char* items, const char* notItem = nullptr,
                                 const char* noChoice = nullptr) {
    CoAttribute a{page, caption, CoAttributeKind::IndexCombo, special(field), items};
    a.notItem = notItem;
    a.noChoice = noChoice;
    return a;
}

// The timers 1-9, chosen from the list only: item n - 1 is n.
constexpr CoAttribute timerCombo(CoAttributePage page, const char* caption, FieldBinding field) {
    CoAttribute a{page, caption, CoAttributeKind::IndexCombo, special(field), "1|2|3|4|5|6|7|8|9"};
    a.base = 1;
    a.listOnly = true;
    return a;
}

constexpr CoAttribute numberEdit(CoAttributePage page, const char* caption, FieldBinding field,
                                 const char* label, int length,
                                 EmptyCoNumber empty = EmptyCoNumber::Refused) {
    CoAttribute a{page, caption, CoAttributeKind::Number,
                  empty == EmptyCoNumber::Refused ? field : special(field), label};
    a.length = length;
    a.empty = empty;
    return a;
}

constexpr CoAttribute textEdit(CoAttributePage page, const char* caption, CoAttributeKind kind,
                               FieldBinding field, const char* label, int length) {
    CoAttribute a{page, caption, kind, special(field), label};
    a.length = length;
    return a;
}

// The CO group: the record keeps the group id less NO_OF_COLS+1, the number the user sees.
int shownGroup(int line) { return (get_col_grp(line) - (NO_OF_COLS() + 1)) & 0xFFFF; }
void storeGroup(int line, int group) { set_col_grp(line, uint16_t(group + NO_OF_COLS() + 1)); }

constexpr EditionSet kCoAttributeNewerForms = kAllEditions & ~kOlderKazu;
// The office edition's second CO record has no known start.
constexpr EditionSet kSecondRecord = kCoAttributeNewerForms & ~kOffice;

constexpr CoAttributePage I = CoPageI;
constexpr CoAttributePage Isdn1 = CoPageIsdn1;
constexpr CoAttributePage Isdn2 = CoPageIsdn2;
constexpr EmptyCoNumber Skipped = EmptyCoNumber::Skipped;
constexpr EmptyCoNumber NoTable = EmptyCoNumber::NoTable;

// In the order Update writes them.
// clang-format off
constexpr CoAttribute kCoAttributes[] = {
    numberCombo(I, "  CO Group", bindField<shownGroup, storeGroup>("ComboBox_CO_Group", 0, 0xFFFF, "CO Group Data error"), 73),
    listCombo(I, "  CO Line COS", bindField<get_col_cos, set_col_cos>("ComboBox_CO_COS", 1, 5, "CO Line COS Data error"), 7, 1, 5),
    coFlag(I, "  DISA Account Code ", plainCoField<get_col_disa_account_code, set_col_disa_account_code>("CheckBox_DISAAccount")),
    listCombo(I, "  CO Assign", bindField<get_col_assign, set_col_assign>("ComboBox_COAssign", 0, 1, "CO Assign Data error"), 8, 0, 1),
    listCombo(I, "  CO Type", bindField<get_col_co_type, set_col_co_type>("ComboBox_COType", 0, 1, "CO Type Data error"), 9, 0, 1),
    listCombo(I, "  CO Signal Type", bindField<get_col_signal_type, set_col_signal_type>("ComboBox_COSignal", 0, 1, "CO Signal Type Data error"), 10, 0, 1),
    listCombo(I, "  Flash Type", bindField<get_col_flash_type, set_col_flash_type>("ComboBox_COFlash", 0, 1, "Flash Type Data error"), 11, 0, 1),
    coFlag(I, "  Universal Night Answer ", plainCoField<get_col_universal_night_answer, set_col_universal_night_answer>("CheckBox_NightAnswer")),
    coFlag(I, "  CO Group Account", plainCoField<get_col_grp_account, set_col_grp_account>("CheckBox_GrpAuth")),
    numberCombo(I, "  Tenancy Group", bindField<get_col_tenancy_grp_no, set_col_tenancy_grp_no>("ComboBox_TenancyGrp", 0, 15, "Tenancy Group Data error"), 15),
    coFlag(I, "  CO Name Display ", plainCoField<get_col_name_display, set_col_name_display>("CheckBox_NameDisplay")),
    [] {
        CoAttribute a = textEdit(I, "CO Name Assign", CoAttributeKind::Name, FieldBinding{"Edit_NameAssign"}.titled("CO Name Assign"), "", 12);
        a.sharesPanel = true;
        return a;
    }(),
    listCombo(I, "  SMDR Metering Unit", bindField<get_col_smdr_meter_type, set_col_smdr_meter_type>("ComboBox_SMDRMetering", 0, 11, "SMDR Metering Unit Data error"), 12, 0, 6),
    coFlag(I, "  Line Drop using CPT ", plainCoField<get_col_line_drop_cpt, set_col_line_drop_cpt>("CheckBox_UseCPT")),
    numberCombo(I, "  CO Distinct Ring", bindField<get_col_distinct_ring, set_col_distinct_ring>("ComboBox_RingType", 0, 4, "CO Distinct Ring Data error").reversed(4), 4),
    listCombo(I, "  CO Line MOH", bindField<get_col_line_moh, set_col_line_moh>("ComboBox_LineMOH", 0, 15, "CO Line MOH Data error").reversed(4), 13, 0, 13),
    coFlag(I, "  PABX CO Dial Tone ", plainCoField<get_col_pabx_dial_tone, set_col_pabx_dial_tone>("CheckBox_DialTone")),
    coFlag(I, "  PABX Ring Back Tone ", plainCoField<get_col_pabx_ring_back_tone, set_col_pabx_ring_back_tone>("CheckBox_RingBackTone")),
    coFlag(I, "  PABX CO Error Tone ", plainCoField<get_col_pabx_error_tone, set_col_pabx_error_tone>("CheckBox_ErrorTone")),
    coFlag(I, "  PABX CO Busy Tone ", plainCoField<get_col_pabx_busy_tone, set_col_pabx_busy_tone>("CheckBox_BusyTone")),
    coFlag(I, "  PABX CO Announce Tone ", plainCoField<get_col_pabx_announce_tone, set_col_pabx_announce_tone>("CheckBox_AnnTone")),
    numberEdit(I, "  CO Flash Timer", bindField<get_col_flash_tmr, set_col_flash_tmr>("Edit_FlashTimer", 0, 300, "CO Flash Timer Range error"), "( * 10 ms )  : 0 - 300", 3, Skipped).unshownKept(),
    numberEdit(I, "  Open Loop Detect Timer", bindField<get_col_loop_supervision_tmr, set_col_loop_supervision_tmr>("Edit_DetectTimer", 0, 20, "Open Loop Detect Timer Range error"), "( * 100 ms ) : 0 - 20", 2, Skipped).unshownKept(),
    listCombo(I, "  Line Length", bindField<get_col_line_length, set_col_line_length>("ComboBox_LineLength", 0, 1, "Line Length Data error"), 14, 0, 1),
    // A stored timer outside 1-9 chooses nothing and is refused until one is chosen.
    timerCombo(I, "  DISA Answer Timer", plainCoField<get_col_disa_answer_tmr, set_col_disa_answer_tmr>("ComboBox_DISA_AnswerTimer").reversed(4)),
    timerCombo(I, "  DISA/DID Delay Timer", plainCoField<get_col_disa_delay_tmr_byte, set_col_disa_delay_tmr>("ComboBox_DISA_DelayTimer")),

    indexCombo(Isdn1, "  CLI Type", plainCoField<get_col_cli_type_byte, set_col_cli_type>("cmb_CLIType"), "0(Normal)|1(Long CLI 1)|2(Long CLI 2)", "CLI Type  error", "CLI Type error").only(kCoAttributeNewerForms),
    // The older form takes the chosen item without a test.
    indexCombo(Isdn1, "  CLI Type", plainCoField<get_col_cli_type_byte, set_col_cli_type>("cmb_CLIType"), "0(Normal)|1(Long CLI 1)|2(Long CLI 2)").only(kOlderKazu),
    numberEdit(Isdn1, "  COLP Table Index", bindField<get_col_colp_tbl_index, set_col_colp_tbl_index>("Edit_COLPIndex", 0, 50, "COLP Table Index Range error"), "0 - 50", 2, NoTable),
    numberEdit(Isdn1, "  CLIP Table Index", bindField<get_col_clip_tbl_index, set_col_clip_tbl_index>("Edit_CLIPIndex", 0, 50, "CLIP Table Index Range error"), "0 - 50", 2, NoTable),
    listCombo(Isdn1, "  Call Type", bindField<get_col_calling_type, set_col_calling_type>("ComboBox_ISDNCallType", 0, 4, "ISDN Call Type Data error"), 15, 0, 4),
    numberCombo(Isdn1, "  DID CONV Type", bindField<get_col_did_conv_type_byte, set_col_did_conv_type>("ComboBox_ISNDConversionType", 0, 2, "ISDN Conversion type Data error"), 2),
    numberEdit(Isdn1, "  DID Remove Number", bindField<get_col_did_remove_no, set_col_did_remove_no>("Edit_IsdnDidRmNo", 0, 99, "DID Remove Number Range error"), "0 - 99", 2),
    coFlag(Isdn1, "  ISDN Enblock Send", plainCoField<get_col_isdn_enblock_send, set_col_isdn_enblock_send>("CheckBox_IsdnEnblockSndBit")),
    listCombo(Isdn1, "  CLI Transit", bindField<get_col_cli_transit, set_col_cli_transit>("ComboBox_CliTransitBit", 0, 1, "CLI Transit Data error"), 16, 0, 1),
    listCombo(Isdn1, "  Numbering Plan ID Calling", bindField<get_col_calling_npi_byte, set_col_calling_npi>("ComboBox_CallingNumberingPlanId", 0, 7, " Numbering Plan ID Calling Data error"), 22, 0, 7).beside("CheckBox_CallingNumberingPlanId", false).showingItemsWhole(true),
    listCombo(Isdn1, "  Numbering Plan ID Called", bindField<get_col_called_npi_byte, set_col_called_npi>("ComboBox_CalledNumberingPlanId", 0, 7, " Numbering Plan ID Called Data error"), 22, 0, 7).beside("CheckBox_CalledNumberingPlanId", false).showingItemsWhole(true),
    listCombo(Isdn1, "  ISDN-SS CD ", bindField<get_col_isdn_ss_cd, set_col_isdn_ss_cd>("ComboBox_EtsCd", 0, 2, "ISDN-SS CD/CR error").reversed(2), 25, 0, 2).beside("CheckBox_EtsCdBit").showingItemsWhole().only(kCoAttributeNewerForms),
    // The older edition keeps one bit.
    coFlag(Isdn1, "  ISDN-SS CD Enable", plainCoField<get_col_isdn_ss_cd, set_col_isdn_ss_cd>("CheckBox_EtsCdBit")).only(kOlderKazu),
    coFlag(Isdn1, "  ISDN-CP inband", plainCoField<get_col_isdn_cp_inband, set_col_isdn_cp_inband>("CP_chb_CPinband")),
    coFlag(Isdn1, "  ISDN ECT", plainCoField<get_col_isdn_ect, set_col_isdn_ect>("CheckBox_ISDN_ECT")).hidden().only(kCoAttributeNewerForms),
    indexCombo(Isdn1, "  Screening Indication", plainCoField<get_col_screening_ind, set_col_screening_ind>("ComboBox_ScreeningInd"), "0|1|2|3", "Screening Indication error", "Screening Indication error").beside("CheckBox_Screening_Indi").only(kCoAttributeNewerForms),
    coFlag(Isdn1, "  ISDN 1 Dgt RM", plainCoField<get_col_isdn_1dgt_rm, set_col_isdn_1dgt_rm>("CheckBox_ISDN1_DgtRM")).only(kCoAttributeNewerForms),
    indexCombo(Isdn1, "  Double CLI Service", plainCoField<get_col_double_cli, set_col_double_cli>("ComboBox_Double_CLI"), "0(TRANSIT)|1(ORI)", "Double CLI Service error", "Double CLI Service error").beside("CheckBox_Double_CLI").only(kCoAttributeNewerForms),
    indexCombo(Isdn1, "  Prefix Table Index", plainCoField<get_col_prefix_tbl_index, set_col_prefix_tbl_index>("ComboBox_PrefixIndex"), "0|1|2|3|4|5|6", "Prefix Table Index Error", "Prefix Table Index error").only(kCoAttributeNewerForms),

    coFlag(Isdn2, "  Incoming Prefix Code Insertion", plainCoField<get_col_in_prefix_code_ins, set_col_in_prefix_code_ins>("CheckBox_InPrefixCodeInsBit")),
    coFlag(Isdn2, "  Outgoing Prefix Code Insertion", plainCoField<get_col_out_prefix_code_ins, set_col_out_prefix_code_ins>("CheckBox_OutPrefixCodeInsBit")),
    coFlag(Isdn2, "  Calling Sub Address", plainCoField<get_col_calling_subaddress, set_col_calling_subaddress>("CheckBox_IsdnCallingSubaddressBit")),
    listCombo(Isdn2, "  ISDN Line Type", bindField<get_col_au_law_line, set_col_au_law_line>("ComboBox_AuLawLineBit", 0, 1, "ISDN Line Type Data error"), 17, 0, 1),
    numberEdit(Isdn2, "  DID RCV Digit Number", bindField<get_col_did_rcv_dgt_no_byte, set_col_did_rcv_dgt_no>("Edit_DidRcvDgtNo", 2, 4, "DID RCV Digit Number Range error"), "2 - 4", 1, Skipped),
    textEdit(Isdn2, "  DID Digit Convertion", CoAttributeKind::ConvDigits, FieldBinding{"Edit_DidDgtConv"}, "Must 4 Digit ( include '*' and '#' )", 4),
    indexCombo(Isdn2, "  Collect Call Blocking", plainCoField<get_col2_collect_call_blocking_byte, set_col2_collect_call_blocking>("ComboBox_Collect_CallBlocking").only(kSecondRecord), "Disable|Without indicator|With indicator").hidden().only(kCoAttributeNewerForms),
    numberEdit(Isdn2, "  Collect Call Answer Timer", bindField<get_col2_collect_call_answer_tmr_byte, set_col2_collect_call_answer_tmr>("Edit_Collect_CallAnswer_Tmr", 1, 250, "Collect Call Answer Timer Error").only(kSecondRecord).keptOutOfRange(), "01-250", 3).hidden().only(kCoAttributeNewerForms),
    numberEdit(Isdn2, "  Collect Call Idle Timer", bindField<get_col2_collect_call_idle_tmr_byte, set_col2_collect_call_idle_tmr>("Edit_Collect_CallIdle_Tmr", 1, 250, "Collect Call Idle Timer Error").only(kSecondRecord).keptOutOfRange(), "01-250", 3).hidden().only(kCoAttributeNewerForms),
    coFlag(I, "  Busy / Error CPT", plainCoField<get_col_busy_error_cpt, set_col_busy_error_cpt>("CP_chb_BusyErrorCpt")).only(kCoAttributeNewerForms),
    coFlag(I, "  SMDR Print", plainCoField<get_col_smdr_print, set_col_smdr_print>("CheckBox_SMDR_Print")).only(kCoAttributeNewerForms),
    coFlag(Isdn1, "  Deny Incoming Call", plainCoField<get_col_deny_incoming_call, set_col_deny_incoming_call>("CP_chb_DenyIncomingCall")).only(kCoAttributeNewerForms),
    coFlag(Isdn1, "  IClid Usage", plainCoField<get_col_iclid_usage, set_col_iclid_usage>("CP_chb_IclidUsage")).only(kCoAttributeNewerForms),
    coFlag(Isdn1, "  Drop if NO CLI", plainCoField<get_col_drop_if_no_cli, set_col_drop_if_no_cli>("CP_chb_DropIfNoCli")).only(kCoAttributeNewerForms),
    indexCombo(I, "  LD Delay Count", plainCoField<get_col_ld_delay_cnt, set_col_ld_delay_cnt>("CP_cmb_LdDelayCnt"), "0|1|2|3|4|5").only(kCoAttributeNewerForms),
};
// clang-format on

// The editions' CO group numbers 0..n-1 are kCoGroupIdCount; their tenancy groups and the
// metering units Refresh names differ too.
const PerEdition<int> kTenancyGroups{{16, 16, 6, 6, 6}};
const PerEdition<int> kShownMeteringUnits{{12, 12, 12, 7, 7}};

QString valueListLabel(const ValueListRow& row) {
    return QString::fromLatin1(row.label.data(), qsizetype(row.label.size()));
}

// A value list's text of a code; empty when no row holds it.
QString listText(int list, int code) {
    const int row = FindValueListRow(list, uint8_t(code));
    return row >= 0 ? valueListLabel(ValueList(list)[size_t(row)]) : QString();
}

QStringList coAttributeNumberItems(int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QString::number(n);
    return items;
}

// The items a combo offers.
QStringList itemsOf(const CoAttribute& a) {
    switch (a.kind) {
    case CoAttributeKind::ListCombo: {
        QStringList items;
        const auto rows = ValueList(a.list);
        for (int r = a.first; r <= a.last && r < int(rows.size()); ++r)
            if (!rows[size_t(r)].label.empty()) items << valueListLabel(rows[size_t(r)]);
        return items;
    }
    case CoAttributeKind::NumberCombo:
        return coAttributeNumberItems(a.first, a.last);
    default:
        return QString::fromLatin1(a.items).split(u'|', Qt::SkipEmptyParts);
    }
}

// The switch keeps some fields bit-reversed; the reversal is its own inverse.
int shownValue(const FieldBinding& row, int stored) {
    return row.reversedWidth ? ReverseFieldBits(uint8_t(stored), 8 - row.reversedWidth) : stored;
}

// What the name edit shows: the stored bytes up to the first NUL.
QString coNameText(int line) { return StoredText(get_col_name(line)); }

// What the DID conversion edit shows: nothing for 0 and 0xFFFF, which both mean none.
QString convText(int line) {
    const uint16_t code = get_col_conv_dgt(line);
    return code == 0 || code == kNoNumber ? QString()
                                          : QString::fromStdString(number_code_to_text(code));
}

} // namespace

TF03_02::TF03_02()
    : ProgrammingScreen({.formName = QStringLiteral("F03_02"),
                         .caption = QStringLiteral("CO Attribute"),
                         .pgmText = QStringLiteral("(PGM141/142/143/146)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(500, 537),
                         .border = Form::Single,
                         .helpButton = true,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    // The form's help button has no action and stays hidden.
    auto* help = component<ToolButton>(QStringLiteral("HelpBtn"));
    help->setObjectName(QStringLiteral("ToolButton3"));
    help->setVisible(false);
    add<Panel>(body(), QStringLiteral("Panel1"),
               QStringLiteral("         CO Attribute (PGM141/142/143/146)"))
        ->setTag(HighlightTag);
    auto* numberPanel = add<Panel>(body(), QStringLiteral("Panel2"));
    auto* numberRow = new QHBoxLayout(numberPanel);
    numberRow->setContentsMargins(4, 2, 4, 2);
    numberRow->addWidget(
        add<Label>(nullptr, QStringLiteral("Label1"), QStringLiteral("Current CO Number :")));
    m_coNumber = add<Edit>(nullptr, QStringLiteral("Edit_CONumber"), QStringLiteral("1"));
    m_coNumber->setFixedWidth(50);
    numberRow->addWidget(m_coNumber);
    m_upDown = add<UpDown>(nullptr, QStringLiteral("UpDown1"));
    m_upDown->setAssociate(m_coNumber);
    m_upDown->setLimits(1, NO_OF_COLS());
    m_upDown->setWrap(true);
    numberRow->addWidget(m_upDown);
    numberRow->addStretch(1);
    m_coNumber->onKeyDown([this](int& key) { Edit_CONumberKeyDown(key); });
    m_upDown->onClick([this](UpDown::Button) { UpDown1Click(); });
    // Its step shows the record it reaches, also before a Refresh.
    worksBeforeRefresh(m_upDown);

    auto* pages = add<PageControl>(body(), QStringLiteral("PageControl1"));
    // The attributes' captions, range labels and items side by side in the design's width.
    QFont small = pages->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    pages->setFont(small);
    std::array<TabSheet*, std::size(kCoAttributePageCaptions)> sheets{};
    std::array<QGridLayout*, std::size(kCoAttributePageCaptions)> grids{};
    for (size_t p = 0; p < sheets.size(); ++p) {
        sheets[p] =
            pages->addPage(QStringLiteral("TabSheet%1").arg(p + 1), kCoAttributePageCaptions[p]);
        grids[p] = new QGridLayout(sheets[p]);
        grids[p]->setContentsMargins(2, 2, 2, 2);
        grids[p]->setSpacing(1);
    }
    const Edition edition = activeEdition();
    // The T1 line page the newer form keeps hidden; the older form has none.
    if (inEditions(kCoAttributeNewerForms, edition))
        pages->addPage(QStringLiteral("TabSheet4"), QStringLiteral("Attribute - T1 CO Line"))
            ->setTabVisible(false);
    // The panels of a page fill its columns top to bottom, a cell each; the name row counts the
    // second cell of the panel it shares.
    std::vector<const CoAttribute*> rows;
    std::array<int, std::size(kCoAttributePageCaptions)> cells{};
    for (const CoAttribute& a : kCoAttributes) {
        if (!inEditions(a.forms, edition)) continue;
        rows.push_back(&a);
        if (a.shown && !a.acrossColumns) ++cells[a.page];
    }
    std::array<int, std::size(kCoAttributePageCaptions)> perColumn{};
    for (size_t p = 0; p < cells.size(); ++p)
        perColumn[p] = (cells[p] + kPageColumns[p] - 1) / kPageColumns[p];

    std::array<int, std::size(kCoAttributePageCaptions)> placed{};
    std::array<int, std::size(kCoAttributePageCaptions)> ownRows{}; // rows under the columns
    std::vector<FieldBinding> bindings;
    QHBoxLayout* panelRow = nullptr;
    Panel* panel = nullptr;
    int column = 0; // of the panel on its page
    for (const CoAttribute* a : rows) {
        const QString control = QString::fromLatin1(a->field.control);
        if (a->sharesPanel) {
            // Its label and edit on a second line of the panel before, under its caption.
            panel->setFixedHeight(42);
            panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            auto* line = new QHBoxLayout;
            static_cast<QVBoxLayout*>(panel->layout())->addLayout(line);
            panelRow = line;
            panelRow->addStretch(1);
            panelRow->addWidget(
                new Label(panel, "Label_" + control, QString::fromLatin1(a->caption)));
        } else {
            panel = new Panel(sheets[a->page], "Panel_" + control, QString::fromLatin1(a->caption));
            panel->setAlignment(Qt::AlignLeft);
            panel->setVisible(a->shown);
            panel->setFixedHeight(21);
            auto* lines = new QVBoxLayout(panel);
            lines->setContentsMargins(2, 0, 2, 0);
            lines->setSpacing(0);
            panelRow = new QHBoxLayout;
            lines->addLayout(panelRow);
            panelRow->addStretch(1);
            if (a->shown && a->acrossColumns) {
                grids[a->page]->addWidget(panel, perColumn[a->page] + ownRows[a->page]++, 0, 1,
                                          kPageColumns[a->page]);
            } else if (a->shown) {
                // Two cells of one column for the panel that takes the name too.
                const bool tall = &a[1] < std::end(kCoAttributes) && a[1].sharesPanel;
                const int height = perColumn[a->page];
                int at = placed[a->page];
                if (tall && at % height == height - 1) ++at;
                column = at / height;
                grids[a->page]->addWidget(panel, at % height, column, tall ? 2 : 1, 1);
                placed[a->page] = at + (tall ? 2 : 1);
            }
        }
        QWidget* widget = nullptr;
        switch (a->kind) {
        case CoAttributeKind::Flag:
            widget = new CheckBox(panel, control);
            break;
        case CoAttributeKind::ListCombo:
        case CoAttributeKind::NumberCombo:
        case CoAttributeKind::IndexCombo: {
            auto* combo = new ComboBox(panel, control,
                                       a->listOnly ? ComboBox::DropDownList : ComboBox::DropDown);
            combo->setItems(itemsOf(*a));
            // The older form shows its CLI type combo's name until the first Refresh.
            if (edition == Edition::OKAZU && control == QLatin1String("cmb_CLIType"))
                combo->setText(control);
            // Narrower where a check box stands beside it, and in the first page's first column,
            // whose items are short: the second column's captions and range labels need the room.
            const int designed = a->page == CoPageI ? (column == 0 ? 88 : 104)
                                 : a->sideBox       ? 100
                                                    : 104;
            combo->setFixedWidth(a->wholeItems ? std::max(designed, combo->widthShowingItems())
                                               : designed);
            widget = combo;
            break;
        }
        case CoAttributeKind::Number:
        case CoAttributeKind::Name:
        case CoAttributeKind::ConvDigits: {
            if (*a->items)
                panelRow->addWidget(
                    new Label(panel, "Range_" + control, QString::fromLatin1(a->items)));
            auto* edit = new Edit(panel, control);
            edit->setMaxLength(a->length);
            edit->setFixedWidth(a->length > 4 ? 96 : a->length == 4 ? 40 : 30);
            widget = edit;
            break;
        }
        }
        widget->setMaximumHeight(19);
        panelRow->addWidget(widget);
        if (a->sideBox) {
            auto* box = new CheckBox(panel, QString::fromLatin1(a->sideBox));
            box->setVisible(a->sideBoxShown);
            panelRow->addWidget(box);
        }
        bindings.push_back(a->field);
        // The screen's own code finds its attribute by the row's number.
        bindings.back().special = int(a - kCoAttributes);
    }
    for (size_t p = 0; p < grids.size(); ++p) {
        grids[p]->setRowStretch(grids[p]->rowCount(), 1);
        // The wider column holds the long range labels or captions.
        if (kPageColumns[p] < 2) continue;
        grids[p]->setColumnStretch(0, p == CoPageI ? 9 : 13);
        grids[p]->setColumnStretch(1, p == CoPageI ? 11 : 12);
        keepCaptionsClear(grids[p]);
    }
    // Tab follows each page as laid out: down each column, then the rows under the columns.
    for (QGridLayout* grid : grids) {
        std::vector<std::tuple<int, int, QWidget*>> panels; // column (past the last: spanning), row
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, col = 0, rowSpan = 0, colSpan = 0;
            grid->getItemPosition(i, &row, &col, &rowSpan, &colSpan);
            if (QWidget* panel = grid->itemAt(i)->widget())
                panels.emplace_back(colSpan > 1 ? grid->columnCount() : col, row, panel);
        }
        std::sort(panels.begin(), panels.end());
        QWidget* previous = nullptr;
        for (const auto& [col, row, panel] : panels)
            for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!(control->focusPolicy() & Qt::TabFocus)) continue;
                if (previous) QWidget::setTabOrder(previous, control);
                previous = control;
            }
    }
    // "CO Dial Tone Detect", which the form holds hidden and nothing reads.
    auto* dialTone = new Panel(sheets[CoPageI], QStringLiteral("Panel_PXDialToneDetect"),
                               QStringLiteral("  CO Dial Tone Detect"));
    (new ComboBox(dialTone, QStringLiteral("ComboBox_PXDialToneDetect")))->setItems({"INT", "PX"});
    dialTone->setVisible(false);

    // The editions' numbers of groups and units.
    for (FieldBinding& row : bindings) {
        const QString control = QString::fromLatin1(row.control);
        if (control == QLatin1String("ComboBox_CO_Group"))
            component<ComboBox>(control)->setItems(
                coAttributeNumberItems(0, kCoGroupIdCount() - 1));
        else if (control == QLatin1String("ComboBox_TenancyGrp")) {
            row.max = kTenancyGroups() - 1;
            component<ComboBox>(control)->setItems(coAttributeNumberItems(0, row.max));
        } else if (control == QLatin1String("ComboBox_SMDRMetering"))
            row.max = kShownMeteringUnits() - 1;
    }
    setBindings(bindings);
    // A number that names no line shows none.
    keyedBy([this] { return numberKey(m_coNumber->text(), 1, NO_OF_COLS()); },
            KeyReport::inBox(QStringLiteral("Input Current CO Number range error ")), m_coNumber,
            KeyReport::inBox(QStringLiteral("Input Current CO Number")));

    // The CO lines All Update writes.
    auto* assign = add<Panel>(body(), QStringLiteral("Panel3"));
    auto* assignRow = new QHBoxLayout(assign);
    assignRow->setContentsMargins(2, 1, 2, 1);
    assignRow->addWidget(
        new Label(assign, QStringLiteral("Label2"), QStringLiteral("   CO Attribute Assign")));
    assignRow->addStretch(1);
    auto* allUpdate = new Button(assign, QStringLiteral("Button1"), QStringLiteral("All Update"));
    assignRow->addWidget(allUpdate);
    auto* clear = new Button(assign, QStringLiteral("Button2"), QStringLiteral("Clear"));
    assignRow->addWidget(clear);
    allUpdate->onClick([this] { Button1Click(); });
    clear->onClick([this] { Button2Click(); });
    m_targets = add<ListView>(body(), QStringLiteral("ListView1"), ListView::Icon);
    m_targets->setImages(&ImageList5());
    m_targets->setDragSource(true);
    m_targets->onDragDrop([this](QObject* source, QPoint) {
        for (const QString& caption : droppedNumbers(source)) {
            // Only a CO line's number is listed, so All Update stays within the lines.
            const std::optional<int> line = DecimalValue(caption);
            if (line && *line >= 1 && *line <= NO_OF_COLS()) AddCoNumber(*line);
        }
    });
    body()->setStretchFactor(m_targets, 1);
}

void TF03_02::Edit_CONumberKeyDown(int& key) {
    if (key == 13 && !m_coNumber->text().isEmpty()) RefreshBtnClick();
}

void TF03_02::UpDown1Click() { RefreshBtnClick(); }

namespace {

// The CO line the box names; a box tells the user of an empty text or one that names no line.
std::optional<int> typedLine(const QString& text, const QString& emptyMessage) {
    if (text.isEmpty()) {
        dialogs().messageBox(emptyMessage);
        return std::nullopt;
    }
    const std::optional<int> line = DecimalValue(text);
    if (!line || *line < 1 || *line > NO_OF_COLS()) {
        dialogs().messageBox(QStringLiteral("Input Current CO Number range error "));
        return std::nullopt;
    }
    return line;
}

} // namespace

bool TF03_02::ReadDbImage() {
    // A number that names no line shows none; the frame reports its key.
    const std::optional<int> line = numberKey(m_coNumber->text(), 1, NO_OF_COLS());
    if (!line) return false;
    m_line = *line;
    refreshFields();
    return true;
}

// Update writes to the line the box names now, which may not be the one shown.
bool TF03_02::WriteDbImage() {
    const std::optional<int> line =
        typedLine(m_coNumber->text(), QStringLiteral("Input CO Number"));
    return line && WriteDbImage(*line);
}

bool TF03_02::WriteDbImage(int line) {
    m_line = line;
    return writeFields();
}

void TF03_02::refreshSpecial(const FieldBinding& row) {
    const CoAttribute& a = kCoAttributes[row.special];
    auto* control = component<QWidget>(QString::fromLatin1(row.control));
    auto* combo = dynamic_cast<ComboBox*>(control);
    auto* edit = dynamic_cast<Edit*>(control);
    const int value = a.kind == CoAttributeKind::Name || a.kind == CoAttributeKind::ConvDigits
                          ? 0
                          : shownValue(row, row.get(m_line));
    const bool inRange = value >= row.min && value <= row.max;
    switch (a.kind) {
    case CoAttributeKind::ListCombo:
        combo->setText(inRange ? listText(a.list, value) : QString());
        break;
    case CoAttributeKind::NumberCombo:
        combo->setText(inRange ? QString::number(value) : QString());
        break;
    case CoAttributeKind::IndexCombo: {
        const int item = value - a.base;
        combo->setItemIndex(item >= 0 && item < combo->itemCount() ? item : -1);
        break;
    }
    case CoAttributeKind::Number:
        // An empty edit stands for no table; the timers the form keeps out of sight show one out
        // of their range empty; any other value shows as stored.
        if (a.empty == EmptyCoNumber::NoTable ? value == 255 : a.keepsUnshown && !inRange)
            edit->setText({});
        else
            edit->setText(QString::number(value));
        break;
    case CoAttributeKind::Name:
        edit->setText(coNameText(m_line));
        break;
    case CoAttributeKind::ConvDigits:
        edit->setText(convText(m_line));
        break;
    case CoAttributeKind::Flag:
        break;
    }
}

// An emptied field that keeps its stored value shows it again, except while All Update writes
// the controls to line after line, where it keeps each line's own.
bool TF03_02::keepEmptied(const FieldBinding& row) {
    if (!m_allUpdate) refreshSpecial(row);
    return true;
}

bool TF03_02::writeSpecial(const FieldBinding& row) {
    const CoAttribute& a = kCoAttributes[row.special];
    auto* control = component<QWidget>(QString::fromLatin1(row.control));
    auto* combo = dynamic_cast<ComboBox*>(control);
    const QString text = combo ? combo->text() : dynamic_cast<Edit*>(control)->text();
    const QString error = QString::fromLatin1(row.error);
    // A combo with nothing chosen and nothing typed keeps the line's value, unless the field
    // must be chosen; a stored value the combo does not offer is still checked below.
    if (combo && combo->itemIndex() < 0 && text.isEmpty() && !a.noChoice && storedOffered(row))
        return keepEmptied(row);
    // A typed text that is no item is refused with the field's error, else its caption's.
    if (combo && combo->typedNoItem()) {
        refuse(combo, QString::fromLatin1(a.notItem ? a.notItem : row.error));
        return false;
    }
    std::optional<int> value;
    switch (a.kind) {
    case CoAttributeKind::ListCombo:
        if (IsValidComboChoice(combo)) value = FindValueListCode(a.list, text.toStdString());
        break;
    case CoAttributeKind::NumberCombo:
        if (IsValidComboChoice(combo)) value = text.toInt();
        break;
    case CoAttributeKind::IndexCombo:
        if (a.notItem && !IsValidComboChoice(combo)) {
            refuse(combo, QString::fromLatin1(a.notItem));
            return false;
        }
        // Nothing chosen shows a stored value the list has no item for: refused until one is
        // chosen, but in a hidden list no one can choose in.
        if (combo->itemIndex() < 0) {
            if (!a.shown) return true;
            refuse(combo, a.noChoice ? QString::fromLatin1(a.noChoice) : QString());
            return false;
        }
        value = combo->itemIndex() + a.base;
        break;
    case CoAttributeKind::Number:
        // An emptied edit keeps the line's value, which is still checked, but where it shows one
        // out of range empty.
        if (text.isEmpty() && a.empty == EmptyCoNumber::Skipped) {
            const int stored = row.get(m_line);
            if (a.keepsUnshown || (stored >= row.min && stored <= row.max)) return keepEmptied(row);
            break;
        }
        if (text.isEmpty() && a.empty == EmptyCoNumber::NoTable)
            value = 255;
        else if (const std::optional<int> typed = DecimalValue(text);
                 typed && *typed >= row.min && *typed <= row.max)
            value = typed;
        break;
    case CoAttributeKind::Name:
        if (!IsImageText(text, 12)) break;
        // A name left as the line shows it keeps its bytes, those after its end included; an
        // edit the user emptied clears them.
        if (text != coNameText(m_line) || userEmptied(control))
            set_col_name(m_line, text.toStdString());
        return true;
    case CoAttributeKind::ConvDigits: {
        if (text.isEmpty()) {
            if (!convText(m_line).isEmpty()) set_col_conv_dgt(m_line, 0);
            return true;
        }
        const std::string digits = text.toStdString();
        if (text.size() != 4) {
            refuse(control, QStringLiteral("DID Digit Convertion range error"));
            return false;
        }
        if (!IsDialBuffer(digits.data(), int(digits.size()))) {
            refuse(control, QStringLiteral("DID Digit Convertion data error"));
            return false;
        }
        if (text != convText(m_line)) set_col_conv_dgt(m_line, text_to_number_code(digits));
        return true;
    }
    case CoAttributeKind::Flag:
        return true;
    }
    if (!value || !row.set(m_line, shownValue(row, *value))) {
        refuse(control, error);
        return false;
    }
    return true;
}

// Whether Refresh shows the line's stored value of a combo as one of its items. A value it shows
// empty, or as a text it does not offer (a CO group beyond the items, an AOC metering unit), is
// refused also when the user empties the combo.
bool TF03_02::storedOffered(const FieldBinding& row) const {
    const CoAttribute& a = kCoAttributes[row.special];
    const auto* combo = component<ComboBox>(QString::fromLatin1(row.control));
    const int value = shownValue(row, row.get(m_line));
    const bool inRange = value >= row.min && value <= row.max;
    switch (a.kind) {
    case CoAttributeKind::ListCombo:
        return inRange && ComboIndexOfText(combo, listText(a.list, value)) >= 0;
    case CoAttributeKind::NumberCombo:
        return inRange && ComboIndexOfText(combo, QString::number(value)) >= 0;
    case CoAttributeKind::IndexCombo: {
        const int item = value - a.base;
        return item >= 0 && item < combo->itemCount();
    }
    default:
        return true;
    }
}

void TF03_02::AddCoNumber(int line) {
    for (int i = 0; i < m_targets->count(); ++i)
        if (DecimalValue(m_targets->caption(i)) == line) return;
    m_targets->addItem(QString::number(line), {}, 1);
}

void TF03_02::Button2Click() { m_targets->clear(); }

// Writes the controls to every listed line in turn, with a result line for each; the older
// edition's form writes them without a word.
void TF03_02::Button1Click() {
    const bool silent = activeEdition() == Edition::OKAZU;
    if (m_targets->count() == 0) {
        if (!silent)
            dialogs().messageBox(
                QStringLiteral("Drag and drop the CO Number from CO Line List(PGM140) Window"));
        return;
    }
    m_allUpdate = true;
    for (int i = 0; i < m_targets->count(); ++i) {
        const QString number = m_targets->caption(i);
        const std::optional<int> line = DecimalValue(number);
        if (!line) continue;
        const size_t refusedBefore = refusals().size();
        WriteDbImage(*line);
        if (silent) continue;
        // A line with a refused field did not take every value: it failed like an Update.
        const bool ok = refusals().size() == refusedBefore;
        LogScreenMessage(ok ? LogInfo : LogError, caption() + QStringLiteral("  CO") + number +
                                                      QStringLiteral(": ") +
                                                      (ok ? kUpdateOk : kUpdateFail));
    }
    m_allUpdate = false;
}
