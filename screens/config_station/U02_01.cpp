#include "screens/config_station/U02_01.h"

#include "dbimage/buildProfile.h"
#include "dbimage/dbReporter.h"
#include "dbimage/digitCodec.h"
#include "dbimage/flexKeys.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/stationRecord.h"
#include "dbimage/stationWorkTable.h"
#include "dbimage/valueLists.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "shell/messageLog.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

namespace {

const QString kStationTypeError = QStringLiteral("Station error");
const QString kInvalidAssociated = QStringLiteral("Invalid Associated Station Number");
const QString kInvalidValue = QStringLiteral("Invalid Station Value");
const QString kIpPhone = QStringLiteral("IP Phone");

constexpr int kDeviceList = 21;
constexpr int kStationAttributeScreen = 202;
constexpr int kFlexButtonScreen = 203;
// The editions that offer no "IP Phone" item but still take the text, by a path of its own.
constexpr EditionSet kIpPhonePath = kHotelBuilds;

// Type indexes of the device list: 0 and 1 the keyset, one per console type of the edition, then
// these types in order.
constexpr StationType kOtherTypes[] = {32, 48, 64, 65, 66, 67, 80, 68, 69, 96};
constexpr StationType kNoType = 255; // an index no type answers: nothing changes

int firstOtherIndex() { return 2 + maxConsolesPerKeyset(); }
bool isConsoleIndex(int index) { return index >= 2 && index < firstOtherIndex(); }
int ipPhoneIndex() { return firstOtherIndex() + int(std::size(kOtherTypes)) - 1; }

StationType StationTypeOfIndex(int index) {
    if (index < 2) return 0;
    if (isConsoleIndex(index)) return StationType(kStnTypeConsole1 + index - 2);
    const size_t other = size_t(index - firstOtherIndex());
    return other < std::size(kOtherTypes) ? kOtherTypes[other] : kNoType;
}

bool isConsoleType(StationType type) { return type >= 16 && type <= 23; }

// The type names Info2 offers: the edition's device list without the keyset.
QStringList stationTypeItems() {
    QStringList items;
    for (const ValueListRow& row : ValueList(kDeviceList))
        if (!row.label.empty() && row.label != "KETSET")
            items << QString::fromLatin1(row.label.data(), qsizetype(row.label.size()));
    return items;
}

QString stationTypeNumberText(uint16_t code) {
    return QString::fromStdString(number_code_to_text(code));
}

// A port's id as the image holds it now.
StationId stationAt(int port) { return {uint16_t(port), get_stn_type(port)}; }
int nextInChain(int port) { return get_stn_map_dev_no(stationAt(port)); }

// The stations a keyset's Map_dev_no chain reaches, following no more links than the edition's
// chain may hold (a chain that loops ends there too).
std::vector<int> consoleChain(int keyset) {
    std::vector<int> chain;
    for (int next = nextInChain(keyset); next != 0 && int(chain.size()) < maxConsolesPerKeyset();
         next = nextInChain(next))
        chain.push_back(next);
    return chain;
}

bool ConsoleTypeInChain(StationType type, int keyset) {
    const std::vector<int> chain = consoleChain(keyset);
    return std::any_of(chain.begin(), chain.end(), [&](int p) { return get_stn_type(p) == type; });
}

// Buttons a set has by its key layout type.
int KeyCountOfLayoutType(int port) {
    static constexpr int kKeys[] = {0, 2, 8, 12, 24, 30, 44, 48};
    const int type = get_pstn_btn_type(port);
    return type < int(std::size(kKeys)) ? kKeys[type] : 0;
}

// The buttons of a station over the consoles after it on its chain.
int CountChainKeys(int port) {
    if (!IsStationPort(port)) return 0;
    int count = 0;
    for (int steps = 0; steps < NO_OF_STNS() && IsStationPort(nextInChain(port)); ++steps) {
        port = nextInChain(port);
        count += kFlexButtonsPerStation;
    }
    return count + KeyCountOfLayoutType(port);
}

void ClearConsoleKeys(int port) {
    const StationId console = stationAt(port);
    for (int k = 1; k <= kFlexButtonsPerStation; ++k) {
        set_pstn_flex_btn_feature(console, k, 0);
        set_pstn_flex_btn_data1(console, k, 0);
        set_pstn_flex_btn_data2(console, k, 0);
    }
}

// Takes a console off its keyset's chain; the station before it takes over its link.
void DetachConsole(int port) {
    if (deviceClassOf(get_stn_type(port)) != 1) return;
    const int keyset = get_stn_asc_dev(port);
    const std::vector<int> chain = consoleChain(keyset);
    const auto at = std::find(chain.begin(), chain.end(), port);
    if (at != chain.end()) {
        ClearConsoleKeys(port);
        const int before = at == chain.begin() ? keyset : *(at - 1);
        set_stn_map_dev_no(stationAt(before), uint16_t(nextInChain(port)));
    }
    set_stn_map_dev_no(stationAt(port), 0);
    set_stn_asc_dev(port, 0);
}

// Default layouts of the console types, 16 first.
struct ConsoleLayout {
    enum Kind : uint8_t { None, Stations, CoLines, Attendant } kind;
    uint16_t value; // the first port or CO line; the attendant's "ALL CALL PAGE" value
};
// clang-format off
constexpr ConsoleLayout kEightConsoles[] = {
    {ConsoleLayout::Stations, 1},    {ConsoleLayout::Stations, 49},  {ConsoleLayout::Stations, 97},
    {ConsoleLayout::Stations, 145},  {ConsoleLayout::Stations, 193}, {ConsoleLayout::Attendant, 41},
    {ConsoleLayout::CoLines, 37},    {ConsoleLayout::CoLines, 85}};
constexpr ConsoleLayout kMuzoConsoles[] = {
    {ConsoleLayout::Stations, 1},    {ConsoleLayout::Stations, 49},  {ConsoleLayout::Attendant, 21}};
constexpr ConsoleLayout kOlderKazuConsoles[] = {
    {ConsoleLayout::Stations, 1},    {ConsoleLayout::Stations, 49}};
// clang-format on
// The office edition binds the layout of its first console type from its entry.
const PerEdition<std::span<const ConsoleLayout>> kConsoleLayouts{
    {kEightConsoles, kEightConsoles, kMuzoConsoles, {}, kOlderKazuConsoles}};

struct Key {
    uint16_t feature;
    uint16_t data1;
};
constexpr uint16_t kAllCallPage = 68;
// Buttons 1-12 of the attendant layout (check in, check out, user key, hotel print state, ICM
// enable and disable, call parks, hunt pilots, group pickup, all call page); CO line keys 1-36
// follow.
// clang-format off
constexpr Key kAttendantKeys[] = {
    {125, 0}, {125, 1}, {137, 0}, {125, 3}, {125, 4}, {125, 5},
    {118, 2}, {kFlexHuntPilot, 2}, {51, 1}, {kAllCallPage, 0}, {118, 3}, {kFlexHuntPilot, 3}};
// clang-format on

Key keyOf(const ConsoleLayout& layout, int button) {
    switch (layout.kind) {
    case ConsoleLayout::Stations:
        return {kFlexStation, uint16_t(layout.value + button - 1)};
    case ConsoleLayout::CoLines:
        return {kFlexCoLine, uint16_t(layout.value + button - 1)};
    case ConsoleLayout::Attendant:
        if (button > int(std::size(kAttendantKeys)))
            return {kFlexCoLine, uint16_t(button - int(std::size(kAttendantKeys)))};
        if (kAttendantKeys[button - 1].feature == kAllCallPage) return {kAllCallPage, layout.value};
        return kAttendantKeys[button - 1];
    case ConsoleLayout::None:
        break;
    }
    return {0, 0};
}

// The layouts editions bind in place of their table's, by edition and console type.
ConsoleKeyLayout boundLayouts[kEditionCount][8] = {};

ConsoleKeyLayout boundLayout(StationType type) {
    return isConsoleType(type) ? boundLayouts[int(activeEdition())][type - kStnTypeConsole1]
                               : nullptr;
}

// A new console starts from its type's layout.
void ApplyConsoleDefaults(int port, StationType type) {
    const StationId console = stationAt(port);
    set_pstn_btn_type(port, 7);
    set_pstn_cfw_type(console, 0);
    set_pstn_cfw_num(console, 0);
    clear_pstn_flex_btns(port);
    const std::span<const ConsoleLayout> layouts = kConsoleLayouts();
    const size_t k = size_t(type - kStnTypeConsole1);
    if (const ConsoleKeyLayout own = boundLayout(type)) {
        own(port);
    } else if (k < layouts.size() && layouts[k].kind != ConsoleLayout::None) {
        for (int button = 1; button <= kFlexButtonsPerStation; ++button) {
            const Key key = keyOf(layouts[k], button);
            set_pstn_flex_btn_feature(console, button, key.feature);
            set_pstn_flex_btn_data1(console, button, key.data1);
            set_pstn_flex_btn_data2(console, button, 0);
        }
    }
    // A default station key never points at the slave of a linked pair.
    for (int button = 1; button <= CountChainKeys(port); ++button) {
        const int target = get_pstn_flex_btn_data1(console, button);
        if (target == 0 || get_pstn_flex_btn_feature(console, button) != kFlexStation) continue;
        if (IsStationPort(target) && get_stn_linked_stn_no(target) != 0 &&
            get_stn_linked_master(target) == 0)
            set_pstn_flex_btn_feature(console, button, kFlexEmpty);
    }
}

// Applies a new type to a station; false when the change is refused, and then nothing changed.
bool ChangeStationType(StationId station, int index, int associated) {
    const int port = station.port;
    const StationType next = StationTypeOfIndex(index);
    const StationType cur = get_stn_type(port);
    if (next == 0 || next == kStnTypeIcmBox) {
        // Keysets of types 3, 5 and 7 do not become an ICM BOX (the keyset choice comes with
        // type 0 in the id): refused.
        if (station.type == 3 || station.type == 5 || station.type == 7) return false;
        if (cur == next) return true;
        DetachConsole(port);
        set_stn_type(port, next);
        return true;
    }
    if (isConsoleType(next)) {
        if (associated == 0 || associated == port) return false;
        if (cur == next && get_stn_asc_dev(port) == associated) return true;
        if (ConsoleTypeInChain(next, associated)) return false;
        // A full chain refuses the console before anything changes.
        std::vector<int> chain = consoleChain(associated);
        std::erase(chain, port);
        if (int(chain.size()) >= maxConsolesPerKeyset()) return false;
        DetachConsole(port);
        chain = consoleChain(associated);
        const int last = chain.empty() ? associated : chain.back();
        set_stn_type(port, next);
        set_stn_asc_dev(port, uint16_t(associated));
        set_stn_map_dev_no(stationAt(last), uint16_t(port));
        ApplyConsoleDefaults(port, next);
        return true;
    }
    const bool single = next == kStnTypeFudx || (next >= 64 && next <= 69) ||
                        next == kStnTypeIsdnPhone || next == kStnTypeIpPhone;
    if (single) {
        DetachConsole(port);
        set_stn_type(port, next);
    }
    return true;
}

} // namespace

void bindConsoleKeyLayout(Edition edition, uint8_t type, ConsoleKeyLayout layout) {
    if (isConsoleType(type)) boundLayouts[int(edition)][type - kStnTypeConsole1] = layout;
}

TF02_01::TF02_01()
    : ProgrammingScreen({.formName = QStringLiteral("F02_01"),
                         .caption = QStringLiteral("Station ID"),
                         .pgmText = QStringLiteral("(PGM110)"),
                         .style = WorkerStyle::StopAtFirstRefusal,
                         .fixedSize = QSize(260, 455)}) {
    add<Panel>(body(), QStringLiteral("Panel2"), QStringLiteral("Station ID (PGM110)"))
        ->setTag(HighlightTag);
    m_list = add<ListView>(body(), QStringLiteral("ListView"), ListView::Report);
    m_list->addColumn(QStringLiteral("Num."), 46);
    m_list->addColumn(QStringLiteral("Type"), 90);
    m_list->addColumn(QStringLiteral("Associated Num."), 92);
    // A little smaller, so that every heading shows whole in its designed width.
    QFont small = m_list->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_list->setFont(small);
    m_list->setMultiSelect(true);
    m_list->setDragSource(true);
    body()->setStretchFactor(m_list, 1);
    add<Panel>(body(), QStringLiteral("Panel3"), QStringLiteral(" Station Information"))
        ->setAlignment(Qt::AlignLeft);

    auto* panel = add<Panel>(body(), QStringLiteral("Panel1"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 4, 4, 4);
    const char* const labels[] = {"Station Number", "Station Type", "Associated Station Number"};
    for (int row = 0; row < 3; ++row) {
        auto* label = add<Label>(nullptr, QStringLiteral("Label%1").arg(row + 1), labels[row]);
        label->setWordWrap(true);
        grid->addWidget(label, row, 0);
    }
    grid->setColumnStretch(1, 1);
    m_number = add<Label>(nullptr, QStringLiteral("Info1"));
    m_type = add<ComboBox>(nullptr, QStringLiteral("Info2"), ComboBox::DropDown);
    m_associated = add<Edit>(nullptr, QStringLiteral("Info3"));
    grid->addWidget(m_number, 0, 1);
    grid->addWidget(m_type, 1, 1);
    grid->addWidget(m_associated, 2, 1);

    auto* popup = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    popup->addItem(QStringLiteral("StationAttribute1"), QStringLiteral("Station Attribute"))
        ->onClick([this] { StationAttribute1Click(); });
    popup->addItem(QStringLiteral("STA_02_03"), QStringLiteral("Flex Button Assignment"))
        ->onClick([this] { STA_02_03Click(); });
    for (const char* hidden :
         {"Station COS Assignment", "CO Group Access", "Internal Page Zone", "Conference Page Zone",
          "ICM Tenancy Group", "Preset Call Forward", "Hot / Warm Line", "SMDR Account Group",
          "IP To Station Table For CTI"})
        popup->addItem(QString(), QString::fromLatin1(hidden))->setVisible(false);
    m_list->setPopupMenu(popup);
    panel->setPopupMenu(popup);

    m_list->onChoose([this] { ListViewClick(); });
    m_list->onDblClick([this] { StationAttribute1Click(); });
    m_type->onChange([this] { showKeysetBox(); });
    showKeysetBox();
    // The type and keyset the station shown stores now, as its row names them.
    keepUntouched(m_type, [this] {
        return m_port ? QString::fromLatin1(StationTypeName(get_stn_type(m_port))) : QString();
    });
    keepUntouched(m_associated, [this] {
        return m_port ? m_shownKeysets.fill(false, m_port, keysetOf(m_port), keysetText(m_port))
                      : QString();
    });
}

// The keyset box takes a number only while the type chosen is a console's.
void TF02_01::showKeysetBox() {
    m_associated->setEnabled(
        IsValidComboChoice(m_type) &&
        isConsoleIndex(FindValueListCode(kDeviceList, m_type->text().toStdString())));
}

void TF02_01::AddStationRow(const QString& number, const QString& type, const QString& associated) {
    m_list->addItem(number, {type, associated});
}

void TF02_01::FillStationTypeItems() { m_type->setItems(stationTypeItems()); }

// What a row's keyset stands for: the station's type and the keyset it hangs on.
uint64_t TF02_01::keysetOf(int port) {
    return uint64_t(get_stn_type(port)) << 16 | get_stn_asc_dev(port);
}

// The number of a console's keyset; empty for a station that is no console.
QString TF02_01::keysetText(int port) {
    if (deviceClassOf(get_stn_type(port)) != 1) return {};
    const uint16_t keyset = get_stn_logical_no(get_stn_asc_dev(port));
    return keyset != kNoNumber ? stationTypeNumberText(keyset) : QString();
}

bool TF02_01::ReadDbImage() {
    m_list->clear();
    RebuildStationWorkTable();
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        AddStationRow(stationTypeNumberText(get_stn_logical_no(port)),
                      QString::fromLatin1(StationTypeName(get_stn_type(port))),
                      m_shownKeysets.fill(true, port, keysetOf(port), keysetText(port)));
    // The row the panel shows stays highlighted and the panel shows it as stored now, so that
    // Update acts on the row the list shows selected.
    if (m_port) {
        m_list->setSelected(m_port - 1, true);
        showRow(m_port - 1);
    }
    return true;
}

void TF02_01::ListViewClick() {
    if (m_list->count() == 0) return;
    const int row = m_list->selected();
    if (row < 0) {
        logScreen(LogError, QStringLiteral("List Select Count Error"));
        // The panel shows no station, as before the first choice: Update then writes nothing.
        m_port = 0;
        m_number->setCaption(QString());
        m_type->setText(QString());
        m_associated->setText(QString());
        showKeysetBox();
        return;
    }
    showRow(row);
}

// The panel shows a row of the list: the row's own port, also where ports share its number.
void TF02_01::showRow(int row) {
    m_port = row + 1;
    m_number->setCaption(m_list->caption(row));
    FillStationTypeItems();
    m_type->setText(m_list->subItem(row, 0));
    m_associated->setText(m_list->subItem(row, 1));
    showKeysetBox();
}

void TF02_01::StationAttribute1Click() { openOnSelectedStation(kStationAttributeScreen); }

void TF02_01::STA_02_03Click() { openOnSelectedStation(kFlexButtonScreen); }

void TF02_01::openOnSelectedStation(int code) {
    const int row = m_list->count() ? m_list->selected() : -1;
    if (row >= 0) OpenScreenOnKey(code, QStringLiteral("Edit_StationNumber"), m_list->caption(row));
}

// After an Update the list, and the panel with the row it shows, show the image again and the
// station references follow it.
bool TF02_01::WriteDbImage() {
    const bool written = writeStationType();
    if (written) RefreshBtnClick();
    RebuildStationWorkTable();
    return written;
}

// The port of the row the panel shows; 0, refused, when the row showed no station number. The
// row stays its port's though another window renumbered it since.
int TF02_01::shownPort() {
    if (m_port && IsStationNumberText(m_number->caption())) return m_port;
    refuseRecord(m_type, kStationTypeError);
    return 0;
}

bool TF02_01::writeStationType() {
    // With no row chosen the panel shows no station: there is nothing to write.
    if (!m_port) {
        refuseRecord(m_type, kStationTypeError);
        return false;
    }
    const QString typeText = m_type->text();
    if (!IsValidComboChoice(m_type)) {
        if (typeText == kIpPhone && inEditions(kIpPhonePath, activeEdition()))
            return writeIpPhone();
        // No text, or the name of the station's type where no item has it, changes nothing; a
        // typed text that names no type is refused.
        if (typeText.isEmpty() || untouched(m_type, typeText)) return true;
        refuse(m_type, kInvalidValue);
        return false;
    }
    const int index = FindValueListCode(kDeviceList, typeText.toStdString());
    const int port = shownPort();
    if (!port) return false;
    const StationType cur = get_stn_type(port);
    // The type the station shows keeps its byte, bits no item names included.
    if (!isConsoleIndex(index) && untouched(m_type, typeText)) return true;

    // The keyset of a console: a number that names a keyset of type 0. The keyset a console
    // shows is its own, also where another port shares its number; a console left as it shows
    // keeps the keyset it hangs on, of whatever keyset type.
    int associated = 0;
    if (isConsoleIndex(index)) {
        const QString keyset = m_associated->text();
        const bool kept = !keyset.isEmpty() && untouched(m_associated, keyset);
        associated = kept ? get_stn_asc_dev(port) : StationPortOf(keyset);
        if (kept && IsStationPort(associated) && untouched(m_type, typeText)) return true;
        if (!IsStationPort(associated) || get_stn_type(associated) != 0) {
            refuse(m_associated, kInvalidAssociated);
            return false;
        }
    }

    bool changed = true;
    if (index == 0) {
        changed = ChangeStationType({uint16_t(port), 0}, 1, 0);
    } else if (isConsoleIndex(index)) {
        // The same console again changes nothing.
        if (cur == StationTypeOfIndex(index) && get_stn_asc_dev(port) == associated) return true;
        changed = associated != port && ChangeStationType({uint16_t(port), cur}, index, associated);
    } else if (cur != StationTypeOfIndex(index)) {
        changed = ChangeStationType({uint16_t(port), cur}, index, 0);
    }
    if (!changed) refuse(m_type, kInvalidValue);
    return changed;
}

bool TF02_01::writeIpPhone() {
    const int port = shownPort();
    if (!port) return false;
    if (untouched(m_type, kIpPhone)) return true;
    const StationType cur = get_stn_type(port);
    if (deviceClassOf(cur) == 1 || !ChangeStationType({uint16_t(port), cur}, ipPhoneIndex(), 0)) {
        refuse(m_type, kInvalidValue);
        return false;
    }
    return true;
}
