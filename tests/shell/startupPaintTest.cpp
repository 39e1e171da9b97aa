// The start-up timing switch of the real program: with QVT_QUIT_AFTER_PAINT set it reports its
// main window's first paint and quits on its own.
#include "tests/fixtures/session.h"
#include "tests/shell/shellFixture.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>

TEST(StartupPaint, ProgramReportsFirstPaintAndQuits) {
    TempDir dir;
    for (const char* menu : {"MenuList.txt", "MenuListCor.txt"})
        std::filesystem::copy_file(menuFileSource(menu), dir / menu);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QVT_QUIT_AFTER_PAINT"), QStringLiteral("1"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QString::fromStdString(dir.path().string()));
    program.start(QStringLiteral(QVT_VOZU_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardOutput(), QByteArray("painted\n"));
}
