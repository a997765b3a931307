// A run killed (kill -9) in the middle of writing a user's file, on a fixed schedule
// (support/KillBeforeRename.h: just before the written file is renamed into place): the
// file stays whole, what the run was writing stays behind, a comparison never lists the
// staged copy of a synchronisation, and the next start removes what the run left and
// nothing of the user's, however it is named.
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/KillBeforeRename.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The sync bar of the main window as it opens: the rule set list and Start Sync.
constexpr int kSyncRulesX = 432, kSyncRulesY = 753;
constexpr int kSyncStartX = 1007, kSyncStartY = 753;

// A name of the form the program stages under, taken by a file of the user's.
const char kUsersStagingLookalike[] = ".zd-0123456789abcdef01234567";

class KilledRunLeftovers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        left = desktop.Home() + "/L";
        right = desktop.Home() + "/R";
    }

    // The entries of folder the run made under a staging name (the user's lookalike not
    // counted).
    static std::set<std::string> Staged(const std::string& folder)
    {
        std::set<std::string> staged;
        for (const std::string& name : TempDir::Names(folder))
            if (name.rfind(".zd-", 0) == 0 && name != kUsersStagingLookalike)
                staged.insert(name);
        return staged;
    }

    // The program started again, as a person does after the kill: a plain comparison of
    // the two folders.
    void StartAgain()
    {
        ASSERT_TRUE(desktop.Start({left, right})) << desktop.Output();
        std::string status;
        WaitForStatusWords(desktop, "Number of lines", status);
        desktop.Keys({"ctrl+q"});
        EXPECT_EQ(desktop.WaitExit(), 0) << desktop.Output();
    }

    DesktopProgram desktop;
    std::string left;
    std::string right;
};

} // namespace

// Killed as a text save puts its save file over the first file: the save file stays
// and the file is as it was; the next start removes the
// save file, and the user's file of such a name stays.
TEST_F(KilledRunLeftovers, ATextSaveLeavesItsSaveFileUntilTheNextStart)
{
    BuildTree(left, {TreeFile("first.txt", "one\ntwo\n"), TreeFile("second.txt.SBK", "mine\n")});
    BuildTree(right, {TreeFile("first.txt", "one\nTWO\n")});
    const std::string first = left + "/first.txt";
    desktop.PresetSettings(DesktopProgram::kOpenAtFirstDifference);
    ASSERT_TRUE(desktop.Start({first, right + "/first.txt"}, KillBeforeRenameEnvironment(".SBK")))
        << desktop.Output();
    desktop.Keys({"alt+Left"}); // Merge > Merge Second To First
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "no merge question";
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "the question stays open";
    desktop.Keys({"ctrl+s"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no save dialog";
    ASSERT_TRUE(desktop.WaitForDialog("Save files")) << desktop.ActiveTitle();
    desktop.Keys({"Return"});
    EXPECT_EQ(desktop.WaitExit(), -1) << "the run was not killed";

    EXPECT_EQ(TempDir::ReadFile(first), "one\ntwo\n");
    ASSERT_TRUE(TempDir::Exists(first + ".SBK")) << "no save file was left";
    EXPECT_EQ(TempDir::ReadFile(first + ".SBK"), "one\nTWO\n");

    StartAgain();
    EXPECT_EQ(TempDir::Names(left), (std::set<std::string>{"first.txt", "second.txt.SBK"}));
    EXPECT_EQ(TempDir::ReadFile(left + "/second.txt.SBK"), "mine\n");
}

// Killed as a synchronisation puts its staged copy in place: the target stays whole, a
// comparison of the folders does not list the staged copy, the next start removes it,
// and the user's file of a name of that form stays.
TEST_F(KilledRunLeftovers, ASynchronisationLeavesItsStagedCopyUnlistedUntilTheNextStart)
{
    BuildTree(left, {TreeFile("a.txt", "new left\n", kTreeTime + 600)});
    BuildTree(right, {TreeFile("a.txt", "old right\n", kTreeTime),
                      TreeFile(kUsersStagingLookalike, "mine\n", kTreeTime)});
    ASSERT_TRUE(desktop.Start({"-s", left, right}, KillBeforeRenameEnvironment(".zd-")))
        << desktop.Output();
    std::string status;
    WaitForStatusWords(desktop, "Number of lines", status);
    desktop.Click(kSyncRulesX, kSyncRulesY);
    // "Update Left to Right", the list's first
    ASSERT_TRUE(desktop.ChooseMenuItem({"Return"})) << "no list of rule sets";
    desktop.Click(kSyncStartX, kSyncStartY);
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "no question";
    desktop.Keys({"alt+y"});
    EXPECT_EQ(desktop.WaitExit(), -1) << "the run was not killed";

    EXPECT_EQ(TempDir::ReadFile(right + "/a.txt"), "old right\n");
    const std::set<std::string> staged = Staged(right);
    ASSERT_EQ(staged.size(), 1u) << "no staged copy was left";
    EXPECT_EQ(TempDir::ReadFile(right + "/" + *staged.begin()), "new left\n");

    const std::string report = desktop.Home() + "/report.txt";
    ASSERT_EQ(desktop.RunToEnd({"-o", report, "-a", left, right}), 0) << desktop.Output();
    const std::string listed = TempDir::ReadFile(report);
    EXPECT_NE(listed.find("a.txt"), std::string::npos) << listed;
    EXPECT_EQ(listed.find(".zd-"), std::string::npos) << listed;

    StartAgain();
    EXPECT_TRUE(Staged(right).empty());
    EXPECT_EQ(TempDir::ReadFile(right + "/a.txt"), "old right\n");
    EXPECT_EQ(TempDir::ReadFile(right + "/" + kUsersStagingLookalike), "mine\n");
}
