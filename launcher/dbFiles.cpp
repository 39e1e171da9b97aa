/*
 * Chooses the edition that opens a DB file from its size class and the header read from it. The
 * ORVA BIJU class needs no header test. For the other classes the first table row with the same
 * class whose header byte equals its character wins; for example, a KAZU-class file with '7' at
 * kMpEditionByte gives edition 1.
 */
#include "launcher/dbFiles.h"

namespace {

struct EditionChoice {
    DbSizeClass sizeClass;
    int byte; // header byte tested
    char value;
    EditionIndex edition;
};

// clang-format off
constexpr EditionChoice kEditionChoices[] = {
    {kClassKazu, kMpEditionByte, '6', 0},
    {kClassKazu, kMpEditionByte, '7', 1},
    {kClassMuzo, kMpEditionByte, '0', 2},
    {kClassMuzo, kMpEditionByte, '2', 3},
    {kClassRizo, kMpModelByte,   '3', 4},
    {kClassRizo, kMpModelByte,   '8', 5},
    {kClassVozu, kMpEditionByte, '0', 6},
    {kClassVozu, kMpEditionByte, '2', 7},
};
// clang-format on

constexpr EditionIndex kOrvaBijuEdition = 8;

} // namespace

std::optional<EditionIndex> editionOfDbFile(DbSizeClass sizeClass, const MpHeader& header) {
    // This class is decided without looking at the header.
    if (sizeClass == kClassOrvaBiju) return kOrvaBijuEdition;
    for (const EditionChoice& choice : kEditionChoices)
        if (choice.sizeClass == sizeClass && header[size_t(choice.byte)] == uint8_t(choice.value))
            return choice.edition;
    return std::nullopt;
}
