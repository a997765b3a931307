// Runs a program from an argument vector (never through a shell), waits for it and
// collects what it wrote to standard output and standard error.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zdPlatform {

struct ProcessOutput
{
    bool started = false; // false when the program could not be started at all
    int exitStatus = -1;  // the exit code; -1 when the program did not exit normally
    bool stopped = false; // the stop request ended it
    std::vector<std::string> out;
    std::vector<std::string> err;
};

// argv[0] is the program's path (no search along PATH); every entry reaches the
// program as one literal argument. Standard input is /dev/null. Output is split at
// line feeds, a carriage return before a line feed is dropped, and an unfinished
// last line still counts as a line.
ProcessOutput RunProcess(const std::vector<std::string>& argv);

// The same with standard output written to outFd (out stays empty). stop is asked
// about ten times a second while the program runs; when it answers true the program
// is killed and the result says stopped.
ProcessOutput RunProcessInto(const std::vector<std::string>& argv, int outFd,
                             const std::function<bool()>& stop);

} // namespace zdPlatform
