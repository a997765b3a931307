// The difference map's own context menu as a person uses it: a right click on the map
// beside the first pane offers "Scaled Map", which puts the whole comparison in the
// map's height (a difference far down the files is marked near the map's bottom); a
// right click on the scaled map offers "Scrollable Map", which brings the strip that
// scrolls with the panes back (its rows near the top show no such mark).
#include "journeys/TextJourney.h"

namespace {

class DifferenceMapMenuJourney : public TextJourney
{
protected:
    std::string File(const std::string& name, bool changed)
    {
        std::string text;
        for (int line = 1; line <= 300; ++line)
            text += (changed && (line == 5 || line == 250) ? "changed " : "line ") +
                    std::to_string(line) + "\n";
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, text);
        return path;
    }

    // Pixels of the difference colours in the lower quarter of the map.
    int MarkedLowDown()
    {
        const int x = screen.PaneLeft(0) - 14;
        const int top = screen.RowY(0);
        const int bottom = screen.PaneBottom(0);
        const int from = top + (bottom - top) * 3 / 4;
        const ScreenPicture picture(desktop);
        int marked = 0;
        for (int y = from; y < bottom; ++y)
            for (int dx = -6; dx <= 6; ++dx) {
                const Rgb c = picture.At(x + dx, y);
                marked += c.r >= 60 && c.r < 200 && c.g < 45 && c.b < 45 ? 1 : 0;
            }
        return marked;
    }

    // Right click on the map, and the menu's one item.
    void ChooseFromMapMenu()
    {
        ASSERT_TRUE(desktop.OpenContextMenuAt(screen.PaneLeft(0) - 14, screen.RowY(12)))
            << "no menu on the map";
        ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Return"}));
    }
};

TEST_F(DifferenceMapMenuJourney, TheMapsMenuSwitchesBetweenScaledAndScrollableMaps)
{
    StartOn({File("first.txt", false), File("second.txt", true)}, 2, 1);
    EXPECT_EQ(0, MarkedLowDown()) << "the scrollable map marks a far difference";

    ASSERT_NO_FATAL_FAILURE(ChooseFromMapMenu()); // "Scaled Map"
    DesktopProgram::WaitFor([&] { return MarkedLowDown() > 0; }, std::chrono::seconds(20));
    EXPECT_GT(MarkedLowDown(), 0) << "the scaled map does not show the difference at line 250";

    ASSERT_NO_FATAL_FAILURE(ChooseFromMapMenu()); // "Scrollable Map"
    DesktopProgram::WaitFor([&] { return MarkedLowDown() == 0; }, std::chrono::seconds(20));
    EXPECT_EQ(0, MarkedLowDown()) << "the scaled map stays";
    if (HasFailure())
        Keep("map-menu");
}

} // namespace
