// The Merge menu of a text comparison as a person opens it on the menu bar: the block
// merges keep their shortcut texts, the Advanced Merge entries show their labels alone
// (their keys still work, as the frame's shortcuts).
#include "journeys/MenuWords.h"
#include "journeys/ScreenText.h"
#include "journeys/TesseractReads.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(AdvancedMergeMenuJourney, TheAdvancedEntriesShowTheirLabelsWithoutShortcutTexts)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string first = desktop.Home() + "/first.txt";
    const std::string second = desktop.Home() + "/second.txt";
    TempDir::WriteFile(first, "same\nold\n");
    TempDir::WriteFile(second, "same\nnew\n");
    ASSERT_TRUE(desktop.Start({first, second}));
    // The submenu's rows from x on, width wide: the entries are off without a current
    // block, their grey text made black.
    const auto GreyText = [&desktop](int x, int width) {
        return TesseractReads(desktop, desktop.Grab(x, 220, width, 95),
                              {"-resize", "300%", "-colorspace", "Gray", "-threshold", "95%",
                               "-bordercolor", "white", "-border", "20"},
                              {"--psm", "6"});
    };
    ASSERT_TRUE(OpenMenuByTitle(desktop, "Merge")) << "no Merge menu";
    // The pointer rests on Advanced Merge, whose submenu opens beside the menu.
    std::string merge;
    WaitUntilReads([&] { return DialogText(desktop, 515, 170, 320, 40, 6); }, "Alt+Right", merge);
    std::string advanced;
    DesktopProgram::WaitFor(
        [&] {
            desktop.Tool({"xdotool", "mousemove", "612", "226"});
            desktop.Tool({"xdotool", "mousemove", "622", "232"});
            DesktopProgram::WaitFor([&] { return desktop.MenuCount() > 1; },
                                    std::chrono::seconds(2));
            advanced = GreyText(850, 300);
            return advanced.find("Block") != std::string::npos;
        },
        std::chrono::seconds(20));
    // Where the shortcut texts would stand, right of the labels.
    const std::string shortcuts = GreyText(1148, 110);
    EXPECT_TRUE(desktop.ChooseMenuItem({"Escape", "Escape"}));
    EXPECT_NE(merge.find("Alt+Right"), std::string::npos) << merge;
    EXPECT_NE(advanced.find("Before The Block"), std::string::npos) << advanced;
    // The reading takes the l of Ctrl for an i at times.
    for (const char* key : {"Right", "Left"})
        EXPECT_EQ(shortcuts.find(key), std::string::npos) << shortcuts;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/advanced-merge.png");
}

} // namespace
