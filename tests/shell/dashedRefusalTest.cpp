// A screen whose log lines carry no PGM text logs a refused field as its caption, " -" and the
// error, and a refusal that names PGM numbers of its own keeps the frame's form.
#include "shell/screenFrame.h"

#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/richLog.h"
#include "shell/mainForm.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/qtPrint.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

// A minimal screen with no PGM text and dashed refusals, whose two special fields are both
// refused, showing how the frame formats refusals in the log.
class DashedSampleScreen : public ProgrammingScreen {
public:
    DashedSampleScreen()
        : ProgrammingScreen({.formName = QStringLiteral("F99_03"),
                             .caption = QStringLiteral("Dashed Sample"),
                             .pgmText = {},
                             .style = WorkerStyle::GoOnAfterRefusal,
                             .fixedSize = {},
                             .dashedRefusals = true}) {
        add<Edit>(body(), "Edit_A");
        add<Edit>(body(), "Edit_B");
        // The special numbers 1 and 2 send both edits to writeSpecial, which tells them apart by
        // row.special.
        static constexpr FieldBinding kFields[] = {
            specialField("Edit_A", 1, "A range error"),
            specialField("Edit_B", 2, "B range error"),
        };
        setBindings(kFields);
    }

protected:
    bool writeSpecial(const FieldBinding& row) override {
        // Only field 2 passes its own "(PGM998)" text, which replaces the dash in its log line.
        refuse(component<Edit>(row.control), row.error, row.special == 2 ? "(PGM998)" : "");
        return false;
    }
};

} // namespace

// GoOnAfterRefusal lets Update go on to Edit_B after Edit_A is refused, so both errors are logged
// before "Update Fail". The memo is cleared after Refresh, so only Update's lines are compared.
TEST(ScreenFrame, DashedRefusalsLeaveThePgmTextOut) {
    TestShell shell(Edition::VOZU);
    installBlankImage();
    QPointer<DashedSampleScreen> screen = createForm<DashedSampleScreen>(shell.main->clientArea());
    screen->RefreshBtnClick();
    shell.main->InfoMemo->clearLines();
    screen->UpdateBtnClick();
    EXPECT_EQ(shell.logLines(), QStringList({" ", "[Message] Dashed Sample -A range error", " ",
                                             "[Message] Dashed Sample (PGM998) B range error", " ",
                                             "[Message] Dashed Sample  Update Fail"}));
}
