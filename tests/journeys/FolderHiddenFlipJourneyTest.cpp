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

constexpr int kRowX = 300, kFirstFileRowY = 315, kRowPitch = 19;
constexpr int kLayoutMenuX = 598, kMenuBarY = 132, kFlipFramesY = 208;
constexpr int kHiddenStatusX = 280, kStatusY = 798, kHiddenStatusWidth = 180;
constexpr int kRowsLeft = 226, kRowsTop = 286, kRowsWidth = 460, kRowsHeight = 80;
// Enabled entries of a file row's menu of a 2-way comparison, counted from its top (the
// keys pass over disabled ones): Open in Pellmark, two merges, Accept All, then Mark,
// Reset Marked and Hide Marked while a row is marked, and Show Hidden right after Mark
// once the marked row is hidden.
constexpr int kMarkEntry = 5, kHideMarkedEntry = 7, kShowHiddenEntry = 6;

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
        const int y = kFirstFileRowY + row * kRowPitch;
        desktop.Click(kRowX, y);
        ASSERT_TRUE(desktop.WaitSettled());
        desktop.Tool(
            {"xdotool", "mousemove", std::to_string(kRowX), std::to_string(y), "click", "3"});
        ASSERT_TRUE(desktop.WaitSettled());
        desktop.Keys(std::vector<std::string>(static_cast<size_t>(entry), "Down"));
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitSettled());
    }

    std::string HiddenStatus()
    {
        return ScreenLine(desktop, kHiddenStatusX, kStatusY, kHiddenStatusWidth, 20);
    }
    std::string Rows() { return ScreenText(desktop, kRowsLeft, kRowsTop, kRowsWidth, kRowsHeight); }

    DesktopProgram desktop;
};

TEST_F(FolderHiddenFlipJourney, AHiddenFileStaysHiddenAndCountedOnceAfterAFlip)
{
    ASSERT_NO_FATAL_FAILURE(RowMenu(1, kMarkEntry)); // beta.txt
    ASSERT_NO_FATAL_FAILURE(RowMenu(0, kHideMarkedEntry));
    ASSERT_NE(HiddenStatus().find("Hidden: 1"), std::string::npos) << HiddenStatus();
    ASSERT_EQ(Rows().find("beta"), std::string::npos) << Rows();

    desktop.Click(kLayoutMenuX, kMenuBarY);
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(kLayoutMenuX + 38, kFlipFramesY);
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_NE(HiddenStatus().find("Hidden: 1"), std::string::npos) << HiddenStatus();
    EXPECT_EQ(Rows().find("beta"), std::string::npos) << Rows();

    ASSERT_NO_FATAL_FAILURE(RowMenu(0, kShowHiddenEntry));
    EXPECT_EQ(HiddenStatus().find("Hidden"), std::string::npos) << HiddenStatus();
    EXPECT_NE(Rows().find("beta"), std::string::npos) << Rows();
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/folder-hidden-flip.png");
}

} // namespace
