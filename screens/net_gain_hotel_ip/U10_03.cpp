/*
 * Shows the Differential Ring Frequency screen: ringChoices builds its choices from the
 * differential ring frequency table's getter and setter, and ToneFrequencyScreen takes them with
 * the frame design and title.
 */
#include "screens/net_gain_hotel_ip/U10_03.h"

#include "dbimage/systemTables.h"

namespace {

// The getter and setter are template arguments, and the choices are built at compile time.
constexpr auto kDifferentialRings =
    ringChoices<get_tbl_sys_differ_ring_freq, set_tbl_sys_differ_ring_freq>();

} // namespace

TF10_03::TF10_03()
    : ToneFrequencyScreen({.formName = QStringLiteral("F10_03"),
                           .caption = QStringLiteral("Differential Ring Frequency"),
                           .pgmText = QStringLiteral("(PGM421)"),
                           .style = WorkerStyle::GoOnAfterRefusal,
                           .clientSize = QSize(219, 280),
                           .refreshName = QStringLiteral("RefreshButton"),
                           .updateName = QStringLiteral("UpdateBtn"),
                           .closeName = QStringLiteral("CloseButton")},
                          QStringLiteral("Differential Ring Frequency (PGM421)"),
                          kDifferentialRings) {}
