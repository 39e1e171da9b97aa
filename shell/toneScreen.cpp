/*
 * Builds a screen of tone frequency drop-down lists. The constructor stacks one fixed-width list
 * per choice on a titled panel and hands the choices' bindings to the base screen in the same
 * order. fillFixed later fills each list from its side's frequency table, finding the list by the
 * control name the constructor gave it.
 */
#include "shell/toneScreen.h"

#include "platform/controls.h"

#include <QVBoxLayout>

#include <vector>

QStringList ToneFrequencyItems(ToneSide side) {
    QStringList items;
    // Item i is table entry i, so a list index is the value the field stores.
    for (const uint16_t hz : ToneFrequencyTable[side])
        items << QString::number(hz) + QStringLiteral("HZ");
    return items;
}

ToneFrequencyScreen::ToneFrequencyScreen(ScreenDesign design, const QString& header,
                                         std::span<const ToneChoice> choices)
    : ProgrammingScreen(std::move(design)), m_choices(choices) {
    addTitlePanel(body(), QStringLiteral("Panel3"), header);
    auto* panel = add<Panel>(body(), QStringLiteral("Panel2"));
    auto* stack = new QVBoxLayout(panel);
    stack->setContentsMargins(1, 1, 1, 1);
    stack->setSpacing(1);
    std::vector<FieldBinding> fields;
    for (const ToneChoice& choice : m_choices) {
        const QString control = QString::fromLatin1(choice.field.control);
        auto* combo = new ComboBox(nullptr, control, ComboBox::DropDownList);
        combo->setFixedWidth(84);
        addFieldRow(stack, "Panel_" + control, QString::fromLatin1(choice.caption), {combo});
        fields.push_back(choice.field);
    }
    // The trailing stretch keeps the rows packed at the top, while the panel itself takes the
    // body's spare height.
    stack->addStretch(1);
    body()->setStretchFactor(panel, 1);
    setBindings(fields);
}

void ToneFrequencyScreen::fillFixed() {
    for (const ToneChoice& choice : m_choices)
        component<ComboBox>(QString::fromLatin1(choice.field.control))
            ->setItems(ToneFrequencyItems(choice.side));
}
