// Every screen of every edition on the edition's sample DB file, as a new user first meets it:
// opened as the menu tree opens it (with a real record named where the screen asks for one),
// Refresh, then Update with nothing touched must end "Update OK" and change no byte.
#include "tests/sweep/sweepHarness.h"
#include "tests/sweep/writeSet.h"

#include "builds/screenList.h"
#include "platform/menus.h"
#include "shell/screenFrame.h"
#include "shell/screenRegistry.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/shell/shellFixture.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens one screen on the sample file loaded afresh, Refresh, Update; fails with what went wrong.
void expectUntouchedUpdateKeepsBytes(TestShell& shell, const SweepCase& c) {
    loadFileImage(sampleDbBytes(c.edition));
    registerScreens();
    const Bytes before = imageBytes();
    const int firstLine = int(shell.logLines().size());
    const size_t firstBox = shell.dialogs.transcript().size();

    QPointer<ProgrammingScreen> screen = openScreenByMenu(shell, c.code);
    std::string problems;
    bool canUpdate = false;
    if (!screen) {
        problems += "\nthe screen did not open";
    } else {
        nameRecord(*screen);
        screen->RefreshBtnClick();
        chooseRows(*screen);
        canUpdate = screen->updateButton()->isEnabled() && screen->updateButton()->isVisible();
    }
    const int updateLine = int(shell.logLines().size());
    if (canUpdate) screen->updateButton()->click();

    // The screens whose rows report their own results log no result line.
    if (canUpdate && declarationOf(c.code)->logsResult &&
        updateResult(shell, updateLine) != UpdateResult::Ok)
        problems += "\nUpdate did not end \"Update OK\"";
    if (const QStringList refusals = logLinesFrom(shell, firstLine, true); !refusals.isEmpty())
        problems += "\nthe log's refusals:" + listed(refusals);
    QStringList fields;
    if (screen)
        for (const FieldRefusal& r : screen->refusals())
            if (!fields.contains(r.control)) fields += r.control;
    if (!fields.isEmpty()) problems += "\nrefused controls: " + fields.join(", ").toStdString();
    problems += exceptionBoxes(shell, firstBox);
    QStringList boxes;
    const auto& shown = shell.dialogs.transcript();
    for (size_t i = firstBox; i < shown.size(); ++i)
        if (shown[i].kind != ScriptedDialogs::Exception) boxes += shown[i].text;
    if (const std::string changed = strayBytes(before, imageBytes(), WriteSet(before.size()));
        !changed.empty())
        problems += "\nbytes changed (section, record, offset: old -> new):" + changed;
    if (!problems.empty())
        ADD_FAILURE() << editionName(c.edition) << " screen " << c.code
                      << (canUpdate ? "" : " (Update not enabled)") << problems
                      << "\nthe log:" << listed(logLinesFrom(shell, firstLine, false))
                      << "\nthe boxes:" << listed(boxes);
    closeScreen(screen);
}

class SampleUntouched : public ::testing::TestWithParam<Edition> {};

// One shell per edition keeps the run cheap; each screen gets the sample afresh.
TEST_P(SampleUntouched, EveryScreenUpdatesOkAndChangesNoByte) {
    const Edition edition = GetParam();
    const std::vector<SweepCase> cases = sweepCases(edition);
    sampleDbBytes(edition); // made before the shell: making it resets the session
    TestShell shell(edition);
    answerYes(shell.dialogs);
    for (const SweepCase& c : cases)
        expectUntouchedUpdateKeepsBytes(shell, c);
}

INSTANTIATE_TEST_SUITE_P(Sample, SampleUntouched, ::testing::ValuesIn(sweepEditions()),
                         [](const ::testing::TestParamInfo<Edition>& info) {
                             return std::string(editionName(info.param));
                         });

} // namespace
