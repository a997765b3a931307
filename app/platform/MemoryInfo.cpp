/*
 * Answers how much memory the machine has, from a provider when one is set and otherwise from the
 * system. The system's answer is built in steps: the text of /proc/meminfo is parsed first,
 * sysinfo fills the figures still 0, and a limit from the environment then caps both. Threads
 * share the provider under a mutex.
 */
#include "platform/MemoryInfo.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/sysinfo.h>

namespace zdPlatform {
namespace {

std::mutex g_providerMutex;
std::function<MemoryInfo()> g_provider;

constexpr char kLimitVariable[] = "ZANDOLIN_MEMORY_LIMIT";

// The value in kB after a "Name:" line start, as bytes; 0 when absent or malformed.
std::uint64_t FieldBytes(const std::string& text, const std::string& name)
{
    std::istringstream lines(text);
    std::string line;
    // With the colon in the key, a name cannot match a longer one that merely begins with it.
    const std::string key = name + ":";
    while (std::getline(lines, line)) {
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::istringstream value(line.substr(key.size()));
        unsigned long long kilobytes = 0;
        std::string unit;
        if (!(value >> kilobytes) || !(value >> unit) || unit != "kB")
            return 0;
        // The product must fit 64 bits; a larger count is treated as malformed rather than
        // wrapping to a small figure.
        if (kilobytes > UINT64_MAX / 1024)
            return 0;
        return kilobytes * 1024;
    }
    return 0;
}

MemoryInfo SystemMemoryInfo()
{
    std::ifstream file("/proc/meminfo");
    std::stringstream text;
    text << file.rdbuf();
    MemoryInfo info = ParseProcMeminfo(text.str());
    struct sysinfo si = {};
    if (::sysinfo(&si) == 0) {
        // sysinfo counts in blocks of mem_unit bytes; 0 is taken as single bytes.
        const std::uint64_t unit = si.mem_unit ? si.mem_unit : 1;
        if (info.physical == 0)
            info.physical = static_cast<std::uint64_t>(si.totalram) * unit;
        // Kernels without MemAvailable: free plus buffer memory is the nearest figure.
        if (info.available == 0)
            info.available = (static_cast<std::uint64_t>(si.freeram) + si.bufferram) * unit;
    }
    // A limit only ever lowers the figures: the program then chooses as on a smaller
    // machine, never beyond what this one has.
    if (const std::uint64_t limit = ParseMemoryLimit(std::getenv(kLimitVariable))) {
        // A figure still 0 is unknown, and a plain minimum would keep that 0, so the limit stands
        // in for it.
        info.available = std::min(info.available ? info.available : limit, limit);
        info.physical = std::min(info.physical ? info.physical : limit, limit);
    }
    return info;
}

} // namespace

MemoryInfo ParseProcMeminfo(const std::string& text)
{
    MemoryInfo info;
    info.available = FieldBytes(text, "MemAvailable");
    info.physical = FieldBytes(text, "MemTotal");
    return info;
}

std::uint64_t ParseMemoryLimit(const char* text)
{
    if (!text || !*text)
        return 0;
    std::uint64_t bytes = 0;
    for (const char* at = text; *at; ++at) {
        if (*at < '0' || *at > '9')
            return 0;
        const auto digit = static_cast<std::uint64_t>(*at - '0');
        // Tested before multiplying, so nothing wraps: 18446744073709551615 still passes, while a
        // last digit of 6 gives 0, no limit.
        if (bytes > (UINT64_MAX - digit) / 10)
            return 0;
        bytes = bytes * 10 + digit;
    }
    return bytes;
}

MemoryInfo QueryMemoryInfo()
{
    std::function<MemoryInfo()> provider;
    {
        // Only the copy is made under the lock; the provider runs outside it and may itself call
        // SetMemoryInfoProvider without a deadlock.
        std::lock_guard<std::mutex> lock(g_providerMutex);
        provider = g_provider;
    }
    return provider ? provider() : SystemMemoryInfo();
}

void SetMemoryInfoProvider(std::function<MemoryInfo()> provider)
{
    std::lock_guard<std::mutex> lock(g_providerMutex);
    g_provider = std::move(provider);
}

} // namespace zdPlatform
