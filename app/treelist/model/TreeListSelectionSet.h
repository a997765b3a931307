// The selected rows: each row's selected bit and a set of the rows that have it,
// kept together, so clearing a selection costs its size rather than the tree's.
#pragma once

#include "treelist/model/orvTreeListItem.h"

#include <unordered_set>
#include <vector>

class TreeListSelectionSet
{
public:
    // True when the bit changed.
    bool Set(orvTreeListItem* row, bool selected);
    // A row about to be destroyed leaves the set.
    void Forget(orvTreeListItem* row);
    size_t Size() const { return rows_.size(); }
    // The selected rows, in no order.
    std::vector<orvTreeListItem*> Rows() const { return {rows_.begin(), rows_.end()}; }

private:
    std::unordered_set<orvTreeListItem*> rows_;
};
