// The environment entries that load CutShortReads.c into the built program, so that
// its reads of the file at path end at the file's half while its size stays.
#pragma once

#include "support/PreloadEnvironment.h"

inline std::vector<std::string> CutShortReadsEnvironment(const std::string& path)
{
    return PreloadEnvironment(ZD_CUT_READS_PRELOAD, {"ZD_CUT_READS_FILE=" + path});
}
