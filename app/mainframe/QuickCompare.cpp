#include "mainframe/QuickCompare.h"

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

QuickCompareResult Trouble(wxString* problem, const wxString& path, int error)
{
    if (problem)
        *problem = wxString::Format(_("Cannot read file \"%s\": %s"), path,
                                    wxString::FromUTF8(std::strerror(error)));
    return QuickCompareResult::Trouble;
}

bool RegularSize(const ReadOnlyFile& file, off_t& size, int& error)
{
    struct stat info;
    if (::fstat(file.Fd(), &info) != 0) {
        error = errno;
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = EISDIR;
        return false;
    }
    size = info.st_size;
    return true;
}

} // namespace

QuickCompareResult QuickCompare(const wxString& first, const wxString& second, wxString* problem)
{
    const ReadOnlyFile a(first);
    if (a.Fd() < 0)
        return Trouble(problem, first, errno);
    const ReadOnlyFile b(second);
    if (b.Fd() < 0)
        return Trouble(problem, second, errno);
    off_t sizeA = 0;
    off_t sizeB = 0;
    int error = 0;
    if (!RegularSize(a, sizeA, error))
        return Trouble(problem, first, error);
    if (!RegularSize(b, sizeB, error))
        return Trouble(problem, second, error);
    if (sizeA != sizeB)
        return QuickCompareResult::Different;

    std::vector<unsigned char> blockA(kBlockSize);
    std::vector<unsigned char> blockB(kBlockSize);
    for (;;) {
        const ssize_t readA = a.ReadFully(blockA.data(), kBlockSize);
        if (readA < 0)
            return Trouble(problem, first, errno);
        const ssize_t readB = b.ReadFully(blockB.data(), kBlockSize);
        if (readB < 0)
            return Trouble(problem, second, errno);
        // A file that grew or shrank while read differs from its twin.
        if (readA != readB ||
            std::memcmp(blockA.data(), blockB.data(), static_cast<size_t>(readA)) != 0)
            return QuickCompareResult::Different;
        if (readA == 0)
            return QuickCompareResult::Same;
    }
}
