// The road through the attendant, auto attendant, CO-to-CO COS, DID / DISA destination, music
// and PBX access code screens: the sample DB file loaded, each screen opened by its PGM number,
// a change on each, the file saved and loaded again, each change shown again.
#include "builds/screenList.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "screens/system/U04_02.h"
#include "screens/system/U04_03.h"
#include "screens/system/U04_04.h"
#include "screens/system/U04_05.h"
#include "screens/system/U04_08.h"
#include "screens/system/U04_09.h"
#include "shell/mainForm.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The test loads a sample VOZU DB file and opens six screens by typing their PGM number into the
// main form's PGM edit and pressing Return. It changes fields on each screen, clicks Update, saves
// to SAVED.USR in the shell's directory and loads that file again. It then reopens every screen
// and checks that each change is shown. The station numbers come from the loaded image before any
// screen opens, so the test follows whatever the sample holds. openByPgm casts the form that the
// client area finds under the given name, and each call is followed by an ASSERT that fails on
// null.
template <class T> T* openByPgm(const char* pgm, const char* form) {
    typeInto(mainForm->PGMNoEdit, pgm);
    QTest::keyClick(mainForm->PGMNoEdit, Qt::Key_Return);
    return dynamic_cast<T*>(mainForm->clientArea()->findForm(form));
}

// The number of the first numbered station whose type passes the test.
QString firstStation(bool (*test)(StationType)) {
    // Scans ports 1 to NO_OF_STNS() in order and skips any port whose logical number is 0, so the
    // first numbered port that passes wins.
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        if (test(get_stn_type(port)) && get_stn_logical_no(port))
            return NumberCellText(get_stn_logical_no(port));
    // No match gives an empty string, which the ASSERT_FALSE checks after the lookups turn into a
    // test failure.
    return {};
}

// A missing control is reported with its name as a non-fatal failure, and the null is still
// returned to the caller.
template <class T> T* musicRoadControl(ProgrammingScreen* screen, const char* name) {
    T* found = screen->component<T>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace

TEST(AttendantMusicScreens, ChangesReachTheSavedFileAndComeBack) {
    TestShell shell(Edition::VOZU);
    registerScreens();
    const std::filesystem::path sample = shell.dir() / "SAMPLE.USR";
    writeSampleDbFile(Edition::VOZU, sample);
    ASSERT_TRUE(shell.main->LoadDbFile(QString::fromStdString(sample.string())));
    const QString keyset = firstStation([](StationType type) { return type == 0; });
    const QString singleLine = firstStation(
        [](StationType type) { return deviceClassOf(type) == deviceClassOf(kStnTypeSlt); });
    // Group 1's pilot is typed as the busy destination once item 2 is chosen in ComboBox_Busy, and
    // that item reads back as "Hunt Group".
    const QString pilot = NumberCellText(GetGroupPilotNumber(1));
    ASSERT_FALSE(keyset.isEmpty());
    ASSERT_FALSE(singleLine.isEmpty());

    // Each screen's Update must leave "Update OK" at the end of the last log line, and the whole
    // line is printed when it does not.
    const auto update = [&](ProgrammingScreen* screen) {
        clickOn(screen->updateButton());
        EXPECT_TRUE(shell.logLines().last().endsWith("Update OK"))
            << shell.logLines().last().toStdString();
    };
    auto* attendants = openByPgm<TF04_02>("164", "F04_02");
    ASSERT_NE(attendants, nullptr);
    typeInto(musicRoadControl<Edit>(attendants, "Edit_System_Attd"), keyset);
    // c2 to c5 are emptied, so the system attendant edit is the only one of these five left
    // holding a station.
    for (const char* further : {"c2", "c3", "c4", "c5"})
        typeInto(musicRoadControl<Edit>(attendants, further), "");
    update(attendants);
    auto* autoAttendant = openByPgm<TF04_03>("165", "F04_03");
    ASSERT_NE(autoAttendant, nullptr);
    clickOn(musicRoadControl<CheckBox>(autoAttendant, "CheckBox_Auto_Atd"));
    typeInto(musicRoadControl<Edit>(autoAttendant, "Edit_DAWX_Annc"), "12");
    update(autoAttendant);
    auto* cos = openByPgm<TF04_04>("166", "F04_04");
    ASSERT_NE(cos, nullptr);
    // The item indexes are offset from the shown text by one: index 4 reads back as "5" and index
    // 6 as "7" after the reload.
    chooseComboItem(musicRoadControl<ComboBox>(cos, "ComboBox_Day_COS"), 4);
    chooseComboItem(musicRoadControl<ComboBox>(cos, "ComboBox_NightWeekend_COS"), 6);
    update(cos);
    auto* destinations = openByPgm<TF04_05>("167", "F04_05");
    ASSERT_NE(destinations, nullptr);
    chooseComboItem(musicRoadControl<ComboBox>(destinations, "ComboBox_Busy"), 2);
    typeInto(musicRoadControl<Edit>(destinations, "Edit_Busy_Dest"), pilot);
    update(destinations);
    auto* music = openByPgm<TF04_08>("171", "F04_08");
    ASSERT_NE(music, nullptr);
    // Item 1 is chosen in all four lists, but only BGM_Type ("INT MUSIC") and CORBT ("SLT MOH1")
    // are checked after the reload.
    for (const char* list :
         {"ComboBox_BGM_Type", "ComboBox_DialTone", "ComboBox_ICMRBT", "ComboBox_CORBT"})
        chooseComboItem(musicRoadControl<ComboBox>(music, list), 1);
    typeInto(musicRoadControl<Edit>(music, "Edit_SLTMOH_STA1"), singleLine);
    update(music);
    auto* codes = openByPgm<TF04_09>("172", "F04_09");
    ASSERT_NE(codes, nullptr);
    typeInto(musicRoadControl<Edit>(codes, "Edit_PBX_Code1"), "9");
    update(codes);

    const QString saved = QString::fromStdString((shell.dir() / "SAVED.USR").string());
    // The scripted dialogs are set up in order: first the expected message, then the save dialog
    // that answers with the saved path.
    shell.dialogs.expectMessage().expectSaveFile(saved);
    ASSERT_TRUE(shell.main->SaveDbFile());
    // Loading the saved file replaces the image, so each reopened screen below reads only what was
    // written to disk.
    ASSERT_TRUE(shell.main->LoadDbFile(saved));

    attendants = openByPgm<TF04_02>("164", "F04_02");
    ASSERT_NE(attendants, nullptr);
    EXPECT_EQ(musicRoadControl<Edit>(attendants, "Edit_System_Attd")->text(), keyset);
    autoAttendant = openByPgm<TF04_03>("165", "F04_03");
    ASSERT_NE(autoAttendant, nullptr);
    EXPECT_TRUE(musicRoadControl<CheckBox>(autoAttendant, "CheckBox_Auto_Atd")->checked());
    EXPECT_EQ(musicRoadControl<Edit>(autoAttendant, "Edit_DAWX_Annc")->text(), "12");
    cos = openByPgm<TF04_04>("166", "F04_04");
    ASSERT_NE(cos, nullptr);
    EXPECT_EQ(musicRoadControl<ComboBox>(cos, "ComboBox_Day_COS")->text(), "5");
    EXPECT_EQ(musicRoadControl<ComboBox>(cos, "ComboBox_NightWeekend_COS")->text(), "7");
    destinations = openByPgm<TF04_05>("167", "F04_05");
    ASSERT_NE(destinations, nullptr);
    EXPECT_EQ(musicRoadControl<ComboBox>(destinations, "ComboBox_Busy")->text(), "Hunt Group");
    EXPECT_EQ(musicRoadControl<Edit>(destinations, "Edit_Busy_Dest")->text(), pilot);
    music = openByPgm<TF04_08>("171", "F04_08");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(musicRoadControl<ComboBox>(music, "ComboBox_BGM_Type")->text(), "INT MUSIC");
    EXPECT_EQ(musicRoadControl<ComboBox>(music, "ComboBox_CORBT")->text(), "SLT MOH1");
    EXPECT_EQ(musicRoadControl<Edit>(music, "Edit_SLTMOH_STA1")->text(), singleLine);
    codes = openByPgm<TF04_09>("172", "F04_09");
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(musicRoadControl<Edit>(codes, "Edit_PBX_Code1")->text(), "9");
    // Clears the screen classes that registerScreens set up at the start.
    clearScreenClasses();
}
