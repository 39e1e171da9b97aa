/*
 * Fits the emergency code table into the shared pattern list screen as its only list, number 0, of
 * kEmergencyCodes patterns.
 */
#include "screens/groups_routing/U07_07.h"

#include "dbimage/systemTables.h"

TF07_07::TF07_07()
    : PatternListScreen({.formName = QStringLiteral("F07_07"),
                         .caption = QStringLiteral("Emergency Code Table"),
                         .pgmText = QStringLiteral("(PGM226)"),
                         .fixedSize = QSize(256, 297),
                         .refreshName = QStringLiteral("ToolButton1"),
                         .updateName = QStringLiteral("ToolButton4"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("Emergency Code Table (PGM226)"));
    addPatternGrid("Idx");
    // With no list buttons, nothing else chooses a list, so list 0 is chosen here.
    setShownList(0);
}

// The list number is ignored by every override, since only one list exists.
int TF07_07::listSize(int) const { return kEmergencyCodes; }

std::string TF07_07::storedPattern(int, int i) const { return get_tbl_emergency_code(i); }

bool TF07_07::storePattern(int, int i, const std::string& bytes) {
    return set_tbl_emergency_code(i, bytes);
}

const char* TF07_07::lengthError() const { return "Digit range error"; }
