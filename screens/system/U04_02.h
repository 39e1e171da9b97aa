#pragma once

#include "shell/screenFrame.h"
#include "shell/shownWord.h"

#include <array>

class Edit;

// Attendant Assignment (PGM164): the system attendant and four further attendants, each a local
// station or, for the further ones, a station reached over the network. Update stops at the first
// refused attendant, which leaves every slot as stored; in the hotel editions every local attendant
// then becomes a service station.
class TF04_02 : public ProgrammingScreen {
public:
    TF04_02();

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    static constexpr int kSlots = 5;

    // The edit of slot i: Edit_System_Attd, then c2 .. c5.
    Edit* slotEdit(int slot) const { return m_edits[size_t(slot)]; }
    // What Refresh shows for a stored slot value.
    static QString slotText(int slot, uint16_t value);
    // What Update stores in a slot, and whether it writes it (an untouched slot keeps its word).
    struct SlotPlan {
        uint16_t value = 0;
        bool write = false;
    };
    using Plan = std::array<SlotPlan, kSlots>;
    void storeSlot(int slot, uint16_t value);
    void showSlot(int slot);
    bool planSlot(int slot, Plan& plan);
    bool refuseSlot(int slot, const QString& message);
    bool slotUntouched(int slot) const;
    void makeServiceStations();

    std::array<Edit*, kSlots> m_edits{};
    std::array<ShownWord, kSlots> m_shown{};
};
