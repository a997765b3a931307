// The configured accounts by id, with the ids changed and removed since the list was
// made, so that a save can be skipped when nothing changed. No lock of its own: the
// manager guards its live list; everyone else works on copies.
#pragma once

#include "Net/accounts/Account.h"
#include "Net/accounts/AccountFTP.h"
#include "Net/accounts/AccountSettings.h"

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace orv {

class AccountList
{
public:
    using Accounts = std::map<wxString, AccountSettings>;

    AccountList() = default;
    explicit AccountList(const Accounts& accounts) : m_accounts(accounts) {}

    void Swap(AccountList& other);
    // Removes every account; the change record stays.
    void Clear() { m_accounts.clear(); }

    // Stores a copy under its "Account Id" (absent: the empty id), replacing an
    // account of that id, and records the id as changed.
    void Insert(const AccountSettings& settings);
    void Insert(const Account* account);
    void Update(const AccountSettings& settings) { Insert(settings); }
    void Update(const Account* account) { Insert(account); }
    // True when an account was removed; only then is its id recorded.
    bool Remove(const wxString& id);
    bool Remove(const Account* account);

    Accounts::const_iterator Begin() const { return m_accounts.begin(); }
    Accounts::const_iterator End() const { return m_accounts.end(); }
    bool Find(const wxString& id) const { return m_accounts.count(id) != 0; }
    bool Empty() const { return m_accounts.empty(); }
    // Null for an unknown id.
    std::unique_ptr<AccountFTP> GetAccount(const wxString& id) const;
    // An empty map for an unknown id.
    AccountSettings GetAccountData(const wxString& id) const;
    // out[id] = the account's name for every account; other entries stay.
    void GetAccountNameMap(std::map<wxString, wxString>& out) const;
    // The (id, name) pairs by name, case-sensitive.
    static bool GetSortedVector(const std::map<wxString, wxString>& names,
                                std::vector<std::pair<wxString, wxString>>& out);
    static bool IntCmp(const std::pair<wxString, wxString>& a,
                       const std::pair<wxString, wxString>& b);

    // In call order; an id equal to the last one recorded is not recorded again.
    const std::vector<wxString>& ChangedIds() const { return m_changed; }
    const std::vector<wxString>& RemovedIds() const { return m_removed; }
    // The ids the store held when the list was read from it: one of them gone from the
    // store at a save was removed there by another run.
    void SetStoredIds(std::set<wxString> ids) { m_stored = std::move(ids); }
    const std::set<wxString>& StoredIds() const { return m_stored; }
    // After its store wrote it: nothing is changed or removed, and the store holds
    // every account of the list.
    void MarkSaved();

private:
    static void Record(std::vector<wxString>& ids, const wxString& id);

    Accounts m_accounts;
    std::vector<wxString> m_changed;
    std::vector<wxString> m_removed;
    std::set<wxString> m_stored;
};

} // namespace orv
