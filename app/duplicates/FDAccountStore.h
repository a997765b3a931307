// The find-duplicates window's own list of remote paths and their accounts, stored
// as "path<TAB>account id" items of FindDuplicate/FDFTPAccountsList, head first.
#pragma once

#include "Net/manager/FTPAccountsList.h"
#include "Net/manager/RemoteFiles.h"
#include "duplicates/zdxDuplicateCriteria.h"

#include <wx/arrstr.h>

#include <vector>

// Fills list from the stored items (the first 50), keeping their order; items
// without a path or an account are skipped.
void LoadFTPAccountsList(FTPAccountsList& list, const wxArrayString& stored);
// The items of list, head first; false (stored left as it was) for an empty list.
bool SaveFTPAccountsList(const FTPAccountsList& list, wxArrayString& stored);
// Whether a listed remote file stays in the search.
bool ApplyIgnoreOptionsForFTP(const zdxDuplicateCriteria& criteria, const wxString& name,
                              long long size);
// Remembers a remote search folder under the account that serves it; false (nothing
// kept) for a local path or one no account serves.
bool RememberRemoteFolder(FTPAccountsList& list, orv::RemoteFiles* remote, const wxString& url);
// The remembered remote folders, newest first, each without its trailing "/".
std::vector<wxString> RememberedRemoteFolders(const FTPAccountsList& list);
