// A text comparison of real versions of a source file of this program (committed
// under tests/data/endtoend), used as a person uses it: the built program started on
// copies of them, keys pressed as X events, what the panes show read off the screen
// (TextPaneScreen) after each step.
#pragma once

#include "endtoend/GnuDiff.h"
#include "journeys/TextPaneScreen.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

// Settings that open a comparison at its first difference and, after each merge, make
// the next difference the current one ("Move to next difference after merge").
inline std::string OpenAtFirstDifferenceAndMoveOnAfterMerge()
{
    return std::string(DesktopProgram::kOpenAtFirstDifference) +
           "Move\\ To\\ Next\\ Difference\\ after\\ compare=true\n";
}

// The wheel turned steps notches down with the pointer at (x, y).
inline void WheelDown(DesktopProgram& desktop, int x, int y, int steps)
{
    std::vector<std::string> args{"xdotool", "mousemove", std::to_string(x), std::to_string(y)};
    for (int step = 0; step < steps; ++step) {
        args.push_back("click");
        args.push_back("5");
    }
    desktop.Tool(args);
}

// Find (Ctrl+F) looks for word once, and its box is closed again.
inline void FindOnce(DesktopProgram& desktop, const std::string& word)
{
    desktop.Keys({"ctrl+f"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no Find box";
    desktop.Type(word);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the Find box stays open";
}

class TextJourney : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // A copy of a committed version in the run's home, under name.
    std::string Version(const std::string& fixture, const std::string& name)
    {
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, TempDir::ReadFile(std::string(ZD_SOURCE_DIR) +
                                                   "/tests/data/endtoend/" + fixture));
        return path;
    }

    // A file of the run's home, under name, holding text.
    std::string HomeFile(const std::string& name, const std::string& text)
    {
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, text);
        return path;
    }

    // Starts the program on args (in env) and learns the digits from pane learn, which
    // shows the first lines of its file from line 1 on.
    void StartOn(const std::vector<std::string>& args, size_t panes, size_t learn,
                 const std::vector<std::string>& env = {})
    {
        ASSERT_TRUE(desktop.Start(args, env)) << desktop.Output();
        LearnPanes(panes, learn);
    }

    // Learns the digits from pane learn of the program started, as StartOn does.
    void LearnPanes(size_t panes, size_t learn)
    {
        ASSERT_TRUE(desktop.WaitSettled());
        const ScreenPicture picture(desktop);
        ASSERT_TRUE(picture.Taken());
        if (!screen.Learn(picture, panes, learn))
            Keep("learn");
        ASSERT_TRUE(screen.Learn(picture, panes, learn)) << "the panes' numbers are not found";
    }

    // Starts the program on two files that file writes, or three with files 3, the
    // second one changed, and learns the digits from the first pane.
    void StartOnVersions(size_t files,
                         const std::function<std::string(const std::string&, bool)>& file)
    {
        std::vector<std::string> paths{file("first.txt", false), file("second.txt", true)};
        if (files == 3)
            paths.push_back(file("third.txt", false));
        StartOn(paths, files, 0);
    }

    // A click 30 pixels into the text of line of pane, which shows its file from line 1.
    void ClickLine(size_t pane, int line)
    {
        ASSERT_EQ(line, RowOf(pane, line) + 1) << "the pane does not start at line 1";
        desktop.Click(screen.TextX(pane) + 30, screen.RowY(line - 1));
    }

    // The rows of every pane as the screen shows them now.
    std::vector<std::vector<PaneRow>> Panes()
    {
        const ScreenPicture picture(desktop);
        std::vector<std::vector<PaneRow>> panes;
        for (size_t pane = 0; pane < screen.Panes(); ++pane)
            panes.push_back(screen.Rows(picture, pane));
        return panes;
    }

    // The row (from 0) of a pane that shows line; -1 when none does.
    int RowOf(size_t pane, int line)
    {
        const std::vector<PaneRow> rows = Panes()[pane];
        for (size_t row = 0; row < rows.size(); ++row)
            if (rows[row].number == line)
                return static_cast<int>(row);
        return -1;
    }

    void Press(const std::string& key, int times = 1)
    {
        for (int n = 0; n < times; ++n) {
            desktop.Keys({key});
            ASSERT_TRUE(desktop.WaitSettled());
        }
    }

    // A merge command's key and Yes to its question.
    void Merge(const std::string& key)
    {
        desktop.Keys({key});
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no merge question";
        desktop.Keys({"alt+y"});
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the question stays open";
        ASSERT_TRUE(desktop.WaitSettled());
    }

    // A picture of the screen beside the test's output, for a failed run.
    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/text-journey-" + name + ".png");
    }

    static std::set<int> Span(int first, int last)
    {
        std::set<int> lines;
        for (int line = first; line <= last; ++line)
            lines.insert(line);
        return lines;
    }

    static std::set<int> Within(const std::set<int>& lines, const std::set<int>& shown)
    {
        std::set<int> kept;
        std::set_intersection(lines.begin(), lines.end(), shown.begin(), shown.end(),
                              std::inserter(kept, kept.begin()));
        return kept;
    }

    // A hunk as "c 248-250 323-323".
    static std::string HunkText(const DiffHunk& h)
    {
        return std::string(1, h.kind) + " " + std::to_string(h.first1) + "-" +
               std::to_string(h.last1) + " " + std::to_string(h.first2) + "-" +
               std::to_string(h.last2);
    }

    // The index of the hunk that starts at line first1 of the first file.
    static size_t HunkAt(const std::vector<DiffHunk>& hunks, int first1)
    {
        for (size_t k = 0; k < hunks.size(); ++k)
            if (hunks[k].first1 == first1)
                return k;
        ADD_FAILURE() << "no hunk at line " << first1;
        return 0;
    }

    DesktopProgram desktop;
    TextPaneScreen screen;
};
