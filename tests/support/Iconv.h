// Converts bytes with the system's iconv program, the outside oracle of the encoding
// tests; started from an argument vector, its output collected through a file.
#pragma once

#include "support/TempDir.h"

#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <string>

extern char** environ;

// The bytes iconv makes of bytes, or "<iconv failed>".
inline std::string Iconv(const std::string& bytes, const std::string& from, const std::string& to)
{
    TempDir dir;
    const std::string in = dir.File("in");
    const std::string out = dir.File("out");
    TempDir::WriteFile(in, bytes);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string f = "-f", t = "-t", program = "iconv";
    std::string fromName = from, toName = to, input = in;
    char* argv[] = {&program[0], &f[0], &fromName[0], &t[0], &toName[0], &input[0], nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "iconv", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return "<iconv failed>";
    return TempDir::ReadFile(out);
}
