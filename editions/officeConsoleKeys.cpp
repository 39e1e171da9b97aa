#include "editions/officeConsoleKeys.h"

#include "dbimage/flexKeys.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/systemRecord.h"
#include "screens/config_station/U02_01.h"

#include <cstdint>

namespace {

constexpr uint16_t kNation39 = 0x39FF; // country code 39
constexpr int kStationKeys = 28;
constexpr StationType kFirstConsoleType = 16;

struct Key {
    int button;
    uint16_t feature;
    uint16_t data1;
};
// Intrusion, the pages, camp on and group pickup first, then call parks 1-3 and hunt pilots
// 1-3, in the order the switch writes them.
// clang-format off
constexpr Key kFeatureKeys[] = {
    {1, 56, 0},   {2, 68, 13},  {6, 68, 11},   {10, 68, 12}, {5, 58, 11}, {9, 51, 1},
    {3, 118, 1},  {7, 118, 2},  {11, 118, 3},
    {4, kFlexHuntPilot, 1},     {8, kFlexHuntPilot, 2},     {12, kFlexHuntPilot, 3}};
// clang-format on

void setKey(StationId id, int button, uint16_t feature, uint16_t data1) {
    set_pstn_flex_btn_feature(id, button, feature);
    set_pstn_flex_btn_data1(id, button, data1);
    set_pstn_flex_btn_data2(id, button, 0);
}

} // namespace

void ApplyOfficeDefaultKeysType16(int port) {
    // The keys are addressed as the keyset's: type 1 above the port.
    const StationId id{uint16_t(port), 1};
    int firstStationButton = 1;
    if (get_sys_nation_code() != kNation39) {
        for (const Key& key : kFeatureKeys)
            setKey(id, key.button, key.feature, key.data1);
        firstStationButton = 13;
    }
    for (int n = 1; n <= kStationKeys; ++n)
        setKey(id, firstStationButton + n - 1, kFlexStation, uint16_t(n));
}

void bindOfficeConsoleKeys() {
    bindConsoleKeyLayout(Edition::Office, kFirstConsoleType, ApplyOfficeDefaultKeysType16);
}
