#include "platform/SecureCredentialStore.h"

#include <libsecret/secret.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

namespace zdPlatform {

namespace {

const SecretSchema* Schema()
{
    static const SecretSchema schema = {"org.zandolin.Credential",
                                        SECRET_SCHEMA_NONE,
                                        {{"owner", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

// Errors say only that the service failed; their texts are not kept, as they may
// quote what was asked.
bool SecretFailed(GError* error)
{
    if (!error)
        return false;
    g_error_free(error);
    return true;
}

using Outcome = SecureCredentialStore::Outcome;

// One request to the service, made on a thread of its own so that its caller can stop
// waiting for it. The thread keeps the request alive until the service has answered
// or the cancellation has reached it, however long after its caller that is; it
// touches nothing else.
struct Request
{
    Request() : cancellable(g_cancellable_new()) {}
    ~Request()
    {
        g_object_unref(cancellable);
        std::fill(secret.begin(), secret.end(), '\0');
    }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    GCancellable* const cancellable;
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;    // guarded by mutex
    bool stopped = false; // guarded by mutex: the caller is to stop waiting
    Outcome outcome = Outcome::Unavailable;
    std::string secret; // a lookup's answer
};

class DesktopCredentialStore : public SecureCredentialStore
{
public:
    explicit DesktopCredentialStore(std::chrono::milliseconds limit) : m_limitMs(limit.count()) {}

    void SetWaitLimit(std::chrono::milliseconds limit) override { m_limitMs = limit.count(); }
    bool Silent() const override { return m_silent; }

    Outcome Store(const std::string& owner, const std::string& key,
                  const std::string& secret) override
    {
        std::string unused;
        return Ask(
            [owner, key, secret](GCancellable* cancellable, std::string&) {
                GError* error = nullptr;
                const std::string label = "Zandolin " + key + " " + owner;
                const gboolean stored = secret_password_store_sync(
                    Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), cancellable,
                    &error, "owner", owner.c_str(), "key", key.c_str(), nullptr);
                return SecretFailed(error) || !stored ? Outcome::Unavailable : Outcome::Done;
            },
            unused);
    }

    Outcome Lookup(const std::string& owner, const std::string& key, std::string& secret) override
    {
        return Ask(
            [owner, key](GCancellable* cancellable, std::string& found) {
                GError* error = nullptr;
                gchar* text =
                    secret_password_lookup_sync(Schema(), cancellable, &error, "owner",
                                                owner.c_str(), "key", key.c_str(), nullptr);
                if (SecretFailed(error))
                    return Outcome::Unavailable;
                if (!text)
                    return Outcome::NotFound;
                found = text;
                secret_password_free(text); // wipes the service's copy
                return Outcome::Done;
            },
            secret);
    }

    Outcome Remove(const std::string& owner, const std::string& key) override
    {
        std::string unused;
        return Ask(
            [owner, key](GCancellable* cancellable, std::string&) {
                GError* error = nullptr;
                const gboolean removed =
                    secret_password_clear_sync(Schema(), cancellable, &error, "owner",
                                               owner.c_str(), "key", key.c_str(), nullptr);
                if (SecretFailed(error))
                    return Outcome::Unavailable;
                return removed ? Outcome::Done : Outcome::NotFound;
            },
            unused);
    }

    void StopWaiting() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::shared_ptr<Request>& request : m_waiting) {
            g_cancellable_cancel(request->cancellable);
            std::lock_guard<std::mutex> hold(request->mutex);
            request->stopped = true;
            request->answered.notify_all();
        }
    }

private:
    using Call = std::function<Outcome(GCancellable*, std::string&)>;

    Outcome Ask(const Call& call, std::string& secret)
    {
        if (m_silent)
            return Outcome::Unavailable;
        auto request = std::make_shared<Request>();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_waiting.insert(request);
        }
        try {
            std::thread([request, call] {
                std::string found;
                const Outcome outcome = call(request->cancellable, found);
                std::lock_guard<std::mutex> hold(request->mutex);
                request->outcome = outcome;
                request->secret.swap(found);
                request->done = true;
                request->answered.notify_all();
            }).detach();
        } catch (const std::system_error&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_waiting.erase(request);
            return Outcome::Unavailable;
        }
        Outcome outcome = Outcome::Unavailable;
        {
            std::unique_lock<std::mutex> hold(request->mutex);
            const bool ended =
                request->answered.wait_for(hold, std::chrono::milliseconds(m_limitMs),
                                           [&] { return request->done || request->stopped; });
            if (request->done) {
                outcome = request->outcome;
                if (outcome == Outcome::Done)
                    secret = request->secret;
            } else if (!ended) {
                m_silent = true;
            }
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_waiting.erase(request);
        g_cancellable_cancel(request->cancellable);
        return outcome;
    }

    std::atomic<std::chrono::milliseconds::rep> m_limitMs;
    // A request went unanswered: the service counts as not answering for the rest of
    // the run.
    std::atomic<bool> m_silent{false};
    std::mutex m_mutex;
    std::set<std::shared_ptr<Request>> m_waiting; // guarded by m_mutex
};

} // namespace

std::unique_ptr<SecureCredentialStore> NewDesktopCredentialStore(std::chrono::milliseconds limit)
{
    return std::make_unique<DesktopCredentialStore>(limit);
}

} // namespace zdPlatform
