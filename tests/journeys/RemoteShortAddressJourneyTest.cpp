// Remote sides as a person names them: a server's file written short on the command line
// (sftp://host/path, no user, no port) reaches the one account of that server wherever it
// listens; a folder address bar's remote button opens the remote file dialog for its own
// side alone.
#include "journeys/RemoteSite.h"
#include "journeys/ScreenText.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

constexpr char kOpenDialog[] = "FTP Open";

// A path box's text, as a person copies it.
std::string BoxText(DesktopProgram& desktop, int x, int y)
{
    desktop.Click(x, y);
    desktop.Keys({"ctrl+a", "ctrl+c"});
    return desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"});
}

TEST(RemoteShortAddressJourney, AServersFileWrittenShortFindsItsAccountOnItsPort)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    site.TrustSftpHostKeys();
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "shell")}));
    ASSERT_NE(site.PortOf(RemoteSite::Login::Sftp), 22);
    BuildTree(site.User().Home(), {TreeFile("served.txt", "one\nserved\n")});
    site.User().HandOver(site.User().Home() + "/served.txt");
    BuildTree(desktop.Home(), {TreeFile("local.txt", "one\nlocal\n")});
    ASSERT_TRUE(desktop.Start(
        {"sftp://127.0.0.1" + site.User().Home() + "/served.txt", desktop.Home() + "/local.txt"},
        site.Environment()));
    const auto tab = [&] { return ScreenLine(desktop, 228, 196, 200, 22); };
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return tab().find("served.txt") != std::string::npos; }, std::chrono::seconds(30)))
        << tab() << " / " << desktop.ActiveTitle();
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << FrontBoxText(desktop);
    // The first side's path box holds the address with the account's user and port.
    EXPECT_EQ(BoxText(desktop, 460, 236), "sftp://" + site.User().Name() + "@127.0.0.1:" +
                                              std::to_string(site.PortOf(RemoteSite::Login::Sftp)) +
                                              site.User().Home() + "/served.txt");
}

TEST(RemoteShortAddressJourney, AFolderAddressBarsRemoteButtonOpensForItsOwnSide)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "loopback")}));
    BuildTree(site.User().Home(), {TreeFile("docs/in.txt", "in\n")});
    site.User().HandOver(site.User().Home() + "/docs");
    const std::string left = desktop.Home() + "/dirA", right = desktop.Home() + "/dirB";
    BuildTree(left, {TreeFile("x.txt", "a\n")});
    BuildTree(right, {TreeFile("x.txt", "b\n")});
    ASSERT_TRUE(desktop.Start({"-d", left, right}, site.Environment()));
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(1161, 237); // the right address bar's Open from FTP
    ASSERT_TRUE(desktop.WaitForDialog(kOpenDialog));
    ASSERT_TRUE(desktop.ClickInWindow(kOpenDialog, -55, 23)); // Connect
    const auto listed = [&] {
        const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
        return ScreenText(desktop, dialog.x + 5, dialog.y + 85, 160, 50);
    };
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return listed().find("docs") != std::string::npos; },
                                        std::chrono::seconds(30)))
        << listed();
    ASSERT_TRUE(desktop.ClickInWindow(kOpenDialog, 60, 120)); // docs
    ASSERT_TRUE(desktop.WaitSettled());
    // Open First is off for the second side's button: the click does nothing.
    ASSERT_TRUE(desktop.ClickInWindow(kOpenDialog, 132, -106));
    ASSERT_TRUE(desktop.WaitSettled());
    const std::vector<std::string> titles = desktop.WindowTitles();
    EXPECT_NE(std::find(titles.begin(), titles.end(), kOpenDialog), titles.end())
        << "Open First took the folder";
    if (std::find(titles.begin(), titles.end(), kOpenDialog) != titles.end()) {
        ASSERT_TRUE(desktop.ClickInWindow(kOpenDialog, 251, -106)); // Open Second
        ASSERT_TRUE(desktop.WaitForDialogGone(kOpenDialog, std::chrono::seconds(30)));
    }
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(BoxText(desktop, 400, 237), left);
    EXPECT_EQ(BoxText(desktop, 880, 237).rfind("ftp://", 0), 0u);
}

} // namespace
