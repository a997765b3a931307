#include "files/zdxMapFileNew.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::uint64_t kBlock = 65536;
constexpr std::uint64_t kWindow = 2 * kBlock;
constexpr std::uint64_t kCentredStep = 32768;
constexpr std::uint64_t kRowBytes = 16;

} // namespace

zdxMapFileNew::zdxMapFileNew() : m_rowCopy(kWindow, 0)
{
    m_path[0] = L'\0';
}

zdxMapFileNew::~zdxMapFileNew()
{
    Close();
    m_file.Close();
}

bool zdxMapFileNew::Init(const wchar_t* path, bool writable)
{
    if (m_open)
        return true;
    if (!path)
        return false;
    Close();
    m_shrunk = false;
    zdxMapFileSupport::CopyPath(m_path, path);
    m_writable = writable;
    struct stat status;
    const int fd = zdxMapFileSupport::Open(m_path, m_writable, status);
    m_windowWrite = m_writable;
    if (fd < 0)
        return false;
    m_file.Attach(fd);
    m_size = static_cast<std::uint64_t>(status.st_size);
    m_contentState = m_size == 0 ? 1 : 0;
    m_open = true;
    return true;
}

bool zdxMapFileNew::DropWindow()
{
    m_shrunk = m_windowGuard.Release() || m_shrunk;
    if (m_windowAddress && ::munmap(m_windowAddress, m_windowLength) != 0) {
        m_windowAddress = nullptr;
        return false;
    }
    m_windowAddress = nullptr;
    m_windowOffset = m_windowLength = 0;
    return true;
}

bool zdxMapFileNew::DropRowView()
{
    m_shrunk = m_rowGuard.Release() || m_shrunk;
    const bool unmapped = !m_rowView || ::munmap(m_rowView, m_rowLength) == 0;
    m_rowView = nullptr;
    return unmapped;
}

bool zdxMapFileNew::Close()
{
    m_shrunk = BecameShorter();
    if (!DropWindow() || !DropRowView())
        return false;
    m_file.Close();
    m_size = 0;
    m_open = false;
    m_writable = m_windowWrite = true;
    m_rowStart = 0;
    m_rowLength = 0;
    std::fill(m_rowCopy.begin(), m_rowCopy.end(), 0);
    m_contentState = 2;
    return true;
}

std::uint64_t zdxMapFileNew::CentredWindowOffset(std::uint64_t position)
{
    // The position then lies 32 KiB to 96 KiB into the window: a 32 KiB step fits.
    return position < kBlock ? 0 : (position - kCentredStep) / kBlock * kBlock;
}

std::uint64_t zdxMapFileNew::BlockWindowOffset(std::uint64_t position)
{
    return position / kBlock * kBlock;
}

// The window at offset, mapped when need bytes from position are not in the
// current one. The file's present size bounds both the request and the mapping.
unsigned char* zdxMapFileNew::Window(std::uint64_t offset, std::uint64_t position,
                                     std::uint64_t need)
{
    if (!m_open || position >= m_size || need > m_size - position)
        return nullptr;
    const bool covered =
        m_windowAddress && m_windowOffset == offset && position + need - offset <= m_windowLength;
    if (!covered) {
        if (!DropWindow())
            return nullptr;
        const std::uint64_t readable = zdxMapFileSupport::SizeNow(m_file.fd(), m_size);
        if (position >= readable || need > readable - position)
            return nullptr;
        const std::uint64_t length = std::min(kWindow, readable - offset);
        const int protection = PROT_READ | (m_windowWrite ? PROT_WRITE : 0);
        void* address = ::mmap(nullptr, length, protection, MAP_SHARED, m_file.fd(),
                               static_cast<off_t>(offset));
        if (address == MAP_FAILED)
            return nullptr;
        if (!m_windowGuard.Guard(address, length, protection)) {
            ::munmap(address, length);
            return nullptr;
        }
        m_windowAddress = address;
        m_windowOffset = offset;
        m_windowLength = length;
    }
    // Integer arithmetic: the base itself lies outside the mapping.
    return reinterpret_cast<unsigned char*>(reinterpret_cast<std::uintptr_t>(m_windowAddress) -
                                            m_windowOffset);
}

unsigned char* zdxMapFileNew::get_adjusted_ptr(std::uint64_t position)
{
    return Window(CentredWindowOffset(position), position, 1);
}

unsigned char* zdxMapFileNew::get_adjusted_ptr_NO_CENTER(std::uint64_t position)
{
    return Window(BlockWindowOffset(position), position, 1);
}

bool zdxMapFileNew::ReadByte(std::uint8_t& out, std::uint64_t position)
{
    if (!get_adjusted_ptr(position))
        return false;
    out = static_cast<unsigned char*>(m_windowAddress)[position - m_windowOffset];
    return true;
}

bool zdxMapFileNew::_ReadByte(std::uint8_t& out, std::uint64_t position)
{
    if (!get_adjusted_ptr_NO_CENTER(position))
        return false;
    out = static_cast<unsigned char*>(m_windowAddress)[position - m_windowOffset];
    return true;
}

bool zdxMapFileNew::ReadThrough(bool centred, unsigned char* destination, std::uint64_t position,
                                std::uint64_t count)
{
    // One size check per block: a current window may cover bytes the file has lost.
    const std::uint64_t readable = zdxMapFileSupport::SizeNow(m_file.fd(), m_size);
    if (!destination || !m_open || position > readable || count > readable - position)
        return false;
    const std::uint64_t step = centred ? kCentredStep : kBlock;
    while (count > 0) {
        const std::uint64_t part = std::min(count, step);
        const std::uint64_t offset =
            centred ? CentredWindowOffset(position) : BlockWindowOffset(position);
        if (!Window(offset, position, part))
            return false;
        std::memcpy(destination,
                    static_cast<unsigned char*>(m_windowAddress) + (position - m_windowOffset),
                    part);
        destination += part;
        position += part;
        count -= part;
    }
    return true;
}

std::uint64_t zdxMapFileNew::FirstHighByte(std::uint64_t from)
{
    constexpr std::size_t kScanBlock = 1 << 20;
    const std::uint64_t readable = m_open ? zdxMapFileSupport::SizeNow(m_file.fd(), m_size) : 0;
    std::vector<unsigned char> block(kScanBlock);
    for (std::uint64_t position = from; position < readable;) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(kScanBlock, readable - position));
        const ssize_t got = ::pread(m_file.fd(), block.data(), want, static_cast<off_t>(position));
        if (got <= 0)
            break;
        const std::uint64_t at =
            zdxMapFileSupport::FirstHighByte(block.data(), static_cast<std::uint64_t>(got));
        if (at < static_cast<std::uint64_t>(got))
            return position + at;
        position += static_cast<std::uint64_t>(got);
    }
    return m_size;
}

bool zdxMapFileNew::ReadLarge(unsigned char* destination, std::uint64_t position,
                              std::uint64_t count)
{
    const std::uint64_t readable = m_open ? zdxMapFileSupport::SizeNow(m_file.fd(), m_size) : 0;
    if (!destination || position > readable || count > readable - position)
        return false;
    while (count > 0) {
        const ssize_t got = ::pread(m_file.fd(), destination, count, static_cast<off_t>(position));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        destination += got;
        position += static_cast<std::uint64_t>(got);
        count -= static_cast<std::uint64_t>(got);
    }
    return true;
}

std::uint64_t zdxMapFileNew::NextData(std::uint64_t position)
{
    if (!m_open || position >= m_size)
        return position;
    const off_t data = ::lseek(m_file.fd(), static_cast<off_t>(position), SEEK_DATA);
    if (data >= 0)
        return std::min(static_cast<std::uint64_t>(data), m_size);
    return errno == ENXIO ? m_size : position;
}

bool zdxMapFileNew::ReadBlock(unsigned char* destination, std::uint64_t position,
                              std::uint64_t count)
{
    return ReadThrough(true, destination, position, count);
}

bool zdxMapFileNew::_ReadBlock(unsigned char* destination, std::uint64_t position,
                               std::uint64_t count)
{
    return ReadThrough(false, destination, position, count);
}

std::uint64_t zdxMapFileNew::GetStartAndItem(int rows, int& stepped, std::uint64_t* start,
                                             std::uint64_t* item, int twoBlocks, int evenStart)
{
    if (!start || !item)
        return 0;
    const std::uint64_t position = rows ? *item * kRowBytes : *item;
    *start = BlockWindowOffset(position);
    if (!twoBlocks) {
        *item = position - *start;
        return kBlock;
    }
    if (evenStart && (*start / kBlock) % 2 == 1) {
        *start -= kBlock;
        stepped = 1;
    }
    *item = position - *start;
    return kWindow;
}

unsigned char* zdxMapFileNew::GetBuffer(std::uint64_t* size, std::uint64_t* item,
                                        std::uint64_t* length, int rows, int twoBlocks,
                                        int evenStart)
{
    if (!m_open) {
        if (size)
            *size = m_contentState == 1 ? 0 : UINT64_MAX;
        return nullptr;
    }
    if (size)
        *size = m_size;
    std::uint64_t noItem = 0;
    std::uint64_t start = 0;
    int stepped = 0;
    const std::uint64_t windowLength =
        GetStartAndItem(rows, stepped, &start, item ? item : &noItem, twoBlocks, evenStart);
    if (start >= m_size)
        start = m_rowStart;
    const std::uint64_t readable = zdxMapFileSupport::SizeNow(m_file.fd(), m_size);
    const bool wanted = twoBlocks || start != m_rowStart || !m_rowView;
    if (wanted && start < readable) {
        std::fill(m_rowCopy.begin(), m_rowCopy.end(), 0);
        if (!DropRowView())
            return nullptr;
        const std::uint64_t viewLength = std::min(windowLength, readable - start);
        void* view = ::mmap(nullptr, viewLength, PROT_READ, MAP_SHARED, m_file.fd(),
                            static_cast<off_t>(start));
        if (view == MAP_FAILED)
            return nullptr;
        if (!m_rowGuard.Guard(view, viewLength, PROT_READ)) {
            ::munmap(view, viewLength);
            return nullptr;
        }
        m_rowView = view;
        m_rowStart = start;
        m_rowLength = viewLength;
        std::memcpy(m_rowCopy.data(), view, std::min<std::uint64_t>(viewLength, m_rowCopy.size()));
    }
    if (length)
        *length = m_rowLength;
    return m_rowCopy.data();
}

bool zdxMapFileNew::BecameShorter() const
{
    if (!m_open)
        return m_shrunk;
    return m_shrunk || m_windowGuard.Shrunk() || m_rowGuard.Shrunk() ||
           zdxMapFileSupport::SizeNow(m_file.fd(), m_size) < m_size;
}

bool zdxMapFileNew::GetFileAttributesW_ZDX(const wxString& path, struct stat& status)
{
    return zdxMapFileSupport::GetFileAttributes(path, status);
}

wxString zdxMapFileNew::GetErrorMessage(int errorNumber)
{
    return zdxMapFileSupport::ErrorText(errorNumber, " \t\t\t\t\t\t  ");
}
