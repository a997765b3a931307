// A settings file kept as a symbolic link is written through to its target, but only
// when the link ends at a regular file of the user's inside the home or settings
// folder. Input: up to six links, each a byte naming where it points (another link,
// a file in the settings folder, the home folder or outside both, a folder, a missing
// name, a file of another user, a read-only file) and whether the path is relative;
// the settings file is the first link. Whatever the chain, a file read or written
// through it is a regular file of ours inside one of the two folders, and a file that
// may not be read is not written either.
#include "Config/SettingsFile.h"
#include "driver/FuzzInput.h"
#include "driver/MemoryTempFolder.h"
#include "support/TempDir.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string RealPath(const std::string& path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

bool Inside(const std::string& path, const std::string& folder)
{
    const std::string real = RealPath(folder);
    return !real.empty() && path.compare(0, real.size() + 1, real + "/") == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    UseMemoryTempFolder();
    FuzzInput input(data, size);
    TempDir root;
    const std::string home = root.File("home");
    const std::string own = home + "/.local/share/zandolin";
    const std::string outside = root.File("outside");
    for (const std::string& folder : {home, home + "/.local", home + "/.local/share", own, outside})
        ::mkdir(folder.c_str(), 0700);
    const std::vector<std::string> places = {
        own + "/kept.conf",    home + "/home.conf",  outside + "/outside.conf", own + "/folder",
        own + "/missing.conf", own + "/theirs.conf", own + "/readonly.conf",    "/"};
    for (const std::string& file : {places[0], places[1], places[2], places[5], places[6]})
        TempDir::WriteFile(file, "[Settings]\n");
    ::mkdir(places[3].c_str(), 0700);
    ::chown(places[5].c_str(), 65534, 65534);
    ::chmod(places[6].c_str(), 0444);

    const std::string path = own + "/zdx.conf";
    std::vector<std::string> links;
    const int count = 1 + input.Byte() % 6;
    for (int i = 0; i < count; ++i)
        links.push_back(i == 0 ? path : own + "/link" + std::to_string(i));
    for (int i = 0; i < count; ++i) {
        const std::uint8_t choice = input.Byte();
        const int where = choice & 0x0F;
        std::string target = where < 8 ? places[where] : links[where % count];
        if (choice & 0x10) // relative to the link's folder
            target = target == "/" ? "../../../../../../../.."
                                   : "../../../../" + target.substr(root.Path().size() + 1);
        ::symlink(target.c_str(), links[i].c_str());
    }

    const zdSettingsFile::Target resolved = zdSettingsFile::Resolve(path, home, own);
    if (!resolved.readable)
        FUZZ_CHECK(!resolved.writable && !resolved.reason.empty());
    if (resolved.readable && resolved.path != path) {
        const std::string end = RealPath(path);
        FUZZ_CHECK(resolved.path == end);
        struct stat info;
        FUZZ_CHECK(::stat(end.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                   info.st_uid == ::geteuid());
        FUZZ_CHECK(Inside(end, home) || Inside(end, own));
    }
    if (resolved.writable) {
        FUZZ_CHECK(resolved.readable);
        struct stat info;
        if (::stat(resolved.path.c_str(), &info) == 0)
            FUZZ_CHECK((info.st_mode & 0222) != 0 && S_ISREG(info.st_mode));
    }
    return 0;
}
