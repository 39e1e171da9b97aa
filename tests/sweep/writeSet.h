#pragma once

#include "dbimage/field.h"
#include "tests/fixtures/images.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// Records first..last of a section; last -1 means up to the section's last record.
struct RecordSpan {
    int first = 0;
    int last = -1;
};

// A field as it lies in the bound edition: where its elements lie in each record of its section,
// and which bits of them it holds.
struct NamedField {
    Sec section;
    int32_t offset;     // of its first element in a record
    int32_t length;     // bytes of an element: 1, 2 or 4 for a number, a run's length
    uint8_t bits;       // the bits a one-byte element holds; 0xFF for wider ones
    Order order;        // of a word or a double word
    bool run;           // a text or a digit string
    int32_t stride = 0; // between elements
    int32_t count = 1;  // elements in a record
    RecordSpan records = {};

    // The absolute offset of an element of a record; nothing outside the section or the image.
    std::optional<size_t> at(int record, int element = 0) const;
    // The width of its value in bits.
    int width() const;
};
// The field as the bound edition holds it; nothing where the edition lacks it.
std::optional<NamedField> namedField(const Field& field);
std::optional<NamedField> namedField(const BitField& field);
std::optional<NamedField> namedField(const BytesField& field);

// The value an element of a number field holds in an image, and the image with another value
// there: the bits outside the field keep theirs.
uint32_t fieldValue(const Bytes& image, const NamedField& field, size_t at);
void putFieldValue(Bytes& image, const NamedField& field, size_t at, uint32_t value);

// Where the value a run of bytes holds ends, in nibbles: at its first zero code (a digit string's
// end; a text's zero byte ends it too); the run's length when it holds none.
size_t valueEnd(const Bytes& image, size_t start, size_t length);

// The bytes of the loaded image a screen's Update may change, for the bound edition: one mask of
// allowed bits per image byte. Fields the edition lacks add nothing.
class WriteSet {
public:
    explicit WriteSet(size_t imageSize);

    // A field of every record of its section (or of the records given), every element of it.
    WriteSet& add(const Field& field, RecordSpan records = {});
    WriteSet& add(const BitField& field, RecordSpan records = {});
    WriteSet& add(const BytesField& field, RecordSpan records = {});
    // Whole records of a section.
    WriteSet& addSection(Sec section, RecordSpan records = {});
    // Bytes length bytes of record rec of a section from byte offset of the record (a region the
    // accessors reach without a named field: a table's entries, a work area).
    WriteSet& addBytes(Sec section, int32_t offset, int32_t length, RecordSpan records = {});
    // As addBytes, for an element of a run of bytes (a text, a digit string).
    WriteSet& addRun(Sec section, int32_t offset, int32_t length, RecordSpan records = {});

    // The bits of the byte at an absolute offset that may change.
    uint8_t allowedBits(size_t offset) const { return offset < m_mask.size() ? m_mask[offset] : 0; }

    // The smallest element added that holds a byte: a field's element in one record (a whole
    // record for addSection, the region for addBytes), and whether it is a run of bytes (a
    // BytesField's element, or one given to addRun). Nothing outside every element.
    struct Element {
        size_t start;
        size_t length;
        bool run;
        bool operator==(const Element&) const = default;
    };
    std::optional<Element> elementAt(size_t offset) const;

    // The fields added by name (not by section, region or run), in the order added, once each.
    const std::vector<NamedField>& fields() const { return m_fields; }

private:
    void name(const std::optional<NamedField>& field, RecordSpan records);
    void allow(int64_t offset, uint8_t bits);
    void markElement(int64_t start, int64_t length, bool run);
    // Calls each with the absolute offset of every record of the span the section has.
    template <typename Each> void forRecords(Sec section, RecordSpan records, Each each);

    size_t m_size;
    std::vector<uint8_t> m_mask; // made on the first byte allowed
    std::vector<NamedField> m_fields;
    // The elements in the order added; most sets are only asked for their allowed bits.
    struct Marked {
        int64_t start;
        int64_t length;
        bool run;
    };
    std::vector<Marked> m_marked;
    // Per byte, the element holding it: its first offset + 1 (0: none) and its length; a run's
    // length has kRunBit set. Made from the elements on the first look-up.
    static constexpr uint32_t kRunBit = 1u << 31;
    mutable std::vector<uint32_t> m_elementStart;
    mutable std::vector<uint32_t> m_elementLength;
};

// Elements first..first+count-1 of an array field: the arrays are laid out for the largest
// edition, and the smaller ones keep other fields past their last element.
Field elements(Field field, int first, int count);
inline Field firstElements(const Field& field, int count) { return elements(field, 0, count); }

// Where an absolute offset of the loaded image lies: the innermost section holding it, the record
// and the offset inside the record. Nothing outside every section.
struct ImagePlace {
    Sec section;
    int record;
    int32_t offset;
};
std::optional<ImagePlace> placeOf(size_t offset);
const char* sectionName(Sec section);

// The active edition, as the index of a field's per-edition offsets.
int editionIndex();

// Up to ten bytes that changed outside the allowed bits, each placed in its section and record
// (every changed byte when nothing is allowed).
std::string strayBytes(const Bytes& before, const Bytes& after, const WriteSet& writes);

// What one screen's Update may write: declare adds it to the set for the bound edition (the
// profile is bound and the image loaded when it runs, so it may branch on the edition).
struct ScreenWrites {
    int code; // the screen code the menu tree opens
    void (*declare)(WriteSet& writes);
    bool logsResult = true; // false for the screens whose Update only reads and logs nothing
};

// The declarations, one table per screen folder.
std::span<const ScreenWrites> configStationWrites();
std::span<const ScreenWrites> coIsdnWrites();
std::span<const ScreenWrites> groupsRoutingWrites();
std::span<const ScreenWrites> netGainHotelIpWrites();
std::span<const ScreenWrites> systemWrites();
// The declaration of a screen code; nullptr when no table holds one.
const ScreenWrites* declarationOf(int code);
