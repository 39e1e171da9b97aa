// Every screen of every edition: a stored value at the edges of its decoding is kept by an Update
// the user did not touch, and what shows it names it. On the edition's sample DB file, each field
// the screen's write set names (writeSet.h), in the record the screen shows, holds in turn values
// at the edges of its decoding: a field of a byte or less every value; a wider one every value of
// the table the screen decodes it through (board ids, port ids, nation codes, station types;
// values that share a name first, one of each name in turn), all ones, 0, 1, the ends of the
// ranges a number meets (a byte, a word, the decimal places) and of the range its control shows
// (an edit's places, a spin box's limits), each with the values beside it; a text or digit
// string empty, all ones, a first digit 0, full to its end, a blank after or before it, a byte no
// text holds. Fields decoded through a table go first and flags last; the values of a screen go
// to its fields in turn, each field's in that order. For each value, the window Refreshed on it:
//  - an Update with nothing edited writes no byte, but on the screens whose repairs the edit-kept
//    property lists (repairs.h), where a Refresh then shows what it showed;
//  - the text or item that shows it, given on another record (another row of its grid, else the
//    window named another record, else the record holding the round's own value) over a text of
//    another value, is refused, or stores the value: where it stores another that the window
//    shows alike, and a bit in which they differ shows otherwise, the text names two values (a
//    flag byte other than 0 ticked and written as the tick's own value means the same); a run of
//    stored bytes shown blank is refused;
//  - a value decoded through a table that a grid cell shows is kept by an Update that takes
//    another row's text in another cell of its row (a name two values share is not looked up
//    again);
//  - on the first value of every fourth round, the step-back check (putBack.h) holds on a window
//    opened on it.
// Rounds give the records the screen shows each kind its layout may depend on, in turn: each
// station type of the edition (one of each name) to the stations of a screen that writes station
// records, each group type to its groups (as Type Update makes it, the window on the round's
// group), each CO line type to its lines, and each board of the edition's board table to slot 4
// of a screen that writes slot records, with slot 7, the DAWX slot, empty or holding a DAWX board
// of each unit count, a screen of a slot's board showing slot 4; a screen that writes none of
// these runs two rounds. The values go to the rounds whose record the window shows (Update takes
// input there). Findings listed in expectedFindings.cpp are passed over; at the default settings an
// entry no finding meets fails the screen.
//
// Environment: QVT_SWEEP_SEED (base seed), QVT_SWEEP_STORED_VALUES (values tried per screen and
// pass, spread over its rounds; 0: every value of every field, in the first pass),
// QVT_SWEEP_STORED_PASSES (passes over the kinds, each with its values, the fields' next ones),
// QVT_SWEEP_STORED_STEP_EVERY (the step-back check on every n-th round), QVT_SWEEP_STORED_EVERY
// (every n-th screen only), QVT_SWEEP_ROUND (that round only), QVT_SWEEP_SCREEN (that screen code
// only), QVT_SWEEP_STORED_TRY (one value of a round, as a failure's rerun names it),
// QVT_SWEEP_VERBOSE (each value tried, each screen's and part's figures, the expected findings
// met). By default QVT_SWEEP_DEPTH passes over the kinds (one at CI depth), 64 values per screen
// in each.
#include "tests/sweep/expectedFindings.h"
#include "tests/sweep/putBack.h"
#include "tests/sweep/repairs.h"
#include "tests/sweep/sweepHarness.h"
#include "tests/sweep/userChanges.h"
#include "tests/sweep/writeSet.h"

#include "dbimage/boardTables.h"
#include "dbimage/cidRecord.h"
#include "dbimage/coLineRecord.h"
#include "dbimage/digitCodec.h"
#include "dbimage/ipPhone.h"
#include "dbimage/nationTable.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/userActions.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// A value of a field: a number, or a run's bytes.
struct Value {
    uint32_t number = 0;
    Bytes run;
    bool operator==(const Value&) const = default;
};

std::string hexText(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// A run's bytes in hex, with between them.
std::string hexBytes(const Bytes& run, const std::string& between) {
    std::string text;
    for (const uint8_t b : run) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X", b);
        text += (text.empty() ? "" : between) + digits;
    }
    return text;
}

std::string valueText(const Value& value) {
    return value.run.empty() ? std::to_string(value.number) + " (" + hexText(value.number) + ")"
                             : hexBytes(value.run, " ");
}

// A value as QVT_SWEEP_STORED_TRY names it: a number in decimal, a run's bytes in hex after "r".
std::string valueKey(const Value& value) {
    return value.run.empty() ? std::to_string(value.number) : "r" + hexBytes(value.run, "");
}

Value valueOfKey(const std::string& key) {
    if (key.empty() || key[0] != 'r') return {uint32_t(std::strtoul(key.c_str(), nullptr, 10)), {}};
    Value value;
    for (size_t i = 1; i + 1 < key.size(); i += 2)
        value.run.push_back(uint8_t(std::strtoul(key.substr(i, 2).c_str(), nullptr, 16)));
    return value;
}

void putValue(Bytes& image, const NamedField& field, size_t at, const Value& value) {
    if (field.run)
        std::copy(value.run.begin(), value.run.end(), image.begin() + std::ptrdiff_t(at));
    else
        putFieldValue(image, field, at, value.number);
}

Value valueAt(const Bytes& image, const NamedField& field, size_t at) {
    if (!field.run) return {fieldValue(image, field, at), {}};
    return {0, Bytes(image.begin() + std::ptrdiff_t(at),
                     image.begin() + std::ptrdiff_t(at + size_t(field.length)))};
}

// Whether an element holds a value: a run the same bytes, but for the nibbles after the value's
// end that it holds as zeros (a text or digit string typed pads its field with them).
bool holds(const Bytes& image, const NamedField& field, size_t at, const Value& value) {
    if (!field.run) return fieldValue(image, field, at) == value.number;
    const size_t end = valueEnd(value.run, 0, value.run.size());
    for (size_t nibble = 0; nibble < value.run.size() * 2; ++nibble) {
        const int shift = nibble % 2 == 0 ? 4 : 0;
        const int stored = (image[at + nibble / 2] >> shift) & 0xF;
        const int wanted = (value.run[nibble / 2] >> shift) & 0xF;
        if (stored != wanted && !(nibble > end && stored == 0)) return false;
    }
    return true;
}

// A value of a table the screens decode a field through, and the name they show for it.
struct Named {
    uint32_t value;
    std::string name;
};

// The values of a table, those that share a name with another first: one of each shared name in
// turn, so that the first few meet several names.
std::vector<uint32_t> sharedFirst(const std::vector<Named>& table) {
    std::map<std::string, std::vector<uint32_t>> byName;
    std::vector<std::string> names; // in the table's order
    for (const Named& row : table) {
        std::vector<uint32_t>& values = byName[row.name];
        if (values.empty()) names.push_back(row.name);
        values.push_back(row.value);
    }
    std::vector<uint32_t> ordered;
    for (size_t i = 0;; ++i) {
        bool more = false;
        for (const std::string& name : names)
            if (const std::vector<uint32_t>& values = byName[name]; values.size() > 1) {
                if (i < values.size()) ordered.push_back(values[i]);
                more = more || i + 1 < values.size();
            }
        if (!more) break;
    }
    for (const Named& row : table)
        if (byName[row.name].size() == 1) ordered.push_back(row.value);
    return ordered;
}

std::vector<Named> boardIds() {
    std::vector<Named> ids;
    for (int id = 0; id < 256; ++id)
        if (const BoardType type = BoardTypeOfSlotBoardId(SlotBoardId(id)); type != 255)
            ids.push_back({uint32_t(id), BoardTypeName(type)});
    return ids;
}

std::vector<Named> portIds() {
    std::vector<Named> ids;
    for (const CommPortRow& row : CommPortTable())
        ids.push_back({row.id, row.name});
    // Ids no row names, which a look-up shows by its fallback.
    for (int id = 0; id < 256 && ids.size() < CommPortTable().size() + 4; ++id)
        if (std::none_of(CommPortTable().begin(), CommPortTable().end(),
                         [id](const CommPortRow& row) { return row.id == id; }))
            ids.push_back({uint32_t(id), CommPortName(CommPortNumberOfId(CommPortId(id)))});
    return ids;
}

std::vector<Named> nationCodes() {
    std::vector<Named> codes;
    for (const Nation& nation : NationTable())
        codes.push_back({nation.code, nation.name});
    for (const NationName& nation : NationNameTable())
        if (std::none_of(NationTable().begin(), NationTable().end(),
                         [&](const Nation& n) { return n.code == nation.code; }))
            codes.push_back({nation.code, NationTable()[0].name});
    return codes;
}

std::vector<Named> stationTypes() {
    std::vector<Named> types;
    for (int type = 0; type < 0x80; ++type)
        types.push_back({uint32_t(type), StationTypeName(StationType(type))});
    return types;
}

// The tables the screens decode fields through, by field.
struct DecodedBy {
    std::optional<NamedField> (*field)();
    std::vector<Named> (*table)();
};
template <const auto& F> std::optional<NamedField> fieldOf() { return namedField(F); }
const DecodedBy kDecodedBy[] = {
    {fieldOf<tblSlotBoardId>, boardIds},     {fieldOf<grpVmSmdiPort>, portIds},
    {fieldOf<cidRs232cPort>, portIds},       {fieldOf<sysNationCode>, nationCodes},
    {fieldOf<novxmNationCode>, nationCodes}, {fieldOf<stnType>, stationTypes},
};

bool sameField(const NamedField& a, const NamedField& b) {
    return a.section == b.section && a.offset == b.offset && a.length == b.length &&
           a.bits == b.bits;
}

bool decodedByTable(const NamedField& field) {
    return std::any_of(std::begin(kDecodedBy), std::end(kDecodedBy), [&](const DecodedBy& d) {
        const std::optional<NamedField> by = d.field();
        return by && sameField(*by, field);
    });
}

// The values a field is given, in the order they are tried: the table it is decoded through,
// values that share a name first, then all ones, the ends of the ranges a number meets and the
// values beside them, then (a byte or less) every other value.
std::deque<Value> valuesOf(const NamedField& field) {
    std::deque<Value> values;
    auto add = [&](const Value& value) {
        if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
    };
    if (field.run) {
        const auto n = size_t(field.length);
        auto pattern = [n](const std::function<uint8_t(size_t)>& byte) {
            Bytes run(n);
            for (size_t i = 0; i < n; ++i)
                run[i] = byte(i);
            return Value{0, run};
        };
        auto text = [&](const std::string& t) {
            return pattern([&](size_t i) { return i < t.size() ? uint8_t(t[i]) : uint8_t(0); });
        };
        add(pattern([](size_t) { return uint8_t(0); }));
        add(pattern([](size_t) { return uint8_t(0xFF); }));
        // Digits: a first digit 0 (01 23 45 ...), every place full, one digit and its end.
        add(pattern([](size_t i) { return uint8_t(((2 * i) % 10) << 4 | ((2 * i + 1) % 10)); }));
        add(pattern(
            [](size_t i) { return uint8_t(((2 * i) % 9 + 1) << 4 | ((2 * i + 1) % 9 + 1)); }));
        add(pattern([](size_t i) { return uint8_t(i == 0 ? 0x10 : 0); }));
        // Texts: every place full, a blank after and before, a byte no text holds.
        add(pattern([](size_t i) { return uint8_t('A' + i % 15); }));
        add(text(std::string("1.2.3.4 ").substr(0, std::max<size_t>(n, 2) - 1) + " "));
        add(text(" " + std::string("1.2.3.4").substr(0, n - 1)));
        add(text(std::string("\x01") + "AB"));
        return values;
    }
    for (const DecodedBy& decoded : kDecodedBy)
        if (const std::optional<NamedField> by = decoded.field(); by && sameField(*by, field))
            for (const uint32_t v : sharedFirst(decoded.table()))
                add({v, {}});
    const int width = field.width();
    const uint32_t ones = width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1;
    for (const uint32_t v : {ones, 0u, 1u, ones - 1, ones / 2, ones / 2 + 1})
        add({v, {}});
    if (width > 8) {
        for (const uint32_t end : {9u, 99u, 255u, 999u, 9999u, 65535u, 99999u})
            for (const uint32_t v : {end - 1, end, end + 1})
                if (v <= ones) add({v, {}});
        // A word stored the other way round.
        add({width == 16 ? 0x0100u : 0x01000000u, {}});
    } else {
        for (uint32_t v = 0; v <= ones; ++v)
            add({v, {}});
    }
    return values;
}

// The ends of the range a control shows for a number, with the values beside them: the places of
// an edit, a spin box's limits.
std::vector<uint32_t> controlEnds(const QWidget* control) {
    std::vector<int> ends;
    if (const auto* spin = dynamic_cast<const SpinEdit*>(control)) {
        ends = {spin->minimum(), spin->maximum()};
    } else if (const auto* edit = dynamic_cast<const Edit*>(control);
               edit && edit->maxLength() > 0 && edit->maxLength() < 10) {
        int top = 1;
        for (int i = 0; i < edit->maxLength(); ++i)
            top *= 10;
        ends = {top - 1};
    }
    std::vector<uint32_t> values;
    for (const int end : ends)
        for (const int v : {end - 1, end, end + 1})
            if (v >= 0) values.push_back(uint32_t(v));
    return values;
}

// The kinds of a record a screen's layout may depend on, one category: the values its kind takes
// and how a round gives a record one.
struct KindCategory {
    const char* name;
    std::vector<Sec> sections; // a screen that writes one of these depends on the category
    std::vector<uint32_t> (*values)();
    void (*give)(const RecordChoice& record, uint32_t kind);
};

std::vector<uint32_t> stationKinds() {
    std::vector<uint32_t> kinds;
    std::set<std::string> names;
    for (int type = 0; type < 0x80; ++type)
        if (((activeProfile().stationClasses >> (type >> 4)) & 1u) &&
            names.insert(StationTypeName(StationType(type))).second)
            kinds.push_back(uint32_t(type));
    return kinds;
}

std::vector<uint32_t> groupKinds() {
    return {kGrpNone, kGrpCircular,  kGrpTerminal, kGrpUcd,
            kGrpRing, kGrpVoiceMail, kGrpPickup,   kGrpNetVm};
}

// The CO service types the editions know, and one beside them that none does.
std::vector<uint32_t> coKinds() { return {0, 1, 2, 3, 5, 6}; }

std::vector<uint32_t> boardKinds() {
    std::vector<uint32_t> kinds;
    for (const BoardTypeRow& row : BoardTypeTable())
        if (std::find(kinds.begin(), kinds.end(), row.id) == kinds.end()) kinds.push_back(row.id);
    return kinds;
}

// The slot that takes each board kind; the DAWX slot stays empty.
constexpr int kKindSlot = 4;

// The DAWX slot: empty as the sample leaves it, or a DAWX board of each unit count, those its
// names give (2, 3, 4) and those they do not.
constexpr int kDawxSlot = 7;
constexpr uint8_t kDawxSlotType = 8;
constexpr uint32_t kNoDawx = 255;
std::vector<uint32_t> dawxSlotKinds() { return {kNoDawx, 0, 1, 2, 3, 4, 5}; }

const KindCategory kKindCategories[] = {
    {"station type",
     {Sec::Station, Sec::ProtStation, Sec::ProtStation2, Sec::MobileTbl},
     stationKinds,
     [](const RecordChoice& record, uint32_t kind) {
         set_stn_type(record.port, StationType(kind));
     }},
    {"group type",
     {Sec::StnGroup},
     groupKinds,
     [](const RecordChoice& record, uint32_t kind) {
         // A group of the type as Type Update makes it: the type's attributes at their defaults
         // (a voice-mail group's mail indexes, a UCD group's supervisor), which Update takes.
         const int group = record.item + 1;
         set_grp_hunt_type(group, uint8_t(kind));
         if (kind == kGrpCircular || kind == kGrpTerminal) SetCircularGroupDefaults(group);
         if (kind == kGrpUcd) SetUcdGroupDefaults(group);
         if (kind == kGrpRing) SetRingGroupDefaults(group);
         if (kind == kGrpVoiceMail) SetVoiceMailGroupDefaults(group);
         if (kind == kGrpPickup) SetPickupGroupDefaults(group);
     }},
    {"CO line type",
     {Sec::CoLine, Sec::CoLine2, Sec::NetCoFeat},
     coKinds,
     [](const RecordChoice& record, uint32_t kind) {
         set_col_service_type(record.coLine, uint8_t(kind));
     }},
    {"board",
     {Sec::SlotCfg, Sec::BoardOption, Sec::SipBoard},
     boardKinds,
     [](const RecordChoice&, uint32_t kind) {
         set_tbl_slot_board_id(kKindSlot, SlotBoardId(kind));
         const BoardType type = BoardTypeOfSlotBoardId(SlotBoardId(kind));
         set_tbl_slot_devices(kKindSlot, type == 255 ? 0 : BoardPortCount(type));
     }},
    {"DAWX slot",
     {Sec::SlotCfg},
     dawxSlotKinds,
     [](const RecordChoice&, uint32_t units) {
         if (units == kNoDawx) return;
         set_tbl_slot_board_id(kDawxSlot, kDawxBoardId);
         set_tbl_slot_type(kDawxSlot, kDawxSlotType);
         set_tbl_slot_hebx_devices(kDawxSlot, uint8_t(units));
     }},
};

bool writesSection(const WriteSet& writes, const std::vector<Sec>& sections) {
    return std::any_of(writes.fields().begin(), writes.fields().end(), [&](const NamedField& f) {
        return std::find(sections.begin(), sections.end(), f.section) != sections.end();
    });
}

// The record of a section the screen shows for a record choice: the station's, the line's, the
// group's, the kind slot's; for a table the entry the choice's item names (the first entry being
// 0 or 1), else the section's only record.
int shownRecord(Sec section, const RecordChoice& record, Rng& rng) {
    switch (section) {
    case Sec::Station:
    case Sec::ProtStation:
    case Sec::ProtStation2:
    case Sec::MobileTbl:
    case Sec::BarStn:
        return record.port;
    case Sec::CoLine:
    case Sec::CoLine2:
    case Sec::NetCoFeat:
        return record.coLine;
    case Sec::StnGroup:
        return record.item + 1;
    case Sec::SlotCfg:
        return kKindSlot - 1;
    case Sec::BoardOption:
    case Sec::SipBoard:
        return activeProfile().section(section).count > 1 ? kKindSlot : 0;
    default:
        break;
    }
    const int count = activeProfile().section(section).count;
    return count > 1 ? std::min(record.item + below(rng, 2), count - 1) : 0;
}

// An element of an array field the screen may show: the first two, the one the choice's item
// names, the last.
int shownElement(const NamedField& field, const RecordChoice& record, Rng& rng) {
    if (field.count <= 1) return 0;
    const int choices[] = {0, 1, record.item, field.count - 1};
    return std::min(choices[below(rng, 4)], field.count - 1);
}

// A field of the screen as the rounds try it: the values not tried yet, and what was seen.
struct FieldTrials {
    NamedField field;
    std::deque<Value> left;
    std::vector<Value> tried;
    int shown = 0;   // values that showed otherwise than the round's own
    int unshown = 0; // values that showed nothing
    bool endsAdded = false;
};

// A field that failed: what was found.
struct StoredFinding {
    QString control; // the control or cell that shows the field, where known
    std::string what;
};

// What a screen's rounds did, for the figures.
struct StoredTally {
    int rounds = 0;
    int values = 0;
    int givenElsewhere = 0;
    int stepBacks = 0;
    int expected = 0;
    std::set<size_t> fieldsTried;
};

// The figures of every screen run so far, for the summary QVT_SWEEP_VERBOSE prints.
struct StoredFigures {
    int screens = 0;
    int fields = 0;
    int values = 0;
    int givenElsewhere = 0;
    int findings = 0;
};
StoredFigures& figures() {
    static StoredFigures all;
    return all;
}

// The name of a field element for a listing: section, record, offset and bits.
std::string fieldText(const NamedField& field, int record, int element) {
    std::string text = std::string(sectionName(field.section)) + " record " +
                       std::to_string(record) + " offset " + std::to_string(field.offset);
    if (field.count > 1) text += " element " + std::to_string(element);
    if (field.run)
        text += " (a run of " + std::to_string(field.length) + " bytes)";
    else if (field.length > 1)
        text += " (" + std::to_string(8 * field.length) + " bits)";
    else if (field.bits != 0xFF)
        text += " (bits " + hexText(field.bits) + ")";
    return text;
}

// An entry of shownControls that takes input: a control found again by its name and place, or a
// grid's cell.
struct ShownEntry {
    QString name;
    QWidget* control = nullptr;
    int col = -1;
    int row = -1;
};

std::optional<ShownEntry> entryOf(ProgrammingScreen* screen, const QString& name) {
    static const QRegularExpression cell(QStringLiteral("^(.*)\\[(\\d+),(\\d+)\\]$"));
    if (const QRegularExpressionMatch match = cell.match(name); match.hasMatch()) {
        auto* grid = dynamic_cast<StringGrid*>(screen->findChild<QWidget*>(match.captured(1)));
        if (!grid || !usable(grid, screen)) return std::nullopt;
        return ShownEntry{name, grid, match.captured(2).toInt(), match.captured(3).toInt()};
    }
    if (name.contains(QLatin1Char('['))) return std::nullopt; // an item of a list
    const QString control = name.section(QLatin1Char('#'), 0, 0);
    const int occurrence = name.contains(QLatin1Char('#')) ? name.section('#', 1).toInt() : 0;
    const QList<QWidget*> named = screen->findChildren<QWidget*>(control);
    QList<QWidget*> shown;
    for (QWidget* w : named)
        if (w->isVisibleTo(screen) && !isDropDown(w)) shown << w;
    if (occurrence >= shown.size()) return std::nullopt;
    QWidget* w = shown[occurrence];
    if (!usable(w, screen) || isRecordControl(w)) return std::nullopt;
    if (auto* edit = dynamic_cast<Edit*>(w); edit && edit->readOnly()) return std::nullopt;
    if (dynamic_cast<Edit*>(w) || dynamic_cast<ComboBox*>(w) || dynamic_cast<CheckBox*>(w) ||
        dynamic_cast<SpinEdit*>(w))
        return ShownEntry{name, w};
    return std::nullopt;
}

// What an entry shows now; nothing when it is gone.
std::optional<QString> shownText(ProgrammingScreen* screen, const ShownEntry& entry) {
    const std::optional<ShownEntry> now = entryOf(screen, entry.name);
    if (!now) return std::nullopt;
    if (auto* grid = dynamic_cast<StringGrid*>(now->control)) {
        if (entry.row >= grid->rowCount() || entry.col >= grid->colCount()) return std::nullopt;
        return grid->cell(entry.col, entry.row);
    }
    for (const auto& [name, text] : shownControls(screen))
        if (name == entry.name) return text;
    return std::nullopt;
}

// Gives an entry a text as a user gives it: typed into an edit or cell, the item chosen (typed
// into an editable list that has none), a box clicked until it shows the mark.
void giveText(ProgrammingScreen* screen, const ShownEntry& entry, const QString& text) {
    const std::optional<ShownEntry> now = entryOf(screen, entry.name);
    if (!now) return;
    if (auto* grid = dynamic_cast<StringGrid*>(now->control)) {
        chooseCell(grid, entry.col, entry.row);
        if (grid->col() != entry.col || grid->row() != entry.row) return;
        if (ComboBox* dropDown = openDropDown(grid))
            chooseText(dropDown, text);
        else if (grid->editing())
            typeIntoCell(grid, text);
        else if (grid->cell(entry.col, entry.row) != text)
            doubleClickCell(grid, entry.col, entry.row);
    } else if (auto* combo = dynamic_cast<ComboBox*>(now->control)) {
        chooseText(combo, text);
    } else if (auto* box = dynamic_cast<CheckBox*>(now->control)) {
        if (checkMarkOf(box->checked()) != text) clickOn(box);
    } else if (auto* spin = dynamic_cast<SpinEdit*>(now->control)) {
        if (auto* line = spin->findChild<QLineEdit*>()) typeText(line, text);
    } else if (auto* edit = dynamic_cast<Edit*>(now->control)) {
        typeText(edit, keysOf(edit, text));
    }
}

// The same entry on another row of its grid.
ShownEntry onRow(const ShownEntry& entry, int row) {
    const QString grid = entry.name.section(QLatin1Char('['), 0, 0);
    return {grid + QStringLiteral("[%1,%2]").arg(entry.col).arg(row), entry.control, entry.col,
            row};
}

class StoredValue : public ::testing::TestWithParam<EditPart> {
protected:
    void runScreen(TestShell& shell, const SweepCase& c, uint32_t base);
};

// One screen's rounds.
class StoredScreen {
public:
    StoredScreen(TestShell& shell, const SweepCase& c, uint32_t base)
        : m_shell(shell), m_c(c), m_base(base), m_verbose(std::getenv("QVT_SWEEP_VERBOSE")) {}

    void run();

private:
    struct Round {
        int number;
        uint32_t seed;
        RecordChoice record;
        RecordChoice other;    // another record of the screen, of the same kinds
        std::string kinds;     // the kinds given, for a listing
        Bytes image;           // the loaded image with the kinds given
        ShownControls own;     // what the window shows on it
        bool stepBack = false; // the step-back check runs on its first value
    };

    void runRound(Round& round, int values);
    // One value in an element: the window Refreshed on it and judged.
    void tryValue(Round& round, FieldTrials& trials, int record, int element, const Value& value,
                  bool stepBack);
    // A value as the window showed it.
    struct ValueShown {
        size_t at; // its element
        Value value;
        std::string where;     // the element, for a listing
        ShownControls shown;   // what the window showed
        bool refusedUntouched; // the untouched Update refused it
    };
    // The text an entry showed for a value given on another record.
    void giveElsewhere(Round& round, const FieldTrials& trials, const ValueShown& shown,
                       const ShownEntry& entry, const QString& text);
    void stepBack(Round& round, const Bytes& image, const std::string& what);
    // Another cell of the row that shows a value decoded through a table given another row's
    // text: an Update that takes it keeps the value (a name two values share is not looked up
    // again).
    void editBeside(Round& round, const FieldTrials& trials, const ValueShown& shown,
                    const ShownEntry& entry);

    UpdateResult update() {
        const int line = int(m_shell.logLines().size());
        m_screen->updateButton()->click();
        return m_screen ? updateResult(m_shell, line) : UpdateResult::None;
    }
    bool refused(UpdateResult result, int line) const {
        if (result == UpdateResult::Fail) return true;
        return result == UpdateResult::None && !m_logsResult &&
               !logLinesFrom(m_shell, line, true).isEmpty();
    }
    // The window (opened where it is not) on the loaded image, showing record.
    bool show(const RecordChoice& record);
    // A screen of a slot's board is given the slot that takes each board kind.
    void showKindSlot();
    void report(const Round& round, const std::string& where, const Value& value,
                const StoredFinding& finding);

    TestShell& m_shell;
    const SweepCase m_c;
    const uint32_t m_base;
    const bool m_verbose;
    bool m_logsResult = true;
    bool m_groupList = false; // the screen writes group records: it shows the round's group
    QPointer<ProgrammingScreen> m_screen;
    std::vector<FieldTrials> m_fields;
    size_t m_next = 0; // the field the next value goes to
    // The value tried now, as QVT_SWEEP_STORED_TRY names it ("field/record/element/value"); empty
    // outside a value's trial.
    std::string m_trying;
    TextPool m_pool;
    StoredTally m_tally;
};

// A window that lists the groups shows the round's group: the row its pilot number names.
void showGroupRow(ProgrammingScreen& screen, const RecordChoice& record) {
    const QString number =
        QString::fromStdString(number_code_to_text(GetGroupPilotNumberRaw(record.item + 1)));
    for (QWidget* w : screen.findChildren<QWidget*>()) {
        auto* list = dynamic_cast<ListView*>(w);
        if (!list || !list->isVisibleTo(&screen)) continue;
        for (int row = 0; row < list->count(); ++row)
            if (list->caption(row) == number) {
                if (list->selected() != row) chooseListRow(list, row);
                return;
            }
    }
}

void StoredScreen::showKindSlot() {
    auto* slot = m_screen->findChild<UpDown*>(QStringLiteral("UpDown1"));
    if (slot && m_screen->findChild<QWidget*>(QStringLiteral("Edit_Board_Index")))
        slot->setPosition(kKindSlot);
}

bool StoredScreen::show(const RecordChoice& record) {
    if (!m_screen) {
        m_screen = openOnLoaded(m_shell, m_c, record);
        if (!m_screen) return false;
        showKindSlot();
        m_screen->RefreshBtnClick();
        if (m_screen) chooseRows(*m_screen);
        if (m_screen && m_groupList) showGroupRow(*m_screen, record);
        return m_screen;
    }
    m_shell.main->InfoMemo->clearLines();
    nameRecord(*m_screen, record);
    showKindSlot();
    m_screen->RefreshBtnClick();
    if (m_screen) chooseRows(*m_screen);
    if (m_screen && m_groupList) showGroupRow(*m_screen, record);
    return m_screen;
}

void StoredScreen::report(const Round& round, const std::string& where, const Value& value,
                          const StoredFinding& finding) {
    if (const ExpectedFinding* expected =
            expectedFinding(Property::StoredValue, m_c.code, finding.control)) {
        ++m_tally.expected;
        if (m_verbose)
            std::printf("%s: expected finding on %s (%s): %s\n", caseName(m_c).c_str(),
                        finding.control.toStdString().c_str(), expected->reason,
                        finding.what.c_str());
        return;
    }
    ++figures().findings;
    const RoundName name{m_c, round.number, true, round.seed, m_base, "sample DB file"};
    ADD_FAILURE() << describe(name) << ", kinds: " << round.kinds << ", record (port "
                  << round.record.port << ", CO line " << round.record.coLine << ", item "
                  << round.record.item << ")\nfield: " << where << "\nvalue: " << valueText(value)
                  << (finding.control.isEmpty() ? std::string()
                                                : "\nshown by: " + finding.control.toStdString())
                  << "\n"
                  << finding.what << "\nrerun: "
                  << (m_trying.empty() ? rerunRound(m_c, m_base, round.number)
                                       : "QVT_SWEEP_STORED_TRY=" + m_trying + " " +
                                             rerunRound(m_c, m_base, round.number));
}

void StoredScreen::run() {
    m_logsResult = declarationOf(m_c.code)->logsResult;
    loadFileImage(sampleDbBytes(m_c.edition));
    WriteSet writes(imageBytes().size());
    declarationOf(m_c.code)->declare(writes);
    for (const NamedField& field : writes.fields())
        m_fields.push_back({field, valuesOf(field), {}});
    m_groupList = writesSection(writes, {Sec::StnGroup});
    if (m_fields.empty()) return;
    m_pool = harvestTexts(m_shell, m_c, m_base);
    // Fields decoded through a table first, flags (whose two values any box shows) last, the
    // others between them in an order drawn from the seed.
    Rng order(roundSeed(m_base, -2, m_c));
    std::shuffle(m_fields.begin(), m_fields.end(), order);
    std::stable_partition(m_fields.begin(), m_fields.end(),
                          [](const FieldTrials& f) { return f.field.width() > 1; });
    std::stable_partition(m_fields.begin(), m_fields.end(),
                          [](const FieldTrials& f) { return decodedByTable(f.field); });

    // The kinds of the categories the screen writes, one round each (the longest list's length).
    std::vector<std::pair<const KindCategory*, std::vector<uint32_t>>> categories;
    for (const KindCategory& category : kKindCategories)
        if (writesSection(writes, category.sections))
            categories.emplace_back(&category, category.values());
    size_t kindRounds = 2;
    for (const auto& [category, values] : categories)
        kindRounds = std::max(kindRounds, values.size());
    const int passes = std::max(sweepRounds("QVT_SWEEP_STORED_PASSES", 1), 1);
    int values = int(envNumber("QVT_SWEEP_STORED_VALUES", 64));
    if (values == 0)
        for (const FieldTrials& f : m_fields)
            values += int(f.left.size());
    const size_t stepEvery = envNumber("QVT_SWEEP_STORED_STEP_EVERY", 4);
    const int rounds = int(kindRounds) * passes;
    const auto makeRound = [&](int number) {
        Round round;
        round.number = number;
        round.seed = roundSeed(m_base, number, m_c);
        Rng rng(round.seed);
        const int stations = std::min(NO_OF_STNS(), 12);
        round.record = {1 + below(rng, stations), 1 + below(rng, 4), below(rng, 3)};
        round.other = {1 + (round.record.port + below(rng, stations - 1)) % stations,
                       1 + round.record.coLine % 4, (round.record.item + 1) % 3};
        loadFileImage(sampleDbBytes(m_c.edition));
        for (const auto& [category, kinds] : categories) {
            const uint32_t kind = kinds[size_t(number) % kinds.size()];
            category->give(round.record, kind);
            category->give(round.other, kind);
            round.kinds += std::string(round.kinds.empty() ? "" : ", ") + category->name + " " +
                           std::to_string(kind);
        }
        if (round.kinds.empty()) round.kinds = "none";
        round.image = imageBytes();
        return round;
    };
    // The rounds whose record the window shows, Update taking input (a slot's board screen shows
    // none where the slot holds another board), pass by pass; each pass's values spread over its
    // rounds, each one at least, so that a deeper run takes the first pass's values as it did.
    std::vector<std::vector<int>> shown(static_cast<size_t>(passes));
    for (const int number : roundsToRun(rounds)) {
        const Round round = makeRound(number);
        installImage(round.image);
        if (show(round.record) && m_screen->updateButton()->isEnabled() &&
            m_screen->updateButton()->isVisible())
            shown[size_t(std::min(number / int(kindRounds), passes - 1))].push_back(number);
    }
    for (const std::vector<int>& pass : shown)
        for (size_t i = 0; i < pass.size(); ++i) {
            Round round = makeRound(pass[i]);
            round.stepBack = i % std::max<size_t>(stepEvery, 1) == 0;
            const int share = std::max(1, int((size_t(values) * (i + 1)) / pass.size() -
                                              (size_t(values) * i) / pass.size()));
            runRound(round, share);
            ++m_tally.rounds;
        }
    closeScreen(m_screen);
    reportStaleEntries(Property::StoredValue, m_c.code,
                       {"QVT_SWEEP_STORED_VALUES", "QVT_SWEEP_STORED_PASSES",
                        "QVT_SWEEP_STORED_STEP_EVERY", "QVT_SWEEP_STORED_EVERY",
                        "QVT_SWEEP_STORED_TRY"});
    figures().screens += 1;
    figures().fields += int(m_tally.fieldsTried.size());
    figures().values += m_tally.values;
    figures().givenElsewhere += m_tally.givenElsewhere;
    if (m_verbose)
        std::printf("%s: %d rounds, %zu of %zu fields, %d values, %d given on another record, %d "
                    "step-backs, %d expected findings\n",
                    caseName(m_c).c_str(), m_tally.rounds, m_tally.fieldsTried.size(),
                    m_fields.size(), m_tally.values, m_tally.givenElsewhere, m_tally.stepBacks,
                    m_tally.expected);
}

void StoredScreen::runRound(Round& round, int values) {
    Rng rng(round.seed ^ 0x3C3Cu);
    installImage(round.image);
    if (!show(round.record)) {
        ADD_FAILURE() << caseName(m_c) << " round " << round.number << ": the screen did not open";
        return;
    }
    if (!m_screen->updateButton()->isEnabled() || !m_screen->updateButton()->isVisible()) return;
    round.own = shownControls(m_screen);
    // The round's own image: an untouched Update that writes there is no value's finding.
    if (update(); !m_screen || (imageBytes() != round.image && !repairsOf(m_c.code))) {
        report(
            round, "(none: the round's own image)", {},
            {QString(), "the untouched Update writes (section, record, offset: old -> new):" +
                            strayBytes(round.image, imageBytes(), WriteSet(round.image.size()))});
        return;
    }
    bool first = round.stepBack;
    // The next field with a value left, from where the last one left off; a field that showed
    // nothing for two values waits until the others have run dry.
    auto next = [&](FieldTrials*& trials, Value& value) {
        for (const bool waiting : {false, true})
            for (size_t tries = 0; tries < m_fields.size(); ++tries) {
                FieldTrials& f = m_fields[(m_next + tries) % m_fields.size()];
                if (f.left.empty() || (!waiting && f.unshown >= 2 && f.shown == 0)) continue;
                m_next = (m_next + tries + 1) % m_fields.size();
                trials = &f;
                value = f.left.front();
                f.left.pop_front();
                return true;
            }
        return false;
    };
    // One value of a failure's rerun: field (its place in the screen's order), record, element,
    // value.
    if (const char* only = std::getenv("QVT_SWEEP_STORED_TRY"); only && *only) {
        const QStringList parts = QString::fromLatin1(only).split(u'/');
        const size_t field = parts.value(0).toULong();
        if (parts.size() == 4 && field < m_fields.size())
            tryValue(round, m_fields[field], parts[1].toInt(), parts[2].toInt(),
                     valueOfKey(parts[3].toStdString()), round.stepBack);
        return;
    }
    for (int i = 0; i < values; ++i) {
        FieldTrials* f = nullptr;
        Value value;
        if (!next(f, value)) break;
        if (!m_screen && !show(round.record)) return;
        tryValue(round, *f, shownRecord(f->field.section, round.record, rng),
                 shownElement(f->field, round.record, rng), value, first);
        first = false;
    }
}

void StoredScreen::tryValue(Round& round, FieldTrials& trials, int record, int element,
                            const Value& value, bool stepBack) {
    const std::optional<size_t> at = trials.field.at(record, element);
    if (!at) return;
    const std::string where = fieldText(trials.field, record, element);
    m_trying = std::to_string(&trials - m_fields.data()) + "/" + std::to_string(record) + "/" +
               std::to_string(element) + "/" + valueKey(value);
    struct Done {
        std::string& trying;
        ~Done() { trying.clear(); }
    } done{m_trying};
    ++m_tally.values;
    m_tally.fieldsTried.insert(size_t(&trials - m_fields.data()));
    trials.tried.push_back(value);
    const size_t firstBox = m_shell.dialogs.transcript().size();

    Bytes image = round.image;
    putValue(image, trials.field, *at, value);
    installImage(image);
    if (!show(round.record)) return;
    const ShownControls shown = shownControls(m_screen);
    const QStringList showing = changedEntries(round.own, shown);
    (showing.isEmpty() ? trials.unshown : trials.shown) += 1;
    std::vector<ShownEntry> entries;
    for (const QString& name : showing)
        if (std::optional<ShownEntry> entry = entryOf(m_screen, name)) entries.push_back(*entry);
    const QString control = entries.empty() ? QString() : entries.front().name;
    // The range the control that shows it shows, once known.
    if (!trials.endsAdded && !entries.empty() && !trials.field.run && trials.field.length > 1) {
        trials.endsAdded = true;
        const uint32_t ones =
            trials.field.width() >= 32 ? 0xFFFFFFFFu : (1u << trials.field.width()) - 1;
        for (const uint32_t end : controlEnds(entries.front().control))
            if (const Value v{end, {}};
                end <= ones &&
                std::find(trials.tried.begin(), trials.tried.end(), v) == trials.tried.end()) {
                std::erase(trials.left, v);
                trials.left.push_front(v);
            }
    }

    // An Update with nothing edited writes nothing.
    const int line = int(m_shell.logLines().size());
    const UpdateResult untouched = update();
    if (!m_screen) {
        report(round, where, value, {control, "the untouched Update closed the screen"});
        return;
    }
    const bool refusedUntouched = refused(untouched, line);
    const Bytes after = imageBytes();
    if (after != image) {
        const Repairs* repair = repairsOf(m_c.code);
        std::string differences;
        if (repair && !repair->dropsShown) {
            show(round.record);
            differences = m_screen ? shownDifferences(shown, shownControls(m_screen)) : "";
        }
        if (!repair || !differences.empty())
            report(round, where, value,
                   {control,
                    "the untouched Update " +
                        std::string(refusedUntouched ? "(\"Update Fail\") " : "(\"Update OK\") ") +
                        "wrote (section, record, offset: old -> new):" +
                        strayBytes(image, after, WriteSet(image.size())) +
                        (differences.empty() ? std::string()
                                             : "\nRefresh then shows other values:" + differences) +
                        "\nthe log:" + listed(logLinesFrom(m_shell, line, false))});
    }
    if (const std::string boxes = exceptionBoxes(m_shell, firstBox); !boxes.empty())
        report(round, where, value, {control, boxes.substr(1)});

    if (!entries.empty() && decodedByTable(trials.field) &&
        dynamic_cast<StringGrid*>(entries.front().control))
        editBeside(round, trials, {*at, value, where, shown, refusedUntouched}, entries.front());
    // Its text given on another record.
    for (const ShownEntry& entry : entries) {
        const auto shownAt = std::find_if(shown.begin(), shown.end(),
                                          [&](const auto& e) { return e.first == entry.name; });
        const std::optional<QString> text =
            shownAt == shown.end() ? std::nullopt : std::optional(shownAt->second);
        if (!text) continue;
        if (text->trimmed().isEmpty()) {
            // A run of stored bytes shown blank is refused until emptied.
            if (trials.field.run && !refusedUntouched &&
                std::any_of(value.run.begin(), value.run.end(), [](uint8_t b) { return b != 0; }))
                report(round, where, value,
                       {entry.name, "stored bytes show blank, and the untouched Update accepts "
                                    "them"});
            break;
        }
        giveElsewhere(round, trials, {*at, value, where, shown, refusedUntouched}, entry, *text);
        break;
    }
    if (m_verbose)
        std::printf("%s round %d: %s = %s: %s, shown by %s\n", caseName(m_c).c_str(), round.number,
                    where.c_str(), valueText(value).c_str(),
                    refusedUntouched ? "refused" : "accepted",
                    showing.isEmpty() ? "nothing" : showing.join(u',').toStdString().c_str());
    if (stepBack) this->stepBack(round, image, where + ", value " + valueText(value));
}

void StoredScreen::giveElsewhere(Round& round, const FieldTrials& trials, const ValueShown& shown,
                                 const ShownEntry& entry, const QString& text) {
    const std::string& place = shown.where;
    const Value& value = shown.value;
    const NamedField& field = trials.field;
    // Another row of the grid, else the window named another record, else the record holding
    // the round's own value: the first of them whose entry shows another text.
    auto showsOther = [&](const ShownEntry& e) {
        const std::optional<QString> there = m_screen ? shownText(m_screen, e) : std::nullopt;
        return there && *there != text;
    };
    std::optional<ShownEntry> target;
    std::string elsewhere;
    // The rows after the entry's first, the first row after the last.
    if (auto* grid = dynamic_cast<StringGrid*>(entry.control)) {
        const int rows = grid->rowCount() - grid->fixedRows();
        for (int i = 1; i < rows && !target; ++i) {
            const int row = grid->fixedRows() + (entry.row - grid->fixedRows() + i) % rows;
            if (!grid->cell(0, row).isEmpty() && showsOther(onRow(entry, row))) {
                target = onRow(entry, row);
                elsewhere = "row " + std::to_string(row) + " of its grid";
            }
        }
    }
    if (!target && show(round.other) && showsOther(entry)) {
        target = entry;
        elsewhere = "the window named another record";
    }
    if (!target && m_screen) {
        installImage(round.image);
        if (show(round.record) && showsOther(entry)) {
            target = entry;
            elsewhere = "the record holding the round's own value";
        }
    }
    if (!target || !m_screen) return;
    ++m_tally.givenElsewhere;
    const Bytes before = imageBytes();
    const std::optional<QString> shownBefore = shownText(m_screen, *target);
    giveText(m_screen, *target, text);
    if (!m_screen) return;
    const std::optional<QString> given = shownText(m_screen, *target);
    // A cell or control that keeps what it showed takes no input there.
    if (given == shownBefore) return;
    if (!given || *given != text) {
        if (!shown.refusedUntouched && given)
            report(round, place, value,
                   {entry.name, "shows \"" + shortText(text).toStdString() +
                                    "\", which the untouched Update accepts, but given on " +
                                    elsewhere + " it shows \"" + shortText(*given).toStdString() +
                                    "\""});
        return;
    }
    const int line = int(m_shell.logLines().size());
    const UpdateResult result = update();
    if (!m_screen || refused(result, line)) return;
    const QStringList log = logLinesFrom(m_shell, line, false);
    const Bytes after = imageBytes();
    // The elements of the field the Update changed, in any record: one of them holds the value
    // (a change of a partner element, a list's order, may go with it).
    const Section& section = activeProfile().section(trials.field.section);
    std::optional<std::pair<std::string, Value>> stored;
    for (int record = 0; record < section.count; ++record)
        for (int element = 0; element < trials.field.count; ++element) {
            const std::optional<size_t> there = trials.field.at(record, element);
            if (!there ||
                valueAt(before, trials.field, *there) == valueAt(after, trials.field, *there))
                continue;
            if (holds(after, trials.field, *there, value)) return;
            if (!stored)
                stored.emplace(fieldText(trials.field, record, element),
                               valueAt(after, trials.field, *there));
        }
    if (!stored) return;
    // A flag byte other than 0 shown ticked and written as the tick's own value means the same.
    if (dynamic_cast<CheckBox*>(entry.control) && !trials.field.run && trials.field.length == 1 &&
        value.number != 0 && stored->second.number != 0)
        return;
    // Another value stored: a fault where the window shows it as it showed the value, and tells
    // apart a bit in which they differ (an entry that shows a part of the field, a mark of a bit
    // map, shows one that the others tell apart; bits that another screen shows are not this
    // window's to name).
    auto showsAlike = [&](const Value& other) {
        Bytes image = round.image;
        putValue(image, trials.field, shown.at, other);
        installImage(image);
        return show(round.record) && shownControls(m_screen) == shown.shown;
    };
    if (!showsAlike(stored->second)) return;
    bool told = false;
    const Bytes differing = [&] {
        Bytes bits = field.run ? value.run : Bytes{};
        if (field.run)
            for (size_t i = 0; i < bits.size(); ++i)
                bits[i] ^= stored->second.run[i];
        return bits;
    }();
    for (int bit = 0; bit < 8 * int(field.run ? differing.size() : 4) && !told && m_screen; ++bit) {
        Value flipped = value;
        if (field.run) {
            if (!((differing[size_t(bit / 8)] >> (bit % 8)) & 1)) continue;
            flipped.run[size_t(bit / 8)] ^= uint8_t(1u << (bit % 8));
        } else {
            if (!(((value.number ^ stored->second.number) >> bit) & 1)) continue;
            flipped.number ^= 1u << bit;
        }
        told = !showsAlike(flipped);
    }
    if (!told) return;
    report(round, place, value,
           {entry.name,
            "shows \"" + shortText(text).toStdString() + "\"; given on " + elsewhere +
                ", Update stores another value that the window shows alike: " + stored->first +
                " now holds " + valueText(stored->second) + "\nthe log:" + listed(log)});
}

void StoredScreen::editBeside(Round& round, const FieldTrials& trials, const ValueShown& shown,
                              const ShownEntry& entry) {
    auto* grid = dynamic_cast<StringGrid*>(entry.control);
    for (int col = grid->fixedCols(); col < grid->colCount() && m_screen; ++col) {
        if (col == entry.col) continue;
        const ShownEntry beside{entry.name.section(QLatin1Char('['), 0, 0) +
                                    QStringLiteral("[%1,%2]").arg(col).arg(entry.row),
                                grid, col, entry.row};
        const std::optional<QString> before = shownText(m_screen, beside);
        if (!before) continue;
        // Another row's text of the column.
        QString text;
        for (int row = grid->fixedRows(); row < grid->rowCount() && text.isEmpty(); ++row)
            if (const QString there = grid->cell(col, row);
                row != entry.row && !there.isEmpty() && there != *before)
                text = there;
        if (text.isEmpty()) continue;
        editCell(grid, col, entry.row, text);
        if (!m_screen || shownText(m_screen, beside) != text) continue;
        const int line = int(m_shell.logLines().size());
        if (const UpdateResult result = update(); !m_screen || refused(result, line)) break;
        if (!holds(imageBytes(), trials.field, shown.at, shown.value))
            report(round, shown.where, shown.value,
                   {beside.name,
                    "shown by " + entry.name.toStdString() + "; \"" + text.toStdString() +
                        "\" given beside it, Update stores " +
                        valueText(valueAt(imageBytes(), trials.field, shown.at)) +
                        " in the field\nthe log:" + listed(logLinesFrom(m_shell, line, false))});
        break;
    }
    // The window on the value as it was, for what follows.
    Bytes image = round.image;
    putValue(image, trials.field, shown.at, shown.value);
    installImage(image);
    show(round.record);
}

void StoredScreen::stepBack(Round& round, const Bytes& image, const std::string& what) {
    closeScreen(m_screen);
    installImage(image);
    Rng rng(round.seed ^ 0x5B5Bu);
    QPointer<ProgrammingScreen> screen = openOnLoaded(m_shell, m_c, round.record);
    if (!screen) return;
    const int line = int(m_shell.logLines().size());
    screen->updateButton()->click();
    const UpdateResult untouched = screen ? updateResult(m_shell, line) : UpdateResult::None;
    const Bytes untouchedBytes = imageBytes();
    const QStringList untouchedLog = logLinesFrom(m_shell, 0, false);
    closeScreen(screen);
    installImage(image);
    screen = openOnLoaded(m_shell, m_c, round.record);
    const PutBack putBack = changeAndPutBack(m_shell, screen, m_c, rng, m_pool, untouched,
                                             untouchedBytes, untouchedLog);
    ++m_tally.stepBacks;
    if (!putBack.problems.empty())
        report(round, what, {},
               {QString(),
                "step-back:" + putBack.problems + "\nchanged and put back:" + putBack.made});
}

void StoredValue::runScreen(TestShell& shell, const SweepCase& c, uint32_t base) {
    StoredScreen(shell, c, base).run();
}

TEST_P(StoredValue, EveryStoredValueIsKeptAndNamedFaithfully) {
    const std::clock_t start = std::clock();
    figures() = {};
    runPart(
        GetParam(), "QVT_SWEEP_STORED_EVERY",
        [this](TestShell& shell, const SweepCase& c, uint32_t base) { runScreen(shell, c, base); });
    if (std::getenv("QVT_SWEEP_VERBOSE"))
        std::printf("%s: %d screens, %d fields, %d values (%d given on another record), %d "
                    "findings, %.1f s CPU\n",
                    editPartName(GetParam()).c_str(), figures().screens, figures().fields,
                    figures().values, figures().givenElsewhere, figures().findings,
                    double(std::clock() - start) / CLOCKS_PER_SEC);
}

INSTANTIATE_TEST_SUITE_P(Sweep, StoredValue, ::testing::ValuesIn(editParts()),
                         [](const ::testing::TestParamInfo<EditPart>& info) {
                             return editPartName(info.param);
                         });

} // namespace
