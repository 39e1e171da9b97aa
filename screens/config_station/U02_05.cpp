/*
 * Builds the CO Group Access screen by describing its matrix to MembershipScreen. The constructor
 * adds a highlighted panel, then hands makeGrids a MembershipDesign. The design's lambdas supply
 * the headings and tab captions, and read and write each port's access flag through the station
 * record. A CO group is addressed by an id counted after the CO lines.
 */
#include "screens/config_station/U02_05.h"

#include "dbimage/buildProfile.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "shell/messageLog.h"

namespace {

constexpr int kCoGroupTabs = 9;
constexpr int kGroupsPerTab = 8;
// The number of CO groups shown in each edition; with eight to a tab, 72 fills all nine tabs (9 ×
// 8 = 72).
const PerEdition<int> kAccessCoGroups{{72, 72, 24, 8, 8}};

// CO group g is named by the id after the CO lines.
int coGroupId(int group) { return NO_OF_COLS() + 1 + group; }

MembershipDesign coGroupDesign() {
    return {.tabs = kCoGroupTabs,
            .columns = kGroupsPerTab,
            .firstMember = 1,
            .members = kAccessCoGroups(),
            .idHeading = QStringLiteral("ID/GRP"),
            .heading = [](int group) { return QString::number(group); },
            .tabCaption =
                [](int tab) {
                    // Tab 0 reads "1 ~ 8" and tab 8 reads "65 ~ 72".
                    return QStringLiteral("%1 ~ %2")
                        .arg(tab * kGroupsPerTab + 1)
                        .arg((tab + 1) * kGroupsPerTab);
                },
            .memberCaption = QStringLiteral("Grp."),
            .widths = {50, 40, 40, 40, 40, 40, 40, 40, 40},
            .isMember =
                [](int port, int group) {
                    // Group 1 is looked up as id NO_OF_COLS() + 2, and any nonzero map value
                    // counts as access.
                    return get_stn_co_grp_access_map(port, coGroupId(group)) != 0;
                },
            .setMember = [](int port, int group,
                            bool on) { set_stn_co_grp_access_map(port, coGroupId(group), on); }};
}

} // namespace

TF02_05::TF02_05()
    : MembershipScreen({.formName = QStringLiteral("F02_05"),
                        .caption = QStringLiteral("CO Group Access"),
                        .pgmText = QStringLiteral("(PGM117)"),
                        .style = WorkerStyle::GoOnAfterRefusal,
                        .fixedSize = QSize(450, 421)}) {
    add<Panel>(body(), QStringLiteral("Panel2"), QStringLiteral("CO Group Access (PGM117)"))
        ->setTag(HighlightTag);
    makeGrids(coGroupDesign());
}
