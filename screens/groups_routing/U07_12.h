#pragma once

#include "shell/screenFrame.h"

#include <array>
#include <memory>
#include <vector>

class CheckBox;
class Label;
class ListView;
class MemberStationList;
class StringGrid;

// System Speed Zone Table (PGM232): the bin range and the toll and authorization checking of the
// ten zones in one grid, and the member stations of the zone of the current row in a list that
// takes station numbers dragged from the Station ID screen. "Station Update" writes the list's
// zone bits at once; Update writes every zone and then the changed list.
class TF07_12 : public ProgrammingScreen {
public:
    TF07_12();
    ~TF07_12() override;

    void StringGrid1Click();
    void Button2Click();
    void StationUpdate1Click();
    void ListViewDragDrop(QObject* source);
    void Delete1Click();
    // Appends a station number to the member list unless it is listed already.
    void AddZoneStationRow(const QString& number);

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // The cells Refresh shows for the image now.
    static void fillCells(StringGrid* grid);
    static std::vector<int> zoneMembers(int zone);
    void writeBinRange(int zone);
    // The zone number (1..10) of the list; 0 before a zone is shown.
    int shownZone() const;

    StringGrid* m_grid;
    std::array<CheckBox*, 10> m_toll{};
    std::array<CheckBox*, 10> m_auth{};
    ListView* m_list;
    std::unique_ptr<MemberStationList> m_members;
    Label* m_zone;
};
