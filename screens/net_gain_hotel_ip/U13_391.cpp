/*
 * Builds the NOVX transmit-gain grid the same way as the receive screen: the rows DKT, SLT, LCO
 * and IP Phone against the eight destinations of kNovxTxColumns, under a "To" corner with a " -> "
 * separator. Each row goes through its own transmit-gain get/set pair. The grid is enabled only
 * where the edition locates the DKT NOVX transmit gain.
 */
#include "screens/net_gain_hotel_ip/U13_391.h"

#include "dbimage/field.h"
#include "dbimage/ipPhone.h"

namespace {

// Column c shows element c - 1 of its row's array.
const QStringList kNovxTxColumns = {"DKT", "SLT", "CTRSL", "WKT", "ACO", "CTRCO", "DCO", "DAWX"};

constexpr int kNovxTxLabelWidth = 62;

// Editions whose layout locates no NOVX gains show the grid disabled.
bool hasNovxTxGains() { return isPresent(iphNovxDktTxGain); }

} // namespace

TF13_391::TF13_391()
    : GainMatrixScreen({.formName = QStringLiteral("F13_391"),
                        .caption = QStringLiteral("NOVX Tx Gain Control "),
                        .pgmText = QStringLiteral("(PGM391/393/395/397)"),
                        .style = WorkerStyle::GoOnAfterRefusal,
                        .fixedSize = QSize(558, 237),
                        .ignoresOldDb = true},
                       QStringLiteral("NOVX Tx Gain Control (PGM391/393/395/397)")) {
    // All four rows share this eight-entry cell list, so a column added to kNovxTxColumns reaches
    // every row at once.
    const std::vector<int> cells = GainMatrix::inOrder(int(kNovxTxColumns.size()));
    makeMatrix({.corner = QStringLiteral("To"),
                .columns = kNovxTxColumns,
                .separator = QStringLiteral(" -> ")},
               {{QStringLiteral("DKT"), get_iph_novx_dkt_tx_gain, set_iph_novx_dkt_tx_gain, cells},
                {QStringLiteral("SLT"), get_iph_novx_slt_tx_gain, set_iph_novx_slt_tx_gain, cells},
                {QStringLiteral("LCO"), get_iph_novx_lco_tx_gain, set_iph_novx_lco_tx_gain, cells},
                {QStringLiteral("IP Phone"), get_iph_ipkts_tx_gain, set_iph_ipkts_tx_gain, cells}},
               kNovxTxLabelWidth, 56, hasNovxTxGains());
}
