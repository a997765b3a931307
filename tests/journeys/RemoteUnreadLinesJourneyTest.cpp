// A server folder whose listing holds lines no grammar reads (pyftpdlib sends the lines
// given; every file they stand for lies on its disk), as a person meets it: the remote
// tree and the remote browser say how many lines could not be read, a comparison's
// status says so too, and a synchronisation that would write and delete there refuses
// and leaves the server's files as they were, judged on its disk with diff -r.
#include "journeys/FolderWindowScreen.h"
#include "journeys/MainWindowPlaces.h"
#include "journeys/PlacesRemoteTab.h"
#include "journeys/RemoteBrowserWindow.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"

#include "Net/accounts/AccountKeys.h"
#include "support/FolderTree.h"
#include "support/LoopbackPyFtpServer.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sys/stat.h>

namespace {

// "notes.txt" as a server of another locale lists it: no date a grammar reads.
const char* const kUnreadLine = "-rw-r--r-- 1 owner group 9 3 29 03:26 notes.txt\r\n";
const char* const kReadLines = "-rw-r--r-- 1 owner group 5 Mar 29 03:26 keep.txt\r\n"
                               "-rw-r--r-- 1 owner group 6 Mar 29 03:27 extra.txt\r\n";

class RemoteUnreadLinesJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        ::mkdir(served.c_str(), 0755);
        BuildTree(served + "/gaps",
                  {TreeFile("keep.txt", "kept\n"), TreeFile("extra.txt", "extra\n"),
                   TreeFile("notes.txt", "the notes\n")});
        LoopbackPyFtpServer::Options options;
        options.cannedLists = {
            {"/", std::string("drwxr-xr-x 2 owner group 4096 Mar 29 03:26 gaps\r\n") + kUnreadLine +
                      kReadLines},
            {"/gaps", std::string(kReadLines) + kUnreadLine}};
        TempDir::WriteFile(served + "/notes.txt", "the notes\n");
        TempDir::WriteFile(served + "/keep.txt", "kept\n");
        TempDir::WriteFile(served + "/extra.txt", "extra\n");
        pyftpd = std::make_unique<LoopbackPyFtpServer>(desktop.Home() + "/pyftpd", served, options);
        orv::AccountSettings account = site.AccountFor(RemoteSite::Login::Ftp, "gaps server");
        account[orv::keyPort] = wxString::Format("%d", pyftpd->Port());
        account[orv::keyUserName] = LoopbackPyFtpServer::kUser;
        account[orv::keyPassword] = LoopbackPyFtpServer::kPassword;
        account[orv::keyLocalRoot] = wxString::FromUTF8(desktop.Home());
        // The browser filters its rows itself: its listing asks for the folder alone.
        account[orv::keyFilterType] = "FilterTypeLocal";
        ASSERT_TRUE(site.WriteAccounts({account}));
    }
    ScreenWord FindIn(const std::string& text, int x, int y, int width, int height)
    {
        for (const ScreenWord& word : ReadScreenWords(desktop, x, y, width, height))
            if (word.text.find(text) != std::string::npos)
                return word;
        return ScreenWord();
    }
    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/unread-lines-" + name + ".png");
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string served = desktop.Home() + "/served";
    std::unique_ptr<LoopbackPyFtpServer> pyftpd;
};

TEST_F(RemoteUnreadLinesJourney, ASynchronisationLeavesTheServerFolderAsItWas)
{
    const std::string left = desktop.Home() + "/L";
    // Update Left To Right would replace notes.txt and keep.txt and delete extra.txt.
    BuildTree(left, {TreeFile("keep.txt", "left keep\n", kTreeTime + 3600),
                     TreeFile("notes.txt", "left notes\n", kTreeTime + 3600)});
    const std::string before = desktop.Home() + "/before";
    ASSERT_EQ(RunProgram({"cp", "-a", served + "/gaps", before}).status, 0);
    ASSERT_TRUE(desktop.Start({"-s", left, pyftpd->Url("/gaps/")}, site.Environment()));
    // The comparison has ended once the status bar counts its rows.
    std::string compared;
    WaitForStatusWords(desktop, "Number of lines", compared, std::chrono::seconds(60));
    desktop.Click(kRuleListX, kRuleListY);
    ASSERT_TRUE(desktop.ChooseMenuItem({"Return"}))
        << "no list of rule sets"; // Update Left To Right
    desktop.Click(kStartSyncX, kStartSyncY);
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "nothing said";
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the box does not take the keys";
    const DesktopProgram::Geometry box = desktop.ActiveGeometry();
    // The box's first line stands at the top of its client area.
    std::string said;
    WaitUntilReads(
        [&] {
            std::string text = DialogText(desktop, box.x, box.y - 30, box.width, box.height, 6);
            std::replace(text.begin(), text.end(), '\n', ' ');
            return text;
        },
        "could not be read", said);
    std::replace(said.begin(), said.end(), '\n', ' ');
    EXPECT_NE(said.find("could not be read completely"), std::string::npos) << said;
    // A question instead would be answered as a person who wants the sync answers it.
    desktop.Keys({said.find("could not be read") != std::string::npos ? "Return" : "alt+y"});
    // Boxes may follow, as many as the run has to say: the program is let end each.
    ASSERT_TRUE(desktop.WaitSettled());
    while (desktop.WindowCount() > 1) {
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitSettled());
    }
    EXPECT_EQ(RunProgram({"diff", "-r", "--no-dereference", before, served + "/gaps"}).output, "");

    // The comparison's status says why.
    desktop.DoubleClick(kTitleX, kTitleY);
    std::string status;
    WaitUntilReads([&] { return ScreenText(desktop, 0, kStatusBarY, 1400, kStatusBarHeight); },
                   "1 line of a server's listing could not be read", status);
    EXPECT_NE(status.find("1 line of a server's listing could not be read"), std::string::npos)
        << status;
    if (HasFailure())
        Keep("sync");
}

TEST_F(RemoteUnreadLinesJourney, TheRemoteTreeSaysHowManyLinesWereNotRead)
{
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    ASSERT_TRUE(OpenRemoteTab(desktop));
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return FindIn("gaps", 220, 185, 230, 580).width > 0; }, std::chrono::seconds(30)));
    const ScreenWord account = FindIn("gaps", 220, 185, 230, 580);
    desktop.Click(account.CentreX(), account.CentreY());
    desktop.Keys({"Right"});
    ASSERT_TRUE(
        DesktopProgram::WaitFor([&] { return FindIn("extra.txt", 220, 185, 230, 580).width > 0; },
                                std::chrono::seconds(30)));
    std::string tree;
    WaitUntilReads([&] { return ScreenText(desktop, 220, 185, 230, 580); }, "line of this listing",
                   tree);
    // The tree's first row, above "..": its icon's edge may read as a letter.
    EXPECT_NE(tree.find("line of this listing"), std::string::npos) << tree;
    if (HasFailure())
        Keep("tree");
}

TEST_F(RemoteUnreadLinesJourney, TheBrowserSaysHowManyLinesWereNotRead)
{
    // File > FTP > Browse..., Connect: the status line under the lists.
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    ASSERT_TRUE(OpenRemoteBrowser(desktop));
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no browser";
    ASSERT_TRUE(desktop.ClickInWindow("Browser", -50, 21));
    std::string status;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            status = DialogText(desktop, 284, 717, 900, 24, 7);
            return status.find("could not be read") != std::string::npos;
        },
        std::chrono::seconds(30)))
        << status;
    EXPECT_NE(status.find("1 line of this listing could not be read"), std::string::npos) << status;
    if (HasFailure())
        Keep("browser");
}

} // namespace
