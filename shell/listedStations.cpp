/*
 * Ties list views of member stations to the ports behind their numbers. A row carries the port it
 * was loaded from in hidden sub-item 0, and MemberStationList remembers, for each number, the
 * ports it was filled with or last written. ports() resolves each listed number through that
 * memory first, then through the stored members, then by strict lookup. fill resets the memory and
 * written replaces it after a save. showsMembers compares the resolved list against the stored
 * membership.
 */
#include "shell/listedStations.h"

#include "dbimage/buildProfile.h"
#include "dbimage/stationRecord.h"
#include "platform/views.h"
#include "shell/screenFrame.h"

#include <algorithm>

namespace {

QString numberOfPort(int port) { return NumberCellText(get_stn_logical_no(port)); }

} // namespace

QString MemberRowText(int port) {
    const QString number = NumberCellText(get_stn_logical_no(port));
    // When the number cell text does not pass IsStationNumberText, the row falls back to its port,
    // so port 5 shows as "Port 5".
    return IsStationNumberText(number) ? number : QStringLiteral("Port %1").arg(port);
}

int RowPort(const ListView* list, int row) { return list->subItem(row, 0).toInt(); }

void SetRowPort(ListView* list, int row, int port) {
    // Port 0 empties the sub-item, and toInt of an empty string reads back as 0, which marks a row
    // the user added.
    list->setSubItem(row, 0, port ? QString::number(port) : QString());
}

void ExchangeRows(ListView* list, int a, int b) {
    // Row a's caption and port are kept before they are overwritten, so the exchange needs no
    // third row.
    const QString caption = list->caption(a);
    const int port = RowPort(list, a);
    list->setCaption(a, list->caption(b));
    SetRowPort(list, a, RowPort(list, b));
    list->setCaption(b, caption);
    SetRowPort(list, b, port);
}

QString UnshownMemberError(int member) {
    return QStringLiteral("Member %1 is no station error").arg(member);
}

int PortOfShownNumber(const ShownStation& shown, const QString& number) {
    // An empty shown number never matches, so empty text always goes to the strict lookup.
    if (!shown.number.isEmpty() && number == shown.number) return shown.port;
    return StationPortOf(number);
}

void MemberStationList::fill(const std::vector<std::pair<QString, int>>& numbered) {
    // All three are cleared, so a refill keeps no ports from the previous fill.
    m_list->clear();
    m_numbers.clear();
    m_ports.clear();
    for (const auto& [number, port] : numbered) {
        remember(number, port);
        addNumberOnce(m_list, number, m_image);
    }
}

void MemberStationList::fill(const std::vector<int>& ports) {
    std::vector<std::pair<QString, int>> numbered;
    // Ports whose number text is empty are skipped. Two ports showing the same number both pass,
    // and fill lists that number once, with both ports.
    for (const int port : ports)
        if (const QString number = numberOfPort(port); !number.isEmpty())
            numbered.emplace_back(number, port);
    fill(numbered);
}

void MemberStationList::remember(const QString& number, int port) {
    // A number joins m_numbers only the first time it is seen, which keeps first-seen order.
    // m_ports gathers every port given with it.
    if (!m_ports.contains(number)) m_numbers << number;
    m_ports[number].push_back(port);
}

void MemberStationList::add(const QString& number) { addNumberOnce(m_list, number, m_image); }

void MemberStationList::deleteSelected() {
    // Only the ports are dropped. m_numbers keeps the number, so listed() turns false, and a
    // number added again is resolved afresh.
    for (const QString& number : m_list->selectedCaptions())
        m_ports.remove(number);
    deleteSelectedItems(m_list);
}

bool MemberStationList::listed() const { return listedNumbers(m_list) == m_numbers; }

std::vector<std::pair<QString, std::vector<int>>>
MemberStationList::ports(QStringList& unknown, const std::function<bool(int)>& isMember) const {
    // The stored members with the numbers they show, read once.
    std::vector<std::pair<int, QString>> members;
    // The stored members are read once, before the loop, rather than once for each listed number.
    if (isMember)
        for (int port = 1; port <= NO_OF_STNS(); ++port)
            if (isMember(port)) members.emplace_back(port, numberOfPort(port));
    std::vector<std::pair<QString, std::vector<int>>> listed;
    for (const QString& number : listedNumbers(m_list)) {
        // An empty caption is neither resolved nor reported as unknown.
        if (number.isEmpty()) continue;
        std::vector<int> its = m_ports.value(number);
        if (its.empty())
            for (const auto& [port, text] : members)
                if (text == number) its.push_back(port);
        if (its.empty()) {
            if (const int port = StationPortOf(number))
                its.push_back(port);
            else
                unknown << number;
        }
        // An unknown number still appears in the result, with no ports.
        listed.emplace_back(number, its);
    }
    return listed;
}

void MemberStationList::written(const std::vector<std::pair<QString, std::vector<int>>>& numbered) {
    m_numbers.clear();
    m_ports.clear();
    for (const auto& [number, ports] : numbered)
        for (const int port : ports)
            remember(number, port);
}

bool MemberStationList::showsMembers(const std::function<bool(int)>& isMember) const {
    QStringList unknown;
    std::vector<int> listed;
    // ports is called without isMember, so only remembered ports and strict lookups count here.
    for (const auto& [number, ports] : ports(unknown))
        listed.insert(listed.end(), ports.begin(), ports.end());
    if (!unknown.isEmpty()) return false;
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        const bool isListed = std::ranges::find(listed, port) != listed.end();
        // A mismatch counts only for a listed port, or for one that has a number. For example,
        // member port 7 with no number and no row is passed over.
        if (isListed != bool(isMember(port)) && (isListed || !numberOfPort(port).isEmpty()))
            return false;
    }
    return true;
}
