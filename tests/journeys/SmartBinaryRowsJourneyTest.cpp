// A smart binary comparison of a file and its copy with five bytes inserted, as a
// person sees it: each pane's rows hold its own file's bytes at their offsets, so both
// offset columns show the same offsets row for row, around the inserted bytes too, and
// no filler row stands opposite them; the inserted bytes are marked in the second pane
// only. Before, the rows were aligned: the first pane showed an empty row beside the
// inserted bytes' row, and its offsets ran apart from the second pane's.
#include "journeys/BinaryGrid.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The second pane's offset column stands this far right of the first's.
constexpr int kSmartSecondPaneShift = 481;
constexpr int kSmartRowsShown = 26;
// The bytes go in after the first 200: on row 12, bytes 8 to 12.
constexpr size_t kSmartInsertAt = 200;
constexpr int kSmartInsertRow = 12;

// Whether the row's offset reads alike in both panes: the same pixels.
bool OffsetsAlike(const ScreenPicture& picture, const BinaryGrid& grid, int row)
{
    const int top = grid.top + row * grid.pitch;
    for (int y = top; y < top + grid.pitch; ++y)
        for (int x = grid.left; x < grid.left + 8 * grid.cell; ++x)
            if (picture.At(x, y) != picture.At(x + kSmartSecondPaneShift, y))
                return false;
    return true;
}

// The background of a byte's hexadecimal cell in the first (0) or second (1) pane.
Rgb ByteBack(const ScreenPicture& picture, const BinaryGrid& grid, int pane, int row, int byte)
{
    return picture.At(grid.left + pane * kSmartSecondPaneShift + (9 + 3 * byte) * grid.cell + 1,
                      grid.top + row * grid.pitch + 1);
}

TEST(SmartBinaryRowsJourney, EachPaneShowsItsOwnBytesAtTheirOffsetsWithoutFillerRows)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    std::string original(1024, '\0');
    for (size_t i = 0; i < original.size(); ++i)
        original[i] = static_cast<char>((i * 7 + 3) % 251);
    std::string inserted = original;
    inserted.insert(kSmartInsertAt, "\xFB\xFC\xFD\xFE\xFF"); // bytes the pattern never holds
    const std::string a = desktop.Home() + "/a.bin", b = desktop.Home() + "/b.bin";
    TempDir::WriteFile(a, original);
    TempDir::WriteFile(b, inserted);
    ASSERT_TRUE(desktop.Start({"-x", a, b})) << desktop.Output();
    ASSERT_TRUE(WaitStatusSummary(desktop, "0:5Byte(s)diff")) << StatusSummary(desktop);
    const ScreenPicture shown(desktop);
    const BinaryGrid grid = FindBinaryGrid(shown);
    ASSERT_GT(grid.pitch, grid.cell) << "no rows";
    for (int row = 0; row < kSmartRowsShown; ++row)
        EXPECT_TRUE(OffsetsAlike(shown, grid, row))
            << "the panes' row " << row << " stand at other offsets";
    const Rgb plain = ByteBack(shown, grid, 1, kSmartInsertRow, 0);
    for (int byte = 8; byte < 13; ++byte) {
        EXPECT_NE(ByteBack(shown, grid, 1, kSmartInsertRow, byte), plain)
            << "inserted byte " << byte << " is not marked";
        EXPECT_EQ(ByteBack(shown, grid, 0, kSmartInsertRow, byte), plain)
            << "the first pane's byte " << byte << " is marked";
    }
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/smart-binary-rows.png");
}

// Next Difference from a block only the second side has to one only the first side has:
// the second pane no longer marks the block left behind as the current difference.
TEST(SmartBinaryRowsJourney, TheCurrentDifferenceIsMarkedOnlyWhereItIs)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    std::string original(4096, '\0');
    for (size_t i = 0; i < original.size(); ++i)
        original[i] = static_cast<char>((i * 7 + 3) % 251);
    std::string changed = original;
    changed.erase(3000, 6);
    changed.insert(kSmartInsertAt, "\xFB\xFC\xFD\xFE\xFF");
    const std::string a = desktop.Home() + "/a.bin", b = desktop.Home() + "/b.bin";
    TempDir::WriteFile(a, original);
    TempDir::WriteFile(b, changed);
    ASSERT_TRUE(desktop.Start({"-x", a, b})) << desktop.Output();
    ASSERT_TRUE(WaitStatusSummary(desktop, "6:5Byte(s)diff")) << StatusSummary(desktop);
    const BinaryGrid grid = FindBinaryGrid(ScreenPicture(desktop));
    ASSERT_GT(grid.pitch, grid.cell) << "no rows";
    const Rgb marked = ByteBack(ScreenPicture(desktop), grid, 1, kSmartInsertRow, 8);
    desktop.Keys({"shift+ctrl+n"}); // the inserted bytes
    Rgb current = marked;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            current = ByteBack(ScreenPicture(desktop), grid, 1, kSmartInsertRow, 8);
            return current != marked;
        },
        std::chrono::seconds(10)))
        << "the inserted bytes are not the current difference";
    desktop.Keys({"shift+ctrl+n"}); // the bytes the second file lacks
    ASSERT_TRUE(WaitStatusSummary(desktop, "Offset:BB8/NA", std::chrono::seconds(10)))
        << StatusSummary(desktop);
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return ByteBack(ScreenPicture(desktop), grid, 1, kSmartInsertRow, 8) != current; },
        std::chrono::seconds(5)))
        << "the second pane still marks the block left behind";
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/smart-binary-current.png");
}

// A click on a row of the first pane above bytes only the second file has, then Next
// Difference: the step goes to those bytes. Before, a block with no bytes on the
// clicked side was passed over and "No next difference" was said.
TEST(SmartBinaryRowsJourney, NextFromAClickedRowReachesBytesOnlyTheOtherFileHas)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    std::string original(4096, '\0');
    for (size_t i = 0; i < original.size(); ++i)
        original[i] = static_cast<char>((i * 7 + 3) % 251);
    std::string inserted = original;
    inserted.insert(320, "\xFB\xFC\xFD\xFE\xFF"); // row 20, offset 140
    const std::string a = desktop.Home() + "/a.bin", b = desktop.Home() + "/b.bin";
    TempDir::WriteFile(a, original);
    TempDir::WriteFile(b, inserted);
    ASSERT_TRUE(desktop.Start({"-x", a, b})) << desktop.Output();
    ASSERT_TRUE(WaitStatusSummary(desktop, "0:5Byte(s)diff")) << StatusSummary(desktop);
    const BinaryGrid grid = FindBinaryGrid(ScreenPicture(desktop));
    ASSERT_GT(grid.pitch, grid.cell) << "no rows";
    desktop.Click(grid.left + 21 * grid.cell, grid.top + 2 * grid.pitch + grid.pitch / 2);
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"shift+ctrl+n"});
    EXPECT_TRUE(WaitStatusSummary(desktop, "Offset:NA/140", std::chrono::seconds(10)))
        << StatusSummary(desktop);
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box came up";
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/smart-binary-clicked-next.png");
}

} // namespace
