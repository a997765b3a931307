// A binary pane given another file, as a person gives it: typed into its box with Enter,
// which acts as Go and compares the new file at once, or dropped on the box, after which
// the pane shows nothing of the file it had, and the status bar no longer says how the
// former comparison ended, until Go compares the new file. Before, the former file's
// bytes and "The files are identical" stayed while the box and the tab named the new
// file. A typed path that names nothing leaves the side as it was: its rows, its box and
// the tab name the file it has.
#include "journeys/BinaryGrid.h"
#include "journeys/DragSource.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The second pane's path box and its rows, in the window as it opens.
constexpr int kLoadSecondBoxX = 888, kLoadSecondBoxY = 237;
constexpr int kLoadSecondRowsLeft = 705, kLoadSecondRowsTop = 285, kLoadSecondRowsWidth = 400,
              kLoadSecondRowsHeight = 400;
constexpr int kLoadTabX = 228, kLoadTabY = 195, kLoadTabWidth = 200, kLoadTabHeight = 22;

// The second pane's offset column shows: it holds rows.
bool SecondPaneShowsRows(DesktopProgram& desktop)
{
    for (const auto& [colour, count] : desktop.Colours(kLoadSecondRowsLeft, kLoadSecondRowsTop,
                                                       kLoadSecondRowsWidth, kLoadSecondRowsHeight))
        if (colour == "#58544E" && count > 200)
            return true;
    return false;
}

std::string SaltedBytes(int count, int salt)
{
    std::string bytes;
    for (int n = 0; n < count; ++n)
        bytes += static_cast<char>((n * 7 + salt) % 251);
    return bytes;
}

class BinaryPaneLoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        first = desktop.Home() + "/first.bin";
        copy = desktop.Home() + "/copy.bin";
        other = desktop.Home() + "/other.bin";
        TempDir::WriteFile(first, SaltedBytes(4096, 3));
        TempDir::WriteFile(copy, SaltedBytes(4096, 3));
        TempDir::WriteFile(other, SaltedBytes(4096, 5));
        ASSERT_TRUE(desktop.Start({"-p", first, copy})) << desktop.Output();
        ASSERT_TRUE(WaitStatusSummary(desktop, "Thefilesareidentical")) << StatusSummary(desktop);
        ASSERT_TRUE(SecondPaneShowsRows(desktop));
    }

    void TypeIntoSecondBox(const std::string& path)
    {
        desktop.Click(kLoadSecondBoxX, kLoadSecondBoxY);
        desktop.Keys({"ctrl+a"});
        desktop.Type(path);
        desktop.Keys({"Return"});
    }

    void ExpectTheNewFileWaitsForGo()
    {
        EXPECT_TRUE(DesktopProgram::WaitFor([&] { return !SecondPaneShowsRows(desktop); },
                                            std::chrono::seconds(10)))
            << "the second pane shows the former file's rows";
        EXPECT_EQ(StatusSummary(desktop).find("identical"), std::string::npos)
            << StatusSummary(desktop);
        EXPECT_NE(ScreenLine(desktop, kLoadTabX, kLoadTabY, kLoadTabWidth, kLoadTabHeight)
                      .find("other.bin"),
                  std::string::npos);
    }

    DesktopProgram desktop;
    std::string first, copy, other;
};

TEST_F(BinaryPaneLoad, AFileTypedWithEnterIsComparedAtOnce)
{
    TypeIntoSecondBox(other);
    EXPECT_TRUE(WaitStatusSummary(desktop, "Byte(s)diff")) << StatusSummary(desktop);
    EXPECT_NE(
        ScreenLine(desktop, kLoadTabX, kLoadTabY, kLoadTabWidth, kLoadTabHeight).find("other.bin"),
        std::string::npos);
    EXPECT_TRUE(SecondPaneShowsRows(desktop));
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/binary-pane-typed.png");
}

TEST_F(BinaryPaneLoad, AFileDroppedOnTheBoxShowsNothingOfTheFormerOneUntilGo)
{
    DragSource source(desktop, {other});
    ASSERT_TRUE(source.Ready());
    source.DropAt(kLoadSecondBoxX, kLoadSecondBoxY);
    ExpectTheNewFileWaitsForGo();
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/binary-pane-dropped.png");
}

TEST_F(BinaryPaneLoad, APathThatNamesNothingLeavesTheSideAsItWas)
{
    TypeIntoSecondBox(desktop.Home() + "/gone.bin");
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no word of the missing file";
    ASSERT_NE(FrontBoxText(desktop).find("gone.bin"), std::string::npos) << FrontBoxText(desktop);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_TRUE(SecondPaneShowsRows(desktop)) << "the side lost its file";
    EXPECT_NE(
        ScreenLine(desktop, kLoadSecondBoxX - 170, kLoadSecondBoxY - 12, 340, 24).find("copy.bin"),
        std::string::npos)
        << "the box does not name the side's file";
    EXPECT_NE(
        ScreenLine(desktop, kLoadTabX, kLoadTabY, kLoadTabWidth, kLoadTabHeight).find("copy.bin"),
        std::string::npos);
    EXPECT_TRUE(WaitStatusSummary(desktop, "Thefilesareidentical", std::chrono::seconds(5)))
        << StatusSummary(desktop);
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/binary-pane-missing.png");
}

} // namespace
