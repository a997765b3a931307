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
    Request() : cancellable(g_cancellable_new())
    {
        g_object_set_data(G_OBJECT(cancellable), kRequestKey, this);
    }
    ~Request()
    {
        g_object_set_data(G_OBJECT(cancellable), kRequestKey, nullptr);
        g_object_unref(cancellable);
        std::fill(secret.begin(), secret.end(), '\0');
    }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // The request a call of the service was made with, found by its cancellable.
    static Request* Of(GCancellable* cancellable)
    {
        return cancellable
                   ? static_cast<Request*>(g_object_get_data(G_OBJECT(cancellable), kRequestKey))
                   : nullptr;
    }
    void Prompted()
    {
        std::lock_guard<std::mutex> hold(mutex);
        prompted = true;
        answered.notify_all();
    }

    static constexpr const char* kRequestKey = "zandolin-request";
    GCancellable* const cancellable;
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;     // guarded by mutex
    bool stopped = false;  // guarded by mutex: the caller is to stop waiting
    bool prompted = false; // guarded by mutex: the service asks the user something
    Outcome outcome = Outcome::Unavailable;
    std::string secret; // a lookup's answer
};

// The service as libsecret's own, except that a prompt it shows (a locked keyring's
// password, a first keyring's new one) is noted on the request it was shown for: the
// service has answered, and the user now takes their time.
struct WatchedService
{
    SecretService parent;
};
struct WatchedServiceClass
{
    SecretServiceClass parent_class;
};

G_DEFINE_TYPE(WatchedService, watched_service, SECRET_TYPE_SERVICE)

GVariant* PromptSync(SecretService* self, SecretPrompt* prompt, GCancellable* cancellable,
                     const GVariantType* type, GError** error)
{
    if (Request* request = Request::Of(cancellable))
        request->Prompted();
    return SECRET_SERVICE_CLASS(watched_service_parent_class)
        ->prompt_sync(self, prompt, cancellable, type, error);
}

void PromptAsync(SecretService* self, SecretPrompt* prompt, const GVariantType* type,
                 GCancellable* cancellable, GAsyncReadyCallback callback, gpointer data)
{
    if (Request* request = Request::Of(cancellable))
        request->Prompted();
    SECRET_SERVICE_CLASS(watched_service_parent_class)
        ->prompt_async(self, prompt, type, cancellable, callback, data);
}

void watched_service_init(WatchedService*) {}

void watched_service_class_init(WatchedServiceClass* klass)
{
    SecretServiceClass* service = SECRET_SERVICE_CLASS(klass);
    service->prompt_sync = PromptSync;
    service->prompt_async = PromptAsync;
}

// A service of its own for each request, so that its prompts are watched; its session
// is opened by the first call that needs one. Null when no service answers.
SecretService* OpenService(GCancellable* cancellable)
{
    GError* error = nullptr;
    SecretService* service = secret_service_open_sync(watched_service_get_type(), nullptr,
                                                      SECRET_SERVICE_NONE, cancellable, &error);
    if (SecretFailed(error) && service) {
        g_object_unref(service);
        return nullptr;
    }
    return service;
}

// The attributes of one secret, as the schema names them.
GHashTable* Attributes(const std::string& owner, const std::string& key)
{
    return secret_attributes_build(Schema(), "owner", owner.c_str(), "key", key.c_str(), nullptr);
}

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
            [owner, key, secret](SecretService* service, GCancellable* cancellable, std::string&) {
                GError* error = nullptr;
                const std::string label = "Zandolin " + key + " " + owner;
                SecretValue* value = secret_value_new(secret.c_str(), -1, "text/plain");
                GHashTable* attributes = Attributes(owner, key);
                const gboolean stored = secret_service_store_sync(
                    service, Schema(), attributes, SECRET_COLLECTION_DEFAULT, label.c_str(), value,
                    cancellable, &error);
                g_hash_table_unref(attributes);
                secret_value_unref(value); // wipes its copy
                return SecretFailed(error) || !stored ? Outcome::Unavailable : Outcome::Done;
            },
            unused);
    }

    Outcome Lookup(const std::string& owner, const std::string& key, std::string& secret) override
    {
        return Ask(
            [owner, key](SecretService* service, GCancellable* cancellable, std::string& found) {
                GError* error = nullptr;
                GHashTable* attributes = Attributes(owner, key);
                SecretValue* value =
                    secret_service_lookup_sync(service, Schema(), attributes, cancellable, &error);
                g_hash_table_unref(attributes);
                if (SecretFailed(error)) {
                    if (value)
                        secret_value_unref(value);
                    return Outcome::Unavailable;
                }
                if (!value)
                    return Outcome::NotFound;
                gsize length = 0;
                const gchar* text = secret_value_get(value, &length);
                found.assign(text ? text : "", text ? length : 0);
                secret_value_unref(value); // wipes the service's copy
                return Outcome::Done;
            },
            secret);
    }

    Outcome Remove(const std::string& owner, const std::string& key) override
    {
        std::string unused;
        return Ask(
            [owner, key](SecretService* service, GCancellable* cancellable, std::string&) {
                GError* error = nullptr;
                GHashTable* attributes = Attributes(owner, key);
                const gboolean removed =
                    secret_service_clear_sync(service, Schema(), attributes, cancellable, &error);
                g_hash_table_unref(attributes);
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
    using Call = std::function<Outcome(SecretService*, GCancellable*, std::string&)>;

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
                Outcome outcome = Outcome::Unavailable;
                if (SecretService* service = OpenService(request->cancellable)) {
                    outcome = call(service, request->cancellable, found);
                    g_object_unref(service);
                }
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
            const auto over = [&] { return request->done || request->stopped; };
            // The limit is for a service that says nothing; one that asks the user
            // something has answered, and the user is waited for.
            bool ended = request->answered.wait_for(hold, std::chrono::milliseconds(m_limitMs),
                                                    [&] { return over() || request->prompted; });
            if (ended && !over()) {
                request->answered.wait(hold, over);
                ended = true;
            }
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
