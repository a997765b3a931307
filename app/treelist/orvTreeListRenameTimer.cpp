/*
 * On expiry, asks the owner window to edit the model's current cell, read at that moment.
 */
#include "treelist/orvTreeListRenameTimer.h"

#include "treelist/orvTreeListMainWindow.h"

void orvTreeListRenameTimer::Notify()
{
    TreeListModel& rows = owner_->Rows();
    owner_->EditLabel(wxTreeItemId(rows.GetCurrentItem()), rows.GetCurrentColumn());
}
