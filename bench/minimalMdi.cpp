// The floor of the start-up and memory benchmarks: a plain Qt program with one captioned MDI
// window in a main window of our main window's size. It writes "painted" once the main window has first been
// painted; with QVT_QUIT_AFTER_PAINT set it then quits, else it runs until ended.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <cstdio>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                if (!qEnvironmentVariableIsEmpty("QVT_QUIT_AFTER_PAINT")) QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    // A window has a caption, so the floor draws text too.
    QMdiSubWindow* child = area->addSubWindow(new QWidget);
    child->setWindowTitle(QStringLiteral("Window"));
    child->resize(400, 300);
    window.resize(950, 898);
    FirstPaint firstPaint;
    // The main window paints nothing of its own: the work area's background is its first paint.
    area->viewport()->installEventFilter(&firstPaint);
    window.show();
    return app.exec();
}
