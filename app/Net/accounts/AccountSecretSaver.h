// A password typed while connecting is saved off the connection's way: the connection
// goes on at once, and the keyring, which may first ask the user something or not
// answer at all, gets the password on this saver's thread, within the keyring's time
// limit. One it does not take stays for the run, and the user is told
// (AccountSecrets::Put). The run's copy is in the password cache before it is queued.
#pragma once

#include <wx/string.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace orv {

class AccountSecretSaver
{
public:
    // The program's; made at the first use.
    static AccountSecretSaver& Shared();

    AccountSecretSaver();
    // Close.
    ~AccountSecretSaver();
    AccountSecretSaver(const AccountSecretSaver&) = delete;
    AccountSecretSaver& operator=(const AccountSecretSaver&) = delete;

    // Queues the secret of the account's key and returns at once. Any thread.
    void Save(const wxString& accountId, const wxString& key, const wxString& secret);
    // Waits until every save queued before it is done.
    void Flush();
    // At exit: the save waiting for the keyring is cut short, those not begun are
    // dropped (their passwords stay for the run), and the thread ends; a later Save
    // starts it again.
    void Close();

private:
    struct Pending
    {
        wxString accountId;
        wxString key;
        wxString secret;
    };
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Pending> m_queue; // guarded by m_mutex
    bool m_saving = false;       // guarded by m_mutex: one is being saved
    bool m_closing = false;      // guarded by m_mutex
    std::thread m_thread;        // guarded by m_mutex; made with the first save
};

} // namespace orv
