// "Move the view to First Difference after Comparing" (Preferences, as the settings
// store it) as a person meets it on two files whose only differences are far down: on,
// the comparison opens at the first of them; off, it opens at the files' first lines,
// and Next Difference then goes to the first difference. The same in both binary modes,
// read off the status bar's offset of the current difference and the first hex row.
#include "journeys/ScreenText.h"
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

struct BinaryFirstDifference
{
    const char* name;
    const char* mode; // the command line's binary mode
    bool on;
};

class BinaryFirstDifferenceJourney : public ::testing::TestWithParam<BinaryFirstDifference>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // The status bar's field of the current difference's offsets.
    std::string Offsets() { return ScreenText(desktop, 560, 798, 460, 20); }
    // The first row of the first pane; the files' first row holds "1C 23 2A 31" and
    // no row about the difference does.
    std::string FirstRow() { return ScreenText(desktop, 220, 256, 460, 18); }

    DesktopProgram desktop;
};

// 64 KiB of one pattern, the second file with one byte changed at 0x8000.
TEST_P(BinaryFirstDifferenceJourney, TheComparisonOpensAtTheFirstDifferenceOnlyWhenAskedTo)
{
    desktop.PresetSettings(GetParam().on ? DesktopProgram::kOpenAtFirstDifference : "");
    std::string bytes;
    for (int i = 0; i < 65536; ++i)
        bytes += static_cast<char>((i * 7 + i / 256) & 0xFF);
    const std::string first = desktop.Home() + "/first.bin";
    const std::string second = desktop.Home() + "/second.bin";
    TempDir::WriteFile(first, bytes);
    bytes[0x8000] = static_cast<char>(bytes[0x8000] ^ 0x5A);
    TempDir::WriteFile(second, bytes);
    ASSERT_TRUE(desktop.Start({GetParam().mode, first, second})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    if (GetParam().on) {
        EXPECT_NE(Offsets().find("8000/8000"), std::string::npos) << Offsets();
        EXPECT_EQ(FirstRow().find("1C 23 2A 31"), std::string::npos) << FirstRow();
        return;
    }
    EXPECT_NE(Offsets().find("NA/NA"), std::string::npos) << Offsets();
    EXPECT_NE(FirstRow().find("1C 23 2A 31"), std::string::npos) << FirstRow();
    desktop.Keys({"ctrl+shift+n"}); // Edit > Go To Next Difference
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_NE(Offsets().find("8000/8000"), std::string::npos)
        << "Next Difference does not go to the first difference: " << Offsets();
}

INSTANTIATE_TEST_SUITE_P(Setting, BinaryFirstDifferenceJourney,
                         ::testing::Values(BinaryFirstDifference{"FastOn", "-p", true},
                                           BinaryFirstDifference{"FastOff", "-p", false},
                                           BinaryFirstDifference{"SmartOn", "-x", true},
                                           BinaryFirstDifference{"SmartOff", "-x", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
