// What a session window needs of the docking window that holds it (the main window):
// the stored path histories, the remote accounts, the remote open dialog and the
// application-wide merge flags. The holder implements it; a session window whose
// holder does not has no histories and takes no remote path. User-interface thread only.
#pragma once

#include <wx/string.h>

class PathHistories;
class wxWindow;

class SessionHost
{
public:
    virtual ~SessionHost() = default;
    // Reads the remote accounts and the path histories again (each new window does).
    virtual void ReloadAccountsAndHistories() = 0;
    // Null when there are none.
    virtual PathHistories* Histories() = 0;
    // The account of a remote path into account (a name already there is kept); false
    // only when the user cancelled a choice among several.
    virtual bool FindRemoteAccount(const wxString& path, wxString& account) = 0;
    // Shows the remote open dialog for side; a chosen path comes back to requester as a
    // zdxEVT_SET_FTP_NAME event, to that window itself and no other.
    virtual void OpenRemote(wxWindow& requester, int side) = 0;

    // The application-wide flags a session's merge toggles keep in step with its record.
    virtual void SetPromptOnReplaceNewerFile(bool prompt) = 0;
    virtual void SetRefreshAfterMerge(bool refresh) = 0;
};
