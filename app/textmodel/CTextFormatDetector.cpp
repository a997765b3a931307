#include "textmodel/CTextFormatDetector.h"

#include "encoding/Utf16Evidence.h"
#include "encoding/Utf8Routines.h"
#include "files/MapFileSupport.h"
#include "textmodel/CTextFile.h"
#include "textmodel/LineChainDecoding.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

enum Answer
{
    kAnsi = 0,
    kUnicode = 1,
    kUtf8 = 2,
    kMac = 3,
    kUnicodeMac = 4,
    kUtf8Mac = 5,
    kUndecided = 6
};

// A long ASCII file is scanned to its end: the pages scanned are given back as the
// scan moves on, or the whole file would stay resident until it is closed.
std::uint64_t FirstHighByteOfMapping(const unsigned char* mapping, std::uint64_t size,
                                     std::uint64_t from)
{
    constexpr std::uint64_t kScanStep = 256u << 10;
    MappedSteps steps(mapping, size);
    steps.Start();
    for (std::uint64_t at = from; at < size; at += kScanStep) {
        const std::uint64_t length = std::min(kScanStep, size - at);
        const std::uint64_t high = zdxMapFileSupport::FirstHighByte(mapping + at, length);
        if (high < length)
            return at + high;
        steps.Reached(at + length);
    }
    return size;
}

} // namespace

void UTF16ReverseByteOrder(char* bytes, int length)
{
    for (int i = 0; i + 1 < length; i += 2)
        std::swap(bytes[i], bytes[i + 1]);
}

int CTextFormatDetector::Detect(CTextFile* file)
{
    if (!file)
        return kUndecided;
    std::uint64_t size = 0;
    std::uint64_t chunk = 0;
    m_pBuffer = file->GetBuffer(&size, nullptr, &chunk);
    // An open empty file holds no byte of 0x80 or above: UTF-8, as text here is, so
    // what is typed or merged into it is saved as UTF-8.
    if (!m_pBuffer && size == 0 && file->IsEntirelyMapped())
        return kUtf8;
    m_nSize = m_pBuffer ? size : 0;
    m_nAvailable = m_pBuffer ? chunk : 0;
    m_pFile = file;
    const int answer = DetectFile(kTextLimit, file->GetFilePath());
    m_pFile = nullptr;
    return answer;
}

int CTextFormatDetector::DetectBuffer(const unsigned char* buffer, std::uint64_t size,
                                      unsigned long limit)
{
    m_pBuffer = buffer;
    m_nSize = buffer ? size : 0;
    m_nAvailable = m_nSize;
    return DetectFile(limit, wxString());
}

std::uint64_t CTextFormatDetector::Examined(unsigned long limit) const
{
    return std::min<std::uint64_t>({limit, m_nSize, m_nAvailable});
}

int CTextFormatDetector::DetectFile(unsigned long limit, const wxString& path)
{
    if (!m_pBuffer || m_nSize == 0)
        return kUndecided;
    int twoByte = 0;
    const int windows = WinTypeEndLine(limit, twoByte);
    const bool even = m_nSize % 2 == 0;
    const std::uint64_t n = Examined(limit);
    // A byte-order mark says the byte order, whatever the line ends.
    if (even && n >= 2) {
        if (m_pBuffer[0] == 0xFF && m_pBuffer[1] == 0xFE)
            return kUnicode;
        if (m_pBuffer[0] == 0xFE && m_pBuffer[1] == 0xFF)
            return kUnicodeMac;
    }
    if (even && !path.empty()) {
        const int utf16 = DetectUTF16AtStart(limit);
        if (utf16 != 0)
            return utf16 == 2 ? kUnicodeMac : kUnicode;
    }
    const bool loneCR = FirstLineEndIsLoneCR(n);
    const bool declared = CharsetUTF8(limit) != 0;
    const bool high =
        std::any_of(m_pBuffer, m_pBuffer + n, [](unsigned char b) { return b >= 0x80; });
    const unsigned char* begin = m_pBuffer;
    const std::uint64_t size = m_nSize;
    const std::uint64_t available = m_nAvailable;
    // An ASCII start decides nothing: the text is judged where its first byte of
    // 0x80 or above is.
    bool eightBit = false;
    if (high || MoveToFirstHighByte(n))
        eightBit = !declared && !Utf8Window(limit);
    m_pBuffer = begin;
    m_nSize = size;
    m_nAvailable = available;
    // On this platform text is UTF-8 and legacy 8-bit text Windows-1252; the Mac
    // family only for classic Mac text, whose lines end in a lone CR. Text whose lines
    // end in LF ends them there only, as every tool here does: a CR inside such a line
    // is one of its characters.
    if (windows)
        return eightBit ? kAnsi : kUtf8;
    // A file had the UTF-16 test above; a buffer goes by its line ends alone.
    if (twoByte && even && path.empty())
        return kUnicode;
    if (eightBit)
        return loneCR ? kMac : kAnsi;
    return loneCR ? kUtf8Mac : kUtf8;
}

bool CTextFormatDetector::Utf8Window(unsigned long limit) const
{
    const std::uint64_t n = Examined(limit);
    if (std::any_of(m_pBuffer, m_pBuffer + n, [](unsigned char b) { return b >= 0xFE; }))
        return false;
    return UTF8Correctness(limit) != 0;
}

bool CTextFormatDetector::FirstLineEndIsLoneCR(std::uint64_t n) const
{
    const unsigned char* end = m_pBuffer + n;
    const unsigned char* at =
        std::find_if(m_pBuffer, end, [](unsigned char b) { return b == '\r' || b == '\n'; });
    if (at == end || *at != '\r')
        return false;
    if (at + 1 < end)
        return at[1] != '\n';
    return n == m_nSize;
}

bool CTextFormatDetector::MoveToFirstHighByte(std::uint64_t from)
{
    if (m_nSize <= from)
        return false;
    if (m_nAvailable >= m_nSize) {
        // The whole file is in memory; a file's own mapping may give its pages back,
        // a buffer or a window read into memory may not.
        const std::uint64_t at =
            m_pFile && m_pFile->IsEntirelyMapped()
                ? FirstHighByteOfMapping(m_pBuffer, m_nSize, from)
                : from + zdxMapFileSupport::FirstHighByte(m_pBuffer + from, m_nSize - from);
        if (at >= m_nSize)
            return false;
        m_pBuffer += at;
        m_nSize -= at;
        m_nAvailable -= at;
        return true;
    }
    if (!m_pFile)
        return false;
    // A window that starts at that byte.
    const std::uint64_t start = m_pFile->FirstHighByte(from);
    if (start >= m_nSize)
        return false;
    std::uint64_t size = 0;
    std::uint64_t chunk = 0;
    const unsigned char* bytes = m_pFile->GetBuffer(&size, &start, &chunk);
    if (!bytes)
        return false;
    m_pBuffer = bytes;
    m_nSize -= start;
    m_nAvailable = chunk;
    return true;
    return false;
}

int CTextFormatDetector::DetectUTF16AtStart(unsigned long limit) const
{
    // The file's start is in the buffer already: its first chunk holds more than the
    // limit, so the file is not read again.
    const std::uint64_t got = std::min<std::uint64_t>({limit, kUtf16Limit, m_nSize, m_nAvailable});
    // The bytes and four zero bytes after them.
    std::vector<char> bytes(static_cast<size_t>(got) + 4, 0);
    std::memcpy(bytes.data(), m_pBuffer, static_cast<size_t>(got));
    return DetectUTF16(bytes);
}

int CTextFormatDetector::WinTypeEndLine(unsigned long limit, int& twoByte) const
{
    twoByte = 0;
    std::uint64_t n = Examined(limit);
    const unsigned char* b = m_pBuffer;
    if (n == 0)
        return 1;
    if (b[n - 1] == '\r') {
        if (n == m_nSize)
            return 0;
        if (--n == 0)
            return 1;
    }
    for (std::uint64_t k = 0; k + 1 < n; ++k) {
        if (b[k] == '\r') {
            if (b[k + 1] == '\n')
                continue;
            // Any other byte after a CR makes it a lone CR, however near the end; only
            // a CR unit of UTF-16 needs the next unit to tell CR LF from a lone CR.
            if (b[k + 1] != 0)
                return 0;
            if (k + 2 >= n)
                continue;
            if (k + 3 < n && b[k + 2] == '\n' && b[k + 3] == 0) {
                twoByte = 1;
                return 1;
            }
            return 0;
        }
        if (b[k] == '\n') {
            if (k + 2 < n && b[k + 1] == 0) {
                twoByte = 1;
                return 0;
            }
            if (k >= 1) {
                unsigned char before = b[k - 1];
                if (k >= 2 && b[k - 1] == 0) {
                    before = b[k - 2];
                    twoByte = 1;
                }
                return before == '\r' ? 1 : 0;
            }
        }
    }
    return 1;
}

int CTextFormatDetector::DetectUTF16(const std::vector<char>& bytes)
{
    if (bytes.size() < 2 || bytes.size() % 2 != 0)
        return 0;
    const size_t fileBytes = bytes.size() >= 4 ? bytes.size() - 4 : 0;
    switch (
        Utf16OrderWithoutMark(reinterpret_cast<const unsigned char*>(bytes.data()), fileBytes)) {
    case Utf16Order::kLittleEndian:
        return 1;
    case Utf16Order::kBigEndian:
        return 2;
    case Utf16Order::kNone:
        break;
    }
    return 0;
}

int CTextFormatDetector::CharsetUTF8(unsigned long limit) const
{
    const std::uint64_t n = std::min<std::uint64_t>(Examined(limit), kTextLimit);
    const std::string copy(reinterpret_cast<const char*>(m_pBuffer), n);
    const char* text = copy.c_str(); // up to its first zero byte, as a C string
    for (const char* declaration :
         {"charset=utf-8", "charset=UTF-8", "encoding=\"utf-8", "encoding=\"UTF-8"}) {
        if (std::strstr(text, declaration))
            return 1;
    }
    const auto at = [&](std::uint64_t i) { return i < n ? int(m_pBuffer[i]) : -1; };
    for (std::uint64_t j = 0; j + 1 < n; ++j) {
        const unsigned char lead = m_pBuffer[j];
        if (lead < 0xC0 || lead > 0xEF)
            continue;
        // A sequence that looks like UTF-8 is proof only in text that is UTF-8 throughout.
        if (IsUTF8Symbol(lead, at(j + 1), at(j + 2), 0))
            return UTF8Correctness(limit);
    }
    return 0;
}

int CTextFormatDetector::UTF8Correctness(unsigned long limit) const
{
    if (limit == 0)
        return 1;
    // Never past the bytes we hold; a sequence cut off by that end passes, one cut
    // off by the file's end is no UTF-8.
    const std::uint64_t held = std::min<std::uint64_t>(m_nSize, m_nAvailable);
    const bool fileEnd = held >= m_nSize;
    static const unsigned char masks[] = {0xE0, 0xF0, 0xF8, 0xFC, 0xFE};
    static const unsigned char values[] = {0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
    std::uint64_t at = 0;
    for (unsigned long sequences = 0; sequences < limit && at < held; ++sequences) {
        const unsigned char lead = m_pBuffer[at];
        int length = lead < 0x80 ? 1 : 0;
        for (int form = 0; form < 5 && length == 0; ++form) {
            if ((lead & masks[form]) == values[form])
                length = form + 2;
        }
        if (length == 0 || (fileEnd && at + static_cast<std::uint64_t>(length) > held))
            return 0;
        for (int i = 1; i < length && at + i < held; ++i) {
            if ((m_pBuffer[at + i] & 0xC0) != 0x80)
                return 0;
        }
        at += static_cast<std::uint64_t>(length);
    }
    return 1;
}
