/*
 * Walks folder trees and opens, examines and compares files relative to open folder descriptors. A
 * chain is a stack of levels with the root at index 0; Enter pushes a level, Leave pops one, and
 * Read lists the top. A level may have lost its descriptor, so Read and Enter get theirs from
 * Descriptor, which opens it again when needed. The functions that take a path share OpenParent,
 * which brings a path of any length down to a folder descriptor and one last name.
 */
#include "platform/FolderChain.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zdPlatform {
namespace {

// Levels below the root that keep their descriptors while the walk is deeper.
constexpr size_t kKeptLevels = 6;
constexpr size_t kBlockSize = 65536;

// Without O_NOFOLLOW, so that a root may be a link; the opens below the root add that flag
// themselves.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

bool IsDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

// The system cuts a long target silently, so only a result shorter than the buffer is known to be
// whole; otherwise the buffer doubles and the link is read again. A hint of 300 starts with 301
// bytes. The minimum of 256 serves links that report size 0, as many in /proc do.
int ReadLinkAt(int dirfd, const char* name, size_t hint, std::string& target)
{
    std::string buffer(hint + 1 > 256 ? hint + 1 : 256, '\0');
    for (;;) {
        const ssize_t n = ::readlinkat(dirfd, name, buffer.data(), buffer.size());
        if (n < 0)
            return errno;
        if (static_cast<size_t>(n) < buffer.size()) {
            target.assign(buffer.data(), static_cast<size_t>(n));
            return 0;
        }
        buffer.resize(buffer.size() * 2);
    }
}

void Examine(int dirfd, const char* name, FolderEntry& entry, bool followLast = false)
{
    struct stat info;
    if (::fstatat(dirfd, name, &info, followLast ? 0 : AT_SYMLINK_NOFOLLOW) != 0) {
        entry.error = errno;
        return;
    }
    entry.kind = EntryKindOfMode(info.st_mode);
    // A folder's own size depends on the file system and says nothing of its contents, so it is
    // given as 0.
    entry.size = entry.kind == EntryKind::Folder ? 0 : static_cast<uint64_t>(info.st_size);
    entry.mtimeSeconds = info.st_mtim.tv_sec;
    entry.device = info.st_dev;
    entry.inode = info.st_ino;
    // A link whose text cannot be read stays a Link with its error set.
    if (entry.kind == EntryKind::Link)
        entry.error = ReadLinkAt(dirfd, name, entry.size, entry.linkTarget);
}

// Opens the folder that holds the last component of path, a path of any length,
// piece by piece below PATH_MAX; AT_FDCWD for a short path. last is the component.
int OpenParent(const std::string& path, std::string& last, int& dirfd)
{
    dirfd = AT_FDCWD;
    if (path.size() < PATH_MAX) {
        last = path;
        return 0;
    }
    size_t start = 0;
    const size_t end = path.rfind('/');
    if (end == std::string::npos || end == 0)
        return ENAMETOOLONG;
    while (start < end) {
        size_t cut = end;
        if (cut - start >= PATH_MAX) {
            // The slash is sought at most PATH_MAX - 1 bytes past start, so the piece and its
            // terminator fit in PATH_MAX. With a limit of 4096, a piece from 0 ends at byte 4095
            // at the latest.
            cut = path.rfind('/', start + PATH_MAX - 1);
            if (cut == std::string::npos || cut < start)
                return ENAMETOOLONG;
        }
        std::string piece = path.substr(start, cut - start);
        if (piece.empty())
            piece = "/";
        const int next = ::openat(dirfd, piece.c_str(), kFolderFlags);
        const int error = errno;
        // AT_FDCWD is negative, so the first pass closes nothing; later passes close the folder
        // just left. errno is saved before this because close may change it.
        CloseFile(dirfd);
        if (next < 0) {
            dirfd = AT_FDCWD;
            return error;
        }
        dirfd = next;
        start = cut + 1;
    }
    last = path.substr(end + 1);
    return 0;
}

int OpenFolderPath(std::string path, int& fd)
{
    // A trailing slash would leave OpenParent an empty last component in a long path. The root "/"
    // keeps its only character.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    std::string last;
    int dirfd = AT_FDCWD;
    if (const int error = OpenParent(path, last, dirfd))
        return error;
    fd = ::openat(dirfd, last.c_str(), kFolderFlags);
    const int error = fd < 0 ? errno : 0;
    CloseFile(dirfd);
    return error;
}

// Reads exactly size bytes unless the file ends or fails first.
ssize_t ReadFully(int fd, char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

} // namespace

EntryKind EntryKindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return EntryKind::File;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    if (S_ISLNK(mode))
        return EntryKind::Link;
    if (S_ISFIFO(mode))
        return EntryKind::Fifo;
    if (S_ISSOCK(mode))
        return EntryKind::Socket;
    if (S_ISCHR(mode))
        return EntryKind::CharDevice;
    if (S_ISBLK(mode))
        return EntryKind::BlockDevice;
    return EntryKind::Unknown;
}

void CloseFile(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

FolderChain::FolderChain(std::string root) : m_root(std::move(root)) {}

FolderChain::~FolderChain()
{
    for (Level& level : m_levels)
        CloseFile(level.fd);
}

// May be called again to restart the walk. After a failure the chain is empty, and Read and Enter
// answer EBADF.
int FolderChain::Open()
{
    for (Level& level : m_levels)
        CloseFile(level.fd);
    m_levels.clear();
    Level root;
    if (const int error = OpenFolderPath(m_root, root.fd))
        return error;
    m_levels.push_back(root);
    return 0;
}

std::string FolderChain::Path() const
{
    std::string path = m_root;
    // Level 0 has no name, since m_root stands for it. The root "/" with the entered name "a"
    // gives "/a", not "//a".
    for (size_t i = 1; i < m_levels.size(); ++i) {
        if (path.empty() || path.back() != '/')
            path += '/';
        path += m_levels[i].name;
    }
    return path;
}

// Answers the descriptor of a level, which must exist, or -1 with errno set. If the level's own
// was dropped, the search goes up to the nearest open level and opens each name downwards from
// there. With only level 0 open and level 3 wanted, it opens 1, 2 and 3, closes 1 and 2 on the way
// and stores 3. The chain keeps ownership of the result.
int FolderChain::Descriptor(size_t level)
{
    if (m_levels[level].fd >= 0)
        return m_levels[level].fd;
    size_t open = level;
    while (open > 0 && m_levels[open].fd < 0)
        --open;
    if (m_levels[open].fd < 0) {
        if (const int error = OpenFolderPath(m_root, m_levels[0].fd)) {
            errno = error;
            return -1;
        }
    }
    // Only the wanted level keeps the descriptor; the levels between are passed.
    int fd = m_levels[open].fd;
    for (size_t i = open + 1; i <= level; ++i) {
        const int next = ::openat(fd, m_levels[i].name.c_str(), kFolderFlags | O_NOFOLLOW);
        const int error = errno;
        // The starting descriptor still belongs to its level and must stay open; only the ones
        // opened in this loop are closed.
        if (fd != m_levels[open].fd)
            ::close(fd);
        if (next < 0) {
            errno = error;
            return -1;
        }
        fd = next;
    }
    m_levels[level].fd = fd;
    return fd;
}

void FolderChain::DropOldLevels(size_t keepFrom)
{
    // Starting at 1 spares the root, so Descriptor finds an open level to start from without
    // resolving the root path again.
    for (size_t i = 1; i < keepFrom && i < m_levels.size(); ++i) {
        CloseFile(m_levels[i].fd);
        m_levels[i].fd = -1;
    }
}

void FolderChain::DropAllButCurrent()
{
    if (m_levels.size() > 1)
        DropOldLevels(m_levels.size() - 1);
}

int FolderChain::Read(std::vector<FolderEntry>& entries)
{
    entries.clear();
    if (m_levels.empty())
        return EBADF;
    int fd = -1;
    // When descriptors run out, the first attempt gives up those of the levels between the root
    // and the current folder, and the second tries once more. Other errors return at once.
    for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
        const int own = Descriptor(m_levels.size() - 1);
        // fdopendir takes over the descriptor it is given and closedir closes it, so the listing
        // gets one of its own; the level's stays usable for Enter.
        fd = own < 0 ? -1 : ::openat(own, ".", kFolderFlags);
        if (fd < 0 && errno != EMFILE && errno != ENFILE)
            return errno;
        if (fd < 0)
            DropAllButCurrent();
    }
    if (fd < 0)
        return errno;
    DIR* folder = ::fdopendir(fd);
    if (!folder) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    int error = 0;
    for (;;) {
        // readdir answers null both at the end and on a failure, and only errno tells them apart.
        // It is cleared on each pass because Examine may have set it.
        errno = 0;
        const dirent* item = ::readdir(folder);
        if (!item) {
            error = errno;
            break;
        }
        if (IsDotOrDotDot(item->d_name))
            continue;
        FolderEntry entry;
        entry.name = item->d_name;
        Examine(::dirfd(folder), item->d_name, entry);
        entries.push_back(std::move(entry));
    }
    ::closedir(folder);
    return error;
}

int FolderChain::Enter(const std::string& name)
{
    if (m_levels.empty())
        return EBADF;
    int fd = -1;
    for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
        const int parent = Descriptor(m_levels.size() - 1);
        fd = parent < 0 ? -1 : ::openat(parent, name.c_str(), kFolderFlags | O_NOFOLLOW);
        if (fd < 0 && errno != EMFILE && errno != ENFILE)
            return errno;
        if (fd < 0)
            DropAllButCurrent();
    }
    if (fd < 0)
        return errno;
    m_levels.push_back(Level{name, fd});
    // With 8 levels this closes level 1 and keeps levels 2 to 7 besides the root.
    if (m_levels.size() > kKeptLevels + 1)
        DropOldLevels(m_levels.size() - kKeptLevels);
    return 0;
}

void FolderChain::Leave()
{
    // The root level is never popped. After a Leave the new top may have no descriptor; the next
    // Read or Enter opens it again.
    if (m_levels.size() <= 1)
        return;
    CloseFile(m_levels.back().fd);
    m_levels.pop_back();
}

int OpenRegularFile(const std::string& path, int& fd)
{
    fd = -1;
    std::string last;
    int dirfd = AT_FDCWD;
    if (const int error = OpenParent(path, last, dirfd))
        return error;
    const int error = OpenRegularFileAt(dirfd, last, fd);
    CloseFile(dirfd);
    return error;
}

int OpenRegularFileAt(int dirfd, const std::string& name, int& fd)
{
    fd = -1;
    // O_NONBLOCK lets the open of a pipe without a writer return at once instead of waiting. fstat
    // then checks the very file that was opened, so a change of the name in between cannot mislead
    // it.
    const int opened =
        ::openat(dirfd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0)
        return errno;
    struct stat info;
    int error = 0;
    if (::fstat(opened, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode))
        error = EINVAL;
    if (error) {
        ::close(opened);
        return error;
    }
    fd = opened;
    return 0;
}

int OpenFolder(const std::string& path, int& fd)
{
    fd = -1;
    return OpenFolderPath(path, fd);
}

int ExamineEntry(const std::string& path, FolderEntry& entry, bool followLast)
{
    entry = FolderEntry{};
    std::string last;
    int dirfd = AT_FDCWD;
    if (const int error = OpenParent(path, last, dirfd))
        return error;
    Examine(dirfd, last.c_str(), entry, followLast);
    CloseFile(dirfd);
    return entry.kind == EntryKind::Unknown ? entry.error : 0;
}

// Reads both files from their current offsets and moves them on. Size 150000 is compared in blocks
// of 65536, 65536 and 18928 bytes; size 0 is Same without a read. Bytes past size are not looked
// at.
ContentsAnswer CompareOpenFiles(int fdA, int fdB, uint64_t size, const std::function<bool()>& stop,
                                int& error)
{
    // One pair of buffers per thread, kept between calls, so comparing many files does not
    // allocate each time and threads do not share them.
    thread_local std::vector<char> blockA(kBlockSize);
    thread_local std::vector<char> blockB(kBlockSize);
    error = 0;
    uint64_t left = size;
    while (left > 0) {
        if (stop && stop())
            return ContentsAnswer::Stopped;
        const size_t want = left < kBlockSize ? static_cast<size_t>(left) : kBlockSize;
        const ssize_t gotA = ReadFully(fdA, blockA.data(), want);
        if (gotA != static_cast<ssize_t>(want)) {
            // An error of 0 with a failed answer means the file ended before size bytes, for
            // instance because it was shortened after it was examined.
            error = gotA < 0 ? errno : 0;
            return ContentsAnswer::FailedA;
        }
        const ssize_t gotB = ReadFully(fdB, blockB.data(), want);
        if (gotB != static_cast<ssize_t>(want)) {
            error = gotB < 0 ? errno : 0;
            return ContentsAnswer::FailedB;
        }
        if (std::memcmp(blockA.data(), blockB.data(), want) != 0)
            return ContentsAnswer::Differ;
        left -= want;
    }
    return ContentsAnswer::Same;
}

} // namespace zdPlatform
