// The captions of the screens' own tool buttons.
#include "shell/screenFrame.h"

#include "platform/menus.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/qtPrint.h"

#include <gtest/gtest.h>

// The ISDN screens' Update buttons read "Update", without an accelerator.
TEST(ToolButtonCaptions, IsdnScreensShowUpdateAlike) {
    StationShell s(Edition::Office);
    for (const int code : {601, 602, 603, 604, 605}) {
        SCOPED_TRACE(code);
        auto* screen = s.openScreen<ProgrammingScreen>(code);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->updateButton()->caption(), "Update");
    }
}
