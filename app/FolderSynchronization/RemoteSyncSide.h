// What a folder job needs of a server side: fetching a remote file into its download
// folder and uploading or deleting queued items. The remote subsystem implements it;
// until then NotAvailableRemoteSide answers every call with "not available", and every
// job builder refuses a job with a remote side before anything changes
// (CDirMergeD3M::CheckRunnable).
#pragma once

#include <list>
#include <wx/string.h>

struct RemoteItem
{
    wxString account;
    wxString path; // below the account's remote folder, "/" separated
    bool folder = false;
};

class RemoteSyncSide
{
public:
    virtual ~RemoteSyncSide() = default;
    // Fetches path into localPath; false with the reason.
    virtual bool Fetch(const RemoteItem& item, const wxString& localPath, wxString& error) = 0;
    // Uploads (upload true) or deletes the items; false with the reason. Nothing counts
    // as done before this answers true.
    virtual bool Apply(const std::list<RemoteItem>& items, bool upload, wxString& error) = 0;
};

class NotAvailableRemoteSide : public RemoteSyncSide
{
public:
    bool Fetch(const RemoteItem& item, const wxString& localPath, wxString& error) override;
    bool Apply(const std::list<RemoteItem>& items, bool upload, wxString& error) override;
};

// Appends item unless the list holds it already (same account, path and kind).
void AddFTPItemToList(std::list<RemoteItem>& list, const RemoteItem& item);

// The remote path of localPath, a file in the side's download folder: the part below
// that folder, which must be a whole-component prefix. False (nothing made) otherwise.
bool GetFTPRemoteDirName(const wxString& downloadFolder, const wxString& localPath,
                         wxString& remotePath);
