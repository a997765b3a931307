#include "Net/manager/FTPAccountsList.h"

#include "files/PathEnds.h"
#include "files/UrlUserInfo.h"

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
