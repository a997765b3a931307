// The folder window's columns as a person reads them: at the size the window opens in,
// sizes, dates and actions are shown whole beside a name four folders down, and where
// the window is made large enough that name is shown whole in its pane, not cut at the
// column's edge; so is every title of a synchronisation's columns, and a date there
// in the user's format stands whole before its row's action. A new folder session titles
// its columns before its first comparison.
#include "journeys/FolderWindowScreen.h"
#include "journeys/ScreenText.h"
#include "journeys/ToolbarWord.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>

namespace {

constexpr const char* kDeepName = "inventory summary third.txt";

bool HoldsWholeDate(const std::string& text)
{
    // The default format ("9/13/2020 12:26:40 pm"): the seconds and the start of the
    // marker after them show that nothing is cut.
    return std::regex_search(text, std::regex("[01]?[0-9]/[0-3]?[0-9]/20[0-9][0-9] "
                                              "[01]?[0-9]:[0-5][0-9]:[0-5][0-9] [ap]"));
}

class DeepFolders : public FolderWindow
{
protected:
    void SetUp() override
    {
        FolderWindow::SetUp();
        // The deep file is newer on the left: a synchronisation copies it to the right.
        BuildTree(left, {TreeFile(std::string("alpha/bravo/charlie/") + kDeepName, "left",
                                  kTreeTime + 3600),
                         TreeFile("alpha/short.txt", "same", kTreeTime)});
        BuildTree(right,
                  {TreeFile(std::string("alpha/bravo/charlie/") + kDeepName, "right", kTreeTime),
                   TreeFile("alpha/short.txt", "same", kTreeTime)});
    }
    // The deep row as each pane of the window at its first size shows it. Rows: the
    // root, alpha, short.txt, bravo, charlie, the deep name.
    // A pane from its name column's left edge to its own, without its border.
    struct Pane
    {
        int x, width;
    };
    static constexpr Pane kLeft{232, 450}, kRight{697, 458};
    std::string DeepRow(const Pane& pane)
    {
        constexpr int kRowTop = 289 + 5 * 39 / 2 - 3;
        return ScreenLine(desktop, pane.x, kRowTop, pane.width, 18);
    }
};

TEST_F(DeepFolders, SizesDatesAndActionsAreShownWholeBesideADeepName)
{
    ASSERT_TRUE(desktop.Start({"-r", left, right}));
    DesktopProgram::WaitFor(
        [&] {
            return DeepRow(kLeft).find("inventory") != std::string::npos &&
                   DeepRow(kRight).find("inventory") != std::string::npos;
        },
        std::chrono::seconds(20));
    for (const Pane& pane : {kLeft, kRight}) {
        const std::string row = DeepRow(pane);
        EXPECT_NE(row.find("inventory"), std::string::npos) << "read: " << row;
        EXPECT_TRUE(HoldsWholeDate(row)) << "read: " << row;
    }
    desktop.Click(240, 759); // Sync Folders
    ASSERT_TRUE(ClickToolbarWord(desktop, "Refresh", true)) << "no Refresh";
    DesktopProgram::WaitFor(
        [&] { return std::regex_search(DeepRow(kLeft), std::regex("C[oa]py-->")); },
        std::chrono::seconds(20));
    const std::string row = DeepRow(kLeft);
    EXPECT_TRUE(HoldsWholeDate(row)) << "read: " << row;
    // The reading may take Copy's o for an a.
    EXPECT_TRUE(std::regex_search(row, std::regex("C[oa]py-->"))) << "read: " << row;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/deep-columns.png");
}

TEST_F(DeepFolders, ADeepNameIsShownWholeInAWindowMadeLarge)
{
    Open({"-r"});
    // The six rows of the maximised window's left pane.
    const std::string rows = ScreenText(desktop, kLeftPaneLeft, kRowsY, kPaneWidth, 6 * 20);
    EXPECT_NE(LineWith(rows, "summary").find("summary third.txt"), std::string::npos) << "read:\n"
                                                                                      << rows;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/deep-name.png");
}

TEST(FolderWindowColumnsJourney, TheSyncColumnsTitlesAreShownWhole)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    BuildTree(left, {TreeFile("x.txt", "a")});
    BuildTree(right, {TreeFile("x.txt", "b")});
    ASSERT_TRUE(desktop.Start({left, right}));
    desktop.Click(240, 759); // Sync Folders
    ASSERT_TRUE(ClickToolbarWord(desktop, "Refresh", true)) << "no Refresh";
    std::string titles;
    WaitUntilReads([&] { return ScreenLine(desktop, 228, 265, 458, 18); }, "Action", titles);
    for (const char* title : {"File/Folder", "Size", "Date", "Action"})
        EXPECT_NE(titles.find(title), std::string::npos) << title << " in: " << titles;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/sync-titles.png");
}

// Session > New Session > Folder: before anything is compared each pane titles its
// columns.
TEST(FolderWindowColumnsJourney, ANewFolderSessionTitlesItsColumns)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ASSERT_TRUE(desktop.Start({}));
    desktop.Keys({"shift+ctrl+k"});
    for (const int x : {228, 694})
        DesktopProgram::WaitFor(
            [&] { return ScreenLine(desktop, x, 265, 458, 18).find("Date") != std::string::npos; },
            std::chrono::seconds(20));
    for (const int x : {228, 694}) {
        const std::string titles = ScreenLine(desktop, x, 265, 458, 18);
        for (const char* title : {"File/Folder", "Size", "Date"})
            EXPECT_NE(titles.find(title), std::string::npos)
                << title << " at " << x << " in: " << titles;
    }
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/new-folder-titles.png");
}

// Noon's hour and a day and month of two digits: the widest dates of the default format.
TEST(FolderWindowColumnsJourney, TheSyncDatesShowWholeBeforeTheirActions)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    std::tm noon{};
    noon.tm_year = 2022 - 1900;
    noon.tm_mon = 11;
    noon.tm_mday = 12;
    noon.tm_hour = noon.tm_min = noon.tm_sec = 12;
    noon.tm_isdst = -1;
    const time_t stamp = std::mktime(&noon);
    BuildTree(left, {TreeFile("new.txt", "a", stamp), TreeFile("old.txt", "a", stamp)});
    BuildTree(right, {TreeFile("old.txt", "b", stamp - 3600)});
    ASSERT_TRUE(desktop.Start({"-s", left, right}));
    DesktopProgram::WaitFor(
        [&] {
            return std::regex_search(ScreenLine(desktop, 228, 289 + 2 * 39 / 2 - 3, 458, 18),
                                     std::regex("(C[oa]py|None)"));
        },
        std::chrono::seconds(20));
    // Rows: the root, new.txt, old.txt.
    for (const int row : {1, 2}) {
        const std::string line = ScreenLine(desktop, 228, 289 + row * 39 / 2 - 3, 458, 18);
        // The reading may add a mark after the year and take Copy's o for an a.
        EXPECT_TRUE(std::regex_search(line, std::regex("12/12/2022.? 12:12:12 pm +(C[oa]py|None)")))
            << "row " << row << " read: " << line;
    }
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/sync-dates.png");
}

} // namespace
