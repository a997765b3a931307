#include "textmodel/RowTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Every row read forwards, backwards and at random answers as the plain table of
// the rows added, and nothing is answered outside the rows.
void ExpectSameAsPlain(const RowTable& table, const std::vector<stVirtRow>& plain,
                       std::mt19937& rng)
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
                continue;
            }
            ASSERT_TRUE(row.has_value()) << "row " << r;
            EXPECT_EQ(row->line, plain[std::size_t(r - 1)].line) << "row " << r;
            EXPECT_EQ(row->kind, plain[std::size_t(r - 1)].kind) << "row " << r;
        }
    }
}

TEST(RowTable, AnswersAsAPlainTableForRowsOfEveryShape)
{
    // Chance that a row breaks the run before it (padding, a kind change, a line
    // skipped or a line without a row): long runs, mixed, and every row a run.
    std::mt19937 rng(31);
    for (const double breaks : {0.0, 0.01, 0.3, 1.0}) {
        for (const std::int32_t rows : {0, 1, 2, 9, 400}) {
            std::bernoulli_distribution pick(breaks);
            RowTable table;
            std::vector<stVirtRow> plain;
            std::int32_t line = 0;
            unsigned char kind = zdxRowKind::kMatch;
            for (std::int32_t r = 0; r < rows; ++r) {
                stVirtRow row;
                if (pick(rng)) {
                    switch (rng() % 4) {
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
                    default: // a row of a line's kind that shows no line
                        row = stVirtRow{0, kind};
                    }
                } else {
                    row = plain.empty() || plain.back().line > 0 ? stVirtRow{++line, kind}
                                                                 : plain.back();
                }
                table.Add(row);
                plain.push_back(row);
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
    const std::vector<stVirtRow> plain = {{1, 0}, {2, 0}, {0, 2}, {0, 2}, {3, 1}, {5, 1}, {6, 0}};
    for (const stVirtRow& row : plain)
        table.Add(row);
    ASSERT_EQ(table.At(6)->line, 5);
    RowTable moved(std::move(table));
    ExpectSameAsPlain(moved, plain, rng);
    EXPECT_EQ(table.Count(), 0);
    EXPECT_FALSE(table.At(1).has_value());
    table = std::move(moved);
    ExpectSameAsPlain(table, plain, rng);
    table.Clear();
    EXPECT_FALSE(table.At(1).has_value());
    table.Add({4, 1});
    EXPECT_EQ(table.At(1)->line, 4);
    EXPECT_EQ(table.At(1)->kind, 1);
}

} // namespace
