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
    orv::RemoteAddress address;
    if (!remote || !IsRemoteSearchFolder(url) || !remote->Resolve(url, address))
        return false;
    list.AddFTPAccontToList(url, address.accountId);
    return true;
}

std::vector<wxString> RememberedRemoteFolders(const FTPAccountsList& list)
{
    std::vector<wxString> folders;
    for (const stFTPAccountsList& record : list.Records()) {
        wxString folder = record.m_remotePath;
        if (folder.EndsWith("/") && !folder.EndsWith("//"))
            folder.RemoveLast();
        folders.push_back(folder);
    }
    return folders;
}
