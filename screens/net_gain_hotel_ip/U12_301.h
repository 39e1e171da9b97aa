#pragma once

#include "shell/screenFrame.h"

#include <QString>

#include <optional>
#include <vector>

class CheckBox;
class ComboBox;
class Edit;
class Label;
class ListView;
class Panel;

// Hotel Station Attribute (PGM301/302/303): for every station selected in the list at once, the
// guest name display and bath alarm ring, whether it is a guest room or a named service station,
// and its room rate class. The lower controls show the first selected station; a right click on
// the list opens a panel that selects a range of stations by number.
class TF12_301 : public ProgrammingScreen {
public:
    TF12_301();

    void ClearStationList();
    void AddStationRow(const QString& number, const QString& type);
    void ListViewSelectItem();
    void ListViewMouseDown(Qt::MouseButton button);
    void OkBtnClick();
    // The range panel's "X" (the tool bar's Close is CloseButton).
    void CloseBtnClick();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;
    void showSelection() override { ListViewSelectItem(); }

private:
    // The port of a row, the one Refresh filled it from, when its number named a station then,
    // however another window renumbered stations since; 0 when the screen cannot show it.
    int portOfRow(int row) const;
    // The station the lower controls show: the first selected row's port, 0 when none.
    int shownPort() const;
    // Enables the lower controls while they show a station.
    void followShownStation();
    // The type the type box gives a port, and whether that changes the stored one.
    int chosenType(int port) const;
    bool typeChanges(int port) const;
    // Writes the lower controls into a port: its type (running the room routine where it
    // changes) only when typeWritten.
    void writeStation(int port, const std::optional<QString>& name, bool typeWritten);

    ListView* m_list;         // ListView
    Label* m_stationLabel;    // Label_stn
    CheckBox* m_guestDisplay; // CheckBox_Guest_Display
    CheckBox* m_bathRing;     // CheckBox_Bath_Ring
    ComboBox* m_stationType;  // ComboBox_Station_Type
    Edit* m_stationName;      // Edit_Station_Name
    ComboBox* m_roomRate;     // ComboBox_Room_Rate
    Panel* m_rangePanel;      // Panel7
    Edit* m_startStation;     // Edit_Start_Sta
    Edit* m_endStation;       // Edit_End_Sta
    // Per row, whether Refresh filled it from a port whose number named a station.
    std::vector<bool> m_stationRows;
};
