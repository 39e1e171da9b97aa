#include "screens/config_station/U02_07.h"

#include "dbimage/buildProfile.h"
#include "platform/controls.h"
#include "shell/messageLog.h"

namespace {

constexpr int kPages = 5;
// The zone number of the first conference page: the one after the internal zones.
const PerEdition<int> kFirstConferenceZone{{30, 30, 10, 5, 5}};

// Page n is shown as "Z<n>"; a sixth column is hidden.
MembershipDesign conferenceDesign() {
    return {.tabs = 1,
            .columns = kPages,
            .firstMember = kFirstConferenceZone() + 1,
            .members = kPages,
            .spareColumns = 1,
            .idHeading = QStringLiteral("ID"),
            .heading = [](int zone) { return QStringLiteral("Z%1").arg(zone); },
            .memberCaption = QStringLiteral("Page"),
            .widths = {40, 27, 25, 25, 25, 25},
            .isMember = isPageZoneMember,
            .setMember = setPageZoneMember};
}

} // namespace

TF02_07::TF02_07()
    : MembershipScreen({.formName = QStringLiteral("F02_07"),
                        .caption = QStringLiteral("Conference Page Zone"),
                        .pgmText = QStringLiteral("(PGM119)"),
                        .style = WorkerStyle::GoOnAfterRefusal,
                        .fixedSize = QSize(295, 364)}) {
    add<Panel>(body(), QStringLiteral("Panel2"), QStringLiteral(" Conference Page (PGM119)"))
        ->setTag(HighlightTag);
    makeGrids(conferenceDesign());
}
