// The CO Line List screen through its real form: the list of every line with its type, the
// display and tool panels of a picked line, Update and Range Update, the editions' types and
// the screens its pop-up menu opens on a line.
#include "screens/co_isdn/U03_01.h"

#include "dbimage/coLineRecord.h"
#include "dbimage/dbFile.h"
#include "dbimage/ringTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "screens/co_isdn/U03_02.h"
#include "screens/co_isdn/U03_03.h"
#include "shell/mainForm.h"
#include "shell/screenRegistry.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kCoLineListPrefix = QStringLiteral("[Message] CO Line List  (PGM140) ");

QStringList coLineListLogged(std::initializer_list<const char*> texts) {
    return messageLines(kCoLineListPrefix, texts);
}

constexpr int kModes[] = {kDayMode, kNightMode, kWeekendMode, kOnDemandMode, kLunchMode};

// A "Normal" line's DISA setting of one mode.
void setDisa(int line, int mode, bool active, int message, bool drop) {
    set_col_disa_active(line, mode, active);
    set_col_disa_annc(line, mode, uint8_t(message));
    set_col_disa_drop(line, mode, drop);
}

// The screen of an edition over a blank image, opened from the menu.
struct ListShell {
    explicit ListShell(Edition edition = Edition::VOZU) : s(edition) {}

    TF03_01* open() { return s.openScreen<TF03_01>(301); }
    // Picks a line as the user does and opens the tool panel from the pop-up menu.
    static void pickWithTool(TF03_01* screen, int line) {
        clickRow(screen->component<ListView>("ListView"), line - 1);
        screen->component<MenuItem>("UpdateTool1")->click();
    }
    template <class T> static T* get(TF03_01* screen, const char* name) {
        return screen->component<T>(name);
    }

    StationShell s;
};

using L = ListShell;

// The CO Attribute screen's place, for the pop-up menu to open: a screen that keeps the number it
// was shown with.
class CoAttributeStandIn : public ProgrammingScreen {
public:
    CoAttributeStandIn()
        : ProgrammingScreen({.formName = QStringLiteral("F03_02"),
                             .caption = QStringLiteral("CO Attribute"),
                             .pgmText = QStringLiteral("(PGM141)"),
                             .fixedSize = QSize()}) {
        add<Edit>(body(), QStringLiteral("Edit_CONumber"));
    }
    QString shown;

protected:
    bool ReadDbImage() override {
        shown = component<Edit>(QStringLiteral("Edit_CONumber"))->text();
        return true;
    }
};

} // namespace

TEST(CoLineList, ListsEveryLineWithTheEditionsTypeTexts) {
    struct Case {
        Edition edition;
        std::vector<int> types; // of lines 1, 2, ...
        QStringList texts;
        QStringList items;
    };
    const QStringList hotelItems{"Normal", "Analog DID", "ISDN DID", "TIE", "DCO DID"};
    const Case cases[] = {
        {Edition::VOZU,
         {0, 1, 2, 5, 6, 3, 200},
         {"Normal", "Analog DID", "ISDN DID", "TIE", "DCO DID", "", ""},
         hotelItems},
        {Edition::MUZO, {6, 4}, {"DCO DID", ""}, hotelItems},
        {Edition::Office, {0, 1, 2, 5}, {"Normal", "", "ISDN DID", ""}, {"Normal", "ISDN DID"}},
        {Edition::OKAZU, {2, 6}, {"ISDN DID", ""}, {"Normal", "ISDN DID"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        ListShell l(c.edition);
        for (size_t i = 0; i < c.types.size(); ++i)
            set_col_service_type(int(i) + 1, uint8_t(c.types[i]));
        TF03_01* screen = l.open();
        ASSERT_NE(screen, nullptr);
        auto* list = L::get<ListView>(screen, "ListView");
        ASSERT_EQ(list->count(), NO_OF_COLS());
        EXPECT_EQ(list->caption(NO_OF_COLS() - 1), QString::number(NO_OF_COLS()));
        for (int i = 0; i < int(c.texts.size()); ++i)
            EXPECT_EQ(list->subItem(i, 0), c.texts[i]) << "line " << i + 1;
        EXPECT_EQ(L::get<ComboBox>(screen, "ComboBox_COType")->items(), c.items);
        EXPECT_EQ(l.s.lastLog(1), QStringList{kCoLineListPrefix + "Query OK"});
        EXPECT_FALSE(screen->updateButton()->isVisible());
        EXPECT_FALSE(L::get<Panel>(screen, "Panel_Tool")->visible());
    }
}

TEST(CoLineList, APickedLineFillsThePanels) {
    ListShell l;
    setDisa(4, kDayMode, true, 5, true);
    setDisa(4, kNightMode, false, 80, false); // shown as stored
    setDisa(4, kLunchMode, true, 70, false);
    set_col_service_type(5, 1);
    set_col_did_signal_type(5, 1);
    set_col_did_info(5, 12);
    set_col_service_type(6, 5);
    set_col_tie_signal_type(6, 3);
    set_col_service_type(7, 5);
    set_col_tie_signal_type(7, 9); // no name
    set_col_service_type(8, 2);
    TF03_01* screen = l.open();
    L::pickWithTool(screen, 4);
    EXPECT_TRUE(L::get<Panel>(screen, "Panel_Tool")->visible());
    EXPECT_EQ(L::get<Label>(screen, "Label_CO_Num")->caption(), "4");
    EXPECT_EQ(L::get<ComboBox>(screen, "ComboBox_COType")->text(), "Normal");
    EXPECT_TRUE(L::get<CheckBox>(screen, "CheckBox1")->checked());
    EXPECT_EQ(L::get<Edit>(screen, "Edit1")->text(), "5");
    EXPECT_TRUE(L::get<CheckBox>(screen, "CheckBox4")->checked());
    EXPECT_EQ(L::get<Edit>(screen, "Edit2")->text(), "80");
    EXPECT_EQ(L::get<Edit>(screen, "Edit_M2")->text(), "80");
    EXPECT_TRUE(L::get<CheckBox>(screen, "CheckBox9")->checked());
    EXPECT_EQ(L::get<Edit>(screen, "Edit_M7")->text(), "70");
    EXPECT_TRUE(L::get<CheckBox>(screen, "CheckBox_DayActive")->checked());
    EXPECT_TRUE(L::get<CheckBox>(screen, "CheckBox_Day")->checked());
    EXPECT_TRUE(L::get<Edit>(screen, "Edit_M1")->isEnabled());

    struct Case {
        int line;
        const char* label;
        QStringList items;
        const char* chosen;
        const char* number; // Edit_M4
    };
    const QStringList did{"IMMEDIATE", "WINK", "DELAYED DIAL"};
    const QStringList tie{"N/A", "RD", "LD", "EM-C", "EM-D", "EM-I"};
    for (const Case& c :
         {Case{5, "Signal Type", did, "WINK", "12"}, Case{6, "Tie Line Type", tie, "EM-C", "0"},
          Case{7, "Tie Line Type", tie, "", "0"}}) {
        SCOPED_TRACE(c.line);
        clickRow(L::get<ListView>(screen, "ListView"), c.line - 1);
        EXPECT_FALSE(L::get<Panel>(screen, "Panel1")->visible());
        EXPECT_TRUE(L::get<Panel>(screen, "Panel_ADID1")->visible());
        EXPECT_TRUE(L::get<Panel>(screen, "Panel_ADID2")->visible());
        EXPECT_EQ(L::get<Label>(screen, "Label_Type1")->caption(), c.label);
        EXPECT_EQ(L::get<Label>(screen, "Label_Type2")->caption(), c.label);
        EXPECT_EQ(L::get<ComboBox>(screen, "ComboBox_Type1")->items(), c.items);
        EXPECT_EQ(L::get<ComboBox>(screen, "ComboBox_Type1")->text(), c.chosen);
        EXPECT_EQ(L::get<Edit>(screen, "Edit_Type")->text(), c.chosen);
        EXPECT_EQ(L::get<Edit>(screen, "Edit_M4")->text(), c.number);
        EXPECT_FALSE(L::get<Edit>(screen, "Edit_M4")->visible());
        // The display panel was cleared for the line.
        EXPECT_EQ(L::get<Edit>(screen, "Edit1")->text(), "");
    }
    clickRow(L::get<ListView>(screen, "ListView"), 7);
    EXPECT_TRUE(L::get<Panel>(screen, "Panel1")->visible());
    EXPECT_FALSE(L::get<Edit>(screen, "Edit_M1")->isEnabled());
    EXPECT_FALSE(L::get<Edit>(screen, "Edit1")->isEnabled());

    // The arrow keys show the line they move to, as a click does.
    QAbstractItemView* view = L::get<ListView>(screen, "ListView")->view();
    focusOn(view);
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(L::get<Label>(screen, "Label_CO_Num")->caption(), "7");
    EXPECT_EQ(L::get<Label>(screen, "Label_Type2")->caption(), "Tie Line Type");
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(L::get<Label>(screen, "Label_CO_Num")->caption(), "8");
}

// On an Analog DID or TIE line the signal panel lies over the DISA rows of the display panel and
// hides them: nothing of a row shows through it, while its own type caption shows.
TEST(CoLineList, TheSignalPanelCoversTheDisaRows) {
    ListShell l;
    setDisa(1, kWeekendMode, true, 5, true);
    set_col_service_type(2, 1);
    set_col_service_type(3, 5);
    TF03_01* screen = l.open();
    auto* list = L::get<ListView>(screen, "ListView");
    const auto covered = [&] {
        QStringList shown;
        for (QWidget* row : L::get<Panel>(screen, "Panel5")->findChildren<QWidget*>())
            if (row->parentWidget()->objectName() == "Panel5" &&
                row->objectName() != "Panel_ADID2" && !row->visibleRegion().isEmpty())
                shown << row->objectName();
        return shown;
    };
    for (const int line : {2, 3}) {
        SCOPED_TRACE(line);
        clickRow(list, line - 1);
        EXPECT_EQ(covered(), QStringList());
        EXPECT_FALSE(L::get<Label>(screen, "Label_Type2")->visibleRegion().isEmpty());
    }
    // A Normal line shows its rows again.
    clickRow(list, 0);
    EXPECT_FALSE(L::get<Panel>(screen, "Panel_ADID2")->isVisible());
    EXPECT_EQ(covered().size(), 20);
}

// A press of any mouse button shows the pressed line at once: a middle press, a left press that
// goes on into a drag, a right press that drops the menu.
TEST(CoLineList, AnyButtonPressedShowsThePressedLine) {
    ListShell l;
    for (const int line : {4, 6, 8})
        setDisa(line, kDayMode, true, uint8_t(line), false);
    TF03_01* screen = l.open();
    QAbstractItemView* view = L::get<ListView>(screen, "ListView")->view();
    clickRow(L::get<ListView>(screen, "ListView"), 0);
    const std::pair<Qt::MouseButton, int> presses[] = {
        {Qt::MiddleButton, 4}, {Qt::LeftButton, 6}, {Qt::RightButton, 8}};
    for (const auto& [button, line] : presses) {
        SCOPED_TRACE(line);
        const QPoint at = view->visualRect(view->model()->index(line - 1, 0)).center();
        QTest::mousePress(view->viewport(), button, {}, at);
        EXPECT_EQ(L::get<Label>(screen, "Label_CO_Num")->caption(), QString::number(line));
        EXPECT_EQ(L::get<Edit>(screen, "Edit1")->text(), QString::number(line));
        QTest::mouseRelease(view->viewport(), button, {}, at);
    }
    L::get<PopupMenu>(screen, "PopupMenu1")->hide();
}

// Update writes the line's type and its DISA settings; a refused number keeps its mode's
// announcement and drop flag, and a drop needs a message. Then the list is shown again.
TEST(CoLineList, UpdateWritesTheNormalLinesDisaSettings) {
    ListShell l;
    setDisa(3, kDayMode, true, 4, true);
    setDisa(3, kNightMode, false, 2, false);
    setDisa(3, kWeekendMode, false, 9, true);
    TF03_01* screen = l.open();
    L::pickWithTool(screen, 3);
    const Bytes before = imageBytes();
    typeInto(L::get<Edit>(screen, "Edit_M1"), "71");
    typeInto(L::get<Edit>(screen, "Edit_M2"), "7");
    clickOn(L::get<CheckBox>(screen, "CheckBox_Night"));
    typeInto(L::get<Edit>(screen, "Edit_M3"), "0");
    clickOn(L::get<CheckBox>(screen, "CheckBox_DMActive"));
    typeInto(L::get<Edit>(screen, "Edit_M6"), "70");
    clickOn(L::get<CheckBox>(screen, "CheckBox_DM"));
    clickOn(L::get<Button>(screen, "Button1"));
    EXPECT_EQ(l.s.lastLog(5),
              coLineListLogged({"Day MSG No range error", "Update Fail", "Query OK"}));
    expectOnlyChanges(before, [] {
        setDisa(3, kNightMode, false, 7, true);
        setDisa(3, kWeekendMode, false, 0, false);
        setDisa(3, kOnDemandMode, true, 70, true);
        setDisa(3, kLunchMode, false, 0, false);
    });

    // "Normal" chosen again, after another type, shows the line's settings again: an Update then
    // changes nothing.
    L::pickWithTool(screen, 3);
    chooseComboItem(L::get<ComboBox>(screen, "ComboBox_COType"), 1);
    chooseComboItem(L::get<ComboBox>(screen, "ComboBox_COType"), 0);
    EXPECT_EQ(L::get<Edit>(screen, "Edit_M2")->text(), "7");
    const Bytes now = imageBytes();
    clickOn(L::get<Button>(screen, "Button1"));
    EXPECT_EQ(l.s.lastLog(3), coLineListLogged({"Update OK", "Query OK"}));
    EXPECT_EQ(imageBytes(), now);
}

// The type box stepped with the arrow keys past another type and back to the line's own shows the
// line's settings again, and an Update writes nothing: no active flag cleared, no signal or line
// type reset to the first.
TEST(CoLineList, ATypeSteppedPastAndBackKeepsTheLine) {
    const struct {
        const char* name;
        int type;
        std::function<void()> store;
    } cases[] = {
        {"Normal", 0,
         [] {
             setDisa(9, kDayMode, true, 4, true);
             setDisa(9, kNightMode, true, 0, false);
         }},
        {"Analog DID", 1,
         [] {
             set_col_did_signal_type(9, 2);
             set_col_did_info(9, 12);
         }},
        {"TIE", 5, [] { set_col_tie_signal_type(9, 3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListShell l;
        set_col_service_type(9, uint8_t(c.type));
        c.store();
        TF03_01* screen = l.open();
        L::pickWithTool(screen, 9);
        auto* type = L::get<ComboBox>(screen, "ComboBox_COType");
        focusOn(type);
        QTest::keyClick(type, Qt::Key_Down);
        EXPECT_NE(type->text(), L::get<ListView>(screen, "ListView")->subItem(8, 0));
        QTest::keyClick(type, Qt::Key_Up);
        EXPECT_EQ(type->text(), L::get<ListView>(screen, "ListView")->subItem(8, 0));
        const Bytes before = imageBytes();
        clickOn(L::get<Button>(screen, "Button1"));
        EXPECT_EQ(l.s.lastLog(3), coLineListLogged({"Update OK", "Query OK"}));
        EXPECT_EQ(imageBytes(), before);
    }
}

// After "Update OK" the panels show what the line stores: an emptied number its stored message,
// a drop typed without a message cleared; the display panel takes no clicks. A "#" changed beside
// an emptied number is refused.
TEST(CoLineList, AnUpdatedLineShowsWhatItStores) {
    ListShell l;
    setDisa(3, kDayMode, true, 5, true);
    setDisa(3, kNightMode, false, 2, false);
    TF03_01* screen = l.open();
    L::pickWithTool(screen, 3);
    auto* shownDay = L::get<CheckBox>(screen, "CheckBox1");
    clickOn(shownDay);
    EXPECT_TRUE(shownDay->checked());
    typeInto(L::get<Edit>(screen, "Edit_M1"), "");
    typeInto(L::get<Edit>(screen, "Edit_M2"), "0");
    clickOn(L::get<CheckBox>(screen, "CheckBox_Night"));
    const Bytes before = imageBytes();
    clickOn(L::get<Button>(screen, "Button1"));
    EXPECT_EQ(l.s.lastLog(3), coLineListLogged({"Update OK", "Query OK"}));
    expectOnlyChanges(before, [] { set_col_disa_annc(3, kNightMode, 0); });
    EXPECT_EQ(L::get<Edit>(screen, "Edit_M1")->text(), "5");
    EXPECT_TRUE(L::get<CheckBox>(screen, "CheckBox_Day")->checked());
    EXPECT_EQ(L::get<Edit>(screen, "Edit_M2")->text(), "0");
    EXPECT_FALSE(L::get<CheckBox>(screen, "CheckBox_Night")->checked());
    EXPECT_EQ(L::get<Edit>(screen, "Edit2")->text(), "0");

    // A range: the emptied number keeps each line's message, the drop shows cleared.
    typeInto(L::get<Edit>(screen, "Edit_M2"), "0");
    clickOn(L::get<CheckBox>(screen, "CheckBox_Night"));
    typeInto(L::get<Edit>(screen, "Edit_M1"), "");
    typeInto(L::get<Edit>(screen, "Edit_Start"), "3");
    typeInto(L::get<Edit>(screen, "Edit_End"), "4");
    clickOn(L::get<Button>(screen, "Button5"));
    EXPECT_EQ(l.s.lastLog(3), coLineListLogged({"Update OK", "Query OK"}));
    EXPECT_FALSE(L::get<CheckBox>(screen, "CheckBox_Night")->checked());
    EXPECT_EQ(get_col_disa_drop(4, kNightMode), 0);
    EXPECT_EQ(get_col_disa_annc(3, kDayMode), 5);

    // An emptied number keeps the drop flag too: a "#" the user changed beside it is refused.
    L::pickWithTool(screen, 3);
    typeInto(L::get<Edit>(screen, "Edit_M1"), "");
    clickOn(L::get<CheckBox>(screen, "CheckBox_Day"));
    const Bytes kept = imageBytes();
    clickOn(L::get<Button>(screen, "Button1"));
    EXPECT_EQ(l.s.lastLog(5),
              coLineListLogged({"Day MSG No range error", "Update Fail", "Query OK"}));
    expectOnlyChanges(kept, [] {});
    EXPECT_FALSE(L::get<CheckBox>(screen, "CheckBox_Day")->checked());
}

namespace {

// What a panel of the screen shows: each box, edit, choice and caption with its state, and which
// of them are hidden or disabled.
QStringList panelState(TF03_01* screen, const char* panel) {
    QStringList state;
    for (QWidget* w : L::get<Panel>(screen, panel)->findChildren<QWidget*>()) {
        QString shown = w->objectName();
        if (const auto* box = dynamic_cast<CheckBox*>(w))
            shown += box->checked() ? " ticked" : "";
        else if (const auto* edit = dynamic_cast<Edit*>(w))
            shown += " '" + edit->text() + "'";
        else if (const auto* combo = dynamic_cast<ComboBox*>(w))
            shown += QStringLiteral(" %1 '%2'").arg(combo->itemIndex()).arg(combo->text());
        else if (const auto* label = dynamic_cast<Label*>(w))
            shown += " '" + label->caption() + "'";
        else if (!dynamic_cast<Panel*>(w))
            continue;
        state << shown + (w->isVisibleTo(screen) ? "" : " hidden") +
                     (w->isEnabled() ? "" : " disabled");
    }
    return state;
}

} // namespace

// After "Update OK" a line whose type changed shows in both panels what a pick of it shows: the
// display panel keeps nothing of the type it had. A range that takes the line shown refreshes the
// display panel too.
TEST(CoLineList, AnUpdatedLineShowsItsNewTypeAsAPickDoes) {
    struct Case {
        const char* name;
        Edition edition;
        int storedType;
        int chosen; // the item of the type combo
        bool range; // lines 2..4 by Range Update
    };
    const Case cases[] = {
        {"Normal to Analog DID", Edition::VOZU, 0, 1, false},
        {"Normal to ISDN DID", Edition::VOZU, 0, 2, false},
        {"TIE to Normal", Edition::VOZU, 5, 0, false},
        {"Normal to ISDN DID, older KAZU", Edition::OKAZU, 0, 1, false},
        {"Normal to TIE by a range", Edition::VOZU, 0, 3, true},
        {"Analog DID to Normal by a range", Edition::MUZO, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListShell l(c.edition);
        set_col_service_type(3, uint8_t(c.storedType));
        setDisa(3, kDayMode, true, 6, true);
        setDisa(3, kNightMode, true, 2, false);
        TF03_01* screen = l.open();
        L::pickWithTool(screen, 3);
        chooseComboItem(L::get<ComboBox>(screen, "ComboBox_COType"), c.chosen);
        if (c.range) {
            typeInto(L::get<Edit>(screen, "Edit_Start"), "2");
            typeInto(L::get<Edit>(screen, "Edit_End"), "4");
        }
        clickOn(L::get<Button>(screen, c.range ? "Button5" : "Button1"));
        ASSERT_EQ(l.s.lastLog(3), coLineListLogged({"Update OK", "Query OK"}));
        const QStringList display = panelState(screen, "Panel5");
        const QStringList tool = panelState(screen, "Panel_Tool");
        clickRow(L::get<ListView>(screen, "ListView"), 2);
        EXPECT_EQ(display, panelState(screen, "Panel5"));
        if (!c.range) {
            EXPECT_EQ(tool, panelState(screen, "Panel_Tool"));
        }
    }
}

TEST(CoLineList, RangeUpdateWritesEveryLineOfAGoodRange) {
    struct Case {
        const char* start;
        const char* end;
    };
    ListShell l;
    TF03_01* screen = l.open();
    const Bytes before = imageBytes();
    // No line picked: the number is still "0".
    screen->Button1Click();
    EXPECT_EQ(l.s.lastLog(5), coLineListLogged({"Range error", "Update Fail", "Query OK"}));
    L::pickWithTool(screen, 2);
    chooseComboItem(L::get<ComboBox>(screen, "ComboBox_COType"), 2);
    for (const Case& c :
         {Case{"5", "3"}, Case{"0", "10"}, Case{"10", "401"}, Case{"a", "3"}, Case{"", "3"}}) {
        SCOPED_TRACE(std::string(c.start) + ".." + c.end);
        typeInto(L::get<Edit>(screen, "Edit_Start"), c.start);
        typeInto(L::get<Edit>(screen, "Edit_End"), c.end);
        clickOn(L::get<Button>(screen, "Button5"));
        EXPECT_EQ(l.s.lastLog(5), coLineListLogged({"Range error", "Update Fail", "Query OK"}));
    }
    expectOnlyChanges(before, [] {});

    typeInto(L::get<Edit>(screen, "Edit_Start"), "1");
    typeInto(L::get<Edit>(screen, "Edit_End"), "400");
    clickOn(L::get<Button>(screen, "Button5"));
    EXPECT_EQ(l.s.lastLog(3), coLineListLogged({"Update OK", "Query OK"}));
    expectOnlyChanges(before, [] {
        for (int line = 1; line <= 400; ++line)
            set_col_service_type(line, 2);
    });
    EXPECT_EQ(L::get<ListView>(screen, "ListView")->subItem(399, 0), "ISDN DID");

    // A refused number is logged on every line of the range, with the range's own texts.
    chooseComboItem(L::get<ComboBox>(screen, "ComboBox_COType"), 0);
    typeInto(L::get<Edit>(screen, "Edit_M6"), "80");
    typeInto(L::get<Edit>(screen, "Edit_M7"), "71");
    typeInto(L::get<Edit>(screen, "Edit_Start"), "3");
    typeInto(L::get<Edit>(screen, "Edit_End"), "4");
    const Bytes ranged = imageBytes();
    clickOn(L::get<Button>(screen, "Button5"));
    EXPECT_EQ(
        l.s.lastLog(11),
        coLineListLogged({"ON-Demand Disa Mode MSG No range error", "Lunch Mode MSG No range error",
                          "ON-Demand Disa Mode MSG No range error", "Lunch Mode MSG No range error",
                          "Update Fail", "Query OK"}));
    expectOnlyChanges(ranged, [] {
        for (int line : {3, 4})
            set_col_service_type(line, 0);
    });
}

// The Analog DID number is hidden and written back as loaded (one above 70, which no one can
// change there, stays); a signal or line type the list does not name chooses nothing and is
// refused, kept; a typed text that is no type is refused and writes nothing.
TEST(CoLineList, SignalledLinesAndTypedTexts) {
    struct Case {
        const char* name;
        int type;
        int signal;
        int info;
        int choose; // an item of the type combo; -1 none
        const char* typed;
        const char* refusal;
        std::function<void()> written;
    };
    const Case cases[] = {
        {"Analog DID as loaded", 1, 2, 12, -1, nullptr, "", [] {}},
        {"Analog DID number above 70", 1, 2, 80, -1, nullptr, "", [] {}},
        {"Analog DID of no named type", 1, 5, 12, -1, nullptr, "Signal Type Error", [] {}},
        {"Normal to Analog DID", 0, 0, 0, 1, nullptr, "",
         [] {
             set_col_service_type(9, 1);
             set_col_did_signal_type(9, 0);
         }},
        {"TIE of no named type", 5, 0, 9, -1, nullptr, "Tie Line Type Error", [] {}},
        {"Normal to TIE", 0, 0, 0, 3, nullptr, "",
         [] {
             set_col_service_type(9, 5);
             set_col_tie_signal_type(9, 0);
         }},
        {"DCO DID", 0, 0, 0, 4, nullptr, "", [] { set_col_service_type(9, 6); }},
        {"a typed text", 2, 0, 0, -1, "normal", "CO Type Error", [] {}},
        {"a typed item", 2, 0, 0, -1, "DCO DID", "", [] { set_col_service_type(9, 6); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListShell l;
        set_col_service_type(9, uint8_t(c.type));
        set_col_did_signal_type(9, uint8_t(c.signal));
        set_col_did_info(9, uint8_t(c.info));
        TF03_01* screen = l.open();
        L::pickWithTool(screen, 9);
        if (c.choose >= 0) chooseComboItem(L::get<ComboBox>(screen, "ComboBox_COType"), c.choose);
        if (c.typed) typeInto(L::get<ComboBox>(screen, "ComboBox_COType"), c.typed);
        const Bytes before = imageBytes();
        clickOn(L::get<Button>(screen, "Button1"));
        if (*c.refusal) {
            EXPECT_EQ(l.s.lastLog(5), coLineListLogged({c.refusal, "Update Fail", "Query OK"}));
        } else {
            EXPECT_EQ(l.s.lastLog(3), coLineListLogged({"Update OK", "Query OK"}));
        }
        expectOnlyChanges(before, c.written);
    }
}

// An announcement above 70 shows as stored and is refused, untouched or emptied, until a number
// of 0-70 replaces it; the other modes are written.
TEST(CoLineList, ADisaMessageAbove70IsRefusedUntilReplaced) {
    ListShell l;
    setDisa(4, kDayMode, true, 80, true);
    setDisa(4, kNightMode, false, 5, false);
    TF03_01* screen = l.open();
    L::pickWithTool(screen, 4);
    EXPECT_EQ(L::get<Edit>(screen, "Edit_M1")->text(), "80");
    const Bytes before = imageBytes();
    for (const char* typed : {"80", ""}) {
        SCOPED_TRACE(typed);
        typeInto(L::get<Edit>(screen, "Edit_M1"), typed);
        typeInto(L::get<Edit>(screen, "Edit_M2"), "6");
        clickOn(L::get<Button>(screen, "Button1"));
        EXPECT_EQ(l.s.lastLog(5),
                  coLineListLogged({"Day MSG No range error", "Update Fail", "Query OK"}));
        expectOnlyChanges(before, [] { set_col_disa_annc(4, kNightMode, 6); });
    }
    typeInto(L::get<Edit>(screen, "Edit_M1"), "7");
    clickOn(L::get<Button>(screen, "Button1"));
    EXPECT_EQ(l.s.lastLog(3), coLineListLogged({"Update OK", "Query OK"}));
    expectOnlyChanges(before, [] {
        set_col_disa_annc(4, kNightMode, 6);
        set_col_disa_annc(4, kDayMode, 7);
    });
}

// Range Update refuses a typed text that is no type once, before any line is written.
TEST(CoLineList, RangeUpdateRefusesATypedTextThatIsNoType) {
    ListShell l;
    TF03_01* screen = l.open();
    L::pickWithTool(screen, 2);
    typeInto(L::get<ComboBox>(screen, "ComboBox_COType"), "ISDN");
    typeInto(L::get<Edit>(screen, "Edit_Start"), "1");
    typeInto(L::get<Edit>(screen, "Edit_End"), "3");
    const Bytes before = imageBytes();
    clickOn(L::get<Button>(screen, "Button5"));
    EXPECT_EQ(l.s.lastLog(5), coLineListLogged({"CO Type Error", "Update Fail", "Query OK"}));
    EXPECT_EQ(imageBytes(), before);
}

// Enter in the type box changes nothing: the panels keep what the user typed or the line holds.
TEST(CoLineList, EnterInTheTypeBoxKeepsThePanels) {
    struct Case {
        const char* name;
        int type;
        int signal;      // the stored DID signal type, or the TIE line type
        const char* day; // typed into the Day number; nullptr: nothing typed
        std::function<void()> written;
    };
    const Case cases[] = {
        {"Normal", 0, 0, "5", [] { set_col_disa_annc(9, kDayMode, 5); }},
        {"Analog DID", 1, 2, nullptr, [] {}},
        {"TIE", 5, 3, nullptr, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListShell l;
        set_col_service_type(9, uint8_t(c.type));
        if (c.type == 5)
            set_col_tie_signal_type(9, uint8_t(c.signal));
        else
            set_col_did_signal_type(9, uint8_t(c.signal));
        if (c.type == 1) set_col_did_info(9, 12);
        if (c.type == 0) setDisa(9, kDayMode, true, 4, true);
        TF03_01* screen = l.open();
        L::pickWithTool(screen, 9);
        if (c.day) typeInto(L::get<Edit>(screen, "Edit_M1"), c.day);
        auto* type = L::get<ComboBox>(screen, "ComboBox_COType");
        focusOn(type);
        QTest::keyClick(type, Qt::Key_Return);
        const Bytes before = imageBytes();
        clickOn(L::get<Button>(screen, "Button1"));
        EXPECT_EQ(l.s.lastLog(3), coLineListLogged({"Update OK", "Query OK"}));
        expectOnlyChanges(before, c.written);
    }
}

TEST(CoLineList, ToolPanelWritesAnOldVersionFileToo) {
    ListShell l;
    dbSession().OldDbReadOnly = true;
    TF03_01* screen = l.open();
    L::pickWithTool(screen, 6);
    chooseComboItem(L::get<ComboBox>(screen, "ComboBox_COType"), 2);
    const Bytes before = imageBytes();
    clickOn(L::get<Button>(screen, "Button1"));
    typeInto(L::get<Edit>(screen, "Edit_Start"), "7");
    typeInto(L::get<Edit>(screen, "Edit_End"), "8");
    clickOn(L::get<Button>(screen, "Button5"));
    expectOnlyChanges(before, [] {
        for (int line : {6, 7, 8})
            set_col_service_type(line, 2);
    });
    // Close hides the tool panel.
    clickOn(L::get<Button>(screen, "Button2"));
    EXPECT_FALSE(L::get<Panel>(screen, "Panel_Tool")->visible());
}

TEST(CoLineList, PopupOpensTheAttributeAndRingScreensOnTheLine) {
    ListShell l;
    registerScreen<CoAttributeStandIn>(QStringLiteral("F03_02"));
    set_col_ring_table_type(5, kDayMode, 2);
    TF03_01* screen = l.open();
    // Without a picked line nothing opens.
    L::get<MenuItem>(screen, "CORingAssignment1")->click();
    EXPECT_EQ(l.s.shell.main->clientArea()->findForm("F03_03"), nullptr);

    // A right click picks the line under the mouse before its menu drops.
    QAbstractItemView* view = L::get<ListView>(screen, "ListView")->view();
    const auto centre = [&](int row) {
        return view->visualRect(view->model()->index(row, 0)).center();
    };
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, centre(4));
    QContextMenuEvent request(QContextMenuEvent::Mouse, centre(4),
                              view->viewport()->mapToGlobal(centre(4)));
    QApplication::sendEvent(view->viewport(), &request);
    auto* menu = L::get<PopupMenu>(screen, "PopupMenu1");
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    EXPECT_EQ(L::get<Label>(screen, "Label_CO_Num")->caption(), "5");
    L::get<MenuItem>(screen, "CORingAssignment1")->click();
    auto* ring = dynamic_cast<TF03_03*>(l.s.shell.main->clientArea()->findForm("F03_03"));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->component<Edit>("Edit_CONumber")->text(), "5");
    EXPECT_TRUE(ring->component<CheckBox>("CheckBox_Day_Vocie")->checked());
    EXPECT_EQ(l.s.lastLog(1), QStringList{"[Message] CO Ring Assignment  (PGM144) Query OK"});

    clickRow(L::get<ListView>(screen, "ListView"), 6);
    L::get<MenuItem>(screen, "COAttribute1")->click();
    auto* attribute =
        dynamic_cast<CoAttributeStandIn*>(l.s.shell.main->clientArea()->findForm("F03_02"));
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->shown, "7");
    // A double click does the same.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(8));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre(8));
    EXPECT_EQ(attribute->shown, "9");
}

// The CO Attribute screen opened from the list takes the list's lines dragged into its All Update
// list.
TEST(CoLineList, ItsLinesDragIntoTheAttributeScreensAllUpdate) {
    ListShell l;
    TF03_01* screen = l.open();
    auto* list = L::get<ListView>(screen, "ListView");
    clickRow(list, 4);
    L::get<MenuItem>(screen, "COAttribute1")->click();
    auto* attribute = dynamic_cast<TF03_02*>(l.s.shell.main->clientArea()->findForm("F03_02"));
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->component<Edit>("Edit_CONumber")->text(), "5");
    list->setSelected(6, true);
    auto* targets = attribute->component<ListView>("ListView1");
    ASSERT_TRUE(dragListViewItems(list, targets, targets->rect().center()));
    ASSERT_EQ(targets->count(), 2);
    EXPECT_EQ(targets->caption(0), "5");
    EXPECT_EQ(targets->caption(1), "7");
}

// The KAZU editions know Normal and ISDN DID only; the older KAZU form has no Lunch, calls
// On-demand "DM" and its type change keeps the edit panel of the line shown.
TEST(CoLineList, TheKazuEditions) {
    {
        ListShell l(Edition::Office);
        setDisa(2, kLunchMode, true, 3, false);
        TF03_01* screen = l.open();
        L::pickWithTool(screen, 2);
        EXPECT_EQ(L::get<Edit>(screen, "Edit_M7")->text(), "3");
        l.s.shell.dialogs.expectMessage();
        typeInto(L::get<ComboBox>(screen, "ComboBox_COType"), "Reserved");
        EXPECT_EQ(l.s.shell.dialogs.texts(), QStringList{"This item isn't supported"});
    }
    ListShell l(Edition::OKAZU);
    setDisa(1, kDayMode, true, 6, true);
    set_col_service_type(2, 2);
    TF03_01* screen = l.open();
    EXPECT_EQ(L::get<CheckBox>(screen, "CheckBox_LunchActive"), nullptr);
    EXPECT_EQ(L::get<CheckBox>(screen, "CheckBox_DMActive")->caption(), "DM");
    EXPECT_EQ(L::get<CheckBox>(screen, "CheckBox8")->caption(), "DM");
    L::pickWithTool(screen, 1);
    auto* type = L::get<ComboBox>(screen, "ComboBox_COType");
    chooseComboItem(type, 1);
    EXPECT_FALSE(L::get<Edit>(screen, "Edit_M1")->isEnabled());
    chooseComboItem(type, 0);
    EXPECT_EQ(L::get<Edit>(screen, "Edit_M1")->text(), "6");
    EXPECT_TRUE(L::get<CheckBox>(screen, "CheckBox_Day")->checked());
    // Line 2 shows nothing of line 1: Normal chosen there writes only the type.
    clickRow(L::get<ListView>(screen, "ListView"), 1);
    EXPECT_EQ(L::get<Edit>(screen, "Edit1")->text(), "");
    EXPECT_FALSE(L::get<Edit>(screen, "Edit_M1")->isEnabled());
    chooseComboItem(type, 0);
    EXPECT_EQ(L::get<Edit>(screen, "Edit_M1")->text(), "");
    const Bytes before = imageBytes();
    clickOn(L::get<Button>(screen, "Button1"));
    expectOnlyChanges(before, [] { set_col_service_type(2, 0); });
}

// A picked line shows nothing of the line shown before, in every edition: a line of a type the
// panels do not show leaves them empty, and Update refuses it and writes nothing.
TEST(CoLineList, APickedLineKeepsNothingOfTheLineBefore) {
    struct Case {
        Edition edition;
        int before; // the line shown first
        int line;
        bool refused;
    };
    // Line 1 Normal, 2 Analog DID (ISDN DID in the KAZU editions), 3 of a type no edition shows.
    const Case cases[] = {
        {Edition::VOZU, 1, 3, true},   {Edition::VOZU, 2, 3, true},  {Edition::MUZO, 1, 3, true},
        {Edition::Office, 1, 3, true}, {Edition::OKAZU, 1, 3, true}, {Edition::OKAZU, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " line " + std::to_string(c.before) +
                     " then " + std::to_string(c.line));
        ListShell l(c.edition);
        for (int mode : kModes)
            setDisa(1, mode, true, 6, true);
        const bool kazu = c.edition == Edition::Office || c.edition == Edition::OKAZU;
        set_col_service_type(2, kazu ? 2 : 1);
        set_col_did_signal_type(2, 1);
        set_col_did_info(2, 12);
        set_col_service_type(3, 3);
        TF03_01* screen = l.open();
        L::pickWithTool(screen, c.before);
        clickRow(L::get<ListView>(screen, "ListView"), c.line - 1);
        QStringList shown;
        for (QWidget* control : screen->findChildren<QWidget*>()) {
            const auto* box = dynamic_cast<CheckBox*>(control);
            const auto* edit = dynamic_cast<Edit*>(control);
            if ((box && box->checked()) || (edit && !edit->text().isEmpty()))
                shown << control->objectName();
        }
        EXPECT_EQ(shown, QStringList());
        if (!c.refused) continue;
        const Bytes before = imageBytes();
        clickOn(L::get<Button>(screen, "Button1"));
        EXPECT_EQ(l.s.lastLog(5), coLineListLogged({"CO Type Error", "Update Fail", "Query OK"}));
        expectOnlyChanges(before, [] {});
    }
}

// Update and the pop-up menu act on the line the list shows selected, and the panels show it:
// a key that moves the selection shows the line it chose; after Update the line stays
// highlighted; a line no longer selected is not written.
TEST(CoLineList, ActionsHitTheLineShownSelected) {
    ListShell l;
    setDisa(1, kDayMode, true, 4, false);
    TF03_01* screen = l.open();
    auto* list = L::get<ListView>(screen, "ListView");
    QAbstractItemView* view = list->view();
    L::pickWithTool(screen, 5);
    focusOn(view);
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(list->selected(), 0);
    EXPECT_EQ(L::get<Label>(screen, "Label_CO_Num")->caption(), "1");
    EXPECT_EQ(L::get<Edit>(screen, "Edit_M1")->text(), "4");
    typeInto(L::get<Edit>(screen, "Edit_M1"), "7");
    const Bytes before = imageBytes();
    clickOn(L::get<Button>(screen, "Button1"));
    EXPECT_EQ(l.s.lastLog(3), coLineListLogged({"Update OK", "Query OK"}));
    expectOnlyChanges(before, [] { set_col_disa_annc(1, kDayMode, 7); });
    EXPECT_EQ(list->selectedCaptions(), QStringList{"1"});
    L::get<MenuItem>(screen, "CORingAssignment1")->click();
    auto* ring = dynamic_cast<TF03_03*>(l.s.shell.main->clientArea()->findForm("F03_03"));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->component<Edit>("Edit_CONumber")->text(), "1");

    // A control-click lets go of the line: the panels still name it, Update writes nothing.
    const QPoint first = view->visualRect(view->model()->index(0, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, first);
    ASSERT_EQ(list->selected(), -1);
    const Bytes kept = imageBytes();
    clickOn(L::get<Button>(screen, "Button1"));
    EXPECT_EQ(l.s.lastLog(5), coLineListLogged({"Range error", "Update Fail", "Query OK"}));
    expectOnlyChanges(kept, [] {});
}

// The tool panel's Update on the first line with nothing edited writes back what it shows: a drop
// flag needs a message; an announcement above 70 shows as stored and is refused.
TEST(CoLineList, WritesBackWhatItShows) {
    expectRoundTripEverywhere({.code = 301,
                               .repairs =
                                   [] {
                                       if (get_col_service_type(1) != 0) return;
                                       for (int mode : kModes)
                                           if (get_col_disa_annc_byte(1, mode) == 0)
                                               set_col_disa_drop(1, mode, 0);
                                   },
                               .update =
                                   [](ProgrammingScreen& screen) {
                                       ListShell::pickWithTool(dynamic_cast<TF03_01*>(&screen), 1);
                                       clickOn(screen.component<Button>("Button1"));
                                   }});
}

TEST(CoLineList, RenderOffscreen) {
    ListShell l;
    for (int line = 1; line <= 12; ++line)
        set_col_service_type(line, uint8_t(line % 3 == 0 ? 2 : 0));
    set_col_service_type(4, 1);
    setDisa(2, kDayMode, true, 5, true);
    setDisa(2, kNightMode, true, 12, false);
    TF03_01* screen = l.open();
    L::pickWithTool(screen, 2);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-co-line-list.png"));
}
