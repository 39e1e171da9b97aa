/*
 * Turns the named fields of a DB image, whose offsets differ by edition, into a per-byte mask of
 * the bits a screen may write, and reports the changed bytes that fall outside that mask. The add
 * methods take a Field, BitField, BytesField or a raw section span. They set allowed bits through
 * allow, record the field through name, and mark the bytes it covers as an element through
 * markElement. elementAt builds its per-byte tables from those marks lazily and answers which
 * element holds a byte. strayBytes compares two images against the mask and uses placeOf and
 * sectionName to say where each stray byte lies. Every offset is read from activeProfile() and
 * activeEdition() at call time.
 */
#include "tests/sweep/writeSet.h"

#include "dbimage/buildProfile.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

// The active edition as an index into the per-edition arrays (off, pos, len, elemStride.by) of the
// field tables.
int editionIndex() { return static_cast<int>(activeEdition()); }

namespace {

// A mask of the low width bits: width 3 gives 0x07. Widths of 8 or more cap at 0xFF, so the shift
// never reaches 32.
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
    // The whole image counts as one block for File. For any other section, the end is the nearest
    // top-level section that starts after it. Example: a start of 0x100 with others at 0x80, 0x300
    // and 0x400 gives an end of 0x300 and a length of 0x200. The section's own offset is not
    // counted because the test is strictly greater.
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

// The byte offset is section offset + record * section stride + field offset + element * element
// stride. Example: 0x1000 + 2*64 + 5 + 1*4 gives 0x1089. The result is empty for an absent
// section, a record or element out of range, or a span running past dbImageSize.
std::optional<size_t> NamedField::at(int record, int element) const {
    const BuildProfile& profile = activeProfile();
    const Section& s = profile.section(section);
    if (s.offset == kAbsent || record < 0 || record >= s.count || element < 0 || element >= count)
        return std::nullopt;
    const int64_t start =
        int64_t(s.offset) + int64_t(record) * s.stride + offset + int64_t(element) * stride;
    if (start < 0 || start + length > profile.dbImageSize) return std::nullopt;
    return size_t(start);
}

// A multi-byte field counts 8 bits per byte; a single-byte field counts the set bits of its mask,
// so 0x38 gives 3.
int NamedField::width() const {
    if (length > 1) return 8 * length;
    return std::popcount(bits);
}

// A field wider than 8 bits becomes width/8 whole bytes with mask 0xFF. A narrower one is a single
// byte whose mask is shifted to field.bit: width 3 at bit 4 gives 0x70.
std::optional<NamedField> namedField(const Field& field) {
    const int e = editionIndex();
    if (field.off[e] == kAbsent) return std::nullopt;
    const bool wide = field.width > 8;
    return NamedField{field.sec,
                      field.off[e],
                      wide ? field.width / 8 : 1,
                      wide ? uint8_t(0xFF) : uint8_t(lowBits(field.width) << field.bit),
                      field.order,
                      false,
                      field.elemStride.by[e],
                      field.elemCount};
}

// pos counts bits from the record's start. Position 13 with width 2 gives byte 1 and mask 0x60;
// the element stride and count keep their defaults.
std::optional<NamedField> namedField(const BitField& field) {
    const int32_t pos = field.pos[editionIndex()];
    if (pos == kAbsent) return std::nullopt;
    return NamedField{field.sec, pos / 8, 1, uint8_t(lowBits(field.width) << (pos % 8)), BE, false};
}

// A length of zero or less is treated like an absent field.
std::optional<NamedField> namedField(const BytesField& field) {
    const int e = editionIndex();
    if (field.off[e] == kAbsent || field.len[e] <= 0) return std::nullopt;
    return NamedField{field.sec, field.off[e], field.len[e],           0xFF,
                      BE,        true,         field.elemStride.by[e], field.elemCount};
}

// A single byte is masked and shifted down by the mask's trailing zeros, so mask 0x70 on 0x5A
// gives 5. Longer fields are assembled byte by byte in the field's order: big-endian 0x12 0x34
// gives 0x1234.
uint32_t fieldValue(const Bytes& image, const NamedField& field, size_t at) {
    if (field.length == 1)
        return uint32_t(image[at] & field.bits) >> std::countr_zero(unsigned(field.bits));
    uint32_t value = 0;
    for (int32_t i = 0; i < field.length; ++i)
        value |= uint32_t(image[at + size_t(i)])
                 << (8 * (field.order == BE ? field.length - 1 - i : i));
    return value;
}

// In a single byte the bits outside the mask are kept, and bits of value that do not fit are
// dropped. Mask 0x70 with value 9 stores (0x90 & 0x70) = 0x10.
void putFieldValue(Bytes& image, const NamedField& field, size_t at, uint32_t value) {
    if (field.length == 1) {
        const int shift = std::countr_zero(unsigned(field.bits));
        image[at] = uint8_t((image[at] & ~field.bits) | ((value << shift) & field.bits));
        return;
    }
    for (int32_t i = 0; i < field.length; ++i)
        image[at + size_t(i)] =
            uint8_t(value >> (8 * (field.order == BE ? field.length - 1 - i : i)));
}

// Scans nibbles high nibble first and returns the index of the first zero nibble: bytes 0x12 0x30
// give 3. When no nibble is zero, the result is length * 2.
size_t valueEnd(const Bytes& image, size_t start, size_t length) {
    for (size_t nibble = 0; nibble < length * 2; ++nibble)
        if (((image[start + nibble / 2] >> (nibble % 2 == 0 ? 4 : 0)) & 0xF) == 0) return nibble;
    return length * 2;
}

WriteSet::WriteSet(size_t imageSize) : m_size(imageSize) {}

// An absent field adds nothing. A field already named with the same section, offset, length, bits,
// count and record span is kept only once.
void WriteSet::name(const std::optional<NamedField>& field, RecordSpan records) {
    if (!field) return;
    NamedField named = *field;
    named.records = records;
    const bool known = std::any_of(m_fields.begin(), m_fields.end(), [&](const NamedField& f) {
        return f.section == named.section && f.offset == named.offset && f.length == named.length &&
               f.bits == named.bits && f.count == named.count && f.records.first == records.first &&
               f.records.last == records.last;
    });
    if (!known) m_fields.push_back(named);
}

// Offsets outside the image are ignored. The mask is allocated at the first allowed byte, so a set
// that allows nothing keeps it empty. Bits are ORed, so separate fields sharing a byte add up.
void WriteSet::allow(int64_t offset, uint8_t bits) {
    if (offset < 0 || static_cast<size_t>(offset) >= m_size) return;
    if (m_mask.empty()) m_mask.assign(m_size, 0);
    m_mask[static_cast<size_t>(offset)] |= bits;
}

// A negative last means through the section's last record. last is clamped to count - 1 and first
// to 0, and each is passed the record's start offset; an absent section calls nothing.
template <typename Each> void WriteSet::forRecords(Sec section, RecordSpan records, Each each) {
    const Section& s = activeProfile().section(section);
    if (s.offset == kAbsent) return;
    const int last = records.last < 0 ? s.count - 1 : std::min(records.last, s.count - 1);
    for (int rec = std::max(records.first, 0); rec <= last; ++rec)
        each(int64_t(s.offset) + int64_t(rec) * s.stride);
}

// The field is named even when its offset is absent in this edition. For each record and element,
// a narrow field allows its shifted bits and a wide one every byte; each element is marked with
// its byte length.
WriteSet& WriteSet::add(const Field& field, RecordSpan records) {
    name(namedField(field), records);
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
            markElement(at, field.width <= 8 ? 1 : field.width / 8, false);
        }
    });
    return *this;
}

WriteSet& WriteSet::add(const BitField& field, RecordSpan records) {
    name(namedField(field), records);
    const int32_t pos = field.pos[editionIndex()];
    if (pos == kAbsent) return *this;
    // The accessors keep a bit field inside its one byte.
    const auto bits = static_cast<uint8_t>(lowBits(field.width) << (pos % 8));
    forRecords(field.sec, records, [&](int64_t record) {
        allow(record + pos / 8, bits);
        markElement(record + pos / 8, 1, false);
    });
    return *this;
}

// Each element's bytes are allowed whole and marked as a run.
WriteSet& WriteSet::add(const BytesField& field, RecordSpan records) {
    name(namedField(field), records);
    const int32_t off = field.off[editionIndex()];
    const int32_t len = field.len[editionIndex()];
    if (off == kAbsent || len <= 0) return *this;
    const int32_t stride = field.elemStride.by[editionIndex()];
    forRecords(field.sec, records, [&](int64_t record) {
        for (int elem = 0; elem < field.elemCount; ++elem) {
            for (int32_t i = 0; i < len; ++i)
                allow(record + off + int64_t(elem) * stride + i, 0xFF);
            markElement(record + off + int64_t(elem) * stride, len, true);
        }
    });
    return *this;
}

// A section with a stride covers stride bytes per record. One without a stride is a single block
// reaching the next top-level section. Each record or block is marked as one element.
WriteSet& WriteSet::addSection(Sec section, RecordSpan records) {
    const Section& s = activeProfile().section(section);
    if (s.offset == kAbsent) return *this;
    const int64_t length = s.stride > 0 ? s.stride : blockLength(section, m_size);
    forRecords(section, records, [&](int64_t record) {
        for (int64_t i = 0; i < length; ++i)
            allow(record + i, 0xFF);
        markElement(record, length, false);
    });
    return *this;
}

// Raw bytes at offset within each record; no named field is recorded for them.
WriteSet& WriteSet::addBytes(Sec section, int32_t offset, int32_t length, RecordSpan records) {
    forRecords(section, records, [&](int64_t record) {
        for (int32_t i = 0; i < length; ++i)
            allow(record + offset + i, 0xFF);
        markElement(record + offset, length, false);
    });
    return *this;
}

// The same bytes are marked twice, the second time as a run, so in elementAt the run replaces the
// equal-sized plain element.
WriteSet& WriteSet::addRun(Sec section, int32_t offset, int32_t length, RecordSpan records) {
    addBytes(section, offset, length, records);
    forRecords(section, records,
               [&](int64_t record) { markElement(record + offset, length, true); });
    return *this;
}

// Clearing the tables makes the next elementAt rebuild them from every mark so far.
void WriteSet::markElement(int64_t start, int64_t length, bool run) {
    m_marked.push_back({start, length, run});
    m_elementStart.clear(); // made again on the next look-up
    m_elementLength.clear();
}

std::optional<WriteSet::Element> WriteSet::elementAt(size_t offset) const {
    if (m_elementStart.empty() && !m_marked.empty()) {
        m_elementStart.assign(m_size, 0);
        m_elementLength.assign(m_size, 0);
        // A byte keeps the smallest element that holds it; a run wins over other elements of its
        // size.
        for (const Marked& m : m_marked) {
            for (int64_t at = std::max<int64_t>(m.start, 0);
                 at < m.start + m.length && size_t(at) < m_size; ++at) {
                uint32_t& first = m_elementStart[size_t(at)];
                uint32_t& size = m_elementLength[size_t(at)];
                if (first != 0 && (size & ~kRunBit) < uint32_t(m.length)) continue;
                if (first != 0 && (size & ~kRunBit) == uint32_t(m.length) && !m.run) continue;
                // Starts are stored plus one, so 0 keeps meaning no element. A byte inside both a
                // 64-byte section and a 2-byte field keeps the 2-byte field, whichever was marked
                // first.
                first = uint32_t(m.start + 1);
                size = uint32_t(m.length) | (m.run ? kRunBit : 0);
            }
        }
    }
    // With nothing marked the tables stay empty, so every look-up, like one past the image or on
    // an unmarked byte, gives nothing.
    if (offset >= m_elementStart.size() || m_elementStart[offset] == 0) return std::nullopt;
    return Element{m_elementStart[offset] - 1, m_elementLength[offset] & ~kRunBit,
                   (m_elementLength[offset] & kRunBit) != 0};
}

// Moves each present edition's offset forward by first elements: first 3 with stride 4 adds 12.
// The count is then set, so the field names elements first to first + count - 1.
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
        // A strided section spans stride * count bytes; any other section spans its block.
        const int64_t length = s.stride > 0 ? int64_t(s.stride) * s.count
                                            : blockLength(sec, size_t(profile.dbImageSize));
        // Only a later start replaces the best match; of two sections starting at the same offset,
        // the first in Sec order is kept.
        if (into >= length || s.offset <= bestStart) continue;
        bestStart = s.offset;
        // With stride 32 and into 70, this gives record 2 at offset 6. An unstrided section is
        // record 0 with into as the offset.
        best = ImagePlace{sec, s.stride > 0 ? int(into / s.stride) : 0,
                          int32_t(s.stride > 0 ? into % s.stride : into)};
    }
    return best;
}

// Indexed by the Sec value; the static_assert keeps the list as long as the enum's count.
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

// The five declaration tables are searched in order, and the first entry with the code wins;
// nullptr when none has it.
const ScreenWrites* declarationOf(int code) {
    for (auto table : {configStationWrites, coIsdnWrites, groupsRoutingWrites, netGainHotelIpWrites,
                       systemWrites})
        for (const ScreenWrites& writes : table())
            if (writes.code == code) return &writes;
    return nullptr;
}

namespace {

// Lowercase hex without a prefix; 20 characters hold the 16 digits of any 64-bit value.
std::string hex(size_t value) {
    char text[20];
    return std::string(text, std::to_chars(text, text + sizeof text, value, 16).ptr);
}

} // namespace

// Lists the bytes whose changed bits include any the write set does not allow, with their place
// and values. Up to 10 are detailed and the rest are counted; the result is empty when there are
// none.
std::string strayBytes(const Bytes& before, const Bytes& after, const WriteSet& writes) {
    std::string out;
    int shown = 0;
    int total = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        // Skip unchanged runs a word at a time: the image is large and mostly untouched.
        if (i % 8 == 0 && i + 8 <= after.size() &&
            std::memcmp(before.data() + i, after.data() + i, 8) == 0) {
            // With the loop's own increment, this moves to the next 8-byte word.
            i += 7;
            continue;
        }
        const uint8_t changed = before[i] ^ after[i];
        // Example: 0x12 to 0x52 changes 0x40; with allowed bits 0x0F that bit is outside, so the
        // byte is reported.
        if (!(changed & ~writes.allowedBits(i))) continue;
        // Counting goes on past the tenth byte, so the closing line can give how many were left
        // out.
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
