#include "shell/destinationSlot.h"

#include "dbimage/valueLists.h"
#include "platform/controls.h"

namespace {

constexpr int kDestinationKindList = 5;

QString noneText() { return QString::fromStdString(DestinationTypeText(kDestNone)); }

// Whether a value typed beside a box showing this kind can be read as the kind's: "N/A" takes
// none, nor does a stored kind the list does not name (shown as an empty text).
bool kindTakesValue(const QString& kindText) {
    return !kindText.isEmpty() && kindText != noneText();
}

} // namespace

void FitValueToKind(const ComboBox* kind, Edit* value) {
    const bool none = kind->text() == noneText();
    if (none) value->setText(QString());
    value->setEnabled(!none);
}

void FollowDestinationKind(ComboBox* kind, Edit* value) {
    kind->onChange([kind, value] { FitValueToKind(kind, value); });
    FitValueToKind(kind, value);
}

DestinationSlotEntry ReadDestinationSlot(ComboBox* kind, Edit* value, Destination stored,
                                         const std::optional<FilledValue<Destination>>& filled,
                                         DestinationUse use, const ShowsStored& showsStored) {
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
