// Sessions with a side on a server over a restart of the built program, as a person
// meets them: the folder session left open at the quit comes back compared with the
// server's folder, and a text session whose file came from the server (named on the
// command line, or picked in File > FTP > Open FTP File) comes back fetched from the
// server again, no box in front of it. Judged by the rows and counts shown.
#include "Net/accounts/AccountKeys.h"
#include "journeys/FolderRowMark.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

namespace {

// A server's listing gives times of the last months to the minute: whole minutes of
// yesterday.
const int64_t kTreeTime = (std::time(nullptr) - 86400) / 60 * 60;

class RemoteSessionRestore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        site.TrustSftpHostKeys();
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "harbour")}));
    }
    void Quit()
    {
        desktop.Keys({"ctrl+q"});
        EXPECT_EQ(desktop.WaitExit(), 0) << desktop.Output();
    }
    std::string SftpUrl(const std::string& path)
    {
        return "sftp://" + site.User().Name() + "@127.0.0.1:" + std::to_string(site.Sftp().Port()) +
               path;
    }
    // The next start, with nothing on its command line: one window, no box.
    void Restart()
    {
        Quit();
        ASSERT_TRUE(desktop.Start({}, site.Environment()));
        ASSERT_TRUE(desktop.WaitSettled());
    }
    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-restore-" + name + ".png");
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    const std::string served = site.User().Home() + "/docs";
};

TEST_F(RemoteSessionRestore, AFolderSessionComesBackComparedWithTheServersFolder)
{
    const std::string left = desktop.Home() + "/L";
    BuildTree(left, {TreeFile("x.txt", "left x, longer", kTreeTime),
                     TreeFile("y.txt", "same", kTreeTime)});
    BuildTree(served,
              {TreeFile("x.txt", "right x", kTreeTime), TreeFile("y.txt", "same", kTreeTime)});
    site.User().HandOver(served);
    ASSERT_TRUE(desktop.Start({left, SftpUrl(served + "/")}, site.Environment()));
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_EQ(RowMarkName(FolderRowMark(desktop, 0, 1)), RowMarkName(RowMark::Different));
    ASSERT_EQ(RowMarkName(FolderRowMark(desktop, 0, 2)), RowMarkName(RowMark::Same));

    Restart();
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << desktop.ActiveTitle();
    for (int pane : {0, 1}) {
        EXPECT_EQ(RowMarkName(FolderRowMark(desktop, pane, 1)), RowMarkName(RowMark::Different))
            << "x.txt, pane " << pane;
        EXPECT_EQ(RowMarkName(FolderRowMark(desktop, pane, 2)), RowMarkName(RowMark::Same))
            << "y.txt, pane " << pane;
    }
    if (HasFailure())
        Keep("folder");
}

// Two accounts serve the address: the one chosen at the first start is the session's at
// the next, no question asked (the first account in the store's order cannot log in).
// The rows show once the choice is made, without the window being touched.
TEST_F(RemoteSessionRestore, AFolderSessionTwoAccountsServeComesBackWithTheOneChosen)
{
    orv::AccountSettings amber = site.AccountFor(RemoteSite::Login::Ftp, "Amber");
    amber[orv::keyAccountId] = "00000000-0000-4000-8000-000000000001";
    amber[orv::keyPassword] = "not the password";
    orv::AccountSettings birch = site.AccountFor(RemoteSite::Login::Ftp, "Birch");
    birch[orv::keyAccountId] = "00000000-0000-4000-8000-000000000002";
    ASSERT_TRUE(site.WriteAccounts({amber, birch}));
    const std::string left = desktop.Home() + "/L";
    BuildTree(left, {TreeFile("x.txt", "left x, longer", kTreeTime),
                     TreeFile("y.txt", "same", kTreeTime)});
    BuildTree(served,
              {TreeFile("x.txt", "right x", kTreeTime), TreeFile("y.txt", "same", kTreeTime)});
    site.User().HandOver(served);
    // No user in the address: both accounts serve it.
    const std::string url =
        "ftp://127.0.0.1:" + std::to_string(site.PortOf(RemoteSite::Login::Ftp)) + served + "/";
    ASSERT_TRUE(desktop.StartShowing(2, {left, url}, site.Environment())) << desktop.Output();
    ASSERT_EQ(desktop.ActiveTitle(), "Select FTP account");
    const DesktopProgram::Geometry chooser = desktop.ActiveGeometry();
    ScreenWord second;
    for (const ScreenWord& word :
         ReadScreenWords(desktop, chooser.x, chooser.y, chooser.width, chooser.height))
        if (word.text == "Birch")
            second = word;
    ASSERT_FALSE(second.text.empty()) << "Birch is not listed";
    desktop.Click(second.CentreX(), second.CentreY());
    desktop.Keys({"alt+o"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    const auto compared = [&] {
        return FolderRowMark(desktop, 1, 1) == RowMark::Different &&
               FolderRowMark(desktop, 1, 2) == RowMark::Same;
    };
    EXPECT_TRUE(DesktopProgram::WaitFor(compared, std::chrono::seconds(30)))
        << "the server's rows do not show";
    if (HasFailure())
        Keep("chosen");

    Restart();
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << desktop.ActiveTitle();
    EXPECT_TRUE(DesktopProgram::WaitFor(compared, std::chrono::seconds(30)))
        << "the restored session is not compared";
    EXPECT_EQ(site.Ftp().Logins().find("FAIL LOGIN"), std::string::npos) << site.Ftp().Logins();
    if (HasFailure())
        Keep("chosen-restored");
}

const char kServerText[] = "alpha\nbeta\ngamma\ndelta\nepsilon\n";
const char kLocalText[] = "alpha\nBETA\ngamma\nDELTA\nepsilon\n";

TEST_F(RemoteSessionRestore, ATextSessionComesBackWithTheServersFile)
{
    BuildTree(served, {TreeFile("remote.txt", kServerText)});
    site.User().HandOver(served);
    TempDir::WriteFile(desktop.Home() + "/local.txt", kLocalText);
    ASSERT_TRUE(desktop.Start({SftpUrl(served + "/remote.txt"), desktop.Home() + "/local.txt"},
                              site.Environment()));
    ASSERT_TRUE(WaitStatusSummary(desktop, "2Block(s)diff")) << StatusSummary(desktop);

    Restart();
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << desktop.ActiveTitle();
    EXPECT_TRUE(WaitStatusSummary(desktop, "2Block(s)diff")) << StatusSummary(desktop);
    if (HasFailure())
        Keep("text");
}

// Places in the remote open dialog, from its top left corner (its right edge for a
// negative x).
constexpr char kOpenDialog[] = "FTP Open";
constexpr int kConnectX = -55, kAccountRowY = 23, kNameX = 60, kFirstRowY = 120;
constexpr int kListTextY = 85, kListHeight = 200, kCloseX = -48, kCloseY = -58;

TEST_F(RemoteSessionRestore, AFileOpenedInTheRemoteDialogComesBackFromTheServer)
{
    BuildTree(served, {TreeFile("remote.txt", kServerText)});
    site.User().HandOver(served);
    BuildTree(desktop.Home(),
              {TreeFile("stand-in.txt", "stand-in\n"), TreeFile("local.txt", kLocalText)});
    ASSERT_TRUE(desktop.Start({desktop.Home() + "/stand-in.txt", desktop.Home() + "/local.txt"},
                              site.Environment()));
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"alt+f", "Down", "Down", "Down", "Down", "Down", "Right", "o"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no remote file dialog";
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_TRUE(desktop.ClickInWindow(kOpenDialog, kConnectX, kAccountRowY));
    // The dialog's list: docs, then into it, remote.txt.
    const auto listed = [&](const std::string& text) {
        const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
        for (const ScreenWord& word :
             ReadScreenWords(desktop, dialog.x + 5, dialog.y + kListTextY, 300, kListHeight))
            if (word.text.find(text) != std::string::npos)
                return word;
        return ScreenWord();
    };
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return listed("docs").width > 0; },
                                        std::chrono::seconds(30)));
    ASSERT_TRUE(desktop.DoubleClickInWindow(kOpenDialog, kNameX, kFirstRowY));
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return listed("remote").width > 0; },
                                        std::chrono::seconds(30)));
    const ScreenWord row = listed("remote");
    desktop.Click(row.CentreX(), row.CentreY());
    ASSERT_TRUE(desktop.WaitSettled());
    // Open First, below the list.
    const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
    ScreenWord first;
    for (const ScreenWord& word : ReadScreenWords(desktop, dialog.x, dialog.y + dialog.height / 2,
                                                  dialog.width, dialog.height / 2))
        if (first.width == 0 && word.text.find("First") != std::string::npos)
            first = word;
    ASSERT_GT(first.width, 0) << "no Open First";
    desktop.Click(first.CentreX(), first.CentreY());
    ASSERT_TRUE(desktop.ClickInWindow(kOpenDialog, kCloseX, kCloseY));
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(WaitStatusSummary(desktop, "2Block(s)diff")) << StatusSummary(desktop);

    Restart();
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << desktop.ActiveTitle();
    EXPECT_TRUE(WaitStatusSummary(desktop, "2Block(s)diff")) << StatusSummary(desktop);
    if (HasFailure())
        Keep("dialog");
}

} // namespace
