// File > Save Result when the report cannot be written, as a person meets it: a folder
// the user may not write into gives "Cannot open temp file" titled "ZandolinX", a
// disk that fills up while the report is written "Cannot close temp file" titled
// "Message"; no report is left half written.
#include "journeys/MainWindowPlaces.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

#include <string>

namespace {

constexpr int kFailureSaveResultX = 276, kFailureSaveResultY = 384; // in the open File menu

struct ReportFailureCase
{
    const char* name;
    bool fullDisk; // else the report's folder is read-only
    const char* title;
    const char* said;
};

void PrintTo(const ReportFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportFailure : public ::testing::TestWithParam<ReportFailureCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }
    DesktopProgram desktop;
};

TEST_P(ReportFailure, TheBoxSaysWhichStepFailed)
{
    std::string lines;
    for (int n = 0; n < 2000; ++n)
        lines += "line " + std::to_string(n) + " of the file\n";
    const std::string a = desktop.Home() + "/a.txt", b = desktop.Home() + "/b.txt";
    TempDir::WriteFile(a, lines);
    TempDir::WriteFile(b, lines + "one more\n");
    const std::string folder = desktop.Home() + "/reports";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string report = folder + "/report.txt";
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    if (GetParam().fullDisk) {
        ASSERT_TRUE(desktop.Start({a, b})) << desktop.Output();
    } else {
        ASSERT_TRUE(desktop.StartUnprivileged({a, b})) << desktop.Output();
        ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    }
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(WaitStatusSummary(desktop, "diff")) << StatusSummary(desktop);
    if (GetParam().fullDisk)
        ASSERT_TRUE(desktop.LimitFileSize(4096));

    ASSERT_TRUE(desktop.OpenMenuBar("alt+f"));
    desktop.Click(kFailureSaveResultX, kFailureSaveResultY);
    ASSERT_TRUE(desktop.WaitForDialog("Save As")) << "no save dialog";
    desktop.Keys({"ctrl+a"});
    desktop.Type(report);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialogGone("Save As"));
    // The main window has the same title as the box: the box is the second window.
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the failure is not said";
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(desktop.ActiveTitle(), GetParam().title);
    EXPECT_NE(FrontBoxText(desktop).find(GetParam().said), std::string::npos)
        << FrontBoxText(desktop);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    struct stat info = {};
    EXPECT_NE(::stat(report.c_str(), &info), 0) << "a report is left";
    EXPECT_EQ(TempDir::Names(folder).size(), 0u) << "something is left in the folder";
}

const ReportFailureCase kReportFailureCases[] = {
    {"AReadOnlyFolder", false, "ZandolinX", "Cannot open temp file"},
    {"AFullDisk", true, "Message", "Cannot close temp file"},
};

INSTANTIATE_TEST_SUITE_P(ReportFailureJourney, ReportFailure,
                         ::testing::ValuesIn(kReportFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
