// What the session commands ask of the saved-session tree of the "Places & Sessions"
// pane: adding, saving, grouping and editing saved sessions.
#pragma once

#include "sessions/stSessionProp_Instances.h"

#include <wx/string.h>

#include <vector>

class zdMDIChildFrame;

class zdxSessionTree
{
public:
    virtual ~zdxSessionTree() = default;
    // A new saved session of the mode the selector names, then its properties.
    virtual void AddNewSession(const wxString& selector) = 0;
    // Saves the session string; newId is set when the tree gave the session a new id.
    // False when nothing was saved.
    virtual bool SaveActiveSession(const wxString& sessionString, wxString& newId) = 0;
    // A new group, named by the date and time, holding these sessions.
    virtual void AddAllSessionsToNewGroup(const std::vector<stSessionProp_Instances>& sessions) = 0;
    virtual void OpenSessionPropertiesDialog(zdMDIChildFrame& window, bool active) = 0;
    // The saved session of the same id takes the string's title.
    virtual void UpdateTreeItemText(const wxString& sessionString) = 0;
};
