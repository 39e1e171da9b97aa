#pragma once

#include "shell/screenFrame.h"

#include <QString>

#include <optional>

class Edit;
class Label;
class StringGrid;

// Incoming CLI Destination Table (PGM237): the sorted list of up to 100 caller numbers, each
// sent to an entry of the DID conversion table. The panel under the list changes the image at
// once, entry by entry; the tool bar's Update writes the panel when it was edited.
class TF07_237 : public ProgrammingScreen {
public:
    TF07_237();

    void FormCreate();
    void ToolButton1Click() { RefreshBtnClick(); }
    void StringGrid1SelectCell(int col, int row, bool& canSelect);
    void Button1Click(); // Update
    void Button2Click(); // Delete

    static constexpr int kEntries = 100;

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // The entry the panel names; none before a row was selected.
    std::optional<int> panelEntry() const;
    // The panel's CLI and index for entry n pass the checks its Update makes; false after
    // refusing the first that does not.
    bool panelPasses(int entry);
    // The index the panel's edit stores for entry n: -1 for none; nothing when refused.
    std::optional<int> panelIndex(int entry) const;
    static QString entryError(int entry, const char* what);
    // Logs the error of entry n, naming the panel's field at fault.
    void refuseEntry(QWidget* field, int entry, const char* what);
    void fillList();
    // Highlights entry n (from 1) in the list and shows it in the panel.
    void showEntry(int entry);
    void fillPanel(int entry);
    std::optional<int> writeEntry(int entry);
    // Takes entry n out of the list; false after logging when the list refused it.
    bool deleteEntry(int entry);

    StringGrid* m_grid;
    Label* m_entry;
    Edit* m_cli;
    Edit* m_index;
};
