// A fatal error (a segmentation fault on the program's user-interface thread) offers the
// crash report: the user sees what it holds, and once accepted it is packed into a file
// in the program's own folder, which the program names; nothing else is asked and the
// program then ends.
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::vector<std::string> ReportsIn(const std::string& folder)
{
    std::vector<std::string> found;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.rfind("crash-report-", 0) == 0 && name.size() > 4 &&
                name.compare(name.size() - 4, 4, ".zip") == 0)
                found.push_back(folder + "/" + name);
        }
        ::closedir(dir);
    }
    return found;
}

TEST(CrashReport, AFatalSignalOffersTheReportAndKeepsItInTheProgramsFolder)
{
#if defined(__SANITIZE_THREAD__)
    // The thread checker takes a fatal signal for its own report and ends the program.
    GTEST_SKIP() << "the thread checker handles the fatal signal itself";
#endif
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
    ASSERT_TRUE(desktop.Start({}, accessibility.Environment()));
    // Sent to the main thread, where the window code runs.
    ASSERT_EQ(::syscall(SYS_tgkill, desktop.Pid(), desktop.Pid(), SIGSEGV), 0);
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << desktop.Output();
    ASSERT_TRUE(desktop.WaitForDialog("Debug report")) << desktop.ActiveTitle();
    ASSERT_TRUE(accessibility.WaitForText(desktop, "version.txt"))
        << accessibility.ActiveWindowText(desktop);
    EXPECT_TRUE(ReportsIn(desktop.OwnFolder()).empty()) << "written before it was accepted";
    desktop.Keys({"Return"});
    ASSERT_TRUE(accessibility.WaitForText(desktop, "Report generated in"))
        << accessibility.ActiveWindowText(desktop);
    const std::vector<std::string> reports = ReportsIn(desktop.OwnFolder());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(accessibility.ActiveWindowText(desktop).find(reports[0]), std::string::npos)
        << accessibility.ActiveWindowText(desktop);
    EXPECT_EQ(ProgramOutput({"unzip", "-p", reports[0], "version.txt"}), "16.0.0.2");
    EXPECT_NE(ProgramOutput({"unzip", "-l", reports[0]}).find(".xml"), std::string::npos);
    desktop.Keys({"Return"});
    EXPECT_EQ(desktop.WaitExit(), -1) << "the program goes on after a fatal error";
    EXPECT_FALSE(desktop.Running());
}

// A fault on another thread than the windows' ends the program at once: no preview can
// be shown from there, and the program must not hang in one.
TEST(CrashReport, AFatalSignalOnAWorkerThreadEndsTheProgramWithoutAReport)
{
#if defined(__SANITIZE_THREAD__)
    // A program ended at once leaves its finished threads unjoined, which the thread
    // checker reports as its own fault.
    GTEST_SKIP() << "the thread checker reports the threads a program ended at once leaves";
#endif
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ASSERT_TRUE(desktop.Start({}));
    pid_t worker = 0;
    if (DIR* tasks = ::opendir(("/proc/" + std::to_string(desktop.Pid()) + "/task").c_str())) {
        while (const dirent* entry = ::readdir(tasks)) {
            const pid_t id = static_cast<pid_t>(std::atoi(entry->d_name));
            if (id > 0 && id != desktop.Pid())
                worker = id;
        }
        ::closedir(tasks);
    }
    ASSERT_GT(worker, 0) << "the program runs no other thread";
    ASSERT_EQ(::syscall(SYS_tgkill, desktop.Pid(), worker, SIGSEGV), 0);
    EXPECT_TRUE(
        DesktopProgram::WaitFor([&] { return !desktop.Running(); }, std::chrono::seconds(30)))
        << "the program hangs after the fault";
    EXPECT_EQ(desktop.WaitExit(), -1) << "ended as if nothing had happened";
    EXPECT_TRUE(ReportsIn(desktop.OwnFolder()).empty());
}

} // namespace
