// The bytes a program writes to its standard output, for oracles whose output is not
// lines (head -c, date): started from an argument vector, its output collected through
// a file. "<failed>" when it cannot start or ends with another status than 0.
#pragma once

#include "support/TempDir.h"

#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <string>
#include <vector>

extern char** environ;

inline std::string ProgramOutput(std::vector<std::string> args)
{
    TempDir dir;
    const std::string out = dir.File("out");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return "<failed>";
    return TempDir::ReadFile(out);
}
