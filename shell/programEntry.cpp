#include "shell/programEntry.h"

#include "dbimage/dbFile.h"
#include "platform/dispatch.h"
#include "shell/aboutBox.h"
#include "shell/mainForm.h"
#include "shell/optionForm.h"

#include <exception>
#include <memory>

int runEdition(int argc, char** argv, Edition edition) {
    bindProfile(profileOf(edition));
    Application app(argc, argv);
    Application::setApplicationName(QString::fromUtf8(activeProfile().applicationTitle));
    // The main window's close ends the program, after its exit questions.
    Application::setQuitOnLastWindowClosed(false);
    int result = 1;
    try {
        std::unique_ptr<TmainForm> main(createForm<TmainForm>(nullptr));
        std::unique_ptr<TAboutBox> about(createForm<TAboutBox>(nullptr));
        std::unique_ptr<ToptionForm> options(createForm<ToptionForm>(nullptr));
        main->showForm();
        result = Application::exec();
    } catch (const std::exception& e) {
        reportException(QString::fromStdString(e.what()));
    }
    freeDbImage();
    return result;
}
