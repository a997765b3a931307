// A fast binary comparison whose second file is closed with its pane's Close tool: the
// first pane's rows show black on white at once, as rows of a side compared with
// nothing do, without the current difference's colours, and the status bar no longer
// tells the comparison's counts; a row a person then clicks reads light on the active
// line's dark ground. Read off a picture of the screen: the grid comes from the offset
// column, after which the row holds a blank cell and 48 cells of hexadecimal text.
#include "journeys/BinaryGrid.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

constexpr int kSingleSideSecondCloseToolX = 1138, kSingleSideSecondCloseToolY = 237;
constexpr int kSingleSideRows = 12; // the grid is measured on 11 rows

// The colours of a row's hexadecimal column with their pixel counts.
std::map<Rgb, int> HexColours(const ScreenPicture& picture, const BinaryGrid& grid, int row)
{
    std::map<Rgb, int> counts;
    const int top = grid.top + row * grid.pitch;
    for (int y = top; y < top + grid.pitch; ++y)
        for (int x = grid.left + 9 * grid.cell; x < grid.left + (9 + 47) * grid.cell; ++x)
            ++counts[picture.At(x, y)];
    return counts;
}

// The colour most pixels of a row's hexadecimal column show.
Rgb HexBackground(const ScreenPicture& picture, const BinaryGrid& grid, int row)
{
    Rgb most;
    int count = -1;
    for (const auto& [colour, n] : HexColours(picture, grid, row))
        if (n > count) {
            count = n;
            most = colour;
        }
    return most;
}

// The largest difference of lightness between the row's ground and its ink.
int HexInkContrast(const ScreenPicture& picture, const BinaryGrid& grid, int row)
{
    const Rgb back = HexBackground(picture, grid, row);
    int contrast = 0;
    for (const auto& [colour, n] : HexColours(picture, grid, row))
        contrast = std::max(contrast, std::abs(colour.Luminance() - back.Luminance()));
    return contrast;
}

bool RowsAreWhite(const ScreenPicture& picture, const BinaryGrid& grid, int from)
{
    for (int row = from; row < kSingleSideRows; ++row)
        if (HexBackground(picture, grid, row) != Rgb({255, 255, 255}))
            return false;
    return true;
}

bool ShowsColour(const ScreenPicture& picture, const BinaryGrid& grid, const Rgb& colour)
{
    for (int row = 0; row < kSingleSideRows; ++row)
        if (HexColours(picture, grid, row).count(colour))
            return true;
    return false;
}

TEST(BinarySingleSideJourney, ASideWhoseOtherFileIsClosedIsComparedWithNothingAtOnce)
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
    ASSERT_TRUE(WaitStatusSummary(desktop, "Byte(s)diff")) << StatusSummary(desktop);
    const ScreenPicture compared(desktop);
    const BinaryGrid grid = FindBinaryGrid(compared);
    ASSERT_GT(grid.pitch, grid.cell) << "no rows";
    const Rgb differs = HexBackground(compared, grid, kSingleSideRows - 1);
    ASSERT_NE(differs, HexBackground(compared, grid, 0)) << "the rows do not show the difference";
    // Go To Next Difference: the rows from row 1 on are the current difference.
    desktop.Keys({"shift+ctrl+n"});
    Rgb current = differs;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return (current = HexBackground(ScreenPicture(desktop), grid, 1)) != differs; },
        std::chrono::seconds(10)))
        << "no current difference";

    desktop.Click(kSingleSideSecondCloseToolX, kSingleSideSecondCloseToolY);
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            const ScreenPicture alone(desktop);
            return RowsAreWhite(alone, grid, 0) && !ShowsColour(alone, grid, current);
        },
        std::chrono::seconds(10)))
        << "the rows keep the comparison's colours";
    EXPECT_TRUE(WaitStatusSummary(desktop, "Nothingtocompare", std::chrono::seconds(10)))
        << StatusSummary(desktop);

    desktop.Click(grid.left + 20 * grid.cell, grid.top + grid.pitch / 2);
    ASSERT_TRUE(desktop.WaitSettled());
    const ScreenPicture clicked(desktop);
    // Row 0 is the selected one, on the active-line colour.
    EXPECT_NE(HexBackground(clicked, grid, 0), Rgb({255, 255, 255})) << "row 0 is not selected";
    EXPECT_GT(HexInkContrast(clicked, grid, 0), 100) << "the selected row cannot be read";
    EXPECT_TRUE(RowsAreWhite(clicked, grid, 1));
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/binary-single-side.png");
}

} // namespace
