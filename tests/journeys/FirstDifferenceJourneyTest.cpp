// "Move the view to First Difference after Comparing" (Preferences, as the settings
// store it) as a person meets it on two files whose only differences are far down: on,
// the comparison opens at the first of them; off, it opens at the files' first lines,
// and Next Difference then goes to the first difference.
#include "journeys/TextJourney.h"

namespace {

struct FirstDifference
{
    const char* name;
    bool on;
};

class FirstDifferenceJourney : public TextJourney,
                               public ::testing::WithParamInterface<FirstDifference>
{
protected:
    std::string File(const std::string& name, bool changed)
    {
        std::string text;
        for (int line = 1; line <= 80; ++line)
            text += (changed && (line == 50 || line == 61) ? "changed " : "line ") +
                    std::to_string(line) + "\n";
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, text);
        return path;
    }
};

TEST_P(FirstDifferenceJourney, TheComparisonOpensAtTheFirstDifferenceOnlyWhenAskedTo)
{
    desktop.PresetSettings(GetParam().on ? DesktopProgram::kOpenAtFirstDifference : "");
    const std::string first = File("first.txt", false);
    const std::string second = File("second.txt", true);
    ASSERT_TRUE(desktop.Start({first, second})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    const ScreenPicture picture(desktop);
    // The digits are learnt from the first lines, which only the unmoved view shows.
    const bool learnt = screen.Learn(picture, 2, 1);
    if (GetParam().on) {
        EXPECT_FALSE(learnt) << "the view stays at the files' first lines";
        return;
    }
    ASSERT_TRUE(learnt) << "the view moved from the files' first lines";
    EXPECT_EQ(1, Panes()[1].front().number);
    Press("ctrl+shift+n"); // Edit > Go To Next Difference
    EXPECT_EQ(1u, TextPaneScreen::Numbers(Panes()[1]).count(50))
        << "Next Difference does not show the first difference";
}

INSTANTIATE_TEST_SUITE_P(Setting, FirstDifferenceJourney,
                         ::testing::Values(FirstDifference{"On", true},
                                           FirstDifference{"Off", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
