// The find-duplicates window's own list of remote paths and their accounts, stored
// as "path<TAB>account id" items of FindDuplicate/FDFTPAccountsList, head first.
#pragma once

#include "Net/manager/FTPAccountsList.h"
#include "Net/manager/RemoteFiles.h"
#include "duplicates/zdxDuplicateCriteria.h"

#include <wx/arrstr.h>

// Whether a listed remote file stays in the search.
bool ApplyIgnoreOptionsForFTP(const zdxDuplicateCriteria& criteria, const wxString& name,
                              long long size);
// Remembers a remote search folder under the account that serves it; false (nothing
// kept) for a local path or one no account serves.
bool RememberRemoteFolder(FTPAccountsList& list, orv::RemoteFiles* remote, const wxString& url);
