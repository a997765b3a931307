// Layout > Flip Frames in a folder comparison of a local folder and a folder on an SFTP
// server, as a person uses it: afterwards the server's folder is the left side in the
// path boxes, the comparison shows the same rows the other way round, a file copied from
// the local side (now the right) lands on the server's disk and nowhere else, and the
// session left open at the quit comes back in the flipped order.
#include "journeys/FolderPaneInput.h"
#include "journeys/FolderRowMark.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/ScreenText.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

namespace {

// Whole minutes of yesterday, as a server's listing gives them.
const int64_t kFlipTreeTime = (std::time(nullptr) - 86400) / 60 * 60;
constexpr int kLayoutMenuX = 598, kFlipMenuBarY = 132, kFlipFramesX = 636, kFlipFramesY = 208;
constexpr int kTabsX = 226, kTabsY = 197, kTabsWidth = 400;
constexpr int kLeftBoxX = 410, kRightBoxX = 880, kBoxY = 237;
// Each pane's first file row (row 1), where the one-sided file is listed.
constexpr int kLeftRowX = 247, kRightRowX = 722, kFirstFileY = 306, kRowWidth = 220;

class RemoteFolderFlip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        site.TrustSftpHostKeys();
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "harbour")}));
    }
    std::string Url()
    {
        return "sftp://" + site.User().Name() + "@127.0.0.1:" + std::to_string(site.Sftp().Port()) +
               served + "/";
    }
    // The rows, files in name order: 1 "only here.txt" (one side only), 2 "x.txt"
    // differing, 3 "y.txt" the same.
    bool Compared()
    {
        for (int pane : {0, 1})
            if (FolderRowMark(desktop, pane, 2) != RowMark::Different ||
                FolderRowMark(desktop, pane, 3) != RowMark::Same)
                return false;
        return true;
    }
    // The text of the path box at x, as its own copy gives it.
    std::string BoxText(int x)
    {
        desktop.Click(x, kBoxY);
        desktop.Tool({"xclip", "-selection", "clipboard", "-i", "/dev/null"});
        desktop.Keys({"ctrl+a", "ctrl+c"});
        return desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"});
    }
    // The tab strip's words run together: read off the screen, their blanks vary.
    std::string Tab()
    {
        std::string tab = ScreenLine(desktop, kTabsX, kTabsY, kTabsWidth, 20);
        tab.erase(std::remove(tab.begin(), tab.end(), ' '), tab.end());
        return tab;
    }
    std::string FirstFileRow(int x) { return ScreenLine(desktop, x, kFirstFileY, kRowWidth, 18); }
    void ExpectServerLeft(const std::string& when)
    {
        EXPECT_NE(Tab().find("docs|L"), std::string::npos) << when << ": " << Tab();
        const std::string leftBox = BoxText(kLeftBoxX), rightBox = BoxText(kRightBoxX);
        EXPECT_EQ(leftBox.rfind("sftp://", 0), 0u) << when << ": " << leftBox;
        EXPECT_NE(leftBox.find(served), std::string::npos) << when << ": " << leftBox;
        EXPECT_EQ(rightBox.find("sftp:"), std::string::npos) << when << ": " << rightBox;
        EXPECT_NE(rightBox.find(left), std::string::npos) << when << ": " << rightBox;
    }
    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-folder-flip-" + name + ".png");
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    const std::string left = desktop.Home() + "/L";
    const std::string served = site.User().Home() + "/docs";
};

TEST_F(RemoteFolderFlip, TheServerSideGoesWithItsPaneAndTakesTheCopy)
{
    BuildTree(left, {TreeFile("only here.txt", "made here\n", kFlipTreeTime),
                     TreeFile("x.txt", "left x, longer", kFlipTreeTime),
                     TreeFile("y.txt", "same", kFlipTreeTime)});
    BuildTree(served, {TreeFile("x.txt", "right x", kFlipTreeTime),
                       TreeFile("y.txt", "same", kFlipTreeTime)});
    site.User().HandOver(served);
    ASSERT_TRUE(desktop.Start({left, Url()}, site.Environment()));
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return Compared(); }, std::chrono::seconds(60)))
        << "the first comparison";
    ASSERT_TRUE(ReadsWord(FirstFileRow(kLeftRowX), "only")) << FirstFileRow(kLeftRowX);
    ASSERT_NE(Tab().find("L|docs"), std::string::npos) << Tab();

    desktop.Click(kLayoutMenuX, kFlipMenuBarY);
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(kFlipFramesX, kFlipFramesY);
    // The flipped comparison is done once the one-sided file is listed on the right.
    const bool flipped = DesktopProgram::WaitFor(
        [&] {
            return desktop.WindowCount() == 1 && ReadsWord(FirstFileRow(kRightRowX), "only") &&
                   Compared();
        },
        std::chrono::seconds(60));
    Keep("flipped");
    ASSERT_TRUE(flipped) << "a box says: " << desktop.ActiveTitle() << "; right row 1 "
                         << FirstFileRow(kRightRowX);
    EXPECT_FALSE(ReadsWord(FirstFileRow(kLeftRowX), "only")) << FirstFileRow(kLeftRowX);
    ASSERT_NO_FATAL_FAILURE(ExpectServerLeft("after the flip"));

    // From the local side, now the right, to the server's, now the left.
    ChooseRow(desktop, kRightPaneX, 1, {"alt+Left"});
    ASSERT_TRUE(AnswerYes(desktop));
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return TempDir::ReadFile(served + "/only here.txt") == "made here\n"; },
        std::chrono::seconds(20)))
        << ProgramOutput({"find", served});
    EXPECT_EQ(ProgramOutput({"find", desktop.Home(), "-name", "sftp:*"}), "");
    EXPECT_EQ(
        ProgramOutput(
            {"sh", "-c", "cd \"$0\" && find . -mindepth 1 -printf '%P\\n' | LC_ALL=C sort", left}),
        "only here.txt\nx.txt\ny.txt\n");

    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0) << desktop.Output();
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return Compared(); }, std::chrono::seconds(60)))
        << "the restored session is not compared";
    ExpectServerLeft("after the restart");
    if (HasFailure())
        Keep("restored");
}

} // namespace
