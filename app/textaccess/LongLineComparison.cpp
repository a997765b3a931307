#include "textaccess/LongLineComparison.h"

#include "encoding/SingleByteEncoding.h"
#include "encoding/Utf8Routines.h"
#include "lcs/LcsRecords.h"
#include "services/zdxResult.h"
#include "textmodel/LineTableItem.h"

#include <algorithm>
#include <cstring>
#include <utility>

// One line's compared units, in order, each with the position (from 1) of the
// character it belongs to.
class LongLineComparison::Cursor
{
public:
    Cursor(const char* text, std::uint64_t length, const LongLineRules& rules)
        : m_text(reinterpret_cast<const unsigned char*>(text)),
          m_end(rules.lineEnds ? LineEndFromTail(text, length) : length), m_rules(rules)
    {
    }

    // 1 for a unit, 0 at the end, -1 for a character that does not decode (or has no
    // 8-bit form).
    int Next(std::uint32_t& unit, std::int64_t& position)
    {
        if (m_low) {
            unit = m_low;
            m_low = 0;
            position = m_chars;
            return 1;
        }
        while (m_at < m_end) {
            char32_t c = m_text[m_at];
            int size = 1;
            if (c >= 0x80) {
                size = DecodeUTF8Symbol(m_text + m_at, m_end - m_at, c);
                if (size == 0)
                    return -1;
            } else if (m_rules.ignoreCase && c >= 'A' && c <= 'Z') {
                c += 'a' - 'A';
            }
            m_at += static_cast<std::uint64_t>(size);
            const std::int64_t index = m_chars++;
            const int byte = m_rules.wide ? 0 : EncodeWindows1252(c);
            if (byte < 0)
                return -1;
            const wchar_t shown =
                m_rules.wide ? static_cast<wchar_t>(c) : static_cast<wchar_t>(byte);
            if (m_rules.hides && m_rules.hides(index, shown))
                continue;
            position = index + 1;
            if (!m_rules.wide) {
                unit = static_cast<std::uint32_t>(byte);
            } else if (c > 0xFFFF) {
                const std::uint32_t v = static_cast<std::uint32_t>(c) - 0x10000;
                unit = 0xD800 + (v >> 10);
                m_low = 0xDC00 + (v & 0x3FF);
            } else {
                unit = static_cast<std::uint32_t>(c);
            }
            return 1;
        }
        return 0;
    }

    // Passes over the equal ASCII bytes this cursor and other hold from where they
    // stand, eight at a time; how many. Only while no character is left out.
    std::uint64_t SkipEqualAscii(Cursor& other)
    {
        if (m_low || other.m_low || m_rules.hides)
            return 0;
        const std::uint64_t most = std::min(m_end - m_at, other.m_end - other.m_at);
        const unsigned char* a = m_text + m_at;
        const unsigned char* b = other.m_text + other.m_at;
        std::uint64_t k = 0;
        constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
        for (std::uint64_t wa = 0, wb = 0; k + 8 <= most; k += 8) {
            std::memcpy(&wa, a + k, 8);
            std::memcpy(&wb, b + k, 8);
            if (wa != wb || (wa & kHigh) != 0)
                break;
        }
        for (; k < most && a[k] == b[k] && a[k] < 0x80; ++k) {
        }
        // Folded letters compare equal one by one; the bytes passed here are the same.
        Advance(k);
        other.Advance(k);
        return k;
    }

    std::uint64_t Walked() const { return m_at; }

private:
    void Advance(std::uint64_t bytes)
    {
        m_at += bytes;
        m_chars += static_cast<std::int64_t>(bytes);
    }

    const unsigned char* m_text;
    std::uint64_t m_end;
    const LongLineRules& m_rules;
    std::uint64_t m_at = 0;
    std::int64_t m_chars = 0;
    std::uint32_t m_low = 0; // the second unit of a character beyond the BMP
};

LongLineComparison::LongLineComparison(const LongLineRules& rules,
                                       std::function<bool(std::uint64_t)> keepGoing)
    : m_rules(rules), m_keepGoing(std::move(keepGoing))
{
}

namespace {

// The first and last position of what is left of a line, from (when not 0) the
// position of a unit already taken; 0, 0 when nothing is. False when it does not
// decode.
template <class Cursor>
bool Rest(Cursor& cursor, std::int64_t from, std::int64_t& first, std::int64_t& last)
{
    first = last = from;
    std::uint32_t unit = 0;
    std::int64_t position = 0;
    int got = 0;
    while ((got = cursor.Next(unit, position)) == 1) {
        if (!first)
            first = position;
        last = position;
    }
    return got == 0;
}

} // namespace

LongLineOutcome LongLineComparison::Compare(const char* first, std::uint64_t firstLength,
                                            const char* second, std::uint64_t secondLength,
                                            zdxResult& out)
{
    m_cut = false;
    ClearForPair(&out);
    LcsRecords records(&out, nullptr, false, 0);
    Cursor a(first, firstLength, m_rules);
    Cursor b(second, secondLength, m_rules);
    const auto fail = [&](LongLineOutcome outcome) {
        ClearForPair(&out);
        return outcome;
    };
    const auto keep = [&](bool added) { return added && !records.Failed(); };

    bool open = false;
    std::int64_t runA = 0, runB = 0, lastA = 0, lastB = 0;
    std::int64_t runs = 0;
    std::uint64_t nextCheck = kStopCheckBytes;
    std::uint32_t ua = 0, ub = 0;
    std::int64_t ca = 0, cb = 0;
    int ra = 0, rb = 0;
    bool anyA = false, anyB = false;
    for (;;) {
        if (!open && a.SkipEqualAscii(b) > 0)
            anyA = anyB = true;
        if (a.Walked() + b.Walked() >= nextCheck) {
            if (m_keepGoing && !m_keepGoing(a.Walked() + b.Walked()))
                return fail(LongLineOutcome::kStopped);
            nextCheck = a.Walked() + b.Walked() + kStopCheckBytes;
        }
        ra = a.Next(ua, ca);
        rb = b.Next(ub, cb);
        if (ra < 0 || rb < 0)
            return fail(LongLineOutcome::kNoEntry);
        anyA = anyA || ra == 1;
        anyB = anyB || rb == 1;
        if (ra == 0 || rb == 0)
            break;
        if (ua != ub) {
            if (!open) {
                open = true;
                runA = ca;
                runB = cb;
            }
            lastA = ca;
            lastB = cb;
            continue;
        }
        if (!open)
            continue;
        open = false;
        if (!keep(records.AddGap(runA, lastA, runB, lastB)))
            return fail(LongLineOutcome::kNoMemory);
        if (++runs < kMostRuns - 1)
            continue;
        // The rest of both lines is the last run.
        m_cut = true;
        std::int64_t firstA = 0, endA = 0, firstB = 0, endB = 0;
        if (!Rest(a, 0, firstA, endA) || !Rest(b, 0, firstB, endB))
            return fail(LongLineOutcome::kNoEntry);
        if (!keep(records.AddGap(firstA, endA, firstB, endB)) || !keep(records.End()))
            return fail(LongLineOutcome::kNoMemory);
        return LongLineOutcome::kCompared;
    }
    // One line ended; what the other holds beyond it joins an open run or stands alone.
    std::int64_t tailFirst = 0, tailLast = 0;
    const bool firstLonger = ra == 1;
    if (ra == 1 || rb == 1) {
        if (!(firstLonger ? Rest(a, ca, tailFirst, tailLast) : Rest(b, cb, tailFirst, tailLast)))
            return fail(LongLineOutcome::kNoEntry);
    }
    if (!anyA || !anyB)
        return fail(LongLineOutcome::kNoEntry);
    bool added = true;
    if (open && tailLast)
        added = firstLonger ? records.AddGap(runA, tailLast, runB, lastB)
                            : records.AddGap(runA, lastA, runB, tailLast);
    else if (open)
        added = records.AddGap(runA, lastA, runB, lastB);
    else if (tailLast)
        added = firstLonger ? records.AddGap(tailFirst, tailLast, 0, 0)
                            : records.AddGap(0, 0, tailFirst, tailLast);
    if (!keep(added) || !keep(records.End()))
        return fail(LongLineOutcome::kNoMemory);
    return LongLineOutcome::kCompared;
}
