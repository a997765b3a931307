// What the file system says of one entry, with its birth time where the file system
// keeps one (statx), so a file without it is told apart from a file born in 1970.
#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace zdPlatform {

struct FileStatus
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    unsigned mode = 0;         // type and permission bits
    std::int64_t modified = 0; // seconds since 1970
    long modifiedNanoseconds = 0;
    bool hasBirth = false;
    std::int64_t birth = 0;
};

// The status of name inside the open folder dirFd (AT_FDCWD for a path); a symbolic
// link is described itself unless follow is set. False with errno on a failure.
bool StatusAt(int dirFd, const std::string& name, FileStatus& status, bool follow);

} // namespace zdPlatform
