// The summary a binary comparison writes to the output window, as its own Copy To
// Clipboard gives it: an empty file against another is a loaded side of no bytes, so
// its total reads 0; before, it was left out (" : 1024 Byte(s) total").
#include "journeys/CopiedOutputWindow.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BinarySummaryJourney, AnEmptyFileTotalsNoBytes)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string empty = desktop.Home() + "/empty.bin", full = desktop.Home() + "/full.bin";
    TempDir::WriteFile(empty, "");
    TempDir::WriteFile(full, std::string(1024, 'x'));
    ASSERT_TRUE(desktop.Start({"-p", empty, full})) << desktop.Output();
    ASSERT_TRUE(WaitStatusSummary(desktop, "0:1024Byte(s)diff")) << StatusSummary(desktop);
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string summary = CopiedOutputWindow(desktop);
    EXPECT_NE(summary.find("0 : 1024 Byte(s) diff"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\n0 : 1024 Byte(s) total"), std::string::npos) << summary;
}

} // namespace
