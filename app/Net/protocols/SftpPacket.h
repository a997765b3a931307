// SFTP version 3 packets: requests written into a send buffer, and the server's
// replies taken apart with every length checked against its packet, since they
// are outside input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orv {

enum SftpType : std::uint8_t
{
    SftpInit = 1,
    SftpVersion = 2,
    SftpOpen = 3,
    SftpClose = 4,
    SftpRead = 5,
    SftpWrite = 6,
    SftpFstat = 8,
    SftpSetstat = 9,
    SftpOpendir = 11,
    SftpReaddir = 12,
    SftpRemove = 13,
    SftpMkdir = 14,
    SftpStat = 17,
    SftpRename = 18,
    SftpStatus = 101,
    SftpHandle = 102,
    SftpData = 103,
    SftpName = 104,
    SftpAttrs = 105,
    SftpExtended = 200,
    SftpExtendedReply = 201,
};

enum SftpStatusCode : std::uint32_t
{
    SftpOk = 0,
    SftpEof = 1,
    SftpNoSuchFile = 2,
    SftpPermissionDenied = 3,
    SftpFailure = 4,
    SftpBadMessage = 5,
    SftpNoConnection = 6,
    SftpConnectionLost = 7,
    SftpOpUnsupported = 8,
};

// Open flags.
constexpr std::uint32_t kSftpOpenRead = 0x01;
constexpr std::uint32_t kSftpOpenWrite = 0x02;
constexpr std::uint32_t kSftpOpenCreate = 0x08;
constexpr std::uint32_t kSftpOpenTruncate = 0x10;

// The largest packet taken from a server: a read reply of the largest size servers
// send, with room for its header.
constexpr std::uint32_t kSftpMaxPacket = 256 * 1024 + 1024;
// Handles are at most this long.
constexpr std::size_t kSftpMaxHandle = 256;

struct SftpAttributes
{
    bool hasSize = false;
    std::uint64_t size = 0;
    bool hasOwners = false;
    std::uint32_t uid = 0;
    std::uint32_t gid = 0;
    bool hasPermissions = false;
    std::uint32_t permissions = 0;
    bool hasTimes = false;
    std::uint32_t atime = 0;
    std::uint32_t mtime = 0;

    bool IsFolder() const { return hasPermissions && (permissions & 0170000) == 0040000; }
};

// One entry of a folder as the server names it: its name, its ls -l line and its
// attributes.
struct SftpNameEntry
{
    std::string name;
    std::string longName;
    SftpAttributes attributes;
};

// Appends one request to a buffer; the length is filled in by Finish.
class SftpRequestWriter
{
public:
    SftpRequestWriter(std::string& out, SftpType type, std::uint32_t id);
    SftpRequestWriter& U32(std::uint32_t value);
    SftpRequestWriter& U64(std::uint64_t value);
    SftpRequestWriter& Bytes(const char* data, std::size_t size);
    SftpRequestWriter& Text(const std::string& text) { return Bytes(text.data(), text.size()); }
    SftpRequestWriter& NoAttributes() { return U32(0); }
    // The attributes whose flags are set (sizes, owners, permissions, times).
    SftpRequestWriter& Attributes(const SftpAttributes& attributes);
    void Finish();

private:
    std::string& out_;
    std::size_t start_;
};

// The INIT request has no id: it carries the client's version.
void WriteSftpInit(std::string& out);

struct SftpReply
{
    SftpType type = SftpStatus;
    std::uint32_t id = 0;
    // SftpStatus
    std::uint32_t status = SftpOk;
    std::string message;
    // SftpHandle
    std::string handle;
    // SftpData: points into the bytes given to the decoder.
    const char* data = nullptr;
    std::uint32_t dataSize = 0;
    // SftpAttrs
    SftpAttributes attributes;
    // SftpName
    std::vector<SftpNameEntry> names;
    // SftpVersion
    std::uint32_t version = 0;
    std::vector<std::pair<std::string, std::string>> extensions;
};

enum class SftpFrame
{
    NeedMore,  // the packet is not whole yet
    Whole,     // *packetSize bytes (length field included) make one packet
    Malformed, // the length is zero or over kSftpMaxPacket
};

// Looks at the start of the bytes received.
SftpFrame FrameSftpPacket(const char* data, std::size_t size, std::size_t* packetSize);

// Decodes one whole packet (as framed above, length field included). False with the
// reason when a field runs past the packet, bytes are left over, or the type is none
// a server sends.
bool DecodeSftpReply(const char* data, std::size_t size, SftpReply& reply, std::string& failure);

// "SSH_FX_NO_SUCH_FILE" and the like.
std::string SftpStatusName(std::uint32_t status);
// The server's message, or a text of the status when it gave none, and the status name.
std::string SftpStatusText(const SftpReply& reply);

} // namespace orv
