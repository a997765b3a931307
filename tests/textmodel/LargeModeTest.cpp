#include "textmodel/LargeMode.h"

#include "services/zdxCompareOwnerFake.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Without a size, a file of empty lines: the decision may take a size for proof of
// the most lines a file holds.
class FakeTextFile : public zdxLineCountSource
{
public:
    FakeTextFile(std::uint32_t lines, std::uint64_t size = 0, bool stops = false)
        : m_lines(lines), m_size(size ? size : lines), m_stops(stops)
    {
    }
    std::uint32_t GetReadLinesCount(zdxProgressReporter* progress, int* abort) override
    {
        ++counted;
        reporter = progress;
        if (m_stops)
            *abort = 1;
        return m_lines;
    }
    std::uint64_t GetFileSize() override { return m_size; }

    int counted = 0;
    zdxProgressReporter* reporter = nullptr;

private:
    std::uint32_t m_lines;
    std::uint64_t m_size;
    bool m_stops;
};

struct DecisionCase
{
    const char* name;
    int folderPair;
    std::uint32_t lines[3];
    std::uint64_t sizes[3];
    int flags[3];
    std::uint64_t memory;
    std::uint64_t linesHeld;
    int answer;
    int diskStore; // -1: left as it was
};

void PrintTo(const DecisionCase& c, std::ostream* os)
{
    *os << c.name;
}

class LargeModeDecision : public ::testing::TestWithParam<DecisionCase>
{
};

// Two files of 1,000 lines, 2-way: FULL = 280,000 + R, LOW = 110,084 + R,
// FULL2 = 440,000 + R, LOW2 = 146,084 + R, with R a tenth of the memory.
TEST_P(LargeModeDecision, FollowsTheMemoryEstimate)
{
    const DecisionCase& c = GetParam();
    ScopedMemoryInfo memory(c.memory, c.memory);
    FakeTextFile first(c.lines[0], c.sizes[0]), second(c.lines[1], c.sizes[1]),
        third(c.lines[2], c.sizes[2]);
    FakeCompareOwner owner(3);
    int diskStore = -1, aborted = -1;
    EXPECT_EQ(UseLargeMode(c.folderPair, c.flags[0], c.flags[1], c.flags[2], 0, &first, &second,
                           &third, diskStore, aborted, &owner, c.linesHeld),
              c.answer);
    EXPECT_EQ(diskStore, c.diskStore);
    EXPECT_EQ(aborted, 0);
}

constexpr std::uint64_t kMiB = 1024 * 1024;

INSTANTIATE_TEST_SUITE_P(
    Table, LargeModeDecision,
    ::testing::Values(
        DecisionCase{"plenty_of_memory", 0, {1000, 1000, 0}, {}, {1, 1, 0}, 100 * kMiB, 0, 0, 0},
        DecisionCase{"below_low", 0, {1000, 1000, 0}, {}, {1, 1, 0}, 100000, 0, 1, 1},
        DecisionCase{"between_low2_and_full", 0, {1000, 1000, 0}, {}, {1, 1, 0}, 200000, 0, 1, 0},
        DecisionCase{"between_full_and_full2", 0, {1000, 1000, 0}, {}, {1, 1, 0}, 400000, 0, 1, 0},
        DecisionCase{"above_full2", 0, {1000, 1000, 0}, {}, {1, 1, 0}, 600000, 0, 0, 0},
        // The records the window holds now count as memory the new load gets back.
        DecisionCase{
            "lines_held_are_freed", 0, {1000, 1000, 0}, {}, {1, 1, 0}, 100000, 10000, 0, 0},
        // A third file only counts when its flag is set.
        DecisionCase{
            "unflagged_third_file", 0, {1000, 1000, 4000}, {}, {1, 1, 0}, 1000000, 0, 0, 0},
        // 3-way, pair 2-3 is the larger: FULL = 734,000 + R, LOW = 286,000 + R,
        // FULL2 = 1,294,000 + R, LOW2 = 412,000 + R.
        DecisionCase{"three_way_between_low2_and_full2",
                     0,
                     {1000, 1000, 4000},
                     {},
                     {1, 1, 1},
                     1000000,
                     0,
                     1,
                     0},
        DecisionCase{"three_way_below_low2", 0, {1000, 1000, 4000}, {}, {1, 1, 1}, 400000, 0, 1, 1},
        DecisionCase{"three_way_plenty", 0, {1000, 1000, 4000}, {}, {1, 1, 1}, 2000000, 0, 0, 0},
        // For a folder pair the sizes count in FULL and no second decision is made.
        DecisionCase{"folder_pair_sizes_count",
                     1,
                     {1000, 1000, 0},
                     {1000000, 1000000, 0},
                     {1, 1, 0},
                     1000000,
                     0,
                     1,
                     0},
        DecisionCase{"same_memory_without_folder_pair",
                     0,
                     {1000, 1000, 0},
                     {1000000, 1000000, 0},
                     {1, 1, 0},
                     1000000,
                     0,
                     0,
                     0},
        DecisionCase{"folder_pair_plenty_leaves_disk_store",
                     1,
                     {1000, 1000, 0},
                     {},
                     {1, 1, 0},
                     100 * kMiB,
                     0,
                     0,
                     -1},
        DecisionCase{"folder_pair_below_low", 1, {1000, 1000, 0}, {}, {1, 1, 0}, 100000, 0, 1, 1},
        // No memory figure from the system: 16 MiB is assumed.
        DecisionCase{"no_memory_figure", 0, {100000, 100000, 0}, {}, {1, 1, 0}, 0, 0, 1, 0}));

// The files as a decision sees them: each with its lines and a size, or with a size far
// too large to prove anything, so that every line is counted.
struct SizedFiles
{
    int flags[3];
    std::uint64_t sizes[3];
    bool tight; // as many lines as the size allows, else a line per 40 bytes

    struct Outcome
    {
        int answer = 0;
        int diskStore = -1;
        int counted = 0;
    };

    Outcome Decide(std::uint64_t memory, bool provable) const
    {
        ScopedMemoryInfo info(memory, memory);
        std::vector<FakeTextFile> files;
        for (const std::uint64_t size : sizes)
            files.emplace_back(static_cast<std::uint32_t>(tight ? size + 1 : size / 40),
                               provable ? size : std::uint64_t{1} << 40);
        FakeCompareOwner owner(3);
        Outcome out;
        int aborted = 0;
        out.answer = UseLargeMode(0, flags[0], flags[1], flags[2], 0, &files[0], &files[1],
                                  &files[2], out.diskStore, aborted, &owner, 0);
        for (const FakeTextFile& file : files)
            out.counted += file.counted;
        return out;
    }
};

// Around the least memory at which the sizes alone prove the fit, the mode and the
// store are the ones the counts choose, whether the counts were taken or not.
TEST(LargeMode, SizesThatProveTheFitChooseAsTheCountsDo)
{
    const SizedFiles cases[] = {
        {{1, 1, 0}, {400000, 520000, 0}, true},
        {{1, 1, 0}, {400000, 520000, 0}, false},
        {{1, 1, 1}, {400000, 520000, 90000}, true},
        {{1, 1, 1}, {400000, 520000, 90000}, false},
    };
    for (const SizedFiles& files : cases) {
        SCOPED_TRACE(testing::Message() << files.sizes[2] << (files.tight ? " tight" : " loose"));
        std::uint64_t low = 1, high = std::uint64_t{1} << 40;
        while (low < high) {
            const std::uint64_t mid = low + (high - low) / 2;
            if (files.Decide(mid, true).counted == 0)
                high = mid;
            else
                low = mid + 1;
        }
        ASSERT_GT(low, 1000u);
        for (std::uint64_t memory = low - 40; memory <= low + 40; ++memory) {
            const SizedFiles::Outcome proved = files.Decide(memory, true);
            const SizedFiles::Outcome counted = files.Decide(memory, false);
            EXPECT_EQ(proved.counted == 0, memory >= low) << memory;
            EXPECT_EQ(proved.answer, counted.answer) << memory;
            EXPECT_EQ(proved.diskStore, counted.diskStore) << memory;
        }
        // With as many lines as the sizes allow, the proof holds from the first byte on
        // which the in-memory store fits.
        if (files.tight) {
            EXPECT_EQ(files.Decide(low - 1, false).answer, 1);
            EXPECT_EQ(files.Decide(low, false).answer, 0);
        }
    }
}

// Memory taken ahead of a comparison never changes its choice: where the sizes show
// the fit with that memory gone, the decision with it gone still counts nothing and
// keeps the files in memory, whichever pane holds the largest file.
TEST(LargeMode, SizesThatFitWithMemoryToSpareKeepTheInMemoryStore)
{
    const SizedFiles cases[] = {
        {{1, 1, 0}, {520000, 520000, 0}, true},
        {{1, 1, 0}, {90000, 520000, 0}, true},
        {{1, 1, 1}, {520000, 400000, 90000}, false},
    };
    const std::uint64_t spare = 1000000;
    for (const SizedFiles& files : cases) {
        SCOPED_TRACE(testing::Message() << files.sizes[0] << " " << files.sizes[1]);
        std::uint64_t low = 1, high = std::uint64_t{1} << 40;
        while (low < high) {
            const std::uint64_t mid = low + (high - low) / 2;
            ScopedMemoryInfo info(mid, mid);
            if (SizesFitInMemory(files.sizes, spare))
                high = mid;
            else
                low = mid + 1;
        }
        ASSERT_GT(low, spare);
        for (const std::uint64_t memory : {low - 1, low, low + 1, 2 * low}) {
            bool fits = false;
            {
                ScopedMemoryInfo info(memory, memory);
                fits = SizesFitInMemory(files.sizes, spare);
            }
            EXPECT_EQ(fits, memory >= low) << memory;
            if (!fits)
                continue;
            const SizedFiles::Outcome after = files.Decide(memory - spare, true);
            EXPECT_EQ(after.counted, 0) << memory;
            EXPECT_EQ(after.answer, 0) << memory;
        }
    }
    // Equal sizes: with nothing to spare, exactly where the decision needs no count.
    const SizedFiles equal = {{1, 1, 0}, {520000, 520000, 0}, true};
    for (const std::uint64_t memory : {std::uint64_t(1) << 20, std::uint64_t(1) << 30}) {
        const bool uncounted = equal.Decide(memory, true).counted == 0;
        ScopedMemoryInfo info(memory, memory);
        EXPECT_EQ(SizesFitInMemory(equal.sizes, 0), uncounted) << memory;
    }
}

TEST(LargeMode, StoppedCountAnswersZeroAndCountsNoFurther)
{
    ScopedMemoryInfo memory(100000, 100000);
    FakeTextFile first(1000, 0, true), second(1000);
    FakeCompareOwner owner(4);
    int diskStore = 7, aborted = 0;
    EXPECT_EQ(UseLargeMode(0, 1, 1, 0, 0, &first, &second, nullptr, diskStore, aborted, &owner, 0),
              0);
    EXPECT_NE(aborted, 0);
    EXPECT_EQ(diskStore, 7);
    EXPECT_EQ(second.counted, 0);
    EXPECT_EQ(owner.progress.abortions, std::vector<unsigned>{5});
    EXPECT_TRUE(owner.progress.completions.empty());
}

TEST(LargeMode, CountsReportToOneOpenEndedProgress)
{
    ScopedMemoryInfo memory(100 * kMiB, 100 * kMiB);
    // Sizes that could hold too many lines for the memory: the lines are counted.
    FakeTextFile first(10, 10 * kMiB), second(10, 10 * kMiB), third(10, 10 * kMiB);
    FakeCompareOwner owner(4);
    owner.stopToggle = 1;
    owner.silent = true;
    int diskStore = 0, aborted = 0;
    UseLargeMode(0, 1, 0, 1, 1, &first, &second, &third, diskStore, aborted, &owner, 0);
    EXPECT_EQ(owner.progress.created, 1);
    EXPECT_EQ(owner.progress.message, "Detecting number of lines, please wait...");
    EXPECT_EQ(owner.progress.show, 1);
    EXPECT_EQ(owner.progress.mode, 4);
    EXPECT_EQ(owner.progress.stopToggle, 1);
    EXPECT_TRUE(owner.progress.silent);
    EXPECT_EQ(owner.progress.completions, std::vector<unsigned>{2});
    EXPECT_NE(first.reporter, nullptr);
    EXPECT_EQ(first.reporter, third.reporter);
    EXPECT_EQ(second.counted, 0) << "its flag is clear";

    FakeCompareOwner matching(1);
    matching.folderMatching = true;
    UseLargeMode(1, 1, 1, 0, 0, &first, &second, nullptr, diskStore, aborted, &matching, 0);
    EXPECT_EQ(matching.progress.show, 0);
}

} // namespace
