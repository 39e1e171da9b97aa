#include "shell/listedStations.h"

#include "dbimage/buildProfile.h"
#include "dbimage/stationRecord.h"
#include "platform/views.h"
#include "shell/screenFrame.h"

#include <utility>

std::vector<int> ListedStationPorts(const ListView* list, const std::function<bool(int)>& isMember,
                                    QStringList& unknown) {
    // The stored members with the numbers they show, read once.
    std::vector<std::pair<int, QString>> members;
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        if (isMember(port)) members.emplace_back(port, NumberCellText(get_stn_logical_no(port)));
    std::vector<int> ports;
    for (const QString& number : listedNumbers(list)) {
        if (number.isEmpty()) continue;
        bool shown = false;
        for (const auto& [port, text] : members)
            if (text == number) {
                ports.push_back(port);
                shown = true;
            }
        if (shown) continue;
        if (const int port = StationPortOf(number))
            ports.push_back(port);
        else
            unknown << number;
    }
    return ports;
}
