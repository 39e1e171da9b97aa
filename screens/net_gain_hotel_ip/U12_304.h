#pragma once

#include "shell/screenFrame.h"

#include <cstdint>
#include <optional>

class StringGrid;

// Attribute of Room Rate (PGM304): the 20 room types, each a cost, a short name and up to six
// part-time fee bins that apply to it.
class TF12_304 : public ProgrammingScreen {
public:
    TF12_304();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // The mask the bin cells of a row give; nothing when a cell is refused.
    std::optional<uint32_t> binMask(int row) const;
    // The cells Refresh shows for the image now.
    void fillCells(StringGrid* grid) const;

    StringGrid* m_grid; // StringGrid1
};
