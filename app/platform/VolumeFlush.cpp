#include "platform/VolumeFlush.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace zdPlatform {

namespace {

// The file systems whose syncfs writes back every file, commits it and returns the
// write-back failures seen since the descriptor was opened; a network or user-space
// file system may answer a volume sync without syncing.
bool FlushesWholeVolume(long type)
{
    switch (static_cast<unsigned long>(type)) {
    case 0xEF53:     // ext2, ext3, ext4
    case 0x58465342: // xfs
    case 0x9123683E: // btrfs
    case 0xF2F52010: // f2fs
    case 0x01021994: // tmpfs
        return true;
    default:
        return false;
    }
}

} // namespace

VolumeFlush::~VolumeFlush()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool VolumeFlush::Begin(int folder)
{
    // A descriptor of its own: the volume's write-back failures are counted from here.
    m_fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct statfs volume;
    struct stat info;
    if (m_fd < 0 || ::fstatfs(m_fd, &volume) != 0 || !FlushesWholeVolume(volume.f_type) ||
        ::fstat(m_fd, &info) != 0) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        return false;
    }
    m_device = info.st_dev;
    return true;
}

bool VolumeFlush::Flush(std::string& reason)
{
    if (m_fd < 0) {
        reason = std::strerror(EBADF);
        return false;
    }
    if (::syncfs(m_fd) == 0)
        return true;
    reason = std::strerror(errno);
    return false;
}

} // namespace zdPlatform
