// The kernel's peak memory of a started child (wait4, RUSAGE_CHILDREN) is at least
// what this process holds when it starts the child: a spawned child begins in this
// process's memory and keeps the larger peak across its exec, a forked one begins
// with a copy of it. So this process gives back the heap it freed and starts a new
// peak of its own just before each child.
#pragma once

#include <fstream>
#include <malloc.h>

inline void LowerOwnPeakBeforeChild()
{
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}
