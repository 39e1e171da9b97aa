// The Print Port Selection screen through its real form: the ports each function offers in each
// edition, "Auto Select" for the online administration link, stored ports a function does not
// offer, unknown ids and a second Refresh.
#include "screens/system/U04_175.h"

#include "dbimage/boardTables.h"
#include "dbimage/dbImage.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const char* const kCombos[] = {
    "ComboBox_Offline_Smdr", "ComboBox_Adm",          "ComboBox_Traffic", "ComboBox_SMDI_Print",
    "ComboBox_Call_Info",    "ComboBox_Online_Smdr",  "ComboBox_Trace",   "ComboBox_Debug",
    "ComboBox_Tovaspire",    "ComboBox_Pc_Attendant", "ComboBox_Cti",     "ComboBox_Remote_Diag"};

// Function f's port id in the VOZU system record.
size_t functionByte(int f) { return kVozuSystemRecord + 51 + 4 * size_t(f); }

uint8_t* printPortImage() { return dbImage().data.get(); }

TF04_175* openPrintPorts(StationShell& s) { return s.openScreen<TF04_175>(4175); }
ComboBox* printPortCombo(TF04_175* screen, int f) {
    return screen->component<ComboBox>(kCombos[f]);
}

// The names of port numbers in the active edition's table.
QStringList names(const std::vector<int>& numbers) {
    QStringList list;
    for (const int n : numbers)
        list << CommPortName(uint16_t(n));
    return list;
}

// An id of the edition's table by its port number.
uint8_t idOf(int number) { return CommPortIdOfNumber(uint16_t(number)); }

} // namespace

TEST(PrintPorts, EachFunctionOffersItsPortsOfTheEdition) {
    struct Case {
        Edition edition;
        std::vector<int> first8, f8, f9, f10, f11; // port numbers
    };
    const Case cases[] = {
        {Edition::VOZU,
         {1, 2, 3, 4, 5, 6, 7, 8},
         {1, 2, 3, 4, 5, 9, 10},
         {1, 2, 4, 5, 11},
         {1, 2, 4, 5, 12},
         {1, 2, 3, 4, 5, 13}},
        {Edition::RIZO,
         {1, 2, 3, 4, 5, 6, 7, 8},
         {1, 2, 3, 4, 5, 9, 10},
         {1, 2, 4, 5, 11},
         {1, 2, 4, 5, 12},
         {1, 2, 3, 4, 5, 13}},
        {Edition::MUZO, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8}, {1, 2, 9}, {1, 2, 10}, {1, 2, 3, 11}},
        {Edition::Office, {1, 2, 3, 4, 5, 6}, {1, 2, 6, 7}, {1, 2, 8}, {1, 2, 9}, {1, 2, 10}},
        {Edition::OKAZU, {1, 2, 3, 4, 5, 6}, {1, 2, 6, 7}, {1, 2, 8}, {1, 2, 9}, {1, 2, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        TF04_175* screen = openPrintPorts(s);
        ASSERT_NE(screen, nullptr);
        for (int f = 0; f < 8; ++f)
            EXPECT_EQ(printPortCombo(screen, f)->items(), names(c.first8)) << f;
        EXPECT_EQ(printPortCombo(screen, 8)->items(), names(c.f8));
        EXPECT_EQ(printPortCombo(screen, 9)->items(), names(c.f9));
        EXPECT_EQ(printPortCombo(screen, 10)->items(), names(c.f10));
        EXPECT_EQ(printPortCombo(screen, 11)->items(), names(c.f11));
        const bool older = c.edition == Edition::OKAZU;
        EXPECT_EQ(printPortCombo(screen, 8)->isEnabled(), older);
        EXPECT_EQ(printPortCombo(screen, 8)->isEditable(), !older);
        EXPECT_FALSE(printPortCombo(screen, 11)->isEnabled());
        for (int f = 0; f < 11; ++f)
            if (f != 8) {
                EXPECT_TRUE(printPortCombo(screen, f)->isEnabled()) << f;
            }
    }
}

// Function 8 shows "Auto Select" and keeps its port; a chosen port reaches its function's byte.
TEST(PrintPorts, AutoSelectKeepsTheStoredPortAndChoicesAreWritten) {
    StationShell s;
    printPortImage()[functionByte(8)] = idOf(1);
    printPortImage()[functionByte(1)] = idOf(3);
    TF04_175* screen = openPrintPorts(s);
    EXPECT_EQ(printPortCombo(screen, 8)->text(), "Auto Select");
    EXPECT_EQ(printPortCombo(screen, 8)->itemIndex(), -1);
    EXPECT_EQ(printPortCombo(screen, 1)->text(), names({3}).first());
    chooseComboItem(printPortCombo(screen, 1), 5); // port 6
    chooseComboItem(printPortCombo(screen, 9), 4); // port 11
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{"[Message] Print Port Selection  (PGM175) Update OK"});
    expectImageChanges(before, {{functionByte(1), {idOf(6)}}, {functionByte(9), {idOf(11)}}});

    // The older KAZU edition shows and writes function 8 like the others.
    StationShell k(Edition::OKAZU);
    const size_t okazuByte8 = 0x2D5C + 30 + 8;
    printPortImage()[okazuByte8] = idOf(2);
    screen = openPrintPorts(k);
    EXPECT_EQ(printPortCombo(screen, 8)->text(), names({2}).first());
    chooseComboItem(printPortCombo(screen, 8), 2); // port 6
    const Bytes kazuBefore = imageBytes();
    screen->UpdateBtnClick();
    expectImageChanges(kazuBefore, {{okazuByte8, {idOf(6)}}});
}

// A port the function does not offer, or an id the table lacks, shows nothing, also after an
// earlier Refresh chose a port, and is kept but refused by every Update until a port is chosen.
TEST(PrintPorts, StoredPortsOutsideTheListsAreShownAsTheyCanBe) {
    StationShell s;
    TF04_175* screen = openPrintPorts(s);
    chooseComboItem(printPortCombo(screen, 0), 1);
    chooseComboItem(printPortCombo(screen, 2), 1);
    printPortImage()[functionByte(0)] = idOf(9); // "ISDN"
    printPortImage()[functionByte(2)] = 14;      // no port
    screen->RefreshBtnClick();
    EXPECT_EQ(printPortCombo(screen, 0)->itemIndex(), -1);
    EXPECT_EQ(printPortCombo(screen, 2)->itemIndex(), -1);
    EXPECT_EQ(printPortCombo(screen, 2)->text(), QString());
    const Bytes before = imageBytes();
    const QString prefix = QStringLiteral("[Message] Print Port Selection  (PGM175) ");
    for (int update = 0; update < 2; ++update) {
        screen->UpdateBtnClick();
        EXPECT_EQ(s.lastLog(5), messageLines(prefix, {"Off-line SMDR/ Statistics Print Error",
                                                      "Traffic Error", "Update Fail"}));
        EXPECT_TRUE(changedBytes(before).empty());
    }
    chooseComboItem(printPortCombo(screen, 0), 2); // port 3
    chooseComboItem(printPortCombo(screen, 2), 1); // port 2
    screen->UpdateBtnClick();
    EXPECT_EQ(s.lastLog(1), QStringList{prefix + "Update OK"});
    expectImageChanges(before, {{functionByte(0), {idOf(3)}}, {functionByte(2), {idOf(2)}}});
}

TEST(PrintPorts, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 4175}); }
