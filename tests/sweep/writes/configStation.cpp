// What the Update of each screen in screens/config_station may write.
#include "tests/sweep/writeSet.h"

#include "dbimage/buildProfile.h"

namespace {

constexpr ScreenWrites kWrites[] = {
    {0, nullptr}, // placeholder until the first screen is declared
};

} // namespace

std::span<const ScreenWrites> configStationWrites() { return std::span(kWrites).subspan(1); }
