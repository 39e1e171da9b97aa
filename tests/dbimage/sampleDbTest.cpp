#include "tests/fixtures/sampleDb.h"

#include "dbimage/byteOrder.h"
#include "dbimage/dbFile.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

// The station screens show "nothing chosen" for an ICM group or speaker ring of 0: the sample
// gives every station the switch's defaults instead.
TEST(SampleDb, EveryStationHoldsTheDefaultIcmGroupAndSpeakerRing) {
    for (Edition edition :
         {Edition::VOZU, Edition::RIZO, Edition::MUZO, Edition::Office, Edition::OKAZU}) {
        SCOPED_TRACE(editionName(edition));
        TempDir dir;
        writeSampleDbFile(edition, dir / "SAMPLE.USR");
        ScopedEdition scoped(edition);
        RecordingReporter reporter;
        ASSERT_TRUE(loadDbFile(dir / "SAMPLE.USR", reporter));
        int wrong = 0;
        for (int port = 1; port <= NO_OF_STNS(); ++port) {
            // The ring's code 1, "Speaker", is kept with its two bits swapped.
            if (get_stn_icm_grp_no(port) != 1 ||
                ReverseFieldBits(get_stn_headset_ring_mode(port), 6) != 1)
                ++wrong;
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_TRUE(is_sys_icm_tenancy_acce_grp_bit(1, 0)) << "group 1 reaches itself";
    }
}
