// The record stepper of a screen's title panel: a read-only number stepped by an up-down that
// wraps round, each step showing the record it reaches.
#include "shell/screenFrame.h"

#include "platform/controls.h"
#include "platform/menus.h"
#include "shell/mainForm.h"
#include "tests/shell/shellFixture.h"

#include <gtest/gtest.h>

namespace {

// A screen of a title panel and a stepper of three bins only, with no field bindings; each Refresh
// notes the bin shown.
class SampleStepperScreen : public ProgrammingScreen {
public:
    SampleStepperScreen()
        : ProgrammingScreen({.formName = QStringLiteral("F99_03"),
                             .caption = QStringLiteral("Sample Stepper"),
                             .pgmText = QStringLiteral("(PGM999)"),
                             .fixedSize = QSize(300, 200)}) {
        auto* title = addTitlePanel(body(), "Panel5", "Sample Stepper(PGM999)");
        // Adds the Label7 caption, the read-only CP_edt_Index number and UpDown1 to the title
        // panel. With 3, the number steps within 1 to 3 and starts at 1.
        addRecordStepper(title, "Label7", "Bin No", 3);
    }
    // The bins each Refresh showed.
    QStringList shown;

protected:
    bool ReadDbImage() override {
        // Each step's Refresh comes here. Creating the screen does not, which is why shown starts
        // with the first step.
        shown << component<Edit>("CP_edt_Index")->text();
        return true;
    }
};

} // namespace

TEST(RecordStepper, StepsTheNumberRoundItsRange) {
    TestShell shell;
    auto* screen = createForm<SampleStepperScreen>(shell.main->clientArea());
    auto* number = screen->component<Edit>("CP_edt_Index");
    auto* upDown = screen->component<UpDown>("UpDown1");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->parentWidget(), screen->component<Panel>("Panel5"));
    EXPECT_EQ(screen->component<Label>("Label7")->caption(), "Bin No");
    EXPECT_TRUE(number->readOnly());
    EXPECT_EQ(number->text(), "1");
    // The trace from 1: Down wraps to 3, Up wraps to 1, then Up gives 2 and Up gives 3.
    for (const UpDown::Button button : {UpDown::Down, UpDown::Up, UpDown::Up, UpDown::Up})
        upDown->step(button);
    EXPECT_EQ(screen->shown, QStringList({"3", "1", "2", "3"}));
    // Every step's Refresh succeeded, so Update ends enabled.
    EXPECT_TRUE(screen->updateButton()->enabled());
}
