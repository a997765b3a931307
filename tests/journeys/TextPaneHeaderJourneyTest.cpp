// The tools at the right of a text pane's header as a person uses them: Close empties
// the pane, Open asks for a file in the file dialog and the pane shows it after a
// refresh, Open from FTP shows the remote file dialog, and the browser-view toggle
// shows the pane's file as a page in place of its lines and back; a plain text file's
// page shows its lines as they are. The open dialog of a pane, from its header or the
// File menu, is named after the pane and starts at its file, or where the "Browse
// File/Folder Setting" says for a pane without one. After Close, another file typed
// into the pane's path box and Refresh (Ctrl+R), the difference map beside the first
// pane shows the new comparison. The pointer on a path box shows its path whole, also
// where the box is too narrow for it. A path too long for its box is shown with middle
// folders as "(...)" until the box is clicked, yet Refresh, a saved session and the
// box's history go on with the full path. A third pane shown as a page stays a page
// when the panes are stacked.
#include "journeys/ScreenText.h"
#include "journeys/StoredText.h"
#include "journeys/TextJourney.h"
#include "support/AccessibilityBus.h"
#include "support/PrivateKeyring.h"
#include "support/ProgramOutput.h"

#include <cctype>
#include <map>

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
        const size_t slash = name.rfind('/');
        if (slash != std::string::npos)
            ProgramOutput({"mkdir", "-p", "--", desktop.Home() + "/" + name.substr(0, slash)});
        TempDir::WriteFile(path, text);
        return path;
    }

    // Starts the program on files with the accessibility bus, learning the digits from
    // the second pane.
    void StartReadable(const std::vector<std::string>& files)
    {
        ASSERT_TRUE(desktop.Start(files, accessibility.Environment())) << desktop.Output();
        // The panes' numbers are read once they are drawn.
        DesktopProgram::WaitFor(
            [&] { return screen.Learn(ScreenPicture(desktop), files.size(), 1); },
            std::chrono::seconds(20));
        ASSERT_TRUE(screen.Learn(ScreenPicture(desktop), files.size(), 1))
            << "the panes' numbers are not found";
    }

    // The open dialog that opening does shows: its title, and what it says once its
    // list shows name (no text when it never does); empty when no dialog comes.
    struct OpenDialog
    {
        std::string title, text;
    };
    OpenDialog AskToOpen(const std::function<void()>& opening, const std::string& name)
    {
        opening();
        if (!desktop.WaitForWindowCount(2))
            return {};
        OpenDialog shown{desktop.ActiveTitle(), {}};
        if (accessibility.WaitForText(desktop, name))
            shown.text = accessibility.ActiveWindowText(desktop);
        return shown;
    }

    // Return in the dialog opens the file it has chosen; the pane's box then shows it,
    // whole once clicked (a narrow box shortens it). The pane takes the focus back.
    void OpenChosen(const std::string& path, size_t pane)
    {
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the dialog has no file chosen";
        ASSERT_TRUE(desktop.WaitForFocusedWindows(1));
        desktop.Click(BoxX(pane), ToolY());
        accessibility.WaitForText(desktop, "\n" + path + "\n");
        const std::string shown = accessibility.ActiveWindowText(desktop);
        EXPECT_NE(shown.find("\n" + path + "\n"), std::string::npos) << shown;
        desktop.Click(screen.PaneLeft(pane) + 100, screen.RowY(3));
    }

    // A file deep enough for its path to be shortened in any pane's box.
    std::string DeepFile(const std::string& name, int lines)
    {
        return File("alpha-folder-with-a-rather-long-name/bravo-folder-with-a-rather-long-name/"
                    "charlie-folder/" +
                        name,
                    lines, 0);
    }
    // The line the boxes of the window show with path in them: the path whole or a
    // shortened form that keeps its name; empty when no box shows it.
    std::string BoxLine(const std::string& path)
    {
        const std::string text = "\n" + accessibility.ActiveWindowText(desktop) + "\n";
        if (text.find("\n" + path + "\n") != std::string::npos)
            return path;
        const std::string name = path.substr(path.rfind('/'));
        for (size_t at = text.find("(...)/"); at != std::string::npos;
             at = text.find("(...)/", at + 1)) {
            const std::string line = LineWith(text.substr(text.rfind('\n', at)), "(...)/");
            if (line.size() > name.size() &&
                line.compare(line.size() - name.size(), name.size(), name) == 0)
                return line;
        }
        return std::string();
    }
    bool WaitBoxLine(const std::string& path, const std::function<bool(const std::string&)>& shown)
    {
        return DesktopProgram::WaitFor([&] { return shown(BoxLine(path)); },
                                       std::chrono::seconds(20));
    }
    static bool Shortened(const std::string& line)
    {
        return line.find("(...)/") != std::string::npos;
    }
    // The first pane's path box.
    void ClickFirstBox() { desktop.Click(BoxX(0), ToolY()); }
    // A pane's path box, at the left of its header, also in three narrow panes.
    int BoxX(size_t pane) { return screen.PaneLeft(pane) + 60; }

    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};

    // The header's tools: Open, Close, Open from FTP, the encoding, browser view, from
    // the Close tool's red cross found in the header over the pane.
    int ToolX(size_t pane, int tool)
    {
        // The third pane's header ends beside the red frame of the right map: its
        // tools lie as far from its pane's left edge as the second pane's do.
        if (pane == 2) {
            const int second = ToolX(1, tool);
            return second < 0 ? -1 : second + screen.PaneLeft(2) - screen.PaneLeft(1);
        }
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
        kCode,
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
    DesktopProgram::WaitFor([&] { return Shown(1).empty(); }, std::chrono::seconds(20));
    EXPECT_TRUE(Shown(1).empty()) << "the second pane still shows its lines";

    desktop.Click(open, ToolY());
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no file dialog";
    EXPECT_EQ("Open Second File", desktop.ActiveTitle());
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
    DesktopProgram::WaitFor([&] { return Shown(0).empty(); }, std::chrono::seconds(20));
    EXPECT_TRUE(Shown(0).empty()) << "the first pane shows its lines, not the page";
    // The page takes the room of the map too: the header's tools move.
    desktop.Click(ToolX(0, kBrowser), ToolY());
    DesktopProgram::WaitFor([&] { return Relearn() && !Shown(0).empty(); },
                            std::chrono::seconds(20));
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
    DesktopProgram::WaitFor([&] { return Shown(1).empty(); }, std::chrono::seconds(20));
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
    // The page stands in the pane's place, from its top, its scroll bar below it.
    const int top = screen.RowY(0) - screen.Pitch() / 2;
    const std::map<std::string, int> strip =
        desktop.Colours(screen.PaneLeft(0) + 10, top + 1, 200, 4);
    const auto white = strip.find("#FFFFFF");
    EXPECT_TRUE(white != strip.end() && white->second > 400)
        << "the page does not start at the top";
    if (HasFailure())
        Keep("text-page");
}

// Each way to a pane's open dialog: the dialog names the pane, offers all files and
// text files, and starts in the folder of the pane's file with the file chosen, so
// Return opens it again.
TEST_F(TextPaneHeaderJourney, APanesOpenDialogIsNamedForThePaneAndStartsAtItsFile)
{
    const std::vector<std::string> files{File("alpha-side/first.txt", 60, 0),
                                         File("bravo-side/second.txt", 60, 5),
                                         File("charlie-side/third.txt", 60, 9)};
    StartReadable(files);
    const int opens[] = {ToolX(0, kOpen), ToolX(1, kOpen), ToolX(2, kOpen)};
    struct Way
    {
        const char* how;
        size_t pane;
        const char* title;
        const char* folder;
        std::function<void()> opening;
    };
    const Way ways[] = {
        {"ctrl+l", 0, "Open First File", "alpha-side", [&] { desktop.Keys({"ctrl+l"}); }},
        {"ctrl+o", 1, "Open Second File", "bravo-side", [&] { desktop.Keys({"ctrl+o"}); }},
        {"header 1", 0, "Open First File", "alpha-side", [&] { desktop.Click(opens[0], ToolY()); }},
        {"header 3", 2, "Open Third File", "charlie-side",
         [&] { desktop.Click(opens[2], ToolY()); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        ASSERT_GE(opens[way.pane], 0) << "no Open tool";
        const std::string name = files[way.pane].substr(files[way.pane].rfind('/') + 1);
        const OpenDialog dialog = AskToOpen(way.opening, name);
        ASSERT_FALSE(dialog.title.empty()) << "no file dialog";
        EXPECT_EQ(way.title, dialog.title);
        EXPECT_NE(dialog.text.find("All files (*.*)"), std::string::npos) << dialog.text;
        EXPECT_NE(dialog.text.find(way.folder), std::string::npos) << dialog.text;
        OpenChosen(files[way.pane], way.pane);
    }
    if (HasFailure())
        Keep("open-dialogs");
}

TEST_F(TextPaneHeaderJourney, ThePointerOnAPathBoxShowsThePathWhole)
{
    const std::string deep =
        File("a-rather-long-folder-name-for-the-box/and-deeper/first.txt", 20, 0);
    StartOn({deep, File("second.txt", 20, 5)}, 2, 1);
    const int x = screen.PaneLeft(0) + 200, y = ToolY();
    desktop.Tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
    std::string tip;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            tip = ScreenText(desktop, screen.PaneLeft(0) - 80, y + 15, 620, 50);
            return tip.find("and-deeper/first.txt") != std::string::npos;
        },
        std::chrono::seconds(10)))
        << tip;
    if (HasFailure())
        Keep("box-tip");
}

TEST_F(TextPaneHeaderJourney, ALongPathIsShortenedInItsBoxAndWholeOnceTheBoxIsClicked)
{
    const std::string deep = DeepFile("first.txt", 20);
    StartReadable({deep, File("second.txt", 20, 5)});
    std::string line;
    EXPECT_TRUE(WaitBoxLine(deep,
                            [&](const std::string& shown) {
                                line = shown;
                                return Shortened(shown);
                            }))
        << "the box shows " << line;

    ClickFirstBox();
    EXPECT_TRUE(WaitBoxLine(deep, [&](const std::string& shown) { return shown == deep; }))
        << "the clicked box does not show the whole path";
    // Leaving the box shortens it again.
    desktop.Click(screen.PaneLeft(1) + 100, screen.RowY(8));
    EXPECT_TRUE(WaitBoxLine(deep, Shortened)) << "the left box keeps the whole path";

    // Refresh reads the file of the full path, not of the shortened text: two more
    // blocks differ.
    ASSERT_TRUE(WaitStatusSummary(desktop, "1Block(s)diff"));
    std::string edited;
    for (int number = 1; number <= 20; ++number)
        edited +=
            (number == 12 || number == 15 ? "edited " : "line ") + std::to_string(number) + "\n";
    TempDir::WriteFile(deep, edited);
    Press("ctrl+r");
    EXPECT_TRUE(WaitStatusSummary(desktop, "3Block(s)diff")) << StatusSummary(desktop);

    // The session saved keeps the full path (stored as the hex of its bytes).
    desktop.Keys({"alt+s", "Down", "Down", "Return"}); // Session > Save Active Session
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "nothing was said";
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(0, desktop.WaitExit());
    const std::string settings = TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf");
    const std::string sessions = LineWith(settings, "Session\\ Property=");
    EXPECT_NE(std::string::npos, sessions.find(StoredText(deep))) << sessions;
    EXPECT_EQ(std::string::npos, sessions.find(StoredText("(...)"))) << sessions;
    if (HasFailure())
        Keep("box-shortened");
}

TEST_F(TextPaneHeaderJourney, AShortenedHistoryEntryLoadsItsFullPath)
{
    const std::string deep = DeepFile("first.txt", 20);
    const std::string other = File("other.txt", 20, 12);
    StartReadable({deep, File("second.txt", 20, 5)});
    ClickFirstBox();
    Press("ctrl+a");
    desktop.Type(other);
    Press("Return");
    ASSERT_TRUE(WaitStatusSummary(desktop, "2Block(s)diff")) << "the typed file is not compared";

    // The list: the typed file on top, the long path under it shortened.
    ClickFirstBox();
    Press("alt+Down");
    Press("Down");
    Press("Return");
    Press("ctrl+r"); // a chosen file is compared at the next Go
    EXPECT_TRUE(WaitStatusSummary(desktop, "1Block(s)diff")) << StatusSummary(desktop);
    desktop.Click(screen.PaneLeft(1) + 100, screen.RowY(8));
    std::string line;
    EXPECT_TRUE(WaitBoxLine(deep,
                            [&](const std::string& box) {
                                line = box;
                                return Shortened(box);
                            }))
        << "the box shows " << line;
    if (HasFailure())
        Keep("box-history");
}

// A pane without a file: with the "Browse File/Folder Setting" at its default the
// dialog starts at the pane's last used file, with the other choice at the first
// pane's file.
struct BrowseChoice
{
    const char* setting;
    const char* folder;
    const char* file;
};

class EmptyPaneOpenDialog : public TextPaneHeaderJourney,
                            public ::testing::WithParamInterface<BrowseChoice>
{
};

TEST_P(EmptyPaneOpenDialog, StartsWhereTheBrowseSettingSays)
{
    const BrowseChoice& choice = GetParam();
    const std::vector<std::string> files{File("alpha-side/first.txt", 60, 0),
                                         File("bravo-side/second.txt", 60, 5)};
    const std::string lastUsed = File("charlie-side/old.txt", 20, 0);
    desktop.PresetSettings("Last\\ Used\\ File\\ 2\\ Path=" + StoredText(lastUsed) +
                           "\n[Layout]\nBrowse\\ Folder\\ Path\\ to\\ be\\ used=" + choice.setting +
                           "\n");
    StartReadable(files);
    const int close = ToolX(1, kClose);
    ASSERT_GE(close, 0) << "the second pane's header has no Close tool";
    desktop.Click(close, ToolY());
    DesktopProgram::WaitFor([&] { return Shown(1).empty(); }, std::chrono::seconds(20));

    const OpenDialog dialog = AskToOpen([&] { desktop.Keys({"ctrl+o"}); }, choice.file);
    ASSERT_FALSE(dialog.title.empty()) << "no file dialog";
    ASSERT_NE(dialog.text.find(choice.folder), std::string::npos)
        << "the dialog does not list " << choice.file << ":\n"
        << dialog.text;
    OpenChosen(desktop.Home() + "/" + choice.folder + "/" + choice.file, 1);
    if (HasFailure())
        Keep(std::string("browse-setting-") + choice.setting);
}

INSTANTIATE_TEST_SUITE_P(Choices, EmptyPaneOpenDialog,
                         ::testing::Values(BrowseChoice{"0", "charlie-side", "old.txt"},
                                           BrowseChoice{"1", "alpha-side", "first.txt"}));

// The third pane shown as a web page stays a page when the panes are stacked: its rows
// do not come back above the page.
TEST(ThirdPanePage, StaysAPageWhenThePanesAreStacked)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    std::vector<std::string> files;
    for (const char* name : {"mine.txt", "base.txt", "theirs.txt"}) {
        std::string text;
        for (int line = 1; line <= 40; ++line)
            text += std::string(name) + " line " + std::to_string(line) + "\n";
        files.push_back(desktop.Home() + "/" + name);
        TempDir::WriteFile(files.back(), text);
    }
    ASSERT_TRUE(desktop.Start({"-3", files[0], files[1], files[2]})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(1133, 237); // the third header's browser view
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"ctrl+h"}); // Layout > Horizontal Layout
    ASSERT_TRUE(desktop.WaitSettled());
    // Below the third header, where its rows would stand: the page's white.
    const auto pageWhite = [&] {
        const std::map<std::string, int> strip = desktop.Colours(300, 645, 300, 6);
        const auto white = strip.find("#FFFFFF");
        return white != strip.end() && white->second > 1500;
    };
    EXPECT_TRUE(DesktopProgram::WaitFor(pageWhite, std::chrono::seconds(20)))
        << "the third pane's rows show above its page";
    if (::testing::Test::HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/third-pane-page.png");
}

} // namespace
