/*
 * Turns the kernel's mount table into a list of volumes and finds the mount point a path lies
 * under. Both parsers work on text passed to them, and thin wrappers feed them /proc/self/mounts.
 * Each line is split at white space first and its escapes are decoded after, since a decoded space
 * would otherwise cut a path in two. Whether a volume is removable is asked through a callback,
 * which the wrapper answers from sysfs.
 */
#include "platform/MountedVolumes.h"

#include "platform/WholeFile.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>

namespace zdPlatform {
namespace {

// "\040" and the like: the kernel escapes space, tab, newline and backslash.
std::string Unescape(const std::string& field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        // The first digit stops at 3 so that the value fits one byte: "\040" is 0 * 64 + 4 * 8 + 0
        // = 32, a space. A backslash without three such digits after it is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' &&
            field[i + 1] <= '3' && field[i + 2] >= '0' && field[i + 2] <= '7' &&
            field[i + 3] >= '0' && field[i + 3] <= '7') {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// Compares whole options, so "errors=remount-ro" does not count as "ro".
bool ReadOnly(const std::string& options)
{
    std::istringstream in(options);
    std::string option;
    while (std::getline(in, option, ','))
        if (option == "ro")
            return true;
    return false;
}

std::string LastComponent(const std::string& path)
{
    // The root has nothing after its slash and would get an empty name.
    if (path == "/")
        return path;
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ReadFirstLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

} // namespace

std::string MountPointIn(const std::string& mountTable, const std::string& realPath)
{
    std::string best = "/";
    std::istringstream lines(mountTable);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, field;
        if (!(fields >> device >> field))
            continue;
        const std::string mount = Unescape(field);
        // The character after the prefix must be a slash: "/media/usb" holds "/media/usb/a" but
        // not "/media/usb2/a". The root's own line fails this test for paths below it, which is
        // why the search starts with "/" as its answer.
        const bool inside =
            realPath == mount || (realPath.compare(0, mount.size(), mount) == 0 &&
                                  realPath.size() > mount.size() && realPath[mount.size()] == '/');
        if (inside && mount.size() > best.size())
            best = mount;
    }
    return best;
}

std::string MountPointOf(const std::string& path)
{
    char resolved[PATH_MAX];
    // A path that cannot be resolved, such as one that does not exist, is looked up as given.
    const std::string real = ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
    std::string mounts;
    ReadWholeFile("/proc/self/mounts", mounts);
    return MountPointIn(mounts, real);
}

std::vector<MountedVolume> ParseMountTable(const std::string& text,
                                           const RemovableQuery& isRemovable)
{
    std::vector<MountedVolume> volumes;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint, type, options;
        if (!(fields >> device >> mountPoint >> type >> options))
            continue;
        // Real file systems come from a block device; pseudo ones name none.
        if (device.rfind("/dev/", 0) != 0)
            continue;
        MountedVolume volume;
        volume.description = Unescape(device);
        volume.path = Unescape(mountPoint);
        volume.type = type;
        volume.name = LastComponent(volume.path);
        volume.writable = !ReadOnly(options);
        // An empty callback counts as not removable.
        volume.removable = isRemovable && isRemovable(volume.description);
        volume.unmountable = volume.path != "/";
        bool replaced = false;
        for (MountedVolume& known : volumes)
            if (known.path == volume.path) {
                // The later mount hides the earlier one, but takes over its position in the list.
                known = volume;
                replaced = true;
            }
        if (!replaced)
            volumes.push_back(volume);
    }
    return volumes;
}

bool IsRemovableDevice(const std::string& device)
{
    const size_t slash = device.find_last_of('/');
    const std::string name = slash == std::string::npos ? device : device.substr(slash + 1);
    // These names would lead to the class folder itself or its parent instead of a device.
    if (name.empty() || name == "." || name == "..")
        return false;
    // Entries here are symbolic links into the device tree, and the system follows ".." from the
    // link's target: for sdb1 that is the folder of sdb.
    const std::string block = "/sys/class/block/" + name;
    struct stat info;
    // A partition's own folder has a "partition" file; its disk is the folder above.
    const std::string disk =
        stat((block + "/partition").c_str(), &info) == 0 ? block + "/.." : block;
    return ReadFirstLine(disk + "/removable") == "1";
}

std::vector<MountedVolume> ReadMountedVolumes()
{
    std::ifstream in("/proc/self/mounts");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseMountTable(text, IsRemovableDevice);
}

} // namespace zdPlatform
