// The Find box as a person uses it: Ctrl+F, a word, Enter for each next match. The keys
// stay with the box, so the file holds exactly what it held, also when the program is
// then quit with every question answered by Enter.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(FindBoxJourney, EnterFindsTheNextMatchAndNeverEditsTheFile)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    std::string text;
    for (int n = 0; n < 40; ++n)
        text += "line " + std::to_string(n) + " holds the word beta here\n";
    const std::string first = desktop.Home() + "/first.txt";
    const std::string second = desktop.Home() + "/second.txt";
    TempDir::WriteFile(first, text);
    TempDir::WriteFile(second, "one more line\n" + text);
    ASSERT_TRUE(desktop.Start({first, second}));
    ASSERT_TRUE(WaitStatusSummary(desktop, "Block(s)diff")) << StatusSummary(desktop);

    desktop.Keys({"ctrl+f"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no Find box";
    ASSERT_TRUE(desktop.WaitForDialog("Find")) << desktop.ActiveTitle();
    desktop.Type("beta");
    for (int press = 0; press < 3; ++press) {
        desktop.Keys({"Return"});
        // The box is to keep the focus: the program is let end the search.
        ASSERT_TRUE(desktop.WaitSettled());
        EXPECT_EQ(desktop.ActiveTitle(), "Find") << "after Enter " << press + 1;
    }
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "the Find box stays open";
    desktop.Keys({"ctrl+q"});
    // Whatever the program asks on the way out gets the answer Enter gives.
    for (int question = 0; question < 3 && desktop.Running(); ++question) {
        if (desktop.WaitForFocusedWindows(2, std::chrono::seconds(2)))
            desktop.Keys({"Return"});
    }
    EXPECT_EQ(desktop.WaitExit(), 0);
    EXPECT_EQ(TempDir::ReadFile(first), text);
    EXPECT_EQ(TempDir::ReadFile(second), "one more line\n" + text);
}

} // namespace
