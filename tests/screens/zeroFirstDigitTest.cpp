// Codes of dial digits whose first digit is empty (a zero nibble) while digits follow: a grid that
// shows such a code shows it blank, a text that names no code. An untouched Update refuses it and
// writes nothing, on every Update, until the user empties its cell, which clears it. (The screens
// whose own tests show this are left out.)
#include "dbimage/dbFile.h"
#include "dbimage/extensionTables.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A code of n bytes whose first digit is empty and whose next digits are 1, 2, 3.
std::string zeroFirstDigitCode(size_t n) {
    std::string bytes(n, '\0');
    bytes[0] = '\x01';
    bytes[1] = '\x23';
    return bytes;
}

struct ZeroFirstDigitCase {
    const char* what;
    int code;
    std::function<void()> store;                  // the code, and what else the screen needs
    std::function<void(ProgrammingScreen*)> show; // what the user does to show it
    int col;
    int row;
    const char* error;
    std::function<void()> cleared;
};

// Picks table 1 of the prefix dial tables, as the user does, which shows it.
void showFirstPrefixTable(ProgrammingScreen* screen) {
    auto* index = screen->component<ComboBox>("ComboBox_Index");
    focusOn(index);
    QTest::keyClick(index, Qt::Key_Down);
}

} // namespace

TEST(ZeroFirstDigit, ACodeShownBlankOverDigitsIsRefusedUntilEmptied) {
    const ZeroFirstDigitCase cases[] = {
        {"COLP number",
         602,
         [] { set_tbl_colp_number(3, zeroFirstDigitCode(5)); },
         {},
         1,
         3,
         "Digit error",
         [] { set_tbl_colp_number(3, std::string(5, '\0')); }},
        {"dial prefix", 605, [] { set_tbl_prefix_code(0, 6, zeroFirstDigitCode(4)); },
         showFirstPrefixTable, 1, 6, "Idx7: Prefix Digit error",
         [] { set_tbl_prefix_code(0, 6, std::string(4, '\0')); }},
        {"voice mail prefix",
         714,
         [] { set_tbl_vm_outpulse_prefix(2, zeroFirstDigitCode(7)); },
         {},
         1,
         1,
         "Prefix digit error",
         [] { set_tbl_vm_outpulse_prefix(2, std::string(7, '\0')); }},
        {"mobile number",
         7236,
         [] {
             dbSession().DbVersion = 35;
             for (int port = 1; port <= NO_OF_STNS(); ++port)
                 set_tbl_mobile_co_grp(port, 0xFFFF);
             set_tbl_mobile_telno(3, zeroFirstDigitCode(12));
         },
         {},
         3,
         2,
         "Tel Number Error",
         [] { set_tbl_mobile_telno(3, std::string(12, '\0')); }},
    };
    for (const ZeroFirstDigitCase& c : cases) {
        SCOPED_TRACE(c.what);
        StationShell s;
        c.store();
        auto* screen = s.openScreen<ProgrammingScreen>(c.code);
        ASSERT_NE(screen, nullptr);
        if (c.show) c.show(screen);
        auto* grid = screen->component<StringGrid>("StringGrid1");
        EXPECT_EQ(grid->cell(c.col, c.row), "");
        const Bytes before = imageBytes();
        for (int update = 0; update < 2; ++update) {
            const QStringList lines = updateMessages(s, screen);
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_TRUE(lines.last().endsWith(kUpdateFail)) << lines.join('\n').toStdString();
            EXPECT_EQ(lines.filter(QString::fromLatin1(c.error)).size(), 1)
                << lines.join('\n').toStdString();
        }
        expectOnlyChanges(before, [] {});
        editCell(grid, c.col, c.row, "");
        const QStringList lines = updateMessages(s, screen);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.last().endsWith(kUpdateOk)) << lines.join('\n').toStdString();
        expectOnlyChanges(before, c.cleared);
    }
}
