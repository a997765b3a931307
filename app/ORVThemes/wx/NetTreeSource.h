// What the remote tree shows, as the remote-files manager provides it. The remote
// subsystem implements this; until it does, the tree says remote files are not
// available.
#pragma once

#include <wx/treectrl.h>

namespace orvThemes {

class NetTreeSource
{
public:
    virtual ~NetTreeSource() = default;

    // Adds the accounts and their folders under root; false when they cannot be
    // listed.
    virtual bool FillNetTree(wxTreeCtrl& tree, const wxTreeItemId& root) = 0;
};

} // namespace orvThemes
