#include "textmodel/RowRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Rows of one kind as plain tables: number -> row and row -> number.
struct PlainMaps
{
    std::vector<std::int32_t> rowOf{0};
    std::vector<std::int32_t> numberOf;

    explicit PlainMaps(std::int32_t rows) : numberOf(std::size_t(rows) + 1, 0) {}
    void Add(std::int32_t row)
    {
        rowOf.push_back(row);
        numberOf[std::size_t(row)] = std::int32_t(rowOf.size()) - 1;
    }
};

// Every lookup, in and out of range, answers as the plain tables do.
void ExpectRunsSameAsPlain(const RowRuns& runs, const PlainMaps& plain, std::int32_t rows)
{
    const std::int32_t count = std::int32_t(plain.rowOf.size()) - 1;
    ASSERT_EQ(runs.Count(), count);
    for (std::int64_t n = -2; n <= count + 2; ++n) {
        const std::int64_t clamped = std::min<std::int64_t>(n, count);
        const std::int32_t want = n < 1 ? 0 : plain.rowOf[std::size_t(clamped)];
        ASSERT_EQ(runs.RowOf(n), want) << "number " << n;
    }
    for (std::int64_t r = -2; r <= rows + 2; ++r) {
        const bool inside = r >= 0 && r <= rows;
        ASSERT_EQ(runs.NumberOf(r), inside ? plain.numberOf[std::size_t(r)] : 0) << "row " << r;
    }
}

TEST(RowRuns, AnswersAsPerRowTablesForRunsOfEveryShape)
{
    // Chance that a row is one of the kind: sparse differences, dense matches, and
    // alternating rows where every run is a single row.
    std::mt19937 rng(27);
    for (const double chance : {0.0, 0.02, 0.5, 0.98, 1.0}) {
        for (const std::int32_t rows : {0, 1, 2, 7, 300}) {
            RowRuns runs;
            PlainMaps plain(rows);
            std::bernoulli_distribution pick(chance);
            for (std::int32_t r = 1; r <= rows; ++r)
                if (pick(rng)) {
                    runs.Add(r);
                    plain.Add(r);
                }
            SCOPED_TRACE(testing::Message() << "chance " << chance << ", rows " << rows);
            ExpectRunsSameAsPlain(runs, plain, rows);
        }
    }
}

TEST(RowRuns, AlternatingRowsAndAClearStartAgain)
{
    RowRuns runs;
    PlainMaps plain(9);
    for (std::int32_t r : {1, 3, 4, 5, 8, 9}) {
        runs.Add(r);
        plain.Add(r);
    }
    ExpectRunsSameAsPlain(runs, plain, 9);
    EXPECT_EQ(runs.NumberOf(2), 0);
    EXPECT_EQ(runs.NumberOf(6), 0);
    EXPECT_EQ(runs.RowOf(100), 9);
    runs.Clear();
    EXPECT_EQ(runs.Count(), 0);
    EXPECT_EQ(runs.RowOf(1), 0);
    EXPECT_EQ(runs.NumberOf(1), 0);
    runs.Add(4);
    EXPECT_EQ(runs.RowOf(1), 4);
    EXPECT_EQ(runs.NumberOf(4), 1);
}

std::vector<std::pair<std::int32_t, std::int32_t>> SpansOf(const RowRuns& runs)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> spans;
    runs.Spans(spans);
    return spans;
}

// RunFrom at row r answers the first span ending at r or later.
testing::AssertionResult
RunFromAsSpans(const RowRuns& runs, const std::vector<std::pair<std::int32_t, std::int32_t>>& spans,
               std::int64_t r)
{
    const auto holder = std::find_if(spans.begin(), spans.end(),
                                     [&](const auto& span) { return span.second >= r; });
    std::int32_t from = 0;
    std::int32_t to = 0;
    const bool found = runs.RunFrom(r, from, to);
    if (found != (holder != spans.end()))
        return testing::AssertionFailure() << "row " << r << ": found " << found;
    if (found && (from != holder->first || to != holder->second))
        return testing::AssertionFailure()
               << "row " << r << ": " << from << ".." << to << " against " << holder->first << ".."
               << holder->second;
    return testing::AssertionSuccess();
}

// Every row of the spans, in order.
std::vector<std::int32_t> RowsIn(const std::vector<std::pair<std::int32_t, std::int32_t>>& spans)
{
    std::vector<std::int32_t> rows;
    for (const auto& [from, to] : spans)
        for (std::int32_t r = from; r <= to; ++r)
            rows.push_back(r);
    return rows;
}

// Splices runs as a merge does: the rows from first up to end give way to made rows,
// those keep() picks put in, and the rows below move by the difference. The rows the
// runs hold afterwards come back.
template <class Keep>
std::vector<std::int32_t> SpliceAsMerged(RowRuns& runs, const std::vector<std::int32_t>& rows,
                                         std::int32_t first, std::int32_t end, std::int32_t made,
                                         Keep keep)
{
    RowRuns added;
    std::vector<std::int32_t> expected;
    for (const std::int32_t r : rows)
        if (r < first)
            expected.push_back(r);
    for (std::int32_t r = first; r < first + made; ++r)
        if (keep()) {
            added.Add(r);
            expected.push_back(r);
        }
    const std::int32_t shift = made - (end - first);
    for (const std::int32_t r : rows)
        if (r >= end)
            expected.push_back(r + shift);
    runs.Splice(first, end, added, shift);
    return expected;
}

TEST(RowRuns, SplicedRowsAnswerAsTheRowsAddedAnew)
{
    std::mt19937 rng(13);
    for (int round = 0; round < 400; ++round) {
        const auto rows = static_cast<std::int32_t>(rng() % 50);
        std::vector<std::int32_t> old;
        for (std::int32_t r = 1; r <= rows; ++r)
            if (rng() % 3 != 0)
                old.push_back(r);
        RowRuns runs;
        for (const std::int32_t r : old)
            runs.Add(r);
        const auto first = static_cast<std::int32_t>(1 + rng() % (rows + 1));
        const auto end = static_cast<std::int32_t>(first + rng() % (rows - first + 2));
        const auto made = static_cast<std::int32_t>(rng() % 10);
        const std::vector<std::int32_t> expected =
            SpliceAsMerged(runs, old, first, end, made, [&] { return rng() % 2 == 0; });
        const std::int32_t shift = made - (end - first);
        const std::int32_t total = rows + shift;
        PlainMaps plain(std::max(total, 0) + 1);
        for (const std::int32_t r : expected)
            plain.Add(r);
        SCOPED_TRACE(testing::Message() << "round " << round);
        ExpectRunsSameAsPlain(runs, plain, std::max(total, 0) + 1);
        const std::vector<std::pair<std::int32_t, std::int32_t>> spans = SpansOf(runs);
        const std::vector<std::int32_t> spanned = RowsIn(spans);
        EXPECT_EQ(spanned, expected);
        if (HasFailure())
            return;
    }
}

// Splice after splice in thousands of runs (single rows and long runs, put in and taken
// out across many runs at a time): every lookup answers as the rows added anew would.
TEST(RowRuns, SplicesOneAfterAnotherInThousandsOfRunsAnswerAsTheRowsAddedAnew)
{
    std::mt19937 rng(47);
    std::vector<std::int32_t> rows;
    std::int32_t total = 6000;
    for (std::int32_t r = 1; r <= total; ++r)
        if (rng() % 2 == 0)
            rows.push_back(r);
    RowRuns runs;
    for (const std::int32_t r : rows)
        runs.Add(r);
    for (int step = 0; step < 60; ++step) {
        const auto first = static_cast<std::int32_t>(1 + rng() % std::uint32_t(total + 1));
        const std::int32_t most = total - first + 1;
        const auto taken = static_cast<std::int32_t>(
            rng() % std::uint32_t(std::min(most, rng() % 4 == 0 ? 3000 : 20) + 1));
        const std::int32_t end = first + taken;
        const auto made = static_cast<std::int32_t>(rng() % 4 == 0 ? rng() % 3000 : rng() % 20);
        const bool dense = rng() % 2 == 0;
        rows = SpliceAsMerged(runs, rows, first, end, made,
                              [&] { return dense ? rng() % 8 != 0 : rng() % 2 == 0; });
        total += made - taken;
        PlainMaps plain(total + 1);
        for (const std::int32_t r : rows)
            plain.Add(r);
        SCOPED_TRACE(testing::Message() << "step " << step);
        ExpectRunsSameAsPlain(runs, plain, total + 1);
        const std::vector<std::pair<std::int32_t, std::int32_t>> spans = SpansOf(runs);
        const std::vector<std::int32_t> spanned = RowsIn(spans);
        ASSERT_EQ(spanned, rows);
        for (std::int32_t r = 0; r <= total + 1; r += 7)
            EXPECT_TRUE(RunFromAsSpans(runs, spans, r));
    }
}

// Lookups in any order (forwards in strides short and long, backwards, at random), after
// splices too: each answers as the plain tables and spans do, whatever was read before.
TEST(RowRuns, LookupsInAnyOrderAnswerAsThePlainTables)
{
    std::mt19937 rng(61);
    std::vector<std::int32_t> rows;
    std::int32_t total = 9000;
    for (std::int32_t r = 1; r <= total; ++r)
        if (rng() % 3 != 0)
            rows.push_back(r);
    RowRuns runs;
    for (const std::int32_t r : rows)
        runs.Add(r);
    for (int step = 0; step < 8; ++step) {
        PlainMaps plain(total + 1);
        for (const std::int32_t r : rows)
            plain.Add(r);
        RowRuns expected;
        for (const std::int32_t r : rows)
            expected.Add(r);
        const std::vector<std::pair<std::int32_t, std::int32_t>> spans = SpansOf(expected);
        std::vector<std::int64_t> order;
        for (const std::int64_t stride : {1, 37, 600, 3000})
            for (std::int64_t r = -1; r <= total + 2; r += stride)
                order.push_back(r);
        for (std::int64_t r = total + 2; r >= -1; r -= 53)
            order.push_back(r);
        for (int k = 0; k < 2000; ++k)
            order.push_back(std::int64_t(rng() % std::uint32_t(total + 4)) - 1);
        SCOPED_TRACE(testing::Message() << "step " << step);
        for (const std::int64_t r : order) {
            const bool inside = r >= 0 && r <= total;
            ASSERT_EQ(runs.NumberOf(r), inside ? plain.numberOf[std::size_t(r)] : 0) << "row " << r;
            ASSERT_TRUE(RunFromAsSpans(runs, spans, r));
        }
        // A splice of a few hundred rows somewhere, as a merge makes.
        const auto first = static_cast<std::int32_t>(1 + rng() % std::uint32_t(total));
        const auto end = std::min(total + 1, first + static_cast<std::int32_t>(rng() % 400));
        const auto made = static_cast<std::int32_t>(rng() % 400);
        rows = SpliceAsMerged(runs, rows, first, end, made, [&] { return rng() % 2 == 0; });
        total += made - (end - first);
    }
}

} // namespace
