#include "textmodel/RowTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

struct PlainRow
{
    stVirtRow row;
    std::uint32_t result = 0;
};

// Every line's row, and none for a line no row shows, as a search of the plain table.
void ExpectRowsOfLinesAsPlain(const RowTable& table, const std::vector<PlainRow>& plain)
{
    std::int32_t last = 0;
    for (const PlainRow& row : plain)
        last = std::max(last, row.row.line);
    for (std::int64_t line = -1; line <= last + 2; ++line) {
        const auto shown = std::find_if(plain.begin(), plain.end(), [&](const PlainRow& row) {
            return line > 0 && row.row.line == line;
        });
        const std::int32_t expected =
            shown == plain.end() ? 0 : std::int32_t(shown - plain.begin()) + 1;
        EXPECT_EQ(table.RowOfLine(line), expected) << "line " << line;
    }
}

// Every row read forwards, backwards and at random answers as the plain table of
// the rows added, and nothing is answered outside the rows.
void ExpectSameAsPlain(const RowTable& table, const std::vector<PlainRow>& plain, std::mt19937& rng)
{
    const std::int32_t count = std::int32_t(plain.size());
    ASSERT_EQ(table.Count(), count);
    std::vector<std::int64_t> order;
    for (std::int64_t r = -1; r <= count + 2; ++r)
        order.push_back(r);
    std::vector<std::int64_t> backwards(order.rbegin(), order.rend());
    std::vector<std::int64_t> shuffled = order;
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    for (const auto* reads : {&order, &backwards, &shuffled}) {
        for (const std::int64_t r : *reads) {
            const std::optional<stVirtRow> row = table.At(r);
            if (r < 1 || r > count) {
                ASSERT_FALSE(row.has_value()) << "row " << r;
                EXPECT_EQ(table.ResultAt(r), 0u) << "row " << r;
                continue;
            }
            ASSERT_TRUE(row.has_value()) << "row " << r;
            const PlainRow& expected = plain[std::size_t(r - 1)];
            EXPECT_EQ(row->line, expected.row.line) << "row " << r;
            EXPECT_EQ(row->kind, expected.row.kind) << "row " << r;
            EXPECT_EQ(table.ResultAt(r), expected.result) << "row " << r;
        }
    }
    ExpectRowsOfLinesAsPlain(table, plain);
}

TEST(RowTable, AnswersAsAPlainTableForRowsOfEveryShape)
{
    // Chance that a row breaks the run before it (padding, a kind change, a line
    // skipped, a line without a row or another change record): long runs, mixed,
    // and every row a run.
    std::mt19937 rng(31);
    for (const double breaks : {0.0, 0.01, 0.3, 1.0}) {
        for (const std::int32_t rows : {0, 1, 2, 9, 400}) {
            std::bernoulli_distribution pick(breaks);
            RowTable table;
            std::vector<PlainRow> plain;
            std::int32_t line = 0;
            unsigned char kind = zdxRowKind::kMatch;
            std::uint32_t result = 0;
            for (std::int32_t r = 0; r < rows; ++r) {
                stVirtRow row;
                if (pick(rng)) {
                    switch (rng() % 5) {
                    case 0: // padding of another kind
                        row.kind = static_cast<unsigned char>(2 + rng() % 5);
                        break;
                    case 1: // the next line, but of the other kind
                        kind ^= 1;
                        row = stVirtRow{++line, kind};
                        break;
                    case 2: // a line skipped
                        line += 2;
                        row = stVirtRow{line, kind};
                        break;
                    case 3: // the next line, of another change record
                        ++result;
                        row = stVirtRow{++line, kind};
                        break;
                    default: // a row of a line's kind that shows no line
                        row = stVirtRow{0, kind};
                    }
                } else {
                    row = plain.empty() || plain.back().row.line > 0 ? stVirtRow{++line, kind}
                                                                     : plain.back().row;
                }
                // Rows without a line have no change record of their own.
                const std::uint32_t recorded = row.line > 0 ? result : 0;
                table.Add(row, recorded);
                plain.push_back({row, recorded});
            }
            SCOPED_TRACE(testing::Message() << "breaks " << breaks << ", rows " << rows);
            ExpectSameAsPlain(table, plain, rng);
        }
    }
}

TEST(RowTable, MovedAndClearedTablesAnswerTheirOwnRows)
{
    std::mt19937 rng(5);
    RowTable table;
    const std::vector<PlainRow> plain = {{{1, 0}, 0}, {{2, 0}, 0}, {{0, 2}, 0}, {{0, 2}, 0},
                                         {{3, 1}, 1}, {{5, 1}, 1}, {{6, 0}, 1}};
    for (const PlainRow& row : plain)
        table.Add(row.row, row.result);
    ASSERT_EQ(table.At(6)->line, 5);
    RowTable moved(std::move(table));
    ExpectSameAsPlain(moved, plain, rng);
    EXPECT_EQ(table.Count(), 0);
    EXPECT_FALSE(table.At(1).has_value());
    table = std::move(moved);
    ExpectSameAsPlain(table, plain, rng);
    table.Clear();
    EXPECT_FALSE(table.At(1).has_value());
    EXPECT_EQ(table.RowOfLine(1), 0);
    table.Add({4, 1}, 2);
    EXPECT_EQ(table.At(1)->line, 4);
    EXPECT_EQ(table.At(1)->kind, 1);
    EXPECT_EQ(table.RowOfLine(4), 1);
    EXPECT_EQ(table.ResultAt(1), 2u);
}

// Rows as a layout lays them out from line next on: lines in order, some padding, a few
// change records.
std::vector<PlainRow> LaidOutRows(std::mt19937& rng, std::int32_t rows, std::int32_t& next,
                                  std::uint32_t& result)
{
    std::vector<PlainRow> plain;
    for (std::int32_t r = 0; r < rows; ++r) {
        stVirtRow row;
        switch (rng() % 6) {
        case 0:
            row.kind = static_cast<unsigned char>(2 + rng() % 2);
            break;
        case 1:
            ++result;
            row = stVirtRow{next++, zdxRowKind::kDiffer};
            break;
        default:
            row = stVirtRow{next++, zdxRowKind::kMatch};
        }
        plain.push_back({row, row.line > 0 ? result : 0});
    }
    return plain;
}

// The line the layout stood at for each row of a plain table, starting at line first.
std::vector<std::int32_t> NextLines(const std::vector<PlainRow>& plain, std::int32_t first)
{
    std::vector<std::int32_t> lines;
    std::int32_t next = first;
    for (const PlainRow& row : plain) {
        lines.push_back(row.row.line > 0 ? row.row.line : next);
        if (row.row.line > 0)
            next = row.row.line + 1;
    }
    lines.push_back(next);
    return lines;
}

// The plain rows after a splice: those above first, then made, then those from first +
// gone on with their lines and nonzero records moved.
std::vector<PlainRow> PlainAfterSplice(const std::vector<PlainRow>& old, std::int32_t first,
                                       std::int32_t gone, const std::vector<PlainRow>& made,
                                       std::int64_t lineShift, std::int64_t resultShift)
{
    std::vector<PlainRow> expected(old.begin(), old.begin() + (first - 1));
    expected.insert(expected.end(), made.begin(), made.end());
    for (std::size_t r = std::size_t(first - 1 + gone); r < old.size(); ++r) {
        PlainRow row = old[r];
        if (row.row.line > 0)
            row.row.line = std::int32_t(row.row.line + lineShift);
        if (row.result != 0)
            row.result = std::uint32_t(std::int64_t(row.result) + resultShift);
        expected.push_back(row);
    }
    return expected;
}

TEST(RowTable, SplicedRowsAnswerAsTheRowsLaidOutAnew)
{
    std::mt19937 rng(11);
    for (int round = 0; round < 300; ++round) {
        std::int32_t next = 1;
        std::uint32_t result = 1;
        const std::vector<PlainRow> old =
            LaidOutRows(rng, static_cast<std::int32_t>(rng() % 40), next, result);
        RowTable table;
        for (const PlainRow& row : old)
            table.Add(row.row, row.result);
        const std::vector<std::int32_t> oldLines = NextLines(old, 1);
        const auto count = static_cast<std::int32_t>(old.size());
        const auto first = static_cast<std::int32_t>(1 + rng() % (count + 1));
        const auto gone = static_cast<std::int32_t>(rng() % (count - first + 2));
        ASSERT_EQ(table.NextLineAt(first), oldLines[std::size_t(first - 1)]);
        // New rows from the line the old ones stood at; the rows below follow them.
        std::int32_t line = table.NextLineAt(first);
        std::uint32_t records =
            old.empty() ? 1 : old[std::size_t(first - 1 < count ? first - 1 : count - 1)].result;
        const std::vector<PlainRow> made =
            LaidOutRows(rng, static_cast<std::int32_t>(rng() % 12), line, records);
        RowTable rows;
        rows.StartAt(table.NextLineAt(first));
        for (const PlainRow& row : made)
            rows.Add(row.row, row.result);
        const std::int64_t lineShift = line - oldLines[std::size_t(first - 1 + gone)];
        const std::int64_t resultShift = static_cast<std::int64_t>(rng() % 3) - 1;
        std::vector<PlainRow> expected =
            PlainAfterSplice(old, first, gone, made, lineShift, resultShift);
        table.Splice(first, gone, rows, lineShift, resultShift);
        SCOPED_TRACE(testing::Message() << "round " << round);
        ExpectSameAsPlain(table, expected, rng);
        const std::vector<std::int32_t> lines = NextLines(expected, 1);
        for (std::size_t r = 1; r <= expected.size() + 1; ++r)
            ASSERT_EQ(table.NextLineAt(std::int64_t(r)), lines[r - 1]) << "row " << r;
        if (HasFailure())
            return;
    }
}

// Every row, line and layout line of a large table answers as the plain rows do, read
// in order and at random.
void ExpectLargeSameAsPlain(const RowTable& table, const std::vector<PlainRow>& plain,
                            std::mt19937& rng)
{
    const auto count = std::int32_t(plain.size());
    ASSERT_EQ(table.Count(), count);
    std::vector<std::int32_t> rowOfLine;
    for (std::int32_t r = 1; r <= count; ++r) {
        const std::int32_t line = plain[std::size_t(r - 1)].row.line;
        if (line > 0) {
            rowOfLine.resize(std::max(rowOfLine.size(), std::size_t(line) + 3), 0);
            rowOfLine[std::size_t(line)] = r;
        }
    }
    std::vector<std::int64_t> order;
    for (std::int64_t r = 0; r <= count + 1; ++r)
        order.push_back(r);
    std::vector<std::int64_t> shuffled(order.begin(),
                                       order.begin() + std::min<std::ptrdiff_t>(order.size(), 500));
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    for (const auto* reads : {&order, &shuffled}) {
        for (const std::int64_t r : *reads) {
            const std::optional<stVirtRow> row = table.At(r);
            if (r < 1 || r > count) {
                ASSERT_FALSE(row.has_value()) << "row " << r;
                continue;
            }
            const PlainRow& expected = plain[std::size_t(r - 1)];
            ASSERT_TRUE(row.has_value()) << "row " << r;
            ASSERT_EQ(row->line, expected.row.line) << "row " << r;
            ASSERT_EQ(row->kind, expected.row.kind) << "row " << r;
            ASSERT_EQ(table.ResultAt(r), expected.result) << "row " << r;
        }
    }
    for (std::size_t line = 0; line < rowOfLine.size(); ++line)
        ASSERT_EQ(table.RowOfLine(std::int64_t(line)), rowOfLine[line]) << "line " << line;
    const std::vector<std::int32_t> lines = NextLines(plain, 1);
    for (std::int32_t r = 1; r <= count + 1; ++r)
        ASSERT_EQ(table.NextLineAt(r), lines[std::size_t(r - 1)]) << "row " << r;
}

// Splice after splice in thousands of runs, the rows below moved up and down by lines
// and change records (records taken to 0 or past the largest number too), a few rows
// or thousands put in and taken out, rows added after them: every look-up answers as
// the rows laid out anew.
TEST(RowTable, SplicesOneAfterAnotherInThousandsOfRunsAnswerAsTheRowsLaidOutAnew)
{
    std::mt19937 rng(53);
    std::int32_t next = 1;
    std::uint32_t result = 1;
    std::vector<PlainRow> plain = LaidOutRows(rng, 12000, next, result);
    RowTable table;
    for (const PlainRow& row : plain)
        table.Add(row.row, row.result);
    for (int step = 0; step < 80; ++step) {
        const auto count = std::int32_t(plain.size());
        const std::vector<std::int32_t> oldLines = NextLines(plain, 1);
        const auto first = static_cast<std::int32_t>(1 + rng() % std::uint32_t(count + 1));
        const std::int32_t most = count - first + 1;
        const auto gone = static_cast<std::int32_t>(
            rng() % std::uint32_t(std::min(most, rng() % 4 == 0 ? 3000 : 12) + 1));
        std::int32_t line = oldLines[std::size_t(first - 1)];
        std::uint32_t records = first > 1 ? plain[std::size_t(first - 2)].result : 1;
        const std::vector<PlainRow> made =
            LaidOutRows(rng, static_cast<std::int32_t>(rng() % 4 == 0 ? rng() % 3000 : rng() % 12),
                        line, records);
        RowTable rows;
        rows.StartAt(oldLines[std::size_t(first - 1)]);
        for (const PlainRow& row : made)
            rows.Add(row.row, row.result);
        const std::int64_t lineShift = line - oldLines[std::size_t(first - 1 + gone)];
        const std::int64_t resultShift =
            rng() % 8 == 0 ? -std::int64_t(rng() % 400) : std::int64_t(rng() % 5) - 2;
        std::vector<PlainRow> expected =
            PlainAfterSplice(plain, first, gone, made, lineShift, resultShift);
        table.Splice(first, gone, rows, lineShift, resultShift);
        // Rows added after a splice follow the moved ones.
        std::int32_t end = NextLines(expected, 1).back();
        std::uint32_t last = expected.empty() ? 1 : expected.back().result;
        for (const PlainRow& row :
             LaidOutRows(rng, static_cast<std::int32_t>(rng() % 3), end, last)) {
            table.Add(row.row, row.result);
            expected.push_back(row);
        }
        plain = std::move(expected);
        SCOPED_TRACE(testing::Message() << "step " << step);
        ExpectLargeSameAsPlain(table, plain, rng);
        if (HasFailure())
            return;
    }
}

} // namespace
