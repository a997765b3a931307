// Sessions with a side on a server over a restart of the built program, as a person
// meets them: the folder session left open at the quit comes back compared with the
// server's folder, and a text session whose file came from the server (named on the
// command line, or picked in File > FTP > Open FTP File) comes back fetched from the
// server again, no box in front of it. Judged by the rows and counts shown.
#include "Net/accounts/AccountKeys.h"
#include "journeys/FolderRowMark.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "support/AccessibilityBus.h"
#include "support/ReadingWaits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// A server's listing gives times of the last months to the minute: whole minutes of
// yesterday.
const int64_t kTreeTime = (std::time(nullptr) - 86400) / 60 * 60;

class RemoteSessionRestore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        site.TrustSftpHostKeys();
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "harbour")}));
    }
    void Quit()
    {
        desktop.Keys({"ctrl+q"});
        EXPECT_EQ(desktop.WaitExit(), 0) << desktop.Output();
    }
    std::string SftpUrl(const std::string& path)
    {
        return "sftp://" + site.User().Name() + "@127.0.0.1:" + std::to_string(site.Sftp().Port()) +
               path;
    }
    // The next start, with nothing on its command line: one window, no box, once the
    // restored session shows what restored tells (or a while has gone).
    void Restart(const std::function<bool()>& restored)
    {
        Quit();
        ASSERT_TRUE(desktop.Start({}, environment));
        DesktopProgram::WaitFor(restored, std::chrono::seconds(60));
    }
    // The program is asked what its windows show from now on (its next start).
    const AccessibilityBus& Attended()
    {
        const std::string bus = site.Environment().front();
        accessibility = std::make_unique<AccessibilityBus>(bus.substr(bus.find('=') + 1));
        environment = accessibility->Environment();
        return *accessibility;
    }
    // The text of the field with the focus, as its own copy gives it; empty when it copies
    // nothing.
    std::string CopiedText()
    {
        desktop.Tool({"xclip", "-selection", "clipboard", "-i", "/dev/null"});
        desktop.Keys({"ctrl+a", "ctrl+c"});
        return desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"});
    }
    // The text of the path box at x, y.
    std::string BoxText(int x, int y)
    {
        desktop.Click(x, y);
        return CopiedText();
    }
    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-restore-" + name + ".png");
    }
    // The text comparison's status bar counts its two blocks.
    std::function<bool()> TwoBlocksShown()
    {
        return [this] { return StatusSummary(desktop).find("2Block(s)diff") != std::string::npos; };
    }

    std::unique_ptr<AccessibilityBus> accessibility; // outlives the program
    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::vector<std::string> environment = site.Environment();
    const std::string served = site.User().Home() + "/docs";
};

TEST_F(RemoteSessionRestore, AFolderSessionComesBackComparedWithTheServersFolder)
{
    const std::string left = desktop.Home() + "/L";
    BuildTree(left, {TreeFile("x.txt", "left x, longer", kTreeTime),
                     TreeFile("y.txt", "same", kTreeTime)});
    BuildTree(served,
              {TreeFile("x.txt", "right x", kTreeTime), TreeFile("y.txt", "same", kTreeTime)});
    site.User().HandOver(served);
    // The program is quiet while it waits for the server's listing: the rows marked are
    // what says the comparison is done.
    const auto compared = [&] {
        return FolderRowMark(desktop, 0, 1) == RowMark::Different &&
               FolderRowMark(desktop, 0, 2) == RowMark::Same;
    };
    ASSERT_TRUE(desktop.Start({left, SftpUrl(served + "/")}, site.Environment()));
    ASSERT_TRUE(DesktopProgram::WaitFor(compared, std::chrono::seconds(60)))
        << "x.txt " << RowMarkName(FolderRowMark(desktop, 0, 1)) << ", y.txt "
        << RowMarkName(FolderRowMark(desktop, 0, 2));

    Restart(compared);
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << desktop.ActiveTitle();
    EXPECT_TRUE(DesktopProgram::WaitFor(compared, std::chrono::seconds(60)))
        << "the restored session is not compared";
    for (int pane : {0, 1}) {
        EXPECT_EQ(RowMarkName(FolderRowMark(desktop, pane, 1)), RowMarkName(RowMark::Different))
            << "x.txt, pane " << pane;
        EXPECT_EQ(RowMarkName(FolderRowMark(desktop, pane, 2)), RowMarkName(RowMark::Same))
            << "y.txt, pane " << pane;
    }
    if (HasFailure())
        Keep("folder");
}

// The restored side's box, and the search folders Find Duplicates takes from the session,
// name the server's folder by the address as it was typed, never by the form the session
// keeps its account in.
TEST_F(RemoteSessionRestore, ARestoredServerSideShowsTheAddressAsWritten)
{
    const std::string left = desktop.Home() + "/L";
    BuildTree(left, {TreeFile("x.txt", "left x", kTreeTime)});
    BuildTree(served, {TreeFile("x.txt", "right x", kTreeTime)});
    site.User().HandOver(served);
    const std::string url = SftpUrl(served + "/");
    const AccessibilityBus& bus = Attended();
    // The server's side is compared once its x.txt is marked.
    const auto compared = [&] { return FolderRowMark(desktop, 1, 1) == RowMark::Different; };
    ASSERT_TRUE(desktop.Start({left, url}, environment));
    DesktopProgram::WaitFor(compared, std::chrono::seconds(60));

    Restart(compared);
    EXPECT_EQ(BoxText(kServerPathX, kServerPathY), url);
    desktop.Keys({"Escape", "ctrl+shift+f"});
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return desktop.ActiveTitle() == "Find Duplicates"; },
                                        std::chrono::seconds(20)));
    bus.WaitForText(desktop, url.substr(0, url.size() - 1));
    const std::string shown = bus.ActiveWindowText(desktop);
    EXPECT_NE(shown.find(url.substr(0, url.size() - 1)), std::string::npos) << shown;
    EXPECT_EQ(shown.find("ORVNET"), std::string::npos) << shown;
    if (HasFailure())
        Keep("written");
    desktop.Keys({"Escape"});
}

// An account that keeps no password: the restored session asks for it, and once the
// question is cancelled the side's box still names the server's folder as it was typed.
TEST_F(RemoteSessionRestore, ACancelledPasswordLeavesTheSideWritten)
{
    orv::AccountSettings asking = site.AccountFor(RemoteSite::Login::Sftp, "harbour");
    asking[orv::keySavePassword] = "false";
    asking[orv::keyPassword] = "";
    // In place of the fixture's account, which keeps its password.
    ::unlink(site.AccountFile().c_str());
    ASSERT_TRUE(site.WriteAccounts({asking}));
    const std::string left = desktop.Home() + "/L";
    BuildTree(left, {TreeFile("x.txt", "left x", kTreeTime)});
    BuildTree(served, {TreeFile("x.txt", "right x", kTreeTime)});
    site.User().HandOver(served);
    const std::string url = SftpUrl(served + "/");
    ASSERT_TRUE(desktop.StartShowing(2, {left, url}, environment)) << desktop.Output();
    desktop.WaitForDialog("Password");
    ASSERT_EQ(desktop.ActiveTitle(), "Password");
    desktop.Type(site.User().Password());
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    // The server's side is compared once its x.txt is marked.
    DesktopProgram::WaitFor([&] { return FolderRowMark(desktop, 1, 1) == RowMark::Different; },
                            std::chrono::seconds(60));

    Quit();
    ASSERT_TRUE(desktop.StartShowing(2, {}, environment)) << desktop.Output();
    desktop.WaitForDialog("Password");
    ASSERT_EQ(desktop.ActiveTitle(), "Password");
    desktop.Keys({"Escape"});
    // Boxes may follow, as many as the cancelled login has to say: the program is let
    // end each.
    ASSERT_TRUE(desktop.WaitSettled());
    while (desktop.WindowCount() > 1) { // what the cancelled login says
        desktop.Keys({"Return"});
        desktop.WaitSettled();
    }
    EXPECT_EQ(BoxText(kServerPathX, kServerPathY), url);
    if (HasFailure())
        Keep("cancelled");
}

// Two accounts serve the address: the one chosen at the first start is the session's at
// the next, no question asked (the first account in the store's order cannot log in).
// The rows show once the choice is made, without the window being touched.
TEST_F(RemoteSessionRestore, AFolderSessionTwoAccountsServeComesBackWithTheOneChosen)
{
    orv::AccountSettings amber = site.AccountFor(RemoteSite::Login::Ftp, "Amber");
    amber[orv::keyAccountId] = "00000000-0000-4000-8000-000000000001";
    amber[orv::keyPassword] = "not the password";
    orv::AccountSettings birch = site.AccountFor(RemoteSite::Login::Ftp, "Birch");
    birch[orv::keyAccountId] = "00000000-0000-4000-8000-000000000002";
    ASSERT_TRUE(site.WriteAccounts({amber, birch}));
    const std::string left = desktop.Home() + "/L";
    BuildTree(left, {TreeFile("x.txt", "left x, longer", kTreeTime),
                     TreeFile("y.txt", "same", kTreeTime)});
    BuildTree(served,
              {TreeFile("x.txt", "right x", kTreeTime), TreeFile("y.txt", "same", kTreeTime)});
    site.User().HandOver(served);
    // No user in the address: both accounts serve it.
    const std::string url =
        "ftp://127.0.0.1:" + std::to_string(site.PortOf(RemoteSite::Login::Ftp)) + served + "/";
    ASSERT_TRUE(desktop.StartShowing(2, {left, url}, site.Environment())) << desktop.Output();
    desktop.WaitForDialog("Select FTP account");
    ASSERT_EQ(desktop.ActiveTitle(), "Select FTP account");
    const DesktopProgram::Geometry chooser = desktop.ActiveGeometry();
    ScreenWord second;
    WaitForWord(desktop, chooser.x, chooser.y, chooser.width, chooser.height, "Birch", second);
    ASSERT_FALSE(second.text.empty()) << "Birch is not listed";
    desktop.Click(second.CentreX(), second.CentreY());
    desktop.Keys({"alt+o"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    const auto compared = [&] {
        return FolderRowMark(desktop, 1, 1) == RowMark::Different &&
               FolderRowMark(desktop, 1, 2) == RowMark::Same;
    };
    EXPECT_TRUE(DesktopProgram::WaitFor(compared, std::chrono::seconds(30)))
        << "the server's rows do not show";
    if (HasFailure())
        Keep("chosen");

    Restart(compared);
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << desktop.ActiveTitle();
    EXPECT_TRUE(DesktopProgram::WaitFor(compared, std::chrono::seconds(30)))
        << "the restored session is not compared";
    EXPECT_EQ(site.Ftp().Logins().find("FAIL LOGIN"), std::string::npos) << site.Ftp().Logins();
    if (HasFailure())
        Keep("chosen-restored");
}

const char kServerText[] = "alpha\nbeta\ngamma\ndelta\nepsilon\n";
const char kLocalText[] = "alpha\nBETA\ngamma\nDELTA\nepsilon\n";

TEST_F(RemoteSessionRestore, ATextSessionComesBackWithTheServersFile)
{
    BuildTree(served, {TreeFile("remote.txt", kServerText)});
    site.User().HandOver(served);
    TempDir::WriteFile(desktop.Home() + "/local.txt", kLocalText);
    ASSERT_TRUE(desktop.Start({SftpUrl(served + "/remote.txt"), desktop.Home() + "/local.txt"},
                              site.Environment()));
    ASSERT_TRUE(WaitStatusSummary(desktop, "2Block(s)diff")) << StatusSummary(desktop);

    Restart(TwoBlocksShown());
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << desktop.ActiveTitle();
    EXPECT_TRUE(WaitStatusSummary(desktop, "2Block(s)diff")) << StatusSummary(desktop);
    if (HasFailure())
        Keep("text");
}

// Places in the remote open dialog, from its top left corner (its right edge for a
// negative x).
constexpr char kOpenDialog[] = "FTP Open";
constexpr int kConnectX = -55, kAccountRowY = 23, kNameX = 60, kFirstRowY = 120;
constexpr int kListTextY = 85, kListHeight = 200;
// The first text pane's path box; the favourites dialog's first row and OK.
constexpr int kFirstPathX = 460, kPathY = 235;
constexpr char kFavourites[] = "Favorite Files";
constexpr int kFavouriteX = 60, kFavouriteY = 32, kOkX = -60, kOkY = 30;
// The favourites list's first rows, from the dialog's top.
constexpr int kListTop = 8, kListWidth = 490, kListRows = 40;

// remote.txt on the server picked in File > FTP > Open FTP File and opened as the first
// file beside a local one, then compared.
::testing::AssertionResult OpenedFromTheRemoteDialog(DesktopProgram& desktop, RemoteSite& site,
                                                     const std::string& served,
                                                     const std::vector<std::string>& environment)
{
    using ::testing::AssertionFailure;
    BuildTree(served, {TreeFile("remote.txt", kServerText)});
    site.User().HandOver(served);
    BuildTree(desktop.Home(),
              {TreeFile("stand-in.txt", "stand-in\n"), TreeFile("local.txt", kLocalText)});
    if (!desktop.Start({desktop.Home() + "/stand-in.txt", desktop.Home() + "/local.txt"},
                       environment))
        return AssertionFailure() << "no window";
    if (!WaitStatusSummary(desktop, "Block(s)diff"))
        return AssertionFailure() << "the first files are not compared";
    if (!desktop.OpenMenuBar("alt+f") ||
        !desktop.OpenSubmenu({"Down", "Down", "Down", "Down", "Down", "Right"}) ||
        !desktop.ChooseMenuItem({"o"}))
        return AssertionFailure() << "no File > FTP menu";
    if (!desktop.WaitForWindowCount(2) || !desktop.WaitForDialog(kOpenDialog))
        return AssertionFailure() << "no remote file dialog";
    if (!desktop.ClickInWindow(kOpenDialog, kConnectX, kAccountRowY))
        return AssertionFailure() << "no Connect";
    // The dialog's list: docs, then into it, remote.txt.
    const auto listed = [&](const std::string& text) {
        const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
        for (const ScreenWord& word :
             ReadScreenWords(desktop, dialog.x + 5, dialog.y + kListTextY, 300, kListHeight))
            if (word.text.find(text) != std::string::npos)
                return word;
        return ScreenWord();
    };
    if (!DesktopProgram::WaitFor([&] { return listed("docs").width > 0; },
                                 std::chrono::seconds(30)))
        return AssertionFailure() << "docs is not listed";
    if (!desktop.DoubleClickInWindow(kOpenDialog, kNameX, kFirstRowY))
        return AssertionFailure() << "no docs row";
    if (!DesktopProgram::WaitFor([&] { return listed("remote").width > 0; },
                                 std::chrono::seconds(30)))
        return AssertionFailure() << "remote.txt is not listed";
    const ScreenWord row = listed("remote");
    desktop.Click(row.CentreX(), row.CentreY());
    // Open First, below the list.
    const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
    ScreenWord first;
    DesktopProgram::WaitFor(
        [&] {
            for (const ScreenWord& word :
                 ReadScreenWords(desktop, dialog.x, dialog.y + dialog.height / 2, dialog.width,
                                 dialog.height / 2))
                if (first.width == 0 && word.text.find("First") != std::string::npos)
                    first = word;
            return first.width > 0;
        },
        std::chrono::seconds(10));
    if (first.width == 0)
        return AssertionFailure() << "no Open First";
    // "Close after transfer" is ticked: the dialog closes once the pick is made.
    desktop.Click(first.CentreX(), first.CentreY());
    if (!desktop.WaitForWindowCount(1))
        return AssertionFailure() << "the dialog stays";
    if (!WaitStatusSummary(desktop, "2Block(s)diff"))
        return AssertionFailure() << "not compared: " << StatusSummary(desktop);
    return ::testing::AssertionSuccess();
}

TEST_F(RemoteSessionRestore, AFileOpenedInTheRemoteDialogComesBackFromTheServer)
{
    ASSERT_TRUE(OpenedFromTheRemoteDialog(desktop, site, served, environment));

    Restart(TwoBlocksShown());
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << desktop.ActiveTitle();
    EXPECT_TRUE(WaitStatusSummary(desktop, "2Block(s)diff")) << StatusSummary(desktop);
    if (HasFailure())
        Keep("dialog");
}

// The first pane reads a local copy of the server's file: Favorites > Add First keeps the
// server's address, as the pane's box shows it; the favourite chosen in the list shows
// that address in the dialog's path field, never the copy in the temporary folder.
TEST_F(RemoteSessionRestore, AFileOpenedInTheRemoteDialogIsAFavouriteByItsAddress)
{
    const AccessibilityBus& bus = Attended();
    ::unlink(site.AccountFile().c_str());
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "harbour")}));
    ASSERT_TRUE(OpenedFromTheRemoteDialog(desktop, site, served, environment));
    const std::string shown = BoxText(kFirstPathX, kPathY);
    ASSERT_NE(shown.find(served + "/remote.txt"), std::string::npos) << shown;
    const auto favourites = [&] {
        desktop.Keys({"Escape"});
        if (!desktop.OpenMenuBar("alt+f") ||
            !desktop.ChooseMenuItem({"Down", "Down", "Down", "Down", "Down", "Down", "Return"}))
            return false;
        return DesktopProgram::WaitFor([&] { return desktop.ActiveTitle() == kFavourites; },
                                       std::chrono::seconds(20));
    };
    ASSERT_TRUE(favourites());
    desktop.Keys({"alt+i"}); // Add First
    // OK once the row is in: a click while the button's key is still being handled may
    // be lost.
    const DesktopProgram::Geometry list = desktop.ActiveGeometry();
    std::string listed;
    WaitUntilReads(
        [&] {
            return ScreenText(
                ReadScreenWords(desktop, list.x, list.y + kListTop, kListWidth, kListRows, true));
        },
        "remote.txt", listed);
    ASSERT_TRUE(desktop.ClickInWindow(kFavourites, kOkX, kOkY));
    ASSERT_TRUE(desktop.WaitForWindowCount(1));

    ASSERT_TRUE(favourites());
    ASSERT_TRUE(desktop.ClickInWindow(kFavourites, kFavouriteX, kFavouriteY));
    EXPECT_TRUE(bus.WaitForText(desktop, shown)) << bus.ActiveWindowText(desktop);
    EXPECT_EQ(bus.ActiveWindowText(desktop).find(desktop.TempFolder()), std::string::npos);
    if (HasFailure())
        Keep("favourite");
    desktop.Keys({"Escape"});
}

} // namespace
