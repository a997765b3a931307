// Which folders a whole run of a session that does not recurse compares again, on the
// rows a real comparison leaves: every folder that holds rows, outermost first, found
// again by name; the folded ones are named to fold again once their run opened them.
#include "foldersession/OpenedFolderRecheck.h"
#include "folders/FolderEngineFixture.h"
#include "foldersession/FolderExpansion.h"
#include "foldersession/FolderSessionHostFake.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Calls Next until it returns null and notes the folder names in the order they were given.
// Nothing is compared between the calls, so the order comes from the plan and the rows as they
// stand.
std::vector<std::string> RecheckOrder(OpenedFolderRecheck& recheck,
                                      directory_result_file_data* root)
{
    std::vector<std::string> names;
    while (directory_result_file_data* folder = recheck.Next(root))
        names.push_back(NativeBytes(folder->name));
    return names;
}

// Two identical trees, compared with recursion on so that rows exist at every level before a test
// plans anything. "empty" is the case without contents.
struct ListedTrees
{
    ListedTrees()
    {
        const std::vector<TreeEntry> tree = {TreeFile("outer/inner/x", "1"),
                                             TreeFile("outer/y", "2"), TreeFile("other/z", "3"),
                                             TreeFolder("empty")};
        BuildTree(a, tree);
        BuildTree(b, tree);
        s.host.settings.recursive = true;
        s.Run(a, b);
    }
    directory_result_file_data* Root() { return s.modes.Engine().GetRootItem(); }
    directory_result_file_data* Top(const std::string& name)
    {
        directory_result_file_data* top = Root();
        // Steps past the rows flagged ZD_ROW_ROOT to the first row without the flag, and the name
        // is looked up among that row's folders. A missing level gives null, which the tests
        // assert against before they use the row.
        while (top && (top->row_flags & ZD_ROW_ROOT))
            top = top->folders;
        return top ? RowNamed(top->folders, name) : nullptr;
    }

    // Must stay the first member: a and b are initialised from it, and since members are destroyed
    // in reverse order, the session goes before the directory its trees are in.
    TempDir dir;
    std::string a = dir.File("a");
    std::string b = dir.File("b");
    FolderSession s;
};

TEST(OpenedFolderRecheck, ComparesEveryFolderHoldingRowsOutermostFirst)
{
    ListedTrees trees;
    directory_result_file_data* outer = trees.Top("outer");
    directory_result_file_data* other = trees.Top("other");
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(other, nullptr);
    // Leaves one open folder beside two folded ones, one of them inside the open folder. All three
    // must be compared again, but only "inner" and "other" may be named by Folded.
    ExpandFolderRow(outer, false);
    CollapseFolderRow(RowNamed(outer->folders, "inner"));
    CollapseFolderRow(other);
    OpenedFolderRecheck recheck;
    recheck.Plan(trees.Root());
    ASSERT_TRUE(recheck.Active());
    std::vector<std::string> order = RecheckOrder(recheck, trees.Root());
    ASSERT_EQ(order.size(), 3u) << "the empty folder holds no rows to compare again";
    EXPECT_EQ(std::find(order.begin(), order.end(), "empty"), order.end());
    // Only a parent and its child have a required order; where "other" falls between them is left
    // open.
    EXPECT_LT(std::find(order.begin(), order.end(), "outer"),
              std::find(order.begin(), order.end(), "inner"));
    // Using up Next does not end the run, so Folded can still be asked after the last folder.
    EXPECT_TRUE(recheck.Active()) << "the run ends only when it is cleared";
    std::vector<std::string> folded;
    for (directory_result_file_data* folder : recheck.Folded(trees.Root()))
        folded.push_back(NativeBytes(folder->name));
    std::sort(folded.begin(), folded.end());
    EXPECT_EQ(folded, (std::vector<std::string>{"inner", "other"}));
    recheck.Clear();
    EXPECT_FALSE(recheck.Active());
}

TEST(OpenedFolderRecheck, PassesOverAFolderThatHoldsNoRowsAnyMore)
{
    ListedTrees trees;
    OpenedFolderRecheck recheck;
    recheck.Plan(trees.Root());
    // The plan was made while "other" still held its file, so the folder is passed over because
    // Next looks at the rows of the moment and not at those seen by Plan.
    directory_result_file_data* other = trees.Top("other");
    ASSERT_NE(other, nullptr);
    // As a run that found the folder emptied leaves it.
    directory_result_file_data* files = other->files;
    other->files = nullptr;
    const std::vector<std::string> order = RecheckOrder(recheck, trees.Root());
    // Put back before the checks, so that the tree has its own rows again whatever they find.
    // "outer" and "inner" are the two folders left in the order.
    other->files = files;
    EXPECT_EQ(std::find(order.begin(), order.end(), "other"), order.end());
    EXPECT_EQ(order.size(), 2u);
}

TEST(OpenedFolderRecheck, PlansNothingWithoutListedFolders)
{
    TempDir dir;
    BuildTree(dir.File("a"), {TreeFile("top/x", "1")});
    BuildTree(dir.File("b"), {TreeFile("top/x", "2")});
    FolderSession s;
    // The only file is inside "top", which is not entered without recursion. No folder below the
    // root holds rows, so the plan stays empty and Next gives null on its first call.
    s.host.settings.recursive = false;
    s.Run(dir.File("a"), dir.File("b"));
    OpenedFolderRecheck recheck;
    recheck.Plan(s.modes.Engine().GetRootItem());
    EXPECT_FALSE(recheck.Active());
    EXPECT_EQ(recheck.Next(s.modes.Engine().GetRootItem()), nullptr);
}

} // namespace
