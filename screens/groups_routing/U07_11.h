#pragma once

#include "shell/destinationSlot.h"
#include "shell/screenFrame.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

class ListView;
class UpDown;

// Flexible DID Conversion Table (PGM231): one of the 1000 DID conversion entries, its name and
// the destinations of its ring modes (day, night, weekend, lunch) and of its reroute. Refresh
// shows the entry typed in Edit_Index, Update writes the controls to the entry that edit names.
class TF07_11 : public ProgrammingScreen {
public:
    TF07_11();

    void FormCreate();
    void ToolButton1Click() { RefreshBtnClick(); }
    void Edit_IndexKeyDown(int& key);
    void UpDown1Click() { RefreshBtnClick(); }

    // One ring mode (0..4) of an entry, in the combo "ComboBox" + mode and the edit "Edit_" + mode.
    void ShowDidDestination(int mode, int entry);
    bool WriteDidDestination(int mode, int entry);

    static constexpr int kEntries = 1000;

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // What a mode shows for an entry as it is stored now; nothing for no entry.
    struct Texts {
        QString type;
        QString value;
    };
    static Texts destinationTexts(int mode, int entry);
    // The ring mode or reroute record of an entry as stored now.
    static Destination storedDestination(int mode, int entry);
    // The entry the index edit names; -1 for none.
    int indexedEntry() const;
    // The ring modes the edition shows, in their order on the form.
    std::span<const int> modes() const;

    Edit* m_index;
    UpDown* m_upDown;
    Edit* m_name;
    ListView* m_legend;
    // What each mode's value edit was last filled with, by mode.
    std::array<std::optional<FilledValue<Destination>>, 5> m_filled;
};
