// The sha256sum of every file below a folder, sorted: a tree's contents before and
// after an operation that must leave it alone.
#pragma once

#include "platform/Process.h"

#include <algorithm>
#include <string>
#include <vector>

inline std::vector<std::string> TreeManifest(const std::string& folder)
{
    const zdPlatform::ProcessOutput found = zdPlatform::RunProcess(
        {"/usr/bin/find", folder, "-type", "f", "-exec", "sha256sum", "{}", "+"});
    std::vector<std::string> lines = found.out;
    std::sort(lines.begin(), lines.end());
    return lines;
}
