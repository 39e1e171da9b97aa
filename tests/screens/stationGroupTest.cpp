#include "dbimage/stationGroup.h"
#include "builds/screenList.h"
#include "dbimage/boardTables.h"
#include "dbimage/dbFile.h"
#include "dbimage/netDssCode.h"
#include "dbimage/netPlanIndex.h"
#include "dbimage/netRecord.h"
#include "dbimage/numbering.h"
#include "dbimage/numberingTables.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "screens/groups_routing/U05_01.h"
#include "shell/mainForm.h"
#include "tests/fixtures/images.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/numbering.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/scriptedDialogs.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <tuple>

namespace {

const char* const kGroupEditionNames[] = {"VOZU", "RIZO", "MUZO", "Office", "OKAZU"};

// Station group g answers to a pilot number, with a type.
void setGroupPilot(int group, const char* number, uint8_t type) {
    set_real_log_num_code(numberingRange(kPilotRange).first + group - 1, numberCode(number));
    set_grp_hunt_type(group, type);
}

// The program with the group screen open over the station fixture: groups 1..4 answer to
// 620..623 with the given types.
class GroupScreen {
public:
    explicit GroupScreen(Edition edition = Edition::VOZU,
                         std::initializer_list<uint8_t> types = {kGrpCircular})
        : shell(edition) {
        int g = 1;
        for (uint8_t type : types) {
            setGroupPilot(g, QByteArray::number(619 + g).constData(), type);
            ++g;
        }
        screen = shell.openScreen<TF05_01>(501);
    }

    template <class T> T* c(const char* name) const {
        return screen->component<T>(QString::fromLatin1(name));
    }
    ListView* groups() const { return c<ListView>("ListView2"); }
    ListView* members() const { return c<ListView>("ListView1"); }
    void choose(int row) { clickRow(groups(), row); }
    void setText(const char* edit, const QString& text) { c<Edit>(edit)->setText(text); }
    // Types a text into a shown edit as the user does.
    void typeText(const char* edit, const QString& text) { typeInto(c<Edit>(edit), text); }
    void update() { screen->updateButton()->click(); }
    void typeUpdate(const char* type) {
        c<ComboBox>("ComboBox_GrpType")->setText(QString::fromLatin1(type));
        c<Button>("Button3")->click();
    }
    // Gives the first group a type's defaults (values its tab can take) and stored members, and
    // shows it.
    void showFirstGroup(const char* type, std::initializer_list<uint16_t> ports) {
        choose(0);
        typeUpdate(type);
        int member = 0;
        for (uint16_t port : ports)
            set_grp_member(1, member++, port);
        choose(0);
    }
    // Adds one station with the add tool.
    void addStation(const QString& number) {
        c<RadioButton>("RadioButton1")->setChecked(true);
        setText("Edit1", number);
        c<Button>("Button1")->click();
    }
    // Chooses "Selected item Delete" on one row of the member list alone: an added row goes, a
    // loaded one is marked.
    void deleteMember(int row) {
        for (int i = 0; i < members()->count(); ++i)
            members()->setSelected(i, i == row);
        c<MenuItem>("SelecteditemDelete1")->click();
    }
    QStringList memberCaptions() const {
        QStringList captions;
        for (int i = 0; i < members()->count(); ++i)
            captions << members()->caption(i);
        return captions;
    }
    QString log(const char* text, const char* pgm = "(PGM191)") const {
        return QStringLiteral("[Message] %1 %2 %3")
            .arg(screen->caption(), QLatin1String(pgm), QLatin1String(text));
    }
    bool logged(const QString& line) const { return shell.shell.logLines().contains(line); }

    StationShell shell;
    TF05_01* screen = nullptr;
};

// What the group's side of the screen shows: every edit, box, button and combo box with whether it
// takes input, the tab shown and the member list; the group number aside.
QStringList panelState(const TF05_01* screen) {
    QStringList state;
    for (const QWidget* w : screen->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        QString shown;
        if (auto* edit = dynamic_cast<const Edit*>(w)) {
            if (name == QLatin1String("Edit_GrpNumber")) continue;
            shown = edit->text();
        } else if (auto* box = dynamic_cast<const CheckBox*>(w)) {
            shown = box->checked() ? "ticked" : "";
        } else if (auto* radio = dynamic_cast<const RadioButton*>(w)) {
            shown = radio->checked() ? "checked" : "";
        } else if (auto* combo = dynamic_cast<const ComboBox*>(w)) {
            shown = QString::number(combo->itemIndex()) + " " + combo->text();
        } else if (auto* pages = dynamic_cast<const PageControl*>(w)) {
            shown = pages->activePage()->objectName();
        } else if (auto* list = dynamic_cast<const ListView*>(w);
                   list && name == QLatin1String("ListView1")) {
            for (int i = 0; i < list->count(); ++i)
                shown += list->caption(i) + " ";
        } else {
            continue;
        }
        state << name + "=" + shown + (w->isEnabled() ? "" : " (no input)");
    }
    state.sort();
    return state;
}

// A Circular group's fields as its tab writes them, copied from one group onto another.
void copyCircularAttributes(int from, int to) {
    set_grp_cir_term_pickup(to, get_grp_cir_term_pickup(from));
    set_grp_cir_term_reroute_no_member(to, get_grp_cir_term_reroute_no_member(from));
    set_grp_cir_term_rpt_annc2(to, get_grp_cir_term_rpt_annc2(from));
    set_grp_cir_term_pilot_hunt(to, get_grp_cir_term_pilot_hunt(from));
    set_grp_cir_term_annc1_auto_drop(to, get_grp_cir_term_annc1_auto_drop(from));
    set_grp_cir_term_annc2_auto_drop(to, get_grp_cir_term_annc2_auto_drop(from));
    set_grp_cir_term_overflow_auto_drop(to, get_grp_cir_term_overflow_auto_drop(from));
    set_grp_cir_term_member_fwd(to, get_grp_cir_term_member_fwd(from));
    set_grp_cir_term_annc1_que_tmr(to, get_grp_cir_term_annc1_que_tmr(from));
    set_grp_cir_term_annc2_que_tmr(to, get_grp_cir_term_annc2_que_tmr(from));
    set_grp_cir_term_que_rpt_annc2_tmr(to, get_grp_cir_term_que_rpt_annc2_tmr(from));
    set_grp_cir_term_annc1_loc(to, get_grp_cir_term_annc1_loc(from));
    set_grp_cir_term_annc2_loc(to, get_grp_cir_term_annc2_loc(from));
    set_grp_cir_term_overflow_tmr(to, get_grp_cir_term_overflow_tmr(from));
    set_grp_cir_term_overflow_dest(to, get_grp_cir_term_overflow_dest(from));
    set_grp_cir_term_music_src(to, get_grp_cir_term_music_src(from));
    set_grp_cir_term_wrap_up_tmr(to, get_grp_cir_term_wrap_up_tmr(from));
    set_grp_cir_term_no_ans_tmr(to, get_grp_cir_term_no_ans_tmr(from));
    set_grp_cir_term_alt_dest(to, get_grp_cir_term_alt_dest(from));
    set_grp_cir_term_max_que_call_cnt(to, get_grp_cir_term_max_que_call_cnt(from));
    set_grp_cir_term_q_count_display(to, get_grp_cir_term_q_count_display(from));
    set_grp_cir_term_name(to, get_grp_cir_term_name(from));
}

// Group 1 (620) a Circular group with every flag a user sets, alternate group 4 and the name
// "SALES", members 101 to 104; group 4 (623) a Circular group of its defaults, members 109 and
// 110.
void storeSalesGroups() {
    for (const int g : {1, 4}) {
        set_grp_hunt_type(g, kGrpCircular);
        SetCircularGroupDefaults(g);
    }
    set_grp_cir_term_pickup(1, 1);
    set_grp_cir_term_reroute_no_member(1, 1);
    set_grp_cir_term_member_fwd(1, 1);
    set_grp_cir_term_q_count_display(1, 1);
    set_grp_cir_term_alt_dest(1, uint16_t(NO_OF_STNS() + 4));
    set_grp_cir_term_overflow_tmr(1, 45);
    set_grp_cir_term_name(1, "SALES");
    for (int i = 0; i < 4; ++i)
        set_grp_member(1, i, uint16_t(i + 1));
    set_grp_member(4, 0, 9);
    set_grp_member(4, 1, 10);
}

void setMembers(int group, std::initializer_list<uint16_t> ports) {
    int i = 0;
    for (const uint16_t port : ports)
        set_grp_member(group, i++, port);
}

} // namespace

// The window shows one group and writes only what it filled from it: Update with no group shown,
// a type other than the one shown, a copy onto another group of the type, "Type Update" on the
// group shown or onto another, members the list could not show before, the station add tool and
// the fields decoded through a table. Each case: the groups' types (pilots 620 on), what is
// stored, what the user does (Update last), the lines Update ends with, what the steps store, and
// the message boxes and member rows shown at the end where given.
TEST(StationGroupScreen, TheWindowShowsOneGroupAndWritesWhatItShowed) {
    struct Case {
        const char* name;
        Edition edition;
        std::vector<uint8_t> types;
        std::function<void()> store;
        std::function<void(GroupScreen&)> act;
        // "!" before a line: logged without the PGM text.
        std::vector<const char*> log;
        std::function<void()> changes;
        QStringList boxes = {};
        QStringList members = {}; // the member rows shown at the end, where given
    };
    const auto noChange = [] {};
    const auto typeInGroup = [](GroupScreen& s, const char* number, const char* type) {
        s.typeText("Edit_GrpNumber", QString::fromLatin1(number));
        typeInto(s.c<ComboBox>("ComboBox_GrpType"), QString::fromLatin1(type));
    };
    const auto addRange = [](GroupScreen& s, const char* start, const char* end) {
        s.c<MenuItem>("ViewStationList1")->click();
        s.c<RadioButton>("RadioButton2")->setChecked(true);
        s.setText("Edit_StnStart", QString::fromLatin1(start));
        s.setText("Edit_StnEnd", QString::fromLatin1(end));
        s.c<Button>("Button1")->click();
    };
    const std::vector<uint8_t> salesTypes{kGrpCircular, kGrpUcd, kGrpNone, kGrpCircular};
    const Case cases[] = {
        {"no group shown: 620 typed, Circular picked",
         Edition::VOZU,
         salesTypes,
         storeSalesGroups,
         [&](GroupScreen& s) {
             typeInGroup(s, "620", "Circular");
             s.update();
         },
         {"Group Number error", "Update Fail"},
         noChange},
        {"no group shown: 623 typed, Circular picked, 110 added",
         Edition::VOZU,
         salesTypes,
         storeSalesGroups,
         [&](GroupScreen& s) {
             typeInGroup(s, "623", "Circular");
             s.addStation(numberOf(10));
             s.update();
         },
         {"Group Number error", "Update Fail"},
         noChange},
        {"UCD group 621 shown: 620 typed, Circular picked",
         Edition::VOZU,
         salesTypes,
         storeSalesGroups,
         [&](GroupScreen& s) {
             s.choose(1);
             typeInGroup(s, "620", "Circular");
             s.update();
         },
         {"!Type is not assigned! Update Fail"},
         noChange},
        {"620 shown, 623 typed: the tab copied, the untouched list not",
         Edition::VOZU,
         salesTypes,
         storeSalesGroups,
         [](GroupScreen& s) {
             s.choose(0);
             s.typeText("Edit_GrpNumber", "623");
             s.update();
         },
         {"Update OK"},
         [] { copyCircularAttributes(1, 4); },
         {},
         {"101:[Q]", "102:[Q]", "103:[Q]", "104:[Q]"}},
        {"620 shown, 623 typed, 105 added: the listed rows alone replace 623's",
         Edition::VOZU,
         salesTypes,
         storeSalesGroups,
         [](GroupScreen& s) {
             s.choose(0);
             s.typeText("Edit_GrpNumber", "623");
             s.addStation(numberOf(5));
             s.update();
         },
         {"Update OK"},
         [] {
             copyCircularAttributes(1, 4);
             setMembers(4, {1, 2, 3, 4, 5});
         }},
        {"Ring 621: a gap deleted, Type Update UCD, untouched Update",
         Edition::VOZU,
         {kGrpCircular, kGrpRing},
         [] {
             SetRingGroupDefaults(2);
             setMembers(2, {5, 6, 7});
         },
         [](GroupScreen& s) {
             s.choose(1);
             s.deleteMember(1);
             s.update();
             s.typeUpdate("UCD");
             s.update();
         },
         {"Update OK"},
         [] {
             set_grp_member(2, 1, 0);
             set_grp_hunt_type(2, kGrpUcd);
             SetUcdGroupDefaults(2);
         },
         {},
         {"105(0):[Q]", "107(0):[Q]"}},
        {"UCD 620 with priorities 3 and 7: Type Update UCD, untouched Update",
         Edition::VOZU,
         {kGrpUcd},
         [] {
             SetUcdGroupDefaults(1);
             setMembers(1, {5, 6});
             set_grp_ucd_grp_priority(1, 0, 3);
             set_grp_ucd_grp_priority(1, 1, 7);
         },
         [](GroupScreen& s) {
             s.choose(0);
             s.typeUpdate("UCD");
             s.update();
         },
         {"Update OK"},
         [] { SetUcdGroupDefaults(1); },
         {},
         {"105(0):[Q]", "106(0):[Q]"}},
        {"Ring [6, 7, 6, 8]: every member a row, 109 added after them",
         Edition::VOZU,
         {kGrpRing},
         [] {
             SetRingGroupDefaults(1);
             setMembers(1, {6, 7, 6, 8});
         },
         [](GroupScreen& s) {
             s.choose(0);
             s.addStation(numberOf(9));
             s.update();
         },
         {"Update OK"},
         [] { set_grp_member(1, 4, 9); },
         {},
         {"106:[Q]", "107:[Q]", "106:[Q]", "108:[Q]", "109:[Q]"}},
        {"Ring [6, 8, 9, 7], port 8 without a number: 110 added keeps the order",
         Edition::VOZU,
         {kGrpRing},
         [] {
             SetRingGroupDefaults(1);
             set_stn_logical_no(8, 0xFFFF);
             setMembers(1, {6, 8, 9, 7});
         },
         [](GroupScreen& s) {
             s.choose(0);
             s.addStation(numberOf(10));
             s.update();
         },
         {"Update OK"},
         [] { set_grp_member(1, 4, 10); },
         {},
         {"106:[Q]", "Port 8:[Q]", "109:[Q]", "107:[Q]", "110:[Q]"}},
        {"Ring [5, 700, 7]: a member beyond the stations refuses a changed list",
         Edition::VOZU,
         {kGrpRing},
         [] {
             SetRingGroupDefaults(1);
             setMembers(1, {5, 700, 7});
         },
         [](GroupScreen& s) {
             s.choose(0);
             s.update(); // untouched: kept
             s.addStation(numberOf(8));
             s.update();
         },
         {"Member 2 is no station error", " Station Assign error", "Update Fail"},
         noChange,
         {},
         {"105:[Q]", "107:[Q]", "108:[A]"}},
        {"Circular [1, 2, 3] made NET VM: every member a row until the user deletes it",
         Edition::VOZU,
         {kGrpCircular, kGrpRing},
         [] {
             SetCircularGroupDefaults(1);
             setMembers(1, {1, 2, 3});
             SetRingGroupDefaults(2);
         },
         [](GroupScreen& s) {
             s.choose(0);
             s.typeUpdate("NET VM");
             EXPECT_EQ(s.memberCaptions(), QStringList({"101(0):[Q]", "102(0):[Q]", "103(0):[Q]"}));
             s.update(); // untouched: one number too many, refused
             EXPECT_TRUE(s.logged(s.log("station range error")));
             s.deleteMember(1);
             s.deleteMember(2);
             s.update();
             // 102 is no longer held by the NET VM group.
             s.choose(1);
             s.addStation(numberOf(2));
             s.update();
         },
         {"Update OK"},
         [] {
             set_grp_hunt_type(1, kGrpNetVm);
             setMembers(1, {1, 0, 0});
             setMembers(2, {2});
         },
         {},
         {"102:[Q]"}},
        {"620 shown, 622 typed, Type Update Circular shows 622",
         Edition::VOZU,
         {kGrpCircular, kGrpNone, kGrpRing},
         [] {
             storeSalesGroups();
             setMembers(3, {9});
         },
         [](GroupScreen& s) {
             s.choose(0);
             s.typeText("Edit_GrpNumber", "622");
             s.typeUpdate("Circular");
             EXPECT_FALSE(s.c<CheckBox>("CheckBox_PickupBit")->checked());
             EXPECT_EQ(s.c<Label>("Label_GrpNum")->caption(), "622");
             s.update();
         },
         {"Update OK"},
         [] {
             set_grp_hunt_type(3, kGrpCircular);
             SetCircularGroupDefaults(3);
         },
         {},
         {"109:[Q]"}},
        {"no row chosen, 622 typed, Type Update Circular, Update shows 622",
         Edition::VOZU,
         {kGrpCircular, kGrpNone, kGrpRing},
         [] {
             storeSalesGroups();
             setMembers(3, {9});
         },
         [](GroupScreen& s) {
             s.typeText("Edit_GrpNumber", "622");
             s.typeUpdate("Circular");
             s.update();
         },
         {"Update OK"},
         [] {
             set_grp_hunt_type(3, kGrpCircular);
             SetCircularGroupDefaults(3);
         },
         {},
         {"109:[Q]"}},
        {"Office: Circular, Type Update Ring, untouched Update",
         Edition::Office,
         {kGrpCircular},
         [] { SetCircularGroupDefaults(1); },
         [](GroupScreen& s) {
             s.choose(0);
             s.typeUpdate("Ring");
             s.update();
         },
         {"Update OK"},
         [] {
             set_grp_hunt_type(1, kGrpRing);
             SetRingGroupDefaults(1);
             set_grp_ring_supervisor(1, 0);
         }},
        {"older KAZU: Circular, Type Update Ring, untouched Update",
         Edition::OKAZU,
         {kGrpCircular},
         [] { SetCircularGroupDefaults(1); },
         [](GroupScreen& s) {
             s.choose(0);
             s.typeUpdate("Ring");
             s.update();
         },
         {"Update OK"},
         [] {
             set_grp_hunt_type(1, kGrpRing);
             SetRingGroupDefaults(1);
             set_grp_ring_supervisor(1, 0);
         }},
        {"older KAZU: a range of 9000 stations",
         Edition::OKAZU,
         {kGrpCircular},
         [] { SetCircularGroupDefaults(1); },
         [&](GroupScreen& s) {
             s.choose(0);
             s.shell.shell.dialogs.expectMessage();
             addRange(s, "1", "9000");
             s.update();
         },
         {"Update OK"},
         noChange,
         {"Exceeded station range!"},
         {}},
        {"Office: \"14(3\", \"15[D]\", five digits and a range end of letters",
         Edition::Office,
         {kGrpCircular},
         [] { SetCircularGroupDefaults(1); },
         [&](GroupScreen& s) {
             s.choose(0);
             s.c<MenuItem>("ViewStationList1")->click();
             for (int i = 0; i < 4; ++i)
                 s.shell.shell.dialogs.expectMessage();
             s.addStation("14(3");
             s.addStation("15[D]");
             s.addStation("10512");
             addRange(s, "14", "abc");
             s.update();
         },
         {"Update OK"},
         noChange,
         {"Station Error", "Station Error", "Station Error", "Range Error"},
         {}},
        {"an SMDI port id no port has shows blank and is refused",
         Edition::VOZU,
         {kGrpVoiceMail},
         [] {
             SetVoiceMailGroupDefaults(1);
             set_grp_vm_smdi_port(1, 0xEE);
         },
         [](GroupScreen& s) {
             s.choose(0);
             EXPECT_EQ(s.c<Edit>("Edit_vmGrpSMDIPort")->text(), "");
             s.update();
         },
         {"Voice Mail : SMDI Port range error", "Update Fail"},
         noChange},
        {"a music source of 15 shows blank and is refused",
         Edition::VOZU,
         {kGrpCircular},
         [] {
             SetCircularGroupDefaults(1);
             set_grp_cir_term_music_src(1, 15);
         },
         [](GroupScreen& s) {
             s.choose(0);
             EXPECT_EQ(s.c<ComboBox>("ComboBox_termGrpMusicSrc")->text(), "");
             s.update();
         },
         {"Music Source Error", "Update Fail"},
         noChange},
        {"a music source of 14, the list's empty row, shows blank and is kept",
         Edition::VOZU,
         {kGrpCircular},
         [] {
             SetCircularGroupDefaults(1);
             set_grp_cir_term_music_src(1, 14);
         },
         [](GroupScreen& s) {
             s.choose(0);
             s.update();
         },
         {"Update OK"},
         noChange},
        {"a \"#\" stored beside location 0 stays through an untouched Update",
         Edition::Office,
         {kGrpCircular, kGrpUcd},
         [] {
             SetCircularGroupDefaults(1);
             SetUcdGroupDefaults(2);
             set_grp_cir_term_annc1_auto_drop(1, 1);
             set_grp_ucd_annc2_auto_drop(2, 1);
         },
         [](GroupScreen& s) {
             for (const int row : {0, 1}) {
                 s.choose(row);
                 s.update();
             }
         },
         {"Update OK"},
         noChange},
        {"a number field without an error text of its own",
         Edition::VOZU,
         {kGrpCircular},
         [] { SetCircularGroupDefaults(1); },
         [](GroupScreen& s) {
             s.choose(0);
             s.typeText("Edit_termGrpNoAnsTmr", "ab");
             s.update();
         },
         {"No Answer Timer Error", "Update Fail"},
         noChange},
        {"an alternate and a timer without error texts of their own",
         Edition::VOZU,
         {kGrpUcd},
         [] {
             SetUcdGroupDefaults(1);
             set_grp_ucd_dnd_ring_tmr(1, 1000);
         },
         [](GroupScreen& s) {
             s.choose(0);
             s.typeText("Edit_ucdGrpAltDest", "999");
             s.update();
         },
         {"Alternate destination Error", "DND Ring Timer Error", "Update Fail"},
         noChange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupScreen s(c.edition, {});
        for (int g = 1; g <= int(c.types.size()); ++g)
            setGroupPilot(g, QByteArray::number(619 + g).constData(), c.types[size_t(g - 1)]);
        c.store();
        s.screen->refreshButton()->click();
        const Bytes before = imageBytes();
        c.act(s);
        QStringList expected;
        for (const char* line : c.log) {
            if (!expected.isEmpty()) expected << " ";
            expected << (line[0] == '!' ? "[Message] " + s.screen->caption() + " " +
                                              QString::fromLatin1(line + 1)
                                        : s.log(line));
        }
        EXPECT_EQ(s.shell.lastLog(int(expected.size())), expected);
        expectOnlyChanges(before, c.changes);
        EXPECT_EQ(s.shell.shell.dialogs.texts(), c.boxes);
        if (!c.members.isEmpty()) {
            EXPECT_EQ(s.memberCaptions(), c.members);
        }
    }
}

// Every stored member list survives the window: on seeded random images whose groups are of
// every type and hold members sharing a number, ports without a number and words beyond the
// stations, an untouched Update, a "Type Update" of the group's own type followed by an untouched
// Update, and a list edit undone (a row moved down and back, a station added and taken out) leave
// each group's member words (and a UCD group's priorities, but those the UCD defaults reset)
// byte for byte.
TEST(StationGroupScreen, MemberListsRoundTrip) {
    const auto memberWords = [](bool priorities) {
        std::vector<int> words;
        for (int g = 1; g <= NO_OF_STN_GRP(); ++g)
            for (int i = 0; i < groupMemberCount(); ++i) {
                words.push_back(get_grp_member(g, i));
                if (priorities) words.push_back(get_grp_ucd_grp_priority(g, i));
            }
        return words;
    };
    constexpr int kGroups = 7; // Circular to NET VM
    constexpr int kPortsEach = 3;
    for (Edition edition : {Edition::VOZU, Edition::Office}) {
        for (uint32_t seed = 1; seed <= 2; ++seed) {
            SCOPED_TRACE(std::string(kGroupEditionNames[int(edition)]) + " seed " +
                         std::to_string(seed));
            GroupScreen s(edition, {});
            loadFileImage(randomImage(edition, seed));
            std::mt19937 rng(seed);
            const int ports = NO_OF_STNS();
            // Numbered keysets, so that a UCD group keeps its members' priorities; two ports
            // sharing a number, two without one.
            for (int p = 1; p <= kGroups * kPortsEach + 1; ++p) {
                set_stn_logical_no(p, numberCode(numberOf(p)));
                set_stn_type(p, 0);
            }
            set_stn_logical_no(3, numberCode(numberOf(2)));
            set_stn_logical_no(5, 0xFFFF);
            set_stn_logical_no(6, 0xFFFF);
            installImage(imageBytes()); // the station work table of the types set
            // Each group of its own ports, some twice, and a word beyond the stations; the other
            // groups N/A, so that no station is a member of two types.
            for (int g = 1; g <= NO_OF_STN_GRP(); ++g)
                set_grp_hunt_type(g, kGrpNone);
            for (int g = 1; g <= kGroups; ++g) {
                const uint8_t type = uint8_t(g);
                setGroupPilot(g, QByteArray::number(699 + g).constData(), type);
                for (int i = 0; i < groupMemberCount(); ++i)
                    set_grp_member(g, i, 0);
                for (int i = 0; i < 6; ++i) {
                    set_grp_member(g, i, uint16_t((g - 1) * kPortsEach + 1 + rng() % kPortsEach));
                    set_grp_ucd_grp_priority(g, i, uint8_t(1 + i));
                }
                set_grp_member(g, 6, uint16_t(ports + 1 + g));
            }
            s.screen->refreshButton()->click();
            for (int row = 0; row < kGroups; ++row) {
                SCOPED_TRACE("row " + std::to_string(row));
                s.choose(row);
                const std::vector<int> stored = memberWords(true);
                s.update();
                EXPECT_EQ(memberWords(true), stored) << "untouched Update";

                if (s.members()->count() >= 2) {
                    s.members()->setSelected(0, true);
                    s.c<UpDown>("CSpinButton1")->step(UpDown::Down);
                    s.members()->setSelected(0, false);
                    s.members()->setSelected(1, true);
                    s.c<UpDown>("CSpinButton1")->step(UpDown::Up);
                }
                s.addStation(numberOf(kGroups * kPortsEach + 1)); // a port no member holds
                s.deleteMember(s.members()->count() - 1);
                s.update();
                EXPECT_EQ(memberWords(true), stored) << "a list edit undone";

                const QString type = s.c<ComboBox>("ComboBox_GrpType")->text();
                s.typeUpdate(type.toLatin1().constData());
                std::vector<int> members;
                for (size_t i = 0; i < stored.size(); i += 2)
                    members.push_back(stored[i]);
                EXPECT_EQ(memberWords(false), members) << "Type Update " << type.toStdString();
                const std::vector<int> defaults = memberWords(true);
                s.update();
                EXPECT_EQ(memberWords(true), defaults) << "Update after Type Update";
            }
        }
    }
}

TEST(StationGroupScreen, ListsGroupsWithPilotsAndKeepsARememberedRowInRange) {
    GroupScreen s(Edition::VOZU, {kGrpCircular, kGrpNone, 8, kGrpPickup});
    set_grp_cir_term_pickup(1, 1);
    set_real_log_num_code(numberingRange(kPilotRange).first + 1, 0); // group 2: no pilot
    s.screen->refreshButton()->click();
    ListView* list = s.groups();
    ASSERT_EQ(list->count(), 3);
    const char* rows[][3] = {
        {"620", "Circular", "ON"}, {"622", "N/A", "OFF"}, {"623", "Pick-Up", "ON"}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(list->caption(r), rows[r][0]);
        EXPECT_EQ(list->subItem(r, 0), rows[r][1]);
        EXPECT_EQ(list->subItem(r, 1), rows[r][2]);
    }
    EXPECT_TRUE(s.logged(s.log("Query OK", "(PGM190)")));

    // A stored type above 7 shows the N/A tab.
    s.choose(1);
    EXPECT_EQ(s.c<PageControl>("PageControl1")->activePage()->objectName(), "TabSheet6");
    EXPECT_EQ(s.c<ComboBox>("ComboBox_GrpType")->text(), "N/A");

    // The last group loses its pilot: its remembered row is past the list's end.
    s.choose(2);
    set_real_log_num_code(numberingRange(kPilotRange).first + 3, 0);
    const int lines = s.shell.shell.logLines().size();
    s.screen->refreshButton()->click();
    EXPECT_EQ(s.groups()->count(), 2);
    EXPECT_EQ(s.groups()->selected(), -1);
    EXPECT_EQ(s.shell.shell.logLines().mid(lines).filter("(PGM191)").size(), 0);
    // Its group is shown no more.
    EXPECT_EQ(s.c<Edit>("Edit_GrpNumber")->text(), "");
    EXPECT_EQ(s.c<ComboBox>("ComboBox_GrpType")->text(), "");
    EXPECT_EQ(s.c<PageControl>("PageControl1")->activePage()->objectName(), "TabSheet6");
}

// A row shows its group alone, as a window opened fresh on it does, whatever row was chosen
// before: no tab keeps another group's values, and no "#" box its state. A row whose number
// names no group any more (its pilot changed since the list was filled) shows the panel as a
// window opened fresh shows it, and Update refuses it.
TEST(StationGroupScreen, ARowShowsItsGroupAsAFreshWindowDoes) {
    const std::initializer_list<uint8_t> types = {kGrpRing, kGrpRing, kGrpUcd, kGrpCircular};
    const auto store = [] {
        const int dawx = NO_OF_STNS() + NO_OF_STN_GRP() + 5;
        set_grp_ring_overflow_dest(1, uint16_t(dawx)); // "#" shows the flag
        set_grp_ring_overflow_auto_drop(1, 1);
        set_grp_ring_wrap_up_tmr(1, 30);
        set_grp_member(1, 0, 1);
        set_grp_ring_overflow_dest(2, 7); // "#" keeps its state
        set_grp_ring_overflow_auto_drop(2, 1);
        set_grp_member(2, 0, 2);
        set_grp_ucd_overflow_dest(3, uint16_t(dawx));
        set_grp_ucd_overflow_auto_drop(3, 1);
        set_grp_member(4, 0, 3);
    };
    // Group 4's pilot changes once the list shows it.
    const auto movePilot = [] {
        set_real_log_num_code(numberingRange(kPilotRange).first + 3, numberCode("629"));
    };
    QStringList noGroup;
    {
        GroupScreen fresh(Edition::VOZU, types);
        noGroup = panelState(fresh.screen);
    }
    const std::pair<int, int> walks[] = {{0, 1}, {1, 0}, {0, 2}, {2, 1}, {0, 3}, {3, 0}};
    for (const auto& [first, row] : walks) {
        SCOPED_TRACE(std::to_string(first) + " then " + std::to_string(row));
        QStringList expected = noGroup;
        if (row != 3) {
            GroupScreen fresh(Edition::VOZU, types);
            store();
            fresh.choose(row);
            expected = panelState(fresh.screen);
        }
        GroupScreen s(Edition::VOZU, types);
        store();
        movePilot();
        s.choose(first);
        // The Up and Down keys choose the row they move to, as a click does.
        if (row == first + 1 || row == first - 1) {
            focusOn(s.groups()->view());
            QTest::keyClick(s.groups()->view(), row > first ? Qt::Key_Down : Qt::Key_Up);
        } else {
            s.choose(row);
        }
        EXPECT_EQ(panelState(s.screen), expected);
        EXPECT_EQ(s.c<Edit>("Edit_GrpNumber")->text(), s.groups()->caption(row));
        if (row != 3) continue;

        EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Query error")});
        const Bytes before = imageBytes();
        s.update();
        EXPECT_EQ(s.shell.lastLog(1), QStringList{"[Message] " + s.screen->caption() +
                                                  " Type is not assigned! Update Fail"});
        for (const char* type : {"Circular", "N/A"}) {
            typeInto(s.c<ComboBox>("ComboBox_GrpType"), type);
            s.update();
            EXPECT_EQ(s.shell.lastLog(3),
                      QStringList({s.log("Group Number error"), " ", s.log("Update Fail")}));
        }
        expectOnlyChanges(before, [] {});
    }
}

// Two groups answering to one pilot number keep their own rows: each row shows and writes its own
// group. After a "Type Update" a row shows the type stored, which its list text shows only after
// the next Refresh.
TEST(StationGroupScreen, ARowShowsAndWritesItsOwnGroup) {
    GroupScreen s(Edition::VOZU, {kGrpCircular, kGrpCircular});
    // Values the tab can take.
    SetCircularGroupDefaults(1);
    SetCircularGroupDefaults(2);
    set_grp_cir_term_overflow_tmr(1, 10);
    set_grp_cir_term_overflow_tmr(2, 20);
    setGroupPilot(2, "620", kGrpCircular);
    s.screen->refreshButton()->click();
    s.choose(1);
    auto* timer = s.c<Edit>("Edit_termGrpOverflowTmr");
    EXPECT_EQ(timer->text(), "20");
    typeInto(timer, "30");
    Bytes before = imageBytes();
    s.update();
    EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
    expectOnlyChanges(before, [] { set_grp_cir_term_overflow_tmr(2, 30); });
    s.choose(0);
    EXPECT_EQ(timer->text(), "10");

    s.choose(1);
    s.typeUpdate("Ring");
    s.choose(0);
    s.choose(1);
    EXPECT_EQ(s.groups()->subItem(1, 0), "Circular");
    EXPECT_EQ(s.c<ComboBox>("ComboBox_GrpType")->text(), "Ring");
    EXPECT_EQ(s.c<PageControl>("PageControl1")->activePage()->objectName(), "TabSheet2");
    typeInto(s.c<Edit>("Edit_ringGrpOverflowTmr"), "40");
    before = imageBytes();
    s.update();
    EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
    expectOnlyChanges(before, [] { set_grp_ring_overflow_tmr(2, 40); });
}

TEST(StationGroupScreen, TypeUpdateStoresTheTypeWithItsDefaultsAtOnce) {
    struct Case {
        const char* text;
        uint8_t type;
        bool (*defaults)(int);
    };
    const Case cases[] = {
        {"N/A", kGrpNone, nullptr},
        {"Circular", kGrpCircular, SetCircularGroupDefaults},
        {"Terminal", kGrpTerminal, SetCircularGroupDefaults},
        {"UCD", kGrpUcd, SetUcdGroupDefaults},
        {"Ring", kGrpRing, SetRingGroupDefaults},
        {"Voice Mail", kGrpVoiceMail, SetVoiceMailGroupDefaults},
        {"Pick-Up", kGrpPickup, SetPickupGroupDefaults},
        {"NET VM", kGrpNetVm, nullptr},
    };
    for (Edition edition : {Edition::VOZU, Edition::Office}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kGroupEditionNames[int(edition)]) + " " + c.text);
            GroupScreen s(edition, {kGrpRing});
            // Attributes and members unlike any defaults.
            set_grp_ring_annc1_que_tmr(1, 0x1234);
            set_grp_ring_overflow_dest(1, 7);
            set_grp_ring_wrap_up_tmr(1, 555);
            for (int i = 0; i < groupMemberCount(); ++i)
                set_grp_member(1, i, uint16_t(i + 1));
            s.choose(0);
            const Bytes before = imageBytes();
            s.typeUpdate(c.text);
            expectOnlyChanges(before, [&] {
                set_grp_hunt_type(1, c.type);
                if (c.defaults) c.defaults(1);
                if (c.type == kGrpNone)
                    for (int i = 0; i < groupMemberCount(); ++i)
                        set_grp_member(1, i, 0);
            });
            // The list is filled again, a row for every member (a NET VM group's too).
            EXPECT_EQ(s.members()->count(), c.type == kGrpNone ? 0 : groupMemberCount());
            EXPECT_EQ(s.groups()->subItem(0, 0), "Ring") << "the list is not refreshed";
        }
    }
    // The older KAZU edition has no NET VM type.
    GroupScreen old(Edition::OKAZU, {kGrpNetVm});
    EXPECT_EQ(old.c<ComboBox>("ComboBox_GrpType")->itemCount(), 7);
    EXPECT_EQ(old.groups()->subItem(0, 0), "N/A");
    EXPECT_EQ(old.groups()->subItem(0, 1), "OFF");
}

// Update never stores the type: a text that is no type, an emptied box and a type other than the
// stored one ("N/A" included) are refused and keep what the user left there, in the older KAZU
// edition too; the stored type writes its tab, and "N/A" on an N/A group writes nothing.
TEST(StationGroupScreen, UpdateRefusesATypeOtherThanTheStoredOne) {
    for (Edition edition : {Edition::VOZU, Edition::OKAZU}) {
        for (const char* text : {"N/A", "Ring", "Rung", ""}) {
            SCOPED_TRACE(std::string(kGroupEditionNames[int(edition)]) + " \"" + text + "\"");
            GroupScreen s(edition, {kGrpUcd});
            s.choose(0);
            s.typeUpdate("UCD"); // values the tab can take
            typeInto(s.c<Edit>("Edit_ucdGrpOverflowTmr"), "10");
            auto* type = s.c<ComboBox>("ComboBox_GrpType");
            typeInto(type, text);
            const Bytes before = imageBytes();
            s.update();
            EXPECT_EQ(s.shell.lastLog(1), QStringList{"[Message] " + s.screen->caption() +
                                                      " Type is not assigned! Update Fail"});
            expectOnlyChanges(before, [] {});
            EXPECT_EQ(type->text(), text);

            typeInto(type, "UCD");
            s.update();
            EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
            expectOnlyChanges(before, [] { set_grp_ucd_overflow_tmr(1, 10); });
        }
    }
    GroupScreen s(Edition::VOZU, {kGrpNone});
    s.choose(0);
    const Bytes before = imageBytes();
    s.update();
    EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
    expectOnlyChanges(before, [] {});
}

// An emptied location, music source, mail index or SMDI port keeps its field and shows it again,
// a location still checked; a mail index typed as no item is refused; a stored name the field
// cannot take is refused though untouched.
TEST(StationGroupScreen, EmptiedFieldsShowWhatTheyKeep) {
    GroupScreen s(Edition::VOZU, {kGrpCircular, kGrpVoiceMail});
    s.choose(0);
    s.typeUpdate("Circular"); // values the tab can take
    s.choose(1);
    s.typeUpdate("Voice Mail");
    set_grp_cir_term_annc1_loc(1, 5);
    set_grp_cir_term_annc1_auto_drop(1, 1);
    set_grp_cir_term_music_src(1, 1);
    s.choose(0);
    auto* location = s.c<Edit>("Edit_termGrpAnnc1Loc");
    auto* music = s.c<ComboBox>("ComboBox_termGrpMusicSrc");
    typeInto(location, "");
    typeInto(music, "");
    Bytes before = imageBytes();
    s.update();
    EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
    expectOnlyChanges(before, [] {});
    EXPECT_EQ(location->text(), "5");
    EXPECT_TRUE(s.c<CheckBox>("CheckBox_termGrpDAWX1LocAutoDropBit")->checked());
    EXPECT_EQ(music->text(), "Internal Music");

    // A kept location out of range shows again and is refused, emptied too.
    set_grp_cir_term_annc1_loc(1, 80);
    s.choose(0);
    typeInto(location, "");
    const Bytes wide = imageBytes();
    s.update();
    EXPECT_EQ(s.shell.lastLog(3),
              QStringList({s.log("Circular / Terminal : DAWX Announce 1 Location range error"), " ",
                           s.log("Update Fail")}));
    expectOnlyChanges(wide, [] {});
    EXPECT_EQ(location->text(), "80");
    set_grp_cir_term_annc1_loc(1, 5);

    set_grp_cir_term_name(1, "N\x01ME");
    s.choose(0);
    s.update();
    EXPECT_EQ(s.shell.lastLog(3),
              QStringList({s.log("Hunt Group Name Error"), " ", s.log("Update Fail")}));
    expectOnlyChanges(before, [] { set_grp_cir_term_name(1, "N\x01ME"); });

    set_grp_vm_put_voice_mail(2, 3);
    s.choose(1);
    auto* put = s.c<ComboBox>("ComboBox_vmGrpPutVoiceMail");
    auto* smdi = s.c<Edit>("Edit_vmGrpSMDIPort");
    const QString port = smdi->text();
    typeInto(put, "03");
    before = imageBytes();
    s.update();
    EXPECT_EQ(s.shell.lastLog(3),
              QStringList({s.log("Put Mail Index Error"), " ", s.log("Update Fail")}));
    typeInto(put, "");
    typeInto(smdi, "");
    s.update();
    EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
    expectOnlyChanges(before, [] {});
    EXPECT_EQ(put->text(), "3");
    EXPECT_EQ(smdi->text(), port);
}

// Untouched, a stored supervisor or alternate destination is checked as a typed one is: a
// supervisor that is no keyset, a port beyond the stations, an alternate that is a Pick-Up group
// or no record at all are refused on every Update.
TEST(StationGroupScreen, StoredReferencesAreCheckedThoughUntouched) {
    struct Case {
        const char* name;
        std::function<void()> store;
        const char* error;
    };
    const int n = 600;
    const Case cases[] = {
        {"single-line supervisor", [] { set_grp_ucd_supervisor(1, 9); },
         "UCD : Supervisor Station Type error"},
        {"supervisor beyond the stations", [n] { set_grp_ucd_supervisor(1, uint16_t(n + 1)); },
         "UCD : Supervisor Station range error"},
        {"alternate a Pick-Up group", [n] { set_grp_ucd_alt_dest(1, uint16_t(n + 2)); },
         "Alternate destination Error"},
        {"alternate beyond the groups", [] { set_grp_ucd_alt_dest(1, 0x8000); },
         "Alternate destination Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupScreen s(Edition::VOZU, {kGrpUcd, kGrpPickup});
        s.choose(0);
        s.typeUpdate("UCD"); // values the tab can take
        set_stn_type(9, 0x40);
        c.store();
        s.choose(0);
        const Bytes before = imageBytes();
        s.update();
        EXPECT_EQ(s.shell.lastLog(3), QStringList({s.log(c.error), " ", s.log("Update Fail")}));
        expectOnlyChanges(before, [] {});
    }
}

// "Type Update" from Voice Mail to Ring clears what the Voice Mail fields left in the supervisor
// word and the name (0x0F01 in every edition), which the next Update would refuse. Such a word
// stored names no station: the edit shows nothing and Update refuses it, "0" too, until the user
// empties the edit, which stores 0.
TEST(StationGroupScreen, ASupervisorTheEditCannotShowIsClearedByEmptyingIt) {
    for (int e = 0; e < kEditionCount; ++e) {
        const auto edition = static_cast<Edition>(e);
        SCOPED_TRACE(kGroupEditionNames[e]);
        GroupScreen s(edition, {kGrpVoiceMail});
        s.choose(0);
        s.typeUpdate("Voice Mail");
        s.typeUpdate("Ring");
        EXPECT_EQ(get_grp_ring_supervisor(1), 0);
        EXPECT_EQ(s.c<Edit>("Edit_ringGrpName")->text(), "");
        s.update();
        EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
        set_grp_ring_supervisor(1, 0x0F01);
        s.choose(0);
        auto* supervisor = s.c<Edit>("Edit_ringGrpSupervisor");
        EXPECT_EQ(supervisor->text(), "");
        const QString refused = s.log("Ring : Supervisor Station range error");
        Bytes before = imageBytes();
        s.update();
        EXPECT_EQ(s.shell.lastLog(3), QStringList({refused, " ", s.log("Update Fail")}));
        EXPECT_EQ(get_grp_ring_supervisor(1), 0x0F01);
        typeInto(supervisor, "0");
        s.update();
        EXPECT_EQ(s.shell.lastLog(3), QStringList({refused, " ", s.log("Update Fail")}));
        EXPECT_EQ(get_grp_ring_supervisor(1), 0x0F01);

        typeInto(supervisor, "");
        s.update();
        EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
        EXPECT_EQ(get_grp_ring_supervisor(1), 0);
        // Backspace in the edit that shows nothing clears it as well.
        set_grp_ring_supervisor(1, 0x0F01);
        s.choose(0);
        before = imageBytes();
        focusOn(supervisor);
        QTest::keyClick(supervisor, Qt::Key_Backspace);
        s.update();
        EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
        expectOnlyChanges(before, [] { set_grp_ring_supervisor(1, 0); });
    }
}

// Only what Update reads takes input: a destination box's edit while its button is checked, its
// "#" with "DAWX", the pick-up box for the types that keep one; "Type Update" refuses a typed
// text that is no type; an N/A group's member list refuses edits.
TEST(StationGroupScreen, OnlyWhatUpdateReadsTakesInput) {
    GroupScreen s(Edition::VOZU, {kGrpRing, kGrpPickup, kGrpNone});
    set_grp_ring_overflow_dest(1, uint16_t(NO_OF_STNS() + NO_OF_STN_GRP() + 5));
    s.choose(0);
    const auto enabled = [&s](std::initializer_list<const char*> names) {
        QStringList on;
        for (const char* name : names)
            if (s.c<QWidget>(name)->isEnabled()) on << name;
        return on;
    };
    const auto box = {"Edit_ring_STA",
                      "Edit_ring_STAGRP",
                      "Edit_ring_DAWX",
                      "Edit_ring_SYSSPD",
                      "CheckBox_RingGrpOverflowAutoDropBit",
                      "CheckBox_PickupBit"};
    EXPECT_EQ(enabled(box), QStringList({"Edit_ring_DAWX", "CheckBox_RingGrpOverflowAutoDropBit",
                                         "CheckBox_PickupBit"}));
    auto* sta = s.c<RadioButton>("RadioButton_ring_1");
    ASSERT_TRUE(sta->isVisible());
    // On its circle: the button is wider than its caption.
    QTest::mouseClick(sta, Qt::LeftButton, {}, QPoint(6, sta->height() / 2));
    EXPECT_TRUE(sta->checked());
    EXPECT_EQ(enabled(box), QStringList({"Edit_ring_STA", "CheckBox_PickupBit"}));
    s.choose(1);
    EXPECT_FALSE(s.c<CheckBox>("CheckBox_PickupBit")->isEnabled());

    const Bytes before = imageBytes();
    auto* type = s.c<ComboBox>("ComboBox_GrpType");
    typeInto(type, "pick-up");
    clickOn(s.c<Button>("Button3"));
    EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Group Type Error")});

    set_grp_member(3, 0, 4);
    s.choose(2);
    ASSERT_EQ(s.memberCaptions(), QStringList{numberOf(4) + ":[Q]"});
    s.members()->setSelected(0, true);
    s.c<MenuItem>("SelecteditemDelete1")->click();
    s.update();
    EXPECT_EQ(s.shell.lastLog(3),
              QStringList({s.log(" Station Assign error"), " ", s.log("Update Fail")}));
    expectOnlyChanges(before, [] { set_grp_member(3, 0, 4); });
}

// A location's "#" takes input only while its edit shows a location other than 0, and shows the
// flag as stored after Update: location 0 clears it.
TEST(StationGroupScreen, LocationDropBoxTakesInputBesideALocation) {
    GroupScreen s(Edition::VOZU, {kGrpCircular});
    s.choose(0);
    s.typeUpdate("Circular"); // values the tab can take
    set_grp_cir_term_annc1_loc(1, 0);
    set_grp_cir_term_annc1_auto_drop(1, 0);
    s.choose(0);
    auto* location = s.c<Edit>("Edit_termGrpAnnc1Loc");
    auto* drop = s.c<CheckBox>("CheckBox_termGrpDAWX1LocAutoDropBit");
    EXPECT_FALSE(drop->isEnabled());
    clickOn(drop);
    EXPECT_FALSE(drop->checked());

    // Location 5 with "#" ticked, then 0, which clears the flag.
    for (const auto& [text, loc, flag] : {std::tuple{"5", 5, 1}, std::tuple{"0", 0, 0}}) {
        SCOPED_TRACE(text);
        typeInto(location, text);
        ASSERT_EQ(drop->isEnabled(), loc != 0);
        if (loc) clickOn(drop);
        const Bytes before = imageBytes();
        s.update();
        EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
        expectOnlyChanges(before, [loc, flag] {
            set_grp_cir_term_annc1_loc(1, uint8_t(loc));
            set_grp_cir_term_annc1_auto_drop(1, uint8_t(flag));
        });
        EXPECT_EQ(drop->checked(), flag != 0);
    }
}

// After Update the group list shows the stored pick-up mark on the row of the group written; a
// group sharing its pilot number keeps its own row.
TEST(StationGroupScreen, GroupListShowsTheStoredPickupAfterUpdate) {
    GroupScreen s(Edition::VOZU, {kGrpCircular, kGrpCircular});
    s.choose(0);
    s.typeUpdate("Circular"); // values the tab can take
    set_grp_cir_term_pickup(1, 0);
    set_grp_cir_term_pickup(2, 0);
    setGroupPilot(2, "620", kGrpCircular);
    s.screen->refreshButton()->click();
    s.choose(0);
    clickOn(s.c<CheckBox>("CheckBox_PickupBit"));
    const Bytes before = imageBytes();
    s.update();
    EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
    expectOnlyChanges(before, [] { set_grp_cir_term_pickup(1, 1); });
    const auto rows = [&s] {
        QStringList shown;
        for (int r = 0; r < s.groups()->count(); ++r)
            shown << s.groups()->caption(r) + "|" + s.groups()->subItem(r, 0) + "|" +
                         s.groups()->subItem(r, 1);
        return shown;
    };
    const QStringList expected{"620|Circular|ON", "620|Circular|OFF"};
    EXPECT_EQ(rows(), expected);
    s.screen->refreshButton()->click();
    EXPECT_EQ(rows(), expected);
}

TEST(StationGroupScreen, DestinationBoxPerEdition) {
    for (int e = 0; e < kEditionCount; ++e) {
        const auto edition = static_cast<Edition>(e);
        SCOPED_TRACE(kGroupEditionNames[e]);
        GroupScreen s(edition, {kGrpRing, kGrpUcd});
        const int n = NO_OF_STNS(), g = NO_OF_STN_GRP();
        const int firstBin = edition == Edition::Office ? 2000 : 200;
        const int lastBin = edition == Edition::VOZU || edition == Edition::RIZO ? 799
                            : edition == Edition::Office                         ? 2499
                                                                                 : 299;
        const int binCode = edition == Edition::Office ? firstBin : firstBin + n + g - 129;
        struct Case {
            int radio;
            QString text;
            bool drop;
            int code; // -1: refused
            int flag;
            const char* error;
        };
        const Case cases[] = {
            {1, numberOf(5), true, 5, 0, ""},
            {2, "621", true, n + 2, 0, ""},
            {3, "5", true, n + g + 5, 1, ""},
            {4, QString::number(firstBin), true, binCode, 0, ""},
            {1, "999", false, -1, 1, "Ring : Overflow Destination Station error"},
            {2, "999", false, -1, 1, "Ring : Overflow Destination Station Group error"},
            {3, "71", false, -1, 1, "Ring : DAWX range error"},
            {4, QString::number(lastBin + 1), false, -1, 1,
             "Ring : Overflow Destination SYS SPD range error"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text.toStdString());
            set_grp_ring_overflow_dest(1, 0);
            set_grp_ring_overflow_auto_drop(1, 1);
            s.choose(0);
            const QByteArray radio = "RadioButton_ring_" + QByteArray::number(c.radio);
            s.c<RadioButton>(radio.constData())->setChecked(true);
            const char* edits[] = {"Edit_ring_STA", "Edit_ring_STAGRP", "Edit_ring_DAWX",
                                   "Edit_ring_SYSSPD"};
            s.setText(edits[c.radio - 1], c.text);
            s.c<CheckBox>("CheckBox_RingGrpOverflowAutoDropBit")->setChecked(c.drop);
            const Bytes before = imageBytes();
            s.update();
            expectOnlyChanges(before, [&] {
                if (c.code >= 0) set_grp_ring_overflow_dest(1, uint16_t(c.code));
                set_grp_ring_overflow_auto_drop(1, uint8_t(c.flag));
            });
            if (*c.error) {
                EXPECT_TRUE(s.logged(s.log(c.error)));
            }
        }
        // A speed bin shows with the Ring tab's own button; the UCD tab is not touched.
        set_grp_ring_overflow_dest(1, uint16_t(binCode));
        s.choose(0);
        EXPECT_TRUE(s.c<RadioButton>("RadioButton_ring_4")->checked());
        EXPECT_EQ(s.c<Edit>("Edit_ring_SYSSPD")->text(), QString::number(firstBin));
        EXPECT_FALSE(s.c<RadioButton>("RadioButton_ucd_4")->checked());
    }
}

// A stored code beyond every range of the box shows as a DAWX message out of its range: an
// untouched Update refuses it with the box's error and writes nothing; emptying the DAWX edit
// clears it.
TEST(StationGroupScreen, DestinationBoxChecksItsStoredCodeThoughUntouched) {
    struct Case {
        const char* type;
        uint8_t code;
        bool (*set)(int, uint16_t);
        uint16_t (*get)(int);
        const char* radio;
        const char* edit;
        const char* error;
    };
    const Case cases[] = {
        {"Circular", kGrpCircular, set_grp_cir_term_overflow_dest, get_grp_cir_term_overflow_dest,
         "RadioButton_term_3", "Edit_term_DAWX", "Circular/Terminal : DAWX range error"},
        {"UCD", kGrpUcd, set_grp_ucd_overflow_dest, get_grp_ucd_overflow_dest, "RadioButton_ucd_3",
         "Edit_ucd_DAWX", "UCD : DAWX range error"},
        {"Ring", kGrpRing, set_grp_ring_overflow_dest, get_grp_ring_overflow_dest,
         "RadioButton_ring_3", "Edit_ring_DAWX", "Ring : DAWX range error"},
        {"Voice Mail", kGrpVoiceMail, set_grp_vm_overflow_dest, get_grp_vm_overflow_dest,
         "RadioButton11", "Edit32", "Voice Mail : DAWX range error"},
    };
    for (Edition edition : {Edition::VOZU, Edition::Office}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kGroupEditionNames[int(edition)]) + " " + c.type);
            GroupScreen s(edition, {c.code});
            s.choose(0);
            s.typeUpdate(c.type); // values the tab can take
            // Above the speed range (the office edition's bins end at 2499).
            const int code = edition == Edition::Office ? 2600 : 2000;
            c.set(1, uint16_t(code));
            s.choose(0);
            EXPECT_TRUE(s.c<RadioButton>(c.radio)->checked());
            auto* dawx = s.c<Edit>(c.edit);
            EXPECT_EQ(dawx->text(), QString::number(code - NO_OF_STNS() - NO_OF_STN_GRP()));
            const Bytes before = imageBytes();
            s.update();
            EXPECT_EQ(s.shell.lastLog(3), QStringList({s.log(c.error), " ", s.log("Update Fail")}));
            expectOnlyChanges(before, [] {});

            typeInto(dawx, "");
            s.update();
            EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
            EXPECT_EQ(c.get(1), 0);
        }
    }
}

TEST(StationGroupScreen, AlternateDestination) {
    GroupScreen s(Edition::VOZU, {kGrpCircular, kGrpPickup, kGrpRing});
    struct Case {
        const char* text;
        int stored; // -1: unchanged
        const char* error;
    };
    const Case cases[] = {
        {"621", -1, "Alternate destination Error"},
        {"622", 600 + 3, ""},
        {"105", 5, ""},
        {"", 0, ""},
        {"999", -1, "Alternate destination Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        set_grp_cir_term_alt_dest(1, 9);
        s.choose(0);
        EXPECT_EQ(s.c<Edit>("Edit_termGrpAltDest")->text(), numberOf(9));
        s.typeText("Edit_termGrpAltDest", c.text);
        const Bytes before = imageBytes();
        s.update();
        expectOnlyChanges(before, [&] {
            if (c.stored >= 0) set_grp_cir_term_alt_dest(1, uint16_t(c.stored));
        });
        if (*c.error) {
            EXPECT_TRUE(s.logged(s.log(c.error)));
        }
    }
}

TEST(StationGroupScreen, TypedNumbersAreLookedUpStrictlyAndUnnumberedPortsShowEmpty) {
    GroupScreen s(Edition::VOZU, {kGrpUcd});
    set_stn_logical_no(5, numberCode("1051"));
    set_stn_logical_no(6, 0xFFFF); // a port without a number
    auto storeUnnumbered = [] {
        set_grp_ucd_overflow_dest(1, 6);
        set_grp_ucd_supervisor(1, 6);
        set_grp_ucd_alt_dest(1, 6);
    };
    storeUnnumbered();
    s.choose(0);
    EXPECT_TRUE(s.c<RadioButton>("RadioButton_ucd_1")->checked());
    for (const char* edit : {"Edit_ucd_STA", "Edit_ucdGrpSupervisor", "Edit_ucdGrpAltDest"})
        EXPECT_EQ(s.c<Edit>(edit)->text(), "") << edit;

    // More than four characters, or no number at all, names nothing: refused, nothing stored.
    struct Case {
        const char* radio;
        const char* edit;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"RadioButton_ucd_1", "Edit_ucd_STA", "10512", "UCD : Overflow Destination Station error"},
        {"RadioButton_ucd_1", "Edit_ucd_STA", "abc", "UCD : Overflow Destination Station error"},
        {"RadioButton_ucd_2", "Edit_ucd_STAGRP", "abc",
         "UCD : Overflow Destination Station Group error"},
        {nullptr, "Edit_ucdGrpSupervisor", "10512", "UCD : Supervisor Station range error"},
        {nullptr, "Edit_ucdGrpAltDest", "10512", "Alternate destination Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.text);
        storeUnnumbered();
        set_grp_ucd_overflow_auto_drop(1, 1);
        s.choose(0);
        if (c.radio) clickOn(s.c<RadioButton>(c.radio));
        s.typeText(c.edit, QString::fromLatin1(c.text));
        const Bytes before = imageBytes();
        s.update();
        expectOnlyChanges(before, [] {});
        EXPECT_TRUE(s.logged(s.log(c.error)));
        EXPECT_EQ(s.shell.lastLog(1).first(), s.log("Update Fail"));
    }
}

TEST(StationGroupScreen, SmdiPortShowsAndStoresPortNumbers) {
    {
        GroupScreen s(Edition::VOZU, {kGrpVoiceMail});
        set_grp_vm_smdi_port(1, 0xEE); // an id no port has
        s.choose(0);
        EXPECT_EQ(s.c<Edit>("Edit_vmGrpSMDIPort")->text(), "");
    }
    struct Case {
        Edition edition;
        const char* text;
        int number; // -1: refused
    };
    // The MUZO port table ends at port 11: 12 and 13 name no port there.
    for (const Case& c : {Case{Edition::VOZU, "0", 1}, Case{Edition::VOZU, "1", 1},
                          Case{Edition::VOZU, "13", 13}, Case{Edition::VOZU, "14", -1},
                          Case{Edition::MUZO, "11", 11}, Case{Edition::MUZO, "12", -1}}) {
        SCOPED_TRACE(std::string(kGroupEditionNames[int(c.edition)]) + " " + c.text);
        GroupScreen g(c.edition, {kGrpVoiceMail});
        set_grp_vm_smdi_port(1, 0xEE);
        g.choose(0);
        g.setText("Edit_vmGrpSMDIPort", c.text);
        const Bytes before = imageBytes();
        g.update();
        expectOnlyChanges(before, [&] {
            if (c.number >= 0) set_grp_vm_smdi_port(1, CommPortIdOfNumber(uint16_t(c.number)));
        });
        if (c.number < 0) {
            EXPECT_TRUE(g.logged(g.log("Voice Mail : SMDI Port range error")));
        } else {
            EXPECT_EQ(CommPortNumberOfId(get_grp_vm_smdi_port(1)), c.number);
        }
    }
    // The KAZU editions show the port read-only and still write it back.
    GroupScreen office(Edition::Office, {kGrpVoiceMail});
    EXPECT_TRUE(office.c<Edit>("Edit_vmGrpSMDIPort")->readOnly());
    EXPECT_EQ(office.c<Label>("SMDI_Port")->caption(), "");
}

TEST(StationGroupScreen, MemberListAddDeleteAndOrder) {
    GroupScreen s(Edition::VOZU, {kGrpCircular});
    s.showFirstGroup("Circular", {1, 2, 3});
    EXPECT_EQ(s.memberCaptions(), QStringList({"101:[Q]", "102:[Q]", "103:[Q]"}));

    // A listed number is not added twice; a range pads to its start's length.
    s.addStation("101");
    s.c<RadioButton>("RadioButton2")->setChecked(true);
    s.setText("Edit_StnStart", "0104");
    s.setText("Edit_StnEnd", "0105");
    s.c<Button>("Button1")->click();
    EXPECT_EQ(s.memberCaptions(),
              QStringList({"101:[Q]", "102:[Q]", "103:[Q]", "0104:[A]", "0105:[A]"}));
    s.setText("Edit_StnEnd", "0136");
    s.shell.shell.dialogs.expectMessage();
    s.c<Button>("Button1")->click();
    EXPECT_EQ(s.shell.shell.dialogs.texts().last(), "Exceeded station range!");
    EXPECT_EQ(s.members()->count(), 5);

    // Deleting removes an added row and marks a loaded one.
    s.members()->setSelected(1, true);
    s.members()->setSelected(4, true);
    s.c<MenuItem>("SelecteditemDelete1")->click();
    EXPECT_EQ(s.memberCaptions(), QStringList({"101:[Q]", "102:[D]", "103:[Q]", "0104:[A]"}));

    // The spin button marks the moved row as added.
    s.members()->setSelected(1, false);
    s.members()->setSelected(2, true);
    s.c<UpDown>("CSpinButton1")->step(UpDown::Up);
    EXPECT_EQ(s.memberCaptions(), QStringList({"101:[Q]", "103:[A]", "102:[D]", "0104:[A]"}));
    EXPECT_TRUE(s.members()->isSelected(1));

    // "0104" is no station: the list is refused whole.
    const Bytes before = imageBytes();
    s.update();
    expectOnlyChanges(before, [] {});
    EXPECT_EQ(s.shell.lastLog(5),
              QStringList({s.log("0104 station error"), " ", s.log(" Station Assign error"), " ",
                           s.log("Update Fail")}));
    // Without it, the D row leaves its index empty.
    s.deleteMember(3);
    s.update();
    EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
    expectOnlyChanges(before, [] {
        set_grp_member(1, 1, 3);
        set_grp_member(1, 2, 0);
    });
}

// What the screen shows after "Update OK" is what is stored: a field or the member list
// changed, written and put back is written again; a refused field is refused on every Update;
// an Update with nothing edited writes nothing. The group is a Circular one with its defaults,
// alternate 109, overflow to 106, the name "DESK" and the members 101 and 102.
TEST(StationGroupScreen, ValuesPutBackAfterAnUpdateAreWritten) {
    struct Case {
        const char* edit; // empty: the member list, 104 added and taken out again
        const char* other;
        const char* error; // empty: written
    } const cases[] = {
        {"Edit_termGrpAltDest", "105", ""},
        {"Edit_term_STA", "107", ""},
        {"Edit_termGrpName", "SALES", ""},
        {"", "104", ""}, // after "Update OK" the list shows 104 stored: it is marked
        {"Edit_termGrpAltDest", "999", "Alternate destination Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.other);
        GroupScreen s(Edition::VOZU, {kGrpCircular});
        s.choose(0);
        s.typeUpdate("Circular");
        set_grp_cir_term_alt_dest(1, 9);
        set_grp_cir_term_overflow_dest(1, 6);
        set_grp_cir_term_name(1, "DESK");
        set_grp_member(1, 0, 1);
        set_grp_member(1, 1, 2);
        s.choose(0);
        const QString stored = *c.edit ? s.c<Edit>(c.edit)->text() : QString();
        const auto edit = [&] {
            if (*c.edit)
                s.typeText(c.edit, c.other);
            else
                s.addStation(c.other);
        };
        const auto putBack = [&] {
            if (*c.edit) return s.typeText(c.edit, stored);
            s.deleteMember(2);
            EXPECT_EQ(s.memberCaptions(), QStringList({"101:[Q]", "102:[Q]", "104:[D]"}));
        };
        expectEditAndUndo(
            s.shell, s.screen,
            {.prefix = s.log(""), .error = c.error, .edit = edit, .putBack = putBack});
    }
}

// A music source typed that is no item is refused, again at the next Update, and the stored one
// stays; an item chosen and then put back is written both times.
TEST(StationGroupScreen, MusicSourcesTakeTheirItemsOnly) {
    struct Case {
        uint8_t type;
        const char* typeText;
        const char* combo;
        bool (*store)(int, uint8_t);
    };
    const Case cases[] = {
        {kGrpCircular, "Circular", "ComboBox_termGrpMusicSrc", set_grp_cir_term_music_src},
        {kGrpUcd, "UCD", "ComboBox_ucdGrpMusicSrc", set_grp_ucd_music_src},
        {kGrpRing, "Ring", "ComboBox_ringGrpMusicSrc", set_grp_ring_music_src},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeText);
        GroupScreen s(Edition::VOZU, {c.type});
        s.choose(0);
        s.typeUpdate(c.typeText); // the type's defaults
        c.store(1, 1);
        s.choose(0);
        auto* music = s.c<ComboBox>(c.combo);
        ASSERT_EQ(music->text(), "Internal Music");
        expectEditAndUndo(s.shell, s.screen,
                          {.prefix = s.log(""),
                           .error = "Music Source Error",
                           .edit = [&] { typeInto(music, "Music 9"); },
                           .putBack = [&] { chooseComboItem(music, 1); }});
        expectEditAndUndo(s.shell, s.screen,
                          {.prefix = s.log(""),
                           .edit = [&] { chooseComboItem(music, 13); },
                           .putBack = [&] { chooseComboItem(music, 1); }});
    }
}

// A range longer than a group holds is refused before anything is added, in every edition; the
// list may still grow past the members, which Update refuses.
TEST(StationGroupScreen, MemberLimitsPerEdition) {
    for (Edition edition : {Edition::VOZU, Edition::Office, Edition::OKAZU}) {
        SCOPED_TRACE(kGroupEditionNames[int(edition)]);
        GroupScreen s(edition, {kGrpCircular});
        s.choose(0);
        const int limit = groupMemberCount();
        s.c<RadioButton>("RadioButton2")->setChecked(true);
        s.setText("Edit_StnStart", "101");
        s.setText("Edit_StnEnd", QString::number(101 + limit));
        s.shell.shell.dialogs.expectMessage();
        s.c<Button>("Button1")->click();
        EXPECT_EQ(s.shell.shell.dialogs.texts(), QStringList{"Exceeded station range!"});
        EXPECT_EQ(s.members()->count(), 0);
        s.setText("Edit_StnEnd", QString::number(100 + limit));
        s.c<Button>("Button1")->click();
        s.addStation(numberOf(limit + 1)); // the list may grow past the members
        ASSERT_EQ(s.members()->count(), limit + 1);
        const Bytes before = imageBytes();
        s.update();
        expectOnlyChanges(before, [] {});
        EXPECT_TRUE(s.logged(s.log("station range error")));
        EXPECT_TRUE(s.logged(s.log(" Station Assign error")));
    }
}

// The member list is one field: a row naming no station, or a station the group may not take,
// refuses the whole list, and the stored members stay; without that row the list is written.
TEST(StationGroupScreen, AListWithARowNoMemberTakesIsRefusedWhole) {
    struct Case {
        const char* name;
        QString bad;
    };
    const Case cases[] = {
        {"no station", QStringLiteral("999")},
        {"a member of a Ring group", numberOf(7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupScreen s(Edition::VOZU, {kGrpCircular, kGrpRing});
        set_grp_member(2, 0, 7);
        s.showFirstGroup("Circular", {1, 2});
        s.addStation(c.bad);
        s.addStation(numberOf(5));
        const Bytes before = imageBytes();
        s.update();
        expectOnlyChanges(before, [] {});
        const QByteArray error = (c.bad + " station error").toLatin1();
        EXPECT_EQ(s.shell.lastLog(5),
                  QStringList({s.log(error.constData()), " ", s.log(" Station Assign error"), " ",
                               s.log("Update Fail")}));
        EXPECT_EQ(s.memberCaptions(),
                  QStringList({"101:[Q]", "102:[Q]", c.bad + ":[A]", numberOf(5) + ":[A]"}));

        s.deleteMember(2);
        s.update();
        EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
        expectOnlyChanges(before, [] { set_grp_member(1, 2, 5); });
    }
}

// A loaded member row is written back to its own port: a station whose number another port shares
// stays the member, and one without a number ("FFFF") stays too, when a station is added.
TEST(StationGroupScreen, LoadedMemberRowsKeepTheirPorts) {
    struct Case {
        const char* what;
        int port;
        uint16_t number;
        const char* caption;
    } const cases[] = {
        {"a number port 7 has too", 5, numberCode("107"), "107:[Q]"},
        {"no number", 6, 0xFFFF, "Port 6:[Q]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GroupScreen s(Edition::VOZU, {kGrpRing});
        set_stn_logical_no(c.port, c.number);
        s.showFirstGroup("Ring", {uint16_t(c.port)});
        ASSERT_EQ(s.memberCaptions(), QStringList{QString::fromLatin1(c.caption)});
        s.addStation(numberOf(10));
        const Bytes before = imageBytes();
        s.update();
        EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
        expectOnlyChanges(before, [] { set_grp_member(1, 1, 10); });
    }
}

// Every stored member has a row: two ports without a number each by its port, a second port of a
// number another member shows by that number, each written back to its own port where it stands
// in the list, also where another window renumbered that port since.
TEST(StationGroupScreen, EveryStoredMemberHasARowOfItsOwn) {
    for (const bool renumbered : {false, true}) {
        SCOPED_TRACE(renumbered ? "renumbered in another window" : "as loaded");
        GroupScreen s(Edition::VOZU, {kGrpRing});
        set_stn_logical_no(5, 0xFFFF);
        set_stn_logical_no(6, 0xFFFF);
        set_stn_logical_no(8, numberCode(numberOf(7)));
        s.showFirstGroup("Ring", {1, 5, 6, 7, 8});
        ASSERT_EQ(s.memberCaptions(),
                  QStringList({"101:[Q]", "Port 5:[Q]", "Port 6:[Q]", "107:[Q]", "107:[Q]"}));
        if (renumbered) set_stn_logical_no(8, numberCode(numberOf(8)));
        // The second 107 moved up one place, the first port without a number deleted.
        s.members()->setSelected(4, true);
        s.c<UpDown>("CSpinButton1")->step(UpDown::Up);
        s.deleteMember(1);
        s.addStation(numberOf(2));
        const Bytes before = imageBytes();
        s.update();
        EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
        expectOnlyChanges(before, [] {
            set_grp_member(1, 1, 0);
            set_grp_member(1, 3, 8);
            set_grp_member(1, 4, 7);
            set_grp_member(1, 5, 2);
        });
    }
}

// Stations and pilots renumbered in another window after the group was shown: an Update writes
// to the group the panel shows, and what the user left as shown stays as stored, the members, the
// alternate destination and the overflow station included; a member moved is written back to the
// port it was loaded from.
TEST(StationGroupScreen, FieldsKeepTheirRecordsWhenAnotherWindowRenumbers) {
    GroupScreen s(Edition::VOZU, {kGrpCircular, kGrpCircular});
    s.showFirstGroup("Circular", {3, 4});
    set_grp_cir_term_alt_dest(1, 5);
    set_grp_cir_term_overflow_dest(1, 6);
    s.choose(0);
    ASSERT_EQ(s.c<Edit>("Edit_termGrpAltDest")->text(), numberOf(5));
    ASSERT_EQ(s.c<Edit>("Edit_term_STA")->text(), numberOf(6));
    // Each number moves to another port; group 2 takes group 1's pilot.
    for (const int port : {3, 5, 6}) {
        set_stn_logical_no(port, numberCode(QString::number(190 + port)));
        set_stn_logical_no(port + 6, numberCode(numberOf(port)));
    }
    set_real_log_num_code(numberingRange(kPilotRange).first, numberCode("630"));
    set_real_log_num_code(numberingRange(kPilotRange).first + 1, numberCode("620"));
    const Bytes before = imageBytes();
    typeInto(s.c<Edit>("Edit_termGrpOverflowTmr"), "30");
    s.update();
    EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
    expectOnlyChanges(before, [] { set_grp_cir_term_overflow_tmr(1, 30); });

    s.members()->setSelected(0, true);
    s.c<UpDown>("CSpinButton1")->step(UpDown::Down);
    s.update();
    EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
    expectOnlyChanges(before, [] {
        set_grp_cir_term_overflow_tmr(1, 30);
        set_grp_member(1, 0, 4);
        set_grp_member(1, 1, 3);
    });
}

// A member list left as shown is checked as a changed one is: a stored member that a group of
// another type holds too is refused on every Update until the user takes it out of the list.
TEST(StationGroupScreen, StoredMembersAreCheckedThoughUntouched) {
    GroupScreen s(Edition::VOZU, {kGrpRing, kGrpCircular});
    set_grp_member(1, 0, 7);
    s.choose(1);
    s.typeUpdate("Circular"); // values the tab can take
    set_grp_member(2, 0, 7);
    set_grp_member(2, 1, 8);
    s.choose(1);
    const Bytes before = imageBytes();
    for (int round = 0; round < 2; ++round) {
        s.update();
        EXPECT_EQ(s.shell.lastLog(5),
                  QStringList({s.log("107 station error"), " ", s.log(" Station Assign error"), " ",
                               s.log("Update Fail")}));
    }
    expectOnlyChanges(before, [] {});
    s.deleteMember(0);
    s.update();
    EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
    expectOnlyChanges(before, [] {
        set_grp_member(2, 0, 0);
        set_grp_member(2, 1, 8);
    });
}

// A stored mail index outside 1..4 shows no item and is refused on every Update until the user
// chooses one.
TEST(StationGroupScreen, AMailIndexWithoutAnItemIsRefusedUntilChosen) {
    GroupScreen s(Edition::VOZU, {kGrpVoiceMail});
    s.showFirstGroup("Voice Mail", {});
    set_grp_vm_put_voice_mail(1, 7);
    s.choose(0);
    auto* put = s.c<ComboBox>("ComboBox_vmGrpPutVoiceMail");
    EXPECT_EQ(put->itemIndex(), -1);
    const Bytes before = imageBytes();
    s.update();
    EXPECT_EQ(s.shell.lastLog(3),
              QStringList({s.log("Put Mail Index Error"), " ", s.log("Update Fail")}));
    expectOnlyChanges(before, [] {});
    chooseComboItem(put, 1);
    s.update();
    EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
    expectOnlyChanges(before, [] { set_grp_vm_put_voice_mail(1, 2); });
}

// A loaded row moved (so marked added) and then deleted leaves the list with its port: its number
// typed again is looked up anew, and names the station a typed number names.
TEST(StationGroupScreen, ADeletedLoadedRowLeavesItsPort) {
    GroupScreen s(Edition::VOZU, {kGrpRing});
    set_stn_logical_no(7, numberCode(numberOf(6)));
    const int typed = StationPortOf(numberOf(6));
    const int loaded = typed == 6 ? 7 : 6;
    s.showFirstGroup("Ring", {uint16_t(loaded), 1});
    s.members()->setSelected(0, true);
    s.c<UpDown>("CSpinButton1")->step(UpDown::Down);
    s.deleteMember(1);
    ASSERT_EQ(s.memberCaptions(), QStringList{"101:[Q]"});
    s.addStation(numberOf(6));
    const Bytes before = imageBytes();
    s.update();
    EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
    expectOnlyChanges(before, [typed] {
        set_grp_member(1, 0, 1);
        set_grp_member(1, 1, uint16_t(typed));
    });
}

// As a new user tries it on the sample file: 999 and the real station 1004 added to the
// reception group with the station add tool; Update fails and writes no member.
TEST(StationGroupScreen, SampleGroupKeepsItsMembersWhenOneAddedNumberIsNoStation) {
    TestShell shell(Edition::VOZU);
    registerScreens();
    const std::filesystem::path sample = shell.dir() / "SAMPLE.USR";
    writeSampleDbFile(Edition::VOZU, sample);
    ASSERT_TRUE(shell.main->LoadDbFile(QString::fromStdString(sample.string())));
    typeInto(mainForm->PGMNoEdit, "190");
    QTest::keyClick(mainForm->PGMNoEdit, Qt::Key_Return);
    auto* screen = dynamic_cast<TF05_01*>(mainForm->clientArea()->findForm("F05_01"));
    ASSERT_NE(screen, nullptr);
    const int port = StationPortOf("1004");
    ASSERT_NE(port, 0);
    for (int i = 0; i < groupMemberCount(); ++i)
        ASSERT_NE(get_grp_member(1, i), port);
    clickRow(screen->component<ListView>("ListView2"), 0);
    screen->component<MenuItem>("ViewStationList1")->click();
    clickOn(screen->component<RadioButton>("RadioButton1"));
    for (const char* number : {"999", "1004"}) {
        typeInto(screen->component<Edit>("Edit1"), number);
        clickOn(screen->component<Button>("Button1"));
    }
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    expectOnlyChanges(before, [] {});
    const QString prefix = "[Message] " + screen->caption() + " (PGM191) ";
    const QStringList log = shell.logLines();
    EXPECT_TRUE(log.contains(prefix + "999 station error"));
    EXPECT_EQ(log.last(), prefix + "Update Fail");
}

TEST(StationGroupScreen, MemberTestAcrossGroupsAndTypes) {
    GroupScreen s(Edition::VOZU, {kGrpRing, kGrpCircular, kGrpPickup, kGrpUcd, kGrpVoiceMail});
    set_grp_member(1, 0, 7); // station 107 rings in group 1
    set_grp_ucd_supervisor(4, 8);
    set_stn_type(9, 0x40);  // single-line
    set_stn_type(10, 0x20); // neither keyset nor single-line
    struct Case {
        int row;
        QString number;
        bool stored;
    };
    const Case cases[] = {
        {1, numberOf(7), false}, // a Ring member in a Circular group
        {2, numberOf(7), true},  // a Pick-Up group without Auto Pick Up
        {1, numberOf(8), false}, // a UCD supervisor
        {4, numberOf(9), true},  {4, numberOf(10), false}, {4, numberOf(11), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number.toStdString() + " in row " + std::to_string(c.row));
        s.choose(c.row);
        s.addStation(c.number);
        const int group = c.row + 1;
        const Bytes before = imageBytes();
        s.update();
        expectOnlyChanges(before, [&] {
            if (c.stored) set_grp_member(group, 0, uint16_t(c.number.toInt() - 100));
        });
        const QByteArray error = (c.number + " station error").toLatin1();
        if (!c.stored) {
            EXPECT_TRUE(s.logged(s.log(error.constData())));
        }
        set_grp_member(group, 0, 0);
    }
}

TEST(StationGroupScreen, UcdPrioritiesAndRowsWithoutOne) {
    GroupScreen s(Edition::VOZU, {kGrpUcd});
    set_grp_member(1, 0, 1);
    set_grp_ucd_grp_priority(1, 0, 4);
    s.choose(0);
    EXPECT_EQ(s.memberCaptions(), QStringList({"101(4):[Q]"}));
    s.c<MenuItem>("ViewStationList1")->click();
    EXPECT_TRUE(s.c<Edit>("Edit2")->isEnabled());
    s.setText("Edit2", "x");
    EXPECT_EQ(s.c<Edit>("Edit2")->text(), "") << "one digit only";
    s.addStation(numberOf(2));
    EXPECT_EQ(s.memberCaptions(), QStringList({"101(4):[Q]", "102(0):[A]"}));
    s.setText("Edit2", "7");
    s.addStation(numberOf(3));
    // A row listed before the group became UCD carries no priority: it is written with 0.
    s.members()->addItem("104:[A]");
    const Bytes before = imageBytes();
    s.update();
    expectOnlyChanges(before, [] {
        set_grp_member(1, 1, 2);
        set_grp_member(1, 2, 3);
        set_grp_member(1, 3, 4);
        set_grp_ucd_grp_priority(1, 2, 7);
    });
}

// After "Update OK" the member list shows what is stored, as a Refresh of the group shows it:
// added and moved lines as loaded ones, lines marked for deletion gone.
TEST(StationGroupScreen, MemberListShowsWhatIsStoredAfterUpdate) {
    struct Case {
        const char* type;
        std::function<void(GroupScreen&)> edit;
        QStringList shown;
    };
    const Case cases[] = {
        {"Circular",
         [](GroupScreen& s) { s.addStation(numberOf(3)); },
         {"101:[Q]", "102:[Q]", "103:[Q]"}},
        {"Circular", [](GroupScreen& s) { s.deleteMember(0); }, {"102:[Q]"}},
        {"Ring",
         [](GroupScreen& s) {
             s.members()->setSelected(0, true);
             s.c<UpDown>("CSpinButton1")->step(UpDown::Down);
         },
         {"102:[Q]", "101:[Q]"}},
        {"UCD",
         [](GroupScreen& s) {
             s.deleteMember(1);
             s.setText("Edit2", "7");
             s.addStation(numberOf(4));
         },
         {"101(0):[Q]", "104(7):[Q]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GroupScreen s(Edition::VOZU, {kGrpCircular});
        s.showFirstGroup(c.type, {1, 2});
        c.edit(s);
        s.update();
        EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
        EXPECT_EQ(s.memberCaptions(), c.shown);
        s.choose(0);
        EXPECT_EQ(s.memberCaptions(), c.shown);
    }
}

// After a "Type Update" from UCD to another type the list is filled again, without priorities:
// untouched, the list is not written, but checked (a stored member a Voice Mail group cannot take
// is refused); their numbers are listed already; moved, each row is written as its station.
TEST(StationGroupScreen, AfterTypeUpdateTheListIsFilledAgain) {
    for (const char* type : {"Circular", "Voice Mail"}) {
        SCOPED_TRACE(type);
        GroupScreen s(Edition::VOZU, {kGrpUcd});
        s.showFirstGroup("UCD", {1, 2});
        set_grp_ucd_grp_priority(1, 1, 4);
        set_stn_type(2, 0x20); // no voice mail member, though a stored one
        s.choose(0);
        s.typeUpdate(type);
        ASSERT_EQ(s.memberCaptions(), QStringList({"101:[Q]", "102:[Q]"}));
        const Bytes before = imageBytes();
        s.update();
        expectOnlyChanges(before, [] {});
        if (type != std::string("Circular")) {
            EXPECT_EQ(s.shell.lastLog(5),
                      QStringList({s.log("102 station error"), " ", s.log(" Station Assign error"),
                                   " ", s.log("Update Fail")}));
            continue;
        }
        EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
        s.addStation(numberOf(1)); // listed already
        EXPECT_EQ(s.members()->count(), 2);
        s.members()->setSelected(0, true);
        s.c<UpDown>("CSpinButton1")->step(UpDown::Down);
        s.update();
        EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
        expectOnlyChanges(before, [] {
            set_grp_member(1, 0, 2);
            set_grp_member(1, 1, 1);
        });
    }
}

// The NET VM group 1 with the networking number 3107 (code 50007, the plan's "31**" entry to CO
// group 3) in member 0, shown.
void showNetVmMember(GroupScreen& s) {
    freePlanIndex();
    setPlanCode(0, "31**");
    set_net_num_pln_co_group_num(0, 3);
    ASSERT_TRUE(ReindexPlanEntry(0));
    set_grp_member(1, 0, 50007);
    s.choose(0);
}

TEST(StationGroupScreen, NetVmMemberIsListedWithZeroAndWrittenBack) {
    GroupScreen s(Edition::VOZU, {kGrpNetVm});
    showNetVmMember(s);
    EXPECT_EQ(s.memberCaptions(), QStringList({"3107(0):[Q]"}));
    set_grp_member(1, 0, 0);
    const Bytes before = imageBytes();
    s.update();
    EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
    expectOnlyChanges(before, [] { set_grp_member(1, 0, 50007); });
    EXPECT_EQ(s.memberCaptions(), QStringList({"3107(0):[Q]"}));
}

// A NET VM group keeps one number in member 0: a list of two lines, or one line that reaches
// nothing, is refused whole; one line that takes the place of the one marked is written, and the
// list then shows it as stored.
TEST(StationGroupScreen, NetVmGroupTakesOneNumber) {
    struct Case {
        const char* what;
        bool markStored; // the stored line marked for deletion
        const char* added;
        const char* error; // empty: written
    } const cases[] = {
        {"a second line", false, "3108", "station range error"},
        {"a line that reaches nothing", true, "9999", "9999 station error"},
        {"a line in place of the stored one", true, "3108", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GroupScreen s(Edition::VOZU, {kGrpNetVm});
        showNetVmMember(s);
        if (c.markStored) s.deleteMember(0);
        s.addStation(c.added);
        const QStringList listed = s.memberCaptions();
        const Bytes before = imageBytes();
        s.update();
        if (*c.error) {
            EXPECT_TRUE(s.logged(s.log(c.error)));
            EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update Fail")});
            expectOnlyChanges(before, [] {});
            EXPECT_EQ(s.memberCaptions(), listed);
        } else {
            EXPECT_EQ(s.shell.lastLog(1), QStringList{s.log("Update OK")});
            expectOnlyChanges(before, [] { set_grp_member(1, 0, 50008); });
            EXPECT_EQ(s.memberCaptions(), QStringList({"3108(0):[Q]"}));
        }
    }
}

TEST(StationGroupScreen, RoundTripOfEveryType) {
    for (int type = 0; type <= 8; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        // The first listed group gets the type.
        auto firstGroup = [] {
            for (int g = 1; g <= NO_OF_STN_GRP(); ++g)
                if (!number_code_to_text(GetGroupPilotNumberRaw(g)).starts_with('.')) return g;
            return 0;
        };
        auto repairs = [=] {
            const int g = firstGroup();
            if (!g) return;
            set_grp_hunt_type(g, uint8_t(type));
            // An old file keeps Update disabled.
            if (dbSession().OldDbReadOnly) return;
            const int shown = type < (activeEdition() == Edition::OKAZU ? 7 : 8) ? type : 0;
            // A location 0 keeps no auto drop.
            auto dropNeedsLocation = [&](auto getLoc, auto setDrop) {
                if (getLoc(g) == 0) setDrop(g, 0);
            };
            if (shown == kGrpCircular || shown == kGrpTerminal) {
                dropNeedsLocation(get_grp_cir_term_annc1_loc, set_grp_cir_term_annc1_auto_drop);
                dropNeedsLocation(get_grp_cir_term_annc2_loc, set_grp_cir_term_annc2_auto_drop);
            } else if (shown == kGrpUcd) {
                dropNeedsLocation(get_grp_ucd_annc1_loc, set_grp_ucd_annc1_auto_drop);
                dropNeedsLocation(get_grp_ucd_annc2_loc, set_grp_ucd_annc2_auto_drop);
            }
        };
        RoundTrip check{
            .code = 501,
            .pick =
                [=](ProgrammingScreen& screen) {
                    const int g = firstGroup();
                    if (!g) return;
                    set_grp_hunt_type(g, uint8_t(type));
                    screen.RefreshBtnClick();
                    auto* list = screen.component<ListView>(QStringLiteral("ListView2"));
                    if (list->count() == 0) return;
                    list->setSelected(0, true);
                    static_cast<TF05_01&>(screen).ListView2Click();
                },
            .repairs = repairs,
            .update = [](ProgrammingScreen& screen) { screen.updateButton()->click(); }};
        expectRoundTripEverywhere(check, uint32_t(type + 1));
    }
}

TEST(StationGroupScreen, PicturesOfUcdAndVoiceMailTabs) {
    for (uint8_t type : {kGrpUcd, kGrpVoiceMail}) {
        GroupScreen s(Edition::VOZU, {type});
        dbSession().DbVersion = 38;
        for (int i = 0; i < 4; ++i)
            set_grp_member(1, i, uint16_t(i + 1));
        s.screen->closeForm();
        s.screen = s.shell.openScreen<TF05_01>(501);
        s.choose(0);
        s.c<MenuItem>("ViewStationList1")->click();
        const char* name = type == kGrpUcd ? "ucd" : "voice-mail";
        EXPECT_TRUE(saveFormPicture(s.screen, QCoreApplication::applicationDirPath() +
                                                  "/screen-station-group-" + name + ".png"));
    }
}
