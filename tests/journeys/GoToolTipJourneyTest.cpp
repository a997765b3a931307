// The Go tool of every kind of session says what it does: the pointer resting on it
// shows the tip "Start", in a text, a binary and a folder session alike. Stacked, each
// text pane's header carries a Go of its own.
#include "journeys/ScreenText.h"
#include "journeys/ToolTipReading.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

struct GoTool
{
    const char* session;
    int x, y; // on the 1400 by 900 screen
};

class GoToolTip : public ::testing::TestWithParam<GoTool>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }
    DesktopProgram desktop;
};

// The tip under the pointer resting on Go.
std::string GoTipAt(DesktopProgram& desktop, int x, int y)
{
    return ToolTipAt(desktop, x, y, "Start", 100);
}

TEST_P(GoToolTip, ThePointerOnGoShowsStart)
{
    const std::string session = GetParam().session;
    std::vector<std::string> args;
    if (session == "folder") {
        for (const char* side : {"left", "right"}) {
            const std::string folder = desktop.Home() + "/" + side;
            ASSERT_EQ(0, ::mkdir(folder.c_str(), 0700));
            TempDir::WriteFile(folder + "/a.txt", side);
            args.push_back(folder);
        }
    } else {
        if (session == "binary")
            args.push_back("-p");
        for (const char* name : {"a.txt", "b.txt"}) {
            TempDir::WriteFile(desktop.Home() + "/" + name, std::string(name) + "\n");
            args.push_back(desktop.Home() + "/" + name);
        }
    }
    ASSERT_TRUE(desktop.Start(args)) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string tip = GoTipAt(desktop, GetParam().x, GetParam().y);
    EXPECT_NE(tip.find("Start"), std::string::npos) << tip;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/go-tip-" + session + ".png");
}

INSTANTIATE_TEST_SUITE_P(Sessions, GoToolTip,
                         ::testing::Values(GoTool{"text", 711, 237}, GoTool{"binary", 697, 237},
                                           GoTool{"folder", 700, 231}),
                         [](const auto& info) { return std::string(info.param.session); });

// Stacked (Horizontal Layout), the first and second headers end with Go.
TEST(StackedGoTools, EachHeaderCarriesGo)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    std::vector<std::string> args;
    for (const char* name : {"a.txt", "b.txt"}) {
        TempDir::WriteFile(desktop.Home() + "/" + name, std::string(name) + "\n");
        args.push_back(desktop.Home() + "/" + name);
    }
    ASSERT_TRUE(desktop.Start(args)) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(1036, 170); // the toolbar's Horizontal Layout
    ASSERT_TRUE(desktop.WaitSettled());
    for (const int y : {237, 522}) {
        const std::string tip = GoTipAt(desktop, 1161, y);
        EXPECT_NE(tip.find("Start"), std::string::npos) << "the header at " << y << ": " << tip;
    }
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/go-tip-stacked.png");
}

} // namespace
