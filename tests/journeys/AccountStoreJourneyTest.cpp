// The remote accounts as a person keeps them from one run to the next, on fresh
// settings against the test's own servers: the accounts of a first run are there at the
// next start and serve its addresses, an account is on disk as soon as the account
// manager's OK is pressed, a folder side on a server that two accounts serve asks
// which of them to use, and a keyring that does not answer holds up nothing.
#include "journeys/AccountManagerSteps.h"
#include "journeys/PlacesRemoteTab.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"

#include "Net/accounts/AccountKeys.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <string>

namespace {

class AccountStoreJourney : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    void Start() { ASSERT_TRUE(desktop.Start({}, site.Environment())); }

    // The names the account manager lists, the first one selected.
    std::string ListedNames(int rows)
    {
        const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
        const int x = dialog.x + kAccountListX, y = dialog.y + kAccountListY;
        std::string names = ScreenLine(desktop, x, y, kAccountListWidth, kAccountRowHeight);
        if (rows > 1)
            names += "\n" + DialogText(desktop, x, y + kAccountRowHeight, kAccountListWidth,
                                       (rows - 1) * kAccountRowHeight, 6);
        return names;
    }

    // The accounts in the settings folder's store, by name.
    std::set<std::string> StoredNames()
    {
        std::set<std::string> names;
        for (const orv::AccountSettings& account : site.ReadAccounts())
            names.insert(account.at(orv::keyAccountName).utf8_string());
        return names;
    }

    void Quit()
    {
        desktop.Keys({"ctrl+q"});
        ASSERT_EQ(desktop.WaitExit(), 0) << desktop.Output();
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
};

TEST_F(AccountStoreJourney, AccountsOfAFirstRunAreThereAtTheNextStartAndServeItsAddresses)
{
    const std::string served = site.User().Home() + "/notes.txt";
    TempDir::WriteFile(served, "served\n");
    site.User().HandOver(served);
    const TypedAccount typed[] = {{"Amber", RemoteSite::Login::Ftp, 0, true},
                                  {"Carbon", RemoteSite::Login::FtpsData, 3, true},
                                  {"Copper", RemoteSite::Login::Sftp, 1, true}};
    Start();
    OpenAccountManager(desktop);
    for (const TypedAccount& account : typed)
        AddInAccountManager(desktop, site, account);
    ClickInAccountManager(desktop, kAccountManagerOkX, kAccountManagerOkY);
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "the dialog stays open";
    Quit();
    EXPECT_EQ(StoredNames(), (std::set<std::string>{"Amber", "Carbon", "Copper"}));
    const std::string file = TempDir::ReadFile(site.AccountFile());

    Start();
    // The preferences' OK leaves the accounts where they are, and asks nothing.
    desktop.Keys({"ctrl+comma"});
    ASSERT_TRUE(desktop.WaitForDialog("Preferences")) << "no Preferences";
    ASSERT_TRUE(desktop.ClickInWindow("Preferences", -40, -24)); // OK
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1));
    // No question is to come: the program is let end what OK does.
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(desktop.WindowCount(), 1u);
    EXPECT_EQ(TempDir::ReadFile(site.AccountFile()), file);
    OpenAccountManager(desktop);
    std::string listed;
    WaitUntilReads([&] { return ListedNames(3); }, typed[2].name, listed);
    for (const TypedAccount& account : typed)
        EXPECT_NE(listed.find(account.name), std::string::npos) << listed;
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1));
    Quit();

    // An unattended report finds the account of the server's address.
    const std::string local = desktop.Home() + "/notes here.txt";
    TempDir::WriteFile(local, "here\n");
    const std::string report = desktop.Home() + "/report.txt";
    const std::string url = "ftp://" + site.User().Name() +
                            "@127.0.0.1:" + std::to_string(site.PortOf(RemoteSite::Login::Ftp)) +
                            served;
    EXPECT_EQ(desktop.RunToEnd({"-o", report, local, url}, site.Environment()), 0)
        << desktop.Output();
    EXPECT_NE(TempDir::ReadFile(report).find("served"), std::string::npos);
}

TEST_F(AccountStoreJourney, AnAccountIsOnDiskOnceTheAccountManagersOkIsPressed)
{
    Start();
    OpenAccountManager(desktop);
    AddInAccountManager(desktop, site, {"Amber", RemoteSite::Login::Ftp, 0, true});
    ClickInAccountManager(desktop, kAccountManagerOkX, kAccountManagerOkY);
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the dialog stays open";
    // The running program is killed only once the account has reached the disk.
    DesktopProgram::WaitFor([&] { return !StoredNames().empty(); }, std::chrono::seconds(20));
    desktop.Signal(SIGKILL);
    desktop.WaitExit();

    ASSERT_EQ(StoredNames(), std::set<std::string>{"Amber"});
    const orv::AccountSettings stored = site.ReadAccounts().front();
    EXPECT_EQ(site.KeyringSecret(stored.at(orv::keyAccountId).utf8_string()),
              site.User().Password());
    EXPECT_EQ(TempDir::ReadFile(site.AccountFile()).find(site.User().Password()),
              std::string::npos);
    Start();
    OpenAccountManager(desktop);
    std::string listed;
    WaitUntilReads([&] { return ListedNames(1); }, "Amber", listed);
    EXPECT_NE(listed.find("Amber"), std::string::npos) << listed;
}

TEST_F(AccountStoreJourney, AFolderSideTwoAccountsServeAsksWhichAndUsesTheOneChosen)
{
    const std::string served = site.User().Home() + "/served";
    BuildTree(served, {TreeFile("Lantern.txt", "on the server\n")});
    site.User().HandOver(served);
    const std::string left = desktop.Home() + "/here";
    BuildTree(left, {TreeFile("Meadow.txt", "here\n")});
    // The first in the store's order cannot log in: only the one chosen can list.
    orv::AccountSettings amber = site.AccountFor(RemoteSite::Login::Ftp, "Amber");
    amber[orv::keyAccountId] = "00000000-0000-4000-8000-000000000001";
    amber[orv::keyPassword] = "not the password";
    orv::AccountSettings birch = site.AccountFor(RemoteSite::Login::Ftp, "Birch");
    birch[orv::keyAccountId] = "00000000-0000-4000-8000-000000000002";
    ASSERT_TRUE(site.WriteAccounts({amber, birch}));

    // No user in the address: both accounts serve it.
    const std::string url =
        "ftp://127.0.0.1:" + std::to_string(site.PortOf(RemoteSite::Login::Ftp)) + served + "/";
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {}, left, url));
    ASSERT_TRUE(desktop.WaitForDialog("Select FTP account")) << "no account chooser";
    ASSERT_EQ(desktop.WindowCount(), 2u);
    ASSERT_EQ(desktop.ActiveTitle(), "Select FTP account");
    const DesktopProgram::Geometry chooser = desktop.ActiveGeometry();
    ScreenWord second;
    WaitForWord(desktop, chooser.x, chooser.y, chooser.width, chooser.height, "Birch", second);
    ASSERT_FALSE(second.text.empty()) << "Birch is not listed";
    desktop.Click(second.CentreX(), second.CentreY());
    desktop.Keys({"alt+o"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1));

    // The served file's row, the first below the second pane's root: chosen as the
    // first difference, it reads whole as one line.
    const auto listed = [&] {
        return ScreenLine(desktop, 705, 305, 450, 20).find("Lantern") != std::string::npos;
    };
    EXPECT_TRUE(DesktopProgram::WaitFor(listed, std::chrono::seconds(40)))
        << ScreenText(desktop, 0, 100, 1400, 500);
    EXPECT_EQ(desktop.WindowCount(), 1u) << "asked for a password";
}

// The keyring takes the typed password's request and never answers: the listing
// comes at once, the user hears that the password cannot be stored, and the program
// ends when asked.
TEST_F(AccountStoreJourney, AKeyringThatDoesNotAnswerHoldsUpNeitherTheListingNorTheExit)
{
    const std::string served = site.User().Home() + "/Lantern.txt";
    TempDir::WriteFile(served, "served\n");
    site.User().HandOver(served);
    orv::AccountSettings amber = site.AccountFor(RemoteSite::Login::Ftp, "Amber");
    amber.erase(orv::keyPassword); // asked at connect, then saved
    ASSERT_TRUE(site.WriteAccounts({amber}));
    const std::string settings = site.OwnFolder() + "/zdx.conf";
    std::string text = TempDir::ReadFile(settings);
    text.replace(text.find("[Remote]\n"), 9, "[Remote]\nKeyring\\ Timeout=3\n");
    TempDir::WriteFile(settings, text);
    site.SilenceKeyring();

    Start();
    const auto openRemoteTab = [&] { EXPECT_TRUE(OpenRemoteTab(desktop)); };
    openRemoteTab();
    const auto treeWord = [&](const std::string& wanted) {
        for (const ScreenWord& word : ReadScreenWords(desktop, 220, 185, 230, 580))
            if (word.text.find(wanted) != std::string::npos)
                return word;
        return ScreenWord();
    };
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return treeWord("Amber").width > 0; },
                                        std::chrono::seconds(30)));
    const ScreenWord account = treeWord("Amber");
    desktop.Click(account.CentreX(), account.CentreY());
    desktop.Keys({"Right"});
    const auto shown = [&](const std::string& title) {
        return DesktopProgram::WaitFor(
            [&] {
                for (const std::string& window : desktop.WindowTitles())
                    if (window == title)
                        return true;
                return false;
            },
            std::chrono::seconds(20));
    };
    ASSERT_TRUE(shown("Password")) << "no password question";
    ASSERT_TRUE(desktop.WaitForDialog("Password"));
    desktop.Type(site.User().Password());
    desktop.Keys({"Return"});

    // The listing does not wait for the keyring; the box saying it cannot keep the
    // password comes within its time limit. The pane may slide back while the box has the
    // focus: then it is brought out again.
    const auto told = [&] {
        return ScreenText(desktop, 0, 250, 1400, 400).find("keyring") != std::string::npos;
    };
    EXPECT_TRUE(DesktopProgram::WaitFor(told, std::chrono::seconds(20))) << "the user is not told";
    ASSERT_TRUE(
        DesktopProgram::WaitFor([&] { return desktop.FrontHasFocus(); }, std::chrono::seconds(20)))
        << "the keyring box is not in front";
    desktop.Keys({"Return"});
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return !told(); }, std::chrono::seconds(20)))
        << "the keyring box stays";
    const auto listed = [&] {
        if (treeWord("Amber").width == 0)
            openRemoteTab();
        return treeWord("Lantern").width > 0;
    };
    EXPECT_TRUE(DesktopProgram::WaitFor(listed, std::chrono::seconds(20))) << "no listing";
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(std::chrono::seconds(20)), 0) << desktop.Output();
}

} // namespace
