// What the program benchmarks share: the first start that writes the user's files
// into a settings sandbox, a process's peak resident memory, and the program opened on
// two files until it shows their first difference.
#pragma once

#include "mainframe/ProgramChild.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// VmHWM of a process in MiB; 0 when unknown.
inline double PeakMemoryMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

// Starts the program once and ends it; false when it did not become ready.
inline bool StartOnceForUserFiles()
{
    ProgramChild first({});
    if (!first.WaitReady())
        return false;
    first.Terminate();
    first.Wait();
    return true;
}

// The processor seconds the main thread of a process (its window's thread) has used;
// -1 when unknown.
inline double MainThreadSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int i = 3; fields >> field && i <= 15; ++i) {
        if (i == 14)
            user = std::stoull(field);
        if (i == 15)
            system = std::stoull(field);
    }
    return double(user + system) / double(::sysconf(_SC_CLK_TCK));
}

// The program on two files, told to say when the first difference is shown.
struct ComparedRun
{
    bool shown = false;
    double seconds = 0;
    double peakMiB = 0;
    // The longest stretch in which the window's thread ran without rest, in steps of
    // 50 ms: how long the window stayed frozen while it opened the files. A step counts
    // as busy from 60 % of it on: the processor time comes in 10 ms ticks, and a
    // thread that never rests is seen a tick short now and then.
    double longestBusy = 0;
};

// options go before the two paths.
inline ComparedRun RunProgramToFirstDifference(const std::string& first, const std::string& second,
                                               int waitMs = 300000,
                                               const std::vector<std::string>& options = {})
{
    ComparedRun run;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const std::string fd = std::to_string(::dup(ends[1]));
        ::setenv("ZANDOLIN_COMPARED_FD", fd.c_str(), 1);
        std::vector<std::string> words = {ZD_PROGRAM_PATH};
        words.insert(words.end(), options.begin(), options.end());
        words.push_back(first);
        words.push_back(second);
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        _exit(127);
    }
    ::close(ends[1]);
    pollfd wait = {ends[0], POLLIN, 0};
    char line[16] = {};
    constexpr int kStepMs = 50;
    double busySince = -1, lastCpu = MainThreadSeconds(pid), lastWall = 0;
    for (int waited = 0; pid > 0 && !run.shown && waited < waitMs; waited += kStepMs) {
        const int ready = ::poll(&wait, 1, kStepMs);
        run.shown = ready == 1 && ::read(ends[0], line, sizeof line) > 0;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = MainThreadSeconds(pid);
        if (ready < 0 || cpu < 0)
            break;
        if (cpu - lastCpu >= 0.6 * (wall - lastWall)) {
            busySince = busySince < 0 ? lastWall : busySince;
            run.longestBusy = std::max(run.longestBusy, wall - busySince);
        } else {
            busySince = -1;
        }
        lastCpu = cpu;
        lastWall = wall;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMiB = PeakMemoryMiB(pid);
    ::close(ends[0]);
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    return run;
}
