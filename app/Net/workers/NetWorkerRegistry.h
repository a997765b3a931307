// The workers of each account and the requesters (operation keys) that use each one.
// A worker is recorded from the moment it is made until its last requester lets it go
// or the manager shuts down. Ordered maps: an account's first worker is the one with
// the smallest worker id.
//
// No lock of its own: the manager's lock guards it. The pointers are the manager's
// live workers; a worker is forgotten here before it is asked to stop.
#pragma once

#include <wx/string.h>

#include <map>
#include <vector>

namespace orv {

class NetThread;

// A hold only keeps a worker logged in between requests: it does not count as sharing
// the worker.
enum class WorkerUserKind
{
    User,
    Hold
};

class NetWorkerRegistry
{
public:
    // The worker of that id recorded for the account when the key is one of its users.
    NetThread* Find(const wxString& accountId, const wxString& key, const wxString& workerId) const;
    size_t Count(const wxString& accountId) const;
    // The account's worker with the fewest users of those that run no command and have
    // none queued, else the first that runs none, else its first worker; null when it
    // has none.
    NetThread* Choose(const wxString& accountId) const;

    void Add(const wxString& accountId, NetThread* worker);
    void AddUser(const wxString& workerId, const wxString& key,
                 WorkerUserKind kind = WorkerUserKind::User);
    // Removes the key from the worker's users; when it was the last, the worker is
    // forgotten and returned (null otherwise).
    NetThread* RemoveUser(const wxString& key, const wxString& workerId);
    bool Empty() const { return m_threads.empty(); }
    // Forgets a worker under every account.
    void Remove(const wxString& workerId);
    std::vector<NetThread*> All() const;
    std::vector<NetThread*> Of(const wxString& accountId) const;
    // Forgets and returns every worker.
    std::vector<NetThread*> TakeAll();

private:
    size_t Users(const wxString& workerId) const;

    std::map<wxString, std::map<wxString, NetThread*>> m_threads; // account -> id -> worker
    std::map<wxString, std::map<wxString, WorkerUserKind>> m_threadOperations; // worker id -> keys
};

} // namespace orv
