// The Attendant Assignment screen through its real form: the order and proper-attendant checks
// that stop Update at the first refused slot, local and networked attendants, and the service
// stations every successful Update makes of the local ones in the hotel editions.
#include "screens/system/U04_02.h"

#include "dbimage/byteOrder.h"
#include "dbimage/dbImage.h"
#include "dbimage/hotelRooms.h"
#include "dbimage/netDssCode.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/stationWorkTable.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "shell/mainForm.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/numbering.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/scriptedDialogs.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace {

const QString kAttendantPrefix = QStringLiteral("[Message] Attendant Assignment  (PGM164) ");
const char* const kInOrder = "You should be entered the attendant in order";
const char* const kProper = "You should be entered the proper attendant";

// The VOZU system record; attendant slot i is the big-endian word at 251 + 2i.
size_t slotAt(int slot) { return kVozuSystemRecord + 251 + 2 * size_t(slot); }

// The slot word as the file holds it.
void putSlot(int slot, uint16_t value) {
    dbImage().data.get()[slotAt(slot)] = uint8_t(value >> 8);
    dbImage().data.get()[slotAt(slot) + 1] = uint8_t(value);
}

// The default numbers of plan type 0 (port p dials 999 + p) and a networking plan: numbers
// 2#1xxx of this node reach the station of their last digits, 31xx are another node's.
class AttendantShell {
public:
    explicit AttendantShell(Edition edition = Edition::VOZU) : s(edition) {
        applyDefaults(0);
        RebuildStationWorkTable();
        if (edition != Edition::VOZU) return;
        freePlanIndex();
        setPlanCode(0, "2#1***");
        EXPECT_TRUE(ReindexPlanEntry(0));
        setPlanCode(1, "31**");
        set_net_num_pln_co_group_num(1, 3);
        EXPECT_TRUE(ReindexPlanEntry(1));
    }

    TF04_02* open() { return s.openScreen<TF04_02>(402); }
    static Edit* slotEdit(TF04_02* screen, int slot) {
        return screen->component<Edit>(slot == 0 ? QStringLiteral("Edit_System_Attd")
                                                 : QStringLiteral("c%1").arg(slot + 1));
    }
    DbReporter& reporter() { return s.shell.main->reporter(); }

    StationShell s;
};

QString numberOfPort(int port) { return NumberCellText(get_stn_logical_no(port)); }

} // namespace

// Update stops at the first refused slot with a message box and "Update Fail": every slot is
// checked before the first is written, so the list stays as it was, the slots before the refused
// one included, and no station becomes a service station.
TEST(AttendantAssignment, RefusalsStopAtTheirSlot) {
    struct Case {
        const char* what;
        std::array<QString, 5> texts;
        const char* box;
    };
    const Case cases[] = {
        {"no system attendant", {"", "1005"}, kInOrder},
        {"a gap before a later attendant", {"1007", "", "", "1008"}, kInOrder},
        {"the system attendant again", {"1007", "1007"}, kProper},
        {"one station kept twice", {"1006", "1008", "1006"}, kProper},
        // The networked path meets the duplicate test of the local one: the next untouched
        // Update would refuse what this one took.
        {"a networked number that reaches an earlier slot's station",
         {"1007", "1008", "21007"},
         kProper},
        {"a new attendant of another station type", {"1004"}, kProper},
        {"a system attendant that is no station", {"3105"}, kProper},
        {"a longer number beginning with a station's", {"10071"}, kProper},
        {"a number over sixteen digits", {"1007", "21005000000000000"}, kProper},
        {"a networked number the plan does not know", {"1007", "9999"}, kProper},
        {"letters after a networked number", {"1007", "3105x"}, kProper},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AttendantShell a;
        set_stn_type(5, kStnTypeSlt); // number 1004
        putSlot(2, 7);                // number 1006, left as shown in one case
        TF04_02* screen = a.open();
        ASSERT_NE(screen, nullptr);
        for (int slot = 0; slot < 5; ++slot)
            typeInto(AttendantShell::slotEdit(screen, slot), c.texts[size_t(slot)]);
        const Bytes before = imageBytes();
        a.s.shell.dialogs.expectMessage();
        clickOn(screen->updateButton());
        EXPECT_EQ(a.s.shell.dialogs.texts(), QStringList{c.box});
        EXPECT_EQ(a.s.lastLog(1), QStringList{kAttendantPrefix + "Update Fail"});
        EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{}));
    }
}

// A successful Update writes the slots and makes every local attendant a service station of its
// slot's name: an unchanged attendant of any type, a new keyset and a networked number that
// reaches a station here. Another node's number is kept as its code and shown again.
TEST(AttendantAssignment, LocalAttendantsBecomeServiceStations) {
    struct Case {
        const char* what;
        uint16_t nation;
        std::array<QString, 5> texts;
        std::array<uint16_t, 5> words;
        const char* systemName;
    };
    const uint16_t otherNode = 50005; // 3105 in the plan
    const Case cases[] = {
        {"only a system attendant", 0x44FF, {"1007"}, {8, 0, 0, 0, 0}, "FRONT-DESK"},
        {"the reception in nation 0x45FF", 0x45FF, {"1007"}, {8, 0, 0, 0, 0}, "RECEPTION"},
        {"every kind of attendant",
         0x44FF,
         {"1009", "1004", "3105", "21011"},
         {10, 5, otherNode, 12, 0},
         "FRONT-DESK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AttendantShell a;
        set_sys_nation_code(c.nation);
        set_stn_type(5, kStnTypeSlt); // an attendant already: kept though no keyset
        putSlot(1, 5);
        putSlot(4, 9);
        TF04_02* screen = a.open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(AttendantShell::slotEdit(screen, 1)->text(), "1004");
        for (int slot = 0; slot < 5; ++slot)
            typeInto(AttendantShell::slotEdit(screen, slot), c.texts[size_t(slot)]);
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(a.s.lastLog(1), QStringList{kAttendantPrefix + "Update OK"});
        const char* const names[] = {c.systemName, "FRONT2", "FRONT3", "FRONT4", "FRONT5"};
        expectOnlyChanges(before, [&] {
            for (int slot = 0; slot < 5; ++slot)
                putSlot(slot, c.words[size_t(slot)]);
            for (int slot = 0; slot < 5; ++slot)
                if (IsStationPort(c.words[size_t(slot)]))
                    MakeServiceStation(a.reporter(), c.words[size_t(slot)], names[slot]);
        });
        for (int slot = 0; slot < 5; ++slot) {
            const uint16_t port = c.words[size_t(slot)];
            if (!IsStationPort(port)) continue;
            EXPECT_EQ(get_pstn_stn_name(GetStationRef(port)), names[slot]);
        }

        // Shown as typed, but the networked number of a station here as that station's, at once
        // and after Refresh.
        for (const bool refreshed : {false, true}) {
            SCOPED_TRACE(refreshed ? "refreshed" : "updated");
            if (refreshed) screen->RefreshBtnClick();
            for (int slot = 0; slot < 5; ++slot)
                EXPECT_EQ(AttendantShell::slotEdit(screen, slot)->text(),
                          c.words[size_t(slot)] == otherNode ? QString("3105")
                                                             : numberOfPort(c.words[size_t(slot)]));
        }
        // A second Update finds the service stations made.
        const Bytes made = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(changedBytes(made), (std::map<size_t, uint8_t>{}));
    }
}

// Two attendants that trade places are no duplicates: each slot is judged against what the slots
// before it will hold, and each station becomes the service station of its new slot.
TEST(AttendantAssignment, AttendantsTradePlaces) {
    AttendantShell a;
    putSlot(0, 8);
    putSlot(1, 9);
    putSlot(2, 10);
    TF04_02* screen = a.open();
    ASSERT_NE(screen, nullptr);
    typeInto(AttendantShell::slotEdit(screen, 0), numberOfPort(9));
    typeInto(AttendantShell::slotEdit(screen, 1), numberOfPort(8));
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(a.s.lastLog(1), QStringList{kAttendantPrefix + "Update OK"});
    expectOnlyChanges(before, [&] {
        putSlot(0, 9);
        putSlot(1, 8);
        MakeServiceStation(a.reporter(), 9, "FRONT-DESK");
        MakeServiceStation(a.reporter(), 8, "FRONT2");
        MakeServiceStation(a.reporter(), 10, "FRONT3");
    });
}

// The office edition writes the slots only; no station record changes. The older KAZU hotel
// edition makes its attendants service stations like the other hotel editions.
TEST(AttendantAssignment, OnlyTheOfficeEditionMakesNoServiceStations) {
    for (const Edition edition : {Edition::Office, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        AttendantShell a(edition);
        TF04_02* screen = a.open();
        ASSERT_NE(screen, nullptr);
        typeInto(AttendantShell::slotEdit(screen, 0), numberOfPort(3));
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(a.s.lastLog(1), QStringList{kAttendantPrefix + "Update OK"});
        if (edition == Edition::Office) {
            // The office system record lies at 0x2B1C; slot 0 at 160.
            EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{{0x2B1C + 161, 3}}));
            continue;
        }
        expectOnlyChanges(before, [&] {
            set_sys_main_atd_sta_no(0, SwapWord(3));
            MakeServiceStation(a.reporter(), 3, "FRONT-DESK");
        });
        EXPECT_EQ(get_pstn_stn_name(GetStationRef(3)), "FRONT-DESK");
    }
}

// An attendant typed back after an Update is written, and checked as a new one: a station of
// another type, kept while it showed, is refused then (the office edition makes no service
// stations, which no undo would take back).
TEST(AttendantAssignment, AnAttendantTypedBackIsWrittenOrRefused) {
    AttendantShell a(Edition::Office);
    set_sys_main_atd_sta_no(0, SwapWord(3));
    set_sys_main_atd_sta_no(1, SwapWord(7));
    set_sys_main_atd_sta_no(2, SwapWord(9));
    set_stn_type(9, kStnTypeSlt);
    TF04_02* screen = a.open();
    expectEditAndUndo(
        a.s, screen, [&] { typeInto(AttendantShell::slotEdit(screen, 1), numberOfPort(8)); },
        [&] { typeInto(AttendantShell::slotEdit(screen, 1), numberOfPort(7)); });

    typeInto(AttendantShell::slotEdit(screen, 2), numberOfPort(10));
    EXPECT_EQ(updateMessages(a.s, screen), QStringList{kAttendantPrefix + "Update OK"});
    typeInto(AttendantShell::slotEdit(screen, 2), numberOfPort(9));
    const Bytes before = imageBytes();
    a.s.shell.dialogs.expectMessage();
    EXPECT_EQ(updateMessages(a.s, screen), QStringList{kAttendantPrefix + "Update Fail"});
    EXPECT_EQ(a.s.shell.dialogs.texts(), QStringList{kProper});
    EXPECT_EQ(imageBytes(), before);
}

// A further slot over an attendant it cannot name (a port without a number, shown by its code
// "FFFF", a word that names no station or networked number, shown blank) is refused by every
// Update until it is emptied, which clears it.
TEST(AttendantAssignment, AFurtherSlotThatCannotNameItsWordIsRefusedUntilEmptied) {
    struct Case {
        const char* what;
        uint16_t value;
        const char* shown;
    };
    for (const Case& c :
         {Case{"a port without a number", 7, "FFFF"}, Case{"a word of no attendant", 700, ""}}) {
        SCOPED_TRACE(c.what);
        AttendantShell a(Edition::Office);
        set_sys_main_atd_sta_no(0, SwapWord(3));
        set_sys_main_atd_sta_no(1, SwapWord(c.value));
        set_stn_logical_no(7, 0xFFFF);
        TF04_02* screen = a.open();
        EXPECT_EQ(AttendantShell::slotEdit(screen, 1)->text(), c.shown);
        const Bytes before = imageBytes();
        for (int update = 0; update < 2; ++update) {
            a.s.shell.dialogs.expectMessage();
            EXPECT_EQ(updateMessages(a.s, screen), QStringList{kAttendantPrefix + "Update Fail"});
        }
        EXPECT_EQ(a.s.shell.dialogs.texts(), QStringList({kProper, kProper}));
        EXPECT_EQ(imageBytes(), before);
        typeInto(AttendantShell::slotEdit(screen, 1), "");
        EXPECT_EQ(updateMessages(a.s, screen), QStringList{kAttendantPrefix + "Update OK"});
        expectOnlyChanges(before, [] { set_sys_main_atd_sta_no(1, 0); });
    }
}

// An untouched attendant keeps the port Refresh showed, though another window has since given it
// another number and its old number to another keyset.
TEST(AttendantAssignment, AnUntouchedAttendantKeepsThePortRefreshShowed) {
    AttendantShell a(Edition::Office);
    set_sys_main_atd_sta_no(0, SwapWord(3));
    set_sys_main_atd_sta_no(1, SwapWord(7));
    TF04_02* screen = a.open();
    const uint16_t number = get_stn_logical_no(7);
    set_stn_logical_no(7, numberCode("5000"));
    set_stn_logical_no(8, number);
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(a.s, screen), QStringList{kAttendantPrefix + "Update OK"});
    EXPECT_EQ(imageBytes(), before);
}

// A typed number names the station that holds it now, though the file's sorted number index still
// lists it at its former port: a number no station holds any more is refused.
TEST(AttendantAssignment, ATypedNumberNamesTheStationThatHoldsItNow) {
    AttendantShell a;
    putSlot(0, 1);
    set_stn_logical_no(1, numberCode("5000"));
    set_stn_logical_no(12, numberCode("1000")); // port 1's number in the index
    TF04_02* screen = a.open();
    Edit* system = AttendantShell::slotEdit(screen, 0);
    EXPECT_EQ(system->text(), "5000");
    typeInto(system, "1000");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(a.s.lastLog(1), QStringList{kAttendantPrefix + "Update OK"});
    expectOnlyChanges(before, [&] {
        putSlot(0, 12);
        MakeServiceStation(a.reporter(), 12, "FRONT-DESK");
    });
    EXPECT_EQ(system->text(), "1000");

    set_stn_logical_no(12, numberCode("1011"));
    typeInto(system, "1000");
    const Bytes kept = imageBytes();
    a.s.shell.dialogs.expectMessage();
    clickOn(screen->updateButton());
    EXPECT_EQ(a.s.shell.dialogs.texts(), QStringList{kProper});
    EXPECT_EQ(a.s.lastLog(1), QStringList{kAttendantPrefix + "Update Fail"});
    EXPECT_EQ(imageBytes(), kept);
    EXPECT_EQ(system->text(), "1000");
}

TEST(AttendantAssignment, WritesBackWhatItShows) {
    // The texts Refresh showed; whether the untouched Update passed the order check.
    auto shown = std::make_shared<std::array<QString, 5>>();
    auto passed = std::make_shared<bool>(false);
    ScriptedDialogs* dialogs = nullptr;
    expectRoundTripEverywhere({
        .code = 402,
        .repairs =
            [=] {
                if (!*passed) return;
                // Empty further slots become 0; every local attendant a service station.
                for (int slot = 1; slot < 5; ++slot)
                    if ((*shown)[size_t(slot)].isEmpty()) set_sys_main_atd_sta_no(slot, 0);
                if (activeEdition() == Edition::Office) return;
                const char* const names[] = {"FRONT2", "FRONT3", "FRONT4", "FRONT5"};
                for (int slot = 0; slot < 5; ++slot) {
                    const uint16_t port = get_sys_main_atd_sta_no(slot);
                    if (!IsStationPort(port)) continue;
                    const std::string name = slot > 0                          ? names[slot - 1]
                                             : get_sys_nation_code() == 0x45FF ? "RECEPTION"
                                                                               : "FRONT-DESK";
                    MakeServiceStation(mainForm->reporter(), port, name);
                }
            },
        .script = [&](ScriptedDialogs& d) { dialogs = &d; },
        .update =
            [&](ProgrammingScreen& screen) {
                for (int slot = 0; slot < 5; ++slot)
                    (*shown)[size_t(slot)] =
                        AttendantShell::slotEdit(dynamic_cast<TF04_02*>(&screen), slot)->text();
                // A system attendant and no empty slot before a filled one.
                *passed = !(*shown)[0].isEmpty() &&
                          std::is_sorted(shown->begin(), shown->end(),
                                         [](const QString& a, const QString& b) {
                                             return a.isEmpty() < b.isEmpty();
                                         });
                if (!*passed) dialogs->expectMessage();
                screen.UpdateBtnClick();
            },
    });
}

// A picture for a person to look at (docs/ keeps a copy).
TEST(AttendantAssignment, RenderOffscreen) {
    AttendantShell a;
    putSlot(0, 1);
    putSlot(1, 2);
    putSlot(2, 50005);
    TF04_02* screen = a.open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-attendant-assignment.png"));
}
