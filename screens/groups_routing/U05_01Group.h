#pragma once

// What the parts of Station Group Data share: the group types as the screen names and reads them,
// and the look-ups of the numbers it shows and takes.
#include <QString>

namespace groupScreen {

// The older KAZU edition has no NET VM groups.
bool olderKazuGroups();
int typeCount();
// The stored type byte as the screen treats it: anything it does not know is N/A.
int storedType(int group);
// The code of a type text; -1 for a text that names no type.
int typeOfText(const QString& text);
QString groupTypeText(int type);
// The group a typed number names, looked up strictly; 0 when none.
int groupOfNumber(const QString& text);
// A port's station number, and a group's pilot number; empty when it has none.
QString groupStationText(int port);
QString groupPilotText(int group);

} // namespace groupScreen
