// The Merge menu of a folder comparison, opened on the menu bar as a person opens it:
// Merge First To Second on a chosen row, and Accept All in both directions, which copy
// every difference (files in folders only on one side, two levels down, too) and keep
// what only the target holds. Targets are judged with diff -rq --no-dereference.
#include "journeys/FolderPaneInput.h"
#include "journeys/MenuWords.h"
#include "support/DesktopProgram.h"
#include "support/FileWaits.h"
#include "support/FolderDifferences.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct MenuCase
{
    const char* name;
    std::vector<TreeEntry> left;
    std::vector<TreeEntry> right;
    int row;                       // the left pane's row chosen first; 0: none
    bool byKeys;                   // the menu opened with Alt+M from the list, not clicked
    std::vector<std::string> keys; // in the open menu
    bool intoRight;
    std::vector<TreeEntry> target; // what the target side holds afterwards
};

void PrintTo(const MenuCase& c, std::ostream* os)
{
    *os << c.name;
}

class FolderMergeMenu : public ::testing::TestWithParam<MenuCase>
{
};

TEST_P(FolderMergeMenu, CopiesWhatTheMenuCommandNames)
{
    const MenuCase& c = GetParam();
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    const std::string expected = desktop.Home() + "/expected";
    BuildTree(left, c.left);
    BuildTree(right, c.right);
    BuildTree(expected, c.target);
    ASSERT_TRUE(desktop.Start({left, right}));
    if (c.row > 0)
        ChooseRow(desktop, kLeftPaneX, c.row);
    std::vector<std::string> keys = c.keys;
    if (c.byKeys) {
        ASSERT_TRUE(desktop.OpenMenuBar("alt+m")) << "no Mode menu";
        keys.insert(keys.begin(), {"Right", "Right"}); // Options, Merge
    } else {
        ASSERT_TRUE(OpenMenuByTitle(desktop, "Merge")) << "no Merge menu";
    }
    // A submenu is seen open before its item's key.
    const auto submenu = std::find(keys.rbegin(), keys.rend(), "Right");
    if (submenu != keys.rend() && !c.byKeys) {
        const auto opened = submenu.base();
        ASSERT_TRUE(desktop.OpenSubmenu(std::vector<std::string>(keys.begin(), opened)))
            << "no submenu";
        keys.erase(keys.begin(), opened);
    }
    ASSERT_TRUE(desktop.ChooseMenuItem(keys));
    ASSERT_TRUE(AnswerYes(desktop));
    WaitForSameFolders(expected, c.intoRight ? right : left);
    EXPECT_EQ(FolderDifferences(expected, c.intoRight ? right : left), "");
}

const std::string kDeepLeft = "only left/two levels/\xff deep.txt";
const std::string kDeepRight = "only right/two levels/-deep.txt";

const MenuCase kMenus[] = {
    // The keys reach the menu bar while the folder list has the focus.
    {"MergeFirstToSecondByKeys",
     {TreeFile("n.txt", "new\n", kTreeTime + 60)},
     {TreeFile("n.txt", "old\n")},
     1,
     true,
     {"Return"},
     true,
     {TreeFile("n.txt", "new\n", kTreeTime + 60)}},
    {"MergeFirstToSecond",
     {TreeFile("n.txt", "new\n", kTreeTime + 60)},
     {TreeFile("n.txt", "old\n")},
     1,
     false,
     {"Down", "Return"},
     true,
     {TreeFile("n.txt", "new\n", kTreeTime + 60)}},
    {"AcceptAllFirstToSecond",
     {TreeFile("n.txt", "new\n", kTreeTime + 60), TreeFile(kDeepLeft, "deep\n"),
      TreeFile("same.txt", "same\n")},
     {TreeFile("n.txt", "old\n"), TreeFile("right only.txt", "kept\n"),
      TreeFile("same.txt", "same\n")},
     0,
     false,
     {"Down", "Right", "Return"},
     true,
     {TreeFile("n.txt", "new\n", kTreeTime + 60), TreeFile(kDeepLeft, "deep\n"),
      TreeFile("right only.txt", "kept\n"), TreeFile("same.txt", "same\n")}},
    {"AcceptAllSecondToFirst",
     {TreeFile("n.txt", "old\n"), TreeFile("left only.txt", "kept\n")},
     {TreeFile("n.txt", "new\n", kTreeTime + 60), TreeFile(kDeepRight, "deep\n")},
     0,
     false,
     {"Down", "Right", "Down", "Return"},
     false,
     {TreeFile("n.txt", "new\n", kTreeTime + 60), TreeFile(kDeepRight, "deep\n"),
      TreeFile("left only.txt", "kept\n")}},
};

INSTANTIATE_TEST_SUITE_P(FolderMergeMenuJourney, FolderMergeMenu, ::testing::ValuesIn(kMenus),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
