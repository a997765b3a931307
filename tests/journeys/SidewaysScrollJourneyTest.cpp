// Three files compared side by side and scrolled sideways as a person does it, with a
// click in the first pane's horizontal bar: a line that all three files hold alike is
// shown from the same column in every pane, though the files' longest lines differ.
#include "journeys/TextJourney.h"

namespace {

class SidewaysScrollJourney : public TextJourney
{
protected:
    // 60 lines of 300 letters after their number; the third file's line 40 is longer,
    // and the second file's line 3 differs.
    std::string File(const std::string& name, int changed, int longer)
    {
        static const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        std::string text;
        for (int line = 1; line <= 60; ++line) {
            text += std::to_string(line) + (line == changed ? " changed " : " ");
            const int length = line == longer ? 330 : 300;
            for (int k = 0; k < length; ++k)
                text += letters[static_cast<size_t>(line + k) % letters.size()];
            text += "\n";
        }
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, text);
        return path;
    }

    // The pixels of a row's text in a pane, from the text's start.
    std::vector<unsigned long> RowText(size_t pane, int row)
    {
        const int x = screen.TextX(pane) - 36;
        const int y = screen.RowY(row) - screen.Pitch() / 2;
        const ScreenImage image = desktop.Grab(x, y, 200, screen.Pitch());
        std::vector<unsigned long> pixels;
        for (int dy = 0; dy < screen.Pitch(); ++dy)
            for (int dx = 0; dx < 200; ++dx)
                pixels.push_back(image.Holds(x + dx, y + dy) ? image.At(x + dx, y + dy) : 0);
        return pixels;
    }
};

TEST_F(SidewaysScrollJourney, ThreePanesShowALineFromTheSameColumn)
{
    StartOn({File("first.txt", 0, 0), File("second.txt", 3, 0), File("third.txt", 0, 40)}, 3, 1);
    const std::vector<unsigned long> before = RowText(0, 9);
    // Near the bar's right end, well right of its thumb at the start.
    desktop.Click(screen.PaneLeft(1) - 40, screen.PaneBottom(0) + 7);
    // The panes scroll together: each shows the first's columns then.
    DesktopProgram::WaitFor(
        [&] {
            const std::vector<unsigned long> shown = RowText(0, 9);
            return shown != before && RowText(1, 9) == shown && RowText(2, 9) == shown;
        },
        std::chrono::seconds(20));
    const std::vector<unsigned long> first = RowText(0, 9);
    ASSERT_NE(before, first) << "the first pane did not scroll";
    // Line 10 is alike in all three files.
    EXPECT_TRUE(RowText(1, 9) == first) << "the second pane shows other columns";
    EXPECT_TRUE(RowText(2, 9) == first) << "the third pane shows other columns";
    if (HasFailure())
        Keep("sideways");
}

} // namespace
