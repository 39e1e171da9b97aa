// Every screen of every edition: a value changed and put back before Update is no change. On the
// edition's sample DB file, a seeded random image and a mixed one in turn, the window's untouched
// Update is noted (its result and the bytes it leaves); then, on the image loaded afresh and the
// same record shown, one to three controls are given other values (another item of the same
// list, the toggled box, another text) and a few lists are stepped with the arrow keys past the
// items below or above theirs, and everything is put back as it showed before Update. The screen
// must show again what it showed, and Update must log what the untouched one logged and leave the
// same bytes: a kind stepped past kinds without a value and back keeps the value beside it, and a
// row the user left as it was is neither refused nor written anew.
//
// Environment: QVT_SWEEP_SEED (base seed), QVT_SWEEP_STEP_ROUNDS (rounds per screen),
// QVT_SWEEP_ROUND (that round only), QVT_SWEEP_SCREEN (that screen code only),
// QVT_SWEEP_STEP_EVERY (every n-th screen only), QVT_SWEEP_VERBOSE (what each round did). By
// default 3 rounds on every screen, one of each image.
#include "tests/sweep/putBack.h"
#include "tests/sweep/sweepHarness.h"
#include "tests/sweep/userChanges.h"

#include "platform/menus.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/shell/shellFixture.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class StepBack : public ::testing::TestWithParam<EditPart> {
protected:
    void runScreen(TestShell& shell, const SweepCase& c, uint32_t base);
    void runRound(TestShell& shell, const SweepCase& c, int round, uint32_t base,
                  const TextPool& pool);
};

void StepBack::runRound(TestShell& shell, const SweepCase& c, int round, uint32_t base,
                        const TextPool& pool) {
    const uint32_t seed = roundSeed(base, round, c);
    Rng rng(seed);
    RoundName name{c, round, round % 3 == 0, seed, base};
    const Bytes image = turnImage(c, round, seed, base, name);
    const RecordChoice record{1 + below(rng, std::min(NO_OF_STNS(), 12)), 1 + below(rng, 4),
                              below(rng, 3)};
    const bool verbose = std::getenv("QVT_SWEEP_VERBOSE") != nullptr;
    auto update = [&](ProgrammingScreen* screen) {
        const int line = int(shell.logLines().size());
        screen->updateButton()->click();
        return updateResult(shell, line);
    };

    // The untouched Update.
    QPointer<ProgrammingScreen> screen = openOn(shell, c, image, record);
    if (!screen) {
        ADD_FAILURE() << describe(name) << ": the screen did not open";
        return;
    }
    if (!screen->updateButton()->isEnabled() || !screen->updateButton()->isVisible()) {
        closeScreen(screen);
        return;
    }
    const UpdateResult untouched = update(screen);
    const Bytes untouchedBytes = imageBytes();
    const QStringList untouchedLog = logLinesFrom(shell, 0, false);
    closeScreen(screen);

    // The same window on the image afresh, changed and put back.
    screen = openOn(shell, c, image, record);
    const PutBack putBack =
        changeAndPutBack(shell, screen, c, rng, pool, untouched, untouchedBytes, untouchedLog);
    if (!putBack.problems.empty())
        ADD_FAILURE() << describe(name) << putBack.problems
                      << "\nchanged and put back:" << putBack.made
                      << "\nrerun: " << rerunRound(c, base, round);
    else if (putBack.tried && verbose)
        std::printf("%s: passed, changed and put back:%s\n", describe(name).c_str(),
                    putBack.made.c_str());
}

void StepBack::runScreen(TestShell& shell, const SweepCase& c, uint32_t base) {
    const TextPool pool = harvestTexts(shell, c, base);
    for (const int round : roundsToRun(int(envNumber("QVT_SWEEP_STEP_ROUNDS", 3))))
        runRound(shell, c, round, base, pool);
}

TEST_P(StepBack, ValuesPutBackBeforeUpdateAreNoChange) {
    runPart(
        GetParam(), "QVT_SWEEP_STEP_EVERY",
        [this](TestShell& shell, const SweepCase& c, uint32_t base) { runScreen(shell, c, base); });
}

INSTANTIATE_TEST_SUITE_P(Sweep, StepBack, ::testing::ValuesIn(editParts()),
                         [](const ::testing::TestParamInfo<EditPart>& info) {
                             return editPartName(info.param);
                         });

} // namespace
