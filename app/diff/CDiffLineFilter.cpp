/*
 * Reduces a line to the bytes that count under the ignore options, then hashes, compares or tests
 * those bytes. ForEachByte is the general walk: it applies the options symbol by symbol and hands
 * on what remains, and Hash, Filter and IsBlank build on it. Two shortcuts, for no option at all
 * and for ignored line ends alone, skip the walk and must give the same answer as it would. Lines
 * that compare equal must also hash equal, so a change to the walk, the grouping or a shortcut has
 * to be made in step with the others. IgnoreWholeLine stands apart and matches a pattern against
 * the raw bytes.
 */
#include "diff/CDiffLineFilter.h"

#include "diff/CDiffHost.h"
#include "diff/stTMSIgnoreOptions.h"
#include "encoding/Utf8Routines.h"
#include "textmodel/LineTableItem.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

// m_plain and m_terminatorsOnly are computed from the other flags, so the class must declare them
// after those: members are initialised in declaration order. Ignoring white space switches on
// ignoring tabs too. Without a host there is no column rule, which is what lets ForEachByte use
// m_host unchecked.
CDiffLineFilter::CDiffLineFilter(const stTMSIgnoreOptions& options, const CDiffHost* host)
    : m_host(host), m_columnRule(host && host->IsTextCompareIgnore()),
      m_lower(options.m_ignoreCase != 0), m_whiteSpace(options.m_ignoreWhiteSpace != 0),
      m_tabs(options.m_ignoreTabs != 0 || options.m_ignoreWhiteSpace != 0),
      m_terminators(options.m_ignoreLineTerminators != 0),
      m_plain(!m_columnRule && !m_lower && !m_whiteSpace && !m_tabs && !m_terminators),
      m_terminatorsOnly(m_terminators && !m_columnRule && !m_lower && !m_whiteSpace && !m_tabs)
{
}

namespace {

// The length of text without the line end it holds.
std::size_t LengthBeforeLineEnd(const char* text, std::size_t length)
{
    return static_cast<std::size_t>(LineEndFromTail(text, length));
}

} // namespace

template <typename Sink>
void CDiffLineFilter::ForEachByte(const char* text, std::size_t length, bool crOnly,
                                  Sink&& sink) const
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    if (m_terminators)
        length = LengthBeforeLineEnd(text, length);
    std::size_t column = 0;
    for (std::size_t at = 0; at < length;) {
        // A sequence cut off by the end of the line is shortened to the bytes left, so the copy
        // stays inside the text.
        std::size_t size = std::min<std::size_t>(GetUTF8CharCount(bytes[at]), length - at);
        stUTF8Symbol symbol{};
        std::memcpy(symbol.bytes, bytes + at, size);
        symbol.size = static_cast<int32_t>(size);
        at += size;
        // The decoder keeps a lone CR as CR LF; the LF is not the file's.
        if (crOnly && size == 1 && symbol.bytes[0] == '\r' && at < length && bytes[at] == '\n')
            ++at;
        if (m_lower) {
            if (symbol.bytes[0] < 0x80)
                symbol.bytes[0] = static_cast<unsigned char>(std::tolower(symbol.bytes[0]));
            else
                ZD_UTF8ToLower(symbol);
        }
        // Columns count the line's own bytes, even where lower-casing shortened one.
        const std::size_t first = column;
        // A 3-byte symbol at column 5 that lower-cases to 2 bytes is tested at columns 5 and 6,
        // and the next symbol still starts at 8.
        column += size;
        for (std::size_t i = 0; i < static_cast<std::size_t>(symbol.size); ++i) {
            const unsigned char byte = symbol.bytes[i];
            if (m_columnRule && m_host->GetTextCompareIgnoreLite(static_cast<int>(first + i)))
                continue;
            if (size == 1 && ((m_whiteSpace && byte == ' ') || (m_tabs && byte == '\t')))
                continue;
            sink(byte);
        }
    }
}

void CDiffLineFilter::Filter(const char* text, std::size_t length, bool crOnly,
                             std::string& out) const
{
    out.clear();
    // A CR-only line takes the walk even with no option set, because the LF added to it has to be
    // dropped.
    if (m_plain && !crOnly) {
        out.assign(text, length);
        return;
    }
    if (m_terminatorsOnly) {
        out.assign(text, LengthBeforeLineEnd(text, length));
        return;
    }
    ForEachByte(text, length, crOnly, [&out](unsigned char byte) { out.push_back(char(byte)); });
}

namespace {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "a group read from memory equals the group built byte by byte");

// The multiplier is odd, so multiplying modulo 2^64 maps different values to different values.
constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;

// The hash takes the compared bytes eight at a time, a group being the bytes in
// little-endian order with the last one padded with zero bytes.
std::uint64_t HashGroup(std::uint64_t h, std::uint64_t group)
{
    h = (h ^ group) * kMix;
    // A product carries only upwards; folding the high bits down lets them affect the low bits in
    // the next round.
    return h ^ (h >> 29);
}

std::uint32_t FinishHash(std::uint64_t h, std::uint64_t count)
{
    // The count tells padding from real zero bytes: "a" and "a" followed by a zero byte form the
    // same group but have counts 1 and 2.
    h = (h ^ count) * kMix;
    return static_cast<std::uint32_t>(h >> 32);
}

template <typename Word> std::uint64_t Load(const char* at)
{
    Word word;
    // Copying allows a load from an address that is not aligned for Word.
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The last group of a line, 1 to 7 bytes from at, read without leaving them:
// overlapping loads put the shared bytes where they belong.
std::uint64_t TailGroup(const char* at, std::size_t rest, std::size_t length)
{
    // With length 11 and rest 3 this loads bytes 3 to 10 and shifts out the lower five, leaving
    // bytes 8 to 10. The line must hold 8 bytes, or the load would start before it.
    if (length >= 8)
        return Load<std::uint64_t>(at + rest - 8) >> (8 * (8 - rest));
    // With rest 6 the loads cover bytes 0 to 3 and 2 to 5; the second moves up 16 bits, so bytes 2
    // and 3 land on themselves.
    if (rest >= 4)
        return Load<std::uint32_t>(at) | Load<std::uint32_t>(at + rest - 4) << (8 * (rest - 4));
    const auto byte = [at](std::size_t i) { return std::uint64_t(std::uint8_t(at[i])) << (8 * i); };
    // For rest 1, 2 and 3 the indexes are 0 0 0, 0 1 1 and 0 1 2, so each byte is covered without
    // a branch.
    return byte(0) | byte(rest / 2) | byte(rest - 1);
}

std::uint32_t HashBytes(const char* text, std::size_t length)
{
    std::uint64_t h = 0;
    std::size_t at = 0;
    for (; at + 8 <= length; at += 8)
        h = HashGroup(h, Load<std::uint64_t>(text + at));
    // TailGroup needs at least one byte, so an empty line or a multiple of eight adds no group
    // here.
    if (at < length)
        h = HashGroup(h, TailGroup(text + at, length - at, length));
    return FinishHash(h, length);
}

} // namespace

// Takes the raw bytes, so it equals Hash only for plain lines that are not CR-only; HashBatch
// checks both before calling.
void CDiffLineFilter::HashFour(const char* const texts[4], const std::size_t lengths[4],
                               std::uint32_t hashes[4])
{
    // Four independent chains: the processor overlaps them.
    for (int line = 0; line < 4; ++line)
        hashes[line] = HashBytes(texts[line], lengths[line]);
}

std::uint32_t CDiffLineFilter::Hash(const char* text, std::size_t length, bool crOnly,
                                    std::uint64_t& hashed) const
{
    if (m_plain && !crOnly) {
        hashed = length;
        return HashBytes(text, length);
    }
    // The same hash as the byte walk below gives for these bytes.
    if (m_terminatorsOnly) {
        hashed = LengthBeforeLineEnd(text, length);
        return HashBytes(text, hashed);
    }
    std::uint64_t h = 0;
    std::uint64_t group = 0;
    std::uint64_t count = 0;
    ForEachByte(text, length, crOnly, [&](unsigned char byte) {
        group |= std::uint64_t(byte) << (8 * (count % 8));
        if (++count % 8 == 0) {
            h = HashGroup(h, group);
            group = 0;
        }
    });
    // A full last group was already mixed in; adding an empty one would part this hash from that
    // of HashBytes.
    if (count % 8 != 0)
        h = HashGroup(h, group);
    hashed = count;
    return FinishHash(h, count);
}

// An empty line, or one whose bytes are all ignored, is blank too, as nothing reaches the test.
// Spaces count as blank only when white space is ignored.
bool CDiffLineFilter::IsBlank(const char* text, std::size_t length, bool crOnly) const
{
    // A CR LF inside a Mac-family file is held as CR LF LF: any run of line-end
    // bytes is blank.
    bool blank = true;
    ForEachByte(text, length, crOnly,
                [&blank](unsigned char byte) { blank = blank && (byte == '\r' || byte == '\n'); });
    return blank;
}

// The counts serve only as a quick rejection, and callers may pass the same one twice; the bytes
// decide. The walk's results go into two member buffers, so one filter must not run this on two
// threads at once.
bool CDiffLineFilter::GetTextCompareIgnore(const char* textA, const char* textB,
                                           std::uint64_t hashedA, std::uint64_t hashedB,
                                           std::size_t lengthA, std::size_t lengthB, bool crOnlyA,
                                           bool crOnlyB)
{
    if (hashedA != hashedB)
        return false;
    if (m_plain && !crOnlyA && !crOnlyB)
        return lengthA == lengthB && std::memcmp(textA, textB, lengthA) == 0;
    if (m_terminatorsOnly) {
        const std::size_t bodyA = LengthBeforeLineEnd(textA, lengthA);
        return bodyA == LengthBeforeLineEnd(textB, lengthB) &&
               std::memcmp(textA, textB, bodyA) == 0;
    }
    Filter(textA, lengthA, crOnlyA, m_bufferA);
    Filter(textB, lengthB, crOnlyB, m_bufferB);
    return m_bufferA == m_bufferB;
}

bool CDiffLineFilter::Same(const char* textA, std::size_t lengthA, bool crOnlyA, const char* textB,
                           std::size_t lengthB, bool crOnlyB)
{
    if (m_plain && !crOnlyA && !crOnlyB)
        return lengthA == lengthB && std::memcmp(textA, textB, lengthA) == 0;
    // One count for both: the text before B's line end, what most lines compare.
    const std::uint64_t count = m_terminatorsOnly ? LengthBeforeLineEnd(textB, lengthB) : 0;
    return GetTextCompareIgnore(textA, textB, count, count, lengthA, lengthB, crOnlyA, crOnlyB);
}

// Matching is byte for byte and heeds case even when the comparison ignores it. An empty pattern
// matches nothing.
bool IgnoreWholeLine(unsigned char type, const char* pattern, std::size_t patternLength,
                     const char* text, std::size_t textLength)
{
    if (!pattern || !text || patternLength == 0 || textLength == 0 || textLength < patternLength)
        return false;
    const std::string_view line(text, textLength);
    const std::string_view wanted(pattern, patternLength);
    switch (type) {
    case 1:
        return line.substr(0, patternLength) == wanted;
    case 2:
        return line.find(wanted) != std::string_view::npos;
    case 3: {
        // The line end is cut first, so "end;" matches a line "end;" with CR LF after it, while a
        // pattern that itself ends in CR or LF cannot match.
        const std::size_t end = line.find_last_not_of("\r\n");
        const std::string_view body = end == std::string_view::npos ? "" : line.substr(0, end + 1);
        return body.size() >= patternLength && body.substr(body.size() - patternLength) == wanted;
    }
    default:
        return false;
    }
}
