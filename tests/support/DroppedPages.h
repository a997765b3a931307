// Makes the system write out and drop the cached pages of this process's files whose
// path holds a part, mapped or open, as it does under memory pressure: what a long run
// leaves of its work files. Needs a kernel that pages out on request (5.4 and later).
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The share, in %, of the mapped pages of those files still resident after; -1 when
// none is mapped.
inline double DropPagesOfFilesNamed(const std::string& part)
{
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::size_t mapped = 0, resident = 0;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        unsigned long from = 0, to = 0;
        if (line.find(part) == std::string::npos ||
            std::sscanf(line.c_str(), "%lx-%lx", &from, &to) != 2)
            continue;
        void* at = reinterpret_cast<void*>(from);
        const std::size_t length = to - from;
        // Only clean pages are paged out at once.
        ::msync(at, length, MS_SYNC);
        ::madvise(at, length, MADV_PAGEOUT);
        std::vector<unsigned char> in((length + page - 1) / page);
        if (::mincore(at, length, in.data()) == 0)
            for (unsigned char flag : in)
                resident += flag & 1;
        mapped += in.size();
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (error || target.find(part) == std::string::npos)
            continue;
        const int fd = std::atoi(entry.path().filename().c_str());
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    }
    return mapped ? 100.0 * double(resident) / double(mapped) : -1;
}
