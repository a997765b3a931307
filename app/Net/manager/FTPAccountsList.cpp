#include "Net/manager/FTPAccountsList.h"

#include "files/PathEnds.h"
#include "files/UrlUserInfo.h"

#include <algorithm>

namespace {

constexpr size_t kStoredLimit = 50;

} // namespace

wxString FTPAccountsList::StoredForm(const wxString& path)
{
    const wxString stripped = StripUrlUserInfo(path, true);
    return stripped.empty() ? stripped : AddRemoveSlashes(stripped, 1, 0);
}

__zdxNode FTPAccountsList::Find(const wxString& storedPath) const
{
    __zdxNode match = nullptr;
    for (__zdxNode node = list_.HeadPosition(); node; node = list_.NextPosition(node))
        if (list_.ElementAt(node).m_remotePath == storedPath)
            match = node;
    return match;
}

void FTPAccountsList::AddFTPAccontToList(const wxString& path, const wxString& account)
{
    const stFTPAccountsList record{StoredForm(path), account};
    if (record.m_remotePath.empty() || account.empty())
        return;
    wxMutexLocker lock(mutex_);
    const __zdxNode found = Find(record.m_remotePath);
    if (found) {
        if (list_.ElementAt(found).m_accountName == account)
            return;
        list_.RemoveAt(found);
    }
    list_.AddHead(record);
}

bool FTPAccountsList::FindAccountByPath(const wxString& path, wxString& account) const
{
    const wxString stored = StoredForm(path);
    if (stored.empty())
        return false;
    wxMutexLocker lock(mutex_);
    const __zdxNode found = Find(stored);
    if (!found)
        return false;
    account = list_.ElementAt(found).m_accountName;
    return true;
}

bool FTPAccountsList::FindAccountByPrefix(const wxString& path, wxString& account) const
{
    const wxString stored = StoredForm(path);
    if (stored.empty())
        return false;
    wxMutexLocker lock(mutex_);
    bool found = false;
    for (__zdxNode node = list_.HeadPosition(); node; node = list_.NextPosition(node)) {
        const stFTPAccountsList& record = list_.ElementAt(node);
        if (stored.StartsWith(record.m_remotePath)) {
            account = record.m_accountName;
            found = true;
        }
    }
    return found;
}

bool FTPAccountsList::RecordedAccount(const wxString& url, wxString& account) const
{
    const wxString stored = StoredForm(url);
    if (stored.empty())
        return false;
    wxMutexLocker lock(mutex_);
    size_t longest = 0;
    for (__zdxNode node = list_.HeadPosition(); node; node = list_.NextPosition(node)) {
        const stFTPAccountsList& record = list_.ElementAt(node);
        if (record.m_remotePath.length() > longest && stored.StartsWith(record.m_remotePath)) {
            longest = record.m_remotePath.length();
            account = record.m_accountName;
        }
    }
    return longest > 0;
}

void FTPAccountsList::RemoveAll()
{
    wxMutexLocker lock(mutex_);
    list_.RemoveAll();
}

std::vector<stFTPAccountsList> FTPAccountsList::Records() const
{
    wxMutexLocker lock(mutex_);
    std::vector<stFTPAccountsList> records;
    for (__zdxNode node = list_.HeadPosition(); node; node = list_.NextPosition(node))
        records.push_back(list_.ElementAt(node));
    return records;
}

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

FTPAccountsList& ProgramRecentRemotes()
{
    static FTPAccountsList list;
    return list;
}
