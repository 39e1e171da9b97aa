#include "shell/listedStations.h"

#include "dbimage/buildProfile.h"
#include "dbimage/stationRecord.h"
#include "platform/views.h"
#include "shell/screenFrame.h"

#include <utility>

namespace {

// The ports of one listed number: those of the stored members showing it, else the station it
// names; none (and the number noted as unknown) when it names no station.
void addPortsOf(const QString& number, const std::vector<std::pair<int, QString>>& members,
                std::vector<int>& ports, QStringList& unknown) {
    bool shown = false;
    for (const auto& [port, text] : members)
        if (text == number) {
            ports.push_back(port);
            shown = true;
        }
    if (shown) return;
    if (const int port = StationPortOf(number))
        ports.push_back(port);
    else
        unknown << number;
}

// The stored members with the numbers they show, read once.
std::vector<std::pair<int, QString>> shownMembers(const std::function<bool(int)>& isMember) {
    std::vector<std::pair<int, QString>> members;
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        if (isMember(port)) members.emplace_back(port, NumberCellText(get_stn_logical_no(port)));
    return members;
}

} // namespace

std::vector<int> ListedStationPorts(const ListView* list, const std::function<bool(int)>& isMember,
                                    QStringList& unknown) {
    const std::vector<std::pair<int, QString>> members = shownMembers(isMember);
    std::vector<int> ports;
    for (const QString& number : listedNumbers(list))
        if (!number.isEmpty()) addPortsOf(number, members, ports, unknown);
    return ports;
}

int PortOfShownNumber(const ShownStation& shown, const QString& number) {
    if (!shown.number.isEmpty() && number == shown.number) return shown.port;
    return StationPortOf(number);
}

void LoadedStations::clear() {
    m_numbers.clear();
    m_ports.clear();
}

void LoadedStations::add(const QString& number, int port) {
    if (!m_ports.contains(number)) m_numbers << number;
    m_ports[number].push_back(port);
}

void LoadedStations::forget(const QStringList& numbers) {
    for (const QString& number : numbers)
        m_ports.remove(number);
}

bool LoadedStations::listed(const ListView* list) const { return listedNumbers(list) == m_numbers; }

std::vector<std::pair<QString, std::vector<int>>>
LoadedStations::ports(const ListView* list, const std::function<bool(int)>& isMember,
                      QStringList& unknown) const {
    const std::vector<std::pair<int, QString>> members = shownMembers(isMember);
    std::vector<std::pair<QString, std::vector<int>>> ports;
    for (const QString& number : listedNumbers(list)) {
        if (number.isEmpty()) continue;
        std::vector<int> its = m_ports.value(number);
        if (its.empty()) addPortsOf(number, members, its, unknown);
        ports.emplace_back(number, its);
    }
    return ports;
}

void LoadedStations::reload(const std::vector<std::pair<QString, std::vector<int>>>& written) {
    clear();
    for (const auto& [number, ports] : written)
        for (const int port : ports)
            add(number, port);
}
