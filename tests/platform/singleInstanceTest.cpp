// The single-instance mark: one holder at a time, released by the holder's end however it ends.
#include "platform/singleInstance.h"

#include <QProcess>
#include <QUuid>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A fresh UUID per call keeps each test's name apart from every other guard name.
QString uniqueName() {
    return QStringLiteral("qvt test ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

TEST(SingleInstanceGuard, OneHolderAtATime) {
    const QString name = uniqueName();
    auto first = std::make_unique<SingleInstanceGuard>(name);
    EXPECT_TRUE(first->acquired());
    // A second guard on a held name fails, a different name is independent, and destroying the
    // holder frees the name.
    EXPECT_FALSE(SingleInstanceGuard(name).acquired());
    EXPECT_TRUE(SingleInstanceGuard(uniqueName()).acquired());
    first.reset();
    EXPECT_TRUE(SingleInstanceGuard(name).acquired());
}

TEST(SingleInstanceGuard, AHolderThatIsKilledLeavesNothingStuck) {
    const QString name = uniqueName();
    QProcess holder;
    // The fake program takes the guard for the name and prints "held". Killing it without a clean
    // exit must still free the name.
    holder.start(QStringLiteral(QVT_FAKE_EDITION), {QStringLiteral("--hold"), name});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readAll().trimmed(), "held");
    EXPECT_FALSE(SingleInstanceGuard(name).acquired());
    holder.kill();
    holder.waitForFinished();
    EXPECT_TRUE(SingleInstanceGuard(name).acquired());
}

} // namespace
