// The real program run to its end with a command line of its own, as a shell runs it.
#pragma once

#include "platform/Process.h"

#include <string>
#include <vector>

// args: the command line without the program's name.
inline zdPlatform::ProcessOutput RunZandolin(std::vector<std::string> args)
{
    args.insert(args.begin(), ZD_PROGRAM_PATH);
    return zdPlatform::RunProcess(args);
}
