#pragma once

#include "dbimage/stationWorkTable.h"
#include "shell/screenFrame.h"
#include "shell/shownValues.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>

class ComboBox;
class Edit;
class GridDropDown;
class StringGrid;

// Flex Button Assignment (PGM115): the 48 flexible buttons of one station as a kind and a value
// per row. The kind is chosen from a drop-down laid over the grid, the value typed into it;
// Update checks the rows and writes each button onto the station the edit names. Copy To DSS
// hands the station to the Copy DSS Button screen.
class TF02_03 : public ProgrammingScreen {
public:
    TF02_03();

    void FormCreate();
    void Edit_StationNumberKeyDown(int& key);
    void CopyToDSSClick();
    void StringGridSelectCell(int col, int row, bool& canSelect);

    // Empties the kind, value and hidden columns of every button row.
    void ClearFlexGrid();
    // Writes the grid onto the station of a number; false when no station has that number or a
    // repeated row stopped it before anything was written.
    bool WriteDbImage(const QString& number);
    // One of the station's 48 buttons other than button except has this feature and Data1.
    static bool HasFlexKey(StationId id, uint16_t feature, uint16_t value, int except = 0);

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    std::optional<int> buttonStation() const;
    struct RowText {
        QString kind;
        QString value;
        bool operator==(const RowText&) const = default;
    };
    RowText rowText(int row) const;
    // Writes the buttons of a port as Refresh shows them into the kind and value columns.
    void fillButtons(StringGrid* grid, int port);
    void fillButton(StringGrid* grid, StationId id, int button);
    bool writeButtons(int port);
    bool duplicateRow();
    void writeButton(StationId id, int button, bool changed);

    Edit* m_stationNumber;
    StringGrid* m_grid;
    ComboBox* m_kinds; // ComboBox1
    std::unique_ptr<GridDropDown> m_dropDown;
    // The port whose buttons the grid shows (0: none): a row untouched shows what it stores now.
    int m_shownPort = 0;
    // The number that Refresh showed it by.
    QString m_shownNumber;
    ShownValues m_shown;
    // The rows whose kind the user chose "Empty" for since Refresh, also over a key it showed as
    // "Empty": such a row stores an empty key.
    std::set<int> m_emptyChosen;
};
