/*
 * Builds the sweep cases from the shell's screen table, names them for test output, and opens a
 * case's screen through the menu path. sweepCases registers screen classes only to see which forms
 * have one, and clears them before returning.
 */
#include "tests/sweep/sweepCases.h"

#include "builds/screenList.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "shell/screenOpening.h"
#include "shell/screenRegistry.h"
#include "shell/screenTable.h"
#include "tests/fixtures/session.h"
#include "tests/shell/shellFixture.h"

void PrintTo(const SweepCase& c, std::ostream* out) {
    *out << editionName(c.edition) << " screen " << c.code;
}

std::string caseName(const SweepCase& c) {
    return std::string(editionName(c.edition)) + "_" + std::to_string(c.code);
}

std::vector<SweepCase> sweepCases() {
    registerScreens();
    std::vector<SweepCase> cases;
    for (int e = 0; e < kEditionCount; ++e)
        for (const ScreenRow& row : screenTable()) {
            const auto edition = static_cast<Edition>(e);
            if (!row.formName || !inEditions(row.editions, edition)) continue;
            // When a code has several rows, only the row screenRowOf picks for this edition yields
            // a case.
            if (screenRowOf(row.code, edition) != &row) continue; // one case per code
            if (screenClassOf(QString::fromLatin1(row.formName)))
                cases.push_back({edition, row.code});
        }
    clearScreenClasses();
    return cases;
}

ProgrammingScreen* openScreenByMenu(TestShell& shell, int code) {
    OpenScreenByMenuCode(code);
    const ScreenRow* row = screenRowOf(code);
    if (!row || !row->formName) return nullptr;
    // A found window that is not a ProgrammingScreen also gives nullptr.
    return dynamic_cast<ProgrammingScreen*>(
        shell.main->clientArea()->findForm(QString::fromLatin1(row->formName)));
}
