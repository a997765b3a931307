#include "places/model/PaneLoading.h"

#include "places/model/PlacesRules.h"
#include "places/model/zdxPlacesHost.h"

bool LoadIntoFrame(zdxPlacesHost& host, int pane, const wxString& path)
{
    const int mode = host.ActiveCompareMode();
    if (mode == 0 || !host.HasActiveSession())
        return false;
    if (!ModeHasPane(mode, pane))
        return true;
    const bool loaded = host.LoadIntoActivePane(pane, path);
    // A failed text load still counts: the pane shows its own failure.
    return loaded || mode == 3 || mode == 4;
}
