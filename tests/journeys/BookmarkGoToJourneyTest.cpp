// A bookmark gone to from the Bookmarks dialog (Alt+B), as a person does it: Edit > Add
// Bookmark on line 15, a click on line 13, then the bookmark's row and Go To. With only
// the differences shown (Ctrl+D) the row of line 15 is the one chosen afterwards, as its
// marker cell, filled for the chosen row, shows; and what is typed next goes into line
// 15, as the saved file shows.
#include "journeys/DialogWords.h"
#include "journeys/MainWindowPlaces.h"
#include "journeys/ScreenText.h"
#include "journeys/TextJourney.h"

namespace {

constexpr int kEditMenuTitleX = 260;

class BookmarkGoToJourney : public TextJourney
{
protected:
    // Lines 13 and 15 of 20 differ.
    void Start()
    {
        StartOnVersions(2, [this](const std::string& name, bool changed) {
            std::string text;
            for (int line = 1; line <= 20; ++line)
                text += "line " + std::to_string(line) +
                        (changed && (line == 13 || line == 15) ? " changed\n" : "\n");
            return HomeFile(name, text);
        });
    }

    // As Start, line 15 of the first file reading "alpha bravo ..." for 97 bytes.
    void StartWithALongLine15()
    {
        StartOnVersions(2, [this](const std::string& name, bool changed) {
            std::string text;
            for (int line = 1; line <= 20; ++line)
                text += line == 15 && !changed ? std::string(kLongLine) + "\n"
                                               : "line " + std::to_string(line) + "\n";
            return HomeFile(name, text);
        });
    }
    static constexpr const char* kLongLine = "alpha bravo charlie delta echo foxtrot golf hotel "
                                             "india juliet kilo lima mike november oscar papa";

    // Edit > Add Bookmark on line 15 of the first pane, then a click on line 13 of pane.
    void BookmarkLine15ThenClickLine13(size_t pane)
    {
        ASSERT_NO_FATAL_FAILURE(ClickLine(0, 15));
        ASSERT_TRUE(desktop.WaitSettled());
        desktop.Click(kEditMenuTitleX, kMenuBarY);
        ASSERT_TRUE(desktop.WaitForMenu()) << "no Edit menu";
        const std::vector<ScreenWord> items = ReadScreenWords(desktop, 240, 140, 420, 420, true);
        const ScreenWord* add = FindWord(items, "Add");
        ASSERT_NE(add, nullptr) << "no Add Bookmark in the Edit menu: " << ScreenText(items);
        desktop.Click(add->CentreX(), add->CentreY());
        ASSERT_TRUE(desktop.WaitForNoMenu());
        ASSERT_TRUE(desktop.WaitSettled());
        ASSERT_NO_FATAL_FAILURE(ClickLine(pane, 13));
    }

    // Alt+B, the bookmark's row, Go To: the dialog closes.
    void GoToTheBookmark()
    {
        desktop.Keys({"alt+b"});
        ASSERT_TRUE(desktop.WaitForDialog("Bookmarks")) << "no Bookmarks dialog";
        ASSERT_TRUE(desktop.ClickInWindow("Bookmarks", 46, 44)); // the bookmark's row
        ASSERT_TRUE(desktop.WaitSettled());
        ASSERT_TRUE(desktop.ClickInWindow("Bookmarks", -60, 30)); // Go To
        if (!desktop.WaitForDialogGone("Bookmarks"))
            Keep("bookmark-go-to-open");
        ASSERT_EQ(1u, desktop.WindowCount()) << "the dialog stays open: " << desktop.ActiveTitle();
        ASSERT_TRUE(desktop.WaitSettled());
    }

    // The chosen row's marker cell, beside its line number, is filled light.
    bool Chosen(int row)
    {
        const ScreenPicture picture(desktop);
        const Rgb c = picture.At(screen.NumbersRight(0) - 3, screen.RowY(row));
        return c.r > 200 && c.g > 200 && c.b > 200;
    }
};

TEST_F(BookmarkGoToJourney, GoToChoosesTheBookmarkedLinesRowWithOnlyTheDifferencesShown)
{
    Start();
    ASSERT_NO_FATAL_FAILURE(BookmarkLine15ThenClickLine13(0));
    Press("ctrl+d");
    ASSERT_TRUE(Chosen(0)) << "line 13 is not the chosen row";
    ASSERT_NO_FATAL_FAILURE(GoToTheBookmark());
    EXPECT_TRUE(Chosen(1)) << "the row of line 15 is not chosen";
    EXPECT_FALSE(Chosen(0)) << "the row of line 13 stays chosen";
    if (HasFailure())
        Keep("bookmark-go-to");
}

// The click on line 13 put the caret there, in the other pane.
TEST_F(BookmarkGoToJourney, WhatIsTypedAfterGoToGoesIntoTheBookmarkedLine)
{
    Start();
    const std::string second = TempDir::ReadFile(desktop.Home() + "/second.txt");
    ASSERT_NO_FATAL_FAILURE(BookmarkLine15ThenClickLine13(1));
    ASSERT_NO_FATAL_FAILURE(GoToTheBookmark());
    desktop.Type("X");
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"ctrl+s"});
    ASSERT_TRUE(desktop.WaitForDialog("Save files")) << "no save dialog";
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialogGone("Save files")) << "a box says: " << desktop.ActiveTitle();
    ASSERT_TRUE(desktop.WaitSettled());
    const std::vector<std::string> lines =
        SplitLines(TempDir::ReadFile(desktop.Home() + "/first.txt"));
    ASSERT_EQ(20u, lines.size());
    EXPECT_EQ("Xline 15\n", lines[14]);
    EXPECT_EQ("line 13\n", lines[12]);
    EXPECT_EQ(second, TempDir::ReadFile(desktop.Home() + "/second.txt"));
    if (HasFailure())
        Keep("bookmark-go-to-typed");
}

// The Bookmarks dialog, made as wide as the screen, shows the line's first 51 bytes:
// "alpha bravo charlie delta echo foxtrot golf hotel i".
TEST_F(BookmarkGoToJourney, TheDialogShowsTheBookmarkedLinesFirst51Bytes)
{
    StartWithALongLine15();
    ASSERT_NO_FATAL_FAILURE(BookmarkLine15ThenClickLine13(0));
    desktop.Keys({"alt+b"});
    ASSERT_TRUE(desktop.WaitForDialog("Bookmarks")) << "no Bookmarks dialog";
    desktop.Tool(
        {"xdotool", "getactivewindow", "windowmove", "0", "0", "windowsize", "1400", "400"});
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return desktop.ActiveGeometry().width > 1000; },
                                        std::chrono::seconds(10)))
        << "the dialog does not widen";
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string text = ActiveWindowText(desktop);
    EXPECT_NE(std::string::npos, text.find("hotel")) << text;
    EXPECT_EQ(std::string::npos, text.find("juliet")) << text;
    if (HasFailure())
        Keep("bookmark-line-text");
    desktop.Keys({"Escape"});
    EXPECT_TRUE(desktop.WaitForDialogGone("Bookmarks"));
}

} // namespace
