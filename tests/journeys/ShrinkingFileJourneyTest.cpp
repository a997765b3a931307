// A file cut short while the program reads it, as another program truncating it does,
// on a fixed schedule (support/ShrinkWhileMapped.h: the file loses half its bytes each
// time the program has mapped it and taken its size). The program says which file and
// why, and stays up.
#include "journeys/CopiedOutputWindow.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/ShrinkWhileMapped.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char kShorter[] = "The file became shorter while it was read";

std::string NumberedLines(int count, const std::string& tail = std::string())
{
    std::string lines;
    for (int n = 0; n < count; ++n)
        lines += "line " + std::to_string(n) + " of the file\n";
    return lines + tail;
}

std::string Unspaced(std::string text)
{
    text.erase(
        std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }),
        text.end());
    return text;
}

class ShrinkingFileJourney : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // The box over the main window, read as it shows (its client area begins one title
    // bar above the reported top).
    std::string BoxText()
    {
        const DesktopProgram::Geometry box = desktop.ActiveGeometry();
        return DialogText(desktop, box.x, box.y - 19, box.width, box.height, 6);
    }

    // The program goes on, and ends as it is told.
    void ExpectItQuitsWhenAsked()
    {
        ASSERT_TRUE(desktop.Running()) << desktop.Output();
        desktop.Keys({"ctrl+q"});
        const int status = desktop.WaitExit();
        if (status != 0)
            desktop.Shot(std::string(::testing::TempDir()) + "/shrinking-file-exit.png");
        EXPECT_EQ(status, 0) << desktop.Output();
    }

    DesktopProgram desktop;
    const std::string first = desktop.Home() + "/first.txt";
    const std::string second = desktop.Home() + "/second.txt";
};

} // namespace

// A text comparison: a box names the file and the reason.
TEST_F(ShrinkingFileJourney, ATextComparisonSaysSoInABox)
{
    TempDir::WriteFile(first, NumberedLines(20000));
    TempDir::WriteFile(second, NumberedLines(20000, "more\n"));
    // The box comes as the comparison ends, and the question the changed file asks, in
    // either order: each is answered as it comes to the front.
    ASSERT_TRUE(desktop.StartShowing(3, {first, second}, ShrinkWhileMappedEnvironment(first)))
        << desktop.Output();
    std::string said;
    for (size_t left = 2; left >= 1; --left) {
        ASSERT_TRUE(desktop.WaitForFocusedWindows(left + 1)) << "no box in front";
        if (desktop.ActiveTitle() == "File changed, reload file?") {
            ASSERT_TRUE(desktop.ClickInWindow("File changed", 146, -30)); // No
        } else {
            DesktopProgram::WaitFor(
                [&] { return Unspaced(BoxText()).find(Unspaced(kShorter)) != std::string::npos; },
                std::chrono::seconds(20));
            said = Unspaced(BoxText());
            desktop.Keys({"Return"});
        }
        ASSERT_TRUE(desktop.WaitForWindowCount(left)) << "a box stays";
    }
    EXPECT_NE(said.find(Unspaced(kShorter)), std::string::npos) << said;
    EXPECT_NE(said.find("first.txt"), std::string::npos) << said;
    EXPECT_LT(TempDir::ReadFile(first).size(), NumberedLines(20000).size())
        << "the file was not cut";
    ExpectItQuitsWhenAsked();
}

// A smart binary comparison reads the whole files as they are mapped: its summary in the
// output window names the file and the reason instead of a result.
TEST_F(ShrinkingFileJourney, ASmartBinaryComparisonSaysSoInItsSummary)
{
    const std::string left = desktop.Home() + "/left.bin";
    const std::string right = desktop.Home() + "/right.bin";
    TempDir::WriteFile(left, NumberedLines(4000));
    TempDir::WriteFile(right, NumberedLines(4000, "more\n"));
    ASSERT_TRUE(desktop.Start({"-x", left, right}, ShrinkWhileMappedEnvironment(right)))
        << desktop.Output();
    // The comparison ends with its summary in the output window alone, which is read
    // once copied: the program is let end it.
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string output = CopiedOutputWindow(desktop);
    desktop.Keys({"Escape"});
    EXPECT_NE(output.find(right + ": " + kShorter), std::string::npos) << output;
    EXPECT_LT(TempDir::ReadFile(right).size(), NumberedLines(4000).size())
        << "the file was not cut";
    ExpectItQuitsWhenAsked();
}
