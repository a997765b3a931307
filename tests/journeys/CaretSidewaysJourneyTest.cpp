// The editing caret as the panes scroll: keys put it at a column of a line longer than
// the pane is wide, then the pane's horizontal bar is dragged or clicked far right, End
// or Up moves the caret, a click after the bar's scroll places it, Right follows the
// wheel, or Find and Go To Next Difference Characters (Shift+Ctrl+Alt+N) reach a column
// out of view. The caret stands beside the character it stands at on the screen, or
// shows nowhere while that character is out of view; keys, Find and the difference
// steps bring it into view. 2-way and 3-way alike.
#include "journeys/PaneCaret.h"
#include "journeys/TextJourney.h"

#include <functional>

namespace {

// What the screen shows beside the caret afterwards.
enum class CaretBeside
{
    GlyphRight, // it stands before a character, a blank left of it
    GlyphLeft,  // it stands after a character or a selection, a blank right of it
    Hidden      // no caret shows in the pane
};

struct SidewaysMove
{
    const char* name;
    size_t files;
    size_t pane; // from 0
    int line;    // clicked, then Home
    int rights;  // Right presses after Home
    std::function<void(DesktopProgram&, const TextPaneScreen&, size_t pane)> move;
    int caretLine;
    CaretBeside beside;
};

void PrintTo(const SidewaysMove& move, std::ostream* out)
{
    *out << move.name;
}

class CaretSidewaysJourney : public TextJourney, public ::testing::WithParamInterface<SidewaysMove>
{
protected:
    // 40 short lines but three: line 9 holds "#" at columns 12, 24 and 248 (its last),
    // line 15 ends in the word looked for, and line 20 differs between the second file
    // and the others far right.
    std::string File(const std::string& name, bool changed)
    {
        std::string text;
        for (int line = 1; line <= 40; ++line) {
            std::string row = "line " + std::to_string(line);
            if (line == 9)
                row += std::string(6, ' ') + "#" + std::string(11, ' ') + "#" +
                       std::string(223, ' ') + "#";
            if (line == 15)
                row += std::string(190, ' ') + "needle";
            if (line == 20)
                row += std::string(190, ' ') + (changed ? "CHANGED" : "changed") + " tail";
            text += row + "\n";
        }
        return HomeFile(name, text);
    }
};

TEST_P(CaretSidewaysJourney, TheCaretStandsAtItsCharacter)
{
    const SidewaysMove& move = GetParam();
    StartOnVersions(move.files,
                    [this](const std::string& name, bool changed) { return File(name, changed); });
    ASSERT_NO_FATAL_FAILURE(ClickLine(move.pane, move.line));
    Press("Home");
    if (move.rights > 0)
        desktop.Keys(std::vector<std::string>(static_cast<size_t>(move.rights), "Right"));
    move.move(desktop, screen, move.pane);
    if (move.beside == CaretBeside::Hidden) {
        // Nothing is to show: the program is let end the move.
        ASSERT_TRUE(desktop.WaitSettled());
    } else {
        DesktopProgram::WaitFor(
            [&] {
                const int row = RowOf(move.pane, move.caretLine);
                return row >= 0 && PaneCaret(desktop, screen, move.pane).Row() == row;
            },
            std::chrono::seconds(20));
    }
    const PaneCaret caret(desktop, screen, move.pane);
    if (move.beside == CaretBeside::Hidden) {
        EXPECT_EQ(-1, caret.Row()) << "a caret shows while its character is out of view";
    } else {
        ASSERT_GE(RowOf(move.pane, move.caretLine), 0)
            << "line " << move.caretLine << " is out of view";
        EXPECT_EQ(RowOf(move.pane, move.caretLine), caret.Row())
            << "the caret is not painted on the row of line " << move.caretLine;
        const bool before = move.beside == CaretBeside::GlyphRight;
        if (caret.Row() >= 0)
            EXPECT_TRUE(before ? caret.BlankLeft() && !caret.BlankRight()
                               : !caret.BlankLeft() && caret.BlankRight())
                << "the caret at x " << caret.X() << " does not stand beside its character";
    }
    if (HasFailure())
        Keep(std::string("sideways-caret-") + move.name);
}

// The pane's horizontal bar: its thumb pulled right by 20 pixels, or a click near the
// bar's right end, which puts the thumb there.
void SidewaysDragThumb(DesktopProgram& desktop, const TextPaneScreen& screen, size_t pane)
{
    const int x = screen.PaneLeft(pane) + 10;
    const std::string y = std::to_string(screen.PaneBottom(pane) + 7);
    desktop.Tool({"xdotool",
                  "mousemove",
                  std::to_string(x),
                  y,
                  "mousedown",
                  "1",
                  "sleep",
                  "0.2",
                  "mousemove",
                  std::to_string(x + 10),
                  y,
                  "sleep",
                  "0.2",
                  "mousemove",
                  std::to_string(x + 20),
                  y,
                  "sleep",
                  "0.2",
                  "mouseup",
                  "1"});
}

void SidewaysBarFarRight(DesktopProgram& desktop, const TextPaneScreen& screen, size_t pane)
{
    const int width = screen.Panes() > 1 ? screen.PaneLeft(1) - screen.PaneLeft(0) : 440;
    desktop.Click(screen.PaneLeft(pane) + width - 60, screen.PaneBottom(pane) + 7);
}

void SidewaysKeys(const std::vector<std::string>& keys, DesktopProgram& desktop)
{
    for (const std::string& key : keys)
        desktop.Keys({key});
}

void SidewaysFindNeedle(DesktopProgram& desktop, const TextPaneScreen&, size_t)
{
    FindOnce(desktop, "needle");
}

const auto kSidewaysEnd = [](DesktopProgram& d, const TextPaneScreen&, size_t) {
    SidewaysKeys({"End"}, d);
};
const auto kSidewaysEndThenUp = [](DesktopProgram& d, const TextPaneScreen&, size_t) {
    SidewaysKeys({"End", "Up"}, d);
};
// The wheel turned down over the pane until line 8 leaves the view, then Right.
void SidewaysRightAfterWheel(DesktopProgram& desktop, const TextPaneScreen& screen, size_t pane)
{
    WheelDown(desktop, screen.TextX(pane), screen.RowY(8), 8);
    ASSERT_TRUE(WaitForPaneRows(desktop, screen, pane, [](const std::vector<PaneRow>& rows) {
        return !rows.empty() && !ShowsLine(rows, 8);
    })) << "line 8 stays in view";
    SidewaysKeys({"Right"}, desktop);
}

// A click on line 9 after the bar scrolled it far right, and a letter typed there.
void SidewaysTypeWhereClicked(DesktopProgram& desktop, const TextPaneScreen& screen, size_t pane)
{
    SidewaysBarFarRight(desktop, screen, pane);
    desktop.Click(screen.TextX(pane) + 30, screen.RowY(8));
    desktop.Type("W");
}

const auto kSidewaysNextCharacters = [](DesktopProgram& d, const TextPaneScreen&, size_t) {
    SidewaysKeys({"ctrl+alt+shift+n"}, d);
};

const SidewaysMove kSidewaysMoves[] = {
    // Before the second "#": it moves left with the view and stays in it.
    {"BarDrag2", 2, 0, 9, 24, SidewaysDragThumb, 9, CaretBeside::GlyphRight},
    {"BarDrag3", 3, 2, 9, 24, SidewaysDragThumb, 9, CaretBeside::GlyphRight},
    // Before the first "#": it leaves the view.
    {"BarFarRight2", 2, 1, 9, 12, SidewaysBarFarRight, 9, CaretBeside::Hidden},
    {"BarFarRight3", 3, 1, 9, 12, SidewaysBarFarRight, 9, CaretBeside::Hidden},
    // After the last "#", at column 249.
    {"End2", 2, 0, 9, 0, kSidewaysEnd, 9, CaretBeside::GlyphLeft},
    {"End3", 3, 1, 9, 0, kSidewaysEnd, 9, CaretBeside::GlyphLeft},
    // After the letter, typed where the click was.
    {"TypeWhereClicked2", 2, 0, 9, 0, SidewaysTypeWhereClicked, 9, CaretBeside::GlyphLeft},
    {"TypeWhereClicked3", 3, 2, 9, 0, SidewaysTypeWhereClicked, 9, CaretBeside::GlyphLeft},
    // After the "8" of line 8, which comes back into view.
    {"RightAfterWheel2", 2, 0, 8, 5, SidewaysRightAfterWheel, 8, CaretBeside::GlyphLeft},
    {"RightAfterWheel3", 3, 2, 8, 5, SidewaysRightAfterWheel, 8, CaretBeside::GlyphLeft},
    // After the "8" of the short line above.
    {"EndThenUp2", 2, 1, 9, 0, kSidewaysEndThenUp, 8, CaretBeside::GlyphLeft},
    // After the word found, which is selected.
    {"Find2", 2, 0, 1, 0, SidewaysFindNeedle, 15, CaretBeside::GlyphLeft},
    {"Find3", 3, 2, 1, 0, SidewaysFindNeedle, 15, CaretBeside::GlyphLeft},
    // After the differing word, selected, a blank before "tail".
    {"NextDifferenceCharacters2", 2, 0, 20, 0, kSidewaysNextCharacters, 20, CaretBeside::GlyphLeft},
    {"NextDifferenceCharacters3", 3, 0, 20, 0, kSidewaysNextCharacters, 20, CaretBeside::GlyphLeft},
};

INSTANTIATE_TEST_SUITE_P(View, CaretSidewaysJourney, ::testing::ValuesIn(kSidewaysMoves),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
