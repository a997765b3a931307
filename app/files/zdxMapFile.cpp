#include "files/zdxMapFile.h"

#include <sys/mman.h>

namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;
constexpr std::uint64_t kFastBinaryLimit = 200 * kMiB;
constexpr std::uint64_t kTextLimit = 100 * kMiB;
constexpr std::uint64_t kRefusedSize = 4294967295ULL;

} // namespace

zdxMapFile::zdxMapFile(zdxCompareOwner* owner, const wchar_t* path) : m_owner(owner)
{
    zdxMapFileSupport::CopyPath(m_path, path);
}

zdxMapFile::~zdxMapFile()
{
    Unmap();
    m_file.Close();
}

int zdxMapFile::Refuse(int answer)
{
    m_file.Close();
    return answer;
}

int zdxMapFile::Map(bool writable)
{
    if (!m_owner)
        return 0;
    if (m_mapped)
        return 1;
    m_shrunk = false;
    m_writable = writable;
    struct stat status;
    const int fd = zdxMapFileSupport::Open(m_path, m_writable, status);
    if (fd < 0)
        return 0;
    m_file.Attach(fd);
    m_size = static_cast<std::uint64_t>(status.st_size);
    m_contentState = m_size == 0 ? 1 : 0;
    if (m_size == 0)
        return 1;
    if (m_size == kRefusedSize)
        return Refuse(0);
    const int mode = m_owner->GetCompareMode();
    if (m_size > kFastBinaryLimit && mode == 5)
        return Refuse(kMapTooLarge);
    if (m_size > kTextLimit && (mode == 3 || mode == 4 || m_owner->IsFolderPairTextCompare()))
        return Refuse(kMapTooLarge);
    const int protection = PROT_READ | (m_writable ? PROT_WRITE : 0);
    void* bytes = ::mmap(nullptr, m_size, protection, MAP_SHARED, fd, 0);
    if (bytes == MAP_FAILED)
        return 0;
    if (!bytes)
        return Refuse(0);
    if (!m_guard.Guard(bytes, m_size, protection)) {
        ::munmap(bytes, m_size);
        return Refuse(0);
    }
    m_bytes = static_cast<unsigned char*>(bytes);
    m_mapped = true;
    return 1;
}

void zdxMapFile::Unmap()
{
    if (m_bytes) {
        m_shrunk = BecameShorter();
        m_guard.Release();
        if (::munmap(m_bytes, m_size) != 0)
            return;
    }
    m_bytes = nullptr;
    m_file.Close();
    m_mapped = false;
    m_contentState = 2;
    m_writable = true;
}

void zdxMapFile::ResetMapData(const wchar_t* path)
{
    Unmap();
    zdxMapFileSupport::CopyPath(m_path, path);
}

unsigned char* zdxMapFile::GetBuffer(std::uint64_t* size, std::uint64_t*, std::uint64_t* length,
                                     int)
{
    if (!m_mapped) {
        if (size)
            *size = m_contentState == 1 ? 0 : UINT64_MAX;
        return nullptr;
    }
    const std::uint64_t readable = zdxMapFileSupport::SizeNow(m_file.fd(), m_size);
    if (size)
        *size = readable;
    if (length)
        *length = readable;
    return m_bytes;
}

bool zdxMapFile::BecameShorter() const
{
    if (!m_bytes)
        return m_shrunk;
    return m_guard.Shrunk() || zdxMapFileSupport::SizeNow(m_file.fd(), m_size) < m_size;
}

bool zdxMapFile::GetFileAttributesW_ZDX(const wxString& path, struct stat& status)
{
    return zdxMapFileSupport::GetFileAttributes(path, status);
}

wxString zdxMapFile::GetErrorMessage(int errorNumber)
{
    return zdxMapFileSupport::ErrorText(errorNumber, wxString(' ', 42));
}
