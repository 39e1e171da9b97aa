#include "screens/config_station/U02_06.h"

#include "dbimage/buildProfile.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "shell/messageLog.h"

namespace {

constexpr int kTabs = 6;
constexpr int kZonesPerTab = 5;
const PerEdition<int> kInternalZones{{30, 30, 10, 5, 5}};

// Zone n (from 1) is stored as zone number n - 1.
MembershipDesign internalZoneDesign() {
    return {.tabs = kTabs,
            .columns = kZonesPerTab,
            .firstMember = 1,
            .members = kInternalZones(),
            .idHeading = QStringLiteral("ID"),
            .heading = [](int zone) { return QStringLiteral("Z-%1").arg(zone); },
            .tabCaption =
                [](int tab) {
                    return QStringLiteral("Z%1 ~ Z%2")
                        .arg(tab * kZonesPerTab + 1)
                        .arg((tab + 1) * kZonesPerTab);
                },
            .memberCaption = QStringLiteral("Zone"),
            .widths = {40, 27, 25, 25, 25, 25},
            .isMember = [](int port,
                           int zone) { return get_stn_page_zone_access(port, zone - 1) != 0; },
            .setMember = [](int port, int zone,
                            bool on) { set_stn_page_zone_access(port, zone - 1, on); }};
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
