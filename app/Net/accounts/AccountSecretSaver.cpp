#include "Net/accounts/AccountSecretSaver.h"

#include "Net/accounts/AccountSecrets.h"

namespace orv {

AccountSecretSaver& AccountSecretSaver::Shared()
{
    static AccountSecretSaver saver;
    return saver;
}

// The keyring is made first, so that it is still there when the saver closes at exit.
AccountSecretSaver::AccountSecretSaver()
{
    AccountSecrets::DefaultStore();
}

AccountSecretSaver::~AccountSecretSaver()
{
    Close();
}

void AccountSecretSaver::Save(const wxString& accountId, const wxString& key,
                              const wxString& secret)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closing)
        return;
    m_queue.push_back({accountId, key, secret});
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Run(); });
    m_changed.notify_all();
}

void AccountSecretSaver::Flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_closing || (m_queue.empty() && !m_saving); });
}

void AccountSecretSaver::Close()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_closing || !m_thread.joinable())
        return;
    m_closing = true;
    m_queue.clear();
    m_changed.notify_all();
    // Until the save under way has noticed: it may not be waiting for the keyring yet.
    while (m_saving) {
        lock.unlock();
        AccountSecrets::DefaultStore().StopWaiting();
        lock.lock();
        m_changed.wait_for(lock, std::chrono::milliseconds(20), [this] { return !m_saving; });
    }
    std::thread ended = std::move(m_thread);
    lock.unlock();
    ended.join();
    lock.lock();
    m_closing = false;
}

void AccountSecretSaver::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_closing || !m_queue.empty(); });
        if (m_closing)
            return;
        const Pending next = m_queue.front();
        m_queue.pop_front();
        m_saving = true;
        lock.unlock();
        AccountSecrets(AccountSecrets::DefaultStore()).Put(next.accountId, next.key, next.secret);
        lock.lock();
        m_saving = false;
        m_changed.notify_all();
    }
}

} // namespace orv
