#include "tests/sweep/writeSet.h"

#include "dbimage/buildProfile.h"

#include <algorithm>
#include <charconv>
#include <cstring>

int editionIndex() { return static_cast<int>(activeEdition()); }

namespace {

uint8_t lowBits(int width) {
    return width >= 8 ? uint8_t(0xFF) : static_cast<uint8_t>((1u << width) - 1u);
}

// Sections that lie side by side in the image; the others lie inside one of them.
constexpr Sec kTopLevel[] = {
    Sec::Station,     Sec::CoLine,      Sec::StnGroup,  Sec::System,    Sec::SysTable,
    Sec::ProtStation, Sec::BoardOption, Sec::Kestrel,   Sec::Net,       Sec::CoLine2,
    Sec::SipUser,     Sec::MsnTable2,   Sec::MobileTbl, Sec::IncCli,    Sec::ProtStation2,
    Sec::SipBoard,    Sec::IphBlock,    Sec::IphUser,   Sec::NameIndex, Sec::CallBar,
};

// A single block reaches up to the next section that lies beside it (or the image's end).
int64_t blockLength(Sec section, size_t imageSize) {
    const BuildProfile& profile = activeProfile();
    if (section == Sec::File) return static_cast<int64_t>(imageSize);
    const int64_t start = profile.section(section).offset;
    int64_t end = static_cast<int64_t>(imageSize);
    for (Sec other : kTopLevel) {
        const int64_t at = profile.section(other).offset;
        if (at != kAbsent && at > start) end = std::min(end, at);
    }
    return end - start;
}

} // namespace

WriteSet::WriteSet(size_t imageSize) : m_mask(imageSize, 0) {}

void WriteSet::allow(int64_t offset, uint8_t bits) {
    if (offset >= 0 && static_cast<size_t>(offset) < m_mask.size())
        m_mask[static_cast<size_t>(offset)] |= bits;
}

template <typename Each> void WriteSet::forRecords(Sec section, RecordSpan records, Each each) {
    const Section& s = activeProfile().section(section);
    if (s.offset == kAbsent) return;
    const int last = records.last < 0 ? s.count - 1 : std::min(records.last, s.count - 1);
    for (int rec = std::max(records.first, 0); rec <= last; ++rec)
        each(int64_t(s.offset) + int64_t(rec) * s.stride);
}

WriteSet& WriteSet::add(const Field& field, RecordSpan records) {
    const int32_t off = field.off[editionIndex()];
    if (off == kAbsent) return *this;
    const int32_t stride = field.elemStride.by[editionIndex()];
    forRecords(field.sec, records, [&](int64_t record) {
        for (int elem = 0; elem < field.elemCount; ++elem) {
            const int64_t at = record + off + int64_t(elem) * stride;
            if (field.width <= 8)
                allow(at, static_cast<uint8_t>(lowBits(field.width) << field.bit));
            else
                for (int i = 0; i < field.width / 8; ++i)
                    allow(at + i, 0xFF);
        }
    });
    return *this;
}

WriteSet& WriteSet::add(const BitField& field, RecordSpan records) {
    const int32_t pos = field.pos[editionIndex()];
    if (pos == kAbsent) return *this;
    // The accessors keep a bit field inside its one byte.
    const auto bits = static_cast<uint8_t>(lowBits(field.width) << (pos % 8));
    forRecords(field.sec, records, [&](int64_t record) { allow(record + pos / 8, bits); });
    return *this;
}

WriteSet& WriteSet::add(const BytesField& field, RecordSpan records) {
    const int32_t off = field.off[editionIndex()];
    const int32_t len = field.len[editionIndex()];
    if (off == kAbsent || len <= 0) return *this;
    const int32_t stride = field.elemStride.by[editionIndex()];
    forRecords(field.sec, records, [&](int64_t record) {
        for (int elem = 0; elem < field.elemCount; ++elem)
            for (int32_t i = 0; i < len; ++i)
                allow(record + off + int64_t(elem) * stride + i, 0xFF);
    });
    return *this;
}

WriteSet& WriteSet::addSection(Sec section, RecordSpan records) {
    const Section& s = activeProfile().section(section);
    if (s.offset == kAbsent) return *this;
    const int64_t length = s.stride > 0 ? s.stride : blockLength(section, m_mask.size());
    forRecords(section, records, [&](int64_t record) {
        for (int64_t i = 0; i < length; ++i)
            allow(record + i, 0xFF);
    });
    return *this;
}

WriteSet& WriteSet::addBytes(Sec section, int32_t offset, int32_t length, RecordSpan records) {
    forRecords(section, records, [&](int64_t record) {
        for (int32_t i = 0; i < length; ++i)
            allow(record + offset + i, 0xFF);
    });
    return *this;
}

Field elements(Field field, int first, int count) {
    for (int e = 0; e < kEditionCount; ++e)
        if (field.off[e] != kAbsent) field.off[e] += first * field.elemStride.by[e];
    field.elemCount = count;
    return field;
}

std::optional<ImagePlace> placeOf(size_t offset) {
    // The innermost section holding the offset: of those that hold it, the one starting last.
    const BuildProfile& profile = activeProfile();
    std::optional<ImagePlace> best;
    int64_t bestStart = -1;
    for (int k = 0; k < kSectionCount; ++k) {
        const auto sec = static_cast<Sec>(k);
        if (sec == Sec::File) continue;
        const Section& s = profile.section(sec);
        if (s.offset == kAbsent || int64_t(offset) < s.offset) continue;
        const int64_t into = int64_t(offset) - s.offset;
        const int64_t length = s.stride > 0 ? int64_t(s.stride) * s.count
                                            : blockLength(sec, size_t(profile.dbImageSize));
        if (into >= length || s.offset <= bestStart) continue;
        bestStart = s.offset;
        best = ImagePlace{sec, s.stride > 0 ? int(into / s.stride) : 0,
                          int32_t(s.stride > 0 ? into % s.stride : into)};
    }
    return best;
}

const char* sectionName(Sec section) {
    static const char* const names[] = {
        "Station",     "CoLine",     "StnGroup",   "System",    "SysTable", "ProtStation",
        "BoardOption", "Kestrel",    "Net",        "CoLine2",   "SipUser",  "MsnTable2",
        "File",        "NetNumPlan", "SlotCfg",    "LcrLdt",    "LcrDmt",   "DidConv",
        "MsnTbl",      "SpdZone",    "RerouteDid", "MobileTbl", "IncCli",   "ProtStation2",
        "NetCoFeat",   "NetIdx",     "SipBoard",   "IphBlock",  "Novxm",    "IpPhone",
        "IphUser",     "NameIndex",  "CallBar",    "BarRec",    "BarStn",
    };
    static_assert(std::size(names) == kSectionCount);
    return names[static_cast<int>(section)];
}

const ScreenWrites* declarationOf(int code) {
    for (auto table : {configStationWrites, coIsdnWrites, groupsRoutingWrites, netGainHotelIpWrites,
                       systemWrites})
        for (const ScreenWrites& writes : table())
            if (writes.code == code) return &writes;
    return nullptr;
}

namespace {

std::string hex(size_t value) {
    char text[20];
    return std::string(text, std::to_chars(text, text + sizeof text, value, 16).ptr);
}

} // namespace

std::string strayBytes(const Bytes& before, const Bytes& after, const WriteSet& writes) {
    std::string out;
    int shown = 0;
    int total = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        // Skip unchanged runs a word at a time: the image is large and mostly untouched.
        if (i % 8 == 0 && i + 8 <= after.size() &&
            std::memcmp(before.data() + i, after.data() + i, 8) == 0) {
            i += 7;
            continue;
        }
        const uint8_t changed = before[i] ^ after[i];
        if (!(changed & ~writes.allowedBits(i))) continue;
        if (++total > 10) continue;
        out += "\n  0x" + hex(i);
        if (const auto place = placeOf(i))
            out += std::string(" ") + sectionName(place->section) + " record " +
                   std::to_string(place->record) + " offset " + std::to_string(place->offset) +
                   " (0x" + hex(size_t(place->offset)) + ")";
        out += ": 0x" + hex(before[i]) + " -> 0x" + hex(after[i]) + " (allowed bits 0x" +
               hex(writes.allowedBits(i)) + ")";
        ++shown;
    }
    if (total > shown) out += "\n  ... " + std::to_string(total - shown) + " more";
    return out;
}
