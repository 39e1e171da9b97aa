// GoogleTest main for the GUI tests: the application runs on the offscreen platform.
#include "platform/dispatch.h"
#include "tests/support/childProgram.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (int result = 0; runChildMain(argc, argv, result)) return result;
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("QVT tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
