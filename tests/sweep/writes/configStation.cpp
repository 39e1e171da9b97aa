// What the Update of each screen in screens/config_station may write.
#include "tests/sweep/writeSet.h"

#include "dbimage/buildProfile.h"
#include "dbimage/stationRecord.h"

namespace {

void declareCoGroupAccess(WriteSet& writes) { writes.add(stnCoGrpAccessMap); }

void declareInternalPageZone(WriteSet& writes) { writes.add(stnPageZoneAccess); }

constexpr ScreenWrites kWrites[] = {
    {205, declareCoGroupAccess},
    {206, declareInternalPageZone},
};

} // namespace

std::span<const ScreenWrites> configStationWrites() { return kWrites; }
