// Both station screens keep every byte they do not change, in every edition, on a random image
// and on the sample DB file.
#include "dbimage/buildProfile.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/views.h"
#include "shell/screenFrame.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"

#include <gtest/gtest.h>

// The first row chosen as the user would, nothing else changed: the type it shows keeps its byte,
// low bits no item names included.
TEST(StationRoundTrip, StationIdWritesBackWhatItShows) {
    expectRoundTripEverywhere({.code = 201, .update = [](ProgrammingScreen& screen) {
                                   clickRow(screen.component<ListView>("ListView"), 0);
                                   screen.UpdateBtnClick();
                               }});
}

// The station's ICM group joins the group's access map.
TEST(StationRoundTrip, StationAttributeWritesBackWhatItShows) {
    static int port = 0;
    expectRoundTripEverywhere(
        {.code = 202,
         .pick =
             [](ProgrammingScreen& screen) {
                 const QString number = firstNamedStation();
                 port = StationPortOf(number);
                 screen.component<Edit>("Edit_StationNumber")->setText(number);
             },
         .repairs =
             [] {
                 const int group = get_stn_icm_grp_no(port);
                 if (group >= 1 && group <= activeProfile().noOfIcmTenancyGrp)
                     set_sys_icm_tenancy_acce_grp(
                         group,
                         uint16_t(get_sys_icm_tenancy_acce_grp(group) | 1u << (group - 1) | 1u));
             }});
}
