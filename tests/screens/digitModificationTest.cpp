// The Digit Modification Table screen through its real form in every edition: the grid of the
// 100 entries, each cell's range and what a refused or empty cell leaves; and the inert LCR
// Table Initialize window that only a desktop reopens.
#include "screens/groups_routing/U07_03.h"
#include "screens/groups_routing/U07_04.h"

#include "dbimage/buildProfile.h"
#include "dbimage/lcrTable.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "shell/desktops.h"
#include "shell/mainForm.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>

namespace {

const QString kDigitModificationPrefix =
    QStringLiteral("[Message] Digit Modification Table  (PGM222) ");
const Edition kDigitModificationEditions[] = {Edition::VOZU, Edition::RIZO, Edition::MUZO,
                                              Edition::Office, Edition::OKAZU};
enum DmtColumn {
    DigitsCol = 1,
    RemovalPositionCol,
    RemovalCountCol,
    AddPositionCol,
    CoGroupCol,
    AltIndexCol
};

// Every entry as a switch keeps an unused one: positions 1, no group, no alternative.
void storeUnusedEntries() {
    for (int i = 0; i < 100; ++i) {
        set_tbl_lcr_dmt_removal_position(i, 1);
        set_tbl_lcr_dmt_add_position(i, 1);
        set_tbl_lcr_dmt_co_group(i, 255);
        set_tbl_lcr_dmt_alt_index(i, 255);
    }
}

std::string packed(std::initializer_list<uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

} // namespace

TEST(DigitModificationTable, CellsAreStoredOrRefusedInEveryEdition) {
    for (Edition edition : kDigitModificationEditions) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        storeUnusedEntries();
        const int top = kLcrDmtHighestCoGroup();
        const int base = NO_OF_COLS() + 1;
        set_tbl_lcr_dmt_co_group(4, uint16_t(base + 3));
        set_tbl_lcr_dmt_alt_index(4, 7);
        set_tbl_lcr_dmt_add_position(4, 9);
        set_tbl_lcr_dmt_add_position(7, 0);
        auto* screen = s.openScreen<TF07_03>(703);
        ASSERT_NE(screen, nullptr);
        StringGrid* grid = gridOf(screen);
        EXPECT_EQ(grid->rowCount(), 100);
        EXPECT_EQ(screen->component<Label>(QStringLiteral("Label_COGrp"))->caption(),
                  QStringLiteral("1 ~ %1").arg(top));
        EXPECT_EQ(grid->cell(0, 99), "99");
        EXPECT_EQ(grid->cell(CoGroupCol, 4), "3");
        EXPECT_EQ(grid->cell(AltIndexCol, 4), "7");
        EXPECT_EQ(grid->cell(CoGroupCol, 5), "");

        const Bytes before = imageBytes();
        editCell(grid, DigitsCol, 0, "p1d*#f0");
        editCell(grid, CoGroupCol, 0, QString::number(top));
        editCell(grid, RemovalCountCol, 0, "0");
        editCell(grid, RemovalPositionCol, 1, "12");
        editCell(grid, AddPositionCol, 1, "13");
        editCell(grid, CoGroupCol, 1, QString::number(top + 1));
        editCell(grid, DigitsCol, 2, QString(25, QLatin1Char('9')));
        editCell(grid, RemovalPositionCol, 2, "0");
        editCell(grid, AltIndexCol, 2, "99");
        editCell(grid, DigitsCol, 3, QString(26, QLatin1Char('9')));
        editCell(grid, AltIndexCol, 3, "100");
        editCell(grid, AddPositionCol, 4, ""); // an empty add position keeps 9
        editCell(grid, CoGroupCol, 4, "");     // an empty group stores none
        editCell(grid, AltIndexCol, 4, "");
        editCell(grid, RemovalCountCol, 5, "13");
        editCell(grid, AddPositionCol, 5, "0");
        editCell(grid, CoGroupCol, 5, "0");
        editCell(grid, 0, 6, "66");            // the index stores nothing
        editCell(grid, AddPositionCol, 7, ""); // an empty add position keeps 0, refused
        clickOn(screen->updateButton());
        // What shows after the Update is what is stored.
        EXPECT_EQ(grid->cell(DigitsCol, 0), "P1D*#F0");
        EXPECT_EQ(grid->cell(AddPositionCol, 4), "9");
        EXPECT_EQ(grid->cell(AddPositionCol, 7), "0");
        EXPECT_EQ(s.shell.logFrom("Digit Modification Table  (PGM222) CO"),
                  messageLines(kDigitModificationPrefix,
                               {"CO Group range error", "Removal Position range error",
                                "Add Digits range error", "Alternative DMT Index range error",
                                "Number of digits to be removed range error",
                                "Add Posistion range error", "CO Group range error", "Index Error",
                                "Add Posistion range error", "Update Fail"}));
        expectOnlyChanges(before, [top, base] {
            set_tbl_lcr_dmt_digits(0, packed({0xD1, 0xEB, 0xCF, 0xA0}));
            set_tbl_lcr_dmt_co_group(0, uint16_t(top + base));
            set_tbl_lcr_dmt_removal_count(0, 0);
            set_tbl_lcr_dmt_removal_position(1, 12);
            set_tbl_lcr_dmt_add_position(1, 13);
            set_tbl_lcr_dmt_digits(2, std::string(12, '\x99') + '\x90');
            set_tbl_lcr_dmt_alt_index(2, 99);
            set_tbl_lcr_dmt_co_group(4, 255);
            set_tbl_lcr_dmt_alt_index(4, 255);
        });
        screen->RefreshBtnClick();
        EXPECT_EQ(grid->cell(DigitsCol, 0), "P1D*#F0");
        EXPECT_EQ(grid->cell(AddPositionCol, 4), "9");
        EXPECT_EQ(grid->cell(CoGroupCol, 4), "");
    }
}

TEST(DigitModificationTable, CoGroupWordOfTheTopGroup) {
    struct Case {
        Edition edition;
        const char* label;
        uint16_t word; // of the top group
    };
    const Case cases[] = {{Edition::VOZU, "1 ~ 72", 473},
                          {Edition::RIZO, "1 ~ 72", 273},
                          {Edition::MUZO, "1 ~ 24", 65},
                          {Edition::Office, "1 ~ 8", 25},
                          {Edition::OKAZU, "1 ~ 8", 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        storeUnusedEntries();
        auto* screen = s.openScreen<TF07_03>(703);
        EXPECT_EQ(screen->component<Label>(QStringLiteral("Label_COGrp"))->caption(), c.label);
        editCell(gridOf(screen), CoGroupCol, 7, QString::fromLatin1(c.label).mid(4));
        clickOn(screen->updateButton());
        EXPECT_EQ(get_tbl_lcr_dmt_co_group(7), c.word);
    }
}

// The RIZO edition's CO group word of group 54 would be 255, the word of no group: the group is
// refused there; other editions store it.
TEST(DigitModificationTable, AGroupWhoseWordMeansNoneIsRefused) {
    struct Case {
        Edition edition;
        uint16_t word; // 0: refused
    } const cases[] = {{Edition::RIZO, 0}, {Edition::VOZU, 455}};
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        storeUnusedEntries();
        auto* screen = s.openScreen<TF07_03>(703);
        const Bytes before = imageBytes();
        editCell(gridOf(screen), CoGroupCol, 3, "54");
        clickOn(screen->updateButton());
        if (c.word) {
            EXPECT_EQ(s.lastLog(1), QStringList{kDigitModificationPrefix + "Update OK"});
            expectOnlyChanges(before, [&c] { set_tbl_lcr_dmt_co_group(3, c.word); });
        } else {
            EXPECT_EQ(s.lastLog(3), messageLines(kDigitModificationPrefix,
                                                 {"CO Group range error", "Update Fail"}));
            expectOnlyChanges(before, [] {});
        }
    }
}

// After "Update OK" every cell shows what is stored: "05" shows 5.
TEST(DigitModificationTable, WrittenCellsShowWhatIsStored) {
    StationShell s;
    storeUnusedEntries();
    auto* screen = s.openScreen<TF07_03>(703);
    StringGrid* grid = gridOf(screen);
    for (int col = RemovalPositionCol; col <= AltIndexCol; ++col)
        editCell(grid, col, 2, "05");
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kDigitModificationPrefix + "Update OK"});
    for (int col = RemovalPositionCol; col <= AltIndexCol; ++col)
        EXPECT_EQ(grid->cell(col, 2), "5") << col;
}

// Add digits the cell cannot name exactly are refused until the user replaces or empties them, and
// the cell emptied by the user clears them: digits after a zero digit, which show nothing, and a
// field filled to its 26th digit, which shows all 26.
TEST(DigitModificationTable, AddDigitsTheCellCannotNameAreClearedByEmptyingIt) {
    struct Case {
        const char* what;
        std::string bytes;
        QString shown;
    };
    const Case cases[] = {
        {"digits after a zero", packed({0x01, 0x23}), ""},
        {"26 digits", std::string(13, '\x99'), QString(26, QLatin1Char('9'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationShell s;
        storeUnusedEntries();
        set_tbl_lcr_dmt_digits(6, c.bytes);
        auto* screen = s.openScreen<TF07_03>(703);
        StringGrid* grid = gridOf(screen);
        EXPECT_EQ(grid->cell(DigitsCol, 6), c.shown);
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1).first(), kDigitModificationPrefix + "Update Fail");
        expectOnlyChanges(before, [] {});
        // Typed in and emptied: the cell showed nothing already.
        pressKeys(openCellEditor(grid, DigitsCol, 6), QStringLiteral("1[Backspace][Return]"));
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kDigitModificationPrefix + "Update OK"});
        expectOnlyChanges(before, [] { set_tbl_lcr_dmt_digits(6, std::string(13, '\0')); });
    }
}

// The older KAZU form too refuses add digits holding a character outside the pause set, rather
// than cut them there behind "Update OK".
TEST(DigitModificationTable, AForeignCharacterIsRefusedInEveryForm) {
    for (Edition edition : {Edition::Office, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        storeUnusedEntries();
        auto* screen = s.openScreen<TF07_03>(703);
        const Bytes before = imageBytes();
        editCell(gridOf(screen), DigitsCol, 0, "12x34");
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(3), messageLines(kDigitModificationPrefix,
                                             {"Add Digits range error", "Update Fail"}));
        expectOnlyChanges(before, [] {});
    }
}

TEST(DigitModificationTable, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 703}); }

// The menu item opens nothing; a saved desktop reopens the window, which stays inert and is
// minimized by its close.
TEST(LcrTableInitialize, OnlyADesktopReopensTheInertWindow) {
    StationShell s;
    EXPECT_EQ(s.openScreen<ProgrammingScreen>(704), nullptr);
    EXPECT_EQ(s.shell.main->clientArea()->findForm(QStringLiteral("F07_04")), nullptr);
    const Bytes before = imageBytes();
    auto* window =
        dynamic_cast<TF07_04*>(OpenFormByName(*s.shell.main, "F07_04", 10, 10, 0, 0, true));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->caption(), "LCR Table Initialize");
    for (const char* button : {"ToolButton1", "ToolButton2", "ToolButton3"})
        clickOn(window->component<QWidget>(QString::fromLatin1(button)));
    clickOn(window->component<CheckBox>(QStringLiteral("CheckBox6")));
    window->closeForm();
    QCoreApplication::processEvents();
    EXPECT_EQ(s.shell.main->clientArea()->findForm(QStringLiteral("F07_04")), window);
    EXPECT_TRUE(window->subWindow()->isMinimized());
    // A desktop that names it again brings it back as a window, at the desktop's place.
    EXPECT_EQ(OpenFormByName(*s.shell.main, "F07_04", 40, 50, 420, 300, true), window);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->subWindow()->isMinimized());
    EXPECT_EQ(window->subWindow()->geometry(), QRect(40, 50, 420, 300));
    EXPECT_EQ(QRect(window->left(), window->top(), window->width(), window->height()),
              QRect(40, 50, 420, 300));
    expectOnlyChanges(before, [] {});
}

// A picture for a person to look at (docs/ keeps a copy).
TEST(DigitModificationTable, RenderOffscreen) {
    StationShell s;
    storeUnusedEntries();
    set_tbl_lcr_dmt_digits(0, packed({0xDA, 0xA4, 0x40}));
    set_tbl_lcr_dmt_removal_count(0, 1);
    set_tbl_lcr_dmt_co_group(0, 402);
    set_tbl_lcr_dmt_digits(1, packed({0x18, 0x33, 0xE0}));
    set_tbl_lcr_dmt_removal_count(1, 3);
    set_tbl_lcr_dmt_co_group(1, 403);
    set_tbl_lcr_dmt_alt_index(1, 0);
    auto* screen = s.openScreen<TF07_03>(703);
    selectCell(gridOf(screen), 1, 1);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-digit-modification-table.png"));
}
