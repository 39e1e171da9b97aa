// The gain screens through their real forms: the receive gain matrix in every edition's shape,
// the other gain table and the two NOVX gain matrices.
#include "screens/net_gain_hotel_ip/U10_01.h"
#include "screens/net_gain_hotel_ip/U10_06.h"
#include "screens/net_gain_hotel_ip/U13_390.h"
#include "screens/net_gain_hotel_ip/U13_391.h"

#include "dbimage/dbFile.h"
#include "dbimage/ipPhone.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/golden.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

const QString kMatrixPrefix = QStringLiteral("[Message] ALL Rx Gain Control  (PGM400-411) ");
const QString kOtherPrefix = QStringLiteral("[Message] Other Gain Table  (PGM412-418/424) ");

// VOZU: the system tables and the receive gain arrays in the matrix's row order, and the
// elements each array has.
constexpr size_t kGainSysTable = 0x730B0;
constexpr size_t kArrays[] = {44030, 44058, 44072, 44086, 44100, 44115,
                              44130, 44145, 44155, 44160, 44172, 44175};
constexpr size_t kArrayLengths[] = {28, 14, 14, 14, 15, 15, 15, 10, 5, 12, 3, 3};
constexpr size_t gainAt(int row, int element) {
    return kGainSysTable + kArrays[row] + size_t(element);
}

// Every element e of every receive gain array holds 20 + e.
void fillGainArrays() {
    bool (*const setters[])(int, uint8_t) = {
        set_tbl_kolx_gain,      set_tbl_panx_gain,     set_tbl_panx12_gain, set_tbl_favx_gain,
        set_tbl_izmx_gain,      set_tbl_izmx8_gain,    set_tbl_sovx_gain,   set_tbl_hebx_gain,
        set_tbl_dtmf_rcvr_gain, set_tbl_ext_page_gain, set_tbl_cpt_gain,    set_tbl_ptrp_gain};
    for (size_t r = 0; r < std::size(setters); ++r)
        for (size_t e = 0; e < kArrayLengths[r]; ++e)
            setters[r](int(e), uint8_t(20 + e));
}

QString rowText(const StringGrid* grid, int row) {
    QStringList cells;
    for (int col = 0; col < grid->colCount(); ++col)
        cells << grid->cell(col, row);
    return cells.join(u' ');
}

StringGrid* gainGrid(ProgrammingScreen* screen, const char* name = "StringGrid_Gain") {
    return screen->component<StringGrid>(QString::fromLatin1(name));
}

} // namespace

// Each row shows "/" exactly where the pair has no gain and its elements left to right as its
// map gives them (element 1 of the first nine arrays nowhere); an untouched Update writes every
// byte back and refuses nothing.
TEST(RxGainMatrix, ShowsEachRowsElementsAndNoGainCells) {
    StationShell s;
    fillGainArrays();
    auto* screen = s.openScreen<TF10_01>(1001);
    ASSERT_NE(screen, nullptr);
    StringGrid* grid = gainGrid(screen);
    EXPECT_EQ(screen->component<Panel>("Panel3")->caption(), "ALL Rx Gain Control (PGM400-411)");
    EXPECT_EQ(grid->rowCount(), 13);
    EXPECT_EQ(grid->colCount(), 15);
    EXPECT_EQ(rowText(grid, 0), "From DKT SLT CTRSL WKT ACO CTRCO DCO DAWX DTMF TONE MUSIC1 "
                                "MUSIC2 MUSIC3 MODEM");
    const char* const rows[] = {
        "KOLX 20 22 23 24 25 26 27 28 29 30 31 32 33 /",
        "PANX 20 22 23 24 25 26 27 28 29 30 31 32 33 /",
        "PANX12 20 22 23 24 25 26 27 28 29 30 31 32 33 /",
        "FAVX 20 22 23 24 25 26 27 28 29 30 31 32 33 /",
        "IZMX 20 22 23 24 25 26 27 28 29 30 31 32 33 34",
        "IZMX8 20 22 23 24 25 26 27 28 29 30 31 32 33 34",
        "SOVX 20 22 23 24 25 26 27 28 29 30 31 32 33 34",
        "DAWX 20 22 23 24 25 26 27 / / / 28 29 / /",
        "DTMF / 20 21 / 22 23 24 / / / / / / /",
        "EXT_PAGE 20 22 23 24 25 26 27 28 / / 29 30 31 /",
        "CPT / / / / 20 21 22 / / / / / / /",
        "MODEM / / / / 20 21 22 / / / / / / /",
    };
    for (int r = 0; r < int(std::size(rows)); ++r)
        EXPECT_EQ(rowText(grid, r + 1), rows[r]);

    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList({kMatrixPrefix + "Update OK"}));
    expectImageChanges(before, {});
}

// A refused cell names its row and column and leaves its element; every other cell still writes
// its own element, also after a cleared one in a row addressed by position, which keeps its
// element and shows it again.
TEST(RxGainMatrix, EachCellWritesItsOwnElement) {
    StationShell s;
    fillGainArrays();
    auto* screen = s.openScreen<TF10_01>(1001);
    StringGrid* grid = gainGrid(screen);
    for (int col = 1; col <= 13; ++col)
        grid->setCell(col, 1, "5"); // every KOLX cell: element 1 is not among them
    grid->setCell(2, 1, "64");
    grid->setCell(5, 8, "");                      // DAWX / ACO cleared
    grid->setCell(6, 8, "40");                    // DAWX / CTRCO: element 6
    grid->setCell(11, 8, "41");                   // DAWX / MUSIC1: element 8
    grid->setCell(2, 9, "-5");                    // DTMF / SLT
    grid->setCell(3, 9, "1a");                    // DTMF / CTRSL
    grid->setCell(5, 9, " 7");                    // DTMF / ACO
    grid->setCell(6, 9, "063");                   // DTMF / CTRCO: element 3
    grid->setCell(7, 11, "99999999999999999999"); // CPT / DCO
    const Bytes before = imageBytes();
    EXPECT_EQ(
        updateMessages(s, screen),
        QStringList({kMatrixPrefix + "KOLX <- SLT Error", kMatrixPrefix + "DTMF <- SLT Error",
                     kMatrixPrefix + "DTMF <- CTRSL Error", kMatrixPrefix + "DTMF <- ACO Error",
                     kMatrixPrefix + "CPT <- DCO Error", kMatrixPrefix + "Update Fail"}));
    std::vector<ImageChange> changes;
    for (const int e : {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        changes.push_back({gainAt(0, e), {5}});
    changes.push_back({gainAt(7, 6), {40}});
    changes.push_back({gainAt(7, 8), {41}});
    changes.push_back({gainAt(8, 3), {63}});
    expectImageChanges(before, changes);
    EXPECT_EQ(grid->cell(5, 8), "25");
}

// A "/" cell is never chosen; the first cell chosen makes the grid editable.
TEST(RxGainMatrix, NoGainCellsCannotBeChosen) {
    StationShell s;
    auto* screen = s.openScreen<TF10_01>(1001);
    StringGrid* grid = gainGrid(screen);
    selectCell(grid, 14, 1); // KOLX / MODEM
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(1, 1));
    EXPECT_FALSE(grid->editing());
    editCell(grid, 5, 11, "12"); // CPT / ACO
    EXPECT_TRUE(grid->editing());
    clickOn(screen->updateButton());
    EXPECT_EQ(get_tbl_cpt_gain(0), 12);
}

// A "/" typed into a value cell is no gain: Update refuses it and writes nothing for it, and the
// cell can still be chosen, so the value can be typed back.
TEST(RxGainMatrix, SlashTypedIntoAValueCellIsRefused) {
    StationShell s;
    fillGainArrays();
    auto* screen = s.openScreen<TF10_01>(1001);
    StringGrid* grid = gainGrid(screen);
    editCell(grid, 5, 11, "/"); // CPT / ACO
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({kMatrixPrefix + "CPT <- ACO Error", kMatrixPrefix + "Update Fail"}));
    expectImageChanges(before, {});
    editCell(grid, 5, 11, "12");
    EXPECT_EQ(grid->cell(5, 11), "12");
    EXPECT_EQ(updateMessages(s, screen), QStringList({kMatrixPrefix + "Update OK"}));
    expectImageChanges(before, {{gainAt(10, 0), {12}}});
}

// The KAZU editions' rows and reserved columns: hidden, labelled "Resv", and their elements
// neither shown nor written (an out-of-range value there draws no refusal); the older edition's
// "-" cells keep their places, so the cells after them show the same elements as elsewhere.
TEST(RxGainMatrix, KazuEditionsHideTheirReservedColumns) {
    struct Case {
        Edition edition;
        QStringList rows;
        QList<int> reserved;
        const char* kolx;
        const char* dawx;
        const char* dtmf;
    };
    const Case cases[] = {
        {Edition::Office,
         {"KOLX", "PANX", "FAVX", "IZMX", "SOVX", "DAWX", "DTMF", "EXT_PAGE", "CPT", "MODEM"},
         {3, 6},
         "KOLX 20 22  24 25  27 28 29 30 31 32 33 /",
         "DAWX 20 22 23 24 25 26 27 / / / 28 29 / /",
         "DTMF / 20 21 / 22 23 24 / / / / / / /"},
        {Edition::OKAZU,
         {"KOLX", "PANX", "IZMX", "SOVX", "DAWX", "DTMF", "EXT_PAGE", "CPT", "MODEM"},
         {3, 4, 6},
         "KOLX 20 22 - - 25 - 27 28 29 30 31 32 33 /",
         "DAWX 20 22 - - 25 - 27 / / / 28 29 / /",
         "DTMF / 20 - - 22 - 24 / / / / / / /"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        fillGainArrays();
        // What the reserved cells address: out of range, so showing them would refuse them.
        for (const int e : {3, 6})
            set_tbl_kolx_gain(e, 99);
        if (c.edition == Edition::OKAZU) {
            for (const int e : {3, 4, 6})
                set_tbl_hebx_gain(e, 99);
            for (const int e : {1, 3})
                set_tbl_dtmf_rcvr_gain(e, 99);
        }
        auto* screen = s.openScreen<TF10_01>(1001);
        StringGrid* grid = gainGrid(screen);
        ASSERT_EQ(grid->rowCount(), c.rows.size() + 1);
        for (int r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(grid->cell(0, r + 1), c.rows[r]);
        for (int col = 1; col < 15; ++col) {
            const bool reserved = c.reserved.contains(col);
            EXPECT_EQ(grid->cell(col, 0) == "Resv", reserved) << col;
            EXPECT_EQ(grid->colWidth(col) == 0, reserved) << col;
        }
        EXPECT_EQ(rowText(grid, 1), c.kolx);
        EXPECT_EQ(rowText(grid, c.rows.indexOf("DAWX") + 1), c.dawx);
        EXPECT_EQ(rowText(grid, c.rows.indexOf("DTMF") + 1), c.dtmf);
        const Bytes before = imageBytes();
        EXPECT_EQ(s.lastLog(1), QStringList({kMatrixPrefix + "Query OK"}));
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList({kMatrixPrefix + "Update OK"}));
        expectImageChanges(before, {});
    }
}

TEST(RxGainMatrix, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 1001}); }

// Pictures for a person to look at (docs/ keeps copies).
TEST(RxGainMatrix, RenderOffscreen) {
    for (const Edition edition : {Edition::VOZU, Edition::Office}) {
        StationShell s(edition);
        fillGainArrays();
        auto* screen = s.openScreen<TF10_01>(1001);
        const QString name =
            edition == Edition::VOZU ? "screen-gain-matrix.png" : "screen-gain-matrix-office.png";
        EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() + "/" + name));
    }
}

namespace {

// VOZU offsets in the system tables of the single gains.
constexpr size_t kShortPanx = kGainSysTable + 45040;
constexpr size_t kLongPanx = kGainSysTable + 45042;
constexpr size_t kShortAco = kGainSysTable + 45046;
constexpr size_t kLongAco = kGainSysTable + 45049;
constexpr size_t kLongAco4 = kGainSysTable + 45057;
constexpr size_t kKolxShortAco = kGainSysTable + 45054;
constexpr size_t kSmsRx = kGainSysTable + 45064;
constexpr size_t kSmsTx = kGainSysTable + 45070;

// Every gain of the other gain table in range: 30 and up.
void fillOtherGains() {
    for (int i = 0; i < 2; ++i) {
        set_tbl_short_panx_gain(i, uint8_t(30 + i));
        set_tbl_long_panx_gain(i, uint8_t(32 + i));
        set_tbl_far_panx_gain(i, uint8_t(34 + i));
    }
    for (int i = 0; i < 4; ++i) {
        set_tbl_short_aco_gain(i, uint8_t(40 + i));
        set_tbl_long_aco_gain(i, uint8_t(44 + i));
    }
    for (int i = 1; i <= 4; ++i) {
        set_tbl_sms_rx_gain(i, uint8_t(50 + i));
        set_tbl_sms_tx_gain(i, uint8_t(55 + i));
    }
    set_tbl_kolx_short_aco_gain(60);
    set_tbl_kolx_long_aco_gain(61);
}

Edit* editOf(ProgrammingScreen* screen, const char* name) {
    return screen->component<Edit>(QString::fromLatin1(name));
}

} // namespace

// Refresh shows every gain where the table puts it; an untouched Update writes them back and
// refuses nothing; a wrong or empty field is refused by its own message, keeps its byte, and the
// fields after it are still written.
TEST(OtherGainTable, ShowsWritesAndRefusesEachField) {
    StationShell s;
    fillOtherGains();
    auto* screen = s.openScreen<TF10_06>(1006);
    ASSERT_NE(screen, nullptr);
    StringGrid* panx = gainGrid(screen, "StringGrid_PANX");
    StringGrid* aco = gainGrid(screen, "StringGrid_IZMX");
    EXPECT_EQ(rowText(panx, 0), "From Short ACO Long ACO");
    EXPECT_EQ(rowText(panx, 1), "Short_PANX  30 31");
    EXPECT_EQ(rowText(panx, 3), "Far_PANX 34 35");
    EXPECT_EQ(rowText(aco, 0), "From Short_PANX  Long_PANX Far_PANX DKT");
    EXPECT_EQ(rowText(aco, 2), "Long ACO 44 45 46 47");
    EXPECT_EQ(editOf(screen, "Edit_RX_2")->text(), "52");
    EXPECT_EQ(editOf(screen, "Edit_TX_4")->text(), "59");
    EXPECT_EQ(editOf(screen, "Edit_LACO")->text(), "61");
    EXPECT_FALSE(screen->component<Panel>("Panel5")->isVisible());
    Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList({kOtherPrefix + "Update OK"}));
    expectImageChanges(before, {});

    panx->setCell(2, 2, "64");
    aco->setCell(4, 2, "12"); // the fourth long ACO gain: its own byte
    aco->setCell(1, 1, "");
    typeInto(editOf(screen, "Edit_SACO"), "");
    typeInto(editOf(screen, "Edit_RX_3"), "7");
    typeInto(editOf(screen, "Edit_TX_1"), "1a");
    panx->setCell(1, 1, "0");
    before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({kOtherPrefix + "Long PANX from Long ACO Error",
                           kOtherPrefix + "Short ACO from Short PANX Error",
                           kOtherPrefix + "SMS TX Gain Error",
                           kOtherPrefix + "KOLX RX FROM S_ACO Gain Error",
                           kOtherPrefix + "Update Fail"}));
    expectImageChanges(before, {{kShortPanx, {0}}, {kLongAco4, {12}}, {kSmsRx + 3, {7}}});
    EXPECT_EQ(imageBytes()[kLongPanx + 1], 33);
    EXPECT_EQ(imageBytes()[kKolxShortAco], 60);
    EXPECT_EQ(imageBytes()[kShortAco], 40);
    EXPECT_EQ(imageBytes()[kSmsTx + 1], 56);
}

// A stored ACO gain above 63 is shown as stored and refused, touched or not, until a gain in range
// replaces it; emptying its cell keeps it.
TEST(OtherGainTable, AcoGainAboveRangeShowsAsStoredAndIsRefused) {
    StationShell s;
    fillOtherGains();
    dbImage().data[kShortAco + 1] = 70;
    dbImage().data[kLongAco4] = 200;
    auto* screen = s.openScreen<TF10_06>(1006);
    StringGrid* aco = gainGrid(screen, "StringGrid_IZMX");
    EXPECT_EQ(aco->cell(2, 1), "70");
    EXPECT_EQ(aco->cell(4, 2), "200");
    const Bytes before = imageBytes();
    const QStringList refused = {kOtherPrefix + "Short ACO from Long PANX Error",
                                 kOtherPrefix + "Long ACO from DKT Error",
                                 kOtherPrefix + "Update Fail"};
    EXPECT_EQ(updateMessages(s, screen), refused);
    EXPECT_EQ(updateMessages(s, screen), refused);
    aco->setCell(2, 1, "");
    EXPECT_EQ(updateMessages(s, screen), refused);
    expectImageChanges(before, {});
    aco->setCell(2, 1, "5");
    aco->setCell(4, 2, "63");
    EXPECT_EQ(updateMessages(s, screen), QStringList({kOtherPrefix + "Update OK"}));
    expectImageChanges(before, {{kShortAco + 1, {5}}, {kLongAco4, {63}}});
}

// Only the KAZU editions write the DCO/R2 pair, from their disabled edits; the office edition
// neither shows nor writes an SMS gain; the older KAZU edition has no SMS panel and names its
// messages by its own PGM numbers.
TEST(OtherGainTable, EditionsDifferInTheDcoPairAndTheSmsGains) {
    struct Case {
        Edition edition;
        bool writesDco;
        bool smsShown;
        bool smsEnabled;
        const char* prefix;
    };
    const Case cases[] = {
        {Edition::VOZU, false, true, true, "[Message] Other Gain Table  (PGM412-418/424) "},
        {Edition::MUZO, false, true, true, "[Message] Other Gain Table  (PGM412-418/424) "},
        {Edition::Office, true, true, false, "[Message] Other Gain Table  (PGM412-418/424) "},
        {Edition::OKAZU, true, false, false, "[Message] Other Gain Table  (PGM412-417/424) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        StationShell s(c.edition);
        fillOtherGains();
        auto* screen = s.openScreen<TF10_06>(1006);
        EXPECT_EQ(screen->component<Panel>("Panel5")->isVisible(), c.edition == Edition::OKAZU);
        EXPECT_EQ(screen->component<Panel>("Panel7")->isVisible(), c.smsShown);
        EXPECT_EQ(editOf(screen, "Edit_DCO")->isEnabled(), !c.writesDco);
        for (const char* name : {"Edit_RX_1", "Edit_RX_4", "Edit_TX_4"}) {
            EXPECT_EQ(editOf(screen, name)->isEnabled(), c.smsEnabled) << name;
            EXPECT_EQ(editOf(screen, name)->text().isEmpty(), !c.smsEnabled) << name;
        }
        editOf(screen, "Edit_DCO")->setText("9");
        editOf(screen, "Edit_R2")->setText("64");
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen),
                  c.writesDco ? QStringList({c.prefix + QStringLiteral("R2/DCO Gain Error"),
                                             c.prefix + QStringLiteral("Update Fail")})
                              : QStringList({c.prefix + QStringLiteral("Update OK")}));
        EXPECT_EQ(get_tbl_dco_r2_gain(), c.writesDco ? 9 : 0);
        expectOnlyChanges(before, [&] {
            if (c.writesDco) set_tbl_dco_r2_gain(9);
        });
    }
}

TEST(OtherGainTable, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 1006}); }

TEST(OtherGainTable, RenderOffscreen) {
    StationShell s;
    fillOtherGains();
    auto* screen = s.openScreen<TF10_06>(1006);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-other-gain-table.png"));
}

namespace {

// VOZU: the IP phone block and the first element of each transmit array.
constexpr size_t kIphBlock = 0x2DAACF;
constexpr size_t kIpPhoneTx = kIphBlock + 17209;
constexpr size_t kDktRx = kIphBlock + 17069;

ProgrammingScreen* openNovx(StationShell& s, int code) {
    dbSession().DbVersion = 35;
    return code == 13390 ? static_cast<ProgrammingScreen*>(s.openScreen<TF13_390>(code))
                         : s.openScreen<TF13_391>(code);
}

} // namespace

// The receive screen's Refresh names "(PGM39X)", its Update the four PGM numbers; every cell
// shows element column - 1 and a refused cell of the transmit screen reads "IP Phone -> DAWX".
TEST(NovxGain, LogsAndWritesEachCell) {
    StationShell s;
    for (int i = 0; i < 20; ++i) {
        set_iph_novx_dkt_rx_gain(i, uint8_t(i));
        set_iph_ipkts_tx_gain(i, uint8_t(30 + i));
    }
    auto* rx = openNovx(s, 13390);
    ASSERT_NE(rx, nullptr);
    EXPECT_EQ(s.lastLog(1), QStringList({"[Message] NOVX Rx Gain Control  (PGM39X) Query OK"}));
    StringGrid* grid = gainGrid(rx);
    EXPECT_EQ(rowText(grid, 0), "From DKT SLT CTRSL WKT ACO CTRCO DCO DAWX DTMF TONE MUSIC1 "
                                "MUSIC2 NOVX_DKT NOVX_SLT NOVX_LCO IP_PHN");
    EXPECT_EQ(rowText(grid, 1), "DKT 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15");
    EXPECT_TRUE(grid->editing());
    grid->setCell(16, 1, "63");
    Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, rx),
              QStringList({"[Message] NOVX Rx Gain Control  (PGM390/392/394/396) Update OK"}));
    expectImageChanges(before, {{kDktRx + 15, {63}}});

    auto* tx = openNovx(s, 13391);
    grid = gainGrid(tx);
    EXPECT_EQ(rowText(grid, 0), "To DKT SLT CTRSL WKT ACO CTRCO DCO DAWX");
    EXPECT_EQ(rowText(grid, 4), "IP Phone 30 31 32 33 34 35 36 37");
    grid->setCell(8, 4, "64");
    grid->setCell(7, 4, "5");
    before = imageBytes();
    const QString prefix = QStringLiteral("[Message] NOVX Tx Gain Control  (PGM391/393/395/397) ");
    EXPECT_EQ(updateMessages(s, tx),
              QStringList({prefix + "IP Phone -> DAWX Error", prefix + "Update Fail"}));
    expectImageChanges(before, {{kIpPhoneTx + 6, {5}}});
}

// Both screens edit old-version files too.
TEST(NovxGain, OldFilesKeepUpdateEnabled) {
    for (const int code : {13390, 13391}) {
        StationShell s;
        dbSession().OldDbReadOnly = true;
        auto* screen = openNovx(s, code);
        EXPECT_TRUE(screen->updateButton()->enabled()) << code;
    }
}

// An edition without the NOVX gains shows the grid disabled and writes nothing.
TEST(NovxGain, EditionsWithoutTheGainsWriteNothing) {
    for (const int code : {13390, 13391}) {
        StationShell s(Edition::MUZO);
        auto* screen = openNovx(s, code);
        EXPECT_FALSE(gainGrid(screen)->isEnabled());
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_TRUE(s.lastLog(1).first().endsWith("Update OK"));
        expectImageChanges(before, {});
    }
}

TEST(NovxGain, RoundTripKeepsEveryByte) {
    expectRoundTripEverywhere({.code = 13390});
    expectRoundTripEverywhere({.code = 13391});
}

// Every label of a gain grid can be read whole: a clipped "MUSIC1" or "NOVX_DKT" would not tell
// its column from its neighbours'. The grid still fits its window.
TEST(GainGrids, LabelsFitTheirCells) {
    struct Case {
        int code;
        const char* grid;
    };
    const Case cases[] = {{1001, "StringGrid_Gain"},
                          {13390, "StringGrid_Gain"},
                          {13391, "StringGrid_Gain"},
                          {1006, "StringGrid_PANX"},
                          {1006, "StringGrid_IZMX"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        StationShell s;
        dbSession().DbVersion = 35;
        auto* screen = s.openScreen<ProgrammingScreen>(c.code);
        ASSERT_NE(screen, nullptr);
        StringGrid* grid = gainGrid(screen, c.grid);
        const QFontMetrics metrics(grid->font());
        int width = 0;
        for (int col = 0; col < grid->colCount(); ++col) {
            width += grid->colWidth(col) + 1; // and its grid line
            for (int row = 0; row < grid->rowCount(); ++row)
                EXPECT_LE(metrics.horizontalAdvance(grid->cell(col, row)) + 4, grid->colWidth(col))
                    << grid->cell(col, row).toStdString();
        }
        EXPECT_LE(width, grid->width() - 2 * grid->frameWidth()) << c.grid;
    }
}
