#pragma once

#include <QString>

class Form;

// The caption a menu text gives a screen: cut before its first "(", a space before it kept
// ("Station COS Assignment (PGM116)" gives "Station COS Assignment "); whole without "(".
QString CutCaption(const QString& caption);

// Opens the screen of a code, or brings its open window to the front, with the gates: a loaded
// DB file, the hotel edition for the hotel screens, the DB version for some screens. Sets the
// window's caption to the cut caption (an empty one leaves the window's own) and runs the
// screen's Refresh where its row says so.
// Refusals are message boxes; a code without a screen in this edition, or whose form is not
// built, opens nothing.
void OpenScreenByCode(int code, const QString& caption);

// The text of the first menu-tree node, in tree order, carrying the code; empty when none does.
QString ScreenCaptionByCode(int code);

// OpenScreenByCode with the caption the menu tree gives the code.
void OpenScreenByMenuCode(int code);

// Whether an MDI child of the main window has exactly this name.
bool IsChildOpen(const QString& name);

// Creates the window of a form when none is open and shows it, without gates, caption or
// Refresh. Returns the window; nullptr when the form's class is not built.
Form* OpenScreenDirect(const QString& formName);
