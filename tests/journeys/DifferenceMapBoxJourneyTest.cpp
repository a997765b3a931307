// The box of the difference map beside the first pane (its red frame over the rows the
// panes show) as the layout changes: stacked panes (Horizontal Layout, Ctrl+H) show
// fewer rows, and the box is as much shorter at once; side by side again (Vertical
// Layout, Ctrl+I) it is as tall as at the start. 2-way and 3-way alike.
#include "journeys/TextJourney.h"

namespace {

class DifferenceMapBoxJourney : public TextJourney, public ::testing::WithParamInterface<size_t>
{
protected:
    std::string File(const std::string& name, bool changed)
    {
        std::string text;
        for (int line = 1; line <= 200; ++line)
            text += (changed && line == 150 ? "changed " : "line ") + std::to_string(line) + "\n";
        return HomeFile(name, text);
    }

    // The height of the map's red frame in the map's column; 0 when none shows.
    int BoxHeight()
    {
        const ScreenPicture picture(desktop);
        int top = -1, bottom = -1;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = m_mapLeft; x < m_mapRight; ++x)
                if (picture.At(x, y) == Rgb{255, 0, 0}) {
                    top = top < 0 ? y : top;
                    bottom = y;
                }
        return top < 0 ? 0 : bottom - top + 1;
    }

    int m_mapLeft = 0, m_mapRight = 0;
};

TEST_P(DifferenceMapBoxJourney, TheBoxFollowsThePanesHeightAtOnce)
{
    StartOnVersions(GetParam(),
                    [this](const std::string& name, bool changed) { return File(name, changed); });
    m_mapLeft = screen.PaneLeft(0) - 26;
    m_mapRight = screen.PaneLeft(0) - 1;
    const int sideBySide = BoxHeight();
    ASSERT_GT(sideBySide, 0) << "the map shows no box";
    Press("ctrl+h");
    const int stacked = BoxHeight();
    EXPECT_GT(stacked, 0) << "the map shows no box with the panes stacked";
    EXPECT_LT(stacked, sideBySide * 2 / 3) << "the box keeps the height of the side by side panes";
    Press("ctrl+i");
    EXPECT_EQ(sideBySide, BoxHeight()) << "the box keeps the height of the stacked panes";
    if (HasFailure())
        Keep("map-box-" + std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Files, DifferenceMapBoxJourney, ::testing::Values(2u, 3u),
                         [](const auto& info) { return std::to_string(info.param) + "Way"; });

} // namespace
