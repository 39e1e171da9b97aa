#include "shell/programEntry.h"

#include <QApplication>
#include <QMainWindow>

int runEdition(int argc, char** argv, Edition edition) {
    bindProfile(profileOf(edition));
    QApplication app(argc, argv);
    const QString title = QString::fromUtf8(activeProfile().applicationTitle);
    QApplication::setApplicationName(title);
    QMainWindow mainWindow;
    mainWindow.setWindowTitle(title);
    mainWindow.resize(950, 898);
    mainWindow.show();
    return QApplication::exec();
}
