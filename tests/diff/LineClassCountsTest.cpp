// The class counts a comparison leaves for the merges after it, held in memory or in a
// mapped work file: the same counts through every growth of the table, one private file
// in the work folder that goes with the table, and a table that cannot have its file
// counts nothing instead of reading or writing what is not there. A table on disk whose
// pages the system dropped reads the slots asked for back ahead of the counts.
#include "diff/LineClassCounts.h"
#include "support/DroppedPages.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <map>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Oracle = std::map<std::uint64_t, std::array<std::int32_t, 2>>;

// Adds of random deltas to classes of about distinct keys, into counts and the oracle.
void AddRandomly(LineClassCounts& counts, Oracle& oracle, int adds, std::uint32_t distinct)
{
    std::mt19937_64 random(20261228);
    for (int i = 0; i < adds; ++i) {
        const std::uint64_t key = LineClassCounts::Key(
            static_cast<std::uint32_t>(random() % distinct), random() % 3, random() % 97 == 0);
        const int side = static_cast<int>(random() % 2);
        const auto delta = static_cast<std::int32_t>(random() % 6) - 2;
        counts.Add(key, side, delta);
        oracle[key][static_cast<std::size_t>(side)] += delta;
    }
}

std::string MismatchedCount(const LineClassCounts& counts, const Oracle& oracle)
{
    for (const auto& [key, lines] : oracle)
        for (int side = 0; side < 2; ++side)
            if (counts.Count(key, side) != lines[static_cast<std::size_t>(side)])
                return "key " + std::to_string(key) + " side " + std::to_string(side);
    return std::string();
}

class LineClassCountsPlaces : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (GetParam())
            counts.PlaceOnDisk(dir.Path());
    }
    TempDir dir;
    LineClassCounts counts;
};

TEST_P(LineClassCountsPlaces, CountsStayThroughEveryGrowthOfTheTable)
{
    Oracle oracle;
    counts.Reserve(10);
    AddRandomly(counts, oracle, 120000, 40000);
    ASSERT_FALSE(counts.Failed());
    EXPECT_EQ(oracle.size(), counts.Classes());
    EXPECT_EQ("", MismatchedCount(counts, oracle));
    EXPECT_EQ(0, counts.Count(LineClassCounts::Key(40001, 1, false), 0));
    EXPECT_EQ(GetParam(), counts.OnDisk());
}

TEST_P(LineClassCountsPlaces, TheTableTakesOneFileOfTheWorkFolderWhileItLasts)
{
    Oracle oracle;
    AddRandomly(counts, oracle, 20000, 20000);
    EXPECT_EQ(GetParam() ? 1u : 0u, TempDir::Names(dir.Path()).size());
    counts.Clear();
    EXPECT_EQ(0u, TempDir::Names(dir.Path()).size());
    EXPECT_EQ(0, counts.Count(oracle.begin()->first, 0) + counts.Count(oracle.begin()->first, 1));
    {
        LineClassCounts other;
        other.PlaceOnDisk(dir.Path());
        other.Add(7, 0, 1);
        EXPECT_EQ(1u, TempDir::Names(dir.Path()).size());
    }
    EXPECT_EQ(0u, TempDir::Names(dir.Path()).size());
}

INSTANTIATE_TEST_SUITE_P(Places, LineClassCountsPlaces, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OnDisk" : "InMemory"; });

// A table in a folder that takes no file: it fails, counts none and takes no adds,
// until it is emptied for a fresh count.
bool FailsWithoutItsFile(const std::string& folder)
{
    LineClassCounts counts;
    counts.PlaceOnDisk(folder);
    counts.Add(5, 0, 3);
    const bool failed = counts.Failed() && counts.Count(5, 0) == 0 && counts.Classes() == 0;
    counts.Clear();
    return failed && !counts.Failed();
}

TEST(LineClassCountsOnDisk, AFolderThatTakesNoFileFailsTheTable)
{
    TempDir dir;
    EXPECT_TRUE(FailsWithoutItsFile(dir.File("missing")));
    const std::string locked = dir.File("locked");
    ASSERT_EQ(0, ::mkdir(locked.c_str(), 0555));
    EXPECT_TRUE(RunUnprivileged([&] { return FailsWithoutItsFile(locked); }));
}

// A table whose file cannot grow (a file size limit, as a full disk) fails cleanly:
// the process goes on instead of dying on a write through a mapping with no room.
TEST(LineClassCountsOnDisk, ATableWhoseFileCannotGrowFailsWithoutACrash)
{
    TempDir dir;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{256 * 1024, 256 * 1024};
        ::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(3);
        LineClassCounts counts;
        counts.PlaceOnDisk(dir.Path());
        for (std::uint32_t hash = 0; hash < 100000 && !counts.Failed(); ++hash)
            counts.Add(LineClassCounts::Key(hash, 10, false), 0, 1);
        ::_exit(counts.Failed() && counts.Count(LineClassCounts::Key(1, 10, false), 0) == 0 ? 0
                                                                                            : 4);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    EXPECT_EQ(0, WEXITSTATUS(status));
}

long MajorFaultsOfThisThread()
{
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_majflt;
}

// Counting every class of a table whose pages were dropped: with the read-ahead first
// no count waits on a page of its own, and the counts are the same either way.
TEST(LineClassCountsOnDisk, ASlotsReadAheadLeavesNoCountToFaultOnTheDisk)
{
    TempDir dir;
    LineClassCounts counts;
    counts.PlaceOnDisk(dir.Path());
    Oracle oracle;
    AddRandomly(counts, oracle, 400000, 200000);
    ASSERT_FALSE(counts.Failed());
    std::vector<std::uint64_t> keys;
    for (const auto& entry : oracle)
        keys.push_back(entry.first);
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "read ahead" : "not read ahead");
        // A few pages the system is still sorting may stay; they fault on neither pass.
        const double resident = DropPagesOfFilesNamed(dir.Path());
        if (resident < 0 || resident > 50)
            GTEST_SKIP() << "this system keeps " << resident << " % of the table's pages";
        if (ahead)
            counts.WillNeed(keys);
        const long before = MajorFaultsOfThisThread();
        EXPECT_EQ("", MismatchedCount(counts, oracle));
        const long faults = MajorFaultsOfThisThread() - before;
        if (ahead)
            EXPECT_EQ(0, faults);
        else
            EXPECT_GT(faults, 0);
    }
    // Nothing to read ahead, or a table with no slots yet.
    counts.WillNeed({});
    LineClassCounts empty;
    empty.PlaceOnDisk(dir.Path());
    empty.WillNeed(keys);
    EXPECT_EQ(0, empty.Count(keys.front(), 0));
}

} // namespace
