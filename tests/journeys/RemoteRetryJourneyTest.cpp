// A server that went away and came back, as a person meets it: the Browser's listing
// fails while it is gone, then one click on the account's button logs in again; a text
// comparison whose server file could not be fetched fetches it with Refresh. Each
// retry is judged by the server's own log of logins, and by what the window shows.
#include "journeys/MainWindowPlaces.h"
#include "journeys/RemoteBrowserWindow.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenText.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>

namespace {

struct RetrySite
{
    const char* name;
    RemoteSite::Login login;
};

void PrintTo(const RetrySite& c, std::ostream* os)
{
    *os << c.name;
}

const RetrySite kRetrySites[] = {{"Ftp", RemoteSite::Login::Ftp},
                                 {"Sftp", RemoteSite::Login::Sftp}};

size_t LineCount(const std::string& text)
{
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

class RemoteRetryJourney : public ::testing::TestWithParam<RetrySite>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        BuildTree(site.User().Home(), {TreeFile("docs/remote.txt", "alpha\nbeta\n")});
        site.User().HandOver(site.User().Home() + "/docs");
        if (Sftp())
            site.TrustSftpHostKeys();
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(GetParam().login, "Harbour")}));
    }
    bool Sftp() const { return GetParam().login == RemoteSite::Login::Sftp; }
    void GoAway() { Sftp() ? site.Sftp().GoAway() : site.Ftp().GoAway(); }
    void ComeBack() { Sftp() ? site.Sftp().ComeBack() : site.Ftp().ComeBack(); }
    std::string Logins() { return Sftp() ? site.Sftp().Logins() : site.Ftp().Logins(); }
    bool WaitLogins(size_t count)
    {
        return DesktopProgram::WaitFor([&] { return LineCount(Logins()) >= count; },
                                       std::chrono::seconds(30));
    }
    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-retry-" + name + "-" +
                     GetParam().name + ".png");
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
};

constexpr char kBrowser[] = "Browser";
// Places in the browser's window from its top left corner (the right edge for the
// account's Connect button): the remote list's first row.
constexpr int kConnectX = -50, kAccountRowY = 21, kRemoteRowX = 493, kFirstRowY = 120;
// The account's button on the screen, where the browser opens.
constexpr int kButtonX = 1000, kButtonY = 205;

TEST_P(RemoteRetryJourney, AfterTheServerCameBackOneClickInTheBrowserLogsInAgain)
{
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    ASSERT_TRUE(OpenRemoteBrowser(desktop));
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no browser";
    ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kConnectX, kAccountRowY));
    ASSERT_TRUE(WaitLogins(1));
    ASSERT_TRUE(WaitForBrowserList(desktop, true, "docs")) << "no listing of the server";

    // Gone with its sessions: opening the folder fails.
    GoAway();
    ASSERT_TRUE(desktop.DoubleClickInWindow(kBrowser, kRemoteRowX, kFirstRowY));
    const auto button = [&] { return ScreenText(desktop, kButtonX, kButtonY, 130, 30); };
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            const std::string said = button();
            return said.find("Connect") != std::string::npos &&
                   said.find("Disconnect") == std::string::npos;
        },
        std::chrono::seconds(20)))
        << "the browser still says " << button();

    ComeBack();
    ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kConnectX, kAccountRowY));
    EXPECT_TRUE(WaitLogins(1)) << "no new login";
    if (HasFailure())
        Keep("browser");
}

TEST_P(RemoteRetryJourney, RefreshFetchesAServerFileThatCouldNotBeFetched)
{
    TempDir::WriteFile(desktop.Home() + "/local.txt", "alpha\nBETA\n");
    const std::string address = std::string(Sftp() ? "sftp" : "ftp") + "://" + site.User().Name() +
                                "@127.0.0.1:" + std::to_string(site.PortOf(GetParam().login)) +
                                (Sftp() ? "" : "/") + site.User().Home() + "/docs/remote.txt";
    GoAway();
    ASSERT_TRUE(
        desktop.StartShowing(2, {address, desktop.Home() + "/local.txt"}, site.Environment()))
        << "nothing said of the failed fetch";
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the box does not take the keys";
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));

    ComeBack();
    desktop.Click(kRefreshX, kRefreshY);
    EXPECT_TRUE(WaitLogins(1)) << "no new login";
    EXPECT_TRUE(WaitStatusSummary(desktop, "1Block(s)diff")) << StatusSummary(desktop);
    if (HasFailure())
        Keep("refresh");
}

INSTANTIATE_TEST_SUITE_P(Servers, RemoteRetryJourney, ::testing::ValuesIn(kRetrySites),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
