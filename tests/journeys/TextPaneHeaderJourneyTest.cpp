// The tools at the right of a text pane's header as a person uses them: Close empties
// the pane, Open asks for a file in the file dialog and the pane shows it after a
// refresh, Open from FTP shows the remote file dialog, and the browser-view toggle
// shows the pane's file as a page in place of its lines and back; a plain text file's
// page shows its lines as they are. After Close, another file typed into the pane's
// path box and Refresh (Ctrl+R), the difference map beside the first pane shows the
// new comparison.
#include "journeys/ScreenText.h"
#include "journeys/TextJourney.h"

#include <cctype>

namespace {

class TextPaneHeaderJourney : public TextJourney
{
protected:
    std::string File(const std::string& name, int lines, int changed)
    {
        std::string text;
        for (int line = 1; line <= lines; ++line)
            text += (line == changed ? "changed " : "line ") + std::to_string(line) + "\n";
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, text);
        return path;
    }

    // The header's tools: Open, Close, Open from FTP, browser view, from the Close
    // tool's red cross found in the header over the pane.
    int ToolX(size_t pane, int tool)
    {
        const ScreenPicture picture(desktop);
        const int top = screen.RowY(0) - screen.Pitch() / 2;
        const int from = static_cast<int>(screen.PaneLeft(pane));
        const int to = pane + 1 < screen.Panes() ? screen.PaneLeft(pane + 1) : picture.Width();
        int sum = 0, count = 0;
        for (int y = top - 30; y < top; ++y)
            for (int x = from; x < to; ++x) {
                const Rgb c = picture.At(x, y);
                if (c.r > 180 && c.g < 90 && c.b < 90) {
                    sum += x;
                    ++count;
                }
            }
        if (count == 0)
            return -1;
        constexpr int kToolAdvance = 23;
        return sum / count + (tool - 1) * kToolAdvance;
    }
    int ToolY() const { return screen.RowY(0) - screen.Pitch() / 2 - 15; }

    std::set<int> Shown(size_t pane) { return TextPaneScreen::Numbers(Panes()[pane]); }
    // Pixels of the map left of the first pane and its header in the colour of a
    // difference (not the red frame of the rows the panes show).
    int MapDifferencePixels()
    {
        const ScreenPicture picture(desktop);
        const int top = screen.RowY(0) - screen.Pitch() / 2 - 40;
        int count = 0;
        for (int y = top; y < screen.PaneBottom(0); ++y)
            for (int x = screen.PaneLeft(0) - 24; x < screen.PaneLeft(0) - 2; ++x) {
                const Rgb c = picture.At(x, y);
                count += IsDifferenceBack(c) && c.r < 200;
            }
        return count;
    }
    // The panes' columns found again: a page in a pane moves them.
    bool Relearn() { return screen.Relocate(ScreenPicture(desktop), 2); }

    enum
    {
        kOpen,
        kClose,
        kRemote,
        kBrowser
    };
};

TEST_F(TextPaneHeaderJourney, TheHeadersToolsOpenCloseAndShowThePanesFile)
{
    const std::string other = File("other.txt", 20, 0);
    StartOn({File("first.txt", 60, 0), File("second.txt", 60, 5)}, 2, 1);
    // The places of the tools while Close is enabled, so its cross is red.
    const int close = ToolX(1, kClose);
    ASSERT_GE(close, 0) << "the second pane's header has no Close tool";
    const int open = ToolX(1, kOpen);
    const int remote = ToolX(1, kRemote);
    const int browser = ToolX(0, kBrowser);

    desktop.Click(close, ToolY());
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_TRUE(Shown(1).empty()) << "the second pane still shows its lines";

    desktop.Click(open, ToolY());
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no file dialog";
    EXPECT_EQ("Open", desktop.ActiveTitle());
    desktop.Type(other);
    Press("Return");
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    Press("ctrl+r");
    const std::set<int> shown = Shown(1);
    EXPECT_EQ(1u, shown.count(20)) << "the opened file is not shown";
    EXPECT_EQ(0u, shown.count(21)) << "the second pane shows more lines than the opened file has";

    desktop.Click(remote, ToolY());
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no remote file dialog";
    EXPECT_EQ("FTP Open", desktop.ActiveTitle());
    Press("Escape");
    ASSERT_TRUE(desktop.WaitForWindowCount(1));

    desktop.Click(browser, ToolY());
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_TRUE(Shown(0).empty()) << "the first pane shows its lines, not the page";
    // The page takes the room of the map too: the header's tools move.
    desktop.Click(ToolX(0, kBrowser), ToolY());
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_TRUE(Relearn()) << "the panes' numbers are not found";
    EXPECT_FALSE(Shown(0).empty()) << "the first pane's lines do not come back";
    if (HasFailure())
        Keep("header-tools");
}

TEST_F(TextPaneHeaderJourney, TheMapShowsTheComparisonOfAFileTypedInAfterClose)
{
    StartOn({File("first.txt", 60, 0), File("second.txt", 60, 5)}, 2, 1);
    ASSERT_GT(MapDifferencePixels(), 0) << "the map shows no difference at the start";
    const int close = ToolX(1, kClose);
    ASSERT_GE(close, 0) << "the second pane's header has no Close tool";
    const int open = ToolX(1, kOpen);
    desktop.Click(close, ToolY());
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(open - 150, ToolY()); // the path box left of the tools
    desktop.Type(File("other.txt", 60, 12));
    Press("Return");
    Press("ctrl+r");
    ASSERT_FALSE(Shown(1).empty()) << "the typed file is not shown";
    EXPECT_GT(MapDifferencePixels(), 0) << "the map shows nothing of the new comparison";
    if (HasFailure())
        Keep("map-after-close");
}

TEST_F(TextPaneHeaderJourney, ThePageOfATextFileShowsItsLinesAsTheyAre)
{
    const std::string first = desktop.Home() + "/first.txt";
    std::string text = "first line\nsecond <b>line</b>\nthird line\n";
    for (int line = 4; line <= 20; ++line)
        text += "line " + std::to_string(line) + "\n";
    TempDir::WriteFile(first, text);
    StartOn({first, File("second.txt", 20, 2)}, 2, 1);
    desktop.Click(ToolX(0, kBrowser), ToolY());
    const std::string lines = "first line\nsecond <b>line</b>\nthird line";
    std::string read;
    // The web view draws its page in a process of its own, in its own time.
    const bool shown = DesktopProgram::WaitFor(
        [&] {
            read = DialogText(desktop, screen.PaneLeft(0), screen.RowY(0) - screen.Pitch(), 300, 90,
                              6);
            // The reading's blank lines and letter case are not to be trusted.
            std::string page;
            for (const char c : read)
                if (c != '\n' || (!page.empty() && page.back() != '\n'))
                    page += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return page.find(lines) != std::string::npos;
        },
        std::chrono::seconds(20));
    EXPECT_TRUE(shown) << read;
    if (HasFailure())
        Keep("text-page");
}

} // namespace
