/*
 * Keeps a row's children in a randomised tree and answers position questions from sums stored in
 * its nodes. Insert, Remove and Rearrange reshape the tree through Split, Join and Build, which
 * call Pull from the bottom up, and Refresh then carries the new sums through the ancestors.
 * Before climbs the up links to total what precedes a row; ChildAt descends to turn an offset back
 * into a row. A sibling tree's root has a null up link, which tells a climb to stop or to cross to
 * the parent row.
 */
#include "treelist/model/TreeListSiblings.h"

#include <cstdint>
#include <utility>

namespace TreeListSiblings {

namespace {

using Row = orvTreeListItem;

// The shape of the trees only: any sequence of draws keeps every order correct.
std::uint32_t Draw()
{
    // A zero state would stay zero through the shifts, so the seed must be nonzero. Each thread
    // has its own state and needs no lock.
    thread_local std::uint32_t state = 0x9E3779B9u;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

int Nodes(const Row* n)
{
    return n ? n->Links().nodes : 0;
}
int Shown(const Row* n)
{
    return n ? n->Links().shown : 0;
}
int Pixels(const Row* n)
{
    return n ? n->Links().pixels : 0;
}
int All(const Row* n)
{
    return n ? n->Links().all : 0;
}

// Reads the sums of left, right and children, so those must be right first.
void Pull(Row* n)
{
    TreeListLinks& l = n->Links();
    l.nodes = 1 + Nodes(l.left) + Nodes(l.right);
    l.shown = OwnShown(n) + Shown(l.left) + Shown(l.right);
    l.pixels = OwnPixels(n) + Pixels(l.left) + Pixels(l.right);
    l.all = 1 + All(l.children) + All(l.left) + All(l.right);
}

void SetUp(Row* child, Row* up)
{
    if (child)
        child->Links().up = up;
}

// The first k nodes of t, and the rest.
std::pair<Row*, Row*> Split(Row* t, int k)
{
    if (!t)
        return {nullptr, nullptr};
    TreeListLinks& l = t->Links();
    if (Nodes(l.left) >= k) {
        auto [first, rest] = Split(l.left, k);
        l.left = rest;
        SetUp(rest, t);
        Pull(t);
        SetUp(first, nullptr);
        return {first, t};
    }
    // The left part and t count towards the first k: with 2 nodes on the left and k = 5, the right
    // part gives 5 - 2 - 1 = 2.
    auto [first, rest] = Split(l.right, k - Nodes(l.left) - 1);
    l.right = first;
    SetUp(first, t);
    Pull(t);
    SetUp(rest, nullptr);
    return {t, rest};
}

// a's nodes then b's.
Row* Join(Row* a, Row* b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    const std::uint32_t total = static_cast<std::uint32_t>(Nodes(a) + Nodes(b));
    // The root is drawn in proportion to size, which keeps the expected depth logarithmic: with 3
    // nodes in a and 1 in b, a stays on top for remainders 0 to 2 of 4.
    if (Draw() % total < static_cast<std::uint32_t>(Nodes(a))) {
        TreeListLinks& l = a->Links();
        l.right = Join(l.right, b);
        SetUp(l.right, a);
        Pull(a);
        return a;
    }
    TreeListLinks& l = b->Links();
    l.left = Join(a, l.left);
    SetUp(l.left, b);
    Pull(b);
    return b;
}

// Returns the subtree's new root, which may be x; the caller must store it and set its up link.
Row* InsertAt(Row* t, int k, Row* x)
{
    TreeListLinks& xl = x->Links();
    if (!t || Draw() % static_cast<std::uint32_t>(Nodes(t) + 1) == 0) {
        auto [first, rest] = Split(t, k);
        xl.left = first;
        xl.right = rest;
        SetUp(first, x);
        SetUp(rest, x);
        Pull(x);
        return x;
    }
    TreeListLinks& l = t->Links();
    const int leftNodes = Nodes(l.left);
    // k equal to leftNodes means directly before t, which is the end of the left part.
    if (k <= leftNodes) {
        l.left = InsertAt(l.left, k, x);
        SetUp(l.left, t);
    } else {
        l.right = InsertAt(l.right, k - leftNodes - 1, x);
        SetUp(l.right, t);
    }
    Pull(t);
    return t;
}

// Overwrites the left and right links of each row in the range, so old ones need no clearing; the
// caller sets the returned root's up link. Five rows give middle 2, with two rows on either side.
Row* Build(const std::vector<Row*>& order, size_t begin, size_t end)
{
    if (begin == end)
        return nullptr;
    const size_t middle = begin + (end - begin) / 2;
    Row* n = order[middle];
    TreeListLinks& l = n->Links();
    l.left = Build(order, begin, middle);
    l.right = Build(order, middle + 1, end);
    SetUp(l.left, n);
    SetUp(l.right, n);
    Pull(n);
    return n;
}

Row* Leftmost(Row* n)
{
    while (n && n->Links().left)
        n = n->Links().left;
    return n;
}
Row* Rightmost(Row* n)
{
    while (n && n->Links().right)
        n = n->Links().right;
    return n;
}

// The sum of measure over the siblings before row.
template <typename Measure> int Before(const Row* row, Measure measure, int (*own)(const Row*))
{
    int sum = measure(row->Links().left);
    for (const Row* n = row; n->Links().up; n = n->Links().up) {
        const Row* up = n->Links().up;
        // Coming up from the right, up and its left part precede row; coming up from the left, up
        // follows row and adds nothing.
        if (up->Links().right == n)
            sum += measure(up->Links().left) + own(up);
    }
    return sum;
}

int OwnOne(const Row*)
{
    return 1;
}
int OwnAll(const Row* n)
{
    return 1 + All(n->Links().children);
}

// Uses up offset on the way down. With children showing 1, 3 and 1 rows and the second as root,
// offset 2 loses the left 1 and lands in the second child with offset 1. Past the end, offset is
// left reduced by the total.
template <typename Measure>
Row* ChildAt(const Row* parent, int& offset, Measure measure, int (*own)(const Row*))
{
    Row* n = parent ? parent->Links().children : nullptr;
    if (offset < 0)
        return nullptr;
    while (n) {
        const int left = measure(n->Links().left);
        if (offset < left) {
            n = n->Links().left;
            continue;
        }
        offset -= left;
        const int self = own(n);
        if (offset < self)
            return n;
        offset -= self;
        n = n->Links().right;
    }
    return nullptr;
}

} // namespace

// An expanded row with 3 collapsed children shows 1 + 3 = 4 rows, a collapsed one 1.
int OwnShown(const Row* row)
{
    return 1 + (row->IsExpanded() ? Shown(row->Links().children) : 0);
}
int OwnPixels(const Row* row)
{
    return row->GetHeight() + (row->IsExpanded() ? Pixels(row->Links().children) : 0);
}

int Count(const Row* parent)
{
    return Nodes(parent->Links().children);
}
Row* First(const Row* parent)
{
    return Leftmost(parent->Links().children);
}
Row* Last(const Row* parent)
{
    return Rightmost(parent->Links().children);
}

Row* Next(const Row* row)
{
    if (row->Links().right)
        return Leftmost(row->Links().right);
    // With no right part, the next sibling is the first node reached from its left side. The last
    // sibling's climb ends at the root, whose null up link is the answer.
    const Row* n = row;
    while (n->Links().up && n->Links().up->Links().right == n)
        n = n->Links().up;
    return n->Links().up;
}

Row* Prev(const Row* row)
{
    if (row->Links().left)
        return Rightmost(row->Links().left);
    const Row* n = row;
    while (n->Links().up && n->Links().up->Links().left == n)
        n = n->Links().up;
    return n->Links().up;
}

Row* At(const Row* parent, int index)
{
    if (index < 0)
        return nullptr;
    return ChildAt(parent, index, Nodes, OwnOne);
}

int IndexOf(const Row* row)
{
    return Before(row, Nodes, OwnOne);
}

// row must have been constructed with parent as its parent: Remove and Refresh find the way up
// through GetItemParent.
void Insert(Row* parent, int index, Row* row)
{
    TreeListLinks& l = row->Links();
    l.left = l.right = l.up = nullptr;
    Row*& root = parent->Links().children;
    const int count = Nodes(root);
    index = index < 0 ? 0 : (index > count ? count : index);
    root = InsertAt(root, index, row);
    root->Links().up = nullptr;
    Refresh(parent);
}

void Remove(Row* row)
{
    TreeListLinks& l = row->Links();
    Row* joined = Join(l.left, l.right);
    Row* up = l.up;
    Row* parent = row->GetItemParent();
    SetUp(joined, up);
    if (!up)
        parent->Links().children = joined;
    else if (up->Links().left == row)
        up->Links().left = joined;
    else
        up->Links().right = joined;
    l.left = l.right = l.up = nullptr;
    // Starts at the lowest node whose subtree lost a row. The removed row's own sums stay stale
    // until InsertAt places it again.
    Refresh(up ? up : parent);
}

void RemoveChildren(Row* parent)
{
    parent->Links().children = nullptr;
    Refresh(parent);
}

// order must hold each child exactly once: a missing one would drop out of the sums, a repeated
// one would have its links overwritten.
void Rearrange(Row* parent, const std::vector<Row*>& order)
{
    Row* root = Build(order, 0, order.size());
    SetUp(root, nullptr);
    parent->Links().children = root;
    Refresh(parent);
}

std::vector<Row*> Children(const Row* parent)
{
    std::vector<Row*> children;
    children.reserve(static_cast<size_t>(Count(parent)));
    for (Row* child = First(parent); child; child = Next(child))
        children.push_back(child);
    return children;
}

// The walk goes on through collapsed ancestors, because their count of all rows includes hidden
// ones.
void Refresh(Row* row)
{
    for (Row* n = row; n;) {
        Pull(n);
        n = n->Links().up ? n->Links().up : n->GetItemParent();
    }
}

int ChildrenShown(const Row* parent)
{
    return Shown(parent->Links().children);
}
int ChildrenPixels(const Row* parent)
{
    return Pixels(parent->Links().children);
}
int ChildrenAll(const Row* parent)
{
    return All(parent->Links().children);
}

int ShownBefore(const Row* row)
{
    return Before(row, Shown, OwnShown);
}
int PixelsBefore(const Row* row)
{
    return Before(row, Pixels, OwnPixels);
}
int AllBefore(const Row* row)
{
    return Before(row, All, OwnAll);
}

Row* ChildAtShown(const Row* parent, int& offset)
{
    return ChildAt(parent, offset, Shown, OwnShown);
}
Row* ChildAtPixels(const Row* parent, int& offset)
{
    return ChildAt(parent, offset, Pixels, OwnPixels);
}

} // namespace TreeListSiblings
