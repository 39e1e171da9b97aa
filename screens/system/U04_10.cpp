#include "screens/system/U04_10.h"

#include "dbimage/systemRecord.h"
#include "platform/controls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

constexpr int kPriorities = 4;

// Priority i (0..3) shows its call type 1..4 as item type - 1; any other stored type chooses none.
template <int I> int priorityItem(int) { return get_sys_pla_priority(I) - 1; }
template <int I> bool setPriorityItem(int, int item) {
    set_sys_pla_priority(I, uint8_t(item + 1));
    return true;
}
template <int I> constexpr FieldBinding priorityField(const char* control) {
    return FieldBinding{control, priorityItem<I>,         setPriorityItem<I>, 0,
                        3,       "Priority Setting Error"}
        .required();
}

constexpr FieldBinding kPlaPriorityFields[] = {
    priorityField<0>("ComboBox_Priority1"),
    priorityField<1>("ComboBox_Priority2"),
    priorityField<2>("ComboBox_Priority3"),
    priorityField<3>("ComboBox_Priority4"),
};

// The other lists a change of list i looks at, in its order.
constexpr int kLookOrder[kPriorities][kPriorities - 1] = {
    {2, 3, 4}, {1, 3, 4}, {2, 1, 4}, {2, 3, 1}};

QString priorityName(int i) { return QStringLiteral("ComboBox_Priority%1").arg(i); }

} // namespace

TF04_10::TF04_10()
    : ProgrammingScreen({.formName = QStringLiteral("F04_10"),
                         .caption = QStringLiteral("PLA Priority Setting"),
                         .pgmText = QStringLiteral("(PGM173)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(232, 180),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel3"),
                  QStringLiteral("PLA Priority Setting (PGM173)"));
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(6);
    body()->addLayout(table);
    table->addWidget(new Label(this, QStringLiteral("Label1"), QStringLiteral("Priority")), 0, 0);
    table->addWidget(new Label(this, QStringLiteral("Label2"), QStringLiteral("Value")), 0, 1);
    const QStringList types{QStringLiteral("[XFER] Transfer Call"), QStringLiteral("[REC] Recall"),
                            QStringLiteral("[INC] Incoming Call"),
                            QStringLiteral("[QUE]Queued Call")};
    for (int i = 1; i <= kPriorities; ++i) {
        table->addWidget(new Label(this, QStringLiteral("Label%1").arg(i + 2), QString::number(i)),
                         i, 0);
        auto* combo = new ComboBox(this, priorityName(i), ComboBox::DropDownList);
        combo->setItems(types);
        combo->onChange([this, i] { ComboBox_PriorityChange(i); });
        table->addWidget(combo, i, 1);
    }
    table->setColumnStretch(1, 1);
    body()->addStretch(1);
    setBindings(kPlaPriorityFields);
}

bool TF04_10::ReadDbImage() {
    ProgrammingScreen::ReadDbImage();
    for (int i = 1; i <= kPriorities; ++i)
        m_shown[size_t(i - 1)] = component<ComboBox>(priorityName(i))->itemIndex();
    return true;
}

void TF04_10::ComboBox_PriorityChange(int i) {
    auto* changed = component<ComboBox>(priorityName(i));
    const int type = changed->itemIndex();
    const int before = m_shown[size_t(i - 1)];
    m_shown[size_t(i - 1)] = type;
    if (type < 0) return;
    bool used[kPriorities] = {};
    used[type] = true;
    int conflicting = 0;
    for (const int other : kLookOrder[i - 1]) {
        const int shown = component<ComboBox>(priorityName(other))->itemIndex();
        if (shown == type && conflicting == 0)
            conflicting = other;
        else if (shown >= 0)
            used[shown] = true;
    }
    // No list showed the chosen type: nothing to swap.
    if (conflicting == 0) return;
    // The list that showed it takes the type the changed list lets go of, so that choosing that
    // type back puts both back; where the changed list showed none, or another list shows that
    // type too, the first type no list shows.
    int given = before >= 0 && !used[before] ? before : -1;
    for (int free = 0; given < 0 && free < kPriorities; ++free)
        if (!used[free]) given = free;
    if (given < 0) return;
    component<ComboBox>(priorityName(conflicting))->setItemIndex(given);
    m_shown[size_t(conflicting - 1)] = given;
}
