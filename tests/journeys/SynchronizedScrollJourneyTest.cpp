// The synchronised scrolling switches as a person meets them, each set in the
// settings before the program starts: with "Synchronized Vertical Scroll" off the
// wheel over one pane moves that pane alone; "Synchronized Bottom Scroll" decides
// whether the active-line window under the panes goes sideways with them when a
// pane's horizontal bar is clicked.
#include "journeys/TextJourney.h"

namespace {

class SynchronizedScrollJourney : public TextJourney
{
protected:
    // 80 lines of 300 letters after their number; line 3 differs.
    std::string File(const std::string& name, bool changed)
    {
        static const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        std::string text;
        for (int line = 1; line <= 80; ++line) {
            text += std::to_string(line) + (changed && line == 3 ? " changed " : " ");
            for (int k = 0; k < 300; ++k)
                text += letters[static_cast<size_t>(line + k) % letters.size()];
            text += "\n";
        }
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, text);
        return path;
    }

    void Start() { StartOn({File("first.txt", false), File("second.txt", true)}, 2, 1); }

    // The pixels of a band of the screen, to tell whether it changed.
    std::vector<unsigned long> Band(int x, int y, int width, int height)
    {
        const ScreenImage image = desktop.Grab(x, y, width, height);
        std::vector<unsigned long> pixels;
        for (int row = y; row < y + height; ++row)
            for (int column = x; column < x + width; ++column)
                pixels.push_back(image.Holds(column, row) ? image.At(column, row) : 0);
        return pixels;
    }
    bool BandChanged(const std::vector<unsigned long>& before, int x, int y, int width, int height)
    {
        return Band(x, y, width, height) != before;
    }
};

TEST_F(SynchronizedScrollJourney, WithoutVerticalSyncTheWheelMovesOnlyItsPane)
{
    desktop.PresetSettings("VerticalScrollSynch=false\n");
    Start();
    desktop.Tool({"xdotool", "mousemove", std::to_string(screen.TextX(0)),
                  std::to_string(screen.RowY(8)), "click", "5", "click", "5"});
    DesktopProgram::WaitFor(
        [&] {
            const std::vector<PaneRow> rows = Panes()[0];
            return !rows.empty() && rows.front().number == 7;
        },
        std::chrono::seconds(20));
    const std::vector<std::vector<PaneRow>> panes = Panes();
    ASSERT_FALSE(panes[0].empty());
    EXPECT_EQ(7, panes[0].front().number) << "the wheel does not scroll the pane under it";
    EXPECT_EQ(1, panes[1].front().number) << "the other pane follows";
}

struct BottomSync
{
    const char* name;
    bool on;
};

class BottomScrollJourney : public SynchronizedScrollJourney,
                            public ::testing::WithParamInterface<BottomSync>
{
};

TEST_P(BottomScrollJourney, TheActiveLineWindowFollowsAPanesBarOnlyWithBottomSync)
{
    desktop.PresetSettings(std::string("Show\\ Active\\ Line\\ Window=true\nBottomScrollSynch=") +
                           (GetParam().on ? "true" : "false") + "\n");
    Start();
    // The bar under the pane, then the two active-line panes and their own bar.
    const int bar = screen.PaneBottom(0) + 7;
    const int left = screen.TextX(0);
    const int width = screen.TextX(1) - left - 80;
    const int lines = screen.PaneBottom(0) + 18;
    // The changed line is the active one the active-line window shows.
    const std::vector<unsigned long> firstLine = Band(left, lines, width, 36);
    desktop.Click(screen.TextX(1), screen.RowY(2));
    DesktopProgram::WaitFor([&] { return BandChanged(firstLine, left, lines, width, 36); },
                            std::chrono::seconds(20));
    const std::vector<unsigned long> paneBefore = Band(left, screen.RowY(0), width, 40);
    const std::vector<unsigned long> linesBefore = Band(left, lines, width, 36);

    desktop.Click(left + width - 20, bar);
    DesktopProgram::WaitFor(
        [&] { return BandChanged(paneBefore, left, screen.RowY(0), width, 40); },
        std::chrono::seconds(20));
    if (GetParam().on) { // the active lines follow
        DesktopProgram::WaitFor([&] { return BandChanged(linesBefore, left, lines, width, 36); },
                                std::chrono::seconds(20));
    } else { // they are to stay: the program is let end what the click does
        ASSERT_TRUE(desktop.WaitSettled());
    }
    EXPECT_TRUE(BandChanged(paneBefore, left, screen.RowY(0), width, 40))
        << "the pane did not scroll";
    EXPECT_EQ(GetParam().on, BandChanged(linesBefore, left, lines, width, 36))
        << "the active lines follow the pane: " << GetParam().on;
    if (HasFailure())
        Keep(std::string("bottom-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Switch, BottomScrollJourney,
                         ::testing::Values(BottomSync{"On", true}, BottomSync{"Off", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
