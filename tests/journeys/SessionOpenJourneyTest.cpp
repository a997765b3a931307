// A saved session opened again as a person opens it: compared with an option of its own
// (from the command line), kept with Session > Save Active Session, closed with Ctrl+W,
// then double-clicked on the Session page of "Places & Sessions". The session comes back
// compared at once with its saved options, for text, binary and folder sessions, read
// off the screen: the text rows GNU diff with the same option marks, the binary rows in
// the difference colour, the folder rows marked by content.
#include "journeys/FolderRowMark.h"
#include "journeys/PlacesRemoteTab.h"
#include "journeys/TextJourney.h"

#include "endtoend/LineChanges.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <cstdlib>
#include <functional>

namespace {

bool IsCurrentBack(const Rgb& c)
{
    return c.r > 50 && c.b > 50 && c.g + 8 < c.r && c.g + 8 < c.b;
}

class SessionOpenJourney : public TextJourney
{
protected:
    // Saves the active session, closes it and opens it from the Session page; done once
    // compared tells the session is shown compared again (or a while has gone).
    void SaveCloseAndOpen(const std::function<bool()>& compared)
    {
        ASSERT_TRUE(desktop.OpenMenuBar("alt+s")) << "no Session menu";
        ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Return"})); // past New and Define
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "nothing said about the saved session";
        ASSERT_TRUE(desktop.WaitForFocusedWindows(2));
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitForWindowCount(1));
        ASSERT_TRUE(desktop.WaitForFocusedWindows(1));
        desktop.Keys({"ctrl+w"}); // Session > Close Active Session
        // Its tab goes; nothing the next steps read changes with it.
        ASSERT_TRUE(desktop.WaitSettled());
        std::vector<ScreenWord> tabs; // the Places & Sessions pane
        ASSERT_TRUE(SlideOutPlacesPane(desktop, tabs));
        ASSERT_TRUE(desktop.ClickInWindow("ZandolinX", 122, 55)); // its Session page
        // The session's node, the page's first, once the page lists it.
        DesktopProgram::WaitFor(
            [&] {
                const std::string node = ScreenText(ReadScreenWords(desktop, 230, 191, 220, 20));
                return !node.empty() && node.find("No saved") == std::string::npos;
            },
            std::chrono::seconds(20));
        desktop.DoubleClick(333, 201);
        DesktopProgram::WaitFor(compared, std::chrono::seconds(40));
    }

    // Pixels of the difference colour on the whole screen.
    int DifferencePixels()
    {
        const ScreenPicture picture(desktop);
        int count = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                count += IsDifferenceBack(picture.At(x, y)) ? 1 : 0;
        return count;
    }
};

TEST_F(SessionOpenJourney, ATextSessionComesBackComparedWithItsOptions)
{
    const std::string first = Version("frame-old.cpp", "frame old.cpp");
    // The newer version, every fifth line indented with a tab instead.
    const std::string second = desktop.Home() + "/frame new.cpp";
    TempDir::WriteFile(second, EveryNthLine(TempDir::ReadFile(std::string(ZD_SOURCE_DIR) +
                                                              "/tests/data/endtoend/frame-new.cpp"),
                                            5, Reindented));
    std::set<int> differing; // the second file's lines GNU diff -w lists
    for (const DiffHunk& hunk : GnuDiffHunks(first, second, {"-w"}))
        for (int line = hunk.first2; line <= hunk.last2; ++line)
            differing.insert(line);
    ASSERT_LT(differing.size(), CountsOf(GnuDiffHunks(first, second)).linesB)
        << "the option must change the result";
    StartOn({"-b", first, second}, 2, 1); // Ignore spaces
    // The rows GNU diff -w lists are marked among those shown.
    SaveCloseAndOpen([&] {
        const std::vector<PaneRow> rows = Panes()[1];
        const std::set<int> shown = TextPaneScreen::Numbers(rows);
        return shown.size() > 10 &&
               Within(differing, shown) == TextPaneScreen::NumbersWhere(rows, [](const Rgb& c) {
                   return IsDifferenceBack(c) || IsCurrentBack(c);
               });
    });

    const std::vector<PaneRow> rows = Panes()[1];
    const std::set<int> shown = TextPaneScreen::Numbers(rows);
    const std::set<int> marked = TextPaneScreen::NumbersWhere(
        rows, [](const Rgb& c) { return IsDifferenceBack(c) || IsCurrentBack(c); });
    ASSERT_GT(shown.size(), 10u) << "the panes show no lines";
    EXPECT_EQ(Within(differing, shown), marked);
    if (Within(differing, shown) != marked)
        Keep("session-text");
}

TEST_F(SessionOpenJourney, ABinarySessionComesBackCompared)
{
    const std::string data = std::string(ZD_SOURCE_DIR) + "/tests/data/endtoend/";
    const std::string first = desktop.Home() + "/frame old.gz";
    const std::string second = desktop.Home() + "/frame new.gz";
    TempDir::WriteFile(first, ProgramOutput({"gzip", "-n", "-c", data + "frame-old.cpp"}));
    TempDir::WriteFile(second, ProgramOutput({"gzip", "-n", "-c", data + "frame-new.cpp"}));
    ASSERT_TRUE(desktop.Start({"-p", first, second})) << desktop.Output();
    // Bytes past the common gzip header differ on every row shown.
    const auto compared = [&] { return DifferencePixels() > 20000; };
    DesktopProgram::WaitFor(compared, std::chrono::seconds(40));
    ASSERT_GT(DifferencePixels(), 20000) << "the comparison shows no difference";
    SaveCloseAndOpen(compared);
    EXPECT_GT(DifferencePixels(), 20000) << "the session came back without its comparison";
    if (DifferencePixels() <= 20000)
        Keep("session-binary");
}

TEST_F(SessionOpenJourney, AFolderSessionComesBackComparedByContent)
{
    // x.txt has one size and time on both sides but other bytes: only a comparison by
    // content tells them apart.
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    BuildTree(left, {TreeFile("x.txt", "aaaa"), TreeFile("y.txt", "same")});
    BuildTree(right, {TreeFile("x.txt", "bbbb"), TreeFile("y.txt", "same")});
    ASSERT_TRUE(desktop.Start({"-dmf", left, right})) << desktop.Output();
    const auto compared = [&] {
        return FolderRowMark(desktop, 1, 1) == RowMark::Different &&
               FolderRowMark(desktop, 1, 2) == RowMark::Same;
    };
    DesktopProgram::WaitFor(compared, std::chrono::seconds(40));
    ASSERT_EQ(RowMarkName(FolderRowMark(desktop, 1, 1)), RowMarkName(RowMark::Different));
    SaveCloseAndOpen(compared);
    // The pane opened over the first side leaves the second in view.
    EXPECT_EQ(RowMarkName(FolderRowMark(desktop, 1, 1)), RowMarkName(RowMark::Different))
        << "x.txt";
    EXPECT_EQ(RowMarkName(FolderRowMark(desktop, 1, 2)), RowMarkName(RowMark::Same)) << "y.txt";
    if (FolderRowMark(desktop, 1, 1) != RowMark::Different)
        Keep("session-folder");
}

} // namespace
