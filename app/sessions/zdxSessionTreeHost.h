// What the saved-session tree asks of the main window: its open compare sessions in
// tab order, the active one, opening a session string as a new tab, and closing them
// all. The main window implements it; tests implement a fake.
#pragma once

#include "sessions/stSessionProp_Instances.h"

#include <wx/string.h>

#include <vector>

class zdxSessionTreeHost
{
public:
    virtual ~zdxSessionTreeHost() = default;
    virtual size_t OpenSessionCount() const = 0;
    // One session string per open compare window, in tab order; empty for a window
    // of pasted text only.
    virtual std::vector<wxString> OpenSessionStrings() const = 0;
    // A new tab, last, with the image of the session's mode; run starts its
    // comparison. False when nothing opened.
    virtual bool OpenSession(const wxString& text, bool run) = 0;
    // The window on that tab takes the name as its title and session name.
    virtual void RetitleSession(size_t tab, const wxString& name) = 0;
    // The active compare window's session: whether there is one, its string, UUID
    // and name; a UUID the tree gave it.
    virtual bool HasActiveSession() const = 0;
    virtual wxString ActiveSessionString() const = 0;
    virtual wxString ActiveSessionUuid() const = 0;
    virtual wxString ActiveSessionName() const = 0;
    virtual void SetActiveSessionUuid(const wxString& uuid) = 0;
    // One record per open window, each window going on under a new UUID that its
    // record carries too (the main window's GetAllOpenSessionsProp_Instance).
    virtual std::vector<stSessionProp_Instances> OpenSessionRecords() = 0;
    // Every compare window through its own close (unsaved work asked about, a running
    // comparison stopped); false when the user kept one open.
    virtual bool CloseAllSessions() = 0;
    // The tree's saved sessions may have changed: they are stored at once.
    virtual void SavedSessionsChanged() = 0;
};
