/*
 * Opens the main window's screens. OpenScreenByCode checks, in this order, that a DB file is
 * loaded, that no gate rule refuses the code, that the code has a row in the active edition, and
 * that the row's form has a registered class. It then shows that class's window, sets the caption
 * and runs Refresh where the row asks for it. OpenScreenDirect shows a window without any of those
 * steps. Both go through windowOf, where the class's instance pointer lets a later opening bring
 * back the same window.
 */
#include "shell/screenOpening.h"

#include "dbimage/dbFile.h"
#include "platform/dialogs.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "shell/screenRegistry.h"
#include "shell/screenTable.h"

namespace {

// The gate rule that refuses the code in the active edition; nullptr when all pass.
const GateRule* refusingGate(int code) {
    // The first rule whose range and editions hold the code and whose test fails refuses it. For
    // example, code 4183 in a hotel build with DbVersion 34 meets the rule for 4183..4184 with
    // version 35 and gets its message.
    for (const GateRule& rule : gateRules()) {
        if (code < rule.first || code > rule.last || !inEditions(rule.editions, activeEdition()))
            continue;
        const bool passes =
            rule.minVersion == 0 ? IsHotelEdition() : dbSession().DbVersion >= rule.minVersion;
        if (!passes) return &rule;
    }
    return nullptr;
}

// The window of a screen class: the open one, else a new one.
Form* windowOf(const QString& formName, ScreenClass& screen) {
    // An open window is reused. The remembered instance is used while it is alive, because a
    // QPointer reads null once its window is gone; otherwise the child is found by its name.
    if (IsChildOpen(formName)) {
        if (screen.instance) return screen.instance;
        return mainForm->clientArea()->findForm(formName);
    }
    // The new window replaces any earlier instance of the class.
    screen.instance = screen.create(mainForm->clientArea());
    return screen.instance;
}

} // namespace

QString CutCaption(const QString& caption) {
    const qsizetype bracket = caption.indexOf(QLatin1Char('('));
    return bracket < 0 ? caption : caption.left(bracket);
}

void OpenScreenByCode(int code, const QString& caption) {
    if (!mainForm) return;
    const QString cut = CutCaption(caption);
    if (!DbLoaded()) {
        dialogs().messageBox(mainForm->catalogue(kNotLoadedSlot));
        return;
    }
    if (const GateRule* gate = refusingGate(code)) {
        dialogs().messageBox(QString::fromLatin1(gate->message));
        return;
    }
    const ScreenRow* row = screenRowOf(code);
    if (!row) return;
    if (!row->formName) {
        dialogs().messageBox(kNotUsedMessage);
        return;
    }
    const QString formName = QString::fromLatin1(row->formName);
    ScreenClass* screen = screenClassOf(formName);
    if (!screen) return;
    Form* window = windowOf(formName, *screen);
    window->showForm();
    // A screen the menu tree does not list keeps its own caption.
    if (!cut.isEmpty()) window->setCaption(cut);
    // Refresh needs both the row's flag and a registered handler, so rows marked N open unfilled.
    if (row->refresh && screen->refresh) screen->refresh(window);
}

QString ScreenCaptionByCode(int code) {
    if (!mainForm) return {};
    for (const TreeNode* node : mainForm->TreeView1->nodes())
        if (node->code() == code) return node->text();
    return {};
}

void OpenScreenByMenuCode(int code) { OpenScreenByCode(code, ScreenCaptionByCode(code)); }

bool IsChildOpen(const QString& name) {
    return mainForm && mainForm->clientArea()->findForm(name) != nullptr;
}

Form* OpenScreenDirect(const QString& formName) {
    ScreenClass* screen = mainForm ? screenClassOf(formName) : nullptr;
    if (!screen) return nullptr;
    Form* window = windowOf(formName, *screen);
    window->showForm();
    return window;
}
