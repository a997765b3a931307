#include "platform/ExecutablePath.h"

#include <climits>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace zdPlatform {

std::string ExecutablePath()
{
    char link[PATH_MAX] = {};
    const ssize_t length = ::readlink("/proc/self/exe", link, sizeof link);
    // readlink cuts silently; a full buffer means the path may be incomplete.
    if (length <= 0 || static_cast<size_t>(length) >= sizeof link)
        return {};
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(link, nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

} // namespace zdPlatform
