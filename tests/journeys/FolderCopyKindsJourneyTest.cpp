// What the copies between the sides of a folder comparison write, made as a person
// makes them: a folder only on one side copied whole (its nested files too, also those
// the comparison never listed), a newer file over an older one, in both directions, and
// a copy into a folder that takes nothing. The target is judged with
// diff -rq --no-dereference against a tree built by hand.
#include "journeys/FolderPaneInput.h"
#include "journeys/MenuWords.h"
#include "support/DesktopProgram.h"
#include "support/FileWaits.h"
#include "support/FolderDifferences.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Names a person may well have: spaces, a leading dash, quotes, a byte that is no UTF-8.
const std::string kOdd = "-only left 'q\"";
const std::string kDeep = kOdd + "/sub dir/\xff deep.bin";

const std::vector<TreeEntry> kOneSidedFolder = {
    TreeFile("same.txt", "same\n"),
    TreeFile(kOdd + "/top.txt", "top\n"),
    TreeFile(kDeep, std::string("\0\x01 bytes\n", 9)),
    TreeFolder(kOdd + "/empty"),
};
const std::vector<TreeEntry> kSameOnly = {TreeFile("same.txt", "same\n")};
const std::vector<TreeEntry> kNewer = {TreeFile("n.txt", "new text\n", kTreeTime + 3600)};
const std::vector<TreeEntry> kOlder = {TreeFile("n.txt", "old\n", kTreeTime)};

struct CopyCase
{
    const char* name;
    std::vector<TreeEntry> left;
    std::vector<TreeEntry> right;
    bool fromLeft;                 // the row is chosen in the left pane
    int row;                       // rows below the root row
    std::vector<std::string> copy; // the command's keys
    std::vector<TreeEntry> target; // what the target side holds afterwards
};

void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << c.name;
}

class FolderCopyKinds : public ::testing::TestWithParam<CopyCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        left = desktop.Home() + "/A";
        right = desktop.Home() + "/B";
        expected = desktop.Home() + "/expected";
    }

    void Choose(bool inLeft, int row)
    {
        ChooseRow(desktop, inLeft ? kLeftPaneX : kRightPaneX, row);
    }
    void AnswerYes() { ASSERT_TRUE(::AnswerYes(desktop)); }

    DesktopProgram desktop;
    std::string left;
    std::string right;
    std::string expected;
};

TEST_P(FolderCopyKinds, CopiesWhatTheRowHolds)
{
    const CopyCase& c = GetParam();
    BuildTree(left, c.left);
    BuildTree(right, c.right);
    BuildTree(expected, c.target);
    ASSERT_TRUE(desktop.Start({left, right}));
    Choose(c.fromLeft, c.row);
    desktop.Keys(c.copy);
    AnswerYes();
    const std::string& target = c.fromLeft ? right : left;
    const std::string& source = c.fromLeft ? left : right;
    WaitForSameFolders(expected, target);
    EXPECT_EQ(FolderDifferences(expected, target), "");
    BuildTree(expected + ".source", c.fromLeft ? c.left : c.right);
    EXPECT_EQ(FolderDifferences(expected + ".source", source), "") << "the source changed";
}

const CopyCase kCopies[] = {
    {"FolderOnlyLeftAltRight", kOneSidedFolder, kSameOnly, true, 2, {"alt+Right"}, kOneSidedFolder},
    {"FolderOnlyRightAltLeft", kSameOnly, kOneSidedFolder, false, 2, {"alt+Left"}, kOneSidedFolder},
    {"NewerFileAltRight", kNewer, kOlder, true, 1, {"alt+Right"}, kNewer},
    {"NewerFileAltLeft", kOlder, kNewer, false, 1, {"alt+Left"}, kNewer},
};

INSTANTIATE_TEST_SUITE_P(FolderCopyKindsJourney, FolderCopyKinds, ::testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param.name); });

// A target folder that takes nothing (immutable, so also for root): nothing of the copy
// is left there, not even a temporary file.
// "Merge First To Second" in the row's menu: offered for a row on the first side, and
// copying it. The menu opens at the pointer; the item is its second.
TEST_F(FolderCopyKinds, MergeFirstToSecondFromTheRowMenuCopiesTheRow)
{
    BuildTree(left, kNewer);
    BuildTree(right, kOlder);
    ASSERT_TRUE(desktop.Start({left, right}));
    const int rowY = 316; // the first row below the root
    desktop.Click(300, rowY);
    ASSERT_TRUE(desktop.OpenContextMenuAt(300, rowY)) << "no row menu";
    ASSERT_TRUE(ClickMenuItem(desktop, "Merge First To Second")) << "no Merge First To Second";
    AnswerYes();
    BuildTree(expected, kNewer);
    WaitForSameFolders(expected, right);
    EXPECT_EQ(FolderDifferences(expected, right), "");
}

// Unlocks the folder again when the test ends, so its home can be removed.
struct Immutable
{
    explicit Immutable(std::string path) : path(std::move(path))
    {
        locked = ProgramOutput({"chattr", "+i", this->path}) == "";
    }
    ~Immutable() { ProgramOutput({"chattr", "-i", path}); }
    std::string path;
    bool locked = false;
};

TEST_F(FolderCopyKinds, CopyIntoAFolderThatTakesNothingSaysSoAndLeavesNothing)
{
    BuildTree(left, kOneSidedFolder);
    BuildTree(right, kSameOnly);
    const Immutable lock(right);
    ASSERT_TRUE(lock.locked);
    ASSERT_TRUE(desktop.Start({left, right}));
    Choose(true, 2);
    desktop.Keys({"alt+Right"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "no question";
    const unsigned long question = desktop.FrontWindow();
    desktop.Keys({"alt+y"});
    // The box that says so comes once the copy has given up.
    desktop.WaitForNewFront(question, 2);
    // Not a temporary entry is left: diff would name it.
    BuildTree(expected, kSameOnly);
    EXPECT_EQ(FolderDifferences(expected, right), "");
}

} // namespace
