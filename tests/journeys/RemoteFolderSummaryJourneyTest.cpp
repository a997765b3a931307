// What the output window and the status bar say of a folder comparison with a server
// folder side, as a person reads them: the summary names the server's folder by its
// address, and a side that was never listed, its password question cancelled, is not
// called complete.
#include "Net/accounts/AccountKeys.h"
#include "journeys/CopiedOutputWindow.h"
#include "journeys/FolderRowMark.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenText.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>

#include <unistd.h>

namespace {

// Whole minutes of yesterday: a server's listing gives recent times to the minute.
const int64_t kServedTime = (std::time(nullptr) - 86400) / 60 * 60;

class RemoteFolderSummary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        site.TrustSftpHostKeys();
        BuildTree(left, {TreeFile("x.txt", "left x, longer", kServedTime),
                         TreeFile("y.txt", "same", kServedTime)});
        BuildTree(served, {TreeFile("x.txt", "right x", kServedTime),
                           TreeFile("y.txt", "same", kServedTime)});
        site.User().HandOver(served);
    }
    std::string Address()
    {
        return "sftp://127.0.0.1:" + std::to_string(site.Sftp().Port()) + served + "/";
    }
    std::string Url()
    {
        return "sftp://" + site.User().Name() + "@127.0.0.1:" + std::to_string(site.Sftp().Port()) +
               served + "/";
    }
    // The status bar's progress field and the summary beside it.
    std::string Status() { return ScreenText(desktop, 200, 796, 1000, 24); }
    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-summary-" + name + ".png");
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    const std::string left = desktop.Home() + "/L";
    const std::string served = site.User().Home() + "/docs";
};

TEST_F(RemoteFolderSummary, TheSummaryNamesTheServersFolderByItsAddress)
{
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "harbour")}));
    ASSERT_TRUE(desktop.Start({left, Url()}, site.Environment()));
    ASSERT_TRUE(
        DesktopProgram::WaitFor([&] { return FolderRowMark(desktop, 0, 1) == RowMark::Different; },
                                std::chrono::seconds(60)))
        << "the server's folder is not compared";
    std::string status;
    WaitForStatusWords(desktop, "Number of lines", status);
    const std::string output = CopiedOutputWindow(desktop);
    const std::string line = LineWith(output, "Second folder name:");
    EXPECT_NE(line.find(Address()), std::string::npos) << output;
    EXPECT_NE(LineWith(output, "First folder name:").find(left), std::string::npos) << output;
    if (HasFailure())
        Keep("names");
}

// An account that keeps no password, the question cancelled: the server's side is not
// listed, and the status bar does not call the run complete.
TEST_F(RemoteFolderSummary, ACancelledPasswordIsNotCalledComplete)
{
    orv::AccountSettings asking = site.AccountFor(RemoteSite::Login::Sftp, "harbour");
    asking[orv::keySavePassword] = "false";
    asking[orv::keyPassword] = "";
    ASSERT_TRUE(site.WriteAccounts({asking}));
    ASSERT_TRUE(desktop.StartShowing(2, {left, Url()}, site.Environment())) << desktop.Output();
    ASSERT_TRUE(desktop.WaitForDialog("Password")) << desktop.ActiveTitle();
    ASSERT_EQ(desktop.ActiveTitle(), "Password");
    desktop.Keys({"Escape"});
    // Boxes may follow, as many as the cancelled login has to say: the program is let
    // end each.
    ASSERT_TRUE(desktop.WaitSettled());
    while (desktop.WindowCount() > 1) { // what the cancelled login says
        desktop.Keys({"Return"});
        desktop.WaitSettled();
    }
    // Read as "Incomplete" or "incomplete".
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return Status().find("ncomplete") != std::string::npos; }, std::chrono::seconds(30)))
        << Status();
    EXPECT_EQ(Status().find("Complete"), std::string::npos) << Status();
    EXPECT_NE(FolderRowMark(desktop, 1, 1), RowMark::Different) << "the server was listed";
    if (HasFailure())
        Keep("cancelled");
}

} // namespace
