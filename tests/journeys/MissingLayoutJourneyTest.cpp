// A run killed before it could save its window layout (kill -9, as a crash ends it):
// the next start has no layout to restore and shows the default one, the window the
// very first start showed, without the Merge and Display toolbars docked at its bottom.
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <string>

namespace {

class MissingLayout : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // The colours of the band of the main window just above its status bar, where a
    // toolbar docked at the bottom shows its row.
    std::map<std::string, int> BottomBand()
    {
        constexpr int kStatusBar = 24;
        constexpr int kBand = 40;
        const DesktopProgram::Geometry window = desktop.ActiveGeometry();
        return desktop.Colours(window.x, window.y + window.height - kStatusBar - kBand,
                               window.width, kBand);
    }

    DesktopProgram desktop;
};

TEST_F(MissingLayout, ARunKilledBeforeSavingItStartsWithTheDefaultOne)
{
    ASSERT_TRUE(desktop.Start({}));
    // The window's bars are laid out after it shows; nothing tells when they are done.
    ASSERT_TRUE(desktop.WaitSettled());
    const std::map<std::string, int> first = BottomBand();
    desktop.Signal(SIGKILL);
    desktop.WaitExit();
    ASSERT_EQ(TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf_vol").find("FramesPerspective"),
              std::string::npos)
        << "the killed run saved a layout";

    ASSERT_TRUE(desktop.Start({}));
    DesktopProgram::WaitFor([&] { return BottomBand() == first; }, std::chrono::seconds(10));
    EXPECT_EQ(BottomBand(), first) << "the window's bottom is not as at the first start";
}

} // namespace
