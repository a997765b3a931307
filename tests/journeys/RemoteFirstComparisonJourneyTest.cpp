// A file on the site's FTP server put into a text pane compares at its first
// comparison, however it came there: its address typed into the pane's box and
// entered, then Refresh; given to Favorites' Open As First, then Refresh; or loaded
// in a new session from the remote tree, a local second file typed beside it, then
// Refresh.
#include "journeys/MenuWords.h"
#include "journeys/PlacesRemoteTab.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <sys/stat.h>

namespace {

// On the 1400 by 900 screen: the panes' path boxes.
constexpr int kFirstServedBoxX = 449, kFirstServedBoxY = 240;
constexpr int kSecondServedBoxX = 918, kSecondServedBoxY = 240;
// The panes' first rows, from their texts' left edges.
constexpr int kComparedFirstPaneX = 255, kComparedSecondPaneX = 725;

const char kServedText[] = "alpha\nbeta\ngamma\n";

class RemoteFirstComparison : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        ::mkdir((site.User().Home() + "/docs").c_str(), 0755);
        TempDir::WriteFile(site.User().Home() + "/docs/served.txt", kServedText);
        site.User().HandOver(site.User().Home() + "/docs");
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "Harbour")}));
        first = desktop.Home() + "/first.txt";
        second = desktop.Home() + "/second.txt";
        TempDir::WriteFile(first, "one\ntwo\n");
        TempDir::WriteFile(second, "alpha\nBETA\ngamma\n");
    }

    std::string Address()
    {
        return "ftp://" + site.User().Name() +
               "@127.0.0.1:" + std::to_string(site.PortOf(RemoteSite::Login::Ftp)) + "/" +
               site.User().Home() + "/docs/served.txt";
    }

    // The comparison of the served file with the second one: one block, no box.
    void ExpectCompared(const char* how)
    {
        EXPECT_TRUE(WaitStatusSummary(desktop, "1Block(s)diff"))
            << how << ": " << StatusSummary(desktop);
        EXPECT_EQ(desktop.WindowCount(), 1u) << how << ": a box says " << desktop.ActiveTitle();
        if (::testing::Test::HasFailure()) {
            desktop.Shot(std::string(::testing::TempDir()) + "/remote-first-" + how + ".png");
            std::cerr << desktop.Output();
        }
    }

    // Waits until the pane at x shows text: the file it loaded.
    void WaitShown(int x, const std::string& text)
    {
        std::string shown;
        WaitUntilReads([&] { return ScreenText(desktop, x, 250, 430, 80); }, text, shown);
    }
    // A word of a part of the screen that holds text, or none.
    ScreenWord WordIn(int x, int y, int width, int height, const std::string& text)
    {
        for (const ScreenWord& word : ReadScreenWords(desktop, x, y, width, height))
            if (word.text.find(text) != std::string::npos)
                return word;
        return ScreenWord();
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string first, second;
};

TEST_F(RemoteFirstComparison, ATypedAddressComparesAtTheRefreshAfterIt)
{
    ASSERT_TRUE(desktop.Start({first, second}, site.Environment()));
    ASSERT_TRUE(WaitStatusSummary(desktop, "Block(s)diff")) << StatusSummary(desktop);
    desktop.Click(kFirstServedBoxX, kFirstServedBoxY);
    desktop.Keys({"ctrl+a"});
    desktop.Type(Address());
    desktop.Keys({"Return"});
    WaitShown(kComparedFirstPaneX, "gamma");
    desktop.Keys({"ctrl+r"}); // View > Refresh
    // The refresh's summary may read as the one before it: the program is let end it.
    ASSERT_TRUE(desktop.WaitSettled());
    ExpectCompared("typed");
}

TEST_F(RemoteFirstComparison, AFavouriteOpenedAsFirstComparesAtTheRefreshAfterIt)
{
    constexpr char kFavourites[] = "Favorite Files";
    constexpr int kPathFieldX = 100, kPathFieldY = -62, kOkX = -60, kOkY = 23;
    ASSERT_TRUE(desktop.Start({first, second}, site.Environment()));
    ASSERT_TRUE(WaitStatusSummary(desktop, "Block(s)diff")) << StatusSummary(desktop);
    ASSERT_TRUE(desktop.OpenMenuBar("alt+f")) << "no File menu";
    ASSERT_TRUE(ClickMenuItem(desktop, "Favorites")) << "no Favorites..."; // File > Favorites...
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return desktop.ActiveTitle() == kFavourites; },
                                        std::chrono::seconds(20)));
    ASSERT_TRUE(desktop.ClickInWindow(kFavourites, kPathFieldX, kPathFieldY));
    desktop.Type(Address());
    desktop.Keys({"alt+f"}); // Open As First
    ASSERT_TRUE(desktop.ClickInWindow(kFavourites, kOkX, kOkY));
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1));
    WaitShown(kComparedFirstPaneX, "gamma");
    desktop.Keys({"ctrl+r"}); // View > Refresh
    // The refresh's summary may read as the one before it: the program is let end it.
    ASSERT_TRUE(desktop.WaitSettled());
    ExpectCompared("favourite");
}

TEST_F(RemoteFirstComparison, ATreeFileLoadedInANewSessionComparesAtTheRefreshAfterASecondFile)
{
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    ASSERT_TRUE(OpenRemoteTab(desktop));
    const auto listed = [&](const std::string& text) { return WordIn(220, 185, 230, 580, text); };
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return listed("Harbour").width > 0; },
                                        std::chrono::seconds(30)));
    const ScreenWord account = listed("Harbour");
    desktop.Click(account.CentreX(), account.CentreY());
    desktop.Keys({"Right"});
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return listed("docs").width > 0; },
                                        std::chrono::seconds(30)));
    const ScreenWord docs = listed("docs");
    desktop.Click(docs.CentreX(), docs.CentreY());
    desktop.Keys({"Right"});
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return listed("served").width > 0; },
                                        std::chrono::seconds(30)));
    const ScreenWord file = listed("served");
    ASSERT_TRUE(desktop.OpenContextMenuAt(file.CentreX(), file.CentreY())) << "no menu";
    ASSERT_TRUE(ClickMenuItem(desktop, "new")) << "no Load in new Session";
    WaitShown(kComparedFirstPaneX, "gamma");
    desktop.Click(900, 500); // the pane slides back
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the pane stays out";

    desktop.Click(kSecondServedBoxX, kSecondServedBoxY);
    desktop.Type(second);
    desktop.Keys({"Return"});
    WaitShown(kComparedSecondPaneX, "BETA");
    desktop.Keys({"ctrl+r"}); // View > Refresh
    // The refresh's summary may read as the one before it: the program is let end it.
    ASSERT_TRUE(desktop.WaitSettled());
    ExpectCompared("tree");
}

} // namespace
