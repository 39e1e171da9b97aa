// The menu files the programs ship: each parses, names only screens of its editions under the
// design groups, and holds every screen its editions carry.
#include "shell/menuTree.h"

#include "platform/views.h"
#include "shell/screenTable.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/qtPrint.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const QStringList kGroups = {"Preprogrammed", "Station",     "CO Line", "System",
                             "Station Group", "ISDN Line",   "Table",   "NET",
                             "VoIP",          "Gain & Tone", "Hotel"};

// Screens left out of every menu on purpose: the stub System Time & Date Setting (its PGM number
// is refused too) and the code that only shows a message.
const std::set<int> kLeftOut = {414, 804};
// The operator network has no least cost routing.
const std::set<int> kOperatorLeftOut = {701, 702, 703};

} // namespace

TEST(MenuFiles, EachParsesAndHoldsEveryScreenOfItsEditionsUnderTheDesignGroups) {
    struct Case {
        const char* file;
        std::vector<Edition> editions;
        bool operatorFile;
    };
    const Case cases[] = {
        {"MenuList.txt", {Edition::VOZU, Edition::RIZO, Edition::MUZO}, false},
        {"MenuListCor.txt", {Edition::VOZU, Edition::RIZO, Edition::MUZO}, true},
        {"MenuListKAZU.txt", {Edition::Office, Edition::OKAZU}, false},
        {"MenuListCorKAZU.txt", {Edition::Office, Edition::OKAZU}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TreeView tree(nullptr, "TreeView1");
        ASSERT_NO_THROW(LoadMenuTree(&tree, menuFileSource(c.file)));
        std::set<int> codes;
        std::set<QString> texts;
        for (const TreeNode* node : tree.nodes()) {
            EXPECT_TRUE(texts.insert(node->text()).second)
                << "twice: " << node->text().toStdString();
            if (!node->parentNode()) {
                EXPECT_TRUE(kGroups.contains(node->text())) << node->text().toStdString();
                EXPECT_EQ(node->code(), 0);
                continue;
            }
            // A screen of at least one of the file's editions; the others open nothing for it.
            bool known = false;
            for (Edition edition : c.editions)
                known = known || screenRowOf(node->code(), edition);
            EXPECT_TRUE(known) << node->text().toStdString() << " " << node->code();
            codes.insert(node->code());
        }
        for (Edition edition : c.editions)
            for (const ScreenRow& row : screenTable()) {
                if (!inEditions(row.editions, edition) || kLeftOut.count(row.code)) continue;
                const bool expected = !(c.operatorFile && kOperatorLeftOut.count(row.code));
                EXPECT_EQ(codes.count(row.code) == 1, expected)
                    << editionName(edition) << " " << row.code;
            }
    }
}

// The prefix code dial table goes by its title panel's name, not by the MSN table's.
TEST(MenuFiles, NameThePrefixCodeDialTableByItsTitlePanel) {
    for (const char* file :
         {"MenuList.txt", "MenuListCor.txt", "MenuListKAZU.txt", "MenuListCorKAZU.txt"}) {
        SCOPED_TRACE(file);
        TreeView tree(nullptr, "TreeView1");
        LoadMenuTree(&tree, menuFileSource(file));
        QStringList texts;
        for (const TreeNode* node : tree.nodes())
            if (node->code() == 605) texts << node->text();
        EXPECT_EQ(texts, QStringList{"Prefix Code Dial Table (PGM205)"});
    }
}
