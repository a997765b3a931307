#include "platform/PlacedEntries.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <linux/fs.h>
#include <map>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace zdPlatform {
namespace {

std::atomic<int> g_journal{-1};

// The generation of the file or folder name, which its file system gives each new inode
// (so a reused inode number is told apart); 0 where there is none.
std::uint32_t Generation(int folderFd, const char* name)
{
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return 0;
    int generation = 0;
    if (::ioctl(fd, FS_IOC_GETVERSION, &generation) != 0)
        generation = 0;
    ::close(fd);
    return static_cast<std::uint32_t>(generation);
}

// What tells an entry from one made later under its name: its device and inode, its
// birth time where the file system keeps one and, but for a link or the folder itself
// (name empty), its generation where it has one (an inode number is soon given out
// again, and a birth time is a clock tick's).
struct Identity
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t bornSeconds = 0;
    std::uint32_t bornNanoseconds = 0;
    std::uint32_t generation = 0;
    bool folder = false;

    bool Of(int folderFd, const char* name)
    {
        struct statx status;
        if (::statx(folderFd, name, AT_SYMLINK_NOFOLLOW | AT_EMPTY_PATH,
                    STATX_TYPE | STATX_INO | STATX_BTIME, &status) != 0)
            return false;
        device = makedev(status.stx_dev_major, status.stx_dev_minor);
        inode = status.stx_ino;
        if (status.stx_mask & STATX_BTIME) {
            bornSeconds = status.stx_btime.tv_sec;
            bornNanoseconds = status.stx_btime.tv_nsec;
        }
        folder = S_ISDIR(status.stx_mode);
        generation = *name && !S_ISLNK(status.stx_mode) ? Generation(folderFd, name) : 0;
        return true;
    }
    bool operator==(const Identity& other) const
    {
        return device == other.device && inode == other.inode && bornSeconds == other.bornSeconds &&
               bornNanoseconds == other.bornNanoseconds && generation == other.generation;
    }
};

// A record: "+" or "-", the folder's identity, the entry's (zeros for "-"), then the
// folder's path and the entry's name, each closed by a zero byte (names are bytes).
void WriteRecord(char op, int folderFd, const std::string& name)
{
    const int journal = g_journal.load();
    Identity folder;
    if (journal < 0 || folderFd < 0 || !folder.Of(folderFd, ""))
        return;
    Identity entry;
    if (op == '+' && !entry.Of(folderFd, name.c_str()))
        return;
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(folderFd);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof path)
        return;
    std::string record(1, op);
    for (const Identity& identity : {folder, entry})
        record += " " + std::to_string(identity.device) + " " + std::to_string(identity.inode) +
                  " " + std::to_string(identity.bornSeconds) + " " +
                  std::to_string(identity.bornNanoseconds) + " " +
                  std::to_string(identity.generation);
    record += '\0';
    record.append(path, static_cast<size_t>(length));
    record += '\0';
    record += name;
    record += '\0';
    // One write: records of several threads never mix.
    (void)::write(journal, record.data(), record.size());
}

// The folder of an absolute path, opened only to be named; -1 when it cannot be.
int FolderOf(const std::string& path, std::string& name)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return -1;
    name = path.substr(slash + 1);
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

struct Placed
{
    std::string folderPath;
    Identity folder;
    Identity entry;
};

// The folder's device and inode and the entry's name.
using PlacedKey = std::tuple<std::uint64_t, std::uint64_t, std::string>;

// What the journal's records leave placed, in the order they came.
std::map<PlacedKey, Placed> LeftPlaced(const std::string& text)
{
    std::map<PlacedKey, Placed> left;
    size_t at = 0;
    const auto field = [&](std::string& out) {
        const size_t end = text.find('\0', at);
        if (end == std::string::npos)
            return false;
        out = text.substr(at, end - at);
        at = end + 1;
        return true;
    };
    std::string head, folder, name;
    while (field(head) && field(folder) && field(name)) {
        char op = 0;
        Placed placed{folder, {}, {}};
        unsigned long long numbers[2][4] = {};
        long long born[2] = {};
        if (std::sscanf(head.c_str(), "%c %llu %llu %lld %llu %llu %llu %llu %lld %llu %llu", &op,
                        &numbers[0][0], &numbers[0][1], &born[0], &numbers[0][2], &numbers[0][3],
                        &numbers[1][0], &numbers[1][1], &born[1], &numbers[1][2],
                        &numbers[1][3]) != 11 ||
            name.empty() || name.find('/') != std::string::npos)
            continue;
        Identity* identities[2] = {&placed.folder, &placed.entry};
        for (int i = 0; i < 2; ++i) {
            identities[i]->device = numbers[i][0];
            identities[i]->inode = numbers[i][1];
            identities[i]->bornSeconds = born[i];
            identities[i]->bornNanoseconds = static_cast<std::uint32_t>(numbers[i][2]);
            identities[i]->generation = static_cast<std::uint32_t>(numbers[i][3]);
        }
        const PlacedKey key{placed.folder.device, placed.folder.inode, name};
        if (op == '+')
            left[key] = placed;
        else if (op == '-')
            left.erase(key);
    }
    return left;
}

bool RemoveIfStillMade(const std::string& name, const Placed& placed)
{
    const int fd =
        ::open(placed.folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    Identity folder;
    Identity entry;
    const bool same = folder.Of(fd, "") && folder == placed.folder && entry.Of(fd, name.c_str()) &&
                      entry == placed.entry;
    const bool removed = same && ::unlinkat(fd, name.c_str(), entry.folder ? AT_REMOVEDIR : 0) == 0;
    ::close(fd);
    return removed;
}

} // namespace

bool OpenPlacedJournal(const std::string& path)
{
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const int old = g_journal.exchange(fd);
    if (old >= 0)
        ::close(old);
    return true;
}

void ClosePlacedJournal()
{
    const int old = g_journal.exchange(-1);
    if (old >= 0)
        ::close(old);
}

void NotePlaced(int folderFd, const std::string& name)
{
    WriteRecord('+', folderFd, name);
}

void NoteGone(int folderFd, const std::string& name)
{
    WriteRecord('-', folderFd, name);
}

void NotePlaced(const std::string& path)
{
    if (g_journal.load() < 0)
        return;
    std::string name;
    const int fd = FolderOf(path, name);
    NotePlaced(fd, name);
    if (fd >= 0)
        ::close(fd);
}

void NoteGone(const std::string& path)
{
    if (g_journal.load() < 0)
        return;
    std::string name;
    const int fd = FolderOf(path, name);
    NoteGone(fd, name);
    if (fd >= 0)
        ::close(fd);
}

int RemoveLeftPlacedEntries(const std::string& journal)
{
    const int fd = ::open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    std::string text;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        text.append(buffer.data(), static_cast<size_t>(got));
    }
    ::close(fd);
    int removed = 0;
    for (const auto& [key, placed] : LeftPlaced(text))
        removed += RemoveIfStillMade(std::get<2>(key), placed) ? 1 : 0;
    return removed;
}

} // namespace zdPlatform
