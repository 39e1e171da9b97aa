#pragma once

#include "shell/listedStations.h"
#include "shell/screenFrame.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Label;
class ListView;
class StringGrid;

// In Room Indication (PGM183): the supervisor of each of the ten groups in a grid, and the
// members of the group of the current row in a list that takes stations dropped from any list
// view. "Station Update" writes the list at once; Update writes every supervisor and the list.
class TF04_183 : public ProgrammingScreen {
public:
    TF04_183();

    void StringGrid1Click();
    void Button2Click();
    void StationUpdate1Click();
    void ListViewDragDrop(QObject* source);
    void Delete1Click();

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    void writeSupervisor(int group);
    // The member ports of the list at their list positions; nothing when the list is refused.
    std::optional<std::vector<uint16_t>> listedMembers(int group);
    void addStation(const QString& number);
    QStringList listedStations() const;
    int shownGroup() const;
    // The port a row stands for: the member it was loaded from, else the station its number
    // names (0 for none).
    int rowPort(int row) const;
    // The list stands for the group's members as stored now: each shown member by its row, in
    // member order.
    bool listShowsMembers(int group) const;

    StringGrid* m_grid;
    ListView* m_list;
    Label* m_zone;
    std::array<ShownStation, 10> m_supervisors; // what each supervisor cell was filled with
};
