#include "screens/net_gain_hotel_ip/U08_03.h"

#include "dbimage/buildProfile.h"
#include "dbimage/netRecord.h"
#include "dbimage/valueLists.h"
#include "platform/controls.h"
#include "platform/views.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string>

namespace {

enum NetCoLineSpecial { LineCoGroup = 1, LineDtmfMode };

constexpr int kMaxNetCoGroup = 24;
constexpr int kNetCoDtmfList = 24;
constexpr int kDtmfNames = 3;

// The DTMF box's item of a line's mode as stored; none for a mode no name shows.
int dtmfModeItem(int line) {
    const int row = FindValueListRow(kNetCoDtmfList, stored_net_co_dtmf_mode(line));
    return row >= 0 && row < kDtmfNames ? row : -1;
}

constexpr EditionSet kNetCoLineNewerForms = kAllEditions & ~kOlderKazu;

// What a selected line shows and Update writes to each selected line, in this order. Only the
// older KAZU edition keeps OutTrans; the others show its box disabled.
// clang-format off
constexpr FieldBinding kNetCoLineFields[] = {
    specialField("Edit_NetCO_Group", LineCoGroup),
    bindField<get_net_co_outsend, set_net_co_outsend>("CheckBox_NetCO_Outsend", 0, 1, ""),
    bindField<get_net_co_outtrans, set_net_co_outtrans>("CheckBox_NetCO_Outtrans", 0, 1, "").only(kOlderKazu),
    bindField<get_net_co_line_type, set_net_co_line_type>("ComboBox_NetCO_Type", 0, 1, ""),
    bindField<get_net_co_gatekeeper_usage, set_net_co_gatekeeper_usage>("CheckBox_Gatekeeper", 0, 1, ""),
    bindField<get_net_co_voip_mode, set_net_co_voip_mode>("ComboBox_SIP_VoipMode", 0, 1, "").only(kNetCoLineNewerForms),
    specialField("ComboBox_SIP_DTMFMode", LineDtmfMode).only(kNetCoLineNewerForms),
};

// The attribute panels top to bottom.
enum class NetCoLineKind { Number, Check, List, Editable };
struct NetCoLineAttribute {
    const char* control;
    const char* panel;
    const char* caption;
    NetCoLineKind kind;
    const char* items;
    int width;
    EditionSet shown;
};
constexpr NetCoLineAttribute kNetCoLineAttributes[] = {
    {"Edit_NetCO_Group", "Panel_NetCO_Group", "  Networking CO Group ", NetCoLineKind::Number, "0 - 24", 40, kAllEditions},
    {"CheckBox_NetCO_Outsend", "Panel_NetCO_Outsend", "  Networking CO OutSend", NetCoLineKind::Check, "", 0, kAllEditions},
    {"CheckBox_NetCO_Outtrans", "Panel_NetCO_Outtrans", "  Networking CO OutTrans", NetCoLineKind::Check, "", 0, kAllEditions},
    {"ComboBox_NetCO_Type", "Panel_NetCO_Type", "  Networking CO Line Type ", NetCoLineKind::List, "PSTN|NET", 70, kAllEditions},
    {"CheckBox_Gatekeeper", "Panel_Gatekeeper", "  Gatekeeper Usage", NetCoLineKind::Check, "", 0, kAllEditions},
    {"ComboBox_SIP_VoipMode", "Panel_SIP_VoipMode", "  VOIP Mode", NetCoLineKind::List, "H.323|SIP", 70, kNetCoLineNewerForms},
    {"ComboBox_SIP_DTMFMode", "Panel_SIP_DTMFMode", "   DTMF Mode", NetCoLineKind::Editable, "", 120, kNetCoLineNewerForms},
};
// clang-format on

// The window as shown; the older KAZU form is smaller.
const PerEdition<QSize> kWindowSize{
    {{QSize(283, 446), QSize(283, 446), QSize(283, 446), QSize(283, 446), QSize(262, 400)}}};

QString lineTypeText(int line) {
    return get_net_co_line_type(line) ? QStringLiteral("NET") : QStringLiteral("PSTN");
}

} // namespace

TF08_03::TF08_03()
    : ProgrammingScreen({.formName = QStringLiteral("F08_03"),
                         .caption = QStringLiteral("Networking CO Line Attribute"),
                         .pgmText = QStringLiteral("(PGM322)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = kWindowSize(),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("CO Line List"));
    m_lines = add<ListView>(body(), QStringLiteral("ListView_CO_Line"), ListView::Report);
    m_lines->addColumn(QStringLiteral("CO"), 60);
    m_lines->addColumn(QStringLiteral("CO Type"), 100);
    m_lines->setMultiSelect(true);
    body()->setStretchFactor(m_lines, 1);
    m_lines->onSelectionChange([this] { ListView_CO_LineSelectItem(); });
    m_lines->onMouseDown(
        [this](Qt::MouseButton button, QPoint) { ListView_CO_LineMouseDown(button); });

    // The range panel, over the attributes while it is open.
    m_selection = add<Panel>(body(), QStringLiteral("Panel7"));
    auto* range = new QGridLayout(m_selection);
    range->setContentsMargins(4, 4, 4, 4);
    range->addWidget(
        new Label(m_selection, QStringLiteral("Label_Title"), QStringLiteral("CO Selection")), 0, 0,
        1, 4);
    range->addWidget(
        new Label(m_selection, QStringLiteral("Label_CoNum"), QStringLiteral("CO Num:")), 1, 0);
    m_startCo = new Edit(m_selection, QStringLiteral("Edit_Start_Co"));
    m_endCo = new Edit(m_selection, QStringLiteral("Edit_End_Co"));
    for (Edit* edit : {m_startCo, m_endCo})
        edit->setMaxLength(2);
    range->addWidget(m_startCo, 1, 1);
    range->addWidget(new Label(m_selection, QStringLiteral("Label_Dash"), QStringLiteral("--")), 1,
                     2);
    range->addWidget(m_endCo, 1, 3);
    auto* all = new Button(m_selection, QStringLiteral("AllCoBtn"), QStringLiteral("All CO"));
    auto* ok = new Button(m_selection, QStringLiteral("CloseBtn"), QStringLiteral("OK"));
    range->addWidget(all, 2, 0, 1, 2);
    range->addWidget(ok, 2, 2, 1, 2);
    all->onClick([this] { AllCoBtnClick(); });
    ok->onClick([this] { CloseBtnClick(); });
    m_selection->hide();

    addTitlePanel(body(), QStringLiteral("Panel2"),
                  QStringLiteral("Networking CO Line Attribute (PGM322)"));
    for (const NetCoLineAttribute& a : kNetCoLineAttributes) {
        const QString name = QString::fromLatin1(a.control);
        QWidget* control = nullptr;
        switch (a.kind) {
        case NetCoLineKind::Number: {
            auto* edit = new Edit(nullptr, name);
            edit->setMaxLength(2);
            edit->setFixedWidth(a.width);
            control = edit;
            break;
        }
        case NetCoLineKind::Check:
            control = new CheckBox(nullptr, name);
            break;
        case NetCoLineKind::List:
        case NetCoLineKind::Editable: {
            auto* combo = new ComboBox(nullptr, name,
                                       a.kind == NetCoLineKind::List ? ComboBox::DropDownList
                                                                     : ComboBox::DropDown);
            combo->setItems(QString::fromLatin1(a.items).split(u'|', Qt::SkipEmptyParts));
            combo->setFixedWidth(a.width);
            control = combo;
            break;
        }
        }
        Panel* panel = nullptr;
        if (a.kind == NetCoLineKind::Number)
            panel = addFieldRow(
                body(), QString::fromLatin1(a.panel), QString::fromLatin1(a.caption),
                {new Label(nullptr, QStringLiteral("Label_Range"), QString::fromLatin1(a.items)),
                 control});
        else
            panel = addFieldRow(body(), QString::fromLatin1(a.panel),
                                QString::fromLatin1(a.caption), {control});
        panel->setVisible(inEditions(a.shown, activeEdition()));
    }
    m_group = component<Edit>(QStringLiteral("Edit_NetCO_Group"));
    m_dtmf = component<ComboBox>(QStringLiteral("ComboBox_SIP_DTMFMode"));
    setBindings(kNetCoLineFields);
    followSelection();
}

// The attribute controls are written to the selected lines only: with none selected they take
// no input. Those the edition does not write stay disabled.
void TF08_03::followSelection() {
    bool selected = false;
    for (int item = 0; item < m_lines->count() && !selected; ++item)
        selected = m_lines->isSelected(item);
    for (const FieldBinding& row : kNetCoLineFields)
        if (inEditions(row.editions, activeEdition()))
            component<QWidget>(QString::fromLatin1(row.control))->setEnabled(selected);
}

void TF08_03::fillFixed() {
    m_lines->clear();
    if (!inEditions(kNetCoLineNewerForms, activeEdition())) return;
    QStringList names;
    const auto rows = ValueList(kNetCoDtmfList);
    for (size_t row = 0; row < kDtmfNames && row < rows.size(); ++row)
        names << QString::fromLatin1(rows[row].label.data(), qsizetype(rows[row].label.size()));
    m_dtmf->setItems(names);
}

// The list of lines; the gatekeeper, VoIP and DTMF controls keep what they show.
bool TF08_03::ReadDbImage() {
    m_lines->clear();
    showNoLine();
    for (int line = 1; line <= NO_OF_COLS(); ++line)
        m_lines->addItem(QString::number(line), {lineTypeText(line)});
    followSelection();
    m_lines->setFocus();
    return true;
}

void TF08_03::showNoLine() {
    m_group->setText({});
    component<CheckBox>(QStringLiteral("CheckBox_NetCO_Outsend"))->setChecked(false);
    component<CheckBox>(QStringLiteral("CheckBox_NetCO_Outtrans"))->setChecked(false);
    component<ComboBox>(QStringLiteral("ComboBox_NetCO_Type"))->setItemIndex(-1);
}

// The controls show the first selected line; with none selected they show none, as after Refresh.
void TF08_03::ListView_CO_LineSelectItem() {
    followSelection();
    const int item = m_lines->selected();
    if (item < 0) {
        showNoLine();
        return;
    }
    m_line = item + 1;
    refreshFields();
}

void TF08_03::refreshSpecial(const FieldBinding& row) {
    if (row.special == LineDtmfMode)
        m_dtmf->setItemIndex(dtmfModeItem(m_line));
    else
        m_group->setText(QString::number(get_net_co_grp(m_line)));
}

void TF08_03::ListView_CO_LineMouseDown(Qt::MouseButton button) {
    m_startCo->setText({});
    m_endCo->setText({});
    if (button == Qt::RightButton) m_selection->show();
}

void TF08_03::AllCoBtnClick() {
    m_startCo->setText(QStringLiteral("1"));
    m_endCo->setText(QString::number(NO_OF_COLS()));
}

// Adds the lines start..end that exist to the selection: a text that is no number, or a start
// after the end, selects none. The panel closes in every case.
void TF08_03::CloseBtnClick() {
    if (!m_startCo->text().isEmpty()) {
        const std::optional<int> first = DecimalValue(m_startCo->text());
        const std::optional<int> last = DecimalValue(m_endCo->text());
        if (first && last)
            for (int line = std::max(*first, 1); line <= std::min(*last, NO_OF_COLS()); ++line)
                m_lines->setSelected(line - 1, true);
        m_lines->setFocus();
    }
    followSelection();
    m_selection->hide();
}

// Every selected line, in list order, takes the controls; a refused group is logged for each
// line and the line's other attributes are still written. With no line selected nothing is
// written, and Update fails.
bool TF08_03::WriteDbImage() {
    if (m_lines->selected() < 0) {
        refuseRecord(m_lines, QStringLiteral("CO Number error"));
        return false;
    }
    // An empty DTMF box shows again the mode the lines keep, when they all keep the same.
    const bool dtmfLeft = m_dtmf->itemIndex() < 0 && !m_dtmf->typedNoItem();
    std::optional<int> keptDtmf;
    for (int item = 0; item < m_lines->count(); ++item) {
        if (!m_lines->isSelected(item)) continue;
        const std::optional<int> line = DecimalValue(m_lines->caption(item));
        if (!line || *line < 1 || *line > NO_OF_COLS()) continue;
        m_line = *line;
        writeFields();
        // The list shows the line's type as stored now.
        m_lines->setSubItem(item, 0, lineTypeText(m_line));
        const int shown = dtmfModeItem(m_line);
        keptDtmf = !keptDtmf || *keptDtmf == shown ? shown : -1;
    }
    if (dtmfLeft && keptDtmf && inEditions(kNetCoLineNewerForms, activeEdition())) {
        m_dtmf->setItemIndex(*keptDtmf);
        if (*keptDtmf < 0) showsMixed(m_dtmf);
    }
    return true;
}

bool TF08_03::writeSpecial(const FieldBinding& row) {
    if (row.special == LineDtmfMode) return writeDtmfMode();
    const std::optional<int> group = DecimalValue(m_group->text());
    if (!group) {
        refuse(m_group, QStringLiteral("CO Group data error"));
        return false;
    }
    if (*group > kMaxNetCoGroup) {
        refuse(m_group, QStringLiteral("CO Group range error"));
        return false;
    }
    set_net_co_grp(m_line, uint8_t(*group));
    return true;
}

// A name stores its mode. With nothing chosen and nothing typed each line keeps its own mode, one
// no name shows included, which lines of a file the switch made hold; a typed text that is no
// name is refused.
bool TF08_03::writeDtmfMode() {
    const int item = m_dtmf->itemIndex();
    if (item < 0) {
        if (!m_dtmf->typedNoItem()) return true;
        refuse(m_dtmf, {});
        return false;
    }
    set_net_co_dtmf_mode(m_line, ValueList(kNetCoDtmfList)[size_t(item)].code);
    return true;
}
