// The row tree without a display: insertion, deletion with its order of updates and
// events, expansion, search, sorting, navigation and what a row stores.
#include "TreeListModelFixture.h"

#include "ORVThemes/CompareColors.h"

namespace {

using namespace treelist;

// Runs TreeListModel with a recording listener in place of a window. Build turns a nested text
// such as "a(a1 a2) b" into rows, the test calls the model, and the outcome is read back as names,
// as the selection or as one string of events in the order sent. That string grows until
// listener.Clear(), so it also shows that a call in between sent nothing. The listener's hooks let
// a test veto an event, supply a comparison or count the end of a live edit. TreeListFindTest runs
// one body over a table of searches.
class TreeListRowTreeTest : public TreeListModelFixture
{
};

TEST_F(TreeListRowTreeTest, DeletingTheCurrentRowMovesTheCursorToTheNextSiblingOrNone)
{
    Build("a(a1 a2 a3) b");
    model->SetCurrentItem(Row("a2"));
    model->Delete(Row("a2"));
    EXPECT_EQ(Name(model->GetCurrentItem()), "a3");
    // Row a3 has no next sibling; the cursor falls back neither to a1 before it nor to the parent.
    model->Delete(Row("a3"));
    EXPECT_EQ(model->GetCurrentItem(), nullptr) << "a last child leaves no current row";
    EXPECT_EQ(ChildrenOf("a"), "a1");
}

TEST_F(TreeListRowTreeTest, DeletingTheSingleSelectedRowSelectsTheNewCurrentRow)
{
    // Without kMultiple there is a single selection, which has to move on when its row goes.
    Build("a(a1 a2) b", kHideRoot);
    model->SetCurrentItem(Row("a1"));
    ASSERT_TRUE(model->SelectItem(Row("a1"), nullptr, true));
    listener.Clear();
    model->Delete(Row("a1"));
    // The selection has already moved to a2 when the deletion of a1 is announced, so a listener
    // never sees the deleted row as the new selection.
    EXPECT_EQ(Events(), "SEL_CHANGING a2, SEL_CHANGED a2, DELETE_ITEM a1");
    EXPECT_EQ(Selected(), "a2");
    EXPECT_EQ(Name(model->GetCurrentItem()), "a2");
}

TEST_F(TreeListRowTreeTest, ChildrenGoBeforeTheirParentLastFirst)
{
    Build("a(a1 a2(a21 a22)) b");
    int liveEdits = 0;
    listener.endLiveEdit = [&] { ++liveEdits; };
    model->Delete(Row("a"));
    // Depth first and from the last child back: a2 is reached before a1, but its own children a22
    // and a21 go ahead of it, and a comes last.
    EXPECT_EQ(Events(), "DELETE_ITEM a22, DELETE_ITEM a21, DELETE_ITEM a2, DELETE_ITEM a1, "
                        "DELETE_ITEM a");
    EXPECT_EQ(ChildrenOf("root"), "b");
    // Only b is left; the root is not counted.
    EXPECT_EQ(model->GetCount(), 1);
    EXPECT_GT(liveEdits, 0) << "an open editor is ended before rows go";
}

TEST_F(TreeListRowTreeTest, DeletingTheAnchorAndTheDragRowForgetsThem)
{
    Build("a b c");
    model->SetCurrentItem(Row("a"));
    // Down with the last field set makes a, the row the cursor starts from, the anchor.
    model->OnChar({WXK_DOWN, 0, true});
    ASSERT_EQ(Name(model->GetAnchorItem()), "a");
    model->SetDragItem(Row("b"));
    model->Delete(Row("a"));
    model->Delete(Row("b"));
    EXPECT_EQ(model->GetAnchorItem(), nullptr);
    EXPECT_EQ(model->GetDragItem(), nullptr);
    // Exactly one release, although two rows were deleted: only b was being dragged.
    EXPECT_EQ(listener.releases, 1) << "the drag lets the mouse go";
}

TEST_F(TreeListRowTreeTest, TheRootGoesOnlyThroughDeleteRoot)
{
    Build("a b");
    // Refused without an event. The string compared below was not cleared in between, so a stray
    // DELETE_ITEM would show up there.
    model->Delete(Row("root"));
    EXPECT_EQ(model->GetCount(), 2);
    model->DeleteRoot();
    EXPECT_EQ(Events(), "DELETE_ITEM b, DELETE_ITEM a, DELETE_ITEM root");
    EXPECT_EQ(model->GetRootItem(), nullptr);
    EXPECT_EQ(model->GetCount(), 0);
}

TEST_F(TreeListRowTreeTest, ABareRootCountsNothingAndASecondRootIsRefused)
{
    Build("");
    EXPECT_EQ(model->GetCount(), 0);
    EXPECT_EQ(model->AddRoot("again", -1, -1, nullptr), nullptr);
    TreeListColumns none;
    // A second model over an empty column list, sharing the listener with the fixture's model.
    TreeListModel empty(listener, none);
    EXPECT_EQ(empty.AddRoot("root", -1, -1, nullptr), nullptr) << "no columns, no root";
}

TEST_F(TreeListRowTreeTest, InsertionPlacesRowsByIndexAndAfterAPreviousRow)
{
    Build("a c");
    model->InsertItemAfter(Row("root"), Row("a"), "b", -1, -1, -1, nullptr);
    // There is no a21 in this tree, so it cannot be a child of the root.
    model->InsertItemAfter(Row("root"), Row("a21"), "first", -1, -1, -1, nullptr);
    // An index past the end appends: 99 with four children present makes the row the fifth. The
    // order is then first, a, b, c, last, which puts b at index 2.
    model->DoInsertItem(Row("root"), 99, "last", -1, -1, -1, nullptr);
    EXPECT_EQ(model->GetItemText(TreeListSiblings::At(Row("root"), 2), 0), "b");
    EXPECT_EQ(model->GetItemText(TreeListSiblings::First(Row("root")), 0), "first")
        << "a previous row that is not a child puts the row first";
    EXPECT_EQ(model->GetItemText(TreeListSiblings::Last(Row("root")), 0), "last");
    EXPECT_EQ(model->DoInsertItem(nullptr, 0, "x", -1, -1, -1, nullptr), nullptr);
}

TEST_F(TreeListRowTreeTest, ExpandingARowWithoutChildrenSendsNothing)
{
    Build("a b(b1)", kHideRoot, false);
    model->Expand(Row("a"));
    EXPECT_EQ(Events(), "");
    model->Expand(Row("b"));
    EXPECT_EQ(Events(), "EXPANDING b, EXPANDED b");
    // Row b is already expanded, so this call adds nothing: the string checked next holds
    // EXPANDING b only once.
    model->Expand(Row("b"));
    model->Collapse(Row("b"));
    EXPECT_EQ(Events(), "EXPANDING b, EXPANDED b, COLLAPSING b, COLLAPSED b");
    listener.Clear();
    // Marks a as having children while it has none, which is enough for Toggle to expand it.
    model->SetItemHasChildren(Row("a"), true);
    model->Toggle(Row("a"));
    EXPECT_EQ(Events(), "EXPANDING a, EXPANDED a") << "a marked row expands before children";
}

TEST_F(TreeListRowTreeTest, AVetoedExpandingStopsExpandAllBelowIt)
{
    Build("a(a1(x) a2(a21(y)) a3(z))", kHideRoot, false);
    listener.handler = [this](TreeListEvent& e) {
        // Vetoes a2 alone. The walk must skip what lies below it and still go on to its sibling
        // a3.
        if (e.type == TreeListEventType::ItemExpanding && e.item == Row("a2"))
            e.allowed = false;
        return true;
    };
    model->ExpandAll(Row("a"));
    EXPECT_TRUE(Row("a")->IsExpanded());
    EXPECT_TRUE(Row("a1")->IsExpanded());
    EXPECT_TRUE(Row("a2")->IsCollapsed());
    EXPECT_TRUE(Row("a21")->IsCollapsed()) << "nothing below the vetoed row expands";
    EXPECT_TRUE(Row("a3")->IsExpanded());
}

TEST_F(TreeListRowTreeTest, ExpansionMovesNeitherTheCursorNorTheSelection)
{
    Build("a(a1) b", kHideRoot | kMultiple, false);
    model->SetCurrentItem(Row("b"));
    model->SelectItem(Row("b"), nullptr, true);
    model->Expand(Row("a"));
    // Collapses the row and also deletes its children, which the last check confirms.
    model->CollapseAndReset(Row("a"));
    EXPECT_EQ(Name(model->GetCurrentItem()), "b");
    EXPECT_EQ(Selected(), "b");
    EXPECT_EQ(ChildrenOf("a"), "");
}

// One search: the row to start from, the text, the mode bits and the expected row. A dash as start
// names no row, and as result it means nothing was found.
struct FindCase
{
    const char* start;
    const char* text;
    // Bits that add up: 0x01 walks expanded rows only, 0x04 siblings only, 0x10 accepts a prefix
    // and 0x20 ignores case. So 0x31 is a prefix search ignoring case among expanded rows.
    int mode;
    const char* found;
};

class TreeListFindTest : public TreeListModelFixture, public ::testing::WithParamInterface<FindCase>
{
};

TEST_P(TreeListFindTest, FindsWithItsModesAndWrapsOnce)
{
    Build("Alpha(a1 a2(deep)) beta Gamma(g1)");
    // Hides deep, so that a search of the whole tree and one of the expanded rows give different
    // answers.
    model->Collapse(Row("a2"));
    const FindCase& c = GetParam();
    // From beta the walk passes Gamma and g1, wraps to Alpha and stops on reaching beta again, so
    // each search ends even without a match.
    orvTreeListItem* found = model->FindItem(Row(c.start), c.text, c.mode);
    EXPECT_EQ(Name(found), c.found);
}

INSTANTIATE_TEST_SUITE_P(Modes, TreeListFindTest,
                         ::testing::Values(
                             // A prefix ignoring case, above the start: found after the wrap.
                             FindCase{"beta", "al", 0x31, "Alpha"},
                             // No row matches anywhere: nothing.
                             FindCase{"beta", "zz", 0x31, "-"},
                             // Exact and case-sensitive unless asked.
                             FindCase{"-", "alpha", 0x00, "-"},
                             FindCase{"-", "alpha", 0x20, "Alpha"},
                             // The whole tree reaches collapsed rows, expanded rows only do not.
                             FindCase{"-", "deep", 0x00, "deep"}, FindCase{"-", "deep", 0x01, "-"},
                             // Siblings only.
                             FindCase{"Alpha", "G", 0x14, "Gamma"},
                             FindCase{"Alpha", "g1", 0x04, "-"},
                             // The walk ends where it began: the start row itself is never found.
                             FindCase{"beta", "beta", 0x00, "-"}));

TEST_F(TreeListRowTreeTest, SortingComparesCodePointsAndIgnoresASortWithinTheSort)
{
    Build("c a B(b2 b1)");
    int comparisons = 0;
    listener.compare = [&](orvTreeListItem* x, orvTreeListItem* y) {
        ++comparisons;
        // Calls back into the sort while one is running; it must return without touching the
        // children of B.
        model->SortChildren(Row("B"));
        return model->CompareMainTexts(x, y);
    };
    model->SortChildren(Row("root"));
    // B is code point 66, a is 97 and c is 99, so B comes first, where an order that ignores case
    // would give a, B, c.
    EXPECT_EQ(ChildrenOf("root"), "B a c") << "upper case sorts before lower case";
    EXPECT_EQ(ChildrenOf("B"), "b2 b1")
        << "grandchildren are not sorted, the inner sort is ignored";
    EXPECT_GT(comparisons, 0);
    // The same call from outside a running sort does its work, even though the comparison again
    // tries to sort within it.
    model->SortChildren(Row("B"));
    EXPECT_EQ(ChildrenOf("B"), "b1 b2");
}

TEST_F(TreeListRowTreeTest, NavigationWalksExpandedOrTheWholeTree)
{
    Build("a(a1 a2(a21)) b");
    model->Collapse(Row("a2"));
    // The flag chooses the walk: false steps over the hidden a21 to b, true goes into the
    // collapsed a2.
    EXPECT_EQ(Name(model->GetNext(Row("a2"), false)), "b");
    EXPECT_EQ(Name(model->GetNext(Row("a2"), true)), "a21");
    EXPECT_EQ(Name(model->GetPrev(Row("b"), false)), "a2");
    EXPECT_EQ(Name(model->GetPrev(Row("b"), true)), "a21");
    EXPECT_EQ(Name(model->GetPrev(Row("a1"), true)), "a");
    // The first row is a, not the root.
    EXPECT_EQ(Name(model->GetFirstExpandedItem()), "a");
    EXPECT_EQ(Name(model->GetNextSibling(Row("a"))), "b");
    EXPECT_EQ(model->GetPrevSibling(Row("a")), nullptr);
    EXPECT_EQ(model->GetNextSibling(Row("root")), nullptr);
}

TEST_F(TreeListRowTreeTest, ChildCursorsVisitEveryChildOnceEachWay)
{
    Build("r(c0 c1 c2 c3)");
    // A meaningless start value: GetFirstChild and GetLastChild have to set the cookie themselves,
    // which also lets the backward loop reuse it.
    long cookie = -7;
    std::vector<orvTreeListItem*> forward, backward;
    for (orvTreeListItem* c = model->GetFirstChild(Row("r"), cookie); c;
         c = model->GetNextChild(Row("r"), cookie))
        forward.push_back(c);
    for (orvTreeListItem* c = model->GetLastChild(Row("r"), cookie); c;
         c = model->GetPrevChild(Row("r"), cookie))
        backward.push_back(c);
    EXPECT_EQ(Names(forward), "c0 c1 c2 c3");
    EXPECT_EQ(Names(backward), "c3 c2 c1 c0");
    EXPECT_EQ(model->GetFirstChild(Row("c0"), cookie), nullptr);
}

TEST_F(TreeListRowTreeTest, TextsArePaddedToTheColumnCount)
{
    Build("a");
    orvTreeListItem* a = Row("a");
    // The column is added after the row was made, so a stores fewer texts than there are columns
    // when index 3 is written.
    columns.Add(orvTreeListColumnInfo("late", 50));
    model->SetItemText(a, 3, "cell");
    EXPECT_EQ(model->GetItemText(a, 3), "cell");
    model->SetItemText(a, 4, "past");
    // Neither index is a column, 4 being one past the last. Both writes are dropped, and column 0
    // still reads "a" afterwards.
    model->SetItemText(a, -1, "negative");
    EXPECT_EQ(model->GetItemText(a, 4), "");
    EXPECT_EQ(model->GetItemText(a, 0), "a");
    model->SetWindowStyle(model->GetWindowStyle() | kVirtualTexts);
    EXPECT_EQ(model->GetItemText(a, 2), "virtual 2") << "virtual texts come from the callback";
}

TEST_F(TreeListRowTreeTest, TheCurrentImageFollowsTheRowsState)
{
    Build("a(a1)", kHideRoot, false);
    orvTreeListItem* a = Row("a");
    model->SetItemImage(a, 0, 4, kIconNormal);
    EXPECT_EQ(a->GetCurrentImage(), 4);
    // Column 0 keeps one image per state. The row is still collapsed here, so 6 shows only after
    // Expand.
    model->SetItemImage(a, 0, 6, kIconExpanded);
    model->Expand(a);
    EXPECT_EQ(a->GetCurrentImage(), 6);
    model->SetItemImage(a, 0, -1, kIconExpanded);
    EXPECT_EQ(a->GetCurrentImage(), 4) << "an empty slot shows the normal image";
    // Stored under the selected state but read back under the normal one: outside column 0 the
    // state makes no difference.
    model->SetItemImage(a, 2, 9, kIconSelected);
    EXPECT_EQ(model->GetItemImage(a, 2, kIconNormal), 9) << "other columns have one image";
    EXPECT_EQ(model->GetItemImage(a, 1, kIconNormal), -1);
    // There is no column 7, so the write is ignored and reading gives -1, the same as for a cell
    // without an image.
    model->SetItemImage(a, 7, 9, kIconNormal);
    EXPECT_EQ(model->GetItemImage(a, 7, kIconNormal), -1);
}

TEST_F(TreeListRowTreeTest, AFreshRecordStartsWithTheMatchPairForeground)
{
    Build("a b");
    const size_t foreground =
        orvThemes::GetCompare(nullptr)->folderMatchPair_.foreground.GetDataIndex();
    EXPECT_EQ(model->GetItemTextColorIndex(Row("a")), 0u) << "no record yet";
    // Asking for the record creates it. Until then the getter returns 0, which does not mean the
    // default foreground, index 29.
    Row("a")->Attr();
    EXPECT_EQ(model->GetItemTextColorIndex(Row("a")), foreground);
    EXPECT_EQ(foreground, 29u);
    EXPECT_EQ(model->GetItemBackgroundColorIndex(Row("a")), 0u);
}

// Kept once its record exists, a row's text colour could not change to a status
// colour after the stripe was set; the index is always stored.
TEST_F(TreeListRowTreeTest, ATextColourIndexIsStoredAfterABackgroundIndex)
{
    Build("a");
    // This creates the record and with it a preset text colour, which the next call has to
    // replace.
    model->SetItemBackgroundColorIndex(Row("a"), 36);
    model->SetItemTextColorIndex(Row("a"), 26);
    EXPECT_EQ(model->GetItemTextColorIndex(Row("a")), 26u);
    model->SetItemTextColorIndex(Row("a"), 33);
    EXPECT_EQ(model->GetItemTextColorIndex(Row("a")), 33u);
    EXPECT_EQ(model->GetItemBackgroundColorIndex(Row("a")), 36u);
}

TEST_F(TreeListRowTreeTest, SettingsKeepTheirLimits)
{
    Build("a");
    model->SetIndent(8);
    // 16 is the smallest indent: 8 is raised to it, while 20 is kept as given.
    EXPECT_EQ(model->GetIndent(), 16u);
    model->SetIndent(20);
    EXPECT_EQ(model->GetIndent(), 20u);
    // Twist buttons exclude the other button style and the lines: kHasButtons and kLinesAtRoot are
    // dropped and kNoLines is added.
    EXPECT_EQ(TreeListModel::CreateStyle(kHasButtons | kLinesAtRoot | kTwistButtons) &
                  (kHasButtons | kLinesAtRoot | kNoLines | kTwistButtons),
              kNoLines | kTwistButtons);
    EXPECT_EQ(TreeListModel::CreateStyle(kRowLines) & kRowLines, kRowLines);
    EXPECT_EQ(TreeListModel::CreateStyle(0) & kRowLines, 0) << "row lines stay the caller's";
}

TEST_F(TreeListRowTreeTest, SwitchingOffMultipleSelectionUnselectsEveryRow)
{
    Build("a(a1) b");
    model->SelectAll();
    // Changing an unrelated flag must keep the selection; only losing kMultiple clears it.
    model->SetWindowStyle(model->GetWindowStyle() | kRowLines);
    EXPECT_EQ(Selected(), "a a1 b");
    model->SetWindowStyle(model->GetWindowStyle() & ~kMultiple);
    EXPECT_EQ(Selected(), "");
}

TEST_F(TreeListRowTreeTest, DestroyingTheModelSendsNoEvents)
{
    Build("a(a1 a2) b");
    // Destroys all rows without the DELETE_ITEM events that DeleteRoot sends. The listener
    // outlives the model, so its record can still be read.
    model.reset();
    EXPECT_EQ(Events(), "");
}

} // namespace
