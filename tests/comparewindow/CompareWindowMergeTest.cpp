// Merges in the compare window: the rows a merge wrote are painted as merged until the
// merge is undone or the setting is off, and accepting every difference from one side
// makes the other pane's file that side's bytes once saved.
#include "CompareWindowFixture.h"

#include "textview/CTextPaneGroup.h"
#include "textview/model/RowContent.h"

namespace {

class CompareWindowMergeTest : public CompareWindowFixture
{
protected:
    zdMDIChildFrame& Compared(const std::string& a, const std::string& b)
    {
        zdMDIChildFrame& w = Open(3, Write("a.txt", a), Write("b.txt", b));
        ClickGo();
        EXPECT_TRUE(WaitForComparison());
        return w;
    }
    bool PaintedMerged(int pane, int row)
    {
        const textview::RowContent content = textview::ReadFileRow(
            *window->TextController(), nullptr, pane, row, false, textview::RowOptions());
        const textview::RowStyle& style = content.style;
        for (int i = 0; i < style.fillCount; ++i)
            if (style.fills[i].colour == textview::RowColour::Merged)
                return true;
        return false;
    }
};

} // namespace

TEST_F(CompareWindowMergeTest, RowsAMergeWroteArePaintedMergedUntilItIsUndone)
{
    zdMDIChildFrame& w = Compared("1\n2\n3\n4\n", "1\nX\n3\n4\n");
    EXPECT_FALSE(PaintedMerged(2, 1));
    w.TextController()->MergeLeftToRight(0, 0, std::string(), 0, 0, 0);
    ASSERT_TRUE(WaitForComparison());
    EXPECT_TRUE(PaintedMerged(2, 1));
    EXPECT_FALSE(PaintedMerged(2, 2));
    EXPECT_TRUE(PaintedMerged(1, 1)); // both sides of the pair show the block

    settings.Settings().m_markMergedBlocks = false;
    EXPECT_FALSE(PaintedMerged(2, 1));
    settings.Settings().m_markMergedBlocks = true;

    w.TextController()->EditMergeUndoRedo();
    ASSERT_TRUE(WaitForComparison());
    EXPECT_FALSE(PaintedMerged(2, 1));
    EXPECT_TRUE(w.MergedBlocks().Blocks().empty());
}

// Every difference accepted from the left makes the right file the left one's bytes.
TEST_F(CompareWindowMergeTest, AcceptingAllFromOneSideGivesThatSidesFile)
{
    const std::string left = "keep\nold 1\nkeep\n\nold 2\nend\n";
    const std::string right = "keep\nnew 1\nkeep\nadded\n\nend\nmore\n";
    for (const int fromLeft : {1, 0}) {
        SCOPED_TRACE(fromLeft);
        zdMDIChildFrame& w = Compared(left, right);
        ASSERT_EQ(w.AcceptAll(fromLeft), 1);
        ASSERT_TRUE(WaitForComparison());
        const int target = fromLeft ? 2 : 1;
        const std::string saved = dir.File("accepted" + std::to_string(fromLeft) + ".txt");
        w.SetSaveAsChooser(std::make_unique<ScriptedSaveAs>(saved));
        w.TextController()->m_nActivePane = target;
        w.OnFileSaveAs(target);
        ASSERT_TRUE(WaitForComparison());
        EXPECT_EQ(TempDir::ReadFile(saved), fromLeft ? left : right);
        EXPECT_TRUE(prompts.boxes.empty());
    }
}

TEST_F(CompareWindowMergeTest, AcceptAllDoesNothingOutsideTheTextModes)
{
    zdMDIChildFrame& w = Open(5);
    EXPECT_EQ(w.AcceptAll(1), 0);
    EXPECT_TRUE(prompts.boxes.empty());
}
