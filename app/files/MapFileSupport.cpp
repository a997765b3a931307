/*
 * Opens files for mapping and does the small jobs around a mapping: size, path copy, byte scan and
 * error texts. Open checks the path with GetFileAttributes first and then checks the descriptor
 * with fstat, so the status it hands back belongs to the file that was really opened. SizeNow asks
 * such a descriptor again, since a file can shrink while it is in use. Nothing here keeps state
 * between calls, and the caller owns the descriptor that Open returns.
 */
#include "files/MapFileSupport.h"

#include "Config/NativePath.h"
#include "files/NullDevice.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cwchar>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace zdxMapFileSupport {

void CopyPath(wchar_t (&target)[kPathChars + 1], const wchar_t* path)
{
    target[0] = L'\0';
    if (!path)
        return;
    std::wcsncpy(target, path, kPathChars);
    // wcsncpy writes no end mark when path has 782 characters or more; the extra place in the
    // array is for this one.
    target[kPathChars] = L'\0';
}

// The first loop only finds the block of eight that holds a high byte; the second finds the byte
// itself and also covers a tail shorter than eight. With length 20 and a high byte at 13, the
// first stops at 8 and the second counts on to 13.
std::uint64_t FirstHighByte(const unsigned char* bytes, std::uint64_t length)
{
    // Eight bytes at a time.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::uint64_t at = 0;
    for (std::uint64_t word = 0; at + 8 <= length; at += 8) {
        // Copied, because bytes + at need not be aligned for a 64-bit read. The mask tests the top
        // bit of all eight bytes at once, so byte order plays no part.
        std::memcpy(&word, bytes + at, 8);
        if (word & kHighBits)
            break;
    }
    while (at < length && bytes[at] < 0x80)
        ++at;
    return at;
}

bool GetFileAttributes(const wxString& path, struct stat& status)
{
    return ::stat(NativeBytes(path.ToStdWstring()).c_str(), &status) == 0;
}

namespace {

// A file, or the null device, which maps as an empty file.
bool Readable(const struct stat& status)
{
    return S_ISREG(status.st_mode) || IsNullDevice(status);
}

} // namespace

// The check before opening keeps a FIFO or another device from being opened at all; the one after
// it catches a path that changed in between. writable may already be cleared when -1 comes back.
int Open(const wchar_t* path, bool& writable, struct stat& status)
{
    struct stat before;
    if (!path || !GetFileAttributes(path, before) || !Readable(before))
        return -1;
    const std::string name = NativeBytes(path, std::wcslen(path));
    // O_NONBLOCK keeps a file swapped for a FIFO since the check from blocking.
    const int common = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd = writable ? ::open(name.c_str(), O_RDWR | common) : -1;
    // Reached after any failure of the read-write open, and also when writing was not asked for.
    if (fd < 0) {
        writable = false;
        fd = ::open(name.c_str(), O_RDONLY | common);
    }
    if (fd < 0)
        return -1;
    if (::fstat(fd, &status) != 0 || !Readable(status)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::uint64_t SizeNow(int fd, std::uint64_t limit)
{
    struct stat status;
    // A negative size has to be turned away here: cast to unsigned it would become huge and the
    // result would be limit.
    if (fd < 0 || ::fstat(fd, &status) != 0 || status.st_size < 0)
        return 0;
    // With limit 100, a file cut to 60 bytes gives 60 and one grown to 500 still gives 100.
    return std::min<std::uint64_t>(limit, static_cast<std::uint64_t>(status.st_size));
}

wxString ErrorText(int errorNumber, const wxString& gap)
{
    switch (errorNumber) {
    case EPERM:
        return "The prot argument asks for PROT_EXEC but the mapped area belongs to a file on a "
               "filesystem that was mounted no-exec.";
    case ENOENT:
        return "pathname points to an empty string or to the name of a file that does not exist.";
    case EINTR:
        return "A signal interrupted the call.";
    case EBADF:
        return "fd is not a valid file descriptor (and MAP_ANONYMOUS was not set.";
    case ENOMEM:
        return "No memory is available, or the process's maximum number of mappings would have "
               "been exceeded.";
    case EACCES:
        return wxString("A file descriptor refers to a non-regular file. Or MAP_PRIVATE was "
                        "requested, but fd is not open for reading.") +
               gap +
               "Or MAP_SHARED  was requested and PROT_WRITE is set, but fd is not open in "
               "read/write (O_RDWR) mode." +
               gap + "Or PROT_WRITE is set, but the file is append-only.";
    case EFAULT:
        return "buf or pathname is an invalid pointer.";
    case ENODEV:
        return "The underlying file system of the specified file does not support memory mapping.";
    case ENOTDIR:
        return "A component of the path name prefix is not a directory.";
    case EINVAL:
        return "Start or length of offset is incorrect. E.g., too large, or not aligned on a page "
               "boundary.";
    case ENFILE:
        return "The system limit on the total number of open files has been reached.";
    case ETXTBSY:
        return "MAP_DENYWRITE was set but the object specified by fd is open for writing.";
    case EAGAIN:
        return "The file has been locked, or too much memory has been locked.";
    case ENAMETOOLONG:
        return "The length of the pathname parameter exceeds PATH_MAX or a path name component is "
               "longer than NAME_MAX.";
    case EOVERFLOW:
        return wxString("The file size, in bytes or the number of blocks allocated to the file,") +
               gap +
               "or the file serial number cannot be represented correctly in the structure "
               "pointed to by buf.";
    default:
        return wxString();
    }
}

} // namespace zdxMapFileSupport
