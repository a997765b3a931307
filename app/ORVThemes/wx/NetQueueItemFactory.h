// How the transfer list gets its rows: the host's control factory of the
// remote-files library makes them, so a themed factory yields themed rows.
#pragma once

#include <wx/window.h>

namespace orvThemes {

class orvNetQueueControl;

class NetQueueItemFactory
{
public:
    virtual ~NetQueueItemFactory() = default;

    // A new row, a child of list, for one transfer.
    virtual wxWindow* CreateNetQueueItem(orvNetQueueControl* list, int id, const wxPoint& pos,
                                         const wxSize& size, long style) = 0;
};

} // namespace orvThemes
