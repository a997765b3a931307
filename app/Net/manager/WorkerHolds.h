// Keeps an account's workers, and so their logins, from one remote-files request to the
// next: the manager stops a worker when its last user is gone, and a request on a new
// worker logs in anew, which costs more than most requests themselves. The account's
// workers, as many as its connection limit, are held while its requests run and for a
// while after the last one ends, then let go. FTP, FTPS and SFTP accounts' workers are
// held.
//
// Threads: any. Lock: m_mutex guards m_accounts and m_closed; it is taken before the
// manager's own lock, never the other way round.
#pragma once

#include <wx/string.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace orv {

class NetManager;

// How many workers of the account are held: an FTP, FTPS or SFTP account's connection
// limit; none of the others.
size_t HeldWorkers(NetManager& manager, const wxString& accountId);

class WorkerHolds
{
public:
    using Clock = std::chrono::steady_clock;

    // The manager must live until Close.
    WorkerHolds(NetManager& manager, Clock::duration linger);
    ~WorkerHolds();
    WorkerHolds(const WorkerHolds&) = delete;
    WorkerHolds& operator=(const WorkerHolds&) = delete;

    // The account's workers held for one request, until the use ends.
    class Use
    {
    public:
        Use(WorkerHolds* holds, const wxString& accountId);
        ~Use();
        Use(Use&& other) noexcept;
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        Use& operator=(Use&&) = delete;

    private:
        WorkerHolds* m_holds;
        wxString m_accountId;
    };
    Use Hold(const wxString& accountId);

    // Lets go of every worker and holds none from now on.
    void Close();

private:
    struct Held
    {
        wxString key;
        wxString workerId;
    };
    struct Account
    {
        std::vector<Held> held;
        int uses = 0;
        Clock::time_point lastUse;
    };

    void Renew(const wxString& accountId, Account& account);
    void Release(const wxString& accountId, Account& account);
    void EndUse(const wxString& accountId);
    void ReleaseIdle();

    NetManager& m_manager;
    const Clock::duration m_linger;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<wxString, Account> m_accounts;
    bool m_closed = false;
    std::thread m_releaser;
};

} // namespace orv
