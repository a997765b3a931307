// Whole lines copied from one pane and pasted at the start of a line of the other, as a
// person does it: Home, Shift+Down and Ctrl+C on line 2 of the first pane, a click on
// line 4 of the second, Home, Ctrl+V. The pasted line goes in before line 4 as a new
// line facing a padding row, and line 4 stays a line that matches the first file's
// line 4, on one row with it.
#include "journeys/TextJourney.h"

namespace {

class PasteWholeLinesJourney : public TextJourney
{
protected:
    std::string File(const std::string& name, bool changed)
    {
        std::string text;
        for (int line = 1; line <= 14; ++line)
            text += changed && line == 12 ? "line twelve\n" : "line " + std::to_string(line) + "\n";
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, text);
        return path;
    }
};

TEST_F(PasteWholeLinesJourney, ThePastedLineGoesInBeforeTheLineItWasPastedAt)
{
    StartOn({File("first.txt", false), File("second.txt", true)}, 2, 1);
    desktop.Click(screen.TextX(0), screen.RowY(1));
    Press("Home");
    Press("shift+Down");
    Press("ctrl+c");
    desktop.Click(screen.TextX(1), screen.RowY(3));
    Press("Home");
    Press("ctrl+v");
    const std::vector<std::vector<PaneRow>> panes = Panes();
    ASSERT_GE(panes[0].size(), 6u);
    // The new line of the second pane, and the first pane's padding beside it.
    EXPECT_EQ(0, panes[0][3].number);
    EXPECT_EQ(4, panes[1][3].number);
    EXPECT_TRUE(IsDifferenceBack(panes[1][3].back)) << "the new line is drawn as matching";
    // Line 4 of both files on the next row, matching.
    for (size_t pane = 0; pane < 2; ++pane) {
        SCOPED_TRACE("pane " + std::to_string(pane + 1));
        const PaneRow& row = panes[pane][4];
        EXPECT_EQ(pane == 0 ? 4 : 5, row.number);
        EXPECT_FALSE(IsDifferenceBack(row.back)) << "line 4 is drawn as a difference";
    }
    if (HasFailure())
        Keep("paste-whole-lines");
}

} // namespace
