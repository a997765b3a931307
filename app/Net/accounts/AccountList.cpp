/*
 * Keeps the accounts' settings in a map by id and notes beside it which ids were inserted or
 * removed, so that a save can tell this list's edits from what another run did to the store.
 * Inserts and removals pass through one method each that does the recording. The lookups here hand
 * out copies or newly built accounts, so a caller's changes reach the list by another insert.
 */
#include "Net/accounts/AccountList.h"

#include "Net/accounts/AccountFactory.h"
#include "Net/accounts/AccountKeys.h"

#include <algorithm>

namespace orv {

void AccountList::Swap(AccountList& other)
{
    m_accounts.swap(other.m_accounts);
    m_changed.swap(other.m_changed);
    m_removed.swap(other.m_removed);
    m_stored.swap(other.m_stored);
}

void AccountList::MarkSaved()
{
    m_changed.clear();
    m_removed.clear();
    // Rebuilt from the list as it stands, so that a later save can take an id gone from the store
    // as removed by another run.
    m_stored.clear();
    for (const auto& account : m_accounts)
        m_stored.insert(account.first);
}

void AccountList::Record(std::vector<wxString>& ids, const wxString& id)
{
    // Just the last entry is compared: recording A, A, B, A leaves A, B, A, so readers must allow
    // for repeats.
    if (ids.empty() || ids.back() != id)
        ids.push_back(id);
}

void AccountList::Insert(const AccountSettings& settings)
{
    const auto found = settings.find(keyAccountId);
    const wxString id = found == settings.end() ? wxString() : found->second;
    m_accounts[id] = settings;
    Record(m_changed, id);
}

void AccountList::Insert(const Account* account)
{
    AccountSettings settings;
    account->GetConfig(settings);
    Insert(settings);
}

bool AccountList::Remove(const wxString& id)
{
    if (!m_accounts.erase(id))
        return false;
    Record(m_removed, id);
    return true;
}

bool AccountList::Remove(const Account* account)
{
    return Remove(account->GetAccountId());
}

std::unique_ptr<AccountFTP> AccountList::GetAccount(const wxString& id) const
{
    const auto found = m_accounts.find(id);
    if (found == m_accounts.end())
        return nullptr;
    return AccountFactory(found->second);
}

AccountSettings AccountList::GetAccountData(const wxString& id) const
{
    const auto found = m_accounts.find(id);
    return found == m_accounts.end() ? AccountSettings() : found->second;
}

void AccountList::GetAccountNameMap(std::map<wxString, wxString>& out) const
{
    for (const auto& account : m_accounts) {
        const auto name = account.second.find(keyAccountName);
        out[account.first] = name == account.second.end() ? wxString() : name->second;
    }
}

bool AccountList::IntCmp(const std::pair<wxString, wxString>& a,
                         const std::pair<wxString, wxString>& b)
{
    return a.second.compare(b.second) < 0;
}

bool AccountList::GetSortedVector(const std::map<wxString, wxString>& names,
                                  std::vector<std::pair<wxString, wxString>>& out)
{
    out.assign(names.begin(), names.end());
    // The pairs arrive in id order from the map, and the stable sort keeps equal names in that
    // order: ids 2 and 5, both "Work", stay 2, 5.
    std::stable_sort(out.begin(), out.end(), IntCmp);
    return true;
}

} // namespace orv
