/*
 * Builds the Internal Page Zone screen in the same way: a highlighted panel and a MembershipDesign
 * whose grids show zones 1 onward, five to a tab. Each cell is read with isPageZoneMember and
 * written with setPageZoneMember.
 */
#include "screens/config_station/U02_06.h"

#include "dbimage/buildProfile.h"
#include "platform/controls.h"
#include "shell/messageLog.h"

namespace {

constexpr int kPageZoneTabs = 6;
constexpr int kZonesPerTab = 5;
// The number of zones shown in each edition; 30 fills all six tabs of five (6 × 5 = 30).
const PerEdition<int> kInternalZones{{30, 30, 10, 5, 5}};

MembershipDesign internalZoneDesign() {
    // The widths cover the ID column first and then the five zone columns.
    return {.tabs = kPageZoneTabs,
            .columns = kZonesPerTab,
            .firstMember = 1,
            .members = kInternalZones(),
            .idHeading = QStringLiteral("ID"),
            .heading = [](int zone) { return QStringLiteral("Z-%1").arg(zone); },
            .tabCaption =
                [](int tab) {
                    // Tab 0 reads "Z1 ~ Z5" and tab 5 reads "Z26 ~ Z30".
                    return QStringLiteral("Z%1 ~ Z%2")
                        .arg(tab * kZonesPerTab + 1)
                        .arg((tab + 1) * kZonesPerTab);
                },
            .memberCaption = QStringLiteral("Zone"),
            .widths = {40, 27, 25, 25, 25, 25},
            .isMember = isPageZoneMember,
            .setMember = setPageZoneMember};
}

} // namespace

TF02_06::TF02_06()
    : MembershipScreen({.formName = QStringLiteral("F02_06"),
                        .caption = QStringLiteral("Internal Page Zone"),
                        .pgmText = QStringLiteral("(PGM118)"),
                        .style = WorkerStyle::GoOnAfterRefusal,
                        .fixedSize = QSize(400, 364)}) {
    add<Panel>(body(), QStringLiteral("Panel2"), QStringLiteral(" Internal Page (PGM118)"))
        ->setTag(HighlightTag);
    makeGrids(internalZoneDesign());
}
