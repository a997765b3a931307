#include "Net/manager/WorkerHolds.h"

#include "Net/workers/NetWorkerRegistry.h"

#include "Net/accounts/AccountFTP.h"
#include "Net/manager/NetManager.h"
#include "common/UuidText.h"

#include <algorithm>

namespace orv {

size_t HeldWorkers(NetManager& manager, const wxString& accountId)
{
    const std::unique_ptr<AccountFTP> account = manager.GetAccountList().GetAccount(accountId);
    if (!account)
        return 0;
    switch (account->GetProtocol()) {
    case ProtocolTypeFTP:
    case ProtocolTypeFTPSControlOnly:
    case ProtocolTypeFTPSControlAndData:
    case ProtocolTypeFTPSImplicit:
    case ProtocolTypeSFTP:
        return static_cast<size_t>(std::max(account->GetConnectionLimit(), 1));
    default:
        return 0;
    }
}

WorkerHolds::WorkerHolds(NetManager& manager, Clock::duration linger)
    : m_manager(manager), m_linger(linger), m_releaser([this]() { ReleaseIdle(); })
{
}

WorkerHolds::~WorkerHolds()
{
    Close();
}

void WorkerHolds::Close()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed)
            return;
        m_closed = true;
        for (auto& account : m_accounts)
            Release(account.first, account.second);
        m_accounts.clear();
    }
    m_wake.notify_all();
    if (m_releaser.joinable())
        m_releaser.join();
}

WorkerHolds::Use WorkerHolds::Hold(const wxString& accountId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed)
        return Use(nullptr, accountId);
    Account& account = m_accounts[accountId];
    if (account.uses++ == 0)
        Renew(accountId, account);
    return Use(this, accountId);
}

// Held workers someone else stopped are held no more; the rest up to the limit are new.
void WorkerHolds::Renew(const wxString& accountId, Account& account)
{
    account.held.erase(std::remove_if(account.held.begin(), account.held.end(),
                                      [&](Held& held) {
                                          return !m_manager.GetRegisteredThread(
                                              accountId, held.key, held.workerId, false);
                                      }),
                       account.held.end());
    const size_t limit = HeldWorkers(m_manager, accountId);
    while (account.held.size() < limit) {
        Held held{GenerateUUID(), wxString()};
        if (!m_manager.GetRegisteredThread(accountId, held.key, held.workerId, true,
                                           WorkerUserKind::Hold))
            break;
        account.held.push_back(held);
    }
}

void WorkerHolds::Release(const wxString& accountId, Account& account)
{
    for (const Held& held : account.held)
        m_manager.UnregisterThread(accountId, held.key, held.workerId);
    account.held.clear();
}

void WorkerHolds::EndUse(const wxString& accountId)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_accounts.find(accountId);
        if (found == m_accounts.end())
            return;
        --found->second.uses;
        found->second.lastUse = Clock::now();
    }
    m_wake.notify_all();
}

void WorkerHolds::ReleaseIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_closed) {
        const Clock::time_point now = Clock::now();
        Clock::time_point next = now + m_linger;
        for (auto account = m_accounts.begin(); account != m_accounts.end();) {
            if (account->second.uses > 0) {
                ++account;
                continue;
            }
            const Clock::time_point due = account->second.lastUse + m_linger;
            if (due <= now) {
                Release(account->first, account->second);
                account = m_accounts.erase(account);
                continue;
            }
            next = std::min(next, due);
            ++account;
        }
        m_wake.wait_until(lock, next);
    }
}

WorkerHolds::Use::Use(WorkerHolds* holds, const wxString& accountId)
    : m_holds(holds), m_accountId(accountId)
{
}

WorkerHolds::Use::Use(Use&& other) noexcept
    : m_holds(other.m_holds), m_accountId(std::move(other.m_accountId))
{
    other.m_holds = nullptr;
}

WorkerHolds::Use::~Use()
{
    if (m_holds)
        m_holds->EndUse(m_accountId);
}

} // namespace orv
