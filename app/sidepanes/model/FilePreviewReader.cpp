/*
 * Turns the start of a regular file into text for display and remembers which path, size and
 * modification time that text came from. Read checks the path, answers Same while all three still
 * match, and otherwise reads the head, decodes it and stores the new three. Decode keeps no state:
 * it detects an encoding, then runs the line decoder over the whole buffer in one piece. Forget
 * breaks the match, so the next Read goes to the file again.
 */
#include "sidepanes/model/FilePreviewReader.h"

#include "encoding/TextEncodings.h"
#include "textmodel/CTextFormatDetector.h"
#include "textmodel/TextDecoder.h"

#include <wx/intl.h>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// Closes a descriptor when its reader is done.
struct Descriptor
{
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

// Nanoseconds in one 64-bit number, so two writes within the same second still differ where the
// file system records the fraction.
std::int64_t TimeOf(const struct stat& info)
{
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

// Up to limit bytes from the start of the file; fewer when it ends or a read fails.
std::vector<unsigned char> ReadHead(int fd, std::uint64_t limit)
{
    std::vector<unsigned char> bytes(limit);
    std::uint64_t got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd, bytes.data() + got, limit - got);
        // A signal that interrupts the call is not the end of the file; without the retry the
        // preview would be cut short.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::uint64_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

} // namespace

wxString FilePreviewReader::Decode(const unsigned char* bytes, std::uint64_t size)
{
    if (size == 0)
        return wxString();
    CTextFormatDetector detector;
    int encoding = detector.DetectBuffer(bytes, size, CTextFormatDetector::kTextLimit);
    // Undetected text falls back to the 8-bit code page.
    if (encoding < 0 || encoding == ENC_UNDECIDED)
        encoding = ENC_ANSI;
    std::string utf8;
    TextDecoder decoder(static_cast<unsigned>(encoding),
                        [&utf8](std::string_view line, unsigned char, std::uint64_t) {
                            utf8.append(line.data(), line.size());
                        });
    bool given = false;
    decoder.Decode(
        size,
        [&](std::uint64_t, std::uint64_t& length) -> const unsigned char* {
            // The buffer is handed over once; a second request gets null.
            if (given)
                return nullptr;
            given = true;
            length = size;
            return bytes;
        },
        [](std::uint64_t) { return true; });
    wxString text = wxString::FromUTF8(utf8.data(), utf8.size());
    text.Replace(wxString(wxUniChar(0)), wxString(wxUniChar(0x2400)));
    return text;
}

FilePreviewReader::Outcome FilePreviewReader::Read(const wxString& path, wxString& text)
{
    // O_NONBLOCK keeps the open of a pipe without a writer from hanging; the S_ISREG test then
    // turns the pipe away.
    Descriptor file(::open(path.fn_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info = {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return Outcome::NotAFile;
    const std::int64_t size = info.st_size;
    if (path == m_path && size == m_size && TimeOf(info) == m_time)
        return Outcome::Same;
    const std::uint64_t limit = std::min<std::uint64_t>(static_cast<std::uint64_t>(size), kCap);
    const std::vector<unsigned char> bytes = ReadHead(file.fd, limit);
    m_bytesRead = bytes.size();
    text = Decode(bytes.data(), bytes.size());
    if (static_cast<std::uint64_t>(size) > kCap) {
        if (!text.empty() && !text.EndsWith("\n"))
            text += "\n";
        text += _("(The file is longer: only its first 1 MiB is shown.)");
    }
    m_path = path;
    m_size = size;
    // This time was taken before the bytes were read, so a write during the read normally makes
    // the next call read again.
    m_time = TimeOf(info);
    return Outcome::Read;
}

void FilePreviewReader::Forget()
{
    // No regular file has size -1, so the next comparison fails even for the same path.
    m_path.clear();
    m_size = -1;
    m_time = 0;
}
