/*
 * Turns requests into packet bytes and received bytes into replies. A writer leaves room for the
 * length, appends type, id and fields in call order, and fills the length in at Finish. On the way
 * in, FrameSftpPacket finds where a packet ends, and DecodeSftpReply runs a PacketReader over it
 * while DecodeBody picks the fields by type. The first field that does not fit ends the decoding,
 * and Refuse words the reason. Numbers are big-endian both ways, and strings carry a four-byte
 * length in front.
 */
#include "Net/protocols/SftpPacket.h"

namespace orv {
namespace {

// Each bit says that its fields follow the flags word, in the order of these constants.
constexpr std::uint32_t kAttrSize = 0x00000001;
constexpr std::uint32_t kAttrOwners = 0x00000002;
constexpr std::uint32_t kAttrPermissions = 0x00000004;
constexpr std::uint32_t kAttrTimes = 0x00000008;
constexpr std::uint32_t kAttrExtended = 0x80000000;

// Shifts put the high byte first on any host: 258 becomes 0, 0, 1, 2.
void PutU32(std::string& out, std::uint32_t value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

std::uint32_t GetU32(const char* at)
{
    // Read as unsigned, since a plain char of 0x80 or more could be negative and spoil the other
    // bytes. The caller makes sure that four bytes are there.
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 |
           std::uint32_t(b[3]);
}

// Reads fields off one packet; every read fails rather than pass its end.
class PacketReader
{
public:
    // Holds pointers only, so the packet must outlive the reader.
    PacketReader(const char* data, std::size_t size) : at_(data), end_(data + size) {}

    bool AtEnd() const { return at_ == end_; }
    bool U8(std::uint8_t& value)
    {
        if (end_ - at_ < 1)
            return false;
        value = static_cast<std::uint8_t>(*at_++);
        return true;
    }
    bool U32(std::uint32_t& value)
    {
        if (end_ - at_ < 4)
            return false;
        value = GetU32(at_);
        at_ += 4;
        return true;
    }
    bool U64(std::uint64_t& value)
    {
        std::uint32_t high = 0, low = 0;
        // If the low half is missing, the high half is already consumed. Callers give up on the
        // packet at the first failed read, so the position no longer matters.
        if (!U32(high) || !U32(low))
            return false;
        value = std::uint64_t(high) << 32 | low;
        return true;
    }
    bool Bytes(const char*& data, std::uint32_t& size)
    {
        // The length is compared with what remains, not added to the position, so a claim of
        // 4294967295 bytes cannot carry a pointer past the packet.
        if (!U32(size) || std::size_t(end_ - at_) < size)
            return false;
        // Points into the packet without copying; Text makes the copy where one is needed.
        data = at_;
        at_ += size;
        return true;
    }
    bool Text(std::string& text)
    {
        const char* data = nullptr;
        std::uint32_t size = 0;
        if (!Bytes(data, size))
            return false;
        text.assign(data, size);
        return true;
    }
    bool Attributes(SftpAttributes& attributes)
    {
        std::uint32_t flags = 0;
        if (!U32(flags))
            return false;
        // Fields whose bit is clear keep the value they had; only the has flags tell which ones
        // the server gave.
        attributes.hasSize = flags & kAttrSize;
        if (attributes.hasSize && !U64(attributes.size))
            return false;
        attributes.hasOwners = flags & kAttrOwners;
        if (attributes.hasOwners && !(U32(attributes.uid) && U32(attributes.gid)))
            return false;
        attributes.hasPermissions = flags & kAttrPermissions;
        if (attributes.hasPermissions && !U32(attributes.permissions))
            return false;
        attributes.hasTimes = flags & kAttrTimes;
        if (attributes.hasTimes && !(U32(attributes.atime) && U32(attributes.mtime)))
            return false;
        // The pairs are not kept but must be walked over, because in a list of names the next
        // entry starts right behind them. The loop ends when the packet runs out, however large
        // the count.
        if (flags & kAttrExtended) {
            std::uint32_t count = 0;
            if (!U32(count))
                return false;
            std::string ignored;
            for (std::uint32_t i = 0; i < count; ++i)
                if (!Text(ignored) || !Text(ignored))
                    return false;
        }
        return true;
    }

private:
    const char* at_;
    const char* end_;
};

bool Refuse(std::string& failure, const std::string& why)
{
    // Returns false so that a decoder can set the reason and give up in one statement.
    failure = "The server sent a malformed SFTP packet: " + why + ".";
    return false;
}

// The count is the server's word: the entries are read only as far as the packet holds them.
bool DecodeNames(PacketReader& reader, std::vector<SftpNameEntry>& names, std::string& failure)
{
    std::uint32_t count = 0;
    if (!reader.U32(count))
        return Refuse(failure, "its count of names is cut short");
    // Nothing is reserved from the count, so a huge one costs no memory before the entries run
    // out.
    for (std::uint32_t i = 0; i < count; ++i) {
        SftpNameEntry entry;
        if (!reader.Text(entry.name) || !reader.Text(entry.longName) ||
            !reader.Attributes(entry.attributes))
            return Refuse(failure, "a name runs past its end");
        names.push_back(std::move(entry));
    }
    return true;
}

bool DecodeBody(PacketReader& reader, SftpReply& reply, std::string& failure)
{
    // Handled before the id is read, because this reply has its version in that place.
    if (reply.type == SftpVersion) {
        if (!reader.U32(reply.version))
            return Refuse(failure, "its version is cut short");
        // The extensions have no count: pairs are read until the packet ends, and a name without a
        // value is refused.
        while (!reader.AtEnd()) {
            std::string name, value;
            if (!reader.Text(name) || !reader.Text(value))
                return Refuse(failure, "an extension runs past its end");
            reply.extensions.emplace_back(std::move(name), std::move(value));
        }
        return true;
    }
    if (!reader.U32(reply.id))
        return Refuse(failure, "its request id is cut short");
    switch (reply.type) {
    case SftpStatus:
        if (!reader.U32(reply.status))
            return Refuse(failure, "its status is cut short");
        // Some servers end the packet after the code.
        if (!reader.AtEnd()) {
            std::string language;
            if (!reader.Text(reply.message) || !reader.Text(language))
                return Refuse(failure, "a status text runs past its end");
        }
        break;
    case SftpHandle:
        if (!reader.Text(reply.handle))
            return Refuse(failure, "a handle runs past its end");
        // An empty handle must not get through: a download job takes an empty handle to mean that
        // it holds none.
        if (reply.handle.empty() || reply.handle.size() > kSftpMaxHandle)
            return Refuse(failure,
                          "a handle has " + std::to_string(reply.handle.size()) + " bytes");
        break;
    case SftpData:
        if (!reader.Bytes(reply.data, reply.dataSize))
            return Refuse(failure, "its data runs past its end");
        break;
    case SftpAttrs:
        if (!reader.Attributes(reply.attributes))
            return Refuse(failure, "its attributes run past their end");
        break;
    case SftpName:
        if (!DecodeNames(reader, reply.names, failure))
            return false;
        break;
    case SftpExtendedReply:
        // Taken whole: no request made here expects one, so the pipeline refuses it.
        return true;
    default:
        return Refuse(failure, "its type " + std::to_string(reply.type) + " is unknown");
    }
    // Leftover bytes mean that the fields were not what the type promised, so the packet is
    // refused even though each read succeeded.
    if (!reader.AtEnd())
        return Refuse(failure, "bytes are left over after its fields");
    return true;
}

} // namespace

// The start is kept as an offset, not a pointer, because appending may move the string's storage.
// The buffer may already hold earlier requests.
SftpRequestWriter::SftpRequestWriter(std::string& out, SftpType type, std::uint32_t id)
    : out_(out), start_(out.size())
{
    // Holds the place of the length until Finish.
    PutU32(out_, 0);
    out_.push_back(char(type));
    PutU32(out_, id);
}

SftpRequestWriter& SftpRequestWriter::U32(std::uint32_t value)
{
    PutU32(out_, value);
    return *this;
}

SftpRequestWriter& SftpRequestWriter::U64(std::uint64_t value)
{
    PutU32(out_, std::uint32_t(value >> 32));
    PutU32(out_, std::uint32_t(value));
    return *this;
}

SftpRequestWriter& SftpRequestWriter::Bytes(const char* data, std::size_t size)
{
    PutU32(out_, std::uint32_t(size));
    out_.append(data, size);
    return *this;
}

SftpRequestWriter& SftpRequestWriter::Attributes(const SftpAttributes& attributes)
{
    // The fields below must follow the order in which PacketReader::Attributes reads them. The
    // extended bit is never set here.
    const std::uint32_t flags =
        (attributes.hasSize ? kAttrSize : 0) | (attributes.hasOwners ? kAttrOwners : 0) |
        (attributes.hasPermissions ? kAttrPermissions : 0) | (attributes.hasTimes ? kAttrTimes : 0);
    U32(flags);
    if (attributes.hasSize)
        U64(attributes.size);
    if (attributes.hasOwners)
        U32(attributes.uid).U32(attributes.gid);
    if (attributes.hasPermissions)
        U32(attributes.permissions);
    if (attributes.hasTimes)
        U32(attributes.atime).U32(attributes.mtime);
    return *this;
}

void SftpRequestWriter::Finish()
{
    // Counts everything behind the length field up to the buffer's end, so another request may be
    // started only after this. A close with a 4-byte handle gives 1 + 4 + 4 + 4 = 13, and 17 bytes
    // in all.
    const std::uint32_t length = std::uint32_t(out_.size() - start_ - 4);
    std::string field;
    PutU32(field, length);
    out_.replace(start_, 4, field);
}

void WriteSftpInit(std::string& out)
{
    // The length covers one type byte and four bytes of version.
    PutU32(out, 5);
    out.push_back(char(SftpInit));
    PutU32(out, 3);
}

SftpFrame FrameSftpPacket(const char* data, std::size_t size, std::size_t* packetSize)
{
    if (size < 4)
        return SftpFrame::NeedMore;
    const std::uint32_t length = GetU32(data);
    // Judged as soon as the length is readable, so a bad one is refused without waiting for bytes
    // that may never come.
    if (length == 0 || length > kSftpMaxPacket)
        return SftpFrame::Malformed;
    // Nine bytes whose length field says 5 make one whole packet; with eight, the caller has to
    // wait. The packet size is set only when the answer is Whole.
    if (size - 4 < length)
        return SftpFrame::NeedMore;
    *packetSize = std::size_t(length) + 4;
    return SftpFrame::Whole;
}

bool DecodeSftpReply(const char* data, std::size_t size, SftpReply& reply, std::string& failure)
{
    std::size_t whole = 0;
    // Takes exactly one packet: bytes of a following one are refused as well.
    if (FrameSftpPacket(data, size, &whole) != SftpFrame::Whole || whole != size)
        return Refuse(failure, "its length does not match its bytes");
    PacketReader reader(data + 4, size - 4);
    std::uint8_t type = 0;
    // This cannot fail, since a length of zero was refused by the framing.
    reader.U8(type);
    // Cleared first, so that no field of an earlier reply stays in a reused object.
    reply = SftpReply();
    reply.type = static_cast<SftpType>(type);
    return DecodeBody(reader, reply, failure);
}

std::string SftpStatusName(std::uint32_t status)
{
    static const char* const names[] = {"SSH_FX_OK",
                                        "SSH_FX_EOF",
                                        "SSH_FX_NO_SUCH_FILE",
                                        "SSH_FX_PERMISSION_DENIED",
                                        "SSH_FX_FAILURE",
                                        "SSH_FX_BAD_MESSAGE",
                                        "SSH_FX_NO_CONNECTION",
                                        "SSH_FX_CONNECTION_LOST",
                                        "SSH_FX_OP_UNSUPPORTED"};
    // A code past the table keeps its number: 12 gives "SSH_FX_12".
    if (status < sizeof names / sizeof names[0])
        return names[status];
    return "SSH_FX_" + std::to_string(status);
}

std::string SftpStatusText(const SftpReply& reply)
{
    static const char* const texts[] = {
        "Success",     "End of file",   "No such file",    "Permission denied",    "Failure",
        "Bad message", "No connection", "Connection lost", "Operation unsupported"};
    std::string message = reply.message;
    // Status 2 without a message gives "No such file (SSH_FX_NO_SUCH_FILE)". A code past the table
    // reads "Unknown error", with its number in the brackets.
    if (message.empty())
        message =
            reply.status < sizeof texts / sizeof texts[0] ? texts[reply.status] : "Unknown error";
    return message + " (" + SftpStatusName(reply.status) + ")";
}

} // namespace orv
