#include "Net/workers/NetWorkerRegistry.h"

#include "Net/workers/NetThread.h"

#include <algorithm>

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
    // free either: requests made together go to different workers. Among free ones the
    // least shared goes first: a window's own worker stays its own while others are
    // free, so the window never finds its worker running someone else's command.
    NetThread* chosen = nullptr;
    size_t chosenUsers = 0;
    for (const auto& worker : account->second) {
        if (worker.second->IsBusy() || worker.second->GetCommandQueueLength() != 0)
            continue;
        const size_t users = Users(worker.first);
        if (!chosen || users < chosenUsers) {
            chosen = worker.second;
            chosenUsers = users;
        }
    }
    if (chosen)
        return chosen;
    for (const auto& worker : account->second)
        if (!worker.second->IsBusy())
            return worker.second;
    return account->second.begin()->second;
}

size_t NetWorkerRegistry::Users(const wxString& workerId) const
{
    const auto users = m_threadOperations.find(workerId);
    if (users == m_threadOperations.end())
        return 0;
    return static_cast<size_t>(
        std::count_if(users->second.begin(), users->second.end(),
                      [](const auto& user) { return user.second != WorkerUserKind::Hold; }));
}

void NetWorkerRegistry::Add(const wxString& accountId, NetThread* worker)
{
    m_threads[accountId][worker->GetUUID()] = worker;
}

void NetWorkerRegistry::AddUser(const wxString& workerId, const wxString& key, WorkerUserKind kind)
{
    m_threadOperations[workerId].emplace(key, kind);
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
