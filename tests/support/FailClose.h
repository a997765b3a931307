// The environment entries that load FailClose.c into the built program, so that its
// closes of the file at path fail.
#pragma once

#include "support/PreloadEnvironment.h"

inline std::vector<std::string> FailCloseEnvironment(const std::string& path)
{
    return PreloadEnvironment(ZD_FAIL_CLOSE_PRELOAD, {"ZD_FAIL_CLOSE_FILE=" + path});
}
