/*
 * Carries one replacement through Create, Write and Commit, which share a descriptor (m_fd) and a
 * temporary name (m_temp). An open file with an empty m_temp has no directory entry yet, and
 * GiveName supplies one during Commit. Discard releases whatever of the two is held, so the
 * destructor cleans up after any early exit. ReplaceFileContents runs the whole sequence for
 * contents already in memory.
 */
#include "platform/AtomicFile.h"

#include "platform/CreationMask.h"
#include "platform/Uuid.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zdPlatform {
namespace {

// Reads errno, so a caller must restore the wanted value after any cleanup. The constant false
// lets callers return the call itself.
bool FailAtomic(std::string* error, const std::string& what)
{
    if (error)
        *error = what + ": " + std::strerror(errno);
    return false;
}

// Gives "/srv" for "/srv/a", "/" for "/a" and "." for "a".
std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

mode_t ReplacementMode(const std::string& path)
{
    struct stat info;
    // The mask strips the file type: 0100644 gives 0644.
    if (::stat(path.c_str(), &info) == 0)
        return info.st_mode & 07777;
    return NewFileMode();
}

ReplacementFile::~ReplacementFile()
{
    Discard();
}

// May be called repeatedly. An unnamed file disappears with the close; a named one must also be
// unlinked. Either call can change errno.
void ReplacementFile::Discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temp.empty())
        ::unlink(m_temp.c_str());
    m_temp.clear();
}

bool ReplacementFile::Create(std::string* error)
{
    Discard();
    if (m_naming == Naming::Unnamed) {
        m_fd = ::open(FolderOf(m_target).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (m_fd >= 0)
            return true;
        // These three errors mean that unnamed files are not supported here, so a named one is
        // tried; anything else is a real failure.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return FailAtomic(error, "cannot create a temporary file beside " + m_target);
    }
    std::string temp = m_target + ".XXXXXX";
    m_fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (m_fd < 0)
        return FailAtomic(error, "cannot create a temporary file beside " + m_target);
    // Stored only on success, so Discard cannot unlink a name that was never created.
    m_temp = temp;
    return true;
}

// Repeats until all bytes are taken: if 4 of 10 are written, the next round offers the remaining
// 6.
bool ReplacementFile::Write(const void* bytes, std::size_t length, std::string* error)
{
    const auto* at = static_cast<const char*>(bytes);
    while (length > 0) {
        const ssize_t n = m_fd < 0 ? -1 : ::write(m_fd, at, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0 || m_fd < 0)
                errno = EIO;
            return FailAtomic(error, "cannot write " + m_temp);
        }
        at += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReplacementFile::Commit(mode_t mode, std::string* error, bool sync)
{
    if (m_fd < 0) {
        errno = EBADF;
        return FailAtomic(error, "cannot replace " + m_target);
    }
    // The mode is set before the rename, so the target never appears with the temporary 0600.
    bool ok = ::fchmod(m_fd, mode) == 0 && (!sync || ::fsync(m_fd) == 0);
    int savedErrno = errno;
    // GiveName has already described its failure, so only the cleanup is left.
    if (ok && m_temp.empty() && !GiveName(error)) {
        Discard();
        return false;
    }
    // A delayed write error may surface only at the close, so it still prevents the rename.
    if (::close(m_fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    m_fd = -1;
    if (!ok) {
        Discard();
        errno = savedErrno;
        return FailAtomic(error, "cannot write " + m_target);
    }
    if (::rename(m_temp.c_str(), m_target.c_str()) != 0) {
        const int renameErrno = errno;
        Discard();
        errno = renameErrno;
        return FailAtomic(error, "cannot replace " + m_target);
    }
    // The temporary name is gone after the rename, so the destructor must not unlink it.
    m_temp.clear();
    // Make the rename itself durable, where the data was made so.
    const int dir =
        sync ? ::open(FolderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    // The target is already replaced, so a failure to sync the folder does not change the result.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// An unnamed file gets a random name beside the target, through its descriptor's
// entry in /proc (the one way an ordinary user may link a descriptor).
bool ReplacementFile::GiveName(std::string* error)
{
    const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
    // A link never overwrites, so a name already taken gives EEXIST and another is tried, up to 16
    // times.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string name = m_target + "." + NewUuid().substr(0, 8);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            m_temp = name;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    return FailAtomic(error, "cannot write " + m_target);
}

bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string* error)
{
    // Taken first, while path still names the old file.
    const mode_t mode = ReplacementMode(path);
    ReplacementFile file(path);
    return file.Create(error) && file.Write(bytes.data(), bytes.size(), error) &&
           file.Commit(mode, error);
}

} // namespace zdPlatform
