#include "shell/destinationSlot.h"

#include "dbimage/destinationType.h"
#include "platform/controls.h"

void FitValueToKind(const ComboBox* kind, Edit* value) {
    const bool none = kind->text() == QString::fromStdString(DestinationTypeText(kDestNone));
    if (none) value->setText(QString());
    value->setEnabled(!none);
}

bool KindTakesValue(const QString& kindText) {
    return !kindText.isEmpty() &&
           kindText != QString::fromStdString(DestinationTypeText(kDestNone));
}

void FollowDestinationKind(ComboBox* kind, Edit* value) {
    kind->onChange([kind, value] { FitValueToKind(kind, value); });
    FitValueToKind(kind, value);
}
