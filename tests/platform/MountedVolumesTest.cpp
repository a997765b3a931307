/*
 * Feeds mount tables as literal text to the parsers and compares the results, then asks the
 * running system, where only general rules can be checked. ParseMountTable keeps file systems on
 * block devices and asks a caller's function which devices are removable; MountPointIn counts
 * tmpfs as well, since a path may lie there too. Both undo the table's octal escapes and pass over
 * malformed lines.
 */
#include "platform/MountedVolumes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using zdPlatform::MountedVolume;

// Nine lines, of which four are volumes. The doubled backslash puts \040 into the table, the octal
// escape for a blank, because plain blanks part the fields.
const char* const kTable = "proc /proc proc rw,relatime 0 0\n"
                           "sysfs /sys sysfs rw,nosuid 0 0\n"
                           "/dev/vda1 / ext4 rw,relatime 0 0\n"
                           "tmpfs /run tmpfs rw,nosuid,size=100k 0 0\n"
                           "/dev/sdb1 /media/user/My\\040Stick vfat rw,nosuid 0 0\n"
                           "/dev/sr0 /media/user/CD iso9660 ro,nosuid 0 0\n"
                           "/dev/sdc1 /media/user/Archive ext4 ro,relatime 0 0\n"
                           "overlay /var/lib/x overlay rw 0 0\n"
                           "broken line\n";

TEST(MountedVolumes, RealFileSystemsOnlyWithTheirFields)
{
    const std::set<std::string> removable = {"/dev/sdb1", "/dev/sr0"};
    const auto volumes = zdPlatform::ParseMountTable(
        kTable, [&](const std::string& device) { return removable.count(device) != 0; });
    // The order is that of the table. The name is the last part of the path, or the path itself
    // for the root; writable follows from rw or ro. Archive shows that unmountable does not hang
    // on removable: its device is not in the set, yet it may be unmounted, while the root may not.
    const struct
    {
        const char* path;
        const char* name;
        bool removable;
        bool writable;
        bool unmountable;
        const char* device;
        const char* type;
    } expected[] = {
        {"/", "/", false, true, false, "/dev/vda1", "ext4"},
        {"/media/user/My Stick", "My Stick", true, true, true, "/dev/sdb1", "vfat"},
        {"/media/user/CD", "CD", true, false, true, "/dev/sr0", "iso9660"},
        {"/media/user/Archive", "Archive", false, false, true, "/dev/sdc1", "ext4"},
    };
    ASSERT_EQ(volumes.size(), std::size(expected));
    for (size_t i = 0; i < volumes.size(); ++i) {
        const MountedVolume& v = volumes[i];
        EXPECT_EQ(v.path, expected[i].path);
        EXPECT_EQ(v.name, expected[i].name);
        EXPECT_EQ(v.removable, expected[i].removable) << v.path;
        EXPECT_EQ(v.writable, expected[i].writable) << v.path;
        EXPECT_EQ(v.unmountable, expected[i].unmountable) << v.path;
        EXPECT_EQ(v.description, expected[i].device);
        EXPECT_EQ(v.type, expected[i].type);
    }
}

TEST(MountedVolumes, AMountOverAnotherReplacesItAndEmptyTablesGiveNothing)
{
    // The later line wins, since that mount hides the one beneath: /data is reported once, as the
    // read-only xfs. The function for removable devices may be null.
    const auto volumes = zdPlatform::ParseMountTable(
        "/dev/sda1 /data ext4 rw 0 0\n/dev/sdb1 /data xfs ro 0 0\n", nullptr);
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_EQ(volumes[0].type, "xfs");
    EXPECT_FALSE(volumes[0].writable);
    EXPECT_TRUE(zdPlatform::ParseMountTable("", nullptr).empty());
    EXPECT_TRUE(zdPlatform::ParseMountTable("proc /proc proc rw 0 0\n", nullptr).empty());
}

TEST(MountedVolumes, TheRunningSystemsVolumesAreBlockDevices)
{
    // The machine's own table (in a container the root may be an overlay, which
    // is no volume); device names never leave /sys/class/block.
    for (const MountedVolume& v : zdPlatform::ReadMountedVolumes())
        EXPECT_EQ(v.description.rfind("/dev/", 0), 0u) << v.path;
    EXPECT_FALSE(zdPlatform::IsRemovableDevice("/dev/../../etc/passwd"));
    EXPECT_FALSE(zdPlatform::IsRemovableDevice("/dev/no-such-device"));
}

} // namespace

// The mount point of a path is that of its file system, whatever its kind: the longest
// mount point holding it, as a whole component.
TEST(MountedVolumes, APathLiesUnderTheLongestMountPointHoldingIt)
{
    const std::string table = "/dev/vda / ext4 rw 0 0\n"
                              "tmpfs /dev/shm tmpfs rw 0 0\n"
                              "/dev/vdb /mnt/a ext4 rw 0 0\n"
                              "/dev/vdc /mnt/a/inner ext4 rw 0 0\n"
                              "/dev/vdd /mnt/with\\040space ext4 rw 0 0\n"
                              "garbage\n";
    // /mnt/ab/x begins with the text /mnt/a, but its component is ab, so it falls back to the
    // root. /mnt/a/inner/y lies under three mount points and takes the longest.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/user/R", "/"},
        {"/dev/shm/R", "/dev/shm"},
        {"/dev/shm", "/dev/shm"},
        {"/mnt/a/x", "/mnt/a"},
        {"/mnt/ab/x", "/"},
        {"/mnt/a/inner/y", "/mnt/a/inner"},
        {"/mnt/with space/R", "/mnt/with space"},
    };
    for (const auto& [path, mount] : cases)
        EXPECT_EQ(zdPlatform::MountPointIn(table, path), mount) << path;
    EXPECT_EQ(zdPlatform::MountPointOf("/"), "/");
}
