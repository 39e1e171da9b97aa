/*
 * Fits the canned toll table into the shared pattern list screen: two lists, allow and deny, of
 * kCannedCodes patterns each, one shown at a time.
 */
#include "screens/groups_routing/U07_06.h"

#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"

#include <QHBoxLayout>

namespace {

// AllowList is 0 and DenyList 1; any list number other than 0 reaches the deny accessors.
enum CannedTollList { AllowList, DenyList };

} // namespace

TF07_06::TF07_06()
    : PatternListScreen({.formName = QStringLiteral("F07_06"),
                         .caption = QStringLiteral("Canned Toll Table"),
                         .pgmText = QStringLiteral("(PGM225)"),
                         .fixedSize = QSize(275, 404),
                         .helpButton = true,
                         .helpHidden = true,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .updateName = QStringLiteral("ToolButton4"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    // With Refresh hidden, a list shows only when one of the two buttons is pressed.
    refreshButton()->setVisible(false);
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("Canned Toll Table (PGM225)"));
    addListButtons({"Allow", "Deny"});
    addPatternGrid("Idx");
}

// Both lists have the same size, so the list number is not read.
int TF07_06::listSize(int) const { return kCannedCodes; }

std::string TF07_06::storedPattern(int list, int i) const {
    return list == AllowList ? get_tbl_canned_allow(i) : get_tbl_canned_deny(i);
}

bool TF07_06::storePattern(int list, int i, const std::string& bytes) {
    return list == AllowList ? set_tbl_canned_allow(i, bytes) : set_tbl_canned_deny(i, bytes);
}

// This text is given for a pattern the shared screen refuses by its length.
const char* TF07_06::lengthError() const { return "Digit range error"; }
