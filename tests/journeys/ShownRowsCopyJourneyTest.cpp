// Copying rows of a text pane as a person does while View > Just Differences or Just
// Matching leaves only some rows in the panes: a click at the start of one row, a
// Shift+click past the end of a later one, Ctrl+C. The clipboard holds the rows the pane
// shows between them, not the lines the show mode hides there.
#include "journeys/TextJourney.h"

namespace {

struct ShownCopy
{
    const char* name;
    int toolX;             // the show mode's tool on the main toolbar; 0: all rows as opened
    int firstRow, lastRow; // rows of the first pane, from 0
    const char* copied;
};

void PrintTo(const ShownCopy& c, std::ostream* os)
{
    *os << c.name;
}

constexpr int kShowToolY = 164;

class ShownRowsCopy : public TextJourney, public ::testing::WithParamInterface<ShownCopy>
{
protected:
    // Forty lines; lines 5 and 21 changed, a line added after line 30 of the second file.
    void SetUp() override
    {
        TextJourney::SetUp();
        std::string first, second;
        for (int line = 1; line <= 40; ++line) {
            const std::string same = "line " + std::to_string(line) + "\n";
            first += same;
            second += line == 5 || line == 21 ? "changed " + std::to_string(line) + "\n" : same;
            if (line == 30)
                second += "extra\n";
        }
        StartOn({HomeFile("first.txt", first), HomeFile("second.txt", second)}, 2, 1);
    }
};

TEST_P(ShownRowsCopy, TakesOnlyTheRowsShown)
{
    const ShownCopy& c = GetParam();
    if (c.toolX > 0) {
        // The pane shows other rows then.
        const std::set<int> before = TextPaneScreen::Numbers(Panes()[0]);
        desktop.Click(c.toolX, kShowToolY);
        DesktopProgram::WaitFor([&] { return TextPaneScreen::Numbers(Panes()[0]) != before; },
                                std::chrono::seconds(20));
    }
    desktop.Click(screen.TextX(0), screen.RowY(c.firstRow));
    Press("Home");
    desktop.Tool({"xdotool", "keydown", "shift", "mousemove", std::to_string(screen.TextX(0) + 200),
                  std::to_string(screen.RowY(c.lastRow)), "click", "1", "keyup", "shift"});
    Press("ctrl+c");
    EXPECT_EQ(c.copied, desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"}));
    if (HasFailure())
        Keep(std::string("shown-copy-") + c.name);
}

const ShownCopy kShownCopies[] = {
    {"AllRows", 0, 3, 5, "line 4\nline 5\nline 6"},
    {"JustDifferences", 638, 0, 1, "line 5\nline 21"},
    {"JustMatching", 708, 3, 4, "line 4\nline 6"},
};

INSTANTIATE_TEST_SUITE_P(ShownRowsCopyJourney, ShownRowsCopy, ::testing::ValuesIn(kShownCopies),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
