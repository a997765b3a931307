// Refresh on real files changed on disk under an open session: the panes show the
// new bytes, the status counts what GNU diff lists for them, a file rewritten in
// another encoding is read in it again, and merges not yet saved are not dropped
// without a question.
#include "ChosenSaveAs.h"
#include "FileVariants.h"
#include "RealPairTest.h"

#include "encoding/TextEncodings.h"

#include <memory>
#include <tuple>

namespace {

class Refresh : public RealPairTest
{
protected:
    void ExpectCountsOf(const std::string& a, const std::string& b)
    {
        const DiffCounts expected = CountsOf(GnuDiffHunks(a, b));
        EXPECT_EQ(Status(), PairStatus(1, expected));
    }
};

// The second pane opens on a copy of the first file; the copy then takes the second
// file's bytes, and later the first file's again.
TEST_P(Refresh, ThePanesAndCountsFollowTheBytesOnDisk)
{
    const std::string copy = Put("copy-" + std::string(GetParam().first), firstText);
    zdxSessionPage& page = Compared({first, copy});
    EXPECT_EQ(PaneText(page, 2), firstText);

    TempDir::WriteFile(copy, secondText);
    ASSERT_TRUE(Run(page, kRefresh));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), secondText);
    ExpectCountsOf(first, copy);
    EXPECT_EQ(page.PaneView(1)->GetItemCount(), page.PaneView(2)->GetItemCount());
    EXPECT_TRUE(prompts.boxes.empty());

    TempDir::WriteFile(copy, firstText);
    TempDir::WriteFile(first, secondText);
    ASSERT_TRUE(Run(page, kRefresh));
    EXPECT_EQ(PaneText(page, 1), secondText);
    EXPECT_EQ(PaneText(page, 2), firstText);
    ExpectCountsOf(first, copy);
}

// Rewritten as UTF-16 with a byte-order mark and CR LF line ends, the file is decoded
// in its new form, and a save after a merge writes that form.
TEST_P(Refresh, AFileRewrittenInAnotherEncodingIsReadAndSavedInIt)
{
    zdxSessionPage& page = Compared({first, second});
    const FileVariant& utf16 = kFileVariants[6];
    ASSERT_TRUE(utf16.crlf && utf16.bom);
    TempDir::WriteFile(first, Encode(utf16, firstText));
    TempDir::WriteFile(second, Encode(utf16, secondText));
    ASSERT_TRUE(Run(page, kRefresh));
    EXPECT_EQ(PaneText(page, 1), WithLineEnds(utf16, firstText));
    EXPECT_EQ(PaneText(page, 2), WithLineEnds(utf16, secondText));
    EXPECT_EQ(page.PaneSession(1).encoding, ENC_UNICODE);
    ExpectCountsOf(Put("a.utf8", WithLineEnds(utf16, firstText)),
                   Put("b.utf8", WithLineEnds(utf16, secondText)));

    MergeSecondIntoFirst(page, hunks, AllOf(hunks));
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), Encode(utf16, secondText));
}

INSTANTIATE_TEST_SUITE_P(Pairs, Refresh, ::testing::ValuesIn(kRealPairs),
                         [](const auto& info) { return std::string(info.param.name); });

// Three versions: the third file rewritten as the first, then Refresh; the pair of
// the middle and third panes counts what GNU diff lists for them now. (The path boxes
// of three panes are narrow: the paths they hold must not be their shortened text.)
TEST_F(EndToEnd, ARefreshOfThreeFilesFollowsTheOneRewritten)
{
    const std::string texts[3] = {Fixture("frame-new.cpp"), Fixture("frame-old.cpp"),
                                  Fixture("frame-theirs.cpp")};
    std::string paths[3];
    for (int pane = 0; pane < 3; ++pane)
        paths[pane] = Put("pane" + std::to_string(pane + 1) + ".cpp", texts[pane]);
    zdxSessionPage& page = Compared({paths[0], paths[1], paths[2]});
    ASSERT_EQ(page.GetCompareMode(), 4);
    TempDir::WriteFile(paths[2], texts[0]);
    ASSERT_TRUE(Run(page, kRefresh));
    for (int pane = 1; pane <= 3; ++pane)
        EXPECT_EQ(PaneText(page, pane), texts[pane == 3 ? 0 : pane - 1]) << "pane " << pane;
    const DiffCounts pair1 = CountsOf(GnuDiffHunks(paths[0], paths[1]));
    EXPECT_EQ(Status(), PairStatus(1, pair1.blocks, pair1.linesA, pair1.linesB));
    Click(LinkPane(page, 2), 5, 5);
    ASSERT_TRUE(Finished(page));
    // The middle pane's lines count first.
    const DiffCounts pair2 = CountsOf(GnuDiffHunks(paths[1], paths[2]));
    EXPECT_EQ(Status(), PairStatus(2, pair2.blocks, pair2.linesA, pair2.linesB));
}

// A merge not yet saved, then Refresh or Go, which read the files again: the user is
// asked first; Cancel keeps the merge, No lets it go, Yes saves it.
struct RefreshAnswer
{
    const char* name;
    int code;
    bool merged; // the pane still shows the merge afterwards
    bool saved;  // the file holds it
};

const RefreshAnswer kRefreshAnswers[] = {
    {"Cancel", zdxANSWER_CANCEL, true, false},
    {"No", zdxANSWER_NO, false, false},
    {"Yes", zdxANSWER_YES, true, true},
};

class ReadAgainAfterAMerge : public EndToEnd,
                             public ::testing::WithParamInterface<std::tuple<int, RefreshAnswer>>
{
};

TEST_P(ReadAgainAfterAMerge, AsksBeforeTheMergeIsLost)
{
    const std::string firstText = Fixture("frame-old.cpp");
    const std::string secondText = Fixture("frame-new.cpp");
    const std::string first = Put("first.cpp", firstText);
    const std::string second = Put("second.cpp", secondText);
    const std::vector<DiffHunk> hunks = GnuDiffHunks(first, second);
    const std::string merged = MergeHunksIntoSecond(secondText, firstText, Swapped(hunks), {2});
    zdxSessionPage& page = Compared({first, second});
    MergeSecondIntoFirst(page, hunks, {2});
    ASSERT_EQ(PaneText(page, 1), merged);

    const auto [command, answer] = GetParam();
    prompts.AnswerBox(answer.code);
    page.SetSaveAsChooser(std::make_unique<ChosenSaveAs>(first)); // Yes asks where to
    ASSERT_TRUE(Run(page, command));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              "File '" + first + "' has been changed. Do you want to save these changes?");
    EXPECT_EQ(PaneText(page, 1), answer.merged ? merged : firstText);
    EXPECT_EQ(TempDir::ReadFile(first), answer.saved ? merged : firstText);
    EXPECT_EQ(TempDir::ReadFile(second), secondText);
    // Save and the undos are offered while a merge is left unsaved.
    for (int offered : {kSave, kUndo, kUndoAll})
        EXPECT_EQ(Enabled(offered), answer.merged && !answer.saved) << offered;
}

INSTANTIATE_TEST_SUITE_P(Answers, ReadAgainAfterAMerge,
                         ::testing::Combine(::testing::Values(kRefresh, kGo),
                                            ::testing::ValuesIn(kRefreshAnswers)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == kRefresh ? "Refresh"
                                                                                    : "Go") +
                                    std::get<1>(info.param).name;
                         });

} // namespace
