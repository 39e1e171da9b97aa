/*
 * Builds the ACNR Tone Frequence screen by hand: a title panel, then one row per kCadences entry,
 * each with its caption, a "0 - 255" label and a three-character edit, all stacked in one panel.
 * The rows' bindings go to setBindings in kCadences order, so the ProgrammingScreen base refreshes
 * and updates them in that order. Each binding reads and writes one element of the ACNR cadence
 * table, with N naming the tone and T its ON or OFF value.
 */
#include "screens/net_gain_hotel_ip/U10_05.h"

#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "shell/toneScreen.h"

#include <QVBoxLayout>

namespace {

// The upper bound of every cadence field; the "0 - 255" label in each row is separate text and has
// to be changed along with it.
constexpr int kMaxCadence = 255;

// entryField takes the range 0..kMaxCadence and the error text shown when a value is refused.
template <int N, int T> constexpr FieldBinding cadence(const char* control, const char* error) {
    return entryField<get_tbl_acnr_cadence, set_tbl_acnr_cadence, N, T>(control, 0, kMaxCadence,
                                                                        error);
}

struct Cadence {
    const char* caption;
    FieldBinding field;
};

// In the order Update examines them; an empty edit is refused like a wrong one.
// clang-format off
constexpr Cadence kCadences[] = {
    {"   Ring Back Tone  T1 / ON",  cadence<0, 0>("Edit_RBT_On", "RBT ON Error")},
    {"   Ring Back Tone  T2 / OFF", cadence<0, 1>("Edit_RBT_Off", "RBT OFF Error")},
    {"   Busy Tone  T1 / ON",       cadence<1, 0>("Edit_Busy_On", "Busy ON Error")},
    {"   Busy Tone  T2 / OFF",      cadence<1, 1>("Edit_Busy_Off", "Busy OFF Error")},
    {"   Error Tone  T1 / ON",      cadence<2, 0>("Edit_Error_On", "Error ON Error")},
    {"   Error Tone  T2 / OFF",     cadence<2, 1>("Edit_Error_Off", "Error OFF Error")},
    {"   S-Dial Tone  T1 / ON",     cadence<3, 0>("Edit_SDial_On", "SDial ON Error")},
    {"   S-Dial Tone  T2 / OFF",    cadence<3, 1>("Edit_SDial_Off", "SDial OFF Error")},
};
// clang-format on

} // namespace

TF10_05::TF10_05()
    : ProgrammingScreen({.formName = QStringLiteral("F10_05"),
                         .caption = QStringLiteral("ACNR Tone Frequence"),
                         .pgmText = QStringLiteral("(PGM423)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(259, 282),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel3"), QStringLiteral("ACNR Tone Frequence (PGM423)"));
    auto* panel = add<Panel>(body(), QStringLiteral("Panel2"));
    auto* stack = new QVBoxLayout(panel);
    stack->setContentsMargins(1, 1, 1, 1);
    stack->setSpacing(1);
    std::vector<FieldBinding> fields;
    for (const Cadence& c : kCadences) {
        const QString control = QString::fromLatin1(c.field.control);
        // The edit gets the binding's own control name; it has no parent until addFieldRow places
        // it in its row.
        auto* edit = new Edit(nullptr, control);
        // Three characters are enough for any value up to 255.
        edit->setMaxLength(3);
        edit->setFixedWidth(30);
        // The range label close to its edit leaves the long captions their room.
        addFieldRow(stack, "Panel_" + control, QString::fromLatin1(c.caption),
                    {new Label(nullptr, "Label_" + control, QStringLiteral("0 - 255")), edit})
            ->layout()
            ->setSpacing(1);
        fields.push_back(c.field);
    }
    // The stretch keeps the rows at the top of the panel, and the panel takes the body's spare
    // height.
    stack->addStretch(1);
    body()->setStretchFactor(panel, 1);
    setBindings(fields);
}
