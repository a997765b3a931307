// Selection without a display: replacing, keeping others, ranges across branches,
// select-all, the collected selection and vetoes, with the events they send.
#include "TreeListModelFixture.h"

namespace {

using namespace treelist;

// Each test gets seven rows under a hidden root, so expected names can be read straight off the
// outline. The names given by Selected() and Names() are joined by single spaces.
class TreeListSelectionTest : public TreeListModelFixture
{
protected:
    void SetUp() override
    {
        TreeListModelFixture::SetUp();
        Build("a(a1 a2(a21)) b c(c1)");
    }
    // Passes "-" through as the name of no row, and returns what the model returns, which is false
    // when a handler vetoes the change.
    bool Select(const char* item, const char* last, bool unselectOthers)
    {
        return model->SelectItem(Row(item), Row(last), unselectOthers);
    }
};

// One row of the table below: the steps run in order on one model, and only the selection after
// the last step is compared with selected, where "" stands for nothing selected.
struct SelectCase
{
    const char* name;
    long style;
    // Steps: item, last ("-" none), unselect others.
    std::vector<std::tuple<const char*, const char*, bool>> steps;
    const char* selected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SelectCase. A failing case is then reported by its name.
void PrintTo(const SelectCase& c, std::ostream* os)
{
    *os << c.name;
}

class TreeListSelectStepsTest : public TreeListModelFixture,
                                public ::testing::WithParamInterface<SelectCase>
{
};

TEST_P(TreeListSelectStepsTest, SelectsAsThePartsSay)
{
    const SelectCase& c = GetParam();
    Build("a(a1 a2(a21)) b c(c1)", c.style);
    // With a2 collapsed, a21 is not a shown row, which is how the range cases prove that a range
    // takes only shown rows: from a1 to c1 gives a1 a2 b c c1, without a21.
    model->Collapse(Row("a2"));
    for (const auto& [item, last, unselect] : c.steps)
        EXPECT_TRUE(model->SelectItem(Row(item), Row(last), unselect));
    EXPECT_EQ(Selected(), c.selected);
}

const long kSingle = kHideRoot;
const long kMulti = kHideRoot | kMultiple;

// With unselect false a single row flips: in KeepOthersRemoves a1 goes on, b joins it, and the
// second a1 goes off, leaving b. A range to another row replaces the selection even with unselect
// false: in RangeReplacesTheSelection c is dropped and b up to a gives a a1 a2 b.
INSTANTIATE_TEST_SUITE_P(
    Rules, TreeListSelectStepsTest,
    ::testing::Values(
        SelectCase{"PlainSelectsOne", kMulti, {{"a1", "-", true}, {"b", "-", true}}, "b"},
        SelectCase{
            "PlainAgainStaysSelectedSingle", kSingle, {{"a1", "-", true}, {"a1", "-", true}}, "a1"},
        SelectCase{"PlainAgainStaysSelectedMultiple",
                   kMulti,
                   {{"a1", "-", true}, {"a1", "-", true}},
                   "a1"},
        SelectCase{"SingleModeReplaces", kSingle, {{"a1", "-", true}, {"c1", "-", true}}, "c1"},
        SelectCase{"KeepOthersAdds", kMulti, {{"a1", "-", true}, {"b", "-", false}}, "a1 b"},
        SelectCase{"KeepOthersRemoves",
                   kMulti,
                   {{"a1", "-", true}, {"b", "-", false}, {"a1", "-", false}},
                   "b"},
        SelectCase{"RangeToItselfIsAFlip", kMulti, {{"a1", "-", true}, {"b", "b", false}}, "a1 b"},
        SelectCase{
            "RangeDownAcrossBranchesTakesShownRows", kMulti, {{"c1", "a1", false}}, "a1 a2 b c c1"},
        SelectCase{"RangeUpGivesTheSame", kMulti, {{"a1", "c1", false}}, "a1 a2 b c c1"},
        SelectCase{"RangeReplacesTheSelection",
                   kMulti,
                   {{"c", "-", true}, {"b", "a", false}},
                   "a a1 a2 b"},
        SelectCase{"NoRowUnselectsAll",
                   kMulti,
                   {{"a1", "-", true}, {"b", "-", false}, {"-", "-", true}},
                   ""}));

// The child c1 of the last top row c stays unselected, while a21, two levels below the top, is
// taken. The whole operation sends one pair of events, which names the root with -1 in place of a
// column and the current row b as the old item.
TEST_F(TreeListSelectionTest, SelectAllLeavesTheLastTopRowsDescendants)
{
    model->SetCurrentItem(Row("b"));
    model->SelectAll();
    EXPECT_EQ(Selected(), "a a1 a2 a21 b c");
    ASSERT_EQ(listener.events.size(), 2u);
    EXPECT_EQ(Name(listener.events[0].item), "root");
    EXPECT_EQ(listener.events[0].integer, -1);
    EXPECT_EQ(Name(listener.events[0].oldItem), "b");
    EXPECT_EQ(Name(model->GetCurrentItem()), "b") << "select-all moves no cursor";
}

TEST_F(TreeListSelectionTest, SelectionsCountRowsInCollapsedBranches)
{
    Select("a21", "-", true);
    // Collapsing comes after selecting, so the test shows that hiding a selected row neither
    // unselects it nor drops it from the collected list.
    model->Collapse(Row("a2"));
    std::vector<orvTreeListItem*> selected;
    EXPECT_EQ(model->GetSelections(selected), 1u);
    EXPECT_EQ(Names(selected), "a21");
}

TEST_F(TreeListSelectionTest, AVetoedSelChangingChangesNothing)
{
    Select("a1", "-", true);
    // Drops the events of the first selection, so that the comparison below sees only the vetoed
    // attempt and would catch a SEL_CHANGED sent after it.
    listener.Clear();
    listener.handler = [](TreeListEvent& e) {
        e.allowed = e.type != TreeListEventType::SelChanging;
        return true;
    };
    EXPECT_FALSE(Select("b", "-", true));
    EXPECT_EQ(Selected(), "a1");
    EXPECT_EQ(Events(), "SEL_CHANGING b");
}

TEST_F(TreeListSelectionTest, SelChangedReSendsWhatSelChangingCarried)
{
    model->SetCurrentItem(Row("a"));
    model->SetCurrentColumn(2);
    // The label is written while SEL_CHANGING is handled and must turn up in SEL_CHANGED. The old
    // row a and column 2 must be the same in both events.
    listener.handler = [](TreeListEvent& e) {
        if (e.type == TreeListEventType::SelChanging)
            e.label = "left by the first handler";
        return false;
    };
    Select("b", "-", true);
    ASSERT_EQ(Events(), "SEL_CHANGING b, SEL_CHANGED b");
    for (const RecordingListener::Record& r : listener.events) {
        EXPECT_EQ(Name(r.oldItem), "a");
        EXPECT_EQ(r.integer, 2);
    }
    EXPECT_EQ(listener.events[1].label, "left by the first handler");
}

TEST_F(TreeListSelectionTest, UnselectingASubtreeLeavesTheRest)
{
    model->SelectAll();
    // Despite its name the call clears a itself along with a1, a2 and a21: of a a1 a2 a21 b c only
    // b c is left.
    model->UnselectAllChildren(Row("a"));
    EXPECT_EQ(Selected(), "b c");
    model->UnselectAll();
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(Events(), "SEL_CHANGING root, SEL_CHANGED root") << "unselecting sends nothing";
}

TEST_F(TreeListSelectionTest, ChangedRowsAreRepaintedUnlessTheLayoutWaits)
{
    model->ClearDirty();
    Select("a1", "-", true);
    EXPECT_EQ(Names(listener.refreshed), "a1");
    listener.Clear();
    // While a layout is pending, selecting b, which also unselects a1, must ask for no single-row
    // repaint. The record was emptied first, so the a1 from the clean case cannot hide a failure.
    model->SetDirty();
    Select("b", "-", true);
    EXPECT_TRUE(listener.refreshed.empty());
}

} // namespace
