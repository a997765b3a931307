// A double click on the active-line window under the panes ("Show Active Line Window"
// on) opens the line editor in that window's own row, right of its line number, not
// over the file pane's row; the line typed there and Enter reach the file on disk.
#include "journeys/TextJourney.h"

namespace {

class ActiveLineEditorJourney : public TextJourney
{
protected:
    // The middle of the upper row of the active-line window under the panes, on the
    // line-number colour it stands on; -1 when none shows.
    int ActiveLineY()
    {
        const ScreenPicture picture(desktop);
        for (int y = screen.PaneBottom(0); y < picture.Height(); ++y)
            if (picture.At(screen.TextX(0) + 200, y) == kNumberBack)
                return y + screen.Pitch() / 2;
        return -1;
    }

    // The share of white pixels on the middle pixel row of y, across the first pane's
    // text: the editor's ground.
    double WhiteShare(int y)
    {
        const ScreenPicture picture(desktop);
        const int left = screen.TextX(0);
        const int right = left + 300;
        int white = 0;
        for (int x = left; x < right; ++x)
            white += picture.At(x, y) == Rgb{255, 255, 255} ? 1 : 0;
        return static_cast<double>(white) / (right - left);
    }
};

TEST_F(ActiveLineEditorJourney, TheEditorOpensInTheActiveLineWindow)
{
    desktop.PresetSettings("Show\\ Active\\ Line\\ Window=true\n");
    StartOnVersions(2, [this](const std::string& name, bool changed) {
        std::string text;
        for (int line = 1; line <= 60; ++line)
            text += (changed && line == 15 ? "changed " : "line ") + std::to_string(line) + "\n";
        return HomeFile(name, text);
    });
    desktop.Click(screen.TextX(0), screen.RowY(9));
    ASSERT_TRUE(desktop.WaitSettled());
    const int activeLine = ActiveLineY();
    ASSERT_GE(activeLine, 0) << "no active-line window";
    ASSERT_LT(WhiteShare(activeLine), 0.1);
    desktop.DoubleClick(screen.TextX(0), activeLine);
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return WhiteShare(activeLine) > 0.8; },
                                        std::chrono::seconds(10)))
        << "no editor in the active-line window";
    EXPECT_LT(WhiteShare(screen.RowY(9)), 0.1) << "an editor over the pane's row";
    if (HasFailure())
        Keep("active-line-editor");
    desktop.Keys({"End"});
    desktop.Type(" edited");
    Press("Return");
    desktop.Keys({"ctrl+s"});
    ASSERT_TRUE(desktop.WaitForDialog("Save files")) << "no save dialog";
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialogGone("Save files")) << "a box says: " << desktop.ActiveTitle();
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ("line 10 edited\n", SplitLines(TempDir::ReadFile(desktop.Home() + "/first.txt"))[9]);
}

} // namespace
