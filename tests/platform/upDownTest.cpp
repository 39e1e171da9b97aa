// The up-down's Changing event: it fires before each step, while the edit still shows the
// position the step leaves, and Click fires after it.
#include "platform/controls.h"
#include "tests/support/userActions.h"

#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

TEST(UpDownEvents, ChangingSeesTheOldPositionAndClickTheNew) {
    QWidget parent;
    auto* number = new Edit(&parent, QStringLiteral("Edit_Index"), QStringLiteral("96"));
    auto* upDown = new UpDown(&parent, QStringLiteral("UpDown1"));
    upDown->setAssociate(number);
    upDown->setLimits(1, 96);
    upDown->setWrap(true);
    QStringList seen;
    upDown->onChanging([&](UpDown::Button) { seen << "changing " + number->text(); });
    upDown->onClick([&](UpDown::Button) { seen << "click " + number->text(); });
    parent.show();
    clickOn(upDown->findChild<QWidget*>("up"));
    upDown->step(UpDown::Down);
    EXPECT_EQ(seen, QStringList({"changing 96", "click 1", "changing 1", "click 96"}));
}
