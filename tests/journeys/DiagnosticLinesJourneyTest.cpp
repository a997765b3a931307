// The lines the program writes on its standard output for whoever started it from a
// terminal: at start it says whether it found a high-resolution display, naming the
// source file and line that wrote it.
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DiagnosticLines, TheStartSaysWhetherTheDisplayIsHighResolution)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ASSERT_TRUE(desktop.Start({})) << desktop.Output();
    DesktopProgram::WaitFor(
        [&] { return desktop.Output().find("Checking for retina display") != std::string::npos; },
        std::chrono::seconds(20));
    const std::string said = desktop.Output();
    // The virtual display draws one pixel per point.
    const size_t line = said.find(" - Checking for retina display: N/A\n");
    ASSERT_NE(line, std::string::npos) << said;
    const size_t start =
        said.rfind('\n', line) == std::string::npos ? 0 : said.rfind('\n', line) + 1;
    EXPECT_NE(said.substr(start, line - start).find("ZandolinXApp.cpp:"), std::string::npos)
        << said;
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(), 0);
}

} // namespace
