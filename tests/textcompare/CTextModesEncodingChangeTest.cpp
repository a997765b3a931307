// Reading a pane again in another encoding while panes hold unsaved merges: when the
// question comes, what each answer keeps, that only the pane asked for is read again,
// and that no comparison works on a file while it is replaced.
#include "textcompare/CTextModesLoadFakes.h"

#include "Config/SettingsSandbox.h"
#include "textcompare/CUndoRedo.h"
#include "textmodel/LineTableItem.h"

namespace {

using SlotTexts = std::vector<std::string>;

// The encoding the panes are read again in. The test texts are plain ASCII, so a pane read again
// shows the same lines as before, and the tests can compare whole texts to see whether a merge was
// kept or dropped.
constexpr int k_ansi = 0;

class CTextModesEncodingChangeTest : public TextModesLoadFixture
{
protected:
    // Three contents make a 3-way session, two a 2-way one. The files are loaded in pane order and
    // compared at once, so a test starts with a finished result. The paths are kept for checks of
    // what is on disk.
    void Panes(const std::vector<std::string>& contents)
    {
        Build(contents.size() == 3 ? 1 : 0);
        settings.Settings().m_promptOnMerge = 4; // merges are confirmed without asking
        for (std::size_t i = 0; i < contents.size(); ++i) {
            paths.push_back(Write("pane" + std::to_string(i + 1) + ".txt", contents[i]));
            ASSERT_EQ(1, Load(static_cast<int>(i) + 1, paths.back()));
        }
        Compare();
    }
    // Merges the block at a row of a pair, from its left or its right pane.
    void Merge(int pair, int pane, int row, bool leftToRight)
    {
        // The merge works on the active pair, pane and row, so these are set first. The pane is
        // the source of the merge, and rows count from 0: row 1 is b/B.
        modes->m_nActivePair = pair;
        modes->m_nActivePane = pane;
        (pair == 1 ? modes->m_nActiveLine12 : modes->m_nActiveLine23) = row;
        RunMerge([&] {
            if (leftToRight)
                modes->MergeLeftToRight(0, 0, std::string(), 0, 0, 0);
            else
                modes->MergeRightToLeft(0, 0, std::string(), 0, 0, 0);
        });
    }
    SlotTexts Texts(int slot) const
    {
        SlotTexts out;
        const LineTableItem* head =
            modes->m_pTextWrapper->GetLineTable(static_cast<unsigned char>(slot));
        // The first item of the table is a head without a line, so the walk starts behind it. A
        // slot without a table gives an empty list.
        for (const LineTableItem* line = head ? head->next : nullptr; line; line = line->next)
            out.push_back(ItemText(*line));
        return out;
    }
    std::vector<SlotTexts> AllTexts() const
    {
        std::vector<SlotTexts> all;
        // A 3-way session has four slots for three panes, because the middle pane has one slot in
        // each pair. Taking all four shows a merge that reached just one of the middle pane's
        // slots.
        for (int slot = 0; slot < (modes->m_b3Way ? 4 : 2); ++slot)
            all.push_back(Texts(slot));
        return all;
    }
    int Merged() const
    {
        // The middle pane has a counter for each pair, so three panes give four counters.
        return modes->m_nMerged1 + modes->m_nMerged2Of12 + modes->m_nMerged2Of23 +
               modes->m_nMerged3;
    }
    int Records() const { return modes->GetUndoStore() ? modes->GetUndoStore()->Count() : 0; }
    // Lets a comparison a failing command left behind end.
    void Settle()
    {
        // Without this a worker could still be running when the fixture is taken down. The empty
        // start function just lets the loop handle the events that are left.
        if (host->compareRunning)
            runner.Run([] {});
    }

    SettingsSandbox settings;
    std::vector<std::string> paths;
};

// 2-way: pane 2 holds one merge from pane 1.
class CTextModesEncodingChangeTwoWay : public CTextModesEncodingChangeTest
{
protected:
    // Leaves the session with one unsaved merge: row 1 of pane 2 changes from B to b, while the
    // file on disk keeps B. The asserts make sure that the merge really happened before a test
    // looks at whether it was kept.
    void SetUp() override
    {
        Panes({"a\nb\nc\n", "a\nB\nc\n"});
        original = AllTexts();
        Merge(1, 1, 1, true);
        merged = AllTexts();
        ASSERT_NE(original, merged);
        ASSERT_EQ(1, modes->m_nMerged2Of12);
        ASSERT_EQ(1, Records());
    }
    std::vector<SlotTexts> original;
    std::vector<SlotTexts> merged;
};

TEST_F(CTextModesEncodingChangeTwoWay, NoDropsTheMergesWithTheirUndoRecords)
{
    prompts.AnswerBox(zdxANSWER_NO);
    RunCompare([this] { modes->ChangeCode(2, k_ansi, 1); });
    EXPECT_EQ(1u, prompts.boxes.size());
    EXPECT_EQ(k_ansi, host->panes[1].encoding);
    // The merge was not saved, so reading the file again brings back B.
    EXPECT_EQ(original, AllTexts());
    EXPECT_EQ(0, Merged());
    EXPECT_EQ(0, Records());
    // An undo finds nothing to put on the pane read again.
    modes->EditMergeUndoRedo();
    EXPECT_FALSE(host->compareRunning);
    Settle();
    EXPECT_EQ(original, AllTexts());
}

TEST_F(CTextModesEncodingChangeTwoWay, YesThenCancellingTheSaveKeepsEverything)
{
    // A pane read again gets a new file object, so an unchanged pointer shows that nothing was
    // read.
    CTextFile* before = modes->m_pFile2;
    const int encoding = host->panes[1].encoding;
    // If the pane already had the new encoding, the check that it is unchanged would prove
    // nothing.
    ASSERT_NE(k_ansi, encoding);
    prompts.AnswerBox(zdxANSWER_YES);
    // The false stands for a cancelled save, which has to cancel the encoding change too.
    host->saveMergeAnswers.push_back([](stSaveMergeChoice&) { return false; });
    modes->ChangeCode(2, k_ansi, 1);
    EXPECT_FALSE(host->compareRunning);
    Settle();
    EXPECT_EQ(before, modes->m_pFile2);
    EXPECT_EQ(encoding, host->panes[1].encoding);
    EXPECT_EQ(merged, AllTexts());
    EXPECT_EQ(1, modes->m_nMerged2Of12);
    EXPECT_EQ(1, Records());
    EXPECT_EQ("a\nB\nc\n", TempDir::ReadFile(paths[1]));
}

// The save's own reload must not leave a comparison decoding the file the encoding
// change replaces (AddressSanitizer reports the use after free).
TEST_F(CTextModesEncodingChangeTwoWay, YesSavesThenReadsThePaneOnceInTheNewEncoding)
{
    prompts.AnswerBox(zdxANSWER_YES);
    host->saveMergeAnswers.push_back([](stSaveMergeChoice&) { return true; });
    RunCompare([this] { modes->ChangeCode(2, k_ansi, 1); });
    EXPECT_EQ("a\nb\nc\n", TempDir::ReadFile(paths[1]));
    EXPECT_EQ(k_ansi, host->panes[1].encoding);
    EXPECT_EQ(static_cast<unsigned>(k_ansi), modes->m_pFile2->m_nEncoding);
    // The merged line is now on disk, so the pane still shows b after reading, but as the file's
    // own text: the counters and undo records are gone, and both panes are the same.
    EXPECT_EQ(merged, AllTexts());
    EXPECT_EQ(0, Merged());
    EXPECT_EQ(0, Records());
    EXPECT_EQ(1, modes->m_bSame12);
}

// 3-way: pair 1 a b/B c d, pair 2 a B c d/D.
struct ReadCase
{
    const char* name;
    int pair, pane, row;
    bool leftToRight;           // the merge
    int activePair, activePane; // before the encoding change
    int readPane;
    bool asked;
};

class CTextModesEncodingChangeThreeWay : public CTextModesEncodingChangeTest,
                                         public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(CTextModesEncodingChangeThreeWay, AsksForAMergedPaneAndReadsOnlyThePaneAskedFor)
{
    const ReadCase& c = GetParam();
    Panes({"a\nb\nc\nd\n", "a\nB\nc\nd\n", "a\nB\nc\nD\n"});
    const std::vector<SlotTexts> original = AllTexts();
    Merge(c.pair, c.pane, c.row, c.leftToRight);
    const std::vector<SlotTexts> merged = AllTexts();
    ASSERT_NE(original, merged);
    ASSERT_EQ(1, Merged());
    // The active pair and pane are moved after the merge, so the outcome shows whether the
    // question depends on the pane to be read and not on the pair in view.
    modes->m_nActivePair = c.activePair;
    modes->m_nActivePane = c.activePane;

    if (c.asked) {
        prompts.AnswerBox(zdxANSWER_CANCEL);
        CTextFile* before = modes->GetFile(c.readPane);
        modes->ChangeCode(c.readPane, k_ansi, 1);
        ASSERT_EQ(1u, prompts.boxes.size());
        EXPECT_FALSE(host->compareRunning);
        Settle();
        EXPECT_EQ(before, modes->GetFile(c.readPane));
        EXPECT_EQ(merged, AllTexts());
        EXPECT_EQ(1, Merged());
        EXPECT_EQ(1, Records());

        // The cancelled attempt left the state as it was, so the same merge can be used for the
        // second answer. The box count goes on from the first question and reaches 2.
        prompts.AnswerBox(zdxANSWER_NO);
        RunCompare([&] { modes->ChangeCode(c.readPane, k_ansi, 1); });
        EXPECT_EQ(2u, prompts.boxes.size());
        EXPECT_EQ(original, AllTexts());
        EXPECT_EQ(0, Merged());
        EXPECT_EQ(0, Records());
    } else {
        // The pane to be read holds no merge, so there is nothing to ask, and the merge in the
        // other pane must outlive the new comparison together with its undo record.
        RunCompare([&] { modes->ChangeCode(c.readPane, k_ansi, 1); });
        EXPECT_TRUE(prompts.boxes.empty());
        EXPECT_EQ(merged, AllTexts());
        EXPECT_EQ(1, Merged());
        EXPECT_EQ(1, Records());
    }
    EXPECT_EQ(k_ansi, host->panes[c.readPane - 1].encoding);
}

// In the first case D of pane 3 replaces d in the middle pane at row 3 of pair 2; then pair 1 is
// made active and pane 2 is read, which must ask. In the third case d goes from the middle pane
// into pane 3 and pane 1 is read, which must not.
const ReadCase kReadCases[] = {
    {"PairTwoIntoTheMiddleReadWhilePairOneIsActive", 2, 3, 3, false, 1, 1, 2, true},
    {"PairOneIntoTheMiddleReadWhilePairTwoIsActive", 1, 1, 1, true, 2, 3, 2, true},
    {"IntoPaneThreeWhilePaneOneIsRead", 2, 2, 3, true, 1, 1, 1, false},
    {"IntoPaneOneWhilePaneThreeIsRead", 1, 2, 1, false, 2, 3, 3, false},
};

INSTANTIATE_TEST_SUITE_P(Variants, CTextModesEncodingChangeThreeWay,
                         ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
