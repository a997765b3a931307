// The environment entries that load ShrinkWhileMapped.c into the built program, so that
// the file at path loses its second half each time the program has mapped it and taken
// its size.
#pragma once

#include "support/PreloadEnvironment.h"

inline std::vector<std::string> ShrinkWhileMappedEnvironment(const std::string& path)
{
    return PreloadEnvironment(ZD_SHRINK_PRELOAD, {"ZD_SHRINK_FILE=" + path});
}
