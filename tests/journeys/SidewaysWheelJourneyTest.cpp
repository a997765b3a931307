// The wheel turned sideways (buttons 6 and 7, a touchpad's sideways swipe) as a person
// turns it over a comparison. Over a text pane each notch moves that pane's columns ten
// the way the wheel turned and leaves its rows where they are; the other panes follow
// while Synchronized Horizontal Scroll is on and stay otherwise, 2-way and 3-way alike.
// Over a binary pane each notch moves both panes one character, never past the rows'
// start, while the rows do not all fit the pane. Read off the screen: where a character of a line,
// or a pane's offset column, stands before and after.
#include "journeys/BinaryGrid.h"
#include "journeys/ScreenText.h"
#include "journeys/TextJourney.h"

namespace {

// The wheel turned over (x, y), one notch a button: 6 left, 7 right.
void TurnSideways(DesktopProgram& desktop, int x, int y, const std::vector<std::string>& buttons)
{
    std::vector<std::string> args{"xdotool", "mousemove", std::to_string(x), std::to_string(y)};
    for (const std::string& button : buttons) {
        args.insert(args.end(), {"click", button, "sleep", "0.2"});
    }
    desktop.Tool(args);
}

struct SidewaysTurn
{
    const char* name;
    size_t files;
    size_t pane;   // the wheel turned over it, from 0
    bool together; // Synchronized Horizontal Scroll stays on
    std::vector<std::string> buttons;
    int columns; // how far the pane's text moves left
};

void PrintTo(const SidewaysTurn& turn, std::ostream* out)
{
    *out << turn.name;
}

class SidewaysWheelJourney : public TextJourney, public ::testing::WithParamInterface<SidewaysTurn>
{
protected:
    // 40 lines; line 2 holds an "X" at column 10 and is long enough to scroll sideways.
    std::string File(const std::string& name, bool changed)
    {
        std::string text;
        for (int line = 1; line <= 40; ++line) {
            if (line == 2)
                text += std::string(10, ' ') + "X" + std::string(200, ' ') + "#\n";
            else
                text +=
                    (changed && line == 20 ? "changed " : "line ") + std::to_string(line) + "\n";
        }
        return HomeFile(name, text);
    }

    // The screen column of the first ink in the row of line 2 of pane, within its first
    // 25 columns; -1 when there is none.
    int InkOfLine2(size_t pane)
    {
        const ScreenPicture picture(desktop);
        const int y = screen.RowY(1);
        const int from = screen.NumbersRight(pane) + 3;
        const Rgb back = picture.At(from, y);
        for (int x = from; x < from + 25 * screen.Advance(); ++x)
            for (int dy = -screen.Pitch() / 3; dy <= screen.Pitch() / 3; ++dy)
                if (picture.At(x, y + dy).Luminance() > back.Luminance() + 60)
                    return x;
        return -1;
    }
};

TEST_P(SidewaysWheelJourney, EachPaneMovesItsOwnColumns)
{
    const SidewaysTurn& turn = GetParam();
    StartOnVersions(turn.files,
                    [this](const std::string& name, bool changed) { return File(name, changed); });
    if (!turn.together) {
        Press("alt+l");
        Press("y");
    }
    std::vector<int> before;
    for (size_t pane = 0; pane < turn.files; ++pane) {
        before.push_back(InkOfLine2(pane));
        ASSERT_GT(before.back(), 0) << "pane " << pane << " shows no X on line 2";
    }
    TurnSideways(desktop, screen.TextX(turn.pane), screen.RowY(10), turn.buttons);
    if (turn.columns == 0) { // nothing is to move: the program is let end what the wheel does
        ASSERT_TRUE(desktop.WaitSettled());
    } else { // the turned pane's text moves that many columns left
        DesktopProgram::WaitFor(
            [&] {
                return std::abs(before[turn.pane] - turn.columns * screen.Advance() -
                                InkOfLine2(turn.pane)) <= 2;
            },
            std::chrono::seconds(20));
    }
    for (size_t pane = 0; pane < turn.files; ++pane) {
        EXPECT_EQ(0, RowOf(pane, 1)) << "the rows of pane " << pane << " moved";
        const int columns = pane == turn.pane || turn.together ? turn.columns : 0;
        EXPECT_NEAR(before[pane] - columns * screen.Advance(), InkOfLine2(pane), 2)
            << "the text of pane " << pane << " did not move " << columns << " columns left";
    }
    if (HasFailure())
        Keep(std::string("sideways-wheel-") + turn.name);
}

const SidewaysTurn kSidewaysTurns[] = {
    {"Right2", 2, 0, true, {"7"}, 10},
    {"RightApart2", 2, 1, false, {"7"}, 10},
    {"RightAndBack2", 2, 0, true, {"7", "7", "6"}, 10},
    {"LeftAtTheStart2", 2, 0, true, {"6"}, 0},
    {"Right3", 3, 2, true, {"7"}, 10},
    {"RightApartThird3", 3, 2, false, {"7"}, 10},
    {"RightApartMiddle3", 3, 1, false, {"7"}, 10},
};

INSTANTIATE_TEST_SUITE_P(Text, SidewaysWheelJourney, ::testing::ValuesIn(kSidewaysTurns),
                         [](const auto& info) { return std::string(info.param.name); });

struct BinaryTurn
{
    const char* name;
    int rows; // of 16 bytes
    std::vector<std::string> buttons;
    int cells; // how far the rows move left
};

void PrintTo(const BinaryTurn& turn, std::ostream* out)
{
    *out << turn.name;
}

class SidewaysWheelBinaryJourney : public ::testing::TestWithParam<BinaryTurn>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // Where the offset columns stand on the rows' first line: each run of their grey
    // at least a cell wide, as (start, end).
    static std::vector<std::pair<int, int>> OffsetRuns(const ScreenPicture& picture,
                                                       const BinaryGrid& grid)
    {
        std::vector<std::pair<int, int>> runs;
        for (int x = 0, start = -1; x <= picture.Width(); ++x) {
            const bool back = x < picture.Width() && picture.At(x, grid.top) == kOffsetBack;
            if (back && start < 0)
                start = x;
            if (!back && start >= 0) {
                if (x - start >= grid.cell)
                    runs.emplace_back(start, x);
                start = -1;
            }
        }
        return runs;
    }

    DesktopProgram desktop;
};

TEST_P(SidewaysWheelBinaryJourney, BothPanesMoveACharacterANotch)
{
    const BinaryTurn& turn = GetParam();
    // The second file differs in four bytes; a fast binary comparison.
    std::string bytes;
    for (int i = 0; i < turn.rows * 16; ++i)
        bytes += static_cast<char>(i * 7 % 251);
    const std::string first = desktop.Home() + "/first.bin";
    const std::string second = desktop.Home() + "/second.bin";
    TempDir::WriteFile(first, bytes);
    TempDir::WriteFile(second, bytes.substr(0, 100) + "ZZZZ" + bytes.substr(104));
    ASSERT_TRUE(desktop.Start({"-p", first, second})) << desktop.Output();
    WaitStatusSummary(desktop, "Byte(s)diff"); // the files are compared
    const ScreenPicture start(desktop);
    const BinaryGrid grid = FindBinaryGrid(start);
    ASSERT_GT(grid.cell, 4) << "no offset column";
    ASSERT_GT(grid.pitch, grid.cell) << "no rows";
    const std::vector<std::pair<int, int>> before = OffsetRuns(start, grid);
    ASSERT_EQ(2u, before.size()) << "the two panes' offset columns are not found";

    TurnSideways(desktop, grid.left + 20 * grid.cell, grid.top + 5 * grid.pitch, turn.buttons);
    if (turn.cells == 0) { // nothing is to move: the program is let end what the wheel does
        ASSERT_TRUE(desktop.WaitSettled());
    } else { // the rows move that many cells left
        DesktopProgram::WaitFor(
            [&] {
                const std::vector<std::pair<int, int>> now =
                    OffsetRuns(ScreenPicture(desktop), grid);
                return now.size() == 2 &&
                       std::abs(before[0].second - turn.cells * grid.cell - now[0].second) <= 1;
            },
            std::chrono::seconds(20));
    }
    const std::vector<std::pair<int, int>> after = OffsetRuns(ScreenPicture(desktop), grid);
    ASSERT_EQ(2u, after.size()) << "an offset column left the view";
    for (size_t pane = 0; pane < 2; ++pane) {
        EXPECT_NEAR(before[pane].first, after[pane].first, 1)
            << "pane " << pane << " shows a gap left of its rows";
        EXPECT_NEAR(before[pane].second - turn.cells * grid.cell, after[pane].second, 1)
            << "the rows of pane " << pane << " did not move " << turn.cells << " cells left";
    }
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/sideways-wheel-binary-" + turn.name +
                     ".png");
}

const BinaryTurn kBinaryTurns[] = {
    {"Right", 250, {"7", "7", "7"}, 3},
    {"RightAndBack", 250, {"7", "7", "7", "6"}, 2},
    {"LeftAtTheStart", 250, {"6"}, 0},
    // Rows that all fit take no wheel, sideways either.
    {"RowsThatFit", 12, {"7", "7", "7"}, 0},
};

INSTANTIATE_TEST_SUITE_P(Binary, SidewaysWheelBinaryJourney, ::testing::ValuesIn(kBinaryTurns),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
