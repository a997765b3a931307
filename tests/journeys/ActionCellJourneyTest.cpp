// The Action cells of a synchronisation's rows, read off the screen as a person sees
// them: each row of an item shows the drop-down picture at its Action cell's right end
// (the list a click there opens), the compared folders' own rows none.
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The left pane's Action cell, its right end, on row (0 the compared folder's own).
constexpr int kActionPictureX = 672, kActionPictureWidth = 20;

int DropDownPixels(DesktopProgram& desktop, int row)
{
    int grey = 0;
    for (const auto& [colour, count] :
         desktop.Colours(kActionPictureX, 289 + row * 39 / 2, kActionPictureWidth, 14)) {
        const long rgb = std::strtol(colour.c_str() + 1, nullptr, 16);
        const int r = static_cast<int>(rgb >> 16), g = static_cast<int>((rgb >> 8) & 0xff),
                  b = static_cast<int>(rgb & 0xff);
        if (std::abs(r - g) < 8 && std::abs(g - b) < 8 && r > 50 && r < 140)
            grey += count;
    }
    return grey;
}

TEST(ActionCell, EachItemsRowShowsTheDropDownOfItsActions)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    BuildTree(left, {TreeFile("notes.txt", "newer\n", kTreeTime + 600),
                     TreeFile("other.txt", "only left\n")});
    BuildTree(right, {TreeFile("notes.txt", "older\n", kTreeTime)});
    ASSERT_TRUE(desktop.Start({"-s", left, right}));
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return DropDownPixels(desktop, 1) >= 10; },
                                        std::chrono::seconds(20)))
        << DropDownPixels(desktop, 1);
    EXPECT_GE(DropDownPixels(desktop, 2), 10);
    EXPECT_LT(DropDownPixels(desktop, 0), 3);
}

} // namespace
