#include "screens/groups_routing/U05_01.h"

#include "dbimage/buildProfile.h"
#include "dbimage/dbFile.h"
#include "dbimage/dbReporter.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "screens/groups_routing/U05_01Group.h"
#include "screens/groups_routing/U05_01Members.h"
#include "shell/imageLists.h"
#include "shell/messageLog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace groupScreen {

namespace {
// Type texts in code order.
const char* const kTypeTexts[] = {"N/A",  "Circular",   "Terminal", "UCD",
                                  "Ring", "Voice Mail", "Pick-Up",  "NET VM"};
} // namespace

bool olderKazuGroups() { return activeEdition() == Edition::OKAZU; }
int typeCount() { return olderKazuGroups() ? 7 : 8; }

int storedType(int group) {
    const int type = get_grp_hunt_type(group);
    return type < typeCount() ? type : kGrpNone;
}

int typeOfText(const QString& text) {
    for (int t = 0; t < typeCount(); ++t)
        if (text == QLatin1String(kTypeTexts[t])) return t;
    return -1;
}

QString groupTypeText(int type) { return QString::fromLatin1(kTypeTexts[type]); }

int groupOfNumber(const QString& text) {
    if (text.isEmpty() || text.size() > 4) return 0;
    int group = -1;
    return FindGroupByPilot(text_to_number_code(text.toStdString()), &group) ? group : 0;
}

QString groupStationText(int port) {
    const uint16_t code = get_stn_logical_no(port);
    return code == 0xFFFF ? QString() : NumberCellText(code);
}

QString groupPilotText(int group) { return NumberCellText(GetGroupPilotNumber(group)); }

} // namespace groupScreen

namespace {

using namespace groupScreen;

const QString kPgm190 = QStringLiteral("(PGM190)");

QString pickupText(int group, int type) {
    switch (type) {
    case kGrpCircular:
    case kGrpTerminal:
    case kGrpUcd:
    case kGrpRing:
    case kGrpVoiceMail:
        return get_grp_cir_term_pickup(group) ? QStringLiteral("ON") : QStringLiteral("OFF");
    case kGrpPickup:
        return QStringLiteral("ON");
    default:
        return QStringLiteral("OFF");
    }
}

// The number a group's row of the list shows.
QString listedNumber(int group) {
    return QString::fromStdString(number_code_to_text(GetGroupPilotNumberRaw(group)));
}

} // namespace

TF05_01::TF05_01()
    : ProgrammingScreen({.formName = QStringLiteral("F05_01"),
                         .caption = QStringLiteral("Station Group Data"),
                         .pgmText = QStringLiteral("(PGM191)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(726, olderKazuGroups() ? 513 : 530),
                         .helpButton = true,
                         .logsOwnQuery = true,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .updateName = QStringLiteral("UpdateBtn"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    if (auto* help = component<ToolButton>(QStringLiteral("HelpBtn"))) {
        help->setObjectName(QStringLiteral("ToolButton3"));
        help->setVisible(false);
    }
    updateButton()->onClick([this] { UpdateBtnClick(); });

    auto* columns = new QHBoxLayout;
    body()->addLayout(columns, 1);

    auto* left = new QVBoxLayout;
    columns->addLayout(left);
    addTitlePanel(left, QStringLiteral("Panel2"), QStringLiteral("Station Group (PGM190)"));
    m_groups = add<ListView>(left, QStringLiteral("ListView2"));
    m_groups->setImages(&ImageList5());
    m_groups->addColumn(QStringLiteral("  Grp"), 60);
    m_groups->addColumn(QStringLiteral("Type"), 70);
    m_groups->addColumn(QStringLiteral("Pickup"), 45);
    m_groups->setFixedWidth(190);
    m_groups->onChoose([this] { ListView2Click(); });

    auto* right = new QVBoxLayout;
    columns->addLayout(right, 1);
    addTitlePanel(right, QStringLiteral("Panel5"),
                  QStringLiteral("Station Group Attributes (PGM191)"));
    auto* head = new QGridLayout;
    right->addLayout(head);
    m_type = add<ComboBox>(nullptr, QStringLiteral("ComboBox_GrpType"));
    head->addWidget(addFieldRow(nullptr, QStringLiteral("Panel_GrpType"),
                                QStringLiteral("  Group Type"), {m_type}),
                    0, 0);
    auto* typeUpdate =
        add<Button>(nullptr, QStringLiteral("Button3"), QStringLiteral("Type Update"));
    typeUpdate->onClick([this] { Button3Click(); });
    head->addWidget(typeUpdate, 0, 1);
    m_pickup = add<CheckBox>(nullptr, QStringLiteral("CheckBox_PickupBit"));
    head->addWidget(addFieldRow(nullptr, QStringLiteral("Panel_PickupBit"),
                                QStringLiteral("  Pick-up Attribute"), {m_pickup}),
                    1, 0);
    m_type->onChange([this] { fitPickup(); });
    m_groupNumber = add<Edit>(nullptr, QStringLiteral("Edit_GrpNumber"));
    m_groupNumber->onChange([this] { Edit_GrpNumberChange(); });
    head->addWidget(addFieldRow(nullptr, QStringLiteral("Panel_GrpNumber"),
                                QStringLiteral("  Group Number"), {m_groupNumber}),
                    1, 1);

    m_pages = add<PageControl>(right, QStringLiteral("PageControl1"));
    buildTabs();

    auto* memberTitle =
        addTitlePanel(right, QStringLiteral("Panel7"), QStringLiteral("Group Station"));
    auto* titleRow = new QHBoxLayout(memberTitle);
    titleRow->setContentsMargins(100, 0, 2, 0);
    titleRow->addWidget(
        new Label(memberTitle, QStringLiteral("Label85"), QStringLiteral("Group Number :")));
    m_groupNumLabel = new Label(memberTitle, QStringLiteral("Label_GrpNum"));
    titleRow->addWidget(m_groupNumLabel);
    titleRow->addStretch(1);
    m_memberList = std::make_unique<GroupMemberList>(
        this, right,
        GroupMemberList::Hooks{
            .typeText = [this] { return m_type->text(); },
            .refuse = [this](const QString& error) { refuse(m_memberList->view(), error); }});

    m_type->clearItems();
    for (int t = 0; t < typeCount(); ++t)
        m_type->addItem(groupTypeText(t));
    fitDropBoxes();
    showNoGroup();
    keepUntouchedFields();
}

TF05_01::~TF05_01() = default;

// The pick-up box is written for the types 1 to 5 only: for the others it takes no input.
void TF05_01::fitPickup() {
    const int type = typeOfText(m_type->text());
    m_pickup->setEnabled(type >= kGrpCircular && type <= kGrpVoiceMail);
}

void TF05_01::fillFixed() {
    // Files of version 3.7 and later keep the UCD queue tone.
    if (auto* tone = component<CheckBox>(QStringLiteral("CP_chb_QueueTone")))
        tone->setVisible(!olderKazuGroups() && dbSession().DbVersion > 36);
}

// --- group list, Type Update, Update ---

void TF05_01::ToolButton1Click() {
    FillGroupList();
    // Old files keep Update disabled: the screen only shows them.
    updateButton()->setEnabled(!dbSession().OldDbReadOnly);
    if (m_rememberedRow >= 0 && m_rememberedRow < m_groups->count()) {
        m_groups->setSelected(m_rememberedRow, true);
        ListView2Click();
        return;
    }
    // No row is chosen again: the panel shows no group, as in a window opened fresh.
    showNoGroup();
    m_groupNumber->setText(QString());
}

bool TF05_01::ReadDbImage() {
    // The list logs its own line; a chosen group logs the second.
    ToolButton1Click();
    return true;
}

void TF05_01::FillGroupList() {
    m_groups->clear();
    m_rowGroups.clear();
    for (int g = 1; g <= NO_OF_STN_GRP(); ++g) {
        const QString number = listedNumber(g);
        if (number.startsWith(u'.')) continue;
        const int type = storedType(g);
        AddGroupRow(number, groupTypeText(type), pickupText(g, type));
        m_rowGroups.push_back(g);
    }
    logScreen(LogInfo, kQueryOk, kPgm190);
}

void TF05_01::AddGroupRow(const QString& number, const QString& type, const QString& pickup) {
    m_groups->addItem(number, {type, pickup}, 0);
}

void TF05_01::ListView2Click() {
    const int row = m_groups->selected();
    if (m_groups->count() == 0 || row < 0) return;
    chooseGroup(row);
}

// A row shows its group as a window opened fresh on it does: nothing of the group shown before
// stays, and a row whose number names no group leaves the panel empty, which Update refuses.
void TF05_01::chooseGroup(int row) {
    m_rememberedRow = row;
    const QString number = m_groups->caption(row);
    m_groupNumber->setText(number);
    showNoGroup();
    const int group = groupOfRow(row);
    if (!group) {
        logScreen(LogError, QStringLiteral("Query error"));
        return;
    }
    showGroup(group, number);
    logScreen(LogInfo, kQueryOk);
}

// The group as stored now: its type and pick-up mark, the tab of its type and its members.
void TF05_01::showGroup(int group, const QString& number) {
    const int type = storedType(group);
    m_shown = {group, type, number};
    m_type->setText(groupTypeText(type));
    m_pickup->setChecked(pickupText(group, type) == QLatin1String("ON"));
    fitPickup();
    loadAttributes(group, type);
    FillGroupMemberList(group, type);
}

int TF05_01::groupOfRow(int row) const {
    const QString number = m_groups->caption(row);
    const int named = groupOfNumber(number);
    const int listed = row < int(m_rowGroups.size()) ? m_rowGroups[size_t(row)] : 0;
    if (named && listed && listedNumber(listed) == number) return listed;
    return named;
}

int TF05_01::editedGroup(const QString& number) const {
    if (m_shown.group && number == m_shown.number) return m_shown.group;
    return groupOfNumber(number);
}

void TF05_01::showNoGroup() {
    m_shown = {};
    m_type->setItemIndex(-1);
    m_type->setText(QString());
    m_pickup->setChecked(false);
    fitPickup();
    m_memberList->clear();
    showFreshTabs();
    showTab(kGrpNone);
}

void TF05_01::Edit_GrpNumberChange() { m_groupNumLabel->setCaption(m_groupNumber->text()); }

// "Type Update" writes at once and then shows the group it wrote, filled from the image as a row
// of it shows it: the tab with the type's defaults, the pick-up box and the members.
void TF05_01::Button3Click() {
    const int type = typeOfText(m_type->text());
    // A typed text that is no type is refused.
    if (type < 0) {
        refuse(m_type, QString());
        return;
    }
    const int group = editedGroup(m_groupNumber->text());
    if (!group) {
        logScreen(LogError, QStringLiteral("Group Number error"));
        return;
    }
    applyTypeDefaults(group, type);
    showNoGroup();
    showGroup(group, m_groupNumber->text());
    selectGroupRow(group);
    logScreen(LogInfo, kQueryOk);
}

// The group written is the one shown from now on: its row is the remembered and highlighted one
// (none where it has no row), so that a Refresh and the window after "Update OK" show it too.
void TF05_01::selectGroupRow(int group) {
    m_rememberedRow = -1;
    for (int row = 0; row < m_groups->count(); ++row) {
        const bool shows = m_rememberedRow < 0 && row < int(m_rowGroups.size()) &&
                           m_rowGroups[size_t(row)] == group;
        if (shows) m_rememberedRow = row;
        if (m_groups->isSelected(row) != shows) m_groups->setSelected(row, shows);
    }
}

void TF05_01::applyTypeDefaults(int group, int type) {
    set_grp_hunt_type(group, uint8_t(type));
    switch (type) {
    case kGrpNone:
        for (int i = 0; i < groupMemberCount(); ++i)
            set_grp_member(group, i, 0);
        break;
    case kGrpCircular:
    case kGrpTerminal:
        SetCircularGroupDefaults(group);
        break;
    case kGrpUcd:
        SetUcdGroupDefaults(group);
        break;
    case kGrpRing:
        SetRingGroupDefaults(group);
        break;
    case kGrpVoiceMail:
        SetVoiceMailGroupDefaults(group);
        break;
    case kGrpPickup:
        SetPickupGroupDefaults(group);
        break;
    default:
        break;
    }
    clearLeftovers(group, type);
}

void TF05_01::UpdateBtnClick() {
    // Update never stores the type, only "Type Update" does: a text that is no type, and a type
    // other than the one shown or the one the group written holds, are refused in every edition
    // (the attributes of one type must not be written over another type's layout either).
    const int type = typeOfText(m_type->text());
    const int group = editedGroup(m_groupNumber->text());
    if (type < 0 || (m_shown.group && type != m_shown.type) ||
        (group && type != storedType(group))) {
        LogScreenMessage(LogError,
                         caption() + QStringLiteral(" Type is not assigned! Update Fail"));
        // With no group shown or named, the record is refused, not the box.
        clearRefusals();
        noteRefusal(m_type, QStringLiteral("Type is not assigned!"), -1, -1,
                    !m_shown.group || !group);
        return;
    }
    ProgrammingScreen::UpdateBtnClick();
}

bool TF05_01::WriteDbImage() { return WriteDbImage(m_groupNumber->text()); }

// The shown group's tab and list onto the group the number names: the group shown, or another of
// its type, which takes the tab as shown and a list the user changed.
bool TF05_01::WriteDbImage(const QString& number) {
    // Until a group is shown there is nothing to write.
    if (!m_shown.group) {
        refuseRecord(m_groupNumber, QStringLiteral("Group Number error"));
        return false;
    }
    const int group = editedGroup(number);
    if (!group) {
        refuse(m_groupNumber, QStringLiteral("Group Number error"));
        return false;
    }
    const int type = m_shown.type;
    // An N/A group keeps no members: edits of its list are refused, not dropped.
    if (type == kGrpNone) {
        if (!m_memberList->changed(m_shown.group, type)) return true;
        refuse(m_memberList->view(), QStringLiteral(" Station Assign error"));
        return false;
    }
    if (type <= kGrpVoiceMail) set_grp_cir_term_pickup(group, m_pickup->checked() ? 1 : 0);
    writeAttributes(group, type);
    // A list that was written shows the shown group's members as stored, as a Refresh shows
    // them; a refused one keeps its edits.
    if (WriteGroupMembers(group, type))
        FillGroupMemberList(m_shown.group, type);
    else
        refuse(m_memberList->view(), QStringLiteral(" Station Assign error"));
    showGroupRows(group);
    return true;
}

// The list's rows of a group show its type and pick-up mark as stored.
void TF05_01::showGroupRows(int group) {
    const int type = storedType(group);
    for (size_t row = 0; row < m_rowGroups.size(); ++row)
        if (m_rowGroups[row] == group) {
            m_groups->setSubItem(int(row), 0, groupTypeText(type));
            m_groups->setSubItem(int(row), 1, pickupText(group, type));
        }
}

void TF05_01::FillGroupMemberList(int group, int type) { m_memberList->fill(group, type); }

bool TF05_01::WriteGroupMembers(int group, int type) {
    return m_memberList->write(m_shown.group, group, type);
}
