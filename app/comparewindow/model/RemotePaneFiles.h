// A text pane's file on a server: fetched into a private local copy before the pane
// is compared, and sent back when the pane is saved. The server's listing of the file
// is kept with the pane (stRemoteStamp), so a save can tell that another writer
// changed it meanwhile and asks before overwriting their work. Each call waits for the
// server, on the interface thread while its queued events go on (RunOffInterfaceThread);
// the prompt is asked through the prompt service, so Save belongs to the interface
// thread, the others to any thread.
#pragma once

#include "Net/manager/RemoteFiles.h"
#include "textmodel/stRemoteStamp.h"

#include <wx/string.h>

stRemoteStamp RemoteStampOf(const orv::FileItem& item);

enum class RemoteServerCopy
{
    Unchanged,
    Changed,  // its size or date is not what was recorded
    Unlisted, // it is gone, or the server could not list it
};

// An unknown recorded stamp has nothing to compare with: the copy counts as unchanged.
// Dates count only when both listings gave one.
RemoteServerCopy CompareServerCopy(const stRemoteStamp& recorded, bool listed,
                                   const stRemoteStamp& now);

enum class RemoteSaveResult
{
    Sent,
    Declined, // the user kept the server's file
    Failed,   // error says why
};

class RemotePaneFiles
{
public:
    explicit RemotePaneFiles(orv::RemoteFiles& files) : m_files(files) {}

    // The account serving address and its path there; accountId, when not empty, is
    // the account the address was chosen with. False with a reason when none serves it.
    bool Resolve(const wxString& address, const wxString& accountId, orv::RemoteAddress& where,
                 wxString& error);
    // Lists the file (its stamp) and downloads it into localPath.
    bool Fetch(const orv::RemoteAddress& where, const wxString& localPath, stRemoteStamp& stamp,
               wxString& error, const orv::RemoteStop& stop);
    // Sends localPath to where unless the server's file changed since stamp was taken
    // and the user keeps it (shownName names it in the question); on success stamp
    // becomes the server's listing of the file sent.
    RemoteSaveResult Save(const wxString& localPath, const orv::RemoteAddress& where,
                          const wxString& shownName, stRemoteStamp& stamp, wxString& error,
                          const orv::RemoteStop& stop);

private:
    bool OverwriteAllowed(const orv::RemoteAddress& where, const wxString& shownName,
                          const stRemoteStamp& stamp, const orv::RemoteStop& stop);
    stRemoteStamp StampNow(const orv::RemoteAddress& where, const orv::RemoteStop& stop,
                           wxString* error = nullptr);

    orv::RemoteFiles& m_files;
};

// A path for the local copy of the server's file remotePath, in a new private folder
// named folderName inside folder; empty when that folder cannot be made. The server
// names the file: only a plain name is taken as the copy's.
wxString NewRemoteCopyPath(const wxString& folder, const wxString& folderName,
                           const wxString& remotePath);

// What the pane says when remote files cannot be reached at all.
wxString RemoteFilesUnreachable();
