// The environment entries ("NAME=value") that load ShrinkWhileMapped.c into the built
// program, so that the file at path loses its second half each time the program has
// mapped it and taken its size. The sanitizers' runtime then does not come first among
// the program's libraries, which its check is told to allow.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

inline std::vector<std::string> ShrinkWhileMappedEnvironment(const std::string& path)
{
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string options = asan && *asan ? std::string(asan) + ":" : std::string();
    return {std::string("LD_PRELOAD=") + ZD_SHRINK_PRELOAD, "ZD_SHRINK_FILE=" + path,
            "ASAN_OPTIONS=" + options + "verify_asan_link_order=0"};
}
