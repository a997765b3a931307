/*
 * Writes archive data into temporary files below one open root folder and renames each to its
 * final name as the last step. Open must succeed first; WriteEntry and CopyFile then both go
 * through EnterParent, which turns an entry name into an open parent folder and a last component.
 * That parent is kept between calls, and so is an estimate of the free space. A failure at any
 * step returns false with m_error set, and the TempFile on the stack cleans up.
 */
#include "ArchivesModule/UnpackWriter.h"

#include "Config/NativePath.h"
#include "platform/FdWrites.h"

#include <wx/intl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Must be asked right after the failing call, before another call changes errno. In a return
// statement it runs before the destructors of the locals, so their close and remove do not disturb
// it.
wxString SystemReason()
{
    return wxString(std::strerror(errno));
}

// A file descriptor and the temporary name it was created under, removed unless kept.
struct TempFile
{
    // A reference, so the folder must stay in place while the TempFile lives: EnterParent, which
    // may replace m_parent, is called only before one is created.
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
        // The descriptor is forgotten before it is closed, so the destructor does not close the
        // same number twice. The result matters because close can report a write that failed late.
        const int closing = fd;
        fd = -1;
        return ::close(closing) == 0;
    }
};

// Sets access and modification time alike. It works on the descriptor, so it has to come before
// Close, and after the writes, which would change the time again.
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

const zdPlatform::ConfinedFolder* UnpackWriter::EnterParent(const wxString& name, std::string& leaf)
{
    const CheckedEntryName checked = CheckEntryName(Native(name), EntryNameEncoding::Native);
    if (!checked.refusal.empty() || checked.name.empty()) {
        Fail(checked.refusal.empty() ? _("The entry has no name.") : checked.refusal);
        return nullptr;
    }
    const std::string bytes = Native(checked.name);
    // "a/b/c.txt" gives the folder "a/b" and the leaf "c.txt"; a name without a slash gives an
    // empty folder, which stands for the root.
    const size_t slash = bytes.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : bytes.substr(0, slash);
    leaf = bytes.substr(slash == std::string::npos ? 0 : slash + 1);
    if (m_parent.IsOpen() && folder == m_parentName)
        return &m_parent;
    std::string error;
    zdPlatform::ConfinedFolder current;
    // The walk starts from a fresh handle on the root, so m_root itself stays open for later
    // entries.
    if (!m_root.Enter(".", current, &error)) {
        Fail(FromNative(error));
        return nullptr;
    }
    for (size_t start = 0; start < folder.size();) {
        size_t end = folder.find('/', start);
        if (end == std::string::npos)
            end = folder.size();
        zdPlatform::ConfinedFolder next;
        if (!current.EnterOrMake(folder.substr(start, end - start), next, &error)) {
            Fail(FromNative(error));
            return nullptr;
        }
        current = std::move(next);
        start = end + 1;
    }
    // Folder and name change together, and only after the whole path was entered. A walk that
    // fails halfway leaves the previous pair matching.
    m_parent = std::move(current);
    m_parentName = folder;
    return &m_parent;
}

bool UnpackWriter::Fits(const zdPlatform::ConfinedFolder& folder, std::uint64_t bytes)
{
    // Measuring again only for large entries saves a system query per small file. With an estimate
    // of 100 bytes, an entry of 40 is accepted from the estimate, while one of 60 exceeds half of
    // it and forces a new measurement.
    if (!m_freeMeasured || bytes > m_free / 2) {
        m_free = folder.FreeBytes();
        m_freeMeasured = true;
    }
    return bytes <= m_free;
}

bool UnpackWriter::WriteEntry(const wxString& relativeName, ArchiveReader& reader,
                              const ArchiveEntry& entry, const StopCheck& stop)
{
    m_error.clear();
    if (!m_root.IsOpen())
        return Fail(_("No folder to unpack into."));
    std::string leaf;
    const zdPlatform::ConfinedFolder* folder = EnterParent(relativeName, leaf);
    if (!folder)
        return false;
    const zdPlatform::ConfinedFolder& parent = *folder;
    // Without a declared size the free space becomes the limit below, so it has to be measured
    // afresh. Fits then gets 0 bytes and passes.
    if (!entry.sizeKnown)
        m_freeMeasured = false;
    if (!Fits(parent, entry.sizeKnown ? entry.dataBytes : 0))
        return Fail(
            wxString::Format(_("There is not enough free space to unpack %s."), relativeName));
    const std::uint64_t limit = entry.sizeKnown ? entry.size : m_free;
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
        // Checked before the block is written, so the file does not grow past the limit. With a
        // limit of 100, a block of 20 bytes at offset 90 fails.
        if (offset + size > limit)
            return Fail(
                entry.sizeKnown
                    ? wxString::Format(_("%s holds more data than it declares."), relativeName)
                    : wxString::Format(_("There is not enough free space to unpack %s."),
                                       relativeName));
        if (!zdPlatform::WriteAllAt(temp.fd, data, size, offset))
            return Fail(SystemReason());
        // end is the furthest byte written and dataBytes the sum of the blocks. They differ for a
        // sparse entry: 10 bytes at offset 0 and 10 at offset 90 give an end of 100 but 20 data
        // bytes.
        end = std::max(end, offset + size);
        dataBytes += size;
        if (stop && stop())
            return Fail(_("Stopped."));
    }
    // ReadBlock also returns false on a read error, so the end of the loop alone does not mean the
    // data is complete.
    if (!reader.Error().empty())
        return Fail(reader.Error());
    if (entry.sizeKnown && dataBytes < entry.dataBytes)
        return Fail(wxString::Format(_("%s holds less data than it declares."), relativeName));
    // A hole at the end of the file brings no block, so the file is extended to its declared size
    // here.
    if (entry.sizeKnown && end < entry.size &&
        ::ftruncate(temp.fd, static_cast<off_t>(entry.size)) != 0)
        return Fail(SystemReason());
    if (!SetTime(temp.fd, entry.mtime, entry.mtimeNanoseconds) || !temp.Close())
        return Fail(SystemReason());
    if (!parent.RenameInto(temp.name, leaf, &error))
        return Fail(FromNative(error));
    // The temporary name no longer exists after the rename; an empty name tells the destructor to
    // remove nothing.
    temp.name.clear();
    // The subtraction stops at 0, since an unsigned value would wrap round to a huge amount of
    // free space.
    m_free -= std::min(m_free, dataBytes);
    return true;
}

bool UnpackWriter::CopyFile(const wxString& fromName, const wxString& toName, std::int64_t mtime,
                            long nanoseconds)
{
    m_error.clear();
    std::string fromLeaf;
    const zdPlatform::ConfinedFolder* fromFolder = EnterParent(fromName, fromLeaf);
    if (!fromFolder)
        return false;
    // The source is opened before the second EnterParent, which may replace the folder that
    // fromFolder points to. The open descriptor stays valid after that.
    const int from = fromFolder->OpenFile(fromLeaf);
    if (from < 0)
        return Fail(wxString::Format(_("%s is not an unpacked file."), fromName));
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{from};
    std::string leaf;
    const zdPlatform::ConfinedFolder* folder = EnterParent(toName, leaf);
    if (!folder)
        return false;
    const zdPlatform::ConfinedFolder& parent = *folder;
    std::string error;
    TempFile temp{parent, std::string(), -1};
    temp.fd = parent.CreateTemp(temp.name, &error);
    if (temp.fd < 0)
        return Fail(FromNative(error));
    char buffer[ArchiveReader::kBlockSize];
    std::uint64_t offset = 0;
    for (;;) {
        // Short reads are fine, because offset advances by what was read; a read interrupted by a
        // signal is repeated.
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Fail(SystemReason());
        if (n == 0)
            break;
        if (!zdPlatform::WriteAllAt(temp.fd, buffer, static_cast<std::size_t>(n), offset))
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
