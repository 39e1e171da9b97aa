#include "launcher/launcherEntry.h"

#include "launcher/aboutBox.h"
#include "launcher/dblistForm.h"
#include "launcher/launcher.h"
#include "launcher/mainForm.h"
#include "launcher/optionForm.h"
#include "platform/dialogs.h"
#include "platform/dispatch.h"
#include "platform/singleInstance.h"
#include "platform/system.h"

#include <memory>

int LauncherMain(int argc, char** argv) {
    // Declared first, so the mark is released as the very last step.
    SingleInstanceGuard guard(QStringLiteral("Tovaspire Launcher"));
    if (!guard.acquired()) return 0;

    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("Tovaspire Launcher"));
    Application::setQuitOnLastWindowClosed(false);
    Launcher launcher(programPath());
    std::unique_ptr<TmainForm> mainForm;
    std::unique_ptr<TdblistForm> dblistForm;
    std::unique_ptr<ToptionForm> optionForm;
    std::unique_ptr<TAboutBox> aboutBox;
    try {
        mainForm.reset(createForm<TmainForm>(nullptr, launcher));
        dblistForm.reset(createForm<TdblistForm>(nullptr, launcher));
        optionForm.reset(createForm<ToptionForm>(nullptr));
        aboutBox.reset(createForm<TAboutBox>(nullptr));
        mainForm->setWindows(dblistForm.get(), optionForm.get(), aboutBox.get());
        // Leaves the loop at once: a quit request would first ask every window to close, and the
        // file manager and option window only hide, which cancels it.
        mainForm->onClosed([] { QCoreApplication::exit(0); });
        mainForm->showForm();
    } catch (const std::exception& e) {
        dialogs().exceptionBox(QString::fromLocal8Bit(e.what()));
        return 0;
    }
    Application::exec();
    return 0;
}
