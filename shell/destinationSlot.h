#pragma once

#include "dbimage/destinationType.h"
#include "platform/controls.h"

#include <QString>

#include <functional>
#include <optional>

class QObject;
class QWidget;

// A destination as the routing screens show it: a box of its kind and an edit of its value. The
// edit takes input only while the kind has a value: "N/A" has none, and choosing it empties the
// edit, which Update would not read.
void FollowDestinationKind(ComboBox* kind, Edit* value);
// The edit's state for the kind the box shows, after code has set the box's text; the box shows
// no choice of the user's then.
void FitValueToKind(ComboBox* kind, Edit* value);
// A value edit enabled for a kind that takes a value and blanked for one that takes none. A
// user's step (stepped) to a kind without a value keeps the text it blanks, and a step on to one
// that takes a value shows it again, so a kind stepped past with the arrow keys keeps the value;
// code's fitting after a Refresh forgets it.
void FitValueEdit(Edit* value, bool takesValue, bool stepped);

// What the program last showed in a value edit: the stored value it showed and its text.
template <class Value> struct FilledValue {
    Value stored;
    QString text;
};
// The edit still names what the program filled it with: the user has not typed in it since, it
// shows that text, and that value is still the one stored, however its number reads now (a
// station or group renumbered in another window).
template <class Value>
bool NamesFilled(const Edit* edit, const std::optional<FilledValue<Value>>& filled,
                 const Value& stored) {
    return filled && filled->stored == stored && !edit->userEdited() &&
           edit->text() == filled->text;
}

// What Update makes of a destination's kind box and value edit over the destination stored now:
// Store writes entry.dest; Refused is refused on control with entry.error (the control's own
// error when empty); Skip keeps the stored bytes.
struct DestinationSlotEntry {
    DestinationEntry entry;
    QWidget* control = nullptr;
};
// The frame's judgement whether a control shows what is stored now.
using ShowsStored = std::function<bool(const QObject* control, const QString& shown)>;
// "N/A" chosen by the user where it showed "N/A" stores none, even with a value kept beside it; a
// kind stepped away and back to "N/A" keeps that value. An emptied kind box is no choice: it shows
// the stored kind again, with that kind's enablement, and a value typed beside it is read as that
// kind's; beside a kept kind that takes none ("N/A", or a kind the list does not name) a typed
// value is the box's refusal, never dropped. A slot that shows what is stored, or whose value edit
// names what it was filled with, is checked as stored; any other is read as typed, and a text in
// the kind box that is no kind its place offers is the box's refusal.
DestinationSlotEntry ReadDestinationSlot(ComboBox* kind, Edit* value, Destination stored,
                                         const std::optional<FilledValue<Destination>>& filled,
                                         DestinationUse use, const ShowsStored& showsStored);
