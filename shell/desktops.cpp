/*
 * Saves and restores desktops, which are named sets of open MDI windows kept in the settings file.
 * Each desktop has a section "Desktop<slot>" holding a name and, for each window k, the keys
 * form<k>_name, _left, _top, _width and _height. Saving writes one numbered group per open child
 * window. Restoring reads every group up to kDesktopWindows and reopens each named form the active
 * edition allows, through the DB File List or the screen opener. Saving never erases groups
 * numbered above its own window count, so only clearing blanks all of them.
 */
#include "shell/desktops.h"

#include "dbimage/buildProfile.h"
#include "platform/form.h"
#include "platform/iniFile.h"
#include "shell/dblistForm.h"
#include "shell/mainForm.h"
#include "shell/screenOpening.h"
#include "shell/screenTable.h"
#include "shell/settingsFile.h"

namespace {

struct FormNameRow {
    const char* formName;
    EditionSet editions;
};

// clang-format off
// Forms only a desktop opens, besides those of the screen table.
constexpr FormNameRow kDesktopOnlyForms[] = {
    {"F02_125", kAllEditions}, {"F02_12", kAllEditions}, {"F07_04", kAllEditions},
    {"F08_04",  kAllEditions},
};
// Forms of the screen table that no desktop reopens.
constexpr FormNameRow kNeverReopened[] = {
    {"F03_292", kAllEditions}, {"F04_290", kAllEditions},
    {"F06_05",  kOffice},      {"F07_237", kOffice},
    {"F14_01",  kOlderKazu},   {"F14_02",  kOlderKazu},
    {"F04_183", kOlderKazu},   {"F04_184", kOlderKazu},
};
// clang-format on

bool listed(std::span<const FormNameRow> rows, const QString& name) {
    // A row matches only when both its name and its editions fit, so a name outside its editions
    // counts as not listed.
    for (const FormNameRow& row : rows)
        if (name == QLatin1String(row.formName) && inEditions(row.editions, activeEdition()))
            return true;
    return false;
}

QString windowKey(int k, const char* field) {
    return QStringLiteral("form%1_%2").arg(k).arg(QLatin1String(field));
}

} // namespace

// Slot 3 gives "Desktop3".
QString desktopSection(int slot) { return QStringLiteral("Desktop%1").arg(slot); }

QString desktopCaption(int slot, const QString& name) {
    // Slot 2 and the name "Billing" give "2. Billing".
    return QStringLiteral("%1. ").arg(slot) + name;
}

std::vector<DesktopWindow> readDesktopWindows(const IniFile& ini, const QString& section) {
    std::vector<DesktopWindow> windows;
    for (int k = 1; k <= kDesktopWindows; ++k) {
        // An empty name marks an unused group. A missing left or top defaults to 1, and a missing
        // width or height to 0, which OpenFormByName replaces with the window's own size.
        const QString name = ini.readString(section, windowKey(k, "name"), QString());
        const int left = ini.readInteger(section, windowKey(k, "left"), 1);
        const int top = ini.readInteger(section, windowKey(k, "top"), 1);
        const int width = ini.readInteger(section, windowKey(k, "width"), 0);
        const int height = ini.readInteger(section, windowKey(k, "height"), 0);
        // Unnamed groups are skipped without ending the read, so groups 1 and 3 both come back
        // when group 2 is blank.
        if (!name.isEmpty()) windows.push_back({name, QRect(left, top, width, height)});
    }
    return windows;
}

// The first key that cannot be written ends the writing: the file would take none of the rest.
bool clearDesktopWindows(IniFile& ini, const QString& section) {
    for (int k = 1; k <= kDesktopWindows; ++k) {
        // A blank name alone is enough for readDesktopWindows to skip the group. The zeros also
        // reset its geometry.
        if (!ini.writeString(section, windowKey(k, "name"), QString())) return false;
        for (const char* field : {"left", "top", "width", "height"})
            if (!ini.writeInteger(section, windowKey(k, field), 0)) return false;
    }
    return true;
}

bool writeDesktopWindows(IniFile& ini, const QString& section, const QList<Form*>& windows) {
    int k = 0;
    // k counts from 1 in the order the client area returns its forms, so that order fixes the
    // group numbers.
    for (const Form* window : windows) {
        ++k;
        if (!ini.writeString(section, windowKey(k, "name"), window->name())) return false;
        for (const auto& [field, value] : {std::pair{"left", window->left()},
                                           {"top", window->top()},
                                           {"width", window->width()},
                                           {"height", window->height()}})
            if (!ini.writeInteger(section, windowKey(k, field), value)) return false;
    }
    return true;
}

bool SaveDesktop(TmainForm& form, const QString& name, int slot) {
    IniFile ini = settingsFile();
    // The short-circuit writes the name first; if that write fails, no window key is written.
    return ini.writeString(desktopSection(slot), QStringLiteral("name"), name) &&
           writeDesktopWindows(ini, desktopSection(slot), form.clientArea()->forms());
}

bool IsDesktopFormName(const QString& name) {
    // The DB File List and the desktop-only forms are accepted before the exclusions are checked.
    if (name == kDbListFormName || listed(kDesktopOnlyForms, name)) return true;
    if (listed(kNeverReopened, name)) return false;
    // Otherwise, a screen-table row with that form name in the active edition accepts the name.
    // Rows without a form name are passed over.
    for (const ScreenRow& row : screenTable())
        if (row.formName && name == QLatin1String(row.formName) &&
            inEditions(row.editions, activeEdition()))
            return true;
    return false;
}

Form* OpenFormByName(TmainForm& /*form*/, const QString& name, int left, int top, int width,
                     int height, bool withGeometry) {
    // A refused name opens nothing and returns null, so a stale or hand-edited entry is skipped.
    if (!IsDesktopFormName(name)) return nullptr;
    // One window per form: a name the section holds twice brings the open window back.
    Form* window = name == kDbListFormName ? OpenDbFileList() : OpenScreenDirect(name);
    if (!window) return nullptr;
    // A window its close only minimized comes back as a window, at the desktop's place.
    if (QMdiSubWindow* frame = window->subWindow(); frame && frame->isMinimized())
        frame->showNormal();
    // A size of 0 or less (a hand-written one) keeps the window's own.
    if (withGeometry)
        window->setBounds(left, top, width > 0 ? width : window->width(),
                          height > 0 ? height : window->height());
    // The window is shown after any new bounds are applied.
    window->showForm();
    return window;
}

void RestoreDesktopWindows(TmainForm& form, const QString& section) {
    // The result of each open is not checked: a name that fails to open is skipped and the
    // remaining windows still open.
    for (const DesktopWindow& w : readDesktopWindows(settingsFile(), section))
        OpenFormByName(form, w.name, w.bounds.left(), w.bounds.top(), w.bounds.width(),
                       w.bounds.height(), true);
}
