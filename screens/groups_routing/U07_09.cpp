/*
 * Edits one customer call routing table at a time, chosen by an index edit tied to an up-down. A
 * table holds kSlots destinations, each a type box and a value edit. Except in the older KAZU
 * edition, it also holds three reroutes, each a Tone, Attendant or Hunt choice with a hunt pilot
 * edit. Reading fills every control through showSlot and showReroute. These also record what was
 * stored and shown, so writing can tell an untouched control from one the user changed. Writing
 * stores each accepted field, shows it again, and refuses the rest one by one while going on.
 */
#include "screens/groups_routing/U07_09.h"

#include "dbimage/buildProfile.h"
#include "dbimage/dbReporter.h"
#include "dbimage/destinationType.h"
#include "dbimage/digitCodec.h"
#include "dbimage/extensionTables.h"
#include "dbimage/stationGroup.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "shell/destinationSlot.h"
#include "shell/imageLists.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <string>

namespace {

// The third reroute item. Its position, 2, is the stored type value that carries a hunt group
// word.
const QString kHunt = QStringLiteral("Hunt");

// The reroutes of a route: busy, error/time-out, no answer.
struct RerouteDesign {
    const char* name;    // ComboBox_<name>, Edit_<name>
    const char* caption; // its panel
    // The one text every refusal of this reroute shows, whether of its type or its group.
    const char* error;
    uint8_t (*getType)(int route);
    uint16_t (*getGroup)(int route);
    bool (*setType)(int route, uint8_t type);
    bool (*setGroup)(int route, uint16_t group);
};
// The rows run busy, error/time-out, no answer; the index k of m_reroutes, showReroute and
// writeReroute picks row k.
const RerouteDesign kRerouteDesigns[TF07_09::kReroutes] = {
    {"Busy", "  Busy Destination", "Busy Destination Number Error", get_tbl_ccr_reroute_busy_type,
     get_tbl_ccr_reroute_busy_dest, set_tbl_ccr_reroute_busy_type, set_tbl_ccr_reroute_busy_dest},
    {"Error", "  Error/Timeout Destination", "Error/Timeout Destination Number Error",
     get_tbl_ccr_reroute_error_type, get_tbl_ccr_reroute_error_dest, set_tbl_ccr_reroute_error_type,
     set_tbl_ccr_reroute_error_dest},
    {"NoAns", "  No Answer Destination", "No Answer Destination Number Error",
     get_tbl_ccr_reroute_no_ans_type, get_tbl_ccr_reroute_no_ans_dest,
     set_tbl_ccr_reroute_no_ans_type, set_tbl_ccr_reroute_no_ans_dest},
};

// An item's index is the stored reroute type, 0 Tone, 1 Attendant, 2 Hunt, and rerouteTexts
// indexes this list with that stored value.
const QStringList kRerouteItems{QStringLiteral("Tone"), QStringLiteral("Attendant"), kHunt};

// The older KAZU edition keeps no reroutes.
bool hasReroutes() { return activeEdition() != Edition::OKAZU; }

QString callRoutingText(const std::string& s) { return QString::fromStdString(s); }

// The items keep the order DestinationTypeTexts gives. Every destination box and the hidden panel
// take them from here.
QStringList callRoutingTypeItems() {
    QStringList items;
    for (const std::string& t : DestinationTypeTexts())
        items << callRoutingText(t);
    return items;
}

} // namespace

TF07_09::TF07_09()
    : ProgrammingScreen({.formName = QStringLiteral("F07_09"),
                         .caption = QStringLiteral("Customer Call Routing Table"),
                         .pgmText = QStringLiteral("(PGM228)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(545, 448),
                         .helpButton = true,
                         .helpHidden = true,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("Customer Call Routing Table (PGM228)"));

    auto* indexRow = new QHBoxLayout;
    body()->addLayout(indexRow);
    indexRow->addWidget(
        add<Label>(nullptr, QStringLiteral("Label1"), QStringLiteral("Routing Table Index")));
    // The edit and the up-down both start at 1, so a first Refresh shows table 1.
    m_index = add<Edit>(indexRow, QStringLiteral("Edit_RIndex"), QStringLiteral("1"));
    m_index->setFixedWidth(50);
    m_upDown = add<UpDown>(indexRow, QStringLiteral("UpDown1"));
    m_upDown->setAssociate(m_index);
    // The up-down steps within 1 to kTables and moves the associated index edit with it.
    m_upDown->setLimits(1, kTables);
    m_upDown->setPosition(1);
    indexRow->addWidget(add<Label>(nullptr, QStringLiteral("Label2"), QStringLiteral("1 - 70")));
    indexRow->addStretch(1);

    auto* columns = new QHBoxLayout;
    body()->addLayout(columns, 1);
    auto* left = new QVBoxLayout;
    left->setSpacing(1);
    columns->addLayout(left, 3);
    const QStringList items = callRoutingTypeItems();
    // Slots are numbered from 1 and stored at d - 1. For d = 3, arg(d, 4) pads the number to width
    // 4, so the panel reads "   3 Destination" beside ComboBox3 and Edit_3.
    for (int d = 1; d <= kSlots; ++d) {
        Slot& slot = m_slots[size_t(d - 1)];
        slot.type = new ComboBox(this, QStringLiteral("ComboBox%1").arg(d));
        slot.type->setItems(items);
        // The box stays blank until a table is read.
        slot.type->setText(QString());
        slot.type->setFixedWidth(110);
        slot.value = new Edit(this, QStringLiteral("Edit_%1").arg(d));
        slot.value->setFixedWidth(70);
        FollowDestinationKind(slot.type, slot.value);
        addFieldRow(left, QStringLiteral("PanelD%1").arg(d),
                    QStringLiteral("%1 Destination").arg(d, 4), {slot.type, slot.value});
    }
    // Reroute controls exist only in this case. Every later use of m_reroutes sits under the same
    // check.
    if (hasReroutes()) {
        for (int k = 0; k < kReroutes; ++k) {
            const RerouteDesign& r = kRerouteDesigns[k];
            Slot& slot = m_reroutes[size_t(k)];
            const QString name = QString::fromLatin1(r.name);
            // Unlike the destination boxes, this one is a drop-down list: it holds one of its
            // three items or none, and no typed text.
            slot.type = new ComboBox(this, "ComboBox_" + name, ComboBox::DropDownList);
            slot.type->setItems(kRerouteItems);
            // Narrower than the destinations' boxes: the longer captions need the room.
            slot.type->setFixedWidth(88);
            slot.value = new Edit(this, "Edit_" + name);
            slot.value->setFixedWidth(44);
            // A user's change fits the edit with stepped set; the call below fits it once at
            // creation without it.
            slot.type->onChange([this, k] { fitRerouteValue(k, true); });
            fitRerouteValue(k, false);
            addFieldRow(left, "Panel_" + name, QString::fromLatin1(r.caption),
                        {slot.type, slot.value});
        }
    }
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    columns->addLayout(right, 2);
    right->addWidget(
        add<Panel>(nullptr, QStringLiteral("Panel14"), QStringLiteral("Range w.r.t Type")));
    m_legend = add<ListView>(right, QStringLiteral("ListView"), ListView::SmallIcon);
    m_legend->setImages(&ImageList5());
    m_legend->setFixedWidth(215);
    right->setStretchFactor(m_legend, 1);

    // A "Change / Add" panel the form carries hidden; nothing acts on it.
    auto* unused = add<Panel>(nullptr, QStringLiteral("Panel15"), QStringLiteral("Change / Add"));
    auto* unusedRow = new QHBoxLayout(unused);
    auto* kinds = new ComboBox(unused, QStringLiteral("ComboBox11"));
    // mid(1, 8) takes items 1 through 8, leaving out the first type text.
    kinds->setItems(callRoutingTypeItems().mid(1, 8));
    unusedRow->addWidget(kinds);
    unusedRow->addWidget(new Edit(unused, QStringLiteral("Edit11")));
    unusedRow->addWidget(new Button(unused, QStringLiteral("Button1"), QStringLiteral("ALL")));
    unusedRow->addWidget(
        new Button(unused, QStringLiteral("Button2"), QStringLiteral("FIRST -> Inc Next")));
    unusedRow->addWidget(
        new Button(unused, QStringLiteral("Button3"), QStringLiteral("FIRST -> Next")));
    unused->setVisible(false);

    m_index->onKeyDown([this](int& key) { Edit_RIndexKeyDown(key); });
    m_upDown->onClick([this](UpDown::Button) { UpDown1Click(); });
    // Its step shows the record it reaches, also before a Refresh.
    worksBeforeRefresh(m_upDown);
    keyedBy([this] { return numberKey(m_index->text(), 1, kTables); },
            QStringLiteral("Table Index range error"), m_index,
            QStringLiteral("Table Index error"));
    onCreate([this] { FormCreate(); });

    // A slot untouched shows what the route the index names stores now.
    for (int d = 1; d <= kSlots; ++d) {
        const Slot& slot = m_slots[size_t(d - 1)];
        // The lambdas call indexedRoute when asked, so they follow the index as it stands then,
        // not at construction.
        keepUntouched(slot.type, [this, d] { return slotTexts(indexedRoute(), d).type; });
        keepUntouched(slot.value, [this, d] { return slotTexts(indexedRoute(), d).value; });
    }
    if (hasReroutes())
        for (int k = 0; k < kReroutes; ++k) {
            const Slot& slot = m_reroutes[size_t(k)];
            keepUntouched(slot.type, [this, k] { return rerouteTexts(indexedRoute(), k).type; });
            keepUntouched(slot.value, [this, k] { return rerouteTexts(indexedRoute(), k).value; });
        }
}

// Anything that is not a number from 1 to kTables gives 0, e.g. "abc" or "0"; callers treat 0 as
// no table.
int TF07_09::indexedRoute() const {
    const int route = DecimalValue(m_index->text()).value_or(0);
    return route >= 1 && route <= kTables ? route : 0;
}

// An untouched reroute needs its type box untouched. Its edit must also pass either NamesFilled,
// with the group recorded at the last fill and the group stored now, or the frame's untouched
// test.
bool TF07_09::rerouteUntouched(int route, int k) const {
    const Slot& slot = m_reroutes[size_t(k)];
    return untouched(slot.type, slot.type->text()) &&
           (NamesFilled(slot.value, m_filledGroups[size_t(k)],
                        kRerouteDesigns[k].getGroup(route)) ||
            untouched(slot.value, slot.value->text()));
}

// A kind the list does not name shows nothing.
TF07_09::Texts TF07_09::slotTexts(int route, int d) {
    // Route 0 gives empty texts, so reading an invalid index blanks every slot.
    if (!route) return {};
    const Destination dest{get_tbl_ccr_dest_type(route, d), get_tbl_ccr_dest_value(route, d)};
    return {callRoutingText(DestinationTypeText(dest.type)),
            callRoutingText(DecodeDestination(dest, DestinationUse::CallRouting).text)};
}

// A stored type of 3 or more chooses no item; a hunt group shows its pilot number, "...." for a
// group word that names no group or a group without one.
TF07_09::Texts TF07_09::rerouteTexts(int route, int k) {
    if (!route) return {};
    const RerouteDesign& r = kRerouteDesigns[k];
    const uint8_t type = r.getType(route);
    // An empty type text matches no item, so showReroute's indexOf gives -1 and the box shows no
    // choice. writeReroute then sees item < 0.
    if (type >= kRerouteItems.size()) return {};
    // Only Hunt shows a value; Tone and Attendant leave the edit empty.
    const QString value =
        type == 2 ? callRoutingText(DecodeHuntGroupWord(r.getGroup(route)).pilot) : QString();
    return {kRerouteItems[type], value};
}

void TF07_09::FormCreate() {
    // The legend is cleared first, so a later call does not add its lines twice.
    m_legend->clear();
    for (const std::string& line : DestinationLegend(DestinationUse::CallRouting))
        m_legend->addItem(callRoutingText(line), {}, 1);
}

void TF07_09::Edit_RIndexKeyDown(int& key) {
    // Key code 13 is Enter: pressing it in the index edit reads the table it names.
    if (key == 13) RefreshBtnClick();
}

bool TF07_09::ReadDbImage() {
    // An index that names no table shows none: nothing of the table shown before stays.
    const int route = indexedRoute();
    for (int d = 1; d <= kSlots; ++d)
        showSlot(route, d);
    if (hasReroutes())
        for (int k = 0; k < kReroutes; ++k)
            showReroute(route, k);
    // The frame reports an index that names no table.
    return route != 0;
}

void TF07_09::showSlot(int route, int d) {
    const Slot& slot = m_slots[size_t(d - 1)];
    const Texts shown = slotTexts(route, d);
    slot.type->setText(shown.type);
    slot.value->setText(shown.value);
    FitValueToKind(slot.type, slot.value);
    // The record is dropped first, so an invalid route leaves none. For a valid one it keeps the
    // stored type and value with the text shown, the baseline writeSlot hands to
    // ReadDestinationSlot.
    m_filled[size_t(d - 1)].reset();
    if (route)
        m_filled[size_t(d - 1)] = {
            {get_tbl_ccr_dest_type(route, d), get_tbl_ccr_dest_value(route, d)}, shown.value};
}

void TF07_09::showReroute(int route, int k) {
    const Slot& slot = m_reroutes[size_t(k)];
    const Texts shown = rerouteTexts(route, k);
    // indexOf gives -1 for an empty type, which chooses no item.
    slot.type->setItemIndex(int(kRerouteItems.indexOf(shown.type)));
    slot.value->setText(shown.value);
    fitRerouteValue(k, false);
    m_filledGroups[size_t(k)].reset();
    // The record keeps the edit's text as it stands after the fit, not shown.value, so it matches
    // what the user sees.
    if (route) m_filledGroups[size_t(k)] = {kRerouteDesigns[k].getGroup(route), slot.value->text()};
}

// A reroute's edit names the hunt group: it takes input only while "Hunt" is chosen, and a user's
// step past another item and back keeps it.
void TF07_09::fitRerouteValue(int k, bool stepped) {
    const Slot& slot = m_reroutes[size_t(k)];
    // Item 2 is Hunt; only then does the edit take input.
    FitValueEdit(slot.value, slot.type->itemIndex() == 2, stepped);
}

bool TF07_09::WriteDbImage() {
    // The index is read again here. Out of range, it is refused with the same text and nothing at
    // all is written.
    const int route = DecimalValue(m_index->text()).value_or(0);
    if (route < 1 || route > kTables) {
        refuse(m_index, QStringLiteral("Table Index range error"));
        return false;
    }
    // Slots are written before reroutes. A refused field is reported, and the fields after it are
    // still written.
    for (int d = 1; d <= kSlots; ++d)
        writeSlot(route, d);
    if (hasReroutes())
        for (int k = 0; k < kReroutes; ++k)
            writeReroute(route, k);
    return true;
}

void TF07_09::writeSlot(int route, int d) {
    const Slot& slot = m_slots[size_t(d - 1)];
    // The reader gets the stored destination, the record from the last fill and the frame's
    // untouched test. It answers Skip, Refused with a control and error, or an entry to store.
    const DestinationSlotEntry read = ReadDestinationSlot(
        slot.type, slot.value, {get_tbl_ccr_dest_type(route, d), get_tbl_ccr_dest_value(route, d)},
        m_filled[size_t(d - 1)], DestinationUse::CallRouting,
        [this](const QObject* control, const QString& shown) {
            return ProgrammingScreen::untouched(control, shown);
        });
    if (read.entry.result == DestinationEntry::Skip) return;
    if (read.entry.result == DestinationEntry::Refused) {
        refuse(read.control, callRoutingText(read.entry.error));
        return;
    }
    // The type is stored before its value. Showing the slot afterwards renews the fill record, so
    // the next Update sees it untouched.
    set_tbl_ccr_dest_type(route, d, read.entry.dest.type);
    set_tbl_ccr_dest_value(route, d, read.entry.dest.value);
    // A net number that reaches a station is stored as that station, and shows so.
    showSlot(route, d);
}

void TF07_09::writeReroute(int route, int k) {
    const RerouteDesign& r = kRerouteDesigns[k];
    const Slot& slot = m_reroutes[size_t(k)];
    const int item = slot.type->itemIndex();
    // No item chosen shows a stored type the list has none for, refused until one is chosen.
    if (item < 0) {
        // With no item chosen, only a stored type outside the list is refused. Otherwise nothing
        // is written.
        if (r.getType(route) >= kRerouteItems.size())
            refuse(slot.type, QString::fromLatin1(r.error));
        return;
    }
    // Tone and Attendant store their type alone.
    if (item != 2) {
        r.setType(route, uint8_t(item)); // the group of an earlier hunt setting stays
        return;
    }
    // Untouched, the stored group is kept while its pilot names it.
    if (rerouteUntouched(route, k)) {
        // The stored word is refused when it decodes to no group.
        if (!DecodeHuntGroupWord(r.getGroup(route)).group)
            refuse(slot.value, QString::fromLatin1(r.error));
        return;
    }
    // GroupOfPilotText gives 0 for a text that is no group's pilot. The reroute is then refused
    // and its stored type and group stay.
    const int group = GroupOfPilotText(slot.value->text().toStdString());
    if (group == 0) {
        refuse(slot.value, QString::fromLatin1(r.error));
        return;
    }
    // The type and the group are stored together, then shown again, which renews m_filledGroups
    // for the next Update.
    r.setType(route, 2);
    r.setGroup(route, uint16_t(group));
    showReroute(route, k);
}
