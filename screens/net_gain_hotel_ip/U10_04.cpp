/*
 * Shows the Distinct Ring Frequency screen, built like the differential ring screen but from the
 * distinct ring frequency table's getter and setter.
 */
#include "screens/net_gain_hotel_ip/U10_04.h"

#include "dbimage/systemTables.h"

namespace {

constexpr auto kDistinctRings =
    ringChoices<get_tbl_sys_distinct_ring_freq, set_tbl_sys_distinct_ring_freq>();

} // namespace

// The caption keeps its trailing space and the title writes "PGM 422" with a space, as the strings
// stand.
TF10_04::TF10_04()
    : ToneFrequencyScreen({.formName = QStringLiteral("F10_04"),
                           .caption = QStringLiteral("Distinct Ring Frequency "),
                           .pgmText = QStringLiteral("(PGM422)"),
                           .style = WorkerStyle::GoOnAfterRefusal,
                           .clientSize = QSize(216, 284),
                           .refreshName = QStringLiteral("RefreshButton"),
                           .updateName = QStringLiteral("UpdateBtn"),
                           .closeName = QStringLiteral("CloseButton")},
                          QStringLiteral("Distinct Ring Frequency (PGM 422)"), kDistinctRings) {}
