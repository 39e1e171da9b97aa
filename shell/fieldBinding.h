#pragma once

#include "shell/screenTable.h"

#include <cstdint>
#include <type_traits>

// How a bound control shows its field.
enum class FieldKind : uint8_t {
    // By the control: a check box is ticked for non-zero and writes 1 or 0; a combo box selects
    // the item whose index is the value (none for a value it has no item for); an edit or a spin
    // edit shows the number in decimal.
    Plain,
    // A check box ticked when the stored bit is 0.
    Inverted,
    // The screen's own code reads and writes it (ProgrammingScreen::refreshSpecial and
    // writeSpecial), in its place in the table.
    Special,
};

// One plain field of a screen: the control that shows it, its accessors, the accepted range of
// the shown value and the error text logged when a value is refused. Getters and setters take the
// record the screen shows (a port, a CO line; 0 for the system record).
struct FieldBinding {
    const char* control;
    int (*get)(int rec) = nullptr;
    bool (*set)(int rec, int value) = nullptr; // false: the accessor refused the value
    int min = 0;
    int max = 0;
    // Logged when the value is refused; without one the frame logs the field's caption followed
    // by " Error".
    const char* error = "";
    // A w-bit field of an arranged bit area is shown in the switch's own bit order.
    uint8_t reversedWidth = 0;
    FieldKind kind = FieldKind::Plain;
    int special = 0; // the screen's own number for a special field
    // The editions that write the field; elsewhere the frame leaves it alone and disables its
    // control (a field the edition lacks, or one its form does not write).
    EditionSet editions = kAllEditions;
    // A combo box with nothing chosen is refused with the error instead of left as it is. (Left
    // as it is, a stored value the list has no item for, or one outside min..max, is refused
    // until an item is chosen.)
    bool mustChoose = false;
    // An empty edit leaves the field as it is instead of being refused; a stored value outside
    // min..max is still refused until a value is typed.
    bool emptyKeeps = false;
    // Refresh shows a stored value outside min..max as an empty edit, which Update refuses until
    // a value is typed.
    bool shownInRangeOnly = false;
    // The control takes no input (a hidden panel's): a value outside min..max is left as stored
    // and not refused, since no one could clear it there.
    bool outOfRangeKept = false;
    // The field's caption where its control does not show it (its check box text, or the caption
    // of the panel holding it).
    const char* caption = nullptr;

    constexpr FieldBinding inverted() const {
        FieldBinding row = *this;
        row.kind = FieldKind::Inverted;
        return row;
    }
    constexpr FieldBinding reversed(int width) const {
        FieldBinding row = *this;
        row.reversedWidth = static_cast<uint8_t>(width);
        return row;
    }
    constexpr FieldBinding only(EditionSet set) const {
        FieldBinding row = *this;
        row.editions = set;
        return row;
    }
    constexpr FieldBinding required() const {
        FieldBinding row = *this;
        row.mustChoose = true;
        return row;
    }
    constexpr FieldBinding keptWhenEmpty() const {
        FieldBinding row = *this;
        row.emptyKeeps = true;
        return row;
    }
    constexpr FieldBinding emptyOutOfRange() const {
        FieldBinding row = *this;
        row.shownInRangeOnly = true;
        return row;
    }
    constexpr FieldBinding keptOutOfRange() const {
        FieldBinding row = *this;
        row.outOfRangeKept = true;
        return row;
    }
    constexpr FieldBinding titled(const char* text) const {
        FieldBinding row = *this;
        row.caption = text;
        return row;
    }
};

// Adapters that let a table row name an accessor of either form: get_x() or get_x(rec), and a
// setter returning bool or nothing.
template <auto Get> int boundGetter(int rec) {
    if constexpr (std::is_invocable_v<decltype(Get), int>)
        return static_cast<int>(Get(rec));
    else
        return static_cast<int>(Get());
}

template <auto Set> bool boundSetter(int rec, int value) {
    if constexpr (std::is_invocable_v<decltype(Set), int, int>) {
        if constexpr (std::is_void_v<decltype(Set(rec, value))>) {
            Set(rec, value);
            return true;
        } else {
            return static_cast<bool>(Set(rec, value));
        }
    } else {
        if constexpr (std::is_void_v<decltype(Set(value))>) {
            Set(value);
            return true;
        } else {
            return static_cast<bool>(Set(value));
        }
    }
}

// A plain field: bindField<get_stn_ring_type, set_stn_ring_type>("DifferentialRing", 0, 4,
// "Ring Type range error").
template <auto Get, auto Set>
constexpr FieldBinding bindField(const char* control, int min, int max, const char* error) {
    return FieldBinding{control, boundGetter<Get>, boundSetter<Set>, min, max, error};
}

// A field the screen handles itself, in its place among the plain ones.
constexpr FieldBinding specialField(const char* control, int special, const char* error = "") {
    FieldBinding row{control};
    row.kind = FieldKind::Special;
    row.special = special;
    row.error = error;
    return row;
}
