#include "screens/config_station/U02_02.h"

#include "dbimage/buildProfile.h"
#include "dbimage/byteOrder.h"
#include "dbimage/dbReporter.h"
#include "dbimage/digitCodec.h"
#include "dbimage/inRoom.h"
#include "dbimage/stationRecord.h"
#include "dbimage/stationRefs.h"
#include "dbimage/systemRecord.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "shell/dialDigits.h"
#include "shell/imageLists.h"
#include "shell/messageLog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QProxyStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

enum StationAttributePage : uint8_t { AttributesI, AttributesII, AttributesIII, AttributeIsdn };
const char* const kStationPageCaptions[] = {"Attributes I (PGM111)", "Attributes II (PGM112)",
                                            "Attributes III (PGM113)", "Attribute ISDN (PGM114)"};

// How an attribute is shown.
enum class StationAttributeKind : uint8_t {
    Check,  // a check box
    List,   // a drop-down list of fixed items
    Number, // a short number edit beside its range label
    Digits, // an edit of dial digits
};

// The fields the screen reads and writes itself.
enum StationSpecial {
    SpeakerRing = 1,
    IcmGroup,
    CliStation,
    LongStationCli,
    LongCli1,
    LongCli2,
    PortBlock,
    CcBlocking
};

// One attribute: the page and captioned panel it sits on, its control and its field.
struct StationAttribute {
    StationAttributePage page;
    const char* caption;
    StationAttributeKind kind;
    const char* items; // a combo's items split by '|'; a number edit's range label
    FieldBinding field;
    int length = 0;                  // most characters an edit takes
    EditionSet shown = kAllEditions; // where its panel is visible (hidden ones are still written)
    const char* panel = nullptr;     // the panel's name when it is not "Panel_" + control
};

// A flag or an index combo: the control shows the stored value as it is.
template <auto Get, auto Set> constexpr FieldBinding plainStationField(const char* control) {
    return bindField<Get, Set>(control, 0, 255, "");
}

constexpr EditionSet kStationVozuRizo = editionBit(Edition::VOZU) | editionBit(Edition::RIZO);
constexpr EditionSet kKevxEditions = editionBit(Edition::MUZO) | kKazuBuilds;
// Every form but the older KAZU edition's, which lacks these panels.
constexpr EditionSet kStationNewerForms = kAllEditions & ~kOlderKazu;

// In the order Update writes them.
// clang-format off
constexpr StationAttribute kStationAttributes[] = {
    {AttributesI, "Auto Speaker", StationAttributeKind::Check, "", plainStationField<get_stn_auto_spkr, set_stn_auto_spkr>("AutoSpkrBit")},
    {AttributesI, "Call Forward", StationAttributeKind::Check, "", plainStationField<get_stn_fwd, set_stn_fwd>("FwdBit")},
    {AttributesI, "DND", StationAttributeKind::Check, "", plainStationField<get_stn_dnd, set_stn_dnd>("DndBit")},
    {AttributesI, "Data Security", StationAttributeKind::Check, "", plainStationField<get_stn_data_line, set_stn_data_line>("DataLineBit")},
    {AttributesI, "Howling Tone to SLT", StationAttributeKind::Check, "", plainStationField<get_stn_howling_tone, set_stn_howling_tone>("HowlingToneBit")},
    {AttributesI, "ICM Box Signaling", StationAttributeKind::Check, "", plainStationField<get_stn_door_signal, set_stn_door_signal>("DoorSignalBit")},
    {AttributesI, "No Touch Answer", StationAttributeKind::Check, "", plainStationField<get_stn_no_touch_ans, set_stn_no_touch_ans>("NoTouchAnsBit")},
    {AttributesI, "Page Access", StationAttributeKind::Check, "", plainStationField<get_stn_page, set_stn_page>("PageBit")},
    // Lists take the stored byte: one no item names shows none and is refused until chosen.
    {AttributesI, "Ring Type", StationAttributeKind::List, "0|1|2|3|4", plainStationField<stored_stn_ring_type, set_stn_ring_type>("DifferentialRing")},
    {AttributesI, "Speaker Ring", StationAttributeKind::List, "Speaker|Headset|Both", specialField("HeadsetRingMode", SpeakerRing)},
    {AttributesI, "Speakerphone", StationAttributeKind::Check, "", plainStationField<get_stn_spkr_phone, set_stn_spkr_phone>("SpkrPhoneBit")},
    {AttributesI, "ICM Group", StationAttributeKind::List, "", specialField("IcmTenancyGrp", IcmGroup)},
    {AttributesI, "Error Tone for TAD", StationAttributeKind::Check, "", plainStationField<get_stn_error_tone_for_tad, set_stn_error_tone_for_tad>("ErrorToneForTad")},
    {AttributesI, "SLT Flash Drop", StationAttributeKind::List, "Disable|Flash Drop|Flash Ignore|Hold Release",
     plainStationField<get_stn_slt_flash_drop_mode, set_stn_slt_flash_drop_mode>("ComboBox_FlashDrop").only(kStationNewerForms), 0, kStationNewerForms},
    // The older KAZU edition keeps one bit instead of the mode.
    {AttributesI, "SLT Flash Drop", StationAttributeKind::Check, "",
     plainStationField<get_stn_slt_flash_drop_mode, set_stn_slt_flash_drop_mode>("SltFlashDropBit").only(kOlderKazu), 0, kOlderKazu},
    {AttributesI, "Loop LCR ACNT", StationAttributeKind::Check, "", plainStationField<get_stn_loop_lcr_accnt, set_stn_loop_lcr_accnt>("LoopLcrAccntBit")},

    {AttributesII, "CO Warning Tone", StationAttributeKind::Check, "", plainStationField<get_stn_co_warning_3min, set_stn_co_warning_3min>("COWarning3MinBit")},
    {AttributesII, "Automatic Hold", StationAttributeKind::Check, "", plainStationField<get_stn_auto_hold, set_stn_auto_hold>("AutoHoldBit")},
    {AttributesII, "CO Call Time Restriction", StationAttributeKind::Check, "", plainStationField<get_stn_co_call_drop_tmr, set_stn_co_call_drop_tmr>("CoCallDropTmrBit")},
    {AttributesII, "Individual CO Line Access", StationAttributeKind::Check, "", plainStationField<get_stn_ind_co_access, set_stn_ind_co_access>("IndCoAccessBit")},
    {AttributesII, "CO Line Queuing", StationAttributeKind::Check, "", plainStationField<get_stn_co_queue, set_stn_co_queue>("CoQueueBit")},
    {AttributesII, "CO PGM", StationAttributeKind::Check, "", plainStationField<get_stn_co_btn_pgm, set_stn_co_btn_pgm>("CoBtnPgmBit")},
    {AttributesII, "PLA", StationAttributeKind::Check, "", plainStationField<get_stn_pla, set_stn_pla>("PlaBit")},
    {AttributesII, "Prepaid Call", StationAttributeKind::Check, "", plainStationField<get_stn_prepaid_call, set_stn_prepaid_call>("PrepaidCallBit")},
    {AttributesII, "Speed Dial Access", StationAttributeKind::Check, "", plainStationField<get_stn_spd, set_stn_spd>("SpdBit")},
    {AttributesII, "Two-way Record", StationAttributeKind::Check, "", plainStationField<get_stn_two_way_record, set_stn_two_way_record>("TwoWayRecordBit")},
    {AttributesII, "Fax Mode", StationAttributeKind::Check, "", plainStationField<get_stn_fax_mode, set_stn_fax_mode>("FaxModeBit")},
    {AttributesII, "Off-net Call Mode", StationAttributeKind::List, "ALL|EXT", plainStationField<get_stn_offnet_call_mode, set_stn_offnet_call_mode>("OffnetCallModeBit")},
    {AttributesII, "UCD Group Service", StationAttributeKind::Check, "", plainStationField<get_stn_ucd_grp_service, set_stn_ucd_grp_service>("UcdGrpService")},
    {AttributesII, "Ring Group Service", StationAttributeKind::Check, "", plainStationField<get_stn_ring_grp_service, set_stn_ring_grp_service>("RingGrpService")},
    {AttributesII, "Stop Camp On Tone", StationAttributeKind::Check, "", plainStationField<get_stn_stop_camp_on_tone, set_stn_stop_camp_on_tone>("StopCampOnTone")},
    {AttributesII, "Line Length", StationAttributeKind::List, "Short|Long|Far", plainStationField<stored_stn_line_length_of_stn, set_stn_line_length_of_stn>("LineLength")},

    {AttributesI, "DAWX Slot", StationAttributeKind::List, "", plainStationField<get_stn_dawx_slot, set_stn_dawx_slot>("DawxSlot"), 0, kHotelBuilds},
    {AttributesI, "DAWX MSG Type", StationAttributeKind::List, "LIFO|FIFO", plainStationField<get_stn_lifo_dawx, set_stn_lifo_dawx>("LifoDawxBit")},
    {AttributesI, "OFFNET Forward", StationAttributeKind::Check, "", plainStationField<get_stn_offnet_fwd, set_stn_offnet_fwd>("OffnetFwdBit").inverted()},
    {AttributesI, "Forced HF", StationAttributeKind::Check, "", plainStationField<get_stn_forced_hf, set_stn_forced_hf>("CP_chb_ForcedHF")},
    {AttributesI, "CIDSLT CAS GAIN", StationAttributeKind::Number, "0 - 20",
     bindField<get_stn_cas_gain, set_stn_cas_gain>("Edit_Cas_Gain", 0, 20, "CIDSLT CAS Gain range error").only(kStationNewerForms), 2, kHotelBuilds},
    {AttributesI, "CIDSLT FSK GAIN", StationAttributeKind::Number, "0 - 20",
     bindField<get_stn_fsk_gain, set_stn_fsk_gain>("Edit_Fsk_Gain", 0, 20, "CIDSLT FSK Gain range error").only(kStationNewerForms), 2, kHotelBuilds},
    {AttributesI, "Caller V-OVER", StationAttributeKind::Check, "", plainStationField<get_stn_caller_voice, set_stn_caller_voice>("CP_chb_CallerVoice")},
    // Its upper limit is the edition's (sipUidLimit).
    {AttributesI, "SIP U-ID TBL", StationAttributeKind::Number, "0-96",
     bindField<get_stn_sip_uid_tbl, set_stn_sip_uid_tbl>("Edit_SIP_UidTbl", 0, 96, "SIP U-ID TBL range error"), 2},
    {AttributesI, "Listen Redial DTMF", StationAttributeKind::Check, "",
     plainStationField<get_stn_listen_redial_dtmf, set_stn_listen_redial_dtmf>("CheckBox_Listen_RedialDTMF").only(kStationNewerForms), 0, kStationNewerForms},

    {AttributesII, "MSG SCRL SPD", StationAttributeKind::List, "0|1|2|3|4|5|6|7", plainStationField<stored_stn_soft_msg_scroll_spd, set_stn_soft_msg_scroll_spd>("SoftMsgScrollSpd")},
    {AttributesII, "Block B-Call", StationAttributeKind::Check, "", plainStationField<get_stn_slt_b_call_block, set_stn_slt_b_call_block>("SltBCallBlockBit")},
    {AttributesII, "I-Time RST", StationAttributeKind::Check, "", plainStationField<get_stn_incoming_call_drop_timer, set_stn_incoming_call_drop_timer>("stnIncomingCallDropTimerBit")},
    {AttributesII, "Station Account", StationAttributeKind::Check, "", plainStationField<get_stn_sta_account, set_stn_sta_account>("CheckBox_StaAccount")},
    {AttributesII, "CID Type2", StationAttributeKind::Check, "", plainStationField<get_stn_cid_type, set_stn_cid_type>("CP_chb_CIDType")},
    {AttributesII, "Door Open", StationAttributeKind::Check, "", plainStationField<get_stn_door_open, set_stn_door_open>("CP_chb_DoorOpen")},
    {AttributesII, "Dummy STA", StationAttributeKind::Check, "", plainStationField<get_stn_dummy_stn, set_stn_dummy_stn>("CP_chb_DummyStn")},
    {AttributesII, "Emergency Supervisor", StationAttributeKind::Check, "", plainStationField<get_stn_emer_supervisor, set_stn_emer_supervisor>("CheckBox_Emer_Supervisor")},

    {AttributesIII, "ADMIN", StationAttributeKind::Check, "", plainStationField<get_stn_admin_pgm, set_stn_admin_pgm>("AdminPgmBit")},
    {AttributesIII, "DAWX Access", StationAttributeKind::Check, "", plainStationField<get_stn_hebx_access, set_stn_hebx_access>("HebxAccessBit")},
    {AttributesIII, "Group Listening", StationAttributeKind::Check, "", plainStationField<get_stn_group_listen, set_stn_group_listen>("GroupListenBit")},
    {AttributesIII, "Override Privilege", StationAttributeKind::Check, "", plainStationField<get_stn_override_priv, set_stn_override_priv>("OverridePrivBit")},
    {AttributesIII, "SMDR Hidden Dialed Digits", StationAttributeKind::Check, "", plainStationField<get_stn_smdr_hidden, set_stn_smdr_hidden>("SmdrHiddenBit")},
    {AttributesIII, "Vocie Over", StationAttributeKind::Check, "", plainStationField<get_stn_voice_over, set_stn_voice_over>("VoiceOverBit")},
    {AttributesIII, "Warm Line", StationAttributeKind::List, "WARM|HOT", plainStationField<get_stn_warm_line, set_stn_warm_line>("WarmLineBit")},
    {AttributesIII, "DAWX MSG Retrieve Password", StationAttributeKind::Check, "", plainStationField<get_stn_hebx_msg_wait_ret_pass, set_stn_hebx_msg_wait_ret_pass>("HebxMsgWaitRetPassBit")},
    {AttributesIII, "DAWX MSG Retrieve Date/Time", StationAttributeKind::Check, "", plainStationField<get_stn_hebx_msg_wait_ret_date_time, set_stn_hebx_msg_wait_ret_date_time>("HebxMsgWaitRetDateTimeBit")},
    {AttributesIII, "Alarm OBLX", StationAttributeKind::Check, "", plainStationField<get_stn_alarm_oblx, set_stn_alarm_oblx>("AlarmOblxBi"), 0, kHotelBuilds},
    // "Alarm KEVX" takes the RAU 1 bit where the edition has no RAU units.
    {AttributesIII, "Alarm RAU 1", StationAttributeKind::Check, "", plainStationField<get_stn_alarm_rau1, set_stn_alarm_rau1>("AlarmRau1Bit").only(kStationVozuRizo), 0, kStationVozuRizo},
    {AttributesIII, "Alarm KEVX", StationAttributeKind::Check, "", plainStationField<get_stn_alarm_rau1, set_stn_alarm_rau1>("AlarmKevxBit").only(kKevxEditions), 0, kKevxEditions,
     "Panel_KEZU_Alarm_Attribute"},
    {AttributesIII, "Alarm RAU 2", StationAttributeKind::Check, "", plainStationField<get_stn_alarm_rau2, set_stn_alarm_rau2>("AlarmRau2Bit").only(kStationVozuRizo), 0, kStationVozuRizo},
    {AttributesIII, "Mute Ring", StationAttributeKind::Check, "", plainStationField<get_kestrel_stn_mute_ring_svc, set_kestrel_stn_mute_ring_svc>("CheckBox_MuteRing").only(kStationNewerForms)},
    {AttributesIII, "Cut Off Tmr(Min)", StationAttributeKind::Number, "0-99",
     bindField<get_stn_call_cut_off_timer, set_stn_call_cut_off_timer>("Edit_CallCutOff_Timer", 0, 99, "Call Cut Off Timer range error").only(kStationNewerForms), 2, kStationNewerForms},
    {AttributesIII, "Barge In Mode", StationAttributeKind::List, "0 (Disable)|1 (Monitor)|2 (Speech)",
     bindField<get_stn_barge_in_mode, set_stn_barge_in_mode>("ComboBox_BargeIn_Mode", 0, 2, "Barge In Mode range error").required().only(kStationNewerForms), 0, kStationNewerForms},
    {AttributesIII, "Auto FWD DAWX", StationAttributeKind::Check, "", plainStationField<get_stn_auto_fwd_dawx, set_stn_auto_fwd_dawx>("CheckBox_Auto_FwdDawx").only(kStationNewerForms), 0, kStationNewerForms},
    {AttributesIII, "Station Port Block", StationAttributeKind::Check, "", specialField("CheckBox_StationPort_Block", PortBlock, "Station Port Block error").only(kStationNewerForms), 0, kStationNewerForms},
    {AttributesIII, "Pre-Selected MSG DND", StationAttributeKind::Check, "", plainStationField<get_stn_preselected_msg, set_stn_preselected_msg>("CheckBox_Preselected_Msg").only(kStationNewerForms), 0, kStationNewerForms},

    {AttributeIsdn, "CLIP LCD Display", StationAttributeKind::Check, "", plainStationField<get_stn_isdn_clip, set_stn_isdn_clip>("IsdnClipBit")},
    {AttributeIsdn, "COLP LCD Display", StationAttributeKind::Check, "", plainStationField<get_stn_isdn_colp, set_stn_isdn_colp>("IsdnColpBit")},
    {AttributeIsdn, "CLI/Redirect Display", StationAttributeKind::List, "CLI|RED", plainStationField<get_stn_isdn_cli_or_redirect_display, set_stn_isdn_cli_or_redirect_display>("IsdnCliOrRedirectDisplayBit")},
    {AttributeIsdn, "CLI Message Wait", StationAttributeKind::Check, "", plainStationField<get_stn_isdn_co_mw, set_stn_isdn_co_mw>("IsdnCoMwBit")},
    {AttributeIsdn, "EXT or CO ATD", StationAttributeKind::List, "EXT|ATD", plainStationField<get_stn_isdn_ext_or_atd, set_stn_isdn_ext_or_atd>("IsdnExtOrAtdBit")},
    {AttributeIsdn, "Keypad Facility", StationAttributeKind::List, "DTMF|KEYPAD", plainStationField<get_stn_isdn_keypad_send, set_stn_isdn_keypad_send>("IsdnKeypadSendBit")},
    {AttributeIsdn, "LONG/SHORT", StationAttributeKind::List, "Short|Long", plainStationField<get_stn_isdn_long_short, set_stn_isdn_long_short>("IsdnLongShortBit")},
    {AttributeIsdn, "CPN Type", StationAttributeKind::List, "0|1|2", plainStationField<get_stn_cpn_type, set_stn_cpn_type>("IsdnCpnType")},
    {AttributeIsdn, "SUB Address", StationAttributeKind::List, "Not used|In CPN|In CPSN", plainStationField<get_stn_isdn_sub_addressing, set_stn_isdn_sub_addressing>("IsdnSubAddr")},
    {AttributeIsdn, "CLI Name Display", StationAttributeKind::Check, "", plainStationField<get_stn_isdn_cli_name_display, set_stn_isdn_cli_name_display>("IsdnCliNameDisplayBit")},
    {AttributeIsdn, "ISDN CLI STA", StationAttributeKind::Digits, "", specialField("IsdnCliOutgoingStnNo", CliStation, "ISND CLI Station error"), 4},
    {AttributeIsdn, "Progress Indication", StationAttributeKind::Check, "", plainStationField<get_stn_prog_ind, set_stn_prog_ind>("ProgIndBit")},
    {AttributeIsdn, "ISDN CLIR", StationAttributeKind::Check, "", plainStationField<get_stn_isdn_clir, set_stn_isdn_clir>("IsdnClirBit")},
    {AttributeIsdn, "ISDN COLR", StationAttributeKind::Check, "", plainStationField<get_stn_isdn_colr, set_stn_isdn_colr>("IsdnColrBit")},
    {AttributeIsdn, "DID Restriction", StationAttributeKind::Check, "", plainStationField<get_stn_did_rest, set_stn_did_rest>("DidRestBit")},
    {AttributeIsdn, "DID Call Wait", StationAttributeKind::Check, "", plainStationField<get_stn_did_call_wait, set_stn_did_call_wait>("DidCallWaitBit")},
    {AttributeIsdn, "DISA Restriction", StationAttributeKind::Check, "", plainStationField<get_stn_disa_rest, set_stn_disa_rest>("DisaRestBit")},
    {AttributeIsdn, "LONG Station CLI", StationAttributeKind::Digits, "", specialField("ExpandStnCli", LongStationCli, "Long Station CLI error"), 12},
    {AttributeIsdn, "CLI Type", StationAttributeKind::List, "Short|Long", plainStationField<get_stn_cli_type, set_stn_cli_type>("StnCliTypeBit")},
    {AttributeIsdn, "MSN WAIT", StationAttributeKind::Check, "", plainStationField<get_stn_msn_wait, set_stn_msn_wait>("MsnWaitBit").only(kHotelBuilds)},
    {AttributeIsdn, "LONG CLI 1", StationAttributeKind::Digits, "", specialField("Edit_LongCLI1", LongCli1, "Long CLI1 error"), 16},
    {AttributeIsdn, "LONG CLI 2", StationAttributeKind::Digits, "", specialField("Edit_LongCLI2", LongCli2, "Long CLI2 error"), 16},
    // Shown by Refresh on a hidden panel; never written.
    {AttributesIII, "Collect Call Blocking", StationAttributeKind::Check, "", specialField("CP_chb_CCBlocking", CcBlocking).only(kStationNewerForms), 0, 0},
};
// clang-format on

const PerEdition<int> kSipUidLimit{{96, 96, 64, 32, 32}};
const PerEdition<const char*> kSipUidRange{{"0-96", "0-96", "0-64", "0-32", "0 - 32"}};
const PerEdition<int> kDawxSlots{{3, 3, 2, 2, 2}};
constexpr uint16_t kLoopLcrHiddenNation = 0xB61F;

// Tabs with little space beside their captions, so the four fit the design's width.
class NarrowTabs : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return metric == PM_TabBarTabHSpace ? 8 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle* narrowTabs() {
    static QStyle* const style = new NarrowTabs;
    return style;
}

// What the ISDN CLI station edit shows: nothing for an empty code.
QString cliStationText(int port) {
    const uint16_t code = get_stn_cli_outgoing_stn_no(port);
    return code ? QString::fromStdString(number_code_to_text(code)) : QString();
}

// What a digit edit shows: the long station CLI (12 digits) or a long CLI (16).
QString stationDigitsText(int special, int port) {
    if (special == LongStationCli)
        return QString::fromStdString(
            digit_string_to_text(digitBytes(get_stn_expand_stn_cli(port)), 12));
    return QString::fromStdString(
        digit_string_to_text(digitBytes(get_stn_long_cli(port, special == LongCli1 ? 1 : 2)), 16));
}

QStringList attributeNumberItems(int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QString::number(n);
    return items;
}

} // namespace

TF02_02::TF02_02()
    : ProgrammingScreen({.formName = QStringLiteral("F02_02"),
                         .caption = QStringLiteral("Station Attribute"),
                         .pgmText = QStringLiteral("(PGM111/112/113/114)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(520, 529)}) {
    const bool olderForm = activeEdition() == Edition::OKAZU;
    add<Panel>(body(), QStringLiteral("Panel1"),
               olderForm ? QStringLiteral("Station Attributes (PGM111/112/113/114)")
                         : QStringLiteral("Station Attributes (PGM111/112/113/114/152)"))
        ->setTag(HighlightTag);
    auto* numberPanel = add<Panel>(body(), QStringLiteral("Panel2"));
    auto* numberRow = new QHBoxLayout(numberPanel);
    numberRow->setContentsMargins(4, 2, 4, 2);
    numberRow->addWidget(
        add<Label>(nullptr, QStringLiteral("Label1"), QStringLiteral("Current Station Number")));
    m_stationNumber = add<Edit>(nullptr, QStringLiteral("Edit_StationNumber"));
    m_stationNumber->setMaxLength(4);
    m_stationNumber->setFixedWidth(60);
    numberRow->addWidget(m_stationNumber);
    numberRow->addStretch(1);
    m_stationNumber->onKeyDown([this](int& key) { Edit_StationNumberKeyDown(key); });

    // The attribute pages, each two columns of captioned panels in table order.
    auto* pages = add<PageControl>(body(), QStringLiteral("PageControl1"));
    // The four tabs side by side in the design's width.
    QFont tabFont = pages->font();
    tabFont.setPointSizeF(tabFont.pointSizeF() * 0.85);
    pages->tabBar()->setFont(tabFont);
    pages->tabBar()->setStyle(narrowTabs());
    pages->setDocumentMode(true);
    std::array<TabSheet*, std::size(kStationPageCaptions)> sheets{};
    std::array<QGridLayout*, std::size(kStationPageCaptions)> grids{};
    // Hidden panels keep their controls but take no place.
    const auto visible = [](const StationAttribute& a) {
        return inEditions(a.shown, activeEdition());
    };
    std::array<int, std::size(kStationPageCaptions)> rowsOf{};
    for (const StationAttribute& a : kStationAttributes)
        rowsOf[a.page] += visible(a);
    for (size_t p = 0; p < grids.size(); ++p) {
        sheets[p] =
            pages->addPage(QStringLiteral("TabSheet%1").arg(p + 1), kStationPageCaptions[p]);
        grids[p] = new QGridLayout(sheets[p]);
        grids[p]->setContentsMargins(2, 2, 2, 2);
        grids[p]->setSpacing(1);
        rowsOf[p] = (rowsOf[p] + 1) / 2;
    }
    std::array<int, std::size(kStationPageCaptions)> placed{};
    std::vector<FieldBinding> bindings;
    // Each control is made on its panel and each panel on its page: no widget changes parent.
    for (const StationAttribute& a : kStationAttributes) {
        const QString control = QString::fromLatin1(a.field.control);
        auto* panel =
            new Panel(sheets[a.page], a.panel ? QString::fromLatin1(a.panel) : "Panel_" + control,
                      QStringLiteral("  ") + QString::fromLatin1(a.caption));
        panel->setAlignment(Qt::AlignLeft);
        panel->setVisible(visible(a));
        panel->setFixedHeight(26);
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(2, 0, 2, 0);
        row->addStretch(1);
        QWidget* widget = nullptr;
        const QStringList items = QString::fromLatin1(a.items).split(u'|', Qt::SkipEmptyParts);
        switch (a.kind) {
        case StationAttributeKind::Check:
            widget = new CheckBox(panel, control);
            break;
        case StationAttributeKind::List: {
            auto* combo = new ComboBox(panel, control, ComboBox::DropDownList);
            combo->setItems(items);
            combo->setFixedWidth(110);
            widget = combo;
            break;
        }
        case StationAttributeKind::Number:
            row->addWidget(new Label(panel, "Range_" + control, QString::fromLatin1(a.items)));
            [[fallthrough]];
        case StationAttributeKind::Digits: {
            auto* edit = new Edit(panel, control);
            edit->setMaxLength(a.length);
            edit->setFixedWidth(a.kind == StationAttributeKind::Number ? 30 : 110);
            widget = edit;
            break;
        }
        }
        widget->setMaximumHeight(22);
        row->addWidget(widget);
        if (visible(a)) {
            const int at = placed[a.page]++;
            grids[a.page]->addWidget(panel, at % rowsOf[a.page], at / rowsOf[a.page]);
        }
        bindings.push_back(a.field);
        if (control == QLatin1String("Edit_SIP_UidTbl")) bindings.back().max = kSipUidLimit();
        // An emptied number keeps what is stored. A number or list of a hidden panel is still
        // read and written, but a value out of its range (or one the list has no item for) stays
        // as stored, also on the stations Update All writes: no one could clear its refusal.
        if (a.kind == StationAttributeKind::Number)
            bindings.back() = bindings.back().keptWhenEmpty();
        if (!visible(a) &&
            (a.kind == StationAttributeKind::Number || a.kind == StationAttributeKind::List))
            bindings.back() = bindings.back().keptOutOfRange();
    }
    for (QGridLayout* grid : grids)
        grid->setRowStretch(grid->rowCount(), 1);
    setBindings(bindings);
    // A number that names no station shows none.
    keyedBy([this] { return stationKey(m_stationNumber->text()); }, QStringLiteral("Station error"),
            m_stationNumber, KeyReport::inBox(QStringLiteral("Input Current Station Number")));

    // The target stations of Update All.
    add<Panel>(body(), QStringLiteral("Panel3"), QStringLiteral("Station Attributes Assignment"))
        ->setTag(HighlightTag);
    auto* bar = add<ToolBar>(body(), QStringLiteral("ToolBar2"));
    auto* updateAll = bar->addButton(QStringLiteral("UpdateAllBtn"), QStringLiteral("Update &All"));
    updateAll->onClick([this] { UpdateAllBtnClick(); });
    // Before a Refresh the controls hold nothing to copy.
    followUpdate(updateAll);
    auto* clear = bar->addButton(QStringLiteral("ToolButton1"), QStringLiteral("Clear"));
    clear->onClick([this] { ToolButton1Click(); });
    m_targets = add<ListView>(body(), QStringLiteral("ListView1"), ListView::SmallIcon);
    m_targets->setImages(&ImageList5());
    m_targets->setMultiSelect(true);
    m_targets->onDragDrop([this](QObject* source, QPoint) {
        for (const QString& number : droppedNumbers(source))
            AddTargetStation(number);
    });
    body()->setStretchFactor(m_targets, 1);
    // The target list takes drops and Clear empties it with no station shown: they write nothing.
    worksBeforeRefresh(clear);
    worksBeforeRefresh(m_targets);

    onCreate([this] { FormCreate(); });
}

void TF02_02::FormCreate() {
    component<ComboBox>(QStringLiteral("IcmTenancyGrp"))
        ->setItems(attributeNumberItems(1, activeProfile().noOfIcmTenancyGrp));
    component<ComboBox>(QStringLiteral("DawxSlot"))
        ->setItems(attributeNumberItems(0, kDawxSlots() - 1));
    if (activeEdition() == Edition::OKAZU)
        component<ComboBox>(QStringLiteral("ComboBox_BargeIn_Mode"))->setItems({"0", "1", "2"});
    if (get_sys_nation_code() == kLoopLcrHiddenNation)
        component<Panel>(QStringLiteral("Panel_LoopLcrAccntBit"))->setVisible(false);
}

void TF02_02::fillFixed() {
    m_stationNumber->setFocus();
    component<Label>(QStringLiteral("Range_Edit_SIP_UidTbl"))
        ->setCaption(QString::fromLatin1(kSipUidRange()));
}

void TF02_02::Edit_StationNumberKeyDown(int& key) {
    if (key == 13) RefreshBtnClick();
}

bool TF02_02::ReadDbImage() {
    m_shown = {};
    const QString number = m_stationNumber->text();
    // A number that names no station shows none; the frame reports its key.
    const int port = StationPortOf(number);
    if (!port) return false;
    m_port = port;
    m_shown = {number, port};
    refreshFields();
    return true;
}

// Update writes to the station the edit names now: the one shown while the edit shows the number
// Refresh took, though another window renumbered it since; another station the user typed takes
// the controls as a copy. A list left with nothing chosen, and the CLI station, then show what that
// station holds, as the bound fields do.
bool TF02_02::WriteDbImage() {
    const bool written = writeStation(PortOfShownNumber(m_shown, m_stationNumber->text()));
    for (const FieldBinding* row : std::exchange(m_settled, {}))
        refreshSpecial(*row);
    return written;
}

bool TF02_02::WriteDbImage(const QString& number) { return writeStation(StationPortOf(number)); }

bool TF02_02::writeStation(int port) {
    m_settled.clear();
    if (!port) {
        refuse(m_stationNumber, QStringLiteral("Station error"));
        return false;
    }
    m_port = port;
    m_stationType = get_stn_type(port);
    return writeFields();
}

void TF02_02::refreshSpecial(const FieldBinding& row) {
    auto* control = component<QWidget>(QString::fromLatin1(row.control));
    auto* combo = dynamic_cast<ComboBox*>(control);
    auto* edit = dynamic_cast<Edit*>(control);
    auto* box = dynamic_cast<CheckBox*>(control);
    switch (row.special) {
    case SpeakerRing:
        // Items are the switch's codes 1-3, stored with their two bits swapped.
        combo->setItemIndex(ReverseFieldBits(get_stn_headset_ring_mode(m_port), 6) - 1);
        break;
    case IcmGroup:
        combo->setItemIndex(get_stn_icm_grp_no(m_port) - 1);
        break;
    case CliStation:
        edit->setText(cliStationText(m_port));
        if (m_port == m_shown.port) m_shownCli = edit->text();
        break;
    case LongStationCli:
    case LongCli1:
    case LongCli2:
        edit->setText(stationDigitsText(row.special, m_port));
        break;
    case PortBlock:
        box->setChecked(get_stn_station_port_block(m_port));
        break;
    case CcBlocking:
        box->setChecked(get_stn_cc_blocking(GetStationRef(m_port)));
        break;
    }
}

bool TF02_02::writeSpecial(const FieldBinding& row) {
    auto* control = component<QWidget>(QString::fromLatin1(row.control));
    auto* combo = dynamic_cast<ComboBox*>(control);
    const QString error = QString::fromLatin1(row.error);
    switch (row.special) {
    // A list with nothing chosen keeps the stored value, unless the value is one no item names:
    // that is refused until an item is chosen.
    case SpeakerRing: {
        const int code = ReverseFieldBits(get_stn_headset_ring_mode(m_port), 6);
        if (combo->itemIndex() < 0) {
            m_settled.push_back(&row);
            if (code >= 1 && code <= combo->itemCount()) return true;
            break;
        }
        set_stn_headset_ring_mode(m_port, ReverseFieldBits(uint8_t(combo->itemIndex() + 1), 6));
        return true;
    }
    case IcmGroup: {
        // Item n - 1 is group n.
        const int group = combo->itemIndex() + 1;
        if (group == 0) {
            m_settled.push_back(&row);
            const int stored = get_stn_icm_grp_no(m_port);
            if (stored >= 1 && stored <= combo->itemCount()) return true;
            refuse(control, QStringLiteral("ICM Group range error"));
            return false;
        }
        set_stn_icm_grp_no(m_port, uint8_t(group));
        // The group's access map gets bits n - 1 and 0.
        set_sys_icm_tenancy_acce_grp(
            group, uint16_t(get_sys_icm_tenancy_acce_grp(group) | 1u << (group - 1) | 1u));
        return true;
    }
    case CliStation: {
        const QString text = dynamic_cast<Edit*>(control)->text();
        if (text.size() >= 5) {
            refuse(control, QStringLiteral("ISND CLI Station range error"));
            return false;
        }
        // A stored number is checked as a typed one; untouched, it keeps its stored code. On the
        // station shown, the number it showed last is untouched too: the Numbering Plan moves
        // the code with the station's own number.
        const std::string digits = text.toStdString();
        if (!IsDialBuffer(digits.data(), int(digits.size()))) break;
        const bool asShown = m_port == m_shown.port && text == m_shownCli;
        if (!asShown && text != cliStationText(m_port))
            set_stn_cli_outgoing_stn_no(m_port, text_to_number_code(digits));
        m_settled.push_back(&row);
        return true;
    }
    case LongStationCli:
        return writeDigits(row, 12);
    case LongCli1:
    case LongCli2:
        return writeDigits(row, 16);
    case PortBlock: {
        // An attendant or a pair's slave takes no block: a ticked box is refused, the stored flag
        // left as it is, also where it shows the stored flag; unticking clears it.
        const bool on = dynamic_cast<CheckBox*>(control)->checked();
        if (on && !CanBlockStationPort({uint16_t(m_port), m_stationType})) break;
        if (on != (get_stn_station_port_block(m_port) != 0)) set_stn_station_port_block(m_port, on);
        return true;
    }
    case CcBlocking:
        return true;
    }
    refuse(control, error);
    return false;
}

// A digit field: empty clears it; up to its digits of 0-9, '*' and '#' are stored. Stored digits
// are checked as typed ones.
bool TF02_02::writeDigits(const FieldBinding& row, int digits) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const std::string text = edit->text().toStdString();
    if (int(text.size()) > digits || !is_dial_chars(text.data(), int(text.size()))) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    // Untouched digits keep their stored bytes, the ones after the end mark included, but an edit
    // that shows nothing over them is refused; an edit the user emptied is written, also where it
    // showed nothing.
    if (!userEmptied(edit) && edit->text() == stationDigitsText(row.special, m_port)) {
        const std::string stored = row.special == LongStationCli
                                       ? get_stn_expand_stn_cli(m_port)
                                       : get_stn_long_cli(m_port, row.special == LongCli1 ? 1 : 2);
        if (!ShownBlankOverDigits(edit->text(), stored)) return true;
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    std::string bytes(size_t(digits / 2), '\0');
    text_to_digit_string(text, {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()}, digits);
    if (row.special == LongStationCli)
        set_stn_expand_stn_cli(m_port, bytes);
    else
        set_stn_long_cli(m_port, bytes, row.special == LongCli1 ? 1 : 2);
    return true;
}

void TF02_02::AddTargetStation(const QString& number) {
    for (int i = 0; i < m_targets->count(); ++i)
        if (m_targets->caption(i) == number) return;
    m_targets->addItem(number, {}, 19);
}

void TF02_02::ToolButton1Click() { m_targets->clear(); }

// Copies the controls to every target station.
void TF02_02::UpdateAllBtnClick() {
    if (m_targets->count() == 0) {
        dialogs().messageBox(
            QStringLiteral("Drag and drop the Station Number from Station ID (PGM110) Window"));
        return;
    }
    for (int i = 0; i < m_targets->count(); ++i) {
        const QString number = m_targets->caption(i);
        if (number.isEmpty()) continue;
        const size_t refusedBefore = refusals().size();
        // A station with a refused field did not take every value: it failed like an Update.
        if (WriteDbImage(number) && refusals().size() == refusedBefore)
            LogScreenMessage(LogInfo, "Station " + number + " : Update Ok");
        else
            LogPlainLine(LogError, "[Message] " + number + " : Update Error");
    }
}
