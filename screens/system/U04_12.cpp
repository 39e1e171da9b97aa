/*
 * Builds the pulse dial ratio screen: a title panel over one captioned drop-down of three ratios,
 * tied by a single field binding to the stored ratio, so the screen base reads the stored value
 * into the drop-down and writes the chosen item back.
 */
#include "screens/system/U04_12.h"

#include "dbimage/systemRecord.h"
#include "platform/controls.h"

#include <QVBoxLayout>

namespace {

// The item index is the ratio's value; the accessors keep the 50/50 flag and the 66/33 bit apart.
constexpr FieldBinding kPulseRatioFields[] = {
    bindField<get_sys_pulse_dial_ratio, set_sys_pulse_dial_ratio>("ComboBox_PulseDial_Ratio", 0, 2,
                                                                  ""),
};

} // namespace

TF04_12::TF04_12()
    : ProgrammingScreen({.formName = QStringLiteral("F04_12"),
                         .caption = QStringLiteral("Pulse Dial Ratio"),
                         .pgmText = QStringLiteral("(PGM176)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(238, 89),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel3"), QStringLiteral("Pulse Dial Ratio (PGM176)"));
    auto* ratio =
        new ComboBox(nullptr, QStringLiteral("ComboBox_PulseDial_Ratio"), ComboBox::DropDownList);
    // The item order is the stored value: "60 / 40" is 0, "66 / 33" is 1 and "50 / 50" is 2,
    // matching the binding's range of 0 to 2.
    ratio->setItems(
        {QStringLiteral("60 / 40"), QStringLiteral("66 / 33"), QStringLiteral("50 / 50")});
    ratio->setFixedWidth(100);
    addFieldRow(body(), QStringLiteral("Panel1"), QStringLiteral("Pulse Dial Ratio"), {ratio});
    body()->addStretch(1);
    // The binding names the drop-down by its control name, so that name and the one given to the
    // drop-down must stay equal.
    setBindings(kPulseRatioFields);
}
