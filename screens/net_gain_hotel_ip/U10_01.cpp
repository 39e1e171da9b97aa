#include "screens/net_gain_hotel_ip/U10_01.h"

#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"

#include <span>
#include <string_view>

namespace {

enum RxGainColumn : uint8_t {
    DKT = 1,
    SLT,
    CTRSL,
    WKT,
    ACO,
    CTRCO,
    DCO,
    DAWX,
    DTMF,
    TONE,
    MUSIC1,
    MUSIC2,
    MUSIC3,
    MODEM
};
constexpr int kRxGainColumns = MODEM;
const char* const kColumnLabels[] = {"DKT",    "SLT",    "CTRSL",  "WKT",  "ACO",
                                     "CTRCO",  "DCO",    "DAWX",   "DTMF", "TONE",
                                     "MUSIC1", "MUSIC2", "MUSIC3", "MODEM"};

// The columns of a row that have no gain ("/"), one bit per column.
constexpr uint16_t cols(std::initializer_list<RxGainColumn> list) {
    uint16_t bits = 0;
    for (const RxGainColumn c : list)
        bits = uint16_t(bits | 1u << c);
    return bits;
}

// The elements the value cells of a row show, left to right.
constexpr uint8_t kSlots0To13[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr uint8_t kSlots0To14[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr uint8_t kSlotsDawx[] = {0, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr uint8_t kSlotsDtmf[] = {0, 1, 2, 3, 4};
constexpr uint8_t kSlotsExtPage[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr uint8_t kSlotsCpt[] = {0, 1, 2};
constexpr uint8_t kSlotsModem[] = {0, 1, 2};

constexpr uint16_t kNoModem = cols({MODEM});
constexpr uint16_t kToneSources =
    cols({DKT, SLT, CTRSL, WKT, DAWX, DTMF, TONE, MUSIC1, MUSIC2, MUSIC3, MODEM});

// One source row: its label, its array and which cells show which element.
struct Source {
    const char* label;
    uint8_t (*get)(int);
    bool (*set)(int, uint8_t);
    std::span<const uint8_t> elements;
    uint16_t noGain;
    EditionSet editions;
};

constexpr EditionSet kNotOlderKazu = kAllEditions & ~kOlderKazu;

// clang-format off
const Source kSources[] = {
    {"KOLX",     get_tbl_kolx_gain,      set_tbl_kolx_gain,      kSlots0To13,   kNoModem, kAllEditions},
    {"PANX",     get_tbl_panx_gain,      set_tbl_panx_gain,      kSlots0To13,   kNoModem, kAllEditions},
    {"PANX12",   get_tbl_panx12_gain,    set_tbl_panx12_gain,    kSlots0To13,   kNoModem, kHotelBuilds},
    {"FAVX",     get_tbl_favx_gain,      set_tbl_favx_gain,      kSlots0To13,   kNoModem, kNotOlderKazu},
    {"IZMX",     get_tbl_izmx_gain,      set_tbl_izmx_gain,      kSlots0To14,   0,        kAllEditions},
    {"IZMX8",    get_tbl_izmx8_gain,     set_tbl_izmx8_gain,     kSlots0To14,   0,        kHotelBuilds},
    {"SOVX",     get_tbl_sovx_gain,      set_tbl_sovx_gain,      kSlots0To14,   0,        kAllEditions},
    {"DAWX",     get_tbl_hebx_gain,      set_tbl_hebx_gain,      kSlotsDawx,    cols({DAWX, DTMF, TONE, MUSIC3, MODEM}), kAllEditions},
    {"DTMF",     get_tbl_dtmf_rcvr_gain, set_tbl_dtmf_rcvr_gain, kSlotsDtmf,    cols({DKT, WKT, DAWX, DTMF, TONE, MUSIC1, MUSIC2, MUSIC3, MODEM}), kAllEditions},
    {"EXT_PAGE", get_tbl_ext_page_gain,  set_tbl_ext_page_gain,  kSlotsExtPage, cols({DTMF, TONE, MODEM}), kAllEditions},
    {"CPT",      get_tbl_cpt_gain,       set_tbl_cpt_gain,       kSlotsCpt,     kToneSources, kAllEditions},
    {"MODEM",    get_tbl_ptrp_gain,      set_tbl_ptrp_gain,      kSlotsModem,   kToneSources, kAllEditions},
};
// clang-format on

// The KAZU editions' reserved columns: the office edition's third and sixth, the older
// edition's third, fourth and sixth.
uint16_t reservedColumns() {
    switch (activeEdition()) {
    case Edition::Office:
        return cols({CTRSL, CTRCO});
    case Edition::OKAZU:
        return cols({CTRSL, WKT, CTRCO});
    default:
        return 0;
    }
}

bool isReserved(int col) { return reservedColumns() & (1u << col); }

// A row's cells in the active edition. A reserved column of the older KAZU edition shows "-"
// and keeps the place of the element the other editions show there, so every other cell shows
// the same element; the office edition leaves its KOLX row's reserved cells empty.
std::vector<int> cellsOf(const Source& source) {
    std::vector<int> cells;
    size_t next = 0;
    for (int col = DKT; col <= MODEM; ++col) {
        int cell = source.noGain & (1u << col) ? GainMatrix::kNoGain : source.elements[next++];
        if (isReserved(col)) {
            if (activeEdition() == Edition::OKAZU)
                cell = GainMatrix::kReserved;
            else if (std::string_view(source.label) == "KOLX")
                cell = GainMatrix::kBlank;
        }
        cells.push_back(cell);
    }
    return cells;
}

constexpr int kRxGainLabelWidth = 66;
constexpr int kCellWidth = 44;

} // namespace

TF10_01::TF10_01()
    : GainMatrixScreen({.formName = QStringLiteral("F10_01"),
                        .caption = QStringLiteral("ALL Rx Gain Control"),
                        .pgmText = QStringLiteral("(PGM400-411)"),
                        .style = WorkerStyle::GoOnAfterRefusal,
                        .fixedSize = QSize(740, 381),
                        .refreshName = QStringLiteral("RefreshButton"),
                        .updateName = QStringLiteral("UpdateButton"),
                        .closeName = QStringLiteral("CloseButton")},
                       QStringLiteral("ALL Rx Gain Control (PGM400-411)")) {
    component<Memo>(QStringLiteral("Memo1"))->setLines({QStringLiteral("Value Range : 0 - 63")});
    QStringList columns;
    for (int col = DKT; col <= MODEM; ++col)
        columns << (isReserved(col) ? QStringLiteral("Resv")
                                    : QString::fromLatin1(kColumnLabels[col - 1]));
    std::vector<GainMatrix::Row> rows;
    for (const Source& source : kSources)
        if (inEditions(source.editions, activeEdition()))
            rows.push_back(
                {QString::fromLatin1(source.label), source.get, source.set, cellsOf(source)});
    makeMatrix({.corner = QStringLiteral("From"),
                .columns = columns,
                .separator = QStringLiteral(" <- "),
                .editOnFirstSelection = true,
                .reservedMarks = reservedColumns() != 0},
               std::move(rows), kRxGainLabelWidth, kCellWidth);
}

bool TF10_01::ReadDbImage() {
    GainMatrixScreen::ReadDbImage();
    // The reserved columns are hidden; their cells keep what they hold.
    for (int col = DKT; col <= kRxGainColumns; ++col)
        if (isReserved(col)) gainGrid()->setColWidth(col, 0);
    return true;
}
