#include "shell/listedStations.h"

#include "platform/views.h"
#include "shell/screenFrame.h"

std::vector<int> ListedStationPorts(const ListView* list, QStringList& unknown) {
    std::vector<int> ports;
    for (const QString& number : listedNumbers(list)) {
        if (number.isEmpty()) continue;
        if (const int port = StationPortOf(number))
            ports.push_back(port);
        else
            unknown << number;
    }
    return ports;
}
