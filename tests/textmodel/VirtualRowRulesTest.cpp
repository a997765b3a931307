// The stretch before a record that the layout walks without asking the rules row
// by row: every row in it must be what the rules give row by row.
#include "textmodel/VirtualRowRules.h"
#include "services/ChangeRecord.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

bool Plain(const zdxRowSide& side)
{
    return side.kind == 0 && side.letter == 0 && !side.unpaired;
}

struct QuietCase
{
    change_info record;
    zdxPairAlignment alignment;
    std::int64_t first, second;
};

change_info WithMissing(change_info record, std::vector<std::int32_t> first,
                        std::vector<std::int32_t> second)
{
    record.m_count0 = std::int32_t(first.size());
    record.m_lines0 = new std::int32_t[first.size()];
    std::copy(first.begin(), first.end(), record.m_lines0);
    record.m_count1 = std::int32_t(second.size());
    record.m_lines1 = new std::int32_t[second.size()];
    std::copy(second.begin(), second.end(), record.m_lines1);
    return record;
}

TEST(QuietLines, StopAtTheFirstLineTheRecordTouches)
{
    constexpr std::int64_t kAll = INT64_MAX;
    const QuietCase cases[] = {
        {change_info(), {}, kAll, kAll},
        {ChangeRecord('c', 10, 12, 20, 21), {}, 10, 20},
        {WithMissing(ChangeRecord('c', 10, 14, 20, 22), {12}, {21}), {}, 10, 20},
        {ChangeRecord('a', 9, 9, 10, 13), {}, 9, 10},
        {ChangeRecord('d', 10, 13, 9, 9), {}, 10, 9},
        // Ignored lines of one side: the walk passes the record at the other side's end.
        {ChangeRecord('g', 10, 12, 15, 15), {}, 10, 16},
        {ChangeRecord('f', 10, 10, 15, 17), {}, 11, 15},
        {ChangeRecord('c', 10, 12, 20, 21), MakePairAlignment(5, 7), 0, 0},
        {change_info(), MakePairAlignment(1, 1), 0, 0},
    };
    for (const QuietCase& c : cases) {
        SCOPED_TRACE(c.record.m_kind ? c.record.m_kind : '0');
        const zdxQuietLines quiet = GetQuietLines(c.record, c.alignment);
        EXPECT_EQ(quiet.first, c.first);
        EXPECT_EQ(quiet.second, c.second);
    }
}

// Random records, missing lines and alignments: below the quiet lines every row
// the rules give is plain on both sides and the walk keeps the record.
TEST(QuietLines, EveryRowBelowThemIsPlainByTheRules)
{
    std::mt19937 rng(20261218);
    const auto pick = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    const char kinds[] = {'a', 'c', 'd', 'f', 'g'};
    for (int trial = 0; trial < 3000; ++trial) {
        const char kind = kinds[pick(0, 4)];
        const int first0 = pick(0, 12), first1 = pick(0, 12);
        change_info record =
            ChangeRecord(kind, first0, first0 + pick(-1, 4), first1, first1 + pick(-1, 4));
        if (kind == 'c' && pick(0, 1)) {
            std::vector<std::int32_t> missing0, missing1;
            for (int k = pick(0, 2); k > 0; --k)
                missing0.push_back(pick(0, 16));
            for (int k = pick(0, 2); k > 0; --k)
                missing1.push_back(pick(0, 16));
            record = WithMissing(record, missing0, missing1);
        }
        const zdxPairAlignment alignment =
            pick(0, 3) == 0 ? MakePairAlignment(pick(0, 8), pick(0, 8)) : zdxPairAlignment{};
        const bool relationLines = pick(0, 1) != 0;
        const zdxQuietLines quiet = GetQuietLines(record, alignment);
        for (std::int64_t a = 0; a < std::min<std::int64_t>(quiet.first, 20); ++a) {
            for (std::int64_t b = 0; b < std::min<std::int64_t>(quiet.second, 20); ++b) {
                const zdxRowPair pair = GetVirtualLineType(record, a, b, relationLines, alignment);
                ASSERT_TRUE(Plain(pair.first) && Plain(pair.second))
                    << "trial " << trial << " at " << a << "," << b;
                ASSERT_FALSE(MoveResultToNext(record, a, b)) << "trial " << trial;
            }
        }
    }
}

} // namespace
