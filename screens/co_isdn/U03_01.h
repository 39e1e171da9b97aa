#pragma once

#include "shell/screenFrame.h"

#include <QString>

#include <cstdint>
#include <set>

class ComboBox;
class Label;
class ListView;
class Panel;

// CO Line List (PGM140): every CO line with its service type. A picked line shows its DISA
// settings or its DID/TIE signalling; the tool panel sets the type and those settings for the
// picked line ("Update") or a range of lines ("Range Update"), writing at once, also on an
// old-version file. The list is the drag source of the CO Attribute screen's All Update, and its
// pop-up menu opens the CO Attribute and CO Ring Assignment screens on the picked line.
class TF03_01 : public ProgrammingScreen {
public:
    TF03_01();

    void ListViewClick();
    void ListViewMouseDown();
    void UpdateTool1Click();
    void Button2Click();
    void ComboBox_COTypeChange();
    void Button1Click();
    void Button5Click();
    void COAttribute1Click();
    void CORingAssignment1Click();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // Writes the tool panel onto one line; range picks the range's error texts.
    void writeLine(int line, bool range);
    void writeSignalType(int line, void (*set)(int, uint8_t));
    bool writeRange();
    bool typeChosen();
    // The list's first selected line is the line the panels show.
    bool showsSelectedLine() const;
    void clearDisplayPanel();
    void clearEditPanel();
    void setDisplayEnabled(bool enabled);
    void setEditPanelEnabled(bool enabled);
    // The type change as the combo's text asks it: the edit panel cleared, the type's panel shown.
    void applyType();
    // Fill the tool panel and the display panel from a line of a type text.
    void fillEditPanel(int line, const QString& text);
    void fillDisplayPanel(int line, const QString& text);
    // Opens a screen on the picked line's CO number.
    void openOnPickedLine(int code);

    ListView* m_list;
    Panel* m_tool;              // Panel_Tool
    Panel* m_edit;              // Panel1
    Panel* m_signal;            // Panel_ADID1
    Panel* m_shownDid;          // Panel_ADID2
    Label* m_number;            // Label_CO_Num
    ComboBox* m_type;           // ComboBox_COType
    ComboBox* m_signalType;     // ComboBox_Type1
    bool m_rangeUpdate = false; // the worker writes the range, not the picked line
    // The modes whose "#" box the user clicked since the edit panel was filled or cleared.
    std::set<int> m_dropsClicked;
};
