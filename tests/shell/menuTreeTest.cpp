// The menu tree built from menu files, its reload after each load, the search page and the
// commands of the tree and the search list, through the main window.
#include "shell/menuTree.h"

#include "dbimage/dbFile.h"
#include "platform/controls.h"
#include "platform/dispatch.h"
#include "platform/views.h"
#include "shell/imageLists.h"
#include "shell/mainForm.h"
#include "shell/settingsFile.h"
#include "tests/shell/openingFixture.h"
#include "tests/support/qtPrint.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// A menu file of the given lines, ended by CR LF as the files written on Windows are.
fs::path writeMenu(const fs::path& path, const QStringList& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const QString& line : lines)
        out << line.toStdString() << "\r\n";
    return path;
}

// The tree as lines of the node's depth (a dot per level), text and code.
QStringList outline(const TreeView* tree) {
    QStringList lines;
    for (const TreeNode* node : tree->nodes()) {
        QString depth;
        for (const TreeNode* up = node->parentNode(); up; up = up->parentNode())
            depth += '.';
        lines << depth + node->text() + " " + QString::number(node->code());
    }
    return lines;
}

void doubleClickNode(TreeView* tree, TreeNode* node) {
    tree->setSelectedNode(node);
    const QRect at = tree->visualItemRect(node);
    ASSERT_TRUE(at.isValid()) << node->text().toStdString();
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at.center());
}

// The first click of a double click chooses the item; the second is the double click.
void doubleClickListItem(ListBox* list, int index) {
    const QRect at = list->visualItemRect(list->QListWidget::item(index));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at.center());
}

} // namespace

TEST(MenuTree, BuildsGroupsAndScreensFromTriplesSkippingOtherLines) {
    TempDir dir;
    TreeView tree(nullptr, "TreeView1");
    LoadMenuTree(
        &tree, writeMenu(dir / "m.txt", {"3",       "Loose screen",
                                         "204",     "1",
                                         "System",  "0",
                                         "3",       "System Attribute (PGM160/161/163)",
                                         "401",     "",
                                         "1 ",      "2",
                                         "Tables",  "0",
                                         "3",       "Least Cost Routing Control Attribute (PGM220)",
                                         "701",     "1",
                                         "CO Line", "0"}));
    // Level 2 and 3 nodes go under the last level-1 node, or to the top before any; a level line
    // that is not exactly 1, 2 or 3 is passed over.
    EXPECT_EQ(outline(&tree),
              QStringList({"Loose screen 204", "System 0", ".System Attribute (PGM160/161/163) 401",
                           ".Tables 0", ".Least Cost Routing Control Attribute (PGM220) 701",
                           "CO Line 0"}));
    const std::vector<TreeNode*> nodes = tree.nodes();
    EXPECT_EQ(nodes[1]->imageIndex(), 0); // level 1
    EXPECT_EQ(nodes[1]->selectedIndex(), 1);
    EXPECT_EQ(nodes[3]->imageIndex(), 0); // level 2
    EXPECT_EQ(nodes[2]->imageIndex(), 1); // level 3
    EXPECT_EQ(nodes[2]->selectedIndex(), 2);
}

TEST(MenuTree, BadCodeOrShortTripleStopsTheBuildKeepingEarlierNodes) {
    TempDir dir;
    TreeView tree(nullptr, "TreeView1");
    const QStringList good = {"1", "Station", "0", "3", "Station ID (PGM110)", "201"};
    EXPECT_THROW(LoadMenuTree(&tree, writeMenu(dir / "a.txt",
                                               good + QStringList{"3", "X", "2x1", "3", "Y", "5"})),
                 ConvertError);
    EXPECT_EQ(outline(&tree), QStringList({"Station 0", ".Station ID (PGM110) 201"}));
    EXPECT_TRUE(tree.updatesEnabled());
    EXPECT_THROW(LoadMenuTree(&tree, writeMenu(dir / "b.txt", good + QStringList{"3", "Cut"})),
                 std::out_of_range);
    EXPECT_EQ(outline(&tree), QStringList({"Station 0", ".Station ID (PGM110) 201"}));
    // A file that cannot be read leaves the tree as it was.
    EXPECT_THROW(LoadMenuTree(&tree, dir / "missing.txt"), std::runtime_error);
    EXPECT_EQ(tree.nodes().size(), 2u);
}

TEST(MenuTree, ReloadsAfterEachLoadFromTheLauncherFolderWithTheOperatorsFile) {
    struct Case {
        Edition edition;
        const char* menu;
        const char* operatorMenu;
    };
    const Case cases[] = {{Edition::VOZU, "MenuList.txt", "MenuListCor.txt"},
                          {Edition::OKAZU, "MenuListKAZU.txt", "MenuListCorKAZU.txt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(editionName(c.edition));
        TempDir launcher;
        writeMenu(launcher / c.menu, {"1", "Launcher menu", "0"});
        writeMenu(launcher / c.operatorMenu, {"1", "Operator menu", "0"});
        OpeningShell s(c.edition);
        // At start the tree comes from the start-up folder: the menu file the program ships.
        EXPECT_EQ(s.shell.main->TreeView1->nodes().front()->text(), "Preprogrammed");
        settingsFile().writeString(kMainSection, "launcherpath",
                                   QString::fromStdString(launcher.path().string()));
        s.load('6', 0xB61F);
        EXPECT_EQ(outline(s.shell.main->TreeView1), QStringList{"Operator menu 0"});
        s.load('6', 0x82FF);
        EXPECT_EQ(outline(s.shell.main->TreeView1), QStringList{"Launcher menu 0"});
    }
}

TEST(MenuTree, UnreadableMenuFileAfterALoadShowsTheExceptionBoxAndKeepsTheTree) {
    OpeningShell s;
    TempDir empty;
    settingsFile().writeString(kMainSection, "launcherpath",
                               QString::fromStdString(empty.path().string()));
    const size_t before = s.shell.main->TreeView1->nodes().size();
    s.shell.dialogs.expectException();
    s.load();
    EXPECT_TRUE(DbLoaded());
    EXPECT_TRUE(s.shell.dialogs.texts().last().contains("MenuList.txt"));
    EXPECT_EQ(s.shell.main->TreeView1->nodes().size(), before);
}

TEST(MenuTree, DesignNodesStandBeforeAnyMenuFile) {
    TreeView tree(nullptr, "TreeView1");
    addDesignMenuNodes(&tree);
    EXPECT_EQ(
        outline(&tree),
        QStringList({"Preprogrammed 0", ".Configuration 0", ".Numbering Plan 0", ".IP Setting 0",
                     ".Board Attributes 0", "Station 0", "CO Line 0", "System 0", "Station Group 0",
                     "ISDN Line 0", "Table 0", "NET 0", "VoIP 0", "Gain & Tone 0", "Hotel 0"}));
}

TEST(MenuSearch, ListsEveryNodeContainingTheTextInAnyMixOfCase) {
    OpeningShell s;
    TmainForm* form = s.shell.main;
    TempDir dir;
    LoadMenuTree(form->TreeView1, writeMenu(dir / "m.txt", {"1",
                                                            "Station",
                                                            "0",
                                                            "3",
                                                            "Preset Call Forward (PGM121)",
                                                            "209",
                                                            "3",
                                                            "Hot/Warm Line (pgm122)",
                                                            "210",
                                                            "3",
                                                            "Station COS Assignment (PGM116)",
                                                            "204",
                                                            "3",
                                                            "Größe Pgm12x",
                                                            "1",
                                                            "3",
                                                            "Twin",
                                                            "204",
                                                            "3",
                                                            "Twin",
                                                            "202"}));
    typeInto(form->Edit1, "pGm12");
    EXPECT_EQ(form->ListBox1->items(), QStringList({"Preset Call Forward (PGM121)",
                                                    "Hot/Warm Line (pgm122)", "Größe Pgm12x"}));
    // Only a to z change case: "ö" finds itself, "Ö" does not.
    form->Edit1->setText("ö"); // the search follows every change of the text
    EXPECT_EQ(form->ListBox1->items(), QStringList{"Größe Pgm12x"});
    form->Edit1->setText("Ö");
    EXPECT_TRUE(form->ListBox1->items().isEmpty());
    typeInto(form->Edit1, "twin");
    EXPECT_EQ(form->ListBox1->items(), QStringList({"Twin", "Twin"}));
    typeInto(form->Edit1, "");
    EXPECT_TRUE(form->ListBox1->items().isEmpty());
    EXPECT_FALSE(TextContains("abc", ""));
    EXPECT_TRUE(TextContains("abc", "bc"));
}

TEST(MenuSearch, DoubleClickOrEnterOpensTheFirstNodeOfTheText) {
    OpeningShell s;
    TmainForm* form = s.shell.main;
    TempDir dir;
    LoadMenuTree(form->TreeView1, writeMenu(dir / "m.txt", {"3", "Twin (PGM116)", "204", "3",
                                                            "Twin (PGM116)", "202"}));
    form->PageControl1->setActivePage(form->PageControl1->page(1));
    QApplication::processEvents(); // lays out the "Search" page
    typeInto(form->Edit1, "twin");

    // Without a file: the not-loaded message, even with nothing chosen.
    s.shell.dialogs.expectMessage();
    focusOn(form->ListBox1);
    QTest::keyClick(form->ListBox1, Qt::Key_Return);
    EXPECT_EQ(s.shell.dialogs.texts(), QStringList{"Data file is not loaded. Load data file to "
                                                   "memory."});

    // The load rebuilds the tree from the program's menu file; the list keeps its texts, which
    // no longer name a node.
    s.load();
    doubleClickListItem(form->ListBox1, 0);
    EXPECT_TRUE(s.openScreens().isEmpty());

    LoadMenuTree(form->TreeView1, dir / "m.txt");
    form->ListBox1->setItemIndex(-1);
    focusOn(form->ListBox1);
    QTest::keyClick(form->ListBox1, Qt::Key_Return); // nothing chosen: nothing
    EXPECT_TRUE(s.openScreens().isEmpty());
    // Both entries open the first node's screen.
    doubleClickListItem(form->ListBox1, 1);
    EXPECT_EQ(s.openScreens(), QStringList{"F02_04"});
    EXPECT_EQ(s.logged("Twin  (PGM116) Query OK"), 1);
    form->ListBox1->setItemIndex(0);
    focusOn(form->ListBox1);
    QTest::keyClick(form->ListBox1, Qt::Key_Return);
    EXPECT_EQ(s.openScreens(), QStringList{"F02_04"});
    EXPECT_EQ(s.logged("Twin  (PGM116) Query OK"), 2);
}

TEST(MenuTree, DoubleClickOpensTheNodesScreenWithItsText) {
    OpeningShell s;
    TreeView* tree = s.shell.main->TreeView1;
    TreeNode* group = tree->nodes().front();
    ASSERT_EQ(group->code(), 0);
    // Without a file even a group node draws the not-loaded message.
    s.shell.dialogs.expectMessage();
    doubleClickNode(tree, group);
    EXPECT_EQ(s.shell.dialogs.texts().size(), 1);

    s.load(); // the load builds the tree anew: the nodes taken before it are gone
    group = tree->nodes().front();
    doubleClickNode(tree, group);
    EXPECT_TRUE(s.openScreens().isEmpty());
    TreeNode* cos = nullptr;
    for (TreeNode* node : tree->nodes())
        if (node->code() == 204) cos = node;
    ASSERT_TRUE(cos);
    cos->parentNode()->setExpanded(true);
    doubleClickNode(tree, cos);
    EXPECT_EQ(s.openScreens(), QStringList{"F02_04"});
    EXPECT_EQ(s.shell.main->clientArea()->findForm("F02_04")->caption(), "Station COS Assignment ");
    EXPECT_TRUE(tree->isEnabled());
}

// The chosen node shows its selected image: a group the open folder, a screen the highlighted
// sheet. Only the primary button's double click on a node opens it; one below the last node
// opens nothing, though a node is chosen.
TEST(MenuTree, TheChosenNodeShowsItsSelectedImageAndOnlyANodeOpens) {
    OpeningShell s;
    s.load();
    TreeView* tree = s.shell.main->TreeView1;
    TempDir dir;
    LoadMenuTree(tree, writeMenu(dir / "m.txt", {"1", "Station", "0", "3", "COS (PGM116)", "204"}));
    TreeNode* group = tree->nodes().at(0);
    TreeNode* screen = tree->nodes().at(1);
    group->setExpanded(true);
    auto images = [&] {
        std::vector<int> shown;
        for (const TreeNode* node : {group, screen})
            for (int image = 0; image < TreeImages().count(); ++image)
                if (node->icon(0).cacheKey() == TreeImages().icon(image).cacheKey())
                    shown.push_back(image);
        return shown;
    };
    EXPECT_EQ(images(), (std::vector<int>{0, 1}));
    tree->setSelectedNode(group);
    EXPECT_EQ(images(), (std::vector<int>{1, 1}));
    tree->setSelectedNode(screen);
    EXPECT_EQ(images(), (std::vector<int>{0, 2}));

    const QRect last = tree->visualItemRect(screen);
    ASSERT_LT(last.bottom() + 20, tree->viewport()->height());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {},
                       {last.center().x(), last.bottom() + 20});
    QTest::mouseDClick(tree->viewport(), Qt::RightButton, {}, last.center());
    EXPECT_TRUE(s.openScreens().isEmpty());
    EXPECT_EQ(tree->selectedNode(), screen);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, last.center());
    EXPECT_EQ(s.openScreens(), QStringList{"F02_04"});
}
