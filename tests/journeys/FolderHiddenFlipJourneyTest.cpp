// A file of a folder comparison marked and hidden from its row's menu, then the panes
// flipped from the Layout menu: the hidden file stays hidden, the status bar still counts
// one hidden item, and Show Hidden brings its row back on the other side.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int kFlipRowX = 300, kFlipFirstFileRowY = 315, kFlipRowPitch = 19;
constexpr int kFlipLayoutMenuX = 598, kFlipMenuBarY = 132, kFlipFramesItemY = 208;
constexpr int kFlipHiddenStatusX = 280, kFlipStatusY = 798, kFlipHiddenStatusWidth = 180;
constexpr int kFlipRowsLeft = 226, kFlipRowsTop = 286, kFlipRowsWidth = 460, kFlipRowsHeight = 80;
// Enabled entries of a file row's menu of a 2-way comparison, counted from its top (the
// keys pass over disabled ones): Open in Pellmark, two merges, Accept All, then Mark,
// Reset Marked and Hide Marked while a row is marked, and Show Hidden right after Mark
// once the marked row is hidden.
constexpr int kFlipMarkEntry = 5, kFlipHideMarkedEntry = 7, kFlipShowHiddenEntry = 6;

class FolderHiddenFlipJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        const std::string left = desktop.Home() + "/release", right = desktop.Home() + "/nightly";
        std::filesystem::create_directories(left);
        std::filesystem::create_directories(right);
        for (const char* name : {"alpha.txt", "beta.txt", "gamma.txt"}) {
            TempDir::WriteFile(left + "/" + name, std::string(name) + "\n");
            TempDir::WriteFile(right + "/" + name, std::string(name) + "\n");
        }
        TempDir::WriteFile(right + "/beta.txt", "beta, rebuilt\n");
        ASSERT_TRUE(desktop.Start({left, right}));
        ASSERT_TRUE(desktop.WaitSettled());
    }

    // The menu of the row, the entry that many steps down, and Return.
    void RowMenu(int row, int entry)
    {
        const int y = kFlipFirstFileRowY + row * kFlipRowPitch;
        desktop.Click(kFlipRowX, y);
        ASSERT_TRUE(desktop.WaitSettled());
        desktop.Tool(
            {"xdotool", "mousemove", std::to_string(kFlipRowX), std::to_string(y), "click", "3"});
        ASSERT_TRUE(desktop.WaitSettled());
        desktop.Keys(std::vector<std::string>(static_cast<size_t>(entry), "Down"));
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitSettled());
    }

    std::string HiddenStatus()
    {
        return ScreenLine(desktop, kFlipHiddenStatusX, kFlipStatusY, kFlipHiddenStatusWidth, 20);
    }
    std::string Rows()
    {
        return ScreenText(desktop, kFlipRowsLeft, kFlipRowsTop, kFlipRowsWidth, kFlipRowsHeight);
    }

    DesktopProgram desktop;
};

TEST_F(FolderHiddenFlipJourney, AHiddenFileStaysHiddenAndCountedOnceAfterAFlip)
{
    ASSERT_NO_FATAL_FAILURE(RowMenu(1, kFlipMarkEntry)); // beta.txt
    ASSERT_NO_FATAL_FAILURE(RowMenu(0, kFlipHideMarkedEntry));
    ASSERT_NE(HiddenStatus().find("Hidden: 1"), std::string::npos) << HiddenStatus();
    ASSERT_EQ(Rows().find("beta"), std::string::npos) << Rows();

    desktop.Click(kFlipLayoutMenuX, kFlipMenuBarY);
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(kFlipLayoutMenuX + 38, kFlipFramesItemY);
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_NE(HiddenStatus().find("Hidden: 1"), std::string::npos) << HiddenStatus();
    EXPECT_EQ(Rows().find("beta"), std::string::npos) << Rows();

    ASSERT_NO_FATAL_FAILURE(RowMenu(0, kFlipShowHiddenEntry));
    EXPECT_EQ(HiddenStatus().find("Hidden"), std::string::npos) << HiddenStatus();
    EXPECT_NE(Rows().find("beta"), std::string::npos) << Rows();
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/folder-hidden-flip.png");
}

} // namespace
