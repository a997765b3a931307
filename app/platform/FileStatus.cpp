/*
 * Fills a FileStatus from a single statx call and leaves it untouched when that call fails.
 */
#include "platform/FileStatus.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace zdPlatform {

bool StatusAt(int dirFd, const std::string& name, FileStatus& status, bool follow)
{
    struct statx sx;
    const int flags = (follow ? 0 : AT_SYMLINK_NOFOLLOW) | AT_NO_AUTOMOUNT;
    if (statx(dirFd, name.c_str(), flags, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0)
        return false;
    // Device 8:1 becomes 0x800000001, which is not the st_dev encoding found in
    // FolderEntry::device.
    status.device = (static_cast<std::uint64_t>(sx.stx_dev_major) << 32) | sx.stx_dev_minor;
    status.inode = sx.stx_ino;
    status.size = sx.stx_size;
    status.mode = sx.stx_mode;
    status.modified = sx.stx_mtime.tv_sec;
    status.modifiedNanoseconds = sx.stx_mtime.tv_nsec;
    // The kernel leaves this bit out of the returned mask when it has no birth time to give.
    status.hasBirth = (sx.stx_mask & STATX_BTIME) != 0;
    status.birth = status.hasBirth ? sx.stx_btime.tv_sec : 0;
    return true;
}

} // namespace zdPlatform
