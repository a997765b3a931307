// Merges in the real window saved to disk, on real files in the forms editors write
// them: every block of the second file merged into the first gives the second file's
// text in the first file's encoding, line ends and byte-order mark; some blocks give
// what GNU diff's hunks give; merges undone give the first file back untouched.
#include "EndToEndFixture.h"
#include "FileVariants.h"
#include "GnuDiff.h"

namespace {

struct MergeCase
{
    const char* name;
    const char* first;
    const char* second;
    FileVariant variant;
};

std::vector<MergeCase> MergeCases()
{
    std::vector<MergeCase> cases;
    for (const FileVariant& variant : kFileVariants)
        cases.push_back({"ChangeLog", "changelog-old.txt", "changelog-new.txt", variant});
    cases.push_back({"Source", "frame-old.cpp", "frame-new.cpp", kFileVariants[0]});
    cases.push_back({"Source", "frame-old.cpp", "frame-new.cpp", kFileVariants[2]});
    cases.push_back({"PackageLog", "dpkg-old.txt", "dpkg-new.txt", kFileVariants[3]});
    return cases;
}

class MergeRoundTrip : public EndToEnd, public ::testing::WithParamInterface<MergeCase>
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        const FileVariant& variant = GetParam().variant;
        firstText = WithLineEnds(variant, Fixture(GetParam().first));
        secondText = WithLineEnds(variant, Fixture(GetParam().second));
        firstBytes = EncodeLines(variant, firstText);
        secondBytes = EncodeLines(variant, secondText);
        first = Put("first.txt", firstBytes);
        second = Put("second.txt", secondBytes);
        // The hunks of the files as GNU diff reads them (UTF-8, the variant's line ends).
        hunks = GnuDiffHunks(Put("first.utf8", firstText), Put("second.utf8", secondText));
    }
    std::string firstText, secondText, firstBytes, secondBytes, first, second;
    std::vector<DiffHunk> hunks;
};

TEST_P(MergeRoundTrip, EveryBlockOfTheSecondMergedIntoTheFirstSavesTheSecondsText)
{
    zdxSessionPage& page = Compared({first, second});
    MergeSecondIntoFirst(page, hunks, AllOf(hunks));
    EXPECT_EQ(PaneText(page, 1), secondText);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), secondBytes);
    EXPECT_EQ(TempDir::ReadFile(second), secondBytes);
}

TEST_P(MergeRoundTrip, SomeBlocksMergedSaveWhatGnuDiffsHunksGive)
{
    zdxSessionPage& page = Compared({first, second});
    ASSERT_GE(hunks.size(), 5u);
    const std::vector<size_t> taken = {0, 2, hunks.size() - 1};
    MergeSecondIntoFirst(page, hunks, taken);
    ASSERT_TRUE(Save(page));
    const std::string expected = MergeHunksIntoSecond(secondText, firstText, Swapped(hunks), taken);
    EXPECT_EQ(TempDir::ReadFile(first), EncodeLines(GetParam().variant, expected));
    EXPECT_EQ(TempDir::ReadFile(second), secondBytes);
}

TEST_P(MergeRoundTrip, MergesUndoneOneByOneLeaveTheFirstFileAsItWas)
{
    zdxSessionPage& page = Compared({first, second});
    const std::vector<size_t> taken = {0, 1, 3};
    MergeSecondIntoFirst(page, hunks, taken);
    ASSERT_NE(PaneText(page, 1), firstText);
    for (size_t undo = 0; undo < taken.size(); ++undo)
        ASSERT_TRUE(Run(page, kUndo)) << "undo " << undo;
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), secondText);
    EXPECT_FALSE(Enabled(kSave));
    EXPECT_EQ(Status(), PairStatus(1, CountsOf(hunks).blocks, CountsOf(hunks).linesA,
                                   CountsOf(hunks).linesB));
    EXPECT_EQ(TempDir::ReadFile(first), firstBytes);
}

INSTANTIATE_TEST_SUITE_P(Variants, MergeRoundTrip, ::testing::ValuesIn(MergeCases()),
                         [](const auto& info) {
                             return std::string(info.param.name) + info.param.variant.name;
                         });

} // namespace
