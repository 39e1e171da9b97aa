#pragma once

#include "shell/listedStations.h"
#include "shell/screenFrame.h"

#include <array>
#include <cstdint>
#include <vector>

class ComboBox;
class Edit;
class StringGrid;

// Chime Bell Attributes (PGM184): the executive and secretary station and the relay of every
// chime bell pair, the bell timer and the bell's two tone frequencies.
class TF04_184 : public ProgrammingScreen {
public:
    TF04_184();

    // A pair the switch takes: two different stations that are no ICM box or FUDX, the
    // executive in no other pair of the image; two empty ports clear the pair.
    static bool IsValidChimePair(uint16_t executive, uint16_t secretary, int pair);

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // The cells Refresh shows for the stored pairs.
    static void fillPairs(StringGrid* grid);
    void writePair(int pair, bool repeated);
    void writeRelay(int pair);
    void writeTone(ComboBox* combo, int tone);

    StringGrid* m_grid;
    Edit* m_timer;
    ComboBox* m_tone1;
    ComboBox* m_tone2;
    // What each pair's executive and secretary cells were filled with.
    std::vector<std::array<ShownStation, 2>> m_shownPairs;
};
