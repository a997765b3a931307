#include "platform/Process.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zdPlatform {
namespace {

class Pipe
{
public:
    Pipe()
    {
        if (::pipe2(fds_, O_CLOEXEC) != 0)
            fds_[0] = fds_[1] = -1;
    }
    ~Pipe()
    {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool IsOk() const { return fds_[0] >= 0; }
    int Read() const { return fds_[0]; }
    int Write() const { return fds_[1]; }
    void CloseRead() { Close(fds_[0]); }
    void CloseWrite() { Close(fds_[1]); }

private:
    static void Close(int& fd)
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    int fds_[2];
};

class SpawnActions
{
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    // The pipe ends are close-on-exec, so the child keeps only its copies on 1 and 2.
    bool Redirect(const Pipe& out, const Pipe& err)
    {
        return posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0) == 0 &&
               posix_spawn_file_actions_adddup2(&actions_, out.Write(), 1) == 0 &&
               posix_spawn_file_actions_adddup2(&actions_, err.Write(), 2) == 0;
    }
    // Standard output goes to outFd instead, standard error to the pipe.
    bool Redirect(int outFd, const Pipe& err)
    {
        return posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0) == 0 &&
               posix_spawn_file_actions_adddup2(&actions_, outFd, 1) == 0 &&
               posix_spawn_file_actions_adddup2(&actions_, err.Write(), 2) == 0;
    }
    const posix_spawn_file_actions_t* Get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// Reads both pipes together so a child filling one of them never blocks.
void Drain(Pipe& out, Pipe& err, std::string& outText, std::string& errText)
{
    pollfd fds[2] = {{out.Read(), POLLIN, 0}, {err.Read(), POLLIN, 0}};
    std::string* texts[2] = {&outText, &errText};
    Pipe* pipes[2] = {&out, &err};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            // Closing our ends lets a child that is still writing fail instead of hang.
            out.CloseRead();
            err.CloseRead();
            return;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char chunk[4096];
            const ssize_t n = ::read(fds[i].fd, chunk, sizeof chunk);
            if (n > 0) {
                texts[i]->append(chunk, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                pipes[i]->CloseRead();
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

int WaitFor(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

constexpr int k_stopCheckMs = 100;

// Collects standard error until the program ends or stop asks it to; then reaps it.
int WaitStoppable(pid_t pid, Pipe& err, std::string& errText, const std::function<bool()>& stop,
                  bool& stopped)
{
    pollfd fd = {err.Read(), POLLIN, 0};
    while (true) {
        if (!stopped && stop && stop()) {
            ::kill(pid, SIGKILL);
            stopped = true;
        }
        if (fd.fd >= 0) {
            const int ready = ::poll(&fd, 1, k_stopCheckMs);
            if (ready > 0) {
                char chunk[4096];
                const ssize_t n = ::read(fd.fd, chunk, sizeof chunk);
                if (n > 0)
                    errText.append(chunk, static_cast<size_t>(n));
                else if (n == 0 || errno != EINTR) {
                    err.CloseRead();
                    fd.fd = -1;
                }
            }
            continue;
        }
        // Standard error is closed: the program may still run.
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0 && errno != EINTR)
            return -1;
        ::poll(nullptr, 0, k_stopCheckMs);
    }
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool finished = end != std::string::npos;
        if (!finished)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Only CR LF ends a line; a CR at the end of an unfinished line is its text.
        if (finished && !line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::vector<char*> ArgumentPointers(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    return args;
}

} // namespace

ProcessOutput RunProcess(const std::vector<std::string>& argv)
{
    ProcessOutput result;
    if (argv.empty())
        return result;
    Pipe out, err;
    SpawnActions actions;
    if (!out.IsOk() || !err.IsOk() || !actions.Redirect(out, err))
        return result;

    std::vector<char*> args = ArgumentPointers(argv);
    pid_t pid = 0;
    if (::posix_spawn(&pid, args[0], actions.Get(), nullptr, args.data(), environ) != 0)
        return result;
    result.started = true;
    out.CloseWrite();
    err.CloseWrite();

    std::string outText, errText;
    Drain(out, err, outText, errText);
    result.exitStatus = WaitFor(pid);
    result.out = SplitLines(outText);
    result.err = SplitLines(errText);
    return result;
}

ProcessOutput RunProcessInto(const std::vector<std::string>& argv, int outFd,
                             const std::function<bool()>& stop)
{
    ProcessOutput result;
    if (argv.empty() || outFd < 0)
        return result;
    Pipe err;
    SpawnActions actions;
    if (!err.IsOk() || !actions.Redirect(outFd, err))
        return result;
    std::vector<char*> args = ArgumentPointers(argv);
    pid_t pid = 0;
    if (::posix_spawn(&pid, args[0], actions.Get(), nullptr, args.data(), environ) != 0)
        return result;
    result.started = true;
    err.CloseWrite();
    std::string errText;
    result.exitStatus = WaitStoppable(pid, err, errText, stop, result.stopped);
    result.err = SplitLines(errText);
    return result;
}

} // namespace zdPlatform
