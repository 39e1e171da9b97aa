#pragma once

#include <QHash>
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

// The station a control or cell showed when the screen filled it: the number it showed and the
// port behind it.
struct ShownStation {
    QString number;
    int port = 0;
};

// The port a station number in such a control names: while it is the number the control showed,
// the port it showed, however another window renumbered the stations since; any other text is
// looked up strictly (0 when it names no station).
int PortOfShownNumber(const ShownStation& shown, const QString& number);

// A list of member stations as the screen filled it: each number it listed with the ports behind
// it. An item it listed is written back to those ports, however another window renumbered the
// stations since; an item the user deleted leaves them behind.
class LoadedStations {
public:
    void clear();
    // A number the list shows for a port, in the list's order; a number listed for several ports
    // is one item.
    void add(const QString& number, int port);
    // Numbers the user deleted from the list: dropped again, they are looked up anew.
    void forget(const QStringList& numbers);
    // The list shows the numbers it was filled with, in their order: nothing the user changed,
    // though the stations may show other numbers now.
    bool listed(const ListView* list) const;
    // The ports a number was loaded with; none for a number the list was not filled with.
    std::vector<int> portsOf(const QString& number) const { return m_ports.value(number); }
    // The list's numbers in its order, each with its ports: a loaded number's own ports, any other
    // number's as ListedStationPorts takes them (none for an unknown one).
    std::vector<std::pair<QString, std::vector<int>>>
    ports(const ListView* list, const std::function<bool(int)>& isMember,
          QStringList& unknown) const;
    // What the list was written as becomes what it was filled with.
    void reload(const std::vector<std::pair<QString, std::vector<int>>>& written);

private:
    QStringList m_numbers;
    QHash<QString, std::vector<int>> m_ports;
};
