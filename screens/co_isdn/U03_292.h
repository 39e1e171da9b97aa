#pragma once

#include "shell/listedStations.h"
#include "shell/screenFrame.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class GridDropDown;
class Label;
class ListView;
class StringGrid;

// SMS Attributes (PGM292): each CO line's SMS outgoing and non-CID SMS flags as ON/OFF cells, and
// the stations SMS arriving on the line shown go to, as a list that takes station numbers dragged
// from any list view. "Station Update" writes the list at once, also on old-version files.
class TF03_292 : public ProgrammingScreen {
public:
    TF03_292();
    ~TF03_292() override;

    void StringGrid1Click();
    void StringGrid1SelectCell(int col, int row, bool& canSelect);
    void Button2Click();
    void ListViewDragDrop(QObject* source);
    void Delete1Click();
    void StationUpdate1Click();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    void addStation(const QString& number);
    QStringList listedStations() const;
    std::optional<int> shownLine() const;
    static QStringList storedStations(std::optional<int> line);
    // Each SMS station of a line with the number it shows, by port; ports without a number are
    // left out.
    static std::vector<std::pair<QString, int>> numberedStations(std::optional<int> line);

    StringGrid* m_grid;                       // StringGrid1
    std::unique_ptr<GridDropDown> m_dropDown; // ComboBox1 over the flag cells
    Label* m_zone;    // Label_zone: the CO line whose stations the list shows
    ListView* m_list; // ListView
    std::unique_ptr<MemberStationList> m_members; // the ports behind the listed numbers
};
