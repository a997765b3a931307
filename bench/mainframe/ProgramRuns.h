// What the program benchmarks share: the first start that writes the user's files
// into a settings sandbox, a process's peak resident memory, and the program opened on
// two files until it shows their first difference.
#pragma once

#include "mainframe/ProgramChild.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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

// The program on two files, told to say when the first difference is shown.
struct ComparedRun
{
    bool shown = false;
    double seconds = 0;
    double peakMiB = 0;
};

inline ComparedRun RunProgramToFirstDifference(const std::string& first, const std::string& second,
                                               int waitMs = 300000)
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
        std::string program = ZD_PROGRAM_PATH, a = first, b = second;
        char* argv[] = {program.data(), a.data(), b.data(), nullptr};
        ::execv(argv[0], argv);
        _exit(127);
    }
    ::close(ends[1]);
    pollfd wait = {ends[0], POLLIN, 0};
    char line[16] = {};
    run.shown = pid > 0 && ::poll(&wait, 1, waitMs) == 1 && ::read(ends[0], line, sizeof line) > 0;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMiB = PeakMemoryMiB(pid);
    ::close(ends[0]);
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    return run;
}
