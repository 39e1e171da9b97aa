#pragma once

#include "shell/destinationSlot.h"
#include "shell/screenFrame.h"

#include <QString>

#include <array>
#include <optional>

class ListView;
class UpDown;

// Customer Call Routing Table (PGM228): the ten destinations of one of the 70 routing tables
// and its busy, error/time-out and no-answer reroutes. Refresh shows the table typed in
// Edit_RIndex, Update writes the controls to the table that edit names.
class TF07_09 : public ProgrammingScreen {
public:
    TF07_09();

    void FormCreate();
    void ToolButton1Click() { RefreshBtnClick(); }
    void Edit_RIndexKeyDown(int& key);
    void UpDown1Click() { RefreshBtnClick(); }

    static constexpr int kTables = 70;
    static constexpr int kSlots = 10;
    static constexpr int kReroutes = 3;

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    struct Slot {
        ComboBox* type = nullptr;
        Edit* value = nullptr;
    };
    // What a slot shows for a route as it is stored now; nothing for no route.
    struct Texts {
        QString type;
        QString value;
    };
    static Texts slotTexts(int route, int d);
    static Texts rerouteTexts(int route, int k);
    // The route the index edit names; 0 for none.
    int indexedRoute() const;
    // A reroute the user left as shown keeps its bytes.
    bool rerouteUntouched(int route, int k) const;
    void showSlot(int route, int d);
    void showReroute(int route, int k);
    void fitRerouteValue(int k, bool stepped);
    void writeSlot(int route, int d);
    void writeReroute(int route, int k);

    Edit* m_index;
    UpDown* m_upDown;
    ListView* m_legend;
    std::array<Slot, kSlots> m_slots;
    std::array<Slot, kReroutes> m_reroutes; // none in the editions without reroutes
    // What each slot's value edit and each reroute's group edit were last filled with.
    std::array<std::optional<FilledValue<Destination>>, kSlots> m_filled;
    std::array<std::optional<FilledValue<uint16_t>>, kReroutes> m_filledGroups;
};
