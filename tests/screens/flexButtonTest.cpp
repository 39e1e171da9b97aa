// The Flex Button Assignment and Copy DSS Button screens through their real forms: the buttons
// shown by feature in each edition, the drop-down of the Type column, Update with its repeated
// rows, refusals and per-edition bounds, and the copy of a station's buttons.
#include "screens/config_station/U02_01.h"
#include "screens/config_station/U02_03.h"

#include "dbimage/dbFile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/extensionTables.h"
#include "dbimage/netDssCode.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "shell/screenOpening.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/numbering.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

StationId stationOf(int port) { return {uint16_t(port), get_stn_type(port)}; }

void setButton(int port, int button, uint16_t feature, uint16_t data1) {
    set_pstn_flex_btn_feature(stationOf(port), button, feature);
    set_pstn_flex_btn_data1(stationOf(port), button, data1);
}

struct FlexKey {
    uint16_t feature;
    uint16_t data1;
};

// The station number a port has in the image.
QString numberAt(int port) {
    return QString::fromStdString(number_code_to_text(get_stn_logical_no(port)));
}

// The program of an edition over a blank image with the default numbers of plan type 0 and
// their number analysis.
struct FlexShell : StationShell {
    explicit FlexShell(Edition edition = Edition::VOZU) : StationShell(edition) {
        applyDefaults(0);
    }

    // Opens the screen as the menu tree does and shows a station: its number and Enter.
    TF02_03* show(const QString& number) {
        OpenScreenByMenuCode(203);
        screen = dynamic_cast<TF02_03*>(shell.main->clientArea()->findForm("F02_03"));
        EXPECT_NE(screen, nullptr);
        auto* edit = screen->component<Edit>("Edit_StationNumber");
        typeInto(edit, number);
        QTest::keyClick(edit, Qt::Key_Return);
        return screen;
    }
    StringGrid* grid() const { return screen->component<StringGrid>("StringGrid"); }
    ComboBox* kinds() const { return screen->component<ComboBox>("ComboBox1"); }
    QStringList row(int r) const { return {grid()->cell(1, r), grid()->cell(2, r)}; }

    // Chooses a row's kind from the drop-down and types its value, as the user does; a null
    // text leaves that cell alone.
    void setRow(int r, const QString& kind, const QString& value) {
        if (!kind.isNull()) {
            selectCell(grid(), 1, r);
            chooseComboItem(kinds(), ComboIndexOfText(kinds(), kind));
        }
        if (!value.isNull()) editCell(grid(), 2, r, value);
    }
    void update() { clickOn(screen->updateButton()); }
    // The focus back on the grid, the drop-down closed, as after leaving it.
    void dropDownAway() { focusOn(grid()); }
    // Log lines of the screen with their text only.
    QString line(const QString& text) const {
        return "[Message] " + screen->caption() + " (PGM115) " + text;
    }
    QStringList lines(const QStringList& texts) const {
        QStringList out;
        for (const QString& text : texts)
            out << " " << line(text);
        return out;
    }

    TF02_03* screen = nullptr;
};

const QString kSame = QStringLiteral("Same feature is already existed.");

} // namespace

TEST(FlexButton, RefreshShowsEachButtonByItsFeature) {
    struct Case {
        uint16_t feature;
        uint16_t data1;
        const char* kind;
        const char* value;
    };
    struct EditionCases {
        Edition edition;
        std::vector<Case> cases;
    };
    const EditionCases editions[] = {
        {Edition::VOZU,
         {{0, 7, "Empty", ""},
          {16, 5, "Station Number", "1004"},
          {16, 9, "Station Number", ""}, // a port without number
          {18, 12, "CO Line", "12"},
          {20, 402, "CO Group", "1"},
          {21, 1, "Station Speed Bin", "1"},
          {21, 250, "System Speed Bin", "250"},
          {21, 150, "", ""},
          {23, 9, "Programming ( PGM code )", "9"},
          {57, 2, "Programming ( Numbering Plan )", " USER KEY"},
          {57, 23, "Programming ( PGM code )", " STA NAME REGISTER"},
          {118, 3, "Programming ( Numbering Plan )", " CALL PARK 03"},
          {51, 5, "Programming ( Numbering Plan )", ""}, // no label for this Data1
          {22, 12, "Programming ( PGM code )", " SAVE NUMBER REDIAL"},
          {125, 0, "Programming ( PGM code )", " CHECK IN"},
          {183, 0xFFFF, "Net DSS", ""},
          {91, 0, "", ""}}}, // a feature no kind names
        {Edition::MUZO, {{21, 299, "System Speed Bin", "299"}, {21, 300, "", ""}}},
        {Edition::Office,
         {{125, 0, "", ""}, // the hotel keys this edition hides
          {21, 99, "Station Speed Bin", "99"},
          {21, 2000, "System Speed Bin", "2000"},
          {20, 25, "CO Group", "8"}}},
        {Edition::OKAZU,
         {{22, 12, "", ""},
          {241, 5, "", ""},
          {209, 1, "", ""},
          {57, 1, "Programming ( Numbering Plan )", " ATD CALL"},
          {57, 2, "Programming ( PGM code )", " USER KEY"}}},
    };
    for (const EditionCases& e : editions) {
        SCOPED_TRACE(editionName(e.edition));
        FlexShell s(e.edition);
        set_stn_logical_no(9, kNoNumber);
        for (size_t i = 0; i < e.cases.size(); ++i)
            setButton(4, int(i) + 1, e.cases[i].feature, e.cases[i].data1);
        s.show(numberAt(4));
        for (size_t i = 0; i < e.cases.size(); ++i) {
            SCOPED_TRACE(e.cases[i].feature * 100000 + e.cases[i].data1);
            EXPECT_EQ(s.row(int(i) + 1), QStringList({e.cases[i].kind, e.cases[i].value}));
        }
        EXPECT_EQ(s.lastLog(1), QStringList{s.line("Query OK")});
        EXPECT_TRUE(s.screen->updateButton()->enabled());
    }
}

// Loop keys by their MSN index, and the numbers of MSN and networking keys.
TEST(FlexButton, RefreshShowsLoopAndNetworkedNumbers) {
    FlexShell s;
    freePlanIndex();
    setPlanCode(0, "31**");
    set_net_num_pln_co_group_num(0, 3);
    ASSERT_TRUE(ReindexPlanEntry(0));
    set_tbl_msn_number(3, digits("0123", 10));
    set_tbl_msn_co_range_start(3, 1);
    set_tbl_msn_co_range_end(3, 2);
    setButton(4, 1, 19, 0);
    set_pstn_flex_btn_msn_index(stationOf(4), 1, 252);
    setButton(4, 2, 19, 0);
    set_pstn_flex_btn_msn_index(stationOf(4), 2, 3);
    setButton(4, 3, 183, NetDssCodeOfText("3105"));
    s.show(numberAt(4));
    EXPECT_EQ(s.row(1), QStringList({"LOOP", ""}));
    EXPECT_EQ(s.row(2), QStringList({"MSN LOOP", "0123"}));
    EXPECT_EQ(s.row(3), QStringList({"Net DSS", "3105"}));
}

// An MSN loop key shows the digits of its entry only where typing them finds that entry again:
// an entry without CO lines, or one whose number an earlier entry's begins, shows no value and is
// refused until the row is replaced.
TEST(FlexButton, AnMsnEntryItsDigitsDoNotFindIsRefused) {
    FlexShell s;
    const struct {
        int entry;
        const char* number;
        bool lines;
    } entries[] = {{1, "12", true}, {3, "123", true}, {5, "456", false}};
    for (const auto& e : entries) {
        set_tbl_msn_number(e.entry, digits(e.number, 10));
        if (e.lines) {
            set_tbl_msn_co_range_start(e.entry, 1);
            set_tbl_msn_co_range_end(e.entry, 2);
        }
    }
    for (int button : {1, 2, 3}) {
        setButton(4, button, 19, 0);
        set_pstn_flex_btn_msn_index(stationOf(4), button, uint8_t(2 * button - 1));
    }
    s.show(numberAt(4));
    EXPECT_EQ(s.row(1), QStringList({"MSN LOOP", "12"}));
    EXPECT_EQ(s.row(2), QStringList({"MSN LOOP", ""}));
    EXPECT_EQ(s.row(3), QStringList({"MSN LOOP", ""}));
    const Bytes before = imageBytes();
    s.shell.main->InfoMemo->clearLines();
    s.update();
    EXPECT_EQ(s.shell.logLines(),
              s.lines({"Button 2 MSN LOOP Error", "Button 3 MSN LOOP Error", "Update Fail"}));
    expectOnlyChanges(before, [] {});
}

TEST(FlexButton, RefreshNeedsANumberThatNamesAStation) {
    FlexShell s;
    setButton(4, 1, 18, 5);
    OpenScreenByMenuCode(203);
    s.screen = dynamic_cast<TF02_03*>(s.shell.main->clientArea()->findForm("F02_03"));
    ASSERT_NE(s.screen, nullptr);
    EXPECT_EQ(s.screen->caption(), "Flex Button Assignment ");
    EXPECT_FALSE(s.screen->updateButton()->enabled()); // opened without Refresh
    EXPECT_EQ(s.grid()->cell(0, 48), "48");
    EXPECT_EQ(s.grid()->cell(1, 0), "Type");

    s.show(numberAt(4));
    EXPECT_EQ(s.row(1), QStringList({"CO Line", "5"}));
    // An empty number: the box, and no station's buttons: it names no station to show.
    typeInto(s.screen->component<Edit>("Edit_StationNumber"), "");
    s.shell.dialogs.expectMessage();
    s.screen->RefreshBtnClick();
    EXPECT_EQ(s.shell.dialogs.texts(), QStringList{"Input Station Number"});
    EXPECT_EQ(s.row(1), QStringList({"", ""}));
    EXPECT_FALSE(s.screen->updateButton()->enabled());
    s.show(numberAt(4));
    // A number of no station, letters, five characters: the grid is cleared, and Update, which
    // would write it to no station shown, is disabled until a Refresh shows one again.
    for (const char* number : {"999", "1a", "10000"}) {
        SCOPED_TRACE(number);
        s.screen->component<Edit>("Edit_StationNumber")->setText(number);
        s.screen->RefreshBtnClick();
        EXPECT_EQ(s.lastLog(1), QStringList{s.line("Station Number error")});
        EXPECT_EQ(s.row(1), QStringList({"", ""}));
        EXPECT_FALSE(s.screen->updateButton()->enabled());
    }
    s.show(numberAt(4));
    EXPECT_TRUE(s.screen->updateButton()->enabled());
}

// A station of a kind the edition keeps no buttons for (type 160 and above) has no buttons to
// show, nor to take a copy of the grid: Refresh shows none, Update writes none.
TEST(FlexButton, AStationWithoutButtonsIsShownAndWrittenNone) {
    FlexShell s;
    setButton(4, 1, 18, 5);
    set_stn_type(7, 0xA0);
    s.show(numberAt(7));
    EXPECT_EQ(s.lastLog(1), QStringList{s.line("Station Number error")});
    EXPECT_EQ(s.row(1), QStringList({"", ""}));
    EXPECT_FALSE(s.screen->updateButton()->enabled());

    s.show(numberAt(4));
    const Bytes before = imageBytes();
    typeInto(s.screen->component<Edit>("Edit_StationNumber"), numberAt(7));
    s.update();
    EXPECT_EQ(s.lastLog(3), QStringList({s.line("Station error"), " ", s.line("Update Fail")}));
    expectOnlyChanges(before, [] {});
}

// Column 1 is edited through the drop-down laid over the chosen cell: it opens on the item of
// the cell's text (exactly, case included), each choice writes the cell, leaving hides it.
TEST(FlexButton, TheTypeColumnIsEditedThroughItsDropDown) {
    FlexShell s;
    setButton(4, 1, 18, 5);
    setButton(4, 3, 16, 6);
    s.show(numberAt(4));
    StringGrid* grid = s.grid();
    ComboBox* combo = s.kinds();
    EXPECT_FALSE(combo->isVisible());
    EXPECT_EQ(combo->items().size(), 11);

    // The first click on row 1's type opens it (the grid was moved off that cell when shown).
    selectCell(grid, 1, 1);
    ASSERT_TRUE(combo->isVisible());
    EXPECT_EQ(combo->text(), "CO Line");
    EXPECT_EQ(grid->mapFromGlobal(combo->mapToGlobal(QPoint(0, 0))),
              grid->cellRect(1, 1).topLeft());
    EXPECT_EQ(combo->width(), grid->cellRect(1, 1).width());

    selectCell(grid, 1, 3);
    EXPECT_EQ(combo->itemIndex(), 4);
    chooseComboItem(combo, 2);
    EXPECT_EQ(grid->cell(1, 3), "CO Group");
    focusOn(grid);
    EXPECT_FALSE(combo->isVisible());
    EXPECT_EQ(grid->cell(1, 3), "CO Group");
    selectCell(grid, 2, 3);
    EXPECT_FALSE(combo->isVisible());

    // A kind that differs from an item only in case chooses none; leaving writes nothing.
    grid->setCell(1, 5, "co line");
    selectCell(grid, 1, 5);
    EXPECT_EQ(combo->itemIndex(), -1);
    focusOn(grid);
    EXPECT_EQ(grid->cell(1, 5), "co line");
    EXPECT_EQ(ComboIndexOfText(combo, "co line"), -1);
    EXPECT_EQ(ComboIndexOfText(combo, "CO Line"), 1);
}

// Stepping the kind with the keys past a kind without a value and back keeps the row's value: an
// Update then writes the row as it was.
TEST(FlexButton, AKindSteppedWithTheKeysKeepsTheRowsValue) {
    FlexShell s;
    setButton(4, 1, 18, 5);
    s.show(numberAt(4));
    const Bytes before = imageBytes();
    selectCell(s.grid(), 1, 1);
    pressKeys(s.kinds(), "[Down][Down][Down]");
    EXPECT_EQ(s.row(1), QStringList({"Station Number", "5"}));
    pressKeys(s.kinds(), "[Up][Up][Up]");
    EXPECT_EQ(s.row(1), QStringList({"CO Line", "5"}));
    s.update();
    EXPECT_EQ(s.lastLog(3), QStringList({s.line("Update OK"), " ", s.line("Query OK")}));
    EXPECT_EQ(imageBytes(), before);
}

// Each kind writes its button; the rows left as shown keep their bytes; Refresh follows.
TEST(FlexButton, UpdateWritesTheChangedRows) {
    FlexShell s;
    freePlanIndex();
    setPlanCode(0, "1#2**"); // numbers of this node, dialled 12 and two digits: stations here
    ASSERT_TRUE(ReindexPlanEntry(0));
    setPlanCode(1, "31**");
    set_net_num_pln_co_group_num(1, 3);
    ASSERT_TRUE(ReindexPlanEntry(1));
    set_tbl_msn_number(3, digits("0123", 10));
    set_tbl_msn_co_range_start(3, 1);
    set_tbl_msn_co_range_end(3, 2);
    set_grp_hunt_type(1, kGrpUcd);
    set_grp_member(1, 0, 4);
    const QString pilot = QString::fromStdString(number_code_to_text(GetGroupPilotNumber(1)));
    setButton(4, 6, 19, 5);
    set_pstn_flex_btn_msn_index(stationOf(4), 6, 7);
    setButton(4, 7, 18, 9);
    setButton(4, 20, 19, 8);
    s.show(numberAt(4));
    const Bytes before = imageBytes();

    struct Case {
        const char* kind;
        QString value;
    };
    const Case cases[] = {
        {"CO Line", "7"},                                 // 1
        {"CO Group", "1"},                                // 2
        {"Station Number", numberAt(6)},                  // 3
        {"Station Speed Bin", "1"},                       // 4
        {"System Speed Bin", "799"},                      // 5
        {"LOOP", QString()},                              // 6
        {"Empty", QString()},                             // 7
        {"Programming ( PGM code )", "115"},              // 8: the code 73
        {"Programming ( PGM code )", "97"},               // 9
        {"Programming ( PGM code )", "46" + numberAt(5)}, // 10
        {"Programming ( PGM code )", "8*" + pilot},       // 11
        {"Programming ( PGM code )", "84"},               // 12
        {"Programming ( Numbering Plan )", "603"},        // 13: call park 3
        {"Net DSS", "1200"},                              // 14: reaches port 201
        {"Net DSS", "3105"},                              // 15
        {"MSN LOOP", "01234"},                            // 16
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        s.setRow(int(i) + 1, cases[i].kind, cases[i].value);
    s.setRow(20, "MSN LOOP", "0123");
    s.shell.main->InfoMemo->clearLines();
    s.update();

    EXPECT_EQ(s.shell.logLines(), s.lines({"Update OK", "Query OK"}));
    const StationId id = stationOf(4);
    expectOnlyChanges(before, [&] {
        setButton(4, 1, 18, 7);
        setButton(4, 2, 20, 402);
        setButton(4, 3, 16, 6);
        setButton(4, 4, 21, 1);
        setButton(4, 5, 21, 799);
        setButton(4, 6, 19, 0);
        set_pstn_flex_btn_msn_index(id, 6, 255);
        setButton(4, 7, 0, 0);
        setButton(4, 8, 52, 0);
        setButton(4, 9, 22, 0);
        setButton(4, 10, 241, 5);
        setButton(4, 11, 114, 1);
        setButton(4, 12, 19, 0);
        setButton(4, 13, 118, 3);
        setButton(4, 14, 16, 201);
        setButton(4, 15, 183, NetDssCodeOfText("3105"));
        set_pstn_flex_btn_feature(id, 16, 19);
        set_pstn_flex_btn_msn_index(id, 16, 3);
        set_pstn_flex_btn_msn_index(id, 20, 3); // its Data1 8 stays
    });
    EXPECT_EQ(s.row(14), QStringList({"Station Number", numberAt(201)}));
    EXPECT_EQ(s.row(20), QStringList({"MSN LOOP", "0123"}));
}

// A refused value keeps its button: each is logged by its button and kind, the others are still
// written, and the Update fails without Refresh.
TEST(FlexButton, RefusedRowsKeepTheirButtons) {
    FlexShell s;
    freePlanIndex();
    setButton(4, 30, 18, 3);
    s.show(numberAt(4));
    const Bytes before = imageBytes();
    struct Case {
        const char* kind;
        const char* value;
    };
    const Case cases[] = {
        {"CO Line", "5*"},
        {"CO Line", "401"},
        {"CO Line", "abc"},
        {"CO Group", "73"},
        {"Station Speed Bin", ""},
        {"System Speed Bin", "199"},
        {"Station Number", "999"},
        {"Station Number", "1a"},
        {"Station Number", ""},
        {"Net DSS", "9999"},
        {"MSN LOOP", "555"},
        {"Programming ( PGM code )", "1234"}, // read as the code 12
        {"Programming ( PGM code )", "1*3"},
        {"Programming ( Numbering Plan )", "6030000000"},
        {"Programming ( Numbering Plan )", "99"},
    };
    QStringList expected;
    for (size_t i = 0; i < std::size(cases); ++i) {
        s.setRow(int(i) + 1, cases[i].kind, cases[i].value);
        expected << QString("Button %1 %2 Error").arg(i + 1).arg(cases[i].kind);
    }
    s.setRow(30, QString(), "4");
    s.shell.main->InfoMemo->clearLines();
    s.update();
    EXPECT_EQ(s.shell.logLines(), s.lines(expected + QStringList{"Update Fail"}));
    EXPECT_EQ(s.shell.logColour(s.shell.logLines().size() - 1), kRed);
    expectOnlyChanges(before, [] { setButton(4, 30, 18, 4); });
    EXPECT_EQ(s.row(1), QStringList({"CO Line", "5*"})); // the typed texts stay
}

// The kind comes from the drop-down only; a value is typed where the kind has one, and a kind
// without one empties the row's value.
TEST(FlexButton, OnlyAKindWithAValueTakesOne) {
    FlexShell s;
    setButton(4, 1, 18, 5);
    setButton(4, 2, 21, 150); // no kind shown
    s.show(numberAt(4));
    ASSERT_EQ(s.row(1), QStringList({"CO Line", "5"}));
    s.setRow(1, "LOOP", QString());
    EXPECT_EQ(s.row(1), QStringList({"LOOP", ""}));
    s.setRow(1, QString(), "7");
    s.setRow(2, QString(), "7");
    EXPECT_EQ(s.row(1), QStringList({"LOOP", ""}));
    EXPECT_EQ(s.row(2), QStringList({"", ""}));
    s.setRow(1, "CO Line", "7");
    EXPECT_EQ(s.row(1), QStringList({"CO Line", "7"}));
    s.dropDownAway();
    selectCell(s.grid(), 1, 3);
    s.dropDownAway();
    QTest::keyClicks(s.grid(), "CO");
    EXPECT_EQ(s.row(3), QStringList({"Empty", ""}));
}

// Rows left as Refresh showed them are not written, whatever they hold; two rows without a kind
// are no repeated key. A key no kind names, a number stored out of its kind's range, a station no
// number names and a value that, typed, names another key (a PGM code key no label names shows
// its Data1, which a typed number reads as a code) are refused on every Update.
TEST(FlexButton, UntouchedRowsKeepTheirBytes) {
    FlexShell s;
    setButton(4, 1, 21, 150); // no speed bin: an empty kind
    setButton(4, 8, 21, 160);
    setButton(4, 2, 91, 0); // a feature no kind names
    setButton(4, 3, 0, 9);
    setButton(4, 4, 19, 7); // a loop key with MSN index 252
    set_pstn_flex_btn_msn_index(stationOf(4), 4, 252);
    setButton(4, 5, 20, 480); // CO group 79
    setButton(4, 6, 68, 3);
    setButton(4, 7, 18, 401);
    setButton(4, 9, 16, 9); // a station without a number
    set_stn_logical_no(9, kNoNumber);
    setButton(4, 10, 23, 115); // typed, "115" is the code 73: another key
    s.show(numberAt(4));
    EXPECT_EQ(s.row(1), QStringList({"", ""}));
    EXPECT_EQ(s.row(2), QStringList({"", ""}));
    EXPECT_EQ(s.row(7), QStringList({"CO Line", "401"}));
    EXPECT_EQ(s.row(9), QStringList({"Station Number", ""}));
    EXPECT_EQ(s.row(10), QStringList({"Programming ( PGM code )", "115"}));
    const Bytes before = imageBytes();
    for (int update = 0; update < 2; ++update) {
        s.shell.main->InfoMemo->clearLines();
        s.update();
        EXPECT_EQ(s.shell.logLines(),
                  s.lines({"Button 1 Type Error", "Button 2 Type Error", "Button 5 CO Group Error",
                           "Button 7 CO Line Error", "Button 8 Type Error",
                           "Button 9 Station Number Error",
                           "Button 10 Programming ( PGM code ) Error", "Update Fail"}));
    }
    expectOnlyChanges(before, [] {});

    for (int button : {1, 2, 8, 9, 10})
        setButton(4, button, 0, 0);
    setButton(4, 5, 20, 402);
    setButton(4, 7, 18, 400);
    s.show(numberAt(4));
    s.update();
    EXPECT_EQ(s.lastLog(3), QStringList({s.line("Update OK"), " ", s.line("Query OK")}));
}

// A key the row cannot name is cleared from its row: "Empty" chosen over it stores an empty key,
// like any kind with its value, and so does "Empty" chosen again over an empty key with a Data1.
// A key the edition hides is refused when typed as well.
TEST(FlexButton, AKeyNoKindNamesIsClearedByChoosingEmpty) {
    {
        FlexShell s;
        setButton(4, 1, 91, 7);
        setButton(4, 2, 21, 150);
        setButton(4, 3, 0, 9);
        s.show(numberAt(4));
        ASSERT_EQ(s.row(3), QStringList({"Empty", ""}));
        const Bytes before = imageBytes();
        s.setRow(1, "Empty", QString());
        s.setRow(2, "CO Line", "5");
        s.setRow(3, "Empty", QString());
        s.dropDownAway();
        s.shell.main->InfoMemo->clearLines();
        s.update();
        EXPECT_EQ(s.shell.logLines(), s.lines({"Update OK", "Query OK"}));
        expectOnlyChanges(before, [] {
            setButton(4, 1, 0, 0);
            setButton(4, 2, 18, 5);
            setButton(4, 3, 0, 0);
        });
    }
    FlexShell s(Edition::OKAZU);
    s.show(numberAt(4));
    const Bytes before = imageBytes();
    s.setRow(1, "Programming ( PGM code )", "97"); // " SAVE NUMBER REDIAL", hidden there
    s.shell.main->InfoMemo->clearLines();
    s.update();
    EXPECT_EQ(s.shell.logLines(),
              s.lines({"Button 1 Programming ( PGM code ) Error", "Update Fail"}));
    expectOnlyChanges(before, [] {});
}

// A row put back after an Update that failed on another row, with no Refresh after it, is
// written: a row is untouched while it shows what the station stores when Update runs.
TEST(FlexButton, ARowPutBackAfterAFailedUpdateIsWritten) {
    FlexShell s;
    setButton(4, 1, 18, 3);
    s.show(numberAt(4));
    ASSERT_EQ(s.row(2), QStringList({"Empty", ""}));
    const Bytes before = imageBytes();
    s.setRow(1, QString(), "4");
    s.setRow(2, "CO Line", "999");
    s.update();
    EXPECT_EQ(s.lastLog(3),
              QStringList({s.line("Button 2 CO Line Error"), " ", s.line("Update Fail")}));
    expectOnlyChanges(before, [] { setButton(4, 1, 18, 4); });
    s.setRow(1, QString(), "3");
    s.setRow(2, "Empty", "");
    s.update();
    EXPECT_EQ(s.lastLog(3), QStringList({s.line("Update OK"), " ", s.line("Query OK")}));
    EXPECT_EQ(imageBytes(), before);
}

// Update writes the grid onto the station the edit names when it is pressed: every row the user
// left copies the shown station's button, a label without dial text included, and a key the
// target holds on a later button does not keep the row from it.
TEST(FlexButton, UpdateWritesTheGridOntoTheStationInTheEdit) {
    FlexShell s;
    setButton(4, 1, 18, 3);
    setButton(4, 2, 16, 6);
    setButton(4, 3, 22, 0); // " REDIAL": a label, no dial text, copied as stored
    setButton(5, 3, 18, 9);
    setButton(5, 4, 18, 12); // cleared by the "Empty" row
    setButton(5, 7, 18, 3);  // the key of row 1, emptied by row 7
    s.show(numberAt(4));
    const Bytes before = imageBytes();
    typeInto(s.screen->component<Edit>("Edit_StationNumber"), numberAt(5));
    s.update();
    EXPECT_EQ(s.lastLog(3), QStringList({s.line("Update OK"), " ", s.line("Query OK")}));
    expectOnlyChanges(before, [] {
        setButton(5, 1, 18, 3);
        setButton(5, 2, 16, 6);
        setButton(5, 3, 22, 0);
        setButton(5, 4, 0, 0);
        setButton(5, 7, 0, 0);
    });
    EXPECT_EQ(s.row(1), QStringList({"CO Line", "3"}));
}

// A number that names no station refuses the Update: an emptied edit never reaches a port
// without number.
TEST(FlexButton, UpdateNeedsANumberThatNamesAStation) {
    FlexShell s;
    set_stn_logical_no(9, 0);
    s.show(numberAt(4));
    s.setRow(1, "CO Line", "5");
    const Bytes before = imageBytes();
    for (const char* number : {"", "999", "1a", "10000"}) {
        SCOPED_TRACE(number);
        s.screen->component<Edit>("Edit_StationNumber")->setText(number);
        s.update();
        EXPECT_EQ(s.lastLog(3), QStringList({s.line("Station error"), " ", s.line("Update Fail")}));
    }
    expectOnlyChanges(before, [] {});
}

// Two rows of one kind and value stop the Update before anything is written; loop and empty
// rows may repeat. The older KAZU edition has no such test: the second row finds the first
// button holding the key and keeps its own.
TEST(FlexButton, RepeatedRowsStopTheUpdate) {
    for (Edition edition : {Edition::VOZU, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        FlexShell s(edition);
        setButton(4, 3, 16, 7);
        s.show(numberAt(4));
        const Bytes before = imageBytes();
        s.setRow(1, "CO Line", "5");
        s.setRow(2, "CO Line", "5");
        s.setRow(3, "LOOP", QString());
        s.setRow(4, "LOOP", QString());
        if (edition == Edition::VOZU) s.shell.dialogs.expectMessage();
        s.shell.main->InfoMemo->clearLines();
        s.update();
        if (edition == Edition::VOZU) {
            EXPECT_EQ(s.shell.dialogs.texts(),
                      QStringList{"CO Line 5 is duplicated. Check data or delete one item."});
            EXPECT_EQ(s.shell.logLines(), s.lines({kSame, "Update Fail"}));
            expectOnlyChanges(before, [] {});
        } else {
            EXPECT_EQ(s.shell.logLines(), s.lines({kSame, "Update Fail"}));
            const StationId id = stationOf(4);
            expectOnlyChanges(before, [&] {
                setButton(4, 1, 18, 5);
                for (int b : {3, 4}) {
                    setButton(4, b, 19, 0);
                    set_pstn_flex_btn_msn_index(id, b, 255);
                }
            });
        }
    }
}

// A new key that another button holds leaves the row's button as it is: so a swap of two station
// keys in one Update is refused for both rows.
TEST(FlexButton, ASwapOfTwoStationKeysIsRefused) {
    FlexShell s;
    setButton(4, 1, 16, 5);
    setButton(4, 2, 16, 6);
    s.show(numberAt(4));
    const Bytes before = imageBytes();
    s.setRow(1, QString(), numberAt(6));
    s.setRow(2, QString(), numberAt(5));
    s.shell.main->InfoMemo->clearLines();
    s.update();
    EXPECT_EQ(s.shell.logLines(), s.lines({kSame, kSame, "Update Fail"}));
    expectOnlyChanges(before, [] {});
}

// The bounds of the number kinds in each edition: the last value taken, the next refused.
TEST(FlexButton, NumberKindsTakeTheirEditionsBounds) {
    struct Bound {
        const char* kind;
        int last;
        FlexKey stored;
    };
    struct Case {
        Edition edition;
        std::vector<Bound> bounds;
    };
    const Case cases[] = {
        {Edition::VOZU,
         {{"CO Line", 400, {18, 400}},
          {"CO Group", 72, {20, 473}},
          {"Station Speed Bin", 1, {21, 1}},
          {"System Speed Bin", 799, {21, 799}}}},
        {Edition::MUZO,
         {{"CO Line", 40, {18, 40}},
          {"CO Group", 24, {20, 65}},
          {"System Speed Bin", 299, {21, 299}}}},
        {Edition::Office,
         {{"CO Line", 16, {18, 16}},
          {"CO Group", 8, {20, 25}},
          {"Station Speed Bin", 99, {21, 99}},
          {"System Speed Bin", 2499, {21, 2499}}}},
        {Edition::OKAZU, {{"CO Group", 8, {20, 25}}, {"System Speed Bin", 299, {21, 299}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        FlexShell s(c.edition);
        s.show(numberAt(4));
        const Bytes before = imageBytes();
        QStringList refused;
        for (size_t i = 0; i < c.bounds.size(); ++i) {
            const Bound& b = c.bounds[i];
            s.setRow(int(2 * i + 1), b.kind, QString::number(b.last));
            s.setRow(int(2 * i + 2), b.kind, QString::number(b.last + 1));
            refused << QString("Button %1 %2 Error").arg(2 * i + 2).arg(b.kind);
        }
        s.shell.main->InfoMemo->clearLines();
        s.update();
        EXPECT_EQ(s.shell.logLines(), s.lines(refused + QStringList{"Update Fail"}));
        expectOnlyChanges(before, [&] {
            for (size_t i = 0; i < c.bounds.size(); ++i)
                setButton(4, int(2 * i + 1), c.bounds[i].stored.feature, c.bounds[i].stored.data1);
        });
    }
}

// Copy To DSS hands the shown number to the Copy DSS Button screen, which copies the buttons
// onto a station or onto every station of an ICM group.
TEST(CopyDssButton, CopiesAStationsButtonsOntoAStationOrAGroup) {
    struct Case {
        const char* name;
        int target; // ListBox1: 0 "To Station", 1 "To ICM Group", -1 the chosen one let go
        const char* destination; // a text, or the number of this port
        int port;
        const char* result;
        std::vector<int> copiedTo;
        Edition edition = Edition::VOZU;
        std::vector<int> members{4, 6, 7}; // the ports of ICM group memberGroup
        int memberGroup = 2;
    };
    const Case cases[] = {
        {"a station", 0, "", 5, "Update OK", {5}},
        {"no station", 0, "999", 0, "Station error", {}},
        {"an empty destination", 0, "", 0, "Station error", {}},
        // Nothing copied is no success.
        {"the source itself", 0, "", 4, "Station error", {}},
        {"group 2", 1, "2", 0, "Update OK", {6, 7}},
        {"an empty group", 1, "3", 0, "ICM Group Input error", {}},
        {"a group of the source alone", 1, "2", 0, "ICM Group Input error", {}, Edition::VOZU, {4}},
        {"group 0", 1, "0", 0, "ICM Group Input error", {}},
        {"group 16", 1, "16", 0, "ICM Group Input error", {}},
        {"letters", 1, "1a", 0, "ICM Group Input error", {}},
        // Ctrl takes the choice back; the list still has a current row.
        {"no target", -1, "", 5, "Copy Target Error", {}},
        // Editions of five ICM groups.
        {"group 2 of five", 1, "2", 0, "Update OK", {6, 7}, Edition::MUZO},
        {"group 5 of five", 1, "5", 0, "Update OK", {6, 7}, Edition::Office, {4, 6, 7}, 5},
        {"group 6 of five", 1, "6", 0, "ICM Group Input error", {}, Edition::OKAZU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlexShell s(c.edition);
        setButton(4, 1, 18, 5);
        setButton(4, 48, 16, 9);
        set_pstn_flex_btn_msn_index(stationOf(4), 2, 3);
        for (int port : c.members)
            set_stn_icm_grp_no(port, uint8_t(c.memberGroup));
        s.show(numberAt(4));
        clickOn(s.screen->component<Button>("CopyToDSS"));
        auto* copy =
            dynamic_cast<ProgrammingScreen*>(s.shell.main->clientArea()->findForm("F02_125"));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->caption(), "Copy DSS Button");
        EXPECT_EQ(copy->component<Edit>("Edit_Stn")->text(), numberAt(4));
        EXPECT_EQ(copy->component<ListBox>("ListBox1")->itemIndex(), 0);
        EXPECT_TRUE(copy->updateButton()->enabled());
        EXPECT_FALSE(copy->refreshButton()->isVisible());
        const Bytes before = imageBytes();
        auto* target = copy->component<ListBox>("ListBox1");
        if (c.target >= 0) {
            target->setItemIndex(c.target);
        } else {
            const QRect shown = target->visualItemRect(target->QListWidget::item(0));
            QTest::mouseClick(target->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              shown.center());
            ASSERT_EQ(target->currentRow(), 0);
        }
        typeInto(copy->component<Edit>("Edit_Dest_Stn"),
                 c.port ? numberAt(c.port) : QString(c.destination));
        clickOn(copy->updateButton());
        const QString last = "[Message] Copy DSS Button (PGM125) " + QString(c.result);
        if (QString(c.result) == "Update OK")
            EXPECT_EQ(s.lastLog(1), QStringList{last});
        else
            EXPECT_EQ(s.lastLog(3),
                      QStringList({last, " ", "[Message] Copy DSS Button (PGM125) Update Fail"}));
        expectOnlyChanges(before, [&] {
            for (int port : c.copiedTo)
                CopyStationKeys(port, 4);
        });
    }
}

TEST(CopyDssButton, CopyToDssNeedsANumberThatNamesAStation) {
    FlexShell s;
    s.show(numberAt(4));
    auto* edit = s.screen->component<Edit>("Edit_StationNumber");
    auto* copy = s.screen->component<Button>("CopyToDSS");
    typeInto(edit, "");
    s.shell.dialogs.expectMessage();
    clickOn(copy);
    EXPECT_EQ(s.shell.dialogs.texts(), QStringList{"Input Station Number"});
    typeInto(edit, "999");
    clickOn(copy);
    EXPECT_EQ(s.lastLog(1), QStringList{s.line("Station Number error")});
    EXPECT_EQ(s.shell.main->clientArea()->findForm("F02_125"), nullptr);

    // Without a station typed, the copy screen's Update writes nothing.
    Form* form = OpenScreenDirect("F02_125");
    ASSERT_NE(form, nullptr);
    const Bytes before = imageBytes();
    dynamic_cast<ProgrammingScreen*>(form)->UpdateBtnClick();
    EXPECT_EQ(s.lastLog(3), QStringList({"[Message] Copy DSS Button (PGM125) Station error", " ",
                                         "[Message] Copy DSS Button (PGM125) Update Fail"}));
    expectOnlyChanges(before, [] {});
}

// The screen opens without a Refresh; Copy To DSS hands on the number the user typed all the
// same, for it copies nothing the grid shows.
TEST(CopyDssButton, CopyToDssTakesTheTypedNumberBeforeARefresh) {
    FlexShell s;
    OpenScreenByMenuCode(203);
    s.screen = dynamic_cast<TF02_03*>(s.shell.main->clientArea()->findForm("F02_03"));
    ASSERT_NE(s.screen, nullptr);
    typeInto(s.screen->component<Edit>("Edit_StationNumber"), numberAt(4));
    clickOn(s.screen->component<Button>("CopyToDSS"));
    Form* copy = s.shell.main->clientArea()->findForm("F02_125");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->component<Edit>("Edit_Stn")->text(), numberAt(4));
}

// An old-version file: both screens show but neither can be updated.
TEST(CopyDssButton, OldFilesKeepUpdateDisabled) {
    FlexShell s;
    dbSession().OldDbReadOnly = true;
    s.show(numberAt(4));
    EXPECT_EQ(s.lastLog(1), QStringList{s.line("Query OK")});
    EXPECT_FALSE(s.screen->updateButton()->enabled());
    clickOn(s.screen->component<Button>("CopyToDSS"));
    auto* copy = dynamic_cast<ProgrammingScreen*>(s.shell.main->clientArea()->findForm("F02_125"));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->updateButton()->enabled());
}

// Station ID's pop-up opens the screen on the chosen station.
TEST(FlexButton, StationIdOpensTheChosenStationsButtons) {
    FlexShell s;
    setButton(4, 2, 18, 7);
    TF02_01* list = s.openStationId();
    ASSERT_NE(list, nullptr);
    clickRow(list->component<ListView>("ListView"), 3);
    list->component<MenuItem>("STA_02_03")->click();
    s.screen = dynamic_cast<TF02_03*>(s.shell.main->clientArea()->findForm("F02_03"));
    ASSERT_NE(s.screen, nullptr);
    EXPECT_EQ(s.screen->component<Edit>("Edit_StationNumber")->text(), numberAt(4));
    EXPECT_EQ(s.row(2), QStringList({"CO Line", "7"}));
}

TEST(FlexButtonRoundTrip, UpdateWritesBackWhatItShows) {
    expectRoundTripEverywhere(
        {.code = 203, .pick = [](ProgrammingScreen& screen) {
             screen.component<Edit>("Edit_StationNumber")->setText(firstNamedStation());
         }});
}

// A picture of the grid with the Type drop-down open over a cell and its list shown.
TEST(FlexButton, RenderOffscreen) {
    FlexShell s;
    const int buttons[][2] = {{16, 2}, {16, 3}, {18, 1}, {18, 2}, {19, 0}, {22, 0}, {25, 0}};
    for (int b = 0; b < int(std::size(buttons)); ++b)
        setButton(4, b + 1, uint16_t(buttons[b][0]), uint16_t(buttons[b][1]));
    set_pstn_flex_btn_msn_index(stationOf(4), 5, 255);
    s.show(numberAt(4));
    selectCell(s.grid(), 1, 3);
    s.kinds()->showPopup();
    QApplication::processEvents();
    QWidget* window = s.screen->subWindow();
    QPixmap picture = window->grab();
    QWidget* popup = s.kinds()->view()->window();
    ASSERT_TRUE(popup->isVisible());
    QPainter painter(&picture);
    painter.drawPixmap(window->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
    painter.end();
    EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/screen-flex-button.png"));
    s.kinds()->hidePopup();
}
