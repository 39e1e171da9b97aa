#pragma once

#include "dbimage/dbFile.h"
#include "tests/screens/stationFixture.h"

// The station fixture over a file of version 3.8: the remote gateway and IP phone screens open
// for files of version 3.0 and later only.
class RemoteDeviceShell : public StationShell {
public:
    explicit RemoteDeviceShell(Edition edition = Edition::VOZU) : StationShell(edition) {
        dbSession().DbVersion = 38;
    }
};
