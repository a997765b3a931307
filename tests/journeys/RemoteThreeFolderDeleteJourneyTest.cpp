// A deletion in a comparison of three folders whose third is on a server, as a person
// makes it: the server's folder named on the command line, a row chosen with the keys,
// Alt+Delete, the side chosen in the question and Yes. The server's copy leaves its
// disk; the local copies stay where the question did not choose them, and leave their
// disks where it did; nothing goes into the desktop trash.
#include "journeys/FolderPaneInput.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopTrash.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr char kQuestion[] = "Prompt on delete file/folder";
// The question's Yes, from its bottom left corner; the panes of three folders.
constexpr int kYesX = 47, kButtonsY = -20, kFirstPaneX = 380, kThirdPaneX = 1040;

class RemoteThreeFolderDelete : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        site.TrustSftpHostKeys();
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "tree server")}));
        // Rows, files first: 1 "both.txt", 2 "everywhere.txt", 3 "kept.txt", 4 "served only".
        for (const std::string* root : {&first, &second, &served})
            BuildTree(*root, {TreeFile("both.txt", "b\n"), TreeFile("kept.txt", "k\n")});
        BuildTree(first, {TreeFile("everywhere.txt", "one\n")});
        BuildTree(second, {TreeFile("everywhere.txt", "two\n")});
        BuildTree(served,
                  {TreeFile("everywhere.txt", "three\n"), TreeFile("served only/-rf", "x\n")});
        desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
    }
    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-three-" + name + ".png");
    }
    // Alt+Delete on the pane's row, the question's side chosen with the keys, then Yes;
    // done tells when the deletion has landed on the disks.
    void AskToDelete(int paneX, int row, const std::vector<std::string>& choose,
                     const std::function<bool()>& done)
    {
        ChooseRow(desktop, paneX, row, {"alt+Delete"});
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no delete question";
        ASSERT_TRUE(desktop.WaitForDialog(kQuestion)) << desktop.ActiveTitle();
        desktop.Keys(choose);
        ASSERT_TRUE(desktop.ClickInWindow(kQuestion, kYesX, kButtonsY));
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the question stays open";
        DesktopProgram::WaitFor(done, std::chrono::seconds(30));
        // The panes are compared again after the deletion.
        std::string status;
        WaitForStatusWords(desktop, "Number of lines", status);
    }
    std::string Trash() const { return desktop.DataHome() + "/Trash"; }
    std::string Tree(const std::string& root)
    {
        return ProgramOutput(
            {"sh", "-c", "cd \"$0\" && find . -mindepth 1 -printf '%P\\n' | LC_ALL=C sort", root});
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string first = desktop.Home() + "/first";
    std::string second = desktop.Home() + "/second";
    std::string served = site.User().Home() + "/served";
};

TEST_F(RemoteThreeFolderDelete, TheChosenSidesLoseTheItemTheServersFromItsDisk)
{
    ASSERT_TRUE(desktop.Start(
        {"-w", "-r", first, second, ServerFolderUrl(site, RemoteSite::Login::Sftp, served)},
        site.Environment()));
    // Quiet while it waits for the server's listing: the server's pane names its folder
    // once the comparison is done.
    const auto serverTop = [&] { return ScreenLine(desktop, kThirdPaneX - 190, 287, 200, 18); };
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return ReadsWord(serverTop(), "../served"); },
                                        std::chrono::seconds(60)))
        << serverTop();
    std::string status;
    WaitForStatusWords(desktop, "Number of lines", status);

    // The server's copy alone: the third of the question's choices.
    AskToDelete(kThirdPaneX, 1, {"Down", "Down"},
                [&] { return !TempDir::Exists(served + "/both.txt"); });
    EXPECT_FALSE(TempDir::Exists(served + "/both.txt"));
    EXPECT_EQ(TempDir::ReadFile(first + "/both.txt"), "b\n");
    EXPECT_EQ(TempDir::ReadFile(second + "/both.txt"), "b\n");
    EXPECT_TRUE(TrashedEntries(Trash()).empty());

    // Every side's: each copy leaves its disk.
    AskToDelete(kFirstPaneX, 2, {"Down", "Down", "Down"}, [&] {
        return !TempDir::Exists(served + "/everywhere.txt") &&
               !TempDir::Exists(first + "/everywhere.txt") &&
               !TempDir::Exists(second + "/everywhere.txt");
    });
    EXPECT_FALSE(TempDir::Exists(served + "/everywhere.txt"));
    EXPECT_FALSE(TempDir::Exists(first + "/everywhere.txt"));
    EXPECT_FALSE(TempDir::Exists(second + "/everywhere.txt"));
    EXPECT_TRUE(TrashedEntries(Trash()).empty());

    // The row gone from every side has left the list, so the folder is the third row.
    // A folder on the server only, with what is in it.
    AskToDelete(kThirdPaneX, 3, {}, [&] { return Tree(served) == "kept.txt\n"; });
    EXPECT_EQ(Tree(served), "kept.txt\n");
    EXPECT_EQ(Tree(first), "both.txt\nkept.txt\n");
    EXPECT_EQ(Tree(second), "both.txt\nkept.txt\n");

    // The row whose server copy went first: both local copies are offered again, with
    // All (the server's choice is not), and All deletes both.
    AskToDelete(kFirstPaneX, 1, {"Down", "Down"},
                [&] { return Tree(first) == "kept.txt\n" && Tree(second) == "kept.txt\n"; });
    EXPECT_EQ(Tree(first), "kept.txt\n");
    EXPECT_EQ(Tree(second), "kept.txt\n");
    EXPECT_TRUE(TrashedEntries(Trash()).empty());
    // The server's pane lists what is left on the server, as a local pane would; read a
    // row at a time, as the chosen row reads whole only as a line of its own.
    std::string listed;
    DesktopProgram::WaitFor(
        [&] {
            listed.clear();
            for (int row = 0; row < 4; ++row)
                listed += ScreenLine(desktop, 880, 286 + row * 39 / 2, 310, 20) + "\n";
            return listed.find("kept.txt") != std::string::npos &&
                   listed.find("both") == std::string::npos;
        },
        std::chrono::seconds(20));
    EXPECT_NE(listed.find("kept.txt"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("both"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("everywhere"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("only"), std::string::npos) << listed;
    if (HasFailure())
        Keep("end");
}

} // namespace
