// Remote search folders until remote files exist: the display-free path forms the
// remote source names its files by, and the one narrow interface of the remote work
// whose only implementation answers that it is not available.
#pragma once

#include "Net/FTPAccountsList.h"

#include <wx/string.h>

#include <map>
#include <vector>

// What is left of a remote URL after its scheme, host and port: "pub/a.txt" for
// ftp://host:21/pub/a.txt.
wxString GetRemotePath(const wxString& path);
// The account's display name for path (records of list, prefix or exact, then
// accounts: id to display name); localName becomes that name followed by the
// remote path part. Empty, localName untouched, when no account is known.
wxString GetFTPAccountName(const FTPAccountsList& list,
                           const std::map<wxString, wxString>& accounts, const wxString& path,
                           wxString& localName, bool prefixMatch);
// The name of a remote folder's download folder: localName with every "/" as "_".
wxString DownloadFolderName(const wxString& localName);

// The search folders that are remote, and what Start says of them.
std::vector<wxString> RemoteSearchFolders(const std::vector<wxString>& folders);
wxString RemoteSearchRefusal(const std::vector<wxString>& remoteFolders);

// The remote side of the actions on duplicates (rename, delete, open, open the
// containing folder).
class DuplicateRemoteWork
{
public:
    virtual ~DuplicateRemoteWork() = default;
    // False with reason when the request cannot be sent.
    virtual bool Rename(const wxString& path, const wxString& newName, wxString& reason) = 0;
    virtual bool Delete(const wxString& path, wxString& reason) = 0;
    virtual bool Open(const wxString& path, wxString& reason) = 0;
    virtual bool OpenContainingFolder(const wxString& path, wxString& reason) = 0;
};

// Until remote files exist: every request says so and does nothing.
class UnavailableRemoteWork : public DuplicateRemoteWork
{
public:
    bool Rename(const wxString&, const wxString&, wxString& reason) override;
    bool Delete(const wxString&, wxString& reason) override;
    bool Open(const wxString&, wxString& reason) override;
    bool OpenContainingFolder(const wxString&, wxString& reason) override;
};
