#pragma once

#include "shell/screenFrame.h"

class ComboBox;
class Edit;
class Label;
class ListView;

// Station ID (PGM110): every port with its station number, device type and, for a DSS/DLS
// console, the keyset it hangs on. Update changes the type of the chosen row; a console joins its
// keyset's chain and gets the default layout of its 48 buttons. The list is the drag source of
// the station numbers other screens take.
class TF02_01 : public ProgrammingScreen {
public:
    TF02_01();

    void ListViewClick();
    void ListViewKeyUp(int& key);
    void StationAttribute1Click();
    void STA_02_03Click();

    void AddStationRow(const QString& number, const QString& type, const QString& associated);
    void FillStationTypeItems();

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    bool writeStationType();
    bool writeIpPhone();
    // Opens a screen on the chosen row's station number.
    void openOnSelectedStation(int code);

    ListView* m_list;
    Label* m_number;    // Info1
    ComboBox* m_type;   // Info2
    Edit* m_associated; // Info3
};
