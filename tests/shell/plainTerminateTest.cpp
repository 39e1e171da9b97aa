// A running edition holding an unsaved change ends at once on a plain SIGTERM (a kill, the
// session's end, a harness without a display), with no question and nothing saved.
#include "tests/fixtures/images.h"
#include "tests/fixtures/session.h"
#include "tests/shell/shellFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

// What the scripted edition wrote down: "ready" once its change is made, then each dialog.
QStringList notes(const TempDir& dir) {
    QFile file(QString::fromStdString((dir / "dialogs").string()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    const qsizetype ready = lines.indexOf(QStringLiteral("ready"));
    return ready < 0 ? QStringList() : lines.mid(ready);
}

} // namespace

TEST(ProgramEnd, APlainSigtermEndsAnEditionWithAnUnsavedChangeAtOnce) {
    TempDir dir;
    for (const char* menu : {"MenuList.txt", "MenuListCor.txt"})
        std::filesystem::copy_file(menuFileSource(menu), dir / menu);
    std::filesystem::create_directory(dir / "db");
    const Bytes image = makeImage(Edition::VOZU);
    writeFile(dir / "db" / "SITE.USR", image);
    // Its own copy, so that its settings file lies in the test's folder.
    std::filesystem::copy_file(QVT_SCRIPTED_EDITION, dir / "edition");

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QVT_SCRIPTED_EDITION"), QString::fromStdString(dir.path().string()));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QString::fromStdString(dir.path().string()));
    program.start(QString::fromStdString((dir / "edition").string()), {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notes(dir).isEmpty(); }, 60000));

    QElapsedTimer ending;
    ending.start();
    program.terminate(); // SIGTERM
    ASSERT_TRUE(program.waitForFinished(1000)) << "still running after " << ending.elapsed();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(notes(dir), QStringList({"ready"}));
    EXPECT_EQ(readFile(dir / "db" / "SITE.USR"), image);
}
