// The Music Assignment screen through its real form: the music lists of each edition, the tone
// sources kept bit-reversed, the SLT music stations by their numbers, and the duplicate test that
// stops Update after the lists are written.
#include "screens/system/U04_08.h"

#include "dbimage/dbImage.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <map>

namespace {

const QString kMusicAssignmentPrefix = QStringLiteral("[Message] Music Assignment  (PGM171) ");

// The VOZU system record: the dial tone source in bits 3-6 of byte 8, the ICM and CO ring-back
// sources in byte 9, each with its bits reversed; the music bytes; SLT source i at 261 + 2i.
constexpr size_t kToneByte8 = kVozuSystemRecord + 8;
constexpr size_t kToneByte9 = kVozuSystemRecord + 9;
constexpr size_t kBgm = kVozuSystemRecord + 286;
constexpr size_t kMoh = kVozuSystemRecord + 287;
constexpr size_t kIcmBox = kVozuSystemRecord + 288;
size_t sltAt(int source) { return kVozuSystemRecord + 261 + 2 * size_t(source); }

void putSlt(int source, uint16_t port) {
    imageByte(sltAt(source)) = uint8_t(port >> 8);
    imageByte(sltAt(source) + 1) = uint8_t(port);
}

ComboBox* musicList(TF04_08* screen, const char* name) { return screen->component<ComboBox>(name); }
Edit* slt(TF04_08* screen, int source) {
    return screen->component<Edit>(QStringLiteral("Edit_SLTMOH_STA%1").arg(source));
}

// Port p carries the number 100 + p; ports 101 and 102 are single-line stations.
TF04_08* openMusic(StationShell& s) {
    set_stn_type(101, kStnTypeSlt);
    set_stn_type(102, kStnTypeSlt + 1);
    return s.openScreen<TF04_08>(408);
}

} // namespace

// Every list and SLT source written in one Update: an SLT station is taken, a keyset's number or
// a number no station has is refused and keeps its source, an emptied edit unassigns its source.
TEST(MusicAssignment, SourcesAreWrittenAndWrongStationsKept) {
    StationShell s;
    putSlt(1, 7);
    putSlt(2, 8);
    putSlt(3, 9);
    putSlt(4, 10);
    TF04_08* screen = openMusic(s);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(slt(screen, 2)->text(), "107");
    chooseComboItem(musicList(screen, "ComboBox_BGM_Type"), 12);
    chooseComboItem(musicList(screen, "ComboBox_MOH_Type"), 13);
    chooseComboItem(musicList(screen, "ComboBox_ICM_Box_Music"), 2);
    chooseComboItem(musicList(screen, "ComboBox_DialTone"), 1);
    chooseComboItem(musicList(screen, "ComboBox_ICMRBT"), 2);
    chooseComboItem(musicList(screen, "ComboBox_CORBT"), 3);
    typeInto(slt(screen, 1), "201");
    typeInto(slt(screen, 2), "105");  // a keyset
    typeInto(slt(screen, 3), "9999"); // no station
    typeInto(slt(screen, 4), "");
    typeInto(slt(screen, 5), "202");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());

    EXPECT_EQ(s.lastLog(5),
              messageLines(kMusicAssignmentPrefix, {"MOH via SLT Assign Error",
                                                    "MOH via SLT Assign Error", "Update Fail"}));
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{
                                        {kBgm, 12},
                                        {kMoh, 13},
                                        {kIcmBox, 2},
                                        {kToneByte8, 0x40},
                                        {kToneByte9, 0xC4},
                                        {sltAt(0) + 1, 101},
                                        {sltAt(3), 0xFF},
                                        {sltAt(3) + 1, 0xFF},
                                        {sltAt(4) + 1, 102},
                                    }));
    // Shown again from the image.
    screen->RefreshBtnClick();
    EXPECT_EQ(musicList(screen, "ComboBox_CORBT")->text(), "SLT MOH3");
    EXPECT_EQ(slt(screen, 1)->text(), "201");
    EXPECT_EQ(slt(screen, 4)->text(), "");
}

// A stored source that is a keyset, or one the edit shows blank (a station without a number, a
// port beyond the stations), is refused on every Update, touched or not, and keeps its port until
// the edit is emptied, which unassigns it.
TEST(MusicAssignment, AStoredSourceNoSingleLineNumberNamesIsRefusedUntilEmptied) {
    struct Case {
        const char* what;
        uint16_t port;
        bool numbered;
        const char* shown;
    };
    const Case cases[] = {
        {"a keyset", 7, true, "107"},
        {"a keyset without a number", 7, false, ""},
        {"a single-line station without a number", 101, false, ""},
        {"a port beyond the stations", 700, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationShell s;
        putSlt(0, c.port);
        if (!c.numbered) set_stn_logical_no(c.port, 0xFFFF);
        TF04_08* screen = openMusic(s);
        EXPECT_EQ(slt(screen, 1)->text(), c.shown);
        const Bytes before = imageBytes();
        for (int update = 1; update <= 2; ++update) {
            SCOPED_TRACE(update);
            clickOn(screen->updateButton());
            EXPECT_EQ(s.lastLog(3), messageLines(kMusicAssignmentPrefix,
                                                 {"MOH via SLT Assign Error", "Update Fail"}));
            EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{}));
            EXPECT_EQ(slt(screen, 1)->text(), c.shown);
        }
        typeInto(slt(screen, 1), "");
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kMusicAssignmentPrefix + "Update OK"});
        EXPECT_EQ(changedBytes(before),
                  (std::map<size_t, uint8_t>{{sltAt(0), 0xFF}, {sltAt(0) + 1, 0xFF}}));
    }
}

// An untouched source keeps the station Refresh showed, though another window has since given it
// another number and its old number to another single-line station.
TEST(MusicAssignment, AnUntouchedSourceKeepsTheStationRefreshShowed) {
    StationShell s;
    putSlt(0, 101);
    TF04_08* screen = openMusic(s);
    EXPECT_EQ(slt(screen, 1)->text(), "201");
    set_stn_logical_no(101, 0x250);
    set_stn_logical_no(102, 0x201);
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kMusicAssignmentPrefix + "Update OK"});
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{}));
}

// Two sources of one number stop Update: the lists are written, no SLT source is.
TEST(MusicAssignment, OneNumberTwiceStopsBeforeTheSltSources) {
    StationShell s;
    TF04_08* screen = openMusic(s);
    for (const char* name :
         {"ComboBox_BGM_Type", "ComboBox_DialTone", "ComboBox_ICMRBT", "ComboBox_CORBT"})
        chooseComboItem(musicList(screen, name), 1);
    typeInto(slt(screen, 1), "201");
    typeInto(slt(screen, 2), "202");
    typeInto(slt(screen, 3), "201");
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3), messageLines(kMusicAssignmentPrefix,
                                         {"Same SLT Number Assign Error", "Update Fail"}));
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{
                                        {kBgm, 1},
                                        {kToneByte8, 0x40},
                                        {kToneByte9, 0x88},
                                    }));
}

// A stored code beyond a list chooses nothing: the BGM and tone sources must then be chosen,
// and the MOH and ICM box sources are refused as well until one is.
TEST(MusicAssignment, StoredCodesBeyondTheListsAreKept) {
    StationShell s;
    imageByte(kBgm) = 13;
    imageByte(kMoh) = 200;
    imageByte(kIcmBox) = 13;
    imageByte(kToneByte9) = 0x0E; // ICM ring-back 7
    TF04_08* screen = openMusic(s);
    for (const char* name :
         {"ComboBox_BGM_Type", "ComboBox_MOH_Type", "ComboBox_ICM_Box_Music", "ComboBox_ICMRBT"})
        EXPECT_EQ(musicList(screen, name)->itemIndex(), -1) << name;
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(9),
              messageLines(kMusicAssignmentPrefix,
                           {"BGM Type Error", "MOH Type Error", "ICM Box Music Channel Error",
                            "ICM Ring Back Tone Source Error", "Update Fail"}));
    EXPECT_EQ(changedBytes(before), (std::map<size_t, uint8_t>{}));
}

// Each edition's music lists; the ICM box takes the MOH list but its hold tone.
TEST(MusicAssignment, EachEditionHasItsMusicLists) {
    struct Case {
        Edition edition;
        int bgm;
        int moh;
        const char* lastMusic;
    };
    const Case cases[] = {
        {Edition::VOZU, 13, 14, "HOLD TONE"}, {Edition::RIZO, 13, 14, "HOLD TONE"},
        {Edition::MUZO, 12, 13, "HOLD TONE"}, {Edition::Office, 9, 10, "HOLD Tone"},
        {Edition::OKAZU, 9, 10, "HOLD Tone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        TF04_08* screen = s.openScreen<TF04_08>(408);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(musicList(screen, "ComboBox_BGM_Type")->itemCount(), c.bgm);
        auto* moh = musicList(screen, "ComboBox_MOH_Type");
        EXPECT_EQ(moh->itemCount(), c.moh);
        EXPECT_EQ(moh->itemText(c.moh - 1), c.lastMusic);
        EXPECT_EQ(musicList(screen, "ComboBox_ICM_Box_Music")->itemCount(), c.moh - 1);
        EXPECT_EQ(musicList(screen, "ComboBox_DialTone")->itemCount(), 6);
    }
}

// A number typed back after an Update is written: untouched means "shows what is stored now".
TEST(MusicAssignment, ANumberTypedBackIsWritten) {
    StationShell s;
    putSlt(0, 101);
    TF04_08* screen = openMusic(s);
    expectEditAndUndo(
        s, screen, [&] { typeInto(slt(screen, 1), numberOf(102)); },
        [&] { typeInto(slt(screen, 1), numberOf(101)); });
}

TEST(MusicAssignment, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 408}); }

// A picture for a person to look at (docs/ keeps a copy).
TEST(MusicAssignment, RenderOffscreen) {
    StationShell s;
    imageByte(kBgm) = 1;
    imageByte(kMoh) = 13;
    putSlt(0, 101);
    TF04_08* screen = openMusic(s);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-music-assignment.png"));
}
