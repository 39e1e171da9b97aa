#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class ListView;

// The ports of the station numbers a list of a record's member stations shows, in its order. A
// number that shows stored members (isMember) stands for those ports, though another port may
// carry the same number; any other number is looked up strictly. The numbers that name no
// station are returned in unknown; a list holding any is refused as a whole by the screens,
// which then write none of it.
std::vector<int> ListedStationPorts(const ListView* list, const std::function<bool(int)>& isMember,
                                    QStringList& unknown);

// A list view of a record's member stations by number that remembers the ports behind the numbers
// it shows: a number it was filled with, or last written, stands for those ports however the
// stations were renumbered since (for each port sharing it); a number dropped onto it is looked
// up strictly until the list is written.
class MemberStationList {
public:
    explicit MemberStationList(ListView* list) : m_list(list) {}

    // Lists the ports by their numbers, each number once; a port without a number is not listed.
    void fill(const std::vector<int>& ports);
    // Appends a number unless it is listed already.
    void add(const QString& number);
    void deleteSelected();
    // The ports the listed numbers stand for, in the list's order; the numbers that name no
    // station are returned in unknown.
    std::vector<int> ports(QStringList& unknown) const;
    // The list was written: each listed number now stands for the ports it was written to.
    void written();
    // The list stands for the stored members: it names each of them (but a member without a
    // number, which it cannot show) and no other port.
    bool showsMembers(const std::function<bool(int)>& isMember) const;

private:
    ListView* m_list;
    std::vector<std::pair<QString, int>> m_known; // a listed number and a port it stands for
};
