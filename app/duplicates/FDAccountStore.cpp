#include "duplicates/FDAccountStore.h"

#include "duplicates/SearchFolders.h"

namespace {

constexpr size_t kStoredLimit = 50;

} // namespace

void LoadFTPAccountsList(FTPAccountsList& list, const wxArrayString& stored)
{
    list.RemoveAll();
    const size_t count = std::min(stored.size(), kStoredLimit);
    // Each record goes to the head, so the last item goes first.
    for (size_t i = count; i-- > 0;) {
        const wxString& item = stored[i];
        const int tab = item.Find('\t');
        if (tab >= 1 && static_cast<size_t>(tab) + 1 < item.length())
            list.AddFTPAccontToList(item.Left(tab), item.Mid(tab + 1));
    }
}

bool SaveFTPAccountsList(const FTPAccountsList& list, wxArrayString& stored)
{
    const std::vector<stFTPAccountsList> records = list.Records();
    if (records.empty())
        return false;
    stored.clear();
    for (const stFTPAccountsList& record : records)
        stored.push_back(record.m_remotePath + "\t" + record.m_accountName);
    return true;
}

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
