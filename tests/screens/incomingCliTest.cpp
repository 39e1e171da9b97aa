// The Incoming CLI Destination Table through its real form: the panel's Update and Delete
// change the sorted list at once, entry by entry.
#include "screens/groups_routing/U07_237.h"

#include "dbimage/digitCodec.h"
#include "dbimage/extensionTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/screenChecks.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

const QString kIncomingCliPrefix =
    QStringLiteral("[Message] Incoming CLI Destination Table  (PGM237) ");

QStringList incomingCliLogged(std::initializer_list<const char*> texts) {
    return messageLines(kIncomingCliPrefix, texts);
}

std::string cli(const std::string& digits) {
    std::string bytes(10, '\0');
    text_to_digit_string(digits, {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()}, 20);
    return bytes;
}

// The list holds these numbers with their table indexes, in this order.
void setList(const std::vector<std::pair<const char*, int>>& entries) {
    int n = 0;
    for (const auto& [number, index] : entries) {
        ASSERT_EQ(set_tbl_inc_cli_number(++n, cli(number)), n);
        set_tbl_inc_cli_table_index(n, index);
    }
}

// The grid's used rows as "number/index".
QStringList shownList(TF07_237* screen) {
    auto* grid = screen->component<StringGrid>("StringGrid1");
    QStringList rows;
    for (int row = 0; row < grid->rowCount() && !grid->cell(1, row).isEmpty(); ++row)
        rows << grid->cell(1, row) + "/" + grid->cell(2, row);
    return rows;
}

struct CliShell {
    CliShell() {
        screen = s.openScreen<TF07_237>(7237);
        if (screen) screen->ToolButton1Click();
    }
    // Selects entry n's row, types into the panel (an index not given is not typed) and presses
    // its Update.
    void update(int n, const char* number, const char* index) {
        selectCell(screen->component<StringGrid>("StringGrid1"), 1, n - 1);
        typeInto(screen->component<Edit>("Edit_CLID"), number);
        if (index) typeInto(screen->component<Edit>("Edit_Index"), index);
        clickOn(screen->component<Button>("Button1"));
    }
    StationShell s;
    TF07_237* screen = nullptr;
};

} // namespace

// The panel's Update: each case starts from 111/1, 333/3, 555/5.
TEST(IncomingCli, PanelUpdateKeepsTheListSorted) {
    struct Case {
        const char* what;
        int entry;
        const char* number;
        const char* index;
        QStringList shown;
        std::vector<const char*> log; // after the list was shown
    } const cases[] = {
        {"insert after the last",
         4,
         "444",
         "12",
         {"111/1", "333/3", "444/12", "555/5"},
         {"Query OK"}},
        {"moved, index emptied", 1, "444", "", {"333/3", "444/", "555/5"}, {"Query OK"}},
        {"moved, new index", 1, "444", "7", {"333/3", "444/7", "555/5"}, {"Query OK"}},
        {"index error names the new place",
         1,
         "444",
         "1a",
         {"333/3", "444/1", "555/5"},
         {"BIN2- Incoming CLI Destination Table Index error", "Query OK"}},
        {"equal number replaces", 1, "555", "9", {"333/3", "555/9"}, {"Query OK"}},
        {"not digits",
         2,
         "12*",
         "4",
         {"111/1", "333/3", "555/5"},
         {"BIN2- Incoming CLI Destination Table Value error"}},
        {"empty deletes", 2, "", nullptr, {"111/1", "555/5"}, {"Query OK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CliShell t;
        ASSERT_NE(t.screen, nullptr);
        setList({{"111", 1}, {"333", 3}, {"555", 5}});
        t.screen->ToolButton1Click();
        t.update(c.entry, c.number, c.index);
        EXPECT_EQ(shownList(t.screen), c.shown);
        QStringList expected;
        for (const char* line : c.log)
            expected << (expected.isEmpty() ? QString() : QStringLiteral(" "))
                     << kIncomingCliPrefix + line;
        expected.removeFirst();
        EXPECT_EQ(t.s.lastLog(int(expected.size())), expected);
        t.screen->ToolButton1Click();
        EXPECT_EQ(shownList(t.screen), c.shown) << "the image holds what the grid showed";
        EXPECT_EQ(incCliCount(), c.shown.size());
    }
}

// "Delete" on the third of five: the fourth and fifth move up, with their indexes.
TEST(IncomingCli, DeleteMovesTheRestUp) {
    CliShell t;
    setList({{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}});
    t.screen->ToolButton1Click();
    selectCell(t.screen->component<StringGrid>("StringGrid1"), 1, 2);
    EXPECT_EQ(t.screen->component<Label>("Label_Index")->caption(), "3");
    clickOn(t.screen->component<Button>("Button2"));
    EXPECT_EQ(shownList(t.screen), (QStringList{"1/1", "2/2", "4/4", "5/5"}));
    EXPECT_EQ(incCliCount(), 4);
    EXPECT_EQ(get_tbl_inc_cli_number(5), std::string(10, '\0'));
}

// After an Update that moves the entry, and after a Delete, the list highlights the entry the
// panel shows: the next Delete removes the entry the user sees selected.
TEST(IncomingCli, ListHighlightsTheEntryThePanelShows) {
    CliShell t;
    setList({{"111", 1}, {"333", 3}, {"555", 5}});
    t.screen->ToolButton1Click();
    auto* grid = t.screen->component<StringGrid>("StringGrid1");
    const auto expectShown = [&](int entry, const char* number) {
        EXPECT_EQ(grid->row(), entry - 1);
        EXPECT_EQ(t.screen->component<Label>("Label_Index")->caption(), QString::number(entry));
        EXPECT_EQ(t.screen->component<Edit>("Edit_CLID")->text(), number);
    };
    t.update(1, "444", "4");
    EXPECT_EQ(shownList(t.screen), (QStringList{"333/3", "444/4", "555/5"}));
    expectShown(2, "444");
    clickOn(t.screen->component<Button>("Button2"));
    EXPECT_EQ(shownList(t.screen), (QStringList{"333/3", "555/5"}));
    expectShown(2, "555");
    // The tool bar's Update moves the list's highlight as well.
    typeInto(t.screen->component<Edit>("Edit_CLID"), "222");
    clickOn(t.screen->updateButton());
    EXPECT_EQ(shownList(t.screen), (QStringList{"222/5", "333/3"}));
    expectShown(1, "222");
    clickOn(t.screen->component<Button>("Button2"));
    EXPECT_EQ(shownList(t.screen), (QStringList{"333/3"}));
    expectShown(1, "333");
}

// After Refresh the panel names the current row's entry. The tool bar's Update writes the panel
// when it was edited, as the panel's own Update does, and shows the entry where it now stands; an
// index error fails it.
TEST(IncomingCli, ToolBarUpdateWritesAnEditedPanel) {
    CliShell t;
    setList({{"111", 1}, {"333", 3}});
    t.screen->ToolButton1Click();
    EXPECT_EQ(t.screen->component<Label>("Label_Index")->caption(), "1");
    EXPECT_EQ(t.screen->component<Edit>("Edit_CLID")->text(), "111");
    const Bytes before = imageBytes();
    clickOn(t.screen->updateButton());
    EXPECT_EQ(t.s.lastLog(1), incomingCliLogged({"Update OK"}));
    expectOnlyChanges(before, [] {});

    typeInto(t.screen->component<Edit>("Edit_CLID"), "444");
    typeInto(t.screen->component<Edit>("Edit_Index"), "4");
    clickOn(t.screen->updateButton());
    EXPECT_EQ(t.s.lastLog(1), incomingCliLogged({"Update OK"}));
    EXPECT_EQ(shownList(t.screen), (QStringList{"333/3", "444/4"}));
    EXPECT_EQ(t.screen->component<Label>("Label_Index")->caption(), "2");
    EXPECT_EQ(t.screen->component<Edit>("Edit_CLID")->text(), "444");

    typeInto(t.screen->component<Edit>("Edit_Index"), "x");
    clickOn(t.screen->updateButton());
    EXPECT_EQ(t.s.lastLog(3), incomingCliLogged({"BIN2- Incoming CLI Destination Table Index error",
                                                 "Update Fail"}));
    EXPECT_EQ(shownList(t.screen), (QStringList{"333/3", "444/4"}));
}

// An entry whose CLI shows blank (its first digit is an end mark, bytes follow) names no CLI: the
// tool bar's Update refuses it untouched, and deletes it once the user typed in its CLI and
// emptied it, as an emptied CLI deletes.
TEST(IncomingCli, AnEmptiedCliOverABlankOneDeletesItsEntry) {
    CliShell t;
    ASSERT_EQ(set_tbl_inc_cli_number(1, std::string("\x0A\x12\0\0\0\0\0\0\0\0", 10)), 1);
    const int at = set_tbl_inc_cli_number(2, cli("111"));
    set_tbl_inc_cli_table_index(at, 5);
    const int blank = 3 - at;
    ASSERT_EQ(incCliCount(), 2);
    t.screen->ToolButton1Click();
    selectCell(t.screen->component<StringGrid>("StringGrid1"), 1, blank - 1);
    auto* number = t.screen->component<Edit>("Edit_CLID");
    ASSERT_EQ(number->text(), "");
    const Bytes before = imageBytes();
    clickOn(t.screen->updateButton());
    const QByteArray error =
        QStringLiteral("BIN%1- Incoming CLI Destination Table Value error").arg(blank).toLatin1();
    EXPECT_EQ(t.s.lastLog(3), incomingCliLogged({error.constData(), "Update Fail"}));
    EXPECT_EQ(imageBytes(), before);
    typeInto(number, "1");
    typeInto(number, "");
    clickOn(t.screen->updateButton());
    EXPECT_EQ(t.s.lastLog(1), incomingCliLogged({"Update OK"}));
    EXPECT_EQ(incCliCount(), 1);
    EXPECT_EQ(shownList(t.screen), QStringList{"111/5"});
}

// An entry without a CLI keeps no index: the index takes input only while the panel shows a CLI,
// so the tool bar's Update drops no typed index.
TEST(IncomingCli, IndexTakesInputBesideACli) {
    CliShell t;
    setList({{"111", 1}});
    t.screen->ToolButton1Click();
    auto* index = t.screen->component<Edit>("Edit_Index");
    auto* number = t.screen->component<Edit>("Edit_CLID");
    selectCell(t.screen->component<StringGrid>("StringGrid1"), 1, 1);
    EXPECT_FALSE(index->isEnabled());
    typeInto(number, "222");
    ASSERT_TRUE(index->isEnabled());
    typeInto(index, "22");
    const Bytes before = imageBytes();
    clickOn(t.screen->updateButton());
    EXPECT_EQ(t.s.lastLog(1), incomingCliLogged({"Update OK"}));
    expectOnlyChanges(before, [] {
        set_tbl_inc_cli_number(2, cli("222"));
        set_tbl_inc_cli_table_index(2, 22);
    });
    EXPECT_EQ(index->text(), "22");
    EXPECT_TRUE(index->isEnabled());
    typeInto(number, "");
    EXPECT_FALSE(index->isEnabled());
}

// A stored table index of 1000 or more names no DID conversion entry: the list shows it as stored,
// the panel's three-digit edit blank, and every Update refuses it, naming the index, and writes
// nothing, untouched or beside a changed CLI, until the edit is emptied (none) or given an index.
TEST(IncomingCli, AnIndexNoEntryHasIsRefusedUntilReplaced) {
    struct Case {
        const char* what;
        const char* number;             // typed into the CLI; nullptr: left as shown
        std::vector<const char*> index; // typed into the index in turn; none: left as shown
        uint16_t stored;                // entry 1's index word afterwards: 1000 when refused
        QStringList shown;
    } const cases[] = {
        {"untouched", nullptr, {}, 1000, {"111/1000", "333/3"}},
        {"the CLI changed beside it", "444", {}, 1000, {"111/1000", "333/3"}},
        {"emptied", nullptr, {"1", ""}, 0xFFFF, {"111/", "333/3"}},
        {"replaced", nullptr, {"7"}, 7, {"111/7", "333/3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CliShell t;
        setList({{"111", 1}, {"333", 3}});
        write(incCliTableIndex, 1, 1000);
        t.screen->ToolButton1Click();
        auto* index = t.screen->component<Edit>("Edit_Index");
        EXPECT_EQ(shownList(t.screen), (QStringList{"111/1000", "333/3"}));
        EXPECT_EQ(index->text(), "");
        if (c.number) typeInto(t.screen->component<Edit>("Edit_CLID"), c.number);
        for (const char* text : c.index)
            typeInto(index, text);
        const bool refused = c.stored == 1000;
        // A refused Update leaves nothing behind: the next one is refused the same.
        for (int round = 0; round < (refused ? 2 : 1); ++round) {
            const Bytes before = imageBytes();
            clickOn(t.screen->updateButton());
            if (!refused) break;
            EXPECT_EQ(t.s.lastLog(3),
                      incomingCliLogged(
                          {"BIN1- Incoming CLI Destination Table Index error", "Update Fail"}));
            ASSERT_EQ(t.screen->refusals().size(), 1u);
            EXPECT_EQ(t.screen->refusals()[0].control, "Edit_Index");
            expectOnlyChanges(before, [] {});
        }
        if (!refused) {
            EXPECT_EQ(t.s.lastLog(1), incomingCliLogged({"Update OK"}));
        }
        EXPECT_EQ(wordOf(incCliTableIndex, 1, 0, 0), c.stored);
        t.screen->ToolButton1Click();
        EXPECT_EQ(shownList(t.screen), c.shown);
    }
    // The panel's own Update refuses it too, and the index stays.
    CliShell t;
    setList({{"111", 1}});
    write(incCliTableIndex, 1, 1000);
    t.screen->ToolButton1Click();
    clickOn(t.screen->component<Button>("Button1"));
    EXPECT_EQ(t.s.lastLog(3),
              incomingCliLogged({"BIN1- Incoming CLI Destination Table Index error", "Query OK"}));
    EXPECT_EQ(shownList(t.screen), QStringList{"111/1000"});
}

// A stored CLI the panel's Update refuses is refused by the tool bar's Update though untouched,
// naming the CLI: the entry it lists is refused; emptying it deletes the entry.
TEST(IncomingCli, AStoredCliThatIsNoNumberIsRefusedUntilReplaced) {
    CliShell t;
    setList({{"12*", 4}, {"333", 3}});
    t.screen->ToolButton1Click();
    ASSERT_EQ(shownList(t.screen), (QStringList{"12*/4", "333/3"}));
    const Bytes before = imageBytes();
    clickOn(t.screen->updateButton());
    EXPECT_EQ(t.s.lastLog(3), incomingCliLogged({"BIN1- Incoming CLI Destination Table Value error",
                                                 "Update Fail"}));
    ASSERT_EQ(t.screen->refusals().size(), 1u);
    EXPECT_EQ(t.screen->refusals()[0].control, "Edit_CLID");
    EXPECT_TRUE(t.screen->refusals()[0].record);
    expectOnlyChanges(before, [] {});
    typeInto(t.screen->component<Edit>("Edit_CLID"), "");
    clickOn(t.screen->updateButton());
    EXPECT_EQ(t.s.lastLog(1), incomingCliLogged({"Update OK"}));
    EXPECT_EQ(shownList(t.screen), QStringList{"333/3"});
}

TEST(IncomingCli, RoundTripKeepsEveryByte) { expectRoundTripEverywhere({.code = 7237}); }
