// The keys without a display: the row walk of the arrows and pages through shown
// rows, the key table, the cursor-only and range moves, and type-ahead.
#include "TreeListModelFixture.h"

namespace {

using namespace treelist;

class TreeListKeysTest : public TreeListModelFixture
{
protected:
    // Presses a key with the cursor on from; returns the cursor afterwards.
    std::string Press(const char* from, int code, bool shift = false, bool control = false)
    {
        model->SetCurrentItem(Row(from));
        model->OnChar({code, 0, shift, control});
        return Name(model->GetCurrentItem());
    }
    void PageRows(int rows)
    {
        listener.viewport.windowHeight = rows * model->GetLineHeight() + 5;
        listener.viewport.headerHeight = 0;
    }
};

struct WalkCase
{
    const char* from;
    int key;
    int pageRows;
    const char* to;
};

class TreeListWalkTest : public TreeListKeysTest, public ::testing::WithParamInterface<WalkCase>
{
};

TEST_P(TreeListWalkTest, MovesThroughShownRows)
{
    Build("a(a1 a2(a21)) b(b1(b11)) c(c1)");
    model->Collapse(Row("c"));
    const WalkCase& c = GetParam();
    PageRows(c.pageRows);
    EXPECT_EQ(Press(c.from, c.key), c.to);
}

INSTANTIATE_TEST_SUITE_P(Rows, TreeListWalkTest,
                         ::testing::Values(
                             // Down enters an expanded row and leaves a branch's last shown row to
                             // the row after the branch, at any depth.
                             WalkCase{"a", WXK_DOWN, 0, "a1"}, WalkCase{"a21", WXK_DOWN, 0, "b"},
                             WalkCase{"b11", WXK_DOWN, 0, "c"},
                             // Up from a first child to its branch row, from a row after an
                             // expanded branch to its last shown row; never to a hidden root.
                             WalkCase{"a1", WXK_UP, 0, "a"}, WalkCase{"b", WXK_UP, 0, "a21"},
                             WalkCase{"a", WXK_UP, 0, "a"},
                             // Nothing below the last shown row (c is collapsed): no target.
                             WalkCase{"c", WXK_DOWN, 0, "c"},
                             // Page Down by 2 counts the branch row and its first child.
                             WalkCase{"a1", WXK_PAGEDOWN, 2, "a21"},
                             WalkCase{"a21", WXK_PAGEUP, 3, "a"},
                             // Fewer rows than a page stop at the last one.
                             WalkCase{"b", WXK_PAGEDOWN, 10, "c"},
                             // A page of 0 rows keeps the cursor.
                             WalkCase{"b", WXK_PAGEDOWN, 0, "b"}, WalkCase{"a1", WXK_HOME, 0, "a"},
                             WalkCase{"a21", WXK_BACK, 0, "a2"}, WalkCase{"b", WXK_BACK, 0, "a"},
                             WalkCase{"a21", WXK_LEFT, 0, "a2"}, WalkCase{"b", WXK_LEFT, 0, "b"}));

TEST_F(TreeListKeysTest, APageOfNoRowsStillRunsTheSelectionStep)
{
    Build("a b c");
    PageRows(0);
    Press("b", WXK_PAGEDOWN);
    EXPECT_EQ(Selected(), "b");
    EXPECT_EQ(Events(), "KEY_DOWN -, SEL_CHANGING b, SEL_CHANGED b");
}

TEST_F(TreeListKeysTest, EndReachesTheDeepestLastRowAndExpandsOnTheWay)
{
    Build("a b(b1 b2(b21 b22))", kHideRoot | kMultiple, false);
    EXPECT_EQ(Press("a", WXK_END), "b22");
    EXPECT_TRUE(Row("b")->IsExpanded());
    EXPECT_TRUE(Row("b2")->IsExpanded());
    EXPECT_EQ(Selected(), "b22");
    ASSERT_FALSE(listener.scrolledTo.empty());
    EXPECT_EQ(Name(listener.scrolledTo.back()), "b22");
}

TEST_F(TreeListKeysTest, ControlMovesOnlyTheCursorShiftExtendsFromTheAnchor)
{
    Build("a b c d");
    model->SetCurrentItem(Row("a"));
    model->SelectItem(Row("a"), nullptr, true);
    EXPECT_EQ(Press("a", WXK_DOWN, false, true), "b");
    EXPECT_EQ(Selected(), "a");
    EXPECT_EQ(Press("b", WXK_DOWN, true), "c");
    EXPECT_EQ(Press("c", WXK_DOWN, true), "d");
    EXPECT_EQ(Selected(), "b c d") << "the range runs from where Shift began";
    EXPECT_EQ(Name(model->GetAnchorItem()), "b");
    EXPECT_EQ(Press("d", WXK_UP), "c");
    EXPECT_EQ(Selected(), "c");
    EXPECT_EQ(model->GetAnchorItem(), nullptr);
}

TEST_F(TreeListKeysTest, TheFirstKeyWithoutACursorSelectsTheFirstRow)
{
    Build("a b");
    model->SetCurrentItem(nullptr);
    const TreeListKeyOutcome out = model->OnChar({WXK_DOWN, 0});
    EXPECT_TRUE(out.finished);
    EXPECT_EQ(Name(model->GetCurrentItem()), "a");
    EXPECT_EQ(Selected(), "a");
}

TEST_F(TreeListKeysTest, AProcessedKeyDownEventStopsTheKey)
{
    Build("a b");
    listener.handler = [](TreeListEvent& e) { return e.type == TreeListEventType::KeyDown; };
    model->SetCurrentItem(Row("a"));
    const TreeListKeyOutcome out = model->OnChar({WXK_DOWN, 0});
    EXPECT_TRUE(out.finished);
    EXPECT_TRUE(out.skip);
    EXPECT_EQ(Name(model->GetCurrentItem()), "a");
}

TEST_F(TreeListKeysTest, ReturnActivatesAndTogglesWhenNobodyAnswers)
{
    Build("a(a1) b");
    Press("a", WXK_RETURN);
    EXPECT_EQ(Events(), "KEY_DOWN -, ACTIVATED a, COLLAPSING a, COLLAPSED a");
    listener.Clear();
    listener.handler = [](TreeListEvent& e) { return e.type == TreeListEventType::ItemActivated; };
    Press("a", WXK_RETURN);
    EXPECT_EQ(Events(), "KEY_DOWN -, ACTIVATED a");
}

TEST_F(TreeListKeysTest, ExpandingKeys)
{
    Build("a(a1(x) a2) b", kHideRoot | kMultiple, false);
    Press("a", '*');
    EXPECT_TRUE(Row("a1")->IsExpanded()) << "* expands the whole branch";
    Press("a", '-');
    EXPECT_TRUE(Row("a")->IsCollapsed());
    Press("a", WXK_ADD);
    EXPECT_TRUE(Row("a")->IsExpanded());
    EXPECT_EQ(Press("a", WXK_RIGHT), "a1") << "Right on an expanded row enters it";
    Press("a", WXK_LEFT);
    EXPECT_TRUE(Row("a")->IsCollapsed());
    model->UnselectAll();
    Press("a", WXK_SPACE);
    Press("b", WXK_SPACE);
    EXPECT_EQ(Selected(), "a b") << "Space flips and keeps the others";
}

TEST_F(TreeListKeysTest, TypeAheadFindsByTheTypedCharacters)
{
    Build("apple banana Blueberry cherry \xC3\xA9lan");
    model->SetCurrentItem(Row("apple"));
    const auto type = [&](int character, long long ms) {
        model->OnChar({character, character, false, false, ms});
        return Name(model->GetCurrentItem());
    };
    EXPECT_EQ(type('b', 1000), "banana");
    EXPECT_EQ(type('l', 1200), "Blueberry") << "two letters within 500 ms, case ignored";
    EXPECT_EQ(model->GetFindText(), "bl");
    EXPECT_EQ(type('x', 1300), "banana") << "without a match the first letter's next row";
    EXPECT_EQ(model->GetFindText(), "b");
    EXPECT_EQ(type('c', 2000), "cherry") << "after 500 ms the search starts again";
    EXPECT_EQ(type(0xE9, 3000), "\xC3\xA9lan") << "a non-ASCII letter";
    model->OnChar({WXK_F2, 0, false, false, 3100});
    EXPECT_EQ(model->GetFindText(), wxString::FromUTF8("\xC3\xA9"))
        << "a key that types nothing adds nothing";
    EXPECT_EQ(Name(model->GetCurrentItem()), "\xC3\xA9lan");
}

} // namespace
