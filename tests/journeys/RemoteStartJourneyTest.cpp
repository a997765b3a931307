// The main window's remote files from start to close: the accounts of the program's
// store stand in the remote tree of the Places & Sessions pane, and closing the
// program, with nothing edited, leaves the account file as it was.
#include "journeys/PlacesRemoteTab.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenReading.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(RemoteStartJourney, TheStoresAccountsStandInTheRemoteTreeAndACloseKeepsTheirFile)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "Harbour"),
                                    site.AccountFor(RemoteSite::Login::Sftp, "Lighthouse")}));
    const std::string before = TempDir::ReadFile(site.AccountFile());
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    // The pane's tab on the left bar, then its tab "Remote".
    ASSERT_TRUE(OpenRemoteTab(desktop));
    std::string tree;
    WaitUntilReadsAll([&] { return ScreenText(ReadScreenWords(desktop, 226, 185, 200, 200)); },
                      {"Harbour", "Lighthouse"}, tree);
    EXPECT_NE(tree.find("Harbour"), std::string::npos) << tree;
    EXPECT_NE(tree.find("Lighthouse"), std::string::npos) << tree;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-start.png");

    // The pane slides back in before the program is left.
    desktop.Click(900, 500);
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "the pane stays out";
    desktop.Keys({"ctrl+q"});
    const int end = desktop.WaitExit();
    if (end != 0)
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-close.png");
    EXPECT_EQ(end, 0) << desktop.Output();
    EXPECT_EQ(TempDir::ReadFile(site.AccountFile()), before);
}

} // namespace
