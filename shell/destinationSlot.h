#pragma once

#include <QString>

class ComboBox;
class Edit;

// A destination as the routing screens show it: a box of its kind and an edit of its value. The
// edit takes input only while the kind has a value: "N/A" has none, and choosing it empties the
// edit, which Update would not read.
void FollowDestinationKind(ComboBox* kind, Edit* value);
// The edit's state for the kind the box shows, after code has set the box's text.
void FitValueToKind(const ComboBox* kind, Edit* value);
// Whether a value typed beside a box showing this kind can be read as the kind's: "N/A" takes
// none, nor does a stored kind the list does not name (shown as an empty text). An emptied box
// keeps its stored kind, so a value typed beside it under such a kind is refused, not dropped.
bool KindTakesValue(const QString& kindText);
