// The remote tree of the main window against the site's FTP server, used as a person
// uses it: an account expanded and collapsed, a big folder refreshed while its listing
// still arrives, and a folder and a file deleted, judged on the server's disk. Its
// menus open the Account Manager, at the account clicked when there is one. The
// preference "Display FTP accounts in File View" takes its page away and brings it back.
#include "Net/accounts/AccountKeys.h"
#include "journeys/AccountManagerSteps.h"
#include "journeys/PlacesRemoteTab.h"
#include "journeys/PreferencesWindow.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/ProgramOutput.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

bool Exists(const std::string& path)
{
    struct stat info
    {
    };
    return ::lstat(path.c_str(), &info) == 0;
}

// Past the places pane's last tab, where its tab "Remote" stands when it is shown.
constexpr int kTabGap = 48;

class RemoteTreeJourney : public ::testing::Test
{
protected:
    // The word on the part of the screen the remote tree's page covers, or an empty box.
    ScreenWord Find(const std::string& text) { return FindIn(text, 220, 185, 230, 580); }

    ScreenWord FindIn(const std::string& text, int x, int y, int width, int height)
    {
        for (const ScreenWord& word : ReadScreenWords(desktop, x, y, width, height))
            if (word.text.find(text) != std::string::npos)
                return word;
        return ScreenWord();
    }

    // The menu item under a right click on word, chosen with the mouse.
    void Choose(const ScreenWord& word, const std::string& item)
    {
        RightClick(word);
        ASSERT_TRUE(desktop.WaitForMenu()) << "no menu for " << item;
        ScreenWord choice;
        DesktopProgram::WaitFor(
            [&] { return (choice = FindIn(item, word.x, word.y - 20, 400, 300)).width > 0; },
            std::chrono::seconds(10));
        ASSERT_GT(choice.width, 0) << item;
        desktop.Click(choice.CentreX(), choice.CentreY());
    }

    bool WaitShown(const std::string& text, bool shown = true)
    {
        return DesktopProgram::WaitFor([&] { return (Find(text).width > 0) == shown; },
                                       std::chrono::seconds(30));
    }

    void RightClick(const ScreenWord& word)
    {
        desktop.Tool({"xdotool", "mousemove", std::to_string(word.CentreX()),
                      std::to_string(word.CentreY()), "click", "3"});
    }

    // The Places & Sessions pane's Remote page, as the program opens on fresh settings:
    // its tab is clicked where it reads, when the pane has one.
    void ShowRemotePage()
    {
        std::vector<ScreenWord> tabs;
        ASSERT_TRUE(SlideOutPlacesPane(desktop, tabs));
        // Its tab "Remote" where it reads, or where it would follow the last tab.
        ScreenWord last;
        for (const ScreenWord& tab : tabs)
            if (tab.x > last.x)
                last = tab;
        const auto remote = std::find_if(
            tabs.begin(), tabs.end(), [](const ScreenWord& tab) { return tab.text == "Remote"; });
        if (remote != tabs.end())
            desktop.Click(remote->CentreX(), remote->CentreY());
        else
            desktop.Click(last.x + last.width + kTabGap, last.CentreY());
    }

    bool WaitForTitle(const std::string& wanted)
    {
        return DesktopProgram::WaitFor(
            [&] {
                for (const std::string& title : desktop.WindowTitles())
                    if (title == wanted)
                        return true;
                return false;
            },
            std::chrono::seconds(20));
    }

    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-tree-" + name + ".png");
    }

    DesktopProgram desktop;
};

TEST_F(RemoteTreeJourney, ExpandRefreshAndDeleteOnTheServer)
{
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    const std::string root = site.User().Home();
    ::mkdir((root + "/gonedir").c_str(), 0755);
    ::mkdir((root + "/many").c_str(), 0755);
    TempDir::WriteFile(root + "/alpha.txt", "stays");
    TempDir::WriteFile(root + "/gone.txt", "deleted");
    for (int i = 0; i < 3000; ++i)
        TempDir::WriteFile(root + "/many/f" + std::to_string(10000 + i) + ".txt", "x");
    ProgramOutput({"chown", "-R", site.User().Name() + ":", root});
    orv::AccountSettings account = site.AccountFor(RemoteSite::Login::Ftp, "loopback");
    ASSERT_TRUE(site.WriteAccounts({account}));
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    ASSERT_TRUE(OpenRemoteTab(desktop));
    Keep("remote");
    ASSERT_TRUE(WaitShown("loopback"));
    const ScreenWord accountItem = Find("loopback");
    desktop.Click(accountItem.CentreX(), accountItem.CentreY());
    desktop.Keys({"Right"});
    ASSERT_TRUE(WaitShown("alpha.txt"));
    Keep("listed");

    desktop.Keys({"Left"}); // collapsed: the entries stay, hidden
    EXPECT_TRUE(WaitShown("alpha.txt", false));
    desktop.Keys({"Right"});
    if (!WaitShown("alpha.txt")) {
        Keep("again");
        std::cerr << desktop.Output();
    }
    ASSERT_TRUE(WaitShown("alpha.txt"));

    // The big folder is listed in place of the current one; a refresh of the account
    // goes while its listing still arrives.
    const ScreenWord many = Find("many");
    desktop.Click(many.CentreX(), many.CentreY());
    desktop.Keys({"Right"});
    Choose(Find("loopback"), "Refresh");
    ASSERT_TRUE(WaitShown("f10000.txt"));
    EXPECT_TRUE(desktop.Running());
    Keep("refreshed");
    const ScreenWord up = Find("/tmp/"); // the ".." item, labelled with its folder
    ASSERT_GT(up.width, 0);
    desktop.Click(up.CentreX(), up.CentreY());
    desktop.Keys({"Return"}); // up to the folder that holds it
    ASSERT_TRUE(WaitShown("gone.txt"));

    // A file and a folder, both selected, deleted after the question.
    const ScreenWord file = Find("gone.txt");
    desktop.Click(file.CentreX(), file.CentreY());
    const ScreenWord folder = Find("gonedir");
    desktop.Tool({"xdotool", "mousemove", std::to_string(folder.CentreX()),
                  std::to_string(folder.CentreY()), "keydown", "ctrl", "click", "1", "keyup",
                  "ctrl"});
    Choose(folder, "Delete");
    ASSERT_TRUE(desktop.WaitForDialog("Confirm Deletion")) << desktop.ActiveTitle();
    Keep("question");
    desktop.Keys({"alt+y"});
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return !Exists(root + "/gone.txt"); },
                                        std::chrono::seconds(20)));
    EXPECT_FALSE(Exists(root + "/gonedir"));
    EXPECT_TRUE(Exists(root + "/alpha.txt"));
    EXPECT_TRUE(Exists(root + "/many/f10000.txt"));
    EXPECT_TRUE(WaitShown("gone.txt", false)) << "the tree shows what the server holds";
    EXPECT_GT(Find("alpha.txt").width, 0);
    if (HasFailure())
        Keep("end");
}

// The accounts are the tree's first rows, in name order: the tree asks no server for
// them. The stored accounts say which one the manager showed: the name typed over the
// one it showed lands on that account.
TEST_F(RemoteTreeJourney, ItsMenusOpenTheAccountManagerAtTheAccountClicked)
{
    constexpr int kTreeRowX = 260, kTreeFirstRowY = 198, kTreeRowHeight = 20;
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    const orv::AccountSettings alpha = site.AccountFor(RemoteSite::Login::Ftp, "alpha");
    const orv::AccountSettings beta = site.AccountFor(RemoteSite::Login::Ftp, "beta");
    ASSERT_TRUE(site.WriteAccounts({alpha, beta}));
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    ShowRemotePage();
    Keep("accounts");

    // Below the accounts: the menu's only item.
    desktop.Tool({"xdotool", "mousemove", "300", "600", "click", "3"});
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Return"})) << "no menu below the accounts";
    ASSERT_TRUE(WaitForTitle("Account Manager")) << "no Account Manager from the empty tree";
    ASSERT_TRUE(desktop.WaitForDialog("Account Manager"));
    Keep("manager");
    ClickInAccountManager(desktop, kAccountManagerOkX - 92, kAccountManagerOkY); // Cancel
    ASSERT_TRUE(desktop.WaitForWindowCount(1));

    // The second account's "Modify Account", the pane slid out again.
    ShowRemotePage();
    desktop.Tool({"xdotool", "mousemove", std::to_string(kTreeRowX),
                  std::to_string(kTreeFirstRowY + kTreeRowHeight), "click", "3"});
    ASSERT_TRUE(desktop.WaitForMenu()) << "no menu of the account";
    Keep("account-menu");
    ASSERT_TRUE(desktop.ChooseMenuItem({"a"}));
    ASSERT_TRUE(WaitForTitle("Account Manager")) << "no Account Manager from the account";
    ASSERT_TRUE(desktop.WaitForDialog("Account Manager"));
    // The manager shows the account clicked, its name in the name box.
    const DesktopProgram::Geometry manager = desktop.WindowInside("Account Manager");
    std::string name;
    WaitUntilReads(
        [&] {
            return ScreenText(ReadScreenWords(desktop, manager.x + kAccountManagerNameX - 240,
                                              manager.y + kAccountManagerNameY - 12, 300, 24,
                                              true));
        },
        "beta", name);
    ClickInAccountManager(desktop, kAccountManagerNameX, kAccountManagerNameY);
    desktop.Keys({"ctrl+a"});
    desktop.Type("gamma");
    Keep("renamed");
    ClickInAccountManager(desktop, kAccountManagerOkX, kAccountManagerOkY);
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the dialog stays open";
    std::map<std::string, std::string> names; // id -> name
    for (const orv::AccountSettings& account : site.ReadAccounts())
        names[account.at(orv::keyAccountId).utf8_string()] =
            account.at(orv::keyAccountName).utf8_string();
    EXPECT_EQ(names[beta.at(orv::keyAccountId).utf8_string()], "gamma");
    EXPECT_EQ(names[alpha.at(orv::keyAccountId).utf8_string()], "alpha");
    if (HasFailure())
        Keep("end");
}

// The page's tab is read off the pane's tab strip, which only its pixels show.
TEST_F(RemoteTreeJourney, DisplayFtpAccountsInFileViewShowsAndHidesItsPage)
{
    constexpr int kPreferencesFtpX = 1041, kPreferencesPageY = 148; // the preferences' page bar
    constexpr int kDisplayBoxX = 29, kDisplayBoxY = 218, kOkX = 1163, kOkY = 781;
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "loopback")}));
    const auto tabs = [&] { return ScreenLine(desktop, 222, 163, 230, 22); };
    const auto toggle = [&] {
        const PreferencesPlace place = OpenPreferencesWindow(desktop);
        desktop.Click(place.X(kPreferencesFtpX), place.Y(kPreferencesPageY));
        desktop.Click(place.X(kDisplayBoxX), place.Y(kDisplayBoxY));
        desktop.Click(place.X(kOkX), place.Y(kOkY));
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the preferences stay open";
    };
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    ShowRemotePage();
    ASSERT_TRUE(WaitShown("loopback"));
    EXPECT_NE(tabs().find("Remote"), std::string::npos) << tabs();

    toggle();
    ShowRemotePage();
    Keep("no-remote-page");
    EXPECT_EQ(tabs().find("Remote"), std::string::npos) << tabs();
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0);

    // Off when the program starts, and on again.
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    ShowRemotePage();
    EXPECT_EQ(tabs().find("Remote"), std::string::npos) << tabs();
    toggle();
    ShowRemotePage();
    EXPECT_NE(tabs().find("Remote"), std::string::npos) << tabs();
    EXPECT_TRUE(WaitShown("loopback")) << "the page shows no accounts";
    if (HasFailure())
        Keep("remote-page-end");
}

} // namespace
