#pragma once

#include <QStringList>

#include <functional>
#include <vector>

class ListView;

// The ports of the station numbers a list of a record's member stations shows, in its order. A
// number that shows stored members (isMember) stands for those ports, though another port may
// carry the same number; any other number is looked up strictly. The numbers that name no
// station are returned in unknown; a list holding any is refused as a whole by the screens,
// which then write none of it.
std::vector<int> ListedStationPorts(const ListView* list, const std::function<bool(int)>& isMember,
                                    QStringList& unknown);
