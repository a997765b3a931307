// The one loading routine of the explorer and the Places list: a path into pane 1, 2
// or 3 of the active compare window by its mode.
#pragma once

#include <wx/string.h>

class zdxPlacesHost;

// False without an active compare window or session, and when the load failed; true
// when loaded and for a pane the mode does not have (nothing done).
bool LoadIntoFrame(zdxPlacesHost& host, int pane, const wxString& path);
inline bool LoadIntoFirstFrame(zdxPlacesHost& host, const wxString& path)
{
    return LoadIntoFrame(host, 1, path);
}
inline bool LoadIntoSecondFrame(zdxPlacesHost& host, const wxString& path)
{
    return LoadIntoFrame(host, 2, path);
}
inline bool LoadIntoThirdFrame(zdxPlacesHost& host, const wxString& path)
{
    return LoadIntoFrame(host, 3, path);
}
