/*
 * Moves a directory entry by rename where the kernel allows it and by copy, rename and unlink
 * where source and target lie on different file systems. MoveEntry takes one lstat result and uses
 * it both to choose between the link and the file copy and to carry over owner, mode and times.
 * Both copies build a complete entry first and put it at the target as their last step. Failures
 * go through Fail, which writes the message and gives the false to return.
 */
#include "platform/EntryMove.h"

#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zdPlatform {
namespace {

const std::size_t kCopyBlock = 1 << 16;
const int kNameAttempts = 100;

// The default for code is errno as it stands at the call, so a caller that cleans up first has to
// save errno and pass it.
bool Fail(std::string* error, const std::string& what, int code = errno)
{
    if (error)
        *error = what + ": " + std::strerror(code);
    return false;
}

// Owner first: a file whose owner could not be kept loses its set-id bits.
mode_t KeepOwner(int fd, const struct stat& source)
{
    if (::fchown(fd, source.st_uid, source.st_gid) == 0)
        return source.st_mode & 07777;
    // Mode 04755 becomes 0755 here: the mask drops the set-user-ID and set-group-ID bits and keeps
    // the sticky bit.
    return source.st_mode & 01777;
}

bool CopyBytes(int from, ReplacementFile& to, const std::string& source, std::string* error)
{
    std::vector<char> block(kCopyBlock);
    for (;;) {
        const ssize_t n = ::read(from, block.data(), block.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Fail(error, "cannot read " + source);
        if (n == 0)
            return true;
        if (!to.Write(block.data(), static_cast<std::size_t>(n), error))
            return false;
    }
}

bool CopyFile(const std::string& source, const struct stat& info, const std::string& target,
              std::string* error)
{
    // O_NOFOLLOW makes the open fail if a link has taken the file's place since MoveEntry examined
    // it.
    const int from = ::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (from < 0)
        return Fail(error, "cannot open " + source);
    ReplacementFile copy(target);
    bool ok = copy.Create(error) && CopyBytes(from, copy, source, error);
    ::close(from);
    if (!ok)
        return false;
    const mode_t mode = KeepOwner(copy.Descriptor(), info);
    // The times are set after the last write, since each write would move the modification time to
    // now.
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    if (::futimens(copy.Descriptor(), times) != 0)
        return Fail(error, "cannot keep the times of " + source);
    return copy.Commit(mode, error);
}

bool CopyLink(const std::string& source, const struct stat& info, const std::string& target,
              std::string* error)
{
    // readlink cuts silently and adds no terminator, so a result that fills the buffer counts as
    // too long. A target of 5 bytes gets a buffer of 7: lengths up to 6 are taken and leave room
    // for the terminator, 7 gives EOVERFLOW.
    std::vector<char> contents(static_cast<std::size_t>(info.st_size) + 2);
    const ssize_t length = ::readlink(source.c_str(), contents.data(), contents.size());
    if (length < 0 || static_cast<std::size_t>(length) >= contents.size())
        return Fail(error, "cannot read the link " + source, length < 0 ? errno : EOVERFLOW);
    contents[static_cast<std::size_t>(length)] = '\0';

    std::random_device random;
    std::string temp;
    // symlink never replaces an existing entry, so a name in use shows as EEXIST and another
    // number is tried; any other error ends the search at once.
    for (int attempt = 0; temp.empty() && attempt < kNameAttempts; ++attempt) {
        const std::string name = target + "." + std::to_string(random() % 1000000000u);
        if (::symlink(contents.data(), name.c_str()) == 0)
            temp = name;
        else if (errno != EEXIST)
            return Fail(error, "cannot create a link beside " + target);
    }
    if (temp.empty())
        return Fail(error, "cannot create a link beside " + target, EEXIST);
    ::lchown(temp.c_str(), info.st_uid, info.st_gid);
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    ::utimensat(AT_FDCWD, temp.c_str(), times, AT_SYMLINK_NOFOLLOW);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        // Saved because unlink may change errno before the message is made.
        const int code = errno;
        ::unlink(temp.c_str());
        return Fail(error, "cannot replace " + target, code);
    }
    return true;
}

} // namespace

bool MoveEntry(const std::string& source, const std::string& target, std::string* error)
{
    struct stat info;
    if (::lstat(source.c_str(), &info) != 0)
        return Fail(error, "cannot move " + source);
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
        return Fail(error, "cannot move " + source, S_ISDIR(info.st_mode) ? EISDIR : EPERM);
    if (::rename(source.c_str(), target.c_str()) == 0)
        return true;
    // Only EXDEV, a target on another file system, leads to a copy; a copy would not be the answer
    // to other failures such as a missing permission.
    if (errno != EXDEV)
        return Fail(error, "cannot move " + source + " to " + target);
    const bool copied = S_ISLNK(info.st_mode) ? CopyLink(source, info, target, error)
                                              : CopyFile(source, info, target, error);
    if (!copied)
        return false;
    if (::unlink(source.c_str()) != 0)
        return Fail(error, "moved " + source + " but cannot remove it");
    return true;
}

bool RenameNoReplace(const std::string& source, const std::string& target, std::string* error)
{
    // The kernel checks the target and renames in one step, so an entry created there at the last
    // moment is not replaced either. There is no copy for EXDEV here.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0)
        return Fail(error, "cannot move " + source + " to " + target);
    return true;
}

} // namespace zdPlatform
