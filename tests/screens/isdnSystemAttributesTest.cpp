// The ISDN System Attributes screen of the two KAZU editions through its real form: the TEI check
// boxes over the first value cell, the two drop-down rows, and the access codes checked as dial
// digits of at most ten characters.
#include "editions/U06_04.h"

#include "builds/screenList.h"
#include "dbimage/dbImage.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "shell/mainForm.h"
#include "tests/fixtures/golden.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>

namespace {

// Where each KAZU edition keeps the TEI byte (system record +273), the B-channel byte (+274) and
// the ISDN block.
struct Places {
    // Each offset indexes isdnImage() directly, so it is absolute within the loaded image of that
    // edition.
    Edition edition;
    size_t tei;
    size_t bChannel;
    size_t block;
};
// The screen opens only for these two editions, and every per-edition test below loops over both.
constexpr Places kPlaces[] = {
    {Edition::Office, 0x2C2D, 0x2C2E, 0x5556E},
    {Edition::OKAZU, 0x2E6D, 0x2E6E, 0x4FA1A},
};

// Grid column and row indices; the rows follow the order of the names Refresh writes, up to the
// Barring Up Code.
enum IsdnColumn { IsdnNameCol, IsdnValueCol };
enum IsdnRow { TeiRow, ServiceRow, HoldRow, RetrieveRow, BChannelRow, BarringUpRow };

// Writes through this pointer go into the image the screen reads on Refresh, so they must come
// before the screen opens.
uint8_t* isdnImage() { return dbImage().data.get(); }

// Stored: TEI settings 1 and 3 fixed with bits 3..0 0101, keypad hold with service types 3 and 5
// and bits 2..0 set, B-channel "Pref", a ten-character hold code and a short retrieve code.
void storeSettings(const Places& at) {
    // Unchecking boxes 1 and 3 later turns 0xA5 into 0x05, so bits 7 and 5 are those two boxes.
    isdnImage()[at.tei] = 0xA5;
    isdnImage()[at.bChannel] = 1;
    // 0x80 | 0x28 | 0x07 is 0xAF; bit 7 is the hold type, since choosing Functional clears it and
    // leaves 0x2F.
    isdnImage()[at.block] = 0x80 | 0x28 | 0x07;
    // Ten bytes fill the hold code field, block+1 to block+10, with no zero byte after them.
    std::memcpy(isdnImage() + at.block + 1, "0123456789", 10);
    // Only the three characters are copied; the retrieve code begins at block+11, right after the
    // hold field.
    std::memcpy(isdnImage() + at.block + 11, "*9#", 3);
}

// The screen opens by code 604, while its log lines and the PGM-number box name it 203.
TF06_04* openScreen(StationShell& s) { return s.openScreen<TF06_04>(604); }
// The four TEI boxes carry the numbers 1 to 4 in their names.
CheckBox* teiBox(TF06_04* screen, int i) {
    return screen->component<CheckBox>(QStringLiteral("CheckBox%1").arg(i));
}

} // namespace

// The KAZU editions open it from the menu tree and the PGM-number box; the others from neither.
TEST(IsdnSystemAttributes, OnlyTheKazuEditionsOpenIt) {
    // Only Office and OKAZU count as KAZU here; for the other three editions the PGM-number box
    // must not open it.
    for (Edition edition :
         {Edition::Office, Edition::OKAZU, Edition::VOZU, Edition::RIZO, Edition::MUZO}) {
        SCOPED_TRACE(editionName(edition));
        const bool kazu = edition == Edition::Office || edition == Edition::OKAZU;
        TestShell shell(edition);
        registerScreens();
        // The fixture's older KAZU file is of an old version, which the load reports.
        if (edition == Edition::OKAZU) shell.dialogs.expectMessage();
        ASSERT_TRUE(shell.main->LoadDbFile(shell.putFile("ISDN.USR", makeImage(edition))));
        if (kazu) {
            // Opened from the tree by code 604, the screen is then found by its form name.
            openFromTree(604);
            Form* screen = mainForm->clientArea()->findForm("F06_04");
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(shell.logLines().last(),
                      "[Message] ISDN System Attributes  (PGM203) Query OK");
            // Closing it makes the PGM-box step below open a new form and log its own Query OK.
            screen->closeForm();
        }
        // Clearing the log leaves only the lines of the PGM-box attempt for the check below.
        shell.main->InfoMemo->clearLines();
        typeInto(mainForm->PGMNoEdit, "203");
        QTest::keyClick(mainForm->PGMNoEdit, Qt::Key_Return);
        EXPECT_EQ(shell.logLines().contains("[Message] ISDN System Attributes  (PGM203) Query OK"),
                  kazu);
    }
}

TEST(IsdnSystemAttributes, RefreshShowsTheStoredSettings) {
    // All fifteen row names in grid order; the enum names only the rows these tests read.
    const char* const names[] = {"TEI Type(OFF:Auto)",
                                 "Service Type : Hold/Retrieve",
                                 "Hold Code",
                                 "Retrieve Code",
                                 "B-Channel Sel Type",
                                 "Barring Up Code",
                                 "Barring Down Code",
                                 "CFU Active Code",
                                 "CFU Deactive Code",
                                 "Memo-Tel Normal Code",
                                 "Memo-Tel No Answer Code",
                                 "Memo-Tel LNR Code",
                                 "Memo-Tel Nego Code",
                                 "Memo-Tel Retrieve Code",
                                 "Memo-Tel Deactive Code"};
    for (const Places& at : kPlaces) {
        SCOPED_TRACE(editionName(at.edition));
        StationShell s(at.edition);
        storeSettings(at);
        TF06_04* screen = openScreen(s);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(s.lastLog(1), QStringList{"[Message] ISDN System Attributes  (PGM203) Query OK"});
        StringGrid* grid = gridOf(screen);
        ASSERT_EQ(grid->rowCount(), 15);
        for (int row = 0; row < 15; ++row)
            EXPECT_EQ(grid->cell(IsdnNameCol, row), names[row]);
        // With 0xA5 stored, only boxes 1 and 3 are checked.
        EXPECT_EQ((std::vector<bool>{teiBox(screen, 1)->checked(), teiBox(screen, 2)->checked(),
                                     teiBox(screen, 3)->checked(), teiBox(screen, 4)->checked()}),
                  (std::vector<bool>{true, false, true, false}));
        // Bit 7 of the block's first byte is set in 0xAF, and the row reads Keypad.
        EXPECT_EQ(grid->cell(IsdnValueCol, ServiceRow), "Keypad");
        EXPECT_EQ(grid->cell(IsdnValueCol, HoldRow), "0123456789");
        EXPECT_EQ(grid->cell(IsdnValueCol, RetrieveRow), "*9#");
        EXPECT_EQ(grid->cell(IsdnValueCol, BChannelRow), "Pref");
        EXPECT_EQ(grid->cell(IsdnValueCol, BarringUpRow), "");
        // After Refresh the current cell is the value cell of the Retrieve Code row.
        EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(IsdnValueCol, RetrieveRow));
        // The names never take the current cell.
        selectCell(grid, IsdnNameCol, HoldRow);
        EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(IsdnValueCol, RetrieveRow));
    }
}

// Each edit changes exactly its bytes; a refused code keeps its bytes, is reported by the digit
// check's own line naming the row, and fails the Update while the other rows are still written.
TEST(IsdnSystemAttributes, UpdateWritesWhatTheUserChanged) {
    struct Case {
        const char* what;
        std::function<void(const Places&)> store; // before the Refresh
        std::function<void(TF06_04*)> edit;
        QStringList refusals; // texts after "[Message] "
        // Maps each absolute offset the Update must change to its new byte; an empty map means no
        // byte may change.
        std::function<std::map<size_t, uint8_t>(const Places&)> changes;
    };
    // Each case starts from storeSettings, then its own store, and runs once for each edition.
    const Case cases[] = {
        {"nothing edited", {}, {}, {}, [](const Places&) { return std::map<size_t, uint8_t>{}; }},
        {"a ten-character code",
         {},
         [](TF06_04* screen) {
             // Exactly ten characters are accepted and fill block+31 to block+40.
             editCell(gridOf(screen), IsdnValueCol, BarringUpRow, "*#01234567");
         },
         {},
         [](const Places& at) {
             std::map<size_t, uint8_t> bytes;
             for (size_t i = 0; i < 10; ++i)
                 bytes[at.block + 31 + i] = uint8_t("*#01234567"[i]);
             return bytes;
         }},
        {"eleven characters and a letter, with a code written after them",
         {},
         [](TF06_04* screen) {
             // Eleven characters are one past the limit and get the range error; the letter in the
             // next row gets the digit error.
             editCell(gridOf(screen), IsdnValueCol, HoldRow, "01234567890");
             editCell(gridOf(screen), IsdnValueCol, RetrieveRow, "12A");
             // This valid code in a later row shows that the refusals stop neither the check of
             // later rows nor their write; only its first byte, block+31, differs.
             editCell(gridOf(screen), IsdnValueCol, BarringUpRow, "5");
         },
         {"203 Hold Code Digit range error", "203 Retrieve Code Digit Error"},
         [](const Places& at) {
             return std::map<size_t, uint8_t>{{at.block + 31, '5'}};
         }},
        {"a cleared code",
         {},
         [](TF06_04* screen) { editCell(gridOf(screen), IsdnValueCol, HoldRow, ""); },
         {},
         [](const Places& at) {
             // Emptying the hold code zeroes all ten of its bytes.
             std::map<size_t, uint8_t> bytes;
             for (size_t i = 0; i < 10; ++i)
                 bytes[at.block + 1 + i] = 0;
             return bytes;
         }},
        {"functional hold",
         {},
         [](TF06_04* screen) {
             selectCell(gridOf(screen), IsdnValueCol, ServiceRow);
             chooseComboItem(screen->component<ComboBox>("ComboBox2"), 0);
         },
         {},
         [](const Places& at) {
             // Functional clears bit 7, so 0xAF becomes 0x2F and the other bits stay.
             return std::map<size_t, uint8_t>{{at.block, 0x2F}};
         }},
        {"keypad hold",
         [](const Places& at) { isdnImage()[at.block] = 0x50; },
         [](TF06_04* screen) {
             selectCell(gridOf(screen), IsdnValueCol, ServiceRow);
             chooseComboItem(screen->component<ComboBox>("ComboBox2"), 1);
         },
         {},
         [](const Places& at) {
             // Keypad sets bit 7 over a stored 0x50, giving 0xD0.
             return std::map<size_t, uint8_t>{{at.block, 0xD0}};
         }},
        {"every TEI setting automatic",
         {},
         [](TF06_04* screen) {
             clickOn(teiBox(screen, 1));
             clickOn(teiBox(screen, 3));
         },
         {},
         [](const Places& at) {
             // Unchecking boxes 1 and 3 clears bits 7 and 5, so 0xA5 becomes 0x05.
             return std::map<size_t, uint8_t>{{at.tei, 0x05}};
         }},
        {"an unlisted B-channel kept",
         [](const Places& at) { isdnImage()[at.bChannel] = 2; },
         [](TF06_04* screen) {
             // A stored B-channel of 2 matches no item, and its cell shows empty.
             EXPECT_EQ(gridOf(screen)->cell(IsdnValueCol, BChannelRow), "");
             // Opening and leaving its drop-down chooses nothing.
             selectCell(gridOf(screen), IsdnValueCol, BChannelRow);
             // Moving to another cell closes the drop-down without a choice, so the Update must
             // leave the stored 2 in place.
             selectCell(gridOf(screen), IsdnValueCol, BarringUpRow);
         },
         {},
         [](const Places&) { return std::map<size_t, uint8_t>{}; }},
        {"an unlisted B-channel made preferred",
         [](const Places& at) { isdnImage()[at.bChannel] = 2; },
         [](TF06_04* screen) {
             selectCell(gridOf(screen), IsdnValueCol, BChannelRow);
             chooseComboItem(screen->component<ComboBox>("ComboBox3"), 1);
         },
         {},
         [](const Places& at) {
             // Item 1 stores 1, the value Refresh shows as Pref.
             return std::map<size_t, uint8_t>{{at.bChannel, 1}};
         }},
    };
    for (const Places& at : kPlaces) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(editionName(at.edition)) + " " + c.what);
            StationShell s(at.edition);
            storeSettings(at);
            if (c.store) c.store(at);
            TF06_04* screen = openScreen(s);
            ASSERT_NE(screen, nullptr);
            if (c.edit) c.edit(screen);
            // The snapshot is taken after the edits, which change only the controls, so the diff
            // holds only what the Update writes.
            const Bytes before = imageBytes();
            QStringList expected;
            for (const QString& refusal : c.refusals)
                expected << "[Message] " + refusal;
            expected << QStringLiteral("[Message] ISDN System Attributes  (PGM203) ") +
                            (c.refusals.isEmpty() ? "Update OK" : "Update Fail");
            // The logged lines must be the refusals in order, followed by the result line.
            EXPECT_EQ(updateMessages(s, screen), expected);
            // The two maps are compared whole, so a byte changed outside the expected ones also
            // fails the case.
            EXPECT_EQ(changedBytes(before), c.changes(at));
        }
    }
}

TEST(IsdnSystemAttributes, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 604}); }

// Retrieve Code 5, then 12 with Update, then 5 with Update: 5 is stored again.
TEST(IsdnSystemAttributes, ACodePutBackAfterAnUpdateIsWritten) {
    for (const Places& at : kPlaces) {
        SCOPED_TRACE(editionName(at.edition));
        StationShell s(at.edition);
        storeSettings(at);
        // Three bytes, the 5 and two zeros, so the retrieve code shows 5.
        std::memcpy(isdnImage() + at.block + 11, "5\0\0", 3);
        TF06_04* screen = openScreen(s);
        ASSERT_EQ(gridOf(screen)->cell(IsdnValueCol, RetrieveRow), "5");
        // The last Update must compare 5 with the 12 that the previous Update stored, not with the
        // 5 that Refresh showed, or it writes nothing.
        expectEditAndUndo(
            s, screen, [&] { editCell(gridOf(screen), IsdnValueCol, RetrieveRow, "12"); },
            [&] { editCell(gridOf(screen), IsdnValueCol, RetrieveRow, "5"); });
    }
}

// A picture of the screen for a person to look at (docs/ keeps a copy).
TEST(IsdnSystemAttributes, RenderOffscreen) {
    // Office is kPlaces[0], so storeSettings writes at its offsets.
    StationShell s(Edition::Office);
    storeSettings(kPlaces[0]);
    TF06_04* screen = openScreen(s);
    ASSERT_NE(screen, nullptr);
    // The picture is saved next to the test executable.
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-isdn-system-attributes.png"));
}
