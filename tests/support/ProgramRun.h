// Runs a helper program of a test fixture (useradd, openssl, ssh-keygen, curl) to its
// end from an argument vector, never through a shell, with text on its standard input.
#pragma once

#include <string>
#include <vector>

struct ProgramResult
{
    int status = -1;    // the exit code; -1 when it did not start or did not exit normally
    std::string output; // standard output and standard error together
};

// argv[0] is looked up along PATH. The input (a password for chpasswd, say) goes only
// to the program's standard input, which is then closed.
ProgramResult RunProgram(const std::vector<std::string>& argv, const std::string& input = {});
