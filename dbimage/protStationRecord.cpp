/*
 * Reads and writes per-station records: flexible button values, the station name, the current
 * incoming call-log list, and button blocks copied between ports. A button is located through
 * find_flex_button_owner, which may name a port other than the station's own. Getters return a
 * fixed default when no owning port exists or the read fails, and setters return 0 or false then.
 */
#include "protStationRecord.h"

#include "netDssCode.h"
#include "netPlanIndex.h"
#include "stationRefs.h"
#include "systemRecord.h"

#include <optional>

namespace {

// Default for feature and data1 reads of a button with no slot or no stored value.
constexpr uint16_t kNoButton = 254;
constexpr uint8_t kNoMsnIndex = 255;

// Where button n of a station lies: the owning port's record and its entry 0..47.
struct ButtonSlot {
    int port;
    int entry;
};

std::optional<ButtonSlot> buttonSlot(StationId id, int button) {
    // Buttons count from 1; 0 and negatives name no slot.
    if (button < 1) return std::nullopt;
    const int owner = find_flex_button_owner(id, button);
    if (!IsStationPort(owner)) return std::nullopt;
    // Example: with 48 entries per block, button 50 maps to entry 1 of whichever port owns it.
    return ButtonSlot{owner, (button - 1) % kFlexButtonsPerStation};
}

uint32_t buttonValue(const Field& f, StationId id, int button, uint32_t dflt) {
    const std::optional<ButtonSlot> slot = buttonSlot(id, button);
    // A failed read yields the default as well as a missing slot.
    return slot ? read(f, slot->port, slot->entry).value_or(dflt) : dflt;
}

int storeButtonValue(const Field& f, StationId id, int button, uint32_t value) {
    const std::optional<ButtonSlot> slot = buttonSlot(id, button);
    // 1 only when a slot exists and the write succeeds.
    return slot && write(f, slot->port, value, slot->entry) ? 1 : 0;
}

// The record that holds the station's name: the room record of a linked pair.
int nameRecord(StationId id) { return LinkedPartnerOf(id) ? RoomRecordStation(id.port) : id.port; }

void copyKeys(int to, int from) {
    // The button block and its MSN index block are copied together; an unreadable source is stored
    // as an empty string.
    stnStoreBytes(pstnFlexBtns, to, stnBytes(pstnFlexBtns, from).value_or(""));
    stnStoreBytes(pstnFlexMsnIndexes, to, stnBytes(pstnFlexMsnIndexes, from).value_or(""));
}

} // namespace

uint16_t get_pstn_flex_btn_feature(StationId id, int button) {
    return static_cast<uint16_t>(buttonValue(pstnFlexFeature, id, button, kNoButton));
}

uint16_t get_pstn_flex_btn_data1(StationId id, int button) {
    return static_cast<uint16_t>(buttonValue(pstnFlexData1, id, button, kNoButton));
}

int set_pstn_flex_btn_feature(StationId id, int button, uint16_t value) {
    return storeButtonValue(pstnFlexFeature, id, button, value);
}

int set_pstn_flex_btn_data1(StationId id, int button, uint16_t value) {
    return storeButtonValue(pstnFlexData1, id, button, value);
}

int set_pstn_flex_btn_data2(StationId id, int button, uint8_t value) {
    return storeButtonValue(pstnFlexData2, id, button, value);
}

uint8_t get_pstn_flex_btn_msn_index(StationId id, int button) {
    return static_cast<uint8_t>(buttonValue(pstnFlexMsnIndex, id, button, kNoMsnIndex));
}

int set_pstn_flex_btn_msn_index(StationId id, int button, uint8_t index) {
    if (!storeButtonValue(pstnFlexMsnIndex, id, button, index)) return 0;
    // Any index below 250 also sets the MSN loop marker in the system record; higher ones, such as
    // the 255 default, leave it alone.
    if (index < 250) set_psys_msn_loop_marker(kMsnLoopMarker);
    return 1;
}

std::string get_pstn_stn_name(StationId id) {
    return IsStationId(id) ? storedText(read(pstnStnName, nameRecord(id))) : std::string();
}

bool set_pstn_stn_name(StationId id, const std::string& name) {
    if (!IsStationId(id)) return false;
    const int rec = nameRecord(id);
    // The name is followed by a 0 in its end field; true only if both writes succeed.
    return write(pstnStnName, rec, name) && write(pstnStnNameEnd, rec, 0);
}

bool set_pstn2_cl_inc_cur_list_no(StationId id, uint8_t list) {
    // Lists count from 0 to one less than the system's list count; any other value is refused
    // without writing.
    return list < get_sys_call_log_list_no() && pstnStore(pstn2ClIncCurListNo, id, list);
}

// A code counts as defined when some slot of the network DSS code table holds it.
bool is_flex_number_defined(uint16_t code) { return netDssCodeSlotOwner(code) != kFreeSlot; }

int CopyStationKeys(int to, int from) {
    if (!IsStationPort(to) || !IsStationPort(from)) return 0;
    // Copying a port onto itself writes nothing but still reports success.
    if (to == from) return 1;
    copyKeys(to, from);
    const int partner = get_stn_linked_stn_no(to);
    // The target's linked partner gets the same keys unless that partner is the source itself.
    if (IsStationPort(partner) && partner != from) copyKeys(partner, from);
    return 1;
}
