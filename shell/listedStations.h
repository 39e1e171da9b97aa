#pragma once

#include <QStringList>

#include <vector>

class ListView;

// The ports of the station numbers a list of numbers shows, in its order, each number looked up
// strictly. The numbers that name no station are returned in unknown; a list holding any is
// refused as a whole by the screens, which then write none of it.
std::vector<int> ListedStationPorts(const ListView* list, QStringList& unknown);
