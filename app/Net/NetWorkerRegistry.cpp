#include "Net/NetWorkerRegistry.h"

#include "Net/NetThread.h"

namespace orv {

NetThread* NetWorkerRegistry::Find(const wxString& accountId, const wxString& key,
                                   const wxString& workerId) const
{
    const auto users = m_threadOperations.find(workerId);
    if (users == m_threadOperations.end() || !users->second.count(key))
        return nullptr;
    const auto account = m_threads.find(accountId);
    if (account == m_threads.end())
        return nullptr;
    const auto worker = account->second.find(workerId);
    return worker == account->second.end() ? nullptr : worker->second;
}

size_t NetWorkerRegistry::Count(const wxString& accountId) const
{
    const auto account = m_threads.find(accountId);
    return account == m_threads.end() ? 0 : account->second.size();
}

NetThread* NetWorkerRegistry::Choose(const wxString& accountId) const
{
    const auto account = m_threads.find(accountId);
    if (account == m_threads.end() || account->second.empty())
        return nullptr;
    // A worker that took a command but has not started it yet is not busy, but is not
    // free either: requests made together go to different workers.
    for (const auto& worker : account->second)
        if (!worker.second->IsBusy() && worker.second->GetCommandQueueLength() == 0)
            return worker.second;
    for (const auto& worker : account->second)
        if (!worker.second->IsBusy())
            return worker.second;
    return account->second.begin()->second;
}

void NetWorkerRegistry::Add(const wxString& accountId, NetThread* worker)
{
    m_threads[accountId][worker->GetUUID()] = worker;
}

void NetWorkerRegistry::AddUser(const wxString& workerId, const wxString& key)
{
    m_threadOperations[workerId].insert(key);
}

NetThread* NetWorkerRegistry::RemoveUser(const wxString& key, const wxString& workerId)
{
    const auto users = m_threadOperations.find(workerId);
    if (users == m_threadOperations.end() || !users->second.erase(key) || !users->second.empty())
        return nullptr;
    m_threadOperations.erase(users);
    // Looked up under every account, so a worker is never forgotten while it runs.
    NetThread* worker = nullptr;
    for (const auto& account : m_threads) {
        const auto found = account.second.find(workerId);
        if (found != account.second.end())
            worker = found->second;
    }
    Remove(workerId);
    return worker;
}

void NetWorkerRegistry::Remove(const wxString& workerId)
{
    for (auto account = m_threads.begin(); account != m_threads.end();) {
        account->second.erase(workerId);
        account = account->second.empty() ? m_threads.erase(account) : std::next(account);
    }
}

std::vector<NetThread*> NetWorkerRegistry::TakeAll()
{
    std::vector<NetThread*> workers;
    for (const auto& account : m_threads)
        for (const auto& worker : account.second)
            workers.push_back(worker.second);
    m_threads.clear();
    m_threadOperations.clear();
    return workers;
}

std::vector<NetThread*> NetWorkerRegistry::All() const
{
    std::vector<NetThread*> workers;
    for (const auto& account : m_threads)
        for (const auto& worker : account.second)
            workers.push_back(worker.second);
    return workers;
}

std::vector<NetThread*> NetWorkerRegistry::Of(const wxString& accountId) const
{
    std::vector<NetThread*> workers;
    const auto account = m_threads.find(accountId);
    if (account != m_threads.end())
        for (const auto& worker : account->second)
            workers.push_back(worker.second);
    return workers;
}

} // namespace orv
