// The environment entries ("NAME=value") that load a test's library into the built
// program (LD_PRELOAD), with entries of its own. The sanitizers' runtime then does not
// come first among the program's libraries, which its check is told to allow.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

inline std::vector<std::string> PreloadEnvironment(const std::string& library,
                                                   std::vector<std::string> entries)
{
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string options = asan && *asan ? std::string(asan) + ":" : std::string();
    entries.push_back("LD_PRELOAD=" + library);
    entries.push_back("ASAN_OPTIONS=" + options + "verify_asan_link_order=0");
    return entries;
}
