// The real program as a child process: started from an argument vector, it tells
// through a pipe when its main window is shown and idle; the test then ends it as a
// desktop session does (SIGTERM) and reads its exit status. Every wait has a limit.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

class ProgramChild
{
public:
    explicit ProgramChild(const std::vector<std::string>& args);
    // The program at another path (a copy an ordinary user can reach).
    ProgramChild(const std::string& program, const std::vector<std::string>& args);
    ~ProgramChild();
    ProgramChild(const ProgramChild&) = delete;
    ProgramChild& operator=(const ProgramChild&) = delete;

    // True once the program reported its window shown and idle within limit.
    bool WaitReady(std::chrono::milliseconds limit = std::chrono::seconds(30));
    // Asks the program to close as a log-out does.
    void Terminate();
    // The exit status; -1 when it did not exit normally within limit (it is killed).
    int Wait(std::chrono::milliseconds limit = std::chrono::seconds(30));
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_ready = -1;
    bool m_reaped = false;
};

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

inline ProgramChild::ProgramChild(const std::vector<std::string>& args)
    : ProgramChild(ZD_PROGRAM_PATH, args)
{
}

inline ProgramChild::ProgramChild(const std::string& program, const std::vector<std::string>& args)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return;
    std::vector<std::string> argv = args;
    argv.insert(argv.begin(), program);
    m_pid = ::fork();
    if (m_pid == 0) {
        // The write end keeps its number in the child, without close-on-exec.
        const int writeEnd = ::dup(fds[1]);
        const std::string fd = std::to_string(writeEnd);
        ::setenv("ZANDOLIN_READY_FD", fd.c_str(), 1);
        const int devNull = ::open("/dev/null", O_RDONLY);
        ::dup2(devNull, 0);
        std::vector<char*> pointers;
        for (std::string& arg : argv)
            pointers.push_back(arg.data());
        pointers.push_back(nullptr);
        ::execv(pointers[0], pointers.data());
        _exit(127);
    }
    ::close(fds[1]);
    m_ready = fds[0];
}

inline ProgramChild::~ProgramChild()
{
    if (m_pid > 0 && !m_reaped) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    if (m_ready >= 0)
        ::close(m_ready);
}

inline bool ProgramChild::WaitReady(std::chrono::milliseconds limit)
{
    if (m_ready < 0)
        return false;
    pollfd entry{m_ready, POLLIN, 0};
    if (::poll(&entry, 1, static_cast<int>(limit.count())) != 1)
        return false;
    char line[16] = {};
    return ::read(m_ready, line, sizeof line - 1) > 0;
}

inline void ProgramChild::Terminate()
{
    if (m_pid > 0 && !m_reaped)
        ::kill(m_pid, SIGTERM);
}

inline int ProgramChild::Wait(std::chrono::milliseconds limit)
{
    if (m_pid <= 0 || m_reaped)
        return -1;
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(m_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
            m_reaped = true;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_reaped = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
