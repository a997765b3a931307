// File > Save Result in a binary comparison's window, the path typed into the real save
// dialog: the report's header names each side's file on a line of its own, "[ 1 ] " and
// "[ 2 ] " before the paths, as a text comparison's report does; before, the header
// read the text panes' paths, which a binary window has none of, and held nothing.
#include "journeys/MainWindowPlaces.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

constexpr int kBinarySaveResultX = 276, kBinarySaveResultY = 384; // in the open File menu

TEST(BinaryReportJourney, TheHeaderNamesBothSidesFiles)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string a = desktop.Home() + "/first.bin", b = desktop.Home() + "/second.bin";
    TempDir::WriteFile(a, std::string(100, 'a'));
    TempDir::WriteFile(b, std::string(100, 'b'));
    ASSERT_TRUE(desktop.Start({"-p", a, b})) << desktop.Output();
    ASSERT_TRUE(WaitStatusSummary(desktop, "Byte(s)diff")) << StatusSummary(desktop);

    ASSERT_TRUE(desktop.OpenMenuBar("alt+f"));
    desktop.Click(kBinarySaveResultX, kBinarySaveResultY);
    ASSERT_TRUE(desktop.WaitForDialog("Save As")) << "no save dialog";
    const std::string report = desktop.Home() + "/result.txt";
    desktop.Keys({"ctrl+a"});
    desktop.Type(report);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialogGone("Save As"));
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            struct stat info = {};
            return ::stat(report.c_str(), &info) == 0 && info.st_size > 0;
        },
        std::chrono::seconds(10)))
        << "no report";
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string text = TempDir::ReadFile(report);
    EXPECT_NE(text.find("\r\n[ 1 ] " + a + " "), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n[ 2 ] " + b + " "), std::string::npos) << text;
    EXPECT_LT(text.find("[ 1 ] "), text.find(std::string(120, '-'))) << "not in the header";
}

} // namespace
