#include "screens/config_station/U02_03.h"

#include "dbimage/buildProfile.h"
#include "dbimage/dbReporter.h"
#include "dbimage/digitCodec.h"
#include "dbimage/extensionTables.h"
#include "dbimage/flexKeys.h"
#include "dbimage/netDssCode.h"
#include "dbimage/numbering.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemTables.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/dispatch.h"
#include "platform/stringGrid.h"
#include "shell/messageLog.h"
#include "shell/screenOpening.h"

#include <QHBoxLayout>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace {

// The kinds of column 1, in the drop-down's order.
enum FlexKind : int {
    NoFlexKind = -1,
    FlexEmpty,
    FlexCoLine,
    FlexCoGroup,
    FlexLoop,
    FlexStationNumber,
    FlexNumberingPlan,
    FlexPgmCode,
    FlexStationSpeedBin,
    FlexSystemSpeedBin,
    FlexNetDss,
    FlexMsnLoop,
};
constexpr const char* kFlexKinds[] = {"Empty",
                                      "CO Line",
                                      "CO Group",
                                      "LOOP",
                                      "Station Number",
                                      "Programming ( Numbering Plan )",
                                      "Programming ( PGM code )",
                                      "Station Speed Bin",
                                      "System Speed Bin",
                                      "Net DSS",
                                      "MSN LOOP"};

QString flexKindText(FlexKind kind) {
    return kind == NoFlexKind ? QString() : QString::fromLatin1(kFlexKinds[kind]);
}

FlexKind kindOfText(const QString& text) {
    const auto* at = std::find_if(std::begin(kFlexKinds), std::end(kFlexKinds),
                                  [&](const char* kind) { return text == QLatin1String(kind); });
    return at == std::end(kFlexKinds) ? NoFlexKind : FlexKind(at - std::begin(kFlexKinds));
}

// The kinds whose key stores what the value column holds.
bool takesValue(FlexKind kind) {
    return kind != NoFlexKind && kind != FlexEmpty && kind != FlexLoop;
}

bool isNumberKind(FlexKind kind) {
    return kind == FlexCoLine || kind == FlexCoGroup || kind == FlexStationSpeedBin ||
           kind == FlexSystemSpeedBin;
}

QString buttonError(int button, const QString& kind) {
    return QStringLiteral("Button %1 %2 Error").arg(button).arg(kind);
}

constexpr int kButtons = kFlexButtonsPerStation;
constexpr int kFlexKindCol = 1;
constexpr int kFlexValueCol = 2;
constexpr int kFlexHiddenCol = 3;

// Most characters a typed value may have: the dialled kinds and the two programming kinds.
constexpr int kDialledValueLength = 20;
constexpr int kProgrammingValueLength = 9;

constexpr uint16_t kMsnLoopFirst = 250; // MSN indexes from here on are plain loop keys
constexpr uint8_t kNoMsnEntry = 255;
constexpr int kMsnEntries = 250;
constexpr int kFlexMsnDigits = 20;
constexpr uint16_t kNoNetDss = 0xFFFF;
constexpr uint16_t kUcdDnd = 140;
constexpr uint16_t kAcdStats = 114;
constexpr uint16_t kUnivCancel = 141;
constexpr uint16_t kCallForStation = 241;

struct Bounds {
    int min;
    int max;
    bool holds(int n) const { return n >= min && n <= max; }
};
const PerEdition<int> kFlexCoGroups{{72, 72, 24, 8, 8}};
const PerEdition<Bounds> kStationSpeedBins{{{{0, 1}, {0, 1}, {0, 1}, {0, 99}, {0, 1}}}};
const PerEdition<Bounds> kSystemSpeedBins{
    {{{200, 799}, {200, 799}, {200, 299}, {2000, 2499}, {200, 299}}}};
// The older KAZU edition writes repeated rows as they come, and stores a call-for-station code
// like any other.
const PerEdition<bool> kDuplicateTest{{true, true, true, true, false}};
const PerEdition<bool> kCallForStationLookUp{{true, true, true, true, false}};
// Features an edition shows as "Empty".
constexpr uint16_t kOfficeHidden[] = {125};
constexpr uint16_t kOlderKazuHidden[] = {22, 25, 26, 27, 28, 29, 209, 241};
const PerEdition<std::span<const uint16_t>> kHiddenFeatures{
    {{{}, {}, {}, kOfficeHidden, kOlderKazuHidden}}};
// The Data1 values for which a feature key is shown as a numbering-plan code.
constexpr uint16_t kPlanSubCodes[] = {1, 2};
constexpr uint16_t kOlderKazuPlanSubCodes[] = {1};
const PerEdition<std::span<const uint16_t>> kFeaturePlanSubCodes{
    {kPlanSubCodes, kPlanSubCodes, kPlanSubCodes, kPlanSubCodes, kOlderKazuPlanSubCodes}};

// clang-format off
constexpr uint16_t kPlanFeatures[] = {17, 30, 51, 53, 68, 72, 74, 107, 116, 118, 200};
constexpr uint16_t kPgmCodeFeatures[] = {11, 22, 25, 26, 27, 28, 29, 31, 32, 52, 54, 55, 56, 58, 80,
                                         90, 99, 113, 114, 120, 125, 132, 137, 140, 141, 143, 150,
                                         155, 157, 191, 209, 211, 212, 241};
// clang-format on

bool contains(std::span<const uint16_t> set, uint16_t value) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

QString decimal(int value) { return QString::number(value); }

// What a row shows of a station's button.
struct Shown {
    FlexKind kind;
    QString value;
};

QString flexButtonLabel(StationId id, int button) {
    std::string label;
    FormatFlexKeyLabel(id, button, label);
    return QString::fromStdString(label);
}

QString stationNumberText(uint16_t port) {
    const uint16_t code = get_stn_logical_no(port);
    const std::string text = code == kNoNumber ? std::string() : number_code_to_text(code);
    return text.starts_with('.') ? QString() : QString::fromStdString(text);
}

QString msnNumberText(int entry) {
    return QString::fromStdString(
        digit_string_to_text(digitBytes(get_tbl_msn_number(entry)), kFlexMsnDigits));
}

// The first MSN table entry with a CO line range whose number begins the dialled digits.
std::optional<uint8_t> msnEntryOf(const std::string& text) {
    std::array<uint8_t, kFlexMsnDigits / 2> digits{};
    text_to_digit_string(text, digits, kFlexMsnDigits);
    for (int k = 0; k < kMsnEntries; ++k) {
        if (!is_tbl_msn_co_range_set(k)) continue;
        const std::string entry = get_tbl_msn_number(k);
        const int length = find_digit_string_digit(digitBytes(entry), kFlexMsnDigits, 0);
        if (length >= 1 && compare_digit_strings(digitBytes(entry), digits, length) == 0)
            return uint8_t(k);
    }
    return std::nullopt;
}

// A key the edition's kinds have no text for (a feature it does not know, or one it hides) shows
// no kind: "Empty" would store another key.
Shown shownButton(StationId id, int button) {
    const uint16_t feature = get_pstn_flex_btn_feature(id, button);
    const uint16_t data1 = get_pstn_flex_btn_data1(id, button);
    if (contains(kHiddenFeatures(), feature)) return {NoFlexKind, {}};
    switch (feature) {
    case kFlexEmpty:
        return {FlexEmpty, {}};
    case kFlexStation:
        return {FlexStationNumber, stationNumberText(data1)};
    case kFlexCoLine:
        return {FlexCoLine, decimal(data1)};
    case kFlexLoop: {
        const uint8_t entry = get_pstn_flex_btn_msn_index(id, button);
        if (entry >= kMsnLoopFirst) return {FlexLoop, {}};
        // The digits name the entry only where typing them finds it again: not an entry without
        // CO lines, nor one whose number an earlier entry's begins.
        const QString digits = msnNumberText(entry);
        return {FlexMsnLoop, msnEntryOf(digits.toStdString()) == entry ? digits : QString()};
    }
    case kFlexCoGroup:
        return {FlexCoGroup, decimal(data1 - (NO_OF_COLS() + 1))};
    case kFlexSpeedBin:
        if (kStationSpeedBins().holds(data1)) return {FlexStationSpeedBin, decimal(data1)};
        if (kSystemSpeedBins().holds(data1)) return {FlexSystemSpeedBin, decimal(data1)};
        return {NoFlexKind, {}};
    case kFlexPgmCode: {
        const QString label = flexButtonLabel(id, button);
        return {FlexPgmCode, label == QLatin1String(" EMPTY") ? decimal(data1) : label};
    }
    case kFlexFeature: {
        if (contains(kFeaturePlanSubCodes(), data1))
            return {FlexNumberingPlan, flexButtonLabel(id, button)};
        const QString label = flexButtonLabel(id, button);
        return label.isEmpty() ? Shown{NoFlexKind, {}} : Shown{FlexPgmCode, label};
    }
    case kFlexNetDss:
        return {FlexNetDss,
                data1 == kNoNetDss ? QString() : QString::fromStdString(NetDssCodeText(data1))};
    default:
        break;
    }
    if (contains(kPlanFeatures, feature)) return {FlexNumberingPlan, flexButtonLabel(id, button)};
    if (contains(kPgmCodeFeatures, feature)) return {FlexPgmCode, flexButtonLabel(id, button)};
    return {NoFlexKind, {}};
}

// What a button stores, as one value: its feature, Data1 and MSN index.
uint64_t storedKey(StationId id, int button) {
    return uint64_t(get_pstn_flex_btn_feature(id, button)) << 24 |
           uint64_t(get_pstn_flex_btn_data1(id, button)) << 8 |
           get_pstn_flex_btn_msn_index(id, button);
}

// What a row asks to store on its button.
struct KeyWrite {
    uint16_t feature = 0;
    uint16_t data1 = 0;
    bool keepData1 = false;     // an MSN loop key keeps its Data1
    std::optional<uint8_t> msn; // the button's MSN index, when the row sets it
    bool mayRepeat = false;     // stored even when another button holds the same key
};

KeyWrite key(uint16_t feature, uint16_t data1) {
    KeyWrite k;
    k.feature = feature;
    k.data1 = data1;
    return k;
}

// A key that other buttons may hold too.
KeyWrite repeatable(uint16_t feature, uint16_t data1) {
    KeyWrite k = key(feature, data1);
    k.mayRepeat = true;
    return k;
}

// A loop key on an MSN table entry, or a plain one (index 255, Data1 0).
KeyWrite loopKey(uint8_t entry) {
    KeyWrite k = repeatable(kFlexLoop, 0);
    k.msn = entry;
    k.keepData1 = entry != kNoMsnEntry;
    return k;
}

// A typed number: decimal digits only, as an int; nothing for any other text.
std::optional<int> typedNumber(const std::string& text) {
    if (!IsDigitText(text)) return std::nullopt;
    return tryStrToInt(QString::fromStdString(text));
}

// A "Programming ( PGM code )" value: a two-character code, or a three-digit number that stands
// for the code of its two hexadecimal digits (115 is code 73); a UCD group or a station may
// follow the code.
std::optional<KeyWrite> pgmCodeKey(const std::string& text, int port) {
    std::string code = text.substr(0, 2);
    if (text.size() == 3) {
        const std::optional<int> number = typedNumber(text);
        if (!number) return std::nullopt;
        code = QString::number(*number, 16).toUpper().rightJustified(2, u'0').toStdString();
    }
    const int32_t r = ParseTwoDigitFeatureCode(code);
    if (r == 0 || r == -1) return std::nullopt;
    const auto c = uint16_t(r & 0xFFFF);
    const auto v = uint16_t(uint32_t(r) >> 16);
    const std::string rest = text.size() > 2 ? text.substr(2) : std::string();
    if (c == kFlexLoop) return repeatable(kFlexLoop, v);
    if (c == kUnivCancel) return key(kUnivCancel, 0);
    if (c == kAcdStats || c == kUcdDnd) {
        FindLastCodeOfFeatureRanges();
        const int32_t pilot = ParseFlexKeyDigits(rest);
        if (pilot == 0 || pilot == -1 || (pilot & 0xFFFF) != kFlexHuntPilot) return std::nullopt;
        const auto group = uint16_t(uint32_t(pilot) >> 16);
        if (get_grp_hunt_type(group) != kGrpUcd || !IsGroupMember(uint8_t(group), uint16_t(port)))
            return std::nullopt;
        return key(c, group);
    }
    if (c == kCallForStation && kCallForStationLookUp()) {
        const int station = StationPortOf(QString::fromStdString(rest));
        if (!station) return std::nullopt;
        return key(kCallForStation, uint16_t(station));
    }
    return key(c, v);
}

// The key a row's kind and value stand for; nothing when the value is refused.
std::optional<KeyWrite> keyOfRow(FlexKind kind, const std::string& value, int port) {
    switch (kind) {
    case NoFlexKind:
        return std::nullopt;
    case FlexEmpty:
        return repeatable(kFlexEmpty, 0);
    case FlexLoop:
        return loopKey(kNoMsnEntry);
    case FlexCoLine:
    case FlexCoGroup:
    case FlexStationSpeedBin:
    case FlexSystemSpeedBin: {
        const std::optional<int> n = typedNumber(value);
        if (!n) return std::nullopt;
        if (kind == FlexCoLine && Bounds{1, NO_OF_COLS()}.holds(*n)) return key(kFlexCoLine, *n);
        if (kind == FlexCoGroup && Bounds{1, kFlexCoGroups()}.holds(*n))
            return repeatable(kFlexCoGroup, uint16_t(NO_OF_COLS() + 1 + *n));
        if ((kind == FlexStationSpeedBin && kStationSpeedBins().holds(*n)) ||
            (kind == FlexSystemSpeedBin && kSystemSpeedBins().holds(*n)))
            return key(kFlexSpeedBin, *n);
        return std::nullopt;
    }
    default:
        break;
    }
    // The kinds of dialled text.
    const size_t longest = kind == FlexNumberingPlan || kind == FlexPgmCode
                               ? kProgrammingValueLength
                               : kDialledValueLength;
    if (!IsDialText(value) || value.size() > longest) return std::nullopt;
    switch (kind) {
    case FlexStationNumber:
        if (const int station = StationPortOf(QString::fromStdString(value)))
            return key(kFlexStation, station);
        return std::nullopt;
    case FlexNumberingPlan: {
        FindLastCodeOfFeatureRanges();
        const int32_t r = ParseFlexKeyDigits(value);
        if (r == 0 || r == -1 || (r & 0xFFFF) == kUcdDnd) return std::nullopt;
        return key(uint16_t(r & 0xFFFF), uint16_t(uint32_t(r) >> 16));
    }
    case FlexPgmCode:
        return pgmCodeKey(value, port);
    case FlexNetDss: {
        // A number that reaches a station of this node is a station key.
        if (const uint16_t station = PortOfNetDssText(value)) return key(kFlexStation, station);
        const uint16_t code = NetDssCodeOfText(value);
        if (!is_flex_number_defined(code)) return std::nullopt;
        return key(kFlexNetDss, code);
    }
    case FlexMsnLoop:
        if (const std::optional<uint8_t> entry = msnEntryOf(value)) return loopKey(*entry);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The key a row stands for, as keyOfRow reads it; a feature the edition hides, which its rows
// could never show, is refused like any value that names no key.
std::optional<KeyWrite> shownKeyOfRow(FlexKind kind, const std::string& value, int port) {
    std::optional<KeyWrite> k = keyOfRow(kind, value, port);
    if (k && contains(kHiddenFeatures(), k->feature)) return std::nullopt;
    return k;
}

// A value shown as dial text that the row, typed, reads as another key than the button holds: a
// PGM code key no label names shows its Data1, which a typed number reads as a code.
bool namesAnotherKey(const Shown& shown, StationId id, int button, int port) {
    const std::string value = shown.value.toStdString();
    if (shown.kind != FlexPgmCode || !IsDialText(value)) return false;
    const std::optional<KeyWrite> k = shownKeyOfRow(shown.kind, value, port);
    return !k || k->feature != get_pstn_flex_btn_feature(id, button) ||
           (!k->keepData1 && k->data1 != get_pstn_flex_btn_data1(id, button));
}

bool storeKey(StationId id, int button, const KeyWrite& k) {
    bool stored = set_pstn_flex_btn_feature(id, button, k.feature) != 0;
    if (!k.keepData1) stored = set_pstn_flex_btn_data1(id, button, k.data1) != 0 && stored;
    if (k.msn) stored = set_pstn_flex_btn_msn_index(id, button, *k.msn) != 0 && stored;
    return stored;
}

// Puts a button's feature, Data1 and MSN index onto the same button of another station.
bool copyButton(StationId to, StationId from, int button) {
    KeyWrite k =
        key(get_pstn_flex_btn_feature(from, button), get_pstn_flex_btn_data1(from, button));
    // An MSN index written marks the system's loop table in use: only one that differs is.
    if (const uint8_t msn = get_pstn_flex_btn_msn_index(from, button);
        msn != get_pstn_flex_btn_msn_index(to, button))
        k.msn = msn;
    return storeKey(to, button, k);
}

} // namespace

TF02_03::TF02_03()
    : ProgrammingScreen({.formName = QStringLiteral("F02_03"),
                         .caption = QStringLiteral("Flex Button Assignment"),
                         .pgmText = QStringLiteral("(PGM115)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(377, 428),
                         .refreshAfterUpdate = true}) {
    add<Panel>(body(), QStringLiteral("Panel2"), QStringLiteral(" Flex Button Assignment (PGM115)"))
        ->setTag(HighlightTag);
    auto* numberPanel = add<Panel>(body(), QStringLiteral("Panel1"));
    auto* numberRow = new QHBoxLayout(numberPanel);
    numberRow->setContentsMargins(4, 2, 4, 2);
    numberRow->addWidget(
        add<Label>(nullptr, QStringLiteral("Label1"), QStringLiteral("Current Station Number")));
    m_stationNumber = add<Edit>(nullptr, QStringLiteral("Edit_StationNumber"));
    m_stationNumber->setMaxLength(4);
    m_stationNumber->setFixedWidth(50);
    numberRow->addWidget(m_stationNumber);
    numberRow->addStretch(1);
    auto* copy =
        add<Button>(nullptr, QStringLiteral("CopyToDSS"), QStringLiteral("Copy To DSS (PGM125)"));
    copy->setVisible(false);
    numberRow->addWidget(copy);
    m_stationNumber->onKeyDown([this](int& key) { Edit_StationNumberKeyDown(key); });
    keyedBy([this] { return buttonStation(); }, QStringLiteral("Station Number error"),
            m_stationNumber, KeyReport::inBox(QStringLiteral("Input Station Number")));
    copy->onClick([this] { CopyToDSSClick(); });
    // It writes nothing: it hands the typed number to Copy DSS Button, also before any Refresh.
    worksBeforeRefresh(copy);

    m_grid = add<StringGrid>(body(), QStringLiteral("StringGrid"), 4, kButtons + 1);
    m_grid->setFixed(1, 1);
    const int widths[] = {45, 174, 125, 45};
    for (int col = 0; col < 4; ++col)
        m_grid->setColWidth(col, widths[col]);
    m_grid->setEditing(true);
    body()->setStretchFactor(m_grid, 1);
    m_kinds = add<ComboBox>(nullptr, QStringLiteral("ComboBox1"), ComboBox::DropDownList);
    m_dropDown = std::make_unique<GridDropDown>(m_grid, m_kinds, GridDropDown::CurrentCell);
    // A kind without a value shows none.
    m_dropDown->keepsValueIn(kFlexValueCol,
                             [](const QString& kind) { return takesValue(kindOfText(kind)); });
    // The kind is chosen from the drop-down; the value typed where the kind has one.
    m_grid->setTakesTyping([this](int col, int row) {
        return col == kFlexValueCol && takesValue(kindOfText(m_grid->cell(kFlexKindCol, row)));
    });
    m_grid->onSelectCell(
        [this](int col, int row, bool& canSelect) { StringGridSelectCell(col, row, canSelect); });
    // Chosen, not only changed: the same item chosen again counts.
    QObject::connect(m_kinds, &QComboBox::activated, this, [this] {
        if (m_kinds->itemIndex() == FlexEmpty) m_emptyChosen.insert(m_grid->row());
    });

    onCreate([this] { FormCreate(); });
    keepUntouched(m_grid, [this](StringGrid* grid) {
        if (m_shownPort) fillButtons(grid, m_shownPort);
    });
}

void TF02_03::FormCreate() {
    m_kinds->setItems(ItemTexts(kFlexKinds));
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TF02_03::fillFixed() {
    m_grid->setCell(0, 0, QStringLiteral("Button"));
    m_grid->setCell(kFlexKindCol, 0, QStringLiteral("Type"));
    m_grid->setCell(kFlexValueCol, 0, QStringLiteral("Value"));
    for (int row = 1; row <= kButtons; ++row)
        m_grid->setCell(0, row, QString::number(row));
    m_grid->setColWidth(kFlexHiddenCol, 0);
    component<Button>(QStringLiteral("CopyToDSS"))->setVisible(true);
    // A Tab in the grid: the current cell leaves the Type column, so that the first click on
    // row 1's type opens its drop-down.
    m_grid->setCurrentCell(m_grid->col() + 1, m_grid->row());
    m_stationNumber->setFocus();
}

void TF02_03::Edit_StationNumberKeyDown(int& key) {
    if (key == 13) RefreshBtnClick();
}

void TF02_03::StringGridSelectCell(int col, int row, bool&) {
    if (col == kFlexKindCol)
        m_dropDown->open(col, row);
    else
        m_dropDown->hide();
}

void TF02_03::ClearFlexGrid() {
    for (int row = 1; row < m_grid->rowCount(); ++row)
        for (int col = kFlexKindCol; col <= kFlexHiddenCol; ++col)
            m_grid->setCell(col, row, QString());
}

TF02_03::RowText TF02_03::rowText(int row) const {
    return {m_grid->cell(kFlexKindCol, row), m_grid->cell(kFlexValueCol, row)};
}

bool TF02_03::ReadDbImage() {
    ClearFlexGrid();
    m_emptyChosen.clear();
    // A number that names no station with buttons shows none; the frame reports its key.
    m_shownPort = buttonStation().value_or(0);
    m_shownNumber = m_stationNumber->text();
    if (!m_shownPort) return false;
    fillButtons(m_grid, m_shownPort);
    return true;
}

// The station the number names, when it is of a kind the edition keeps buttons for.
std::optional<int> TF02_03::buttonStation() const {
    const int port = StationPortOf(m_stationNumber->text());
    if (!port || !IsStationId({uint16_t(port), get_stn_type(port)})) return std::nullopt;
    return port;
}

void TF02_03::fillButtons(StringGrid* grid, int port) {
    const StationId id{uint16_t(port), get_stn_type(port)};
    for (int button = 1; button <= kButtons; ++button)
        fillButton(grid, id, button);
}

void TF02_03::fillButton(StringGrid* grid, StationId id, int button) {
    const Shown shown = shownButton(id, button);
    const uint64_t stored = storedKey(id, button);
    const bool own = grid == m_grid;
    grid->setCell(kFlexKindCol, button,
                  m_shown.fill(own, 2 * button, stored, flexKindText(shown.kind)));
    grid->setCell(kFlexValueCol, button, m_shown.fill(own, 2 * button + 1, stored, shown.value));
}

// Update writes onto the station the edit names now: the one shown while the edit shows the
// number Refresh took, though another window renumbered it since; another station the user typed
// takes the grid as a copy.
bool TF02_03::WriteDbImage() {
    const QString number = m_stationNumber->text();
    if (!m_shownPort || number != m_shownNumber) return WriteDbImage(number);
    const bool written = writeButtons(m_shownPort);
    // The Refresh after it shows the station written, by the number it has now.
    const QString now = NumberCellText(get_stn_logical_no(m_shownPort));
    if (now != number && StationPortOf(now) == m_shownPort) m_stationNumber->setText(now);
    return written;
}

bool TF02_03::WriteDbImage(const QString& number) {
    const int port = StationPortOf(number);
    if (!port) {
        refuse(m_stationNumber, QStringLiteral("Station error"));
        return false;
    }
    return writeButtons(port);
}

bool TF02_03::writeButtons(int port) {
    const StationId id{uint16_t(port), get_stn_type(port)};
    if (!IsStationId(id)) {
        refuse(m_stationNumber, QStringLiteral("Station error"));
        return false;
    }
    if (kDuplicateTest() && duplicateRow()) return false;
    const std::set<int> emptyChosen = std::exchange(m_emptyChosen, {});
    for (int button = 1; button <= kButtons; ++button) {
        const bool changed = !rowUntouched(m_grid, button) ||
                             (emptyChosen.contains(button) &&
                              kindOfText(m_grid->cell(kFlexKindCol, button)) == FlexEmpty);
        if (changed || !m_shownPort) {
            writeButton(id, button, changed);
            continue;
        }
        // A row that shows what the shown station stores keeps its button's bytes, but the key is
        // checked as its row reads it now: one no kind names, a number out of its kind's range, a
        // value no text shows or one that names another key, and a station no number names are
        // refused on every Update. The row then shows the key as stored. Onto another station
        // such a row copies the shown button's bytes, which its texts name, also where they are a
        // label and no dial text.
        const StationId shownId{uint16_t(m_shownPort), get_stn_type(m_shownPort)};
        const Shown shown = shownButton(shownId, button);
        const std::string value = shown.value.toStdString();
        const QString kind = flexKindText(shown.kind);
        if (shown.kind == NoFlexKind)
            refuseCell(m_grid, kFlexKindCol, button, buttonError(button, QStringLiteral("Type")));
        else if ((isNumberKind(shown.kind) && !keyOfRow(shown.kind, value, port)) ||
                 (takesValue(shown.kind) && shown.value.isEmpty()) ||
                 namesAnotherKey(shown, shownId, button, port) ||
                 (shown.kind == FlexStationNumber &&
                  StationPortOf(shown.value) != get_pstn_flex_btn_data1(shownId, button)))
            refuseCell(m_grid, kFlexValueCol, button, buttonError(button, kind));
        else if (port != m_shownPort && !copyButton(id, shownId, button))
            refuseCell(m_grid, kFlexValueCol, button, buttonError(button, kind));
        if (port == m_shownPort) fillButton(m_grid, id, button);
    }
    return true;
}

// Two rows of one kind and value, before anything is written. Loop and empty keys may repeat,
// and so may user keys; a row without a kind, or without the value its kind needs, stands for no
// key.
bool TF02_03::duplicateRow() {
    for (int i = 1; i < m_grid->rowCount(); ++i) {
        const RowText row = rowText(i);
        const FlexKind kind = kindOfText(row.kind);
        if (!takesValue(kind) || row.value.isEmpty() || row.value == " USER KEY") continue;
        for (int l = i + 1; l < m_grid->rowCount(); ++l) {
            if (rowText(l) != row) continue;
            dialogs().messageBox(row.kind + ' ' + row.value +
                                 " is duplicated. Check data or delete one item.");
            refuseCell(m_grid, kFlexValueCol, l,
                       QStringLiteral("Same feature is already existed."));
            return true;
        }
    }
    return false;
}

// Writes one row onto its button. A refused value, or a key another button already holds,
// leaves the button as it is; the user hears of it for a row that does not show what the shown
// station stores.
void TF02_03::writeButton(StationId id, int button, bool changed) {
    const RowText row = rowText(button);
    const FlexKind kind = kindOfText(row.kind);
    if (kind == NoFlexKind) return;
    const QString error = buttonError(button, row.kind);
    const std::optional<KeyWrite> k = shownKeyOfRow(kind, row.value.toStdString(), id.port);
    if (!k) {
        if (changed) refuseCell(m_grid, kFlexValueCol, button, error);
        return;
    }
    if (!k->mayRepeat && HasFlexKey(id, k->feature, k->data1, button)) {
        if (changed)
            refuseCell(m_grid, kFlexValueCol, button,
                       QStringLiteral("Same feature is already existed."));
        return;
    }
    if (!storeKey(id, button, *k) && changed) refuseCell(m_grid, kFlexValueCol, button, error);
}

bool TF02_03::HasFlexKey(StationId id, uint16_t feature, uint16_t value, int except) {
    for (int button = 1; button <= kButtons; ++button)
        if (button != except && get_pstn_flex_btn_feature(id, button) == feature &&
            get_pstn_flex_btn_data1(id, button) == value)
            return true;
    return false;
}

void TF02_03::CopyToDSSClick() {
    const QString number = m_stationNumber->text();
    if (number.isEmpty()) {
        dialogs().messageBox(QStringLiteral("Input Station Number"));
        return;
    }
    if (!StationPortOf(number)) {
        logScreen(LogError, QStringLiteral("Station Number error"));
        return;
    }
    if (Form* copy = OpenScreenDirect(QStringLiteral("F02_125")))
        if (auto* from = copy->component<Edit>(QStringLiteral("Edit_Stn"))) from->setText(number);
}
