// Ending the program while the Places & Sessions pane is slid out over the window:
// File > Exit, Alt+F4, the window's close box and a log-out each end it with its normal
// status and the settings saved as on any end.
#include "journeys/PlacesRemoteTab.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

struct EndCase
{
    const char* name;
    bool sessionTab; // the pane's Session tab is brought up before the end
    std::function<void(DesktopProgram&)> end;
};

void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.name;
}

class SlidOutPaneExit : public ::testing::TestWithParam<EndCase>
{
};

TEST_P(SlidOutPaneExit, EndsTheProgram)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ASSERT_TRUE(desktop.Start({}));
    std::vector<ScreenWord> tabs; // the pane's tab on the left bar
    ASSERT_TRUE(SlideOutPlacesPane(desktop, tabs));
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the pane did not slide out";
    if (GetParam().sessionTab) {
        desktop.Click(322, 175);
        // The Session page lists the saved sessions, or says there are none.
        std::string page;
        DesktopProgram::WaitFor(
            [&] {
                page = ScreenText(ReadScreenWords(desktop, 220, 185, 230, 40));
                return page.find("saved") != std::string::npos ||
                       page.find("Last") != std::string::npos;
            },
            std::chrono::seconds(20));
    }
    GetParam().end(desktop);
    EXPECT_EQ(desktop.WaitExit(std::chrono::seconds(10)), 0) << desktop.Output();
    const std::string settings = TempDir::ReadFile(desktop.DataHome() + "/zandolin/zdx.conf");
    // The session open at the end is kept for the next start.
    const size_t open = settings.find("Open\\ Files\\ List=");
    ASSERT_NE(open, std::string::npos) << settings;
    EXPECT_NE(settings[open + std::string("Open\\ Files\\ List=").size()], '\n') << settings;
    if (GetParam().sessionTab)
        EXPECT_NE(settings.find("Active\\ Workspace\\ Panel=1"), std::string::npos) << settings;
}

const EndCase kEnds[] = {
    {"CtrlQ", false, [](DesktopProgram& d) { d.Keys({"ctrl+q"}); }},
    {"CtrlQOnTheSessionTab", true, [](DesktopProgram& d) { d.Keys({"ctrl+q"}); }},
    {"AltF4", false, [](DesktopProgram& d) { d.Keys({"alt+F4"}); }},
    {"CloseBox", false, [](DesktopProgram& d) { d.Click(1190, 109); }},
    {"CloseBoxOnTheSessionTab", true, [](DesktopProgram& d) { d.Click(1190, 109); }},
    {"SigTerm", false, [](DesktopProgram& d) { d.Signal(SIGTERM); }},
    {"SigTermOnTheSessionTab", true, [](DesktopProgram& d) { d.Signal(SIGTERM); }},
};

INSTANTIATE_TEST_SUITE_P(SlidOutPaneExitJourney, SlidOutPaneExit, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
