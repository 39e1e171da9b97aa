// The drop-downs laid over grid cells, through the real forms of the screens that have them: an
// Update or Refresh by its key leaves the focus in the drop-down, and leaving it afterwards must
// not write its text over the cell that Update or Refresh showed.
#include "dbimage/boardTables.h"
#include "dbimage/coLineRecord.h"
#include "dbimage/dbFile.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "shell/screenFrame.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One drop-down over a cell of a screen, and what the user puts into it.
struct DropDownCase {
    const char* name;
    Edition edition;
    int code;                         // the screen code the menu tree opens
    void (*store)();                  // what the image holds before the window opens; may be null
    void (*pick)(ProgrammingScreen&); // names the record and runs Refresh; may be null
    const char* grid;
    int col;
    int row;
    const char* dropDown;
    const char* typed; // typed into an editable drop-down; null: the item is chosen
    int item;
};

enum class ByKey { Update, Refresh };

void storeSmsOutgoingOnLine2() { set_col_sms_outgoing(2, 1); }
void storeFirstPortAt9600() { set_sys_rs232_baud(CommPortIdOfNumber(1), 4); }
void storeSovxInSlot2() { set_tbl_slot_board_id(2, 115); }
// The first station's hot line goes to CO line 1.
void storeCoLineHotLine() {
    set_stn_ils_type(1, 2);
    set_stn_ils_data(1, 1);
}
void pickFirstPrefixTable(ProgrammingScreen& screen) {
    chooseComboItem(screen.component<ComboBox>("ComboBox_Index"), 0);
}
void pickFirstStation(ProgrammingScreen& screen) {
    screen.component<Edit>("Edit_StationNumber")->setText(numberOf(1));
    screen.refreshButton()->click();
}

} // namespace

// Typed or chosen, the drop-down has put its text into its cell; an Update or Refresh by its key
// leaves the focus in the drop-down; the user then leaves it. The cell shows what is stored: what
// the next Refresh shows there.
TEST(CellDropDowns, LeavingAfterUpdateOrRefreshByKeyKeepsWhatTheCellShows) {
    const DropDownCase cases[] = {
        // An emptied flag keeps the stored ON and shows it.
        {"SMS Attributes", Edition::VOZU, 3292, storeSmsOutgoingOnLine2, nullptr, "StringGrid1", 1,
         1, "ComboBox1", "", 0},
        {"RS232 Port Setting", Edition::VOZU, 411, storeFirstPortAt9600, nullptr, "StringGrid1", 1,
         0, "ComboBox_Baudrate", nullptr, 0},
        {"Bar Product Names", Edition::VOZU, 12306, nullptr, nullptr, "StringGrid1", 2, 0,
         "ComboBox_BinNoTax", nullptr, 3},
        {"Executive / Secretary Table", Edition::VOZU, 710, nullptr, nullptr, "StringGrid1", 3, 0,
         "ComboBox1", nullptr, 1},
        {"Mobile Extension", Edition::VOZU, 7236, nullptr, nullptr, "StringGrid1", 1, 0,
         "ComboBox1", nullptr, 1},
        {"AC15 CO Line Attributes", Edition::VOZU, 3149, nullptr, nullptr, "StringGrid1", 1, 0,
         "ComboBox1", nullptr, 1},
        {"External Control Contact", Edition::VOZU, 406, nullptr, nullptr, "StringGrid1", 1, 1,
         "ComboBox5", nullptr, 2},
        {"Board Attributes", Edition::VOZU, 11155, storeSovxInSlot2, nullptr, "StringGrid1", 1, 1,
         "ComboBox1", nullptr, 1},
        {"Flex Button Assignment", Edition::VOZU, 203, nullptr, pickFirstStation, "StringGrid", 1,
         1, "ComboBox1", nullptr, 3},
        {"Hot/Warm Line", Edition::VOZU, 210, storeCoLineHotLine, nullptr, "StringGrid", 1, 1,
         "ComboBox1", nullptr, 0},
        {"ISDN System Attributes", Edition::Office, 604, nullptr, nullptr, "StringGrid1", 1, 1,
         "ComboBox2", nullptr, 1},
        {"MSN Table", Edition::Office, 605, nullptr, pickFirstPrefixTable, "StringGrid1", 4, 0,
         "ComboBox1", nullptr, 1},
    };
    for (const DropDownCase& c : cases) {
        for (const ByKey action : {ByKey::Update, ByKey::Refresh}) {
            SCOPED_TRACE(std::string(c.name) +
                         (action == ByKey::Update ? " by Update" : " by Refresh"));
            StationShell s(c.edition);
            dbSession().DbVersion = 38;
            if (c.store) c.store();
            auto* screen = s.openScreen<ProgrammingScreen>(c.code);
            ASSERT_NE(screen, nullptr);
            if (c.pick) c.pick(*screen);
            auto* grid = screen->component<StringGrid>(QString::fromLatin1(c.grid));
            auto* dropDown = screen->component<ComboBox>(QString::fromLatin1(c.dropDown));
            ASSERT_TRUE(grid && dropDown);
            const QString before = grid->cell(c.col, c.row);
            selectCell(grid, c.col, c.row);
            ASSERT_TRUE(dropDown->isVisible());
            if (c.typed)
                typeInto(dropDown, QString::fromLatin1(c.typed));
            else
                chooseComboItem(dropDown, c.item);
            ASSERT_NE(grid->cell(c.col, c.row), before) << "the edit reached no cell";
            // By its key: a click on the tool button, which takes no focus.
            (action == ByKey::Update ? screen->updateButton() : screen->refreshButton())->click();
            focusOn(grid);
            const QString shown = grid->cell(c.col, c.row);
            EXPECT_FALSE(dropDown->isVisible());
            screen->refreshButton()->click();
            EXPECT_EQ(shown, grid->cell(c.col, c.row));
        }
    }
}
