// The Output Window put away and brought back as a person does: with its key
// (Shift+Ctrl+O) pressed twice, or with View > Show Output Window chosen twice. The
// second time the window docks at the foot of the main window with its tabs, and stands
// as deep as it slides out from its bar, so the lines of the summary show below its
// caption instead of one line cut in half.
#include "journeys/MenuWords.h"
#include "journeys/PaneCaption.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The strip at the foot of the main window where the bottom bar's tab "Output Window"
// or the docked window's own tabs ("1", "2", "Remote Transfers") stand, and the column
// its caption is read in.
constexpr int kToggledFootUp = 50, kToggledFootWidth = 400, kToggledFootHeight = 36;
constexpr int kToggledCaptionTop = 200, kToggledCaptionLeft = 20;
// The slid-out panel is 200 pixels deep; docked, the caption stands at least this far
// above the tabs.
constexpr int kLeastToggledDepth = 140;

class OutputWindowToggle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        std::string first, second;
        for (int line = 1; line <= 40; ++line) {
            first += "line " + std::to_string(line) + "\n";
            second += (line == 5 ? "changed " : "line ") + std::to_string(line) + "\n";
        }
        TempDir::WriteFile(desktop.Home() + "/a.txt", first);
        TempDir::WriteFile(desktop.Home() + "/b.txt", second);
        ASSERT_TRUE(desktop.Start({desktop.Home() + "/a.txt", desktop.Home() + "/b.txt"}));
        ASSERT_TRUE(WaitStatusSummary(desktop, "Block(s)diff"));
    }

    std::vector<ScreenWord> FootWords()
    {
        const DesktopProgram::Geometry main = desktop.WindowInside("ZandolinX");
        return ReadScreenWords(desktop, main.x, main.y + main.height - kToggledFootUp,
                               kToggledFootWidth, kToggledFootHeight);
    }

    // Whether the foot reads word: the bar's tab "Output Window", the tab "Transfers".
    bool FootReads(const std::string& word)
    {
        for (const ScreenWord& read : FootWords())
            if (read.text == word)
                return true;
        return false;
    }

    // The docked window's tab "Transfers", once it reads.
    std::optional<ScreenWord> WaitForTabs()
    {
        std::optional<ScreenWord> tab;
        DesktopProgram::WaitFor(
            [&] {
                for (const ScreenWord& read : FootWords())
                    if (read.text == "Transfers")
                        tab = read;
                return tab.has_value();
            },
            std::chrono::seconds(20));
        return tab;
    }

    // The top of the docked window's caption above its tabs, down a column of the
    // panes' right half; none while it is not shown.
    std::optional<int> CaptionTopAbove(const ScreenWord& tabs)
    {
        const DesktopProgram::Geometry main = desktop.WindowInside("ZandolinX");
        return PaneCaptionTop(desktop, main.x + main.width * 3 / 4, main.y + kToggledCaptionTop,
                              tabs.y, main.x + kToggledCaptionLeft, "Output");
    }

    // The bar's tab reads no more: the window is put away.
    bool WaitPutAway()
    {
        return DesktopProgram::WaitFor(
            [&] { return !FootReads("Output") && !FootReads("Transfers"); },
            std::chrono::seconds(20));
    }

    void ChooseShowOutputWindow()
    {
        ASSERT_TRUE(OpenMenuByTitle(desktop, "View"));
        const bool found = ClickMenuItem(desktop, "Output Window");
        if (!found)
            desktop.Shot(std::string(::testing::TempDir()) + "/output-window-menu.png");
        ASSERT_TRUE(found);
        ASSERT_TRUE(desktop.WaitForNoMenu());
    }

    void ExpectDockedDeep()
    {
        const std::optional<ScreenWord> tabs = WaitForTabs();
        if (!tabs)
            desktop.Shot(std::string(::testing::TempDir()) + "/output-window-toggle.png");
        ASSERT_TRUE(tabs) << "the output window does not come back";
        std::optional<int> caption;
        DesktopProgram::WaitFor([&] { return (caption = CaptionTopAbove(*tabs)).has_value(); },
                                std::chrono::seconds(20));
        ASSERT_TRUE(caption) << "no caption above the output window's tabs";
        EXPECT_GE(tabs->y - *caption, kLeastToggledDepth)
            << "the output window docks " << tabs->y - *caption << " pixels deep";
        if (HasFailure())
            desktop.Shot(std::string(::testing::TempDir()) + "/output-window-toggle.png");
    }

    DesktopProgram desktop;
};

TEST_F(OutputWindowToggle, ItsKeyPutsItAwayAndBringsItBack)
{
    desktop.Keys({"shift+ctrl+o"});
    ASSERT_TRUE(WaitPutAway()) << "the key does not put the output window away";
    desktop.Keys({"shift+ctrl+o"});
    ExpectDockedDeep();
}

TEST_F(OutputWindowToggle, TheViewMenuBringsItBackAsDeepAsItSlidesOut)
{
    ChooseShowOutputWindow();
    ASSERT_TRUE(WaitPutAway()) << "the menu does not put the output window away";
    ChooseShowOutputWindow();
    ExpectDockedDeep();
}

} // namespace
