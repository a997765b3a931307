// The remote path forms (NetPathForms.h) that look accounts up: matching a URL to
// the stored accounts, and reading and converting the forms through them. They read
// the list they are given; the manager calls them under its lock.
#pragma once

#include "Net/accounts/AccountList.h"
#include "Net/forms/RemotePathComponents.h"
#include "Net/forms/RemotePathFormat.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <utility>
#include <vector>

namespace orv {

// BuildURL with the account's host and port; empty for an id not in the list.
wxString BuildURL(const AccountList& accounts, const wxString& accountId, const wxString& path,
                  bool isFolder);

// BuildPathFromParts for the account's server type; empty for an unknown id.
wxString BuildPathFromParts(const AccountList& accounts, const wxString& accountId,
                            const wxString& folder, const wxString& name, bool isFolder);

// SplitFTPPath for the account's server type; nothing changes for an unknown id.
void SplitFTPPath(const AccountList& accounts, const wxString& accountId, const wxString& path,
                  wxString& folder, wxString& name);

// The chain of folders of a path in the account's syntax; false for an unknown id and
// for the server types whose paths have no folder chain.
bool ParsePathToDirs(const AccountList& accounts, const wxString& accountId, const wxString& path,
                     wxArrayString& dirs);

// The accounts of the URL's host (in any case), port (or its scheme's: 21, 22, 990)
// and scheme ("ftp" serves FTP and FTPS accounts, "ftps" FTPS, "sftp" SFTP), whose
// user is the URL's, or any when the URL names none; appended as (id, name) in the
// order of the ids.
void GetAccountsMatchingURL(const AccountList& accounts, const wxString& url,
                            std::vector<std::pair<wxString, wxString>>& matches);

// The first account of the URL's host, port, scheme and exactly its user (none when
// the URL names none); empty for none.
wxString GetAccountIdFromURL(const AccountList& accounts, const wxString& url);

bool GetMatchingAccountID(const AccountList& accounts, const wxString& accountName,
                          wxString& accountId);

bool BuildURLForAccountName(const AccountList& accounts, const wxString& accountName,
                            const wxString& path, const wxString& fileName, wxString& url);

// The plain library form: ORVNET::id::URL with the account's user name after the
// scheme; never a password. Empty for an unknown id.
wxString BuildOrvNetPath(const AccountList& accounts, const wxString& accountId,
                         const wxString& pathOrUrl);
// The URL with user after its scheme ("ftp://", "ftps://", "sftp://"); any other text,
// or an empty user, leaves it as it is.
wxString UrlNamingUser(const wxString& url, const wxString& user);

bool ParseURLFormat(const AccountList& accounts, const wxString& url,
                    RemotePathComponents& components);
bool ParseNetLibaryFormat(const AccountList& accounts, const wxString& text,
                          RemotePathComponents& components);
bool ParseRemotePathFormat(const AccountList& accounts, const wxString& text,
                           RemotePathComponents& components);

// The text in the target form; the third part goes into a library form.
bool ConvertFTPPathFormat(const AccountList& accounts, const wxString& text,
                          RemotePathFormat target, const wxString& extra, wxString& out);

} // namespace orv
