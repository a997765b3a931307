// A bookmark gone to from the Bookmarks dialog (Alt+B) with only the differences shown
// (Ctrl+D), as a person does it: Edit > Add Bookmark on line 15, a click on line 13,
// then the bookmark's row and Go To. The row of line 15 is the one chosen afterwards, as
// its marker cell, filled for the chosen row, shows.
#include "journeys/DialogWords.h"
#include "journeys/MenuWords.h"
#include "journeys/TextJourney.h"

namespace {

class BookmarkGoToJourney : public TextJourney
{
protected:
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
    // Lines 13 and 15 of 20 differ.
    StartOnVersions(2, [this](const std::string& name, bool changed) {
        std::string text;
        for (int line = 1; line <= 20; ++line)
            text += "line " + std::to_string(line) +
                    (changed && (line == 13 || line == 15) ? " changed\n" : "\n");
        return HomeFile(name, text);
    });
    ASSERT_NO_FATAL_FAILURE(ClickLine(0, 15));
    ASSERT_TRUE(OpenMenuByTitle(desktop, "Edit")) << "no Edit menu";
    ASSERT_TRUE(ClickMenuItem(desktop, "Add")) << "no Add Bookmark in the Edit menu";
    ASSERT_TRUE(desktop.WaitForNoMenu());
    ASSERT_NO_FATAL_FAILURE(ClickLine(0, 13));
    Press("ctrl+d");
    DesktopProgram::WaitFor([&] { return Chosen(0); }, std::chrono::seconds(20));
    ASSERT_TRUE(Chosen(0)) << "line 13 is not the chosen row";
    desktop.Keys({"alt+b"});
    ASSERT_TRUE(desktop.WaitForDialog("Bookmarks")) << "no Bookmarks dialog";
    ASSERT_TRUE(desktop.ClickInWindow("Bookmarks", 46, 44));  // the bookmark's row
    ASSERT_TRUE(desktop.ClickInWindow("Bookmarks", -60, 30)); // Go To
    if (!desktop.WaitForWindowCount(1))
        Keep("bookmark-go-to-open");
    ASSERT_EQ(1u, desktop.WindowCount()) << "the dialog stays open: " << desktop.ActiveTitle();
    DesktopProgram::WaitFor([&] { return Chosen(1); }, std::chrono::seconds(20));
    EXPECT_TRUE(Chosen(1)) << "the row of line 15 is not chosen";
    EXPECT_FALSE(Chosen(0)) << "the row of line 13 stays chosen";
    if (HasFailure())
        Keep("bookmark-go-to");
}

} // namespace
