/*
 * Gives access to one file of a binary session, either through a mapping of the whole file or
 * through a moving window. Open settles which, and m_entirelyMapped then tells the size, buffer
 * and state queries which of the two objects to ask. Close and the destructor first detach the
 * result rows, which read from these mappings. FindSubString stands apart: it opens a reader of
 * its own and scans through a cached block, so it needs no prior Open.
 */
#include "binary/zdxBinaryFile.h"

#include "binary/FindString.h"
#include "binary/zdxBinaryResultWrapper.h"
#include "textmodel/CTextFormatDetector.h"

#include <cctype>
#include <vector>

namespace {

constexpr std::uint64_t kFileRowBytes = 16;
constexpr std::uint64_t kSearchBlock = 1 << 20;
constexpr unsigned long kDetectBytes = 4096;

// Byte access to a file through one cached 1 MiB block.
class SearchCursor
{
public:
    explicit SearchCursor(zdxMapFileNew& file) : m_file(file), m_block(kSearchBlock) {}

    // Blocks start at multiples of 1 MiB: position 1500000 loads from 1048576. Scans in either
    // direction then mostly stay in the cache. With m_length 0 at the start, the first call has to
    // read.
    bool At(std::uint64_t position, unsigned char& out)
    {
        if (position < m_start || position >= m_start + m_length) {
            const std::uint64_t size = m_file.GetSize();
            if (position >= size)
                return false;
            m_start = position - position % kSearchBlock;
            m_length = std::min(kSearchBlock, size - m_start);
            if (!m_file.ReadLarge(m_block.data(), m_start, m_length)) {
                // Marks the cache as empty, so a block left by a failed read is not served to a
                // later call.
                m_length = 0;
                return false;
            }
        }
        out = m_block[position - m_start];
        return true;
    }

private:
    zdxMapFileNew& m_file;
    std::vector<unsigned char> m_block;
    std::uint64_t m_start = 0;
    std::uint64_t m_length = 0;
};

// Folds single bytes by the C locale's rules, for UTF-16 patterns too. Unsigned bytes keep the
// arguments in the range std::tolower accepts.
bool SameByte(unsigned char fileByte, unsigned char patternByte, bool foldCase)
{
    return foldCase ? std::tolower(fileByte) == std::tolower(patternByte) : fileByte == patternByte;
}

// A byte that cannot be read counts as a mismatch, so a read failure shows up as "not found" and
// not as an error.
bool MatchesAt(SearchCursor& cursor, std::uint64_t first, const std::vector<unsigned char>& pattern,
               bool foldCase)
{
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        unsigned char byte = 0;
        if (!cursor.At(first + i, byte) || !SameByte(byte, pattern[i], foldCase))
            return false;
    }
    return true;
}

// Judged from at most the first 4096 bytes. An empty or unreadable start gives false, and the
// pattern is then built with one byte per character.
bool IsUtf16(zdxMapFileNew& file)
{
    std::vector<unsigned char> head(std::min<std::uint64_t>(kDetectBytes, file.GetSize()));
    if (head.empty() || !file.ReadLarge(head.data(), 0, head.size()))
        return false;
    CTextFormatDetector detector;
    const int kind = detector.DetectBuffer(head.data(), head.size(), kDetectBytes);
    return kind == 1 || kind == 4;
}

} // namespace

zdxBinaryFile::zdxBinaryFile(zdxCompareOwner* owner, std::uint8_t side, const wchar_t* path,
                             bool wholeFile)
    : m_owner(owner), m_side(side), m_entirelyMapped(wholeFile), m_whole(owner, path)
{
    zdxMapFileSupport::CopyPath(m_path, path);
}

// The rows must let go here, since the mapping members are destroyed right after this body.
zdxBinaryFile::~zdxBinaryFile()
{
    ForgetRows();
}

int zdxBinaryFile::Open(int* largeFile)
{
    if (largeFile && *largeFile)
        m_entirelyMapped = false;
    if (m_entirelyMapped) {
        const int mapped = m_whole.Map(false);
        // Only a file too large to map goes on to the window; success and any other failure are
        // returned as they are.
        if (mapped != kMapTooLarge)
            return mapped;
        m_whole.Unmap();
    }
    if (!m_window.Init(m_path, false))
        return 0;
    // Switched only once the window is ready; from here the other methods ask m_window.
    m_entirelyMapped = false;
    if (largeFile)
        *largeFile = 1;
    return 1;
}

void zdxBinaryFile::Close()
{
    ForgetRows();
    m_whole.Unmap();
    m_window.Close();
}

void zdxBinaryFile::ForgetRows()
{
    if (m_rows)
        m_rows->CloseFile(m_side);
    // Cleared so that a second Close, or the destructor after Close, does not notify the rows
    // again.
    m_rows = nullptr;
}

bool zdxBinaryFile::IsOpen() const
{
    return m_entirelyMapped ? m_whole.is_mapped() : m_window.is_mapped();
}

std::uint64_t zdxBinaryFile::Size() const
{
    if (m_entirelyMapped)
        return m_whole.is_mapped() ? m_whole.GetFilesize() : 0;
    return m_window.is_mapped() ? m_window.GetSize() : 0;
}

// For a whole mapping the length comes from GetBuffer, not from the stored file size; no buffer
// means 0.
std::uint64_t zdxBinaryFile::MappedSize()
{
    if (!m_entirelyMapped)
        return Size();
    std::uint64_t size = 0;
    return GetBuffer(0, &size, nullptr, nullptr) ? size : 0;
}

bool zdxBinaryFile::BecameShorter() const
{
    return m_entirelyMapped ? m_whole.BecameShorter() : m_window.BecameShorter();
}

// For a whole mapping the pointer is the file's start and row 3 gives offset 48; the row is not
// checked against the size. For a window, item goes in as the row and comes back as the offset
// inside the window, so pointer and offset belong together. A null result still reports the file's
// size, with 0 bytes available.
const unsigned char* zdxBinaryFile::GetBuffer(std::uint64_t row, std::uint64_t* size,
                                              std::uint64_t* offset, std::uint64_t* available)
{
    std::uint64_t total = 0;
    std::uint64_t length = 0;
    std::uint64_t item = row;
    const unsigned char* bytes = nullptr;
    if (m_entirelyMapped) {
        std::uint64_t unused = 0;
        bytes = m_whole.GetBuffer(&total, &unused, &length);
        item = row * kFileRowBytes;
        if (!bytes)
            total = 0;
    } else if (m_window.is_mapped() && row * kFileRowBytes < m_window.GetSize()) {
        bytes = m_window.GetBuffer(&total, &item, &length, 1, 0, 0);
    }
    if (size)
        *size = bytes ? total : Size();
    if (offset)
        *offset = item;
    if (available)
        *available = bytes ? length : 0;
    return bytes;
}

// The found fields of params are written only on a match, so a failed search leaves the former
// match in place. Forward, start is the first byte tried, and a start at or past the end begins at
// 0.
bool zdxBinaryFile::FindSubString(std::uint64_t start, stBinFindParams* params) const
{
    if (!params || (params->direction != 0 && params->direction != 1))
        return false;
    // A private reader: the file's own maps are not disturbed.
    zdxMapFileNew reader;
    if (!reader.Init(m_path, false) || reader.GetSize() == 0)
        return false;
    const bool text = params->kind == 1;
    std::vector<unsigned char> pattern;
    if (!ConvertFindStringToBytes(params->pattern, pattern, text ? 1 : 0,
                                  text && IsUtf16(reader) ? 1 : 0))
        return false;
    const std::uint64_t size = reader.GetSize();
    const std::uint64_t length = pattern.size();
    if (length > size)
        return false;
    const bool foldCase = text && !params->matchCase;
    SearchCursor cursor(reader);
    std::uint64_t first = 0;
    bool found = false;
    if (params->direction == 1) {
        for (first = start >= size ? 0 : start; first + length <= size; ++first)
            if ((found = MatchesAt(cursor, first, pattern, foldCase)))
                break;
    } else {
        // Backward, start is the last byte of the first candidate: with 3 pattern bytes and start
        // 50, bytes 48 to 50 are tried first. Start 0 or past the end begins at the file's last
        // byte.
        std::uint64_t last = (start == 0 || start >= size) ? size - 1 : start;
        for (; last + 1 >= length; --last) {
            first = last + 1 - length;
            // Leaving at 0 keeps the unsigned last from wrapping round to a huge value, which a
            // one-byte pattern would otherwise reach.
            if ((found = MatchesAt(cursor, first, pattern, foldCase)) || last == 0)
                break;
        }
    }
    if (!found)
        return false;
    params->foundFirst = first;
    params->foundLast = first + length - 1;
    params->foundRow = first / kFileRowBytes;
    return true;
}
