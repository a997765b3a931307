// Digests of local files as upper-case hexadecimal text, so that a local file can be
// compared with the checksum a remote server reports for its copy. The kind codes
// are those that choose the server's checksum command. Application-wide helper;
// safe to call from several worker threads at once.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <sys/types.h>
#include <wx/string.h>

enum DigestKind : int
{
    kDigestCrc32 = 1,
    kDigestMd5 = 2,
    kDigestSha1 = 4,
    kDigestSha256 = 8,
};

// Where the bytes of a digest come from. Read answers the bytes read, 0 at the end,
// -1 on a failure.
class DigestSource
{
public:
    virtual ~DigestSource() = default;
    virtual ssize_t Read(void* buffer, size_t size) = 0;
};

// The digest of bytes given piece by piece, as they arrive.
class DigestStream
{
public:
    explicit DigestStream(int kind);
    ~DigestStream();
    DigestStream(const DigestStream&) = delete;
    DigestStream& operator=(const DigestStream&) = delete;

    void Update(const void* bytes, size_t count);
    // The digest text of all bytes given; empty for an unknown kind or a failure.
    // Ends the stream.
    std::string Finish();

private:
    class State;
    std::unique_ptr<State> m_state;
};

// The digest of one file.
class CZD_CRC
{
public:
    CZD_CRC(const wxString& path, int kind);
    virtual ~CZD_CRC() = default;

    // The digest text (8, 32, 40 or 64 digits), or the empty string for an empty
    // path, an unknown kind, or a file that is not a regular file or cannot be read
    // to its end: a failed read never yields a digest of part of the file.
    wxString GetFileHash() const;

    // The digest text of everything source gives until its end; empty for an
    // unknown kind or when a read fails.
    static std::string digest_calculatehash(int kind, DigestSource& source);

    // Two upper-case digits per byte, high nibble first.
    static std::string datatohexstring(const unsigned char* bytes, size_t count);

private:
    wxString m_path;
    int m_kind;
};

// The digest text of the file at path, or the empty string (see CZD_CRC).
wxString GetLocalCRC(const wxString& path, int kind);
