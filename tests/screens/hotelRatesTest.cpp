// The hotel rate screens through their real forms: room types with their costs and part-time
// fee bins, call charge rates, bar items with the in-cell tax list, and the tax rates with the
// part-time fee bins one at a time.
#include "screens/net_gain_hotel_ip/U12_304.h"
#include "screens/net_gain_hotel_ip/U12_305.h"
#include "screens/net_gain_hotel_ip/U12_306.h"
#include "screens/net_gain_hotel_ip/U12_307.h"

#include "dbimage/hotelData.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "shell/mainForm.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QString hotelRatesPrefix(const ProgrammingScreen* screen) {
    return "[Message] " + screen->caption() + " " + screen->design().pgmText + " ";
}

// The log of an Update: the refusals, then the end line.
QStringList updateLog(const ProgrammingScreen* screen, const QStringList& errors) {
    QStringList lines;
    for (const QString& error : errors)
        lines << hotelRatesPrefix(screen) + error;
    return lines << hotelRatesPrefix(screen) + (errors.isEmpty() ? "Update OK" : "Update Fail");
}

std::string paddedRateText(const std::string& text, size_t length) {
    std::string bytes = text;
    bytes.resize(length, '\0');
    return bytes;
}

} // namespace

// Cells typed in row 2 of a blank table: what is stored and what is refused, and what the row
// shows after Update (the cost, and the bins as typed).
TEST(RoomRate, CostNameAndBinsAreStoredOrRefused) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> cells; // column, text
        std::function<void()> stored;
        QStringList errors;
        QStringList shown = {}; // columns 1 and 3 to 8 after Update; empty: not looked at
    };
    const std::vector<Case> cases = {
        {"bins 03, empty, 07: the bin after the empty cell is refused",
         {{3, "03"}, {4, ""}, {5, "07"}},
         [] {},
         {"IDX2:Room Type related Part Time Bins Error"},
         {"0000055", "03", "", "07", "", "", ""}},
        {"bins 07, 3: stored and shown as typed",
         {{3, "07"}, {4, "3"}},
         [] { set_hotel_part_time_idx(2, 1u << 3 | 1u << 7); },
         {},
         {"0000055", "07", "3", "", "", "", ""}},
        {"an empty cost stores 0",
         {{1, ""}},
         [] { set_hotel_room_rate(2, 0); },
         {},
         {"0000000", "09", "", "", "", "", ""}},
        {"bins 2, x, 5: refused, the mask kept",
         {{3, "2"}, {4, "x"}, {5, "5"}},
         [] {},
         {"IDX2:Room Type related Part Time Bins Error"}},
        {"bin 32 refused",
         {{3, "01"}, {4, "32"}},
         [] {},
         {"IDX2:Room Type related Part Time Bins Error"}},
        {"bins 0 and 31",
         {{3, "0"}, {4, "31"}},
         [] { set_hotel_part_time_idx(2, 0x80000001u); },
         {}},
        {"no bins", {{3, ""}}, [] { set_hotel_part_time_idx(2, 0xFFFFFFFFu); }, {}},
        {"cost 9999999", {{1, "9999999"}}, [] { set_hotel_room_rate(2, 9999999); }, {}},
        {"cost 10000000", {{1, "10000000"}}, [] {}, {"IDX2:Room Type Cost Error"}},
        {"cost of ten digits", {{1, "1234567890"}}, [] {}, {"IDX2:Room Type Cost Error"}},
        {"cost 12a", {{1, "12a"}}, [] {}, {"IDX2:Room Type Cost Error"}},
        {"name of six",
         {{2, "SUITE6"}},
         [] { set_hotel_room_rate_name(2, paddedRateText("SUITE6", 7)); },
         {}},
        {"name of seven", {{2, "SUITE67"}}, [] {}, {"IDX2:Room Type Name Error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationShell s;
        set_hotel_room_rate(2, 55);
        set_hotel_part_time_idx(2, 1u << 9);
        auto* screen = s.openScreen<TF12_304>(12304);
        ASSERT_NE(screen, nullptr);
        for (const auto& [col, text] : c.cells)
            editCell(gridOf(screen), col, 2, text);
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen), updateLog(screen, c.errors));
        expectOnlyChanges(before, c.stored);
        if (c.shown.isEmpty()) continue;
        QStringList shown;
        for (const int col : {1, 3, 4, 5, 6, 7, 8})
            shown << gridOf(screen)->cell(col, 2);
        EXPECT_EQ(shown, c.shown);
    }
}

// A cost shows as seven digits, a larger one whole and refused; an empty cost stores 0. A stored
// mask of 0 stays; one of more than six bins, which the six cells cannot name, shows blank and is
// refused on every untouched Update; emptying its cells clears it to no bin, typing bins stores
// them.
TEST(RoomRate, StoredValuesShowAsStoredAndUntouchedMasksStay) {
    StationShell s;
    set_hotel_room_rate(0, 1234);
    write(hotelRoomRate, 0, 12345678, 1);
    set_hotel_part_time_idx(0, 0);
    set_hotel_part_time_idx(1, 0b1001111110);
    set_hotel_part_time_idx(2, 0b1001111110);
    set_hotel_room_rate(3, 77);
    auto* screen = s.openScreen<TF12_304>(12304);
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->cell(1, 0), "0001234");
    EXPECT_EQ(grid->cell(1, 1), "12345678");
    for (const int row : {0, 1, 2})
        for (int col = 3; col <= 8; ++col)
            EXPECT_EQ(grid->cell(col, row), "") << col << "," << row;
    editCell(grid, 1, 3, "");
    Bytes before = imageBytes();
    const QStringList refused = {"IDX1:Room Type Cost Error",
                                 "IDX1:Room Type related Part Time Bins Error",
                                 "IDX2:Room Type related Part Time Bins Error"};
    EXPECT_EQ(updateMessages(s, screen), updateLog(screen, refused));
    expectOnlyChanges(before, [] { set_hotel_room_rate(3, 0); });
    before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), updateLog(screen, refused));
    expectOnlyChanges(before, [] {});

    // Row 1 typed; in row 2 a bin typed and deleted again.
    editCell(grid, 3, 1, "01");
    editCell(grid, 4, 1, "07");
    editCell(grid, 3, 2, "1");
    editCell(grid, 3, 2, "");
    before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), updateLog(screen, {"IDX1:Room Type Cost Error"}));
    expectOnlyChanges(before, [] {
        set_hotel_part_time_idx(1, 0b10000010);
        set_hotel_part_time_idx(2, 0xFFFFFFFFu);
    });
}

// A cell is untouched only while it shows what is stored now: a text typed back after an Update
// is written, and a refused one is refused on every Update. A bin typed before the row's first
// one and then typed back stores the bins the row showed.
TEST(HotelRates, CellTypedBackAfterUpdateIsWritten) {
    struct Case {
        int code;
        int col;
        int row;
        const char* other;
        const char* refused;
        const char* error;
    };
    const Case cases[] = {
        {12304, 2, 3, "TWIN", "SUITE67", "IDX3:Room Type Name Error"},
        {12304, 4, 3, "01", "x", "IDX3:Room Type related Part Time Bins Error"},
        {12305, 2, 1, "ROAM", "ABROAD1", "Bin 1 : Charge Rate Name Error"},
        {12306, 1, 7, "COLA", "THIRTEEN CHRS", "Bin 7 : Name of Bar Item Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.other);
        StationShell s;
        set_hotel_room_rate_name(3, paddedRateText("SUITE", 7));
        set_hotel_part_time_idx(3, 1u << 3 | 1u << 8);
        set_hotel_call_percent_type(1, paddedRateText("LOCAL", 7));
        set_hotel_bar_terminal(7, paddedRateText("WATER", 21));
        auto* screen = s.openScreen<ProgrammingScreen>(c.code);
        ASSERT_NE(screen, nullptr);
        StringGrid* grid = gridOf(screen);
        const QString stored = grid->cell(c.col, c.row);
        const Bytes before = imageBytes();
        editCell(grid, c.col, c.row, c.other);
        EXPECT_EQ(updateMessages(s, screen), updateLog(screen, {}));
        EXPECT_FALSE(imageBytes() == before);
        editCell(grid, c.col, c.row, stored);
        EXPECT_EQ(updateMessages(s, screen), updateLog(screen, {}));
        expectOnlyChanges(before, [] {});
        editCell(grid, c.col, c.row, c.refused);
        for (int update = 0; update < 2; ++update)
            EXPECT_EQ(updateMessages(s, screen), updateLog(screen, {c.error}));
        expectOnlyChanges(before, [] {});
    }
}

TEST(RoomRate, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 12304}); }

// In its designed window the grid shows its twenty rows whole, with no scroll bar, and the
// headings their two lines.
TEST(RoomRate, TheDesignedWindowShowsEveryRoomType) {
    StationShell s;
    auto* screen = s.openScreen<TF12_304>(12304);
    screen->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(QSize(screen->width(), screen->height()), QSize(417, 494));
    StringGrid* grid = gridOf(screen);
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
    const QRect last = grid->cellRect(8, 19);
    EXPECT_FALSE(last.isEmpty());
    EXPECT_TRUE(grid->viewport()->geometry().contains(last));
    for (const char* name : {"Panel7", "Panel4", "Panel1"}) {
        SCOPED_TRACE(name);
        const auto* heading = screen->component<Panel>(name);
        EXPECT_GE(heading->contentsRect().height(), 2 * heading->fontMetrics().lineSpacing());
    }
}

// A picture for a person to look at (docs/ keeps a copy).
TEST(RoomRate, RenderOffscreen) {
    StationShell s;
    const char* names[] = {"SINGLE", "DOUBLE", "TWIN", "SUITE"};
    for (int type = 0; type < 20; ++type) {
        set_hotel_room_rate(type, type < 4 ? 45000 + 25000 * type : 0);
        set_hotel_room_rate_name(type, paddedRateText(type < 4 ? names[type] : "", 7));
        set_hotel_part_time_idx(type, type < 4 ? 0b1011u << type : 0xFFFFFFFFu);
    }
    auto* screen = s.openScreen<TF12_304>(12304);
    EXPECT_TRUE(
        saveFormPicture(screen, QCoreApplication::applicationDirPath() + "/screen-room-rate.png"));
}

TEST(CallChargeRate, PercentAndNameAreStoredOrRefused) {
    struct Case {
        const char* percent;
        const char* name;
        int stored; // -1: kept
        QStringList errors;
    };
    const Case cases[] = {
        {"1000", "LOCAL", -1, {"Bin 1 : Percent of Call Charge Error"}},
        {"999", "LOCAL", 999, {}},
        {"0", "LOCAL", 0, {}},
        {"050", "LOCAL", 50, {}},
        {"", "(null)", 0xFFFF, {}},
        {"65535", "LOCAL", -1, {"Bin 1 : Percent of Call Charge Error"}},
        {"5", "ABROAD1", 5, {"Bin 1 : Charge Rate Name Error"}},
    };
    for (const Edition edition : {Edition::VOZU, Edition::OKAZU})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(editionName(edition)) + " " + c.percent + " " + c.name);
            StationShell s(edition);
            set_hotel_call_percent(1, 120);
            set_hotel_call_percent_type(1, paddedRateText("OLD", 7));
            auto* screen = s.openScreen<TF12_305>(12305);
            ASSERT_NE(screen, nullptr);
            editCell(gridOf(screen), 1, 1, c.percent);
            editCell(gridOf(screen), 2, 1, c.name);
            const Bytes before = imageBytes();
            EXPECT_EQ(updateMessages(s, screen), updateLog(screen, c.errors));
            expectOnlyChanges(before, [&] {
                if (c.stored >= 0) set_hotel_call_percent(1, uint16_t(c.stored));
                if (c.errors.filter("Name").isEmpty())
                    set_hotel_call_percent_type(
                        1, paddedRateText(c.name == std::string("(null)") ? "" : c.name, 7));
            });
            clickOn(screen->refreshButton());
            EXPECT_EQ(gridOf(screen)->cell(1, 1),
                      c.stored == 0xFFFF ? QString()
                                         : QString::number(c.stored >= 0 ? c.stored : 120));
        }
}

// The text "(null)" typed stands for the empty name, so a name stored as "(null)" is one no text
// stores: shown as stored, it is refused on every Update until replaced, and "(null)" typed over
// it, though the text is the same, clears it as it clears any other name.
TEST(CallChargeRate, ANameStoredAsNullIsRefusedUntilReplaced) {
    struct Case {
        const char* what;
        int code;
        int row;
        const char* error;
        void (*store)(int, const std::string&);
        size_t length;
    };
    const Case cases[] = {
        {"call charge rate", 12305, 1, "Bin 1 : Charge Rate Name Error",
         [](int rate, const std::string& name) { set_hotel_call_percent_type(rate, name); }, 7},
        {"bar item", 12306, 7, "Bin 7 : Name of Bar Item Error",
         [](int item, const std::string& name) { set_hotel_bar_terminal(item, name); }, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationShell s;
        for (int item = 0; item < 100; ++item)
            set_hotel_bar_tax_idx(item, 1);
        c.store(c.row, paddedRateText("(null)", c.length));
        auto* screen = s.openScreen<ProgrammingScreen>(c.code);
        ASSERT_NE(screen, nullptr);
        StringGrid* grid = gridOf(screen);
        const int nameCol = c.code == 12305 ? 2 : 1;
        EXPECT_EQ(grid->cell(nameCol, c.row), "(null)");
        const Bytes before = imageBytes();
        for (int update = 0; update < 2; ++update)
            EXPECT_EQ(updateMessages(s, screen), updateLog(screen, {c.error}));
        expectOnlyChanges(before, [] {});
        editCell(grid, nameCol, c.row, "(null)");
        EXPECT_EQ(updateMessages(s, screen), updateLog(screen, {}));
        expectOnlyChanges(before, [&c] { c.store(c.row, paddedRateText("", c.length)); });
        clickOn(screen->refreshButton());
        EXPECT_EQ(grid->cell(nameCol, c.row), "");
    }
}

TEST(CallChargeRate, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 12305}); }

TEST(BarProductNames, NamesAndTaxBinsAreStoredOrRefused) {
    struct Case {
        const char* name;
        const char* tax;
        std::function<void()> stored;
        QStringList errors;
    };
    const std::vector<Case> cases = {
        {"TWELVE CHARS",
         "4",
         [] {
             set_hotel_bar_terminal(7, paddedRateText("TWELVE CHARS", 21));
             set_hotel_bar_tax_idx(7, 4);
         },
         {}},
        {"THIRTEEN CHRS",
         "0",
         [] { set_hotel_bar_tax_idx(7, 0); },
         {"Bin 7 : Name of Bar Item Error"}},
        {"(null)",
         "",
         [] { set_hotel_bar_terminal(7, paddedRateText("", 21)); },
         {"Bin 7 : Bin no. of Tax Error"}},
        {"COLA",
         "5",
         [] { set_hotel_bar_terminal(7, paddedRateText("COLA", 21)); },
         {"Bin 7 : Bin no. of Tax Error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.tax);
        StationShell s;
        for (int item = 0; item < 100; ++item)
            set_hotel_bar_tax_idx(item, 1);
        set_hotel_bar_terminal(7, paddedRateText("WATER", 21));
        auto* screen = s.openScreen<TF12_306>(12306);
        ASSERT_NE(screen, nullptr);
        editCell(gridOf(screen), 1, 7, c.name);
        gridOf(screen)->setCell(2, 7, c.tax);
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen), updateLog(screen, c.errors));
        expectOnlyChanges(before, c.stored);
    }
}

// The list opens on a tax cell only, on the bin the cell's number names ("03" too); a stored 7
// has no item. Leaving the list without a choice writes nothing: Update refuses the 7 and takes
// "03" as bin 3.
TEST(BarProductNames, TaxListWritesOnlyItsChoice) {
    StationShell s;
    for (int item = 0; item < 100; ++item)
        set_hotel_bar_tax_idx(item, 2);
    set_hotel_bar_tax_idx(4, 7);
    auto* screen = s.openScreen<TF12_306>(12306);
    StringGrid* grid = gridOf(screen);
    auto* list = screen->component<ComboBox>("ComboBox_BinNoTax");
    selectCell(grid, 1, 3);
    EXPECT_FALSE(list->isVisible());
    selectCell(grid, 2, 3);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->itemIndex(), 2);
    EXPECT_EQ(grid->mapFromGlobal(list->mapToGlobal(QPoint(0, 0))).y(),
              grid->cellRect(2, 3).y() + 3);
    chooseComboItem(list, 3);
    EXPECT_EQ(grid->cell(2, 3), "3");

    EXPECT_EQ(grid->cell(2, 4), "7");
    selectCell(grid, 2, 4);
    EXPECT_EQ(list->itemIndex(), -1);
    selectCell(grid, 1, 5);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(grid->cell(2, 4), "7");

    grid->setCell(2, 6, "03");
    selectCell(grid, 2, 6);
    EXPECT_EQ(list->itemIndex(), 3);
    selectCell(grid, 1, 7);
    EXPECT_EQ(grid->cell(2, 6), "03");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), updateLog(screen, {"Bin 4 : Bin no. of Tax Error"}));
    expectOnlyChanges(before, [] {
        set_hotel_bar_tax_idx(3, 3);
        set_hotel_bar_tax_idx(6, 3);
    });
}

TEST(BarProductNames, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 12306}); }

// Tax bins: both parts must be accepted, "5" and "05" both hundredths.
TEST(TaxRatePartTime, TaxRatesAreStoredOrKept) {
    struct Case {
        const char* whole;
        const char* hundredths;
        int stored; // -1: kept
        int errors;
    };
    const Case cases[] = {
        {"99", "99", 9999, 0}, {"12", "5", 1205, 0}, {"12", "05", 1205, 0},
        {"", "10", -1, 1},     {"x", "y", -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.whole) + "." + c.hundredths);
        StationShell s;
        for (int bin = 0; bin < 5; ++bin)
            set_hotel_tax_rate(bin, uint16_t(100 * bin + 1));
        set_hotel_part_time_percent(0, 10);
        auto* screen = s.openScreen<TF12_307>(12307);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->component<Edit>("Edit_Tax5")->text(), "2");
        EXPECT_EQ(screen->component<Edit>("Edit_Tax6")->text(), "01");
        typeInto(screen->component<Edit>("Edit_Tax1"), "3");
        typeInto(screen->component<Edit>("Edit_Tax5"), c.whole);
        typeInto(screen->component<Edit>("Edit_Tax6"), c.hundredths);
        const Bytes before = imageBytes();
        QStringList errors;
        for (int i = 0; i < c.errors; ++i)
            errors << "Bin 2 : Tax Rate Error";
        EXPECT_EQ(updateMessages(s, screen), updateLog(screen, errors));
        expectOnlyChanges(before, [&] {
            set_hotel_tax_rate(0, 301);
            if (c.stored >= 0) set_hotel_tax_rate(2, uint16_t(c.stored));
        });
    }
}

// The bin shown: its hour range from the two lists ("N/A" or no choice), its percentage; a
// refused percentage leaves the rest written.
TEST(TaxRatePartTime, PartTimeBinRangeAndPercentage) {
    struct Case {
        const char* what;
        int start; // item to choose; -1: none chosen
        int end;
        const char* percent;
        std::function<void()> stored;
        QStringList errors;
        int storedPercent = 255;
    };
    const std::vector<Case> cases = {
        {"08-17 at 50",
         8,
         17,
         "50",
         [] {
             set_hotel_part_time(0, 8, 17);
             set_hotel_part_time_percent(0, 50);
         },
         {}},
        {"start after end",
         20,
         3,
         "100",
         [] {
             set_hotel_part_time(0, 20, 3);
             set_hotel_part_time_percent(0, 100);
         },
         {}},
        // The chosen hour would be dropped beside "N/A".
        {"N/A with 05", 24, 5, "", [] {}, {"Part Time Range Error"}},
        {"00-24 at 101",
         0,
         24,
         "101",
         [] { set_hotel_part_time(0, 0, 24); },
         {": Bin no. of Tax "}},
        {"an hour beside no choice",
         -1,
         5,
         "7",
         [] { set_hotel_part_time_percent(0, 7); },
         {"Part Time Range Error"}},
        // Only an unset percentage stays unset with an empty box, and one out of range, refused
        // until replaced, is unset by emptying it.
        {"set percentage emptied",
         8,
         17,
         "",
         [] { set_hotel_part_time(0, 8, 17); },
         {": Bin no. of Tax "},
         40},
        {"percentage out of range emptied",
         8,
         17,
         "",
         [] {
             set_hotel_part_time(0, 8, 17);
             set_hotel_part_time_percent(0, 255);
         },
         {},
         150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationShell s;
        set_hotel_part_time(0, 255, 255);
        // As stored, the setter's range aside.
        write(hotelPartTimePercent, 0, uint32_t(c.storedPercent), 0);
        auto* screen = s.openScreen<TF12_307>(12307);
        auto* start = screen->component<ComboBox>("ComboBox_Start_Time");
        auto* end = screen->component<ComboBox>("ComboBox_End_Time");
        auto* percent = screen->component<Edit>("Edit_Bin");
        EXPECT_EQ(start->text(), "N/A");
        EXPECT_EQ(end->text(), "N/A");
        EXPECT_EQ(percent->text(), c.storedPercent == 255 ? "" : QString::number(c.storedPercent));
        if (c.start >= 0)
            chooseComboItem(start, c.start);
        else
            start->setItemIndex(-1);
        chooseComboItem(end, c.end);
        typeInto(percent, c.percent);
        // Every tax rate is stored as it was.
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen), updateLog(screen, c.errors));
        expectOnlyChanges(before, c.stored);
    }
}

// "N/A" in either list unsets the bin, also beside a list left blank by a stored hour that has no
// item, and both lists then show "N/A"; beside an hour the user chose, which would be dropped, it
// is refused and the bin kept. A blank list is refused, touched or not, and the bin kept, until an
// hour is chosen there.
TEST(TaxRatePartTime, NotSetUnsetsTheBinBesideABlankList) {
    struct Case {
        const char* what;
        int from, to;             // stored
        int start, end;           // item chosen; -1: left as shown
        int storedFrom, storedTo; // after Update
        QStringList errors;
        const char* shownStart = nullptr; // after Update; none: not looked at
        const char* shownEnd = nullptr;
    };
    const Case cases[] = {
        {"N/A beside a blank end", 5, 30, 24, -1, 255, 255, {}},
        {"N/A beside a blank start", 40, 6, -1, 25, 255, 255, {}},
        {"an hour beside a blank end", 5, 30, 7, -1, 5, 30, {"Part Time Range Error"}},
        {"an hour beside a blank start", 40, 6, -1, 8, 40, 6, {"Part Time Range Error"}},
        {"untouched, one list blank", 5, 30, -1, -1, 5, 30, {"Part Time Range Error"}},
        {"untouched, both lists blank",
         40,
         30,
         -1,
         -1,
         40,
         30,
         {"Part Time Range Error", "Part Time Range Error"}},
        {"a blank list given an hour", 40, 30, -1, 8, 40, 30, {"Part Time Range Error"}},
        // An hour chosen in the blank list beside a stored hour clears the refusal.
        {"an hour in a blank end", 5, 30, -1, 20, 5, 20, {}, "05", "20"},
        {"an hour in a blank start", 40, 6, 3, -1, 3, 6, {}, "03", "06"},
        {"N/A beside the stored end", 5, 6, 24, -1, 255, 255, {}, "N/A", "N/A"},
        {"N/A beside the stored start", 5, 6, -1, 25, 255, 255, {}, "N/A", "N/A"},
        {"N/A beside a chosen end", 5, 6, 24, 9, 5, 6, {"Part Time Range Error"}, "N/A", "09"},
        {"N/A beside a chosen start", 5, 6, 3, 25, 5, 6, {"Part Time Range Error"}, "03", "N/A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationShell s;
        set_hotel_part_time_percent(0, 10);
        write(hotelPartTimeFrom, 0, uint32_t(c.from));
        write(hotelPartTimeTo, 0, uint32_t(c.to));
        auto* screen = s.openScreen<TF12_307>(12307);
        auto* start = screen->component<ComboBox>("ComboBox_Start_Time");
        auto* end = screen->component<ComboBox>("ComboBox_End_Time");
        EXPECT_EQ(start->itemIndex(), c.from <= 23 ? c.from : -1);
        EXPECT_EQ(end->itemIndex(), c.to <= 24 ? c.to : -1);
        if (c.start >= 0) chooseComboItem(start, c.start);
        if (c.end >= 0) chooseComboItem(end, c.end);
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen), updateLog(screen, c.errors));
        expectOnlyChanges(before, [&] {
            write(hotelPartTimeFrom, 0, uint32_t(c.storedFrom));
            write(hotelPartTimeTo, 0, uint32_t(c.storedTo));
        });
        if (c.shownStart) {
            EXPECT_EQ(start->text(), c.shownStart);
            EXPECT_EQ(end->text(), c.shownEnd);
        }
    }
}

// A stored name longer than its field takes is refused on every Update, though untouched, and
// kept.
TEST(HotelRates, AStoredNameTooLongIsRefusedUntouched) {
    struct Case {
        int code;
        std::function<void()> store;
        const char* error;
    };
    const Case cases[] = {
        {12304, [] { set_hotel_room_rate_name(3, "SEVENCH"); }, "IDX3:Room Type Name Error"},
        {12305, [] { set_hotel_call_percent_type(1, "SEVENCH"); },
         "Bin 1 : Charge Rate Name Error"},
        {12306, [] { set_hotel_bar_terminal(7, paddedRateText("THIRTEEN CHRS", 21)); },
         "Bin 7 : Name of Bar Item Error"},
        {12306, [] { set_hotel_bar_terminal(7, std::string(21, 'N')); },
         "Bin 7 : Name of Bar Item Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        StationShell s;
        for (int item = 0; item < 100; ++item)
            set_hotel_bar_tax_idx(item, 1);
        c.store();
        auto* screen = s.openScreen<ProgrammingScreen>(c.code);
        ASSERT_NE(screen, nullptr);
        const Bytes before = imageBytes();
        for (int update = 0; update < 2; ++update)
            EXPECT_EQ(updateMessages(s, screen), updateLog(screen, {c.error}));
        expectOnlyChanges(before, [] {});
    }
}

// The up-down wraps both ways and shows each bin as stored, dropping edits of the one before.
TEST(TaxRatePartTime, UpDownWrapsAndShowsEachBin) {
    StationShell s;
    set_hotel_part_time(31, 9, 18);
    set_hotel_part_time_percent(31, 40);
    set_hotel_part_time(0, 1, 2);
    auto* screen = s.openScreen<TF12_307>(12307);
    auto* index = screen->component<Edit>("Edit_Board_Index");
    auto* upDown = screen->component<UpDown>("UpDown1");
    typeInto(screen->component<Edit>("Edit_Bin"), "99");
    s.shell.main->InfoMemo->clearLines();
    upDown->step(UpDown::Down);
    EXPECT_EQ(index->text(), "31");
    EXPECT_EQ(screen->component<ComboBox>("ComboBox_Start_Time")->text(), "09");
    EXPECT_EQ(screen->component<ComboBox>("ComboBox_End_Time")->text(), "18");
    EXPECT_EQ(screen->component<Edit>("Edit_Bin")->text(), "40");
    EXPECT_EQ(s.lastLog(1), QStringList{"[Message] " + screen->caption() + " (PGM308) Query OK"});
    upDown->step(UpDown::Up);
    EXPECT_EQ(index->text(), "0");
    EXPECT_EQ(screen->component<ComboBox>("ComboBox_End_Time")->text(), "02");
    // Refresh keeps the bin.
    upDown->step(UpDown::Down);
    clickOn(screen->refreshButton());
    EXPECT_EQ(index->text(), "31");
}

TEST(TaxRatePartTime, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 12307}); }
