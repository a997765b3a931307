/*
 * Filters files listed from a server by size and name, and records which account serves a remote
 * folder.
 */
#include "duplicates/FDAccountStore.h"

#include "duplicates/SearchFolders.h"

bool ApplyIgnoreOptionsForFTP(const zdxDuplicateCriteria& criteria, const wxString& name,
                              long long size)
{
    if (criteria.m_ignoreZeroBytes == 1 && size == 0)
        return false;
    if (criteria.m_ignoreHiddenFiles == 1 && name.StartsWith("."))
        return false;
    return true;
}

bool RememberRemoteFolder(FTPAccountsList& list, orv::RemoteFiles* remote, const wxString& url)
{
    // Filled by Resolve, which is asked only for a remote url; the list changes only after it
    // succeeds.
    orv::RemoteAddress address;
    if (!remote || !IsRemoteSearchFolder(url) || !remote->Resolve(url, address))
        return false;
    list.AddFTPAccontToList(url, address.accountId);
    return true;
}
