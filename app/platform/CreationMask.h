// The process's file creation mask, read without changing it: setting the mask to learn
// it leaves it open to every thread that creates a file meanwhile.
#pragma once

#include <sys/types.h>

namespace zdPlatform {

// The creation mask as the kernel reports it now.
mode_t CreationMask();

// The permission bits of a new file that is no copy of another: 0666 less the mask.
mode_t NewFileMode();

} // namespace zdPlatform
