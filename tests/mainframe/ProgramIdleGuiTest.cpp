// The whole program left alone with a comparison on screen uses no processor time: a
// window paints when something changed, never again and again by itself.
#include "Config/SettingsSandbox.h"
#include "ProgramChild.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

#include "support/PrivateDesktop.h" // last: the X headers define common words as macros

namespace {

// Nanoseconds the process's threads have run so far (the scheduler's own count, finer
// than the clock ticks of /proc/PID/stat).
std::int64_t RunTime(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = ::opendir(tasks.c_str());
    if (!dir)
        return -1;
    std::int64_t total = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        std::int64_t ran = 0;
        if (stat >> ran)
            total += ran;
    }
    ::closedir(dir);
    return total;
}

std::string Lines(const char* word, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "line " + std::to_string(i) + " " + (i % 40 == 7 ? word : "same") + "\n";
    return text;
}

// A busy loop spends the whole 3 s, a window painting again and again a good part of
// it; an idle program wakes about twice a second for its timers, about a millisecond
// each, more on a loaded machine and several times more in a sanitized build.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::int64_t kIdleBound = 50'000'000;
#else
constexpr std::int64_t kIdleBound = 20'000'000;
#endif

// Waits until the process has run less than an idle program's timers would for half a
// second, or until limit.
void WaitQuiet(pid_t pid, std::chrono::milliseconds limit)
{
    constexpr auto kWindow = std::chrono::milliseconds(500);
    constexpr std::int64_t kQuietBound = 5'000'000;
    const auto end = std::chrono::steady_clock::now() + limit;
    std::int64_t since = RunTime(pid);
    auto windowStart = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::int64_t now = RunTime(pid);
        if (now - since > kQuietBound) {
            since = now;
            windowStart = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - windowStart >= kWindow) {
            return;
        }
    }
}

// Starts the program with args, lets it show its result and measures it left alone.
void ExpectIdle(const std::vector<std::string>& args)
{
    SCOPED_TRACE(args[0]);
    ProgramChild program(args);
    ASSERT_TRUE(program.WaitReady());
    // The comparison of these small files is shown well within 2 s: the look starts once
    // the program is quiet, at the latest then.
    WaitQuiet(program.Pid(), std::chrono::seconds(2));
    const std::int64_t before = RunTime(program.Pid());
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const std::int64_t after = RunTime(program.Pid());
    ASSERT_GE(before, 0);
    EXPECT_LT(after - before, kIdleBound) << "nanoseconds of processor time in 3 s";
    program.Terminate();
    EXPECT_EQ(program.Wait(), 0);
}

class ProgramIdle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TempDir::WriteFile(files.File("a.txt"), Lines("left", 400));
        TempDir::WriteFile(files.File("b.txt"), Lines("right", 400));
        TempDir::WriteFile(files.File("c.txt"), Lines("third", 400));
    }

    SettingsSandbox sandbox;
    TempDir files;
};

} // namespace

TEST_F(ProgramIdle, AShownComparisonLeavesTheProcessorAlone)
{
    const std::vector<std::string> cases[] = {
        {files.File("a.txt"), files.File("b.txt")},
        {"-3", files.File("a.txt"), files.File("b.txt"), files.File("c.txt")},
        {"-horz", files.File("a.txt"), files.File("b.txt")},
        {"-x", files.File("a.txt"), files.File("b.txt")},
    };
    for (const auto& args : cases)
        ExpectIdle(args);
}

// Under a window manager the window has the focus and its decorations.
TEST_F(ProgramIdle, AShownComparisonLeavesTheProcessorAloneUnderAWindowManager)
{
    PrivateDesktop desktop(1600, 1000);
    ASSERT_TRUE(desktop.Ready()) << "Xvfb and openbox are needed (scripts/install-deps.sh)";
    const ScopedEnv display("DISPLAY", desktop.Name().c_str());
    ExpectIdle({files.File("a.txt"), files.File("b.txt")});
}
