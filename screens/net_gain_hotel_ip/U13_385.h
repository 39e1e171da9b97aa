#pragma once

#include "shell/screenFrame.h"

class CheckListBox;
class ComboBox;
class Edit;
class Panel;
class StringGrid;

// NOVX Alarm Zone Assignment (PGM385): the stations of one alarm zone, and an update tool that
// writes the zones of one station or of a run of stations at once (whatever the file's version).
class TF13_385 : public ProgrammingScreen {
public:
    TF13_385();

    void FormCreate();
    void CP_cmb_ZoneChange();
    void UpdateTool1Click();
    void Button3Click();
    void CP_btn_1Click();
    void CP_btn_oneupdateClick();
    void CP_btn_rangeupdateClick();

    // Writes the ticks of the zone list to every port from first to last.
    void WriteAlarmZones(int first, int last);

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override { return true; }

private:
    int stationPort(Edit* edit);

    ComboBox* m_zone;
    StringGrid* m_members;
    Panel* m_tool;
    CheckListBox* m_zones;
    Edit* m_station;
    Edit* m_start;
    Edit* m_end;
};
