// Starts GNU diff on two files (argument vector, no shell) and counts the lines it
// lists with "<" or ">"; the caller waits for the process its own way.
#pragma once

#include <spawn.h>
#include <string>
#include <unistd.h>

extern char** environ;

// 0 when diff was started (pid set) and its output was read to the end.
inline int SpawnGnuDiffCounting(const std::string& a, const std::string& b, pid_t& pid,
                                long long& listed)
{
    listed = 0;
    int ends[2];
    if (::pipe(ends) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    char* argv[] = {const_cast<char*>("diff"), const_cast<char*>(a.c_str()),
                    const_cast<char*>(b.c_str()), nullptr};
    const int spawned = posix_spawn(&pid, "/usr/bin/diff", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    bool lineStart = true;
    char buffer[1 << 16];
    for (ssize_t got; spawned == 0 && (got = ::read(ends[0], buffer, sizeof buffer)) > 0;) {
        for (ssize_t i = 0; i < got; ++i) {
            if (lineStart && (buffer[i] == '<' || buffer[i] == '>'))
                ++listed;
            lineStart = buffer[i] == '\n';
        }
    }
    ::close(ends[0]);
    return spawned;
}
