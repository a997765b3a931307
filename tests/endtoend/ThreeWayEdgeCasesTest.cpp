// Three versions of a real read-me where one is empty, one lacks its final line end,
// or the outer files change the same line apart (a diff3 conflict): each pair counts
// what GNU diff lists, every block of an outer file merged into the middle saves
// that file's bytes, and the merges undone one by one leave the middle file as it was.
#include "EndToEndFixture.h"
#include "GnuDiff.h"

#include <algorithm>

namespace {

std::string WithoutFinalLineEnd(std::string text)
{
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// The text with its (1-based) line replaced.
std::string WithLine(const std::string& text, size_t line, const std::string& replacement)
{
    std::vector<std::string> lines = SplitLines(text);
    lines.at(line - 1) = replacement;
    std::string out;
    for (const std::string& each : lines)
        out += each;
    return out;
}

struct ThreeTexts
{
    const char* name;
    std::string texts[3];
};

std::vector<ThreeTexts> EdgeCases()
{
    const std::string older = DataFile("readme-old.md");
    const std::string newer = DataFile("readme-new.md");
    const std::string other = WithLine(older, 20, "A line the third version rewrote.\n");
    return {
        {"MiddleEmpty", {newer, "", older}},
        {"FirstEmpty", {"", older, newer}},
        {"ThirdEmpty", {newer, older, ""}},
        {"MiddleWithoutFinalLineEnd", {newer, WithoutFinalLineEnd(older), older + "Appended.\n"}},
        {"OutersWithoutFinalLineEnd",
         {WithoutFinalLineEnd(newer), older, WithoutFinalLineEnd(WithLine(other, 98, "End.\n"))}},
        {"Conflict", {WithLine(newer, 20, "A line the first version rewrote.\n"), older, other}},
    };
}

class ThreeWayEdgeCases : public EndToEnd, public ::testing::WithParamInterface<ThreeTexts>
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        for (int pane = 0; pane < 3; ++pane)
            paths[pane] = Put("pane" + std::to_string(pane + 1) + ".md", Text(pane + 1));
    }
    const std::string& Text(int pane) const { return GetParam().texts[pane - 1]; }
    zdxSessionPage& Open() { return Compared({paths[0], paths[1], paths[2]}); }
    static int PairOf(int outerPane) { return outerPane == 1 ? 1 : 2; }
    static int MergeInto(int outerPane)
    {
        return outerPane == 1 ? kMergeFirstToSecond : kMergeThirdToSecond;
    }

    std::string paths[3];
};

TEST_P(ThreeWayEdgeCases, EachPairCountsWhatGnuDiffLists)
{
    zdxSessionPage& page = Open();
    ASSERT_EQ(page.GetCompareMode(), 4);
    for (int pane = 1; pane <= 3; ++pane)
        EXPECT_EQ(PaneText(page, pane), Text(pane)) << "pane " << pane;
    // New sessions ignore line ends: diff sees every file with a final one.
    std::string ended[3];
    for (int pane = 1; pane <= 3; ++pane) {
        std::string text = Text(pane);
        if (!text.empty() && text.back() != '\n')
            text += '\n';
        ended[pane - 1] = Put("ended" + std::to_string(pane) + ".md", text);
    }
    for (int pair : {1, 2}) {
        Activate(page, pair);
        const DiffCounts counts = CountsOf(GnuDiffHunks(ended[pair - 1], ended[pair]));
        EXPECT_EQ(Status(), PairStatus(pair, counts));
    }
    // diff3 sees the line both outer files rewrote as a conflict.
    if (std::string(GetParam().name) == "Conflict") {
        const std::vector<std::string> kinds = Diff3HunkKinds(paths[0], paths[1], paths[2]);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), ""), 1);
    }
}

TEST_P(ThreeWayEdgeCases, EveryBlockOfAnOuterFileMergedIntoTheMiddleSavesItsBytes)
{
    for (int outerPane : {1, 3}) {
        SCOPED_TRACE(::testing::Message() << "pane " << outerPane);
        TempDir::WriteFile(paths[1], Text(2));
        zdxSessionPage& page = Open();
        Activate(page, PairOf(outerPane));
        const std::vector<DiffHunk> hunks = GnuDiffHunks(paths[outerPane - 1], paths[1]);
        MergeBlocks(page, hunks, outerPane, 2, AllOf(hunks), MergeInto(outerPane));
        EXPECT_EQ(PaneText(page, 2), Text(outerPane));
        if (Text(outerPane) == Text(2))
            continue;
        ASSERT_TRUE(Save(page));
        EXPECT_EQ(TempDir::ReadFile(paths[1]), Text(outerPane));
        EXPECT_EQ(TempDir::ReadFile(paths[0]), Text(1));
        EXPECT_EQ(TempDir::ReadFile(paths[2]), Text(3));
    }
}

TEST_P(ThreeWayEdgeCases, MergesFromBothSidesUndoneOneByOneLeaveTheMiddleFileAsItWas)
{
    zdxSessionPage& page = Open();
    std::vector<int> merged; // the pairs, in merge order
    for (int outerPane : {3, 1}) {
        Activate(page, PairOf(outerPane));
        const std::vector<DiffHunk> hunks =
            GnuDiffHunks(paths[outerPane - 1], Put("now.md", PaneText(page, 2)));
        if (hunks.empty())
            continue;
        std::vector<size_t> taken = {0};
        if (hunks.size() > 1)
            taken.push_back(hunks.size() - 1);
        MergeBlocks(page, hunks, outerPane, 2, taken, MergeInto(outerPane));
        merged.insert(merged.end(), taken.size(), PairOf(outerPane));
    }
    ASSERT_FALSE(merged.empty());
    // Undo is offered for the active pair's merges: newest first, each in its pair.
    for (size_t undo = merged.size(); undo-- > 0;) {
        Activate(page, merged[undo]);
        ASSERT_TRUE(Run(page, kUndo)) << "undo " << undo;
    }
    for (int pane = 1; pane <= 3; ++pane)
        EXPECT_EQ(PaneText(page, pane), Text(pane)) << "pane " << pane;
    EXPECT_FALSE(Enabled(kSave));
    EXPECT_EQ(TempDir::ReadFile(paths[1]), Text(2));
}

INSTANTIATE_TEST_SUITE_P(Versions, ThreeWayEdgeCases, ::testing::ValuesIn(EdgeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
