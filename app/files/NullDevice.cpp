/*
 * Compares the device type and number with those of the null device on Linux, major 1 and minor 3;
 * a path that stat cannot reach is not it.
 */
#include "files/NullDevice.h"

#include <sys/sysmacros.h>

bool IsNullDevice(const struct stat& status)
{
    return S_ISCHR(status.st_mode) && major(status.st_rdev) == 1 && minor(status.st_rdev) == 3;
}

bool IsNullDevicePath(const wxString& path)
{
    struct stat status;
    return !path.empty() && ::stat(path.fn_str(), &status) == 0 && IsNullDevice(status);
}
