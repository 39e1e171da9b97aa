// A list whose row fills a panel: every key that moves the highlight chooses the row it lands on,
// so that the panel shows what a click on that row shows.
#include "builds/screenList.h"
#include "dbimage/coLineRecord.h"
#include "dbimage/netRecord.h"
#include "dbimage/numbering.h"
#include "dbimage/numberingTables.h"
#include "dbimage/stationGroup.h"
#include "platform/controls.h"
#include "platform/views.h"
#include "shell/screenFrame.h"
#include "tests/fixtures/numbering.h"
#include "tests/screens/stationFixture.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// What the screen shows outside its lists: every edit, label, box and combo box.
QStringList panelState(const ProgrammingScreen* screen) {
    // Collects one "name=value" line per control, so two states compare equal only when every such
    // control shows the same thing; widgets of any other kind are skipped by the final continue.
    QStringList state;
    for (const QWidget* w : screen->findChildren<QWidget*>()) {
        QString shown;
        if (auto* edit = dynamic_cast<const Edit*>(w))
            shown = edit->text();
        else if (auto* label = dynamic_cast<const Label*>(w))
            shown = label->caption();
        else if (auto* box = dynamic_cast<const CheckBox*>(w))
            shown = box->checked() ? "ticked" : "";
        else if (auto* radio = dynamic_cast<const RadioButton*>(w))
            shown = radio->checked() ? "checked" : "";
        else if (auto* combo = dynamic_cast<const ComboBox*>(w))
            shown = QString::number(combo->itemIndex()) + " " + combo->text();
        else
            continue;
        // Both calls walk the same widgets in the same findChildren order, so the lists compare
        // position by position.
        state << w->objectName() + "=" + shown;
    }
    return state;
}

// The code is the number passed to openScreen; the list is the object name of the ListView whose
// rows fill the panel.
struct ListScreen {
    int code;
    const char* list;
    // Makes the rows differ where the panel shows no number of the row.
    std::function<void()> setUp = [] {};
};

TEST(ListRowChoice, EveryMoveOfTheHighlightChoosesTheRow) {
    const ListScreen screens[] = {
        {201, "ListView"},
        {301, "ListView"},
        {415, "ListView_Linked_Pair"},
        {501, "ListView2",
         [] {
             // Group g answers to 619 + g and gets hunt type g % 8, so neighbouring rows fill the
             // panel differently.
             for (int g = 1; g <= NO_OF_STN_GRP(); ++g) {
                 set_real_log_num_code(numberingRange(kPilotRange).first + g - 1,
                                       numberCode(QString::number(619 + g)));
                 set_grp_hunt_type(g, uint8_t(g % 8));
             }
         }},
        {803, "ListView_CO_Line",
         [] {
             // CO groups cycle through 0 to 89, so neighbouring lines show different groups.
             for (int line = 1; line <= NO_OF_COLS(); ++line)
                 set_net_co_grp(line, uint8_t(line % 90));
         }},
        {2123, "ListView"},
        {4187, "ListView_CO_Line",
         [] {
             // Digit counts run from 1 to 15 and repeat, so neighbouring lines differ.
             for (int line = 1; line <= NO_OF_COLS(); ++line)
                 set_col_sovx_cli_dgts(line, uint8_t(1 + line % 15));
         }},
        {12301, "ListView"},
    };
    struct Move {
        const char* what;
        int key; // 0: the caption of row 30 typed
    } const moves[] = {
        {"down", Qt::Key_Down},
        {"up", Qt::Key_Up},
        {"end", Qt::Key_End},
        {"home", Qt::Key_Home},
        {"page down", Qt::Key_PageDown},
        {"page up", Qt::Key_PageUp},
        {"typed search", 0},
    };
    for (const ListScreen& c : screens) {
        SCOPED_TRACE("screen " + std::to_string(c.code));
        StationShell s;
        c.setUp();
        auto* screen = s.openScreen<ProgrammingScreen>(c.code);
        ASSERT_NE(screen, nullptr);
        auto* list = screen->component<ListView>(QString::fromLatin1(c.list));
        // More than 40 rows keeps every move inside the list: Page Down from row 3 and the typed
        // caption of row 30 both land on another row.
        ASSERT_GT(list->count(), 40);
        for (const Move& move : moves) {
            SCOPED_TRACE(move.what);
            // Page up and Home start lower down.
            clickRow(list, move.key == Qt::Key_PageUp || move.key == Qt::Key_Up ? 20 : 3);
            const int before = list->selected();
            const QStringList shownBefore = panelState(screen);
            // Key events go to the focused view, so focus is set before each key.
            list->view()->setFocus();
            if (move.key)
                QTest::keyClick(list->view(), Qt::Key(move.key));
            else
                QTest::keyClicks(list->view(), list->caption(30));
            const int row = list->selected();
            // A move that left the highlight where it was would prove nothing, so the test stops
            // there.
            ASSERT_NE(row, before);
            const QStringList shown = panelState(screen);
            clickRow(list, row);
            // Clicking the row the key landed on must leave the panel as the key left it, so the
            // key chose the row just as a click does.
            EXPECT_EQ(shown, panelState(screen));
            // The panel must also differ from its state before the move, which shows that the key
            // filled it.
            EXPECT_NE(shown, shownBefore);
        }
    }
}

} // namespace
