#pragma once

#include "dbimage/field.h"
#include "tests/fixtures/images.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Records first..last of a section; last -1 means up to the section's last record.
struct RecordSpan {
    int first = 0;
    int last = -1;
};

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

    // The bits of the byte at an absolute offset that may change.
    uint8_t allowedBits(size_t offset) const { return offset < m_mask.size() ? m_mask[offset] : 0; }

private:
    void allow(int64_t offset, uint8_t bits);
    // Calls each with the absolute offset of every record of the span the section has.
    template <typename Each> void forRecords(Sec section, RecordSpan records, Each each);

    std::vector<uint8_t> m_mask;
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
