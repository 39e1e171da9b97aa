// The masks of a WriteSet are exactly the bits the accessors write.
#include "tests/sweep/writeSet.h"

#include "dbimage/boardOption.h"
#include "dbimage/dbImage.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/stationRecord.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One row of the mask test: declare builds the set under test, and writeAll drives the accessors
// over exactly the bits that declaration should cover, so a bit written but not declared, or
// declared but never written, shows as a mismatched byte.
struct Case {
    const char* name;
    std::function<void(WriteSet&)> declare;
    std::function<void()> writeAll; // sets every bit the declaration covers
};

// Visits records span.first..last of the section in the bound profile, a negative last standing
// for its final record as in RecordSpan: with a count of 10, span {3, 5} visits 3, 4 and 5, and
// the default span visits 0..9.
template <typename F> void eachRecord(Sec sec, F f, RecordSpan span = {}) {
    const int count = activeProfile().section(sec).count;
    const int last = span.last < 0 ? count - 1 : span.last;
    for (int rec = span.first; rec <= last; ++rec)
        f(rec);
}

// Sets all ones in every element of the field in each record of the span, so the bits that change
// are the bits the accessor lets the field hold; where the edition lacks the field the declaration
// adds nothing, so these writes must change nothing either.
void allOnes(const Field& f, RecordSpan span = {}) {
    eachRecord(
        f.sec,
        [&](int rec) {
            for (int e = 0; e < f.elemCount; ++e)
                write(f, rec, 0xFFFFFFFFu, e);
        },
        span);
}

// Each case runs in every edition on a fresh blank image, and each byte's changed bits (before XOR
// after) must equal its allowed bits exactly, so a mask too wide fails as surely as one too
// narrow.
TEST(WriteSet, MasksAreTheBitsTheAccessorsWrite) {
    const Case cases[] = {
        {"a byte", [](WriteSet& w) { w.add(stnDayCos); }, [] { allOnes(stnDayCos); }},
        {"a word", [](WriteSet& w) { w.add(stnLogicalNo); }, [] { allOnes(stnLogicalNo); }},
        {"a narrow field", [](WriteSet& w) { w.add(brdTosPrecedence); },
         [] { allOnes(brdTosPrecedence); }},
        {"an absent field", [](WriteSet& w) { w.add(stnCasGain); }, [] { allOnes(stnCasGain); }},
        {"elements", [](WriteSet& w) { w.add(pstnFlexData2); }, [] { allOnes(pstnFlexData2); }},
        {"some records",
         [](WriteSet& w) {
             w.add(stnDayCos, {3, 5});
         },
         [] {
             allOnes(stnDayCos, {3, 5});
         }},
        {"a bit field", [](WriteSet& w) { w.add(pstnHstnBit7); },
         [] { eachRecord(Sec::ProtStation, [](int rec) { write(pstnHstnBit7, rec, 1); }); }},
        {"bytes with elements", [](WriteSet& w) { w.add(stnLongCli); },
         [] {
             eachRecord(Sec::Station, [](int rec) {
                 for (int e = 0; e < stnLongCli.elemCount; ++e)
                     write(stnLongCli, rec, std::string(64, '\xFF'), e);
             });
         }},
        {"a record",
         [](WriteSet& w) {
             // Record 7 alone; the write below sets each of its stride bytes, from the section
             // offset plus 7 strides.
             w.addSection(Sec::CoLine, {7, 7});
         },
         [] {
             const Section& s = activeProfile().section(Sec::CoLine);
             for (int i = 0; i < s.stride; ++i)
                 dbImage().data[size_t(s.offset + 7 * s.stride + i)] = 0xFF;
         }},
        {"bytes of records",
         [](WriteSet& w) {
             // Bytes 2, 3 and 4 of records 0 and 1: offset 2, length 3, as the loop below writes i
             // from 2 up to 5.
             w.addBytes(Sec::Station, 2, 3, {0, 1});
         },
         [] {
             const Section& s = activeProfile().section(Sec::Station);
             for (int rec = 0; rec <= 1; ++rec)
                 for (int i = 2; i < 5; ++i)
                     dbImage().data[size_t(s.offset + rec * s.stride + i)] = 0xFF;
         }},
    };
    for (int e = 0; e < kEditionCount; ++e) {
        const auto edition = static_cast<Edition>(e);
        ScopedEdition scoped(edition);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in " + editionName(edition));
            // A blank image per case keeps one case's writes out of the next case's before and
            // after.
            installBlankImage();
            const Bytes before = imageBytes();
            c.writeAll();
            const Bytes after = imageBytes();
            WriteSet writes(after.size());
            c.declare(writes);
            int wrong = 0;
            for (size_t i = 0; i < after.size() && wrong < 5; ++i)
                if (uint8_t(before[i] ^ after[i]) != writes.allowedBits(i)) {
                    ++wrong;
                    ADD_FAILURE() << "byte 0x" << std::hex << i << ": written bits 0x"
                                  << int(before[i] ^ after[i]) << ", declared 0x"
                                  << int(writes.allowedBits(i));
                }
        }
    }
}

// A byte belongs to the smallest element declared over it: a word's two bytes to the word, a
// text's bytes to the text (a run), a record's other bytes to the record.
TEST(WriteSet, ElementsAreTheSmallestDeclaredOverAByte) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    WriteSet writes(imageBytes().size());
    // Three declarations overlap in record 4 (the whole record, its logical-number word, its long
    // CLI text), so elementAt must pick the smallest holding each byte.
    writes.addSection(Sec::Station, {4, 4}).add(stnLogicalNo, {4, 4}).add(stnLongCli, {4, 4});
    const Section& station = activeProfile().section(Sec::Station);
    const size_t record = size_t(station.offset + 4 * station.stride);
    const size_t word = record + size_t(stnLogicalNo.off[0]);
    // The text's second element: its offset plus one element stride, read at index 0 of the
    // per-edition arrays as the test's offsets for this edition.
    const size_t text = record + size_t(stnLongCli.off[0]) + size_t(stnLongCli.elemStride.by[0]);
    const struct {
        const char* what;
        size_t at;
        WriteSet::Element element;
    } cases[] = {
        {"a word's high byte", word, {word, 2, false}},
        {"a word's low byte", word + 1, {word, 2, false}},
        {"a text's last byte",
         text + size_t(stnLongCli.len[0]) - 1,
         {text, size_t(stnLongCli.len[0]), true}},
        {"another byte of the record", record, {record, size_t(station.stride), false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(writes.elementAt(c.at), c.element);
    }
    // The first byte past record 4 lies in record 5, which nothing declared, so it has no element.
    EXPECT_FALSE(writes.elementAt(record + size_t(station.stride)));
}

// The per-byte elements are worked out on the first look-up: what is added after it still counts,
// a copy answers as its original did, and of two elements of one size over a byte the run wins
// whichever came first.
TEST(WriteSet, ALookUpSeesEveryAddBeforeAndAfterIt) {
    ScopedEdition scoped(Edition::VOZU);
    installBlankImage();
    const Section& station = activeProfile().section(Sec::Station);
    const size_t record = size_t(station.offset + 4 * station.stride);
    const size_t word = record + size_t(stnLogicalNo.off[0]);
    const WriteSet::Element whole{record, size_t(station.stride), false};

    WriteSet writes(imageBytes().size());
    // A look-up on an empty set finds nothing, and must not stop later adds from counting.
    EXPECT_FALSE(writes.elementAt(word));
    EXPECT_EQ(writes.allowedBits(word), 0);
    writes.addSection(Sec::Station, {4, 4});
    EXPECT_EQ(writes.elementAt(word), whole);
    // Copied after the first look-up has built the per-byte tables, so the copy must keep
    // answering with the whole record.
    const WriteSet copy = writes;
    // Added after that look-up: the word is smaller than the record, so it now holds the byte.
    writes.add(stnLogicalNo, {4, 4});
    EXPECT_EQ(writes.elementAt(word), (WriteSet::Element{word, 2, false}));
    EXPECT_EQ(copy.elementAt(word), whole);

    // The same three bytes declared as a region and as a run; at equal size the run wins in either
    // order of adding.
    const WriteSet::Element run{record + 2, 3, true};
    WriteSet bytesFirst(imageBytes().size());
    bytesFirst.addBytes(Sec::Station, 2, 3, {4, 4});
    EXPECT_EQ(bytesFirst.elementAt(record + 4), (WriteSet::Element{record + 2, 3, false}));
    bytesFirst.addRun(Sec::Station, 2, 3, {4, 4});
    WriteSet runFirst(imageBytes().size());
    runFirst.addRun(Sec::Station, 2, 3, {4, 4}).addBytes(Sec::Station, 2, 3, {4, 4});
    EXPECT_EQ(bytesFirst.elementAt(record + 4), run);
    EXPECT_EQ(runFirst.elementAt(record + 4), run);
}

TEST(WriteSet, PlacesAnOffsetInItsInnermostSection) {
    ScopedEdition scoped(Edition::VOZU);
    const Section& coLine = activeProfile().section(Sec::CoLine);
    // Offset 17 of record 3 of CoLine, built as section offset plus 3 strides plus 17, must come
    // back as exactly those three parts.
    const auto place = placeOf(size_t(coLine.offset + 3 * coLine.stride + 17));
    ASSERT_TRUE(place);
    EXPECT_EQ(place->section, Sec::CoLine);
    EXPECT_EQ(place->record, 3);
    EXPECT_EQ(place->offset, 17);
    const Section& plan = activeProfile().section(Sec::NetNumPlan);
    // A byte of record 1 of NetNumPlan must be placed in that section, the innermost one holding
    // it.
    const auto inNet = placeOf(size_t(plan.offset + plan.stride + 2));
    ASSERT_TRUE(inNet);
    EXPECT_EQ(inNet->section, Sec::NetNumPlan);
    EXPECT_EQ(inNet->record, 1);
}

} // namespace
