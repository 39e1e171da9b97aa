#include "screens/system/U04_175.h"

#include "dbimage/boardTables.h"
#include "dbimage/buildProfile.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "shell/fieldRows.h"

#include <QVBoxLayout>

#include <array>
#include <cstdint>
#include <initializer_list>

namespace {

// The functions the screen shows, in stored order.
struct PrintFunction {
    const char* panel;
    const char* caption;
    const char* control;
};
constexpr PrintFunction kFunctions[] = {
    {"Panel4", "  Off-line SMDR/ Statistics Print", "ComboBox_Offline_Smdr"},
    {"Panel5", "   Admin Print", "ComboBox_Adm"},
    {"Panel6", "   Traffic", "ComboBox_Traffic"},
    {"Panel7", "   SMDI Print", "ComboBox_SMDI_Print"},
    {"Panel8", "   Call Information", "ComboBox_Call_Info"},
    {"Panel9", "   Info/On-line SMDR", "ComboBox_Online_Smdr"},
    {"Panel10", "   Trace", "ComboBox_Trace"},
    {"Panel11", "   Debug", "ComboBox_Debug"},
    {"Panel12", "   Tovaspire", "ComboBox_Tovaspire"},
    {"Panel13", "   PC Attendant", "ComboBox_Pc_Attendant"},
    {"Panel14", "   CTI", "ComboBox_Cti"},
    {"Panel15", "   Remote Diagnostic", "ComboBox_Remote_Diag"},
};
constexpr int kFunctionCount = int(std::size(kFunctions));
constexpr int kAutoSelectFunction = 8;
constexpr int kRemoteDiagFunction = 11;
const QString kAutoSelect = QStringLiteral("Auto Select");

// The port numbers a function offers, one bit per number.
using PortSet = uint16_t;
constexpr PortSet ports(std::initializer_list<int> numbers) {
    PortSet set = 0;
    for (const int n : numbers)
        set = PortSet(set | (1u << n));
    return set;
}
constexpr PortSet range(int first, int last) {
    PortSet set = 0;
    for (int n = first; n <= last; ++n)
        set = PortSet(set | (1u << n));
    return set;
}

using Offer = std::array<PortSet, kFunctionCount>;
constexpr Offer kVozuOffer = {range(1, 8),
                              range(1, 8),
                              range(1, 8),
                              range(1, 8),
                              range(1, 8),
                              range(1, 8),
                              range(1, 8),
                              range(1, 8),
                              range(1, 5) | ports({9, 10}),
                              ports({1, 2, 4, 5, 11}),
                              ports({1, 2, 4, 5, 12}),
                              range(1, 5) | ports({13})};
constexpr Offer kMuzoOffer = {range(1, 6),      range(1, 6),       range(1, 6),
                              range(1, 6),      range(1, 6),       range(1, 6),
                              range(1, 6),      range(1, 6),       range(1, 3) | ports({7, 8}),
                              ports({1, 2, 9}), ports({1, 2, 10}), range(1, 3) | ports({11})};
constexpr Offer kKazuOffer = {range(1, 6),      range(1, 6),      range(1, 6),
                              range(1, 6),      range(1, 6),      range(1, 6),
                              range(1, 6),      range(1, 6),      ports({1, 2, 6, 7}),
                              ports({1, 2, 8}), ports({1, 2, 9}), ports({1, 2, 10})};
const PerEdition<Offer> kOffer{{kVozuOffer, kVozuOffer, kMuzoOffer, kKazuOffer, kKazuOffer}};

// The older KAZU form lets function 8 be chosen like the others.
bool showsAutoSelect() { return activeEdition() != Edition::OKAZU; }

// The user chooses a port for every function but the remote diagnostic and the automatic one.
bool takesChoice(int f) {
    return f != kRemoteDiagFunction && !(f == kAutoSelectFunction && showsAutoSelect());
}

} // namespace

TF04_175::TF04_175()
    : ProgrammingScreen({.formName = QStringLiteral("F04_175"),
                         .caption = QStringLiteral("Print Port Selection "),
                         .pgmText = QStringLiteral("(PGM175)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(269, 364),
                         .border = Form::Single,
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    body()->setSpacing(0);
    addTitlePanel(body(), QStringLiteral("Panel3"), QStringLiteral("Print Port Selection(PGM175)"));
    for (int f = 0; f < kFunctionCount; ++f) {
        const PrintFunction& p = kFunctions[f];
        const bool typed = f == kAutoSelectFunction && showsAutoSelect();
        auto* combo = new ComboBox(nullptr, QString::fromLatin1(p.control),
                                   typed ? ComboBox::DropDown : ComboBox::DropDownList);
        combo->setFixedWidth(120);
        combo->setEnabled(takesChoice(f));
        Panel* row = addFieldRow(body(), QString::fromLatin1(p.panel),
                                 QString::fromLatin1(p.caption), {combo});
        // The rows close up; the longest caption stands above its box.
        row->setFixedHeight(24);
        if (f == 0) putCaptionAbove(row);
    }
    body()->addStretch(1);
}

// Each function offers the edition's ports it may use, in port-number order.
void TF04_175::fillFixed() {
    const Offer& offer = kOffer();
    for (int f = 0; f < kFunctionCount; ++f) {
        QStringList items;
        for (const CommPortRow& port : CommPortTable())
            if (offer[size_t(f)] & (1u << port.number)) items << QString::fromLatin1(port.name);
        component<ComboBox>(QString::fromLatin1(kFunctions[f].control))->setItems(items);
    }
}

// An id the port table lacks, or a port the function does not offer, shows nothing.
bool TF04_175::ReadDbImage() {
    for (int f = 0; f < kFunctionCount; ++f) {
        auto* combo = component<ComboBox>(QString::fromLatin1(kFunctions[f].control));
        const CommPortId id = get_sys_term_port_usage1(f);
        QString name;
        for (const CommPortRow& port : CommPortTable())
            if (port.number && port.id == id) {
                name = QString::fromLatin1(port.name);
                break;
            }
        combo->setItemIndex(name.isEmpty() ? -1 : ComboIndexOfText(combo, name));
        if (f == kAutoSelectFunction && showsAutoSelect()) {
            // The switch chooses this port itself; Update leaves it as stored.
            combo->setItemIndex(-1);
            combo->setText(kAutoSelect);
        }
    }
    return true;
}

// A function without a chosen port keeps its stored one: one of the boxes the user cannot change,
// or one whose stored port the box does not offer, which is refused until a port is chosen.
bool TF04_175::WriteDbImage() {
    for (int f = 0; f < kFunctionCount; ++f) {
        auto* combo = component<ComboBox>(QString::fromLatin1(kFunctions[f].control));
        if (combo->itemIndex() < 0) {
            if (takesChoice(f)) refuse(combo, {});
            continue;
        }
        for (const CommPortRow& port : CommPortTable())
            if (combo->text() == QLatin1String(port.name)) {
                set_sys_term_port_usage1(f, port.id);
                break;
            }
    }
    return true;
}
