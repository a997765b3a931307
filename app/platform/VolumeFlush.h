// Files written under temporary names made durable by one flush of their volume
// instead of a sync each. Begin on the folder the files go to before the first of
// them is written; Flush then writes back and commits everything on that volume, and
// fails when any write-back on it failed since Begin, so a file that may not be whole
// is never taken for whole. Only volumes whose whole-volume sync is known to reach the
// disk and to report failed write-backs take part (ext2-4, xfs, btrfs, f2fs, tmpfs);
// elsewhere Begin refuses and each file is synced on its own.
#pragma once

#include <string>
#include <sys/types.h>

namespace zdPlatform {

class VolumeFlush
{
public:
    VolumeFlush() = default;
    ~VolumeFlush();
    VolumeFlush(const VolumeFlush&) = delete;
    VolumeFlush& operator=(const VolumeFlush&) = delete;

    // False when the folder's volume takes no part or the folder cannot be opened.
    bool Begin(int folder);
    // The volume begun on.
    dev_t Device() const { return m_device; }
    // False with the system's reason.
    bool Flush(std::string& reason);

private:
    int m_fd = -1;
    dev_t m_device = 0;
};

} // namespace zdPlatform
