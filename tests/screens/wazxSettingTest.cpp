// The WAZX Setting screen through its real form: the port list of each edition, the CO column's
// texts, the range panel and "Initialize CID All Data".
#include "screens/system/U04_185.h"

#include "dbimage/cidRecord.h"
#include "dbimage/dbImage.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/scriptedDialogs.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

const QString kWazxPrefix = QStringLiteral("[Message] WAZX Setting  (PGM185) ");
constexpr size_t kCid = kVozuSystemRecord + 803; // the VOZU caller-ID record
constexpr size_t kPort = kCid + 800;
constexpr size_t kWazxFlags = kCid + 801;

StringGrid* wazxCoGrid(TF04_185* screen) { return screen->component<StringGrid>("StringGrid_Co"); }
ComboBox* portOf(TF04_185* screen) { return screen->component<ComboBox>("ComboBox_Port_Select"); }

} // namespace

// Each edition's port list; a stored id names its port; an id the port table lacks, or a port the
// list lacks, chooses nothing and is refused, untouched, until a port or "N/A" is chosen; the
// office forms show the port unchangeable.
TEST(WazxSetting, PortListAndStoredPorts) {
    struct Case {
        Edition edition;
        QStringList items;
        bool enabled;
    };
    const Case cases[] = {
        {Edition::VOZU, {"N/A", "COM1", "COM2", "COM4 - OBLX", "COM5 - OBLX"}, true},
        {Edition::MUZO, {"N/A", "COM1", "COM2"}, true},
        {Edition::Office,
         {"N/A", "COM1", "COM2-PELX", "TELNET1", "TELNET2", "TELNET3", "ISDN", "NET_TOVASP",
          "NET_KORVEL", "NET_CTI", "NET_REMOTE"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        auto* screen = s.openScreen<TF04_185>(4185);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(portOf(screen)->items(), c.items);
        EXPECT_EQ(portOf(screen)->isEnabled(), c.enabled);
    }
    StationShell s;
    auto* screen = s.openScreen<TF04_185>(4185);
    const struct {
        uint8_t stored;
        const char* shown;
    } ports[] = {{0xFF, "N/A"}, {3, "COM5 - OBLX"}, {0x50, ""}, {1, ""}};
    for (const auto& p : ports) {
        set_cid_rs_232c_port(p.stored);
        clickOn(screen->refreshButton());
        EXPECT_EQ(portOf(screen)->text(), p.shown);
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1),
                  QStringList{kWazxPrefix + (*p.shown ? "Update OK" : "Update Fail")});
        if (!*p.shown) {
            EXPECT_EQ(s.lastLog(3).first(), kWazxPrefix + "Serial Port Select Error");
        }
        expectImageChanges(before, {});
    }
    const Bytes before = imageBytes();
    pickComboItem(portOf(screen), 0);
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kWazxPrefix + "Update OK"});
    expectImageChanges(before, {{kPort, {0xFF}}});
}

// Empty, "0" and "Not" store 0, shown "Not" after Update; a number beyond the lines and a text of
// other characters keep their index, each with its own text; the rest is still written.
TEST(WazxSetting, UpdateWritesTheCoColumnAndRefusesBadRows) {
    StationShell s;
    set_cid_co_num(2, 9);
    set_cid_co_num(3, 9);
    set_cid_co_num(5, 9);
    set_cid_co_num(6, 9);
    auto* screen = s.openScreen<TF04_185>(4185);
    StringGrid* grid = wazxCoGrid(screen);
    EXPECT_EQ(grid->cell(0, 0), "Index");
    EXPECT_EQ(grid->cell(1, 0), "CO Line");
    EXPECT_EQ(grid->cell(0, 400), "399");
    EXPECT_EQ(grid->cell(1, 1), "Not");
    const Bytes before = imageBytes();
    editCell(grid, 1, 1, "400");
    editCell(grid, 1, 3, "0");
    editCell(grid, 1, 4, "");
    editCell(grid, 1, 6, "401");
    clickOn(screen->component<CheckBox>("CheckBox_FastCID"));
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3), messageLines(kWazxPrefix, {"IDX5:CO Setting Error", "Update Fail"}));
    expectImageChanges(
        before,
        {{kCid, {0x01, 0x90}}, {kCid + 4, {0, 0}}, {kCid + 6, {0, 0}}, {kWazxFlags, {0x10}}});
    // Both show "Not", what is stored, at once.
    EXPECT_EQ(grid->cell(1, 3), "Not");
    EXPECT_EQ(grid->cell(1, 4), "Not");
    clickOn(screen->refreshButton());
    EXPECT_EQ(grid->cell(1, 3), "Not");

    editCell(grid, 1, 7, "12a");
    editCell(grid, 1, 8, "3");
    editCell(grid, 1, 9, "0000000002"); // a line judged by its value
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(3), messageLines(kWazxPrefix, {"CO Setting Error", "Update Fail"}));
    EXPECT_EQ(get_cid_co_num(6), 9);
    EXPECT_EQ(get_cid_co_num(7), 3);
    EXPECT_EQ(get_cid_co_num(8), 2);
}

// The index column takes no selection: Tab goes down the CO column, from a cell's editor too.
TEST(WazxSetting, TabMovesDownTheCoColumn) {
    StationShell s;
    auto* screen = s.openScreen<TF04_185>(4185);
    StringGrid* grid = wazxCoGrid(screen);
    selectCell(grid, 1, 5);
    pressKeys(grid, "[Tab]");
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(1, 6));
    pressKeys(openCellEditor(grid, 1, 6), "[Tab]");
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(1, 7));
    EXPECT_EQ(screen->component<Edit>("Edit_Start_Index")->text(), "6");
}

// The range fills consecutive indexes from the chosen one up to the last; a range it refuses
// leaves the column as it was; an empty edit clears every index.
TEST(WazxSetting, RangePanelFillsTheColumn) {
    StationShell s;
    auto* screen = s.openScreen<TF04_185>(4185);
    StringGrid* grid = wazxCoGrid(screen);
    auto* panel = screen->component<Panel>("Panel5");
    auto* start = screen->component<Edit>("Edit_Start_Co");
    auto* end = screen->component<Edit>("Edit_End_Co");
    const int first = NO_OF_COLS() - 3;
    selectCell(grid, 1, first + 1);
    clickOn(screen->component<Button>("CoRangeBtn"));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(screen->component<Edit>("Edit_Start_Index")->text(), QString::number(first));
    typeInto(start, "1");
    typeInto(end, "10");
    clickOn(screen->component<Button>("Button1"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(grid->cell(1, first), "Not");
    EXPECT_EQ(
        QStringList({grid->cell(1, first + 1), grid->cell(1, first + 2), grid->cell(1, first + 3)}),
        QStringList({"1", "2", "3"}));

    for (const auto& [from, to] : {std::pair{"0", "3"}, {"5", "4"}, {"1", "401"}, {"1x", "3"}}) {
        SCOPED_TRACE(std::string(from) + "-" + to);
        clickOn(screen->component<Button>("CoRangeBtn"));
        typeInto(start, from);
        typeInto(end, to);
        s.shell.dialogs.expectMessage();
        clickOn(screen->component<Button>("Button1"));
        EXPECT_EQ(s.shell.dialogs.texts().last(), "CO number Error");
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(grid->cell(1, first + 1), "1");
    }
    typeInto(start, "");
    clickOn(screen->component<Button>("Button1"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(grid->cell(1, first + 1), "Not");
}

// Initialize clears the whole record at once, the port to none, and shows it.
TEST(WazxSetting, InitializeClearsTheRecordAtOnce) {
    StationShell s;
    for (size_t k = 0; k < 806; ++k)
        imageByte(kCid + k) = 0x5A;
    auto* screen = s.openScreen<TF04_185>(4185);
    const Bytes before = imageBytes();
    clickOn(screen->component<Button>("InitBtn"));
    std::vector<ImageChange> cleared{{kCid, Bytes(806, 0)}, {kPort, {0xFF}}};
    expectImageChanges(before, cleared);
    EXPECT_EQ(wazxCoGrid(screen)->cell(1, 1), "Not");
    EXPECT_EQ(portOf(screen)->text(), "N/A");
}

TEST(WazxSetting, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 4185}); }

// A picture for a person to look at (docs/ keeps a copy).
TEST(WazxSetting, RenderOffscreen) {
    StationShell s;
    set_cid_usage(1);
    set_cid_rs_232c_port(0);
    for (int i = 0; i < 8; ++i)
        set_cid_co_num(i, uint16_t(i + 1));
    auto* screen = s.openScreen<TF04_185>(4185);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-wazx-setting.png"));
}
