// What the find-duplicates window asks of the main window that opened it.
#pragma once

#include <wx/string.h>

#include <vector>

class zdxFindDuplicatesHost
{
public:
    virtual ~zdxFindDuplicatesHost() = default;
    // A new compare window of mode (3 text, 4 3-way text) over the paths, compared at
    // once; false when none could be opened (the host has said why).
    virtual bool OpenComparison(int mode, const std::vector<wxString>& paths) = 0;
    // The remote file dialog shows the account's folder (a path on its server); false
    // when the remote files are not there to show it.
    virtual bool ShowRemoteFolder(const wxString& accountId, const wxString& folder) = 0;
    // The window is going: the host forgets it and never deletes it itself.
    virtual void FindDuplicatesClosed() = 0;
};
