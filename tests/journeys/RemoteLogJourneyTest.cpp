// With "FTPShowFTPLog" on, what the remote library says while the remote tree lists an
// account reaches the output window, line by line and with the password masked; with
// it off, nothing does. The text is what the window's own Copy To Clipboard gives.
#include "journeys/CopiedOutputWindow.h"
#include "journeys/PlacesRemoteTab.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenReading.h"
#include "support/DesktopProgram.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LoggedRun
{
    std::string copied; // the output window's rows
    std::string user;
    std::string password;
};

bool ShowsOnRemotePage(DesktopProgram& desktop, const std::string& text, ScreenWord* found)
{
    return DesktopProgram::WaitFor(
        [&] {
            for (const ScreenWord& word : ReadScreenWords(desktop, 220, 185, 230, 580))
                if (word.text.find(text) != std::string::npos) {
                    *found = word;
                    return true;
                }
            return false;
        },
        std::chrono::seconds(30));
}

// The remote tree lists the account's folder, then the output window's rows are copied.
LoggedRun ListAndCopyOutput(bool showLog)
{
    DesktopProgram desktop;
    EXPECT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    TempDir::WriteFile(site.User().Home() + "/listed.txt", "x");
    ProgramOutput({"chown", "-R", site.User().Name() + ":", site.User().Home()});
    EXPECT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "loopback")}));
    const std::string conf = site.OwnFolder() + "/zdx.conf";
    TempDir::WriteFile(conf, TempDir::ReadFile(conf) + "[Remote\\ Settings]\nFTPShowFTPLog=" +
                                 (showLog ? "1" : "0") + "\n");
    LoggedRun run{"", site.User().Name(), site.User().Password()};
    if (!desktop.Start({}, site.Environment())) {
        ADD_FAILURE() << desktop.Output();
        return run;
    }
    EXPECT_TRUE(OpenRemoteTab(desktop));
    ScreenWord word;
    EXPECT_TRUE(ShowsOnRemotePage(desktop, "loopback", &word));
    desktop.Click(word.CentreX(), word.CentreY());
    desktop.Keys({"Right"});
    EXPECT_TRUE(ShowsOnRemotePage(desktop, "listed.txt", &word));
    // The listing's last log lines may still be on their way, and with the log off none
    // comes to be waited for.
    desktop.WaitSettled();

    // The output window's rows, as its own Copy To Clipboard gives them.
    run.copied = CopiedOutputWindow(desktop);
    if (::testing::Test::HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-log.png");
    return run;
}

TEST(RemoteLogJourney, TheLibrarysLogLinesOfAListingReachTheOutputWindowMasked)
{
    const LoggedRun shown = ListAndCopyOutput(true);
    EXPECT_NE(shown.copied.find("USER " + shown.user + "\r\n"), std::string::npos) << shown.copied;
    EXPECT_NE(shown.copied.find("\r\nPASS "), std::string::npos) << shown.copied;
    EXPECT_NE(shown.copied.find("\r\n230 "), std::string::npos) << shown.copied;
    EXPECT_EQ(shown.copied.find(shown.password), std::string::npos) << "never in the clear";
    EXPECT_EQ(shown.copied.find("\r\n\r\n"), std::string::npos) << "no empty line";

    const LoggedRun quiet = ListAndCopyOutput(false);
    EXPECT_EQ(quiet.copied.find("USER "), std::string::npos) << quiet.copied;
    EXPECT_EQ(quiet.copied.find("PASS "), std::string::npos) << quiet.copied;
}

} // namespace
