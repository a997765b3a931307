// Two long logs compared in large mode (the program told it has the memory of a small
// machine), blocks of the second merged into the first with the keys a person uses
// (Alt+Left, the question answered with Alt+Y, Ctrl+Shift+N past a block), then saved
// with Ctrl+S and the save dialog's OK: the first file on disk is what GNU diff's hunks
// give (cmp), and no error box is shown.
#include "endtoend/GnuDiff.h"
#include "support/Cmp.h"
#include "support/DesktopProgram.h"
#include "support/PackageLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

constexpr int kLines = 30000;
// The memory with which the program compares the two files in large mode: 300 bytes a
// line keeps the engine's tables in memory, as 64 MiB does for two files of 200,000
// lines; 64 KiB, below the files' size, puts them on disk.
struct LargeMemory
{
    const char* name;
    std::uint64_t bytes;
};
const LargeMemory kLargeMemories[] = {{"TablesInMemory", std::uint64_t(300) * kLines},
                                      {"TablesOnDisk", 64 * 1024}};

// Lines of the second file (from 1) unlike the first's; the second and third stand a few
// lines before the end of one of the store's 512-line windows.
const std::set<int> kChanged = {20, 1020, 3068, 9000, 20476, 29999};
// The blocks merged, counted from 0: the first is passed over.
const std::set<size_t> kTaken = {1, 2};

std::string PackageLogText(bool changed)
{
    std::string text;
    for (int n = 0; n < kLines; ++n)
        text += PackageLogLine(n, changed && kChanged.count(n + 1) != 0);
    return text;
}

// Whether the program keeps work files of the large store below folder.
bool HoldsLargeStoreFiles(const std::string& folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        if (entry.path().filename().string().rfind("ZDX-", 0) == 0)
            return true;
    return false;
}

class LargeSaveJourney : public ::testing::TestWithParam<LargeMemory>
{
};

TEST_P(LargeSaveJourney, BlocksMergedInLargeModeAreSavedAsGnuDiffsHunksGive)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string first = desktop.Home() + "/first log.txt";
    const std::string second = desktop.Home() + "/second log.txt";
    const std::string firstText = PackageLogText(false);
    const std::string secondText = PackageLogText(true);
    TempDir::WriteFile(first, firstText);
    TempDir::WriteFile(second, secondText);
    const std::vector<DiffHunk> hunks = GnuDiffHunks(first, second);
    ASSERT_EQ(kChanged.size(), hunks.size());

    const std::string limit = "ZANDOLIN_MEMORY_LIMIT=" + std::to_string(GetParam().bytes);
    // "Move to next difference after merge" on: a merge goes on to the next block.
    desktop.PresetSettings(std::string(DesktopProgram::kOpenAtFirstDifference) +
                           "Move\\ To\\ Next\\ Difference\\ after\\ compare=true\n");
    ASSERT_TRUE(desktop.Start({first, second}, {limit}));
    ASSERT_TRUE(HoldsLargeStoreFiles(desktop.TempFolder())) << "not compared in large mode";

    // The comparison starts at the first difference, and a merge goes on to the next.
    for (size_t block = 0; block <= *kTaken.rbegin(); ++block) {
        if (!kTaken.count(block)) {
            desktop.Keys({"ctrl+shift+n"}); // Edit > Go To Next Difference
            ASSERT_TRUE(desktop.WaitSettled());
            continue;
        }
        desktop.Keys({"alt+Left"}); // Merge > Merge Second To First
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no merge question, block " << block;
        desktop.Keys({"alt+y"});
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the question stays open";
        ASSERT_TRUE(desktop.WaitSettled());
    }

    desktop.Keys({"ctrl+s"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no save dialog";
    EXPECT_EQ("Save files", desktop.ActiveTitle());
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitSettled());
    // An error box would be a second window.
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "a box says: " << desktop.ActiveTitle();

    const std::string expected = desktop.Home() + "/expected.txt";
    TempDir::WriteFile(expected,
                       MergeHunksIntoSecond(secondText, firstText, Swapped(hunks),
                                            std::vector<size_t>(kTaken.begin(), kTaken.end())));
    EXPECT_EQ(-1, CmpFirstDifference(expected, first));
    EXPECT_EQ(secondText, TempDir::ReadFile(second));
}

INSTANTIATE_TEST_SUITE_P(Memories, LargeSaveJourney, ::testing::ValuesIn(kLargeMemories),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
