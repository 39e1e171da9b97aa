#include "launcher/launcherEntry.h"

#include <QApplication>
#include <QMainWindow>

int runLauncher(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("Launcher"));
    mainWindow.show();
    return QApplication::exec();
}
