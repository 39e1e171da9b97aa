#include "screens/config_station/U01_250.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"

#include <vector>

namespace {

// The agents occupy the ports before the last port of the switch.
const PerEdition<int> kAgentLimit{{600, 300, 128, 26, 26}};
constexpr int kAgentRange = 1;

// In the order Update writes them; the agent limit is the edition's.
constexpr FieldBinding kHotDeskFields[] = {
    bindField<get_sys_hot_desk_agent_no, set_sys_hot_desk_agent_no>("CP_edt_AgentNo", 0, 600,
                                                                    "Agent No Range Error")
        .keptWhenEmpty(),
    specialField("CP_edt_AgentRange", kAgentRange),
    bindField<get_sys_hot_desk_auto_logout_tmr, set_sys_hot_desk_auto_logout_tmr>(
        "CP_edt_AutoLogoutTmr", 0, 24, "Auto Logout Timer Range Error")
        .keptWhenEmpty(),
};

// The station number of a port, "...." when it has none.
QString numberOfPort(int port) {
    return QString::fromStdString(number_code_to_text(get_stn_logical_no(port)));
}

// The first and last agent's numbers and ports; nothing without agents, when the first port
// lies before port 1, or when either port has no number.
QString agentRange(int agents) {
    const int first = NO_OF_STNS() - agents;
    const int last = NO_OF_STNS() - 1;
    if (agents == 0 || first < 1) return {};
    const QString firstNumber = numberOfPort(first);
    const QString lastNumber = numberOfPort(last);
    if (firstNumber.startsWith(u'.') || lastNumber.startsWith(u'.')) return {};
    return QStringLiteral("%1(P%2)-%3(P%4)").arg(firstNumber).arg(first).arg(lastNumber).arg(last);
}

} // namespace

TF01_250::TF01_250()
    : ProgrammingScreen({.formName = QStringLiteral("F01_250"),
                         .caption = QStringLiteral("Hot dest attribute"),
                         .pgmText = QStringLiteral("(PGM250)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(303, 160)}) {
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("  Hot Desk Attribute(PGM 250)"));
    const auto edit = [](const char* name, int length, int width) {
        auto* control = new Edit(nullptr, QString::fromLatin1(name));
        control->setMaxLength(length);
        control->setFixedWidth(width);
        return control;
    };
    addFieldRow(
        body(), QStringLiteral("Panel_AgentNo"), QStringLiteral("  Agent NO"),
        {new Label(nullptr, QStringLiteral("Label_AgentNo")), edit("CP_edt_AgentNo", 3, 40)});
    auto* range = edit("CP_edt_AgentRange", 0, 150);
    range->setReadOnly(true);
    addFieldRow(body(), QStringLiteral("Panel_AgentRange"), QStringLiteral("  View Agent Range"),
                {range});
    addFieldRow(body(), QStringLiteral("Panel_AutoLogoutTmr"),
                QStringLiteral("  Auto Logout Timer(Hour)"),
                {new Label(nullptr, QStringLiteral("Label_Timer"), QStringLiteral("0 - 24")),
                 edit("CP_edt_AutoLogoutTmr", 2, 40)});
    body()->addStretch(1);
    std::vector<FieldBinding> fields(std::begin(kHotDeskFields), std::end(kHotDeskFields));
    fields.front().max = kAgentLimit();
    setBindings(fields);
    onCreate([this] { FormCreate(); });
}

void TF01_250::FormCreate() {
    component<Label>(QStringLiteral("Label_AgentNo"))
        ->setCaption(QStringLiteral("0 - %1").arg(kAgentLimit()));
}

void TF01_250::refreshSpecial(const FieldBinding&) {
    component<Edit>(QStringLiteral("CP_edt_AgentRange"))
        ->setText(agentRange(get_sys_hot_desk_agent_no()));
}

// The range view follows the agent count Update has just written.
bool TF01_250::writeSpecial(const FieldBinding& row) {
    refreshSpecial(row);
    return true;
}
