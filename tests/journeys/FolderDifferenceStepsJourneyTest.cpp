// Edit > Go To Next / Previous Difference in a folder window, read off the open menu as
// a person sees an item greyed: offered while the rows shown hold a difference, not for
// folders that hold the same, and not while a folder opened for the first time is
// still being compared; each step marks the row it finds in every pane.
#include "journeys/FolderPaneInput.h"
#include "journeys/FolderRowFill.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <unistd.h>

namespace {

// Long to read by content: the folder's comparison lasts while the menu is looked at.
constexpr off_t kLongFolderBytes = off_t{24} << 30;

// The texts of Edit > Go To Next Difference and Go To Previous Difference, the menu's
// first two items, as the main window opens.
struct MenuText
{
    const char* name;
    int x, y, width, height;
};
constexpr MenuText kStepItems[] = {{"Next", 270, 151, 140, 14}, {"Previous", 270, 176, 160, 14}};

// Whether the Edit menu offers an item, by its text: black, or white on the highlight
// of the item the menu opens on, against a light grey for a greyed item. The menu is
// awaited, not an idle program (a comparison may run): it is open once most of the
// item's place shows its light ground or the highlight. The menu is closed again.
bool MenuItemOffered(DesktopProgram& desktop, const MenuText& item)
{
    // Pressed without waiting for the program to be idle.
    const auto press = [&desktop](const char* key) {
        desktop.Tool({"xdotool", "key", "--clearmodifiers", key});
    };
    press("alt+e");
    desktop.WaitForMenu();
    int darkest = 255, light = 0, highlight = 0;
    DesktopProgram::WaitFor(
        [&] {
            darkest = 255;
            light = highlight = 0;
            for (const auto& [colour, count] :
                 desktop.Colours(item.x, item.y, item.width, item.height)) {
                const long rgb = std::strtol(colour.c_str() + 1, nullptr, 16);
                const int r = static_cast<int>(rgb >> 16), g = static_cast<int>((rgb >> 8) & 0xff),
                          b = static_cast<int>(rgb & 0xff);
                darkest = std::min(darkest, std::max({r, g, b}));
                highlight += b - r > 60 ? count : 0;
                light += std::min({r, g, b}) > 0xD0 ? count : 0;
            }
            return (light + highlight) * 10 >= item.width * item.height * 7;
        },
        std::chrono::seconds(10));
    press("Escape");
    desktop.WaitForNoMenu();
    return highlight > light || darkest < 0x50;
}

class FolderDifferenceSteps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        left = desktop.Home() + "/L";
        right = desktop.Home() + "/R";
    }
    // The status bar counts the rows again once a comparison has ended (while one runs it
    // says what it scans).
    bool WaitForResult(DesktopProgram::Limit limit = std::chrono::seconds(20))
    {
        std::string status;
        return WaitForStatusWords(desktop, "Number of lines", status, limit);
    }
    void ExpectOffered(bool expected)
    {
        for (const MenuText& item : kStepItems)
            EXPECT_EQ(MenuItemOffered(desktop, item), expected) << item.name;
    }

    DesktopProgram desktop;
    std::string left;
    std::string right;
};

TEST_F(FolderDifferenceSteps, FoldersThatHoldTheSameOfferNoStep)
{
    BuildTree(left, {TreeFile("same.txt", "same\n"), TreeFile("sub/inner.txt", "in\n")});
    BuildTree(right, {TreeFile("same.txt", "same\n"), TreeFile("sub/inner.txt", "in\n")});
    ASSERT_TRUE(desktop.Start({"-r", left, right}));
    WaitForResult();
    ExpectOffered(false);
}

TEST_F(FolderDifferenceSteps, TheStepsWaitForAFolderOpenedForTheFirstTime)
{
    BuildTree(left, {TreeFile("a.txt", "left\n"), TreeFile("sub/big.bin", "same")});
    BuildTree(right, {TreeFile("a.txt", "right side\n"), TreeFile("sub/big.bin", "same")});
    for (const std::string& side : {left, right})
        ASSERT_EQ(::truncate((side + "/sub/big.bin").c_str(), kLongFolderBytes), 0);
    ASSERT_TRUE(desktop.Start({"-dmf", left, right}));
    WaitForResult();
    ExpectOffered(true);

    // Rows: the root, a.txt, sub; opening sub compares it, by content.
    ChooseRow(desktop, kLeftPaneX, 2);
    desktop.Tool({"xdotool", "key", "--clearmodifiers", "Right"});
    // The nested comparison starts once the key has reached the folder row.
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            for (const MenuText& item : kStepItems)
                if (MenuItemOffered(desktop, item))
                    return false;
            return true;
        },
        std::chrono::seconds(15)))
        << "a step is offered while the opened folder is compared";
    ASSERT_TRUE(WaitForResult(std::chrono::seconds(120))) << "the comparison goes on";
    ExpectOffered(true);
}

TEST_F(FolderDifferenceSteps, EachStepMarksTheRowItFindsInBothPanes)
{
    // Rows: the root, a.txt ... f.txt; c.txt and e.txt differ in size.
    BuildTree(left, {TreeFile("a.txt", "a"), TreeFile("b.txt", "b"), TreeFile("c.txt", "c"),
                     TreeFile("d.txt", "d"), TreeFile("e.txt", "e"), TreeFile("f.txt", "f")});
    BuildTree(right,
              {TreeFile("a.txt", "a"), TreeFile("b.txt", "b"), TreeFile("c.txt", "c, longer"),
               TreeFile("d.txt", "d"), TreeFile("e.txt", "e, longer"), TreeFile("f.txt", "f")});
    ASSERT_TRUE(desktop.Start({left, right}));
    WaitForResult();
    ChooseRow(desktop, kLeftPaneX, 0);
    // A place right of the names in each pane.
    constexpr int kPaneFillX[] = {560, 1025};
    for (const int found : {3, 5}) {
        desktop.Keys({"shift+ctrl+n"});
        for (const int x : kPaneFillX)
            for (const int row : {2, 3, 4, 5})
                EXPECT_EQ(RowStandsOut(desktop, row, x), row == found)
                    << "step to row " << found << ": pane at " << x << ", row " << row;
    }
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/folder-difference-steps.png");
}

} // namespace
