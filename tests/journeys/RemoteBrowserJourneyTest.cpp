// The two-pane remote browser as a person uses it, against the test's vsftpd: File >
// FTP > Browse..., Connect, a local folder of hostile names uploaded and a remote one
// downloaded with the arrow buttons, a remote entry renamed and one deleted through the
// list's own keys and menus, a local one deleted to the Trash; the server's tree is
// judged against the local one with diff -r, and the status bar tells each transfer's
// end; a download over a local file asks first; a right click beside the rows offers
// a new folder on either side; fresh settings open it with the local folder tree hidden;
// downloaded files keep the server files' permission bits, over FTP and SFTP.
#include "journeys/RemoteBrowserWindow.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenText.h"

#include "Net/accounts/AccountKeys.h"
#include "support/DesktopTrash.h"
#include "support/FileWaits.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/ReadingWaits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr char kBrowser[] = "Browser";

// Places in the browser's window, from its top left corner (the right edge for the
// account row's Connect button).
constexpr int kConnectX = -50, kRowY = 21;
constexpr int kLocalRowX = 191, kRemoteRowX = 493, kFirstRowY = 120, kRowHeight = 23;
constexpr int kArrowsX = 427, kDownloadY = 218, kUploadY = 262;
// The status bar's first field on the screen.
constexpr int kStatusX = 284, kStatusY = 717;
// The first row's name in the local file list, on the screen.
constexpr int kLocalNamesX = 296, kLocalNamesY = 308;

class RemoteBrowserJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        orv::AccountSettings account = site.AccountFor(RemoteSite::Login::Ftp, "loopback");
        account[orv::keyLocalRoot] = wxString::FromUTF8(local);
        ASSERT_TRUE(site.WriteAccounts({account}));
    }
    void OpenBrowser()
    {
        ASSERT_TRUE(desktop.Start({}, site.Environment()));
        ASSERT_TRUE(OpenRemoteBrowser(desktop));
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no browser";
        const std::vector<std::string> titles = desktop.WindowTitles();
        ASSERT_NE(std::find(titles.begin(), titles.end(), kBrowser), titles.end())
            << "shown: " << titles.front() << ", " << titles.back();
    }
    // Connect, and the server's listing shown.
    void Connect(const std::string& listed)
    {
        ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kConnectX, kRowY));
        ASSERT_TRUE(WaitForBrowserList(desktop, true, listed)) << "no listing of the server";
    }
    // The row's menu opened with a right click, and its item chosen by its mnemonic.
    void RowMenu(int x, int y, const std::string& mnemonic)
    {
        ASSERT_TRUE(desktop.OpenContextMenu(kBrowser, x, y)) << "no menu";
        ASSERT_TRUE(desktop.ChooseMenuItem({mnemonic}));
    }
    // Clicks the row at x, y of the browser (or beside the rows) and waits until the row
    // at x, chosenY shows chosen or not, as chosen says.
    void ClickRow(int x, int y, int chosenY, bool chosen)
    {
        ASSERT_TRUE(desktop.ClickInWindow(kBrowser, x, y));
        ASSERT_TRUE(
            DesktopProgram::WaitFor([&] { return BrowserRowChosen(desktop, x, chosenY) == chosen; },
                                    std::chrono::seconds(20)))
            << "the row at " << chosenY << (chosen ? " is not chosen" : " stays chosen");
    }
    // diff -r finds the two trees the same.
    static bool Same(const std::string& a, const std::string& b)
    {
        return ProgramOutput({"diff", "-r", "--no-dereference", a, b}).empty();
    }
    static bool WaitSame(const std::string& a, const std::string& b)
    {
        return DesktopProgram::WaitFor([&] { return Same(a, b); }, std::chrono::seconds(30));
    }
    std::string Served(const std::string& path = {}) const
    {
        return site.User().Home() + (path.empty() ? "" : "/" + path);
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string local = desktop.Home() + "/local";
};

TEST_F(RemoteBrowserJourney, UpDownRenameAndDeleteOnBothSides)
{
    BuildTree(local,
              {TreeFile("up/-rf", "dash\n"), TreeFile("up/ lead", "blank\n"),
               TreeFile("up/caf\xC3\xA9.txt", std::string(5000, 'c')),
               TreeFile("up/inner/100% $HOME", "percent\n"), TreeFolder("up/inner/nothing here")});
    BuildTree(Served(), {TreeFile("down/a.txt", "remote a\n"), TreeFile("down/sub/b", "b\n"),
                         TreeFile("old", "o\n"), TreeFile("doomed", "d\n")});
    for (const char* entry : {"down", "old", "doomed"})
        site.User().HandOver(Served(entry));
    ASSERT_NO_FATAL_FAILURE(OpenBrowser());
    ASSERT_NO_FATAL_FAILURE(Connect("down"));
    ASSERT_NO_FATAL_FAILURE(ClickRow(kLocalRowX, kFirstRowY, kFirstRowY, true));
    ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kArrowsX, kUploadY));
    EXPECT_TRUE(WaitSame(local + "/up", Served("up")));
    // The server's list is read again with the folder sent.
    EXPECT_TRUE(WaitForBrowserList(desktop, true, "up"));
    ASSERT_NO_FATAL_FAILURE(ClickRow(kRemoteRowX, kFirstRowY, kFirstRowY, true));
    ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kArrowsX, kDownloadY));
    EXPECT_TRUE(WaitSame(Served("down"), local + "/down"));
    // The status bar tells the last file's end.
    std::string said;
    WaitUntilReads([&] { return DialogText(desktop, kStatusX, kStatusY, 520, 24, 7); },
                   "Download complete - ", said);
    EXPECT_NE(DialogText(desktop, kStatusX, kStatusY, 520, 24, 7).find("Download complete - "),
              std::string::npos);

    // Remote rows: down, up, doomed, old.
    const int oldY = kFirstRowY + 3 * kRowHeight;
    ASSERT_NO_FATAL_FAILURE(ClickRow(kRemoteRowX, oldY, oldY, true));
    ASSERT_NO_FATAL_FAILURE(RowMenu(kRemoteRowX, oldY, "r"));
    desktop.Keys({"ctrl+a"});
    desktop.Type("new name");
    desktop.Keys({"Return"});
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return TempDir::Exists(Served("new name")); },
                                        std::chrono::seconds(30)));
    EXPECT_FALSE(TempDir::Exists(Served("old")));
    // The server's list is read again with the new name.
    WaitForBrowserList(desktop, true, "new name");

    const int doomedY = kFirstRowY + 2 * kRowHeight;
    ASSERT_NO_FATAL_FAILURE(ClickRow(kRemoteRowX, doomedY, doomedY, true));
    ASSERT_NO_FATAL_FAILURE(RowMenu(kRemoteRowX, doomedY, "e"));
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question";
    ASSERT_TRUE(desktop.WaitForDialog("Confirm Deletion")) << desktop.ActiveTitle();
    desktop.Keys({"Return"});
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return !TempDir::Exists(Served("doomed")); },
                                        std::chrono::seconds(30)));
    // The server's list is read again without it.
    DesktopProgram::WaitFor(
        [&] { return BrowserListText(desktop, true).find("doomed") == std::string::npos; },
        std::chrono::seconds(30));

    // Local rows: down, up, then the files.
    const int upY = kFirstRowY + kRowHeight;
    for (const bool confirm : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(ClickRow(kLocalRowX, upY, upY, true));
        ASSERT_NO_FATAL_FAILURE(RowMenu(kLocalRowX, upY, "e"));
        ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question";
        ASSERT_TRUE(desktop.WaitForDialog("Confirm Deletion")) << desktop.ActiveTitle();
        desktop.Keys({confirm ? "alt+y" : "Return"});
        ASSERT_TRUE(desktop.WaitForFocusedWindows(2));
        if (confirm) {
            WaitForNoFile(local + "/up");
            // The local list is read again without it.
            DesktopProgram::WaitFor(
                [&] { return BrowserListText(desktop, false).find("up") == std::string::npos; },
                std::chrono::seconds(30));
        } else // nothing is to go: the program is let end what the answer does
            ASSERT_TRUE(desktop.WaitSettled());
        EXPECT_EQ(TempDir::Exists(local + "/up"), !confirm);
    }
    // A new folder whose proposed name is kept makes nothing, and the rows keep their names.
    ASSERT_NO_FATAL_FAILURE(RowMenu(kLocalRowX, kFirstRowY, "m"));
    // The new row's name is there to be edited (its selected letters may not read).
    WaitForBrowserList(desktop, false, "New", std::chrono::seconds(10));
    desktop.Keys({"Return"});
    // Nothing is to be made: the program is let end what Return does.
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(desktop.WindowCount(), 2u);
    EXPECT_EQ(DialogText(desktop, kLocalNamesX, kLocalNamesY, 110, 24, 7), "down\n");
    EXPECT_FALSE(TempDir::Exists(local + "/New Folder"));

    const std::vector<TrashedEntry> trashed = TrashedEntries(desktop.DataHome() + "/Trash");
    ASSERT_EQ(trashed.size(), 1u);
    EXPECT_EQ(trashed[0].path, local + "/up");
    EXPECT_TRUE(Same(desktop.DataHome() + "/Trash/files/" + trashed[0].name, Served("up")));
}

// A download over a local file of the same name asks first: No keeps the local file,
// Yes replaces it.
TEST_F(RemoteBrowserJourney, ADownloadOverALocalFileAsksFirst)
{
    BuildTree(local, {TreeFile("report.txt", "the local one\n")});
    BuildTree(Served(), {TreeFile("report.txt", "the server's\n")});
    site.User().HandOver(Served("report.txt"));
    ASSERT_NO_FATAL_FAILURE(OpenBrowser());
    ASSERT_NO_FATAL_FAILURE(Connect("report"));
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "Yes" : "No");
        ASSERT_NO_FATAL_FAILURE(ClickRow(kRemoteRowX, kFirstRowY, kFirstRowY, true));
        ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kArrowsX, kDownloadY));
        ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question";
        ASSERT_TRUE(desktop.WaitForDialog("Confirm Replace")) << desktop.ActiveTitle();
        const DesktopProgram::Geometry box = desktop.ActiveGeometry();
        std::string asked;
        WaitUntilReads([&] { return DialogText(desktop, box.x, box.y, box.width, box.height, 6); },
                       "report.txt", asked);
        EXPECT_NE(asked.find("report.txt"), std::string::npos) << asked;
        desktop.Keys({replace ? "alt+y" : "alt+n"});
        ASSERT_TRUE(desktop.WaitForFocusedWindows(2));
        if (!replace) // nothing is to be fetched: the program is let end what No does
            ASSERT_TRUE(desktop.WaitSettled());
        const std::string expected = replace ? "the server's\n" : "the local one\n";
        EXPECT_TRUE(DesktopProgram::WaitFor(
            [&] { return TempDir::ReadFile(local + "/report.txt") == expected; },
            std::chrono::seconds(20)))
            << TempDir::ReadFile(local + "/report.txt");
    }
}

// A right click beside the rows, once a row has been clicked, offers the menu of no
// chosen row: its Make Directory makes the folder typed for it, on the local disk and on
// the server.
TEST_F(RemoteBrowserJourney, AClickBesideTheRowsOffersANewFolderOnBothSides)
{
    BuildTree(local, {TreeFile("kept.txt", "kept\n")});
    BuildTree(Served(), {TreeFile("kept.txt", "kept\n")});
    site.User().HandOver(Served("kept.txt"));
    ASSERT_NO_FATAL_FAILURE(OpenBrowser());
    ASSERT_NO_FATAL_FAILURE(Connect("kept"));
    const struct
    {
        const char* side;
        int x;
        std::string made;
    } sides[] = {{"local", kLocalRowX, local + "/fresh"}, {"remote", kRemoteRowX, Served("fresh")}};
    const int besideY = kFirstRowY + 5 * kRowHeight;
    for (const auto& side : sides) {
        SCOPED_TRACE(side.side);
        ASSERT_NO_FATAL_FAILURE(ClickRow(side.x, kFirstRowY, kFirstRowY, true)); // kept.txt
        ASSERT_NO_FATAL_FAILURE(ClickRow(side.x, besideY, kFirstRowY, false));   // none chosen
        ASSERT_NO_FATAL_FAILURE(RowMenu(side.x, besideY, "m"));                  // Make Directory
        // The new row's name is there to be edited (its selected letters may not read).
        WaitForBrowserList(desktop, side.x == kRemoteRowX, "New", std::chrono::seconds(10));
        desktop.Keys({"ctrl+a"});
        desktop.Type("fresh");
        desktop.Keys({"Return"});
        EXPECT_TRUE(DesktopProgram::WaitFor([&] { return TempDir::Exists(side.made); },
                                            std::chrono::seconds(30)))
            << "no folder " << side.made;
        // The list is read again with it, its name no longer edited.
        EXPECT_TRUE(WaitForBrowserList(desktop, side.x == kRemoteRowX, "fresh"));
        if (HasFailure())
            desktop.Shot(std::string(::testing::TempDir()) + "/remote-browser-new-folder.png");
    }
}

// On fresh settings the browser opens with its local folder tree hidden: the local
// pane is its file list alone.
TEST_F(RemoteBrowserJourney, OnFreshSettingsTheLocalTreeIsHidden)
{
    BuildTree(local, {TreeFile("report.txt", "the local one\n")});
    ASSERT_NO_FATAL_FAILURE(OpenBrowser());
    const DesktopProgram::Geometry browser = desktop.ActiveGeometry();
    // The pane is drawn once its list shows the local file.
    ASSERT_TRUE(WaitForBrowserList(desktop, false, "report")) << BrowserListText(desktop, false);
    const std::string pane = ScreenText(desktop, browser.x, browser.y + 100, 380, 340);
    EXPECT_EQ(pane.find("Desktop"), std::string::npos) << pane;
    EXPECT_EQ(pane.find("Home directory"), std::string::npos) << pane;
}

// A file of the same time on both sides: the server's row shows the date the local row
// beside it shows, in the locale's date text, followed by the locale's time text.
// Closed and opened again, the browser has its account chosen as before: Connect lists
// the server again, with what it holds now.
TEST_F(RemoteBrowserJourney, ConnectListsTheServerAgainAfterTheBrowserCameBack)
{
    BuildTree(Served(), {TreeFile("first.txt", "first\n")});
    site.User().HandOver(Served("first.txt"));
    ASSERT_NO_FATAL_FAILURE(OpenBrowser());
    ASSERT_NO_FATAL_FAILURE(Connect("first"));
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the browser stays open";
    BuildTree(Served(), {TreeFile("second.txt", "second\n")});
    site.User().HandOver(Served("second.txt"));
    ASSERT_TRUE(OpenRemoteBrowser(desktop));
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the browser does not come back";
    EXPECT_NO_FATAL_FAILURE(Connect("second"));
    EXPECT_NE(BrowserListText(desktop, true).find("first"), std::string::npos);
}

// In the browser as it first opens, a server file's size is read whole beside its name.
TEST_F(RemoteBrowserJourney, TheServersSizesReadWhole)
{
    BuildTree(Served(), {TreeFile("eleven.txt", "eleven byte")});
    site.User().HandOver(Served("eleven.txt"));
    ASSERT_NO_FATAL_FAILURE(OpenBrowser());
    ASSERT_NO_FATAL_FAILURE(Connect("eleven"));
    std::string listed;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            listed = BrowserListText(desktop, true);
            return listed.find("11 bytes") != std::string::npos;
        },
        std::chrono::seconds(10)))
        << listed;
}

TEST_F(RemoteBrowserJourney, TheServersDatesReadAsTheLocalOnesBesideThem)
{
    BuildTree(local, {TreeFile("same time.txt", "local\n")});
    BuildTree(Served(), {TreeFile("same time.txt", "served\n")});
    site.User().HandOver(Served("same time.txt"));
    OpenBrowser();
    ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kConnectX, kRowY));
    ASSERT_TRUE(desktop.WaitSettled());
    const DesktopProgram::Geometry browser = desktop.ActiveGeometry();
    // The Date columns of the first rows, on the screen.
    const auto date = [&](int x, int width) {
        std::string text = DialogText(desktop, browser.x + x, browser.y + 89, width, 22, 7);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        return text;
    };
    std::string localDate, serverDate;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            localDate = date(188, 105);
            serverDate = date(648, 150);
            return !localDate.empty() && serverDate.rfind(localDate + " ", 0) == 0 &&
                   serverDate.size() > localDate.size() + 4;
        },
        std::chrono::seconds(30)))
        << "local \"" << localDate << "\", server \"" << serverDate << "\"";
}

struct LoginCase
{
    const char* name;
    RemoteSite::Login login;
};

class RemoteBrowserDownloadModes : public RemoteBrowserJourney,
                                   public ::testing::WithParamInterface<LoginCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        site.TrustSftpHostKeys();
        orv::AccountSettings account = site.AccountFor(GetParam().login, "loopback");
        account[orv::keyLocalRoot] = wxString::FromUTF8(local);
        ASSERT_TRUE(site.WriteAccounts({account}));
    }
};

// A folder of a private key, a script and a shared text downloaded with the arrow: each
// local file has its server file's bits, as rsync -a from the server's folder leaves them.
TEST_P(RemoteBrowserDownloadModes, DownloadedFilesKeepTheServersBits)
{
    BuildTree(local, {});
    BuildTree(Served(), {TreeFile("keys/private key", "key\n"), TreeMode("keys/private key", 0600),
                         TreeFile("keys/run me", "run\n"), TreeMode("keys/run me", 0755),
                         TreeFile("keys/shared", "shared\n"), TreeMode("keys/shared", 0644)});
    site.User().HandOver(Served("keys"));
    const std::string oracle = desktop.Home() + "/rsync keys";
    ASSERT_NE(ProgramOutput({"rsync", "-a", Served("keys") + "/", oracle + "/"}), "<failed>");
    OpenBrowser();
    ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kConnectX, kRowY));
    const DesktopProgram::Geometry browser = desktop.ActiveGeometry();
    std::string row;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            // The first remote row's name, below the window's title.
            row = DialogText(desktop, browser.x + kRemoteRowX - 40, browser.y + 89, 150, 22, 7);
            return row.find("keys") != std::string::npos;
        },
        std::chrono::seconds(30)))
        << row;
    ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kRemoteRowX, kFirstRowY));
    ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kArrowsX, kDownloadY));
    EXPECT_TRUE(WaitSame(Served("keys"), local + "/keys"));
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string modes = "cd \"$0\" && find . -type f -printf '%P %m\\n' | LC_ALL=C sort";
    EXPECT_EQ(ProgramOutput({"sh", "-c", modes, local + "/keys"}),
              ProgramOutput({"sh", "-c", modes, oracle}));
}

INSTANTIATE_TEST_SUITE_P(RemoteBrowserJourney, RemoteBrowserDownloadModes,
                         ::testing::Values(LoginCase{"Ftp", RemoteSite::Login::Ftp},
                                           LoginCase{"Sftp", RemoteSite::Login::Sftp}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
