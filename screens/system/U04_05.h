#pragma once

#include "shell/destinationSlot.h"
#include "shell/screenFrame.h"

#include <array>
#include <optional>

// DID / DISA Destination (PGM167): where DID and DISA calls go on busy, error, no answer and DND,
// where rerouted calls go, and the DAWX prompt flags. A destination is a tone, the attendant or a
// station group named by its pilot number. Update goes on after a refused destination.
class TF04_05 : public ProgrammingScreen {
public:
    TF04_05();

    // A user's choice of a destination's kind empties its number, but for the row's stored hunt
    // group, which shows its pilot again: the one change handler of the
    // seven lists (ComboBox_BusyChange, ComboBox_ErrorChange, ComboBox_No_AnswerChange,
    // ComboBox_DndChange, ComboBox_Reroute_BusyChange, ComboBox_Reroute_ErrorChange,
    // ComboBox_Reroute_NoAnsChange), row by row.
    void destinationChange(int row);

protected:
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;

private:
    void takeNumberForHuntGroup(int row);
    // Shows the pilot of the row's stored group, as its edit's filling.
    void showNumber(int row);

    static constexpr int kRows = 7;
    std::array<ComboBox*, kRows> m_combos{};
    std::array<Edit*, kRows> m_edits{};
    // What each row's edit was last filled with.
    std::array<std::optional<FilledValue<uint16_t>>, kRows> m_filledGroups;
};
