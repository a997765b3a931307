// A pane's file chosen in an encoding it cannot be read in (Unicode Mac for a file of
// an odd length) is said not to be compared; choosing a fitting encoding from the
// pane's encoding button then reads and compares it at once: the pane shows its lines,
// the button names the encoding and the status bar counts the differences.
#include "journeys/ScreenText.h"
#include "journeys/TextPaneScreen.h"
#include "journeys/ToolTipReading.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The first pane's encoding tool on the 1400 by 900 screen.
constexpr int kFirstCodeX = 654, kFirstCodeY = 237;

struct FittingEncoding
{
    const char* label;
    int downs; // its place in the button's menu
};

class EncodingAfterFailure : public ::testing::TestWithParam<FittingEncoding>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // The item the tool's menu shows at place downs, once the menu is up.
    void Choose(int downs)
    {
        desktop.Click(kFirstCodeX, kFirstCodeY);
        ASSERT_TRUE(desktop.WaitForMenu()) << "the encoding tool shows no menu";
        std::vector<std::string> keys(static_cast<size_t>(downs), "Down");
        keys.push_back("Return");
        ASSERT_TRUE(desktop.ChooseMenuItem(keys));
    }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
};

TEST_P(EncodingAfterFailure, AFittingEncodingChosenThenReadsAndComparesThePane)
{
    std::string text;
    for (int line = 1; line <= 12; ++line)
        text += "line " + std::to_string(line) + "\n";
    ASSERT_EQ(text.size() % 2, 1u) << "the file must not read as UTF-16";
    const std::string first = desktop.Home() + "/odd.txt";
    const std::string second = desktop.Home() + "/other.txt";
    TempDir::WriteFile(first, text);
    TempDir::WriteFile(second, "line 1\nline 2\nchanged 3\n" + text.substr(text.find("line 4")));
    ASSERT_TRUE(desktop.Start({first, second}, accessibility.Environment()));
    ASSERT_TRUE(desktop.WaitSettled());

    Choose(5); // Unicode Mac
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the file is not said to be unreadable";
    EXPECT_TRUE(accessibility.WaitForText(desktop, "could not be read as text"))
        << accessibility.ActiveWindowText(desktop);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());

    Choose(GetParam().downs);
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(1u, desktop.WindowCount()) << accessibility.ActiveWindowText(desktop);
    const std::string tip = ToolTipAt(desktop, kFirstCodeX, kFirstCodeY, GetParam().label);
    EXPECT_NE(tip.find(GetParam().label), std::string::npos) << "the encoding tool's tip: " << tip;
    TextPaneScreen screen;
    const ScreenPicture picture(desktop);
    ASSERT_TRUE(screen.Learn(picture, 2, 1)) << "the panes' numbers are not found";
    EXPECT_EQ(TextPaneScreen::Numbers(screen.Rows(picture, 0)).count(12), 1u)
        << "the first pane does not show its lines";
    EXPECT_TRUE(WaitStatusSummary(desktop, "Pair[1-2]-1Block(s)diff")) << StatusSummary(desktop);
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/encoding-after-failure-" +
                     GetParam().label + ".png");
}

INSTANTIATE_TEST_SUITE_P(Choices, EncodingAfterFailure,
                         ::testing::Values(FittingEncoding{"UTF-8", 3}, FittingEncoding{"ANSI", 1}),
                         [](const auto& info) {
                             return std::string(info.param.downs == 3 ? "Utf8" : "Ansi");
                         });

} // namespace
