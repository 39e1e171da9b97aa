#pragma once

#include "shell/screenTable.h"

#include <QString>

#include <array>

class PopupMenu;
class TmainForm;

// How a screen-menu handler of the main window opens its screen.
enum class MenuKind {
    ByCode,              // OpenScreenByCode with the menu tree's caption of the code
    LoadedByCode,        // the same after a test of its own for a loaded file
    HotelByCode,         // the same after a test of its own for the hotel edition
    Direct,              // the form's window without gate, caption or Refresh
    DirectEnglishNotice, // the same, its not-loaded message always in English
    DirectWithCaption,   // the same, then the caption the menu tree gives code
    MessageByCode,       // the not-used message, then as ByCode
};

// The menus of the screen groups: the tool-bar button's drop-down and the View submenu.
enum class MenuGroup {
    None, // tool buttons only
    Station,
    CO,
    Board,
    System,
    StationGroup,
    ISDN,
    Table,
    NET,
    VoIP,
    Gain,
    Hotel,
};

// One handler of the main window's screen menus and the items and buttons bound to it.
struct ScreenMenuRow {
    const char* handler; // TmainForm's handler of the items
    MenuGroup group;
    std::array<const char*, 3> items; // component names; a tool button of that name or a new item
    const char* caption;              // the first item's caption
    MenuKind kind;
    int code;             // the screen code, or the code of the caption of DirectWithCaption
    const char* form;     // the form of the direct kinds
    EditionSet inert = 0; // editions where the handler does nothing but its own hotel test
};

// Creates the screen menus' items in the main window's group drop-downs and View submenus and binds
// them and the screen tool buttons to their handlers.
void buildScreenMenus(TmainForm* form, PopupMenu* viewMenu);

// What a handler does when one of its items is chosen.
void runScreenMenu(const ScreenMenuRow& row);
