/*
 * Changes a row's bit and its set entry together, so Forget can go by the bit alone.
 */
#include "treelist/model/TreeListSelectionSet.h"

bool TreeListSelectionSet::Set(orvTreeListItem* row, bool selected)
{
    if (row->IsSelected() == selected)
        return false;
    row->SetSelectedBit(selected);
    if (selected)
        rows_.insert(row);
    else
        rows_.erase(row);
    return true;
}

void TreeListSelectionSet::Forget(orvTreeListItem* row)
{
    if (row->IsSelected())
        rows_.erase(row);
}
