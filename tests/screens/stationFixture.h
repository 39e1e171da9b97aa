#pragma once

#include "dbimage/buildProfile.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/images.h"
#include "tests/screens/screenChecks.h"
#include "tests/shell/shellFixture.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

class ComboBox;
class ListView;
class ProgrammingScreen;
class StringGrid;
class TF02_01;
class TF02_02;

// The program's windows of an edition with its screens built in, over a blank image put in place
// in code whose port p carries the station number 100 + p.
class StationShell {
public:
    explicit StationShell(Edition edition = Edition::VOZU);
    ~StationShell();
    StationShell(const StationShell&) = delete;
    StationShell& operator=(const StationShell&) = delete;

    // Opens a screen as the menu tree does, with the caption of its node.
    TF02_01* openStationId();
    TF02_02* openStationAttribute();
    // Opens the screen of a code as the menu tree does; null when it is not a T.
    template <class T> T* openScreen(int code) { return dynamic_cast<T*>(openByCode(code)); }
    // The last n lines of the log.
    QStringList lastLog(int n) const;

    TestShell shell;

private:
    ProgrammingScreen* openByCode(int code);
};

// The log lines of messages in order: each text after the prefix ("[Message] <caption>  (PGM..) "),
// with the blank line that comes before every message but the first.
QStringList messageLines(const QString& prefix, std::initializer_list<const char*> texts);

// Clears the log, clicks the screen's Update and returns the log's messages without the blank
// lines between them.
QStringList updateMessages(StationShell& s, ProgrammingScreen* screen);

// Edit and undo, as a new user tries a screen: edit, Update, undo, Update. Each Update logs only
// "Update OK"; the edit changes the image and the undo puts back every byte of it.
void expectEditAndUndo(StationShell& s, ProgrammingScreen* screen,
                       const std::function<void()>& edit, const std::function<void()>& undo);

// Gives stations the lists' values a switch holds before they are programmed, which Station
// Attribute takes untouched: ICM group 1, with the group's access map as Update sets it, and the
// "Speaker" ring.
void programStations(std::initializer_list<int> ports);

// The station number of a port in the fixture, and a number's code.
inline QString numberOf(int port) { return QString::number(100 + port); }
uint16_t numberCode(const QString& text);
// Gives ports other station numbers, as the Numbering Plan does in another window.
void renumberStations(std::initializer_list<std::pair<int, QString>> numbers);

// The number of the first port that its own number names; empty when none does.
QString firstNamedStation();

// Chooses an item of a drop-down list with the Home and Down keys, as a user does in a list
// longer than its drop-down.
void pickComboItem(ComboBox* combo, int index);

// Opens the screen of a node of the main window's menu tree with a double-click, as the user does.
void openFromTree(int code);

// Deletes a line of a screen's list view as the user does: selects it and picks "Delete" of its
// pop-up menu Delete1.
void deleteListLine(ProgrammingScreen* screen, ListView* list, int row);

// Clicks the row of a list view as the user does.
void clickRow(ListView* list, int row);
// Double-clicks a grid cell as the user does: its first click selects the cell.
void doubleClickCell(StringGrid* grid, int col, int row);

// A user tries another value and puts the stored one back: the two Updates after edit log
// "Update OK", or error and "Update Fail" when the value is refused (refused again on the second);
// the two after putBack log "Update OK" and leave the image as it was before the edit but for
// repairs, what every Update of the screen repairs. Log lines begin with prefix.
struct EditAndUndo {
    QString prefix;
    const char* error = ""; // empty: the edited value is written
    std::function<void()> edit;
    std::function<void()> putBack;
    std::function<void()> repairs = [] {};
};
void expectEditAndUndo(StationShell& s, ProgrammingScreen* screen, const EditAndUndo& check);
