/*
 * Fits the eight toll exception lists into the shared pattern list screen, which asks for a list's
 * size, its stored patterns and their storage by a list number from 0 to 7. Three small helpers
 * split that number into basic or extended table, class within the table, and allow or deny. Each
 * override uses them to pick one of four table accessors.
 */
#include "screens/groups_routing/U07_05.h"

#include "dbimage/extensionTables.h"
#include "dbimage/systemTables.h"
#include "platform/menus.h"

namespace {

// Lists 0 to 3 are classes A and B of Toll, 4 to 7 classes C and D of the extended lists; even
// lists allow, odd ones deny.
constexpr int kFirstExtendedList = 4;
// Lists 4 to 7 read the extended tables.
bool isExtended(int list) { return list >= kFirstExtendedList; }
// Worked values: lists 0 and 1 give class 0, 2 and 3 give 1, 4 and 5 give 4/2-2 = 0, 6 and 7 give
// 1.
int classOf(int list) { return isExtended(list) ? list / 2 - 2 : list / 2; }
// Example: list 5 ("Deny C") is odd, so it denies, and it reaches get_tbl_ext_toll_deny(0, i).
bool isAllow(int list) { return list % 2 == 0; }

} // namespace

TF07_05::TF07_05()
    : PatternListScreen({.formName = QStringLiteral("F07_05"),
                         .caption = QStringLiteral("Toll Exception Table"),
                         .pgmText = QStringLiteral("(PGM224)"),
                         .fixedSize = QSize(275, 365),
                         .helpButton = true,
                         .helpHidden = true,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .updateName = QStringLiteral("ToolButton4"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    // With Refresh hidden, a list is shown only when its button is pressed.
    refreshButton()->setVisible(false);
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("Toll Exception Table (PGM224)"));
    // Read in order, the captions match the numbering the helpers decode: the sixth, "Deny C", is
    // list 5.
    addListButtons(
        {"Allow A", "Deny A", "Allow B", "Deny B", "Allow C", "Deny C", "Allow D", "Deny D"});
    addPatternGrid("Index");
}

// A basic list holds kTollCodes patterns, an extended one kExtTollCodes.
int TF07_05::listSize(int list) const { return isExtended(list) ? kExtTollCodes : kTollCodes; }

std::string TF07_05::storedPattern(int list, int i) const {
    const int c = classOf(list);
    if (isExtended(list))
        return isAllow(list) ? get_tbl_ext_toll_allow(c, i) : get_tbl_ext_toll_deny(c, i);
    return isAllow(list) ? get_tbl_toll_allow(c, i) : get_tbl_toll_deny(c, i);
}

// The setter's result is returned as it stands.
bool TF07_05::storePattern(int list, int i, const std::string& bytes) {
    const int c = classOf(list);
    if (isExtended(list))
        return isAllow(list) ? set_tbl_ext_toll_allow(c, i, bytes)
                             : set_tbl_ext_toll_deny(c, i, bytes);
    return isAllow(list) ? set_tbl_toll_allow(c, i, bytes) : set_tbl_toll_deny(c, i, bytes);
}

const char* TF07_05::lengthError() const { return "Max digit length error"; }
