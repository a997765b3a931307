// Three versions of a real source in the forms editors write them (UTF-8 and UTF-16
// with and without byte-order marks, CR LF, no final line end, Windows-1252), with
// characters beyond ASCII: each pair counts and walks what GNU diff lists, every
// block of an outer file merged into the middle one saves that file's bytes, and
// merges undone leave the middle file as it was.
#include "EndToEndFixture.h"
#include "FileVariants.h"
#include "GnuDiff.h"

namespace {

// The same words spelt beyond ASCII in all three versions, so the encodings show.
std::string Accented(const std::string& text)
{
    std::string out;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, 5, "Frame") == 0) {
            out += "Fr\xC3\xA4me";
            at += 4;
        } else {
            out += text[at];
        }
    }
    return out;
}

class ThreeWayVariants : public EndToEnd, public ::testing::WithParamInterface<FileVariant>
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        const char* names[3] = {"frame-new.cpp", "frame-old.cpp", "frame-theirs.cpp"};
        for (int pane = 0; pane < 3; ++pane) {
            texts[pane] = WithLineEnds(GetParam(), Accented(Fixture(names[pane])));
            bytes[pane] = EncodeLines(GetParam(), texts[pane]);
            paths[pane] = Put("pane" + std::to_string(pane + 1) + ".cpp", bytes[pane]);
            utf8[pane] = Put("pane" + std::to_string(pane + 1) + ".utf8", texts[pane]);
        }
    }
    zdxSessionPage& Open() { return Compared({paths[0], paths[1], paths[2]}); }
    // GNU diff's hunks of an outer pane's file against the middle one's.
    std::vector<DiffHunk> Hunks(int outerPane)
    {
        return GnuDiffHunks(utf8[outerPane - 1], utf8[1]);
    }

    std::string texts[3]; // UTF-8, the variant's line ends
    std::string bytes[3]; // as on disk
    std::string paths[3];
    std::string utf8[3];
};

TEST_P(ThreeWayVariants, EachPairCountsAndWalksWhatGnuDiffLists)
{
    zdxSessionPage& page = Open();
    ASSERT_EQ(page.GetCompareMode(), 4);
    for (int pane = 1; pane <= 3; ++pane)
        EXPECT_EQ(PaneText(page, pane), texts[pane - 1]) << "pane " << pane;
    for (int pair : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << "pair " << pair);
        Activate(page, pair);
        const int outerPane = pair == 1 ? 1 : 3;
        const std::vector<DiffHunk> hunks = Hunks(outerPane);
        // The status counts the middle file's lines second in pair 1, first in pair 2.
        const DiffCounts counts = CountsOf(pair == 1 ? hunks : Swapped(hunks));
        EXPECT_EQ(Status(), PairStatus(pair, counts));
        // From the first block to the last and back.
        ASSERT_TRUE(ClickLine(page, 2, 1));
        std::vector<int> rows;
        for (size_t block = 0; block < hunks.size(); ++block) {
            ASSERT_TRUE(Enabled(kNext)) << "block " << block;
            Command(kNext);
            rows.push_back(SelectedRow(page));
            DiffHunk shown;
            shown.first1 = Row(page, outerPane, rows.back()).realLine;
            shown.first2 = Row(page, 2, rows.back()).realLine;
            EXPECT_TRUE(ShowsHunk(shown, hunks[block]))
                << "block " << block << ": shows lines " << shown.first1 << "/" << shown.first2
                << ", diff has " << hunks[block].first1 << "/" << hunks[block].first2;
        }
        ExpectStaysAtTheEnd(page, kNext);
        for (size_t block = hunks.size() - 1; block-- > 0;) {
            ASSERT_TRUE(Enabled(kPrevious)) << "block " << block;
            Command(kPrevious);
            EXPECT_EQ(SelectedRow(page), rows[block]) << "block " << block;
        }
        ExpectStaysAtTheEnd(page, kPrevious);
    }
}

TEST_P(ThreeWayVariants, EveryBlockOfAnOuterFileMergedIntoTheMiddleSavesItsBytes)
{
    for (int outerPane : {1, 3}) {
        SCOPED_TRACE(::testing::Message() << "pane " << outerPane);
        TempDir::WriteFile(paths[1], bytes[1]);
        zdxSessionPage& page = Open();
        Activate(page, outerPane == 1 ? 1 : 2);
        const std::vector<DiffHunk> hunks = Hunks(outerPane);
        MergeBlocks(page, hunks, outerPane, 2, AllOf(hunks),
                    outerPane == 1 ? kMergeFirstToSecond : kMergeThirdToSecond);
        EXPECT_EQ(PaneText(page, 2), texts[outerPane - 1]);
        ASSERT_TRUE(Save(page));
        EXPECT_EQ(TempDir::ReadFile(paths[1]), bytes[outerPane - 1]);
        EXPECT_EQ(TempDir::ReadFile(paths[0]), bytes[0]);
        EXPECT_EQ(TempDir::ReadFile(paths[2]), bytes[2]);
    }
}

// Merges from both sides, then all undone: the middle pane shows its file again,
// nothing is left to save, and a save after one merge more writes just that merge.
TEST_P(ThreeWayVariants, MergesFromBothSidesUndoneLeaveTheMiddleFileAsItWas)
{
    zdxSessionPage& page = Open();
    const std::vector<DiffHunk> third = Hunks(3);
    Activate(page, 2);
    MergeBlocks(page, third, 3, 2, {0, third.size() - 1}, kMergeThirdToSecond);
    Activate(page, 1);
    const std::vector<DiffHunk> first = GnuDiffHunks(utf8[0], Put("now.utf8", PaneText(page, 2)));
    MergeBlocks(page, first, 1, 2, {0}, kMergeFirstToSecond);
    ASSERT_NE(PaneText(page, 2), texts[1]);
    prompts.AnswerBox(zdxANSWER_YES);
    ASSERT_TRUE(Run(page, kUndoAll));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Do you really want to undo all merges?");
    EXPECT_EQ(PaneText(page, 2), texts[1]);
    EXPECT_FALSE(Enabled(kSave));
    const DiffCounts counts = CountsOf(Hunks(1));
    EXPECT_EQ(Status(), PairStatus(1, counts));
    EXPECT_EQ(TempDir::ReadFile(paths[1]), bytes[1]);

    Activate(page, 2);
    MergeBlocks(page, third, 3, 2, {1}, kMergeThirdToSecond);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(paths[1]),
              EncodeLines(GetParam(), MergeHunksIntoSecond(texts[2], texts[1], third, {1})));
}

// Accept-all of an outer file into the middle: its text and, saved (also after an
// earlier save of the session), its bytes; undone in the pair it was made in, the
// middle file's text with nothing left to save.
TEST_P(ThreeWayVariants, AnOuterFileAcceptedIntoTheMiddleSavesItsBytesAndUndoes)
{
    constexpr int kAcceptFromLeft = 30128;
    constexpr int kAcceptFromRight = 30129;
    for (int outerPane : {3, 1}) {
        SCOPED_TRACE(::testing::Message() << "pane " << outerPane);
        TempDir::WriteFile(paths[1], bytes[1]);
        zdxSessionPage& page = Open();
        Activate(page, outerPane == 1 ? 1 : 2);
        ASSERT_TRUE(Run(page, outerPane == 1 ? kAcceptFromLeft : kAcceptFromRight));
        EXPECT_EQ(PaneText(page, 2), texts[outerPane - 1]);
        EXPECT_EQ(PaneText(page, 4 - outerPane), texts[3 - outerPane]);
        ASSERT_TRUE(Run(page, kUndo));
        EXPECT_EQ(PaneText(page, 2), texts[1]);
        EXPECT_FALSE(Enabled(kSave));
        ASSERT_TRUE(Run(page, outerPane == 1 ? kAcceptFromLeft : kAcceptFromRight));
        ASSERT_TRUE(Save(page));
        EXPECT_EQ(TempDir::ReadFile(paths[1]), bytes[outerPane - 1]);
        EXPECT_EQ(TempDir::ReadFile(paths[4 - outerPane - 1]), bytes[4 - outerPane - 1]);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, ThreeWayVariants, ::testing::ValuesIn(kFileVariants),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
