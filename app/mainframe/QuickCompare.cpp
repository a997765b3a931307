#include "mainframe/QuickCompare.h"

#include "files/ShownName.h"

#include <wx/intl.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t kBlockSize = 1048576;

class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const wxString& path)
        : m_fd(::open(path.fn_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY))
    {
    }
    ~ReadOnlyFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    int Fd() const { return m_fd; }

    // The descriptor is released even when close fails: it is never closed again.
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

    // Reads exactly size bytes unless the file ends or fails first.
    ssize_t ReadFully(unsigned char* buffer, size_t size) const
    {
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::read(m_fd, buffer + done, size - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return -1;
            if (n == 0)
                break;
            done += static_cast<size_t>(n);
        }
        return static_cast<ssize_t>(done);
    }

private:
    int m_fd;
};

QuickCompareResult Trouble(wxString* problem, const wxString& path, const wxString& what)
{
    if (problem)
        *problem = ShownName(path) + " " + what;
    return QuickCompareResult::Trouble;
}

wxString CannotOpen()
{
    return _("Folder Mode:\nCannot open file for comparison");
}

wxString ReadError()
{
    return _("Folder Mode:\nRead file error.\nResult of the comparison may be incorrect");
}

bool Status(const ReadOnlyFile& file, struct stat& info)
{
    return ::fstat(file.Fd(), &info) == 0;
}

} // namespace

QuickCompareResult QuickCompare(const wxString& first, const wxString& second, wxString* problem)
{
    ReadOnlyFile a(first);
    if (a.Fd() < 0)
        return Trouble(problem, first, CannotOpen());
    const ReadOnlyFile b(second);
    if (b.Fd() < 0) {
        Trouble(problem, second, CannotOpen());
        if (!a.Close() && problem)
            *problem += "\n" + _("Folder Mode:\nCannot close file handle");
        return QuickCompareResult::Trouble;
    }
    struct stat infoA;
    struct stat infoB;
    if (!Status(a, infoA))
        return Trouble(problem, first, CannotOpen());
    if (!Status(b, infoB))
        return Trouble(problem, second, CannotOpen());
    // As cmp: two names of one file are the same without reading it, which may never
    // end (a device) or give other bytes each time.
    if (infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino)
        return QuickCompareResult::Same;
    // A folder is no file to compare.
    if (S_ISDIR(infoA.st_mode))
        return Trouble(problem, first, CannotOpen());
    if (S_ISDIR(infoB.st_mode))
        return Trouble(problem, second, CannotOpen());
    // Only regular files tell their length; devices and pipes are read to their end.
    if (S_ISREG(infoA.st_mode) && S_ISREG(infoB.st_mode) && infoA.st_size != infoB.st_size)
        return QuickCompareResult::Different;

    std::vector<unsigned char> blockA(kBlockSize);
    std::vector<unsigned char> blockB(kBlockSize);
    for (;;) {
        const ssize_t readA = a.ReadFully(blockA.data(), kBlockSize);
        if (readA < 0)
            return Trouble(problem, first, ReadError());
        const ssize_t readB = b.ReadFully(blockB.data(), kBlockSize);
        if (readB < 0)
            return Trouble(problem, second, ReadError());
        // A file that grew or shrank while read differs from its twin.
        if (readA != readB ||
            std::memcmp(blockA.data(), blockB.data(), static_cast<size_t>(readA)) != 0)
            return QuickCompareResult::Different;
        if (readA == 0)
            return QuickCompareResult::Same;
    }
}
