// Random small inputs under fixed seeds: the change list turns A into B, identical
// inputs give nothing, and the shortest script is found when the heuristics are off.
#include "CDiffTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

using Lines = std::vector<std::string>;

// Length of the longest common subsequence, found by filling a table. cell[i][j] is the answer for
// the first i lines of a and the first j of b; row and column 0 stay zero because an empty side
// shares nothing. It gives the test an optimum that does not depend on the engine.
int LcsLength(const Lines& a, const Lines& b)
{
    std::vector<std::vector<int>> cell(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j)
            cell[i][j] = a[i - 1] == b[j - 1] ? cell[i - 1][j - 1] + 1
                                              : std::max(cell[i - 1][j], cell[i][j - 1]);
    return cell[a.size()][b.size()];
}

// Applies the records to a; also checks that they come in file order.
Lines Apply(const Lines& a, const Lines& b, const std::vector<change_info>& records)
{
    Lines out;
    // The first line of a not yet copied or dropped, counted from 1 as in the records.
    std::int64_t next = 1;
    for (const change_info& r : records) {
        // An ignored difference is not applied, so its lines come from a.
        if (r.IsIgnored())
            continue;
        const std::int64_t before = r.m_kind == 'a' ? r.m_first0 : r.m_first0 - 1;
        EXPECT_GE(before, next - 1) << "records overlap or are out of order";
        for (; next <= before; ++next)
            out.push_back(a[next - 1]);
        // An addition uses up no line of a, so next stays where it is.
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

// Gives 0 to 23 one-letter lines. A small alphabet forces many repeated lines, which is where
// matching gets hard. The raw generator is used with a remainder, not a library distribution, so a
// seed gives the same lines on every platform.
Lines RandomLines(std::mt19937& rng, int alphabet)
{
    Lines lines(rng() % 24);
    for (std::string& line : lines)
        line = std::string(1, char('a' + rng() % alphabet)) + "\n";
    if (!lines.empty() && rng() % 4 == 0)
        lines.back().pop_back(); // unterminated last line
    return lines;
}

// A copy of a with a few lines replaced, inserted or removed.
Lines Edited(std::mt19937& rng, Lines lines, int alphabet)
{
    for (int edits = int(rng() % 5); edits > 0; --edits) {
        // The check for an empty list avoids a remainder by zero. As the position is always below
        // the size, nothing is inserted after the last line, and an unterminated line stays last.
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

// True once some line occurs six times or more. The test takes such inputs as those where the
// heuristics may give a longer script than needed.
bool HasCrowdedClass(const Lines& lines)
{
    std::map<std::string, int> counts;
    for (const std::string& line : lines)
        if (++counts[line] > 5)
            return true;
    return false;
}

TEST(CDiffProperty, ChangeListsTurnAIntoBAndAreShortestWithoutHeuristics)
{
    for (unsigned seed = 0; seed < 3000; ++seed) {
        std::mt19937 rng(seed);
        const int alphabet = 1 + int(rng() % 8);
        const Lines a = RandomLines(rng, alphabet);
        // Half of the pairs are unrelated and half are light edits of a, so both very different
        // and nearly equal inputs are tried.
        const Lines b = rng() % 2 ? RandomLines(rng, alphabet) : Edited(rng, a, alphabet);
        const TestTable ta(a), tb(b);
        // Lines outside the common subsequence must be deleted or added: with 5 and 4 lines and 3
        // in common, that is 9 - 6 = 3.
        const int optimum = int(a.size() + b.size()) - 2 * LcsLength(a, b);
        for (bool minimal : {false, true}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << (minimal ? " minimal" : ""));
            FakeDiffHost host;
            const DiffRun run = RunDiff(host, ta, tb, minimal);
            ASSERT_EQ(run.code, 0);
            EXPECT_EQ(Apply(a, b, run.records), b);
            const int changed = ChangedLines(run.records);
            // The shortest script is demanded in minimal mode, and also without it when neither
            // side has a crowded line. Otherwise a longer one is accepted, but never one below the
            // optimum, which would mean that changes are missing.
            if (minimal || (!HasCrowdedClass(a) && !HasCrowdedClass(b)))
                EXPECT_EQ(changed, optimum);
            else
                EXPECT_GE(changed, optimum);
        }
    }
}

TEST(CDiffProperty, IdenticalInputsGiveAnEmptyList)
{
    for (unsigned seed = 0; seed < 500; ++seed) {
        std::mt19937 rng(seed);
        const Lines a = RandomLines(rng, 1 + int(rng() % 8));
        // Two tables built from the same lines hold separate copies of the text, so equality has
        // to be found from the contents and not from shared pointers.
        const TestTable ta(a), tb(a);
        FakeDiffHost host;
        const DiffRun run = RunDiff(host, ta, tb);
        EXPECT_EQ(run.code, 0) << seed;
        EXPECT_TRUE(run.records.empty()) << seed;
    }
}

} // namespace
