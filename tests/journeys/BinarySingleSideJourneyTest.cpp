// A fast binary comparison whose second file is closed with its pane's Close tool: the
// first pane's rows, painted again when a person clicks one, show black on white, as
// rows of a side compared with nothing do, not in the difference colours. Read off a
// picture of the screen: the grid comes from the offset column, after which the row
// holds a blank cell and 48 cells of hexadecimal text.
#include "journeys/BinaryGrid.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

constexpr int kSingleSideSecondCloseToolX = 1138, kSingleSideSecondCloseToolY = 237;
constexpr int kSingleSideRows = 12; // the grid is measured on 11 rows

// The colour most pixels of a row's hexadecimal column show.
Rgb HexBackground(const ScreenPicture& picture, const BinaryGrid& grid, int row)
{
    std::map<Rgb, int> counts;
    const int top = grid.top + row * grid.pitch;
    for (int y = top; y < top + grid.pitch; ++y)
        for (int x = grid.left + 9 * grid.cell; x < grid.left + (9 + 47) * grid.cell; ++x)
            ++counts[picture.At(x, y)];
    Rgb most;
    int count = -1;
    for (const auto& [colour, n] : counts)
        if (n > count) {
            count = n;
            most = colour;
        }
    return most;
}

TEST(BinarySingleSideJourney, RowsOfASideWhoseOtherFileIsClosedAreBlackOnWhite)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    std::string first, second;
    for (int n = 0; n < 16 * kSingleSideRows; ++n) {
        first += static_cast<char>(0x30 + n);
        second += static_cast<char>(n < 16 ? 0x30 + n : 0xA0 + n);
    }
    const std::string a = desktop.Home() + "/first.bin", b = desktop.Home() + "/second.bin";
    TempDir::WriteFile(a, first);
    TempDir::WriteFile(b, second);
    ASSERT_TRUE(desktop.Start({"-p", a, b})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    const ScreenPicture compared(desktop);
    const BinaryGrid grid = FindBinaryGrid(compared);
    ASSERT_GT(grid.pitch, grid.cell) << "no rows";
    const Rgb differs = HexBackground(compared, grid, kSingleSideRows - 1);
    ASSERT_NE(differs, HexBackground(compared, grid, 0)) << "the rows do not show the difference";

    desktop.Click(kSingleSideSecondCloseToolX, kSingleSideSecondCloseToolY);
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(grid.left + 20 * grid.cell, grid.top + grid.pitch / 2);
    ASSERT_TRUE(desktop.WaitSettled());
    const ScreenPicture alone(desktop);
    // Row 0 is the selected one, on the active-line colour.
    for (int row = 1; row < kSingleSideRows; ++row)
        EXPECT_EQ(Rgb({255, 255, 255}), HexBackground(alone, grid, row)) << "row " << row;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/binary-single-side.png");
}

} // namespace
