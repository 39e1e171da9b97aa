#include "shell/programEntry.h"

#include "dbimage/dbFile.h"
#include "platform/closeRequest.h"
#include "platform/dispatch.h"
#include "shell/aboutBox.h"
#include "shell/mainForm.h"
#include "shell/optionForm.h"

#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

// Start-up timing: with QVT_QUIT_AFTER_PAINT set when the program starts, it writes "painted" to
// its standard output once the main window has been painted for the first time, and quits. The
// start-up benchmark reads that line; nothing else sets the variable.
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Posted, so the paint under way and the rest of the window's first paint finish.
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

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
        if (!qEnvironmentVariableIsEmpty("QVT_QUIT_AFTER_PAINT"))
            main->installEventFilter(new QuitAfterFirstPaint(main.get()));
        // The launcher's request to close (its Exit) goes the way of the user's own Exit; a plain
        // SIGTERM ends the program without a question.
        CloseRequestWatch closeRequests(
            [form = main.get()](const CloseRequest& request) { form->closeRequested(request); });
        main->showForm();
        result = Application::exec();
    } catch (const std::exception& e) {
        reportException(QString::fromStdString(e.what()));
    }
    freeDbImage();
    return result;
}
