/*
 * Works out which file a settings path stands for and whether it may be read or replaced, makes
 * backup copies and tests bytes for being text. Refusals are returned as flags, texts or empty
 * strings. The public functions don't call one another, so their order is up to the caller.
 */
#include "Config/SettingsFile.h"

#include "platform/FdWrites.h"

#include <wx/convauto.h>
#include <wx/string.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zdSettingsFile {

namespace {

std::string RealPath(const std::string& path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// path must already be resolved, as only folder is resolved here; an empty or missing folder
// contains nothing.
bool Inside(const std::string& path, const std::string& folder)
{
    const std::string real = folder.empty() ? std::string() : RealPath(folder);
    if (real.empty())
        return false;
    // The closing slash keeps "/home/ab/x" from counting as inside "/home/a". The root already
    // ends in one.
    const std::string prefix = real == "/" ? real : real + "/";
    return path.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

Target Resolve(const std::string& path, const std::string& home, const std::string& own)
{
    Target target;
    target.path = path;
    struct stat link;
    // A path that lstat cannot examine, such as a file not yet created, keeps the defaults:
    // readable and writable.
    if (::lstat(path.c_str(), &link) != 0)
        return target;
    if (S_ISLNK(link.st_mode)) {
        const std::string end = RealPath(path);
        struct stat info;
        if (end.empty() || ::stat(end.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid() || !(Inside(end, home) || Inside(end, own))) {
            target.writable = target.readable = false;
            target.reason = "it is a link to something that is not one of the user's own files";
            return target;
        }
        target.path = end;
        // From here the mode is that of the link's target, because a link's own bits say nothing
        // about write permission.
        link = info;
    }
    // Replacing a file takes only a writable folder; the file's own bits say whether
    // the user meant it to change.
    if ((link.st_mode & 0222) == 0 || ::access(target.path.c_str(), W_OK) != 0) {
        target.writable = false;
        target.reason = "it is read-only";
    }
    return target;
}

std::string KeepBackup(const std::string& path, const std::string& bytes, unsigned mode)
{
    for (int number = 0; number < 1000; ++number) {
        const std::string name = path + ".bak" + (number ? std::to_string(number) : "");
        // O_EXCL tests and creates in one step, so an existing backup is never overwritten; a
        // taken name moves on to the next number.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              static_cast<mode_t>(mode & 0777));
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return std::string();
        const bool written =
            zdPlatform::WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
        // The creation mask must not narrow the copy's bits.
        ::fchmod(fd, static_cast<mode_t>(mode & 0777));
        // close runs first so that the descriptor is released even after a failed write, and its
        // own error counts as failure too. An incomplete copy is removed.
        if (::close(fd) != 0 || !written) {
            ::unlink(name.c_str());
            return std::string();
        }
        return name;
    }
    // Reached when all names from ".bak" to ".bak999" are taken.
    return std::string();
}

unsigned ModeOf(const std::string& path)
{
    struct stat info;
    // A file whose bits are all clear also gives 0.
    return ::stat(path.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_mode & 07777) : 0u;
}

std::string DamageOf(const std::string& bytes)
{
    // Without this exit an empty file would be reported below as undecodable.
    if (bytes.empty())
        return std::string();
    // Decoded as the settings reader decodes them.
    const wxString text(bytes.data(), wxConvAuto(), bytes.size());
    if (text.empty())
        return "it cannot be decoded as text";
    for (const wxUniChar c : text)
        if (c.GetValue() < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return "it holds bytes that are not text";
    return std::string();
}

} // namespace zdSettingsFile
