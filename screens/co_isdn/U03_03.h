#pragma once

#include "shell/screenFrame.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class CheckBox;
class ComboBox;
class Edit;
class Label;
class ListBox;
class Panel;
class UpDown;

// CO Ring Assignment (PGM144): where a call on one CO line rings in each of its five answer modes
// (Day, Night, Weekend, Lunch, On-demand): stations with their ring delays, a hunt group, a voice
// message or a number of the networking plan. Refresh shows the line typed in Edit_CONumber,
// Update writes the columns to the line that box names, Range Update to a range of lines.
class TF03_03 : public ProgrammingScreen {
public:
    TF03_03();

    void FormCreate();
    void ToolButton1Click() { RefreshBtnClick(); }
    void Edit_CONumberKeyDown(int& key);
    void UpDown1Click();
    void CO_RangeBtnClick();
    void RangeCloseClick();
    void RangeUpdateClick();
    void StationAssign1Click();
    void Button2Click();
    void Button1Click(); // Add
    void Delete1Click();
    // A mouse button pressed on the station list of a column (ListBox1MouseDown ..
    // ListBox5MouseDown): Add and Delete act on its mode.
    void ListBoxMouseDown(int column);
    // A kind box of a column was clicked (CheckBox_Day_HuntClick .. CheckBox_Lunch_NetClick).
    void KindBoxClick(int column, int kind);

    // Shows one ring table in its column.
    void ShowRingTable(int line, int column);
    // Validates the columns and writes them to a CO line 1..NO_OF_COLS; false when a column has
    // no kind chosen, and then nothing is written.
    bool WriteDbImage(int line);
    // Makes the table a station table with the member entries its list names; a list with a bad
    // line is refused whole and leaves the table as it was.
    void WriteRingMembers(int line, int column);

    static constexpr int kColumns = 5;

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // The controls of one mode's column; null where the edition's form has none.
    struct Column {
        ListBox* list = nullptr;
        std::array<CheckBox*, 4> kinds{}; // by RingDestinationKind
        Edit* group = nullptr;
        Edit* message = nullptr;
        CheckBox* drop = nullptr;
        Edit* net = nullptr;
        // The station lines Refresh listed, each with the port it showed.
        std::vector<std::pair<QString, int>> listed;
        // The hunt group or net number Refresh showed, with the text it showed for it: that text
        // stands for it however another window renumbered the pilots or the plan since.
        int shownKind = -1;
        QString shownText;
        int shownValue = 0;
        int shownLine = 0; // the CO line Refresh showed in the column, while shownKind is set
    };
    // The group or net number a column's edit names: the one Refresh showed while the edit shows
    // its text, else none.
    std::optional<int> shownValueOf(int column, int kind, const QString& text) const;

    std::optional<int> typedLine() const;
    bool present(int column) const { return m_columns[size_t(column)].list != nullptr; }
    bool writable(int column) const;
    // Ticks a kind box and applies its rule, as a click that ticks it does.
    void tickKind(int column, int kind);
    bool anyKindTicked(int column) const;
    void fitToKinds(int column);
    // Shows a line's five tables, the edits emptied first.
    void showLine(int line);
    // A column as a fresh window shows it: no kind ticked, edits and list empty.
    void clearColumn(int column);
    void writeHunt(int line, int column);
    void writeVoice(int line, int column);
    void writeNet(int line, int column);
    int columnOfMode(const QString& name) const;

    std::array<Column, kColumns> m_columns;
    Edit* m_coNumber;
    UpDown* m_upDown;
    Label* m_mode; // Label_MODE
    ComboBox* m_delay;
    Panel* m_stationAdd;
    Panel* m_rangePanel;
    // Range Update's lines; none outside a Range Update.
    int m_rangeStart = 0;
    int m_rangeEnd = -1;
};
