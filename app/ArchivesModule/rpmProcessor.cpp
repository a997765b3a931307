/*
 * Reads the first bytes of an RPM package and keeps its lead and header start in the members.
 * OpenRpmPackage does this from a file and hands the header part to ReadRpmHead, while ReadRpmLead
 * does the lead from a buffer the caller already holds. The outcome of OpenRpmPackage is seen only
 * in the members.
 */
#include "ArchivesModule/rpmProcessor.h"

#include "Config/NativePath.h"

#include <cstring>
#include <endian.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

const std::uint8_t kLeadMagic[4] = {0xED, 0xAB, 0xEE, 0xDB};
const std::uint8_t kHeaderMagic[3] = {0x8E, 0xAD, 0xE8};

// The most that decides anything: a lead is read from 97 bytes on, a header start
// from 17 bytes past the lead on.
constexpr int kBytesRead = rpmProcessor::kLeadBytes + rpmProcessor::kHeaderStartBytes + 1;

} // namespace

int rpmProcessor::OpenRpmPackage(const wxString& path)
{
    m_packagePath = path;
    if (path.empty())
        return 0;
    const int fd = ::open(Native(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    unsigned char start[kBytesRead];
    int got = 0;
    // read may deliver less than asked, so it is repeated until all 113 bytes (96 + 16 + 1) are
    // there or the file ends.
    while (got < kBytesRead) {
        const ssize_t n = ::read(fd, start + got, static_cast<size_t>(kBytesRead - got));
        if (n <= 0)
            break;
        got += static_cast<int>(n);
    }
    ::close(fd);
    // The lead is copied even when its magic does not match; the header start is then not read.
    if (got > kLeadBytes) {
        std::memcpy(m_lead, start, kLeadBytes);
        if (std::memcmp(m_lead, kLeadMagic, sizeof kLeadMagic) == 0)
            ReadRpmHead(start, got, kLeadBytes);
    }
    return 0;
}

bool rpmProcessor::ReadRpmLead(const unsigned char* data, int length)
{
    if (!data || length <= kLeadBytes)
        return false;
    std::memcpy(m_lead, data, kLeadBytes);
    return std::memcmp(m_lead, kLeadMagic, sizeof kLeadMagic) == 0;
}

bool rpmProcessor::ReadRpmHead(const unsigned char* data, int length, int offset)
{
    // With offset 96, 113 bytes leave 17 and pass, while 112 leave 16 and fail.
    if (!data || length <= 0 || offset <= 0 || offset >= length ||
        length - offset <= kHeaderStartBytes)
        return false;
    const unsigned char* at = data + offset;
    std::memcpy(m_headerStart.magic, at, 3);
    m_headerStart.version = at[3];
    std::memcpy(m_headerStart.reserved, at + 4, 4);
    std::memcpy(&m_headerStart.indexCount, at + 8, 4);
    std::memcpy(&m_headerStart.dataSize, at + 12, 4);
    if (std::memcmp(m_headerStart.magic, kHeaderMagic, sizeof kHeaderMagic) != 0)
        return false;
    // Reached only with a matching magic; otherwise both counts keep the byte order of the file.
    m_headerStart.indexCount = be32toh(m_headerStart.indexCount);
    m_headerStart.dataSize = be32toh(m_headerStart.dataSize);
    return true;
}

int rpmProcessor::RevertInt(int value)
{
    // Swaps the four bytes: 0x12345678 becomes 0x78563412. The shifts are done unsigned so that no
    // sign bit is dragged along.
    const auto bits = static_cast<std::uint32_t>(value);
    return static_cast<int>((bits >> 24) | ((bits >> 8) & 0xFF00u) | ((bits << 8) & 0xFF0000u) |
                            (bits << 24));
}
