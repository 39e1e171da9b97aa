#include "screens/groups_routing/U05_01.h"

#include "dbimage/boardTables.h"
#include "dbimage/buildProfile.h"
#include "dbimage/dbFile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "dbimage/validators.h"
#include "dbimage/valueLists.h"
#include "platform/controls.h"
#include "screens/groups_routing/U05_01Group.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string>

// The attribute tabs of Station Group Data: Circular / Terminal and UCD, Ring, Voice Mail, Pick
// Up and NET VM. Each type's plain fields are one binding table in the order Update writes them;
// the fields below the tables are written by hand. A tab is filled from the group the window
// shows and written onto the group Update names: a field that still shows what the shown group
// stores is left as stored there, and copied as stored onto another group.

namespace {

using namespace groupScreen;

constexpr int kMusicList = 13;
constexpr EditionSet kGroupNewerForms = kAllEditions & ~kOlderKazu;

// System speed bins of the destination box and the codes they take.
const PerEdition<int> kFirstBin{{200, 200, 200, 2000, 200}};
const PerEdition<int> kLastBin{{799, 799, 299, 2499, 299}};
// The office edition stores the bin itself.
int binOffset() {
    return activeEdition() == Edition::Office ? 0 : NO_OF_STNS() + NO_OF_STN_GRP() - 129;
}
const PerEdition<const char*> kSmdiLabel{{"1-13", "1-13", "1-11", "", ""}};

// The port a typed number names: 0 for an empty text, -1 when it names no station.
int portOfTyped(const QString& text) {
    if (text.isEmpty()) return 0;
    const int port = StationPortOf(text);
    return port ? port : -1;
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
    const char* rangeError; // a supervisor no station has; "" (the caption's error) for an alternate
};
const StationField kStationFields[] = {
    {"Edit_termGrpAltDest", get_grp_cir_term_alt_dest, set_grp_cir_term_alt_dest, nullptr, ""},
    {"Edit_ucdGrpAltDest", get_grp_ucd_alt_dest, set_grp_ucd_alt_dest, nullptr, ""},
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

// A stored music source: the combo box names the items' values; the value after the last item
// is the list's empty row, shown blank and kept; any other shows blank and is refused, as the
// frame's boxes refuse a value they have no item for.
QString musicText(const ComboBox* combo, int stored) {
    const int v = int8_t(stored);
    return v >= 0 && v < combo->itemCount() ? combo->itemText(v) : QString();
}
bool musicKept(const ComboBox* combo, int stored) {
    const int v = int8_t(stored);
    return v >= 0 && v <= combo->itemCount();
}

// The SMDI port's number in the edition's port table; none for an id no row holds.
std::optional<int> smdiPortNumber(uint16_t id) {
    for (const CommPortRow& row : CommPortTable())
        if (row.number != 0 && row.id == id) return row.number;
    return std::nullopt;
}
QString smdiText(int group) {
    const std::optional<int> number = smdiPortNumber(get_grp_vm_smdi_port(group));
    return number ? QString::number(*number) : QString();
}

// A mail index 1..4 shows its item; any other none.
QString mailIndexText(int index) {
    return index >= 1 && index <= 4 ? QString::number(index) : QString();
}
uint8_t storedMailIndex(int special, int group) {
    return special == PutMail ? get_grp_vm_put_voice_mail(group) : get_grp_vm_get_voice_mail(group);
}
void storeMailIndex(int special, int group, uint8_t index) {
    if (special == PutMail)
        set_grp_vm_put_voice_mail(group, index);
    else
        set_grp_vm_get_voice_mail(group, index);
}

// Whether a stored alternate destination is one Update takes: none, a station, or a group that
// takes calls (no Pick-Up group).
bool alternateAccepted(int d) {
    const int n = NO_OF_STNS();
    return (d >= 0 && d <= n) ||
           (d > n && d <= n + NO_OF_STN_GRP() && storedType(d - n) != kGrpPickup);
}

// The refusal of a supervisor port (0 for none): a port beyond the stations, or a station that is
// no keyset (the older KAZU edition takes any station); empty when it is taken.
QString supervisorRefusal(const StationField& f, int port) {
    if (port < 0 || port > NO_OF_STNS()) return QString::fromLatin1(f.rangeError);
    if (port > 0 && !olderKazuGroups() && get_stn_type(port) >= 16)
        return QString::fromLatin1(f.typeError);
    return {};
}

// A flag shown by a check box.
template <auto Get, auto Set> constexpr FieldBinding groupFlagField(const char* control) {
    return bindField<Get, Set>(control, 0, 1, "");
}
// A number edit: an empty edit leaves its field as it is. A field without an error text of its
// own is refused with its caption and " Error".
template <auto Get, auto Set>
FieldBinding groupNumberField(const char* control, int min, int max, const char* error) {
    return bindField<Get, Set>(control, min, max, error).keptWhenEmpty();
}

int wrapUpMin() { return olderKazuGroups() ? 2 : 1; }

// The tab rows of each type, in the order Update writes them.
std::vector<FieldBinding> circularRows() {
    // clang-format off
    return {
        groupNumberField<get_grp_cir_term_annc1_que_tmr, set_grp_cir_term_annc1_que_tmr>("Edit_termGrpAnnc1QueTmr", 0, 0xFFFF, ""),
        groupNumberField<get_grp_cir_term_annc2_que_tmr, set_grp_cir_term_annc2_que_tmr>("Edit_termGrpAnnc2QueTmr", 0, 0xFFFF, ""),
        specialField("Edit_termGrpAnnc1Loc", Annc1Loc),
        specialField("Edit_termGrpAnnc2Loc", Annc2Loc),
        groupFlagField<get_grp_cir_term_rpt_annc2, set_grp_cir_term_rpt_annc2>("CheckBox_termGrpRptAnnc2Bit"),
        groupNumberField<get_grp_cir_term_que_rpt_annc2_tmr, set_grp_cir_term_que_rpt_annc2_tmr>("Edit_termGrpQueRptAnnc2Tmr", 0, 0xFFFF, ""),
        specialField("CheckBox_termGrpOverflowAutoDropBit", Overflow),
        groupNumberField<get_grp_cir_term_overflow_tmr, set_grp_cir_term_overflow_tmr>("Edit_termGrpOverflowTmr", 0, 600, "Circular / Terminal : Overflow Timer range error"),
        groupNumberField<get_grp_cir_term_wrap_up_tmr, set_grp_cir_term_wrap_up_tmr>("Edit_termGrpWrapUpTmr", wrapUpMin(), 999, "Circular / Terminal : wrap-up Timer range error"),
        groupNumberField<get_grp_cir_term_no_ans_tmr, set_grp_cir_term_no_ans_tmr>("Edit_termGrpNoAnsTmr", 0, 99, ""),
        groupFlagField<get_grp_cir_term_pilot_hunt, set_grp_cir_term_pilot_hunt>("CheckBox_termGrpPilotHuntBit"),
        groupFlagField<get_grp_cir_term_reroute_no_member, set_grp_cir_term_reroute_no_member>("CheckBox_termGrpRerouteNoMemberBit"),
        specialField("ComboBox_termGrpMusicSrc", Music),
        specialField("Edit_termGrpAltDest", AltDest),
        groupNumberField<get_grp_cir_term_max_que_call_cnt, set_grp_cir_term_max_que_call_cnt>("Edit_termGrpMaxQueCallCnt", 0, 99, ""),
        groupFlagField<get_grp_cir_term_member_fwd, set_grp_cir_term_member_fwd>("chb_TermMember_forward"),
        groupFlagField<get_grp_cir_term_q_count_display, set_grp_cir_term_q_count_display>("chb_Term_QCount_Display"),
        specialField("Edit_termGrpName", Name).only(kGroupNewerForms),
    };
}

std::vector<FieldBinding> ucdRows() {
    return {
        groupNumberField<get_grp_ucd_annc1_que_tmr, set_grp_ucd_annc1_que_tmr>("Edit_ucdGrpAnnc1QueTmr", 0, 0xFFFF, ""),
        groupNumberField<get_grp_ucd_annc2_que_tmr, set_grp_ucd_annc2_que_tmr>("Edit_ucdGrpAnnc2QueTmr", 0, 0xFFFF, ""),
        specialField("Edit_ucdGrpAnnc1Loc", Annc1Loc),
        specialField("Edit_ucdGrpAnnc2Loc", Annc2Loc),
        groupFlagField<get_grp_ucd_rpt_annc2, set_grp_ucd_rpt_annc2>("CheckBox_ucdGrpRptAnnc2Bit"),
        groupNumberField<get_grp_ucd_que_rpt_annc2_tmr, set_grp_ucd_que_rpt_annc2_tmr>("Edit_ucdGrpQueRptAnnc2Tmr", 0, 0xFFFF, ""),
        specialField("CheckBox_UCDGrpOverflowAutoDropBit", Overflow),
        groupNumberField<get_grp_ucd_overflow_tmr, set_grp_ucd_overflow_tmr>("Edit_ucdGrpOverflowTmr", 0, 600, "UCD : Overflow Timer range error"),
        groupNumberField<get_grp_ucd_wrap_up_tmr, set_grp_ucd_wrap_up_tmr>("Edit_ucdGrpWrapUpTmr", wrapUpMin(), 999, "UCD : wrap-up Timer range error"),
        groupFlagField<get_grp_ucd_reroute_no_member, set_grp_ucd_reroute_no_member>("CheckBox_ucdGrpRerouteNoMemberBit"),
        specialField("ComboBox_ucdGrpMusicSrc", Music),
        groupFlagField<get_grp_ucd_acd_warning_tone, set_grp_ucd_acd_warning_tone>("CheckBox_ucdGrpAcdWarningBit"),
        specialField("Edit_ucdGrpAltDest", AltDest),
        groupNumberField<get_grp_ucd_super_tmr, set_grp_ucd_super_tmr>("Edit_ucdGrpSuperTmr", 0, 999, ""),
        groupNumberField<get_grp_ucd_super_call_cnt, set_grp_ucd_super_call_cnt>("Edit_ucdGrpSuperCallCnt", 0, 99, ""),
        groupFlagField<get_grp_ucd_acd_queued_call, set_grp_ucd_acd_queued_call>("CheckBox_ucdGrpAcdQueuedCallBit"),
        groupNumberField<get_grp_ucd_max_que_call_cnt, set_grp_ucd_max_que_call_cnt>("Edit_ucdGrpMaxQueCallCnt", 0, 99, ""),
        specialField("Edit_ucdGrpSupervisor", Supervisor),
        groupFlagField<get_grp_ucd_member_fwd, set_grp_ucd_member_fwd>("chb_UCDMember_forward"),
        groupNumberField<get_grp_ucd_dnd_ring_tmr, set_grp_ucd_dnd_ring_tmr>("Edit_ucdGrpDNDRingTimer", 0, 999, ""),
        specialField("CP_chb_QueueTone", QueueTone).only(kGroupNewerForms),
        specialField("Edit_ucdGrpName", Name).only(kGroupNewerForms),
    };
}

std::vector<FieldBinding> ringRows() {
    return {
        groupNumberField<get_grp_ring_annc1_que_tmr, set_grp_ring_annc1_que_tmr>("Edit_ringGrpAnnc1QueTmr", 0, 0xFFFF, ""),
        groupNumberField<get_grp_ring_annc2_que_tmr, set_grp_ring_annc2_que_tmr>("Edit_ringGrpAnnc2QueTmr", 0, 0xFFFF, ""),
        groupNumberField<get_grp_ring_annc1_loc, set_grp_ring_annc1_loc>("Edit_ringGrpAnnc1Loc", 0, 70, "Ring : DAWX Announce 1 Location range error"),
        groupNumberField<get_grp_ring_annc2_loc, set_grp_ring_annc2_loc>("Edit_ringGrpAnnc2Loc", 0, 70, "Ring : DAWX Announce 2 Location range error"),
        // Written whatever the locations hold.
        groupFlagField<get_grp_ring_annc1_auto_drop, set_grp_ring_annc1_auto_drop>("CheckBox_ringGrpDAWX1LocAutoDropBit"),
        groupFlagField<get_grp_ring_annc2_auto_drop, set_grp_ring_annc2_auto_drop>("CheckBox_ringGrpDAWX2LocAutoDropBit"),
        groupFlagField<get_grp_ring_rpt_annc2, set_grp_ring_rpt_annc2>("CheckBox_ringGrpRptAnnc2Bit"),
        groupNumberField<get_grp_ring_que_rpt_annc2_tmr, set_grp_ring_que_rpt_annc2_tmr>("Edit_ringGrpQueRptAnnc2Tmr", 0, 0xFFFF, ""),
        specialField("CheckBox_RingGrpOverflowAutoDropBit", Overflow),
        groupNumberField<get_grp_ring_overflow_tmr, set_grp_ring_overflow_tmr>("Edit_ringGrpOverflowTmr", 0, 600, "Ring : Overflow Timer range error"),
        groupNumberField<get_grp_ring_wrap_up_tmr, set_grp_ring_wrap_up_tmr>("Edit_ringGrpWrapUpTmr", wrapUpMin(), 999, "Ring : Overflow wrap-up Timer range error"),
        groupNumberField<get_grp_ring_max_que_call_cnt, set_grp_ring_max_que_call_cnt>("Edit_ringGrpMaxQueCallCnt", 0, 99, ""),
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
        specialField("ComboBox_vmGrpPutVoiceMail", PutMail, ""),
        specialField("ComboBox_vmGrpGetVoiceMail", GetMail, ""),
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

    // The music sources: the named rows of the edition's list.
    for (const MusicField& music : kMusicFields) {
        auto* combo = component<ComboBox>(QString::fromLatin1(music.combo));
        combo->clearItems();
        for (const ValueListRow& row : ValueList(kMusicList))
            if (!row.label.empty())
                combo->addItem(QString::fromLatin1(row.label.data(), qsizetype(row.label.size())));
    }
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

// --- hand-written fields ---

// The fields Update leaves as stored while they show what the group shown stores now.
void TF05_01::keepUntouchedFields() {
    for (const DestinationField& f : kGroupOverflowDestinations)
        keepUntouched(m_boxes[size_t(f.box)].drop, [this, &f] {
            const BoxView view = m_shown.group ? overflowView(f, m_shown.group) : BoxView{};
            return boxState(view.radio, view.text, view.drop.value_or(false));
        });
    for (const StationField& f : kStationFields)
        keepUntouched(component<Edit>(QString::fromLatin1(f.edit)), [this, &f] {
            return m_shown.group ? stationFieldText(f, m_shown.group) : QString();
        });
    for (const NameField& f : kNameFields)
        keepUntouched(component<Edit>(QString::fromLatin1(f.edit)), [this, &f] {
            return m_shown.group ? groupNameText(f, m_shown.group) : QString();
        });
    for (const MusicField& f : kMusicFields) {
        auto* combo = component<ComboBox>(QString::fromLatin1(f.combo));
        keepUntouched(combo, [this, &f, combo] {
            return m_shown.group ? musicText(combo, f.get(m_shown.group)) : QString();
        });
    }
    for (const auto& [name, mailKind] : {std::pair{"ComboBox_vmGrpPutVoiceMail", PutMail},
                                         std::pair{"ComboBox_vmGrpGetVoiceMail", GetMail}})
        keepUntouched(component<ComboBox>(QString::fromLatin1(name)), [this, special = mailKind] {
            return m_shown.group ? mailIndexText(storedMailIndex(special, m_shown.group))
                                 : QString();
        });
    keepUntouched(component<Edit>(QStringLiteral("Edit_vmGrpSMDIPort")),
                  [this] { return m_shown.group ? smdiText(m_shown.group) : QString(); });
}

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
    return !edit->userEdited() || untouched(edit, edit->text());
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
        auto* combo = static_cast<ComboBox*>(control);
        combo->setText(musicText(combo, musicOf(row.control)->get(g)));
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
        // An index outside 1..4 shows no item.
        const int index = storedMailIndex(row.special, g);
        static_cast<ComboBox*>(control)->setItemIndex(index >= 1 && index <= 4 ? index - 1 : -1);
        break;
    }
    case SmdiPort:
        static_cast<Edit*>(control)->setText(smdiText(g));
        break;
    default:
        break;
    }
}

// A field that still shows what the group shown stores is checked as a typed value is, and left
// as stored there; onto another group it is copied as stored. A field the user changed is written
// onto the group Update names.
bool TF05_01::writeSpecial(const FieldBinding& row) {
    const int a = m_shown.group;
    const int g = m_group;
    const bool copy = g != a;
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
        auto* drop = component<CheckBox>(QString::fromLatin1(f->drop));
        // A location and "#" left as the group stores them stay so, a "#" beside 0 included.
        if (!copy && *loc == f->get(g) && drop->checked() == (f->getDrop(g) != 0)) return true;
        f->set(g, uint8_t(*loc));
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
        // every range shows as a DAWX message out of its range. A box whose button is the stored
        // one and whose edits the user has not typed in shows the stored destination, though
        // another window has renumbered its station or group since.
        const BoxView view = overflowView(*f, a);
        const auto emptied = [](const Edit* e) { return userEmptied(e); };
        const auto typed = [](const Edit* e) { return e->userEdited(); };
        const bool asLoaded = std::none_of(box.edit.begin(), box.edit.end(), typed) &&
                              shownRadio(box) == view.radio && view.radio != 2;
        if (std::none_of(box.edit.begin(), box.edit.end(), emptied) &&
            (asLoaded || untouched(box.drop, shownState(box)))) {
            const int message = view.text.toInt();
            if (view.radio == 2 && (message < 1 || message > 70)) return fail(2);
            if (copy) {
                f->set(g, f->get(a));
                f->setDrop(g, f->getDrop(a));
            }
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
        const MusicField* f = musicOf(row.control);
        auto* combo = static_cast<ComboBox*>(control);
        // A source the list cannot name shows blank and is refused until an item is chosen;
        // the list's empty row after the items is kept.
        if (untouched(combo, combo->text())) {
            if (!musicKept(combo, f->get(a))) {
                refuse(control, QString());
                return false;
            }
            if (copy) f->set(g, f->get(a));
            return true;
        }
        // Emptied, it leaves the source as stored, and shows it again.
        if (combo->text().isEmpty()) {
            refreshSpecial(row);
            if (musicKept(combo, f->get(g))) return true;
            refuse(control, QString());
            return false;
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
            if (!alternateAccepted(f->get(a))) {
                refuse(control, QString::fromLatin1(f->rangeError));
                return false;
            }
            if (copy) f->set(g, f->get(a));
            return true;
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
        const int port = kept ? f->get(a) : portOfTyped(static_cast<Edit*>(control)->text());
        const QString refusal =
            port < 0 ? QString::fromLatin1(f->rangeError) : supervisorRefusal(*f, port);
        if (!refusal.isEmpty()) {
            refuse(control, refusal);
            return false;
        }
        if (!kept || copy) f->set(g, uint16_t(port));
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
        if (copy || !untouched(control, text)) f->set(g, text.toStdString());
        return true;
    }
    case QueueTone:
        if (dbSession().DbVersion > 36)
            set_grp_ucd_queue_tone(g, static_cast<CheckBox*>(control)->checked() ? 1 : 0);
        return true;
    case PutMail:
    case GetMail: {
        auto* combo = static_cast<ComboBox*>(control);
        const auto refused = [&] {
            refuse(control, QString::fromLatin1(row.error));
            return false;
        };
        // An index it has no item for shows none and is refused until the user chooses one.
        if (untouched(combo, combo->text())) {
            const uint8_t stored = storedMailIndex(row.special, a);
            if (mailIndexText(stored).isEmpty()) return refused();
            if (copy) storeMailIndex(row.special, g, stored);
            return true;
        }
        // Emptied, it keeps the stored index and shows it again.
        if (combo->text().isEmpty()) {
            if (mailIndexText(storedMailIndex(row.special, g)).isEmpty()) return refused();
            refreshSpecial(row);
            return true;
        }
        // The text must be an item's: "1" to "4".
        const std::optional<int> index = DecimalValue(combo->text());
        if (!IsValidComboChoice(combo) || !index || *index < 1 || *index > 4) return refused();
        storeMailIndex(row.special, g, uint8_t(*index));
        return true;
    }
    case SmdiPort: {
        auto* edit = static_cast<Edit*>(control);
        const auto refused = [&] {
            refuse(control, QString::fromLatin1(row.error));
            return false;
        };
        // An id no row of the port table holds shows blank and is refused until a port is typed;
        // where the edit takes no typing (the KAZU editions) it is kept.
        if (untouched(edit, edit->text())) {
            const uint16_t id = get_grp_vm_smdi_port(a);
            if (!smdiPortNumber(id) && !edit->readOnly()) return refused();
            if (copy) set_grp_vm_smdi_port(g, id);
            return true;
        }
        const auto [text, kept] = keptWhenEmpty(row);
        if (kept) return text.isEmpty() ? refused() : true;
        // 0 stands for port 1; a number the edition's port table lacks would store another port.
        const std::optional<int> number = DecimalValue(text);
        if (!number || *number < 0 || *number > 13 ||
            (*number > 0 && smdiPortNumber(CommPortIdOfNumber(uint16_t(*number))) != *number))
            return refused();
        set_grp_vm_smdi_port(g, CommPortIdOfNumber(uint16_t(*number)));
        return true;
    }
    default:
        return true;
    }
}

void TF05_01::clearLeftovers(int group, int type) {
    for (const FieldBinding& row : m_rows[size_t(type)]) {
        if (!inEditions(row.editions, activeEdition())) continue;
        if (row.kind != FieldKind::Special) {
            const int v = row.get(group);
            if (v < row.min || v > row.max) row.set(group, row.min);
            continue;
        }
        if (row.special == Name) {
            const NameField* f = findField(kNameFields, row.control);
            if (!IsImageText(groupNameText(*f, group), 12)) f->set(group, {});
        } else if (row.special == Supervisor) {
            const StationField* f = findField(kStationFields, row.control);
            if (!supervisorRefusal(*f, f->get(group)).isEmpty()) f->set(group, 0);
        } else if (row.special == AltDest) {
            const StationField* f = findField(kStationFields, row.control);
            if (!alternateAccepted(f->get(group))) f->set(group, 0);
        }
    }
}
