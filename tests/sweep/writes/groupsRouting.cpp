// What the Update of each screen in screens/groups_routing may write.
#include "tests/sweep/writeSet.h"

#include "dbimage/buildProfile.h"

namespace {

constexpr ScreenWrites kWrites[] = {
    {0, nullptr}, // placeholder until the first screen is declared
};

} // namespace

std::span<const ScreenWrites> groupsRoutingWrites() { return std::span(kWrites).subspan(1); }
