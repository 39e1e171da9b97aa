/*
 * Builds the NOVX receive-gain grid on the shared gain-matrix screen. It has four source rows
 * (DKT, SLT, LCO and IP Phone) against the sixteen destination columns of kNovxRxColumns. Each row
 * reads and writes through its own get/set pair of receive-gain accessors. The grid is enabled
 * only when the edition locates the DKT NOVX receive gain. Refresh, Update and range checks come
 * from GainMatrixScreen.
 */
#include "screens/net_gain_hotel_ip/U13_390.h"

#include "dbimage/field.h"
#include "dbimage/ipPhone.h"

namespace {

// Column c shows element c - 1 of its row's array.
const QStringList kNovxRxColumns = {"DKT",      "SLT",      "CTRSL",    "WKT",   "ACO",    "CTRCO",
                                    "DCO",      "DAWX",     "DTMF",     "TONE",  "MUSIC1", "MUSIC2",
                                    "NOVX_DKT", "NOVX_SLT", "NOVX_LCO", "IP_PHN"};

// Passed to makeMatrix as the label width; the transmit screen passes the same 62.
constexpr int kNovxRxLabelWidth = 62;

// Editions whose layout locates no NOVX gains show the grid disabled.
bool hasNovxRxGains() { return isPresent(iphNovxDktRxGain); }

} // namespace

TF13_390::TF13_390()
    : GainMatrixScreen({.formName = QStringLiteral("F13_390"),
                        .caption = QStringLiteral("NOVX Rx Gain Control "),
                        .pgmText = QStringLiteral("(PGM390/392/394/396)"),
                        .queryPgmText = QStringLiteral("(PGM39X)"),
                        .style = WorkerStyle::GoOnAfterRefusal,
                        .fixedSize = QSize(840, 244),
                        .ignoresOldDb = true},
                       QStringLiteral("NOVX Rx Gain Control (PGM390/392/394/396)")) {
    // One cell list, built from the column count (16 here), is shared by all four rows, so every
    // row covers the same columns in the same order.
    const std::vector<int> cells = GainMatrix::inOrder(int(kNovxRxColumns.size()));
    makeMatrix({.corner = QStringLiteral("From"),
                .columns = kNovxRxColumns,
                .separator = QStringLiteral(" <- ")},
               {{QStringLiteral("DKT"), get_iph_novx_dkt_rx_gain, set_iph_novx_dkt_rx_gain, cells},
                {QStringLiteral("SLT"), get_iph_novx_slt_rx_gain, set_iph_novx_slt_rx_gain, cells},
                {QStringLiteral("LCO"), get_iph_novx_lco_rx_gain, set_iph_novx_lco_rx_gain, cells},
                {QStringLiteral("IP Phone"), get_iph_ipkts_rx_gain, set_iph_ipkts_rx_gain, cells}},
               kNovxRxLabelWidth, 38, hasNovxRxGains());
}
