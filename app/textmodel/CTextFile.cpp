/*
 * Gives one file's bytes through either a whole-file mapping or a window reader, and counts its
 * lines. m_bEntirelyMapped selects the source: the constructor sets it, Open can clear it, and
 * Close, GetBuffer and the size and path queries follow it. Once cleared it stays so until
 * ResetFileData, so a later Open goes straight to the window reader. Line counting stands apart:
 * it reads the path through its own wxFile and needs no prior Open.
 */
#include "textmodel/CTextFile.h"

#include "files/MapFileSupport.h"
#include "files/TypedPath.h"
#include "services/zdxProgressReporter.h"
#include "textmodel/zdxTextHost.h"

#include <wx/thread.h>

#include <algorithm>
#include <cstring>

namespace {

// Reads of a line count: large, so the count is not dominated by the calls.
constexpr std::size_t kCountBlock = 1 << 20;

// The LF bytes in bytes, eight at a time: a byte of the word is 0x80 in found
// exactly where the byte is LF (no borrow crosses bytes, unlike the quick test).
std::uint64_t CountLineFeeds(const unsigned char* bytes, std::size_t length)
{
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t kLineFeeds = 0x0A0A0A0A0A0A0A0AULL;
    std::uint64_t count = 0;
    std::size_t at = 0;
    for (std::uint64_t word = 0; at + 8 <= length; at += 8) {
        // Copied rather than cast, since the address need not be aligned for a 64-bit read. Byte
        // order does not matter, because only the number of matches is used.
        std::memcpy(&word, bytes + at, 8);
        const std::uint64_t zeroWhereLF = word ^ kLineFeeds;
        // The XOR turns LF into 0. That byte gives 0 + 0x7F = 0x7F, inverted to 0x80. For 0x8A the
        // XOR leaves 0x80, and ORing it back in gives 0xFF, inverted to 0, so the high bit is not
        // mistaken for LF.
        const std::uint64_t found = ~(((zeroWhereLF & kLow7) + kLow7) | zeroWhereLF | kLow7);
        // One bit per LF byte, summed into the top byte by the multiplication.
        count += ((found >> 7) * 0x0101010101010101ULL) >> 56;
    }
    // The last zero to seven bytes, too few for a whole word.
    for (; at < length; ++at)
        count += bytes[at] == '\n' ? 1 : 0;
    return count;
}

} // namespace

CTextFile::CTextFile(zdxTextHost* frame, unsigned char pane, const wchar_t* path,
                     int entirelyMapped)
    : m_pFrame(frame), m_nPane(pane), m_bEntirelyMapped(entirelyMapped ? 1 : 0),
      m_MapFile(frame, path)
{
    zdxMapFileSupport::CopyPath(m_szPath, path);
}

CTextFile::~CTextFile()
{
    Close(0);
}

void CTextFile::ResetFileData(unsigned char pane, const wchar_t* path)
{
    // Must come before the flag is set below: Close picks the reader to close by the old mode.
    Close(0);
    m_MapFile.Unmap();
    m_MapFile.ResetMapData(path);
    zdxMapFileSupport::CopyPath(m_szPath, path);
    m_nPane = pane;
    m_bEntirelyMapped = 1;
    m_nLinesCount = 0;
    // With the zeroed count this reopens the cache; GetReadLinesCount would otherwise keep
    // answering for the previous path.
    m_bCountLines = 1;
    m_nEncoding = 0;
}

int CTextFile::Open(int* largeFlag)
{
    // The change check is the window's: a worker's open was recorded by the comparison
    // that started it, on the window's thread, before it started.
    if (m_pFrame && wxThread::IsMain() && !m_pFrame->ChangeChecksSuspended())
        m_pFrame->DateFilesOnRefresh();
    // A caller that passes a nonzero flag skips the mapping attempt altogether.
    if (largeFlag && *largeFlag)
        m_bEntirelyMapped = 0;
    // Read-only: nothing writes through the mapping, and a stray write would change
    // the user's file.
    if (m_bEntirelyMapped) {
        const int mapped = m_MapFile.Map(false);
        if (mapped != kMapTooLarge)
            return mapped;
        if (!m_MapFileNew.Init(m_szPath, false))
            return 0;
        // Cleared only after Init succeeded, so a failed fallback leaves the object in mapped mode
        // and the next Open tries the mapping again.
        m_bEntirelyMapped = 0;
        if (largeFlag)
            *largeFlag = 1;
        return kOpenedThroughWindow;
    }
    const bool opened = m_MapFileNew.Init(m_szPath, false);
    if (largeFlag)
        *largeFlag = 1;
    return opened ? 1 : 0;
}

void CTextFile::Close(int)
{
    if (m_bEntirelyMapped) {
        if (m_MapFile.is_mapped())
            m_MapFile.Unmap();
    } else {
        m_MapFileNew.Close();
    }
}

std::uint64_t CTextFile::FirstHighByte(std::uint64_t from)
{
    if (!m_bEntirelyMapped)
        return m_MapFileNew.FirstHighByte(from);
    std::uint64_t size = 0;
    std::uint64_t length = 0;
    const unsigned char* bytes = m_MapFile.GetBuffer(&size, nullptr, &length);
    if (!bytes || from >= length)
        return size;
    return from + zdxMapFileSupport::FirstHighByte(bytes + from, length - from);
}

// In window mode the pointer refers to m_chunk, which the next call refills, so use the bytes
// before asking for more. In mapped mode position is ignored and the pointer is to the file's
// start.
const unsigned char* CTextFile::GetBuffer(std::uint64_t* size, const std::uint64_t* position,
                                          std::uint64_t* chunk)
{
    if (m_bEntirelyMapped) {
        std::uint64_t length = 0;
        const unsigned char* bytes = m_MapFile.GetBuffer(size, nullptr, &length);
        if (chunk)
            *chunk = bytes ? length : 0;
        return bytes;
    }
    const std::uint64_t fileSize = m_MapFileNew.GetSize();
    const std::uint64_t from = position ? *position : 0;
    if (size)
        *size = fileSize;
    if (chunk)
        *chunk = 0;
    if (!m_MapFileNew.is_mapped() || from >= fileSize)
        return nullptr;
    // The last window is short: with 70,000 bytes and position 65,536 it holds 4,464.
    const std::uint64_t length = std::min(kChunk, fileSize - from);
    m_chunk.assign(length, 0);
    if (!m_MapFileNew._ReadBlock(m_chunk.data(), from, length))
        return nullptr;
    if (chunk)
        *chunk = length;
    return m_chunk.data();
}

wxString CTextFile::GetFilePath() const
{
    return m_bEntirelyMapped ? wxString(m_szPath) : m_MapFileNew.GetFileName();
}

std::uint64_t CTextFile::GetFileSize() const
{
    return m_bEntirelyMapped ? m_MapFile.GetFilesize() : m_MapFileNew.GetSize();
}

bool CTextFile::is_mapped() const
{
    return m_bEntirelyMapped ? m_MapFile.is_mapped() : m_MapFileNew.is_mapped();
}

bool CTextFile::BecameShorter() const
{
    return m_bEntirelyMapped ? m_MapFile.BecameShorter() : m_MapFileNew.BecameShorter();
}

unsigned CTextFile::GetReadLinesCount(zdxProgressReporter* progress, int* aborted)
{
    if (!m_bCountLines || m_szPath[0] == 0 || m_nLinesCount != 0 || IsHTMLFileW(m_szPath))
        return m_nLinesCount;
    wxFile file;
    if (!wxFile::Exists(m_szPath) || !file.Open(m_szPath, wxFile::read))
        return m_nLinesCount;
    unsigned count = 0;
    // An aborted or failed count leaves m_bCountLines set, so the next call counts again; a
    // successful one is not repeated until ResetFileData.
    if (GetLinesCount(&file, count, progress, aborted)) {
        m_bCountLines = 0;
        m_nLinesCount = count;
    } else {
        m_nLinesCount = 0;
    }
    file.Close();
    return m_nLinesCount;
}

int CTextFile::GetLinesCount(wxFile* file, unsigned& count, zdxProgressReporter* progress,
                             int* aborted)
{
    count = 0;
    if (!file || !file->IsOpened())
        return 0;
    const wxFileOffset size = file->Length();
    if (size < 0)
        return 0;
    // An empty file is a successful count of zero. The loop below would read nothing and report
    // failure.
    if (size == 0)
        return 1;
    std::vector<unsigned char> block(kCountBlock);
    std::uint64_t total = 0;
    unsigned char last = 0;
    bool any = false;
    while (total < static_cast<std::uint64_t>(size)) {
        // Asked before each block with the bytes done so far; a false answer cancels. The partial
        // count left behind is to be ignored when 0 is returned.
        if (progress && !progress->setIncrement(total)) {
            if (aborted)
                *aborted = 1;
            return 0;
        }
        const ssize_t got = file->Read(block.data(), block.size());
        if (got <= 0)
            break;
        count += static_cast<unsigned>(CountLineFeeds(block.data(), static_cast<std::size_t>(got)));
        last = block[got - 1];
        total += static_cast<std::uint64_t>(got);
        any = true;
    }
    // "a\nb" has one LF and counts as 2 lines; "a\nb\n" has two and also counts as 2.
    if (any && last != '\n')
        ++count;
    return any ? 1 : 0;
}

bool CTextFile::ReadByte(unsigned char& out, std::uint64_t position)
{
    // Goes to the window reader whatever the mode; GetByte tests the mode before calling this.
    return m_MapFileNew.ReadByte(out, position);
}

bool CTextFile::ReadBlock(unsigned char* out, std::uint64_t position, std::uint64_t length)
{
    return m_MapFileNew.ReadBlock(out, position, length);
}

bool CTextFile::_ReadByte(unsigned char& out, std::uint64_t position)
{
    return m_MapFileNew._ReadByte(out, position);
}

bool CTextFile::_ReadBlock(unsigned char* out, std::uint64_t position, std::uint64_t length)
{
    return m_MapFileNew._ReadBlock(out, position, length);
}

int CTextFile::GetByte(std::uint64_t position, unsigned char* out)
{
    // Position 0 is refused before the subtraction, which would wrap to the largest 64-bit value.
    if (!m_bEntirelyMapped)
        return position >= 1 && ReadByte(*out, position - 1) ? 1 : 0;
    std::uint64_t size = 0;
    const unsigned char* bytes = GetBuffer(&size, nullptr, nullptr);
    if (!bytes || position < 1 || position > size)
        return 0;
    *out = bytes[position - 1];
    return 1;
}
