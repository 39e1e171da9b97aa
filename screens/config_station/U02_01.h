#pragma once

#include "dbimage/buildProfile.h"
#include "shell/screenFrame.h"
#include "shell/shownValues.h"

#include <cstdint>

// An edition's own default keys for one console type (16..23), in place of the common layout:
// given the port, it sets buttons the Station ID screen has just cleared; the screen then keeps
// default station keys off the slaves of linked pairs as for every layout.
using ConsoleKeyLayout = void (*)(int port);
// Bound once by an edition's entry before any screen opens; nullptr unbinds.
void bindConsoleKeyLayout(Edition edition, uint8_t type, ConsoleKeyLayout layout);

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
    void StationAttribute1Click();
    void STA_02_03Click();

    void AddStationRow(const QString& number, const QString& type, const QString& associated);
    void FillStationTypeItems();

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    static uint64_t keysetOf(int port);
    static QString keysetText(int port);
    void showRow(int row);
    void showKeysetBox();
    int shownPort();
    bool writeStationType();
    bool writeIpPhone();
    // Opens a screen on the chosen row's station number.
    void openOnSelectedStation(int code);

    ListView* m_list;
    Label* m_number;    // Info1
    ComboBox* m_type;   // Info2
    Edit* m_associated; // Info3
    int m_port = 0;     // the port of the row the panel shows
    // The keysets the list shows, by port.
    ShownValues m_shownKeysets;
};
