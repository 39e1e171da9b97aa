#include "screens/groups_routing/U05_01.h"

#include "dbimage/boardTables.h"
#include "dbimage/buildProfile.h"
#include "dbimage/dbFile.h"
#include "dbimage/dbReporter.h"
#include "dbimage/digitCodec.h"
#include "dbimage/netDssCode.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "dbimage/validators.h"
#include "dbimage/valueLists.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "shell/imageLists.h"
#include "shell/messageLog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string>

namespace {

const QString kPgm190 = QStringLiteral("(PGM190)");
constexpr int kMusicList = 13;
constexpr EditionSet kGroupNewerForms = kAllEditions & ~kOlderKazu;

// Type texts in code order; the older KAZU edition has no NET VM groups.
const char* const kTypeTexts[] = {"N/A",  "Circular",   "Terminal", "UCD",
                                  "Ring", "Voice Mail", "Pick-Up",  "NET VM"};

bool olderKazuGroups() { return activeEdition() == Edition::OKAZU; }
int typeCount() { return olderKazuGroups() ? 7 : 8; }

// The stored type byte as the screen treats it: anything it does not know is N/A.
int storedType(int group) {
    const int type = get_grp_hunt_type(group);
    return type < typeCount() ? type : kGrpNone;
}

// The code of a type text; -1 for a text that names no type.
int typeOfText(const QString& text) {
    for (int t = 0; t < typeCount(); ++t)
        if (text == QLatin1String(kTypeTexts[t])) return t;
    return -1;
}

QString pickupText(int group, int type) {
    switch (type) {
    case kGrpCircular:
    case kGrpTerminal:
    case kGrpUcd:
    case kGrpRing:
    case kGrpVoiceMail:
        return get_grp_cir_term_pickup(group) ? QStringLiteral("ON") : QStringLiteral("OFF");
    case kGrpPickup:
        return QStringLiteral("ON");
    default:
        return QStringLiteral("OFF");
    }
}

// The group a typed number names, looked up strictly; 0 when none.
int groupOfNumber(const QString& text) {
    if (text.isEmpty() || text.size() > 4) return 0;
    int group = -1;
    return FindGroupByPilot(text_to_number_code(text.toStdString()), &group) ? group : 0;
}

// The port a typed number names: 0 for an empty text, -1 when it names no station.
int portOfTyped(const QString& text) {
    if (text.isEmpty()) return 0;
    const int port = StationPortOf(text);
    return port ? port : -1;
}

// A port's station number; empty when the port has none.
QString groupStationText(int port) {
    const uint16_t code = get_stn_logical_no(port);
    return code == 0xFFFF ? QString() : NumberCellText(code);
}
QString groupPilotText(int group) { return NumberCellText(GetGroupPilotNumber(group)); }
// The number a group's row of the list shows.
QString listedNumber(int group) {
    return QString::fromStdString(number_code_to_text(GetGroupPilotNumberRaw(group)));
}

// System speed bins of the destination box and the codes they take.
const PerEdition<int> kFirstBin{{200, 200, 200, 2000, 200}};
const PerEdition<int> kLastBin{{799, 799, 299, 2499, 299}};
// The office edition stores the bin itself.
int binOffset() {
    return activeEdition() == Edition::Office ? 0 : NO_OF_STNS() + NO_OF_STN_GRP() - 129;
}
// Members a row range may add: none for the older KAZU edition, which adds any range.
const PerEdition<int> kRangeLimit{{32, 32, 32, 26, 0}};
const PerEdition<const char*> kSmdiLabel{{"1-13", "1-13", "1-11", "", ""}};

// Member captions: number, "(priority)" in a UCD group, then ":[Q]", ":[A]" or ":[D]". A mark
// that is missing counts as standing at position 0.
QString beforeMark(const QString& caption, QChar mark) {
    const qsizetype at = caption.indexOf(mark);
    return caption.left(at < 0 ? 0 : at);
}
QString MemberNumberOfCaption(const QString& caption) { return beforeMark(caption, u':'); }
QString UcdMemberNumberOfCaption(const QString& caption) { return beforeMark(caption, u'('); }
QString memberCaptionBetween(const QString& caption, QChar open, QChar close) {
    const qsizetype from = caption.indexOf(open);
    const qsizetype to = caption.indexOf(close, from < 0 ? 0 : from);
    if (from < 0 || to < 0) return {};
    return caption.mid(from + 1, to - from - 1);
}
QString MemberStatusOfCaption(const QString& caption) {
    return memberCaptionBetween(caption, u'[', u']');
}
QString UcdPriorityOfCaption(const QString& caption) {
    return memberCaptionBetween(caption, u'(', u')');
}
// The number of a member row: a row listed while its group was UCD, or a NET VM member, carries a
// priority after it, whatever type the group has now.
QString memberNumberOfRow(const QString& caption) {
    return caption.contains(u'(') ? UcdMemberNumberOfCaption(caption)
                                  : MemberNumberOfCaption(caption);
}

// Hand-written fields, in their place in the tab tables.
enum GroupSpecial {
    Annc1Loc = 1,
    Annc2Loc,
    Overflow,
    Music,
    AltDest,
    Supervisor,
    Name,
    QueueTone,
    PutMail,
    GetMail,
    SmdiPort,
};

// An announce location with its auto-drop flag, which is set only for a location other than 0.
struct LocationField {
    const char* edit;
    const char* drop;
    uint8_t (*get)(int);
    bool (*set)(int, uint8_t);
    uint8_t (*getDrop)(int);
    bool (*setDrop)(int, uint8_t);
    const char* error;
};
// clang-format off
const LocationField kLocations[] = {
    {"Edit_termGrpAnnc1Loc", "CheckBox_termGrpDAWX1LocAutoDropBit", get_grp_cir_term_annc1_loc, set_grp_cir_term_annc1_loc,
     get_grp_cir_term_annc1_auto_drop, set_grp_cir_term_annc1_auto_drop, "Circular / Terminal : DAWX Announce 1 Location range error"},
    {"Edit_termGrpAnnc2Loc", "CheckBox_termGrpDAWX2LocAutoDropBit", get_grp_cir_term_annc2_loc, set_grp_cir_term_annc2_loc,
     get_grp_cir_term_annc2_auto_drop, set_grp_cir_term_annc2_auto_drop, "Circular / Terminal : DAWX Announce 2 Location range error"},
    {"Edit_ucdGrpAnnc1Loc", "CheckBox_UCDGrpDAWX1LocAutoDropBit", get_grp_ucd_annc1_loc, set_grp_ucd_annc1_loc,
     get_grp_ucd_annc1_auto_drop, set_grp_ucd_annc1_auto_drop, "UCD : DAWX Announce 1 Location range error"},
    {"Edit_ucdGrpAnnc2Loc", "CheckBox_UCDGrpDAWX2LocAutoDropBit", get_grp_ucd_annc2_loc, set_grp_ucd_annc2_loc,
     get_grp_ucd_annc2_auto_drop, set_grp_ucd_annc2_auto_drop, "UCD : DAWX Announce 2 Location range error"},
};

// The overflow destination of a tab: its box, its fields and its four messages.
struct DestinationField {
    const char* drop; // the box's "#" check box names the row
    int box;
    uint16_t (*get)(int);
    bool (*set)(int, uint16_t);
    uint8_t (*getDrop)(int);
    bool (*setDrop)(int, uint8_t);
    const char* errors[4];
};
const DestinationField kGroupOverflowDestinations[] = {
    {"CheckBox_termGrpOverflowAutoDropBit", 0, get_grp_cir_term_overflow_dest, set_grp_cir_term_overflow_dest,
     get_grp_cir_term_overflow_auto_drop, set_grp_cir_term_overflow_auto_drop,
     {"Circular / Terminal : Overflow Destination Station error", "Circular/Terminal : Overflow Destination Station Group error",
      "Circular/Terminal : DAWX range error", "Circular/Terminal : Overflow Destination SYS SPD range error"}},
    {"CheckBox_UCDGrpOverflowAutoDropBit", 1, get_grp_ucd_overflow_dest, set_grp_ucd_overflow_dest,
     get_grp_ucd_overflow_auto_drop, set_grp_ucd_overflow_auto_drop,
     {"UCD : Overflow Destination Station error", "UCD : Overflow Destination Station Group error",
      "UCD : DAWX range error", "UCD : Overflow Destination SYS SPD range error"}},
    {"CheckBox_RingGrpOverflowAutoDropBit", 2, get_grp_ring_overflow_dest, set_grp_ring_overflow_dest,
     get_grp_ring_overflow_auto_drop, set_grp_ring_overflow_auto_drop,
     {"Ring : Overflow Destination Station error", "Ring : Overflow Destination Station Group error",
      "Ring : DAWX range error", "Ring : Overflow Destination SYS SPD range error"}},
    {"CheckBox_VMGrpOverflowAutoDropBit", 3, get_grp_vm_overflow_dest, set_grp_vm_overflow_dest,
     get_grp_vm_overflow_auto_drop, set_grp_vm_overflow_auto_drop,
     {"Voice Mail : Overflow Destination Station error", "Voice Mail : Overflow Destination Station Group error",
      "Voice Mail : DAWX range error", "Voice Mail : Overflow Destination SYS SPD range error"}},
};

// Station-valued fields: alternate destinations (a station or a group) and supervisors.
struct StationField {
    const char* edit;
    uint16_t (*get)(int);
    bool (*set)(int, uint16_t);
    const char* typeError;  // supervisors only
    const char* rangeError; // a supervisor no station has; an alternate neither station nor group
};
const StationField kStationFields[] = {
    {"Edit_termGrpAltDest", get_grp_cir_term_alt_dest, set_grp_cir_term_alt_dest, nullptr, "Circular / Terminal : Alternate destination error"},
    {"Edit_ucdGrpAltDest", get_grp_ucd_alt_dest, set_grp_ucd_alt_dest, nullptr, "UCD : Alternate destination error"},
    {"Edit_ucdGrpSupervisor", get_grp_ucd_supervisor, set_grp_ucd_supervisor, "UCD : Supervisor Station Type error", "UCD : Supervisor Station range error"},
    {"Edit_ringGrpSupervisor", get_grp_ring_supervisor, set_grp_ring_supervisor, "Ring : Supervisor Station Type error", "Ring : Supervisor Station range error"},
};

struct MusicField {
    const char* combo;
    uint8_t (*get)(int);
    bool (*set)(int, uint8_t);
};
const MusicField kMusicFields[] = {
    {"ComboBox_termGrpMusicSrc", get_grp_cir_term_music_src, set_grp_cir_term_music_src},
    {"ComboBox_ucdGrpMusicSrc", get_grp_ucd_music_src, set_grp_ucd_music_src},
    {"ComboBox_ringGrpMusicSrc", get_grp_ring_music_src, set_grp_ring_music_src},
};

struct NameField {
    const char* edit;
    std::string (*get)(int);
    bool (*set)(int, const std::string&);
};
const NameField kNameFields[] = {
    {"Edit_termGrpName", get_grp_cir_term_name, set_grp_cir_term_name},
    {"Edit_ucdGrpName", get_grp_ucd_name, set_grp_ucd_name},
    {"Edit_ringGrpName", get_grp_ring_name, set_grp_ring_name},
};
// clang-format on

template <class T, size_t N> const T* findField(const T (&table)[N], const char* control) {
    for (const T& row : table)
        if (std::string_view(row.edit) == control) return &row;
    return nullptr;
}
const DestinationField* destinationOf(const char* control) {
    for (const DestinationField& row : kGroupOverflowDestinations)
        if (std::string_view(row.drop) == control) return &row;
    return nullptr;
}
const MusicField* musicOf(const char* control) {
    for (const MusicField& row : kMusicFields)
        if (std::string_view(row.combo) == control) return &row;
    return nullptr;
}

// What a destination box shows for a stored code: the radio button checked (-1 for none), its
// edit's text, and the "#" box for a DAWX message or no destination (it keeps its state for the
// others).
struct BoxView {
    int radio = -1;
    QString text;
    std::optional<bool> drop;
};
BoxView overflowView(const DestinationField& f, int g) {
    const int n = NO_OF_STNS();
    const int groups = NO_OF_STN_GRP();
    const int d = f.get(g);
    if (d >= 1 && d <= n) return {0, groupStationText(d), {}};
    if (d > n && d <= n + groups) return {1, groupPilotText(d - n), {}};
    if (d >= kFirstBin() + binOffset() && d <= kLastBin() + binOffset())
        return {3, QString::number(d - binOffset()), {}};
    const bool drop = f.getDrop(g) != 0;
    if (d != 0 && d != 0xFFFF) return {2, QString::number(d - (n + groups)), drop};
    return {-1, {}, drop};
}
// What Update reads from a box: the radio button that decides, its edit's text, and the "#" box
// for a DAWX message.
QString boxState(int radio, const QString& text, bool drop) {
    QString state = QString::number(radio) + u'|' + text;
    if (radio == 2) state += drop ? QStringLiteral("|#") : QStringLiteral("|");
    return state;
}

// The text of a station field: an alternate destination names a station or a group, a
// supervisor a station only.
QString stationFieldText(const StationField& f, int g) {
    const int n = NO_OF_STNS();
    const int d = f.get(g);
    if (d >= 1 && d <= n) return groupStationText(d);
    if (!f.typeError && d > n && d <= n + NO_OF_STN_GRP()) return groupPilotText(d - n);
    return {};
}

QString groupNameText(const NameField& f, int g) {
    return QString::fromLatin1(f.get(g).substr(0, 12));
}

// The text a member row shows for a port: its station number; "...." and the like for none.
QString memberText(int port) {
    return QString::fromStdString(number_code_to_text(get_stn_logical_no(port)));
}

// The members a group's list loads, in member order, each number once (the first member showing
// it): the number, the port it was loaded from and, in a UCD group, the priority; a NET VM group's
// one member with the priority 0.
struct LoadedMember {
    QString number;
    QString priority;
    int port = 0; // 0 for the NET VM member
};
std::vector<LoadedMember> loadedMembers(int group, int type) {
    std::vector<LoadedMember> members;
    if (type == kGrpNetVm) {
        const uint16_t member = get_grp_member(group, 0);
        if (member == 0xFFFF) return members;
        const QString text = QString::fromStdString(NetDssCodeText(member));
        if (!text.isEmpty()) members.push_back({text, QStringLiteral("0")});
        return members;
    }
    for (int i = 0; i < groupMemberCount(); ++i) {
        const int port = get_grp_member(group, i);
        const QString number = memberText(port);
        if (number.startsWith(u'.')) continue;
        const auto listed = [&number](const LoadedMember& m) { return m.number == number; };
        if (std::any_of(members.begin(), members.end(), listed)) continue;
        members.push_back(
            {number,
             type == kGrpUcd ? QString::number(get_grp_ucd_grp_priority(group, i)) : QString(),
             port});
    }
    return members;
}

// What a member row stores, as Update compares a list with the members stored now: its port (a
// NET VM member its number) and, in a UCD group, its priority: "p5", "p5(3)". A row whose number
// names no station stores nothing a member could hold.
QString memberIdentity(bool netVm, const QString& number, int port, const QString& priority) {
    QString identity = netVm ? number : port ? QStringLiteral("p%1").arg(port) : u'?' + number;
    if (!priority.isNull()) identity += u'(' + priority + u')';
    return identity;
}
QString storedMembersText(int group) {
    QStringList identities;
    const int type = storedType(group);
    for (const LoadedMember& m : loadedMembers(group, type))
        identities << memberIdentity(type == kGrpNetVm, m.number, m.port,
                                     type == kGrpUcd ? m.priority : QString());
    return identities.join(u'\n');
}

// A flag shown by a check box.
template <auto Get, auto Set> constexpr FieldBinding groupFlagField(const char* control) {
    return bindField<Get, Set>(control, 0, 1, "");
}
// A number edit: an empty edit leaves its field as it is.
template <auto Get, auto Set>
FieldBinding groupNumberField(const char* control, int min, int max, const char* error) {
    return bindField<Get, Set>(control, min, max, error).keptWhenEmpty();
}

int wrapUpMin() { return olderKazuGroups() ? 2 : 1; }

// The tab rows of each type, in the order Update writes them.
std::vector<FieldBinding> circularRows() {
    // clang-format off
    return {
        groupNumberField<get_grp_cir_term_annc1_que_tmr, set_grp_cir_term_annc1_que_tmr>("Edit_termGrpAnnc1QueTmr", 0, 0xFFFF, "Circular / Terminal : DAWX Announce 1 Timer range error"),
        groupNumberField<get_grp_cir_term_annc2_que_tmr, set_grp_cir_term_annc2_que_tmr>("Edit_termGrpAnnc2QueTmr", 0, 0xFFFF, "Circular / Terminal : DAWX Announce 2 Timer range error"),
        specialField("Edit_termGrpAnnc1Loc", Annc1Loc),
        specialField("Edit_termGrpAnnc2Loc", Annc2Loc),
        groupFlagField<get_grp_cir_term_rpt_annc2, set_grp_cir_term_rpt_annc2>("CheckBox_termGrpRptAnnc2Bit"),
        groupNumberField<get_grp_cir_term_que_rpt_annc2_tmr, set_grp_cir_term_que_rpt_annc2_tmr>("Edit_termGrpQueRptAnnc2Tmr", 0, 0xFFFF, "Circular / Terminal : DAWX Announce 2 Repeat Timer range error"),
        specialField("CheckBox_termGrpOverflowAutoDropBit", Overflow),
        groupNumberField<get_grp_cir_term_overflow_tmr, set_grp_cir_term_overflow_tmr>("Edit_termGrpOverflowTmr", 0, 600, "Circular / Terminal : Overflow Timer range error"),
        groupNumberField<get_grp_cir_term_wrap_up_tmr, set_grp_cir_term_wrap_up_tmr>("Edit_termGrpWrapUpTmr", wrapUpMin(), 999, "Circular / Terminal : wrap-up Timer range error"),
        groupNumberField<get_grp_cir_term_no_ans_tmr, set_grp_cir_term_no_ans_tmr>("Edit_termGrpNoAnsTmr", 0, 99, "Circular / Terminal : No Answer Timer range error"),
        groupFlagField<get_grp_cir_term_pilot_hunt, set_grp_cir_term_pilot_hunt>("CheckBox_termGrpPilotHuntBit"),
        groupFlagField<get_grp_cir_term_reroute_no_member, set_grp_cir_term_reroute_no_member>("CheckBox_termGrpRerouteNoMemberBit"),
        specialField("ComboBox_termGrpMusicSrc", Music),
        specialField("Edit_termGrpAltDest", AltDest),
        groupNumberField<get_grp_cir_term_max_que_call_cnt, set_grp_cir_term_max_que_call_cnt>("Edit_termGrpMaxQueCallCnt", 0, 99, "Circular / Terminal : Max Queued Call Count range error"),
        groupFlagField<get_grp_cir_term_member_fwd, set_grp_cir_term_member_fwd>("chb_TermMember_forward"),
        groupFlagField<get_grp_cir_term_q_count_display, set_grp_cir_term_q_count_display>("chb_Term_QCount_Display"),
        specialField("Edit_termGrpName", Name).only(kGroupNewerForms),
    };
}

std::vector<FieldBinding> ucdRows() {
    return {
        groupNumberField<get_grp_ucd_annc1_que_tmr, set_grp_ucd_annc1_que_tmr>("Edit_ucdGrpAnnc1QueTmr", 0, 0xFFFF, "UCD : DAWX Announce 1 Timer range error"),
        groupNumberField<get_grp_ucd_annc2_que_tmr, set_grp_ucd_annc2_que_tmr>("Edit_ucdGrpAnnc2QueTmr", 0, 0xFFFF, "UCD : DAWX Announce 2 Timer range error"),
        specialField("Edit_ucdGrpAnnc1Loc", Annc1Loc),
        specialField("Edit_ucdGrpAnnc2Loc", Annc2Loc),
        groupFlagField<get_grp_ucd_rpt_annc2, set_grp_ucd_rpt_annc2>("CheckBox_ucdGrpRptAnnc2Bit"),
        groupNumberField<get_grp_ucd_que_rpt_annc2_tmr, set_grp_ucd_que_rpt_annc2_tmr>("Edit_ucdGrpQueRptAnnc2Tmr", 0, 0xFFFF, "UCD : DAWX Announce 2 Repeat Timer range error"),
        specialField("CheckBox_UCDGrpOverflowAutoDropBit", Overflow),
        groupNumberField<get_grp_ucd_overflow_tmr, set_grp_ucd_overflow_tmr>("Edit_ucdGrpOverflowTmr", 0, 600, "UCD : Overflow Timer range error"),
        groupNumberField<get_grp_ucd_wrap_up_tmr, set_grp_ucd_wrap_up_tmr>("Edit_ucdGrpWrapUpTmr", wrapUpMin(), 999, "UCD : wrap-up Timer range error"),
        groupFlagField<get_grp_ucd_reroute_no_member, set_grp_ucd_reroute_no_member>("CheckBox_ucdGrpRerouteNoMemberBit"),
        specialField("ComboBox_ucdGrpMusicSrc", Music),
        groupFlagField<get_grp_ucd_acd_warning_tone, set_grp_ucd_acd_warning_tone>("CheckBox_ucdGrpAcdWarningBit"),
        specialField("Edit_ucdGrpAltDest", AltDest),
        groupNumberField<get_grp_ucd_super_tmr, set_grp_ucd_super_tmr>("Edit_ucdGrpSuperTmr", 0, 999, "UCD : Supervisor Timer range error"),
        groupNumberField<get_grp_ucd_super_call_cnt, set_grp_ucd_super_call_cnt>("Edit_ucdGrpSuperCallCnt", 0, 99, "UCD : Supervisor Call Count range error"),
        groupFlagField<get_grp_ucd_acd_queued_call, set_grp_ucd_acd_queued_call>("CheckBox_ucdGrpAcdQueuedCallBit"),
        groupNumberField<get_grp_ucd_max_que_call_cnt, set_grp_ucd_max_que_call_cnt>("Edit_ucdGrpMaxQueCallCnt", 0, 99, "UCD : Max Queued Call Count range error"),
        specialField("Edit_ucdGrpSupervisor", Supervisor),
        groupFlagField<get_grp_ucd_member_fwd, set_grp_ucd_member_fwd>("chb_UCDMember_forward"),
        groupNumberField<get_grp_ucd_dnd_ring_tmr, set_grp_ucd_dnd_ring_tmr>("Edit_ucdGrpDNDRingTimer", 0, 999, "UCD : DND Ring Timer range error"),
        specialField("CP_chb_QueueTone", QueueTone).only(kGroupNewerForms),
        specialField("Edit_ucdGrpName", Name).only(kGroupNewerForms),
    };
}

std::vector<FieldBinding> ringRows() {
    return {
        groupNumberField<get_grp_ring_annc1_que_tmr, set_grp_ring_annc1_que_tmr>("Edit_ringGrpAnnc1QueTmr", 0, 0xFFFF, "Ring : DAWX Announce 1 Timer range error"),
        groupNumberField<get_grp_ring_annc2_que_tmr, set_grp_ring_annc2_que_tmr>("Edit_ringGrpAnnc2QueTmr", 0, 0xFFFF, "Ring : DAWX Announce 2 Timer range error"),
        groupNumberField<get_grp_ring_annc1_loc, set_grp_ring_annc1_loc>("Edit_ringGrpAnnc1Loc", 0, 70, "Ring : DAWX Announce 1 Location range error"),
        groupNumberField<get_grp_ring_annc2_loc, set_grp_ring_annc2_loc>("Edit_ringGrpAnnc2Loc", 0, 70, "Ring : DAWX Announce 2 Location range error"),
        // Written whatever the locations hold.
        groupFlagField<get_grp_ring_annc1_auto_drop, set_grp_ring_annc1_auto_drop>("CheckBox_ringGrpDAWX1LocAutoDropBit"),
        groupFlagField<get_grp_ring_annc2_auto_drop, set_grp_ring_annc2_auto_drop>("CheckBox_ringGrpDAWX2LocAutoDropBit"),
        groupFlagField<get_grp_ring_rpt_annc2, set_grp_ring_rpt_annc2>("CheckBox_ringGrpRptAnnc2Bit"),
        groupNumberField<get_grp_ring_que_rpt_annc2_tmr, set_grp_ring_que_rpt_annc2_tmr>("Edit_ringGrpQueRptAnnc2Tmr", 0, 0xFFFF, "Ring : DAWX Announce 2 Repeat Timer range error"),
        specialField("CheckBox_RingGrpOverflowAutoDropBit", Overflow),
        groupNumberField<get_grp_ring_overflow_tmr, set_grp_ring_overflow_tmr>("Edit_ringGrpOverflowTmr", 0, 600, "Ring : Overflow Timer range error"),
        groupNumberField<get_grp_ring_wrap_up_tmr, set_grp_ring_wrap_up_tmr>("Edit_ringGrpWrapUpTmr", wrapUpMin(), 999, "Ring : Overflow wrap-up Timer range error"),
        groupNumberField<get_grp_ring_max_que_call_cnt, set_grp_ring_max_que_call_cnt>("Edit_ringGrpMaxQueCallCnt", 0, 99, "Ring : Max Queued Call Count range error"),
        specialField("ComboBox_ringGrpMusicSrc", Music),
        specialField("Edit_ringGrpSupervisor", Supervisor),
        groupFlagField<get_grp_ring_member_fwd, set_grp_ring_member_fwd>("chb_RingMember_forward"),
        groupFlagField<get_grp_ring_q_count_display, set_grp_ring_q_count_display>("chb_Ring_QCount_Display"),
        specialField("Edit_ringGrpName", Name).only(kGroupNewerForms),
    };
}

std::vector<FieldBinding> voiceMailRows() {
    return {
        groupNumberField<get_grp_vm_wrap_up_tmr, set_grp_vm_wrap_up_tmr>("Edit_vmGrpWrapUpTmr", wrapUpMin(), 999, "Voice Mail : Wrap-up Timer range error"),
        specialField("ComboBox_vmGrpPutVoiceMail", PutMail, "Voice Mail : Put Mail Index range error"),
        specialField("ComboBox_vmGrpGetVoiceMail", GetMail, "Voice Mail : Get Mail Index range error"),
        bindField<get_grp_vm_follow_hunt_type, set_grp_vm_follow_hunt_type>("ComboBox_vmGrpFollowHuntTypeBit", 0, 1, ""),
        specialField("Edit_vmGrpSMDIPort", SmdiPort, "Voice Mail : SMDI Port range error"),
        groupNumberField<get_grp_vm_overflow_tmr, set_grp_vm_overflow_tmr>("Edit_vmGrpOverflowTmr", 0, 600, "Voice Mail : Overflow Timer range error"),
        specialField("CheckBox_VMGrpOverflowAutoDropBit", Overflow),
    };
}

std::vector<FieldBinding> pickupRows() {
    return {
        groupFlagField<get_grp_pickup_auto_pickup, set_grp_pickup_auto_pickup>("CheckBox_pickupGrpAutoPickupBit"),
        groupFlagField<get_grp_pickup_all_member_ring, set_grp_pickup_all_member_ring>("CheckBox_pickupGrpAllMemberRingBit"),
    };
    // clang-format on
}

} // namespace

TF05_01::TF05_01()
    : ProgrammingScreen({.formName = QStringLiteral("F05_01"),
                         .caption = QStringLiteral("Station Group Data"),
                         .pgmText = QStringLiteral("(PGM191)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(726, olderKazuGroups() ? 513 : 530),
                         .helpButton = true,
                         .logsOwnQuery = true,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .updateName = QStringLiteral("UpdateBtn"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    if (auto* help = component<ToolButton>(QStringLiteral("HelpBtn"))) {
        help->setObjectName(QStringLiteral("ToolButton3"));
        help->setVisible(false);
    }
    updateButton()->onClick([this] { UpdateBtnClick(); });

    auto* columns = new QHBoxLayout;
    body()->addLayout(columns, 1);

    auto* left = new QVBoxLayout;
    columns->addLayout(left);
    addTitlePanel(left, QStringLiteral("Panel2"), QStringLiteral("Station Group (PGM190)"));
    m_groups = add<ListView>(left, QStringLiteral("ListView2"));
    m_groups->setImages(&ImageList5());
    m_groups->addColumn(QStringLiteral("  Grp"), 60);
    m_groups->addColumn(QStringLiteral("Type"), 70);
    m_groups->addColumn(QStringLiteral("Pickup"), 45);
    m_groups->setFixedWidth(190);
    m_groups->onChoose([this] { ListView2Click(); });

    auto* right = new QVBoxLayout;
    columns->addLayout(right, 1);
    addTitlePanel(right, QStringLiteral("Panel5"),
                  QStringLiteral("Station Group Attributes (PGM191)"));
    auto* head = new QGridLayout;
    right->addLayout(head);
    m_type = add<ComboBox>(nullptr, QStringLiteral("ComboBox_GrpType"));
    head->addWidget(addFieldRow(nullptr, QStringLiteral("Panel_GrpType"),
                                QStringLiteral("  Group Type"), {m_type}),
                    0, 0);
    auto* typeUpdate =
        add<Button>(nullptr, QStringLiteral("Button3"), QStringLiteral("Type Update"));
    typeUpdate->onClick([this] { Button3Click(); });
    head->addWidget(typeUpdate, 0, 1);
    m_pickup = add<CheckBox>(nullptr, QStringLiteral("CheckBox_PickupBit"));
    head->addWidget(addFieldRow(nullptr, QStringLiteral("Panel_PickupBit"),
                                QStringLiteral("  Pick-up Attribute"), {m_pickup}),
                    1, 0);
    m_type->onChange([this] { fitPickup(); });
    m_groupNumber = add<Edit>(nullptr, QStringLiteral("Edit_GrpNumber"));
    m_groupNumber->onChange([this] { Edit_GrpNumberChange(); });
    head->addWidget(addFieldRow(nullptr, QStringLiteral("Panel_GrpNumber"),
                                QStringLiteral("  Group Number"), {m_groupNumber}),
                    1, 1);

    m_pages = add<PageControl>(right, QStringLiteral("PageControl1"));
    buildTabs();

    auto* memberTitle =
        addTitlePanel(right, QStringLiteral("Panel7"), QStringLiteral("Group Station"));
    auto* titleRow = new QHBoxLayout(memberTitle);
    titleRow->setContentsMargins(100, 0, 2, 0);
    titleRow->addWidget(
        new Label(memberTitle, QStringLiteral("Label85"), QStringLiteral("Group Number :")));
    m_groupNumLabel = new Label(memberTitle, QStringLiteral("Label_GrpNum"));
    titleRow->addWidget(m_groupNumLabel);
    titleRow->addStretch(1);
    buildMemberArea(right);

    m_type->clearItems();
    for (int t = 0; t < typeCount(); ++t)
        m_type->addItem(QString::fromLatin1(kTypeTexts[t]));
    for (const MusicField& music : kMusicFields) {
        auto* combo = component<ComboBox>(QString::fromLatin1(music.combo));
        combo->clearItems();
        for (const ValueListRow& row : ValueList(kMusicList))
            if (!row.label.empty())
                combo->addItem(QString::fromLatin1(row.label.data(), qsizetype(row.label.size())));
    }
    fitDropBoxes();
    showNoGroup();
    keepUntouchedFields();
}

// The pick-up box is written for the types 1 to 5 only: for the others it takes no input.
void TF05_01::fitPickup() {
    const int type = typeOfText(m_type->text());
    m_pickup->setEnabled(type >= kGrpCircular && type <= kGrpVoiceMail);
}

// A location's "#" is stored only with a location other than 0: it takes input only while its
// edit shows one.
void TF05_01::fitDropBoxes() {
    for (const LocationField& f : kLocations) {
        auto* location = component<Edit>(QString::fromLatin1(f.edit));
        auto* drop = component<CheckBox>(QString::fromLatin1(f.drop));
        const auto fit = [location, drop] {
            drop->setEnabled(DecimalValue(location->text()).value_or(0) != 0);
        };
        location->onChange(fit);
        fit();
    }
}

// A box's edits take input while their radio button is checked, its "#" while "DAWX" is: Update
// reads nothing else.
void TF05_01::fitBox(const DestinationBox& box) {
    for (size_t i = 0; i < box.radio.size(); ++i)
        box.edit[i]->setEnabled(box.radio[i]->checked());
    box.drop->setEnabled(box.radio[2]->checked());
}

// The fields Update leaves as stored while they show what the group the number names stores now.
void TF05_01::keepUntouchedFields() {
    for (const DestinationField& f : kGroupOverflowDestinations)
        keepUntouched(m_boxes[size_t(f.box)].drop, [this, &f] {
            const int g = editedGroup(m_groupNumber->text());
            const BoxView view = g ? overflowView(f, g) : BoxView{};
            return boxState(view.radio, view.text, view.drop.value_or(false));
        });
    for (const StationField& f : kStationFields)
        keepUntouched(component<Edit>(QString::fromLatin1(f.edit)), [this, &f] {
            const int g = editedGroup(m_groupNumber->text());
            return g ? stationFieldText(f, g) : QString();
        });
    for (const NameField& f : kNameFields)
        keepUntouched(component<Edit>(QString::fromLatin1(f.edit)), [this, &f] {
            const int g = editedGroup(m_groupNumber->text());
            return g ? groupNameText(f, g) : QString();
        });
    keepUntouched(m_members, [this] {
        const int g = editedGroup(m_groupNumber->text());
        return g ? storedMembersText(g) : QString();
    });
}

void TF05_01::fillFixed() {
    // Files of version 3.7 and later keep the UCD queue tone.
    if (auto* tone = component<CheckBox>(QStringLiteral("CP_chb_QueueTone")))
        tone->setVisible(!olderKazuGroups() && dbSession().DbVersion > 36);
}

void TF05_01::buildTabs() {
    m_rows[kGrpCircular] = circularRows();
    m_rows[kGrpTerminal] = m_rows[kGrpCircular];
    m_rows[kGrpUcd] = ucdRows();
    m_rows[kGrpRing] = ringRows();
    m_rows[kGrpVoiceMail] = voiceMailRows();
    m_rows[kGrpPickup] = pickupRows();

    struct Tab {
        QGridLayout* grid;
        int next = 0;
    };
    // One field per row: a caption never runs under its controls.
    auto place = [](Tab& tab, QWidget* w) { tab.grid->addWidget(w, tab.next++, 0); };
    auto page = [this](const char* name, const char* caption) {
        TabSheet* sheet = m_pages->addPage(QString::fromLatin1(name), QString::fromLatin1(caption));
        // The rows keep their height; the page scrolls.
        auto* outer = new QVBoxLayout(sheet);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* scroll = new QScrollArea(sheet);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* content = new QWidget(scroll);
        scroll->setWidget(content);
        outer->addWidget(scroll);
        auto* grid = new QGridLayout(content);
        grid->setContentsMargins(2, 2, 2, 2);
        grid->setSpacing(1);
        return Tab{grid};
    };
    auto numberRow = [&](Tab& tab, const char* name, const char* caption, int length,
                         const char* range) {
        auto* edit = add<Edit>(nullptr, QString::fromLatin1(name));
        edit->setMaxLength(length);
        edit->setFixedWidth(44);
        auto* label = add<Label>(nullptr, QStringLiteral("Label_") + QString::fromLatin1(name),
                                 QString::fromLatin1(range));
        place(tab, addFieldRow(nullptr, QStringLiteral("Panel_") + QString::fromLatin1(name),
                               QStringLiteral("  ") + QString::fromLatin1(caption), {edit, label}));
        return edit;
    };
    auto locationRow = [&](Tab& tab, const char* name, const char* drop, const char* caption) {
        auto* edit = add<Edit>(nullptr, QString::fromLatin1(name));
        edit->setMaxLength(2);
        edit->setFixedWidth(44);
        auto* label = add<Label>(nullptr, QStringLiteral("Label_") + QString::fromLatin1(name),
                                 QStringLiteral("(0 - 70)"));
        auto* box = add<CheckBox>(nullptr, QString::fromLatin1(drop), QStringLiteral("#"));
        place(tab,
              addFieldRow(nullptr, QStringLiteral("Panel_") + QString::fromLatin1(name),
                          QStringLiteral("  ") + QString::fromLatin1(caption), {edit, label, box}));
    };
    auto checkRow = [&](Tab& tab, const char* name, const char* caption) {
        auto* box = add<CheckBox>(nullptr, QString::fromLatin1(name));
        place(tab, addFieldRow(nullptr, QStringLiteral("Panel_") + QString::fromLatin1(name),
                               QStringLiteral("  ") + QString::fromLatin1(caption), {box}));
        return box;
    };
    auto comboRow = [&](Tab& tab, const char* name, const char* caption, const QStringList& items) {
        auto* combo = add<ComboBox>(nullptr, QString::fromLatin1(name));
        combo->setItems(items);
        place(tab, addFieldRow(nullptr, QStringLiteral("Panel_") + QString::fromLatin1(name),
                               QStringLiteral("  ") + QString::fromLatin1(caption), {combo}));
        return combo;
    };
    auto textRow = [&](Tab& tab, const char* name, const char* caption, const char* hint,
                       int length) {
        auto* edit = add<Edit>(nullptr, QString::fromLatin1(name));
        if (length) edit->setMaxLength(length);
        edit->setFixedWidth(length == 12 ? 110 : 60);
        QWidget* label = add<Label>(nullptr, QStringLiteral("Label_") + QString::fromLatin1(name),
                                    QString::fromLatin1(hint));
        place(tab, addFieldRow(nullptr, QStringLiteral("Panel_") + QString::fromLatin1(name),
                               QStringLiteral("  ") + QString::fromLatin1(caption), {edit, label}));
        return edit;
    };
    // The overflow destination box of a tab.
    auto destinationBox = [&](Tab& tab, int box, const QStringList& radios,
                              const QStringList& edits, const char* drop, const char* speedLabel) {
        auto* panel = add<Panel>(nullptr, QStringLiteral("Panel_Overflow%1").arg(box),
                                 QStringLiteral("  Overflow\n  Destination"));
        panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* grid = new QGridLayout(panel);
        grid->setContentsMargins(80, 1, 2, 1);
        grid->setSpacing(1);
        const char* captions[] = {"STA", "STA GRP", "DAWX", "SYS SPD"};
        DestinationBox& dest = m_boxes[size_t(box)];
        for (int i = 0; i < 4; ++i) {
            dest.radio[size_t(i)] =
                new RadioButton(panel, radios[i], QString::fromLatin1(captions[i]));
            dest.edit[size_t(i)] = new Edit(panel, edits[i]);
            dest.edit[size_t(i)]->setFixedWidth(50);
            grid->addWidget(dest.radio[size_t(i)], i, 0);
            grid->addWidget(dest.edit[size_t(i)], i, 1);
        }
        grid->addWidget(
            new Label(panel, QStringLiteral("Label_DAWX%1").arg(box), QStringLiteral("1 - 70")), 2,
            2);
        dest.drop = new CheckBox(panel, QString::fromLatin1(drop), QStringLiteral("#"));
        grid->addWidget(dest.drop, 2, 3);
        grid->addWidget(new Label(panel, QString::fromLatin1(speedLabel)), 3, 2, 1, 2);
        panel->setMinimumHeight(4 * 26);
        place(tab, panel);
        for (RadioButton* radio : dest.radio)
            radio->onClick([this, &dest] { fitBox(dest); });
        fitBox(dest);
    };
    const QString wrapRange =
        olderKazuGroups() ? QStringLiteral("2 - 999 ( sec )") : QStringLiteral("1 - 999 ( sec )");
    const QByteArray wrap = wrapRange.toLatin1();

    // Circular / Terminal.
    Tab term = page("TabSheet1", "Circular / Terminal");
    numberRow(term, "Edit_termGrpAnnc1QueTmr", "DAWX Announce 1 Timer", 3, "0 - 999 ( sec )");
    numberRow(term, "Edit_termGrpAnnc2QueTmr", "DAWX Announce 2 Timer", 3, "0 - 999 ( sec )");
    locationRow(term, "Edit_termGrpAnnc1Loc", "CheckBox_termGrpDAWX1LocAutoDropBit",
                "DAWX Announce 1 Location");
    locationRow(term, "Edit_termGrpAnnc2Loc", "CheckBox_termGrpDAWX2LocAutoDropBit",
                "DAWX Announce 2 Location");
    checkRow(term, "CheckBox_termGrpRptAnnc2Bit", "DAWX Announce 2 Repeat");
    numberRow(term, "Edit_termGrpQueRptAnnc2Tmr", "DAWX Announce 2 Repeat Timer", 3,
              "0 - 999 ( sec )");
    numberRow(term, "Edit_termGrpOverflowTmr", "Overflow Timer", 3, "0 - 600 ( sec )");
    numberRow(term, "Edit_termGrpWrapUpTmr", "Wrap-Up Timer", 3, wrap.constData());
    numberRow(term, "Edit_termGrpNoAnsTmr", "No Answer Timer", 2, "0 - 99 ( sec )");
    checkRow(term, "CheckBox_termGrpPilotHuntBit", "Pilot Hunt");
    checkRow(term, "CheckBox_termGrpRerouteNoMemberBit", "Alt if No Member");
    comboRow(term, "ComboBox_termGrpMusicSrc", "Music Source", {});
    textRow(term, "Edit_termGrpAltDest", "Alternate destination", "Station / Group", 0);
    numberRow(term, "Edit_termGrpMaxQueCallCnt", "Max Queued Call Count", 2, "0 - 99");
    checkRow(term, "chb_TermMember_forward", "Member Fwd Enable");
    checkRow(term, "chb_Term_QCount_Display", "Q Count Display");
    textRow(term, "Edit_termGrpName", "Hunt Group Name", "", 12);
    destinationBox(
        term, 0,
        {"RadioButton_term_1", "RadioButton_term_2", "RadioButton_term_3", "RadioButton_term_4"},
        {"Edit_term_STA", "Edit_term_STAGRP", "Edit_term_DAWX", "Edit_term_SYSSPD"},
        "CheckBox_termGrpOverflowAutoDropBit", "Label_SPEED_Term");

    // Ring.
    Tab ring = page("TabSheet2", "Ring");
    numberRow(ring, "Edit_ringGrpAnnc1QueTmr", "DAWX Announce 1 Timer", 3, "0 - 999 ( sec )");
    numberRow(ring, "Edit_ringGrpAnnc2QueTmr", "DAWX Announce 2 Timer", 3, "0 - 999 ( sec )");
    locationRow(ring, "Edit_ringGrpAnnc1Loc", "CheckBox_ringGrpDAWX1LocAutoDropBit",
                "DAWX Announce 1 Location");
    locationRow(ring, "Edit_ringGrpAnnc2Loc", "CheckBox_ringGrpDAWX2LocAutoDropBit",
                "DAWX Announce 2 Location");
    checkRow(ring, "CheckBox_ringGrpRptAnnc2Bit", "DAWX Announce 2 Repeat");
    numberRow(ring, "Edit_ringGrpQueRptAnnc2Tmr", "DAWX Announce 2 Repeat Timer", 3,
              "0 - 999 ( sec )");
    numberRow(ring, "Edit_ringGrpOverflowTmr", "Overflow Timer", 3, "0 - 600 ( sec )");
    numberRow(ring, "Edit_ringGrpWrapUpTmr", "Wrap-Up Timer", 3, wrap.constData());
    numberRow(ring, "Edit_ringGrpMaxQueCallCnt", "Max Queued Call Count", 2, "0 - 99");
    comboRow(ring, "ComboBox_ringGrpMusicSrc", "Music Source", {});
    textRow(ring, "Edit_ringGrpSupervisor", "Supervisor", "Station", 0);
    checkRow(ring, "chb_RingMember_forward", "Member Fwd Enable");
    checkRow(ring, "chb_Ring_QCount_Display", "Q Count Display");
    textRow(ring, "Edit_ringGrpName", "Hunt Group Name", "", 12);
    destinationBox(
        ring, 2,
        {"RadioButton_ring_1", "RadioButton_ring_2", "RadioButton_ring_3", "RadioButton_ring_4"},
        {"Edit_ring_STA", "Edit_ring_STAGRP", "Edit_ring_DAWX", "Edit_ring_SYSSPD"},
        "CheckBox_RingGrpOverflowAutoDropBit", "Label_SPEED_Ring");

    // UCD.
    Tab ucd = page("TabSheet3", "UCD");
    numberRow(ucd, "Edit_ucdGrpAnnc1QueTmr", "DAWX Announce 1 Timer", 3, "0 - 999 ( sec )");
    numberRow(ucd, "Edit_ucdGrpAnnc2QueTmr", "DAWX Announce 2 Timer", 3, "0 - 999 ( sec )");
    locationRow(ucd, "Edit_ucdGrpAnnc1Loc", "CheckBox_UCDGrpDAWX1LocAutoDropBit",
                "DAWX Announce 1 Location");
    locationRow(ucd, "Edit_ucdGrpAnnc2Loc", "CheckBox_UCDGrpDAWX2LocAutoDropBit",
                "DAWX Announce 2 Location");
    checkRow(ucd, "CheckBox_ucdGrpRptAnnc2Bit", "DAWX Announce 2 Repeat");
    numberRow(ucd, "Edit_ucdGrpQueRptAnnc2Tmr", "DAWX Announce 2 Repeat Timer", 3,
              "0 - 999 ( sec )");
    numberRow(ucd, "Edit_ucdGrpOverflowTmr", "Overflow Timer", 3, "0 - 600 ( sec )");
    numberRow(ucd, "Edit_ucdGrpWrapUpTmr", "Wrap-Up Timer", 3, wrap.constData());
    checkRow(ucd, "CheckBox_ucdGrpRerouteNoMemberBit", "Alt if No Member");
    comboRow(ucd, "ComboBox_ucdGrpMusicSrc", "Music Source", {});
    checkRow(ucd, "CheckBox_ucdGrpAcdWarningBit", "ACD Warning Tone");
    textRow(ucd, "Edit_ucdGrpAltDest", "Alternate destination", "Station / Group", 0);
    numberRow(ucd, "Edit_ucdGrpSuperTmr", "Supervisor Timer", 3, "0 - 999 ( sec )");
    numberRow(ucd, "Edit_ucdGrpSuperCallCnt", "Supervisor Call Count", 2, "0 - 99");
    checkRow(ucd, "CheckBox_ucdGrpAcdQueuedCallBit", "ACD Queued Call");
    numberRow(ucd, "Edit_ucdGrpMaxQueCallCnt", "Max Queued Call Count", 2, "0 - 99");
    textRow(ucd, "Edit_ucdGrpSupervisor", "Supervisor", "Station", 0);
    checkRow(ucd, "chb_UCDMember_forward", "Member Fwd Enable");
    numberRow(ucd, "Edit_ucdGrpDNDRingTimer", "DND Ring Timer", 3, "0 - 999 ( sec )");
    checkRow(ucd, "CP_chb_QueueTone", "Queue Tone")->setVisible(false);
    textRow(ucd, "Edit_ucdGrpName", "Hunt Group Name", "", 12);
    destinationBox(
        ucd, 1,
        {"RadioButton_ucd_1", "RadioButton_ucd_2", "RadioButton_ucd_3", "RadioButton_ucd_4"},
        {"Edit_ucd_STA", "Edit_ucd_STAGRP", "Edit_ucd_DAWX", "Edit_ucd_SYSSPD"},
        "CheckBox_UCDGrpOverflowAutoDropBit", "Label_SPEED_UCD");

    // Voice Mail.
    Tab vm = page("TabSheet4", "Voice Mail");
    numberRow(vm, "Edit_vmGrpWrapUpTmr", "Wrap-Up Timer", 3, wrap.constData());
    comboRow(vm, "ComboBox_vmGrpPutVoiceMail", "Put Mail Index", {"1", "2", "3", "4"});
    comboRow(vm, "ComboBox_vmGrpGetVoiceMail", "Get Mail Index", {"1", "2", "3", "4"});
    comboRow(vm, "ComboBox_vmGrpFollowHuntTypeBit", "Hunt Type", {"Terminal", "Circular"});
    auto* smdi = numberRow(vm, "Edit_vmGrpSMDIPort", "SMDI Port", 2, "");
    numberRow(vm, "Edit_vmGrpOverflowTmr", "Overflow Timer", 3, "0 - 600 ( sec )");
    textRow(vm, "Edit_vmGrpName", "Hunt Group Name", "", 12);
    component<Panel>(QStringLiteral("Panel_Edit_vmGrpName"))->setVisible(false);
    component<Label>(QStringLiteral("Label_Edit_vmGrpName"))
        ->setObjectName(QStringLiteral("Label96"));
    destinationBox(vm, 3, {"RadioButton9", "RadioButton10", "RadioButton11", "RadioButton12"},
                   {"Edit30", "Edit31", "Edit32", "Edit33"}, "CheckBox_VMGrpOverflowAutoDropBit",
                   "Label_SPEED_VM");
    // The KAZU editions show the SMDI port without letting it change.
    auto* smdiLabel = component<Label>(QStringLiteral("Label_Edit_vmGrpSMDIPort"));
    smdiLabel->setObjectName(QStringLiteral("SMDI_Port"));
    smdiLabel->setCaption(QString::fromLatin1(kSmdiLabel()));
    smdi->setReadOnly(activeEdition() == Edition::Office || olderKazuGroups());

    // Pick Up.
    Tab pickup = page("TabSheet5", "Pick Up");
    checkRow(pickup, "CheckBox_pickupGrpAutoPickupBit", "Auto Pick Up");
    checkRow(pickup, "CheckBox_pickupGrpAllMemberRingBit", "All Ring");

    // NET VM: a name edit that nothing fills or stores.
    Tab netVm = page("TabSheet7", "NET VM");
    // Nothing stores it: it takes no typing.
    textRow(netVm, "Edit_NetvmGrpName", "Hunt Group Name", "", 12)->setReadOnly(true);
    component<Label>(QStringLiteral("Label_Edit_NetvmGrpName"))
        ->setObjectName(QStringLiteral("Label97"));
    page("TabSheet6", "N/A");

    for (Tab* tab : {&term, &ring, &ucd, &vm, &pickup, &netVm}) {
        tab->grid->setRowStretch(tab->grid->rowCount(), 1);
    }
    // The older KAZU edition has no hunt group names.
    if (olderKazuGroups())
        for (const char* name :
             {"Panel_Edit_termGrpName", "Panel_Edit_ucdGrpName", "Panel_Edit_ringGrpName"})
            component<Panel>(QString::fromLatin1(name))->setVisible(false);
    const QString speed = QStringLiteral("%1 ~ %2").arg(kFirstBin()).arg(kLastBin());
    for (const char* name :
         {"Label_SPEED_Term", "Label_SPEED_Ring", "Label_SPEED_UCD", "Label_SPEED_VM"})
        component<Label>(QString::fromLatin1(name))->setCaption(speed);

    const char* sheets[] = {"TabSheet6", "TabSheet1", "TabSheet1", "TabSheet3",
                            "TabSheet2", "TabSheet4", "TabSheet5", "TabSheet7"};
    for (int t = 0; t < 8; ++t)
        m_tabOfType[size_t(t)] = component<TabSheet>(QString::fromLatin1(sheets[t]));
    if (olderKazuGroups()) m_tabOfType[kGrpNetVm]->setTabVisible(false);
}

void TF05_01::buildMemberArea(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    layout->addLayout(row, 1);
    m_members = add<ListView>(nullptr, QStringLiteral("ListView1"), ListView::List);
    m_members->setImages(&ImageList5());
    row->addWidget(m_members, 1);
    m_members->setFixedHeight(120);
    m_members->setMultiSelect(true);
    m_members->setHint(QStringLiteral("Click here with right mouse button "));
    m_members->setDragSource(true);
    // Drops are accepted and change nothing.
    m_members->onDragOver([](QObject*, QPoint, bool& accept) { accept = true; });
    m_members->onDragDrop([](QObject*, QPoint) {});
    auto* popup = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    popup->addItem(QStringLiteral("ViewStationList1"), QStringLiteral("Add Station"))
        ->onClick([this] { ViewStationList1Click(); });
    popup->addSeparator();
    popup->addItem(QStringLiteral("SelecteditemDelete1"), QStringLiteral("Selected item Delete"))
        ->onClick([this] { SelecteditemDelete1Click(); });
    m_members->setPopupMenu(popup);

    auto* spinPanel = add<Panel>(nullptr, QStringLiteral("Panel8"));
    auto* spinLayout = new QVBoxLayout(spinPanel);
    spinLayout->setContentsMargins(1, 1, 1, 1);
    m_spin = new UpDown(spinPanel, QStringLiteral("CSpinButton1"));
    spinLayout->addWidget(m_spin);
    m_spin->onClick([this](UpDown::Button button) {
        if (button == UpDown::Down)
            CSpinButton1DownClick();
        else
            CSpinButton1UpClick();
    });
    row->addWidget(spinPanel);

    m_addTool = add<Panel>(nullptr, QStringLiteral("Panel_StationAdd"));
    auto* tool = new QGridLayout(m_addTool);
    tool->setContentsMargins(2, 2, 2, 2);
    tool->addWidget(
        new Label(m_addTool, QStringLiteral("Label_MODE"), QStringLiteral("Station Add Tool")), 0,
        0, 1, 3);
    m_addStation =
        new RadioButton(m_addTool, QStringLiteral("RadioButton1"), QStringLiteral("Station"));
    m_station = new Edit(m_addTool, QStringLiteral("Edit1"));
    tool->addWidget(m_addStation, 1, 0);
    tool->addWidget(m_station, 1, 1);
    m_addRange =
        new RadioButton(m_addTool, QStringLiteral("RadioButton2"), QStringLiteral("Range"));
    m_rangeStart = new Edit(m_addTool, QStringLiteral("Edit_StnStart"));
    m_rangeEnd = new Edit(m_addTool, QStringLiteral("Edit_StnEnd"));
    tool->addWidget(m_addRange, 2, 0);
    tool->addWidget(m_rangeStart, 2, 1);
    tool->addWidget(m_rangeEnd, 2, 2);
    tool->addWidget(new Label(m_addTool, QStringLiteral("Label87"), QStringLiteral("Priority")), 3,
                    0);
    m_priority = new Edit(m_addTool, QStringLiteral("Edit2"), QStringLiteral("0"));
    m_priority->setMaxLength(1);
    // A priority is one digit.
    m_priority->onChange([this] {
        if (!m_priority->text().isEmpty() && !IsDigitText(m_priority->text().toStdString()))
            m_priority->setText(QString());
    });
    tool->addWidget(m_priority, 3, 1);
    tool->addWidget(new Label(m_addTool, QStringLiteral("Label86"), QStringLiteral("( 0 ~ 9 )")), 3,
                    2);
    auto* addButton = new Button(m_addTool, QStringLiteral("Button1"), QStringLiteral("Add"));
    auto* closeButton = new Button(m_addTool, QStringLiteral("Button2"), QStringLiteral("Close"));
    addButton->onClick([this] { Button1Click(); });
    closeButton->onClick([this] { Button2Click(); });
    tool->addWidget(addButton, 4, 1);
    tool->addWidget(closeButton, 4, 2);
    row->addWidget(m_addTool);
    m_addTool->setVisible(false);
}

// --- group list, Type Update, Update ---

void TF05_01::ToolButton1Click() {
    FillGroupList();
    // Old files keep Update disabled: the screen only shows them.
    updateButton()->setEnabled(!dbSession().OldDbReadOnly);
    if (m_rememberedRow >= 0 && m_rememberedRow < m_groups->count()) {
        m_groups->setSelected(m_rememberedRow, true);
        ListView2Click();
        return;
    }
    // No row is chosen again: the panel shows no group, as in a window opened fresh.
    showNoGroup();
    m_groupNumber->setText(QString());
}

bool TF05_01::ReadDbImage() {
    // The list logs its own line; a chosen group logs the second.
    ToolButton1Click();
    return true;
}

void TF05_01::FillGroupList() {
    m_groups->clear();
    m_rowGroups.clear();
    for (int g = 1; g <= NO_OF_STN_GRP(); ++g) {
        const QString number = listedNumber(g);
        if (number.startsWith(u'.')) continue;
        const int type = storedType(g);
        AddGroupRow(number, QString::fromLatin1(kTypeTexts[type]), pickupText(g, type));
        m_rowGroups.push_back(g);
    }
    logScreen(LogInfo, kQueryOk, kPgm190);
}

void TF05_01::AddGroupRow(const QString& number, const QString& type, const QString& pickup) {
    m_groups->addItem(number, {type, pickup}, 0);
}

void TF05_01::ListView2Click() {
    const int row = m_groups->selected();
    if (m_groups->count() == 0 || row < 0) return;
    chooseGroup(row);
}

// A row shows its group as a window opened fresh on it does: nothing of the group shown before
// stays, and a row whose number names no group leaves the panel empty, which Update refuses.
void TF05_01::chooseGroup(int row) {
    m_rememberedRow = row;
    const QString number = m_groups->caption(row);
    m_groupNumber->setText(number);
    showNoGroup();
    const int group = groupOfRow(row);
    if (!group) {
        logScreen(LogError, QStringLiteral("Query error"));
        return;
    }
    m_rowGroup = group;
    m_rowNumber = number;
    // The type and pick-up mark as stored now, which the row shows until a "Type Update".
    const int type = storedType(group);
    m_type->setText(QString::fromLatin1(kTypeTexts[type]));
    m_pickup->setChecked(pickupText(group, type) == QLatin1String("ON"));
    fitPickup();
    loadAttributes(group, type);
    FillGroupMemberList(group, type);
    logScreen(LogInfo, kQueryOk);
}

int TF05_01::groupOfRow(int row) const {
    const QString number = m_groups->caption(row);
    const int named = groupOfNumber(number);
    const int listed = row < int(m_rowGroups.size()) ? m_rowGroups[size_t(row)] : 0;
    if (named && listed && listedNumber(listed) == number) return listed;
    return named;
}

int TF05_01::editedGroup(const QString& number) const {
    if (m_rowGroup && number == m_rowNumber) return m_rowGroup;
    return groupOfNumber(number);
}

void TF05_01::showNoGroup() {
    m_rowGroup = 0;
    m_rowNumber.clear();
    m_type->setItemIndex(-1);
    m_type->setText(QString());
    m_pickup->setChecked(false);
    fitPickup();
    m_members->clear();
    m_loadedPorts.clear();
    m_listedPorts.clear();
    showFreshTabs();
    showTab(kGrpNone);
}

// Every tab empty, as a fresh window shows them: loading a type's tab fills only its own fields,
// and its destination box's "#" keeps its state beside a station, a group or a speed bin.
void TF05_01::showFreshTabs() {
    for (QWidget* w : m_pages->findChildren<QWidget*>()) {
        if (auto* edit = dynamic_cast<Edit*>(w)) {
            edit->setText(QString());
        } else if (auto* box = dynamic_cast<CheckBox*>(w)) {
            box->setChecked(false);
        } else if (auto* radio = dynamic_cast<RadioButton*>(w)) {
            radio->setChecked(false);
        } else if (auto* combo = dynamic_cast<ComboBox*>(w)) {
            combo->setItemIndex(-1);
            combo->setText(QString());
        }
    }
    for (const DestinationBox& box : m_boxes)
        fitBox(box);
}

void TF05_01::Edit_GrpNumberChange() { m_groupNumLabel->setCaption(m_groupNumber->text()); }

void TF05_01::showTab(int type) {
    for (TabSheet* sheet : m_tabOfType)
        if (sheet) sheet->setTabVisible(sheet == m_tabOfType[size_t(type)]);
    m_pages->setActivePage(m_tabOfType[size_t(type)]);
}

void TF05_01::loadAttributes(int group, int type) {
    showFreshTabs();
    showTab(type);
    if (m_rows[size_t(type)].empty()) return;
    m_group = group;
    setBindings(m_rows[size_t(type)]);
    refreshFields();
}

void TF05_01::writeAttributes(int group, int type) {
    if (m_rows[size_t(type)].empty()) return;
    m_group = group;
    setBindings(m_rows[size_t(type)]);
    writeFields();
}

void TF05_01::Button3Click() {
    const int type = typeOfText(m_type->text());
    // It writes at once: a typed text that is no type is refused.
    if (type < 0) {
        refuse(m_type, QString());
        return;
    }
    const int group = editedGroup(m_groupNumber->text());
    if (!group) {
        logScreen(LogError, QStringLiteral("Group Number error"));
        return;
    }
    set_grp_hunt_type(group, uint8_t(type));
    switch (type) {
    case kGrpNone:
        m_members->clear();
        m_loadedPorts.clear();
        m_listedPorts.clear();
        for (int i = 0; i < groupMemberCount(); ++i)
            set_grp_member(group, i, 0);
        break;
    case kGrpCircular:
    case kGrpTerminal:
        SetCircularGroupDefaults(group);
        break;
    case kGrpUcd:
        SetUcdGroupDefaults(group);
        break;
    case kGrpRing:
        SetRingGroupDefaults(group);
        break;
    case kGrpVoiceMail:
        SetVoiceMailGroupDefaults(group);
        break;
    case kGrpPickup:
        SetPickupGroupDefaults(group);
        break;
    default:
        break;
    }
    loadAttributes(group, type);
    logScreen(LogInfo, kQueryOk);
}

void TF05_01::UpdateBtnClick() {
    // Update never stores the type, only "Type Update" does: a text that is no type, and a type
    // other than the stored one, are refused in every edition (the attributes of one type must
    // not be written over another type's layout either).
    const int type = typeOfText(m_type->text());
    const int group = editedGroup(m_groupNumber->text());
    if (type < 0 || (group && type != storedType(group))) {
        LogScreenMessage(LogError,
                         caption() + QStringLiteral(" Type is not assigned! Update Fail"));
        // With no group named the panel shows none: the record is refused, not the box.
        clearRefusals();
        noteRefusal(m_type, QStringLiteral("Type is not assigned!"), -1, -1, group == 0);
        return;
    }
    ProgrammingScreen::UpdateBtnClick();
}

bool TF05_01::WriteDbImage() { return WriteDbImage(m_groupNumber->text()); }

bool TF05_01::WriteDbImage(const QString& number) {
    const int type = typeOfText(m_type->text());
    // A number that names no group is refused whatever the type: the panel shows no group.
    const int group = editedGroup(number);
    if (!group) {
        refuse(m_groupNumber, QStringLiteral("Group Number error"));
        return false;
    }
    // An N/A group keeps no members: edits of its list are refused, not dropped.
    if (type == kGrpNone && !untouched(m_members, listedMembersText())) {
        refuse(m_members, QStringLiteral(" Station Assign error"));
        return false;
    }
    if (type <= kGrpNone) return true;
    if (type <= kGrpVoiceMail) set_grp_cir_term_pickup(group, m_pickup->checked() ? 1 : 0);
    writeAttributes(group, type);
    // A list that was written shows the members as stored, as a Refresh shows them; a refused
    // one keeps its edits.
    if (WriteGroupMembers(group, type))
        FillGroupMemberList(group, storedType(group));
    else
        refuse(m_members, QStringLiteral(" Station Assign error"));
    showGroupRows(group);
    return true;
}

// The list's rows of a group show its type and pick-up mark as stored.
void TF05_01::showGroupRows(int group) {
    const int type = storedType(group);
    for (size_t row = 0; row < m_rowGroups.size(); ++row)
        if (m_rowGroups[row] == group) {
            m_groups->setSubItem(int(row), 0, QString::fromLatin1(kTypeTexts[type]));
            m_groups->setSubItem(int(row), 1, pickupText(group, type));
        }
}

// --- hand-written fields ---

QString TF05_01::shownState(const DestinationBox& box) const {
    const int radio = shownRadio(box);
    if (radio < 0) return boxState(-1, {}, false);
    return boxState(radio, box.edit[size_t(radio)]->text(), box.drop->checked());
}

int TF05_01::shownRadio(const DestinationBox& box) {
    for (size_t i = 0; i < 4; ++i)
        if (box.radio[i]->checked()) return int(i);
    return -1;
}

bool TF05_01::editShowsStored(const Edit* edit) const {
    return (m_group == m_rowGroup && !edit->userEdited()) || untouched(edit, edit->text());
}

void TF05_01::refreshSpecial(const FieldBinding& row) {
    const int g = m_group;
    QWidget* control = component<QWidget>(QString::fromLatin1(row.control));
    switch (row.special) {
    case Annc1Loc:
    case Annc2Loc: {
        const LocationField* f = findField(kLocations, row.control);
        static_cast<Edit*>(control)->setText(QString::number(f->get(g)));
        component<CheckBox>(QString::fromLatin1(f->drop))->setChecked(f->getDrop(g) != 0);
        break;
    }
    case Overflow: {
        const DestinationField* f = destinationOf(row.control);
        DestinationBox& box = m_boxes[size_t(f->box)];
        const BoxView view = overflowView(*f, g);
        for (size_t i = 0; i < 4; ++i) {
            box.radio[i]->setChecked(int(i) == view.radio);
            box.edit[i]->setText(int(i) == view.radio ? view.text : QString());
        }
        if (view.drop) box.drop->setChecked(*view.drop);
        fitBox(box);
        break;
    }
    case Music: {
        const MusicField* f = musicOf(row.control);
        const auto list = ValueList(kMusicList);
        const int v = int8_t(f->get(g));
        const bool named = v >= 0 && v <= 14 && size_t(v) < list.size();
        static_cast<ComboBox*>(control)->setText(
            named ? QString::fromLatin1(list[size_t(v)].label.data(),
                                        qsizetype(list[size_t(v)].label.size()))
                  : QString());
        break;
    }
    case AltDest:
    case Supervisor:
        static_cast<Edit*>(control)->setText(
            stationFieldText(*findField(kStationFields, row.control), g));
        break;
    case Name:
        static_cast<Edit*>(control)->setText(
            groupNameText(*findField(kNameFields, row.control), g));
        break;
    case QueueTone:
        if (dbSession().DbVersion > 36)
            static_cast<CheckBox*>(control)->setChecked(get_grp_ucd_queue_tone(g) != 0);
        break;
    case PutMail:
    case GetMail: {
        const int index =
            row.special == PutMail ? get_grp_vm_put_voice_mail(g) : get_grp_vm_get_voice_mail(g);
        // An index outside 1..4 shows no item and stays stored.
        static_cast<ComboBox*>(control)->setItemIndex(index >= 1 && index <= 4 ? index - 1 : -1);
        break;
    }
    case SmdiPort:
        static_cast<Edit*>(control)->setText(
            QString::number(CommPortNumberOfId(get_grp_vm_smdi_port(g))));
        break;
    default:
        break;
    }
}

bool TF05_01::writeSpecial(const FieldBinding& row) {
    const int g = m_group;
    const int n = NO_OF_STNS();
    const int groups = NO_OF_STN_GRP();
    QWidget* control = component<QWidget>(QString::fromLatin1(row.control));
    switch (row.special) {
    case Annc1Loc:
    case Annc2Loc: {
        const LocationField* f = findField(kLocations, row.control);
        // An emptied location keeps it and its flag, and shows them again, still checked.
        const auto [text, kept] = keptWhenEmpty(row);
        const std::optional<int> loc = DecimalValue(text);
        if (!loc || *loc > 70) {
            refuse(control, QString::fromLatin1(f->error));
            return false;
        }
        if (kept) return true;
        f->set(g, uint8_t(*loc));
        auto* drop = component<CheckBox>(QString::fromLatin1(f->drop));
        f->setDrop(g, *loc != 0 && drop->checked() ? 1 : 0);
        drop->setChecked(f->getDrop(g) != 0);
        return true;
    }
    case Overflow: {
        const DestinationField* f = destinationOf(row.control);
        const DestinationBox& box = m_boxes[size_t(f->box)];
        auto fail = [&](int which) {
            refuse(box.edit[size_t(which)], QString::fromLatin1(f->errors[which]));
            return false;
        };
        // Untouched, the stored destination stays, and is checked all the same: a code beyond
        // every range shows as a DAWX message out of its range. A box of the group shown whose
        // button is the stored one and whose edits the user has not typed in shows the stored
        // destination, though another window has renumbered its station or group since.
        const BoxView view = overflowView(*f, g);
        const auto emptied = [](const Edit* e) { return userEmptied(e); };
        const auto typed = [](const Edit* e) { return e->userEdited(); };
        const bool asLoaded = g == m_rowGroup &&
                              std::none_of(box.edit.begin(), box.edit.end(), typed) &&
                              shownRadio(box) == view.radio && view.radio != 2;
        if (std::none_of(box.edit.begin(), box.edit.end(), emptied) &&
            (asLoaded || untouched(box.drop, shownState(box)))) {
            const int message = view.text.toInt();
            if (view.radio == 2 && (message < 1 || message > 70)) return fail(2);
            return true;
        }
        const QString sta = box.edit[0]->text();
        // A station, a group or a speed bin clears the flag, and the box shows it cleared.
        const auto clearDrop = [&] {
            f->setDrop(g, 0);
            box.drop->setChecked(false);
        };
        if (box.radio[0]->checked()) {
            const int port = portOfTyped(sta);
            if (port < 0) return fail(0);
            f->set(g, uint16_t(port));
            clearDrop();
        } else if (box.radio[1]->checked()) {
            const QString text = box.edit[1]->text();
            const int group = groupOfNumber(text);
            if (!text.isEmpty() && !group) return fail(1);
            f->set(g, uint16_t(group ? n + group : 0));
            clearDrop();
        } else if (box.radio[2]->checked()) {
            const QString text = box.edit[2]->text();
            // The "#" box shows the flag of no destination too: it is written with it.
            if (text.isEmpty()) {
                f->set(g, 0);
                f->setDrop(g, box.drop->checked() ? 1 : 0);
                return true;
            }
            const std::optional<int> message = DecimalValue(text);
            if (!message || *message < 1 || *message > 70) return fail(2);
            f->set(g, uint16_t(n + groups + *message));
            f->setDrop(g, box.drop->checked() ? 1 : 0);
        } else if (box.radio[3]->checked()) {
            const QString text = box.edit[3]->text();
            if (text.isEmpty()) {
                f->set(g, 0);
            } else {
                const std::optional<int> bin = DecimalValue(text);
                if (!bin || *bin < kFirstBin() || *bin > kLastBin()) return fail(3);
                f->set(g, uint16_t(*bin + binOffset()));
            }
            clearDrop();
        }
        return true;
    }
    case Music: {
        // An empty box (also a stored source without a name) leaves the source as stored; a typed
        // text that is no item is refused.
        const MusicField* f = musicOf(row.control);
        auto* combo = static_cast<ComboBox*>(control);
        if (combo->text().isEmpty()) {
            refreshSpecial(row);
            return true;
        }
        if (!IsValidComboChoice(combo)) {
            refuse(control, QString());
            return false;
        }
        f->set(g, FindValueListCode(kMusicList, combo->text().toStdString()));
        return true;
    }
    case AltDest: {
        const StationField* f = findField(kStationFields, row.control);
        const QString text = static_cast<Edit*>(control)->text();
        // Untouched, the stored destination is kept unless the field could not take it.
        if (editShowsStored(static_cast<Edit*>(control))) {
            const int d = f->get(g);
            const bool port = d >= 0 && d <= n;
            const bool group = d > n && d <= n + groups && storedType(d - n) != kGrpPickup;
            if (port || group) return true;
            refuse(control, QString::fromLatin1(f->rangeError));
            return false;
        }
        if (text.isEmpty()) {
            f->set(g, 0);
            return true;
        }
        if (const int group = groupOfNumber(text)) {
            // A Pick-Up group takes no calls, and an N/A group keeps no alternate.
            if (storedType(group) == kGrpPickup || storedType(g) == kGrpNone) {
                refuse(control, QString::fromLatin1(f->rangeError));
                return false;
            }
            f->set(g, uint16_t(n + group));
            return true;
        }
        if (const int port = StationPortOf(text)) {
            const int stored = f->get(g);
            if (!(stored >= 1 && stored <= n &&
                  get_stn_logical_no(stored) == get_stn_logical_no(port)))
                f->set(g, uint16_t(port));
            return true;
        }
        refuse(control, QString::fromLatin1(f->rangeError));
        return false;
    }
    case Supervisor: {
        const StationField* f = findField(kStationFields, row.control);
        // Untouched, the stored supervisor is kept, and checked as a typed one is.
        const bool kept = editShowsStored(static_cast<Edit*>(control));
        const int port = kept ? (f->get(g) <= n ? f->get(g) : -1)
                              : portOfTyped(static_cast<Edit*>(control)->text());
        if (port < 0) {
            refuse(control, QString::fromLatin1(f->rangeError));
            return false;
        }
        // A supervisor is a keyset; the older KAZU edition takes any station.
        if (port > 0 && !olderKazuGroups() && get_stn_type(port) >= 16) {
            refuse(control, QString::fromLatin1(f->typeError));
            return false;
        }
        if (!kept) f->set(g, uint16_t(port));
        return true;
    }
    case Name: {
        const NameField* f = findField(kNameFields, row.control);
        const QString text = static_cast<Edit*>(control)->text();
        // A stored name the field cannot take is refused though untouched.
        if (!IsImageText(text, 12)) {
            refuse(control, QString());
            return false;
        }
        if (!untouched(control, text)) f->set(g, text.toStdString());
        return true;
    }
    case QueueTone:
        if (dbSession().DbVersion > 36)
            set_grp_ucd_queue_tone(g, static_cast<CheckBox*>(control)->checked() ? 1 : 0);
        return true;
    case PutMail:
    case GetMail: {
        auto* combo = static_cast<ComboBox*>(control);
        // An empty box keeps the stored index; one it has no item for is refused until the user
        // chooses one.
        if (combo->text().isEmpty()) {
            const int stored = row.special == PutMail ? get_grp_vm_put_voice_mail(g)
                                                      : get_grp_vm_get_voice_mail(g);
            if (stored < 1 || stored > 4) {
                refuse(control, QString::fromLatin1(row.error));
                return false;
            }
            refreshSpecial(row);
            return true;
        }
        // The text must be an item's: "1" to "4".
        const std::optional<int> index = DecimalValue(combo->text());
        if (!IsValidComboChoice(combo) || !index || *index < 1 || *index > 4) {
            refuse(control, QString::fromLatin1(row.error));
            return false;
        }
        if (row.special == PutMail)
            set_grp_vm_put_voice_mail(g, uint8_t(*index));
        else
            set_grp_vm_get_voice_mail(g, uint8_t(*index));
        return true;
    }
    case SmdiPort: {
        const auto [text, kept] = keptWhenEmpty(row);
        if (kept) return true;
        // 0 stands for port 1; a number the edition's port table lacks would store another port.
        const std::optional<int> number = DecimalValue(text);
        if (!number || *number > 13 ||
            (*number > 0 && CommPortNumberOfId(CommPortIdOfNumber(uint16_t(*number))) != *number)) {
            refuse(control, QString::fromLatin1(row.error));
            return false;
        }
        set_grp_vm_smdi_port(g, CommPortIdOfNumber(uint16_t(*number)));
        return true;
    }
    default:
        return true;
    }
}

// --- member list ---

void TF05_01::FillGroupMemberList(int group, int type) {
    m_members->clear();
    // Each listed number's own port, the first member listing it: a loaded row is written back
    // to its port even where another port shares its number, it has none, or another window has
    // renumbered it since.
    m_loadedPorts.clear();
    m_listedPorts.clear();
    for (const LoadedMember& m : loadedMembers(group, type)) {
        AddGroupMemberRow(m.number, 0, m.priority);
        if (m.port) m_loadedPorts.insert(m.number, m.port);
        m_listedPorts.insert(m.port);
    }
}

int TF05_01::memberPort(const QString& number) const {
    const auto loaded = m_loadedPorts.constFind(number);
    return loaded != m_loadedPorts.cend() ? loaded.value() : StationPortOf(number);
}

void TF05_01::AddGroupMemberRow(const QString& number, int state, const QString& priority) {
    // A row listed with a priority or without one names its number all the same.
    for (int i = 0; i < m_members->count(); ++i)
        if (memberNumberOfRow(m_members->caption(i)) == number) return;
    QString caption = number;
    if (!priority.isEmpty()) caption += u'(' + priority + u')';
    caption += state == 0 ? QStringLiteral(":[Q]") : QStringLiteral(":[A]");
    m_members->addItem(caption, {}, 13);
}

void TF05_01::ViewStationList1Click() {
    m_priority->setEnabled(m_type->text() == QLatin1String("UCD"));
    m_addTool->setVisible(true);
}

void TF05_01::Button2Click() { m_addTool->setVisible(false); }

void TF05_01::addMember(const QString& number) {
    if (m_type->text() == QLatin1String("UCD")) {
        if (m_priority->text().isEmpty()) m_priority->setText(QStringLiteral("0"));
        AddGroupMemberRow(number, 1, m_priority->text());
    } else {
        AddGroupMemberRow(number, 1, QString());
    }
}

void TF05_01::Button1Click() {
    if (m_addStation->checked()) {
        if (!m_station->text().isEmpty()) addMember(m_station->text());
        return;
    }
    if (!m_addRange->checked()) return;
    const QString start = m_rangeStart->text();
    const QString end = m_rangeEnd->text();
    if (start.isEmpty() || end.isEmpty()) return;
    const std::optional<int> first = DecimalValue(start);
    const std::optional<int> last = DecimalValue(end);
    const int limit = kRangeLimit();
    if (!first || !last || (limit && *last - *first + 1 > limit)) {
        dialogs().messageBox(QStringLiteral("Exceeded station range!"));
        return;
    }
    for (int number = *first; number <= *last; ++number)
        addMember(QStringLiteral("%1").arg(number, int(start.size()), 10, QLatin1Char('0')));
}

void TF05_01::SelecteditemDelete1Click() {
    int i = m_members->selected();
    if (i < 0) return;
    while (i < m_members->count()) {
        if (!m_members->isSelected(i)) {
            ++i;
            continue;
        }
        const QString caption = m_members->caption(i);
        if (MemberStatusOfCaption(caption) == QLatin1String("A")) {
            // A loaded row moved and then taken out leaves its port: typed again, its number is
            // looked up as any typed number.
            m_loadedPorts.remove(memberNumberOfRow(caption));
            m_members->deleteItem(i);
            continue;
        }
        m_members->setCaption(i, MemberNumberOfCaption(caption) + QStringLiteral(":[D]"));
        ++i;
    }
}

void TF05_01::CSpinButton1DownClick() { moveMember(1); }
void TF05_01::CSpinButton1UpClick() { moveMember(-1); }

void TF05_01::moveMember(int step) {
    const int row = m_members->selected();
    const int other = row + step;
    if (m_members->count() < 2 || row < 0 || other < 0 || other >= m_members->count()) return;
    QString caption = m_members->caption(row);
    // A moved member is written again in its new place.
    if (MemberStatusOfCaption(caption) == QLatin1String("Q"))
        caption = MemberNumberOfCaption(caption) + QStringLiteral(":[A]");
    m_members->setCaption(row, m_members->caption(other));
    m_members->setCaption(other, caption);
    m_members->setSelected(other, true);
    m_members->setSelected(row, false);
}

// The captions of the rows Update stores: those with a caption, not marked for deletion.
QStringList TF05_01::storedCaptions() const {
    QStringList captions;
    for (int i = 0; i < m_members->count(); ++i) {
        const QString caption = m_members->caption(i);
        if (!caption.isEmpty() && MemberStatusOfCaption(caption) != QLatin1String("D"))
            captions << caption;
    }
    return captions;
}

// The member list as Update reads it: what each row stores.
QString TF05_01::listedMembersText() const {
    const int type = typeOfText(m_type->text());
    QStringList listed;
    for (const QString& caption : storedCaptions()) {
        const QString number = memberNumberOfRow(caption);
        const bool netVm = type == kGrpNetVm;
        listed << memberIdentity(netVm, number, netVm ? 0 : memberPort(number),
                                 type == kGrpUcd ? UcdPriorityOfCaption(caption) : QString());
    }
    return listed.join(u'\n');
}

// A list that stores what is stored now is not written: rows added and taken out again, or moved
// back, leave the members as they are; so does a renumbering in another window. The list is one
// field: every row is checked before any member is cleared, a row no member can take refuses the
// whole list, and a list left as stored is checked all the same.
bool TF05_01::WriteGroupMembers(int group, int type) {
    const int rows = m_members->count();
    const bool kept = untouched(m_members, listedMembersText());
    const int members = groupMemberCount();
    // A NET VM group keeps one number, in member 0: a second line is one too many.
    const int limit = type == kGrpNetVm ? 1 : members;
    const int counted = type == kGrpNetVm ? int(storedCaptions().size()) : rows;
    if (counted > limit) {
        refuse(m_members, QStringLiteral("station range error"));
        return false;
    }
    // What each row stores in its own member index (a NET VM group's rows in member 0); an empty
    // caption and a row marked for deletion store nothing.
    struct Row {
        bool stores = false;
        uint16_t member = 0;
        uint8_t priority = 0;
    };
    std::vector<Row> list(static_cast<size_t>(rows));
    bool refused = false;
    for (int j = 0; j < rows; ++j) {
        const QString caption = m_members->caption(j);
        if (caption.isEmpty() || MemberStatusOfCaption(caption) == QLatin1String("D")) continue;
        const QString number = memberNumberOfRow(caption);
        Row& row = list[size_t(j)];
        row.stores = true;
        // A row listed before the group was UCD has no priority of its own.
        if (type == kGrpUcd)
            row.priority = uint8_t(DecimalValue(UcdPriorityOfCaption(caption)).value_or(0));
        const QString error = number + QStringLiteral(" station error");
        if (type == kGrpNetVm) {
            // An empty number clears member 0; any other reaches a local voice mail station or
            // a number of the networking plan.
            if (number.isEmpty()) continue;
            const std::string digits = number.toStdString();
            const int port = PortOfNetDssText(digits);
            const uint16_t code = port ? 0 : NetDssCodeOfText(digits);
            if (port >= 1 && port <= NO_OF_STNS())
                row.member = uint16_t(port);
            else if (code != 0 && is_flex_number_defined(code))
                row.member = code;
            else {
                refuse(m_members, error);
                refused = true;
            }
            continue;
        }
        const int port = memberPort(number);
        // Voice mail members are keysets or single-line telephones.
        const uint8_t stationType = port ? get_stn_type(port) : 0;
        const bool voiceMailStation =
            olderKazuGroups() || stationType < 16 || (stationType >= 0x40 && stationType <= 0x4F);
        if (!port || !IsStationFreeForGroup(group, type, port) ||
            (type == kGrpVoiceMail && !voiceMailStation)) {
            refuse(m_members, error);
            refused = true;
            continue;
        }
        row.member = uint16_t(port);
    }
    if (refused) return false;
    if (kept) return true;
    // Stations the list showed no row for as it loaded (a second member whose number another
    // member shows, a station without a number text, a member another window added) stay
    // members, after the rows, in their stored order, though another window renumbered them.
    std::vector<Row> unshown;
    if (type != kGrpNetVm) {
        for (int i = 0; i < members; ++i) {
            const int port = get_grp_member(group, i);
            const auto written = [port](const Row& r) { return r.stores && r.member == port; };
            if (!IsStationPort(port) || m_listedPorts.contains(port) ||
                std::any_of(list.begin(), list.end(), written) ||
                std::any_of(unshown.begin(), unshown.end(), written))
                continue;
            unshown.push_back({true, uint16_t(port), get_grp_ucd_grp_priority(group, i)});
        }
    }
    if (!unshown.empty() && rows + int(unshown.size()) > members) {
        refuse(m_members, QStringLiteral("station range error"));
        return false;
    }
    list.insert(list.end(), unshown.begin(), unshown.end());
    for (int i = 0; i < members; ++i)
        set_grp_member(group, i, 0);
    for (size_t j = 0; j < list.size(); ++j) {
        const Row& row = list[j];
        if (!row.stores) continue;
        const int index = type == kGrpNetVm ? 0 : int(j);
        set_grp_member(group, index, row.member);
        if (type == kGrpUcd) set_grp_ucd_grp_priority(group, index, row.priority);
    }
    return true;
}

bool TF05_01::IsStationFreeForGroup(int group, int type, int port) const {
    if (type == kGrpPickup && !get_grp_pickup_auto_pickup(group)) return true;
    bool free = true;
    for (int g = 1; g <= NO_OF_STN_GRP(); ++g) {
        const int t = get_grp_hunt_type(g);
        if (!(t == kGrpPickup && !get_grp_pickup_auto_pickup(g)) && t != 0 && t != type)
            for (int i = 0; i < groupMemberCount(); ++i)
                if (get_grp_member(g, i) == port) free = false;
        if (t == kGrpUcd && get_grp_ucd_supervisor(g) == port) return false;
    }
    return free;
}
