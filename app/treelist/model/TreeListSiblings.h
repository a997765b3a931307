// The children of a row as a balanced search tree ordered by position (a randomised
// binary search tree: a new node goes to the root of a subtree of n nodes with
// chance 1/(n+1)), each node summing its subtree: sibling count, shown rows, their
// heights and all rows below. A row's place, the row at a height and the k-th
// shown row then cost the depth of the tree times a logarithm, so a folder of
// 100,000 files is never scanned.
//
// A row shows itself and, while expanded, its children. The root is in no sibling
// tree; its children count as shown whatever its own state (a hidden root's
// children are the top rows).
#pragma once

#include "treelist/model/orvTreeListItem.h"

#include <vector>

namespace TreeListSiblings {

int Count(const orvTreeListItem* parent);
orvTreeListItem* First(const orvTreeListItem* parent);
orvTreeListItem* Last(const orvTreeListItem* parent);
// The sibling after / before row, none at the ends.
orvTreeListItem* Next(const orvTreeListItem* row);
orvTreeListItem* Prev(const orvTreeListItem* row);
// The child at index, none outside 0 .. Count - 1.
orvTreeListItem* At(const orvTreeListItem* parent, int index);
int IndexOf(const orvTreeListItem* row);

// row (not in any tree) becomes parent's child at index (clamped to 0 .. Count).
void Insert(orvTreeListItem* parent, int index, orvTreeListItem* row);
// Takes row out of its parent's children; its own children stay with it.
void Remove(orvTreeListItem* row);
// Takes every child out of parent at once; their links stay as they were, for the
// caller to free them.
void RemoveChildren(orvTreeListItem* parent);
// Makes order (the parent's children, rearranged) the children's order.
void Rearrange(orvTreeListItem* parent, const std::vector<orvTreeListItem*>& order);
// The children in order.
std::vector<orvTreeListItem*> Children(const orvTreeListItem* parent);

// Recomputes the sums from row up to the root after row's own state changed
// (expanded, height, children).
void Refresh(orvTreeListItem* row);

// What row shows itself: 1 plus, while expanded, its children's shown rows; and the
// same in pixels.
int OwnShown(const orvTreeListItem* row);
int OwnPixels(const orvTreeListItem* row);
// Shown rows / pixels / all rows of the children of parent.
int ChildrenShown(const orvTreeListItem* parent);
int ChildrenPixels(const orvTreeListItem* parent);
int ChildrenAll(const orvTreeListItem* parent);
// Shown rows / pixels / all rows of the siblings before row, each with what it shows.
int ShownBefore(const orvTreeListItem* row);
int PixelsBefore(const orvTreeListItem* row);
int AllBefore(const orvTreeListItem* row);
// The child of parent whose shown rows (or pixels) cover offset, which becomes the
// offset within that child; none past the children's total.
orvTreeListItem* ChildAtShown(const orvTreeListItem* parent, int& offset);
orvTreeListItem* ChildAtPixels(const orvTreeListItem* parent, int& offset);

} // namespace TreeListSiblings
