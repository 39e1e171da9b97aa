/*
 * Holds the system setters that do more than store one field, plus the pulse-dial ratio getter
 * that combines two bits.
 */
#include "systemRecord.h"

#include "protStationRecord.h"

void set_sys_network_time_date(uint8_t v) {
    write(sysNetworkTimeDate, 0, v);
    set_psys_time_flag(1);
}

uint8_t get_sys_pulse_dial_ratio() {
    return byteOf(sysPulseDial5050) ? 2 : byteOf(sysPulseDial6633);
}

void set_sys_pulse_dial_ratio(uint8_t v) {
    write(sysPulseDial5050, 0, v == 2);
    // For v of 2 the 66/33 bit keeps its old value, hidden while the 50/50 bit is set.
    if (v != 2) write(sysPulseDial6633, 0, v);
}

void set_sys_smdr_interface_service(uint8_t v) {
    write(sysSmdrInterfaceService, 0, v);
    // The test reads the stored field back rather than v, so the clear follows what write kept.
    if (get_sys_smdr_interface_service() == 1) write(smdrRecordArea, 0, std::string());
}

void set_sys_lcr_time_zone(int z, int p, uint8_t start, uint8_t end) {
    if (!isLcrPeriod(z, p)) return;
    write(sysLcrTimeZoneStart, 0, start, 3 * z + p);
    write(sysLcrTimeZoneEnd, 0, end, 3 * z + p);
}

void set_sys_icm_tenancy_acce_grp_bit(int g, int k) {
    if (isIcmTenancyGrp(g) && isIcmTenancyGrp(k))
        set_sys_icm_tenancy_acce_grp(g, get_sys_icm_tenancy_acce_grp(g) | (1u << k));
}

void clear_sys_icm_tenancy_acce_grp_bit(int g, int k) {
    if (isIcmTenancyGrp(g) && isIcmTenancyGrp(k))
        set_sys_icm_tenancy_acce_grp(g, get_sys_icm_tenancy_acce_grp(g) & ~(1u << k));
}
