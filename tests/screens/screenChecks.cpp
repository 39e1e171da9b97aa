/*
 * Checks that a screen writes only what a test expects. runRoundTrip loads a file image, opens the
 * screen by its menu code, lets the check pick a record, presses Refresh and then Update, and
 * passes the result to expectOnlyChanges. That function builds the wanted image from the before
 * bytes plus the expected accessor writes, compares it byte by byte with the image after, then
 * puts the after image back.
 */
#include "tests/screens/screenChecks.h"

#include "builds/screenList.h"
#include "dbimage/dbImage.h"
#include "dbimage/stationWorkTable.h"
#include "platform/stringGrid.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "shell/screenOpening.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/fixtures/session.h"
#include "tests/shell/shellFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Puts bytes of the image's size in place of the image, keeping its buffer.
void restoreImageAndWorkTable(const Bytes& bytes) {
    restoreImage(bytes);
    // Rebuilt after every restore so that the work table matches the bytes now in place.
    RebuildStationWorkTable();
}

void runRoundTrip(Edition edition, const RoundTrip& check, const Bytes& file) {
    TestShell shell(edition);
    registerScreens();
    loadFileImage(file);
    if (check.script) check.script(shell.dialogs);
    // Taken after the load and the dialog script, so only what opening, Refresh and Update write
    // is compared.
    const Bytes before = imageBytes();
    OpenScreenByMenuCode(check.code);
    const ScreenRow* row = screenRowOf(check.code);
    auto* screen = row && row->formName
                       ? dynamic_cast<ProgrammingScreen*>(
                             shell.main->clientArea()->findForm(QString::fromLatin1(row->formName)))
                       : nullptr;
    if (!screen) {
        ADD_FAILURE() << "screen " << check.code << " did not open";
        // Cleared on this early return too, so the next run starts with no screen classes
        // registered.
        clearScreenClasses();
        return;
    }
    if (check.pick) check.pick(*screen);
    screen->RefreshBtnClick();
    if (check.update)
        check.update(*screen);
    else
        screen->UpdateBtnClick();
    // With no repairs the wanted image is the before image unchanged, so any byte Update writes
    // fails the check.
    expectOnlyChanges(
        before, check.repairs ? check.repairs : [] {});
    screen->closeForm();
    clearScreenClasses();
}

} // namespace

void expectOnlyChanges(const Bytes& before, const std::function<void()>& expected) {
    const Bytes after = imageBytes();
    // On a size mismatch the test stops here and the after image stays in place.
    ASSERT_EQ(before.size(), after.size());
    restoreImageAndWorkTable(before);
    expected();
    const uint8_t* wanted = dbImage().data.get();
    if (std::memcmp(wanted, after.data(), after.size()) != 0) {
        std::string differences;
        // Lists at most 10 differing offsets, each as " 0x1a: 5 not 3;": the image holds 5 where
        // the expected writes give 3.
        for (size_t i = 0, shown = 0; i < after.size() && shown < 10; ++i)
            if (wanted[i] != after[i]) {
                differences += " 0x" + QString::number(i, 16).toStdString() + ": " +
                               std::to_string(after[i]) + " not " + std::to_string(wanted[i]) + ";";
                ++shown;
            }
        ADD_FAILURE() << "unexpected image changes:" << differences;
    }
    // Leaves the image as the screen left it, so a test's later steps run on the real result.
    restoreImageAndWorkTable(after);
}

void expectRoundTrip(Edition edition, const RoundTrip& check, uint32_t seed) {
    SCOPED_TRACE(std::string("round trip of screen ") + std::to_string(check.code) + " in " +
                 editionName(edition));
    {
        SCOPED_TRACE("random image, seed " + std::to_string(seed));
        runRoundTrip(edition, check, randomImage(edition, seed));
    }
    {
        SCOPED_TRACE("sample DB file");
        runRoundTrip(edition, check, sampleDbBytes(edition));
    }
}

void expectRoundTripEverywhere(const RoundTrip& check, uint32_t seed) {
    for (int e = 0; e < kEditionCount; ++e) {
        const auto edition = static_cast<Edition>(e);
        // Editions whose screen table lacks the code are skipped.
        if (screenRowOf(check.code, edition)) expectRoundTrip(edition, check, seed);
    }
}

StringGrid* gridOf(const ProgrammingScreen* screen) {
    return screen->component<StringGrid>(QStringLiteral("StringGrid1"));
}
