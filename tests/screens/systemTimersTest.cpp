// The System Timers screen through its real form: every edition's rows with their ranges, each
// row's bounds, the typed texts it refuses, stored values it does not show and the getters'
// defaults it writes back.
#include "screens/system/U04_16.h"

#include "dbimage/dbImage.h"
#include "dbimage/systemRecord.h"
#include "dbimage/systemTimerTable.h"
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

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

const QString kSystemTimersPrefix = QStringLiteral("[Message] System Timers  (PGM180-182) ");
constexpr int kValueCol = 3;

// One row as the screen must show and check it, with its field in the VOZU system record.
struct TimerRow {
    const char* name;
    const char* range;
    int min;
    int max;
    int digits;
    int shownMin;
    int shownMax;
    size_t offset; // in the VOZU and RIZO system record; 0: the edition lacks the field
    bool word;     // a big-endian 16-bit field
};

// clang-format off
const std::vector<TimerRow> kVozuRows = {
    {"Attendant Recall Timer",        "0-60(*1min)",     0,  60,  2, 0,  60,  289, false},
    {"Call Park Recall Timer",        "0-600(*1sec)",    0,  600, 3, 0,  600, 290, true},
    {"Camp-on Recall Timer",          "0-200(*1sec)",    0,  200, 3, 0,  200, 292, true},
    {"Exclusive Hold Recall Timer",   "0-300(*1sec)",    0,  300, 3, 0,  300, 294, true},
    {"I-Hold Recall Timer",           "0-300(*1sec)",    0,  300, 3, 0,  300, 296, true},
    {"System Hold Recall Timer",      "0-300(*1sec)",    0,  300, 3, 0,  300, 298, true},
    {"Transfer Recall Timer",         "0-300(*1sec)",    0,  300, 3, 0,  300, 300, true},
    {"ACNR Delay Timer",              "0-300(*1sec)",    0,  300, 3, 0,  300, 302, true},
    {"ACNR No Answer Timer",          "10-50(*1sec)",    10, 50,  2, 10, 50,  304, false},
    {"ACNR Pause Timer",              "5-300(*1sec)",    5,  300, 3, 0,  300, 305, true},
    {"ACNR Retry Counter",            "1-30",            1,  30,  2, 1,  30,  307, false},
    {"ACNR No Tone Retry Counter",    "1-9",             1,  9,   1, 1,  9,   308, false},
    {"ACNR Tone Detect Timer",        "1-300(*1sec)",    1,  300, 3, 1,  300, 309, true},
    {"Automatic CO Release Timer",    "20-300(*1sec)",   20, 300, 3, 0,  300, 311, true},
    {"CCR Inter Digit Timer",         "0-255(*100msec)", 0,  255, 3, 0,  255, 315, false},
    {"CO Call Drop Warning Timer",    "0-99(*1sec)",     0,  99,  2, 0,  99,  316, false},
    {"Reserved",                      "0-0(*-)",         0,  0,   2, 0,  99,  317, false},
    {"CO Dial Delay Timer",           "0-99(*100msec)",  0,  99,  2, 0,  99,  318, false},
    {"CO Release Guard Timer",        "1-150(*100msec)", 1,  150, 3, 1,  150, 319, false},
    {"CO Ring Off Timer",             "10-150(*100msec)", 10, 150, 3, 1, 150, 320, false},
    {"CO Ring ON Timer",              "1-9(*100msec)",   1,  9,   1, 1,  9,   321, false},
    {"Warning Tone Timer",            "60-900(*1sec)",   60, 900, 3, 60, 900, 322, true},
    {"Call Forward No Answer Timer",  "0-255(*1sec)",    0,  255, 3, 0,  255, 324, false},
    {"DID/DISA No Answer Timer",      "0-99(*1sec)",     0,  99,  2, 0,  99,  325, false},
    {"DAWX User Record Timer",        "10-255(*1sec)",   10, 255, 3, 0,  255, 326, false},
    {"DAWX Valid User Message Timer", "0-9(*1sec)",      0,  9,   1, 0,  9,   327, false},
    {"Door Open Timer",               "5-99(*100msec)",  5,  99,  2, 0,  99,  328, false},
    {"ICM Box Timer",                 "0-60(*1sec)",     0,  60,  2, 0,  60,  329, false},
    {"ICM Dial Tone Timer",           "1-20(*1sec)",     1,  20,  2, 1,  20,  330, false},
    {"Inter Digit Timer",             "1-20(*1sec)",     1,  20,  2, 1,  20,  331, false},
    {"MSG Wait Reminder Tone Timer",  "0-60(*1min)",     0,  60,  2, 0,  60,  332, false},
    {"Paging Timeout Timer",          "0-255(*1sec)",    0,  255, 3, 0,  255, 333, false},
    {"Pause Timer",                   "1-9(*1sec)",      1,  9,   1, 1,  9,   334, false},
    {"Preset Call Forward Timer",     "0-99(*1sec)",     0,  99,  2, 0,  99,  335, false},
    {"SLT DTMF Release Timer",        "0-20(*1sec)",     0,  20,  2, 0,  20,  433, false},
    {"SLT Hook Switch Bounce Timer",  "1-25(*100msec)",  1,  25,  2, 1,  25,  341, false},
    {"SLT Maximum Hook Flash Timer",  "1-25(*100msec)",  1,  25,  2, 1,  25,  342, false},
    {"SLT Minimum Hook Flash Timer",  "0-250(*10msec)",  0,  250, 3, 0,  250, 343, false},
    {"SLT Ring Phase Timer",          "2-5(*1sec)",      2,  5,   1, 2,  5,   344, false},
    {"Station Auto Release Timer",    "20-300(*1sec)",   20, 300, 3, 0,  300, 345, true},
    {"Unsupervised Conference Timer", "0-99(*1min)",     0,  99,  2, 0,  99,  347, false},
    {"Wake-Up Fail Ring Timer",       "0-99(*1sec)",     0,  99,  2, 0,  99,  348, false},
    {"Warm Line Timer",               "1-20(*1sec)",     1,  20,  2, 1,  20,  349, false},
    {"Wink Timer",                    "10-200(*10msec)", 10, 200, 3, 10, 200, 350, false},
    {"Enblock Inter Digit Timer",     "1-20(*1sec)",     1,  20,  2, 1,  20,  351, false},
    {"CCR Time Out Timer",            "0-300(*1sec)",    0,  300, 3, 0,  300, 352, true},
    {"DID Inter Digit Timer",         "1-20(*1sec)",     1,  20,  2, 0,  20,  417, false},
    {"3Soft Auto Release Timer",      "1-30(*1sec)",     1,  30,  2, 1,  30,  434, false},
    {"VM Pause Timer",                "1-90(*100msec)",  1,  90,  2, 1,  90,  435, false},
    {"Transit Connect Timer",         "1-30(*1sec)",     1,  30,  2, 1,  30,  438, false},
    {"DAWX MSG REWIND",               "1-99(*1sec)",     1,  99,  2, 1,  99,  441, false},
    {"LCO Connect Timer",             "0-20(*1sec)",     0,  20,  2, 0,  20,  492, false},
    {"LCO CPT Detect Timer",          "0-20(*1sec)",     0,  20,  2, 0,  20,  493, false},
    {"FWD To DAWX Timer",             "1-60(*1sec)",     1,  60,  2, 1,  60,  505, false},
};
// clang-format on

// The KAZU editions' FAX timers, at their offsets in the KAZU system record; the call timer is
// shown in whole minutes of its stored seconds.
// clang-format off
const TimerRow kFaxToneRow = {"FAX Tone Detect Timer", "1-10(*1sec)", 1, 10, 2, 1, 10, 268, true};
const TimerRow kFaxCallRow = {"FAX CO Call Timer",     "1-5(*1min)",  1, 5,  1, 0, 5,  270, true};
// clang-format on

// The rows of an edition: the KAZU editions count the maximum hook flash in 10 ms and add the
// FAX timers after "DID Inter Digit Timer"; the older KAZU edition has its call restrict timer in
// the reserved row, no LCO timer fields and no FWD To DAWX row.
std::vector<TimerRow> rowsOf(Edition edition) {
    std::vector<TimerRow> rows = kVozuRows;
    if (edition == Edition::Office || edition == Edition::OKAZU) {
        rows[36] = {
            "SLT Maximum Hook Flash Timer", "1-250(*10msec)", 1, 250, 3, 1, 250, 342, false};
        rows.insert(rows.begin() + 47, {kFaxToneRow, kFaxCallRow});
    }
    if (edition == Edition::OKAZU) {
        rows[16] = {"Call Restrict Timer", "0-0(*1min)", 0, 0, 2, 0, 99, 317, false};
        rows[53].offset = rows[54].offset = 0;
        rows.pop_back();
    }
    return rows;
}

const Edition kTimerEditions[] = {Edition::VOZU, Edition::RIZO, Edition::MUZO, Edition::Office,
                                  Edition::OKAZU};

// The system record of the editions whose offsets the table gives: VOZU and RIZO share them.
size_t goldenBase(Edition edition) {
    return edition == Edition::VOZU ? 0x720B0 : edition == Edition::RIZO ? 0x270B0 : 0;
}

// A value at an offset of an image as the accessors see it, a word big-endian.
void place(uint8_t* image, size_t offset, bool word, int value) {
    if (word) {
        image[offset] = uint8_t(value >> 8);
        image[offset + 1] = uint8_t(value);
    } else {
        image[offset] = uint8_t(value);
    }
}

// Puts a stored value into a row's field of the loaded VOZU image.
void store(const TimerRow& row, int value) {
    place(dbImage().data.get(), goldenBase(Edition::VOZU) + row.offset, row.word, value);
}

const TimerRow& vozuRow(const char* name) {
    for (const TimerRow& row : kVozuRows)
        if (QLatin1String(row.name) == QLatin1String(name)) return row;
    throw std::logic_error(name);
}

// Every timer of the edition at its lowest accepted value, so that a row a test empties keeps a
// value Update accepts.
void storeAcceptedTimers() {
    for (const SystemTimer& timer : SystemTimerTable())
        if (isPresent(*timer.field)) timer.set(timer.min);
}

TF04_16* openTimers(StationShell& s) { return s.openScreen<TF04_16>(416); }
StringGrid* timerGrid(TF04_16* screen) { return screen->component<StringGrid>("StringGrid_Timer"); }

QStringList timerMessages(const StationShell& s) {
    QStringList lines = s.shell.logLines();
    lines.removeAll(" ");
    return lines;
}

} // namespace

TEST(SystemTimers, EachEditionListsItsTimersWithTheirRanges) {
    for (const Edition edition : kTimerEditions) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        TF04_16* screen = openTimers(s);
        ASSERT_NE(screen, nullptr);
        StringGrid* grid = timerGrid(screen);
        const std::vector<TimerRow> rows = rowsOf(edition);
        ASSERT_EQ(grid->rowCount(), int(rows.size()) + 1);
        EXPECT_EQ(grid->fixedCols(), 2);
        EXPECT_EQ(
            QStringList({grid->cell(0, 0), grid->cell(1, 0), grid->cell(2, 0), grid->cell(3, 0)}),
            QStringList({"NO", "Timer", "Range", "Value"}));
        for (size_t i = 0; i < rows.size(); ++i) {
            const int r = int(i) + 1;
            EXPECT_EQ(grid->cell(0, r), QString::number(r));
            EXPECT_EQ(grid->cell(1, r), rows[i].name);
            EXPECT_EQ(grid->cell(2, r), rows[i].range);
        }
    }
    StationShell s;
    TF04_16* screen = openTimers(s);
    const int widths[] = {20, 217, 93, 64};
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(timerGrid(screen)->colWidth(col), widths[col]);
    // The range column is light green below its title.
    CellStyle range{Qt::white, Qt::black}, value{Qt::white, Qt::black};
    screen->StringGrid_TimerDrawCell(2, 5, range);
    screen->StringGrid_TimerDrawCell(3, 5, value);
    EXPECT_EQ(range.background, colorFromWin(12639668));
    EXPECT_EQ(value.background, QColor(Qt::white));
}

// Every row takes its minimum and maximum and refuses one beyond either with its own error;
// in the VOZU and RIZO editions the values land at the fields' places, words big-endian.
TEST(SystemTimers, EachRowTakesItsBoundsAndRefusesOneBeyond) {
    for (const Edition edition : kTimerEditions) {
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        TF04_16* screen = openTimers(s);
        StringGrid* grid = timerGrid(screen);
        const std::vector<TimerRow> rows = rowsOf(edition);
        const auto typeAll = [&](const std::function<int(const TimerRow&)>& valueOf) {
            for (size_t i = 0; i < rows.size(); ++i)
                if (rows[i].offset)
                    grid->setCell(kValueCol, int(i) + 1, QString::number(valueOf(rows[i])));
        };
        for (const bool atMax : {false, true}) {
            SCOPED_TRACE(atMax ? "max" : "min");
            const auto bound = [&](const TimerRow& row) { return atMax ? row.max : row.min; };
            typeAll(bound);
            const Bytes before = imageBytes();
            screen->UpdateBtnClick();
            EXPECT_EQ(s.lastLog(1), QStringList{kSystemTimersPrefix + "Update OK"});
            if (const size_t base = goldenBase(edition)) {
                Bytes expected = before;
                for (const TimerRow& row : rows)
                    place(expected.data(), base + row.offset, row.word, bound(row));
                EXPECT_EQ(firstDifference(imageBytes(), expected), "");
            }
            screen->RefreshBtnClick();
            for (size_t i = 0; i < rows.size(); ++i)
                EXPECT_EQ(grid->cell(kValueCol, int(i) + 1),
                          rows[i].offset ? QString::number(bound(rows[i])) : QString())
                    << rows[i].name;
        }
        for (const int beyond : {-1, 1}) {
            SCOPED_TRACE(beyond);
            typeAll([&](const TimerRow& row) { return beyond < 0 ? row.min - 1 : row.max + 1; });
            const Bytes before = imageBytes();
            s.shell.main->InfoMemo->clearLines();
            screen->UpdateBtnClick();
            QStringList expected;
            for (const TimerRow& row : rows)
                if (row.offset) expected << kSystemTimersPrefix + row.name + " Error";
            expected << kSystemTimersPrefix + "Update Fail";
            EXPECT_EQ(timerMessages(s), expected);
            EXPECT_EQ(firstDifference(imageBytes(), before), "");
        }
    }
}

// A stored value outside a row's shown range leaves its cell empty and keeps its bytes, also where
// the switch reads such a value as a default; the rows shown whatever they hold show the blank
// image's 0, which only "DAWX User Record Timer" refuses.
TEST(SystemTimers, ValuesOutsideTheShownRangeShowEmptyAndAreKept) {
    StationShell s;
    std::vector<bool> hidden;
    for (const TimerRow& row : kVozuRows) {
        const int top = row.word ? 0xFFFF : 0xFF;
        const bool outside = row.shownMin > 0 || row.shownMax < top;
        hidden.push_back(outside);
        if (outside) store(row, row.shownMin > 0 ? row.shownMin - 1 : row.shownMax + 1);
    }
    TF04_16* screen = openTimers(s);
    StringGrid* grid = timerGrid(screen);
    for (size_t i = 0; i < kVozuRows.size(); ++i)
        if (hidden[i]) {
            EXPECT_EQ(grid->cell(kValueCol, int(i) + 1), "") << kVozuRows[i].name;
        }
    EXPECT_EQ(grid->cell(kValueCol, 25), "0"); // DAWX User Record Timer
    const Bytes before = imageBytes();
    s.shell.main->InfoMemo->clearLines();
    clickOn(screen->updateButton());
    EXPECT_EQ(timerMessages(s), QStringList({kSystemTimersPrefix + "DAWX User Record Timer Error",
                                             kSystemTimersPrefix + "Update Fail"}));
    EXPECT_EQ(firstDifference(imageBytes(), before), "");
}

// What a stored value shows and what an untouched Update leaves of it: a value the switch reads
// as a default shows empty and is kept, never replaced by that default; a value shown but outside
// the accepted range is refused until corrected.
TEST(SystemTimers, StoredValuesAreShownAsStored) {
    struct Case {
        const char* row;
        int stored;
        const char* shown;
        int after;
        bool refused;
    };
    const Case cases[] = {
        {"SLT DTMF Release Timer", 21, "", 21, false},
        {"LCO Connect Timer", 25, "", 25, false},
        {"LCO CPT Detect Timer", 200, "", 200, false},
        {"3Soft Auto Release Timer", 0, "", 0, false},
        {"3Soft Auto Release Timer", 31, "", 31, false},
        {"FWD To DAWX Timer", 61, "", 61, false},
        {"ACNR Pause Timer", 3, "3", 3, true},
        {"Automatic CO Release Timer", 19, "19", 19, true},
        {"Reserved", 5, "5", 5, true},
        {"DID Inter Digit Timer", 0, "0", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.stored));
        StationShell s;
        storeAcceptedTimers();
        const TimerRow& row = vozuRow(c.row);
        store(row, c.stored);
        TF04_16* screen = openTimers(s);
        const int r = int(&row - kVozuRows.data()) + 1;
        EXPECT_EQ(timerGrid(screen)->cell(kValueCol, r), c.shown);
        for (int other = 1; other < timerGrid(screen)->rowCount(); ++other)
            if (other != r) timerGrid(screen)->setCell(kValueCol, other, "");
        const Bytes before = imageBytes();
        s.shell.main->InfoMemo->clearLines();
        screen->UpdateBtnClick();
        EXPECT_EQ(timerMessages(s), c.refused ? QStringList({kSystemTimersPrefix + c.row + " Error",
                                                             kSystemTimersPrefix + "Update Fail"})
                                              : QStringList{kSystemTimersPrefix + "Update OK"});
        Bytes expected = before;
        place(expected.data(), goldenBase(Edition::VOZU) + row.offset, row.word, c.after);
        EXPECT_EQ(firstDifference(imageBytes(), expected), "");
    }
}

// Typed into a cell as the user does: digits only, no more than the row's digits; an emptied cell
// keeps its timer, and a kept value outside the accepted range is refused all the same.
TEST(SystemTimers, ValuesAreDigitsNoLongerThanTheRowsDigits) {
    struct Case {
        const char* row;
        const char* typed;
        int stored; // -1: refused, the stored 7 kept
    };
    const Case cases[] = {
        {"Call Forward No Answer Timer", "007", 7},
        {"Call Forward No Answer Timer", "0007", -1},
        {"Call Forward No Answer Timer", "-1", -1},
        {"Call Forward No Answer Timer", "+5", -1},
        {"Call Forward No Answer Timer", " 5", -1},
        {"Call Forward No Answer Timer", "5 ", -1},
        {"Call Forward No Answer Timer", "1a", -1},
        {"Call Forward No Answer Timer", "", 7},
        {"Reserved", "0", 0},
        {"Reserved", "00", 0},
        {"Reserved", "1", -1},
        {"Reserved", "000", -1},
        // Emptied, the cell keeps the stored 7, which the row still refuses.
        {"Reserved", "", -1},
        {"CO Ring ON Timer", "09", -1},
        {"CO Ring ON Timer", "9", 9},
        {"SLT DTMF Release Timer", "20", 20},
        {"SLT DTMF Release Timer", "21", -1},
        {"LCO Connect Timer", "20", 20},
        {"LCO Connect Timer", "21", -1},
        {"Call Park Recall Timer", "600", 600},
        {"Call Park Recall Timer", "601", -1},
        {"Call Park Recall Timer", "", 7},
        {"Automatic CO Release Timer", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " \"" + c.typed + "\"");
        StationShell s;
        storeAcceptedTimers();
        const TimerRow& row = vozuRow(c.row);
        store(row, 7);
        TF04_16* screen = openTimers(s);
        const int r = int(&row - kVozuRows.data()) + 1;
        for (int other = 1; other < timerGrid(screen)->rowCount(); ++other)
            timerGrid(screen)->setCell(kValueCol, other, "");
        editCell(timerGrid(screen), kValueCol, r, c.typed);
        EXPECT_EQ(timerGrid(screen)->cell(kValueCol, r), c.typed);
        const Bytes before = imageBytes();
        s.shell.main->InfoMemo->clearLines();
        clickOn(screen->updateButton());
        EXPECT_EQ(timerMessages(s), c.stored < 0
                                        ? QStringList({kSystemTimersPrefix + c.row + " Error",
                                                       kSystemTimersPrefix + "Update Fail"})
                                        : QStringList{kSystemTimersPrefix + "Update OK"});
        Bytes expected = before;
        place(expected.data(), goldenBase(Edition::VOZU) + row.offset, row.word,
              c.stored < 0 ? 7 : c.stored);
        EXPECT_EQ(firstDifference(imageBytes(), expected), "");
        // After "Update OK" the cell shows the timer stored ("007" typed shows 7); a refused one
        // what was typed, and an emptied cell the timer it kept.
        EXPECT_EQ(timerGrid(screen)->cell(kValueCol, r), c.stored >= 0 ? QString::number(c.stored)
                                                         : *c.typed    ? c.typed
                                                                       : "7");
    }
}

// Only the value column takes the current cell, and choosing a value turns editing on; the older
// KAZU edition's LCO timers, which it does not keep, take none and stay empty.
TEST(SystemTimers, OnlyTheValuesOfKeptTimersCanBeChosen) {
    {
        StationShell s;
        StringGrid* grid = timerGrid(openTimers(s));
        EXPECT_FALSE(grid->editing());
        // The current cell starts on the first that is not fixed and stays there.
        selectCell(grid, 1, 4);
        selectCell(grid, 2, 4);
        EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(2, 1));
        EXPECT_FALSE(grid->editing());
        selectCell(grid, kValueCol, 4);
        EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(kValueCol, 4));
        EXPECT_TRUE(grid->editing());
    }
    StationShell s(Edition::OKAZU);
    StringGrid* grid = timerGrid(openTimers(s));
    selectCell(grid, kValueCol, 4);
    for (const int r : {54, 55}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(grid->cell(kValueCol, r), "");
        selectCell(grid, kValueCol, r);
        EXPECT_EQ(grid->row(), 4);
    }
}

// The KAZU editions' FAX timers: the tone timer shown when 1..10 seconds, the call timer in whole
// minutes of 1..300 stored seconds. An untouched call timer keeps its seconds; entered minutes
// are stored as seconds, both words big-endian. Less than a minute shows 0, which is refused,
// emptied too, until minutes are typed.
TEST(SystemTimers, TheKazuFaxTimersShowAndStoreTheirSeconds) {
    struct Case {
        int tone;
        int call; // seconds
        const char* toneShown;
        const char* callShown;
        const char* toneTyped; // nullptr: left as shown
        const char* callTyped;
        int toneAfter;
        int callAfter;
        bool refused; // the call timer is refused
    };
    const Case cases[] = {
        {0, 30, "", "0", nullptr, nullptr, 0, 30, true},
        {0, 30, "", "0", nullptr, "", 0, 30, true},
        {11, 90, "", "1", nullptr, nullptr, 11, 90, false},
        {10, 301, "10", "", nullptr, nullptr, 10, 301, false},
        {1, 300, "1", "5", nullptr, nullptr, 1, 300, false},
        {0, 90, "", "1", "10", "3", 10, 180, false},
        {5, 0, "5", "", "", "1", 5, 60, false},
        {5, 90, "5", "1", "1", "1", 1, 90, false},
    };
    for (const auto& [edition, base] :
         {std::pair{Edition::Office, size_t(0x2B1C)}, std::pair{Edition::OKAZU, size_t(0x2D5C)}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(editionName(edition)) + " " + std::to_string(c.tone) + "/" +
                         std::to_string(c.call));
            StationShell s(edition);
            storeAcceptedTimers();
            place(dbImage().data.get(), base + kFaxToneRow.offset, true, c.tone);
            place(dbImage().data.get(), base + kFaxCallRow.offset, true, c.call);
            TF04_16* screen = openTimers(s);
            StringGrid* grid = timerGrid(screen);
            ASSERT_EQ(grid->cell(1, 48), kFaxToneRow.name);
            ASSERT_EQ(grid->cell(1, 49), kFaxCallRow.name);
            EXPECT_EQ(grid->cell(kValueCol, 48), c.toneShown);
            EXPECT_EQ(grid->cell(kValueCol, 49), c.callShown);
            for (int other = 1; other < grid->rowCount(); ++other)
                if (other != 48 && other != 49) grid->setCell(kValueCol, other, "");
            if (c.toneTyped) editCell(grid, kValueCol, 48, c.toneTyped);
            if (c.callTyped) editCell(grid, kValueCol, 49, c.callTyped);
            const Bytes before = imageBytes();
            s.shell.main->InfoMemo->clearLines();
            clickOn(screen->updateButton());
            EXPECT_EQ(timerMessages(s),
                      c.refused ? QStringList({kSystemTimersPrefix + "FAX CO Call Timer Error",
                                               kSystemTimersPrefix + "Update Fail"})
                                : QStringList{kSystemTimersPrefix + "Update OK"});
            Bytes expected = before;
            place(expected.data(), base + kFaxToneRow.offset, true, c.toneAfter);
            place(expected.data(), base + kFaxCallRow.offset, true, c.callAfter);
            EXPECT_EQ(firstDifference(imageBytes(), expected), "");
        }
    }
}

TEST(SystemTimers, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 416}); }

// A picture for a person to look at (docs/ keeps a copy).
TEST(SystemTimers, RenderOffscreen) {
    StationShell s;
    for (const TimerRow& row : kVozuRows)
        store(row, row.min);
    TF04_16* screen = openTimers(s);
    ASSERT_NE(screen, nullptr);
    selectCell(timerGrid(screen), kValueCol, 3);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-system-timers.png"));
}
