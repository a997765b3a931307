// A server a test fixture starts as its child and always stops: it runs in a process
// group of its own (so the sessions it forks go with it), what it prints goes to a log
// file, and the kernel kills it should the test process die first. The kernel's kill
// follows the thread that started it, so start servers from the test's main thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

class ServerProcess
{
public:
    struct Launch
    {
        std::vector<std::string> argv;        // argv[0] is a path
        std::vector<std::string> environment; // NAME=VALUE added to ours
        std::string input;                    // written to its standard input, then closed
        std::string log;                      // file that takes its output
    };

    // Throws std::runtime_error when the program cannot be started.
    explicit ServerProcess(const Launch& launch);
    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    bool Running();
    // SIGTERM to the whole group, SIGKILL after a grace period; waits for the server.
    void Stop();
    // Stop, and at once every process the server started that left its group (the
    // sessions some servers give a group of their own), as a machine that went away.
    void StopWithSessions();
    // Polls ready until it answers true; false when the server ended or time ran out.
    bool WaitUntil(const std::function<bool()>& ready,
                   std::chrono::milliseconds limit = std::chrono::seconds(20));
    std::string Log() const;
    pid_t Pid() const { return pid_; }

private:
    std::string log_;
    pid_t pid_ = -1;
};

// Starts a server on a free loopback port that launchAt(port) describes and waits until
// the port accepts; tries other ports when another process took the one picked, or
// only port when one is given (a restart). Throws std::runtime_error with the server's
// log when it never listens.
struct ListeningServer
{
    std::unique_ptr<ServerProcess> process;
    int port = 0;
};
ListeningServer StartListening(const std::function<ServerProcess::Launch(int port)>& launchAt,
                               int port = 0);
