// The read-only pane of the command line's read-only merge: no merge of any kind writes
// into it (block merges, a typed line, deleted lines, accept-all), and merges into the
// other pane go on as before.
#include "textcompare/CTextModesMergeFixture.h"

namespace {

class ReadOnlyPaneMerge : public CTextModesMergeFixture
{
protected:
    void SetUp() override
    {
        Start("one\ntwo\nthree\n", "one\n2\nthree\n");
        host->readOnlyPane = 2;
        Activate(1, 1, 1);
    }
};

TEST_F(ReadOnlyPaneMerge, NothingIsMergedIntoThePaneAndTheOtherPaneTakesMerges)
{
    const std::string second = Saved(1);
    EXPECT_EQ(0, modes->GetUpdateMergeEnabled(1));
    EXPECT_EQ(0, modes->UpdateMergeLeftToRight());
    modes->MergeLeftToRight(0, 0, std::string(), 0, 0, 0);
    modes->MergeLeftToRight(0, 1, "typed\n", 0, 0, 0);
    EXPECT_EQ(0, modes->AcceptAll(1));
    Activate(1, 2, 1);
    modes->EditDeleteSelectedLine();
    EXPECT_FALSE(host->compareRunning);
    EXPECT_EQ(0, Records());
    EXPECT_EQ(second, Saved(1));

    Activate(1, 2, 1);
    ASSERT_NE(0, modes->GetUpdateMergeEnabled(0));
    ASSERT_TRUE(RunCommand([&] { modes->MergeRightToLeft(0, 0, std::string(), 0, 0, 0); }));
    EXPECT_EQ(1, Records());
    EXPECT_EQ("one\n2\nthree\n", Saved(0));
    EXPECT_EQ(second, Saved(1));
}

} // namespace
