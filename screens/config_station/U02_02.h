#pragma once

#include "shell/listedStations.h"
#include "shell/screenFrame.h"

#include <vector>

class Edit;
class ListView;

// Station Attribute (PGM111-114, 152): the feature flags and small settings of one station on
// four pages. Refresh shows the station typed in Edit_StationNumber, Update writes every control
// to the station that edit names, and Update All writes the same controls to every station
// dragged into the target list.
class TF02_02 : public ProgrammingScreen {
public:
    TF02_02();

    void FormCreate();
    void Edit_StationNumberKeyDown(int& key);
    void UpdateAllBtnClick();
    void ToolButton1Click();

    // Writes every attribute control to the station of a number; false when no station has it.
    bool WriteDbImage(const QString& number);
    void AddTargetStation(const QString& number);

protected:
    void fillFixed() override;
    int record() const override { return m_port; }
    bool ReadDbImage() override;
    bool WriteDbImage() override;
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;

private:
    bool writeStation(int port);
    bool writeDigits(const FieldBinding& row, int digits);

    Edit* m_stationNumber;
    ListView* m_targets;
    int m_port = 0;            // the station Refresh showed or Update writes
    ShownStation m_shown;      // the station Refresh showed, by the number it showed it by
    uint8_t m_stationType = 0; // its type when the Update began
    QString m_shownCli;        // the ISDN CLI station the shown station showed last
    // The special fields the last station written took or kept: they show what it stores.
    std::vector<const FieldBinding*> m_settled;
};
