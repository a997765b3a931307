/*
 * Runs a program with one pipe for its input and a second that takes both its output streams. The
 * steps follow one another: the input is written and its pipe closed, the output is read to its
 * end, and only then is the process waited for.
 */
#include "support/ProgramRun.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

void WriteAll(int fd, const std::string& text)
{
    // A program that exits without reading its input must not kill us with SIGPIPE.
    struct sigaction ignore = {}, old = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &old);
    // One write may take only part of the text, so done moves on by what was accepted. An error
    // other than EINTR ends the loop, and the rest of the input is dropped.
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    ::sigaction(SIGPIPE, &old, nullptr);
}

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return text;
        text.append(buffer, static_cast<size_t>(n));
    }
}

} // namespace

ProgramResult RunProgram(const std::vector<std::string>& argv, const std::string& input)
{
    ProgramResult result;
    int in[2], out[2];
    // With O_CLOEXEC the program keeps only the copies made as descriptors 0, 1 and 2. If it
    // inherited in[1] as well, it would hold its own input open and never read an end of file.
    if (::pipe2(in, O_CLOEXEC) != 0)
        return result;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    if (spawned == 0)
        WriteAll(in[1], input);
    ::close(in[1]);
    // The read ends once no process holds a write end, which is why this process closed its own
    // out[1] first. After a failed spawn nobody holds one, and the output is empty.
    result.output = ReadAll(out[0]);
    ::close(out[0]);
    int status = 0;
    // A program ended by a signal keeps status -1, but the output it had written is still
    // returned.
    if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    return result;
}
