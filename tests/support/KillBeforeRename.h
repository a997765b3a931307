// The environment entries that load KillBeforeRename.c into the built program, so that
// it is killed (SIGKILL) as it is about to rename an entry whose name holds part.
#pragma once

#include "support/PreloadEnvironment.h"

inline std::vector<std::string> KillBeforeRenameEnvironment(const std::string& part)
{
    return PreloadEnvironment(ZD_KILL_PRELOAD, {"ZD_KILL_BEFORE_RENAME=" + part});
}
