// The editing caret as the view moves under it: a click puts it into a line, then the
// wheel, the pane's scroll bar, Go To Next Difference (Ctrl+Shift+N), Find Next or a
// merge taken back with Merge > Undo All Changes move the rows. The caret is painted on the row
// that shows its line, and nowhere while that line is out of view; 2-way and 3-way alike. With only
// the differences (Ctrl+D) or only the matching lines (Ctrl+M) shown, a click puts it on the row
// clicked, and a caret placed before the switch stands on its line's row.
#include "journeys/MenuWords.h"
#include "journeys/PaneCaret.h"
#include "journeys/TextJourney.h"

#include <functional>

namespace {

struct CaretMove
{
    const char* name;
    size_t files;
    size_t pane;   // the pane clicked, from 0
    int clicked;   // the line clicked
    int caretLine; // the caret's line afterwards
    std::function<void(DesktopProgram&, const TextPaneScreen&)> move;
};

class CaretWithItsLineJourney : public TextJourney, public ::testing::WithParamInterface<CaretMove>
{
protected:
    // 150 lines; lines 60 and 110 differ between the files, and line 120 holds the word
    // looked for.
    std::string File(const std::string& name, bool changed)
    {
        std::string text;
        for (int line = 1; line <= 150; ++line) {
            text += "line " + std::to_string(line);
            text += changed && (line == 60 || line == 110) ? " changed" : " as it was";
            text += line == 120 ? " needle\n" : "\n";
        }
        return HomeFile(name, text);
    }
};

TEST_P(CaretWithItsLineJourney, TheCaretIsPaintedOnItsLinesRow)
{
    const CaretMove& move = GetParam();
    StartOnVersions(move.files,
                    [this](const std::string& name, bool changed) { return File(name, changed); });
    ASSERT_NO_FATAL_FAILURE(ClickLine(move.pane, move.clicked));
    DesktopProgram::WaitFor(
        [&] { return PaneCaret(desktop, screen, move.pane).Row() == move.clicked - 1; },
        std::chrono::seconds(20));
    ASSERT_EQ(move.clicked - 1, PaneCaret(desktop, screen, move.pane).Row())
        << "no caret where clicked";
    move.move(desktop, screen);
    DesktopProgram::WaitFor(
        [&] {
            const int shown = RowOf(move.pane, move.caretLine);
            return PaneCaret(desktop, screen, move.pane).Row() == shown;
        },
        std::chrono::seconds(20));
    const int row = RowOf(move.pane, move.caretLine);
    EXPECT_EQ(row, PaneCaret(desktop, screen, move.pane).Row())
        << "the caret is not painted on the row of line " << move.caretLine;
    if (HasFailure())
        Keep(std::string("caret-") + move.name);
}

void Wheel(DesktopProgram& desktop, const TextPaneScreen& screen, int steps)
{
    WheelDown(desktop, screen.TextX(0), screen.RowY(8), steps);
}

void WheelUp(DesktopProgram& desktop, const TextPaneScreen& screen, int steps)
{
    std::vector<std::string> args{"xdotool", "mousemove", std::to_string(screen.TextX(0)),
                                  std::to_string(screen.RowY(8))};
    for (int step = 0; step < steps; ++step) {
        args.push_back("click");
        args.push_back("4");
    }
    desktop.Tool(args);
}

// A press on the first pane's vertical bar low down, at its right edge.
void BarDown(DesktopProgram& desktop, const TextPaneScreen& screen)
{
    desktop.Click(screen.PaneLeft(1) - 18, screen.PaneBottom(0) - 40);
}

void NextDifference(DesktopProgram& desktop, const TextPaneScreen&)
{
    desktop.Keys({"ctrl+shift+n"});
}

void FindNeedle(DesktopProgram& desktop, const TextPaneScreen&)
{
    FindOnce(desktop, "needle");
}

// The block at line 60 merged into the first pane and all merges taken back, each seen
// in the status bar's block count.
void UndoAllMerges(DesktopProgram& desktop, const TextPaneScreen& screen)
{
    std::string status;
    desktop.Keys({"ctrl+shift+n"});
    ASSERT_TRUE(WaitForPaneRows(desktop, screen, 0, [](const std::vector<PaneRow>& rows) {
        return ShowsLine(rows, 60);
    })) << "line 60 is not shown";
    desktop.Keys({"alt+Left"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "no merge question";
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(WaitForStatusWords(desktop, "1 Block(s)", status)) << status;
    ASSERT_TRUE(OpenMenuByTitle(desktop, "Merge")) << "no Merge menu";
    ASSERT_TRUE(ClickMenuItem(desktop, "Undo All Changes")) << "no Undo All Changes";
    ASSERT_TRUE(desktop.WaitForDialog("Confirm")) << desktop.ActiveTitle();
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(WaitForStatusWords(desktop, "2 Block(s)", status)) << status;
}

const CaretMove kMoves[] = {
    // Six rows up: line 20 on row 13.
    {"Wheel2", 2, 0, 20, 20, [](DesktopProgram& d, const TextPaneScreen& s) { Wheel(d, s, 2); }},
    {"Wheel3", 3, 1, 20, 20, [](DesktopProgram& d, const TextPaneScreen& s) { Wheel(d, s, 2); }},
    // Far enough for the line to leave the view.
    {"WheelPast2", 2, 1, 16, 16,
     [](DesktopProgram& d, const TextPaneScreen& s) { Wheel(d, s, 8); }},
    // Out of view for several notches, one at a time, and back.
    {"WheelPastAndBack2", 2, 0, 2, 2,
     [](DesktopProgram& d, const TextPaneScreen& s) {
         // Each notch is drawn before the next: the top row's line changes.
         const auto notch = [&](void (*turn)(DesktopProgram&, const TextPaneScreen&, int)) {
             const std::vector<PaneRow> before = s.Rows(ScreenPicture(d), 0);
             turn(d, s, 1);
             ASSERT_TRUE(WaitForPaneRows(d, s, 0, [&](const std::vector<PaneRow>& rows) {
                 return !rows.empty() && !before.empty() && rows[0].number != before[0].number;
             })) << "the notch is not drawn";
         };
         for (int turned = 0; turned < 8; ++turned)
             ASSERT_NO_FATAL_FAILURE(notch(Wheel));
         for (int turned = 0; turned < 8; ++turned)
             ASSERT_NO_FATAL_FAILURE(notch(WheelUp));
     }},
    {"ScrollBar2", 2, 0, 16, 16, BarDown},
    {"NextDifference2", 2, 0, 16, 16, NextDifference},
    {"NextDifference3", 3, 2, 16, 16, NextDifference},
    // Find takes the caret to what it found.
    {"FindNext2", 2, 0, 16, 120, FindNeedle},
    // The comparison run again leaves line 16 out of view.
    {"UndoAllChanges2", 2, 0, 16, 16, UndoAllMerges},
};

INSTANTIATE_TEST_SUITE_P(View, CaretWithItsLineJourney, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShownRowsClick
{
    const char* name;
    const char* key; // the show mode's
    int line;        // the line clicked, right of its end
    int row;         // the row that lists it
    bool keyLast;    // the key after the click, with all rows shown
};

class CaretInShownRowsJourney : public TextJourney,
                                public ::testing::WithParamInterface<ShownRowsClick>
{
};

TEST_P(CaretInShownRowsJourney, TheCaretStandsOnTheRowClicked)
{
    const ShownRowsClick& click = GetParam();
    // Lines 13 and 15 of 20 differ.
    StartOnVersions(2, [this](const std::string& name, bool changed) {
        std::string text;
        for (int line = 1; line <= 20; ++line)
            text += "line " + std::to_string(line) +
                    (changed && (line == 13 || line == 15) ? " changed\n" : "\n");
        return HomeFile(name, text);
    });
    if (click.keyLast) {
        desktop.Click(screen.TextX(0) + 150, screen.RowY(click.line - 1));
        Press(click.key);
    } else {
        Press(click.key);
        ASSERT_EQ(click.line, Panes()[0][static_cast<size_t>(click.row)].number)
            << "the mode lists other rows";
        desktop.Click(screen.TextX(0) + 150, screen.RowY(click.row));
    }
    DesktopProgram::WaitFor([&] { return PaneCaret(desktop, screen, 0).Row() == click.row; },
                            std::chrono::seconds(20));
    EXPECT_EQ(click.row, PaneCaret(desktop, screen, 0).Row());
    if (HasFailure())
        Keep(std::string("shown-rows-") + click.name);
}

const ShownRowsClick kShownRowsClicks[] = {
    {"Differences", "ctrl+d", 15, 1, false},
    {"Matching", "ctrl+m", 14, 12, false},
    {"DifferencesAfterTheClick", "ctrl+d", 15, 1, true},
    {"MatchingAfterTheClick", "ctrl+m", 14, 12, true},
};

INSTANTIATE_TEST_SUITE_P(ShowModes, CaretInShownRowsJourney, ::testing::ValuesIn(kShownRowsClicks),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
