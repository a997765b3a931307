#include "platform/CreationMask.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace zdPlatform {
namespace {

// The "Umask:" line of /proc/self/status (kernels from 4.7 on); -1 when there is none.
long MaskFromStatus()
{
    std::FILE* status = std::fopen("/proc/self/status", "re");
    if (!status)
        return -1;
    long mask = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        unsigned value = 0;
        if (std::strncmp(line, "Umask:", 6) == 0 && std::sscanf(line + 6, "%o", &value) == 1) {
            mask = static_cast<long>(value & 0777);
            break;
        }
    }
    std::fclose(status);
    return mask;
}

// The mask as the program started, for when the status cannot be read later (no
// descriptor left). Where the kernel does not report it, it is read by setting it while
// the program starts, before any other thread runs; the program never changes it.
mode_t MaskAtStart()
{
    const long reported = MaskFromStatus();
    if (reported >= 0)
        return static_cast<mode_t>(reported);
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

const mode_t kMaskAtStart = MaskAtStart();

} // namespace

mode_t CreationMask()
{
    const long mask = MaskFromStatus();
    return mask >= 0 ? static_cast<mode_t>(mask) : kMaskAtStart;
}

mode_t NewFileMode()
{
    return 0666 & ~CreationMask();
}

} // namespace zdPlatform
