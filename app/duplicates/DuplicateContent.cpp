/*
 * Reads the content of a duplicate candidate, wherever it lies, and digests, compares or loads it.
 * OpenContent hides the source behind a ContentStream: a local file, the downloaded copy of a
 * remote one, or a member inside a tar archive. DigestContent, SameContent and ReadWholeContent
 * pull blocks from such a stream until it returns 0, and take the reason from it when it returns
 * -1. The streams own their descriptors, so dropping the pointer closes the file on whichever path
 * a function returns. Digest and comparison share per-thread buffers.
 */
#include "duplicates/DuplicateContent.h"

#include "ArchivesModule/ArchiveReader.h"

#include <openssl/evp.h>
#include <wx/intl.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Both the size of the shared buffers and the most that is asked of a stream at once when reading
// into them; the two must stay equal or a read could run past the buffer.
constexpr size_t kBlock = 65536;

// One scan reads on one thread; its buffers are reused, never cleared.
char* Buffer(int which)
{
    // Being thread_local, the buffers need no lock, but what they hold lasts just until the next
    // digest or comparison on the same thread. A stop callback must therefore not start one
    // itself.
    thread_local std::unique_ptr<char[]> buffers[2] = {std::unique_ptr<char[]>(new char[kBlock]),
                                                       std::unique_ptr<char[]>(new char[kBlock])};
    return buffers[which].get();
}

wxString ContentFailureReason(int error)
{
    return wxString::FromUTF8(std::strerror(error));
}

// Takes over the descriptor it is given and closes it at the end, so the caller must not close it
// too.
class FileStream : public ContentStream
{
public:
    explicit FileStream(int fd) : m_fd(fd) {}
    ~FileStream() override { close(m_fd); }
    ssize_t Read(char* buffer, size_t size) override
    {
        for (;;) {
            const ssize_t got = read(m_fd, buffer, size);
            // A read interrupted by a signal is repeated. Other results are handed on, with errno
            // saved at once because later calls may overwrite it before Failure is asked.
            if (got >= 0 || errno != EINTR) {
                m_error = got < 0 ? errno : 0;
                return got;
            }
        }
    }
    wxString Failure() const override { return ContentFailureReason(m_error); }

private:
    int m_fd;
    int m_error = 0;
};

class EmptyStream : public ContentStream
{
public:
    ssize_t Read(char*, size_t) override { return 0; }
    wxString Failure() const override { return wxString(); }
};

// A member's data, the holes of a sparse member given as zeros.
class MemberStream : public ContentStream
{
public:
    MemberStream(int fd, std::uint64_t size) : m_fd(fd), m_size(size) {}
    ~MemberStream() override
    {
        // The reader works on m_fd, so it is closed before the descriptor is.
        m_reader.Close();
        close(m_fd);
    }
    bool Open(std::uint64_t index, wxString& reason)
    {
        if (!m_reader.OpenDescriptor(m_fd, ArchiveKind::Tar, wxString())) {
            reason = m_reader.Error();
            return false;
        }
        ArchiveEntry entry;
        // Entries can be reached only by walking from the start, so index 0 takes one step and
        // index 3 takes four. After the last step the reader stands at the wanted member and
        // ReadBlock delivers its data.
        for (std::uint64_t i = 0; i <= index; ++i) {
            const ArchiveReader::Step step = m_reader.Next(entry);
            if (step == ArchiveReader::Step::End || step == ArchiveReader::Step::Failed) {
                // Reaching the end without an error means the archive now holds fewer members than
                // the index needs.
                reason = m_reader.Error().empty()
                             ? wxString(_("The member is no longer in the archive."))
                             : m_reader.Error();
                return false;
            }
        }
        return true;
    }
    ssize_t Read(char* buffer, size_t size) override
    {
        if (m_position >= m_size)
            return 0;
        // The next block is fetched once the present one is used up. m_block points into memory
        // the reader provides, so it is not used again after this call.
        if (m_blockSize == m_blockUsed && !m_ended) {
            const void* data = nullptr;
            m_blockUsed = 0;
            if (!m_reader.ReadBlock(data, m_blockSize, m_blockOffset)) {
                // ReadBlock returns false both at the end of the data and on a failure; a
                // non-empty error tells them apart. At the end, what is missing up to m_size is a
                // trailing hole.
                if (!m_reader.Error().empty())
                    return -1;
                m_ended = true;
                m_blockSize = 0;
            }
            m_block = static_cast<const char*>(data);
        }
        size = static_cast<size_t>(std::min<std::uint64_t>(size, m_size - m_position));
        // For a member of 10 bytes whose one block holds 3 bytes at offset 4, successive large
        // reads return 4 zeros, the 3 data bytes, 3 zeros for the tail, and then 0. Reads may thus
        // be shorter than asked without being the last, and callers have to loop.
        if (m_ended || m_position < m_blockOffset) {
            const std::uint64_t gap = m_ended ? m_size - m_position : m_blockOffset - m_position;
            const size_t zeros = static_cast<size_t>(std::min<std::uint64_t>(size, gap));
            std::memset(buffer, 0, zeros);
            m_position += zeros;
            return static_cast<ssize_t>(zeros);
        }
        const size_t take = std::min(size, m_blockSize - m_blockUsed);
        std::memcpy(buffer, m_block + m_blockUsed, take);
        m_blockUsed += take;
        m_position += take;
        return static_cast<ssize_t>(take);
    }
    wxString Failure() const override { return m_reader.Error(); }

private:
    int m_fd;
    std::uint64_t m_size;
    ArchiveReader m_reader;
    const char* m_block = nullptr;
    size_t m_blockSize = 0;
    size_t m_blockUsed = 0;
    std::uint64_t m_blockOffset = 0;
    std::uint64_t m_position = 0;
    bool m_ended = false;
};

// The file as the walk saw it: same device and inode, no link in its place.
int OpenSeen(const std::string& path, const stDupFileData& file, wxString& reason)
{
    // O_NOFOLLOW makes the open fail if the last part of the path is a link, and O_NONBLOCK keeps
    // it from waiting on a pipe put in the file's place. The check below uses the open descriptor,
    // so it concerns the very file that will be read, whatever happens to the path.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        reason = ContentFailureReason(errno);
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_ino != file.m_inode) {
        reason = _("The file was replaced after the search found it.");
        close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::unique_ptr<ContentStream> OpenContent(const stDupFileData& file, wxString& reason)
{
    if (file.m_isRemote) {
        // An empty file needs no copy.
        if (file.m_size == 0)
            return std::make_unique<EmptyStream>();
        if (file.m_contentCopy.empty()) {
            reason = _("The remote file was not downloaded.");
            return nullptr;
        }
        const int fd = open(file.m_contentCopy.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            reason = ContentFailureReason(errno);
            return nullptr;
        }
        return std::make_unique<FileStream>(fd);
    }
    if (!file.m_isArchiveMember) {
        const int fd = OpenSeen(file.NativePath(), file, reason);
        if (fd < 0)
            return nullptr;
        // A hint to read ahead; its result does not matter.
        posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        return std::make_unique<FileStream>(fd);
    }
    const int fd = OpenSeen(file.m_archivePath, file, reason);
    if (fd < 0)
        return nullptr;
    // From here the stream owns the descriptor, so a failed Open below closes it as the pointer
    // goes away.
    auto stream = std::make_unique<MemberStream>(fd, file.m_size);
    if (!stream->Open(file.m_memberIndex, reason))
        return nullptr;
    return stream;
}

bool DigestContent(const stDupFileData& file, std::uint64_t limit, ContentDigest& digest,
                   wxString& reason, const std::function<bool()>& stop)
{
    std::unique_ptr<ContentStream> stream = OpenContent(file, reason);
    if (!stream)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
        reason = _("No digest could be made.");
        return false;
    }
    char* buffer = Buffer(0);
    // A limit of 0 means the whole content. A limit of 100000 is read as at most 65536 bytes and
    // then the remaining 34464, and shorter content simply ends earlier.
    std::uint64_t left = limit ? limit : UINT64_MAX;
    while (left > 0) {
        // Stopping returns false with reason untouched, so a caller that cares must tell it from a
        // failure itself.
        if (stop && stop())
            return false;
        const ssize_t got =
            stream->Read(buffer, static_cast<size_t>(std::min<std::uint64_t>(left, kBlock)));
        if (got < 0) {
            reason = stream->Failure();
            return false;
        }
        if (got == 0)
            break;
        EVP_DigestUpdate(context.get(), buffer, static_cast<size_t>(got));
        left -= static_cast<std::uint64_t>(got);
    }
    unsigned length = 0;
    EVP_DigestFinal_ex(context.get(), digest.data(), &length);
    return true;
}

namespace {

// Fills buffer as far as the stream allows; -1 on a failure.
ssize_t ReadFull(ContentStream& stream, char* buffer, size_t size)
{
    // Streams may return short blocks at different places, for instance at a hole in a sparse
    // member. Filling the buffer first lines up the two sides of SameContent, so a result below
    // size means that the content has ended.
    size_t done = 0;
    while (done < size) {
        const ssize_t got = stream.Read(buffer + done, size - done);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

} // namespace

bool SameContent(const stDupFileData& a, const stDupFileData& b, bool& readable, wxString& reason,
                 const std::function<bool()>& stop)
{
    readable = false;
    // Different sizes settle the answer without opening either file; readable is set because this
    // false is a real result.
    if (a.m_size != b.m_size) {
        readable = true;
        return false;
    }
    std::unique_ptr<ContentStream> first = OpenContent(a, reason);
    if (!first)
        return false;
    std::unique_ptr<ContentStream> second = OpenContent(b, reason);
    if (!second)
        return false;
    char* one = Buffer(0);
    char* two = Buffer(1);
    for (;;) {
        if (stop && stop()) {
            readable = true; // not a fault of either file
            return false;
        }
        const ssize_t got1 = ReadFull(*first, one, kBlock);
        const ssize_t got2 = ReadFull(*second, two, kBlock);
        if (got1 < 0 || got2 < 0) {
            reason = (got1 < 0 ? *first : *second).Failure();
            return false;
        }
        readable = true;
        // The lengths are compared first, so memcmp looks at bytes that both reads have filled.
        if (got1 != got2 || std::memcmp(one, two, static_cast<size_t>(got1)) != 0)
            return false;
        // Both sides ended together after equal blocks. Content of exactly 65536 bytes needs a
        // second round to get here, and two empty files arrive in the first.
        if (got1 == 0)
            return true;
    }
}

bool ReadWholeContent(const stDupFileData& file, size_t limit, std::string& bytes, wxString& reason)
{
    std::unique_ptr<ContentStream> stream = OpenContent(file, reason);
    if (!stream)
        return false;
    // One byte more than the limit tells a file that grew.
    bytes.resize(limit + 1);
    const ssize_t got = ReadFull(*stream, &bytes[0], limit + 1);
    if (got < 0) {
        reason = stream->Failure();
        return false;
    }
    // With a limit of 10, content of 10 bytes passes, while an 11th byte fills the extra place and
    // is refused. After a false return bytes holds no usable content.
    if (static_cast<size_t>(got) > limit) {
        reason = _("The file has changed since the search found it.");
        return false;
    }
    bytes.resize(static_cast<size_t>(got));
    return true;
}
