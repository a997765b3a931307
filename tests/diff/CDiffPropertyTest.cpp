// Random small inputs under fixed seeds: the change list turns A into B, identical
// inputs give nothing, and the shortest script is found when the heuristics are off;
// under the ignore rules no line that differs is left out of the records.
#include "diff/CDiffTestSupport.h"
#include "textmodel/LargeStoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace {

// Applies the records to a; also checks that they come in file order.
LineTexts Apply(const LineTexts& a, const LineTexts& b, const std::vector<change_info>& records)
{
    LineTexts out;
    std::int64_t next = 1;
    for (const change_info& r : records) {
        if (r.IsIgnored())
            continue;
        const std::int64_t before = r.m_kind == 'a' ? r.m_first0 : r.m_first0 - 1;
        EXPECT_GE(before, next - 1) << "records overlap or are out of order";
        for (; next <= before; ++next)
            out.push_back(a[next - 1]);
        if (r.m_kind != 'a')
            next = r.m_last0 + 1;
        if (r.m_kind != 'd')
            for (std::int64_t line = r.m_first1; line <= r.m_last1; ++line)
                out.push_back(b[line - 1]);
    }
    for (; next <= std::int64_t(a.size()); ++next)
        out.push_back(a[next - 1]);
    return out;
}

LineTexts RandomLines(std::mt19937& rng, int alphabet)
{
    LineTexts lines(rng() % 24);
    for (std::string& line : lines)
        line = std::string(1, char('a' + rng() % alphabet)) + "\n";
    if (!lines.empty() && rng() % 4 == 0)
        lines.back().pop_back(); // unterminated last line
    return lines;
}

// A copy of a with a few lines replaced, inserted or removed.
LineTexts Edited(std::mt19937& rng, LineTexts lines, int alphabet)
{
    for (int edits = int(rng() % 5); edits > 0; --edits) {
        const size_t at = lines.empty() ? 0 : rng() % lines.size();
        const std::string line = std::string(1, char('a' + rng() % alphabet)) + "\n";
        switch (rng() % 3) {
        case 0:
            lines.insert(lines.begin() + at, line);
            break;
        case 1:
            if (!lines.empty())
                lines.erase(lines.begin() + at);
            break;
        default:
            if (!lines.empty())
                lines[at] = line;
        }
    }
    return lines;
}

TEST(CDiffProperty, ChangeListsTurnAIntoBAndAreShortestWithoutHeuristics)
{
    for (unsigned seed = 0; seed < 3000; ++seed) {
        std::mt19937 rng(seed);
        const int alphabet = 1 + int(rng() % 8);
        const LineTexts a = RandomLines(rng, alphabet);
        const LineTexts b = rng() % 2 ? RandomLines(rng, alphabet) : Edited(rng, a, alphabet);
        const TestTable ta(a), tb(b);
        const int optimum = int(a.size() + b.size()) - 2 * LcsLength(a, b);
        for (bool minimal : {false, true}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << (minimal ? " minimal" : ""));
            FakeDiffHost host;
            const DiffRun run = RunDiff(host, ta, tb, minimal);
            ASSERT_EQ(run.code, 0);
            EXPECT_EQ(Apply(a, b, run.records), b);
            const int changed = ChangedLines(run.records);
            if (minimal || (!HasCrowdedClass(a) && !HasCrowdedClass(b)))
                EXPECT_EQ(changed, optimum);
            else
                EXPECT_GE(changed, optimum);
        }
    }
}

// A longer file: numbered lines, a third of them lines that recur all over.
LineTexts RandomVersionBase(std::mt19937& rng)
{
    static const char* const kCommon[] = {"}", "", "    {", "return 0;"};
    LineTexts lines(40 + rng() % 360);
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = rng() % 3 ? "line " + std::to_string(rng() % 500) : kCommon[rng() % 4];
    return lines;
}

// A later version: runs of lines deleted, inserted, replaced or moved elsewhere.
LineTexts RandomVersionOf(std::mt19937& rng, LineTexts lines)
{
    for (int edits = 1 + int(rng() % 8); edits > 0 && !lines.empty(); --edits) {
        const std::size_t at = rng() % lines.size();
        const std::size_t run = std::min<std::size_t>(1 + rng() % 40, lines.size() - at);
        LineTexts taken(lines.begin() + long(at), lines.begin() + long(at + run));
        switch (rng() % 4) {
        case 0:
            lines.erase(lines.begin() + long(at), lines.begin() + long(at + run));
            break;
        case 1:
            for (std::string& line : taken)
                line = "new " + std::to_string(rng() % 50);
            lines.insert(lines.begin() + long(at), taken.begin(), taken.end());
            break;
        case 2:
            for (std::size_t i = at; i < at + run; i += 1 + rng() % 3)
                lines[i] = "changed " + std::to_string(rng() % 50);
            break;
        default: {
            lines.erase(lines.begin() + long(at), lines.begin() + long(at + run));
            const std::size_t to = lines.empty() ? 0 : rng() % lines.size();
            lines.insert(lines.begin() + long(to), taken.begin(), taken.end());
        }
        }
    }
    return lines;
}

// Versions of longer files, where the second side mostly repeats the first in order:
// the records still turn A into B and, searched minimally, are a shortest script,
// also with line ends ignored on files whose lines end in LF or CR LF.
TEST(CDiffProperty, VersionsOfLongerFilesGiveShortestScripts)
{
    for (unsigned seed = 0; seed < 300; ++seed) {
        std::mt19937 rng(seed);
        const LineTexts base = RandomVersionBase(rng);
        const LineTexts bodies[2] = {base, RandomVersionOf(rng, base)};
        const bool endsIgnored = seed % 2 != 0;
        LineTexts texts[2];
        for (int side = 0; side < 2; ++side) {
            for (const std::string& body : bodies[side])
                texts[side].push_back(body + (endsIgnored && rng() % 2 ? "\r\n" : "\n"));
        }
        const TestTable ta(texts[0]), tb(texts[1]);
        const LineTexts& compared0 = endsIgnored ? bodies[0] : texts[0];
        const LineTexts& compared1 = endsIgnored ? bodies[1] : texts[1];
        const int optimum =
            int(compared0.size() + compared1.size()) - 2 * LcsLength(compared0, compared1);
        for (bool minimal : {false, true}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << (minimal ? " minimal" : "")
                                            << (endsIgnored ? " line ends ignored" : ""));
            FakeDiffHost host;
            host.options.m_ignoreLineTerminators = endsIgnored ? 1 : 0;
            const DiffRun run = RunDiff(host, ta, tb, minimal);
            ASSERT_EQ(run.code, 0);
            if (!endsIgnored)
                EXPECT_EQ(Apply(texts[0], texts[1], run.records), texts[1]);
            if (minimal)
                EXPECT_EQ(ChangedLines(run.records), optimum);
            else
                EXPECT_GE(ChangedLines(run.records), optimum);
        }
        if (HasFailure())
            return;
    }
}

TEST(CDiffProperty, IdenticalInputsGiveAnEmptyList)
{
    for (unsigned seed = 0; seed < 500; ++seed) {
        std::mt19937 rng(seed);
        const LineTexts a = RandomLines(rng, 1 + int(rng() % 8));
        const TestTable ta(a), tb(a);
        FakeDiffHost host;
        const DiffRun run = RunDiff(host, ta, tb);
        EXPECT_EQ(run.code, 0) << seed;
        EXPECT_TRUE(run.records.empty()) << seed;
    }
}

// Files of a few short lines, some blank or ending in ";", with LF or CR LF ends;
// the last one sometimes unterminated.
std::string RandomFileWithIgnoredLines(std::mt19937& rng)
{
    static const char* const kBodies[] = {"a", "b", "c", "a;", "b;", "", ""};
    std::string bytes;
    for (int n = int(rng() % 14); n > 0; --n)
        bytes += std::string(kBodies[rng() % std::size(kBodies)]) + (rng() % 3 ? "\n" : "\r\n");
    if (rng() % 4 == 0)
        bytes += kBodies[rng() % 5];
    return bytes;
}

std::string WithoutLineEnds(const std::string& line)
{
    const std::size_t end = line.find_last_not_of("\r\n");
    return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}

struct IgnoreRule
{
    const char* name;
    void (*set)(stTMSIgnoreOptions&);
    bool (*ignores)(const std::string& line); // a line with its line end
};

const IgnoreRule kRules[] = {
    {"blank lines", [](stTMSIgnoreOptions& o) { o.m_ignoreBlankLines = 1; },
     [](const std::string& line) { return WithoutLineEnds(line).empty(); }},
    {"ends with ;", [](stTMSIgnoreOptions& o) { o.m_linesEndingWith = ";"; },
     [](const std::string& line) {
         const std::string body = WithoutLineEnds(line);
         return !body.empty() && body.back() == ';';
     }},
};

// The file's bytes without the lines the rule ignores (lines end after each LF).
std::string WithoutIgnoredLines(const std::string& bytes, const IgnoreRule& rule)
{
    std::string kept;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t lf = bytes.find('\n', at);
        const std::size_t end = lf == std::string::npos ? bytes.size() : lf + 1;
        const std::string line = bytes.substr(at, end - at);
        if (!rule.ignores(line))
            kept += line;
        at = end;
    }
    return kept;
}

// The decoded lines of one side that no record holds and the rule does not ignore.
std::vector<StoredLine> LeftOver(const std::vector<StoredLine>& lines,
                                 const std::vector<change_info>& records, int side,
                                 const IgnoreRule& rule)
{
    std::vector<bool> held(lines.size() + 1, false);
    for (const change_info& r : records) {
        const bool holds =
            side == 0 ? r.m_kind == 'c' || r.m_kind == 'd' : r.m_kind == 'c' || r.m_kind == 'a';
        const std::int64_t first = side == 0 ? r.m_first0 : r.m_first1;
        const std::int64_t last = side == 0 ? r.m_last0 : r.m_last1;
        for (std::int64_t line = first; holds && line <= last; ++line)
            held.at(std::size_t(line)) = true;
    }
    std::vector<StoredLine> left;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const bool emptyLast = k + 1 == lines.size() && lines[k].text.empty();
        if (!held[k + 1] && !emptyLast && !rule.ignores(lines[k].text))
            left.push_back(lines[k]);
    }
    return left;
}

TEST(CDiffProperty, IgnoreRulesLeaveNoDifferingLineOutOfTheRecords)
{
    for (unsigned seed = 0; seed < 400; ++seed) {
        std::mt19937 rng(seed);
        const IgnoreRule& rule = kRules[seed % 2];
        // The Mac family holds a CR LF as CR LF LF.
        const unsigned encoding = seed % 4 < 2 ? 2 : 5;
        const std::string a = RandomFileWithIgnoredLines(rng);
        const std::string b = RandomFileWithIgnoredLines(rng);
        SCOPED_TRACE(testing::Message()
                     << "seed " << seed << ", " << rule.name << ", encoding " << encoding);
        LargeStoreFixture store;
        ASSERT_EQ(store.DecodeMemory(0, a, encoding), 0);
        ASSERT_EQ(store.DecodeMemory(1, b, encoding), 0);
        FakeDiffHost host;
        rule.set(host.options);
        LineTableItem* first[2];
        for (unsigned char s = 0; s < 2; ++s)
            first[s] = store.memory.GetLineTable(s)->next;
        const DiffRun run = RunDiffOnTables(host, first[0], int(store.memory.GetRealCount(0)),
                                            first[1], int(store.memory.GetRealCount(1)));
        ASSERT_EQ(run.code, 0);
        EXPECT_EQ(LeftOver(store.MemoryLines(0), run.records, 0, rule),
                  LeftOver(store.MemoryLines(1), run.records, 1, rule));
        const GnuDiffCount gnu =
            GnuDiffListed(WithoutIgnoredLines(a, rule), WithoutIgnoredLines(b, rule), true);
        ASSERT_GE(gnu.first, 0);
        EXPECT_GE(ChangedLines(run.records), gnu.first + gnu.second);
        if (HasFailure())
            return;
    }
}

} // namespace
