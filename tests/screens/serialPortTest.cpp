// The RS232 Port Setting screen through its real form: the edition's ports as rows, the drop-downs
// over the baud and flag cells, the typed lines per page, the rates an edition refuses and what an
// untouched Update keeps.
#include "screens/system/U04_11.h"

#include "dbimage/boardTables.h"
#include "dbimage/dbImage.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "shell/mainForm.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>

namespace {

const QString kSerialPortPrefix = QStringLiteral("[Message] RS232 Port Setting  (PGM174) ");

enum SerialPortColumn { PortCol, BaudCol, CtsRtsCol, PageBreakCol, LppCol };

// The serial ports in the VOZU and MUZO system records: two bytes a port id, the first holding
// the baud code in its high nibble, CTS/RTS in bit 3 and the page break in bit 2, the second the
// lines per page.
size_t portByte(Edition edition, int id) {
    return (edition == Edition::MUZO ? 0x85BC + 42 : kVozuSystemRecord + 38) + 2 * size_t(id);
}

uint8_t* serialPortImage() { return dbImage().data.get(); }

TF04_11* openPorts(StationShell& s) { return s.openScreen<TF04_11>(411); }
ComboBox* baudCombo(TF04_11* screen) { return screen->component<ComboBox>("ComboBox_Baudrate"); }

// The port id of grid row r.
int idOfRow(int row) { return CommPortIdOfNumber(uint16_t(row + 1)); }

// Every port but the row a test sets itself at 1 line per page, so that the rows a test empties
// keep a count Update accepts (the blank image's 0 is refused, emptied too).
void acceptedLinesElsewhere(TF04_11* screen, int except) {
    for (int r = 0; r < gridOf(screen)->rowCount(); ++r)
        if (r != except) set_sys_rs232_lines_per_page(idOfRow(r), 1);
}

} // namespace

TEST(SerialPorts, EachEditionShowsItsSerialPortsAsRows) {
    struct Case {
        Edition edition;
        int rows;
        int height;
        QStringList lastRowRates; // the rates of the last row's list
    };
    const Case cases[] = {
        {Edition::VOZU, 5, 210, {"N/A", "1200", "2400", "4800", "9600", "19200", "38400"}},
        {Edition::RIZO, 5, 210, {"N/A", "1200", "2400", "4800", "9600", "19200", "38400"}},
        {Edition::MUZO, 3, 170, {"N/A", "1200", "2400", "4800", "9600", "19200"}},
        {Edition::Office, 2, 147, {"N/A", "1200", "2400", "4800", "9600", "19200"}},
        {Edition::OKAZU, 2, 147, {"N/A", "N/A", "1200", "2400", "4800", "9600", "19200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        TF04_11* screen = openPorts(s);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(QSize(screen->width(), screen->height()), QSize(377, c.height));
        StringGrid* grid = gridOf(screen);
        ASSERT_EQ(grid->rowCount(), c.rows);
        for (int r = 0; r < c.rows; ++r)
            EXPECT_EQ(grid->cell(PortCol, r), CommPortName(uint16_t(r + 1)));
        EXPECT_EQ(grid->col(), LppCol);
        selectCell(grid, BaudCol, c.rows - 1);
        EXPECT_EQ(baudCombo(screen)->items(), c.lastRowRates);
        EXPECT_TRUE(baudCombo(screen)->isVisible());
        // The port names are never chosen; choosing one hides the drop-down.
        selectCell(grid, PortCol, 0);
        EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(BaudCol, c.rows - 1));
        EXPECT_FALSE(baudCombo(screen)->isVisible());
    }
    StationShell s;
    TF04_11* screen = openPorts(s);
    const int widths[] = {87, 70, 63, 63, 78};
    for (int col = PortCol; col <= LppCol; ++col)
        EXPECT_EQ(gridOf(screen)->colWidth(col), widths[col]);
    // Row 1 runs up to 57600.
    selectCell(gridOf(screen), BaudCol, 1);
    EXPECT_EQ(baudCombo(screen)->items().last(), "57600");
    CellStyle name{Qt::white, Qt::black}, rate{Qt::white, Qt::black};
    screen->StringGrid1DrawCell(PortCol, 2, name);
    screen->StringGrid1DrawCell(BaudCol, 2, rate);
    EXPECT_EQ(name.background, colorFromWin(15725781));
    EXPECT_EQ(rate.background, QColor(Qt::white));
}

// Choosing in the drop-downs and typing the lines per page writes each row to its port id.
TEST(SerialPorts, ChoicesAndTypedLinesReachTheirPorts) {
    StationShell s;
    // Row 2 (port id 1): 9600, CTS/RTS and page break on, 60 lines.
    const size_t at = portByte(Edition::VOZU, idOfRow(2));
    serialPortImage()[at] = 0x4C;
    serialPortImage()[at + 1] = 60;
    TF04_11* screen = openPorts(s);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->cell(BaudCol, 2), "9600");
    EXPECT_EQ(grid->cell(CtsRtsCol, 2), "ON");
    EXPECT_EQ(grid->cell(PageBreakCol, 2), "ON");
    EXPECT_EQ(grid->cell(LppCol, 2), "60");
    selectCell(grid, BaudCol, 2);
    EXPECT_EQ(baudCombo(screen)->text(), "9600");
    chooseComboItem(baudCombo(screen), 5); // "19200"
    selectCell(grid, PageBreakCol, 2);
    auto* pageBreak = screen->component<ComboBox>("ComboBox_Page_Break");
    EXPECT_EQ(pageBreak->text(), "ON");
    chooseComboItem(pageBreak, 1); // "OFF"
    editCell(grid, LppCol, 2, "199");
    // The other rows' lines, emptied, are kept.
    acceptedLinesElsewhere(screen, 2);
    for (const int r : {0, 1, 3, 4})
        grid->setCell(LppCol, r, "");
    EXPECT_EQ(grid->cell(BaudCol, 2), "19200");
    EXPECT_EQ(grid->cell(PageBreakCol, 2), "OFF");
    EXPECT_EQ(grid->cell(LppCol, 2), "199");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{kSerialPortPrefix + "Update OK"});
    expectImageChanges(before, {{at, {0x58, 199}}});
}

// Stored values the cells cannot show keep their bytes and are refused, as are lines per page
// outside 1..199 or no number, for their row only, also when the emptied cell keeps them.
TEST(SerialPorts, UntouchedAndRefusedCellsKeepTheirPort) {
    struct Case {
        const char* what;
        int row;
        Bytes stored;
        const char* lpp; // typed; nullptr: untouched
        const char* error;
    };
    const Case cases[] = {
        {"baud code 9", 3, {0x90, 10}, nullptr, "Baudrate Range Error"},
        {"lpp 0", 1, {0x10, 0}, nullptr, "Line Per Page Range Error"},
        {"lpp 200", 1, {0x10, 200}, nullptr, "Line Per Page Range Error"},
        {"lpp empty", 1, {0x10, 5}, "", nullptr},
        {"lpp 0 emptied", 1, {0x10, 0}, "", "Line Per Page Range Error"},
        {"lpp 1x", 1, {0x10, 5}, "1x", "Line Per Page Range Error"},
        {"lpp 21 digits", 1, {0x10, 5}, "000000000000000000200", "Line Per Page Range Error"},
        {"lpp 20 nines", 1, {0x10, 5}, "99999999999999999999", "Line Per Page Range Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationShell s;
        const size_t at = portByte(Edition::VOZU, idOfRow(c.row));
        std::copy(c.stored.begin(), c.stored.end(), serialPortImage() + at);
        TF04_11* screen = openPorts(s);
        // Every other row, emptied, keeps its lines.
        acceptedLinesElsewhere(screen, c.row);
        for (int r = 0; r < gridOf(screen)->rowCount(); ++r)
            if (r != c.row) gridOf(screen)->setCell(LppCol, r, "");
        if (c.lpp) gridOf(screen)->setCell(LppCol, c.row, c.lpp);
        const Bytes before = imageBytes();
        EXPECT_EQ(
            updateMessages(s, screen),
            c.error ? QStringList({kSerialPortPrefix + c.error, kSerialPortPrefix + "Update Fail"})
                    : QStringList{kSerialPortPrefix + "Update OK"});
        EXPECT_EQ(firstDifference(imageBytes(), before), "");
    }
}

// A stored baud code no rate names (9) shows blank, not as the "N/A" that stores 0, and is refused
// by every Update until a rate or "N/A" is chosen in its drop-down.
TEST(SerialPorts, ABaudCodeNoRateNamesIsRefusedUntilOneIsChosen) {
    struct Case {
        int item;
        uint8_t stored;
    };
    for (const Case c : {Case{0, 0x00}, Case{4, 0x40}}) {
        SCOPED_TRACE(c.item);
        StationShell s;
        const size_t at = portByte(Edition::VOZU, idOfRow(3));
        serialPortImage()[at] = 0x90;
        TF04_11* screen = openPorts(s);
        StringGrid* grid = gridOf(screen);
        acceptedLinesElsewhere(screen, -1);
        clickOn(screen->refreshButton());
        EXPECT_EQ(grid->cell(BaudCol, 3), "");
        const Bytes before = imageBytes();
        for (int update = 0; update < 2; ++update)
            EXPECT_EQ(updateMessages(s, screen),
                      QStringList({kSerialPortPrefix + "Baudrate Range Error",
                                   kSerialPortPrefix + "Update Fail"}));
        EXPECT_EQ(firstDifference(imageBytes(), before), "");
        selectCell(grid, BaudCol, 3);
        chooseComboItem(baudCombo(screen), c.item);
        focusOn(grid);
        EXPECT_EQ(updateMessages(s, screen), QStringList{kSerialPortPrefix + "Update OK"});
        expectImageChanges(before, {{at, {c.stored}}});
    }
}

// Row 0 offers no 57600: its drop-down opens without a choice, and leaving it so leaves the cell
// as it showed; an emptied rate keeps the stored one, and an emptied lines-per-page cell its
// count. Update shows both again.
TEST(SerialPorts, ARateTheRowDoesNotOfferIsKept) {
    StationShell s;
    const size_t at = portByte(Edition::VOZU, idOfRow(0));
    serialPortImage()[at] = 0x70;
    serialPortImage()[at + 1] = 66;
    TF04_11* screen = openPorts(s);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->cell(BaudCol, 0), "57600");
    selectCell(grid, BaudCol, 0);
    EXPECT_EQ(baudCombo(screen)->itemIndex(), -1);
    focusOn(grid);
    EXPECT_EQ(grid->cell(BaudCol, 0), "57600");
    grid->setCell(BaudCol, 0, "");
    acceptedLinesElsewhere(screen, 0);
    for (int r = 1; r < grid->rowCount(); ++r)
        grid->setCell(LppCol, r, "");
    editCell(grid, LppCol, 0, "");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{kSerialPortPrefix + "Update OK"});
    EXPECT_EQ(firstDifference(imageBytes(), before), "");
    EXPECT_EQ(grid->cell(BaudCol, 0), "57600");
    EXPECT_EQ(grid->cell(LppCol, 0), "66");
    EXPECT_EQ(grid->cell(LppCol, 1), "1");
    // The cell opens again.
    selectCell(grid, LppCol, 0);
    selectCell(grid, BaudCol, 0);
    EXPECT_TRUE(baudCombo(screen)->isVisible());
}

// MUZO ports cannot run at 57600: the row's other columns are still written.
TEST(SerialPorts, MuzoRefusesTheTopRate) {
    StationShell s(Edition::MUZO);
    const size_t at = portByte(Edition::MUZO, idOfRow(1));
    serialPortImage()[at] = 0x70;
    serialPortImage()[at + 1] = 66;
    TF04_11* screen = openPorts(s);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->cell(BaudCol, 1), "57600");
    acceptedLinesElsewhere(screen, 1);
    for (int r = 0; r < grid->rowCount(); ++r)
        if (r != 1) grid->setCell(LppCol, r, "");
    grid->setCell(CtsRtsCol, 1, "ON");
    grid->setCell(LppCol, 1, "24");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList({kSerialPortPrefix + "Baudrate Range Error",
                                                      kSerialPortPrefix + "Update Fail"}));
    expectImageChanges(before, {{at, {0x78, 24}}});
    // Opened and left with no rate chosen, the cell keeps the stored rate and still refuses it.
    selectCell(grid, BaudCol, 1);
    EXPECT_EQ(baudCombo(screen)->itemIndex(), -1);
    focusOn(grid);
    EXPECT_EQ(grid->cell(BaudCol, 1), "57600");
    const Bytes again = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList({kSerialPortPrefix + "Baudrate Range Error",
                                                      kSerialPortPrefix + "Update Fail"}));
    EXPECT_EQ(firstDifference(imageBytes(), again), "");
    EXPECT_EQ(grid->cell(BaudCol, 1), "57600");
}

TEST(SerialPorts, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 411}); }

// A picture for a person to look at (docs/ keeps a copy).
TEST(SerialPorts, RenderOffscreen) {
    StationShell s;
    const uint8_t stored[][2] = {{0x48, 66}, {0x70, 60}, {0x4C, 66}, {0x60, 66}, {0x30, 66}};
    for (int r = 0; r < 5; ++r)
        std::copy_n(stored[r], 2, serialPortImage() + portByte(Edition::VOZU, idOfRow(r)));
    TF04_11* screen = openPorts(s);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-serial-ports.png"));
}
