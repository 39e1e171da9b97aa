#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class ListView;

// Member lists that give every stored member a row of its own, two members sharing a number and a
// port without a number included: a row keeps the port it was loaded from in its first sub-item (a
// column the list never shows), so that it is shown, moved, deleted and written as that port.
// The text of a member's row: its station number; "Port 5" for a port without one.
QString MemberRowText(int port);
// The port a row was loaded from; 0 for a row the user added.
int RowPort(const ListView* list, int row);
void SetRowPort(ListView* list, int row, int port);
// Exchanges two rows, their captions and ports: a move in a hunt order.
void ExchangeRows(ListView* list, int a, int b);
// A list is refused whole while its record holds a member no row can show (a word beyond the
// stations): written, the list would drop or move it. member counts from 1.
QString UnshownMemberError(int member);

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

// A list view of a record's member stations by number that remembers the ports behind the numbers
// it was filled with, or last written: such a number stands for those ports (for each port sharing
// it) however another window renumbered the stations since. A number the user deleted leaves them
// behind; dropped again, or dropped anew, it is looked up strictly until the list is written.
class MemberStationList {
public:
    // Items are added with the image of the main window's image list at imageIndex (-1: none).
    explicit MemberStationList(ListView* list, int imageIndex = -1)
        : m_list(list), m_image(imageIndex) {}

    // Lists each number once, in order, remembering every port it is given with.
    void fill(const std::vector<std::pair<QString, int>>& numbered);
    // Lists the ports by their station numbers; a port without a number is not listed.
    void fill(const std::vector<int>& ports);
    // Appends a number unless it is listed already.
    void add(const QString& number);
    void deleteSelected();
    // The list shows the numbers it was filled with, in their order: nothing the user changed,
    // though the stations may show other numbers now.
    bool listed() const;
    // The ports a number was filled with; none for any other number.
    std::vector<int> portsOf(const QString& number) const { return m_ports.value(number); }
    // The list's numbers in its order, each with its ports: a remembered number's own, any other
    // number's those of the stored members (isMember) that show it, else the station it names
    // strictly. The numbers that name no station are returned in unknown, with no ports; a list
    // holding any is refused as a whole by the screens, which then write none of it.
    std::vector<std::pair<QString, std::vector<int>>>
    ports(QStringList& unknown, const std::function<bool(int)>& isMember = {}) const;
    // The list was written so: each number now stands for the ports it was written to.
    void written(const std::vector<std::pair<QString, std::vector<int>>>& numbered);
    // The list stands for the stored members: it names each of them (but a member without a
    // number, which it cannot show) and no other port.
    bool showsMembers(const std::function<bool(int)>& isMember) const;

private:
    void remember(const QString& number, int port);

    ListView* m_list;
    int m_image;
    QStringList m_numbers;                    // what it was filled with, in order
    QHash<QString, std::vector<int>> m_ports; // the ports behind a remembered number
};
