// The VOZU program as built, which once started loads the DB file named by its first argument,
// opens ten common screens through the menu codes and, when all is painted, writes "ready" and
// runs on until ended: the child of the peak memory benchmark.
#include "builds/screenList.h"
#include "shell/mainForm.h"
#include "shell/programEntry.h"
#include "shell/screenOpening.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QTimer>

#include <cstdio>
#include <iterator>

namespace {

// Configuration, numbering plan, station ID, attributes, flex buttons, COS, CO line list, CO
// attributes, system attributes, station groups.
constexpr int kScreenCodes[] = {1102, 102, 201, 202, 203, 204, 301, 302, 401, 501};

void openScreensOnceStarted() {
    QTimer::singleShot(0, [] {
        const QStringList args = QCoreApplication::arguments();
        if (args.size() < 2 || !mainForm || !mainForm->LoadDbFile(args[1])) {
            QCoreApplication::exit(1);
            return;
        }
        for (int code : kScreenCodes)
            OpenScreenByMenuCode(code);
        // A screen that did not open would flatter the figure.
        if (mainForm->findChildren<QMdiSubWindow*>().size() < qsizetype(std::size(kScreenCodes))) {
            QCoreApplication::exit(2);
            return;
        }
        // Posted after the paints the new windows asked for.
        QTimer::singleShot(0, [] {
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
        });
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(openScreensOnceStarted)

int main(int argc, char** argv) {
    registerScreens();
    return runEdition(argc, argv, Edition::VOZU);
}
