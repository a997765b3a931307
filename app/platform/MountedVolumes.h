// The mounted local volumes, from the kernel's mount table: real file systems on
// block devices only (no proc, sysfs, tmpfs or other pseudo file systems). Read
// afresh on every call, so callers re-read after a mount or an unmount.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zdPlatform {

struct MountedVolume
{
    std::string path;         // the mount point
    std::string name;         // what a file manager shows: the mount point's last component
    bool removable = false;   // on removable media (/sys/block/<disk>/removable)
    bool writable = false;    // mounted read-write
    bool unmountable = false; // not the root file system
    std::string description;  // the device the volume is mounted from
    std::string type;         // the file-system type ("ext4", "vfat" ...)
};

// Whether the block device (a /dev path) sits on removable media.
using RemovableQuery = std::function<bool(const std::string& device)>;

// The volumes of the text of a mount table (the /proc/self/mounts format) in its
// order; octal escapes in paths ("\040" for a space) are decoded. A second mount
// of the same mount point replaces the first.
std::vector<MountedVolume> ParseMountTable(const std::string& text,
                                           const RemovableQuery& isRemovable);

// /proc/self/mounts with removability from /sys; empty when it cannot be read.
std::vector<MountedVolume> ReadMountedVolumes();

// The mount point under which path lies, of any kind of file system (a tmpfs, a bind
// mount): the longest mount point of the table that holds path's real form, "/" when
// none does. MountPointIn takes the table's text (the /proc/self/mounts format) and a
// real path; MountPointOf reads /proc/self/mounts and resolves path first.
std::string MountPointIn(const std::string& mountTable, const std::string& realPath);
std::string MountPointOf(const std::string& path);

// The sysfs answer for a device: /sys/class/block/<name>, or its disk for a
// partition, has "removable" reading 1.
bool IsRemovableDevice(const std::string& device);

} // namespace zdPlatform
