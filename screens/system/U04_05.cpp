#include "screens/system/U04_05.h"

#include "dbimage/destinationType.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {

// The kinds of a destination, in the order of its list.
enum DidDestinationKind { ToneDestination, AttendantDestination, HuntGroupDestination };
const QStringList kDidDestinationKinds{QStringLiteral("Tone"),
                                       QStringLiteral("Attendant (Ring Assign)"),
                                       QStringLiteral("Hunt Group")};

// One destination: its row, its controls, its kind and group accessors and its error text.
struct DidDestination {
    const char* label;
    const char* combo;
    const char* edit;
    uint8_t (*getKind)();
    void (*setKind)(uint8_t);
    uint16_t (*getGroup)();
    void (*setGroup)(uint16_t);
    const char* error;
    EditionSet editions = kAllEditions; // the forms that have the row
};

// clang-format off
const DidDestination kDidDestinations[] = {
    {"Busy", "ComboBox_Busy", "Edit_Busy_Dest", get_sys_busy_dest_type, set_sys_busy_dest_type,
     get_sys_busy_dest_hunt, set_sys_busy_dest_hunt, "Busy Destination Number Error"},
    {"Error", "ComboBox_Error", "Edit_Error_Dest", get_sys_error_dest_type, set_sys_error_dest_type,
     get_sys_error_dest_hunt, set_sys_error_dest_hunt, "Error Destination Number Error"},
    {"No Answer", "ComboBox_No_Answer", "Edit_NoAnswer_Dest", get_sys_no_ans_dest_type, set_sys_no_ans_dest_type,
     get_sys_no_ans_dest_hunt, set_sys_no_ans_dest_hunt, "No Answer Destination Number Error"},
    // The older KAZU edition keeps no DND destination.
    {"DND", "ComboBox_Dnd", "Edit_Dnd_Dest", get_sys_dnd_dest_type, set_sys_dnd_dest_type,
     get_sys_dnd_dest_hunt, set_sys_dnd_dest_hunt, "DND Destination Number Error", kAllEditions & ~kOlderKazu},
    {"Reroute Busy", "ComboBox_Reroute_Busy", "Edit_RerouteBusy_Dest", get_sys_reroute_busy_dest, set_sys_reroute_busy_dest,
     get_sys_reroute_busy_hunt, set_sys_reroute_busy_hunt, "Reroute Busy Destination Number Error"},
    {"Reroute Error", "ComboBox_Reroute_Error", "Edit_RerouteError_Dest", get_sys_reroute_error_dest, set_sys_reroute_error_dest,
     get_sys_reroute_error_hunt, set_sys_reroute_error_hunt, "Reroute Error Destination Number Error"},
    {"Reroute No Answer", "ComboBox_Reroute_NoAns", "Edit_RerouteNoAns_Dest", get_sys_reroute_noans_dest, set_sys_reroute_noans_dest,
     get_sys_reroute_noans_hunt, set_sys_reroute_noans_hunt, "Reroute NoAns Destination Number NoAns"},
};

template <auto Get, auto Set> constexpr FieldBinding prompt(const char* control) {
    return bindField<Get, Set>(control, 0, 1, "");
}

// Written after the destinations.
const FieldBinding kPromptFields[] = {
    prompt<get_sys_busy_prompt_usage, set_sys_busy_prompt_usage>("CheckBox_Busy_Prompt"),
    prompt<get_sys_error_prompt_usage, set_sys_error_prompt_usage>("CheckBox_Error_Prompt"),
    prompt<get_sys_dnd_prompt_usage, set_sys_dnd_prompt_usage>("CheckBox_Dnd_Prompt"),
    prompt<get_sys_no_answer_prompt_usage, set_sys_no_answer_prompt_usage>("CheckBox_NoAnswer_Prompt"),
    prompt<get_sys_atd_xfer_prompt_usage, set_sys_atd_xfer_prompt_usage>("CheckBox_AttdXfer_Prompt"),
};

const char* const kPrompts[][2] = {
    {"CheckBox_Busy_Prompt", "Busy Prompt Usage"},
    {"CheckBox_Error_Prompt", "Error Prompt Usage"},
    {"CheckBox_Dnd_Prompt", "DND Prompt Usage"},
    {"CheckBox_NoAnswer_Prompt", "No Answer Prompt Usage"},
    {"CheckBox_AttdXfer_Prompt", "ATD Xfer Prompt Usage"},
};
// clang-format on

// The number Refresh shows for a destination: its group's pilot when it is a hunt group ("...."
// for a group word that names no group), else nothing.
QString storedNumber(const DidDestination& d) {
    return d.getKind() == HuntGroupDestination
               ? QString::fromStdString(DecodeHuntGroupWord(d.getGroup()).pilot)
               : QString();
}

} // namespace

TF04_05::TF04_05()
    : ProgrammingScreen({.formName = QStringLiteral("F04_05"),
                         .caption = QStringLiteral("DID / DISA Destination"),
                         .pgmText = QStringLiteral("(PGM167)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(459, activeEdition() == Edition::OKAZU ? 383 : 441),
                         .refusalTakesFocus = false}) {
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("DID / DISA Destination (PGM167)"));
    std::vector<FieldBinding> fields;
    for (int row = 0; row < kRows; ++row) {
        const DidDestination& d = kDidDestinations[row];
        if (!inEditions(d.editions, activeEdition())) continue;
        auto* combo = new ComboBox(nullptr, QString::fromLatin1(d.combo), ComboBox::DropDownList);
        combo->setItems(kDidDestinationKinds);
        combo->setFixedWidth(170);
        auto* edit = new Edit(nullptr, QString::fromLatin1(d.edit));
        edit->setFixedWidth(90);
        m_combos[size_t(row)] = combo;
        m_edits[size_t(row)] = edit;
        addFieldRow(body(), QStringLiteral("Panel_Dest%1").arg(row + 1),
                    QString::fromLatin1(d.label), {combo, edit});
        // No number until a hunt group is chosen.
        edit->setEnabled(false);
        combo->onChange([this, row] { destinationChange(row); });
        keepUntouched(edit, [&d] { return storedNumber(d); });
        fields.push_back(specialField(d.combo, row, d.error));
    }
    addTitlePanel(body(), QStringLiteral("Panel_Prompt"), QStringLiteral("DAWX PROMPT USAGE"));
    auto* prompts = new QGridLayout;
    prompts->setSpacing(1);
    int n = 0;
    for (const auto& [control, caption] : kPrompts) {
        auto* box = new CheckBox(nullptr, QString::fromLatin1(control));
        auto* panel = addFieldRow(nullptr, QStringLiteral("Panel_Prompt%1").arg(n + 1),
                                  QString::fromLatin1(caption), {box});
        prompts->addWidget(panel, n / 2, n % 2);
        ++n;
    }
    body()->addLayout(prompts);
    body()->addStretch(1);
    fields.insert(fields.end(), std::begin(kPromptFields), std::end(kPromptFields));
    setBindings(fields);
}

// A row stepped back to its stored hunt group shows that group's pilot again, so that stepping
// through the kinds and back keeps the group; any other choice empties the number.
void TF04_05::destinationChange(int row) {
    if (m_combos[size_t(row)]->itemIndex() == HuntGroupDestination &&
        kDidDestinations[row].getKind() == HuntGroupDestination)
        showNumber(row);
    else
        m_edits[size_t(row)]->setText(QString());
    takeNumberForHuntGroup(row);
}

void TF04_05::showNumber(int row) {
    const DidDestination& d = kDidDestinations[row];
    m_edits[size_t(row)]->setText(storedNumber(d));
    m_filledGroups[size_t(row)] = FilledValue<uint16_t>{d.getGroup(), storedNumber(d)};
}

// Only a hunt group stores a number: the edit takes none for another kind or for none chosen.
void TF04_05::takeNumberForHuntGroup(int row) {
    m_edits[size_t(row)]->setEnabled(m_combos[size_t(row)]->itemIndex() == HuntGroupDestination);
}

void TF04_05::refreshSpecial(const FieldBinding& field) {
    const int row = field.special;
    const DidDestination& d = kDidDestinations[row];
    const uint8_t kind = d.getKind();
    m_combos[size_t(row)]->setItemIndex(kind <= HuntGroupDestination ? kind : -1);
    showNumber(row);
    takeNumberForHuntGroup(row);
}

bool TF04_05::writeSpecial(const FieldBinding& field) {
    const int row = field.special;
    const DidDestination& d = kDidDestinations[row];
    const int kind = m_combos[size_t(row)]->itemIndex();
    const auto refused = [&](QWidget* control) {
        refuse(control, QString::fromLatin1(d.error));
        return false;
    };
    // Nothing chosen shows a stored kind the list has no item for: refused until one is chosen.
    if (kind < 0) return d.getKind() <= HuntGroupDestination || refused(m_combos[size_t(row)]);
    if (kind != HuntGroupDestination) {
        // The group index stays for a later return to the hunt group.
        d.setKind(uint8_t(kind));
        return true;
    }
    Edit* edit = m_edits[size_t(row)];
    const QString text = edit->text();
    // An untouched hunt group keeps its index, though a lower group may share its pilot or another
    // window renumbered it since, while its pilot names it.
    if (d.getKind() == HuntGroupDestination &&
        (NamesFilled(edit, m_filledGroups[size_t(row)], d.getGroup()) || untouched(edit, text)))
        return DecodeHuntGroupWord(d.getGroup()).group || refused(edit);
    const int group = GroupOfPilotText(text.toStdString());
    if (!group) return refused(edit);
    d.setKind(HuntGroupDestination);
    d.setGroup(uint16_t(group));
    showNumber(row);
    return true;
}
