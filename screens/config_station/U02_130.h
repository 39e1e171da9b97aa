#pragma once

#include "shell/screenFrame.h"

class ComboBox;
class ListView;

// Display station with COS (PGM130): the station numbers whose day or night class of service is
// a chosen level. It only reads: Update does nothing, and an old-version file is shown alike.
class TF02_130 : public ProgrammingScreen {
public:
    TF02_130();

    void UpdateButtonClick() {}

protected:
    void fillFixed() override;
    bool ReadDbImage() override;

private:
    ComboBox* m_type;  // ComboBox_Cos_Type
    ComboBox* m_level; // ComboBox_Cos_Level
    ListView* m_list;
};
