// Sessions over a restart of the built program, three or two starts in one home: the
// Preferences reach the comparison the next start's command line asks for, the
// sessions open at exit come back compared with their own saved options, and Save
// Active Session tells where the session went.
#include "journeys/FolderRowMark.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class SessionRestart : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // Two folders whose x.txt has one size and time but other bytes: only a comparison
    // by content tells them apart; y.txt is the same on both sides.
    void BuildFolders()
    {
        BuildTree(left, {TreeFile("x.txt", "aaaa"), TreeFile("y.txt", "same")});
        BuildTree(right, {TreeFile("x.txt", "bbbb"), TreeFile("y.txt", "same")});
    }
    // File > Exit, and the program ends well.
    void Quit()
    {
        desktop.Keys({"ctrl+q"});
        EXPECT_EQ(desktop.WaitExit(), 0);
    }
    // The dark red of the rows a text comparison marks as only on one side, counted in
    // the right pane's first lines; none before a comparison.
    int MarkedTextPixels()
    {
        int red = 0;
        for (const auto& [colour, count] : desktop.Colours(760, 260, 400, 120)) {
            const long rgb = std::strtol(colour.c_str() + 1, nullptr, 16);
            const int r = static_cast<int>(rgb >> 16);
            const int g = static_cast<int>((rgb >> 8) & 0xff);
            const int b = static_cast<int>(rgb & 0xff);
            if (r > 80 && g < 60 && b < 60)
                red += count;
        }
        return red;
    }
    // The text of the window that has the focus, as a person reads it.
    DesktopProgram desktop;
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
};

TEST_F(SessionRestart, FullInThePreferencesReachesTheNextStartsComparison)
{
    BuildFolders();
    ASSERT_TRUE(desktop.Start({left, right}));
    ASSERT_EQ(RowMarkName(FolderRowMark(desktop, 0, 1)), RowMarkName(RowMark::Same))
        << "the default compares by size and time";
    Quit(); // the session, saved with its Basic method, is kept for the next start

    ASSERT_TRUE(desktop.Start({}));
    desktop.Keys({"ctrl+comma"}); // opens on the folder page for a folder session
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no Preferences";
    // The dialog stands over the main window, which this start placed as the last left it.
    ASSERT_TRUE(desktop.ClickInWindow("Preferences", 100, 195)); // Full (byte-by-byte)
    ASSERT_TRUE(desktop.ClickInWindow("Preferences", -40, -24)); // OK
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question about open sessions";
    // OK: the defaults change, the open session keeps its own.
    ASSERT_TRUE(desktop.ClickInWindow("ZandolinX-Update", -50, -24));
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    Quit();

    ASSERT_TRUE(desktop.Start({left, right}));
    EXPECT_EQ(RowMarkName(FolderRowMark(desktop, 0, 1)), RowMarkName(RowMark::Different))
        << "x.txt";
    EXPECT_EQ(RowMarkName(FolderRowMark(desktop, 0, 2)), RowMarkName(RowMark::Same)) << "y.txt";
}

// A switch without paths reaches the session the start reopens, over its saved method.
TEST_F(SessionRestart, ASwitchAloneReachesTheReopenedSession)
{
    BuildFolders();
    ASSERT_TRUE(desktop.Start({left, right}));
    ASSERT_EQ(RowMarkName(FolderRowMark(desktop, 0, 1)), RowMarkName(RowMark::Same));
    Quit();

    ASSERT_TRUE(desktop.Start({"-dmf"}));
    EXPECT_EQ(RowMarkName(FolderRowMark(desktop, 0, 1)), RowMarkName(RowMark::Different))
        << "x.txt";
    EXPECT_EQ(RowMarkName(FolderRowMark(desktop, 0, 2)), RowMarkName(RowMark::Same)) << "y.txt";
}

// Compared by content at the first start (-dmf), the session comes back compared the
// same way, though the Preferences still say Basic.
TEST_F(SessionRestart, AFolderSessionComesBackCompared)
{
    BuildFolders();
    ASSERT_TRUE(desktop.Start({"-dmf", left, right}));
    ASSERT_EQ(RowMarkName(FolderRowMark(desktop, 0, 1)), RowMarkName(RowMark::Different));
    Quit();

    ASSERT_TRUE(desktop.Start({}));
    for (int pane : {0, 1}) {
        EXPECT_EQ(RowMarkName(FolderRowMark(desktop, pane, 1)), RowMarkName(RowMark::Different))
            << "x.txt, pane " << pane;
        EXPECT_EQ(RowMarkName(FolderRowMark(desktop, pane, 2)), RowMarkName(RowMark::Same))
            << "y.txt, pane " << pane;
    }
}

TEST_F(SessionRestart, ATextSessionComesBackCompared)
{
    const std::string first = desktop.Home() + "/a.txt";
    const std::string second = desktop.Home() + "/b.txt";
    TempDir::WriteFile(first, "one\ntwo\nthree\nfour\n");
    TempDir::WriteFile(second, "one\nTWO\nthree\nfour\nfive\nsix\n");
    ASSERT_TRUE(desktop.Start({first, second}));
    ASSERT_GT(MarkedTextPixels(), 1000) << "the added lines are not marked";
    Quit();

    ASSERT_TRUE(desktop.Start({}));
    EXPECT_GT(MarkedTextPixels(), 1000) << "the session came back without its comparison";
}

// Session > Save Active Session says where the session went, and the session is on the
// Session page at the next start, above the "Last Sessions" group.
TEST_F(SessionRestart, SaveActiveSessionSaysSoAndKeepsTheSession)
{
    BuildFolders();
    ASSERT_TRUE(desktop.Start({left, right}));
    desktop.Keys({"alt+s", "Down", "Down", "Return"}); // past New Session and Define New Session
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "nothing was said";
    const std::string said = ActiveWindowText(desktop);
    EXPECT_NE(said.find("Session \"Folder Compare\" saved to the Session page"), std::string::npos)
        << said;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    Quit();

    ASSERT_TRUE(desktop.Start({}));
    desktop.Click(210, 215);                                  // the Places & Sessions pane's tab
    ASSERT_TRUE(desktop.ClickInWindow("ZandolinX", 122, 55)); // its Session page
    const std::string page = ActiveWindowText(desktop);
    const size_t saved = page.find("Folder Com");
    const size_t last = page.find("Last Session");
    ASSERT_NE(last, std::string::npos) << page;
    EXPECT_LT(saved, last) << page;
}

} // namespace
