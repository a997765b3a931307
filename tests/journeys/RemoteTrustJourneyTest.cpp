// An FTPS server that signs with a certificate authority of its own, as a person comes to
// trust it: refused at first, with a reason that names where to choose that authority
// beside the system's certificate store; chosen in Preferences, FTP, with its Browse
// button's file picker; kept in the settings as the other texts are (hexadecimal); and
// from then on the server's folder is compared. Compared in unattended reports (-o),
// whose reason is the program's standard error, and in the window, whose Output page
// shows the whole reason.
#include "common/HexString.h"
#include "journeys/FolderRowMark.h"
#include "journeys/MainWindowPlaces.h"
#include "journeys/OutputWindowPage.h"
#include "journeys/PreferencesWindow.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

// The FTP page's picture in the Preferences' page bar.
constexpr int kFtpPageX = 1041, kPageBarY = 148;
// In the main window: the rows of the output list its Output Window's tab opens, turned
// right with the wheel.
constexpr int kOutputRowsX = 500, kOutputRowsY = -90;
constexpr int kWheelRight = 7;

class RemoteTrust : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        ASSERT_TRUE(
            site.WriteAccounts({site.AccountFor(RemoteSite::Login::FtpsControl, "Own CA")}));
        // Fresh settings: the program trusts only the system's store.
        std::string text = TempDir::ReadFile(Settings());
        const size_t line = text.find("Certificate\\ Authorities=");
        ASSERT_NE(line, std::string::npos) << text;
        text.erase(line, text.find('\n', line) + 1 - line);
        TempDir::WriteFile(Settings(), text);
        BuildTree(left, {TreeFile("same.txt", "same\n")});
        BuildTree(served, {TreeFile("same.txt", "same\n")});
        desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
    }

    std::string Settings() const { return site.OwnFolder() + "/zdx.conf"; }

    // In Preferences, FTP: Browse, the authority's path typed in the picker, OK.
    void ChooseTheAuthority()
    {
        const PreferencesPlace place = OpenPreferencesWindow(desktop);
        desktop.Click(place.X(kFtpPageX), place.Y(kPageBarY));
        // The FTP page is up once its Browse button reads.
        const DesktopProgram::Geometry preferences = desktop.WindowInside("Preferences");
        std::string page;
        WaitUntilReads(
            [&] {
                return ScreenText(desktop, preferences.x, preferences.y, preferences.width,
                                  preferences.height);
            },
            "Browse", page);
        desktop.Keys({"alt+b"});
        ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no file picker";
        ASSERT_TRUE(desktop.WaitForDialog("Certificate authority")) << desktop.ActiveTitle();
        // The picker takes a typed path.
        desktop.Keys({"ctrl+l"});
        desktop.Type(site.Authority().CaFile());
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the file picker stays open";
        ASSERT_TRUE(desktop.WaitForDialog("Preferences")) << desktop.ActiveTitle();
        desktop.Keys({"alt+o"});
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "Preferences stay open";
    }

    int Report()
    {
        return desktop.RunToEnd({"-o", report, "-d", left,
                                 ServerFolderUrl(site, RemoteSite::Login::FtpsControl, served)},
                                site.Environment(), std::chrono::seconds(120));
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string left = desktop.Home() + "/here";
    std::string served = site.User().Home() + "/served";
    std::string report = desktop.Home() + "/report.txt";
};

TEST_F(RemoteTrust, TheAuthorityChosenInPreferencesIsTrustedBesideTheSystemsStore)
{
    ASSERT_EQ(Report(), 2);
    const std::string refused = desktop.Output();
    EXPECT_NE(refused.find("not trusted"), std::string::npos) << refused;
    EXPECT_NE(refused.find("Preferences, FTP"), std::string::npos) << refused;
    EXPECT_NE(refused.find("system's certificate store"), std::string::npos) << refused;

    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    ASSERT_NO_FATAL_FAILURE(ChooseTheAuthority());
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0) << desktop.Output();
    const std::string hex =
        orv::ToHexString(wxString::FromUTF8(site.Authority().CaFile())).utf8_string();
    EXPECT_NE(TempDir::ReadFile(Settings()).find("Certificate\\ Authorities=" + hex),
              std::string::npos)
        << TempDir::ReadFile(Settings());

    EXPECT_EQ(Report(), 0) << desktop.Output();
    EXPECT_NE(TempDir::ReadFile(report).find("same.txt"), std::string::npos);
}

// Refused in the window, trusted there once chosen: Refresh compares the server's folder
// without a restart.
TEST_F(RemoteTrust, TheAuthorityChosenWhileTheWindowIsOpenIsTrustedAtItsRefresh)
{
    ASSERT_TRUE(
        desktop.Start({"-d", left, ServerFolderUrl(site, RemoteSite::Login::FtpsControl, served)},
                      site.Environment()));
    // The server's side stays unread: the left file stands alone, once the status bar
    // counts the rows.
    std::string status;
    WaitForStatusWords(desktop, "Number of lines", status, std::chrono::seconds(60));
    ASSERT_EQ(RowMarkName(FolderRowMark(desktop, 0, 1)), RowMarkName(RowMark::Unmarked));
    ASSERT_NO_FATAL_FAILURE(ChooseTheAuthority());
    desktop.Click(kRefreshX, kRefreshY);
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return FolderRowMark(desktop, 0, 1) == RowMark::Same; }, std::chrono::seconds(30)))
        << "the server's folder is not compared";
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-trust-refresh.png");
}

// The refusal's advice is one long line: the Output page scrolls to its end instead of
// cutting it, so the window says all that the unattended run's standard error says.
TEST_F(RemoteTrust, TheRefusalIsReadToItsEndOnTheOutputPage)
{
    ASSERT_TRUE(
        desktop.Start({"-d", left, ServerFolderUrl(site, RemoteSite::Login::FtpsControl, served)},
                      site.Environment()));
    // The comparison has ended, and said why, once the status bar counts the rows.
    std::string status;
    WaitForStatusWords(desktop, "Number of lines", status, std::chrono::seconds(60));
    ScreenWord transfers;
    ASSERT_TRUE(OpenOutputWindow(desktop, transfers));
    ASSERT_TRUE(desktop.WheelInWindow("ZandolinX", kOutputRowsX, kOutputRowsY, kWheelRight, 150));
    std::string shown;
    WaitUntilReads([&] { return ScreenText(desktop, 230, 590, 945, 160); },
                   "run update-ca-certificates as root", shown);
    EXPECT_NE(shown.find("run update-ca-certificates as root"), std::string::npos) << shown;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-trust-output.png");
}

// A file that is no certificate is named as such, with its path.
TEST_F(RemoteTrust, AnAuthorityFileThatCannotBeReadIsNamed)
{
    const std::string notCertificate = desktop.Home() + "/not a certificate.pem";
    TempDir::WriteFile(notCertificate, "no certificate here\n");
    TempDir::WriteFile(
        Settings(), TempDir::ReadFile(Settings()) + "[Remote]\nCertificate\\ Authorities=" +
                        orv::ToHexString(wxString::FromUTF8(notCertificate)).utf8_string() + "\n");
    ASSERT_EQ(Report(), 2);
    const std::string said = desktop.Output();
    EXPECT_NE(said.find(notCertificate), std::string::npos) << said;
    EXPECT_NE(said.find("cannot be read as a certificate file"), std::string::npos) << said;
}

} // namespace
