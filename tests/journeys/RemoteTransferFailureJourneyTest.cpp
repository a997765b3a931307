// Transfers a server broke off by going away, as a person meets them: the Browser's
// status line says why the download failed in the program's words, and the end box of
// a synchronisation whose uploads were cut off counts each item once and gives each
// one line with its reason, no library text and no doubled separator in its path.
// Abort in the Browser during a download asks first and keeps the Browser open.
#include "journeys/MainWindowPlaces.h"
#include "journeys/RemoteBrowserWindow.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/ScreenText.h"

#include "Net/accounts/AccountKeys.h"
#include "support/ReadingWaits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <regex>
#include <string>
#include <thread>

namespace {

constexpr char kBrowser[] = "Browser";
// In the browser's window: the account's Connect button, the remote list's first row
// and the download arrow; its status bar on the screen.
constexpr int kConnectX = -50, kAccountRowY = 21, kRemoteRowX = 493, kFirstRowY = 120;
constexpr int kArrowsX = 427, kDownloadY = 218;
constexpr int kStatusX = 284, kStatusY = 705;
// The Abort/Close button, from the window's bottom right corner.
constexpr int kAbortCloseX = -50, kAbortCloseY = -45;

class RemoteTransferFailure : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        // Slow enough that the server goes away in the middle.
        site.LimitFtpSpeed(256 * 1024);
    }
    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-transfer-" + name + ".png");
    }
    // File > FTP > Browse..., Connect, the server's big.bin downloaded into a local
    // folder; returns once the status line tells of the download.
    void StartBigDownload();
    std::string status() { return ScreenText(desktop, kStatusX, kStatusY, 800, 30); }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    const std::string local = desktop.Home() + "/local";
};

void RemoteTransferFailure::StartBigDownload()
{
    TempDir::WriteFile(site.User().Home() + "/big.bin", std::string(size_t{8} << 20, 'b'));
    site.User().HandOver(site.User().Home() + "/big.bin");
    BuildTree(local, {TreeFile("kept", "k")});
    orv::AccountSettings account = site.AccountFor(RemoteSite::Login::Ftp, "loopback");
    account[orv::keyLocalRoot] = wxString::FromUTF8(local);
    ASSERT_TRUE(site.WriteAccounts({account}));
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    ASSERT_TRUE(OpenRemoteBrowser(desktop));
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no browser";
    ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kConnectX, kAccountRowY));
    ASSERT_TRUE(WaitForBrowserList(desktop, true, "big")) << "no listing of the server";
    ASSERT_TRUE(ClickBrowserRow(desktop, kRemoteRowX, kFirstRowY)) << "the row is not chosen";
    ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kArrowsX, kDownloadY));
    ASSERT_TRUE(
        DesktopProgram::WaitFor([&] { return status().find("Downloading") != std::string::npos; },
                                std::chrono::seconds(20)))
        << status();
}

TEST_F(RemoteTransferFailure, ADownloadCutOffSaysWhyOnTheStatusLine)
{
    ASSERT_NO_FATAL_FAILURE(StartBigDownload());
    site.Ftp().GoAway();
    // The batch's end box names the file again, with the same reason.
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return desktop.ActiveTitle() == "Not Every Item Was Copied"; },
        std::chrono::seconds(60)))
        << status();
    const DesktopProgram::Geometry box = desktop.ActiveGeometry();
    std::string said;
    WaitUntilReads([&] { return DialogText(desktop, box.x, box.y - 30, box.width, box.height, 6); },
                   "big.bin: The server 127.0.0.1", said);
    EXPECT_NE(said.find("big.bin: The server 127.0.0.1"), std::string::npos) << said;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the box stays";
    std::string told;
    WaitUntilReads([&] { return status(); }, ".bin: The server 127.0.0.1", told);
    EXPECT_NE(status().find(".bin: The server 127.0.0.1"), std::string::npos) << status();
    EXPECT_FALSE(TempDir::Exists(local + "/big.bin")) << "a part of the file was left";
    if (HasFailure())
        Keep("download");
}

// Abort during the download asks first. No lets it go on, Yes stops it; either way the
// browser stays open, and no part of the file is left in the local folder.
TEST_F(RemoteTransferFailure, AbortDuringADownloadAsksAndTheBrowserStaysOpen)
{
    ASSERT_NO_FATAL_FAILURE(StartBigDownload());
    for (const bool abort : {false, true}) {
        SCOPED_TRACE(abort ? "Yes" : "No");
        ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kAbortCloseX, kAbortCloseY));
        ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question";
        ASSERT_TRUE(desktop.WaitForFocusedWindows(3)) << "the question does not take the keys";
        desktop.Keys({abort ? "alt+y" : "alt+n"});
        if (abort) { // the part of the file goes, and a box may follow: nothing tells when
            ASSERT_TRUE(desktop.WaitSettled());
        } else {
            ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the question stays";
        }
        const std::vector<std::string> titles = desktop.WindowTitles();
        EXPECT_NE(std::find(titles.begin(), titles.end(), kBrowser), titles.end())
            << "the browser went";
        if (!abort)
            EXPECT_NE(status().find("Downloading"), std::string::npos) << status();
    }
    EXPECT_FALSE(TempDir::Exists(local + "/big.bin")) << "a part of the file was left";
    if (HasFailure())
        Keep("abort");
}

TEST_F(RemoteTransferFailure, AnUploadCutOffCountsEachItemOnceOnALineOfItsOwn)
{
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "sync server")}));
    const std::string served = site.User().Home() + "/served tree";
    const std::string left = desktop.Home() + "/L";
    // A folder and its 21 files go to the server.
    std::vector<TreeEntry> files;
    for (int i = 0; i < 21; ++i)
        files.push_back(TreeFile("sub/file " + std::to_string(10 + i) + ".bin",
                                 std::string(300000, static_cast<char>('a' + i))));
    BuildTree(left, files);
    BuildTree(served, {});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-s"}, left,
                                   ServerFolderUrl(site, RemoteSite::Login::Ftp, served)));
    desktop.Click(kRuleListX, kRuleListY);
    ASSERT_TRUE(desktop.ChooseMenuItem({"Return"}))
        << "no list of rule sets"; // Update Left To Right
    desktop.Click(kStartSyncX, kStartSyncY);
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the question does not take the keys";
    desktop.Keys({"alt+y"});
    std::this_thread::sleep_for(std::chrono::seconds(3));
    site.Ftp().GoAway();
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return desktop.WindowCount() == 2; },
                                        std::chrono::seconds(120)))
        << "no end box";
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the end box does not take the keys";
    // The box's first line stands at the top of its client area.
    const DesktopProgram::Geometry box = desktop.ActiveGeometry();
    std::string said;
    WaitUntilReadsAll(
        [&] { return DialogText(desktop, box.x, box.y - 30, box.width, box.height, 6); },
        {"finished with", "Files copied"}, said);
    std::smatch errors, copied, more;
    ASSERT_TRUE(std::regex_search(said, errors, std::regex("finished with (\\d+) errors"))) << said;
    ASSERT_TRUE(std::regex_search(said, copied, std::regex("Files copied: (\\d+)"))) << said;
    const int failed = std::atoi(errors[1].str().c_str());
    // Each of the 22 items is copied or counted as failed, once.
    EXPECT_EQ(failed + std::atoi(copied[1].str().c_str()), 22) << said;
    // The box lists ten items, one line each: the rest are counted.
    if (failed > 10) {
        ASSERT_TRUE(std::regex_search(said, more, std::regex("and (\\d+) more"))) << said;
        EXPECT_EQ(std::atoi(more[1].str().c_str()), failed - 10) << said;
    }
    EXPECT_EQ(said.find("//sub"), std::string::npos) << said;
    EXPECT_EQ(said.find("items failed"), std::string::npos) << said;
    EXPECT_EQ(said.find("Couldn't"), std::string::npos) << said;
    EXPECT_EQ(said.find("ZDX-"), std::string::npos) << "a private copy named: " << said;
    // The box wraps its long lines.
    std::string joined = said;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    EXPECT_NE(joined.find("sub: upload sub: Unable to connect to 127.0.0.1"), std::string::npos)
        << said;
    if (HasFailure())
        Keep("sync");
}

} // namespace
