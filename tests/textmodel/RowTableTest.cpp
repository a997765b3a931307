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

} // namespace
