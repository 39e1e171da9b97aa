/*
 * Builds, at compile time, the rows of the system timer screen for each edition. Each row pairs
 * the ranges an installer may enter and see with int-typed get and set adapters wrapped around the
 * system record's typed accessors, plus the address of the field. One base list of 54 rows serves
 * every edition but two. The Office list inserts two FAX rows after row 47 and swaps in a 10 ms
 * maximum hook flash row. The OKAZU list is the Office list without its last row, with row 17
 * turned into the call restrict timer. SystemTimerTable picks a list by edition; all of them are
 * constexpr arrays, so the spans it returns never dangle.
 */
#include "systemTimerTable.h"

#include "systemRecord.h"

#include <array>

namespace {

// Yields the single parameter type of a plain function pointer R(*)(A). Only that specialization
// is defined, so a setter that is not a one-argument function pointer fails to compile when
// timerSet is instantiated for it.
template <class F> struct ArgOf;
template <class R, class A> struct ArgOf<R (*)(A)> { using type = A; };

// Adapts a typed record getter to the int-returning shape SystemTimer::get holds. One function is
// instantiated per getter, so each row gets its own plain function pointer with no captured state.
template <auto Get> int timerGet() { return static_cast<int>(Get()); }
// Converts the screen's int to whatever parameter type the setter declares, found through ArgOf,
// so one row type serves setters of different integer types. It checks no range itself; the row's
// min and max are what bound an entered value.
template <auto Set> void timerSet(int value) {
    Set(static_cast<typename ArgOf<decltype(Set)>::type>(value));
}

// Get and Set are non-type template arguments, so the result is a constant expression usable
// inside the constexpr arrays below. The field is kept by address, which in a constant expression
// needs a Field with static storage.
template <auto Get, auto Set>
constexpr SystemTimer timer(const char* name, const char* unit, int min, int max, int digits,
                            int shownMin, int shownMax, const Field& field) {
    // The braced order must follow SystemTimer's members: name, unit, min, max, digits, shownMin,
    // shownMax, get, set, field.
    return {name, unit, min, max, digits, shownMin, shownMax, timerGet<Get>, timerSet<Set>, &field};
}

// A byte shown whatever it holds.
constexpr int kAny = 255;

// The byte as the file holds it. The switch reads some bad values of a timer as a default, but the
// screen shows the stored byte (outside the shown range: an empty cell that keeps it), so that an
// untouched Update never writes the default over it.
template <const Field& F> uint8_t storedByte() { return byteOf(F); }

// SLT DTMF Release and LCO Connect accept 0-20 only: the switch reads anything above 20 as 0.
// clang-format off
//                                                                              name                              unit       min  max  digits shown
constexpr std::array<SystemTimer, 54> kTimers{{
    timer<get_sys_attd_rcl_tmr, set_sys_attd_rcl_tmr>(                         "Attendant Recall Timer",         "1min",    0,   60,  2,  0,  60,   sysAttdRclTmr),
    timer<get_sys_call_park_tmr_us, set_sys_call_park_tmr_us>(                 "Call Park Recall Timer",         "1sec",    0,   600, 3,  0,  600,  sysCallParkTmrUs),
    timer<get_sys_campon_trns_rcl_tmr_us, set_sys_campon_trns_rcl_tmr_us>(     "Camp-on Recall Timer",           "1sec",    0,   200, 3,  0,  200,  sysCamponTrnsRclTmrUs),
    timer<get_sys_excl_hold_rcl_tmr_us, set_sys_excl_hold_rcl_tmr_us>(         "Exclusive Hold Recall Timer",    "1sec",    0,   300, 3,  0,  300,  sysExclHoldRclTmrUs),
    timer<get_sys_i_rcl_tmr_us, set_sys_i_rcl_tmr_us>(                         "I-Hold Recall Timer",            "1sec",    0,   300, 3,  0,  300,  sysIRclTmrUs),
    timer<get_sys_sys_hold_rcl_tmr_us, set_sys_sys_hold_rcl_tmr_us>(           "System Hold Recall Timer",       "1sec",    0,   300, 3,  0,  300,  sysSysHoldRclTmrUs),
    timer<get_sys_xfer_rcl_tmr_us, set_sys_xfer_rcl_tmr_us>(                   "Transfer Recall Timer",          "1sec",    0,   300, 3,  0,  300,  sysXferRclTmrUs),
    timer<get_sys_acnr_delay_tmr_us, set_sys_acnr_delay_tmr_us>(               "ACNR Delay Timer",               "1sec",    0,   300, 3,  0,  300,  sysAcnrDelayTmrUs),
    timer<get_sys_acnr_no_answer_tmr, set_sys_acnr_no_answer_tmr>(             "ACNR No Answer Timer",           "1sec",    10,  50,  2,  10, 50,   sysAcnrNoAnswerTmr),
    timer<get_sys_acnr_pause_tmr_us, set_sys_acnr_pause_tmr_us>(               "ACNR Pause Timer",               "1sec",    5,   300, 3,  0,  300,  sysAcnrPauseTmrUs),
    timer<get_sys_acnr_retry_cnt, set_sys_acnr_retry_cnt>(                     "ACNR Retry Counter",             "",        1,   30,  2,  1,  30,   sysAcnrRetryCnt),
    timer<get_sys_acnr_notone_retry_cnt, set_sys_acnr_notone_retry_cnt>(       "ACNR No Tone Retry Counter",     "",        1,   9,   1,  1,  9,    sysAcnrNotoneRetryCnt),
    timer<get_sys_acnr_tone_detect_tmr_us, set_sys_acnr_tone_detect_tmr_us>(   "ACNR Tone Detect Timer",         "1sec",    1,   300, 3,  1,  300,  sysAcnrToneDetectTmrUs),
    timer<get_sys_col_auto_rls_tmr, set_sys_col_auto_rls_tmr>(                 "Automatic CO Release Timer",     "1sec",    20,  300, 3,  0,  300,  sysColAutoRlsTmr),
    timer<get_sys_ccr_inter_dgt_tmr, set_sys_ccr_inter_dgt_tmr>(               "CCR Inter Digit Timer",          "100msec", 0,   255, 3,  0,  kAny, sysCcrInterDgtTmr),
    timer<get_sys_prepaid_call_warn_tmr, set_sys_prepaid_call_warn_tmr>(       "CO Call Drop Warning Timer",     "1sec",    0,   99,  2,  0,  99,   sysPrepaidCallWarnTmr),
    timer<get_sys_col_call_drop_tmr, set_sys_col_call_drop_tmr>(               "Reserved",                       "-",       0,   0,   2,  0,  99,   sysColCallDropTmr),
    timer<get_sys_co_dial_delay_tmr, set_sys_co_dial_delay_tmr>(               "CO Dial Delay Timer",            "100msec", 0,   99,  2,  0,  99,   sysCoDialDelayTmr),
    timer<get_sys_co_rls_guard_tmr, set_sys_co_rls_guard_tmr>(                 "CO Release Guard Timer",         "100msec", 1,   150, 3,  1,  150,  sysCoRlsGuardTmr),
    timer<get_sys_ring_stop_detection_tmr, set_sys_ring_stop_detection_tmr>(   "CO Ring Off Timer",              "100msec", 10,  150, 3,  1,  150,  sysRingStopDetectionTmr),
    timer<get_sys_ring_on_tmr, set_sys_ring_on_tmr>(                           "CO Ring ON Timer",               "100msec", 1,   9,   1,  1,  9,    sysRingOnTmr),
    timer<get_sys_co_warning_tone_tmr_us, set_sys_co_warning_tone_tmr_us>(     "Warning Tone Timer",             "1sec",    60,  900, 3,  60, 900,  sysCoWarningToneTmrUs),
    timer<get_sys_no_answer_cfw_tmr, set_sys_no_answer_cfw_tmr>(               "Call Forward No Answer Timer",   "1sec",    0,   255, 3,  0,  kAny, sysNoAnswerCfwTmr),
    timer<get_sys_disa_did_no_ans_tmr, set_sys_disa_did_no_ans_tmr>(           "DID/DISA No Answer Timer",       "1sec",    0,   99,  2,  0,  99,   sysDisaDidNoAnsTmr),
    timer<get_sys_hebx_user_rec_tmr, set_sys_hebx_user_rec_tmr>(               "DAWX User Record Timer",         "1sec",    10,  255, 3,  0,  kAny, sysHebxUserRecTmr),
    timer<get_sys_hebx_valid_user_msg_tmr, set_sys_hebx_valid_user_msg_tmr>(   "DAWX Valid User Message Timer",  "1sec",    0,   9,   1,  0,  9,    sysHebxValidUserMsgTmr),
    timer<get_sys_door_open_tmr, set_sys_door_open_tmr>(                       "Door Open Timer",                "100msec", 5,   99,  2,  0,  99,   sysDoorOpenTmr),
    timer<get_sys_door_box_ring_tmr, set_sys_door_box_ring_tmr>(               "ICM Box Timer",                  "1sec",    0,   60,  2,  0,  60,   sysDoorBoxRingTmr),
    timer<get_sys_dial_tone_tmr, set_sys_dial_tone_tmr>(                       "ICM Dial Tone Timer",            "1sec",    1,   20,  2,  1,  20,   sysDialToneTmr),
    timer<get_sys_inter_digit_tmr, set_sys_inter_digit_tmr>(                   "Inter Digit Timer",              "1sec",    1,   20,  2,  1,  20,   sysInterDigitTmr),
    timer<get_sys_msg_tone_tmr, set_sys_msg_tone_tmr>(                         "MSG Wait Reminder Tone Timer",   "1min",    0,   60,  2,  0,  60,   sysMsgToneTmr),
    timer<get_sys_page_timeout_tmr, set_sys_page_timeout_tmr>(                 "Paging Timeout Timer",           "1sec",    0,   255, 3,  0,  kAny, sysPageTimeoutTmr),
    timer<get_sys_pause_tmr, set_sys_pause_tmr>(                               "Pause Timer",                    "1sec",    1,   9,   1,  1,  9,    sysPauseTmr),
    timer<get_sys_preset_cfw_tmr, set_sys_preset_cfw_tmr>(                     "Preset Call Forward Timer",      "1sec",    0,   99,  2,  0,  99,   sysPresetCfwTmr),
    timer<storedByte<sysSltDtmfRlsTmr>, set_sys_slt_dtmf_rls_tmr>(             "SLT DTMF Release Timer",         "1sec",    0,   20,  2,  0,  20,   sysSltDtmfRlsTmr),
    timer<get_sys_hook_switch_debounce_tmr, set_sys_hook_switch_debounce_tmr>( "SLT Hook Switch Bounce Timer",   "100msec", 1,   25,  2,  1,  25,   sysHookSwitchDebounceTmr),
    timer<get_sys_hook_switch_tmr, set_sys_hook_switch_tmr>(                   "SLT Maximum Hook Flash Timer",   "100msec", 1,   25,  2,  1,  25,   sysHookSwitchTmr),
    timer<get_sys_min_hook_flash_tmr, set_sys_min_hook_flash_tmr>(             "SLT Minimum Hook Flash Timer",   "10msec",  0,   250, 3,  0,  250,  sysMinHookFlashTmr),
    timer<get_sys_slt_ring_phase, set_sys_slt_ring_phase>(                     "SLT Ring Phase Timer",           "1sec",    2,   5,   1,  2,  5,    sysSltRingPhase),
    timer<get_sys_icm_call_auto_rls_tmr, set_sys_icm_call_auto_rls_tmr>(       "Station Auto Release Timer",     "1sec",    20,  300, 3,  0,  300,  sysIcmCallAutoRlsTmr),
    timer<get_sys_disconnect_unsup_conf_tmr, set_sys_disconnect_unsup_conf_tmr>("Unsupervised Conference Timer", "1min",    0,   99,  2,  0,  99,   sysDisconnectUnsupConfTmr),
    timer<get_sys_wakeup_fail_tmr, set_sys_wakeup_fail_tmr>(                   "Wake-Up Fail Ring Timer",        "1sec",    0,   99,  2,  0,  99,   sysWakeupFailTmr),
    timer<get_sys_warm_line_tmr, set_sys_warm_line_tmr>(                       "Warm Line Timer",                "1sec",    1,   20,  2,  1,  20,   sysWarmLineTmr),
    timer<get_sys_pp_wink_tmr, set_sys_pp_wink_tmr>(                           "Wink Timer",                     "10msec",  10,  200, 3,  10, 200,  sysPpWinkTmr),
    timer<get_sys_enblock_dgt_tmr, set_sys_enblock_dgt_tmr>(                   "Enblock Inter Digit Timer",      "1sec",    1,   20,  2,  1,  20,   sysEnblockDgtTmr),
    timer<get_sys_ccr_timeout_tmr, set_sys_ccr_timeout_tmr>(                   "CCR Time Out Timer",             "1sec",    0,   300, 3,  0,  300,  sysCcrTimeoutTmr),
    timer<get_sys_did_inter_dgt_tmr, set_sys_did_inter_dgt_tmr>(               "DID Inter Digit Timer",          "1sec",    1,   20,  2,  0,  20,   sysDidInterDgtTmr),
    timer<storedByte<sys3softAutoRlsTmr>, set_sys_3soft_auto_rls_tmr>(         "3Soft Auto Release Timer",       "1sec",    1,   30,  2,  1,  30,   sys3softAutoRlsTmr),
    timer<get_sys_vm_pause_tmr, set_sys_vm_pause_tmr>(                         "VM Pause Timer",                 "100msec", 1,   90,  2,  1,  90,   sysVmPauseTmr),
    timer<get_sys_transit_tmr, set_sys_transit_tmr>(                           "Transit Connect Timer",          "1sec",    1,   30,  2,  1,  30,   sysTransitTmr),
    timer<get_sys_dawx_msg_rewind_tmr, set_sys_dawx_msg_rewind_tmr>(           "DAWX MSG REWIND",                "1sec",    1,   99,  2,  1,  99,   sysDawxMsgRewindTmr),
    timer<storedByte<sysLcoConnectTmr>, set_sys_lco_connect_tmr>(              "LCO Connect Timer",              "1sec",    0,   20,  2,  0,  20,   sysLcoConnectTmr),
    timer<storedByte<sysLcoCptDetectTmr>, set_sys_lco_cpt_detect_tmr>(         "LCO CPT Detect Timer",           "1sec",    0,   20,  2,  0,  20,   sysLcoCptDetectTmr),
    timer<storedByte<sysNoAnsFwdToDawxTmr>, set_sys_no_ans_fwd_to_dawx_tmr>(   "FWD To DAWX Timer",              "1sec",    1,   60,  2,  1,  60,   sysNoAnsFwdToDawxTmr),
}};

// Screen rows count from 1 and arrays are indexed by row minus 1: row 37 is kTimers[36], "SLT
// Maximum Hook Flash Timer", and row 17 is kTimers[16], the "Reserved" row.
constexpr int kMaxHookFlashRow = 37;
// Row 17 lies before kFaxRowsAt, so inserting the FAX rows leaves it at index 16 in kOfficeTimers
// as well, which kOldKazuTimers relies on when it replaces it.
constexpr int kReservedRow = 17;

// The KAZU editions count the maximum hook flash in 10 ms.
constexpr SystemTimer kKazuMaxHookFlash =
    timer<get_sys_hook_switch_tmr, set_sys_hook_switch_tmr>(                   "SLT Maximum Hook Flash Timer",   "10msec",  1,   250, 3,  1,  250,  sysHookSwitchTmr);
// The older KAZU hotel edition still uses the reserved timer.
constexpr SystemTimer kCallRestrict =
    timer<get_sys_col_call_drop_tmr, set_sys_col_call_drop_tmr>(               "Call Restrict Timer",            "1min",    0,   0,   2,  0,  99,   sysColCallDropTmr);
// clang-format on

// The FAX CO call timer is kept in seconds and entered in whole minutes; a stored time outside
// 1..300 seconds shows nothing. An unchanged minute count keeps the stored seconds, so an
// untouched 90 s is not rewritten as 60.
int faxCoCallMinutes() {
    // Returning -1 puts the value below the FAX CO Call row's shownMin of 0, which is what leaves
    // its cell empty.
    const int seconds = get_sys_fax_co_call_tmr();
    // Integer division truncates: 90 s gives 1, 59 s gives 0, 300 s gives 5, while 0 s or 301 s
    // gives -1.
    return seconds >= 1 && seconds <= 300 ? seconds / 60 : -1;
}
// Compares against what the cell would show. With 90 s stored, entering 1 writes nothing and 90 s
// survives, while entering 2 writes 120. With a stored value outside 1..300 the getter answers -1,
// so any entered count differs and is written.
void setFaxCoCallMinutes(int minutes) {
    // The minute count is cut to its low byte and then scaled to seconds, so 5 is stored as 300.
    if (minutes != faxCoCallMinutes())
        set_sys_fax_co_call_tmr(static_cast<uint16_t>((minutes & 0xFF) * 60));
}

// The KAZU editions' FAX timers follow "DID Inter Digit Timer".
constexpr size_t kFaxRowsAt = 47;
// clang-format off
constexpr std::array<SystemTimer, 2> kFaxTimers{{
    timer<get_sys_fax_tone_detect_tmr, set_sys_fax_tone_detect_tmr>(           "FAX Tone Detect Timer",          "1sec",    1,   10,  2,  1,  10,   sysFaxToneDetectTmr),
    {"FAX CO Call Timer", "1min", 1, 5, 1, 0, 5, faxCoCallMinutes, setFaxCoCallMinutes, &sysFaxCoCallTmr},
}};
// clang-format on

static_assert(kTimers[kFaxRowsAt - 1].field == &sysDidInterDgtTmr);
// The Office list: every base row in order, with the two FAX rows placed between kTimers[46], "DID
// Inter Digit Timer", and kTimers[47], "3Soft Auto Release Timer", giving 56 rows.
constexpr auto kOfficeTimers = [] {
    std::array<SystemTimer, kTimers.size() + kFaxTimers.size()> rows{};
    // n is the next free slot; once the FAX rows are in it runs two ahead of i.
    size_t n = 0;
    for (size_t i = 0; i < kTimers.size(); ++i) {
        // The test runs before the base row is copied, so the FAX rows come ahead of kTimers[47]
        // rather than after it.
        if (i == kFaxRowsAt)
            for (const SystemTimer& fax : kFaxTimers)
                rows[n++] = fax;
        rows[n++] = kTimers[i];
    }
    // Index 36 lies before the insertion, so this replaces the 100 ms row with range 1..25 by the
    // 10 ms row with range 1..250; name, accessors and field stay the same.
    rows[kMaxHookFlashRow - 1] = kKazuMaxHookFlash;
    return rows;
}();

// The office rows without the last, "FWD To DAWX Timer".
static_assert(kOfficeTimers.back().field == &sysNoAnsFwdToDawxTmr);
// The OKAZU list: the first 55 Office rows, dropping "FWD To DAWX Timer" as the static_assert
// checks. Row 17 becomes "Call Restrict Timer", which uses the same accessors and field as
// "Reserved" but in 1-minute units.
constexpr auto kOldKazuTimers = [] {
    std::array<SystemTimer, kOfficeTimers.size() - 1> rows{};
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = kOfficeTimers[i];
    rows[kReservedRow - 1] = kCallRestrict;
    return rows;
}();

} // namespace

// Each case returns a view of a static constexpr array. Every edition other than Office and OKAZU
// gets the 54 base rows.
std::span<const SystemTimer> SystemTimerTable(Edition edition) {
    switch (edition) {
    case Edition::Office:
        return kOfficeTimers;
    case Edition::OKAZU:
        return kOldKazuTimers;
    default:
        return kTimers;
    }
}
