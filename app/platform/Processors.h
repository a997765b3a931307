// How many processors this process may run on: its affinity mask's count, which a
// confined run (taskset, a container's cpuset) lowers below the machine's.
#pragma once

namespace zdPlatform {

// At least 1.
unsigned UsableProcessors();

} // namespace zdPlatform
