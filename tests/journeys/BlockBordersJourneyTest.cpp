// Difference blocks outlined in relational lines mode ("RelationLinesMode"), as the
// screen shows them: a line in the theme's relational-lines colour across the pane
// above each block's first row and below its last one, in both panes of the pair,
// and none between matching rows.
#include "journeys/TextJourney.h"

namespace {

// "ID_TEXT_RELATIONAL_LINES" of the default theme.
constexpr Rgb kBorder{0xA0, 0x9E, 0x9C};

class BlockBordersJourney : public TextJourney
{
protected:
    // Of pane's text area on the pixel row y, the share drawn in the border colour.
    double BorderShare(const ScreenPicture& picture, size_t pane, int y)
    {
        const int left = screen.NumbersRight(pane) + 4;
        const int right = left + 30 * screen.Advance();
        int border = 0;
        for (int x = left; x < right; ++x)
            border += picture.At(x, y) == kBorder ? 1 : 0;
        return static_cast<double>(border) / (right - left);
    }

    // Whether a border runs along the top (or the bottom) edge of the row of pane that
    // shows line: on the row's edge pixel or one either side. Each pane shows its own
    // lines from line 1 on, without padding (a border across the number column leaves
    // its digits unread).
    bool Border(size_t pane, int line, bool bottom)
    {
        const int row = line - 1;
        const ScreenPicture picture(desktop);
        const int top = screen.RowY(row) - screen.Pitch() / 2;
        const int edge = bottom ? top + screen.Pitch() - 1 : top;
        for (int y = edge - 1; y <= edge + 1; ++y)
            if (BorderShare(picture, pane, y) > 0.8)
                return true;
        return false;
    }
};

TEST_F(BlockBordersJourney, EachBlockIsOutlinedAboveItsFirstRowAndBelowItsLast)
{
    desktop.PresetSettings("RelationLinesMode=true\n");
    // Line 16 changed; lines 24 and 25 of the first file are four lines of the second.
    StartOnVersions(2, [this](const std::string& name, bool changed) {
        std::string text;
        for (int line = 1; line <= 40; ++line) {
            if (changed && line == 24) {
                text += "new line a\nnew line b\nnew line c\nnew line d\n";
                ++line;
                continue;
            }
            text += "line " + std::to_string(line) + (changed && line == 16 ? " changed\n" : "\n");
        }
        return HomeFile(name, text);
    });
    ASSERT_EQ(1, Panes()[1].front().number);
    // The one-line block: its row carries both borders, in both panes.
    for (size_t pane : {0u, 1u}) {
        EXPECT_TRUE(Border(pane, 16, false)) << "no border above line 16, pane " << pane + 1;
        EXPECT_TRUE(Border(pane, 16, true)) << "no border below line 16, pane " << pane + 1;
    }
    // Two lines for four: borders above the block's first row and below its last one
    // (the row above the next line), none inside it.
    EXPECT_TRUE(Border(0, 24, false));
    EXPECT_FALSE(Border(0, 25, false));
    EXPECT_TRUE(Border(0, 26, false));
    EXPECT_TRUE(Border(1, 24, false));
    EXPECT_FALSE(Border(1, 26, false));
    EXPECT_TRUE(Border(1, 28, false));
    // Matching rows carry none.
    EXPECT_FALSE(Border(0, 10, false));
    EXPECT_FALSE(Border(1, 10, false));
    if (HasFailure())
        Keep("block-borders");
}

} // namespace
