// The Go tool of every kind of session says what it does: the pointer resting on it
// shows the tip "Start", in a text, a binary and a folder session alike.
#include "journeys/ScreenText.h"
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
    const int x = GetParam().x, y = GetParam().y;
    desktop.Tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
    std::string tip;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            tip = ScreenLine(desktop, x - 28, y + 22, 58, 34);
            return tip.find("Start") != std::string::npos;
        },
        std::chrono::seconds(10)))
        << tip;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/go-tip-" + session + ".png");
}

INSTANTIATE_TEST_SUITE_P(Sessions, GoToolTip,
                         ::testing::Values(GoTool{"text", 714, 232}, GoTool{"binary", 1166, 231},
                                           GoTool{"folder", 700, 231}),
                         [](const auto& info) { return std::string(info.param.session); });

} // namespace
