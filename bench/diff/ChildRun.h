// Whole-process figures of a child: wall time from its start, its processor time
// and its peak resident memory; a child that runs a function of this program and
// sends back what it found; GNU diff on two files.
#pragma once

#include "GnuDiffSpawn.h"
#include "support/ChildPeak.h"

#include <chrono>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>

struct ChildRun
{
    bool ran = false;
    double seconds = 0;
    double cpuSeconds = 0;
    long maxRssKb = 0;
};

// Waits for the child started at start; ran is false when it did not end normally.
inline ChildRun FinishChild(pid_t pid, std::chrono::steady_clock::time_point start)
{
    ChildRun run;
    int status = 0;
    struct rusage usage = {};
    if (pid <= 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status))
        return run;
    run.ran = true;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.maxRssKb = usage.ru_maxrss;
    return run;
}

// Runs work() in a child process and hands its answer (plain bytes) to result; a
// result that did not come back is left value-initialised.
template <typename Result, typename Work> ChildRun ForkChild(Work&& work, Result& result)
{
    static_assert(std::is_trivially_copyable<Result>::value, "the answer crosses a pipe");
    int ends[2];
    if (::pipe(ends) != 0)
        return ChildRun();
    LowerOwnPeakBeforeChild();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        const Result child = work();
        const bool sent = ::write(ends[1], &child, sizeof child) == ssize_t(sizeof child);
        ::_exit(sent ? 0 : 1);
    }
    ::close(ends[1]);
    if (pid > 0 && ::read(ends[0], &result, sizeof result) != ssize_t(sizeof result))
        result = Result();
    ::close(ends[0]);
    return FinishChild(pid, start);
}

// GNU diff on the same files; listed counts the lines it lists with "<" or ">"
// (-1 when it did not run).
inline ChildRun RunGnuDiff(const std::string& a, const std::string& b, long long& listed)
{
    listed = -1;
    LowerOwnPeakBeforeChild();
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    long long count = 0;
    const int spawned = SpawnGnuDiffCounting(a, b, pid, count);
    const ChildRun run = FinishChild(spawned == 0 ? pid : -1, start);
    if (run.ran)
        listed = count;
    return run;
}
