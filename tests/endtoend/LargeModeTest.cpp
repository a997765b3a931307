// Two real files that do not fit the memory the machine reports (a few kilobytes in
// this test) open in large mode by themselves: the status counts what GNU diff lists,
// the panes show the files, merges save what GNU diff's hunks give, and undone merges
// leave the file as it was.
#include "EndToEndFixture.h"
#include "GnuDiff.h"

#include "platform/MemoryInfo.h"

namespace {

class LargeMode : public EndToEnd
{
protected:
    void SetUp() override
    {
        zdPlatform::SetMemoryInfoProvider([] {
            zdPlatform::MemoryInfo info;
            info.available = 64 * 1024;
            info.physical = 1024 * 1024;
            return info;
        });
        EndToEnd::SetUp();
        firstText = Fixture("frame-old.cpp");
        secondText = Fixture("frame-new.cpp");
        first = Put("first.cpp", firstText);
        second = Put("second.cpp", secondText);
        hunks = GnuDiffHunks(first, second);
    }
    void TearDown() override
    {
        EndToEnd::TearDown();
        zdPlatform::SetMemoryInfoProvider({});
    }

    std::string firstText, secondText, first, second;
    std::vector<DiffHunk> hunks;
};

TEST_F(LargeMode, FilesBeyondTheMemoryAreComparedInLargeModeAsGnuDiffListsThem)
{
    zdxSessionPage& page = Compared({first, second});
    EXPECT_TRUE(page.Session().largeMode);
    const DiffCounts expected = CountsOf(hunks);
    EXPECT_EQ(Status(), PairStatus(1, expected.blocks, expected.linesA, expected.linesB));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), secondText);
}

TEST_F(LargeMode, MergedBlocksSaveWhatGnuDiffsHunksGive)
{
    zdxSessionPage& page = Compared({first, second});
    ASSERT_TRUE(page.Session().largeMode);
    const std::vector<size_t> taken = {1, 4, 10};
    MergeSecondIntoFirst(page, hunks, taken);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first),
              MergeHunksIntoSecond(secondText, firstText, Swapped(hunks), taken));
    EXPECT_EQ(TempDir::ReadFile(second), secondText);
}

TEST_F(LargeMode, MergesUndoneLeaveTheFileAsItWas)
{
    zdxSessionPage& page = Compared({first, second});
    ASSERT_TRUE(page.Session().largeMode);
    MergeSecondIntoFirst(page, hunks, {0, 2});
    ASSERT_NE(PaneText(page, 1), firstText);
    ASSERT_TRUE(Run(page, kUndo));
    ASSERT_TRUE(Run(page, kUndo));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_FALSE(Enabled(kSave));
    EXPECT_EQ(TempDir::ReadFile(first), firstText);
}

} // namespace
