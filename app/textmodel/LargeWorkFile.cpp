/*
 * Owns one temporary file through its descriptor and path, from Create until Remove or the
 * destructor deletes it. Reads and writes name their offset, so no file position is shared between
 * calls. The file can also be mapped as zero-filled memory, with WillNeed asking the system to
 * load chosen pages early.
 */
#include "textmodel/LargeWorkFile.h"

#include "Config/NativePath.h"
#include "files/TempFiles.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

LargeWorkFile::~LargeWorkFile()
{
    Remove();
}

bool LargeWorkFile::Create(const wxString& folder)
{
    Remove();
    const wxString path = CreateEmptyTempFile(folder);
    if (path.empty())
        return false;
    // The file was just made new and private; opening it again must not follow a
    // link that replaced it meanwhile.
    const int fd = ::open(Native(path).c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    struct stat status;
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(Native(path).c_str());
        return false;
    }
    // Set only once every check has passed, so a failed Create leaves the object without a file.
    m_fd = fd;
    m_path = path;
    return true;
}

std::uint64_t LargeWorkFile::Size() const
{
    struct stat status;
    if (m_fd < 0 || ::fstat(m_fd, &status) != 0)
        return 0;
    return static_cast<std::uint64_t>(status.st_size);
}

// Reaching the end of the file is no failure: 100 bytes asked for at offset 950 of a 1000-byte
// file return 50. An error midway returns 0, even if some bytes were already read.
std::size_t LargeWorkFile::ReadSome(std::uint64_t offset, void* out, std::size_t length,
                                    bool& failed) const
{
    failed = m_fd < 0 || (!out && length > 0);
    std::size_t done = 0;
    auto* at = static_cast<char*>(out);
    while (!failed && done < length) {
        const ssize_t n =
            ::pread(m_fd, at + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failed = true;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return failed ? 0 : done;
}

bool LargeWorkFile::ReadAt(std::uint64_t offset, void* out, std::size_t length) const
{
    bool failed = false;
    return ReadSome(offset, out, length, failed) == length && !failed;
}

namespace {

// One count for all work files together. It orders no other data, so relaxed access is enough.
std::atomic<std::uint64_t> g_writes{0};

} // namespace

std::uint64_t LargeWorkFile::WritesMade()
{
    return g_writes.load(std::memory_order_relaxed);
}

bool LargeWorkFile::WriteAt(std::uint64_t offset, const void* data, std::size_t length)
{
    if (m_fd < 0 || (!data && length > 0))
        return false;
    // Counts calls, not bytes or system calls: a write resumed in several parts adds 1.
    g_writes.fetch_add(1, std::memory_order_relaxed);
    const auto* at = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n =
            ::pwrite(m_fd, at + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that makes no progress counts as failed, or the loop might never end.
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void* LargeWorkFile::MapZeros(std::uint64_t length)
{
    Unmap();
    // Cutting the file to nothing first makes the newly allocated range read as zeros. Allocating
    // it now reports a full disk here as null; otherwise it would show up as a bus error when a
    // page is first written.
    if (m_fd < 0 || length == 0 || length > SIZE_MAX || ::ftruncate(m_fd, 0) != 0 ||
        ::posix_fallocate(m_fd, 0, static_cast<off_t>(length)) != 0)
        return nullptr;
    void* map = ::mmap(nullptr, static_cast<std::size_t>(length), PROT_READ | PROT_WRITE,
                       MAP_SHARED, m_fd, 0);
    if (map == MAP_FAILED)
        return nullptr;
    m_map = map;
    m_mapped = static_cast<std::size_t>(length);
    return map;
}

void LargeWorkFile::Unmap()
{
    if (m_map)
        ::munmap(m_map, m_mapped);
    m_map = nullptr;
    m_mapped = 0;
}

void LargeWorkFile::WillNeed(std::vector<std::uint64_t> offsets) const
{
    if (!m_map || offsets.empty())
        return;
    const std::uint64_t page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    // Rounded up to cover a last partial page: 10000 bytes in 4096-byte pages make 3.
    const std::uint64_t pages = (m_mapped + page - 1) / page;
    for (std::uint64_t& offset : offsets)
        offset /= page;
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    // Drops pages beyond the mapping; the bisection needs the sorted order made above.
    offsets.erase(std::lower_bound(offsets.begin(), offsets.end(), pages), offsets.end());
    if (offsets.empty())
        return;
    // Pages still resident need no advice: a merge in a warm table makes no calls. Close
    // pages are looked up together; the pages between far ones are not walked at all, as
    // a look-up of a whole table of dropped pages costs milliseconds.
    constexpr std::uint64_t kCloseGap = 16;
    char* base = static_cast<char*>(m_map);
    std::vector<unsigned char> resident;
    for (std::size_t k = 0; k < offsets.size();) {
        std::size_t end = k + 1;
        // Pages 3, 5 and 40 form two groups: 3 and 5 are 2 apart, while 40 is 35 past 5.
        while (end < offsets.size() && offsets[end] - offsets[end - 1] <= kCloseGap)
            ++end;
        const std::uint64_t first = offsets[k];
        resident.assign(offsets[end - 1] - first + 1, 0);
        // If the look-up fails, every page of the group counts as dropped and is advised.
        if (::mincore(base + first * page, resident.size() * page, resident.data()) != 0)
            std::fill(resident.begin(), resident.end(), 0);
        const auto dropped = [&](std::size_t j) { return !(resident[offsets[j] - first] & 1); };
        // Adjacent dropped pages go in one call. The advice is only a hint: a refusal
        // costs nothing but the waits it would have saved.
        for (std::size_t j = k; j < end;) {
            if (!dropped(j)) {
                ++j;
                continue;
            }
            const std::uint64_t from = offsets[j];
            std::uint64_t to = from + 1;
            // Page numbers are unique and sorted, so a run grows by one each time: dropped pages
            // 3, 4 and 7 take two calls.
            for (++j; j < end && offsets[j] == to && dropped(j); ++j)
                ++to;
            ::madvise(base + from * page, (to - from) * page, MADV_WILLNEED);
        }
        k = end;
    }
}

bool LargeWorkFile::Truncate()
{
    // Leaves a mapping in place, but its pages then lie past the end of the file and must not be
    // touched.
    return m_fd >= 0 && ::ftruncate(m_fd, 0) == 0;
}

void LargeWorkFile::Remove()
{
    // Every field is reset, so a second call does nothing and Create can start afresh.
    Unmap();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_path.empty())
        ::unlink(Native(m_path).c_str());
    m_path.clear();
}

void LargeWorkFile::Swap(LargeWorkFile& other)
{
    // The mapping moves along with its descriptor and path, so map addresses stay valid and each
    // file still has one owner to delete it.
    std::swap(m_fd, other.m_fd);
    std::swap(m_path, other.m_path);
    std::swap(m_map, other.m_map);
    std::swap(m_mapped, other.m_mapped);
}
