// Panes that wait for Go after their files changed, as a person sees them: a file opened
// into a pane, or the session switched to binary and back to text, leaves no count or
// word of the last comparison in the status bar until the next one gives its own; a path
// entered in a pane's box is compared at once, as Go does; and
// a 3-way session switched to binary and back to 2-way text names only its two files
// in the tab. A path typed into a pane's box and not entered is what Go and Refresh
// compare. Counts are judged against GNU diff's hunks.
#include "endtoend/GnuDiff.h"
#include "journeys/DragSource.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// On the 1400 by 900 screen: the second pane's path box and the session's tab.
constexpr int kSecondBoxX = 918, kSecondBoxY = 240;
constexpr int kGoX = 714, kGoY = 232;
constexpr int kCaptionX = 220, kCaptionY = 194, kCaptionWidth = 420, kCaptionHeight = 24;

std::string Lines(int count, int every)
{
    std::string text;
    for (int line = 1; line <= count; ++line)
        text += (line % every == 0 ? "changed " : "line ") + std::to_string(line) + "\n";
    return text;
}

std::string Blocks(size_t count)
{
    return "Pair[1-2]-" + std::to_string(count) + "Block(s)diff";
}

class WaitingPanes : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    std::string File(const std::string& name, const std::string& text)
    {
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, text);
        return path;
    }

    // Nothing of a comparison's result is in the status bar.
    void ExpectNoResult(const char* after)
    {
        ASSERT_TRUE(desktop.WaitSettled());
        const std::string status = StatusSummary(desktop);
        EXPECT_EQ(status.find("Block(s)"), std::string::npos) << after << ": " << status;
        EXPECT_EQ(status.find("Different"), std::string::npos) << after << ": " << status;
        EXPECT_NE(status.find("Nothing"), std::string::npos) << after << ": " << status;
    }

    DesktopProgram desktop;
};

TEST_F(WaitingPanes, TheStatusBarKeepsNoCountOfTheLastComparison)
{
    const std::string first = File("first.txt", Lines(40, 100));
    const std::string second = File("second.txt", Lines(40, 6));
    const std::string third = File("third.txt", Lines(40, 15));
    const std::string fourth = File("fourth.txt", Lines(40, 9));
    ASSERT_TRUE(desktop.Start({first, second}));
    ASSERT_TRUE(WaitStatusSummary(desktop, Blocks(GnuDiffHunks(first, second).size())))
        << StatusSummary(desktop);

    desktop.Keys({"ctrl+o"}); // File > Open Second
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no open dialog";
    desktop.Keys({"ctrl+l"});
    desktop.Type(third);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the dialog stays open";
    ExpectNoResult("a file opened");
    desktop.Keys({"shift+ctrl+r"}); // View > Start
    EXPECT_TRUE(WaitStatusSummary(desktop, Blocks(GnuDiffHunks(first, third).size())))
        << StatusSummary(desktop);

    // Enter in a pane's box acts as Go: the count is the new pair's at once.
    desktop.Click(kSecondBoxX, kSecondBoxY);
    desktop.Keys({"ctrl+a"});
    desktop.Type(fourth);
    desktop.Keys({"Return"});
    EXPECT_TRUE(WaitStatusSummary(desktop, Blocks(GnuDiffHunks(first, fourth).size())))
        << StatusSummary(desktop);

    desktop.Keys({"ctrl+b"}); // Mode > Binary (fast) Compare
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"ctrl+t"}); // Mode > Text Compare
    ExpectNoResult("binary and back");
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/waiting-panes-status.png");
}

TEST_F(WaitingPanes, GoAndRefreshCompareAPathTypedAndNotEntered)
{
    const std::string first = File("first.txt", Lines(40, 100));
    const std::string second = File("second.txt", Lines(40, 6));
    ASSERT_TRUE(desktop.Start({first, second}));
    ASSERT_TRUE(WaitStatusSummary(desktop, Blocks(GnuDiffHunks(first, second).size())))
        << StatusSummary(desktop);
    struct Way
    {
        const char* name;
        int every; // the typed file's changed lines
        bool refresh;
    };
    for (const Way way : {Way{"Go", 15, false}, Way{"Refresh", 9, true}}) {
        SCOPED_TRACE(way.name);
        const std::string typed =
            File(std::string("typed-") + way.name + ".txt", Lines(40, way.every));
        desktop.Click(kSecondBoxX, kSecondBoxY);
        desktop.Keys({"ctrl+a"});
        desktop.Type(typed);
        if (way.refresh)
            desktop.Keys({"ctrl+r"}); // View > Refresh
        else
            desktop.Click(kGoX, kGoY);
        EXPECT_TRUE(WaitStatusSummary(desktop, Blocks(GnuDiffHunks(first, typed).size())))
            << StatusSummary(desktop);
    }
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/waiting-panes-typed.png");
}

// Enter in a binary pane's box acts as Go: the file typed is compared at once.
TEST_F(WaitingPanes, EnterInABinaryPanesBoxComparesAtOnce)
{
    constexpr int kBinarySecondBoxX = 888, kBinarySecondBoxY = 237;
    const std::string first = File("first.bin", "abcdefgh");
    const std::string second = File("second.bin", "abcdefgX");
    const std::string third = File("third.bin", "aXcXeXgX");
    ASSERT_TRUE(desktop.Start({"-p", first, second}));
    ASSERT_TRUE(WaitStatusSummary(desktop, "1:1Byte(s)diff")) << StatusSummary(desktop);
    desktop.Click(kBinarySecondBoxX, kBinarySecondBoxY);
    desktop.Keys({"ctrl+a"});
    desktop.Type(third);
    desktop.Keys({"Return"});
    EXPECT_TRUE(WaitStatusSummary(desktop, "4:4Byte(s)diff")) << StatusSummary(desktop);
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/waiting-panes-binary.png");
}

// A file dropped on a binary pane's box waits for Go: the pane shows none of the old
// file's bytes and the status bar none of the old comparison's result.
TEST_F(WaitingPanes, AFileDroppedOnABinaryPanesBoxShowsNothingOfTheLastComparison)
{
    constexpr int kBinarySecondBoxX = 888, kBinarySecondBoxY = 237, kBinaryGoX = 697;
    constexpr int kSecondRowsX = 712, kSecondRowsY = 252, kRowsWidth = 440, kRowsHeight = 60;
    const std::string first = File("first.bin", "abcdefgh");
    const std::string second = File("second.bin", "abcdefgh");
    const std::string third = File("third.bin", "aXcXeXgX");
    ASSERT_TRUE(desktop.Start({"-p", first, second}));
    ASSERT_TRUE(WaitStatusSummary(desktop, "identical")) << StatusSummary(desktop);
    // The second pane's rows as read, blanks left out: the old bytes as "6162...".
    const auto secondRows = [&] {
        std::string packed;
        for (char c : ScreenText(desktop, kSecondRowsX, kSecondRowsY, kRowsWidth, kRowsHeight))
            if (c != ' ' && c != '\n')
                packed += c;
        return packed;
    };
    const char kOldBytes[] = "6162636465666768";
    ASSERT_NE(secondRows().find(kOldBytes), std::string::npos) << secondRows();
    {
        DragSource source(desktop, {third});
        ASSERT_TRUE(source.Ready());
        source.DropAt(kBinarySecondBoxX, kBinarySecondBoxY);
    }
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            return ScreenLine(desktop, kCaptionX, kCaptionY, kCaptionWidth, kCaptionHeight)
                       .find("third.bin") != std::string::npos;
        },
        std::chrono::seconds(10)))
        << ScreenLine(desktop, kCaptionX, kCaptionY, kCaptionWidth, kCaptionHeight);
    // The pointer off the box, whose tip would lie over the rows.
    desktop.Tool({"xdotool", "mousemove", "700", "600"});
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(StatusSummary(desktop).find("identical"), std::string::npos)
        << StatusSummary(desktop);
    EXPECT_EQ(secondRows().find(kOldBytes), std::string::npos) << secondRows();
    // Go compares the dropped file and shows its bytes.
    desktop.Click(kBinaryGoX, kBinarySecondBoxY);
    EXPECT_TRUE(WaitStatusSummary(desktop, "4:4Byte(s)diff")) << StatusSummary(desktop);
    desktop.Tool({"xdotool", "mousemove", "700", "600"});
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return secondRows().find("6158635865586758") != std::string::npos; },
        std::chrono::seconds(10)))
        << secondRows();
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/waiting-panes-binary-drop.png");
}

TEST_F(WaitingPanes, ThreeWayToBinaryToTextNamesTheTwoFilesInTheTab)
{
    ASSERT_TRUE(desktop.Start({File("first.txt", Lines(20, 100)), File("second.txt", Lines(20, 4)),
                               File("third.txt", Lines(20, 5))}));
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"ctrl+b"});
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"ctrl+t"});
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string caption =
        ScreenText(desktop, kCaptionX, kCaptionY, kCaptionWidth, kCaptionHeight);
    EXPECT_NE(caption.find("first.txt"), std::string::npos) << caption;
    EXPECT_NE(caption.find("second.txt"), std::string::npos) << caption;
    EXPECT_EQ(caption.find("third"), std::string::npos) << caption;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/waiting-panes-tab.png");
}

} // namespace
