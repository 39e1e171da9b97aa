#include "screens/groups_routing/U05_01Members.h"

#include "dbimage/buildProfile.h"
#include "dbimage/netDssCode.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "screens/groups_routing/U05_01Group.h"
#include "shell/imageLists.h"
#include "shell/listedStations.h"
#include "shell/screenFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace groupScreen;

constexpr int kMemberRowImage = 13;

// Member captions: number, "(priority)" in a UCD group, then ":[Q]", ":[A]" or ":[D]". A mark
// that is missing counts as standing at position 0.
QString beforeMark(const QString& caption, QChar mark) {
    const qsizetype at = caption.indexOf(mark);
    return caption.left(at < 0 ? 0 : at);
}
QString MemberNumberOfCaption(const QString& caption) { return beforeMark(caption, u':'); }
QString UcdMemberNumberOfCaption(const QString& caption) { return beforeMark(caption, u'('); }
QString memberCaptionBetween(const QString& caption, QChar open, QChar close) {
    const qsizetype from = caption.indexOf(open);
    const qsizetype to = caption.indexOf(close, from < 0 ? 0 : from);
    if (from < 0 || to < 0) return {};
    return caption.mid(from + 1, to - from - 1);
}
QString MemberStatusOfCaption(const QString& caption) {
    return memberCaptionBetween(caption, u'[', u']');
}
QString UcdPriorityOfCaption(const QString& caption) {
    return memberCaptionBetween(caption, u'(', u')');
}
// The number of a member row: a row of a UCD group, or a NET VM member, carries a priority after
// it.
QString memberNumberOfRow(const QString& caption) {
    return caption.contains(u'(') ? UcdMemberNumberOfCaption(caption)
                                  : MemberNumberOfCaption(caption);
}

// One stored member as the list shows it: its index, the word stored there, the row's text and,
// in a UCD group, its priority; shown false for a word no row can show (beyond the stations).
struct GroupMemberRow {
    int index;
    int word;
    QString text;
    QString priority;
    bool shown = true;
};

// A group's members in member order, a row each: a station by its number (by its port where it
// has none; two members of one number each), a NET VM group's member 0 by its networking number
// (a local voice mail station by its number) and its other members by their stations, each with
// the priority 0.
std::vector<GroupMemberRow> groupMemberRows(int group, int type) {
    std::vector<GroupMemberRow> rows;
    int first = 0;
    if (type == kGrpNetVm) {
        const int word = get_grp_member(group, 0);
        if (IsStationPort(word)) {
            rows.push_back({0, word, MemberRowText(word), QStringLiteral("0")});
        } else if (word != 0 && word != 0xFFFF) {
            const QString text = QString::fromStdString(NetDssCodeText(uint16_t(word)));
            rows.push_back({0, word, text, QStringLiteral("0"), !text.isEmpty()});
        }
        // Members after the first, which a type changed to NET VM leaves, are listed too: they
        // keep their stations out of groups of other types until the user deletes them.
        first = 1;
    }
    for (int i = first; i < groupMemberCount(); ++i) {
        const int port = get_grp_member(group, i);
        if (port == 0) continue;
        const QString priority = type == kGrpUcd
                                     ? QString::number(get_grp_ucd_grp_priority(group, i))
                                 : type == kGrpNetVm ? QStringLiteral("0")
                                                     : QString();
        if (IsStationPort(port))
            rows.push_back({i, port, MemberRowText(port), priority});
        else
            rows.push_back({i, port, {}, {}, false});
    }
    return rows;
}

// What one row stores, as the list is compared with the members: its member and, in a UCD
// group, the priority written.
QString memberIdentity(int member, const QString& number, int type, const QString& priority) {
    QString identity = member ? QStringLiteral("w%1").arg(member) : u'?' + number;
    if (type == kGrpUcd) identity += QStringLiteral("(%1)").arg(DecimalValue(priority).value_or(0));
    return identity;
}

QString storedIdentity(int group, int type) {
    QStringList identities;
    for (const GroupMemberRow& row : groupMemberRows(group, type))
        if (row.shown) identities << memberIdentity(row.word, row.text, type, row.priority);
    return identities.join(u'\n');
}

bool storesRow(const QString& caption) {
    return !caption.isEmpty() && MemberStatusOfCaption(caption) != QLatin1String("D");
}

} // namespace

GroupMemberList::GroupMemberList(Form* form, QVBoxLayout* layout, Hooks hooks)
    : m_hooks(std::move(hooks)) {
    auto* row = new QHBoxLayout;
    layout->addLayout(row, 1);
    m_list = form->add<ListView>(nullptr, QStringLiteral("ListView1"), ListView::List);
    m_list->setImages(&ImageList5());
    row->addWidget(m_list, 1);
    m_list->setFixedHeight(120);
    m_list->setMultiSelect(true);
    m_list->setHint(QStringLiteral("Click here with right mouse button "));
    m_list->setDragSource(true);
    // Drops are accepted and change nothing.
    m_list->onDragOver([](QObject*, QPoint, bool& accept) { accept = true; });
    m_list->onDragDrop([](QObject*, QPoint) {});
    auto* popup = new PopupMenu(form, QStringLiteral("PopupMenu1"));
    popup->addItem(QStringLiteral("ViewStationList1"), QStringLiteral("Add Station"))
        ->onClick([this] { ViewStationList1Click(); });
    popup->addSeparator();
    popup->addItem(QStringLiteral("SelecteditemDelete1"), QStringLiteral("Selected item Delete"))
        ->onClick([this] { SelecteditemDelete1Click(); });
    m_list->setPopupMenu(popup);

    auto* spinPanel = form->add<Panel>(nullptr, QStringLiteral("Panel8"));
    auto* spinLayout = new QVBoxLayout(spinPanel);
    spinLayout->setContentsMargins(1, 1, 1, 1);
    m_spin = new UpDown(spinPanel, QStringLiteral("CSpinButton1"));
    spinLayout->addWidget(m_spin);
    m_spin->onClick([this](UpDown::Button button) {
        if (button == UpDown::Down)
            CSpinButton1DownClick();
        else
            CSpinButton1UpClick();
    });
    row->addWidget(spinPanel);

    m_addTool = form->add<Panel>(nullptr, QStringLiteral("Panel_StationAdd"));
    auto* tool = new QGridLayout(m_addTool);
    tool->setContentsMargins(2, 2, 2, 2);
    tool->addWidget(
        new Label(m_addTool, QStringLiteral("Label_MODE"), QStringLiteral("Station Add Tool")), 0,
        0, 1, 3);
    m_addStation =
        new RadioButton(m_addTool, QStringLiteral("RadioButton1"), QStringLiteral("Station"));
    m_station = new Edit(m_addTool, QStringLiteral("Edit1"));
    tool->addWidget(m_addStation, 1, 0);
    tool->addWidget(m_station, 1, 1);
    m_addRange =
        new RadioButton(m_addTool, QStringLiteral("RadioButton2"), QStringLiteral("Range"));
    m_rangeStart = new Edit(m_addTool, QStringLiteral("Edit_StnStart"));
    m_rangeEnd = new Edit(m_addTool, QStringLiteral("Edit_StnEnd"));
    tool->addWidget(m_addRange, 2, 0);
    tool->addWidget(m_rangeStart, 2, 1);
    tool->addWidget(m_rangeEnd, 2, 2);
    tool->addWidget(new Label(m_addTool, QStringLiteral("Label87"), QStringLiteral("Priority")), 3,
                    0);
    m_priority = new Edit(m_addTool, QStringLiteral("Edit2"), QStringLiteral("0"));
    m_priority->setMaxLength(1);
    // A priority is one digit.
    m_priority->onChange([this] {
        if (!m_priority->text().isEmpty() && !IsDigitText(m_priority->text().toStdString()))
            m_priority->setText(QString());
    });
    tool->addWidget(m_priority, 3, 1);
    tool->addWidget(new Label(m_addTool, QStringLiteral("Label86"), QStringLiteral("( 0 ~ 9 )")), 3,
                    2);
    auto* addButton = new Button(m_addTool, QStringLiteral("Button1"), QStringLiteral("Add"));
    auto* closeButton = new Button(m_addTool, QStringLiteral("Button2"), QStringLiteral("Close"));
    addButton->onClick([this] { Button1Click(); });
    closeButton->onClick([this] { Button2Click(); });
    tool->addWidget(addButton, 4, 1);
    tool->addWidget(closeButton, 4, 2);
    row->addWidget(m_addTool);
    m_addTool->setVisible(false);
}

void GroupMemberList::clear() { m_list->clear(); }

void GroupMemberList::fill(int group, int type) {
    m_list->clear();
    for (const GroupMemberRow& member : groupMemberRows(group, type)) {
        if (!member.shown) continue;
        QString caption = member.text;
        if (!member.priority.isEmpty()) caption += u'(' + member.priority + u')';
        const int row = m_list->addItem(caption + QStringLiteral(":[Q]"), {}, kMemberRowImage);
        SetRowPort(m_list, row, member.word);
    }
}

void GroupMemberList::AddGroupMemberRow(const QString& number, int state, const QString& priority) {
    QSet<QString> listed;
    for (int i = 0; i < m_list->count(); ++i)
        listed.insert(memberNumberOfRow(m_list->caption(i)));
    addRow(number, priority, listed, state == 0 ? "Q" : "A");
}

// A listed number, with a priority or without one, is not added again.
void GroupMemberList::addRow(const QString& number, const QString& priority, QSet<QString>& listed,
                             const char* state) {
    if (listed.contains(number)) return;
    listed.insert(number);
    QString caption = number;
    if (!priority.isEmpty()) caption += u'(' + priority + u')';
    m_list->addItem(caption + QStringLiteral(":[%1]").arg(QLatin1String(state)), {},
                    kMemberRowImage);
}

void GroupMemberList::ViewStationList1Click() {
    m_priority->setEnabled(m_hooks.typeText() == QLatin1String("UCD"));
    m_addTool->setVisible(true);
}

void GroupMemberList::Button2Click() { m_addTool->setVisible(false); }

// The tool takes station numbers (a NET VM group's networking numbers): a text that is none is
// refused before anything is added, and so is a range of more numbers than a group holds.
bool GroupMemberList::takesNumber(const QString& text) const {
    if (m_hooks.typeText() == QLatin1String("NET VM"))
        return !text.isEmpty() && text.size() <= 16 && IsDialText(text.toStdString());
    return IsStationNumberText(text);
}

void GroupMemberList::toolMessage(const QString& text) const { dialogs().messageBox(text); }

void GroupMemberList::Button1Click() {
    QString priority;
    if (m_hooks.typeText() == QLatin1String("UCD")) {
        if (m_priority->text().isEmpty()) m_priority->setText(QStringLiteral("0"));
        priority = m_priority->text();
    }
    QStringList numbers;
    if (m_addStation->checked()) {
        const QString text = m_station->text();
        if (text.isEmpty()) return;
        if (!takesNumber(text)) return toolMessage(QStringLiteral("Station Error"));
        numbers << text;
    } else if (m_addRange->checked()) {
        const QString start = m_rangeStart->text();
        const QString end = m_rangeEnd->text();
        if (start.isEmpty() || end.isEmpty()) return;
        const std::optional<int> first = DecimalValue(start);
        const std::optional<int> last = DecimalValue(end);
        if (!first || !last) return toolMessage(QStringLiteral("Range Error"));
        if (*last - *first + 1 > groupMemberCount())
            return toolMessage(QStringLiteral("Exceeded station range!"));
        // Each number is as long as the start's text: "0201", "0202", ...
        for (int number = *first; number <= *last; ++number) {
            const QString text =
                QStringLiteral("%1").arg(number, int(start.size()), 10, QLatin1Char('0'));
            if (!takesNumber(text)) return toolMessage(QStringLiteral("Range Error"));
            numbers << text;
        }
    }
    QSet<QString> listed;
    for (int i = 0; i < m_list->count(); ++i)
        listed.insert(memberNumberOfRow(m_list->caption(i)));
    for (const QString& number : numbers)
        addRow(number, priority, listed, "A");
}

void GroupMemberList::SelecteditemDelete1Click() {
    int i = m_list->selected();
    if (i < 0) return;
    while (i < m_list->count()) {
        if (!m_list->isSelected(i)) {
            ++i;
            continue;
        }
        const QString caption = m_list->caption(i);
        if (MemberStatusOfCaption(caption) == QLatin1String("A")) {
            m_list->deleteItem(i);
            continue;
        }
        m_list->setCaption(i, MemberNumberOfCaption(caption) + QStringLiteral(":[D]"));
        ++i;
    }
}

void GroupMemberList::CSpinButton1DownClick() { moveMember(1); }
void GroupMemberList::CSpinButton1UpClick() { moveMember(-1); }

void GroupMemberList::moveMember(int step) {
    const int row = m_list->selected();
    const int other = row + step;
    if (m_list->count() < 2 || row < 0 || other < 0 || other >= m_list->count()) return;
    // A moved member is written again in its new place.
    const QString caption = m_list->caption(row);
    if (MemberStatusOfCaption(caption) == QLatin1String("Q"))
        m_list->setCaption(row, MemberNumberOfCaption(caption) + QStringLiteral(":[A]"));
    ExchangeRows(m_list, row, other);
    m_list->setSelected(other, true);
    m_list->setSelected(row, false);
}

int GroupMemberList::rowMember(int row, int type) const {
    if (const int loaded = RowPort(m_list, row)) return loaded;
    const QString number = memberNumberOfRow(m_list->caption(row));
    if (type != kGrpNetVm) return StationPortOf(number);
    // A networking number reaches a local voice mail station or a number of the plan.
    const std::string digits = number.toStdString();
    const int port = PortOfNetDssText(digits);
    if (port >= 1 && port <= NO_OF_STNS()) return port;
    const uint16_t code = port ? 0 : NetDssCodeOfText(digits);
    return code != 0 && is_flex_number_defined(code) ? code : 0;
}

QString GroupMemberList::rowsIdentity(int type) const {
    QStringList identities;
    for (int i = 0; i < m_list->count(); ++i) {
        const QString caption = m_list->caption(i);
        if (storesRow(caption))
            identities << memberIdentity(rowMember(i, type), memberNumberOfRow(caption), type,
                                         UcdPriorityOfCaption(caption));
    }
    return identities.join(u'\n');
}

bool GroupMemberList::changed(int group, int type) const {
    return rowsIdentity(type) != storedIdentity(group, type);
}

bool GroupMemberList::userChanged() const {
    for (int i = 0; i < m_list->count(); ++i)
        if (MemberStatusOfCaption(m_list->caption(i)) != QLatin1String("Q")) return true;
    return false;
}

bool GroupMemberList::write(int loadedFrom, int group, int type) {
    const bool copy = group != loadedFrom;
    // Rows added and taken out again, or moved back, leave the list as loaded. A list the user
    // left as loaded is the members of its own group: nothing onto another.
    const bool isChanged = changed(loadedFrom, type) && (!copy || userChanged());
    if (copy && !isChanged) return true;
    const int rows = m_list->count();
    const int members = groupMemberCount();
    int stored = 0;
    for (int j = 0; j < rows; ++j)
        stored += storesRow(m_list->caption(j)) ? 1 : 0;
    // A NET VM group keeps one number, in member 0: a second line is one too many. Rows marked
    // for deletion keep their places, so they count.
    if ((type == kGrpNetVm ? stored : rows) > (type == kGrpNetVm ? 1 : members)) {
        m_hooks.refuse(QStringLiteral("station range error"));
        return false;
    }
    // Written into its own group, the list would drop a member it could not show.
    if (isChanged && !copy)
        for (const GroupMemberRow& member : groupMemberRows(loadedFrom, type))
            if (!member.shown) {
                m_hooks.refuse(UnshownMemberError(member.index + 1));
                return false;
            }
    // What each row stores in its own member index (a NET VM group's rows in member 0); an empty
    // caption and a row marked for deletion store nothing.
    struct Row {
        bool stores = false;
        uint16_t member = 0;
        uint8_t priority = 0;
    };
    std::vector<Row> list(static_cast<size_t>(rows));
    bool refused = false;
    for (int j = 0; j < rows; ++j) {
        const QString caption = m_list->caption(j);
        if (!storesRow(caption)) continue;
        const QString number = memberNumberOfRow(caption);
        Row& row = list[size_t(j)];
        row.stores = true;
        if (type == kGrpUcd)
            row.priority = uint8_t(DecimalValue(UcdPriorityOfCaption(caption)).value_or(0));
        // An empty NET VM number clears member 0.
        if (type == kGrpNetVm && number.isEmpty()) continue;
        const int member = rowMember(j, type);
        const QString error = number + QStringLiteral(" station error");
        if (type == kGrpNetVm) {
            if (!member) {
                m_hooks.refuse(error);
                refused = true;
            }
            row.member = uint16_t(member);
            continue;
        }
        // Voice mail members are keysets or single-line telephones.
        const uint8_t stationType = member ? get_stn_type(member) : 0;
        const bool voiceMailStation =
            olderKazuGroups() || stationType < 16 || (stationType >= 0x40 && stationType <= 0x4F);
        if (!member || !IsStationFreeForGroup(group, type, member) ||
            (type == kGrpVoiceMail && !voiceMailStation)) {
            m_hooks.refuse(error);
            refused = true;
            continue;
        }
        row.member = uint16_t(member);
    }
    if (refused) return false;
    if (!isChanged) return true;
    for (int i = 0; i < members; ++i)
        set_grp_member(group, i, 0);
    for (size_t j = 0; j < list.size(); ++j) {
        const Row& row = list[j];
        if (!row.stores) continue;
        const int index = type == kGrpNetVm ? 0 : int(j);
        set_grp_member(group, index, row.member);
        if (type == kGrpUcd) set_grp_ucd_grp_priority(group, index, row.priority);
    }
    return true;
}

bool GroupMemberList::IsStationFreeForGroup(int group, int type, int port) {
    if (type == kGrpPickup && !get_grp_pickup_auto_pickup(group)) return true;
    bool free = true;
    for (int g = 1; g <= NO_OF_STN_GRP(); ++g) {
        const int t = get_grp_hunt_type(g);
        if (!(t == kGrpPickup && !get_grp_pickup_auto_pickup(g)) && t != 0 && t != type)
            for (int i = 0; i < groupMemberCount(); ++i)
                if (get_grp_member(g, i) == port) free = false;
        if (t == kGrpUcd && get_grp_ucd_supervisor(g) == port) return false;
    }
    return free;
}
