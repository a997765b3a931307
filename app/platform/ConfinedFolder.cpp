/*
 * Works on files and subfolders relative to an open folder descriptor, so a later rename of the
 * folder's path does not redirect the operations. OpenRoot supplies the first descriptor, and
 * Enter or EnterOrMake step down from it one name at a time. New contents go through CreateTemp,
 * whose caller writes the file and then calls RenameInto, or Remove to give it up. Each object
 * closes the descriptor it holds, and a move hands that duty on.
 */
#include "platform/ConfinedFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zdPlatform {
namespace {

bool FailConfined(std::string* error, const std::string& what)
{
    if (error)
        *error = what + ": " + std::strerror(errno);
    return false;
}

// O_NOFOLLOW makes a symbolic link fail to open as a folder, but covers only the last path
// component, so names are meant to be single ones. OpenRoot omits it, so the root itself may be a
// link.
constexpr int kConfinedFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

} // namespace

// ".zd-" and 24 random hexadecimal digits.
std::string RandomEntryName()
{
    unsigned char bytes[12] = {};
    // A failed or short read yields an empty name, which CreateTemp takes as failure.
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
        return std::string();
    static const char digits[] = "0123456789abcdef";
    std::string name = ".zd-";
    for (const unsigned char byte : bytes) {
        // Each byte gives two digits: 0xa7 becomes "a7".
        name += digits[byte >> 4];
        name += digits[byte & 15];
    }
    return name;
}

bool IsRandomEntryName(const std::string& name)
{
    // The length is 4 for the prefix plus 24 digits; capital digits are rejected.
    return name.size() == 28 && name.compare(0, 4, ".zd-") == 0 &&
           name.find_first_not_of("0123456789abcdef", 4) == std::string::npos;
}

ConfinedFolder::~ConfinedFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

ConfinedFolder::ConfinedFolder(ConfinedFolder&& other) noexcept : m_fd(other.m_fd)
{
    // Otherwise both objects would close the same descriptor.
    other.m_fd = -1;
}

ConfinedFolder& ConfinedFolder::operator=(ConfinedFolder&& other) noexcept
{
    // Without this test a self-move would close the descriptor it means to keep.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

bool ConfinedFolder::OpenRoot(const std::string& path, std::string* error)
{
    *this = ConfinedFolder();
    // The object was emptied above, so a failed open leaves it without a folder.
    m_fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return m_fd >= 0 || FailConfined(error, "cannot open the folder " + path);
}

bool ConfinedFolder::Enter(const std::string& name, ConfinedFolder& sub, std::string* error) const
{
    // Opened into a local first: sub stays as it was on failure, and may even be this same object,
    // whose descriptor is still needed for the open.
    ConfinedFolder entered;
    entered.m_fd = ::openat(m_fd, name.c_str(), kConfinedFolderFlags);
    if (entered.m_fd < 0)
        return FailConfined(error, "cannot enter the folder " + name);
    sub = std::move(entered);
    return true;
}

bool ConfinedFolder::EnterOrMake(const std::string& name, ConfinedFolder& sub,
                                 std::string* error) const
{
    // An existing entry is accepted here; if it is not a folder, Enter fails on it.
    if (::mkdirat(m_fd, name.c_str(), 0755) != 0 && errno != EEXIST)
        return FailConfined(error, "cannot create the folder " + name);
    return Enter(name, sub, error);
}

std::uint64_t ConfinedFolder::FreeBytes() const
{
    struct statvfs info;
    if (::fstatvfs(m_fd, &info) != 0)
        return 0;
    // Counts the blocks open to ordinary users: 1000 blocks of 4096 bytes give 4096000. A failed
    // query also reports 0.
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

// The caller owns the returned descriptor. O_EXCL refuses an existing name, and such a clash leads
// to a new name, up to 16 tries. On failure tempName is empty.
int ConfinedFolder::CreateTemp(std::string& tempName, std::string* error) const
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        tempName = RandomEntryName();
        if (tempName.empty())
            break;
        const int fd = ::openat(m_fd, tempName.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            break;
    }
    FailConfined(error, "cannot create a file");
    tempName.clear();
    return -1;
}

// Replaces an existing file of that name in one step.
bool ConfinedFolder::RenameInto(const std::string& tempName, const std::string& name,
                                std::string* error) const
{
    return ::renameat(m_fd, tempName.c_str(), m_fd, name.c_str()) == 0 ||
           FailConfined(error, "cannot put the file " + name + " in place");
}

void ConfinedFolder::Remove(const std::string& name) const
{
    ::unlinkat(m_fd, name.c_str(), 0);
}

int ConfinedFolder::OpenFile(const std::string& name) const
{
    const int fd = ::openat(m_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    // The check is made on the opened descriptor, so it concerns the very file that is returned; a
    // folder or device is closed again and gives -1.
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace zdPlatform
