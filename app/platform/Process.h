// Runs a program from an argument vector (never through a shell), waits for it and
// collects what it wrote to standard output and standard error.
#pragma once

#include <string>
#include <vector>

namespace zdPlatform {

struct ProcessOutput
{
    bool started = false; // false when the program could not be started at all
    int exitStatus = -1;  // the exit code; -1 when the program did not exit normally
    std::vector<std::string> out;
    std::vector<std::string> err;
};

// argv[0] is the program's path (no search along PATH); every entry reaches the
// program as one literal argument. Standard input is /dev/null. Output is split at
// line feeds, a carriage return before a line feed is dropped, and an unfinished
// last line still counts as a line.
ProcessOutput RunProcess(const std::vector<std::string>& argv);

} // namespace zdPlatform
