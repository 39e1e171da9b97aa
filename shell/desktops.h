#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <vector>

class Form;
class IniFile;
class TmainForm;

// Desktops: saved arrangements of up to five open windows in the settings file, ten named ones
// in sections "Desktop1" .. "Desktop10" and the default one, written at exit, in
// "defaultDesktop". Window k of a section is kept in the keys "form" + k + "_name", "_left",
// "_top", "_width" and "_height".
constexpr int kDesktopSlots = 10;
constexpr int kDesktopWindows = 5;
inline const QString kDefaultDesktopSection = QStringLiteral("defaultDesktop");

QString desktopSection(int slot);
// The caption of slot k of the desktop menu: k, ". " and the desktop's name.
QString desktopCaption(int slot, const QString& name);

// One window of a desktop section.
struct DesktopWindow {
    QString name;
    QRect bounds;
};
// Windows 1..5 of a section that carry a name, in their order; a missing place reads 1, a
// missing size 0.
std::vector<DesktopWindow> readDesktopWindows(const IniFile& ini, const QString& section);
// The writes below return false when a key could not be written.
// Names empty and numbers 0 for windows 1..5 of the section.
bool clearDesktopWindows(IniFile& ini, const QString& section);
// Writes the windows as windows 1.. of the section; the keys of later windows stay as they are.
bool writeDesktopWindows(IniFile& ini, const QString& section, const QList<Form*>& windows);

// Writes the name and the main window's open windows (the active one first) into a slot.
bool SaveDesktop(TmainForm& form, const QString& name, int slot);

// Whether a desktop may reopen a form of this name in the active edition.
bool IsDesktopFormName(const QString& name);

// Opens the window of a form name, or brings forward the open one, without gate, caption or
// Refresh, and shows it; with geometry at the given place and size, where a width or height of 0
// or less keeps the window's own (the work area scrolls to a place beyond it). A name no desktop
// knows, or whose form is not built, opens nothing (nullptr).
Form* OpenFormByName(TmainForm& form, const QString& name, int left, int top, int width, int height,
                     bool withGeometry);

// Reopens the windows a section names, at their places.
void RestoreDesktopWindows(TmainForm& form, const QString& section);
