// The tree item a zdxEVT_LOAD_FTP_LIST event asks the main window to fill with the
// remote folder its data names; the handler deletes the record. Made on the interface
// thread: the tree is held weakly, so a tree closed before the event is handled is
// left alone.
#pragma once

#include <wx/treectrl.h>
#include <wx/weakref.h>

struct stFTPTreeItem
{
    wxWeakRef<wxTreeCtrl> tree;
    wxTreeItemId item;
};
