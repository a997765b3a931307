// A folder of plain files whose names hold " -> ", one with a leading blank and a link,
// copied with the remote browser's arrows up to the server and down from it, over FTP
// (vsftpd) and SFTP (sshd): every file arrives under its own name (diff -r), and the
// link, which is not copied, is named with its reason in a box the browser shows, and
// the status line says the batch left it out rather than that it completed.
#include "journeys/RemoteBrowserWindow.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenText.h"
#include "support/ReadingWaits.h"

#include "Net/accounts/AccountKeys.h"
#include "support/FolderTree.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

// Places in the browser's window: the account row's Connect button, the lists' first
// rows and the arrows.
struct BrowserPlaces
{
    static constexpr const char* title = "Browser";
    static constexpr int connectX = -50, rowY = 21;
    static constexpr int localRowX = 191, remoteRowX = 493, firstRowY = 120;
    static constexpr int arrowsX = 427, downloadY = 218, uploadY = 262;
};
using B = BrowserPlaces;

std::vector<TreeEntry> ArrowTree(const std::string& top)
{
    return {TreeFile(top + "/plain.txt", "plain\n"), TreeFile(top + "/a -> b.txt", "a to b\n"),
            TreeFile(top + "/x -> y", "x to y\n"),   TreeFile(top + "/ lead.txt", "leading\n"),
            TreeFile(top + "/c.txt", "c\n"),         TreeLink(top + "/link", "plain.txt")};
}

class RemoteArrowNamesJourney : public ::testing::TestWithParam<RemoteSite::Login>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        if (GetParam() == RemoteSite::Login::Sftp)
            site.TrustSftpHostKeys();
        orv::AccountSettings account = site.AccountFor(GetParam(), "loopback");
        account[orv::keyLocalRoot] = wxString::FromUTF8(local);
        ASSERT_TRUE(site.WriteAccounts({account}));
    }
    std::string Served(const std::string& path) const { return site.User().Home() + "/" + path; }
    static std::string Differences(const std::string& a, const std::string& b)
    {
        return RunProgram({"diff", "-r", "--no-dereference", a, b}).output;
    }
    // The box that names what was not copied: its text, then it is closed.
    std::string BoxText()
    {
        if (!desktop.WaitForWindowCount(3, std::chrono::seconds(60)) ||
            !desktop.WaitForDialog("Not Every Item Was Copied"))
            return "(no box)";
        const DesktopProgram::Geometry box = desktop.ActiveGeometry();
        std::string text;
        WaitUntilReads([&] { return DialogText(desktop, box.x, box.y, box.width, box.height, 6); },
                       "link", text);
        desktop.Keys({"Return"});
        desktop.WaitForFocusedWindows(2);
        return text;
    }
    // The browser's status line, once the listing after the batch has come and it tells
    // what was left out.
    std::string StatusLine()
    {
        const DesktopProgram::Geometry browser = desktop.ActiveGeometry();
        std::string line;
        WaitUntilReads(
            [&] {
                return DialogText(desktop, browser.x, browser.y + browser.height - 50,
                                  browser.width / 2, 27, 7);
            },
            "left out", line);
        return line;
    }
    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/arrow-names-" + name + ".png");
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string local = desktop.Home() + "/local";
};

TEST_P(RemoteArrowNamesJourney, EveryFileGoesOverAndTheLinkIsNamedWithItsReason)
{
    BuildTree(local, ArrowTree("up"));
    BuildTree(site.User().Home(), ArrowTree("down"));
    site.User().HandOver(Served("down"));
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    ASSERT_TRUE(OpenRemoteBrowser(desktop));
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no browser";
    const std::vector<std::string> titles = desktop.WindowTitles();
    ASSERT_NE(std::find(titles.begin(), titles.end(), B::title), titles.end());
    ASSERT_TRUE(desktop.ClickInWindow(B::title, B::connectX, B::rowY));
    ASSERT_TRUE(WaitForBrowserList(desktop, true, "down")) << "no listing of the server";

    // Up: the local folder's only row.
    ASSERT_TRUE(ClickBrowserRow(desktop, B::localRowX, B::firstRowY)) << "the row is not chosen";
    ASSERT_TRUE(desktop.ClickInWindow(B::title, B::arrowsX, B::uploadY));
    const std::string up = BoxText();
    EXPECT_NE(up.find("link"), std::string::npos) << up;
    EXPECT_NE(up.find("not followed"), std::string::npos) << up;
    const std::string upStatus = StatusLine();
    EXPECT_NE(upStatus.find("left out"), std::string::npos) << upStatus;
    EXPECT_EQ(upStatus.find("success"), std::string::npos) << upStatus;
    EXPECT_EQ(Differences(local + "/up", Served("up")), "Only in " + local + "/up: link\n");
    if (HasFailure())
        Keep("up");

    // Down: the remote rows are down, up.
    ASSERT_TRUE(ClickBrowserRow(desktop, B::remoteRowX, B::firstRowY)) << "the row is not chosen";
    ASSERT_TRUE(desktop.ClickInWindow(B::title, B::arrowsX, B::downloadY));
    const std::string down = BoxText();
    EXPECT_NE(down.find("link"), std::string::npos) << down;
    EXPECT_NE(down.find("unknown kind"), std::string::npos) << down;
    const std::string downStatus = StatusLine();
    EXPECT_NE(downStatus.find("left out"), std::string::npos) << downStatus;
    EXPECT_EQ(downStatus.find("success"), std::string::npos) << downStatus;
    EXPECT_EQ(Differences(Served("down"), local + "/down"),
              "Only in " + Served("down") + ": link\n");
    if (HasFailure())
        Keep("down");
}

INSTANTIATE_TEST_SUITE_P(FtpAndSftp, RemoteArrowNamesJourney,
                         ::testing::Values(RemoteSite::Login::Ftp, RemoteSite::Login::Sftp),
                         [](const ::testing::TestParamInfo<RemoteSite::Login>& info) {
                             return info.param == RemoteSite::Login::Ftp ? "Ftp" : "Sftp";
                         });

} // namespace
