#include "shell/destinationSlot.h"

#include "dbimage/valueLists.h"
#include "platform/controls.h"

#include <QVariant>

namespace {

constexpr int kDestinationKindList = 5;

QString noneText() { return QString::fromStdString(DestinationTypeText(kDestNone)); }

// Set on a kind box while the user's last choice in it is "N/A" picked from its list where it
// showed "N/A" already; a change of the user's or code's fitting of the box clears it.
constexpr const char* kNoneChosen = "noneChosen";

// Whether a value typed beside a box showing this kind can be read as the kind's: "N/A" takes
// none, nor does a stored kind the list does not name (shown as an empty text).
bool kindTakesValue(const QString& kindText) {
    return !kindText.isEmpty() && kindText != noneText();
}

} // namespace

void FitValueEdit(Edit* value, bool takesValue, bool stepped) {
    // The text a step to a kind without a value blanked, kept on the edit itself.
    static const char* const kHeld = "heldValue";
    if (!stepped) value->setProperty(kHeld, QVariant());
    if (!takesValue) {
        if (stepped) value->setProperty(kHeld, value->text());
        value->setText(QString());
    } else if (stepped && value->text().isEmpty()) {
        const QString held = value->property(kHeld).toString();
        if (!held.isEmpty()) value->setText(held);
    }
    value->setEnabled(takesValue);
}

void FitValueToKind(ComboBox* kind, Edit* value) {
    kind->setProperty(kNoneChosen, QVariant());
    FitValueEdit(value, kind->text() != noneText(), false);
}

void FollowDestinationKind(ComboBox* kind, Edit* value) {
    // "N/A" chosen again over a slot shown as "N/A" counts; a kind stepped away and back with the
    // keys is put back, not chosen.
    kind->onChange([kind, value] {
        kind->setProperty(kNoneChosen, QVariant());
        FitValueEdit(value, kind->text() != noneText(), true);
    });
    kind->onChosenAgain([kind] { kind->setProperty(kNoneChosen, kind->text() == noneText()); });
    FitValueToKind(kind, value);
}

DestinationSlotEntry ReadDestinationSlot(ComboBox* kind, Edit* value, Destination stored,
                                         const std::optional<FilledValue<Destination>>& filled,
                                         DestinationUse use, const ShowsStored& showsStored) {
    // "N/A" the user chose stores none, also beside a value an "N/A" slot kept.
    if (kind->property(kNoneChosen).toBool() && kind->text() == noneText())
        return {ReadDestination(kDestNone, {}, use), kind};
    const auto valueShowsStored = [&] {
        return NamesFilled(value, filled, stored) || showsStored(value, value->text());
    };
    if (kind->text().isEmpty()) {
        const QString kept = QString::fromStdString(DestinationTypeText(stored.type));
        if (!kindTakesValue(kept) && !value->text().isEmpty() && !valueShowsStored())
            return {{DestinationEntry::Refused, {}, {}}, kind};
        kind->setText(kept);
        FitValueToKind(kind, value);
    }
    const DestinationEntry entry =
        showsStored(kind, kind->text()) && valueShowsStored()
            ? DecodeDestination(stored, use).check
            : ReadDestination(FindValueListCode(kDestinationKindList, kind->text().toStdString()),
                              value->text().toStdString(), use);
    return {entry, entry.error.empty() ? static_cast<QWidget*>(kind) : value};
}
