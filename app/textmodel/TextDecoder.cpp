#include "textmodel/TextDecoder.h"

#include "encoding/SymbolDecoders.h"
#include "encoding/TextEncodings.h"
#include "textmodel/LineTableItem.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Bytes that need more than copying in the UTF-8 kinds.
bool Special(unsigned char byte)
{
    return byte == '\n' || byte == '\r' || byte == '\t';
}

constexpr std::size_t kLookahead = 4;

// The first byte from from on that is TAB, LF or CR, or end. Eight bytes at a time
// while none of them is below 14.
std::size_t SkipOrdinary(const unsigned char* bytes, std::size_t from, std::size_t end)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    while (true) {
        for (std::uint64_t word = 0; from + 8 <= end; from += 8) {
            std::memcpy(&word, bytes + from, 8);
            if ((word - kOnes * 14) & ~word & kHighBits)
                break;
        }
        const std::size_t stop = std::min(end, from + 8);
        while (from < stop && !Special(bytes[from]))
            ++from;
        if (from < stop || from >= end)
            return from;
    }
}

// Whether the encoding's table gives every ASCII byte as itself.
bool KeepsAscii(unsigned encoding)
{
    if (encoding == ENC_EBCDIC)
        return false;
    const ByteDecoding* table = ByteDecodingTable(encoding);
    if (!table)
        return false;
    for (unsigned byte = 0; byte < 0x80; ++byte) {
        if (table[byte].length != 1 || table[byte].bytes[0] != byte)
            return false;
    }
    return true;
}

// Set bits of a mask of tabs: few, as a rule.
std::uint64_t CountBits(unsigned bits)
{
    std::uint64_t count = 0;
    for (; bits != 0; bits &= bits - 1)
        ++count;
    return count;
}

// Where a scan for a line end stopped: at the LF, at a byte that the whole-line
// path cannot copy, or at the end of the bytes; and the tabs before that.
struct LineScan
{
    std::size_t at;
    std::uint64_t tabs;
};

// Scans from from for the first LF, CR (when stopAtCR) or byte above 0x7F (when
// asciiOnly), counting tabs.
LineScan ScanLine(const unsigned char* bytes, std::size_t from, std::size_t end, bool stopAtCR,
                  bool asciiOnly)
{
    std::uint64_t tabs = 0;
    std::size_t i = from;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8(stopAtCR ? '\r' : '\n');
    const __m128i tab = _mm_set1_epi8('\t');
    const int highBits = asciiOnly ? 0xFFFF : 0;
    for (; i + 16 <= end; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const int stops =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr))) |
            (_mm_movemask_epi8(v) & highBits);
        unsigned tabBits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, tab)));
        if (stops != 0) {
            const int stop = __builtin_ctz(static_cast<unsigned>(stops));
            tabBits &= (1u << stop) - 1;
            return {i + static_cast<std::size_t>(stop), tabs + CountBits(tabBits)};
        }
        tabs += CountBits(tabBits);
    }
#endif
    for (; i < end; ++i) {
        const unsigned char c = bytes[i];
        if (c == '\n' || (stopAtCR && c == '\r') || (asciiOnly && c >= 0x80))
            break;
        tabs += c == '\t';
    }
    return {i, tabs};
}

} // namespace

TextDecoder::TextDecoder(unsigned encoding, LineSink sink)
    : m_encoding(encoding), m_kind(ConversionKind(encoding)), m_mac(IsMacFamily(encoding)),
      m_copiesLines(m_kind == 0 || m_kind == 3),
      m_copiesAscii(UnitSize(encoding) == 1 && (m_copiesLines || KeepsAscii(encoding))),
      m_sink(std::move(sink))
{
}

bool TextDecoder::Refill(const ChunkSource& source)
{
    const std::uint64_t next = m_consumed + m_length;
    if (next >= m_size)
        return false;
    // The rest is copied first: the source may hand out the next chunk in the buffer
    // that still holds it.
    const std::size_t rest = m_length - m_at;
    std::string joined(reinterpret_cast<const char*>(m_data) + m_at, rest);
    std::uint64_t length = 0;
    const unsigned char* bytes = source(next, length);
    if (!bytes || length == 0) {
        m_sourceFailed = true;
        return false;
    }
    length = std::min<std::uint64_t>(length, m_size - next);
    m_consumed += m_at;
    if (rest == 0) {
        m_data = bytes;
        m_length = static_cast<std::size_t>(length);
    } else {
        joined.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
        m_join.swap(joined);
        m_data = reinterpret_cast<const unsigned char*>(m_join.data());
        m_length = m_join.size();
    }
    m_at = 0;
    return true;
}

TextDecoder::Result TextDecoder::Decode(std::uint64_t size, const ChunkSource& source,
                                        const MayContinue& mayContinue)
{
    m_size = size;
    m_lastWasEnd = size == 0;
    const unsigned unit = UnitSize(m_encoding);
    bool first = true;
    while (true) {
        while (m_length - m_at < kLookahead && Refill(source)) {
        }
        if (m_sourceFailed)
            return kFailed;
        if (m_at >= m_length)
            break;
        if (first) {
            first = false;
            const std::string rest(reinterpret_cast<const char*>(m_data) + m_at,
                                   std::min<std::size_t>(3, m_length - m_at));
            const bool utf8 = (m_kind == 0 || m_kind == 3) && rest == "\xEF\xBB\xBF";
            const bool le = m_encoding == ENC_UNICODE && rest.compare(0, 2, "\xFF\xFE") == 0;
            const bool be = m_encoding == ENC_UNICODE_MAC && rest.compare(0, 2, "\xFE\xFF") == 0;
            if (utf8 || le || be) {
                m_bom = true;
                m_at += utf8 ? 3 : 2;
                continue;
            }
        }
        const std::uint64_t before = m_consumed + m_at;
        if (!(unit == 2 ? StepUnit16() : StepByte()))
            return kFailed;
        if ((before >> 16) != ((m_consumed + m_at) >> 16) && !mayContinue(m_consumed + m_at))
            return kStopped;
    }
    // A pending line, the empty line after a final line end, or the one empty line
    // of a file without characters.
    if (!m_line.empty() || m_lastWasEnd || m_lines == 0)
        EndLine(0);
    return kDone;
}

bool TextDecoder::NextIsLF() const
{
    const std::size_t unit = UnitSize(m_encoding);
    if (m_length - m_at < unit)
        return false;
    if (unit == 1)
        return (m_encoding == ENC_EBCDIC ? EbcdicToLatin1Table()[m_data[m_at]] : m_data[m_at]) ==
               '\n';
    return m_data[m_at] == 0 && m_data[m_at + 1] == '\n';
}

void TextDecoder::EndLine(unsigned char flags)
{
    m_sink(std::string_view(m_line), flags, m_tabs);
    ++m_lines;
    m_line.clear();
    m_tabs = 0;
}

bool TextDecoder::TakeWholeLine()
{
    const LineScan scan = ScanLine(m_data, m_at, m_length, m_mac, !m_copiesLines);
    if (scan.at >= m_length || m_data[scan.at] != '\n')
        return false;
    const std::size_t end = scan.at + 1;
    const bool cr = scan.at > m_at && m_data[scan.at - 1] == '\r';
    m_sink(std::string_view(reinterpret_cast<const char*>(m_data) + m_at, end - m_at),
           zdxLineFlags::kLF | (cr ? zdxLineFlags::kCR : 0), scan.tabs);
    ++m_lines;
    m_at = end;
    m_afterCR = false;
    m_lastWasEnd = true;
    return true;
}

bool TextDecoder::StepByte()
{
    // At the start of a line (nothing of it decoded yet).
    if (m_copiesAscii && m_line.empty() && TakeWholeLine())
        return true;
    const unsigned char* bytes = m_data;
    const std::size_t end = m_length;
    const unsigned char* classes = m_encoding == ENC_EBCDIC ? EbcdicToLatin1Table() : nullptr;
    const auto character = [&](std::size_t i) { return classes ? classes[bytes[i]] : bytes[i]; };
    const unsigned char c = character(m_at);
    if (!Special(c)) {
        // A run of ordinary bytes.
        std::size_t stop = m_at + 1;
        if (classes) {
            while (stop < end && !Special(classes[bytes[stop]]))
                ++stop;
        } else {
            stop = SkipOrdinary(bytes, stop, end);
        }
        if (m_kind == 0 || m_kind == 3) {
            m_line.append(reinterpret_cast<const char*>(bytes) + m_at, stop - m_at);
        } else {
            const ByteDecoding* table = ByteDecodingTable(m_encoding);
            for (std::size_t i = m_at; i < stop; ++i) {
                const ByteDecoding& decoded = table[bytes[i]];
                if (decoded.length == 0)
                    return false;
                m_line.append(reinterpret_cast<const char*>(decoded.bytes), decoded.length);
            }
        }
        m_at = stop;
        m_afterCR = false;
        m_lastWasEnd = false;
        return true;
    }
    ++m_at;
    TakeSpecial(c);
    return true;
}

void TextDecoder::TakeSpecial(unsigned char c)
{
    if (c == '\t') {
        m_line += '\t';
        ++m_tabs;
        m_afterCR = false;
        m_lastWasEnd = false;
    } else if (c == '\n') {
        m_line += '\n';
        const unsigned char flags = zdxLineFlags::kLF | (m_afterCR ? zdxLineFlags::kCR : 0);
        m_afterCR = false;
        m_lastWasEnd = true;
        EndLine(flags);
    } else {
        m_afterCR = true;
        m_line += m_mac ? "\r\n" : "\r";
        m_lastWasEnd = m_mac;
        if (m_mac && !NextIsLF()) {
            EndLine(zdxLineFlags::kCR);
            // The CR ended its own line: an LF later on is no CR LF of the next one.
            m_afterCR = false;
        }
    }
}

bool TextDecoder::StepUnit16()
{
    if (m_length - m_at < 2)
        return false; // half a unit at the end of the file
    const unsigned char* at = m_data + m_at;
    const unsigned char* end = m_data + m_length;
    const bool bigEndian = m_encoding == ENC_UNICODE_MAC;
    const unsigned char low = bigEndian ? at[1] : at[0];
    const unsigned char high = bigEndian ? at[0] : at[1];
    const bool special = high == 0 && Special(low);
    if (special) {
        m_at += 2;
        TakeSpecial(low);
        return true;
    }
    if (AppendAsciiRun(bigEndian))
        return true;
    unsigned char out[kMaxDecodedBytes];
    unsigned char* cursor = out;
    const unsigned char* in = at;
    const int written = bigEndian ? Convert1SymbolForMac(in, end, cursor, m_encoding)
                                  : Convert1Symbol(in, end, cursor, m_encoding);
    if (written < 0)
        return false;
    m_line.append(reinterpret_cast<const char*>(out), static_cast<std::size_t>(written));
    m_at += static_cast<std::size_t>(in - at);
    // A unit whose low byte is 0, TAB, LF or CR keeps the after-CR state.
    if (low != 0 && !Special(low))
        m_afterCR = false;
    m_lastWasEnd = false;
    return true;
}

bool TextDecoder::AppendAsciiRun(bool bigEndian)
{
    // Units of the ASCII characters other than NUL and the special ones become their
    // low byte; NUL keeps the after-CR state, so it takes the general way.
    const std::size_t low = bigEndian ? 1 : 0;
    std::size_t run = m_at;
    while (run + 1 < m_length) {
        const unsigned char c = m_data[run + low];
        if (m_data[run + 1 - low] != 0 || c == 0 || c >= 0x80 || Special(c))
            break;
        run += 2;
    }
    if (run == m_at)
        return false;
    const std::size_t units = (run - m_at) / 2;
    const std::size_t old = m_line.size();
    m_line.resize(old + units);
    char* out = &m_line[old];
    const unsigned char* in = m_data + m_at + low;
    for (std::size_t i = 0; i < units; ++i)
        out[i] = static_cast<char>(in[2 * i]);
    m_at = run;
    m_afterCR = false;
    m_lastWasEnd = false;
    return true;
}
