// The office edition's default buttons of a port that becomes the first console type, as the
// Station ID screen applies them once the office entry has bound them.
#include "editions/officeConsoleKeys.h"

#include "dbimage/protStationRecord.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "screens/config_station/U02_01.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct ConsoleKey {
    uint16_t feature;
    uint16_t data1;
};

StationId consoleStationId(int port) { return {uint16_t(port), get_stn_type(port)}; }

// Makes port 6 a console of the type hanging on keyset port 2, as the user does.
void makeConsole(TF02_01* screen, const QString& type) {
    clickRow(screen->component<ListView>("ListView"), 5);
    typeInto(screen->component<ComboBox>("Info2"), type);
    typeInto(screen->component<Edit>("Info3"), QStringLiteral("102"));
    clickOn(screen->updateButton());
}

std::map<int, ConsoleKey> consoleStationKeys(int firstButton) {
    std::map<int, ConsoleKey> keys;
    for (int n = 1; n <= 28; ++n)
        keys[firstButton + n - 1] = {16, uint16_t(n)};
    return keys;
}

std::map<int, ConsoleKey> featureAndStationKeys() {
    std::map<int, ConsoleKey> keys = consoleStationKeys(13);
    const std::map<int, ConsoleKey> features = {
        {1, {56, 0}},  {2, {68, 13}}, {3, {118, 1}}, {4, {17, 1}},   {5, {58, 11}},  {6, {68, 11}},
        {7, {118, 2}}, {8, {17, 2}},  {9, {51, 1}},  {10, {68, 12}}, {11, {118, 3}}, {12, {17, 3}}};
    keys.insert(features.begin(), features.end());
    return keys;
}

} // namespace

// Type 16 takes the layout of the nation: station keys of ports 1..28 on buttons 1..28 for
// country code 39, else twelve feature buttons before them; the other buttons stay cleared, Data2
// is 0, and a key that would point at the slave of a linked pair is left empty. Types 17 and 18
// get no keys.
TEST(OfficeConsoleKeys, TheFirstConsoleTypeGetsTheLayoutOfItsNation) {
    struct Case {
        const char* what;
        uint16_t nation;
        const char* type;
        std::map<int, ConsoleKey> keys;
        int slaveButton; // the button of port 5, the slave of a linked pair; 0: none
    };
    const Case cases[] = {
        {"country code 39", 0x39FF, "DSSDLS1", consoleStationKeys(1), 5},
        {"another nation", 0x44FF, "DSSDLS1", featureAndStationKeys(), 17},
        {"second console type", 0x44FF, "DSSDLS2", {}, 0},
        {"third console type", 0x39FF, "DSSDLS3", {}, 0},
    };
    bindOfficeConsoleKeys();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationShell s(Edition::Office);
        set_sys_nation_code(c.nation);
        set_stn_linked_stn_no(4, 5);
        set_stn_linked_master(4, 1);
        set_stn_linked_stn_no(5, 4);
        // Earlier buttons and call forward go.
        set_pstn_cfw_type(consoleStationId(6), 1);
        set_pstn_flex_btn_feature(consoleStationId(6), 48, 57);
        set_pstn_flex_btn_data1(consoleStationId(6), 48, 3);
        set_pstn_flex_btn_data2(consoleStationId(6), 20, 9);
        TF02_01* screen = s.openStationId();
        const Bytes before = imageBytes();
        makeConsole(screen, QString::fromLatin1(c.type));
        expectOnlyChanges(before, [&] {
            const uint8_t type = uint8_t(15 + c.type[6] - '0');
            set_stn_type(6, type);
            set_stn_asc_dev(6, 2);
            set_stn_map_dev_no(consoleStationId(2), 6);
            set_pstn_btn_type(6, 7);
            set_pstn_cfw_type(consoleStationId(6), 0);
            clear_pstn_flex_btns(6);
            for (const auto& [button, key] : c.keys) {
                const bool slave = button == c.slaveButton;
                set_pstn_flex_btn_feature(consoleStationId(6), button, slave ? 0 : key.feature);
                set_pstn_flex_btn_data1(consoleStationId(6), button, key.data1);
            }
        });
    }
}
