#include "ArchivesModule/UnpackWriter.h"

#include "Config/NativePath.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAt(int fd, const char* data, std::size_t size, std::uint64_t offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

wxString SystemReason()
{
    return wxString(std::strerror(errno));
}

// A file descriptor and the temporary name it was created under, removed unless kept.
struct TempFile
{
    const zdPlatform::ConfinedFolder& folder;
    std::string name;
    int fd = -1;

    ~TempFile()
    {
        if (fd >= 0)
            ::close(fd);
        if (!name.empty())
            folder.Remove(name);
    }
    bool Close()
    {
        const int closing = fd;
        fd = -1;
        return ::close(closing) == 0;
    }
};

bool SetTime(int fd, std::int64_t seconds, long nanoseconds)
{
    struct timespec times[2];
    times[0].tv_sec = static_cast<time_t>(seconds);
    times[0].tv_nsec = nanoseconds;
    times[1] = times[0];
    return ::futimens(fd, times) == 0;
}

} // namespace

bool UnpackWriter::Fail(const wxString& why)
{
    m_error = why;
    return false;
}

bool UnpackWriter::Open(const wxString& folder)
{
    m_error.clear();
    std::string error;
    if (folder.empty() || !m_root.OpenRoot(Native(folder), &error))
        return Fail(folder.empty() ? _("No folder to unpack into.") : wxString(FromNative(error)));
    return true;
}

bool UnpackWriter::EnterParent(const wxString& name, zdPlatform::ConfinedFolder& parent,
                               std::string& leaf)
{
    const CheckedEntryName checked = CheckEntryName(name);
    if (!checked.refusal.empty() || checked.name.empty())
        return Fail(checked.refusal.empty() ? _("The entry has no name.") : checked.refusal);
    wxArrayString parts = wxStringTokenize(checked.name, "/", wxTOKEN_STRTOK);
    leaf = Native(parts.Last());
    parts.RemoveAt(parts.size() - 1);
    std::string error;
    zdPlatform::ConfinedFolder current;
    const zdPlatform::ConfinedFolder* at = &m_root;
    for (const wxString& part : parts) {
        zdPlatform::ConfinedFolder next;
        if (!at->EnterOrMake(Native(part), next, &error))
            return Fail(FromNative(error));
        current = std::move(next);
        at = &current;
    }
    if (at == &m_root) {
        if (!m_root.Enter(".", parent, &error))
            return Fail(FromNative(error));
    } else {
        parent = std::move(current);
    }
    return true;
}

bool UnpackWriter::WriteEntry(const wxString& relativeName, ArchiveReader& reader,
                              const ArchiveEntry& entry, const StopCheck& stop)
{
    m_error.clear();
    if (!m_root.IsOpen())
        return Fail(_("No folder to unpack into."));
    zdPlatform::ConfinedFolder parent;
    std::string leaf;
    if (!EnterParent(relativeName, parent, leaf))
        return false;
    const std::uint64_t free = parent.FreeBytes();
    if (entry.sizeKnown && entry.dataBytes > free)
        return Fail(
            wxString::Format(_("There is not enough free space to unpack %s."), relativeName));
    const std::uint64_t limit = entry.sizeKnown ? entry.size : free;
    std::string error;
    TempFile temp{parent, std::string(), -1};
    temp.fd = parent.CreateTemp(temp.name, &error);
    if (temp.fd < 0)
        return Fail(FromNative(error));

    std::uint64_t end = 0;
    std::uint64_t dataBytes = 0;
    const void* data = nullptr;
    std::size_t size = 0;
    std::uint64_t offset = 0;
    while (reader.ReadBlock(data, size, offset)) {
        if (offset + size > limit)
            return Fail(
                entry.sizeKnown
                    ? wxString::Format(_("%s holds more data than it declares."), relativeName)
                    : wxString::Format(_("There is not enough free space to unpack %s."),
                                       relativeName));
        if (!WriteAt(temp.fd, static_cast<const char*>(data), size, offset))
            return Fail(SystemReason());
        end = std::max(end, offset + size);
        dataBytes += size;
        if (stop && stop())
            return Fail(_("Stopped."));
    }
    if (!reader.Error().empty())
        return Fail(reader.Error());
    if (entry.sizeKnown && dataBytes < entry.dataBytes)
        return Fail(wxString::Format(_("%s holds less data than it declares."), relativeName));
    if (entry.sizeKnown && end < entry.size &&
        ::ftruncate(temp.fd, static_cast<off_t>(entry.size)) != 0)
        return Fail(SystemReason());
    if (!SetTime(temp.fd, entry.mtime, entry.mtimeNanoseconds) || !temp.Close())
        return Fail(SystemReason());
    if (!parent.RenameInto(temp.name, leaf, &error))
        return Fail(FromNative(error));
    temp.name.clear();
    return true;
}

bool UnpackWriter::CopyFile(const wxString& fromName, const wxString& toName, std::int64_t mtime,
                            long nanoseconds)
{
    m_error.clear();
    zdPlatform::ConfinedFolder fromFolder;
    std::string fromLeaf;
    if (!EnterParent(fromName, fromFolder, fromLeaf))
        return false;
    const int from = fromFolder.OpenFile(fromLeaf);
    if (from < 0)
        return Fail(wxString::Format(_("%s is not an unpacked file."), fromName));
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{from};
    zdPlatform::ConfinedFolder parent;
    std::string leaf;
    if (!EnterParent(toName, parent, leaf))
        return false;
    std::string error;
    TempFile temp{parent, std::string(), -1};
    temp.fd = parent.CreateTemp(temp.name, &error);
    if (temp.fd < 0)
        return Fail(FromNative(error));
    char buffer[ArchiveReader::kBlockSize];
    std::uint64_t offset = 0;
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Fail(SystemReason());
        if (n == 0)
            break;
        if (!WriteAt(temp.fd, buffer, static_cast<std::size_t>(n), offset))
            return Fail(SystemReason());
        offset += static_cast<std::uint64_t>(n);
    }
    if (!SetTime(temp.fd, mtime, nanoseconds) || !temp.Close())
        return Fail(SystemReason());
    if (!parent.RenameInto(temp.name, leaf, &error))
        return Fail(FromNative(error));
    temp.name.clear();
    return true;
}
