// Temporary files of the code under test in memory: its saves sync their files,
// which on a disk would slow every run down.
#pragma once

#include <stdlib.h>

inline void UseMemoryTempFolder()
{
    static const int set = ::setenv("TMPDIR", "/dev/shm", 1);
    (void)set;
}
