// Each file below a folder with its modification time in whole seconds, one "path
// seconds" line a file in byte order, as find and stat read them on disk.
#pragma once

#include "support/ProgramOutput.h"

#include <string>

inline std::string FileTimes(const std::string& root)
{
    return ProgramOutput({"sh", "-c",
                          "cd \"$0\" && find . -type f -printf '%P %T@\\n' | "
                          "sed 's/\\.[0-9]*$//' | LC_ALL=C sort",
                          root});
}
