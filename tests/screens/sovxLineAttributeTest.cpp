// The SOVX line Attribute screen through its real form: the selection panel, the controls shown
// for the first selected line, and Update writing them to every selected line.
#include "screens/system/U04_187.h"

#include "dbimage/coLineRecord.h"
#include "dbimage/dbImage.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QAbstractItemView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kSovxLinePrefix = QStringLiteral("[Message] SOVX Line Attributes  (PGM187) ");
// Line n's record in the VOZU edition and its SOVX fields.
constexpr size_t sovxLineRecord(int n) { return 0x160B0 + 903 * size_t(n); }
constexpr size_t kSovxInType = 823, kSovxOutType = 824, kSovxCli = 825, kSovxCoType = 852,
                 kSovxFlags = 853;

ListView* sovxLinesOf(TF04_187* screen) { return screen->component<ListView>("ListView_CO_Line"); }
template <class T> T* sovxPart(TF04_187* screen, const char* name) {
    return screen->component<T>(name);
}

// Right-clicks the first line, which selects it, as the panel opens.
void openSovxRangePanel(TF04_187* screen) {
    QAbstractItemView* view = sovxLinesOf(screen)->view();
    QTest::mouseClick(view->viewport(), Qt::RightButton, {},
                      view->visualRect(view->model()->index(0, 0)).center());
}

// Adds a range of lines to the selection through the panel.
void selectSovxRange(TF04_187* screen, const QString& first, const QString& last) {
    openSovxRangePanel(screen);
    EXPECT_TRUE(sovxPart<Panel>(screen, "Panel4")->isVisible());
    typeInto(sovxPart<Edit>(screen, "Edit_Start_Co"), first);
    typeInto(sovxPart<Edit>(screen, "Edit_End_Co"), last);
    clickOn(sovxPart<Button>(screen, "CloseBtn"));
}

QList<int> selectedSovxLines(ListView* list) {
    QList<int> lines;
    for (int i = 0; i < list->count(); ++i)
        if (list->isSelected(i)) lines << list->caption(i).toInt();
    return lines;
}

} // namespace

// Three lines take the same five values; the list shows them after Update and after Refresh.
TEST(SovxLineAttribute, UpdateWritesTheControlsToEverySelectedLine) {
    StationShell s;
    imageByte(sovxLineRecord(3) + kSovxFlags) =
        0x40; // the SMS outgoing flag beside the S-block bit
    auto* screen = s.openScreen<TF04_187>(4187);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(sovxLinesOf(screen)->count(), 400);
    EXPECT_EQ(sovxLinesOf(screen)->subItem(0, 0), "PULSE");
    selectSovxRange(screen, "2", "3");
    EXPECT_EQ(selectedSovxLines(sovxLinesOf(screen)), QList<int>({1, 2, 3}));
    const Bytes before = imageBytes();
    pickComboItem(sovxPart<ComboBox>(screen, "ComboBox_InDigit_Type"), 1);
    pickComboItem(sovxPart<ComboBox>(screen, "ComboBox_OutDigit_Type"), 2);
    typeInto(sovxPart<Edit>(screen, "Edit_CLI_Digits"), "7");
    pickComboItem(sovxPart<ComboBox>(screen, "ComboBox_SOVX_CoType"), 1);
    clickOn(sovxPart<CheckBox>(screen, "CheckBox_SndSblock"));
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kSovxLinePrefix + "Update OK"});
    std::vector<ImageChange> changes;
    for (const int line : {1, 2, 3}) {
        changes.push_back({sovxLineRecord(line) + kSovxInType, {1, 2, 7}});
        changes.push_back(
            {sovxLineRecord(line) + kSovxCoType, {1, uint8_t(line == 3 ? 0xC0 : 0x80)}});
    }
    expectImageChanges(before, changes);
    // The list shows the stored digit types at once.
    EXPECT_EQ(sovxLinesOf(screen)->subItem(2, 0), "DTMF");

    clickOn(screen->refreshButton());
    EXPECT_EQ(sovxLinesOf(screen)->subItem(2, 0), "DTMF");
    EXPECT_EQ(sovxLinesOf(screen)->subItem(3, 0), "PULSE");
}

// A stored type the lists do not name (a CO type above 2 too) chooses nothing and is refused,
// kept, until one is chosen; a CLI digit number out of 1-15 is refused for every line; the rest is
// still written.
TEST(SovxLineAttribute, UnnamedValuesAndBadCliDigitsAreRefused) {
    StationShell s;
    imageByte(sovxLineRecord(6) + kSovxInType) = 7;
    imageByte(sovxLineRecord(6) + kSovxOutType) = 1;
    imageByte(sovxLineRecord(6) + kSovxCli) = 9;
    imageByte(sovxLineRecord(6) + kSovxCoType) = 5;
    auto* screen = s.openScreen<TF04_187>(4187);
    EXPECT_EQ(sovxLinesOf(screen)->subItem(5, 0), "");
    clickRow(sovxLinesOf(screen), 5);
    EXPECT_EQ(sovxPart<ComboBox>(screen, "ComboBox_InDigit_Type")->itemIndex(), -1);
    EXPECT_EQ(sovxPart<ComboBox>(screen, "ComboBox_SOVX_CoType")->itemIndex(), -1);
    EXPECT_EQ(sovxPart<Edit>(screen, "Edit_CLI_Digits")->text(), "9");
    for (const char* cli : {"16", "", "0"}) {
        SCOPED_TRACE(cli);
        typeInto(sovxPart<Edit>(screen, "Edit_CLI_Digits"), cli);
        pickComboItem(sovxPart<ComboBox>(screen, "ComboBox_OutDigit_Type"), 2);
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(7),
                  messageLines(kSovxLinePrefix, {"IN Digit Type Error", "No of CLI Digits Error",
                                                 "SOVX CO Type Error", "Update Fail"}));
        EXPECT_EQ(imageByte(sovxLineRecord(6) + kSovxInType), 7);
        EXPECT_EQ(imageByte(sovxLineRecord(6) + kSovxCli), 9);
        EXPECT_EQ(imageByte(sovxLineRecord(6) + kSovxOutType), 2);
        EXPECT_EQ(imageByte(sovxLineRecord(6) + kSovxCoType), 5);
    }
    typeInto(sovxPart<Edit>(screen, "Edit_CLI_Digits"), "3");
    pickComboItem(sovxPart<ComboBox>(screen, "ComboBox_InDigit_Type"), 1);
    pickComboItem(sovxPart<ComboBox>(screen, "ComboBox_SOVX_CoType"), 2);
    clickOn(screen->updateButton());
    EXPECT_EQ(s.lastLog(1), QStringList{kSovxLinePrefix + "Update OK"});
    EXPECT_EQ(imageByte(sovxLineRecord(6) + kSovxInType), 1);
    EXPECT_EQ(imageByte(sovxLineRecord(6) + kSovxCli), 3);
    EXPECT_EQ(imageByte(sovxLineRecord(6) + kSovxCoType), 2);
}

// "All CO" fills the whole range; numbers beyond the list are cut to it; an end below the
// start selects nothing; with no line selected Update writes nothing and says so, and the
// attributes, which it would not write, take no input.
TEST(SovxLineAttribute, SelectionPanelRanges) {
    StationShell s(Edition::MUZO);
    auto* screen = s.openScreen<TF04_187>(4187);
    const char* const attributes[] = {"ComboBox_InDigit_Type", "ComboBox_OutDigit_Type",
                                      "Edit_CLI_Digits", "ComboBox_SOVX_CoType",
                                      "CheckBox_SndSblock"};
    for (const char* name : attributes)
        EXPECT_FALSE(sovxPart<QWidget>(screen, name)->isEnabled()) << name;
    const Bytes before = imageBytes();
    clickOn(screen->updateButton());
    expectImageChanges(before, {});
    EXPECT_EQ(s.lastLog(3), messageLines(kSovxLinePrefix, {"CO Number error", "Update Fail"}));
    selectSovxRange(screen, "5", "3");
    EXPECT_EQ(selectedSovxLines(sovxLinesOf(screen)), QList<int>({1}));
    for (const char* name : attributes)
        EXPECT_TRUE(sovxPart<QWidget>(screen, name)->isEnabled()) << name;
    selectSovxRange(screen, "0", "2");
    EXPECT_EQ(selectedSovxLines(sovxLinesOf(screen)), QList<int>({1, 2}));
    selectSovxRange(screen, "39", "500");
    EXPECT_EQ(selectedSovxLines(sovxLinesOf(screen)), QList<int>({1, 2, 39, 40}));

    openSovxRangePanel(screen);
    clickOn(sovxPart<Button>(screen, "AllCoBtn"));
    EXPECT_EQ(sovxPart<Edit>(screen, "Edit_Start_Co")->text(), "1");
    EXPECT_EQ(sovxPart<Edit>(screen, "Edit_End_Co")->text(), "40");
    clickOn(sovxPart<Button>(screen, "CloseBtn"));
    EXPECT_EQ(selectedSovxLines(sovxLinesOf(screen)).size(), 40);
}

// A range text that is no number, an empty end too, shows the conversion error's box: nothing is
// selected and the panel stays open. An empty start only closes the panel.
TEST(SovxLineAttribute, RangeTextThatIsNoNumberShowsTheConversionError) {
    StationShell s;
    auto* screen = s.openScreen<TF04_187>(4187);
    struct Case {
        const char* start;
        const char* end;
        const char* box;
    };
    for (const Case& c : {Case{"abc", "5", "'abc' is not a valid integer value."},
                          Case{"3", "", "'' is not a valid integer value."},
                          Case{"2", "9x", "'9x' is not a valid integer value."}}) {
        SCOPED_TRACE(c.box);
        s.shell.dialogs.expectException();
        selectSovxRange(screen, c.start, c.end);
        EXPECT_EQ(s.shell.dialogs.texts().last(), c.box);
        EXPECT_TRUE(s.shell.dialogs.allAnswered());
        EXPECT_TRUE(sovxPart<Panel>(screen, "Panel4")->isVisible());
        EXPECT_EQ(selectedSovxLines(sovxLinesOf(screen)), QList<int>({1}));
    }
    typeInto(sovxPart<Edit>(screen, "Edit_Start_Co"), "");
    clickOn(sovxPart<Button>(screen, "CloseBtn"));
    EXPECT_FALSE(sovxPart<Panel>(screen, "Panel4")->isVisible());
    EXPECT_EQ(selectedSovxLines(sovxLinesOf(screen)), QList<int>({1}));
}

// "OK" shows the first selected line again only when the range chose a new line: a choice not
// yet written stays when the range adds nothing.
TEST(SovxLineAttribute, OkKeepsTheControlsWhenTheSelectionStays) {
    StationShell s;
    imageByte(sovxLineRecord(1) + kSovxCli) = 4;
    auto* screen = s.openScreen<TF04_187>(4187);
    selectSovxRange(screen, "2", "3");
    EXPECT_EQ(sovxPart<Edit>(screen, "Edit_CLI_Digits")->text(), "4");
    typeInto(sovxPart<Edit>(screen, "Edit_CLI_Digits"), "9");
    pickComboItem(sovxPart<ComboBox>(screen, "ComboBox_OutDigit_Type"), 2);
    selectSovxRange(screen, "2", "3");
    EXPECT_EQ(selectedSovxLines(sovxLinesOf(screen)), QList<int>({1, 2, 3}));
    EXPECT_EQ(sovxPart<Edit>(screen, "Edit_CLI_Digits")->text(), "9");
    EXPECT_EQ(sovxPart<ComboBox>(screen, "ComboBox_OutDigit_Type")->itemIndex(), 2);
    // A range that adds a line shows the first selected line's stored values.
    selectSovxRange(screen, "3", "4");
    EXPECT_EQ(selectedSovxLines(sovxLinesOf(screen)), QList<int>({1, 2, 3, 4}));
    EXPECT_EQ(sovxPart<Edit>(screen, "Edit_CLI_Digits")->text(), "4");
    EXPECT_EQ(sovxPart<ComboBox>(screen, "ComboBox_OutDigit_Type")->itemIndex(), 0);
}

// Update on the first line, as Refresh and a click show it.
TEST(SovxLineAttribute, RoundTripKeepsEveryByte) {
    expectRoundTripEverywhere({.code = 4187, .update = [](ProgrammingScreen& screen) {
                                   clickRow(screen.component<ListView>("ListView_CO_Line"), 0);
                                   screen.UpdateBtnClick();
                               }});
}
