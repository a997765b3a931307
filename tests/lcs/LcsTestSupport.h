// Reading the records of one compared pair out of a change list, and the
// check that they describe a sound comparison: the positions outside the
// records form a common subsequence of both inputs, and every gap is paired
// only with the gap between the same two matched elements.
#pragma once

#include "platform/Process.h"
#include "services/zdxResult.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

struct LcsRecordView
{
    char kind;
    std::int64_t first1, last1, first2, last2;
};

// The records before the end record; ended is set when the end record came last.
inline std::vector<LcsRecordView> CollectRecords(const zdxResult& result, bool* ended = nullptr)
{
    std::vector<LcsRecordView> out;
    bool end = false;
    for (const change_info* r = result.GetList(0); r; r = r->m_next) {
        end = r->m_kind == 0 && !r->m_first0 && !r->m_last0 && !r->m_first1 && !r->m_last1;
        if (!end)
            out.push_back({r->m_kind, r->m_first0, r->m_last0, r->m_first1, r->m_last1});
    }
    if (ended)
        *ended = end;
    return out;
}

// "c 3..3/1..2, a 0..0/4..4", then " $" for the end record; "none" when the
// list is empty.
inline std::string DescribeRecords(const zdxResult& result)
{
    if (!result.GetList(0))
        return "none";
    bool ended = false;
    const std::vector<LcsRecordView> records = CollectRecords(result, &ended);
    std::ostringstream text;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const LcsRecordView& r = records[i];
        text << (i ? ", " : "") << r.kind << ' ' << r.first1 << ".." << r.last1 << '/' << r.first2
             << ".." << r.last2;
    }
    text << (ended ? (records.empty() ? "$" : " $") : " (no end)");
    return text.str();
}

// unit is 1 for bytes, 2 for 2-byte units (positions count units).
inline ::testing::AssertionResult SoundRecords(const std::string& first, const std::string& second,
                                               const zdxResult& result, int unit = 1)
{
    bool ended = false;
    const std::vector<LcsRecordView> records = CollectRecords(result, &ended);
    if (!ended)
        return ::testing::AssertionFailure() << "no end record";
    const auto len1 = static_cast<std::int64_t>(first.size()) / unit;
    const auto len2 = static_cast<std::int64_t>(second.size()) / unit;
    std::vector<int> gap1(len1 + 2, 0), gap2(len2 + 2, 0);
    for (const LcsRecordView& r : records) {
        if (r.first1 && (r.first1 < 1 || r.last1 > len1 || r.first1 > r.last1))
            return ::testing::AssertionFailure() << "bad side 1 range " << r.first1;
        if (r.first2 && (r.first2 < 1 || r.last2 > len2 || r.first2 > r.last2))
            return ::testing::AssertionFailure() << "bad side 2 range " << r.first2;
        for (auto p = r.first1; r.first1 && p <= r.last1; ++p)
            if (gap1[p]++)
                return ::testing::AssertionFailure() << "side 1 position twice " << p;
        for (auto p = r.first2; r.first2 && p <= r.last2; ++p)
            if (gap2[p]++)
                return ::testing::AssertionFailure() << "side 2 position twice " << p;
    }
    std::vector<std::int64_t> m1, m2;
    for (std::int64_t p = 1; p <= len1; ++p)
        if (!gap1[p])
            m1.push_back(p);
    for (std::int64_t p = 1; p <= len2; ++p)
        if (!gap2[p])
            m2.push_back(p);
    if (m1.size() != m2.size())
        return ::testing::AssertionFailure()
               << "matched counts differ " << m1.size() << " " << m2.size();
    for (std::size_t t = 0; t < m1.size(); ++t) {
        if (first.compare((m1[t] - 1) * unit, unit, second, (m2[t] - 1) * unit, unit) != 0)
            return ::testing::AssertionFailure() << "unequal pair " << m1[t] << "-" << m2[t];
    }
    auto before = [](const std::vector<std::int64_t>& m, std::int64_t p) {
        return static_cast<long>(std::lower_bound(m.begin(), m.end(), p) - m.begin());
    };
    long lastGap = -1;
    for (const LcsRecordView& r : records) {
        const long g1 = r.first1 ? before(m1, r.first1) : -1;
        const long g2 = r.first2 ? before(m2, r.first2) : -1;
        if (g1 >= 0 && g2 >= 0 && g1 != g2)
            return ::testing::AssertionFailure() << "gaps of different places paired";
        const long g = g1 >= 0 ? g1 : g2;
        if (g <= lastGap)
            return ::testing::AssertionFailure() << "gap records out of order or split";
        lastGap = g;
    }
    return ::testing::AssertionSuccess();
}

// Makes the change list refuse every record after the first `allowed` ones
// while it lives.
class ScopedRecordLimit
{
public:
    explicit ScopedRecordLimit(int allowed)
    {
        Left() = allowed;
        zdxResult::SetRecordFactory(&Limited);
    }
    ~ScopedRecordLimit() { zdxResult::SetRecordFactory(nullptr); }
    ScopedRecordLimit(const ScopedRecordLimit&) = delete;
    ScopedRecordLimit& operator=(const ScopedRecordLimit&) = delete;

private:
    static int& Left()
    {
        static int left = 0;
        return left;
    }
    static change_info* Limited() { return Left()-- > 0 ? new change_info() : nullptr; }
};

inline const unsigned char* Bytes(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Random text over a small alphabet, so that the inputs share much.
template <class Random>
std::string RandomText(Random& random, const std::string& alphabet, std::size_t maxLength)
{
    std::string text(random() % (maxLength + 1), ' ');
    for (char& c : text)
        c = alphabet[random() % alphabet.size()];
    return text;
}

// A copy of text with a few bytes changed, inserted or deleted.
template <class Random>
std::string Mutate(Random& random, std::string text, const std::string& alphabet, int edits)
{
    for (int e = 0; e < edits; ++e) {
        const std::size_t at = text.empty() ? 0 : random() % text.size();
        const char c = alphabet[random() % alphabet.size()];
        switch (random() % 3) {
        case 0:
            if (!text.empty())
                text[at] = c;
            break;
        case 1:
            text.insert(text.begin() + static_cast<long>(at), c);
            break;
        default:
            if (!text.empty())
                text.erase(at, 1);
        }
    }
    return text;
}

// The length of a longest common subsequence of the two byte strings, from GNU
// diff --minimal on files of one byte per line (two hexadecimal digits); -1 when
// diff could not be run.
inline std::int64_t GnuDiffCommonLength(const std::string& first, const std::string& second)
{
    TempDir dir;
    auto lines = [](const std::string& bytes) {
        std::string text;
        char digits[4];
        for (unsigned char c : bytes) {
            std::snprintf(digits, sizeof digits, "%02x\n", c);
            text += digits;
        }
        return text;
    };
    TempDir::WriteFile(dir.File("first"), lines(first));
    TempDir::WriteFile(dir.File("second"), lines(second));
    const zdPlatform::ProcessOutput diff = zdPlatform::RunProcess(
        {"/usr/bin/diff", "--minimal", dir.File("first"), dir.File("second")});
    if (!diff.started || diff.exitStatus < 0 || diff.exitStatus > 1)
        return -1;
    std::int64_t deleted = 0;
    for (const std::string& line : diff.out)
        deleted += !line.empty() && line[0] == '<';
    return static_cast<std::int64_t>(first.size()) - deleted;
}

// The positions of the caller's first input that no record names.
inline std::int64_t UnmarkedFirstPositions(const zdxResult& result, std::int64_t length)
{
    for (const LcsRecordView& r : CollectRecords(result))
        if (r.first1)
            length -= r.last1 - r.first1 + 1;
    return length;
}
