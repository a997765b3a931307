// The children's balanced tree against a plain vector: after every random insertion,
// removal and expansion the order, the indexes and every running sum agree.
#include "treelist/model/TreeListSiblings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

namespace siblings = TreeListSiblings;

// Keeps every row alive until the test ends, also rows taken out of the sibling tree, because the
// sibling functions and the oracle work with raw pointers. Growing the vector moves the
// unique_ptrs and not the rows, so pointers handed out earlier stay valid.
struct Tree
{
    std::vector<std::unique_ptr<orvTreeListItem>> owned;
    // Names the parent but does not link the row into its children; siblings::Insert does that.
    // The height is set before insertion, so the sums start from it.
    orvTreeListItem* Make(orvTreeListItem* parent, int height)
    {
        owned.push_back(std::make_unique<orvTreeListItem>(parent, std::vector<wxString>{}, -1, -1,
                                                          nullptr, -1));
        owned.back()->SetHeight(height);
        return owned.back().get();
    }
};

TEST(TreeListSiblingsTest, RandomEditsKeepOrderIndexesAndSums)
{
    Tree tree;
    orvTreeListItem* root = tree.Make(nullptr, 0);
    root->SetCollapsed(false);
    std::vector<orvTreeListItem*> oracle;
    // Each child gets one grandchild of height 5, shown while the child is expanded.
    std::mt19937 random(7);
    // The fixed seed repeats the same edits in each run. Actions 0 to 5 insert, 6 and 7 remove, 8
    // and 9 toggle a row. An empty oracle forces an insertion, which also keeps the modulo by its
    // size below from dividing by zero.
    for (int step = 0; step < 3000; ++step) {
        const int action = static_cast<int>(random() % 10);
        if (action < 6 || oracle.empty()) {
            // The range includes the size itself, so appending after the last child is covered
            // too.
            const int index = static_cast<int>(random() % (oracle.size() + 1));
            orvTreeListItem* row = tree.Make(root, 10 + static_cast<int>(random() % 20));
            siblings::Insert(root, index, row);
            oracle.insert(oracle.begin() + index, row);
            orvTreeListItem* grandchild = tree.Make(row, 5);
            // The row already hangs under the root here, so this insertion has to reach the root's
            // sums through the row.
            siblings::Insert(row, 0, grandchild);
        } else if (action < 8) {
            const size_t index = random() % oracle.size();
            siblings::Remove(oracle[index]);
            oracle.erase(oracle.begin() + static_cast<long>(index));
        } else {
            orvTreeListItem* row = oracle[random() % oracle.size()];
            row->SetCollapsed(!row->IsCollapsed());
            // The toggle changes what the row adds to the sums, one shown row and 5 pixels more or
            // less, and Refresh brings the sums of its ancestors in line.
            siblings::Refresh(row);
        }
        // Checking walks all children, so it runs on 31 of the 3000 steps, the first being step 0
        // with one row.
        if (step % 97 != 0)
            continue;
        ASSERT_EQ(siblings::Children(root), oracle);
        ASSERT_EQ(siblings::Count(root), static_cast<int>(oracle.size()));
        // Running sums over the rows already passed. After a collapsed row of height 12 they are
        // 1, 12 and 2; an expanded one of height 15 then makes them 3, 32 and 4.
        int shown = 0, pixels = 0, all = 0;
        for (size_t i = 0; i < oracle.size(); ++i) {
            const orvTreeListItem* row = oracle[i];
            ASSERT_EQ(siblings::At(root, static_cast<int>(i)), row);
            ASSERT_EQ(siblings::IndexOf(row), static_cast<int>(i));
            ASSERT_EQ(siblings::Next(row), i + 1 < oracle.size() ? oracle[i + 1] : nullptr);
            ASSERT_EQ(siblings::Prev(row), i ? oracle[i - 1] : nullptr);
            ASSERT_EQ(siblings::ShownBefore(row), shown);
            ASSERT_EQ(siblings::PixelsBefore(row), pixels);
            ASSERT_EQ(siblings::AllBefore(row), all);
            // The child found at each shown offset and pixel of this row is the row.
            int offset = shown;
            // The offset is passed in and out: the call leaves in it what remains within the found
            // child, 0 for the child's own row.
            ASSERT_EQ(siblings::ChildAtShown(root, offset), row);
            ASSERT_EQ(offset, 0);
            // Probes the last pixel of the row's own line, where an off-by-one would find a
            // neighbour. With 12 pixels before it and height 15, 26 goes in and 14 comes out.
            int pixel = pixels + row->GetHeight() - 1;
            ASSERT_EQ(siblings::ChildAtPixels(root, pixel), row);
            ASSERT_EQ(pixel, row->GetHeight() - 1);
            const int rowShown = row->IsExpanded() ? 2 : 1;
            shown += rowShown;
            pixels += row->GetHeight() + (row->IsExpanded() ? 5 : 0);
            // Counts the row and its grandchild whether or not the row is expanded, unlike shown.
            all += 2;
        }
        ASSERT_EQ(siblings::ChildrenShown(root), shown);
        ASSERT_EQ(siblings::ChildrenPixels(root), pixels);
        ASSERT_EQ(siblings::ChildrenAll(root), all);
        // One past the last shown row belongs to no child.
        int past = shown;
        ASSERT_EQ(siblings::ChildAtShown(root, past), nullptr);
    }
}

TEST(TreeListSiblingsTest, RearrangeTakesTheGivenOrder)
{
    Tree tree;
    orvTreeListItem* root = tree.Make(nullptr, 0);
    std::vector<orvTreeListItem*> order;
    for (int i = 0; i < 50; ++i) {
        order.push_back(tree.Make(root, 1));
        siblings::Insert(root, i, order.back());
    }
    // The same 50 rows, reversed: order[10] is now the row inserted at 39, so its index must come
    // from the new arrangement.
    std::reverse(order.begin(), order.end());
    siblings::Rearrange(root, order);
    EXPECT_EQ(siblings::Children(root), order);
    EXPECT_EQ(siblings::IndexOf(order[10]), 10);
    EXPECT_EQ(siblings::First(root), order.front());
    EXPECT_EQ(siblings::Last(root), order.back());
}

} // namespace
