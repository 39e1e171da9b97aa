#pragma once

#include "shell/screenFrame.h"

#include <QString>

#include <array>
#include <span>

class Edit;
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
    struct Shown {
        QString type;
        QString value;
    };
    // The ring modes the edition shows, in their order on the form.
    std::span<const int> modes() const;

    Edit* m_index;
    UpDown* m_upDown;
    Edit* m_name;
    ListView* m_legend;
    std::array<Shown, 5> m_shown; // what Refresh showed: untouched modes keep their bytes
    QString m_shownName;
    int m_shownEntry = -1;
};
