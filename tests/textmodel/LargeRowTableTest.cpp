#include "textmodel/LargeRowTable.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

constexpr unsigned char kFollows = 0x18;
// Lines far enough from 0 that no move in the tests takes one below 1.
constexpr std::uint32_t kFirstLine = 100000;

// The table as plain vectors, every row moved when lines move.
struct PlainRows
{
    std::vector<unsigned char> types;
    std::vector<stNewVirtToRealMapNew> entries;

    void Replace(std::size_t at, std::size_t count, const std::vector<unsigned char>& with,
                 const std::vector<stNewVirtToRealMapNew>& withEntries)
    {
        types.erase(types.begin() + std::ptrdiff_t(at), types.begin() + std::ptrdiff_t(at + count));
        types.insert(types.begin() + std::ptrdiff_t(at), with.begin(), with.end());
        entries.erase(entries.begin() + std::ptrdiff_t(at),
                      entries.begin() + std::ptrdiff_t(at + count));
        entries.insert(entries.begin() + std::ptrdiff_t(at), withEntries.begin(),
                       withEntries.end());
    }
    void MoveLines(std::size_t from, std::int64_t delta)
    {
        for (std::size_t r = from; r < entries.size(); ++r) {
            if (entries[r].line)
                entries[r].line = std::uint32_t(entries[r].line + delta);
            if (types[r] & kFollows)
                entries[r].record = entries[r].line;
        }
    }
};

void ExpectSame(const LargeRowTable& table, const PlainRows& plain, int step)
{
    ASSERT_EQ(table.Size(), plain.types.size()) << "step " << step;
    for (std::size_t r = 0; r < plain.types.size(); ++r) {
        ASSERT_EQ(table.Type(r), plain.types[r]) << "step " << step << " row " << r;
        const stNewVirtToRealMapNew entry = table.Entry(r);
        ASSERT_EQ(entry.line, plain.entries[r].line) << "step " << step << " row " << r;
        ASSERT_EQ(entry.record, plain.entries[r].record) << "step " << step << " row " << r;
    }
}

// Rows of random types (some of them following their lines), lines 1, 2, ... on the rows
// that have one and records apart from them.
void MakeRows(std::mt19937& rng, std::size_t count, std::uint32_t firstLine,
              std::vector<unsigned char>& types, std::vector<stNewVirtToRealMapNew>& entries)
{
    types.clear();
    entries.clear();
    std::uint32_t line = firstLine;
    for (std::size_t k = 0; k < count; ++k) {
        const unsigned char type = static_cast<unsigned char>(rng() % 0x20);
        types.push_back(type);
        const bool shown = type % 3 != 0;
        entries.push_back({shown ? line : 0u, shown ? 7 * line + 3 : 0u});
        line += shown ? 1 : 0;
    }
}

// Random edits anywhere in a table of several chunks (rows put in and taken out, single
// ones and long runs, across chunk seams, lines below moved, types and entries set)
// answer as the plain table after every step.
TEST(LargeRowTableTest, EditsAnswerAsPlainRows)
{
    std::mt19937 rng(47);
    LargeRowTable table(kFollows);
    PlainRows plain;
    std::vector<unsigned char> types;
    std::vector<stNewVirtToRealMapNew> entries;
    MakeRows(rng, 20000, kFirstLine, types, entries);
    table.Assign(types, entries);
    plain.types = types;
    plain.entries = entries;
    ExpectSame(table, plain, 0);
    for (int step = 1; step <= 300; ++step) {
        const std::size_t size = plain.types.size();
        const std::size_t at = rng() % (size + 1);
        switch (rng() % 6) {
        case 0: {
            // Put in: mostly a few rows, now and then more than a chunk.
            const std::size_t count = rng() % 8 == 0 ? rng() % 9000 : rng() % 4;
            MakeRows(rng, count, kFirstLine + std::uint32_t(rng() % 1000), types, entries);
            table.Replace(at, 0, types, entries);
            plain.Replace(at, 0, types, entries);
            break;
        }
        case 1: {
            const std::size_t count =
                std::min(size - at, rng() % 8 == 0 ? rng() % 9000 : rng() % 4);
            MakeRows(rng, rng() % 3, kFirstLine, types, entries);
            table.Replace(at, count, types, entries);
            plain.Replace(at, count, types, entries);
            break;
        }
        case 2: {
            const std::int64_t delta = std::int64_t(rng() % 7) - 3;
            table.MoveLines(at, delta);
            plain.MoveLines(at, delta);
            break;
        }
        case 3:
            if (at < size) {
                const unsigned char type = static_cast<unsigned char>(rng() % 0x20);
                table.SetType(at, type);
                plain.types[at] = type;
            }
            break;
        case 4: {
            // Chunk-sized runs put in at one place, until its chunk must be cut.
            MakeRows(rng, 4000, kFirstLine, types, entries);
            table.Replace(std::min<std::size_t>(size, 10), 0, types, entries);
            plain.Replace(std::min<std::size_t>(size, 10), 0, types, entries);
            break;
        }
        default:
            if (at < size) {
                const std::uint32_t line = rng() % 2 ? kFirstLine + std::uint32_t(rng() % 500) : 0;
                const stNewVirtToRealMapNew entry{line, std::uint32_t(rng())};
                table.SetEntry(at, entry);
                plain.entries[at] = entry;
            }
            break;
        }
        ExpectSame(table, plain, step);
    }
}

// A type set on a row whose lines moved is the row's from then on: the move already made
// gave it the record it had, and only later moves make it follow its line.
TEST(LargeRowTableTest, TypeSetAfterAMoveKeepsTheRecordUntilTheNextMove)
{
    LargeRowTable table(kFollows);
    std::vector<unsigned char> types(10000, 0);
    std::vector<stNewVirtToRealMapNew> entries(10000);
    for (std::uint32_t r = 0; r < 10000; ++r)
        entries[r] = {r + 1, 3 * r + 1};
    table.Assign(types, entries);
    table.MoveLines(10, 5);
    table.SetType(9000, 0x08);
    EXPECT_EQ(table.Entry(9000).line, 9006u);
    EXPECT_EQ(table.Entry(9000).record, 27001u);
    table.MoveLines(10, -1);
    EXPECT_EQ(table.Entry(9000).line, 9005u);
    EXPECT_EQ(table.Entry(9000).record, 9005u);
    EXPECT_EQ(table.Entry(8999).record, 26998u);
}

// The row in first..last showing line, or size when none does.
std::size_t PlainFind(const PlainRows& plain, std::size_t first, std::size_t last,
                      std::uint32_t line)
{
    for (std::size_t r = first; r <= last; ++r) {
        if (line != 0 && plain.entries[r].line == line)
            return r;
    }
    return plain.entries.size();
}

// Rows with increasing lines and gaps between them: short and long runs of rows without
// a line (some longer than a chunk), and lines skipped now and then.
void MakeSortedRows(std::mt19937& rng, std::size_t count, std::vector<unsigned char>& types,
                    std::vector<stNewVirtToRealMapNew>& entries)
{
    types.clear();
    entries.clear();
    std::uint32_t line = 1;
    while (types.size() < count) {
        const std::size_t blank = rng() % 40 == 0 ? rng() % 10000 : rng() % 3 == 0 ? rng() % 5 : 0;
        for (std::size_t k = 0; k < blank && types.size() < count; ++k) {
            types.push_back(0x01);
            entries.push_back({0, 0});
        }
        line += rng() % 10 == 0 ? 1 + rng() % 50 : 1;
        types.push_back(rng() % 2 ? 0x08 : 0x02);
        entries.push_back({line, 3 * line});
    }
    types.resize(count);
    entries.resize(count);
}

// Look-ups of shown, missing and out-of-range lines over random parts of tables whose
// chunks were cut, joined and left with pending moves answer as a scan of plain rows.
TEST(LargeRowTableTest, FindLineAnswersAsAScanOfPlainRows)
{
    std::mt19937 rng(4747);
    for (int round = 0; round < 12; ++round) {
        LargeRowTable table(kFollows);
        PlainRows plain;
        std::vector<unsigned char> types;
        std::vector<stNewVirtToRealMapNew> entries;
        MakeSortedRows(rng, 1 + rng() % 60000, types, entries);
        table.Assign(types, entries);
        plain.types = types;
        plain.entries = entries;
        // Edits that keep the lines increasing: rows without a line put in, rows taken
        // out, the lines below a row moved up.
        for (int edit = 0; edit < 40; ++edit) {
            const std::size_t at = rng() % (plain.types.size() + 1);
            switch (rng() % 3) {
            case 0: {
                const std::size_t count = rng() % 6 == 0 ? rng() % 6000 : rng() % 4;
                types.assign(count, 0x01);
                entries.assign(count, stNewVirtToRealMapNew{});
                break;
            }
            case 1: {
                const std::size_t count =
                    std::min(plain.types.size() - at, rng() % 6 == 0 ? rng() % 6000 : rng() % 4);
                types.clear();
                entries.clear();
                table.Replace(at, count, types, entries);
                plain.Replace(at, count, types, entries);
                continue;
            }
            default: {
                const std::int64_t delta = std::int64_t(rng() % 9);
                table.MoveLines(at, delta);
                plain.MoveLines(at, delta);
                continue;
            }
            }
            table.Replace(at, 0, types, entries);
            plain.Replace(at, 0, types, entries);
        }
        ASSERT_EQ(table.Size(), plain.types.size());
        if (plain.types.empty())
            continue;
        const std::size_t size = plain.types.size();
        const std::uint32_t top = plain.entries.back().line + 3;
        for (int probe = 0; probe < 2000; ++probe) {
            std::size_t first = rng() % 4 == 0 ? 0 : rng() % size;
            std::size_t last = rng() % 4 == 0 ? size - 1 : rng() % size;
            if (first > last)
                std::swap(first, last);
            // Mostly a line shown somewhere in the table, else any line up to past the last.
            const std::uint32_t line =
                rng() % 4 ? plain.entries[rng() % size].line : std::uint32_t(rng() % top);
            ASSERT_EQ(table.FindLine(first, last, line), PlainFind(plain, first, last, line))
                << "round " << round << " rows " << first << ".." << last << " line " << line;
        }
        EXPECT_EQ(table.FindLine(1, 0, plain.entries[0].line), size);
    }
}

} // namespace
