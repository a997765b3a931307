// A folder side's Open from FTP, as a person uses it: the tool on the second side's
// address bar brings the remote file dialog, which connects to the test's vsftpd, and
// the folder picked there with Open Second stands in that side's box.
#include "journeys/RemoteSite.h"
#include "journeys/ScreenText.h"

#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

constexpr char kRemoteDialog[] = "FTP Open";
// The second side's address bar on the main window as it opens: its Open from FTP tool
// and its box.
constexpr int kRemoteToolX = 1161, kRemoteToolY = 238;
constexpr int kBoxX = 726, kBoxY = 226, kBoxWidth = 315, kBoxHeight = 24;
// Places in the remote file dialog from its top left corner (its right edge for
// negative x).
constexpr int kConnectX = -55, kAccountRowY = 23, kNameX = 60, kFirstRowY = 120;
constexpr int kOpenSecondX = 251, kOpenButtonsY = 424, kListTextY = 85, kListHeight = 200;

TEST(RemoteFolderBarJourney, OpenFromFtpPutsThePickedRemoteFolderInTheBox)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "loopback")}));
    BuildTree(site.User().Home(), {TreeFolder("tree"), TreeFile("tree/kept.txt", "kept\n")});
    BuildTree(desktop.Home(), {TreeFile("L/a.txt", "a\n"), TreeFile("R/a.txt", "b\n")});
    ASSERT_TRUE(
        desktop.Start({"-d", desktop.Home() + "/L", desktop.Home() + "/R"}, site.Environment()));
    ASSERT_TRUE(desktop.WaitSettled());

    desktop.Click(kRemoteToolX, kRemoteToolY);
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no remote file dialog";
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_EQ(desktop.ActiveTitle(), kRemoteDialog);
    ASSERT_TRUE(desktop.ClickInWindow(kRemoteDialog, kConnectX, kAccountRowY));
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
            return ScreenText(desktop, dialog.x + 5, dialog.y + kListTextY, 160, kListHeight)
                       .find("tree") != std::string::npos;
        },
        std::chrono::seconds(30)))
        << "the login's home was not listed";
    // The folder is the home's only entry.
    ASSERT_TRUE(desktop.ClickInWindow(kRemoteDialog, kNameX, kFirstRowY));
    ASSERT_TRUE(desktop.ClickInWindow(kRemoteDialog, kOpenSecondX, kOpenButtonsY));
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the dialog stayed";
    ASSERT_TRUE(desktop.WaitSettled());

    // Read whole: the box is narrower than the address.
    EXPECT_NE(ScreenLine(desktop, kBoxX, kBoxY, kBoxWidth, kBoxHeight).find("ftp://"),
              std::string::npos);
    desktop.Click(kBoxX + kBoxWidth / 2, kBoxY + kBoxHeight / 2);
    desktop.Keys({"ctrl+a", "ctrl+c"});
    const std::string box =
        desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"});
    const std::string server =
        "ftp://127.0.0.1:" + std::to_string(site.PortOf(RemoteSite::Login::Ftp));
    EXPECT_EQ(box.rfind(server, 0), 0u) << box;
    EXPECT_NE(box.find(site.User().Home() + "/tree"), std::string::npos) << box;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-folder-bar.png");
}

} // namespace
