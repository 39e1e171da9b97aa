#include "shell/listedStations.h"

#include "dbimage/buildProfile.h"
#include "dbimage/stationRecord.h"
#include "platform/views.h"
#include "shell/screenFrame.h"

#include <algorithm>

namespace {

QString numberOfPort(int port) { return NumberCellText(get_stn_logical_no(port)); }

// The ports of the listed numbers: a known number stands for the ports it is known with, any other
// is looked up strictly.
std::vector<std::pair<QString, int>> resolve(const ListView* list,
                                             const std::vector<std::pair<QString, int>>& known,
                                             QStringList& unknown) {
    std::vector<std::pair<QString, int>> ports;
    for (const QString& number : listedNumbers(list)) {
        if (number.isEmpty()) continue;
        bool shown = false;
        for (const auto& [text, port] : known)
            if (text == number) {
                ports.emplace_back(number, port);
                shown = true;
            }
        if (shown) continue;
        if (const int port = StationPortOf(number))
            ports.emplace_back(number, port);
        else
            unknown << number;
    }
    return ports;
}

std::vector<int> portsOf(const std::vector<std::pair<QString, int>>& numbered) {
    std::vector<int> ports;
    for (const auto& [number, port] : numbered)
        ports.push_back(port);
    return ports;
}

} // namespace

std::vector<int> ListedStationPorts(const ListView* list, const std::function<bool(int)>& isMember,
                                    QStringList& unknown) {
    // The stored members with the numbers they show, read once.
    std::vector<std::pair<QString, int>> members;
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        if (isMember(port)) members.emplace_back(numberOfPort(port), port);
    return portsOf(resolve(list, members, unknown));
}

void MemberStationList::fill(const std::vector<int>& ports) {
    m_list->clear();
    m_known.clear();
    for (const int port : ports) {
        const QString number = numberOfPort(port);
        if (number.isEmpty()) continue;
        addNumberOnce(m_list, number);
        m_known.emplace_back(number, port);
    }
}

void MemberStationList::add(const QString& number) { addNumberOnce(m_list, number); }

// A number deleted and dropped again names what it names now.
void MemberStationList::deleteSelected() {
    for (const QString& number : m_list->selectedCaptions())
        std::erase_if(m_known, [&number](const auto& known) { return known.first == number; });
    deleteSelectedItems(m_list);
}

std::vector<int> MemberStationList::ports(QStringList& unknown) const {
    return portsOf(resolve(m_list, m_known, unknown));
}

void MemberStationList::written() {
    QStringList unknown;
    m_known = resolve(m_list, m_known, unknown);
}

bool MemberStationList::showsMembers(const std::function<bool(int)>& isMember) const {
    QStringList unknown;
    const std::vector<int> listed = ports(unknown);
    if (!unknown.isEmpty()) return false;
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        const bool isListed = std::ranges::find(listed, port) != listed.end();
        if (isListed != bool(isMember(port)) && (isListed || !numberOfPort(port).isEmpty()))
            return false;
    }
    return true;
}
