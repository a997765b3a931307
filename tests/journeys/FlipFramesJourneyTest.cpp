// Layout > Flip Frames as a person uses it: a bookmark added on a line of the first
// pane (Edit > Add Bookmark) and the caret put on a line further down; after the flip
// the bookmark's red line number is shown in the pane its file went to, and the first
// pane's current row is the caret's line again, not the first difference. And "Align
// Manually" from the panes' context menu on a line of each pane: the new comparison,
// which compares the files from those lines on, shows both lines, the last one aligned
// as its pane's current row.
#include "journeys/TextJourney.h"

namespace {

class FlipFramesJourney : public TextJourney
{
protected:
    std::string File(const std::string& name, bool changed)
    {
        std::string text;
        for (int line = 1; line <= 60; ++line)
            text += (changed && (line == 5 || line == 41) ? "changed " : "line ") +
                    std::to_string(line) + "\n";
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, text);
        return path;
    }

    // Red digits in the number column of a pane's row: a bookmarked line.
    bool Bookmarked(size_t pane, int row)
    {
        const ScreenPicture picture(desktop);
        const int top = screen.RowY(row) - screen.Pitch() / 2;
        int red = 0;
        for (int y = top; y < top + screen.Pitch(); ++y)
            for (int x = screen.PaneLeft(pane); x < screen.TextX(pane) - 40; ++x) {
                const Rgb c = picture.At(x, y);
                red += c.r > 150 && c.g < 90 && c.b < 90 ? 1 : 0;
            }
        return red > 4;
    }

    // Edit > Go to Line/Column in the active pane.
    void GoToLine(int line)
    {
        desktop.Keys({"ctrl+g"});
        ASSERT_TRUE(desktop.WaitForDialog("Go to")) << "no Go To box";
        desktop.Type(std::to_string(line));
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitForFocusedWindows(1));
    }

    // The context menu's "Align Manually", after "Open in Pellmark", on line of pane.
    void AlignLine(size_t pane, int line)
    {
        ASSERT_NO_FATAL_FAILURE(GoToLine(line));
        WaitForPaneRows(desktop, screen, pane,
                        [&](const std::vector<PaneRow>& rows) { return ShowsLine(rows, line); });
        const int row = RowOf(pane, line);
        ASSERT_GE(row, 0) << "line " << line << " is not shown";
        ASSERT_TRUE(desktop.OpenContextMenuAt(screen.TextX(pane), screen.RowY(row)))
            << "no pane menu";
        ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Return"}));
    }

    // The current row's white cell at the right of the number column.
    bool Current(size_t pane, int row)
    {
        const ScreenPicture picture(desktop);
        return picture.At(screen.TextX(pane) - 45, screen.RowY(row)) == Rgb{255, 255, 255};
    }
};

TEST_F(FlipFramesJourney, BookmarksAndTheCaretLineComeThroughAFlip)
{
    StartOn({File("first.txt", false), File("second.txt", true)}, 2, 1);
    desktop.Click(screen.TextX(0), screen.RowY(2));
    // Edit > Add Bookmark, the third item from the menu's end.
    ASSERT_TRUE(desktop.OpenMenuBar("alt+e")) << "no Edit menu";
    ASSERT_TRUE(desktop.ChooseMenuItem({"Up", "Up", "Up", "Return"}));
    DesktopProgram::WaitFor([&] { return Bookmarked(0, 2); }, std::chrono::seconds(20));
    ASSERT_TRUE(Bookmarked(0, 2)) << "no bookmark on line 3";
    desktop.Click(screen.TextX(0), screen.RowY(14));
    DesktopProgram::WaitFor([&] { return Current(0, 14); }, std::chrono::seconds(20));
    ASSERT_TRUE(Current(0, 14));

    // Layout > Flip Frames, after the two layout items.
    ASSERT_TRUE(desktop.OpenMenuBar("alt+l")) << "no Layout menu";
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Return"}));
    DesktopProgram::WaitFor([&] { return Bookmarked(1, 2); }, std::chrono::seconds(20));

    EXPECT_TRUE(Bookmarked(1, 2)) << "the bookmark did not go with its file";
    EXPECT_FALSE(Bookmarked(0, 2)) << "the bookmark stayed in the first pane";
    EXPECT_TRUE(Current(0, 14)) << "the caret's line is not the current row again";
    EXPECT_FALSE(Current(0, 4)) << "the first difference is the current row";
    if (HasFailure())
        Keep("flip");
}

TEST_F(FlipFramesJourney, ManuallyAlignedLinesAreShownAfterTheirComparison)
{
    StartOn({File("first.txt", false), File("second.txt", true)}, 2, 1);
    desktop.Click(screen.TextX(0), screen.RowY(1));
    ASSERT_NO_FATAL_FAILURE(AlignLine(0, 30));
    desktop.Click(screen.TextX(1), screen.RowY(1));
    ASSERT_NO_FATAL_FAILURE(AlignLine(1, 45));
    // The panes are compared again with the lines aligned.
    DesktopProgram::WaitFor(
        [&] {
            const int shown = RowOf(1, 45);
            return shown >= 0 && Current(1, shown) && RowOf(0, 30) >= 0;
        },
        std::chrono::seconds(20));
    const int row = RowOf(1, 45);
    ASSERT_GE(row, 0) << "the aligned line of the second pane is not shown";
    EXPECT_TRUE(Current(1, row)) << "the aligned line is not the current row";
    EXPECT_GE(RowOf(0, 30), 0) << "the aligned line of the first pane is not shown";
    if (HasFailure())
        Keep("aligned");
}

} // namespace
