// The main window's controls read off the screen at the size it opens in: each shows
// its whole text, and the output window's tabs say what they hold.
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ControlText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        TempDir::WriteFile(left, "one\ntwo\n");
        TempDir::WriteFile(right, "one\nthree\n");
        ASSERT_TRUE(desktop.Start({left, right}));
    }

    DesktopProgram desktop;
    std::string left = desktop.Home() + "/left.txt";
    std::string right = desktop.Home() + "/right.txt";
};

// The box round the dark pixels (a light control's letters) of a part of the screen.
ScreenBox InkBox(DesktopProgram& desktop, const ScreenBox& area)
{
    constexpr long kInk = 0x60;
    return PixelBox(desktop, area.x, area.y, area.width, area.height, [](long rgb) {
        return (rgb >> 16) <= kInk && ((rgb >> 8) & 0xff) <= kInk && (rgb & 0xff) <= kInk;
    });
}

// Both files are plain ASCII text, which the panes show as UTF-8: the whole name, clear
// of the button's rounded edges.
TEST_F(ControlText, ATextPanesEncodingButtonShowsTheWholeName)
{
    constexpr int kClear = 3;
    for (const int paneX : {245, 705}) {
        SCOPED_TRACE(paneX);
        const ScreenBox button = LightBox(desktop, paneX, 215, 80, 36);
        ASSERT_TRUE(button.Found()) << "no encoding button";
        const std::string label =
            DialogText(desktop, button.x, button.y, button.width, button.height, 7);
        EXPECT_EQ(label.substr(0, 5), "UTF-8") << "the button reads " << label;
        const ScreenBox ink = InkBox(desktop, button);
        ASSERT_TRUE(ink.Found());
        EXPECT_GE(ink.x - button.x, kClear) << "the name touches the button's left edge";
        EXPECT_GE(button.x + button.width - (ink.x + ink.width), kClear)
            << "the name touches the button's right edge";
    }
}

TEST_F(ControlText, ThePlacesFilterBoxShowsItsWholeText)
{
    desktop.Click(210, 210); // the Places & Sessions pane's tab on the left bar
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string filter = ScreenLine(desktop, 226, 186, 150, 40);
    EXPECT_NE(filter.find("All files (*)"), std::string::npos) << "it reads: " << filter;
}

// Written while the pane was slid in, the summary's last lines show whole once it
// slides out, not cut off by the pane's tabs.
TEST_F(ControlText, TheOutputWindowShowsTheNewestLinesOfTheSummary)
{
    desktop.Click(262, 788); // the Output Window's tab on the bottom bar
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string lines = ScreenText(desktop, 222, 585, 940, 165);
    EXPECT_NE(lines.find("Summary for 1 <--> 2:"), std::string::npos) << lines;
    EXPECT_NE(lines.find("1 block diff"), std::string::npos) << lines;
}

TEST_F(ControlText, TheOutputWindowsTabsSayWhatTheyHold)
{
    desktop.Click(262, 788); // the Output Window's tab on the bottom bar
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string tabs = ScreenLine(desktop, 222, 750, 420, 24);
    for (const char* tab : {"Output", "Output 2", "Remote Transfers"})
        EXPECT_NE(tabs.find(tab), std::string::npos) << tab << " in: " << tabs;
}

} // namespace
