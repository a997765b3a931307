/*
 * Computes a file's digest by passing it block by block from a DigestSource to a DigestStream.
 * GetFileHash opens the file, turns down what is not a regular file and hands the rest to
 * digest_calculatehash, which loops until the source reports its end. Behind DigestStream works
 * either zlib's CRC-32 or an OpenSSL context, and both results become text in datatohexstring. An
 * empty string stands for failure throughout.
 */
#include "files/FileDigest.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {

const size_t kBlockSize = 8192;

// Null also for CRC-32, which OpenSSL does not handle here; that is why IsKnownKind tests that
// kind separately.
const EVP_MD* EvpAlgorithm(int kind)
{
    switch (kind) {
    case kDigestMd5:
        return EVP_md5();
    case kDigestSha1:
        return EVP_sha1();
    case kDigestSha256:
        return EVP_sha256();
    default:
        return nullptr;
    }
}

bool IsKnownKind(int kind)
{
    return kind == kDigestCrc32 || EvpAlgorithm(kind) != nullptr;
}

} // namespace

// The running state of one digest: zlib's CRC-32 or one of OpenSSL's digests.
class DigestStream::State
{
public:
    // Expects a kind that IsKnownKind accepts, as the DigestStream constructor ensures. A CRC
    // needs no context, so m_context stays null for it.
    explicit State(int kind) : m_isCrc(kind == kDigestCrc32), m_context(nullptr, EVP_MD_CTX_free)
    {
        if (m_isCrc)
            return;
        m_context.reset(EVP_MD_CTX_new());
        m_failed =
            !m_context || EVP_DigestInit_ex(m_context.get(), EvpAlgorithm(kind), nullptr) != 1;
    }

    void Update(const unsigned char* bytes, size_t count)
    {
        if (m_isCrc) {
            // zlib reads a missing buffer as a call for the starting value.
            if (count > 0)
                m_crc = crc32_z(m_crc, bytes, count);
            return;
        }
        // A failure sticks: once m_failed is set, the context, which may be null, is not touched
        // again, and Finish answers the empty string.
        m_failed = m_failed || EVP_DigestUpdate(m_context.get(), bytes, count) != 1;
    }

    std::string Finish()
    {
        if (m_failed)
            return std::string();
        if (m_isCrc) {
            // Highest byte first, so that the text reads like the number: 0xCBF43926 becomes CB F4
            // 39 26 and then "CBF43926". The casts keep the low eight bits of each shifted value.
            const unsigned char bytes[4] = {
                static_cast<unsigned char>(m_crc >> 24), static_cast<unsigned char>(m_crc >> 16),
                static_cast<unsigned char>(m_crc >> 8), static_cast<unsigned char>(m_crc)};
            return CZD_CRC::datatohexstring(bytes, sizeof bytes);
        }
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        if (EVP_DigestFinal_ex(m_context.get(), digest, &size) != 1)
            return std::string();
        return CZD_CRC::datatohexstring(digest, size);
    }

private:
    bool m_isCrc;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_context;
    uLong m_crc = crc32(0L, Z_NULL, 0);
    bool m_failed = false;
};

DigestStream::DigestStream(int kind)
{
    if (IsKnownKind(kind))
        m_state = std::make_unique<State>(kind);
}

// Defined here because unique_ptr can only delete State where its full definition is known.
DigestStream::~DigestStream() = default;

void DigestStream::Update(const void* bytes, size_t count)
{
    if (m_state)
        m_state->Update(static_cast<const unsigned char*>(bytes), count);
}

std::string DigestStream::Finish()
{
    if (!m_state)
        return std::string();
    std::string text = m_state->Finish();
    // With the state gone, a second Finish answers the empty string and later Updates do nothing.
    m_state.reset();
    return text;
}

namespace {

// A file opened for its digest. Only regular files qualify: a folder has no bytes to
// digest, and opening does not wait on a named pipe.
class FileSource : public DigestSource
{
public:
    explicit FileSource(const wxString& path)
        : m_fd(::open(path.fn_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY))
    {
    }
    ~FileSource() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    bool IsRegularFile() const
    {
        struct stat info;
        // The open descriptor is examined, not the path, so the file tested is the very one that
        // gets read.
        return m_fd >= 0 && ::fstat(m_fd, &info) == 0 && S_ISREG(info.st_mode);
    }

    ssize_t Read(void* buffer, size_t size) override
    {
        ssize_t got;
        // A signal can interrupt a read before any byte arrives; that is no failure, so the read
        // is repeated.
        do
            got = ::read(m_fd, buffer, size);
        while (got < 0 && errno == EINTR);
        return got;
    }

private:
    int m_fd;
};

} // namespace

CZD_CRC::CZD_CRC(const wxString& path, int kind) : m_path(path), m_kind(kind) {}

wxString CZD_CRC::GetFileHash() const
{
    if (m_path.empty() || !IsKnownKind(m_kind))
        return wxString();
    FileSource file(m_path);
    if (!file.IsRegularFile())
        return wxString();
    return wxString::FromAscii(digest_calculatehash(m_kind, file).c_str());
}

std::string CZD_CRC::digest_calculatehash(int kind, DigestSource& source)
{
    if (!IsKnownKind(kind))
        return std::string();
    DigestStream state(kind);
    std::vector<unsigned char> block(kBlockSize);
    for (;;) {
        // A read may give fewer bytes than the block holds. Only got bytes are digested, and only
        // 0 counts as the end.
        const ssize_t got = source.Read(block.data(), block.size());
        if (got < 0)
            return std::string();
        if (got == 0)
            return state.Finish();
        state.Update(block.data(), static_cast<size_t>(got));
    }
}

std::string CZD_CRC::datatohexstring(const unsigned char* bytes, size_t count)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    if (!bytes)
        return text;
    text.reserve(2 * count);
    for (size_t i = 0; i < count; ++i) {
        // The byte 0xAF gives the indexes 10 and 15, hence "AF".
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return text;
}

wxString GetLocalCRC(const wxString& path, int kind)
{
    return CZD_CRC(path, kind).GetFileHash();
}
