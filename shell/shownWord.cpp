/*
 * A port names a station only when it is a station port whose logical number FindPortByNumber
 * resolves to nonzero.
 */
#include "shell/shownWord.h"

#include "dbimage/stationRecord.h"
#include "dbimage/validators.h"

bool NamedStation(int port) {
    return IsStationPort(port) && FindPortByNumber(get_stn_logical_no(port)) != 0;
}
