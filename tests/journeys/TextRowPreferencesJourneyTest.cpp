// The text panes' display preferences changed while a 3-way comparison is shown, read off
// the screen: with "Highlight active frames only" on, the pane outside the active pair
// shows its changed line without the characters it shares dimmed, and once it is off it
// dims them as the other panes do; with "Differences indicator" off the marker column
// goes and the lines start further left.
#include "journeys/DialogWords.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The third pane's second row, the changed line, in the window as it opens.
constexpr int kTextThirdPaneX = 862, kTextThirdPaneWidth = 280, kTextRowY = 273,
              kTextRowHeight = 13;
// Room for the line's first word, "beta", which the second pane's line shares.
constexpr int kFirstWordWidth = 28;

// Where the changed line's text area starts: the leftmost pixel of its red band, right
// of the line number and the marker column.
int TextAreaStart(DesktopProgram& desktop)
{
    const ScreenImage image =
        desktop.Grab(kTextThirdPaneX, kTextRowY, kTextThirdPaneWidth, kTextRowHeight);
    int left = -1;
    for (int y = image.Y(); y < image.Y() + image.Height(); ++y)
        for (int x = image.X(); x < image.X() + image.Width(); ++x) {
            const unsigned long rgb = image.At(x, y);
            const bool red = (rgb >> 16) > 80 && ((rgb >> 8) & 0xff) < 50 && (rgb & 0xff) < 40;
            if (red && (left < 0 || x < left))
                left = x;
        }
    return left;
}

// The line's first word is drawn in the row's own white, not dimmed toward the red.
bool FirstWordUndimmed(DesktopProgram& desktop, int textArea)
{
    const ScreenImage image = desktop.Grab(textArea, kTextRowY, kFirstWordWidth, kTextRowHeight);
    for (int y = image.Y(); y < image.Y() + image.Height(); ++y)
        for (int x = image.X(); x < image.X() + image.Width(); ++x)
            if ((image.At(x, y) & 0xf0f0f0) == 0xf0f0f0)
                return true;
    return false;
}

TEST(TextRowPreferences, ActiveFramesOnlyAndTheDifferencesIndicatorChangeThePanesAtOnce)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string a = desktop.Home() + "/a.txt", b = desktop.Home() + "/b.txt",
                      c = desktop.Home() + "/c.txt";
    TempDir::WriteFile(a, "alpha line one\nbeta line two stays\ngamma three\n");
    TempDir::WriteFile(b, "alpha line one\nbeta LINE two stays\ngamma three\n");
    TempDir::WriteFile(c, "alpha line one\nbeta line TWO stays\ngamma three\n");
    ASSERT_TRUE(desktop.Start({"-3", a, b, c}));
    // The third pane's changed line is marked once compared.
    DesktopProgram::WaitFor([&] { return TextAreaStart(desktop) > 0; }, std::chrono::seconds(20));
    // The active pair is the first two panes: the third does not dim what it shares.
    const int markedArea = TextAreaStart(desktop);
    ASSERT_GT(markedArea, 0) << "no changed line in the third pane";
    EXPECT_TRUE(FirstWordUndimmed(desktop, markedArea))
        << "the third pane's shared characters are dimmed";

    ASSERT_TRUE(ChangePreferences(desktop, {"Display", "frames", "indicator"}));
    const int area = TextAreaStart(desktop);
    EXPECT_LE(area, markedArea - 8) << "the marker column stays";
    EXPECT_FALSE(FirstWordUndimmed(desktop, area)) << "the third pane's shared characters stay";
}

} // namespace
